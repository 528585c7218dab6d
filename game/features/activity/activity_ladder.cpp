// The reward-ladder pages: level, power, arena level, cumulative recharge, draw count and single recharge, the shared
// page of the spending and chapter ladders, and the read-only server-wide ladder. A tier changes state only through
// the server's pushes; a claim sends the tier's reward id and waits for the ladder to come again.
#include "game/features/activity/activity_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/ui/icons/reward_icons.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

enum : LanguageID { TEXT_CLAIM = 910953, TEXT_GO_RECHARGE = 910987 };
constexpr int kRowsInView = 4;
constexpr int kServerRowsInView = 3;

// Gives null for a null list, an index past the end or an empty slot, so a caller has one pointer
// to test before it reads a tier.
ActivityItemData* tierAt(const RefList<ActivityItemData>* tiers, unsigned index) {
    return tiers && index < tiers->size() ? (*tiers)[index].get() : nullptr;
}

// The comparison adds 0 or 1 for each tier: states claimable, claimed, claimable count 2. A null
// list counts 0, which makes initLadder clear the badge.
int claimable(const RefList<ActivityItemData>* tiers) {
    int count = 0;
    if (tiers)
        for (const auto& tier : *tiers) count += tier && tier->getState() == kTierClaimable;
    return count;
}

// A null sender, or one that is not a node, gives -1.
int tagOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->tag() : -1;
}

}  // namespace

// The range test relies on the four kinds from DAY_COST to CHAPTER_TALENT being consecutive
// values, so a kind numbered between them would read the shared list too. The result points into
// the activity data's own list rather than a copy. Callers look it up again at each use and accept
// null.
const RefList<ActivityItemData>* UIActivityLogic::ladderTiers(int kind) {
    if (kind >= UI_TYPE_ACTIVITY_DAY_COST && kind <= UI_TYPE_ACTIVITY_CHAPTER_TALENT) return &activities()->kinds27To30;
    if (kind == UI_TYPE_ACTIVITY_SERVER) return &activities()->serverActivity;
    return activities()->listOfKind(kind);
}

// Pairs the getter and setter of a kind's claim flag as member pointers, so that initLadder can
// read and clear the flag without knowing the kind. A kind with no case here, such as the
// server-wide one, gets an empty pair, and get must be tested before it is called.
UIActivityLogic::LadderFlag UIActivityLogic::ladderFlag(int kind) {
    switch (kind) {
        case UI_TYPE_ACTIVITY_GRADE: return {&ActivityData::getCanReceiveGrade, &ActivityData::setCanReceiveGrade};
        case UI_TYPE_ACTIVITY_FORCE: return {&ActivityData::getCanReceivePower, &ActivityData::setCanReceivePower};
        case UI_TYPE_ACTIVITY_ARENA_LEVEL:
            return {&ActivityData::getCanReceiveArena, &ActivityData::setCanReceiveArena};
        case UI_TYPE_ACTIVITY_CUMULATIVE_RECHARGE:
            return {&ActivityData::getCanCumulativeRecharge, &ActivityData::setCanCumulativeRecharge};
        case UI_TYPE_ACTIVITY_LOTTERY_COUNT:
            return {&ActivityData::getCanLotteryCount, &ActivityData::setCanLotteryCount};
        case UI_TYPE_ACTIVITY_RECHARGE_ONE: return {&ActivityData::getCanRechargeOne, &ActivityData::setCanRechargeOne};
        case UI_TYPE_ACTIVITY_DAY_COST: return {&ActivityData::getCanDayCost, &ActivityData::setCanDayCost};
        case UI_TYPE_ACTIVITY_TOTAL_COST: return {&ActivityData::getCanTotalCost, &ActivityData::setCanTotalCost};
        case UI_TYPE_ACTIVITY_TIME_LIMIT: return {&ActivityData::getCanTimeLimit, &ActivityData::setCanTimeLimit};
        case UI_TYPE_ACTIVITY_CHAPTER_TALENT:
            return {&ActivityData::getCanChapterTalent, &ActivityData::setCanChapterTalent};
        default: return {};
    }
}

// Runs each time the list fills a row, and looks the tier up by index at that moment, so the row
// follows the list as it now stands. Without a tier the row is left as it was.
template <class Row>
void UIActivityLogic::fillLadderRow(Row& row, unsigned index, int kind) {
    ActivityItemData* tier = tierAt(ladderTiers(kind), index);
    if (!tier) return;
    row.setUILogic(this);
    setText(row.desc, tier->getDesc());
    const int state = tier->getState();
    // A tier may be in neither state, being not yet reached. Its button then stays visible,
    // disabled on most ladders and leading to the recharge on the single-recharge one.
    const bool claimed = state == kTierClaimed;
    const bool canClaim = state == kTierClaimable;
    setVisible(row.flag, claimed);
    if (CCSpriteButton* button = row.button) {
        // The button and the claimed mark exclude each other: a claimed tier shows the mark, any
        // other the button.
        button->setVisible(!claimed);
        if (kind == UI_TYPE_ACTIVITY_RECHARGE_ONE) {
            // Its button claims a tier reached, or else leads to the recharge; it names the row, not the reward.
            button->setEnabled(true);
            button->setTag(static_cast<int>(index));
            setTitleForAllStates(button, text(canClaim ? TEXT_CLAIM : TEXT_GO_RECHARGE));
        } else {
            button->setEnabled(canClaim);
            // The click handlers send this tag to the server as it stands, so it must be the
            // reward id and not the row's index.
            button->setTag(tier->getActivityRewardId());
            // The shared page borrows the single-recharge row, so the title is set here to a
            // claim. Testing DAY_COST covers all four shared kinds, since showDTLCActivity passes
            // that one for each of them.
            if (kind == UI_TYPE_ACTIVITY_DAY_COST) setTitleForAllStates(button, text(TEXT_CLAIM));
        }
    }
    fillRewardIcons(row.icons, tier->getGoodsStr(), this, &UIActivityLogic::callBack7DayItem);
}

// Shows a ladder's page, binding its list once when the page is new and refreshing its content at
// every show. The bound functions capture the kind and not the list of tiers, so a ladder sent
// again later needs no new binding.
template <class Page, class Row>
Page* UIActivityLogic::showLadder(engine::Ref<Page>& page, int kind) {
    // Must be read before showPage, which fills the reference; afterwards a new page could not be
    // told from an old one.
    const bool first = !page;
    if (!showPage(page)) return nullptr;
    if (first)
        bindList<Row>(page->list, this,
                      {.count = [kind] { return static_cast<unsigned>(countOf(ladderTiers(kind))); },
                       .fill = [this, kind](Row& row, unsigned i) { fillLadderRow(row, i, kind); },
                       .perView = kRowsInView,
                       .bar = {page->track, page->thumb}});
    // Comes after the binding, because it reloads the list, which then needs its count and fill
    // functions.
    initLadder(*page, kind);
    return page;
}

template <class Page>
void UIActivityLogic::initLadder(Page& page, int kind) {
    // showActivity hides the pages it has on record before it shows one, so a page used again has
    // to be made visible here.
    page.setVisible(true);
    // Time and text go by the activity's id and not its kind, which lets the shared page show
    // those of whichever activity was chosen.
    setText(page.timeDesc, activities()->getActivityTime(frame_.selectedId));
    setText(page.desc, activities()->getActivityDesc(frame_.selectedId));
    if (page.list) page.list->updateViewContent(true);
    // The shared page's flag is the one of the kind the chosen activity has.
    const int flagKind = kind == UI_TYPE_ACTIVITY_DAY_COST ? frame_.selectedKind : kind;
    // With a total-cost activity chosen, for example, kind is DAY_COST but the flag read and
    // cleared is the total-cost one, while the tiers come from the shared list.
    const LadderFlag flag = ladderFlag(flagKind);
    if (flag.get) refreshSelectedBadge(claimable(ladderTiers(kind)), (activities()->*flag.get)(), flag.set);
}

// A null list counts as no rows, so the page can be shown before its tiers have arrived.
std::size_t UIActivityLogic::countOf(const RefList<ActivityItemData>* tiers) {
    return tiers ? tiers->size() : 0;
}

// In this and the showers below, the template arguments choose the page and row layouts, and the
// kind chooses the tiers, the flag and how the button behaves.
void UIActivityLogic::showUIActivityGrade() {
    showLadder<UIActivityGrade, UIGradeScrollView>(ladder_.grade, UI_TYPE_ACTIVITY_GRADE);
}

void UIActivityLogic::showUIActivityForce() {
    showLadder<UIActivityForce, UIForceScrollView>(ladder_.force, UI_TYPE_ACTIVITY_FORCE);
}

void UIActivityLogic::showUIActivityArenaLevel() {
    showLadder<UIActivityArenaLevel, UIArenaLevelScrollView>(ladder_.arenaLevel, UI_TYPE_ACTIVITY_ARENA_LEVEL);
}

void UIActivityLogic::showUIActivityCumulativeRecharge() {
    showLadder<UIActivityCumulativeRecharge, UICumulativeRechargeScrollView>(ladder_.cumulativeRecharge,
                                                                             UI_TYPE_ACTIVITY_CUMULATIVE_RECHARGE);
}

void UIActivityLogic::showUIActivityLotteryCount() {
    showLadder<UIActivityLotteryCount, UILotteryCountScrollView>(ladder_.lotteryCount, UI_TYPE_ACTIVITY_LOTTERY_COUNT);
}

void UIActivityLogic::showUIActivityRechargeOne() {
    showLadder<UIActivityRechargeOne, UIRechargeOneScrollView>(ladder_.rechargeOne, UI_TYPE_ACTIVITY_RECHARGE_ONE);
}

// Kinds 27 to 30 share one page and one list of tiers, which ever of them the server sent last.
void UIActivityLogic::showDTLCActivity() {
    // Uses the single-recharge page and row classes but keeps its page in a slot of its own, so
    // the two pages can be loaded side by side with different bindings.
    showLadder<UIActivityRechargeOne, UIRechargeOneScrollView>(ladder_.shared, UI_TYPE_ACTIVITY_DAY_COST);
}

// Binds its own fill instead of going through showLadder, because these rows have no claim button
// and the page has no claim flag to refresh.
void UIActivityLogic::showUIActivityServer() {
    const bool first = !ladder_.server;
    UIActivityServer* page = showPage(ladder_.server);
    if (!page) return;
    if (first)
        bindList<UIServerScrollView>(
            page->list, this,
            {.count = [] { return static_cast<unsigned>(countOf(ladderTiers(UI_TYPE_ACTIVITY_SERVER))); },
             .fill =
                 [this](UIServerScrollView& row, unsigned i) {
                     ActivityItemData* tier = tierAt(ladderTiers(UI_TYPE_ACTIVITY_SERVER), i);
                     if (!tier) return;
                     setText(row.desc, tier->getDesc());
                     setVisible(row.flag, tier->getState() == kTierClaimed);
                     fillRewardIcons(row.icons, tier->getGoodsStr(), this, &UIActivityLogic::callBack7DayItem);
                 },
             .perView = kServerRowsInView,
             .bar = {page->track, page->thumb}});
    initUIActivityServer();
}

// Fills the texts, the bar and the list, and does nothing before the page exists. The bar's scale
// is the share reached times kFullBar: 50 of 200 gives 0.25 * 0.56 = 0.14. Both counts are cast to
// float first, as an integer division would give 0 until the target is met.
void UIActivityLogic::initUIActivityServer() {
    UIActivityServer* page = ladder_.server;
    if (!page) return;
    page->setVisible(true);
    ActivityData* a = activities();
    setText(page->timeDesc, a->getActivityTime(frame_.selectedId));
    setText(page->desc, a->getActivityDesc(frame_.selectedId));
    setText(page->num, fmt::format("{}/{}", a->getServerNum(), a->getServerTotalNum()));
    // A count past the target draws the bar past its end; no target at all draws none.
    if (page->bar)
        page->bar->setScaleX(a->getServerTotalNum() > 0
                                 ? static_cast<float>(a->getServerNum()) / static_cast<float>(a->getServerTotalNum()) *
                                       UIActivityServer::kFullBar
                                 : 0.0f);
    if (page->list) page->list->updateViewContent(true);
}

// Claims.

ON_CLICK(UIActivityLogic, UIGradeScrollViewGetBtn) {
    // The tag is the reward id that fillLadderRow put there. Nothing changes on the page here. The
    // null test keeps tagOf's -1 from being sent as a reward id. The four handlers below work
    // alike.
    if (sender) sendActivityRewardGet(tagOf(sender));
}

ON_CLICK(UIActivityLogic, UIForceScrollViewGetBtn) {
    if (sender) sendActivityRewardGet(tagOf(sender));
}

ON_CLICK(UIActivityLogic, UIArenaLevelScrollViewGetBtn) {
    if (sender) sendActivityRewardGet(tagOf(sender));
}

ON_CLICK(UIActivityLogic, UICumulativeRechargeScrollViewGetBtn) {
    if (sender) sendActivityRewardGet(tagOf(sender));
}

ON_CLICK(UIActivityLogic, UILotteryCountScrollViewGetBtn) {
    if (sender) sendActivityRewardGet(tagOf(sender));
}

ON_CLICK(UIActivityLogic, UIRechargeOneScrollViewGotoBtn) {
    if (!sender) return;
    // Both the single-recharge page and the shared page use this row class, so the kind of the
    // page shown decides whether the tag is a reward id or a row index.
    const int kind = frame_.selectedKind;
    if (kind >= UI_TYPE_ACTIVITY_DAY_COST && kind <= UI_TYPE_ACTIVITY_CHAPTER_TALENT) {
        sendActivityRewardGet(tagOf(sender));
        return;
    }
    // A tag of -1 is caught before the cast, which would turn it into a huge unsigned index.
    const int index = tagOf(sender);
    ActivityItemData* tier =
        index < 0 ? nullptr : tierAt(ladderTiers(UI_TYPE_ACTIVITY_RECHARGE_ONE), static_cast<unsigned>(index));
    if (!tier) return;  // the ladder came again, shorter
    // The state is read at the tap and not taken from the button's title, so a tier that became
    // claimable since the row was filled is claimed.
    if (tier->getState() == kTierClaimable) {
        sendActivityRewardGet(tier->getActivityRewardId());
        return;
    }
    // An unreached tier leads to the recharge, and the activity window is closed before that event
    // is raised.
    hideUIActivity();
    Events::raise(Events::CE_RECHARGE_SHOW);
}

ON_CLICK(UIActivityLogic, UIActivityServerRechargeBtn) {
    hideUIActivity();
    Events::raise(Events::CE_RECHARGE_SHOW);
}
