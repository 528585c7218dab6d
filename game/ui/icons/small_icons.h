// The small members of the icon family: the count badge, the locked line-up slot, the chapter icons and the legion
// flag choice.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/base_action.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/widgets/buttons.h"

// The count badge over buttons and icons: hidden at 0 or less, "..." above 99.
class UINumTip : public Screen<UINumTip> {
public:
    Member<engine::Node> oneDigitBack{this, "UINumTipSubscriptBack"};
    Member<engine::Node> twoDigitBack{this, "UINumTipSubscriptBack01"};
    Member<engine::Label> number{this, "UINumTipSubscriptNum"};

    void setNum(int n);
};

// A locked slot of the hero line-up; it only reports clicks, with the user object.
class UILockClickGroup : public Icon<UILockClickGroup> {
public:
    Member<engine::ControlButton> button{this, "UILockClickGroupBtn"};
    Member<engine::Node> lock{this, "UILockClickGroupLock"};

    void initTargetAction(engine::Object* target, Selector selector, engine::Object* userObject) {
        setClick(target, std::move(selector), userObject);
    }
    void onClickButtonCallBack_UILockClickGroupBtn(engine::Object*, engine::ControlEvent);
};

namespace Icons {

struct ChapterLook {
    engine::Ref<engine::Node> plate;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Node> frame;
    engine::Ref<engine::Node> lock;
    engine::Ref<engine::Node> selected;

    void setQuality(int quality);
};

}  // namespace Icons

// A chapter, instance or ornament icon with a lock; a locked one ignores clicks. Both fire with the user object.
template <class Self, class ButtonType, bool kList>
class ChapterIcon : public Icon<Self> {
public:
    engine::Ref<ButtonType> button;
    Icons::ChapterLook look;

    void setQuality(int quality);
    void setAIIconByItemID(int iconId);
    void setLock(bool locked);
    void setMask(bool shown);
    void setSelected(bool shown);
    bool isLocked() const { return Icons::shown(look.lock); }

protected:
    void fill(int iconId, int quality, engine::Object* target, Selector selector, engine::Object* userObject);
    void clicked() {
        if (!isLocked()) this->fire(this->userObject());
    }
};

class UIChapterClick : public ChapterIcon<UIChapterClick, engine::ControlButton, false> {
public:
    void bind(Binder& layout);
    void initViewToAI(int iconId, int quality, engine::Object* target, Selector selector, engine::Object* user) {
        fill(iconId, quality, target, std::move(selector), user);
    }
    void onClickButtonCallBack_UIChapterClickBtn(engine::Object*, engine::ControlEvent);
};

class UIChapterClickSlider : public ChapterIcon<UIChapterClickSlider, CustomControlButton, true> {
public:
    void bind(Binder& layout);
    void initView(int iconId, int quality, engine::Object* target, Selector selector, engine::Object* user) {
        fill(iconId, quality, target, std::move(selector), user);
    }
    void onClickButtonCallBack_UIChapterClickSliderBtn(engine::Object*, engine::ControlEvent);
};

// A legion flag choice; fires with itself.
class UILegionFlagActionClick : public Icon<UILegionFlagActionClick> {
public:
    Member<CustomControlButton> button{this, "UILegionFlagActionClickBtn"};
    Member<engine::Sprite> icon{this, "UILegionFlagActionClickIcon"};
    Member<engine::Node> selected{this, "UILegionFlagActionClickSelected"};

    void initView(int iconId, engine::Object* target, Selector selector, engine::Object* userObject);
    void setIconByItemID(int iconId);
    int iconId() const { return iconId_; }
    void setSelected(bool shown) { Icons::show(selected, shown); }
    void onClickButtonCallBack_UILegionFlagActionClickBtn(engine::Object*, engine::ControlEvent);

private:
    int iconId_ = 0;
};
