/*
 * Fills the players' head icons and passes on their clicks. The quality looked up for a head id
 * chooses the background picture, or on the main screen's head the gold or brown nodes, while the
 * portrait is set from the id itself. Two of the heads share a template whose bodies live here,
 * and each binds it under its own name prefix.
 */
#include "game/ui/icons/player_heads.h"

#include <fmt/format.h>

#include "game/data/tables/db_manager.h"

using Icons::show;

namespace Icons {

int headQuality(int headIconId) {
    const T_CHARACTER* hero = row<T_CHARACTER>(&DBManager::queryCharacterForHeadId, headIconId);
    return hero ? hero->quality : -1;
}

void showHead(engine::Node* background, engine::Sprite* portrait, int headIconId) {
    if (const int quality = headQuality(headIconId); quality >= 0) {
        setFrame(background, fmt::format("UI_Player_Head_Back_{}.png", quality));
    }
    // The portrait is set even when no quality was found, so a refilled head can show a new
    // portrait on the background of the one before.
    setIcon(portrait, headIconId);
}

}  // namespace Icons

ON_CLICK(UIPlayerActionClick, UIPlayerActionClickBtn) {
    fire(this);
}

void UIPlayerActionClick::initViewToAI(int headIconId, int levelValue, int vipLevel, engine::Object* target,
                                       Selector selector, engine::Object* userObject, bool isSelected) {
    // Returning here also skips setClick, so the icon keeps the click it had.
    if (!icon || !level) return;
    setAIIconByItemID(headIconId);
    setLevel(levelValue);
    setVipLevel(vipLevel);
    setSelected(isSelected);
    setIsUse(true);
    setClick(target, std::move(selector), userObject);
}

// At 0 or below the number and its plate are hidden, and the label's old text is left alone.
void UIPlayerActionClick::setLevel(int n) {
    if (n > 0) Icons::setText(level, fmt::format("{}", n));
    show(level, n > 0);
    show(levelPlate, n > 0);
}

// A level above kMaxVip shows the mark with the frame it already has: 21 skips setFrame but still
// passes v > 0.
void UIPlayerActionClick::setVipLevel(int v) {
    if (v >= 1 && v <= kMaxVip) Icons::setFrame(vip, fmt::format("UI_VIP{}.png", v));
    show(vip, v > 0);
}

template <class Self, class ButtonType, bool kMonthCard>
void VipHead<Self, ButtonType, kMonthCard>::bindHead(Binder& layout, const std::string& p) {
    layout.member(p + "Btn", button);
    layout.member(p + "BackImage", back);
    layout.member(p + "IconBack", headBack);
    layout.member(p + "Icon", icon);
    layout.member(p + "VIPIcon", vip);
    layout.member(p + "Num", level);
    if constexpr (kMonthCard) layout.member(p + "MonthPayTip", monthCard);
}

// The VIP level comes before the player level here, the reverse of
// UIPlayerActionClick::initViewToAI. Both are ints, so swapped arguments compile without
// complaint.
template <class Self, class ButtonType, bool kMonthCard>
void VipHead<Self, ButtonType, kMonthCard>::initViewToAI(int headIconId, int vipLevel, int levelValue,
                                                         engine::Object* target, Selector selector,
                                                         engine::Object* userObject) {
    setAIIconByItemID(headIconId);
    setVipLevel(vipLevel);
    setLevel(levelValue);
    this->setClick(target, std::move(selector), userObject);
    // Each fill hides the month-card mark, so call setVisibleForYueKa after this, not before.
    if constexpr (kMonthCard) setVisibleForYueKa(false);
}

// Unlike the general head, this one shows its level even at 0.
template <class Self, class ButtonType, bool kMonthCard>
void VipHead<Self, ButtonType, kMonthCard>::setLevel(int n) {
    Icons::setText(level, fmt::format("{}", n));
    show(level, true);
}

template <class Self, class ButtonType, bool kMonthCard>
void VipHead<Self, ButtonType, kMonthCard>::setVipLevel(int v) {
    if (v > 0) Icons::setFrame(vip, fmt::format("UI_VIP{}.png", v));
    setVisibleForVIP(v > 0);
}

// The template's bodies are in this source file, so each head built on it needs its own
// instantiation line here to link.
template class VipHead<UICharacterActionClick1, engine::ControlButton, true>;
template class VipHead<UICharacterActionClick, CustomControlButton, false>;

void UICharacterActionClick1::bind(Binder& layout) {
    bindHead(layout, "UICharacterActionClick1");
}

ON_CLICK(UICharacterActionClick1, UICharacterActionClick1Btn) {
    clicked();
}

void UICharacterActionClick::bind(Binder& layout) {
    bindHead(layout, "UICharacterActionClick");
}

ON_CLICK(UICharacterActionClick, UICharacterActionClickBtn) {
    clicked();
}

void UICharacterActionClickMain::bind(Binder& layout) {
    // This head's selector has no "onClick" in front.
    layout.button("UICharacterActionClickMainBtn:",
                  &UICharacterActionClickMain::onClickButtonCallBack_UICharacterActionClickMainBtn);
}

void UICharacterActionClickMain::initViewToAI(int headIconId, int levelValue, engine::Object* target, Selector selector,
                                              engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setAIIconByItemID(headIconId);
    setLevel(levelValue);
}

// Node and level plate switch as a pair: quality 6 turns both gold, 5 both brown. An id that
// belongs to no hero leaves the colour as it was and still sets the portrait.
void UICharacterActionClickMain::setAIIconByItemID(int id) {
    if (const int quality = Icons::headQuality(id); quality >= 0) {
        const bool isGold = quality > kGoldAbove;
        show(gold, isGold);
        show(goldPlate, isGold);
        show(brown, !isGold);
        show(brownPlate, !isGold);
    }
    Icons::setIcon(icon, id);
}

void UICharacterActionClickMain::setLevel(int n) {
    Icons::setText(level, fmt::format("{}", n));
}
