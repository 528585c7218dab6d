#include "game/features/login/login_scene.h"

#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payload.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/features/login/login_screens.h"
#include "game/scenes/game_scene.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/cover_manager.h"

namespace {

// The login layer presses its enter button by itself this long after it shows, in seconds.
constexpr float kAutoEnter = 0.1f;
// The publisher's platforms log in again by themselves this long after the layer shows, in seconds.
constexpr float kAutoLogin = 1.f;
constexpr int kCoverZ = -999;

}  // namespace

LoginScene* LoginScene::create() {
    // engine::create runs init.
    return engine::create<LoginScene>();
}

bool LoginScene::init() {
    // The login's sheets: the regional edition's second platform wears a picture of the interface sheet.
    CustomAssetManager::sharedAssetManager()->loadAsset("20130603/ResourcesNew/UI_Main_i_1.plist", CUSTOM_ASSET_UI);
    logic_ = UILoginLogic::create();
    passport_ = UIPassportLogic::create();
    if (!logic_ || !passport_) return false;
    engine::Node* root = CCBLoader::GetMe()->GetNode(UILogin::kLayout, logic_);
    auto* layer = dynamic_cast<UILogin*>(root);
    if (!layer) {
        engine::Log::error("login: {} has no UILogin root", UILogin::kLayout);
        return false;
    }
    layer->setUILogic(logic_);
    logic_->setUILogin(layer);
    // The cover, the moor behind every part of the layer.
    if (engine::Node* cover = CCBLoader::GetMe()->GetNode(kCoverLayout, logic_)) layer->addChild(cover, kCoverZ);
    addChild(layer);
    return true;
}

void LoginScene::onEnter() {
    engine::Scene::onEnter();
    engine::KeypadDispatcher::instance().add(this);
    Events::raise(Events::CE_LOGIN_UI_INIT);
    logic_->showPlatformButtons();
    engine::Ref<UILoginLogic> logic = logic_;
    const int type = ConfigData::getInstance()->getPlatformType();
    // The own accounts and the platform SDK of kind 2 press enter by themselves; the other channels wait for a tap.
    if (type == 0 || type == 5) {
        engine::Scheduler::instance().scheduleOnce(this, "autoEnterBtn", kAutoEnter,
                                                   [logic] { logic->autoEnterBtn(); });
        return;
    }
    // The regional edition asks for its agreements on the first start, in place of the notice.
    if (UILoginLogic::regionalPlatform() && UtilJNI::getIsFirstLogin()) {
        logic->showUIAgreementKR();
    } else if (type >= 1 && type <= 8) {
        logic->sendGongGao();
    }
    if (type == 7)
        engine::Scheduler::instance().scheduleOnce(this, "autoLogin", kAutoLogin, [logic] { logic->autoLogin(); });
    if (type == 8) {
        engine::Scheduler::instance().scheduleOnce(this, "autoLoginPMQZ", kAutoLogin,
                                                   [logic] { logic->autoLoginPMQZ(); });
    }
}

void LoginScene::onExit() {
    engine::KeypadDispatcher::instance().remove(this);
    engine::Scheduler::instance().unscheduleAll(this);
    engine::Scene::onExit();
}

void LoginScene::onKey(engine::Key key) {
    if (key == engine::Key::Back) keyBackClicked();
}

// As in town: the back key closes the window on top, and asks whether to leave only when none is open.
void LoginScene::keyBackClicked() {
    if (CoverManager::closeTopWindow(engine::Director::instance().runningScene())) return;
    scenes::askToQuit();
}

// A logout is answered by the main controller and by the game scene, and both ask for the login: they share one scene.
// A second one would never run, yet its controllers would hear the login's events until it is destroyed, and open
// their windows on the scene that does run.
LoginScene* nextLoginScene() {
    engine::Director& director = engine::Director::instance();
    if (auto* pending = dynamic_cast<LoginScene*>(director.nextScene())) return pending;
    LoginScene* scene = LoginScene::create();
    if (scene) director.replaceScene(scene);
    return scene;
}

void runLoginScene() {
    nextLoginScene();
}

void registerLoginFeature() {
    registerLoginScreens();
}
