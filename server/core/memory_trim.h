// Memory that links held goes back to the system once enough of it is free: the allocator would keep it otherwise, and
// what a crowd of strangers made the server hold would stay held after they left.
#pragma once

#include <atomic>
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace server {

class MemoryTrim {
public:
    // Below this much freed, giving back is not worth its cost.
    static constexpr std::size_t kWorth = 1 << 20;

    void freed(std::size_t bytes) { freed_ += bytes; }
    // Gives what is free back when enough was freed since the last time.
    void giveBack() {
        if (freed_.load() < kWorth) return;
        freed_ = 0;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

private:
    std::atomic<std::size_t> freed_ = 0;
};

}  // namespace server
