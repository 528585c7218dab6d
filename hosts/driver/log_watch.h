// Watches the log for the lines that fail a run: every error line, and the lines that name something missing.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace hosts {

// While it lives, every line still reaches the sink it replaced.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    // True for a line that fails a run.
    static bool fails(engine::Log::Level level, std::string_view line);

    std::vector<std::string> take();
    bool any();

private:
    std::mutex mutex_;  // the log may be written from any thread
    std::vector<std::string> failures_;
    engine::Log::Sink previous_;
};

}  // namespace hosts
