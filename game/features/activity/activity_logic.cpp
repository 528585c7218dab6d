// The activity centre's spine: its events, the window and its list of activities, choosing an activity and showing
// its page, the claims every page sends, and the item icons' taps.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/activity.h"
#include "game/protocol/packet.h"
#include "game/ui/icons/base_action.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

// Tutorial steps the window's closing leads on to.
constexpr int kGuideFirstTown = 1, kGuideSystemOpen = 8;
// The window's title names the group it lists, as the town's two buttons that open it do.
constexpr int kEventsTitle = 920084, kWelfareTitle = 920085, kWelfareGroup = 2;

// Group 2 gets the welfare title and any other value the events title. Both ways of opening the
// window call it, since a window already loaded may be opened for the other group.
void nameWindow(UIActivity* window) {
    setText(window->title, Language::GetText(model().getTypeHF() == kWelfareGroup ? kWelfareTitle : kEventsTitle));
}
// The kinds whose left row shows a badge, and the flag or the state that sets it.
int badgeOf(int kind) {
    ActivityData* a = DataManager::getInstance()->getActivityData();
    PlayerData* p = player();
    switch (kind) {
        // The two daily kinds are stored the other way round, as received today, so a badge shows
        // while that is false.
        case UI_TYPE_ACTIVITY_7DAY: return p->getIsTodayReceive_7Day() ? 0 : 1;
        case UI_TYPE_ACTIVITY_SIGNIN: return p->getIsTodayReceive_SignIn() ? 0 : 1;
        case UI_TYPE_ACTIVITY_7DAY2: return a->getCanCarnival();
        case UI_TYPE_ACTIVITY_GRADE: return a->getCanReceiveGrade();
        case UI_TYPE_ACTIVITY_FORCE: return a->getCanReceivePower();
        case UI_TYPE_ACTIVITY_ARENA_LEVEL: return a->getCanReceiveArena();
        case UI_TYPE_ACTIVITY_ARENA_TIME_LIMITED: return a->getCanArenaTimeLimited();
        case UI_TYPE_ACTIVITY_DAY_RECHARGE: return a->getCanRechargeEveryDay();
        case UI_TYPE_ACTIVITY_CUMULATIVE_RECHARGE: return a->getCanCumulativeRecharge();
        case UI_TYPE_ACTIVITY_LOTTERY_COUNT: return a->getCanLotteryCount();
        case UI_TYPE_ACTIVITY_RECHARGE_ONE: return a->getCanRechargeOne();
        case UI_TYPE_ACTIVITY_DAY_COST: return a->getCanDayCost();
        case UI_TYPE_ACTIVITY_TOTAL_COST: return a->getCanTotalCost();
        case UI_TYPE_ACTIVITY_TIME_LIMIT: return a->getCanTimeLimit();
        case UI_TYPE_ACTIVITY_CHAPTER_TALENT: return a->getCanChapterTalent();
        // Also takes the -1 that kindOf gives for an unknown id, so such a row has no badge.
        default: return 0;
    }
}

// Looks up with find, so asking for an unknown id adds no entry to the map. Callers read -1 as no
// kind.
int kindOf(int id) {
    const auto& kinds = model().getActivityIDType();
    const auto found = kinds.find(id);
    return found == kinds.end() ? -1 : found->second;
}

}  // namespace

ActivityData* UIActivityLogic::activities() {
    return DataManager::getInstance()->getActivityData();
}

// Events.

Events::EVENT_EXE UIActivityLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onActivityShow(Events::EventInfo&) {
    showUIActivity();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onActivityHide(Events::EventInfo&) {
    hideUIActivity();
    return Events::EVENT_EXE_DONE;
}

// Rebuilds the rows from the top, then chooses the same activity again. For an activity the server
// describes, that asks for its details anew, and the page is refreshed when they arrive. With no
// window open both calls return at once.
Events::EVENT_EXE UIActivityLogic::onRewardReceived(Events::EventInfo&) {
    initUIActivityLeftItem(true, 0);
    selectLeftItem(frame_.selectedId, true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onListRequest(Events::EventInfo&) {
    sendActivityList();
    return Events::EVENT_EXE_DONE;
}

// The VIP mark is cleared after the window has been opened at the stored activity.
Events::EVENT_EXE UIActivityLogic::onActivityNewShow(Events::EventInfo&) {
    showUIActivityNew();
    model().setIsShowVip(false);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIActivityLogic::onDetailReceived(Events::EventInfo& info) {
    const auto detail = Events::payloadOf<Events::ActivityDetailReceived>(info);
    if (!detail) return Events::EVENT_EXE_DONE;
    // Passes false because the details have just come. With true, each answer would send another
    // request and the page would never be reached.
    selectLeftItem(detail->activityId, false);
    return Events::EVENT_EXE_DONE;
}

// Requests.

void UIActivityLogic::sendActivityList() {
    Packets::send(Packets::CGActivityList{});
}

// The answer is handled in onDetailReceived, which shows the page.
void UIActivityLogic::sendActivityContext(int id) {
    Packets::CGActivityContext request;
    request.activityId = id;
    Packets::send(request);
}

// Sends the id unchecked, so the caller must have made sure it names a reward.
void UIActivityLogic::sendActivityRewardGet(int rewardId) {
    Packets::CGActivityRewardGet request;
    request.rewardId = rewardId;
    Packets::send(request);
}

// The window.

void UIActivityLogic::showUIActivity() {
    // Read before openScreen, which loads the window into this reference. A window already loaded
    // is not centred again.
    const bool loaded = frame_.window;
    if (!openScreen(frame_.window)) return;
    if (!loaded) frame_.window->centerToParentWindow();
    frame_.firstRow = 0;
    // The rows are bound before an activity is chosen, because choosing one marks the rows in use.
    initUIActivityLeftItem(true, 0);
    const auto& ids = model().getActivityIDs();
    // With no activities nothing is chosen and no page is shown, but the window still opens.
    if (!ids.empty()) selectLeftItem(ids.front(), true);
    frame_.window->setIsClickAndVisible(true, true);
    nameWindow(frame_.window);
    keepNoticeOnTop();
}

// Opens the window at the activity stored in the model instead of the first one, scrolling the
// list to its row. Otherwise the steps and their order are those of showUIActivity.
void UIActivityLogic::showUIActivityNew() {
    const bool loaded = frame_.window;
    if (!openScreen(frame_.window)) return;
    if (!loaded) frame_.window->centerToParentWindow();
    frame_.firstRow = model().getVipPage();
    const int id = model().getVipId();
    // An id of 0 leaves the scroll position alone, and so does one that is not in the list.
    initUIActivityLeftItem(false, id);
    selectLeftItem(id, true);
    frame_.window->setIsClickAndVisible(true, true);
    nameWindow(frame_.window);
    keepNoticeOnTop();
}

// Both openers call this last, after the window itself has been opened. It never creates a notice,
// and acts just when one is loaded.
void UIActivityLogic::keepNoticeOnTop() {
    if (info_.notice) openScreen(info_.notice);
}

// Can be called with no window open; the refresh event is raised all the same. The chosen id is
// kept, while the row index is reset so that leftRow finds nothing.
void UIActivityLogic::hideUIActivity() {
    // These are plain pointers that own nothing, so they are dropped before closePages lets go of
    // the pages they point to.
    frame_.pages.clear();
    closePages();
    if (frame_.window) closeScreen(frame_.window);
    frame_.selectedRow = -1;
    Events::raise(Events::CE_ACTIVITY_STATE_REFRESH);
}

void UIActivityLogic::deleteUI() {
    hideUIAffiche(false);
    hideUIInputKey();
    hideUIFirstRecharge();
    hideUIActivity();
    hideUIAnswerBook();
    hideUIActivityCountdown();
    hideUICountdownLookup();
    hideUIShare();
    hideUIActivityShop();
    hideUIMonthPay();
    hideUIFirstRecharge2();
}

// showActivity calls this after showing a page, because a page may be created after the window was
// opened and its state set.
void UIActivityLogic::raiseWindow() {
    if (frame_.window) frame_.window->setIsClickAndVisible(true, true);
}

// Pages are laid out in the window's effect node where there is one, else in the window itself.
// Null means there is no window.
engine::Node* UIActivityLogic::pageArea() const {
    if (!frame_.window) return nullptr;
    return frame_.window->effect ? frame_.window->effect.get() : static_cast<engine::Node*>(frame_.window.get());
}

// With the anchor at the corner, the position is the page's lower left. In a room 600 wide, a page
// 500 wide goes to x = 50, while one 700 wide would get -50 and is held at 0.
void UIActivityLogic::placePage(engine::Node* page, bool first) {
    engine::Node* area = pageArea();
    if (!page || !area) return;
    // Recorded once, when the page is new, so that hideUIActivityItems can hide it later.
    // Recording it at every show would pile up duplicates.
    if (first) frame_.pages.push_back(page);
    page->setAnchorPoint({0, 0});
    const engine::Size size = page->contentSize();
    const engine::Size room = area->contentSize();
    // Centred in the page area, for pages drawn smaller than it.
    page->setPosition({std::max(0.0f, (room.width - size.width) / 2), std::max(0.0f, (room.height - size.height) / 2)});
}

// The list of activities.

void UIActivityLogic::initUIActivityLeftItem(bool toTop, int idToShow) {
    // Binds the left list again and reloads it, from the top or where it stands, then scrolls to
    // idToShow unless that is 0. Row texts and badges are read from the model as the rows are
    // filled.
    UIActivity* window = frame_.window;
    if (!window || !window->list) return;
    CustomTableView* list = window->list;
    bindList<UIActivityButton>(
        list, this,
        {.count = [] { return static_cast<unsigned>(model().getActivityIDs().size()); },
         .fill = [this](UIActivityButton& row, unsigned i) { setUIActivityButtonInfo(row, i); },
         .size = [list](unsigned) { return engine::Size(list->viewSize().width, kLeftRowHeight); }});
    if (toTop) {
        list->updateViewContent(true);
    } else {
        list->refreshViewContent(true);
    }
    list->setHideEvent(true);
    if (idToShow == 0) return;
    const auto& ids = model().getActivityIDs();
    const auto found = std::find(ids.begin(), ids.end(), idToShow);
    // An activity that is not in the list leaves the scroll position as the reload set it.
    if (found == ids.end()) return;
    // The row of the activity shown comes into view at the bottom edge; a row in the first view leaves the list at
    // its top.
    const float rowBottom = static_cast<float>(found - ids.begin() + 1) * kLeftRowHeight;
    const float view = list->viewSize().height;
    const float top = list->minContainerOffset().y;
    // Suppose rows 100 high, a view of 400 and a top offset of -600. The seventh row ends at 700,
    // so the offset is -600 + 700 - 400 = -300, which puts its lower edge at the view's. The third
    // ends at 300, inside the first view, so the offset stays -600. The cap at 0 stops the list
    // from scrolling past its end.
    list->setContentOffset({0, rowBottom > view ? std::min(0.0f, top + rowBottom - view) : top}, false);
}

// Serves both as the list's fill function and as the way selectLeftItem marks rows again, so it
// has to set both the chosen and the unchosen look each time: a row used again still carries its
// former state.
void UIActivityLogic::setUIActivityButtonInfo(UIActivityButton& row, unsigned index) {
    const auto& ids = model().getActivityIDs();
    const auto& names = model().getActivityNames();
    if (index >= ids.size()) return;
    const int id = ids[index];
    const bool chosen = id == frame_.selectedId;
    if (row.button) {
        // The tag is the activity's id and not the row's index; the click handler passes it
        // straight to selectLeftItem.
        row.button->setTag(id);
        // Names are matched to ids by position, and a shorter list of names leaves the title
        // untouched.
        if (index < names.size()) setTitleForAllStates(row.button, names[index]);
        row.button->setVisible(true);
        // The chosen row's button is disabled, so tapping it again cannot send a second request.
        row.button->setEnabled(!chosen);
        // The list makes rows as it scrolls, after the window was shown, so their buttons take its touch priority
        // themselves; else the window's backdrop, asked first, swallows their taps.
        if (frame_.window && frame_.window->closeBtn)
            row.button->setTouchPriority(frame_.window->closeBtn->touchPriority());
    }
    setVisible(row.pattern1, chosen);
    setVisible(row.pattern2, chosen);
    if (row.tip) row.tip->setNum(badgeOf(kindOf(id)));
}

// Gives null with no window or list, or for a negative index, which is what selectedRow holds when
// nothing in the list is chosen. Callers must test the result.
UIActivityButton* UIActivityLogic::leftRow(int index) const {
    if (!frame_.window || !frame_.window->list || index < 0) return nullptr;
    return rowOf<UIActivityButton>(frame_.window->list->cellAtIndex(static_cast<unsigned>(index)));
}

// Choosing may take two passes. An id above kLastLocalActivity is marked and its details
// requested; onDetailReceived then calls again with request false, and that pass shows the page.
// Ids up to that limit show their page in the first pass.
void UIActivityLogic::selectLeftItem(int id, bool request) {
    if (!frame_.window) return;
    // Set before the rows are marked, since setUIActivityButtonInfo compares each id with it.
    frame_.selectedId = id;
    const auto& ids = model().getActivityIDs();
    const auto found = std::find(ids.begin(), ids.end(), id);
    frame_.selectedRow = found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    // The rows are marked again where they stand; the list keeps its place.
    if (CustomTableView* list = frame_.window->list) {
        // Going through the cells in use is enough: a row scrolled in later is filled by the same
        // function and picks up the new choice.
        for (const auto& cell : list->usedCells()) {
            if (UIActivityButton* row = rowOf<UIActivityButton>(cell.get())) setUIActivityButtonInfo(*row, cell->index());
        }
    }
    // Until the answer comes, the former page stays up and selectedKind still describes that page,
    // though selectedId has already moved on.
    if (id > kLastLocalActivity && request) {
        sendActivityContext(id);
        return;
    }
    const int kind = kindOf(id);
    // An id of unknown kind leaves the present page and selectedKind as they are.
    if (kind < 0) return;
    // Must be set before the page is shown: initLadder reads it to find the flag on the page that
    // four kinds share.
    frame_.selectedKind = kind;
    showActivity(kind);
}

// Brings the chosen row's badge into line with its page. With 3 claimable tiers and the flag set,
// the badge is 1; with none, it is 0 and the flag is cleared through the setter given. When there
// is no row to mark, it returns before touching the flag.
void UIActivityLogic::refreshSelectedBadge(int claimable, bool flag, void (ActivityData::*clear)(bool)) {
    UIActivityButton* row = leftRow(frame_.selectedRow);
    if (!row || !row->tip) return;
    if (claimable > 0) {
        // The badge follows the flag and does not show the number of tiers, so several rewards
        // still read as 1.
        row->tip->setNum(flag ? 1 : 0);
        return;
    }
    row->tip->setNum(0);
    (activities()->*clear)(false);
}

// Pages are hidden and stay loaded, so going back to an activity reuses its page and list binding.
void UIActivityLogic::hideUIActivityItems() {
    for (engine::Node* page : frame_.pages) page->setVisible(false);
}

// Hides the old pages first, so that the new one is the only one left visible, and raises the
// window last, once the page exists.
void UIActivityLogic::showActivity(int kind) {
    if (!frame_.window) return;
    hideUIActivityItems();
    showPageOfKind(kind);
    raiseWindow();
}

// The page of each kind. Kinds without a page leave the page area empty.
void UIActivityLogic::showPageOfKind(int kind) {
    switch (kind) {
        case UI_TYPE_ACTIVITY_7DAY: showUIActivity7Day(); break;
        case UI_TYPE_ACTIVITY_SIGNIN: showUIActivitySignIn(); break;
        case UI_TYPE_ACTIVITY_7DAY2:
            // The carnival opens on the first day with an entry to claim.
            if (!daily_.carnival) carnival_ = {activities()->getActivityCarnivalForReceiveIndex(), true};
            // While the page stays loaded, carnival_ is not set again, so coming back keeps the
            // day that was open.
            showUIActivity7Day2();
            break;
        case UI_TYPE_ACTIVITY_INPUT_KEY: showUIActivityInputKey(); break;
        case UI_TYPE_ACTIVITY_ANNOUNCEMENT: showUIActivityAnnouncement(); break;
        case UI_TYPE_ACTIVITY_ZB_GROUP: showUIActivityZBGroup(); break;
        case UI_TYPE_ACTIVITY_GRADE: showUIActivityGrade(); break;
        case UI_TYPE_ACTIVITY_FORCE: showUIActivityForce(); break;
        case UI_TYPE_ACTIVITY_ARENA_LEVEL: showUIActivityArenaLevel(); break;
        case UI_TYPE_ACTIVITY_CUMULATIVE_RECHARGE: showUIActivityCumulativeRecharge(); break;
        case UI_TYPE_ACTIVITY_LOTTERY_COUNT: showUIActivityLotteryCount(); break;
        case UI_TYPE_ACTIVITY_RECHARGE_ONE: showUIActivityRechargeOne(); break;
        case UI_TYPE_ACTIVITY_SERVER: showUIActivityServer(); break;
        case UI_TYPE_ACTIVITY_HERO: showUIActivityHero(); break;
        case UI_TYPE_ACTIVITY_VIP: showUIActivityVIP(); break;
        case UI_TYPE_ACTIVITY_GIFT_PACK1: showUIActivityGiftPack1(); break;
        case UI_TYPE_ACTIVITY_GIFT_PACK2: showUIActivityGiftPack2(); break;
        case UI_TYPE_ACTIVITY_ARENA_TIME_LIMITED: showUIActivityArenaTimeLimited(); break;
        case UI_TYPE_ACTIVITY_DAY_RECHARGE: showUIActivityDayRecharge(); break;
        // These four kinds share one page, which tells them apart by selectedKind and selectedId.
        case UI_TYPE_ACTIVITY_DAY_COST:
        case UI_TYPE_ACTIVITY_TOTAL_COST:
        case UI_TYPE_ACTIVITY_TIME_LIMIT:
        case UI_TYPE_ACTIVITY_CHAPTER_TALENT: showDTLCActivity(); break;
        default: break;
    }
}

// Pages are children of the window and go with it.
void UIActivityLogic::closePages() {
    // Assigning an empty value drops every reference in a group at once. The info_ members are
    // dropped one by one instead, because that group also holds the notice, which must outlive the
    // window's pages.
    ladder_ = {};
    daily_ = {};
    carnival_ = {};
    info_.announcement = nullptr;
    info_.messengers = nullptr;
    info_.codePage = nullptr;
    single_ = {};
    purchase_ = {};
}

// Item icons.

void UIActivityLogic::callBackGoodItem(engine::Object* object) {
    // Here the object passed is itself the boxed item id; anything else is ignored.
    const int* id = engine::unbox<int>(object);
    if (!id) return;
    // This one item opens the follower's details in place of the item panel.
    if (*id == kHeroRewardItem) {
        Events::raise(Events::FollowerInfoRequest{.followerId = *id});
        return;
    }
    Events::raise(Events::ItemInfoShow{.kind = kItemInfoMode, .goodsId = *id});
}

// Handles taps on the icons of the ladder rows. Unlike in callBackGoodItem, the id is boxed in the
// icon's user object, and an icon without one does nothing.
void UIActivityLogic::callBack7DayItem(engine::Object* object) {
    auto* icon = dynamic_cast<BaseAction*>(object);
    const int* id = icon ? engine::unbox<int>(icon->userObject()) : nullptr;
    if (id) Events::raise(Events::ItemInfoShow{.kind = kItemInfoMode, .goodsId = *id});
}

// The window's buttons.

ON_CLICK(UIActivityLogic, UIActivityCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    // The window is closed before any guide event is raised, so a tutorial step starts with it
    // gone.
    hideUIActivity();
    Events::raise(Events::CE_ITEM_INFO_HIDE);
    // On the first scene entry, an unfinished first-town guide takes precedence. In every other
    // case, including a first entry with that guide done, the system-open check runs if its own
    // guide is still unfinished.
    if (StaticVariable::s_uEnterSceneCount == 1 && !model().getGuideState(kGuideFirstTown)) {
        Events::raise(Events::GuideShow{.guide = kGuideFirstTown, .part = 0});
    } else if (!model().getGuideState(kGuideSystemOpen)) {
        Events::raise(Events::CE_SYSTEM_OPEN_CHECK);
    }
}

ON_CLICK(UIActivityLogic, UIActivityDownBtn) {
    if (frame_.window && frame_.window->list) frame_.window->list->tableViewNextPage(1);
}

ON_CLICK(UIActivityLogic, UIActivityButtonBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIActivityButtonBtn");
    // The tag holds the activity's id. Passing true lets an activity described by the server fetch
    // its details before its page is shown.
    selectLeftItem(button->tag(), true);
}
