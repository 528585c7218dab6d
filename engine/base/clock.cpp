/*
 * Answers the time of day from the system clock or, while a flag is set, from a counter moved only
 * by hand.
 */
#include "engine/base/clock.h"

#include <atomic>

namespace engine::Clock {
namespace {

std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualMicroseconds = 0;

}  // namespace

std::chrono::microseconds now() {
    if (isVirtual) return std::chrono::microseconds(virtualMicroseconds.load());
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

void setVirtual(std::chrono::microseconds start) {
    // The count goes in before the flag, so a thread that sees the flag newly set reads this
    // start.
    virtualMicroseconds = start.count();
    isVirtual = true;
}

void advance(std::chrono::microseconds step) {
    virtualMicroseconds += step.count();
}

void setReal() {
    isVirtual = false;
}

}  // namespace engine::Clock
