// The one random generator of the game: a 48-bit linear congruential generator, seeded once, drawn in call order.
#pragma once

#include <cstdint>
#include <vector>

namespace Utils {

// The 48-bit generator of POSIX: the seed's 32 bits on top of 0x330E.
void seedRandom(std::int64_t seed);
// The next 31-bit integer, as lrand48 gives it.
std::int32_t nextRandom31();

// In [0, 1): the rare draw that rounds up to 1 in single precision gives the largest float below 1.
float getRandom_0_1();
// In [low, high); the bounds are swapped when high < low, and equal bounds give low.
int getRand(int low, int high);
int getRandDir();
bool getRandIsOk(int range, int limit);

// A copy from which random elements are removed until `count` remain, the order of the rest kept.
template <class T>
std::vector<T> getRand(const std::vector<T>& list, int count) {
    std::vector<T> copy = list;
    while (count >= 0 && static_cast<int>(copy.size()) > count) {
        copy.erase(copy.begin() + getRand(0, static_cast<int>(copy.size())));
    }
    return copy;
}

}  // namespace Utils
