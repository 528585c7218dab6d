#include "game/world/combat/figure_memory.h"

#include <sys/mman.h>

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
};

// Never destroyed: figures of a process-wide fight may still be let go while the process ends.
FigureMemory& memory() {
    static auto* kept = new FigureMemory;
    return *kept;
}

std::size_t rounded(std::size_t size) {
    return (size + kLine - 1) / kLine * kLine;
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
