/*
 * Checks which levels reach the console, by writing one line for each case and looking for it in
 * the captured error output.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, PrintFromTheLowestLevelAskedFor) {
    struct Case {
        LogLevel lowest, written;
        bool printed;
    };
    for (const auto [lowest, written, printed] :
         {Case{LogLevel::Info, LogLevel::Debug, false}, Case{LogLevel::Info, LogLevel::Info, true},
          Case{LogLevel::Debug, LogLevel::Debug, true}, Case{LogLevel::Error, LogLevel::Warning, false}}) {
        Log log;
        testing::internal::CaptureStderr();
        {
            // Printing lasts as long as this handle, so the inner block ends it before the
            // captured text is read.
            const Subscription printing = log.PrintToConsole(lowest);
            log.Written(written, "a line");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("a line") != std::string::npos, printed)
            << static_cast<int>(written) << " from " << static_cast<int>(lowest);
    }
}

} // namespace
