#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/base/scheduler.h"

using namespace engine;

namespace {

struct Target : Object {};

class SchedulerTest : public testing::Test {
protected:
    void TearDown() override { scheduler.clear(); }

    Scheduler& scheduler = Scheduler::instance();
    Ref<Target> target = makeRef<Target>();
};

}  // namespace

// A countdown of 1.1 s a tick and a half-second guide, run for 11.5 s of frames: each fires as often at every frame
// rate, several times in a frame that spans several intervals, and the seconds handed over add up to the ticks' time.
TEST_F(SchedulerTest, ATimerKeepsItsPaceAtAnyFrameRate) {
    const std::vector<float> frames = {1.f / 15, 1.f / 24, 1.f / 30, 1.f / 60, 0.25f};
    for (const float frame : frames) {
        SCOPED_TRACE(testing::Message() << frame << " s frames");
        std::vector<float> countdown, guide;
        scheduler.schedule(target, "countdown", 1.1f, [&](float seconds) { countdown.push_back(seconds); });
        scheduler.schedule(target, "guide", 0.5f, [&](float seconds) { guide.push_back(seconds); });
        for (float ran = 0; ran + frame / 2 < 11.5f; ran += frame) scheduler.update(frame);
        EXPECT_EQ(countdown.size(), 10u);
        EXPECT_EQ(guide.size(), 23u);
        EXPECT_NEAR(std::accumulate(countdown.begin(), countdown.end(), 0.f), 11, 1e-3);
        scheduler.unscheduleAll(target);
    }
}

// A timer that stops itself, or is held, in a frame that owes it several firings fires no more in that frame; one
// of no interval fires once a frame with the frame's time.
TEST_F(SchedulerTest, OwedFiringsStopWhenTheTimerIsUnscheduledOrHeld) {
    int once = 0, stopping = 0, held = 0;
    std::vector<float> everyFrame;
    scheduler.scheduleOnce(target, "once", 0.1f, [&] { ++once; });
    scheduler.schedule(target, "stopping", 0.1f, [&](float) {
        if (++stopping == 2) scheduler.unschedule(target, "stopping");
    });
    const Ref<Target> other = makeRef<Target>();
    scheduler.schedule(other, "held", 0.1f, [&](float) {
        ++held;
        scheduler.setPaused(other, true);
    });
    scheduler.schedule(target, "frame", 0, [&](float seconds) { everyFrame.push_back(seconds); });
    scheduler.update(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(stopping, 2);
    EXPECT_EQ(held, 1);
    scheduler.update(0.5f);
    EXPECT_EQ(stopping, 2);
    EXPECT_EQ(everyFrame, (std::vector<float>{1, 0.5f}));
}
