// The popup of one treasure (equip or replace, sell, previous and next for the treasure list; only its looks for a
// treasure shown from another screen) and the treasure list's filter.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/data/model/ornament_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/toggle_group.h"

using namespace Heroes;

namespace {

constexpr int kEquipText = 910640;
constexpr int kReplaceText = 900498;

// May give null; the popup's methods test for it before they look up a treasure or its neighbour.
OrnamentData* store() {
    return model().getOrnamentData();
}

}  // namespace

void UIMemberTreasureClick::bind(Binder& layout) {
    // The close button answers to a selector that carries another screen's name. That is the text
    // the layout is bound by, so it must not be renamed to match this class.
    layout.button("onClickUIMailNewCloseBtn:", &UIMemberLogic::onClickButtonCallBack_UIMemberTreasureClickCloseBtn);
    layout.button("onClick UIMemberTreasureClickSaleBtn:",
                  &UIMemberLogic::onClickButtonCallBack_UIMemberTreasureClickSaleBtn);
    layout.button("onClick UIMemberTreasureClickEquiptBtn:",
                  &UIMemberLogic::onClickButtonCallBack_UIMemberTreasureClickEquiptBtn);
}

void UIMemberTreasureFilter::bind(Binder& layout) {
    // The text must keep its space and colon to be matched.
    layout.button("onClick UIMemberTreasureFilterConfirmBtn:",
                  &UIMemberLogic::onClickButtonCallBack_UIMemberTreasureFilterConfirmBtn);
}

// ---- the popup of one treasure

void UIMemberLogic::showUIMemberTreasureClick(int treasureId) {
    if (!openScreen(treasures_.click)) return;
    // The popup must exist before it can be filled, and it is filled before it is made visible, so
    // the previous treasure's values are not shown first.
    initUIMemberTreasureClick(treasureId);
    treasures_.click->setIsClickAndVisible(true, true);
}

// The form for a treasure handed over as a record rather than looked up by id. It leads to the
// version of the popup without any actions. A null record opens nothing.
void UIMemberLogic::showUIMemberTreasureClick(OrnamentItemData* treasure) {
    if (!treasure || !openScreen(treasures_.click)) return;
    initUIMemberTreasureClick(treasure);
    treasures_.click->setIsClickAndVisible(true, true);
}

void UIMemberLogic::hideUIMemberTreasureClick() {
    closeScreen(treasures_.click);
}

namespace {

// Name, quality colour, description, score, icon and the attribute lines: what both forms of the popup show.
void fillLooks(UIMemberTreasureClick& popup, const OrnamentItemData& treasure, const T_ORNAMENT* row, int heroId) {
    // Without a table row the name and description are left alone, while the quality, icon and
    // score still come from the record.
    if (row) {
        setText(popup.name, row->name);
        setText(popup.desc, row->desc);
    }
    Utils::setTTFQualityColour(popup.name, treasure.getQuality());
    if (UIItemClick* icon = popup.icon) {
        // The icon is only a picture here: it gets no target, no callback and no payload.
        icon->initViewOrnament(treasure.getOrnamentRealId(), 0, treasure.getQuality(), nullptr, {}, nullptr);
        icon->setExclusive(row && row->exclusiveHero == heroId);
    }
    setText(popup.score, fmt::format("{}", treasure.getScroe()));
}

// Switches between the two looks: label01 with the owner's name in label02, or label03 alone. The
// name is written only for an exclusive treasure, since label02 is hidden otherwise.
void showExclusive(UIMemberTreasureClick& popup, bool exclusive, const std::string& owner) {
    setVisible(popup.label01, exclusive);
    setVisible(popup.label02, exclusive);
    setVisible(popup.label03, !exclusive);
    if (exclusive) setText(popup.label02, owner);
}

}  // namespace

// Fills the popup for a treasure in the player's own store, with sell and equip buttons and
// stepping through the list.
void UIMemberLogic::initUIMemberTreasureClick(int treasureId) {
    UIMemberTreasureClick* popup = treasures_.click;
    if (!popup) return;
    OrnamentData* treasures = store();
    // Stepping needs a neighbour, so a list of one treasure, or an empty one, hides both arrows.
    const bool walk = treasures && treasures->getOrnamentShowUIDataCount() > 1;
    setVisible(popup->previousBtn, walk);
    setVisible(popup->nextBtn, walk);
    OrnamentItemData* treasure = treasures ? treasures->getOrnamentItemData(treasureId) : nullptr;
    if (!treasure) return;
    const T_ORNAMENT* row = DBManager::getInstance()->queryOrnament(treasure->getOrnamentRealId());
    fillLooks(*popup, *treasure, row, currentHeroId_);
    if (row) showExclusive(*popup, treasure->getExclusiveFollowerId() > 0, treasure->getExclusiveFollowerName());
    fillTreasureClickLines(*treasure);
    setVisible(popup->saleBtn, true);
    setVisible(popup->equipBtn, true);
    // The tags are the popup's memory of which treasure it shows. The sale, equip and stepping
    // handlers read the id back from them, so both must be set each time another treasure is
    // filled in.
    if (popup->saleBtn) popup->saleBtn->setTag(treasureId);
    if (popup->equipBtn) popup->equipBtn->setTag(treasureId);
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    const int slot = treasures_.selectedSlot;
    const bool replaces = hero && slot >= 0 && std::size_t(slot) < hero->ornaments().size();
    caption(popup->equipBtn, replaces ? kReplaceText : kEquipText);
}

// Fills the popup for viewing only. No tag is set here, so the buttons may still carry the id of a
// treasure shown earlier; hiding the arrows, sale and equip buttons keeps that id from being used.
void UIMemberLogic::initUIMemberTreasureClick(OrnamentItemData* treasure) {
    UIMemberTreasureClick* popup = treasures_.click;
    if (!treasure || !popup) return;
    setVisible(popup->previousBtn, false);
    setVisible(popup->nextBtn, false);
    const T_ORNAMENT* row = DBManager::getInstance()->queryOrnament(treasure->getOrnamentRealId());
    fillLooks(*popup, *treasure, row, currentHeroId_);
    // A record from another screen may not name its owner: the row does.
    if (row) {
        const T_CHARACTER* owner =
            row->exclusiveHero > 0 ? DBManager::getInstance()->queryCharacter(row->exclusiveHero) : nullptr;
        showExclusive(*popup, row->exclusiveHero > 0, owner ? owner->name : std::string());
    }
    fillTreasureClickLines(*treasure);
    setVisible(popup->saleBtn, false);
    setVisible(popup->equipBtn, false);
}

// Both forms of the popup write their attribute lines here. Lines are found by being hidden, so
// all are hidden first; otherwise those of the previous treasure would count as taken.
void UIMemberLogic::fillTreasureClickLines(const OrnamentItemData& treasure) {
    hideUIMemberTreasureClickDesAndNumItems();
    // Stops at the smaller of the treasure's count and the array's size: a count of 5 with an
    // array of 4 writes four lines.
    for (int i = 0; i < treasure.getNewAmount() && std::size_t(i) < treasure.amounts.size(); ++i) {
        const auto at = std::size_t(i);
        if (const int id = Utils::getPropertyTextId(treasure.properties[at]))
            caption(getUIMemberTreasureClickDesc(), id);
        setText(getUIMemberTreasureClickNum(), treasureValue(treasure.kinds[at], treasure.amounts[at]));
    }
}

// Gives the next free name line, or null when the popup is not open. Names and values are taken
// from separate columns, each advancing on its own.
engine::Label* UIMemberLogic::getUIMemberTreasureClickDesc() {
    return treasures_.click ? nextHiddenLabel(treasures_.click->lineNames) : nullptr;
}

engine::Label* UIMemberLogic::getUIMemberTreasureClickNum() {
    return treasures_.click ? nextHiddenLabel(treasures_.click->lineValues) : nullptr;
}

void UIMemberLogic::hideUIMemberTreasureClickDesAndNumItems() {
    UIMemberTreasureClick* popup = treasures_.click;
    if (!popup) return;
    for (engine::Label* line : popup->lineNames) setVisible(line, false);
    for (engine::Label* line : popup->lineValues) setVisible(line, false);
}

// Moves to the neighbour of the treasure shown, forwards for true and backwards for false. The
// starting point is the equip button's tag, so without that button there is nothing to step from.
// The popup is then filled through the usual show method.
void UIMemberLogic::stepTreasureClick(bool next) {
    UIMemberTreasureClick* popup = treasures_.click;
    OrnamentData* treasures = store();
    if (!popup || !popup->equipBtn || !treasures) return;
    showUIMemberTreasureClick(treasures->getOrnamentItemDataForId(popup->equipBtn->tag(), next));
}

Events::EVENT_EXE UIMemberLogic::onTreasureClickShow(Events::EventInfo& info) {
    // An event without this payload opens nothing but still counts as handled.
    if (const auto shown = Events::payloadOf<Events::TreasureClickShow>(info))
        showUIMemberTreasureClick(shown->treasure);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onTreasureClickHide(Events::EventInfo&) {
    hideUIMemberTreasureClick();
    return Events::EVENT_EXE_DONE;
}

// Bound by its layout's own selector.
void UIMemberLogic::onClickButtonCallBack_UIMemberTreasureClickCloseBtn(engine::Object*, engine::ControlEvent) {
    hideUIMemberTreasureClick();
}

ON_CLICK(UIMemberLogic, UIMemberTreasureClickPreviousBtn) {
    stepTreasureClick(false);
}

ON_CLICK(UIMemberLogic, UIMemberTreasureClickNextBtn) {
    stepTreasureClick(true);
}

// The server answers and refuses; the answer moves the treasures and refreshes the page.
// Bound by its layout's own selector.
void UIMemberLogic::onClickButtonCallBack_UIMemberTreasureClickEquiptBtn(engine::Object*, engine::ControlEvent) {
    UIMemberTreasureClick* popup = treasures_.click;
    // The id is read from the button before the popup closes. The request also names the treasure
    // in the selected slot, so the selection on the page decides what is replaced.
    if (popup && popup->equipBtn) sendOrnamentDress(currentHeroId_, popup->equipBtn->tag());
    hideUIMemberTreasureClick();
}

// The bag's sale dialog asks first and sends the sale once the player confirms.
// Bound by its layout's own selector.
void UIMemberLogic::onClickButtonCallBack_UIMemberTreasureClickSaleBtn(engine::Object*, engine::ControlEvent) {
    UIMemberTreasureClick* popup = treasures_.click;
    // Only the id is passed on, read while the popup is still there. The popup closes whether or
    // not the player later agrees to the sale.
    if (popup && popup->saleBtn) Events::raise(Events::TreasureTradeShow{.onlyId = popup->saleBtn->tag()});
    hideUIMemberTreasureClick();
}

// ---- the filter

void UIMemberLogic::showUIMemberTreasureFilter() {
    if (!openScreen(treasures_.filter)) return;
    // The options are set from the stored filter on each opening, so choices left unconfirmed the
    // last time do not come back.
    initUIMemberTreasureFilter();
    treasures_.filter->setIsClickAndVisible(true, true);
}

void UIMemberLogic::hideUIMemberTreasureFilter() {
    closeScreen(treasures_.filter);
}

// Replays the stored filter on the popup, whose options start all off.
void UIMemberLogic::initUIMemberTreasureFilter() {
    TreasureState& state = treasures_;
    // The toggle flags are a working copy; numbers, qualities and kinds hold the filter in force.
    // The copy must be emptied first because the replay goes through the same methods as a
    // player's press, and old flags would mix with it.
    state.numberToggles.fill(false);
    state.qualityToggles.fill(false);
    state.kindToggles.fill(false);
    for (int number : state.numbers) refreshUIMemberTreasureFilterAttribute(number);
    for (int quality : state.qualities) refreshUIMemberTreasureFilterQuality(quality);
    for (int kind : state.kinds) refreshUIMemberTreasureFilterPercentage(kind);
    // Needed before the replay, since two different choices combine into all. With the hero's own
    // choice left over and the unowned mode stored, the replay would end on all; starting from
    // all, it ends on the stored mode.
    state.ownershipChoice = ORNAMENT_ALL;
    refreshUIMemberTreasureFilterExclusive(state.exclusiveMode);
}

// Applies a press to the group, then shows the whole group again from its flags, because one press
// can affect other options than the one pressed. Only the working flags change; the list stays as
// it is until the filter is confirmed.
void UIMemberLogic::refreshUIMemberTreasureFilterAttribute(int number) {
    UIMemberTreasureFilter* filter = treasures_.filter;
    if (!filter) return;
    pressToggle(treasures_.numberToggles, number);
    showToggles(
        treasures_.numberToggles, [filter](int k) { return filter->attributeButton(k); },
        &engine::Control::setHighlighted);
}

// Works like the attribute group, on the quality flags. Option 0 stands for all qualities.
void UIMemberLogic::refreshUIMemberTreasureFilterQuality(int quality) {
    UIMemberTreasureFilter* filter = treasures_.filter;
    if (!filter) return;
    pressToggle(treasures_.qualityToggles, quality);
    showToggles(
        treasures_.qualityToggles, [filter](int k) { return filter->qualityButton(k); },
        &engine::Control::setHighlighted);
}

// Works like the attribute group, on the flags for plain numbers and percentages.
void UIMemberLogic::refreshUIMemberTreasureFilterPercentage(int kind) {
    UIMemberTreasureFilter* filter = treasures_.filter;
    if (!filter) return;
    pressToggle(treasures_.kindToggles, kind);
    showToggles(
        treasures_.kindToggles, [filter](int k) { return filter->kindButton(k); }, &engine::Control::setHighlighted);
}

// One choice of three, the chosen one disabled; mine and other together are the same as all.
void UIMemberLogic::refreshUIMemberTreasureFilterExclusive(int mode) {
    UIMemberTreasureFilter* filter = treasures_.filter;
    // Values outside the three modes are dropped, so the stored choice stays one that has a
    // button.
    if (!filter || mode < ORNAMENT_ALL || mode > ORNAMENT_OWNED_BY_NONE) return;
    int& chosen = treasures_.ownershipChoice;
    // From all, pressing mine gives mine; pressing other next gives all, as the two differ and
    // neither is all; pressing other again gives other. Pressing all gives all from anywhere.
    chosen = mode == ORNAMENT_ALL || (chosen != ORNAMENT_ALL && chosen != mode) ? ORNAMENT_ALL : mode;
    // The chosen button is disabled, so it cannot be pressed twice; a change goes through one of
    // the other two.
    for (int k = ORNAMENT_ALL; k <= ORNAMENT_OWNED_BY_NONE; ++k) setEnabled(filter->ownershipButton(k), k != chosen);
}

// Stores the popup's options, read from its own flags (a press dragged off a button may leave its highlight out
// of step), and rebuilds the list.
void UIMemberLogic::refreshUIMemberTreasureFilter() {
    if (!treasures_.filter) return;
    TreasureState& state = treasures_;
    // From here on the working flags become the filter in force, which later list refreshes reuse
    // until the next confirmation.
    state.numbers = chosenToggles(state.numberToggles);
    state.qualities.clear();
    // All overrides the single qualities, so the list holds just 0.
    if (state.qualityToggles[0]) {
        state.qualities.push_back(0);
    } else {
        // Qualities are collected from highest to lowest: with 2 and 5 chosen the list is 5, 2.
        // The loop reads index 6, so the flags need at least seven entries, counting the one for
        // all.
        for (int quality = 6; quality >= 1; --quality)
            if (state.qualityToggles[std::size_t(quality)]) state.qualities.push_back(quality);
    }
    // Nothing chosen means the same as all, so the quality list is never handed on empty.
    if (state.qualities.empty()) state.qualities.push_back(0);
    state.kinds = chosenToggles(state.kindToggles);
    state.exclusiveMode = state.ownershipChoice;
    // Must come after all four parts of the filter are stored, since it reads them to rebuild the
    // list.
    refreshTreasureLeftDataAndButton();
}

// Bound by its layout's own selector.
void UIMemberLogic::onClickButtonCallBack_UIMemberTreasureFilterConfirmBtn(engine::Object*, engine::ControlEvent) {
    // The choices are stored before the popup closes, because storing does nothing once the filter
    // screen is gone. Closing is what separates this from a plain press on an option.
    refreshUIMemberTreasureFilter();
    hideUIMemberTreasureFilter();
}

// This and the handlers below only pass their option's index on. The index is also the position in
// the flags and the number given to the button lookup, so the three must agree; 0 is the option
// for all.
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNumAllBtn) {
    refreshUIMemberTreasureFilterAttribute(0);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNum1Btn) {
    refreshUIMemberTreasureFilterAttribute(1);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNum2Btn) {
    refreshUIMemberTreasureFilterAttribute(2);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNum3Btn) {
    refreshUIMemberTreasureFilterAttribute(3);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNum4Btn) {
    refreshUIMemberTreasureFilterAttribute(4);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNum5Btn) {
    refreshUIMemberTreasureFilterAttribute(5);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNum6Btn) {
    refreshUIMemberTreasureFilterAttribute(6);
}
// The quality buttons pass 0 for all and 1 to 6 for the single qualities, the same range that is
// read back on confirmation.
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterQualityAllBtn) {
    refreshUIMemberTreasureFilterQuality(0);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterQuality1Btn) {
    refreshUIMemberTreasureFilterQuality(1);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterQuality2Btn) {
    refreshUIMemberTreasureFilterQuality(2);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterQuality3Btn) {
    refreshUIMemberTreasureFilterQuality(3);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterQuality4Btn) {
    refreshUIMemberTreasureFilterQuality(4);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterQuality5Btn) {
    refreshUIMemberTreasureFilterQuality(5);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterQuality6Btn) {
    refreshUIMemberTreasureFilterQuality(6);
}
// The kind buttons pass 0 for all, 1 for plain numbers and 2 for percentages.
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterisPercentAllBtn) {
    refreshUIMemberTreasureFilterPercentage(0);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterNumberBtn) {
    refreshUIMemberTreasureFilterPercentage(1);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterPercentBtn) {
    refreshUIMemberTreasureFilterPercentage(2);
}
// The ownership buttons pass plain numbers that are compared with the ORNAMENT_ modes, so a change
// to those values must be matched here.
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterTypeAllBtn) {
    refreshUIMemberTreasureFilterExclusive(0);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterTypeMineBtn) {
    refreshUIMemberTreasureFilterExclusive(1);
}
ON_CLICK(UIMemberLogic, UIMemberTreasureFilterTypeOtherBtn) {
    refreshUIMemberTreasureFilterExclusive(2);
}
