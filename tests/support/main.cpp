/*
 * Runs the GoogleTest tests and drains the engine's object pool after each one; the listener list
 * owns the appended drainer.
 */
#include <gtest/gtest.h>

#include "engine/base/object.h"

namespace {

class PoolDrainer : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::drainPool(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PoolDrainer);
    return RUN_ALL_TESTS();
}
