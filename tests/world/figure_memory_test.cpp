#include "game/world/combat/figure_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "game/world/figures/follower.h"

namespace world {
namespace {

TEST(FigureMemory, PlacesStartOnCacheLinesDoNotOverlapAndAreUsedAgain) {
    std::vector<void*> places;
    for (std::size_t size : {5000u, 5000u, 100u, 5000u, 64u, 4992u}) {
        void* place = takeFigureMemory(size);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(place) % 64, 0u);
        std::memset(place, 0xab, size);
        places.push_back(place);
    }
    EXPECT_EQ(std::set<void*>(places.begin(), places.end()).size(), places.size());
    // A place given back serves the next figure of its size, and only of its size.
    giveFigureMemory(places[1], 5000);
    EXPECT_NE(takeFigureMemory(100), places[1]);
    EXPECT_EQ(takeFigureMemory(5050), places[1]);  // the same number of lines
    // Larger than the blocks: the ordinary heap, still aligned.
    void* large = takeFigureMemory(1 << 20);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % 64, 0u);
    giveFigureMemory(large, 1 << 20);
}

TEST(FigureMemory, FiguresComeAndGoThroughIt) {
    // Pooled and let go many times over, as a long fight does; every figure is whole when made.
    for (int round = 0; round < 200; ++round) {
        auto figure = std::make_unique<Follower>();
        EXPECT_EQ(figure->getHp(), 0);
        EXPECT_FALSE(figure->is(Status::Bleeding));
        figure->setHp(round + 1);
    }
}

}  // namespace
}  // namespace world
