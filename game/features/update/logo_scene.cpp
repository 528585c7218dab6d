#include "game/features/update/logo_scene.h"

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/core/host/login_results.h"

LogoScene* LogoScene::create() {
    auto* scene = engine::create<LogoScene>();
    return scene && scene->init() ? scene : nullptr;
}

bool LogoScene::init() {
    layer_ = engine::create<engine::Layer>();
    if (!layer_) return false;
    layer_->setTag(kLogoLayerTag);
    layer_->setName("LogoLayer");
    addChild(layer_);
    if (auto* ground = engine::ColorLayer::create(engine::Color(12, 14, 22))) layer_->addChild(ground);
    if (auto* logo = engine::Sprite::create("20130603/ResourcesNew/ui_tongyong_logo_3.png")) {
        logo->setPosition({640, 400});
        logo->setName("LogoPicture");
        layer_->addChild(logo);
    }
    return true;
}

engine::Object* LogoScene::run() {
    LogoScene* scene = create();
    if (!scene) return nullptr;
    engine::Director::instance().runWithScene(scene);
    return scene->logoLayer();
}
