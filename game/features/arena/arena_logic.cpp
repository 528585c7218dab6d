// The arena controller's events, the window with its figures and pages, the level ladder and the rules page, and the
// window's buttons: the match, the purchase of a challenge and the shop.
#include "game/features/arena/arena_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/goods_records.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/arena.h"
#include "game/protocol/packet.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

using namespace Views;

namespace {

// Its %d is filled with the entry price in refreshUI.
enum : LanguageID { TEXT_BUY_PRICE = 900602 };

ArenaData* arena() {
    return model().getArenaData();
}

// Yields an empty string when there is no table manager, so a label given this name is blanked
// instead of keeping an older level's name.
std::string groupName(int id) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryArenaGroupName(id) : std::string();
}

// A level the table does not know shows no picture, rather than the one shown before.
void showGroupIcon(engine::Sprite* sprite, int id) {
    DBManager* db = DBManager::getInstance();
    if (sprite) Utils::setTexture2DByIconID(sprite, db ? db->queryArenaGroupIcon(id) : 0);
}

std::string number(int value) {
    return fmt::format("{}", value);
}

}  // namespace

// Events.

Events::EVENT_EXE UIArenaLogic::onInfoReceived(Events::EventInfo& info) {
    // An event without this payload leaves the window untouched and still counts as handled.
    const auto received = Events::payloadOf<Events::ArenaInfoReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    showUIArenaInfo(received->kind);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIArenaLogic::onClose(Events::EventInfo&) {
    hideUIArenaInfo();
    return Events::EVENT_EXE_DONE;
}

// A page of 50 rows keeps moreRanks_ set, one of 49 clears it. From then on only a new opening of
// the window in showUIArenaInfo sets it again here.
Events::EVENT_EXE UIArenaLogic::onRankRefresh(Events::EventInfo& info) {
    const auto refresh = Events::payloadOf<Events::ArenaRankRefresh>(info);
    if (!refresh) return Events::EVENT_EXE_DONE;
    // A full page may be followed by another; a short one is the last.
    moreRanks_ = refresh->count >= kPageRows;
    // True keeps the scroll place, because further pages arrive while the player is reading down
    // the table.
    if (window_ && window_->rankTable) window_->rankTable->refreshViewContent(true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIArenaLogic::onCombatLogReceived(Events::EventInfo&) {
    showUIArenaNewCombatLog();
    return Events::EVENT_EXE_DONE;
}

// The window.

void UIArenaLogic::showUIArenaInfo(int page) {
    // Read before openScreen, which fills window_; afterwards a first opening could not be told
    // from a repeated one.
    const bool loaded = window_;
    if (!openScreen(window_)) return;
    if (!loaded) {
        window_->centerToParentWindow();
        if (window_->rankTable) {
            window_->rankTable->setFillOrder(engine::FillOrder::TopDown);
            // The lambdas run when the table asks for them, so the row count follows the model as
            // pages arrive, and binding once for each loaded window is enough.
            bindList<UIArenaNewRankTableView>(
                window_->rankTable, this,
                {.count = [] { return unsigned(model().getArenaDataItem()->texts.size()); },
                 .fill = [this](UIArenaNewRankTableView& row, unsigned index) { fillRankRow(row, index); },
                 .perView = 4});
        }
    }
    // Each opening starts the rank table again from the top.
    model().getArenaDataItem()->clearData();
    // Must be set before initUIArenaInfo, which may go on to showRankPage: the rows the old flag
    // spoke of have just been cleared.
    moreRanks_ = true;
    refreshUI();
    initUIArenaInfo(page);
    window_->setIsClickAndVisible(true, true);
}

void UIArenaLogic::hideUIArenaInfo() {
    closeScreen(window_);
}

// Copies the model's figures into the labels and sends nothing. Without a window it returns at
// once, so a caller need not check for one.
void UIArenaLogic::refreshUI() {
    if (!window_) return;
    const ArenaData* a = arena();
    showGroupIcon(window_->levelIcon, a->getGroupId());
    setText(window_->playerName, player()->getName());
    setText(window_->integral, number(a->getPlayerPoint()));
    setText(window_->badge, fmt::format("{}/{}", a->getWeekBadgeAmount(), a->getMaxBadgeAmount()));
    const PackageData* medals = model().getPackageData(kMedalGoods);
    // A player who holds no medals may have no stack record at all, which is shown as 0.
    setText(window_->badgeTotal, number(medals ? medals->getAmount() : 0));
    setText(window_->rank, number(a->getRank()));
    // The challenges fought of the day's allowance.
    setText(window_->count, fmt::format("{}/{}", a->getCanGames(), a->getCanTotalGames()));
    setText(window_->buyCount, Language::GetText(TEXT_BUY_PRICE, "%d", a->getBuyEnterPrice()));
    // With 3 of 5 challenges fought the match button is live; at 5 of 5 it is disabled.
    setEnabled(window_->matchBtn, a->getCanGames() < a->getCanTotalGames());
}

// Switches between pages that all live in the one window: first the tab buttons and nodes, then
// the data of the page now on show. A page value outside the three, such as 7, enables every tab
// button, hides every page node and fills nothing.
void UIArenaLogic::initUIArenaInfo(int page) {
    if (!window_) return;
    page_ = page;
    // The tab of the page on show is disabled, so the player can only press towards another page.
    setEnabled(window_->battleBtn, page != UI_TYPE_ARENA_LADDER);
    setEnabled(window_->rankBtn, page != UI_TYPE_ARENA_RANK);
    setEnabled(window_->roleBtn, page != UI_TYPE_ARENA_RULES);
    setVisible(window_->ladder, page == UI_TYPE_ARENA_LADDER);
    setVisible(window_->rankTable, page == UI_TYPE_ARENA_RANK);
    // Shared by the rank table and the ladder, so it goes only when the rules page comes.
    setVisible(window_->node1, page == UI_TYPE_ARENA_RANK || page == UI_TYPE_ARENA_LADDER);
    setVisible(window_->node2, page == UI_TYPE_ARENA_RULES);
    // The page is filled at every switch, not only at the first, so it shows the model as it
    // stands now.
    switch (page) {
        case UI_TYPE_ARENA_LADDER: refreshLadder(); break;
        case UI_TYPE_ARENA_RULES: refreshRules(); break;
        case UI_TYPE_ARENA_RANK: showRankPage(); break;
        default: break;
    }
}

void UIArenaLogic::refreshLadder() {
    if (!window_) return;
    const ArenaData* a = arena();
    UIArenaNewBar* bar = window_->bar;
    // The three lists are parallel and read by one index, so the shortest sets the limit: sizes 8,
    // 8 and 7 give 7 rows.
    const std::size_t rows = std::min({a->groupIds.size(), a->firstRewards.size(), a->secondRewards.size()});
    for (std::size_t i = 0; bar && i < rows; ++i) {
        const int level = a->groupIds[i];
        // The level id becomes an array index below, so an id outside 1 to 8 is passed over.
        if (level < 1 || level > UIArenaNewBar::kLevels) continue;
        // Level ids start at 1 and the arrays at 0: level 3 uses index 2, wherever it stands in
        // the list.
        const auto entry = static_cast<std::size_t>(level - 1);
        if (!bar->integral[entry] || !bar->levelIcon[entry] || !bar->reward[entry]) continue;
        // The first rewards go to the reward label and the second to the integral label;
        // currentReward reads the first list too.
        setText(bar->reward[entry], number(a->firstRewards[i]));
        setText(bar->integral[entry], number(a->secondRewards[i]));
        showGroupIcon(bar->levelIcon[entry], level);
        // Set for each entry that is filled, so the mark leaves the old level when the player
        // moves to another.
        setVisible(bar->selectedBack[entry], level == a->getGroupId());
    }
    if (window_->ladder) window_->ladder->setHideEvent(true);
}

// The loop runs on after a match, so a later row wins: levels 3, 4, 3 with rewards 10, 20, 30 give
// 30 for level 3.
int UIArenaLogic::currentReward() {
    const ArenaData* a = arena();
    int reward = 0;
    for (std::size_t i = 0; i < a->groupIds.size() && i < a->firstRewards.size(); ++i) {
        if (a->groupIds[i] == a->getGroupId()) reward = a->firstRewards[i];
    }
    return reward;
}

void UIArenaLogic::refreshRules() {
    if (!window_) return;
    const ArenaData* a = arena();
    // Of the seven content labels only indexes 4 and 6 are written here; the other five are left
    // as they are.
    setText(window_->content[4], groupName(a->getGroupId()));
    setText(window_->content[6], number(a->getPlayerPoint()));
    setText(window_->rulesReward, number(currentReward()));
    setText(window_->rulesBestPoints, number(a->getMaxPointHistory()));
    setText(window_->rulesBestLevel, groupName(a->getMaxGroupIdHistory()));
    // Each visit starts the text at its top, wherever it was scrolled to before.
    if (window_->rules) window_->rules->topContent();
}

void UIArenaLogic::deleteUI() {
    hideUIArenaNewCombatLog();
    hideUIArenaNewRole();
    hideUIArenaInfo();
}

// The window's buttons.

ON_CLICK(UIArenaLogic, UIArenaCloseBtn) {
    hideUIArenaInfo();
}

// The tabs call initUIArenaInfo directly, so changing pages keeps the loaded rank rows that
// showUIArenaInfo would clear.
ON_CLICK(UIArenaLogic, UIArenaRankBtn) {
    initUIArenaInfo(UI_TYPE_ARENA_RANK);
}

ON_CLICK(UIArenaLogic, UIArenaBattleBtn) {
    initUIArenaInfo(UI_TYPE_ARENA_LADDER);
}

ON_CLICK(UIArenaLogic, UIArenaRoleBtn) {
    initUIArenaInfo(UI_TYPE_ARENA_RULES);
}

ON_CLICK(UIArenaLogic, UIArenaNewMatchBtn) {
    Packets::send(Packets::CGArenaBattle{});
    // The answer does not come within this handler, so a waiting tip covers the time, 15 seconds
    // by kMatchWaitSeconds.
    UITipsWaiting::showUI(kMatchWaitSeconds);
}

ON_CLICK(UIArenaLogic, UIArenaNewShopBtn) {
    // The arena does not open the shop itself; it only raises the request with the shop's number.
    Events::raise(Events::ShopRequest{.shop = kShopNumber});
}

ON_CLICK(UIArenaLogic, UIArenaNewCombatLogBtn) {
    // The popup is not opened here: onCombatLogReceived shows it once the log has come.
    Packets::send(Packets::CGArenaCombatLog{});
}

// The server checks the price and the day's limit; the figures change with its next standing.
ON_CLICK(UIArenaLogic, UIArenaNewBuyBtn) {
    Packets::send(Packets::CGArenaAddCount{});
}
