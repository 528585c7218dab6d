/*
 * Checks actions by feeding the ActionManager singleton made-up frame times and reading the nodes'
 * properties back. A test attaches actions with runAction and passes time with run(), so results
 * depend on the summed seconds and not on a real clock. The manager and the Scheduler outlive each
 * test, so the fixture clears both to keep one test's actions out of the next.
 */
#include <gtest/gtest.h>

#include "engine/actions/action_manager.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

using namespace engine;

namespace {

class ActionsTest : public testing::Test {
protected:
    void TearDown() override {
        ActionManager::instance().clear();
        Scheduler::instance().clear();
    }
    // The seconds are the length of one frame, not the total: run(0.25f, 4) passes a whole second
    // in four updates.
    void run(float seconds, int frames) {
        for (int i = 0; i < frames; ++i) ActionManager::instance().update(seconds);
    }
    Ref<Node> node = makeRef<Node>();
};

}  // namespace

TEST_F(ActionsTest, IntervalActionsReachTheirEndExactly) {
    struct Case {
        FiniteAction* action;
        std::function<float(Node&)> read;
        float expected;
    };
    node->setPosition(10, 0);
    node->setOpacity(200);
    const std::vector<Case> cases = {
        {moveTo(1, Vec2(110, 0)), [](Node& n) { return n.position().x; }, 110},
        {moveBy(1, Vec2(0, 40)), [](Node& n) { return n.position().y; }, 40},
        {scaleTo(1, 3), [](Node& n) { return n.scaleX(); }, 3},
        {rotateBy(1, 450), [](Node& n) { return n.rotation(); }, 450},
        {fadeOut(1), [](Node& n) { return float(n.opacity()); }, 0},
        {tintTo(1, Color(0, 128, 255)), [](Node& n) { return float(n.color().g); }, 128},
        {ease(moveTo(1, Vec2(0, 0)), Ease::backOut()), [](Node& n) { return n.position().x; }, 0},
        {jumpBy(1, Vec2(50, 0), 30, 3), [](Node& n) { return n.position().x; }, 50},
        {bezierTo(1, Vec2(0, 100), Vec2(100, 100), Vec2(7, 9)), [](Node& n) { return n.position().y; }, 9},
    };
    for (const auto& each : cases) {
        node->setPosition(0, 0);
        node->runAction(each.action);
        // 31 frames pass about 1.033 s, one frame more than the action lasts, so rounding in the
        // summed steps cannot leave it short, and the surplus must not carry it past its end.
        run(1.f / 30, 31);
        EXPECT_NEAR(each.read(*node), each.expected, 1e-3);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(ActionsTest, ByActionsAddUpWhileToActionsGoHalfway) {
    node->runAction(moveBy(1, Vec2(100, 0)));
    node->runAction(moveBy(1, Vec2(100, 0)));
    run(0.5f, 1);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    node->runAction(rotateTo(1, 270));  // the short way: -90
    run(0.5f, 1);
    EXPECT_NEAR(node->rotation(), -45, 1e-3);
}

TEST_F(ActionsTest, SequencesCarryLeftoverTimeAndRunCallbacksInOrder) {
    std::vector<std::string> log;
    node->runAction(sequence({moveTo(0.1f, Vec2(10, 0)), callFunction([&] { log.push_back("a"); }), delay(0.1f),
                              callFunction([&] { log.push_back("b"); }), moveBy(0.2f, Vec2(0, 10))}));
    // The steps end at 0.1, 0.1, 0.2, 0.2 and 0.4 s. This frame ends at 0.15 s: it finishes the
    // move, logs a and spends 0.05 s on the delay.
    run(0.15f, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(node->position(), Vec2(10, 0));
    // At 0.25 s b has fired and 0.05 of the last move's 0.2 s are spent, so y is 10 / 4 = 2.5.
    run(0.1f, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_NEAR(node->position().y, 2.5f, 1e-3);
    run(1, 1);
    EXPECT_NEAR(node->position().y, 10, 1e-3);
}

TEST_F(ActionsTest, RepeatsSpawnsAndForeverKeepTheirPace) {
    node->runAction(repeat(sequence({moveBy(0.1f, Vec2(1, 0)), callFunction([] {})}), 3));
    node->runAction(spawn({scaleTo(0.2f, 2), fadeTo(0.4f, 0)}));
    // 0.25 s is two and a half rounds of the repeat, so x is 2.5, and the scale has been done
    // since 0.2 s.
    run(0.05f, 5);
    EXPECT_NEAR(node->position().x, 2.5f, 1e-3);
    EXPECT_NEAR(node->scaleX(), 2, 1e-3);
    run(0.05f, 10);
    EXPECT_NEAR(node->position().x, 3, 1e-3);
    EXPECT_EQ(node->opacity(), 0);

    Ref<Node> spinner = makeRef<Node>();
    int rounds = 0;
    spinner->runAction(forever(sequence({delay(0.1f), callFunction([&] { ++rounds; })})));
    // The count goes 2, 5, 7, 10: each frame covers two and a half rounds, and dropping the
    // leftover half would give only 8.
    run(0.25f, 4);  // a second, in frames longer than a round
    EXPECT_EQ(rounds, 10);
    EXPECT_EQ(spinner->runningActionCount(), 1);
    spinner->stopAllActions();
    EXPECT_EQ(spinner->runningActionCount(), 0);
}

TEST_F(ActionsTest, ACallbackMayRemoveItsNodeWhichLivesOnUntilTheCallbackEnds) {
    struct Watched : Node {
        bool* destroyed;
        explicit Watched(bool* destroyed) : destroyed(destroyed) {}
        ~Watched() override { *destroyed = true; }
    };
    bool destroyed = false, after = false, aliveInside = false;
    Ref<Layer> screen = makeRef<Layer>();
    Watched* button = create<Watched>(&destroyed);
    screen->addChild(button);
    // Releases the pool's hold on the button; with it still in place, removal would not destroy
    // the node within this test.
    drainPool();
    button->runAction(sequence({callFunction([&] {
                                    button->removeFromParent();  // its only owner was the screen
                                    aliveInside = !destroyed;
                                }),
                                callFunction([&] { after = true; })}));
    // The button pointer dangles after this, so the checks read only the flags, which outlive it.
    run(0.1f, 2);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);  // removing with cleanup stopped the rest of the sequence
}

TEST_F(ActionsTest, AnimateShowsEachFrameForItsDelayAndCanRestore) {
    // Frames without textures are enough: the sprite only holds them.
    std::vector<Ref<SpriteFrame>> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(makeRef<SpriteFrame>(nullptr, Rect(0, 0, 10 + i, 10)));
    Ref<Sprite> sprite(Sprite::create());
    sprite->setSpriteFrame(frames[0]);
    // The shown frame changes at 0.1 s, and at 0.2 s the sprite goes back to what it showed
    // before, frames[0]. The checks fall at 0.05, 0.15 and 0.25 s, away from those edges.
    sprite->runAction(animate({{frames[1], frames[2]}, 0.1f, true}));
    run(0.05f, 1);
    EXPECT_EQ(sprite->spriteFrame(), frames[1]);
    run(0.1f, 1);
    EXPECT_EQ(sprite->spriteFrame(), frames[2]);
    run(0.1f, 1);
    EXPECT_EQ(sprite->spriteFrame(), frames[0]);
}

TEST_F(ActionsTest, ATargetOnItsOwnClockMovesOnlyWhenItsOwnerStepsIt) {
    Ref<Node> own = makeRef<Node>();
    ActionManager& manager = ActionManager::instance();
    own->runAction(moveBy(1, Vec2(100, 0)));
    node->runAction(moveBy(1, Vec2(100, 0)));
    manager.setOwnClock(own.get(), true);
    run(0.25f, 2);  // frames move the other node only
    EXPECT_FLOAT_EQ(own->position().x, 0);
    EXPECT_FLOAT_EQ(node->position().x, 50);
    manager.step(own.get(), 0.25f);
    EXPECT_FLOAT_EQ(own->position().x, 25);
    manager.pause(own.get());  // a paused target stays paused on its own clock too
    manager.step(own.get(), 0.25f);
    EXPECT_FLOAT_EQ(own->position().x, 25);
    manager.resume(own.get());
    // The paused step did not count, so 0.25 + 0.75 s is exactly the duration.
    manager.step(own.get(), 0.75f);  // done: the action leaves
    EXPECT_FLOAT_EQ(own->position().x, 100);
    EXPECT_EQ(manager.count(own.get()), 0);
    manager.step(node.get(), 0.5f);  // stepping a target on the frames' clock does nothing
    EXPECT_FLOAT_EQ(node->position().x, 50);
}
