// The server's time: the process clock, which a host may make virtual, plus an offset that tests move.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "engine/base/clock.h"

namespace server {

class ServerClock {
public:
    std::int64_t milliseconds() const { return engine::Clock::milliseconds() + offset_.load(); }
    std::int64_t seconds() const { return milliseconds() / 1'000; }
    void move(std::chrono::milliseconds step) { offset_ += step.count(); }
    // The time that passes for a link: the process clock alone. A test that moves the game's days on has kept no
    // link silent, and its heartbeats a second before the move still count.
    static std::int64_t linkMilliseconds() { return engine::Clock::milliseconds(); }

private:
    std::atomic<std::int64_t> offset_ = 0;
};

}  // namespace server
