#include <gtest/gtest.h>

#include "engine/base/object.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class PoolDrainer : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::drainPool(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PoolDrainer);
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Look for leaks now, while the drawing's worker threads wait for work. At exit the drivers tear them down, and
    // the checker, suspending threads to read their stacks, can catch one half gone and crash after a passing case.
    __lsan_do_leak_check();
#endif
    return result;
}
