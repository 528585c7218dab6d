// The synthesis controller's events, window, slots and candidate rows.
#include "game/features/synthesis/synthesis_logic.h"

#include <algorithm>
#include <map>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/equipment.h"
#include "game/protocol/packet.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/widgets/list_binding.h"

namespace {

enum : LanguageID {
    TEXT_TREASURE_TIP = 911139,
    TEXT_STONE_TIP = 911140,
    TEXT_MIXED_QUALITY = 911142,
    TEXT_SLOTS_FULL = 911143,
};

constexpr int kSoulStonePage = 1;
constexpr int kTreasurePage = 5;
// Names the one timer of this controller. Scheduling and both places that unschedule must use the
// same key, or a timer would be left running.
constexpr std::string_view kReshowKey = "updateUI";

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void enable(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

void tip(LanguageID text) {
    UIShowMsg shown;
    shown << Language::GetText(text) << UIShowMsg::UISHOWMSG_SHOW;
}

OrnamentData* treasures() {
    return DataManager::getInstance()->getOrnamentData();
}

// Gives null when there is no treasure store, so each caller tests the result before reading from
// it.
OrnamentItemData* treasure(int onlyId) {
    OrnamentData* store = treasures();
    return store ? store->getOrnamentItemData(onlyId) : nullptr;
}

// A list slot fires with itself, a plain slot with its user object: either way the value it was given.
const int* boxedValue(engine::Object* fired) {
    if (auto* action = dynamic_cast<BaseAction*>(fired)) return engine::unbox<int>(action->userObject());
    return engine::unbox<int>(fired);
}

}  // namespace

void UISynthsis::onEnter() {
    Screen::onEnter();
    setText(baoZangTip, Language::GetText(TEXT_TREASURE_TIP));
    setText(hunShiTip, Language::GetText(TEXT_STONE_TIP));
}

// Events.

Events::EVENT_EXE UISynthsisLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISynthsisLogic::onShow(Events::EventInfo&) {
    showUISynthsis();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISynthsisLogic::onHide(Events::EventInfo&) {
    hideUIRankingList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISynthsisLogic::onSuccess(Events::EventInfo& info) {
    const auto made = Events::payloadOf<Events::SynthesisSuccess>(info);
    // An event without a payload changes nothing, yet is still reported as handled.
    if (!made) return Events::EVENT_EXE_DONE;
    synthsisSuccess(made->kind, made->result);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UISynthsisLogic::onTreasureChanged(Events::EventInfo&) {
    // Only the candidate rows are built again here. The slots and what was chosen for them stay as
    // they are.
    if (window_) refreshViewContent();
    return Events::EVENT_EXE_DONE;
}

// The window.

void UISynthsisLogic::showUISynthsis() {
    // Must be read before openScreen fills window_. The list is then bound once for each new
    // window, and not again when an open window is asked to show.
    const bool fresh = !window_;
    if (!openScreen(window_)) return;
    if (fresh) {
        bindList<UISynthsisScrollView>(
            window_->list, this,
            {.count = [this] { return candidateRows(); },
             .fill = [this](UISynthsisScrollView& row, unsigned i) { setUISynthsisScrollViewInfo(row, i); },
             .perView = kRowsInView,
             .bar = {window_->track, window_->thumb}});
    }
    // The window starts on the stone tab each time it is shown, whichever tab was used last. The
    // tab is set first because refreshUISynthsis reads it to choose the candidates, the tip and
    // the enabled button.
    tab_ = kStoneTab;
    refreshUISynthsis();
    show(window_->filterBtn, false);
    show(window_->effect, false);
    show(window_->doneEffect, false);
    window_->setIsClickAndVisible(true, true);
}

void UISynthsisLogic::hideUIRankingList() {
    emptySelection();
    // Done before the window test, so a waiting timer and its flag are dropped even when no window
    // is open.
    engine::Scheduler::instance().unschedule(this, kReshowKey);
    refreshPending_ = false;
    if (!window_) return;
    window_->setIsClickAndVisible(false, true);
    closeScreen(window_);
}

void UISynthsisLogic::refreshUISynthsis() {
    if (!window_) return;
    // The order matters: the selection and the result are emptied before the slots are drawn, and
    // the candidates are rebuilt before the list reloads, since its row count and row filling both
    // read candidates_.
    emptySelection();
    resultId_ = 0;
    refreshPending_ = false;
    refreshUISynthsisLine();
    rebuildCandidates(false);
    show(window_->baoZangTip, tab_ == kTreasureTab);
    show(window_->hunShiTip, tab_ == kStoneTab);
    // The button of the tab in use is disabled and the other enabled, so a click can only lead to
    // the other tab.
    enable(window_->baoZangBtn, tab_ == kStoneTab);
    enable(window_->hunShiBtn, tab_ == kTreasureTab);
    if (window_->list) window_->list->updateViewContent(true);
}

// Candidates: the unlocked treasures of the treasure list, or the bag's soul stones. After a change of the slots a
// treasure in a slot leaves the list, and so does a stone whose every unit is in a slot.
void UISynthsisLogic::rebuildCandidates(bool leaveOutChosen) {
    candidates_.clear();
    DataManager* data = DataManager::getInstance();
    if (tab_ == kTreasureTab) {
        for (int id : data->getPackageDataIds(kTreasurePage, 0, 0)) {
            const OrnamentItemData* found = treasure(id);
            // A locked treasure is never offered, whether or not chosen ones are left out.
            if (!found || found->getIsLock()) continue;
            if (leaveOutChosen && getSelectSynthsisGoodsNum(id) > 0) continue;
            candidates_.push_back(id);
        }
        return;
    }
    for (int id : data->getPackageDataIds(kSoulStonePage, 0, 0)) {
        if (leaveOutChosen) {
            const PackageData* stack = data->getPackageData(id);
            // With 3 units in the bag and 2 in slots, 3 - 2 = 1 and the stone stays in the list.
            // When the third goes into a slot the rest is 0 and the stone leaves it.
            if (!stack || stack->getAmount() - getSelectSynthsisGoodsNum(id) < 1) continue;
        }
        candidates_.push_back(id);
    }
}

// The rows on screen are filled again in place; the row count follows at the next full reload.
void UISynthsisLogic::refreshViewContent() {
    // Comes before the rows are filled, because each visible row looks up its ids in candidates_
    // by position.
    rebuildCandidates(true);
    if (!window_ || !window_->list) return;
    for (const auto& cell : window_->list->usedCells()) {
        if (UISynthsisScrollView* row = rowOf<UISynthsisScrollView>(cell))
            setUISynthsisScrollViewInfo(*row, cell->index());
    }
}

void UISynthsisLogic::refreshUISynthsisLine() {
    if (!window_) return;
    for (int i = 0; i < kSlots; ++i) {
        const int id = slotId(i);
        // Id 0 stands for an empty slot. Its line, light and icon are hidden and the icon's old
        // content is left alone.
        const bool filled = id != 0;
        const auto slot = static_cast<std::size_t>(i);
        show(window_->lines[slot], filled);
        show(window_->backLights[slot], filled);
        UIItemClick* icon = window_->itemIcons[slot];
        show(icon, filled);
        if (!filled || !icon) continue;
        // In both branches the icon carries its slot number and not the id: one stone may lie in
        // several slots, and the id alone could not say which of them was clicked.
        if (tab_ == kTreasureTab) {
            if (const OrnamentItemData* found = treasure(id))
                icon->initViewOrnament(found->getOrnamentRealId(), 0, found->getQuality(), this,
                                       &UISynthsisLogic::callBackGoodItemD1, engine::box(i));
        } else {
            icon->initView(id, 0, this, &UISynthsisLogic::callBackGoodItemD1, engine::box(i));
        }
    }
    // The synthesise button shows only while all six slots are filled, so removing one input hides
    // it again.
    const bool full = filledSlots() >= kSlots;
    show(window_->toDoBtn, full);
    show(window_->effect, full);
    show(window_->bigBackLight, full);
    // The result and a full set of slots never show together: success empties the slots before it
    // sets the result, and adding an input clears the result first.
    const bool made = resultId_ > 0;
    show(window_->bigIcon, made);
    show(window_->doneEffect, made);
    if (!made || !window_->bigIcon) return;
    if (tab_ == kTreasureTab) {
        if (const OrnamentItemData* found = treasure(resultId_))
            window_->bigIcon->initViewOrnament(found->getOrnamentRealId(), 0, found->getQuality(), this,
                                               &UISynthsisLogic::callBackGoodItemShow, engine::box(resultId_));
    } else {
        window_->bigIcon->initView(resultId_, 0, this, &UISynthsisLogic::callBackGoodItemShow, engine::box(resultId_));
    }
}

void UISynthsisLogic::setUpdateUI() {
    // Every row that is filled calls this, so filling several rows in one pass still starts a
    // single timer. Later calls do not push its end back.
    if (refreshPending_) return;
    refreshPending_ = true;
    engine::Scheduler::instance().schedule(this, kReshowKey, kReshowSeconds, [this](float dt) { updateUI(dt); });
}

// Shows the window anew, once, two seconds after its rows were last filled.
void UISynthsisLogic::updateUI(float) {
    // The timer is removed on its first run, and the flag is cleared so that the next row filled
    // can start a new one.
    engine::Scheduler::instance().unschedule(this, kReshowKey);
    refreshPending_ = false;
    if (window_) window_->setIsClickAndVisible(true, true);
}

// The slots.

int UISynthsisLogic::slotId(int slot) const {
    // A slot appears at most once in selection_, because inputs are only added to slots that this
    // search reports as empty.
    for (const auto& [k, id] : selection_)
        if (k == slot) return id;
    return 0;
}

// Counts slots, not units in the bag: with stone 7 in slots 0 and 2, the answer for 7 is 2. The
// candidate list, the amount on each icon and the request all rely on this count.
int UISynthsisLogic::getSelectSynthsisGoodsNum(int id) const {
    return static_cast<int>(std::count_if(selection_.begin(), selection_.end(),
                                          [id](const std::pair<int, int>& entry) { return entry.second == id; }));
}

// A quality of 0 means that the treasure or the database was not found, and AddPostionId then
// refuses the input.
int UISynthsisLogic::getGoodsQuality(int tab, int id) const {
    if (tab == kTreasureTab) {
        const OrnamentItemData* found = treasure(id);
        return found ? found->getQuality() : 0;
    }
    DBManager* database = DBManager::getInstance();
    return database ? database->queryGoodColor(id) : 0;
}

void UISynthsisLogic::AddPostionId(int id) {
    const int quality = getGoodsQuality(tab_, id);
    if (quality == 0) return;
    // The first input sets the quality for the whole set, and later ones must match it. It is
    // freed again once the last slot is emptied.
    if (selection_.empty()) {
        inputQuality_ = quality;
    } else if (quality != inputQuality_) {
        return tip(TEXT_MIXED_QUALITY);
    }
    // Takes the lowest empty slot, but appends to selection_. If slots 0, 1 and 2 are filled, 1 is
    // emptied and a new input comes, it lands in slot 1 while selection_ runs 0, 2, 1.
    for (int k = 0; k < kSlots; ++k) {
        if (slotId(k) != 0) continue;
        resultId_ = 0;
        selection_.emplace_back(k, id);
        // Must follow the change to selection_, because the rebuilt list and the amounts on the
        // rows are worked out from it.
        refreshViewContent();
        refreshUISynthsisLine();
        return;
    }
    tip(TEXT_SLOTS_FULL);
}

void UISynthsisLogic::deletePostionId(int slot) {
    const auto found = std::find_if(selection_.begin(), selection_.end(),
                                    [slot](const std::pair<int, int>& entry) { return entry.first == slot; });
    // Clicking an empty slot ends here without a redraw. The slot buttons and the slot icons both
    // lead to this method, with numbers from 0 to 5.
    if (found == selection_.end()) return;
    selection_.erase(found);
    if (selection_.empty()) inputQuality_ = 0;
    refreshViewContent();
    refreshUISynthsisLine();
}

// An answer that comes after the window closed finds no slots to empty, and is let go.
void UISynthsisLogic::synthsisSuccess(int tab, int resultId) {
    // An answer for the other tab is dropped too, since changing tabs has already emptied the
    // slots it was made from.
    if (!window_ || tab != tab_) return;
    // Comes before the redraws, so the rows show amounts with nothing held back for slots, and the
    // slots are drawn empty beside the result.
    emptySelection();
    resultId_ = resultId;
    refreshViewContent();
    refreshUISynthsisLine();
}

// The candidate rows.

unsigned UISynthsisLogic::candidateRows() const {
    // The size is unsigned, so without this test 0 - 1 would wrap round to a huge row count.
    // Otherwise the division rounds up: 13 candidates give 12 / 6 + 1 = 3 rows.
    if (candidates_.empty()) return 0;
    return static_cast<unsigned>((candidates_.size() - 1) / kPerRow + 1);
}

void UISynthsisLogic::setUISynthsisScrollViewInfo(UISynthsisScrollView& row, unsigned index) {
    DataManager* data = DataManager::getInstance();
    // Rows are made after the window was shown, so each slot takes the window's touch priority itself.
    const int priority = window_ && window_->closeBtn ? window_->closeBtn->touchPriority() : 0;
    for (int k = 0; k < kPerRow; ++k) {
        UIItemClickSlider* icon = row.items[static_cast<std::size_t>(k)];
        if (!icon) continue;
        if (icon->button) icon->button->setTouchPriority(priority);
        const std::size_t at = std::size_t(index) * kPerRow + std::size_t(k);
        // With 8 candidates, row 1 covers positions 6 to 11: 6 and 7 are shown and the other four
        // icons hidden. Rows are reused and refilled in place, so an icon may still show an
        // earlier candidate.
        if (at >= candidates_.size()) {
            icon->setVisible(false);
            continue;
        }
        const int id = candidates_[at];
        if (tab_ == kStoneTab) {
            const PackageData* stack = data->getPackageData(id);
            if (!stack) continue;
            // Shows what is left to choose: 5 units with 2 in slots appear as 3.
            icon->initView(id, stack->getAmount() - getSelectSynthsisGoodsNum(id), this,
                           &UISynthsisLogic::callBackGoodItem, engine::box(id));
            icon->setVisible(true);
        } else if (const OrnamentItemData* found = treasure(id)) {
            icon->initViewOrnament(found->getOrnamentRealId(), 1, found->getQuality(), this,
                                   &UISynthsisLogic::callBackGoodItem2, engine::box(id));
            icon->setVisible(true);
        }
    }
    setUpdateUI();
}

// Buttons.

ON_CLICK(UISynthsisLogic, UISynthsisCloseBtn) {
    hideUIRankingList();
}

ON_CLICK(UISynthsisLogic, UISynthsisHunShiBtn) {
    // The tab changes first, because the refresh builds the new list from it. The refresh also
    // drops the chosen inputs, whose ids would be looked up differently under the other tab.
    tab_ = kStoneTab;
    refreshUISynthsis();
}

ON_CLICK(UISynthsisLogic, UISynthsisBaoZangBtn) {
    tab_ = kTreasureTab;
    refreshUISynthsis();
}

// Each distinct input once, in the order its first slot was filled; stones also say how many slots hold them. One
// request at a time: the server would refuse a second of the same slots, and its refusal would hide what the first
// made.
ON_CLICK(UISynthsisLogic, UISynthsisToDoBtn) {
    // For slots holding 7, 9, 7, 7, 9, 7 the order is 7, 9, and the stone request carries 7 with 4
    // and 9 with 2.
    std::vector<int> order;
    for (const auto& [slot, id] : selection_)
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    if (order.empty() || awaiting_) return;
    // Set before the packet goes out, so another click stops at the test above. emptySelection
    // clears it again.
    awaiting_ = true;
    if (tab_ == kStoneTab) {
        Packets::CGSynthesisStone request;
        for (int id : order) request.stones.push_back({id, getSelectSynthsisGoodsNum(id)});
        Packets::send(request);
    } else {
        Packets::CGSynthesisTreasure request;
        for (int id : order) request.goodsIds.push_back(id);
        Packets::send(request);
    }
}

// The layout numbers these buttons from 1 while slots count from 0, so each handler passes its
// number less one.
ON_CLICK(UISynthsisLogic, UISynthsisItemBtn1) {
    deletePostionId(0);
}
ON_CLICK(UISynthsisLogic, UISynthsisItemBtn2) {
    deletePostionId(1);
}
ON_CLICK(UISynthsisLogic, UISynthsisItemBtn3) {
    deletePostionId(2);
}
ON_CLICK(UISynthsisLogic, UISynthsisItemBtn4) {
    deletePostionId(3);
}
ON_CLICK(UISynthsisLogic, UISynthsisItemBtn5) {
    deletePostionId(4);
}
ON_CLICK(UISynthsisLogic, UISynthsisItemBtn6) {
    deletePostionId(5);
}

// The button stays hidden; it does nothing.
ON_CLICK(UISynthsisLogic, UISynthsisFilterBtn) {}

// Icon callbacks.

void UISynthsisLogic::callBackGoodItem(engine::Object* icon) {
    if (const int* id = boxedValue(icon)) AddPostionId(*id);
}

void UISynthsisLogic::callBackGoodItem2(engine::Object* icon) {
    if (const int* id = boxedValue(icon)) AddPostionId(*id);
}

void UISynthsisLogic::callBackGoodItemD1(engine::Object* icon) {
    // The boxed value is a slot number here, unlike the candidate icons, which carry an id.
    if (const int* slot = boxedValue(icon)) deletePostionId(*slot);
}

void UISynthsisLogic::callBackGoodItemShow(engine::Object* icon) {
    const int* id = boxedValue(icon);
    if (!id) return;
    // The result's id is read according to the current tab. That holds because a change of tab
    // clears the result and hides its icon.
    if (tab_ == kTreasureTab) {
        if (OrnamentItemData* found = treasure(*id)) Events::raise(Events::TreasureClickShow{.treasure = found});
        return;
    }
    Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = *id});
}
