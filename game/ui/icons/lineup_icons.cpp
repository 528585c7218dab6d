/*
 * Binds, fills and handles the touches of the two hero icons used for editing a line-up. Both
 * share one binding helper and one filling helper, and then set their own extras such as power,
 * mask or marks. The slot forwards each stage of a touch to an edit target set beforehand through
 * setEditCallBack. The roster icon records place and time when a touch begins and decides at its
 * end, from the distance moved and the time passed, which selector to fire.
 */
#include "game/ui/icons/lineup_icons.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/input/touch_dispatcher.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/time_text.h"

using Icons::show;

namespace {

// The members the two line-up icons name alike under their prefix.
void bindLineupLook(Icons::HeroLook& look, Binder& layout, const std::string& p) {
    layout.member(p + "BackImage0", look.plate);
    layout.member(p + "Icon", look.icon);
    layout.member(p + "Quality0", look.frame);
    look.bindMarksAndGroups(layout, p, true);
}

// A line-up icon shows a hero: its picture at its quality, its level, its stars and its occupation.
template <class Icon>
void showHero(Icon& icon, int iconId, int quality, int grade, int starGrade, int occupation) {
    icon.setQuality(quality);
    icon.setAvatar(iconId);
    icon.setGrade(grade);
    icon.setStartGrade(starGrade);
    icon.setOccupation(occupation, true);
}

}  // namespace

void UICharacterClickGroup::bind(Binder& layout) {
    const std::string p = "UICharacterClickGroup";
    bindLineupLook(look, layout, p);
}

void UICharacterClickGroup::initView(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setQuality(0);
    setAvatar(0);
    setGrade(0);
    setStartGrade(0);
    setOccupation(0, true);
    setZhanLi(0);
    setSelect(false);
    setKetisheng(false);
    setIsNew(false);
    setAttribute(-1, true);
}

// Unlike the empty form, this one makes no setSelect call, so a caller refilling a selected slot
// decides about that mark itself.
void UICharacterClickGroup::initView(int iconId, int quality, int grade, int starGrade, int occupation, int zhanLi,
                                     int attribute, engine::Object* target, Selector selector,
                                     engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    showHero(*this, iconId, quality, grade, starGrade, occupation);
    setZhanLi(zhanLi);
    setAttribute(attribute, true);
    setKetisheng(false);
    setIsNew(false);
}

// The target is held as a plain pointer, so it must stay alive while the slot takes touches, or be
// replaced by null. Each touch handler tests both the target and its own selector, so any of them
// may be left out.
void UICharacterClickGroup::setEditCallBack(engine::Object* target, Selector began, Selector moved, Selector ended) {
    editTarget_ = target;
    editBegan_ = std::move(began);
    editMoved_ = std::move(moved);
    editEnded_ = std::move(ended);
}

void UICharacterClickGroup::setZhanLi(int n) {
    Icons::setText(power, fmt::format("{}", n));
}

// The new mark takes precedence over the upgrade mark. Hiding it does not bring the upgrade mark
// back, so call setKetisheng again after setIsNew(false) if it is wanted.
void UICharacterClickGroup::setIsNew(bool shown) {
    show(newMark, shown);
    if (shown) show(canUpgradeMark, false);
}

bool UICharacterClickGroup::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible()) return false;
    const engine::Vec2 at = convertToNodeSpace(touch.location);
    // The size is cut to whole points and the borders do not count: on a slot 100.6 wide, x = 99.9
    // is inside, while 0 and 100 are outside.
    const float w = std::trunc(contentSize().width), h = std::trunc(contentSize().height);
    if (!(at.x > 0 && at.x < w && at.y > 0 && at.y < h)) return false;
    // A touch inside is claimed even when no edit callback is set.
    if (editTarget_ && editBegan_) editBegan_(editTarget_, this);
    return true;
}

void UICharacterClickGroup::onTouchMoved(const engine::Touch& touch) {
    if (editTarget_ && editMoved_) editMoved_(editTarget_, engine::box(touch));
}

void UICharacterClickGroup::onTouchEnded(const engine::Touch& touch) {
    if (editTarget_ && editEnded_) editEnded_(editTarget_, engine::box(touch));
}

void UICharacterClickGroupScroll::bind(Binder& layout) {
    const std::string p = "UICharacterClickGroupScroll";
    bindLineupLook(look, layout, p);
    layout.member(p + "Mask", look.mask);
}

// The upgrade and team marks are not set here; they come through setKetisheng and setRanks.
void UICharacterClickGroupScroll::initView(int iconId, int quality, int grade, int starGrade, int occupation,
                                           int attribute, engine::Object* target, Selector selector,
                                           engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    showHero(*this, iconId, quality, grade, starGrade, occupation);
    setMask(false);
    setIsNew(false);
    setIsSelect(false);
    setAttribute(attribute, true);
}

void UICharacterClickGroupScroll::setIsNew(bool shown) {
    show(newMark, shown);
    if (shown) show(canUpgradeMark, false);
}

// The start time is stored last, just for a touch that is claimed. The parent's visibility is
// tested one level up, not through the whole chain of ancestors.
bool UICharacterClickGroupScroll::onTouchBegan(const engine::Touch& touch) {
    if (!insideShow_) return false;
    touchBeganMs_ = 0;
    if (!isVisible()) return false;
    if (parent() && !parent()->isVisible()) return false;
    touchBeganPoint_ = touch.location;
    if (!button || !button->isTouchInside(touch)) return false;
    touchBeganMs_ = Utils::getMillisecondTime();
    return true;
}

void UICharacterClickGroupScroll::onTouchEnded(const engine::Touch& touch) {
    // Distance is tested before time, so a long drag is not taken for a hold. Exactly 10 points
    // still counts as staying in place.
    if (Utils::getTwoPointDistance(touchBeganPoint_, touch.location) > kTapDistance) return;
    // The hold is measured at release, with no timer: pressed at 1000 ms, a release at 1500 is a
    // long press and one at 1499 a tap. Without a target or a long-press selector, a hold falls
    // through to the click.
    if (target() && longPress_ && Utils::getMillisecondTime() - touchBeganMs_ >= kLongPressMs) {
        longPress_(target(), this);
        return;
    }
    onClickButtonCallBack_UICharacterClickGroupScrollClickBtn(nullptr, engine::ControlEvent::TouchUpInside);
}
