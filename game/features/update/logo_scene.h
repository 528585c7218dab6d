// The start scene: the logo on a dark ground while the host reports that the game may begin.
#pragma once

#include "engine/scene/layer.h"

class LogoScene : public engine::Scene {
public:
    static constexpr int kLogoLayerTag = 999;

    static LogoScene* create();
    bool init();
    // Runs a new logo scene and answers its logo layer.
    static engine::Object* run();

    engine::Layer* logoLayer() const { return layer_; }

private:
    engine::Ref<engine::Layer> layer_;
};
