// How the process's allocator treats large blocks: a picture decoded on a worker and freed on the rendering thread
// must not stay behind as free space in the worker's arena.
#pragma once

#include <cstddef>

namespace engine::Memory {

// Blocks of at least this many bytes are mapped from the system on their own and given back when freed.
inline constexpr std::size_t kLargeBlock = std::size_t{256} << 10;

// Fixes the allocator's threshold for mapped blocks at kLargeBlock. By default the threshold climbs to the size of
// the largest block freed, so that after the first large picture every later one is carved from an arena, and each
// thread that decodes keeps tens of megabytes it cannot return. Once at start, before the threads; any thread after.
void keepLargeBlocksApart();

// Hands the free pages inside the allocator's arenas back to the system. What a large scene freed stays resident
// otherwise, as holes between the blocks still in use; a scene change calls it once the old scene has gone.
void giveBackFreePages();

// The bytes of the process that lie in memory now; 0 where the system does not tell.
std::size_t residentBytes();

}  // namespace engine::Memory
