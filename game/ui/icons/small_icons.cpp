/*
 * Puts numbers, pictures and visibility onto the nodes of the small icons and passes their clicks
 * on. For a chapter icon, fill hands the click target to setClick, then sets the look and hides
 * the lock. Visibility doubles as state here: clicked asks whether the lock node is shown, so
 * setLock decides if a click gets through.
 */
#include "game/ui/icons/small_icons.h"

#include <fmt/format.h>

#include "game/ui/icons/icon_look.h"

using Icons::show;

// At 0 or less it returns early, so the hidden badge keeps its last text and back. 9 takes the
// one-digit back, 10 the two-digit one, and 120 shows "..." on the two-digit back.
void UINumTip::setNum(int n) {
    setVisible(n > 0);
    if (n <= 0) return;
    show(oneDigitBack, n <= 9);
    show(twoDigitBack, n > 9);
    Icons::setText(number, n <= 99 ? fmt::format("{}", n) : std::string("..."));
}

ON_CLICK(UILockClickGroup, UILockClickGroupBtn) {
    fire(userObject());
}

void Icons::ChapterLook::setQuality(int quality) {
    // Tested before the casts, since a negative quality would become a huge index. A rejected one
    // leaves the former pictures in place.
    if (!isQuality(quality)) return;
    setFrame(plate, kPlates[static_cast<std::size_t>(quality)]);
    setFrame(frame, kHeroFrames[static_cast<std::size_t>(quality)]);
}

template <class Self, class ButtonType, bool kList>
void ChapterIcon<Self, ButtonType, kList>::setQuality(int quality) {
    // The list icon shows its plate and frame only for quality 0 and outside 1..7.
    if constexpr (kList) {
        const bool plain = quality < 1 || quality > 7;
        show(look.plate, plain);
        show(look.frame, plain);
    }
    look.setQuality(quality);
}

template <class Self, class ButtonType, bool kList>
void ChapterIcon<Self, ButtonType, kList>::setAIIconByItemID(int iconId) {
    Icons::setIcon(look.icon, iconId);
}

// isLocked reads the lock node's visibility, so showing it is what blocks clicks. The mask follows
// the lock and overrides an earlier setMask.
template <class Self, class ButtonType, bool kList>
void ChapterIcon<Self, ButtonType, kList>::setLock(bool locked) {
    show(look.lock, locked);
    show(look.mask, locked);
}

template <class Self, class ButtonType, bool kList>
void ChapterIcon<Self, ButtonType, kList>::setMask(bool shown) {
    show(look.mask, shown);
}

template <class Self, class ButtonType, bool kList>
void ChapterIcon<Self, ButtonType, kList>::setSelected(bool shown) {
    show(look.selected, shown);
}

// Also clears what an earlier use left on the icon, so a caller that wants it locked or selected
// must say so after this call.
template <class Self, class ButtonType, bool kList>
void ChapterIcon<Self, ButtonType, kList>::fill(int iconId, int quality, engine::Object* target, Selector selector,
                                                engine::Object* userObject) {
    this->setClick(target, std::move(selector), userObject);
    setQuality(quality);
    setAIIconByItemID(iconId);
    setSelected(false);
    setLock(false);
    setMask(false);
}

// The member templates are defined in this source file, so other sources link against these
// instantiations; a further class built on ChapterIcon needs its own line.
template class ChapterIcon<UIChapterClick, engine::ControlButton, false>;
template class ChapterIcon<UIChapterClickSlider, CustomControlButton, true>;

void UIChapterClick::bind(Binder& layout) {
    layout.member("UIChapterClickBtn", button);
    layout.member("UIChapterClickBackImage0", look.plate);
    layout.member("UIChapterClickIcon", look.icon);
    layout.member("UIChapterClickMask", look.mask);
    layout.member("UIChapterClickQuality0", look.frame);
    layout.member("UIChapterClickLock", look.lock);
    layout.member("UIChapterClickSelected", look.selected);
}

ON_CLICK(UIChapterClick, UIChapterClickBtn) {
    clicked();
}

void UIChapterClickSlider::bind(Binder& layout) {
    layout.member("UIChapterClickSliderBtn", button);
    layout.member("UIChapterClickSliderBackImage0", look.plate);
    layout.member("UIChapterSliderClickIcon", look.icon);
    layout.member("UIChapterClickSliderMask", look.mask);
    layout.member("UIChapterClickSliderQuality0", look.frame);
    layout.member("UIChapterClickSliderLock", look.lock);
    layout.member("UIChapterClickSliderSelected", look.selected);
}

ON_CLICK(UIChapterClickSlider, UIChapterClickSliderBtn) {
    clicked();
}

// Passes the icon instead of the user object, so the receiver can read iconId() from it.
ON_CLICK(UILegionFlagActionClick, UILegionFlagActionClickBtn) {
    fire(this);
}

void UILegionFlagActionClick::initView(int iconId, engine::Object* target, Selector selector,
                                       engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setIconByItemID(iconId);
    setSelected(false);
}

void UILegionFlagActionClick::setIconByItemID(int iconId) {
    iconId_ = iconId;
    Icons::setIcon(icon, iconId);
}
