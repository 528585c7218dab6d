// A finger on the running scene for fixtures: touches go through the engine's dispatcher, frames through the
// director, a frame apart.
#pragma once

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

struct SceneFinger {
    static constexpr float kFrame = 1.f / 30;

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) director.step(kFrame);
    }

    void tap(engine::Vec2 where) {
        dispatcher.began(1, where);
        frame();
        dispatcher.ended(1, where);
        frame();
    }

    // Moves the finger in `steps` even steps and lifts it where it stops, unless told to hold it there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, bool lift = true) {
        dispatcher.began(1, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            dispatcher.moved(1, from + (to - from) * (float(i) / steps));
            frame();
        }
        if (lift) dispatcher.ended(1, to);
        frame();
    }

    engine::Director& director = engine::Director::instance();
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
};
