/*
 * Tunes the glibc allocator and reads the resident size from Linux's proc files; without glibc the
 * two allocator calls do nothing.
 */
#include "engine/base/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine::Memory {

void keepLargeBlocksApart() {
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlock));
#endif
}

void giveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, resident = 0;
    if (!(statm >> total >> resident)) return 0;
    // The file counts pages: 2560 pages of 4096 bytes are 10485760 bytes.
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace engine::Memory
