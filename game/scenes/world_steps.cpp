#include "game/scenes/world_steps.h"

#include <algorithm>
#include <cmath>

#include "game/data/model/data_manager.h"

namespace scenes {

namespace {

// Frame times that add up to whole steps must make them, whatever their rounding.
constexpr double kRoundingSlack = 1e-6;

float steppedSeconds() {
    const DataManager* data = DataManager::getInstance();
    return data ? data->getMemoryTotalTime() : 0;
}

}  // namespace

int WorldSteps::advance(float frameSeconds) {
    if (!(frameSeconds > 0)) return 0;
    banked_ += frameSeconds;
    const int owed = static_cast<int>(std::floor((banked_ + kRoundingSlack) / kStep));
    if (owed > kMostPerFrame) {
        banked_ = 0;
        return kMostPerFrame;
    }
    banked_ = std::max(0.0, banked_ - owed * static_cast<double>(kStep));
    return owed;
}

engine::Scheduler::Callback everyWorldSecond(std::function<void()> tick) {
    return [tick = std::move(tick), mark = steppedSeconds()](float) mutable {
        const float now = steppedSeconds();
        // The fight's time starts again at 0 with a new scene.
        if (now < mark) mark = now;
        // The fight's time adds up steps in floats: a second is whole within half a step.
        while (now - mark + WorldSteps::kStep / 2 >= 1.0f) {
            mark += 1.0f;
            tick();
        }
    };
}

}  // namespace scenes
