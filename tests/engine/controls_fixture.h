// A running scene and a finger for tests of controls, which writes down the events the controls send.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/control.h"
#include "engine/scene/layer.h"
#include "tests/engine/scene_finger.h"

class ControlsTest : public testing::Test, public SceneFinger {
public:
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

    // Writes down every event a control sends, as "name event".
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

    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
};
