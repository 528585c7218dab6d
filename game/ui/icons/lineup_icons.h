// The line-up editor's icons: a formation slot that hands its raw touches to the controller for dragging heroes
// between slots, and the roster icon that tells a tap from a long press.
#pragma once

#include "game/ui/icons/hero_icons.h"
#include "game/ui/widgets/scene_touch.h"

// One slot of the line-up. It claims touches inside itself, while its owner has switched its touch on, and passes
// them to the edit callback: began with the slot, moved and ended with the touch. It never fires its click itself.
class UICharacterClickGroup : public SceneTouch<HeroIcon<UICharacterClickGroup>> {
public:
    static constexpr const char* kPath = "20130603/Files/Action/UICharacterClickGroup.ccbi";

    Member<engine::ControlButton> button{this, "UICharacterClickGroupBtn"};
    Member<engine::Label> power{this, "UICharacterClickGroupPower"};
    Member<engine::Node> canUpgradeMark{this, "UICharacterClickGroupKetishengIcon"};
    Member<engine::Node> newMark{this, "UICharacterClickGroupNewIcon"};
    Member<engine::Node> lock{this, "UICharacterClickGroupLock"};

    void bind(Binder& layout);

    void initView(engine::Object* target, Selector selector, engine::Object* userObject);
    void initView(int iconId, int quality, int grade, int starGrade, int occupation, int zhanLi, int attribute,
                  engine::Object* target, Selector selector, engine::Object* userObject);
    void setEditCallBack(engine::Object* target, Selector began, Selector moved, Selector ended);
    void setAvatar(int iconId) { look.setIcon(iconId); }
    void setZhanLi(int n);
    void setSelect(bool shown) { Icons::show(look.selected, shown); }
    void setKetisheng(bool shown) { Icons::show(canUpgradeMark, shown); }
    void setIsNew(bool shown);
    void setLatticeLockVisible(bool shown) { Icons::show(lock, shown); }

    // The slot's own touch, at the given priority, shared with the others.
    void setSlotTouchEnabled(bool enabled, int priority) { setSceneTouch(enabled, priority, false); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Object* editTarget_ = nullptr;
    Selector editBegan_;
    Selector editMoved_;
    Selector editEnded_;
};

// A hero of the scrolling roster under the line-up: a tap fires the click with the icon, a hold of kLongPressMs the
// long-press selector; a touch that ends more than kTapDistance points away fires nothing.
class UICharacterClickGroupScroll : public SceneTouch<HeroIcon<UICharacterClickGroupScroll>> {
public:
    static constexpr float kTapDistance = 10;
    static constexpr int kLongPressMs = 500;
    // The owner always sets the priority; this is the screens' first.
    static constexpr int kFirstTouchPriority = -1;

    Member<CustomControlButton> button{this, "UICharacterClickGroupScrollClickBtn"};
    Members<engine::Node, 5> teams{this, "UICharacterClickGroupScrollTeam{}"};
    Member<engine::Node> newMark{this, "UICharacterClickGroupScrollNewIcon"};
    Member<engine::Node> canUpgradeMark{this, "UICharacterClickGroupScrollKetishengIcon"};

    UICharacterClickGroupScroll() { setSceneTouch(true, kFirstTouchPriority, false); }
    void bind(Binder& layout);

    void initView(int iconId, int quality, int grade, int starGrade, int occupation, int attribute,
                  engine::Object* target, Selector selector, engine::Object* userObject);
    void setGoupAction(Selector longPress) { longPress_ = std::move(longPress); }
    void setIsInsideShow(bool inside) { insideShow_ = inside; }
    // Taken at the next entry.
    void setTouchPriority(int priority) { setEntryTouchPriority(priority); }
    void setAvatar(int iconId) { look.setIcon(iconId); }
    void setMask(bool shown) { Icons::show(look.mask, shown); }
    void setIsSelect(bool shown) { Icons::show(look.selected, shown); }
    void setIsNew(bool shown);
    void setKetisheng(bool shown) { Icons::show(canUpgradeMark, shown); }
    void setRanks(std::string_view teamIds) { Icons::showTeams(teams, teamIds); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onClickButtonCallBack_UICharacterClickGroupScrollClickBtn(engine::Object*, engine::ControlEvent) {
        fire(this);
    }

private:
    bool insideShow_ = true;
    Selector longPress_;
    std::int32_t touchBeganMs_ = 0;
    engine::Vec2 touchBeganPoint_;
};
