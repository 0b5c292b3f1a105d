#include "engine/base/Workers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int Niceness() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

TEST(WorkersTest, GiveWayToTheThreadThatRunsTheFrame) {
    Workers workers(1);
    EXPECT_GT(workers.Run(Niceness).get(), Niceness());
}

} // namespace
