// The town controller's small popups: a feature unlocked, combat power risen, and two layout classes kept for
// layouts no screen loads.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/town/main_logic.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

class UISystemOpen : public Screen<UISystemOpen, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UISystemOpen.ccbi";

    engine::Ref<engine::ControlButton> UISystemOpenCloseBtn;
    engine::Ref<engine::Node> UISystemOpenAni1;
    engine::Ref<engine::Label> UISystemOpenSystemName;
    engine::Ref<engine::Sprite> UISystemOpenOtherSystemIcon;
    engine::Ref<engine::Node> UISystemOpenAni2;
    engine::Ref<CCSpriteButton> UISystemOpenConfirmBtn;

    void bind(Binder& layout) {
        layout.member("UISystemOpenCloseBtn", UISystemOpenCloseBtn);
        layout.member("UISystemOpenAni1", UISystemOpenAni1);
        layout.member("UISystemOpenSystemName", UISystemOpenSystemName);
        layout.member("UISystemOpenOtherSystemIcon", UISystemOpenOtherSystemIcon);
        layout.member("UISystemOpenAni2", UISystemOpenAni2);
        layout.member("UISystemOpenConfirmBtn", UISystemOpenConfirmBtn);
        // Confirm and close end alike.
        layout.button("onClickUISystemOpenCloseBtn:", &UIMainLogic::onClickButtonCallBack_UISystemOpenCloseBtn);
        layout.button("onClickUISystemOpenConfirmBtn:", &UIMainLogic::onClickButtonCallBack_UISystemOpenCloseBtn);
    }
    void onEnter() override;
};

// The power-up popup; nothing in the game shows it, its layout class is registered for the layout's sake.
class UIPowerUp : public Screen<UIPowerUp> {
public:
    static constexpr const char* kLayout = "20130603/Files/Player/UIPowerUp.ccbi";

    engine::Ref<engine::Node> UIPowerUpEffect;
    engine::Ref<engine::ControlButton> UIPowerUpCloseBtn;
    engine::Ref<engine::Label> UIPowerUpDescLabel01;
    engine::Ref<engine::Label> UIPowerUpNum;

    void bind(Binder& layout) {
        layout.member("UIPowerUpEffect", UIPowerUpEffect);
        layout.member("UIPowerUpCloseBtn", UIPowerUpCloseBtn);
        layout.member("UIPowerUpDescLabel01", UIPowerUpDescLabel01);
        layout.member("UIPowerUpNum", UIPowerUpNum);
        layout.button("onClickUIPowerUpCloseBtn:", &UIPowerUp::onClickButtonCallBack_UIPowerUpCloseBtn);
    }
    void onClickButtonCallBack_UIPowerUpCloseBtn(engine::Object*, engine::ControlEvent) {
        setIsClickAndVisible(false, true);
        removeFromParent();
    }
};

class UITaskTest : public Screen<UITaskTest> {
public:
    static constexpr bool kCover = true;
    engine::Ref<CCSpriteButton> UITaskCloseBtn;

    void bind(Binder& layout) {
        layout.member("UITaskCloseBtn", UITaskCloseBtn);
        layout.button("onClickUITaskCloseBtn:", &UITaskTest::onClickButtonCallBack_UITaskCloseBtn);
    }
    void onClickButtonCallBack_UITaskCloseBtn(engine::Object*, engine::ControlEvent) {
        setIsClickAndVisible(false, true);
        removeFromParent();
    }
};

class UILabelTest : public Screen<UILabelTest> {
public:
    std::array<engine::Ref<engine::Label>, 13> labels;

    void bind(Binder& layout) { layout.members("UILabelTest{:03}", labels); }
};

void registerTownPopupClasses(class CCBLoader& classes);
