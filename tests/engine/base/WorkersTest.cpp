#include "engine/base/Workers.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

constexpr int Nicest = 19;

int Niceness() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// However nice the frame's thread already is, its workers are ten steps nicer, as far as the system goes.
TEST(WorkersTest, GiveWayToTheThreadThatRunsTheFrame) {
    for (const int more : {0, 5, Nicest}) {
        int frame = 0, worker = 0;
        // On a thread of its own, whose niceness its workers inherit, so that the test's own is left as it was.
        std::jthread([&] {
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), std::min(Niceness() + more, Nicest));
            frame = Niceness();
            Workers workers(1);
            worker = workers.Run(Niceness).get();
        }).join();
        EXPECT_EQ(worker, std::min(frame + 10, Nicest)) << "with the frame's thread at " << frame;
    }
}

} // namespace
