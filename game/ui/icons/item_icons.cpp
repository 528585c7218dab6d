/*
 * Fills the item and equipment slots and passes their clicks on. A slot's bind hands its layout
 * members to an ItemLook or EquipmentLook, which does the drawing by quality. The initView calls
 * store the click target first, then show the database row or blank the slot, so even an empty
 * slot can be clicked. Plain slots fire with their user object and list slots with themselves;
 * showGoodsInfo accepts both forms. The list item slot also handles its own touches and tells
 * taps, drags and long presses apart.
 */
#include "game/ui/icons/item_icons.h"

#include <fmt/format.h>

#include "engine/input/touch_dispatcher.h"
#include "engine/layout/timeline_player.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/time_text.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/icons/small_icons.h"

namespace Icons {
namespace {

// Goods of this kind are soul stones.
constexpr int kSoulStoneKind = 2;

}  // namespace

// The member names are the prefix plus a fixed ending, so "UIItemClick" and "Icon" give
// "UIItemClickIcon". Without ornaments, the ornament plate, exclusive mark and animation stay
// null, and the setters for them do nothing.
void ItemLook::bind(Binder& layout, const std::string& prefix, bool ornaments) {
    layout.member(prefix + "BackImage0", plate);
    if (ornaments) {
        layout.member(prefix + "TreasureBackImage1", ornamentPlate);
        layout.member(prefix + "TreasureFlag", exclusive);
        layout.member(prefix + "Ani", animation);
    }
    layout.member(prefix + "Icon", icon);
    layout.member(prefix + "HunShiIcon", soulStone);
    layout.member(prefix + "Mask", mask);
    layout.member(prefix + "Quality0", frame);
    layout.member(prefix + "NumLabel", count);
    layout.member(prefix + "Selected", selected);
}

// Both plates get their picture here, and setOrnament decides which one is seen. Quality 3 with
// ornaments sets UI_Treasure_Back_03.png as well as the goods plate and frame of grade 3. Quality
// 0 changes the goods plate and frame but keeps the ornament plate's last picture.
void ItemLook::setQuality(int quality, bool ornaments) {
    if (ornaments && quality >= 1 && quality <= 7) {
        setFrame(ornamentPlate, fmt::format("UI_Treasure_Back_{:02d}.png", quality));
    }
    if (!isQuality(quality)) return;
    setFrame(plate, kPlates[static_cast<std::size_t>(quality)]);
    setFrame(frame, kItemFrames[static_cast<std::size_t>(quality)]);
}

void ItemLook::setOrnament(bool ornament) {
    show(plate, !ornament);
    show(ornamentPlate, ornament);
}

void ItemLook::showAnimation(bool visible) {
    show(animation, visible);
    // Hiding ends here without touching the timeline; showing the edge starts it from a fresh play
    // call.
    if (!visible || !animation) return;
    if (auto* player = engine::layout::TimelinePlayer::of(animation)) player->play("EFFItemEdge");
}

void ItemLook::setCount(int n) {
    setText(count, Utils::getNumber_B_M_K(n));
}

void ItemLook::setNumber(int n) {
    setCount(n);
    show(count, n > 0);
}

// A missing row returns before anything is changed, so the caller has to clear what the slot
// showed earlier.
bool ItemLook::showGoods(int itemId) {
    const T_GOODMODEL* model = row<T_GOODMODEL>(&DBManager::queryGoodModel, itemId);
    if (!model) return false;
    // A bound ornament plate tells that the slot was set up with ornaments, which saves passing
    // the flag along.
    setQuality(model->quality, ornamentPlate != nullptr);
    setIcon(icon, model->iconId);
    show(soulStone, model->type == kSoulStoneKind);
    return true;
}

void EquipmentLook::bind(Binder& layout, const std::string& prefix) {
    layout.member(prefix + "BackImage0", plate);
    layout.member(prefix + "Icon", icon);
    layout.member(prefix + "Mask", mask);
    layout.member(prefix + "Quality1", oddFrame);
    layout.member(prefix + "Quality1b", evenFrame);
    layout.member(prefix + "NumLabel", level);
    layout.member(prefix + "EquipLabel", equipped);
    layout.member(prefix + "Selected", selected);
}

void EquipmentLook::setQuality(int grade) {
    if (grade < 0 || grade > 13) return;
    // Two grades share one colour step: grades 5 and 6 both give 3, told apart by the odd or even
    // frame. Grade 0 gives 0 and grade 13 gives 7, so the range check above keeps the index inside
    // the eight-entry tables.
    const auto step = static_cast<std::size_t>((grade + 1) / 2);
    setFrame(plate, kPlates[step]);
    const bool odd = grade % 2 == 1;
    show(oddFrame, odd);
    show(evenFrame, !odd);
    setFrame(odd ? oddFrame : evenFrame, odd ? kItemFrames[step] : kEquipEvenFrames[step]);
}

void EquipmentLook::setLevel(int n) {
    setText(level, fmt::format("{}", n));
    show(level, n > 0);
}

}  // namespace Icons

using Icons::show;

// The plain item slot.

namespace {

// A slot shows the goods item, or is blanked when the database has no such item; true when shown.
template <class Slot>
bool showGoodsOrBlank(Slot& slot, int itemId) {
    if (slot.look.showGoods(itemId)) return true;
    slot.setBlank();
    return false;
}

// A slot shows the treasure at its quality with its count, or is blanked when the database has no such treasure;
// true when shown.
template <class Slot>
bool showOrnamentOrBlank(Slot& slot, int ornamentId, int quality, int count) {
    const T_ORNAMENT* row = Icons::row<T_ORNAMENT>(&DBManager::queryOrnament, ornamentId);
    if (!row) {
        slot.setBlank();
        return false;
    }
    // The quality comes from the caller and not from the row, which supplies the picture and the
    // exclusive mark.
    slot.setQuality(quality);
    slot.setIconByItemID(row->iconId);
    // In the list slot setNumber writes the text alone, so its initViewOrnament sets the count's
    // visibility afterwards.
    slot.setNumber(count);
    slot.setSelected(false);
    slot.setMask(false);
    slot.setHunshiVisible(false);
    slot.setIsOrnament(true);
    slot.setExclusive(row->exclusiveHero > 0);
    slot.showAnimation(false);
    return true;
}

}  // namespace

void UIItemClick::bind(Binder& layout) {
    look.bind(layout, "UIItemClick", true);
}

void UIItemClick::initView(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setBlank();
    // setBlank does not choose between the two plates, so the goods plate is picked separately.
    setIsOrnament(false);
}

void UIItemClick::initView(int itemId, int count, engine::Object* target, Selector selector,
                           engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    // Stored before the lookup, so getID and getNum report the requested values even when the slot
    // ends up blank.
    id_ = itemId;
    num_ = count;
    if (!showGoodsOrBlank(*this, itemId)) return;
    // A slot may be filled again with another item, so the marks left by its previous content are
    // reset one by one.
    setNumber(count);
    setSelected(false);
    setMask(false);
    setIsOrnament(false);
    setExclusive(false);
    showAnimation(false);
}

void UIItemClick::initViewOrnament(int ornamentId, int count, int quality, engine::Object* target, Selector selector,
                                   engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    num_ = count;
    id_ = ornamentId;
    if (!showOrnamentOrBlank(*this, ornamentId, quality, count)) return;
}

// A negative n takes away, with no lower limit: 5 and then -5 leaves 0, which hides the count.
void UIItemClick::addNum(int n) {
    num_ += n;
    setNumber(num_);
}

// Clears the display but keeps the stored id and count. The slot still shows a plate and frame,
// those of quality 0, around a transparent picture.
void UIItemClick::setBlank() {
    setNumber(0);
    setSelected(false);
    setQuality(0);
    setMask(false);
    setHunshiVisible(false);
    setExclusive(false);
    showAnimation(false);
    Icons::setTransparent(look.icon);
}

ON_CLICK(UIItemClick, UIItemClickBtn) {
    fire(userObject());
}

// The list slot.

void UIItemClickSlider::bind(Binder& layout) {
    look.bind(layout, "UIItemClickSlider", true);
}

void UIItemClickSlider::initView(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setIsOrnament(false);
    setBlank();
}

void UIItemClickSlider::initView(int itemId, int count, engine::Object* target, Selector selector,
                                 engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    if (!showGoodsOrBlank(*this, itemId)) return;
    setNumber(count);
    // The list slot's setNumber does not touch visibility, unlike the plain slot's, so a count of
    // 0 has to be hidden here.
    setNumberVisible(count > 0);
    setSelected(false);
    setMask(false);
    setIsOrnament(false);
    setExclusive(false);
    showAnimation(false);
    setTreasureLock(false);
    show(subscript, false);
}

void UIItemClickSlider::initViewOrnament(int ornamentId, int count, int quality, engine::Object* target,
                                         Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    if (!showOrnamentOrBlank(*this, ornamentId, quality, count)) return;
    setNumberVisible(count > 0);
    setTreasureLock(false);
    show(subscript, false);
}

void UIItemClickSlider::setNumberVisible(bool shown) {
    show(look.count, shown);
}
void UIItemClickSlider::setTreasureLock(bool shown) {
    show(treasureLock, shown);
}

void UIItemClickSlider::setBlank() {
    setNumber(0);
    setNumberVisible(false);
    setSelected(false);
    setQuality(0);
    setMask(false);
    setHunshiVisible(false);
    setExclusive(false);
    setTreasureLock(false);
    showAnimation(false);
    Icons::setTransparent(look.icon);
}

// Returning false declines the touch. That happens when the owner marked the slot as outside the
// shown area, when the slot or its direct parent is hidden, or when the point misses the slot.
// Ancestors further up are not checked.
bool UIItemClickSlider::onTouchBegan(const engine::Touch& touch) {
    if (!insideShow_) return false;
    touchBeganMs_ = 0;
    if (!isVisible()) return false;
    if (parent() && !parent()->isVisible()) return false;
    // Kept in the touch's own coordinates, not the slot's, so a slot that moves with its list does
    // not distort the distance measured at the end.
    touchBeganPoint_ = touch.location;
    const engine::Vec2 at = convertToNodeSpace(touch.location);
    // The size is cut to whole points and the edges are excluded: a width of 80.6 accepts x above
    // 0 and below 80.
    const float w = std::trunc(contentSize().width), h = std::trunc(contentSize().height);
    if (!(at.x > 0 && at.x < w && at.y > 0 && at.y < h)) return false;
    touchBeganMs_ = Utils::getMillisecondTime();
    return true;
}

void UIItemClickSlider::onTouchEnded(const engine::Touch& touch) {
    // Checked before the time, so a long drag fires neither action. A distance of exactly 10 still
    // counts as a tap.
    if (Utils::getTwoPointDistance(touch.location, touchBeganPoint_) > kTapDistance) return;
    const std::int32_t held = Utils::getMillisecondTime() - touchBeganMs_;
    // A hold of exactly 500 ms is long enough. Without a target or a long-press selector, a long
    // hold falls through to the tap below.
    if (target() && longPress_ && held >= kLongPressMs) {
        longPress_(target(), this);
        return;
    }
    // A tap takes the same path as the button, so both reach the listener alike. The handler's
    // body does not use the sender, which is why null will do.
    onClickButtonCallBack_UIItemClickSliderBtn(nullptr, engine::ControlEvent::TouchUpInside);
}

ON_CLICK(UIItemClickSlider, UIItemClickSliderBtn) {
    fire(this);
}

// The sign-in slot.

void UIItemClickSliderSignIn::bind(Binder& layout) {
    // False, because this slot has no use for the ornament members; its setQuality passes false to
    // match.
    look.bind(layout, "UIItemClickSliderSignIn", false);
}

void UIItemClickSliderSignIn::initView(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setBlank();
}

void UIItemClickSliderSignIn::initView(int itemId, int count, engine::Object* target, Selector selector,
                                       engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    // When the item is missing, setBlank has already cleared the received and VIP marks too.
    if (!showGoodsOrBlank(*this, itemId)) return;
    setNumber(count);
    setSelected(false);
    setMask(false);
    setIsGet(false);
    setIsVip(false);
}

void UIItemClickSliderSignIn::setIsGet(bool shown) {
    show(received, shown);
}
void UIItemClickSliderSignIn::setIsVip(bool shown) {
    show(vip, shown);
}

void UIItemClickSliderSignIn::setBlank() {
    setNumber(0);
    setSelected(false);
    setQuality(0);
    setMask(false);
    setIsGet(false);
    setIsVip(false);
    setHunshiVisible(false);
    Icons::setTransparent(look.icon);
}

ON_CLICK(UIItemClickSliderSignIn, UIItemClickSliderSignInBtn) {
    fire(this);
}

// The equipment slots.

template <class Self, class ButtonType, bool kList>
void EquipmentSlot<Self, ButtonType, kList>::initView(int iconId, int grade, int level, engine::Object* target,
                                                      Selector selector, engine::Object* userObject) {
    // Takes the picture's icon id directly, with no database lookup, so there is no missing-row
    // case to blank.
    this->setClick(target, std::move(selector), userObject);
    setQuality(grade);
    setIconByItemID(iconId);
    setLevel(level);
    setSelected(false);
    setMask(false);
    show(look.equipped, false);
}

template <class Self, class ButtonType, bool kList>
void EquipmentSlot<Self, ButtonType, kList>::setIconByItemID(int iconId) {
    Icons::setIcon(look.icon, iconId);
    // The label belongs to the empty slot: blank shows it, and setting a picture hides it again.
    show(look.equipped, false);
}

template <class Self, class ButtonType, bool kList>
void EquipmentSlot<Self, ButtonType, kList>::setSelected(bool shown) {
    show(look.selected, shown);
}

template <class Self, class ButtonType, bool kList>
void EquipmentSlot<Self, ButtonType, kList>::setMask(bool shown) {
    show(look.mask, shown);
}

template <class Self, class ButtonType, bool kList>
void EquipmentSlot<Self, ButtonType, kList>::blank() {
    setQuality(0);
    setSelected(false);
    setMask(false);
    show(look.level, false);
    show(look.equipped, true);
}

template <class Self, class ButtonType, bool kList>
void EquipmentSlot<Self, ButtonType, kList>::onEnter() {
    // The base class enters first. The label's text is then fetched on every entry, with the text
    // id chosen by kList, while its visibility stays as initView or blank left it.
    Icon<Self>::onEnter();
    Icons::setText(look.equipped, Language::GetText(kEquippedText));
}

template <class Self, class ButtonType, bool kList>
void EquipmentSlot<Self, ButtonType, kList>::clicked() {
    // The cast gives both arms of the conditional the common type engine::Object*.
    this->fire(kList ? static_cast<engine::Object*>(this) : this->userObject());
}

// The template's members are defined in this source file, so other files can link only against the
// instantiations listed here. A further equipment slot class needs its own line.
template class EquipmentSlot<UIEquipmentClick, engine::ControlButton, false>;
template class EquipmentSlot<UIEquipmentClickSlider, CustomControlButton, true>;

void UIEquipmentClick::bind(Binder& layout) {
    // The template declares the button without a layout name, so each concrete class binds it
    // under its own.
    layout.member("UIEquipmentClickBtn", button);
    look.bind(layout, "UIEquipmentClick");
}

ON_CLICK(UIEquipmentClick, UIEquipmentClickBtn) {
    clicked();
}

void UIEquipmentClick::initView(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    blank();
}

void UIEquipmentClick::setNum(int n) {
    Icons::setText(look.level, fmt::format("{}", n));
    // Unlike setLevel, which hides 0, this shows whatever number it is given.
    show(look.level, true);
}

void UIEquipmentClickSlider::bind(Binder& layout) {
    layout.member("UIEquipmentClickSliderBtn", button);
    look.bind(layout, "UIEquipmentClickSlider");
}

ON_CLICK(UIEquipmentClickSlider, UIEquipmentClickSliderBtn) {
    clicked();
}

void showGoodsInfo(engine::Object* clicked) {
    auto* slot = dynamic_cast<UIItemClickSlider*>(clicked);
    // A list slot fires with itself, so the id is taken from its user object. A plain slot fires
    // with the user object directly, so the cast fails and the clicked object is unboxed as it
    // stands.
    if (const int* goodsId = engine::unbox<int>(slot ? slot->userObject() : clicked)) {
        Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = *goodsId});
    }
}
