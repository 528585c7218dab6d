#include "engine/base/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
// Bytes the allocator holds mapped on their own, apart from its arenas.
std::size_t mappedApart() {
    return mallinfo2().hblkhd;
}

void* touched(std::size_t bytes) {
    void* block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    return block;
}
#endif

TEST(Memory, LargeBlocksAreGivenBackEvenAfterALargerOneWasFreed) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#else
    engine::Memory::keepLargeBlocksApart();
    // A first large picture comes and goes; left to itself the allocator would now carve anything smaller from its
    // arenas and keep it when freed.
    void* first = touched(std::size_t{16} << 20);
    void* volatile escape = first;
    std::free(escape);
    // The next picture is decoded on a worker, as the texture cache does, and freed on this thread.
    const std::size_t before = mappedApart();
    const std::size_t bytes = std::size_t{4} << 20;
    void* picture = nullptr;
    std::thread worker([&] { picture = touched(bytes); });
    worker.join();
    EXPECT_GE(mappedApart(), before + bytes);
    std::free(picture);
    EXPECT_EQ(mappedApart(), before);
    // Small blocks stay in the arenas.
    void* small = touched(engine::Memory::kLargeBlock / 4);
    EXPECT_EQ(mappedApart(), before);
    std::free(small);
#endif
}

TEST(Memory, TheFreePagesBetweenBlocksStillInUseGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#else
    // A scene's worth of small blocks, 32 MB, freed but for the last, which keeps the arena from shrinking at its
    // top: the freed pages stay resident until they are given back.
    constexpr std::size_t kBlock = 2048, kCount = 16384;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) blocks.push_back(touched(kBlock));
    for (std::size_t i = 0; i + 1 < kCount; ++i) std::free(blocks[i]);
    const std::size_t before = engine::Memory::residentBytes();
    engine::Memory::giveBackFreePages();
    EXPECT_LT(engine::Memory::residentBytes() + kBlock * kCount / 2, before);
    std::free(blocks.back());
#endif
}

}  // namespace
