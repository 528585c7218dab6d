// The login scene: the login layer and the two controllers that live as long as it does.
#pragma once

#include "engine/input/keypad.h"
#include "engine/scene/layer.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/passport_logic.h"

class LoginScene : public engine::Scene, public engine::KeypadHandler {
public:
    static constexpr const char* kCoverLayout = "20130603/Files/Cover/UICover.ccbi";
    static LoginScene* create();
    bool init();
    void onEnter() override;
    void onExit() override;
    void onKey(engine::Key key) override;
    // Asks whether to leave the game, or on the distribution SDK's platform leaves through it.
    void keyBackClicked();

    UILoginLogic* logic() const { return logic_; }

private:
    engine::Ref<UILoginLogic> logic_;
    engine::Ref<UIPassportLogic> passport_;
};

// The login scene that replaces the running scene at the next step: the one on its way already, else a new one.
LoginScene* nextLoginScene();
// The start of the login: replaces the running scene with a login scene.
void runLoginScene();
// Adds the login screens and installs the login scene as what follows the logo.
void registerLoginFeature();
