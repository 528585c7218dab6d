// A running scene and a finger for tests of controls: touches go through the engine's dispatcher, frames through the
// director.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/control.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"

class ControlsTest : public testing::Test {
public:
    static constexpr float kFrame = 1.f / 30;

    void SetUp() override {
        scene = engine::create<engine::Scene>();
        director.runWithScene(scene);
        frame();
    }

    void TearDown() override {
        director.end();
        engine::drainPool();
        dispatcher.clear();
    }

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) director.step(kFrame);
    }

    void tap(engine::Vec2 where) {
        dispatcher.began(1, where);
        frame();
        dispatcher.ended(1, where);
        frame();
    }

    // Moves the finger in `steps` even steps, a frame apart, and lifts it where it stops.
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

    // Writes down every event a control sends, as "name:event".
    void record(engine::Control* control, const std::string& name) {
        control->addHandler(engine::kAllControlEvents, [this, name](engine::Object*, engine::ControlEvent event) {
            events.push_back(name + " " + eventName(event));
        });
    }

    static std::string eventName(engine::ControlEvent event) {
        static const char* const names[] = {"down",      "drag inside", "drag outside", "drag enter",
                                            "drag exit", "up inside",   "up outside",   "cancel"};
        const auto bits = static_cast<unsigned>(event);
        for (unsigned i = 0; i < 8; ++i) {
            if (bits == 1u << i) return names[i];
        }
        return "?";
    }

    engine::Director& director = engine::Director::instance();
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
};
