#include "game/world/combat/figure_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace world {
namespace {

constexpr std::size_t kBlock = std::size_t{2} << 20;  // bytes: one huge page
constexpr std::size_t kLine = 64;

struct FigureMemory {
    std::mutex lock;
    char* next = nullptr;
    char* end = nullptr;
    std::unordered_map<std::size_t, std::vector<void*>> spare;  // places given back, by rounded size
    std::unordered_map<char*, std::size_t> taken;               // places in use, by block
};

// Never destroyed: figures of a process-wide fight may still be let go while the process ends.
FigureMemory& memory() {
    static auto* kept = new FigureMemory;
    return *kept;
}

std::size_t rounded(std::size_t size) {
    return (size + kLine - 1) / kLine * kLine;
}

// Blocks start on their own size, so a place's block is the place rounded down to it.
char* blockOf(void* place) {
    return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(place) & ~(std::uintptr_t{kBlock} - 1));
}

// A block none of whose places is in use goes back to the system, with its spare places: a field of hundreds of
// figures that has gone leaves no blocks behind for a town that holds a handful.
void release(FigureMemory& m, char* block) {
    m.taken.erase(block);
    for (auto& [size, places] : m.spare)
        places.erase(std::remove_if(places.begin(), places.end(), [&](void* place) { return blockOf(place) == block; }),
                     places.end());
    if (m.end == block + kBlock) m.next = m.end = nullptr;
    std::free(block);
}

}  // namespace

void* takeFigureMemory(std::size_t size) {
    size = rounded(size);
    if (size > kBlock / 8) return ::operator new (size, std::align_val_t{kLine});
    FigureMemory& m = memory();
    const std::lock_guard<std::mutex> hold(m.lock);
    if (auto it = m.spare.find(size); it != m.spare.end() && !it->second.empty()) {
        void* place = it->second.back();
        it->second.pop_back();
        ++m.taken[blockOf(place)];
        return place;
    }
    if (m.next == nullptr || static_cast<std::size_t>(m.end - m.next) < size) {
        auto* block = static_cast<char*>(std::aligned_alloc(kBlock, kBlock));
        if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(block, kBlock, MADV_HUGEPAGE);
#endif
        // What is left of the old block stays unused: figures are pooled, so blocks are few.
        m.next = block;
        m.end = block + kBlock;
    }
    void* place = m.next;
    m.next += size;
    ++m.taken[blockOf(place)];
    return place;
}

void giveFigureMemory(void* place, std::size_t size) {
    if (!place) return;
    size = rounded(size);
    if (size > kBlock / 8) {
        ::operator delete (place, std::align_val_t{kLine});
        return;
    }
    FigureMemory& m = memory();
    const std::lock_guard<std::mutex> hold(m.lock);
    char* block = blockOf(place);
    if (--m.taken[block] == 0) {
        release(m, block);
        return;
    }
    m.spare[size].push_back(place);
}

#ifdef __SANITIZE_ADDRESS__
void* newFigure(std::size_t size) {
    return ::operator new(size);
}
void deleteFigure(void* place, std::size_t) {
    ::operator delete(place);
}
#else
void* newFigure(std::size_t size) {
    return takeFigureMemory(size);
}
void deleteFigure(void* place, std::size_t size) {
    giveFigureMemory(place, size);
}
#endif

}  // namespace world
