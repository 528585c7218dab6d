/*
 * Steps the shared Director by hand and checks what one step does and in which order. Test scenes
 * write their life events into a log owned by the fixture, so a list of strings fixes both order
 * and timing. Objects made with create start out held by the frame's pool, and several checks turn
 * on the moment a step drains it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/actions/actions.h"
#include "engine/base/main_thread.h"
#include "engine/base/memory.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

// Appends to a log it does not own, so the log must outlive the scene, its destructor included.
class LoggingScene : public Scene {
public:
    LoggingScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
        schedule("update", 0, [this](float) { log_->push_back("update " + name_); });
    }
    ~LoggingScene() override { log_->push_back("destroyed " + name_); }
    void onEnter() override {
        Scene::onEnter();
        log_->push_back("enter " + name_);
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back("exit " + name_);
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class DirectorTest : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so a scene released here can still write to
    // the log.
    void TearDown() override { Director::instance().end(); }
    Director& director = Director::instance();
    std::vector<std::string> log;
};

}  // namespace

TEST_F(DirectorTest, ReplacesScenesBetweenFramesAndDestroysTheOldBeforeTheNewUpdates) {
    director.runWithScene(create<LoggingScene>("first", &log));
    director.step(1.f / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "update first"}));

    log.clear();
    // Asked for during a frame's update: that frame still belongs to the old scene.
    director.runningScene()->scheduleOnce("swap", 0, [&] {
        director.replaceScene(create<LoggingScene>("second", &log));
        log.push_back("asked");
    });
    director.step(1.f / 30);
    EXPECT_EQ(log.back(), "asked");
    // The pool has let go by now and one reference remains, so the swap in the next step can
    // destroy the scene at once.
    EXPECT_EQ(director.runningScene()->referenceCount(), 1);
    log.clear();
    director.step(1.f / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"exit first", "destroyed first", "enter second", "update second"}));
}

TEST_F(DirectorTest, RunsPostedWorkFirstDrainsThePoolAndHoldsTimeWhilePaused) {
    director.runWithScene(create<LoggingScene>("only", &log));
    director.step(0);
    log.clear();
    MainThread::post([&] { log.push_back("posted"); });
    Ref<Node> watched(create<Node>());
    // One reference is the pool's and one the Ref's; the step drains the pool and leaves 1.
    EXPECT_EQ(watched->referenceCount(), 2);
    director.step(1.f / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "update only"}));
    EXPECT_EQ(watched->referenceCount(), 1);

    log.clear();
    director.pause();
    director.step(1.f / 30);
    EXPECT_TRUE(log.empty());
    director.resume();
    director.step(1.f / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"update only"}));
}

namespace {

// A window's worth of small blocks, which go with the frame's pool.
class Window : public Object {
public:
    // 2048 bytes times 16384 is 32 MiB, in blocks small enough for malloc to serve from its heap,
    // where freeing them need not return pages to the system.
    static constexpr std::size_t kBlock = 2048, kCount = 16384;
    Window() {
        for (std::size_t i = 0; i < kCount; ++i) {
            blocks_[i] = std::malloc(kBlock);
            // Writing makes the pages resident; untouched memory would not show in the
            // measurement.
            std::memset(blocks_[i], 1, kBlock);
        }
    }
    ~Window() override {
        for (void* block : blocks_) std::free(block);
    }

private:
    void* blocks_[kCount];
};

}  // namespace

TEST_F(DirectorTest, AStepAskedToGiveBackTheFreePagesDoesSoOnceItsPoolHasDrained) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#else
    director.runWithScene(create<Scene>());
    director.step(0);
    // The round without the request shows that the pages stay otherwise, so the drop in the second
    // round is due to the request.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked" : "not asked");
        create<Window>();
        // A block that stays keeps the allocator from shrinking at its top by itself.
        void* stays = std::malloc(Window::kBlock);
        std::memset(stays, 1, Window::kBlock);
        if (asked) director.giveBackFreePagesAfterThisStep();
        const std::size_t before = engine::Memory::residentBytes();
        director.step(1.f / 30);
        // True when more than 16 MiB, half the window, went back. Adding on the left avoids an
        // unsigned subtraction that would wrap if the resident size had grown.
        const bool gaveBack = engine::Memory::residentBytes() + Window::kBlock * Window::kCount / 2 < before;
        EXPECT_EQ(gaveBack, asked);
        EXPECT_FALSE(director.givesBackFreePagesAfterThisStep()) << "once";
        std::free(stays);
    }
#endif
}

TEST_F(GlTest, TheDirectorDrawsTheSceneLetterboxedAndTakesScreenshots) {
    Director& director = Director::instance();
    director.setSurface(surface.get());
    Scene* scene = create<Scene>();
    ColorLayer* backdrop = ColorLayer::create(Color(0, 0, 255, 255));
    scene->addChild(backdrop);
    ColorLayer* box = ColorLayer::create(Color(255, 0, 0, 255), Size(100, 100));
    box->setPosition(50, 50);
    scene->addChild(box);
    director.runWithScene(scene);
    director.step(1.f / 30);
    EXPECT_EQ(director.stats().nodes, 3);
    EXPECT_EQ(director.stats().drawCalls, 1);
    EXPECT_EQ(director.stats().textureBytes, TextureCache::instance().bytes());

    const Image shot = director.screenshot();
    EXPECT_EQ(pixelAt(shot, 100, 100), 0xff0000ffu);
    EXPECT_EQ(pixelAt(shot, 10, 10), 0x0000ffffu);
    // The GL fixture's TearDown does not end the director, so it is done here, while the surface
    // still exists.
    director.end();
}

TEST_F(DirectorTest, TimersOfAnyObjectOutliveASceneChangeAndTheTimeScaleReachesActions) {
    struct Controller : Object {};
    Ref<Controller> controller = makeRef<Controller>();
    int ticks = 0;
    Scheduler::instance().schedule(controller, "poll", 0, [&](float) { ++ticks; });
    director.runWithScene(create<LoggingScene>("first", &log));
    director.step(0.1f);
    director.replaceScene(create<LoggingScene>("second", &log));
    director.step(0.1f);
    EXPECT_EQ(ticks, 2);

    Scheduler::instance().setTimeScale(0.5f);
    Node* mover = create<Node>();
    director.runningScene()->addChild(mover);
    mover->runAction(moveBy(1, Vec2(100, 0)));
    director.step(1);
    // At scale 0.5 the step of 1 second counts as half a second, so a move of 100 in one second
    // has covered 50.
    EXPECT_NEAR(mover->position().x, 50, 1e-3);
    // The scheduler is shared, so a scale left at 0.5 would slow the tests that follow.
    Scheduler::instance().setTimeScale(1);
}
