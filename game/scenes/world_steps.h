// Cuts the frames of the window, whatever their length, into the equal steps that the world and the fight move by.
#pragma once

#include <functional>

#include "engine/base/scheduler.h"

namespace scenes {

class WorldSteps {
public:
    static constexpr float kStep = 1.0f / 60;  // seconds
    // A frame longer than this many steps (a stall, a slow machine) moves the world by these and drops the rest, so
    // that the steps never pile up faster than they can be made.
    static constexpr int kMostPerFrame = 6;

    // The steps owed after a frame of this many seconds.
    int advance(float frameSeconds);
    // The time held back for the next frame, below one step.
    double banked() const { return banked_; }

private:
    double banked_ = 0;  // seconds
};

// A timer's callback that calls `tick` once for every whole second the fight has been stepped since the timer began:
// the battle clock counts the world's time, not the window's, so time dropped after a stall is no time of the fight.
engine::Scheduler::Callback everyWorldSecond(std::function<void()> tick);

}  // namespace scenes
