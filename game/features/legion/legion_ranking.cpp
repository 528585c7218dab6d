// The legion rankings: the page with the chosen legion at its head and every legion below in one of three orders,
// and the popup of the rewards that the places of the two rankings earn.
#include <cstdlib>

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/utils/strings.h"
#include "game/data/tables/db_manager.h"
#include "game/features/legion/legion_logic.h"
#include "game/features/legion/legion_ranking_screens.h"
#include "game/protocol/legion_board.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using namespace Views;

// As unscoped entries over LanguageID, these can be passed straight to text() and caption().
enum : LanguageID {
    TEXT_NONE = 100018,
    TEXT_PLACE_NONE = 900429,
    TEXT_NOT_RANKED = 900477,
    TEXT_DONATION_RULES = 911057,
    TEXT_ACTIVITY_RULES = 911058,
};

// Places with a cup of their own.
constexpr int kCupPlaces = 10;

// Places start at 1, so 0 and below give the not-ranked text while 7 gives "7". The three ranking
// columns of a row use this; the large place number beside the row has its own text.
std::string rankText(int ranking) {
    return ranking < 1 ? text(TEXT_NOT_RANKED) : fmt::format("{}", ranking);
}

}  // namespace

void UILegionRanking::bind(Binder& layout) {
    // The rules button's selector has a blank after "onClick".
    layout.button("onClick UILegionRankingActivityRuleBtn:",
                  &UILegionLogic::onClickButtonCallBack_UILegionRankingActivityRuleBtn);
}

void UILegionRewardRole::bind(Binder& layout) {
    // The close button keeps the selector of the task window it was copied from.
    layout.button("onClickUITaskCloseBtn:", &UILegionLogic::onClickButtonCallBack_onClickUILegionRewardRoleCloseBtn);
}

Events::EVENT_EXE UILegionLogic::onRankingReceived(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::LegionRankingReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    // The kind comes from the event and replaces whatever a button set, so the page is drawn for
    // the list that really arrived. It must be set before the page is shown, as the columns and
    // the list depend on it.
    tab_.rankingKind = received->kind;
    showUILegionRanking();
    return Events::EVENT_EXE_DONE;
}

// The argument is false for donation and true for both activity and power, so those two orders are
// read from the same list.
RefList<LegionInfoData>& UILegionLogic::rankingList() {
    return legion()->getLegionRankingDatas(tab_.rankingKind != Packets::LEGION_RANKING_DONATION);
}

bool UILegionLogic::rankingShown() const {
    // The range test holds as long as donation is the lowest and power the highest of the ranking
    // kinds; a kind outside it means that no ranking is chosen.
    return tab_.rankingKind >= Packets::LEGION_RANKING_DONATION && tab_.rankingKind <= Packets::LEGION_RANKING_POWER;
}

void UILegionLogic::showUILegionRanking() {
    if (!frame_) return;
    // Read before openPage sets the pointer, so the list is bound once per page. The callbacks
    // then go through pages_.ranking and report no rows when it is null.
    const bool first = !pages_.ranking;
    UILegionRanking* page = openPage(pages_.ranking);
    if (!page) return;
    if (first) {
        bindList<UILegionRankingScrollView>(
            page->list, this,
            {.count = [this] { return pages_.ranking ? numberOfCellsInTableView(pages_.ranking->list) : 0u; },
             .fill = [this](UILegionRankingScrollView& row,
                            unsigned i) { setUILegionRankingScrollViewCellInfo(&row, i); },
             .size =
                 [this](unsigned) { return pages_.ranking ? cellSizeForTable(pages_.ranking->list) : engine::Size{}; },
             .bar = {page->track, page->thumb}});
        if (page->list) page->list->setFillOrder(engine::FillOrder::TopDown);
    }
    // Each ranking that arrives starts with its first legion chosen. The reset comes before the
    // list is updated, because the row fill compares its index with this selection and would
    // otherwise mark a place from the earlier order.
    popups_.rankingSelection = 0;
    popups_.rankingRow = nullptr;
    initUILegionRanking();
    refreshUIRankingBttion();
    if (page->list) page->list->updateViewContent(true);
    hideUIItems();
    pageShown(page);
}

void UILegionLogic::initUILegionRanking() {
    UILegionRanking* page = pages_.ranking;
    if (!page || popups_.rankingSelection < 0) return;
    const auto& list = rankingList();
    // A selection past the end, which on an empty list includes 0, returns before the head is
    // written and before the list is indexed.
    if (static_cast<std::size_t>(popups_.rankingSelection) >= list.size()) return;
    const LegionInfoData* chosen = list[popups_.rankingSelection];
    showFlag(page->icon, chosen->getFalgId());
    setText(page->name, chosen->getFactionName());
    setText(page->donationRanking, fmt::format("{}", chosen->getFightRanking()));
    setText(page->activityRanking, fmt::format("{}", chosen->getActivityRanking()));
    const bool donation = tab_.rankingKind == Packets::LEGION_RANKING_DONATION;
    const bool activity = tab_.rankingKind == Packets::LEGION_RANKING_ACTIVITY;
    // The head shows the place only for the order in use. For power both pairs of label and number
    // are hidden.
    setVisible(page->descLabel03, donation);
    setVisible(page->donationRanking, donation);
    setVisible(page->descLabel05, activity);
    setVisible(page->activityRanking, activity);
    const std::string& message = chosen->getFactionMsg();
    setText(page->message, message.empty() ? text(TEXT_NONE) : message);
}

// The button of the current order is disabled, which leaves the other two to switch to. The empty
// notice depends on the list of the same kind, so this has to run after rankingKind is set.
void UILegionLogic::refreshUIRankingBttion() {
    UILegionRanking* page = pages_.ranking;
    if (!page) return;
    setEnabled(page->activityBtn, tab_.rankingKind != Packets::LEGION_RANKING_ACTIVITY);
    setEnabled(page->donationBtn, tab_.rankingKind != Packets::LEGION_RANKING_DONATION);
    setEnabled(page->forceBtn, tab_.rankingKind != Packets::LEGION_RANKING_POWER);
    setVisible(page->empty, rankingList().empty());
}

void UILegionLogic::setUILegionRankingScrollViewCellInfo(UILegionRankingScrollView* row, unsigned index) {
    // The list can be replaced by a shorter one between the count and the fill, so the index is
    // checked before it is used.
    if (!pages_.ranking || !row || index >= rankingList().size()) return;
    const LegionInfoData* entry = rankingList()[index];
    showFlag(row->icon, entry->getFalgId());
    setText(row->name, entry->getFactionName());
    setText(row->level, fmt::format("{}", entry->getGrade()));
    setText(row->memberNum, fmt::format("{}/{}", entry->getNumber(), entry->getMaxNumber()));
    setText(row->forceRanking, rankText(entry->getZhanliRanking()));
    setText(row->forceNum, fmt::format("{}", entry->getTotalZhanli()));
    setText(row->donateRanking, rankText(entry->getFightRanking()));
    setText(row->donateNum, fmt::format("{}", entry->getFightScore()));
    setText(row->activityRanking, rankText(entry->getActivityRanking()));
    setText(row->activityNum, fmt::format("{}", entry->getActivityScore()));

    // The large place number follows the order in use, while the three columns above are filled
    // whatever the order.
    const int place = tab_.rankingKind == Packets::LEGION_RANKING_DONATION   ? entry->getFightRanking()
                      : tab_.rankingKind == Packets::LEGION_RANKING_ACTIVITY ? entry->getActivityRanking()
                                                                             : entry->getZhanliRanking();
    // Both marks are hidden first, since a recycled row may still show the cup or the number of
    // its former place.
    setVisible(row->cup, false);
    setVisible(row->num, false);
    // Places 1 to 10 have their own cup picture and all others a text: place 3 loads
    // "UI_Ranking_3.png", place 11 shows "11", and place 0 shows the text for no place.
    if (place >= 1 && place <= kCupPlaces) {
        if (row->cup) {
            row->cup->setSpriteFrame(fmt::format("UI_Ranking_{}.png", place));
            row->cup->setVisible(true);
        }
    } else {
        setText(row->num, place < 1 ? text(TEXT_PLACE_NONE) : fmt::format("{}", place));
        setVisible(row->num, true);
    }

    // The tag must be set before the selection below, because selectLegionRanking reads the
    // selected index back from it. With the tag of a former row the selection would jump to
    // another legion.
    if (row->checkBtn) row->checkBtn->setTag(static_cast<int>(index));
    setVisible(row->selected, false);
    // A chosen row that scrolls back into view gets its mark again here, and the head is refilled
    // along with it.
    if (static_cast<int>(index) == popups_.rankingSelection) selectLegionRanking(row);
    setVisible(row->donationNode, tab_.rankingKind == Packets::LEGION_RANKING_DONATION);
    setVisible(row->activeNode, tab_.rankingKind == Packets::LEGION_RANKING_ACTIVITY);
    setVisible(row->forceNode, tab_.rankingKind == Packets::LEGION_RANKING_POWER);
}

// Rows call this both on a click and while they are being filled. It moves the mark to the given
// row, stores its index and refills the head from that index.
void UILegionLogic::selectLegionRanking(UILegionRankingScrollView* row) {
    UILegionRanking* page = pages_.ranking;
    if (!page || !row) return;
    bool any = false;
    if (page->list) {
        // Only cells in use exist as rows, so this clears the old mark wherever it is visible. A
        // chosen row outside the view needs nothing, as its next fill hides the mark first.
        for (const auto& cell : page->list->usedCells()) {
            UILegionRankingScrollView* shown = rowOf<UILegionRankingScrollView>(cell);
            if (!shown) continue;
            any = true;
            setVisible(shown->selected, shown == row);
        }
    }
    // When no row was found among the used cells, the loop marked nothing, so the row marks
    // itself.
    if (!any) setVisible(row->selected, true);
    // The index must be stored before initUILegionRanking, which picks the legion for the head by
    // it.
    if (row->checkBtn) popups_.rankingSelection = row->checkBtn->tag();
    popups_.rankingRow = row;
    initUILegionRanking();
}

ON_CLICK(UILegionLogic, UILegionRankingScrollViewCheckBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The button may sit several nodes deep inside the row, so the search climbs the parents and
    // stops at the first one that is a ranking row. If there is none, the click does nothing.
    for (engine::Node* node = button ? button->parent() : nullptr; node; node = node->parent()) {
        if (auto* row = dynamic_cast<UILegionRankingScrollView*>(node)) {
            selectLegionRanking(row);
            return;
        }
    }
}

// The three order buttons only send a request; the page is redrawn when onRankingReceived gets the
// answer, which also moves the selection back to the first legion.
ON_CLICK(UILegionLogic, UILegionRankingForceBtn) {
    tab_.rankingKind = Packets::LEGION_RANKING_POWER;
    sendRankingLegion(tab_.rankingKind);
}

ON_CLICK(UILegionLogic, UILegionRankingDonationBtn) {
    tab_.rankingKind = Packets::LEGION_RANKING_DONATION;
    sendRankingLegion(tab_.rankingKind);
}

ON_CLICK(UILegionLogic, UILegionRankingActivityBtn) {
    tab_.rankingKind = Packets::LEGION_RANKING_ACTIVITY;
    sendRankingLegion(tab_.rankingKind);
}

// The reward rules.

void UILegionLogic::onClickButtonCallBack_UILegionRankingActivityRuleBtn(engine::Object*, engine::ControlEvent) {
    // Tab 0 holds the donation rules and tab 1 the activity rules, so the popup opened from the
    // page starts with donation.
    tab_.rewardRuleTab = 0;
    showUILegionRewardRole();
}

// Button numbers and tab values do not match: this second button selects tab 0, and the first
// selects tab 1.
ON_CLICK(UILegionLogic, UILegionRewardRole2Btn) {
    tab_.rewardRuleTab = 0;
    showUILegionRewardRole();
}

ON_CLICK(UILegionLogic, UILegionRewardRole1Btn) {
    tab_.rewardRuleTab = 1;
    showUILegionRewardRole();
}

void UILegionLogic::onClickButtonCallBack_onClickUILegionRewardRoleCloseBtn(engine::Object*, engine::ControlEvent) {
    hideUILegionRewardRole();
}

void UILegionLogic::showUILegionRewardRole() {
    // Switching tabs comes through here with the popup already open. The list is then not bound
    // again, and initUILegionRewardRole redraws it for the new tab.
    const bool first = !popups_.rewardRule;
    UILegionRewardRole* popup = openRetained(popups_.rewardRule);
    if (!popup) return;
    if (first) {
        bindList<UILegionRankingScrollView2>(
            popup->list, this,
            {.count = [this] { return popups_.rewardRule ? numberOfCellsInTableView(popups_.rewardRule->list) : 0u; },
             .fill = [this](UILegionRankingScrollView2& row,
                            unsigned i) { setUILegionRankingScrollView2CellInfo(&row, i); },
             .size =
                 [this](unsigned) {
                     return popups_.rewardRule ? cellSizeForTable(popups_.rewardRule->list) : engine::Size{};
                 }});
        if (popup->list) popup->list->setFillOrder(engine::FillOrder::TopDown);
    }
    initUILegionRewardRole();
}

void UILegionLogic::initUILegionRewardRole() {
    UILegionRewardRole* popup = popups_.rewardRule;
    if (!popup) return;
    // The rows read rewardRuleTab themselves when filled, so a full update is enough to change the
    // rules shown.
    if (popup->list) popup->list->updateViewContent(true);
    // The button of the open tab is disabled: on tab 1 the first button is off and the tips give
    // the activity rules, on tab 0 the second is off and the tips give the donation rules.
    setEnabled(popup->tab1Btn, tab_.rewardRuleTab != 1);
    setEnabled(popup->tab2Btn, tab_.rewardRuleTab != 0);
    caption(popup->tips, tab_.rewardRuleTab == 1 ? TEXT_ACTIVITY_RULES : TEXT_DONATION_RULES);
}

void UILegionLogic::hideUILegionRewardRole() {
    closeScreen(popups_.rewardRule);
}

void UILegionLogic::setUILegionRankingScrollView2CellInfo(UILegionRankingScrollView2* row, unsigned index) {
    if (!row || !popups_.rewardRule) return;
    // The flag is false for the donation rules and true for the activity rules, following the tab.
    const auto rules = legion()->getLegionRuleDatas(tab_.rewardRuleTab != 0);
    if (index >= rules.size()) return;
    T_GAMEREWARD reward;
    reward.rewardId = rules[index].rewardId;
    // The query looks up the reward by the id set above and fills in the rest of the record.
    // Without a database or a positive id the record keeps its defaults, and the row is still
    // written from them.
    if (DBManager* database = DBManager::getInstance(); database && reward.rewardId > 0)
        database->queryGameReward(reward);
    setText(row->num, reward.title);
    std::vector<std::string> items;
    // Goods are separated by commas and the two numbers of each by "#": "101#5,102#1" gives icon 0
    // the numbers 101 and 5, icon 1 the numbers 102 and 1, and hides the icons after them. Entries
    // beyond kIcons are not shown.
    Utils::split(reward.goods, ",", items);
    for (int k = 0; k < UILegionRankingScrollView2::kIcons; ++k) {
        UIItemClickSlider* icon = row->icons[k];
        if (!icon) continue;
        std::vector<std::string> numbers;
        if (static_cast<std::size_t>(k) < items.size()) Utils::split(items[k], "#", numbers);
        // An item without both numbers shows no icon, rather than the goods of the row the cell held before.
        icon->setVisible(numbers.size() >= 2);
        if (numbers.size() < 2) continue;
        const int goodsId = std::atoi(numbers[0].c_str());
        // The goods id is passed twice: once to draw the icon, and once boxed so that
        // callBackGoodItem can tell which goods were clicked.
        icon->initView(goodsId, std::atoi(numbers[1].c_str()), this, &UILegionLogic::callBackGoodItem,
                       engine::box(goodsId));
    }
}
