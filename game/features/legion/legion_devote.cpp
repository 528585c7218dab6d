// Devotion: the contribution page with every member's devoted gold and prosperity, and the two dialogs that devote
// silver in steps of 10,000 and legion seals one by one.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/legion/legion_devote_screens.h"
#include "game/features/legion/legion_logic.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

// Runs the contribution page and its two dialogs as part of UILegionLogic. A ranking reply opens
// the page and refills its list, and the page's two buttons open the silver or the seal dialog.
// Both dialogs edit the one field devote_.amount, so each sets it afresh when it opens. Typing,
// plus, minus and all change that field within their limits and then redraw the box from it, which
// keeps the box in step with what confirm will send. Confirm sends and closes at once, without
// waiting for a reply.
enum : LanguageID {
    TEXT_SEAL_LIMIT = 900621,
};

// The amount in the box: red while it passes what the player holds.
constexpr engine::Color kShortColour{255, 61, 45};
// Also used when the amount equals what is held, since only a greater amount counts as short.
constexpr engine::Color kHeldColour{255, 245, 230};

// Without a player record this reads 0, which leaves the silver dialog's confirm button disabled.
int silverHeld() {
    const PlayerData* own = player();
    return own ? own->getSilver() : 0;
}

// No stack of these goods in the bag counts as 0.
int bagAmount(int goodsId) {
    const PackageData* stack = model().getPackageData(goodsId);
    return stack ? stack->getAmount() : 0;
}

// Writes the amount in force back into the box, replacing whatever was typed there. With 5 held, 5
// shows in the normal colour and 6 in red.
void showAmount(CustomEditBox* box, int amount, int held) {
    if (!box) return;
    box->setText(fmt::format("{}", amount).c_str());
    box->setFontColor(held < amount ? kShortColour : kHeldColour);
}

// Shared by both dialogs, which differ only in the delegate that hears the box and in the
// permitted length.
void prepareBox(CustomEditBox* box, engine::EditBoxDelegate* delegate, int maxLength) {
    if (!box) return;
    box->initString(64, nullptr);
    box->setDelegate(delegate);
    box->setInputMode(engine::InputMode::Any);
    box->setLabelDirection(engine::LabelAlignment::Center);
    box->setMaxLength(maxLength);
}

// A typed amount, or -1 (an amount no box accepts) when it is no whole number that an int holds, so that a long
// number keeps the amount in force instead of wrapping round to another.
int typedAmount(const std::string& text) {
    // from_chars does not throw: empty text gives invalid_argument and "3000000000" gives
    // result_out_of_range, and both come back as -1.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : -1;
}

}  // namespace

// The base class enters first, then the box is prepared with the dialog itself as its delegate, so
// that finished typing reaches editBoxReturn below.
void UILegionDevoteGold::onEnter() {
    UIBaseLayer::onEnter();
    prepareBox(input, this, kInputLength);
}

// Passes the number on even when it is -1: the change method refuses it, but still redraws the box
// with the amount in force.
void UILegionDevoteGold::editBoxReturn(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->changeUILegionDevoteGold(typedAmount(box.text()));
}

void UILegionDevoteItem::onEnter() {
    UIBaseLayer::onEnter();
    prepareBox(input, this, kInputLength);
}

// Same path as the silver dialog, ending in the seal count's own limits.
void UILegionDevoteItem::editBoxReturn(engine::EditBox& box) {
    if (UILegionLogic* owner = logic()) owner->changeUILegionDevoteItem(typedAmount(box.text()));
}

Events::EVENT_EXE UILegionLogic::onDevoteRankingReceived(Events::EventInfo&) {
    showUILegionDevote();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILegionLogic::onLegionRefresh(Events::EventInfo&) {
    refreshUIlegion();
    return Events::EVENT_EXE_DONE;
}

// Redraws what is already open and opens nothing: a page that was never made is skipped.
void UILegionLogic::refreshUIlegion() {
    if (pages_.mine) initUILegionMine();
    if (pages_.devote && pages_.devote->list) pages_.devote->list->updateViewContent(true);
}

// The contribution page.

void UILegionLogic::showUILegionDevote() {
    if (!frame_) return;
    // Read before openPage fills the member, because the list must be bound once, when the page is
    // new.
    const bool first = !pages_.devote;
    UILegionDevote* page = openPage(pages_.devote);
    if (!page) return;
    if (first) {
        // The callbacks look at pages_.devote on each call instead of keeping the local pointer,
        // so a list that asks after the page is gone gets no rows and an empty size.
        bindList<UILegionDevoteScroll>(
            page->list, this,
            {.count = [this] { return pages_.devote ? numberOfCellsInTableView(pages_.devote->list) : 0u; },
             .fill = [this](UILegionDevoteScroll& row, unsigned i) { setUILegionDevoteScrollCellInfo(&row, i); },
             .size =
                 [this](unsigned) { return pages_.devote ? cellSizeForTable(pages_.devote->list) : engine::Size{}; },
             .bar = {page->track, page->thumb}});
        if (page->list) page->list->setFillOrder(engine::FillOrder::TopDown);
    }
    initUILegionDevote();
    // Runs on later openings too, so that a new ranking reply reaches rows that were bound
    // earlier.
    if (page->list) page->list->updateViewContent(true);
    hideUIItems();
    pageShown(page);
}

// Does nothing: the page's figures all come through the list's fill callback.
void UILegionLogic::initUILegionDevote() {}

// The columns are parallel lists and roleIds decides whether a row exists. The others are checked
// one by one, as a shorter column must not be read past its end. Places count from 1, so index 0
// shows "1".
void UILegionLogic::setUILegionDevoteScrollCellInfo(UILegionDevoteScroll* row, unsigned index) {
    const LegionData::Contribution& list = legion()->contribution;
    if (!row || index >= list.roleIds.size()) return;
    setText(row->labels[0], fmt::format("{}", index + 1));
    if (index < list.names.size()) setText(row->labels[1], list.names[index]);
    if (index < list.gold.size()) setText(row->labels[2], fmt::format("{}", list.gold[index]));
    if (index < list.prosperity.size()) setText(row->labels[3], fmt::format("{}", list.prosperity[index]));
}

ON_CLICK(UILegionLogic, UILegionDevoteGoldBtn) {
    showUILegionDevoteGold();
}

ON_CLICK(UILegionLogic, UILegionDevoteItemBtn) {
    showUILegionDevoteItem();
}

// The silver dialog.

void UILegionLogic::showUILegionDevoteGold() {
    if (!openRetained(popups_.devoteGold)) return;
    initUILegionDevoteGold();
}

// Opens at one step even when less is held: with 4,000 silver the box shows 10,000 in red and
// confirm is disabled.
void UILegionLogic::initUILegionDevoteGold() {
    devote_.amount = kSilverStep;
    UILegionDevoteGold* dialog = popups_.devoteGold;
    if (!dialog) return;
    const int silver = silverHeld();
    setText(dialog->nowNum, fmt::format("{}", silver));
    setEnabled(dialog->confirmBtn, silver >= kSilverStep);
    refreshUIlegionDevoteGold();
}

void UILegionLogic::refreshUIlegionDevoteGold() {
    if (popups_.devoteGold) showAmount(popups_.devoteGold->input, devote_.amount, silverHeld());
}

// Rounds down to a whole step: with 50,000 held, 37,500 becomes 30,000. Input below one step or
// above the silver held, such as 60,000 here, leaves the amount as it was, and the redraw puts it
// back in the box.
void UILegionLogic::changeUILegionDevoteGold(int typed) {
    const int silver = silverHeld();
    if (typed <= silver && typed >= kSilverStep) devote_.amount = typed / kSilverStep * kSilverStep;
    refreshUIlegionDevoteGold();
}

void UILegionLogic::hideUILegionDevoteGold() {
    closeScreen(popups_.devoteGold);
}

// Takes the whole steps in the silver held: 45,678 gives 4 * 10,000 = 40,000. With less than one
// step held, max keeps the amount at 10,000 instead of 0.
ON_CLICK(UILegionLogic, UILegionDevoteGoldAllBtn) {
    devote_.amount = std::max(1, silverHeld() / kSilverStep) * kSilverStep;
    refreshUIlegionDevoteGold();
}

// Steps up while another full step fits. From 20,000 with 30,000 held, 29,999 >= 30,000 fails and
// the amount becomes 30,000; with 29,999 held it stays at 20,000.
ON_CLICK(UILegionLogic, UILegionDevoteGoldPlusBtn) {
    // The amount never passes the silver held.
    if (devote_.amount + kSilverStep - 1 >= silverHeld()) return;
    devote_.amount += kSilverStep;
    refreshUIlegionDevoteGold();
}

// One step is the floor, so the amount cannot reach 0.
ON_CLICK(UILegionLogic, UILegionDevoteGoldMinusBtn) {
    if (devote_.amount <= kSilverStep) return;
    devote_.amount -= kSilverStep;
    refreshUIlegionDevoteGold();
}

// Silver travels in the first argument and the goods fields stay 0; the seal dialog fills them the
// other way round.
ON_CLICK(UILegionLogic, UILegionDevoteGoldConfirmBtn) {
    sendLegionDevote(devote_.amount, 0, 0);
    hideUILegionDevoteGold();
}

ON_CLICK(UILegionLogic, UILegionDevoteGoldCancelBtn) {
    hideUILegionDevoteGold();
}

ON_CLICK(UILegionLogic, UILegionDevoteGoldCloseBtn) {
    hideUILegionDevoteGold();
}

// The seal dialog.

void UILegionLogic::showUILegionDevoteItem() {
    if (!openRetained(popups_.devoteItem)) return;
    initUILegionDevoteItem();
}

// Sets the goods before the refresh, which looks up the bag's amount by devote_.goodsId. With no
// seal held, the count is still 1, shown in red with confirm disabled.
void UILegionLogic::initUILegionDevoteItem() {
    devote_.goodsId = kDevoteGoods;
    devote_.amount = 1;
    UILegionDevoteItem* dialog = popups_.devoteItem;
    if (!dialog) return;
    const int held = bagAmount(kDevoteGoods);
    if (dialog->icon)
        dialog->icon->initView(kDevoteGoods, held, this, &UILegionLogic::callBackArenaItem, engine::box(kDevoteGoods));
    caption(dialog->descLabel03, TEXT_SEAL_LIMIT);
    setEnabled(dialog->confirmBtn, held >= 1);
    refreshUIlegionDevoteItem();
}

void UILegionLogic::refreshUIlegionDevoteItem() {
    if (popups_.devoteItem) showAmount(popups_.devoteItem->input, devote_.amount, bagAmount(devote_.goodsId));
}

// No rounding here: a count from 1 to the bag's amount is taken as typed, and anything else
// restores the former count.
void UILegionLogic::changeUILegionDevoteItem(int typed) {
    if (typed >= 1 && typed <= bagAmount(devote_.goodsId)) devote_.amount = typed;
    refreshUIlegionDevoteItem();
}

void UILegionLogic::hideUILegionDevoteItem() {
    closeScreen(popups_.devoteItem);
}

// An empty bag leaves the count alone, so it never drops to 0.
ON_CLICK(UILegionLogic, UILegionDevoteItemAllBtn) {
    const int held = bagAmount(devote_.goodsId);
    if (held <= 0 || held == devote_.amount) return;
    devote_.amount = held;
    refreshUIlegionDevoteItem();
}

// With nothing held, 1 >= 0 stops the step and the count stays at 1.
ON_CLICK(UILegionLogic, UILegionDevoteItemPlusBtn) {
    if (devote_.amount >= bagAmount(devote_.goodsId)) return;
    ++devote_.amount;
    refreshUIlegionDevoteItem();
}

ON_CLICK(UILegionLogic, UILegionDevoteItemMinusBtn) {
    if (devote_.amount < 2) return;
    --devote_.amount;
    refreshUIlegionDevoteItem();
}

ON_CLICK(UILegionLogic, UILegionDevoteItemConfirmBtn) {
    sendLegionDevote(0, kDevoteGoods, devote_.amount);
    hideUILegionDevoteItem();
}

ON_CLICK(UILegionLogic, UILegionDevoteItemCancelBtn) {
    hideUILegionDevoteItem();
}

ON_CLICK(UILegionLogic, UILegionDevoteItemCloseBtn) {
    hideUILegionDevoteItem();
}
