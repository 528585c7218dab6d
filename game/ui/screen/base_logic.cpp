#include "game/ui/screen/base_logic.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "game/core/events/event_payload.h"
#include "game/ui/screen/ccb_loader.h"

UIBaseLogic::~UIBaseLogic() {
    Events::EventInterface::DelCallbackEventByObject(this);
    Events::EventInterface::DelCallbackEventByObject_Packet(this);
    Events::EventInterface::DelCallbackEventByObject_Game(this);
}

engine::Node* UIBaseLogic::screenParent() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    if (engine::Node* layer = scene->childByTag(kGameLayerTag)) return layer;
    return scene;
}

engine::Node* UIBaseLogic::loadScreen(std::string_view path) {
    return CCBLoader::GetMe()->GetNode(std::string(path).c_str(), this);
}

void UIBaseLogic::showScreen(UIBaseLayer* screen, engine::Node* parent) {
    screen->setUILogic(this);
    if (!screen->parent()) {
        if (!parent) parent = screenParent();
        if (parent) parent->addChild(screen);
        // The notices already on the screen end, so that none is left lying across the window now opened on them.
        if (parent) Events::raise(Events::CE_SCREEN_OPENED);
    }
    screen->setIsClickAndVisible(true, true);
}

void UIBaseLogic::hideScreen(UIBaseLayer* screen) {
    if (!screen) return;
    screen->setIsClickAndVisible(false, true);
    screen->removeFromParent();
    // What the screen held goes with this frame's pool.
    engine::Director::instance().giveBackFreePagesAfterThisStep();
}

void UIBaseLogic::wrongRoot(std::string_view path, engine::Node* root, const std::type_info& wanted) {
    if (!root) return;  // the reader has said why
    engine::Log::error("{}: the root is a {}, not a {}", path, demangledName(typeid(*root)), demangledName(wanted));
}
