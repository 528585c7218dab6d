/*
 * Every draw advances one process-wide state through nextRandom31, so an extra draw anywhere
 * shifts the results of all later ones until the next seeding.
 */
#include "game/core/utils/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Utils {

namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ull << 48) - 1;

std::uint64_t g_state = 0x1234ABCD330Eull;

}  // namespace

void seedRandom(std::int64_t seed) {
    g_state = ((static_cast<std::uint64_t>(seed) & 0xFFFFFFFFull) << 16) | 0x330E;
}

std::int32_t nextRandom31() {
    g_state = (kMultiplier * g_state + kIncrement) & kMask;
    return static_cast<std::int32_t>(g_state >> 17);
}

float getRandom_0_1() {
    const float value = static_cast<float>(nextRandom31() * 0x1p-31);
    return std::min(value, std::nextafter(1.f, 0.f));
}

int getRand(int low, int high) {
    if (high < low) std::swap(low, high);
    const int value = low + static_cast<int>(static_cast<float>(high - low) * getRandom_0_1());
    // For a wide range the float product can round up to the full width, so high itself is cut off
    // here. The outer max handles equal bounds, where high - 1 lies below low.
    return std::max(std::min(value, high - 1), low);
}

int getRandDir() {
    return 2 * getRandom_0_1() - 1 > 0 ? -1 : 1;
}

bool getRandIsOk(int range, int limit) {
    return limit >= range || getRand(0, range) <= limit;
}

}  // namespace Utils
