#include "engine/base/memory.h"

#include <malloc.h>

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

}  // namespace engine::Memory
