/*
 * Drives three kinds of screen motion: the shake event, the control points of a parabola, and bone
 * animations attached to a node by tag. The shake and bone tests advance frames by hand, so the
 * frame calls decide what has happened by each check. They also put back shared state at the end,
 * releasing the shake instance and clearing the bone source.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/events/event_system.h"
#include "game/ui/screen/layout_animation.h"
#include "tests/ui/pack_fixture.h"
#include "tests/ui/screen_fixture.h"

using namespace engine;

namespace {

// Subscribes in the constructor and unsubscribes by object in the destructor, so no callback to it
// is left once it is gone.
struct ShakeCounter : Object {
    int shakes = 0;
    ShakeCounter() { Events::EventInterface::PushCallbackEvent(Events::CE_DEVICE_SHAKE, this, &ShakeCounter::on); }
    ~ShakeCounter() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo&) {
        ++shakes;
        return Events::EVENT_EXE_DONE;
    }
};

}  // namespace

TEST_F(ScreenTest, TwoShakesWithinATickGiveOneEventOnTheRenderingThread) {
    Ref<ShakeCounter> counter = makeRef<ShakeCounter>();
    CCShakeInterface::hostShook();
    CCShakeInterface::hostShook();
    EXPECT_EQ(counter->shakes, 0) << "nothing happens on the host's call";
    frame(3);
    EXPECT_EQ(counter->shakes, 1);
    CCShakeInterface::shareInstance()->doShake();
    frame(3);
    EXPECT_EQ(counter->shakes, 2);
    CCShakeInterface::release();
}

TEST(ParabolaTo, ControlPointsRiseAboveTheStartByTheHeightShapedByTheAngle) {
    // The points sit a quarter and half of the way along, at x 25 and 50. At angle 0 that x is
    // added to the height of 50, giving 75 and 100; at 90 nothing is added and both stay at 50.
    auto [first, second] = ParabolaTo::controlPoints({0, 0}, {100, 0}, 50, 0);
    EXPECT_EQ(first, Vec2(25, 75));
    EXPECT_EQ(second, Vec2(50, 100));
    auto [steep1, steep2] = ParabolaTo::controlPoints({0, 0}, {100, 0}, 50, 90);
    EXPECT_NEAR(steep1.y, 50, 1e-3);
    EXPECT_NEAR(steep2.y, 50, 1e-3);
}

TEST_F(PackTest, ABoneAnimationPlaysInAHolderThatReplacesTheOneWithItsTag) {
    AnimationInterface::setBoneSource([](int id) -> Node* {
        if (id != 1) return nullptr;
        return CCBLoader::GetMe()->GetNode("20130603/Files/Effect/EFFNB01.ccbi", nullptr);
    });
    Ref<Node> target = create<Node>();
    target->setContentSize({200, 100});
    scene->addChild(target);
    int ended = 0;
    AnimationInterface::runBoneAnimation(target, 1, 77, true, [&](Node*) { ++ended; });
    Node* holder = target->childByTag(77);
    ASSERT_TRUE(holder);
    // Half of the 200 x 100 target minus half of 1280 x 720, which puts the middle of a
    // full-screen effect over the middle of the target.
    EXPECT_EQ(holder->position(), Vec2(100 - 640, 50 - 360));
    AnimationInterface::runBoneAnimation(target, 1, 77, false);
    EXPECT_EQ(target->childCount(), 1u) << "the second replaces the first";
    frame(30);
    EXPECT_EQ(ended, 0) << "the replaced animation's completion is gone with it";
    AnimationInterface::runBoneAnimation(target, 2, 77, false);
    EXPECT_FALSE(target->childByTag(77)) << "an id that builds nothing only removes the old one";
    AnimationInterface::stopBoneAnimation(target, 12345);
    AnimationInterface::setBoneSource({});

    Ref<AnimationInterface::CCBAnimationRet> loaded =
        AnimationInterface::GetCCBAnimation("20130603/Files/Effect/EFFStarLevelUp.ccbi", nullptr);
    EXPECT_TRUE(loaded->node);
    EXPECT_TRUE(loaded->player);
    EXPECT_FALSE(AnimationInterface::GetCCBAnimation(nullptr, nullptr)->node);
}
