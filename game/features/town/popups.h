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

    Member<engine::ControlButton> UISystemOpenCloseBtn{this, "UISystemOpenCloseBtn"};
    Member<engine::Node> UISystemOpenAni1{this, "UISystemOpenAni1"};
    Member<engine::Label> UISystemOpenSystemName{this, "UISystemOpenSystemName"};
    Member<engine::Sprite> UISystemOpenOtherSystemIcon{this, "UISystemOpenOtherSystemIcon"};
    Member<engine::Node> UISystemOpenAni2{this, "UISystemOpenAni2"};
    Member<CCSpriteButton> UISystemOpenConfirmBtn{this, "UISystemOpenConfirmBtn"};

    void bind(Binder& layout) {
        // Confirm and close end alike.
        layout.button("onClickUISystemOpenConfirmBtn:", &UIMainLogic::onClickButtonCallBack_UISystemOpenCloseBtn);
    }
    void onEnter() override;
};

// The power-up popup; nothing in the game shows it, its layout class is registered for the layout's sake.
class UIPowerUp : public Screen<UIPowerUp> {
public:
    static constexpr const char* kLayout = "20130603/Files/Player/UIPowerUp.ccbi";

    Member<engine::Node> UIPowerUpEffect{this, "UIPowerUpEffect"};
    Member<engine::ControlButton> UIPowerUpCloseBtn{this, "UIPowerUpCloseBtn"};
    Member<engine::Label> UIPowerUpDescLabel01{this, "UIPowerUpDescLabel01"};
    Member<engine::Label> UIPowerUpNum{this, "UIPowerUpNum"};

    void onClickButtonCallBack_UIPowerUpCloseBtn(engine::Object*, engine::ControlEvent);
};

class UITaskTest : public Screen<UITaskTest> {
public:
    static constexpr bool kCover = true;
    Member<CCSpriteButton> UITaskCloseBtn{this, "UITaskCloseBtn"};

    void onClickButtonCallBack_UITaskCloseBtn(engine::Object*, engine::ControlEvent);
};

class UILabelTest : public Screen<UILabelTest> {
public:
    std::array<engine::Ref<engine::Label>, 13> labels;

    void bind(Binder& layout) { layout.members("UILabelTest{:03}", labels); }
};

void registerTownPopupClasses(class CCBLoader& classes);
