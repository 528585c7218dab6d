#include <gtest/gtest.h>

#include <vector>

#include "hosts/driver/monkey.h"

namespace {

std::vector<std::uint64_t> draws(std::uint64_t seed, int count) {
    hosts::MonkeyDice dice(seed);
    std::vector<std::uint64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(dice.next());
    return out;
}

}  // namespace

// Rough play is run over many seeds to walk many roads: no seed may replay another's road a few draws later.
TEST(MonkeyDice, EachSeedWalksARoadOfItsOwn) {
    constexpr int kDraws = 64, kShift = 8;
    for (std::uint64_t a = 0; a <= 20; ++a) {
        EXPECT_EQ(draws(a, kDraws), draws(a, kDraws)) << "seed " << a << " gives the same numbers every time";
        const auto first = draws(a, kDraws + kShift);
        for (std::uint64_t b = 0; b <= 20; ++b) {
            if (a == b) continue;
            const auto second = draws(b, kDraws);
            for (int shift = 0; shift <= kShift; ++shift) {
                EXPECT_FALSE(std::equal(second.begin(), second.end(), first.begin() + shift))
                    << "seed " << b << " replays seed " << a << " " << shift << " draws later";
            }
        }
    }
}
