// The reward-task controller's events, requests, main frame and page switch, count-down and battle report.
#include "game/features/reward_tasks/reward_task_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/utils/md5.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/reward_task.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/player.h"

namespace {

// Drives the reward-task window from events and button clicks. A click mostly sends a request; the
// reply fills the model elsewhere and comes back as an event, whose handler opens or refreshes a
// page. The frame has to be open before a page can be shown, because pages are its children and
// showUIItem gives up without it. The shown page's number also picks the list whose remaining
// times the one-second timer lowers. A finished battle enters by its own event, is signed and
// reported, and may lead back to the accepted page.
constexpr std::string_view kTimerKey = "updateTime";
constexpr float kTimerSeconds = 1.0f;
// Points between the frame's lower edge and its pages.
constexpr float kPageBottom = 46;

// A request that names one task and nothing else.
template <class Request>
void sendForTask(int taskId) {
    // Works for any packet type that has a taskId field; one without it fails to compile.
    Request request;
    request.taskId = taskId;
    Packets::send(request);
}

}  // namespace

// The model is asked for on each call and no pointer to it is kept in the controller.
RewardTaskData* UIRewardTaskLogic::tasks() {
    return DataManager::getInstance()->getRewardTaskData();
}

// Null stands for a missing list, a negative index or one past the end: with three entries, 0 to 2
// are accepted and 3 is not. The entry still belongs to the list, so the pointer should not be
// kept across a list update.
RewardTaskItemData* UIRewardTaskLogic::entryAt(int index, int list) {
    RefList<RewardTaskItemData>* entries = tasks()->getDataList(list);
    if (!entries || index < 0 || index >= static_cast<int>(entries->size())) return nullptr;
    return (*entries)[static_cast<std::size_t>(index)];
}

// Events.

Events::EVENT_EXE UIRewardTaskLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onAcceptListRequest(Events::EventInfo&) {
    sendRewardTaskAcceptList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onAcceptListReceived(Events::EventInfo& info) {
    // A missing count is reported, and the frame opens all the same: the list itself is in the model.
    Events::payloadOf<Events::RewardTaskAcceptListReceived>(info);
    // The frame comes first, since showUIItem does nothing while main_ is null.
    showUIRewardTaskMain();
    showUIItem(kAccepted);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onMainHide(Events::EventInfo&) {
    hideUIRewardTaskMain();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onReleaseRankRefresh(Events::EventInfo&) {
    refreshUIRewardTaskReleaseRankData();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onReleaseTypeReceived(Events::EventInfo&) {
    refreshUIRewardTaskReleaseTypeData();
    return Events::EVENT_EXE_DONE;
}

// Without an open frame this has no effect, so a reply that arrives after the window was closed
// does not open it again.
Events::EVENT_EXE UIRewardTaskLogic::onListReceived(Events::EventInfo&) {
    showUIItem(kHall);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onPublishListReceived(Events::EventInfo&) {
    // A page already in view is refreshed in place, because showUIItem would hide all pages and
    // close the look-up popup along the way.
    if (pages_.publish && pages_.publish->isVisible()) {
        refreshUIRewardTaskData();
    } else {
        showUIItem(kPublished);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onPublishForgoResult(Events::EventInfo&) {
    refreshUIRewardTaskData();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onCompleteSend(Events::EventInfo& info) {
    const auto done = Events::payloadOf<Events::RewardTaskCompleteSend>(info);
    // Without its payload the event still counts as handled, but no report goes out.
    if (!done) return Events::EVENT_EXE_DONE;
    DataManager* data = DataManager::getInstance();
    // The key of the battle, the result, the shared signing text, the seconds and the borrowed line-up's strength.
    const std::string digest = UtilMd5::hex(data->getKeyStr(done->result, done->seconds));
    // The digest was made from this same result and these same seconds, so the packet must carry
    // both unchanged or the two will disagree.
    sendRewardTaskComplete(digest, done->seconds, done->result);
    // Any result but kResultNothing books an accept-list request as a UI open action; that event
    // leads through onAcceptListRequest to the reply that opens the accepted page.
    if (done->result != kResultNothing) data->addUIOpenAction(Events::CE_REWARD_TASK_ACCEPT_LIST_REQUEST);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onAcceptResult(Events::EventInfo&) {
    // The list is fetched anew instead of being patched here; its reply then switches to the
    // accepted page.
    sendRewardTaskAcceptList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRewardTaskLogic::onAcceptForgoResult(Events::EventInfo&) {
    showUIItem(kAccepted);
    return Events::EVENT_EXE_DONE;
}

// Requests.

void UIRewardTaskLogic::sendRewardTaskAcceptList() {
    Packets::send(Packets::CGRewardTaskAcceptList{});
}

void UIRewardTaskLogic::sendRewardTaskPublishList() {
    Packets::send(Packets::CGRewardTaskPublishList{});
}

// The search button passes what was typed; the hall's page button and its change button pass an
// empty text.
void UIRewardTaskLogic::sendRewardTaskList(const std::string& text) {
    Packets::CGRewardTaskList request;
    request.text = text;
    Packets::send(request);
}

void UIRewardTaskLogic::sendRewardTaskTypeContent(const std::string& type) {
    Packets::CGRewardTaskTypeContent request;
    request.typeName = type;
    Packets::send(request);
}

void UIRewardTaskLogic::sendRewardTaskRelease(int contentId, int teamId) {
    Packets::CGRewardTaskRelease request;
    request.contentId = contentId;
    request.teamId = teamId;
    Packets::send(request);
}

void UIRewardTaskLogic::sendRewardTaskPublishForgo(int taskId) {
    sendForTask<Packets::CGRewardTaskPublishForgo>(taskId);
}

void UIRewardTaskLogic::sendRewardTaskAccept(int taskId) {
    sendForTask<Packets::CGRewardTaskAccept>(taskId);
}

void UIRewardTaskLogic::sendRewardTaskAcceptForgo(int taskId) {
    sendForTask<Packets::CGRewardTaskAcceptForgo>(taskId);
}

void UIRewardTaskLogic::sendRewardTaskGo(int taskId) {
    sendForTask<Packets::CGRewardTaskGo>(taskId);
}

void UIRewardTaskLogic::sendRewardTaskComplete(const std::string& digest, int elapsed, int result) {
    Packets::CGRewardTaskComplete request;
    request.digest = digest;
    request.secondsUsed = elapsed;
    // The heroes still standing at the end, not the line-up that went in.
    const world::MyPlayer* team = world::FightManager::getInstance().getCurrentPlayerIfAny();
    // The packet field is one byte, so the count is clamped before the cast: 300 would become 255
    // instead of wrapping to 44. Without a current player the count is 0.
    request.heroes = static_cast<std::uint8_t>(team ? std::clamp(team->livingCount(), 0, 255) : 0);
    request.result = static_cast<std::uint8_t>(result);
    Packets::send(request);
}

// The main frame.

void UIRewardTaskLogic::showUIRewardTaskMain() {
    // Read before openScreen fills main_, so that the frame is centred on its first load and not
    // moved on later calls.
    const bool loaded = main_;
    if (!openScreen(main_)) return;
    if (!loaded) main_->centerToParentWindow();
    engine::Scheduler& scheduler = engine::Scheduler::instance();
    // The frame may be shown again while open, as after each accept list; dropping the old timer
    // first keeps a single one running, so times fall by one a second.
    scheduler.unschedule(this, kTimerKey);
    scheduler.schedule(this, kTimerKey, kTimerSeconds, [this](float seconds) { updateTime(seconds); });
    main_->setIsClickAndVisible(true, true);
}

void UIRewardTaskLogic::hideUIRewardTaskMain() {
    engine::Scheduler::instance().unschedule(this, kTimerKey);
    // The pages are children of the frame, so their references go before it closes. Being null
    // again, they also run their first-time set-up at the next opening.
    pages_ = {};
    closeScreen(main_);
}

void UIRewardTaskLogic::raiseMain() {
    if (main_) main_->setIsClickAndVisible(true, true);
}

void UIRewardTaskLogic::placePage(engine::Node* page) const {
    if (!main_ || !page) return;
    const engine::Size frame = main_->contentSize();
    const engine::Size size = page->contentSize();
    page->setAnchorPoint({0, 0});
    // Half of the spare width goes to the left: a frame of 900 and a page of 800 give x = 50. This
    // relies on the anchor set to the lower left corner above.
    page->setPosition({(frame.width - size.width) / 2, kPageBottom});
}

// Pages are made invisible but stay loaded for the next switch, while the popup is closed
// outright.
void UIRewardTaskLogic::hideUIItems() {
    for (engine::Node* page :
         {static_cast<engine::Node*>(pages_.accept.get()), static_cast<engine::Node*>(pages_.publish.get()),
          static_cast<engine::Node*>(pages_.hall.get()), static_cast<engine::Node*>(pages_.rules.get())}) {
        if (page) page->setVisible(false);
    }
    hideUIRewardTaskLookUp();
}

void UIRewardTaskLogic::showUIItem(int type) {
    if (!main_) return;
    hideUIItems();
    for (int button = 0; button < static_cast<int>(main_->pageBtns.size()); ++button) {
        // The button of the shown page is disabled and the others enabled; type 2 disables the
        // third button.
        if (main_->pageBtns[button]) main_->pageBtns[button]->setEnabled(button != type);
    }
    // From here on updateTime counts down the list of this page.
    page_ = type;
    switch (type) {
        case kAccepted: showUIRewardTaskAccept(); break;
        case kPublished: showUIRewardTaskPublish(); break;
        case kHall: showUIRewardTask(); break;
        case kRules: showUIRewardTaskInstruction(); break;
        default: break;
    }
}

// Takes one second off per call and ignores the elapsed time passed in, so it is correct only
// while kTimerSeconds stays at 1.
void UIRewardTaskLogic::updateTime(float) {
    if (!main_) return;
    RefList<RewardTaskItemData>* entries = tasks()->getDataList(page_);
    if (!entries) return;  // the rules page has no list
    for (const Ref<RewardTaskItemData>& entry : *entries) {
        // Stops at zero: 2 becomes 1, 1 becomes 0, and a zero or negative time becomes 0.
        if (entry) entry->setTime(entry->getTime() > 0 ? entry->getTime() - 1 : 0);
    }
}

void UIRewardTaskLogic::refreshUIRewardTaskData() {
    if (pages_.hall && pages_.hall->isVisible() && pages_.hall->list) pages_.hall->list->updateViewContent(true);
    if (pages_.publish && pages_.publish->isVisible() && pages_.publish->list)
        pages_.publish->list->updateViewContent(true);
    // The accepted page has no table to update, so its single task is filled in again.
    if (pages_.accept && pages_.accept->isVisible()) initUIRewardTaskAccept();
    if (release_ && release_->isVisible()) release_->setIsClickAndVisible(true, true);
}

void UIRewardTaskLogic::deleteUI() {
    // This also closes the look-up popup, which hiding the main frame leaves alone.
    hideUIItems();
    hideUIRewardTaskMain();
    hideUIRewardTaskRelease();
}

// The main frame's buttons.

ON_CLICK(UIRewardTaskLogic, UIRewardTaskMainBtn01) {
    // The first three buttons just send a request; the page changes when the reply's event
    // arrives.
    sendRewardTaskAcceptList();
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskMainBtn02) {
    sendRewardTaskPublishList();
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskMainBtn03) {
    sendRewardTaskList("");
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskMainBtn04) {
    // The rules need nothing from the server, so this page opens at once.
    showUIItem(kRules);
}

ON_CLICK(UIRewardTaskLogic, UIRewardTaskMainCloseBtn) {
    hideUIRewardTaskMain();
}
