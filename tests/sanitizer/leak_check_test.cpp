// The leak checker scans the thread-local blocks of libraries loaded at run time. Its runtime guesses the bounds of a
// block from the bytes before it when the block starts 16 bytes into a page, reads a bogus range there and crashes
// in its own scan ("LeakSanitizer has encountered a fatal error") after every case has passed: the drawing cases hit
// it through the GL drivers' threads. The sanitized test preset turns that interception off; the blocks are heap
// blocks reachable from their threads, so the checker still scans them, and what they hold does not count as leaked.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

TEST(LeakChecker, ScansThreadBlocksOfALoadedLibraryAndCountsWhatTheyHoldAsReachable) {
    void* library = dlopen(THREAD_BLOCK_LIBRARY, RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    using Hold = void (*)(std::size_t);
    auto hold = reinterpret_cast<Hold>(dlsym(library, "holdInThreadBlock"));
    ASSERT_TRUE(hold);

    std::mutex mutex;
    std::condition_variable changed;
    int holding = 0;
    bool done = false;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            hold(100);
            std::unique_lock lock(mutex);
            ++holding;
            changed.notify_all();
            changed.wait(lock, [&] { return done; });
        });
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding == 8; });
    }
    // While every thread holds a block: the scan must end, and find nothing lost.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    changed.notify_all();
    for (auto& thread : threads) thread.join();
}
