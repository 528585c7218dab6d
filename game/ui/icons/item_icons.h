// The slots of one goods item, ornament or piece of equipment: a plate and a frame by quality, the picture, a count
// and the marks of soul stones, exclusives, locks, receipt, VIP, selection, greying and a glowing edge.
#pragma once

#include <string>

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/base_action.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/scene_touch.h"

namespace Icons {

// The members every item slot has, under the slot's prefix.
struct ItemLook {
    engine::Ref<engine::Node> plate;
    engine::Ref<engine::Node> ornamentPlate;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Node> soulStone;
    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Node> frame;
    engine::Ref<engine::Node> exclusive;
    engine::Ref<engine::Label> count;
    engine::Ref<engine::Node> selected;
    engine::Ref<engine::Node> animation;

    void bind(Binder& layout, const std::string& prefix, bool ornaments);
    // 1..7 also set the ornament plate; outside 0..7 nothing changes.
    void setQuality(int quality, bool ornaments);
    void setOrnament(bool ornament);
    void showAnimation(bool shown);
    void setPicture(int iconId) { Icons::setIcon(icon, iconId); }
    // The count as digits with K, M or B; setNumber also shows it only when it is positive.
    void setCount(int n);
    void setNumber(int n);
    // The goods model's quality, picture and soul-stone mark; false when the database has no such item.
    bool showGoods(int itemId);
};

}  // namespace Icons

// The item slot of dialogs and result panels; it keeps its item id and count, and fires with its user object.
class UIItemClick : public Icon<UIItemClick> {
public:
    static constexpr const char* kPath = "20130603/Files/Action/UIItemClick.ccbi";

    Member<engine::ControlButton> button{this, "UIItemClickBtn"};
    Icons::ItemLook look;

    void bind(Binder& layout);

    void initView(engine::Object* target, Selector selector, engine::Object* userObject);
    void initView(int itemId, int count, engine::Object* target, Selector selector, engine::Object* userObject);
    void initViewOrnament(int ornamentId, int count, int quality, engine::Object* target, Selector selector,
                          engine::Object* userObject);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    void addNum(int n);

    void setQuality(int quality) { look.setQuality(quality, true); }
    void setIconByItemID(int iconId) { look.setPicture(iconId); }
    // The count as digits with K, M or B; shown only when positive.
    void setNumber(int n) { look.setNumber(n); }
    void setIsOrnament(bool ornament) { look.setOrnament(ornament); }
    void setExclusive(bool shown) { Icons::show(look.exclusive, shown); }
    void setSelected(bool shown) { Icons::show(look.selected, shown); }
    void setMask(bool shown) { Icons::show(look.mask, shown); }
    void setHunshiVisible(bool shown) { Icons::show(look.soulStone, shown); }
    void showAnimation(bool shown) { look.showAnimation(shown); }
    void setBlank();

    void onClickButtonCallBack_UIItemClickBtn(engine::Object* sender, engine::ControlEvent event);

private:
    int id_ = 0;
    int num_ = 0;
};

// The item slot of lists: it fires with itself, tells a tap from a drag of more than 10 points, and a hold of
// kLongPressMs with a long-press selector from a tap, when its owner switches its touch on.
class UIItemClickSlider : public SceneTouch<Icon<UIItemClickSlider>> {
public:
    static constexpr const char* kPath = "20130603/Files/Action/UIItemClickSlider.ccbi";
    static constexpr float kTapDistance = 10;
    static constexpr int kLongPressMs = 500;

    Member<CustomControlButton> button{this, "UIItemClickSliderBtn"};
    Icons::ItemLook look;
    Member<engine::Node> treasureLock{this, "UIItemClickSliderTreasureLockFlag"};
    Member<UINumTip> subscript{this, "UIItemClickSliderSubscript"};

    void bind(Binder& layout);

    void initView(engine::Object* target, Selector selector, engine::Object* userObject);
    void initView(int itemId, int count, engine::Object* target, Selector selector, engine::Object* userObject);
    void initViewOrnament(int ornamentId, int count, int quality, engine::Object* target, Selector selector,
                          engine::Object* userObject);

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    void setIsInsideShow(bool inside) { insideShow_ = inside; }
    void setGoupAction(Selector longPress) { longPress_ = std::move(longPress); }

    void setQuality(int quality) { look.setQuality(quality, true); }
    void setIconByItemID(int iconId) { look.setPicture(iconId); }
    void setNumber(int n) { look.setCount(n); }
    void setNumberVisible(bool shown);
    void setIsOrnament(bool ornament) { look.setOrnament(ornament); }
    void setExclusive(bool shown) { Icons::show(look.exclusive, shown); }
    void setSelected(bool shown) { Icons::show(look.selected, shown); }
    void setMask(bool shown) { Icons::show(look.mask, shown); }
    void setHunshiVisible(bool shown) { Icons::show(look.soulStone, shown); }
    void setTreasureLock(bool shown);
    void showAnimation(bool shown) { look.showAnimation(shown); }
    void setBlank();

    // The icon's own touch, at its touch priority, shared with the list.
    void setIconTouchEnabled(bool enabled, int priority) { setSceneTouch(enabled, priority, false); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void onClickButtonCallBack_UIItemClickSliderBtn(engine::Object* sender, engine::ControlEvent event);

private:
    int index_ = 0;
    bool insideShow_ = true;
    std::int32_t touchBeganMs_ = 0;
    Selector longPress_;
    engine::Vec2 touchBeganPoint_;
};

// The slot of the sign-in calendar, with received and VIP marks; fires with itself.
class UIItemClickSliderSignIn : public Icon<UIItemClickSliderSignIn> {
public:
    Member<CustomControlButton> button{this, "UIItemClickBtn"};
    Icons::ItemLook look;
    Member<engine::Node> received{this, "UIItemClickSliderSignInGetFlag"};
    Member<engine::Node> vip{this, "UIItemClickSliderSignInVipFlag"};

    void bind(Binder& layout);

    void initView(engine::Object* target, Selector selector, engine::Object* userObject);
    void initView(int itemId, int count, engine::Object* target, Selector selector, engine::Object* userObject);
    void setQuality(int quality) { look.setQuality(quality, false); }
    void setIconByItemID(int iconId) { look.setPicture(iconId); }
    void setNumber(int n) { look.setNumber(n); }
    void setSelected(bool shown) { Icons::show(look.selected, shown); }
    void setMask(bool shown) { Icons::show(look.mask, shown); }
    void setIsGet(bool shown);
    void setIsVip(bool shown);
    void setHunshiVisible(bool shown) { Icons::show(look.soulStone, shown); }
    void setBlank();

    void onClickButtonCallBack_UIItemClickSliderSignInBtn(engine::Object* sender, engine::ControlEvent event);
};

namespace Icons {

// The members of an equipment slot, whose frames have 14 grades: odd grades on one frame, even on the other.
struct EquipmentLook {
    engine::Ref<engine::Node> plate;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Node> oddFrame;
    engine::Ref<engine::Node> evenFrame;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> equipped;
    engine::Ref<engine::Node> selected;

    void bind(Binder& layout, const std::string& prefix);
    // Grades 0..13; others change nothing.
    void setQuality(int grade);
    void setLevel(int level);
};

}  // namespace Icons

// An equipment slot; the plain one fires with its user object, the list one with itself.
template <class Self, class ButtonType, bool kList>
class EquipmentSlot : public Icon<Self> {
public:
    static constexpr int kEquippedText = kList ? 910012 : 910011;

    engine::Ref<ButtonType> button;
    Icons::EquipmentLook look;

    void initView(int iconId, int grade, int level, engine::Object* target, Selector selector,
                  engine::Object* userObject);
    void setQuality(int grade) { look.setQuality(grade); }
    void setIconByItemID(int iconId);
    void setLevel(int level) { look.setLevel(level); }
    void setSelected(bool shown);
    void setMask(bool shown);
    void blank();
    void onEnter() override;

protected:
    void clicked();
};

class UIEquipmentClick : public EquipmentSlot<UIEquipmentClick, engine::ControlButton, false> {
public:
    void bind(Binder& layout);
    void initView(engine::Object* target, Selector selector, engine::Object* userObject);
    using EquipmentSlot::initView;
    // The count: always shown.
    void setNum(int n);
    void onClickButtonCallBack_UIEquipmentClickBtn(engine::Object*, engine::ControlEvent);
};

class UIEquipmentClickSlider : public EquipmentSlot<UIEquipmentClickSlider, CustomControlButton, true> {
public:
    void bind(Binder& layout);
    void onClickButtonCallBack_UIEquipmentClickSliderBtn(engine::Object*, engine::ControlEvent);
};

// The goods' info popup for a click on an item icon whose user object is the goods id boxed: the click's object is
// that id, or the list slot that holds it. Anything else shows nothing.
void showGoodsInfo(engine::Object* clicked);
