#include "game/world/combat/figure_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/base/memory.h"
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

TEST(FigureMemory, AFieldThatHasGoneLeavesNoBlocksBehind) {
    engine::Memory::keepLargeBlocksApart();
    // A field of 16 MB of figures, a few blocks' worth, of which one figure stays, as the own team does in town.
    constexpr std::size_t kFigure = 4096, kCount = 4096;
    std::vector<void*> field;
    for (std::size_t i = 0; i < kCount; ++i) {
        field.push_back(takeFigureMemory(kFigure));
        std::memset(field.back(), 0xab, kFigure);
    }
    void* stays = field[kCount / 2];
    [[maybe_unused]] const std::size_t before = engine::Memory::residentBytes();  // read only without the sanitizers
    for (void* place : field)
        if (place != stays) giveFigureMemory(place, kFigure);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizers hold freed memory back for a while.
    EXPECT_LT(engine::Memory::residentBytes() + kFigure * kCount / 2, before);
#endif
    // The one that stays is whole, and a new field is placed anew, never where the one that stays is.
    EXPECT_EQ(static_cast<unsigned char*>(stays)[kFigure - 1], 0xab);
    std::vector<void*> again;
    for (std::size_t i = 0; i < kCount; ++i) {
        again.push_back(takeFigureMemory(kFigure));
        std::memset(again.back(), 0xcd, kFigure);
    }
    EXPECT_EQ(std::set<void*>(again.begin(), again.end()).count(stays), 0u);
    EXPECT_EQ(static_cast<unsigned char*>(stays)[0], 0xab);
    for (void* place : again) giveFigureMemory(place, kFigure);
    giveFigureMemory(stays, kFigure);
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
