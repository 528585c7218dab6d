// The server's time: the process clock, which a host may make virtual, plus an offset that tests move; and the
// server's days, which run at UTC.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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

inline constexpr std::int64_t kDayMs = 86'400'000;
// The server's weeks, counted from the epoch: the arena's weekly medals and the arena week's chest.
inline constexpr std::int64_t kWeekMs = 7 * kDayMs;

// Minutes after midnight of a clock text "HH:MM" or "HH"; a part that is no number counts 0.
inline std::int32_t minutesOfClock(std::string_view clock) {
    const int hours = std::atoi(std::string(clock).c_str());
    const std::size_t colon = clock.find(':');
    return hours * 60 + (colon == std::string_view::npos ? 0 : std::atoi(std::string(clock.substr(colon + 1)).c_str()));
}

// The seconds left until minute `to` of the day, when `nowMs` falls at or after minute `from` of its day and before
// `to`; nothing otherwise.
inline std::optional<std::int32_t> secondsLeftBetween(std::int64_t nowMs, std::int32_t from, std::int32_t to) {
    const std::int64_t ofDay = nowMs % kDayMs;
    const std::int64_t minute = ofDay / 60'000;
    if (minute < from || minute >= to) return std::nullopt;
    return static_cast<std::int32_t>((std::int64_t{to} * 60'000 - ofDay) / 1000);
}

}  // namespace server
