/*
 * Checks that debug lines reach the log only while they are switched on, and leaves them switched
 * off afterwards.
 */
#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

TEST(Log, DebugLinesReachTheSinkOnlyWhileShown) {
    LogCapture log;
    engine::Log::debug("trace {}", 1);
    engine::Log::info("said {}", 2);
    engine::Log::setShowsDebug(true);
    engine::Log::debug("trace {}", 3);
    engine::Log::setShowsDebug(false);
    engine::Log::debug("trace {}", 4);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"said 2", "trace 3"}));
}
