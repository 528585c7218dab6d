// The idle-battle controller's events, requests, window and count-down, and the popup of the stored rewards.
#include "game/features/idle/idle_logic.h"

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_goods.h"
#include "game/protocol/hang.h"
#include "game/protocol/packet.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"

namespace {

// Runs the idle battle's window from server states. A request event sets wanted_ and sends CGHang;
// when the state arrives, showUIHang() opens or updates the window, copies the reward counts and
// lets refreshUI() restart the one-second count-down. At zero the count-down asks for the next
// state, which comes back along the same path. The button handlers change no battle data
// themselves: they send packets, some after a confirm box, or open the reward popup, which reads
// its goods from the shared HangData. Closing the window clears wanted_, so a late state does not
// reopen it.
enum : LanguageID { TEXT_REWARD_TIMES = 900482, TEXT_FINISH_NOW = 900486, TEXT_EXPAND = 900487 };

// Together with this, the key identifies the count-down in the scheduler. Scheduling and both
// unschedule calls must use the same one.
constexpr std::string_view kTimerKey = "updateTime";
constexpr float kTimerSeconds = 1.0f;

// This and the two helpers below ignore a null widget, so callers can pass a layout field without
// testing it first.
void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void enable(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

}  // namespace

HangData* UIHangLogic::hang() {
    return DataManager::getInstance()->getHangData();
}

// Events.

Events::EVENT_EXE UIHangLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIHangLogic::onRequest(Events::EventInfo&) {
    sendHangData();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIHangLogic::onInfoReceived(Events::EventInfo&) {
    // States also arrive while the window is closed. They then leave it closed, but the refresh
    // event is still raised for other listeners.
    if (wanted_) showUIHang();
    Events::raise(Events::CE_HANG_STATE_REFRESH);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIHangLogic::onRewardReceived(Events::EventInfo&) {
    hideUIHangGetReward();
    return Events::EVENT_EXE_DONE;
}

// The window.

void UIHangLogic::sendHangData() {
    // Set before sending, so that it already holds when the reply is handled.
    wanted_ = true;
    Packets::send(Packets::CGHang{});
}

void UIHangLogic::showUIHang() {
    if (!hang_) {
        // If the screen cannot be opened, nothing else is touched. The skirmish starts only with a
        // newly opened window; later states just refresh the existing one.
        if (!openScreen(hang_)) return;
        showUIHangAni01();
    }
    HangData* data = hang();
    data->setShowGoodIdTips(false);
    // Both counts must be copied before the refresh calls below, which read the members to set
    // button states and decide whether to count down.
    maxTimes_ = data->getMaxRewardTimes();
    nowTimes_ = data->getNowRewardTimes();
    if (reward_) refreshRewardUI();
    refreshUI();
}

void UIHangLogic::refreshUI() {
    if (!hang_) return;
    setTitleForAllStates(hang_->getRewardBtn, Language::GetText(TEXT_REWARD_TIMES, "%d%d", nowTimes_, maxTimes_));
    remaining_ = hang()->getTime();
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    // Each new state comes through here, so the old timer is dropped first. If the round is over
    // or the store is full, none is started again.
    scheduler.unschedule(this, kTimerKey);
    // A round under way counts down; a round over, or a store that is full, shows 0 and waits for the next state.
    if (remaining_ > 0 && nowTimes_ < maxTimes_) {
        enable(hang_->endTimeBtn, true);
        setText(hang_->time, Utils::getTimeHourMinuteSecond(remaining_));
        scheduler.schedule(this, kTimerKey, kTimerSeconds, [this](float seconds) { updateTime(seconds); });
    } else {
        enable(hang_->endTimeBtn, false);
        setText(hang_->time, Utils::getTimeHourMinuteSecond(0));
    }
}

// Writes the time before lowering it. With remaining_ at 2, the first tick shows 2, the second
// shows 1, and the third finds 0 and requests a new state. The timer keeps running after that, so
// the request repeats each second until refreshUI() replaces or stops it.
void UIHangLogic::updateTime(float) {
    if (!hang_) return;
    if (remaining_ > 0) {
        enable(hang_->endTimeBtn, true);
        setText(hang_->time, Utils::getTimeHourMinuteSecond(remaining_));
        --remaining_;
    } else if (nowTimes_ < maxTimes_) {
        // The round is over on this side: the server's next state starts the next one.
        Packets::send(Packets::CGHang{});
    } else {
        enable(hang_->endTimeBtn, false);
        setText(hang_->time, Utils::getTimeHourMinuteSecond(0));
    }
}

// Also stops the skirmish's timer, which is held under its own key on the same object.
void UIHangLogic::stopTimers() {
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    scheduler.unschedule(this, kTimerKey);
    scheduler.unschedule(this, "updateHangBattle");
}

// Timers and hit effects are dealt with while the window still exists. Afterwards enemies_,
// skirmish_ and clip_ are cleared, since they are plain pointers to nodes under the window and
// would dangle. The reward popup is left open.
void UIHangLogic::hideUIHang() {
    stopTimers();
    returnEffects();
    closeScreen(hang_);
    enemies_.clear();
    skirmish_ = nullptr;
    clip_ = nullptr;
    wanted_ = false;
    Events::raise(Events::CE_HANG_STATE_REFRESH);
}

void UIHangLogic::deleteUI() {
    hideUIHang();
    hideUIHangGetReward();
    confirm_ = kNoConfirm;
}

ON_CLICK(UIHangLogic, UIHangCloseBtn) {
    hideUIHang();
}

ON_CLICK(UIHangLogic, UIHangEndTimeBtn) {
    // Both confirm boxes share oncallback_ok(), so this must record which question is being asked.
    // After deleteUI() the value is kNoConfirm and an OK sends nothing.
    confirm_ = kFinishNow;
    UITips2::createAndShow(Language::GetText(TEXT_FINISH_NOW, "%d", hang()->getSpeedUpCostAmount()), this,
                           &UIHangLogic::oncallback_ok);
}

ON_CLICK(UIHangLogic, UIHangGetRewardBtn) {
    showUIHangResult();
}

void UIHangLogic::oncallback_ok(engine::Object*) {
    if (confirm_ == kFinishNow) {
        Packets::send(Packets::CGHangStop{});
    } else if (confirm_ == kExpand) {
        Packets::send(Packets::CGHangAdd{});
    }
}

// The reward popup.

void UIHangLogic::showUIHangResult() {
    // Has to be read before openScreen() fills reward_. It keeps the list from being bound again
    // when the popup is already open.
    const bool fresh = !reward_;
    if (!openScreen(reward_)) return;
    if (fresh) {
        bindList<UIHangGetRewardScrollView>(
            reward_->list, this,
            {.count = [this] { return rewardRows(); },
             .fill = [this](UIHangGetRewardScrollView& row, unsigned i) { setRewardBarInfo(&row, i); },
             .perView = kRowsInView,
             .bar = {reward_->track, reward_->thumb}});
    }
    refreshRewardUI();
}

unsigned UIHangLogic::rewardRows() const {
    // Two goods share a row, rounded up: 5 goods give (5 + 1) / 2 = 3 rows, and none give 0.
    const std::size_t goods = hang()->goodsIds.size();
    return static_cast<unsigned>((goods + 1) / 2);
}

void UIHangLogic::refreshRewardUI() {
    if (!reward_) return;
    if (reward_->list) reward_->list->updateViewContent(true);
    HangData* data = hang();
    enable(reward_->getBtn, nowTimes_ > 0);
    setText(reward_->count, fmt::format("{}", data->getMaxRewardTimes()));
    show(reward_->empty, data->goodsIds.empty());
}

void UIHangLogic::setRewardBarInfo(UIHangGetRewardScrollView* row, unsigned index) {
    if (!row || !reward_) return;
    row->setIsClickAndVisible(true, true);
    const HangData* data = hang();
    // Ids and amounts are parallel lists. Taking the shorter length keeps both lookups in range;
    // an id without an amount gets a hidden cell.
    const std::size_t goods = std::min(data->goodsIds.size(), data->goodsAmounts.size());
    DBManager* database = DBManager::getInstance();
    const auto fill = [&](std::size_t k, UIItemClick* icon, engine::Label* name, engine::Node* back) {
        // Visibility is set both ways on every fill, so a row filled before does not keep an old
        // second cell. With 5 goods, row 2 shows item 4 and hides item 5.
        const bool shown = k < goods;
        show(icon, shown);
        show(name, shown);
        show(back, shown);
        if (!shown) return;
        const int id = data->goodsIds[k];
        if (icon) icon->initView(id, data->goodsAmounts[k], this, &UIHangLogic::callBackArenaItem, engine::box(id));
        const T_GOODMODEL* model = database ? database->queryGoodModel(id) : nullptr;
        setText(name, model ? model->name : "");
    };
    fill(2 * std::size_t(index), row->icon1, row->name1, row->back1);
    fill(2 * std::size_t(index) + 1, row->icon2, row->name2, row->back2);
}

void UIHangLogic::callBackArenaItem(engine::Object* icon) {
    auto* item = dynamic_cast<UIItemClick*>(icon);
    // Reads back the goods id boxed in setRewardBarInfo(). A sender that is not an item icon, or
    // has no boxed int, is ignored.
    const int* goods = item ? engine::unbox<int>(item->userObject()) : nullptr;
    if (!goods) return;
    Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = *goods});
}

void UIHangLogic::hideUIHangGetReward() {
    closeScreen(reward_);
}

ON_CLICK(UIHangLogic, UIHangGetRewardCloseBtn) {
    hideUIHangGetReward();
}

ON_CLICK(UIHangLogic, UIHangGetRewardGetBtn) {
    // The popup stays open until the server's answer arrives and onRewardReceived() closes it.
    Packets::send(Packets::CGHangGetReward{});
}

ON_CLICK(UIHangLogic, UIHangGetRewardAddBtn) {
    confirm_ = kExpand;
    UITips2::createAndShow(Language::GetText(TEXT_EXPAND, "%d", hang()->getExpandCostAmount()), this,
                           &UIHangLogic::oncallback_ok);
}
