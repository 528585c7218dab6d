// Players' heads: the portrait they chose on a background that follows the quality of the hero it belongs to, their
// level and VIP level, and marks of selection, use and the month card.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/ui/icons/base_action.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/widgets/buttons.h"

namespace Icons {

// The quality of the hero whose head portrait is the id, or -1 when none is.
int headQuality(int headIconId);
// The head background by that quality, and the portrait; a head of no hero keeps its background.
void showHead(engine::Node* background, engine::Sprite* portrait, int headIconId);

}  // namespace Icons

// The general player head; fires with itself. Without its portrait or level members it takes no data at all.
class UIPlayerActionClick : public Icon<UIPlayerActionClick> {
public:
    static constexpr int kMaxVip = 20;

    Member<CustomControlButton> button{this, "UIPlayerActionClickBtn"};
    Member<engine::Node> back{this, "UIPlayerActionClickBackImage"};
    Member<engine::Sprite> icon{this, "UIPlayerActionClickIcon"};
    Member<engine::Node> levelPlate{this, "UIPlayerActionClickBackNumber"};
    Member<engine::Label> level{this, "UIPlayerActionClickNum"};
    Member<engine::Node> selected{this, "UIPlayerActionClickSelected"};
    Member<engine::Node> mask{this, "UIPlayerActionClickMask"};
    Member<engine::Node> vip{this, "UIPlayerActionClickVIPIcon"};
    Member<engine::Node> headBack{this, "UIPlayerActionClickIconBack"};

    void initViewToAI(int headIconId, int level, int vipLevel, engine::Object* target, Selector selector,
                      engine::Object* userObject, bool selected);
    void setAIIconByItemID(int id) { Icons::showHead(headBack, icon, id); }
    void setLevel(int n);
    void setVipLevel(int v);
    void setSelected(bool shown) { Icons::show(selected, shown); }
    void setIsUse(bool inUse) { Icons::show(mask, !inUse); }
    void onClickButtonCallBack_UIPlayerActionClickBtn(engine::Object*, engine::ControlEvent);
};

// The heads with VIP marks that fire with their user object; kMonthCard adds the month-card mark.
template <class Self, class ButtonType, bool kMonthCard>
class VipHead : public Icon<Self> {
public:
    engine::Ref<ButtonType> button;
    engine::Ref<engine::Node> back;
    engine::Ref<engine::Node> headBack;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Node> vip;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Node> monthCard;

    void initViewToAI(int headIconId, int vipLevel, int levelValue, engine::Object* target, Selector selector,
                      engine::Object* userObject);
    void setAIIconByItemID(int id) { Icons::showHead(headBack, icon, id); }
    void setLevel(int n);
    void setVipLevel(int v);
    void setVisibleForVIP(bool shown) { Icons::show(vip, shown); }
    void setVisibleForYueKa(bool shown) { Icons::show(monthCard, shown); }

protected:
    void bindHead(Binder& layout, const std::string& prefix);
    void clicked() { this->fire(this->userObject()); }
};

class UICharacterActionClick1 : public VipHead<UICharacterActionClick1, engine::ControlButton, true> {
public:
    void bind(Binder& layout);
    void onClickButtonCallBack_UICharacterActionClick1Btn(engine::Object*, engine::ControlEvent);
};

class UICharacterActionClick : public VipHead<UICharacterActionClick, CustomControlButton, false> {
public:
    void bind(Binder& layout);
    void onClickButtonCallBack_UICharacterActionClickBtn(engine::Object*, engine::ControlEvent);
};

// The main screen's head, brown or, for a hero above quality 5, gold.
class UICharacterActionClickMain : public Icon<UICharacterActionClickMain> {
public:
    static constexpr int kGoldAbove = 5;

    Member<engine::ControlButton> button{this, "UICharacterActionClickMainBtn"};
    Member<engine::Node> brown{this, "UICharacterActionClickMainBrownNode"};
    Member<engine::Node> gold{this, "UICharacterActionClickMainGoldNode"};
    Member<engine::Sprite> icon{this, "UICharacterActionClickMainIcon"};
    Member<engine::Label> level{this, "UICharacterActionClickMainNum"};
    Member<engine::Node> brownPlate{this, "UICharacterActionClickMainBrownLevelBack"};
    Member<engine::Node> goldPlate{this, "UICharacterActionClickMainGoldLevelBack"};

    void bind(Binder& layout);
    void initViewToAI(int headIconId, int levelValue, engine::Object* target, Selector selector,
                      engine::Object* userObject);
    void setAIIconByItemID(int id);
    void setLevel(int n);
    void onClickButtonCallBack_UICharacterActionClickMainBtn(engine::Object*, engine::ControlEvent) {
        fire(userObject());
    }
};
