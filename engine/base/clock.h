// The one source of the time of day, which a host may replace with a virtual one so that a run repeats exactly.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine::Clock {

// Since the Unix epoch. Any thread may ask.
std::chrono::microseconds now();

inline std::int64_t milliseconds() {
    return now().count() / 1'000;
}

inline std::int64_t seconds() {
    return now().count() / 1'000'000;
}

// Stops the clock at `start`; from then on only advance() moves it.
void setVirtual(std::chrono::microseconds start);
void advance(std::chrono::microseconds step);
void setReal();

}  // namespace engine::Clock
