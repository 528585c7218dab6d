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
    // Look for leaks now, before the exit handlers and the libraries' destructors run: in that teardown the GL
    // drivers have crashed the checker's own scan after a passing case. The drivers' shader cache, which does the
    // same even here, is off in the sanitized test preset.
    __lsan_do_leak_check();
#endif
    return result;
}
