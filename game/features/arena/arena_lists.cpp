// The arena's lists: the rank table, asked for in pages of fifty as it is scrolled, with a look at a ranked player's
// card; the combat log, whose opponents lead to their cards; and the rules popup.
#include "game/features/arena/arena_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/arena_records.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/arena.h"
#include "game/protocol/packet.h"
#include "game/protocol/ranking.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

using namespace Views;

namespace {

// Fills the arena's rank table, combat log and rules popup from the shared arena data. The rank
// table grows while it is scrolled: filling a row near the end of the loaded ranks asks for the
// next page, with moreRanks_ keeping requests from overlapping. Rows carry the player's id, as a
// button tag in the rank table and as a boxed number on the log's heads, and the click handlers
// read it back to ask for that player's card.
enum : LanguageID {
    TEXT_WON = 900570,
    TEXT_LOST = 900571,
    TEXT_POINTS = 900572,
    TEXT_NO_OPPONENT = 900576,
};
constexpr int kLogRowsInView = 5;

ArenaDataItem* ranks() {
    return model().getArenaDataItem();
}

const RefList<ArenaCombatLog>& fights() {
    return model().getArenaData()->combatLog;
}

void sendPersonInfo(int playerId) {
    Packets::CGRankingPersonInfo request;
    request.playerId = playerId;
    Packets::send(request);
}

}  // namespace

// The rank table.

void UIArenaLogic::sendArenaAdd() {
    const ArenaDataItem* loaded = ranks();
    Packets::CGArenaAdd request;
    // The next page starts after the last rank held, so with ranks 1 to 50 loaded it asks from 51.
    // This needs the list to stay in rank order.
    request.firstRank = loaded->first.empty() ? 1 : loaded->first.back() + 1;
    request.count = kPageRows;
    Packets::send(request);
}

void UIArenaLogic::showRankPage() {
    if (!window_) return;
    // The first page is asked for once; its answer decides whether more follow.
    if (moreRanks_ && ranks()->texts.empty()) {
        moreRanks_ = false;
        sendArenaAdd();
    }
    if (window_->rankTable) window_->rankTable->updateViewContent(true);
}

// Fills one row from four parallel lists: rank, name text, points and player id. Each is tested
// against its own length, since the table may ask for a row that a list does not reach.
void UIArenaLogic::fillRankRow(UIArenaNewRankTableView& row, unsigned index) {
    row.setIsClickAndVisible(true, true);
    const ArenaDataItem* loaded = ranks();
    const std::size_t i = index;
    if (i < loaded->first.size()) setText(row.rankId, fmt::format("{}", loaded->first[i]));
    if (i < loaded->texts.size()) setText(row.name, loaded->texts[i]);
    if (i < loaded->second.size()) setText(row.integral, fmt::format("{}", loaded->second[i]));
    // The tag is what the lookup button's handler sends as the player id.
    if (row.lookupBtn && i < loaded->third.size()) row.lookupBtn->setTag(loaded->third[i]);
    // Counted in signed 64 bits so that an index beyond the loaded rows gives a negative number
    // and not a huge one. With 50 rows loaded, row 45 leaves 5.
    const auto rows = static_cast<std::int64_t>(loaded->texts.size());
    if (moreRanks_ && rows - static_cast<std::int64_t>(index) <= kRowsBeforeNextPage) {
        moreRanks_ = false;
        sendArenaAdd();
    }
}

ON_CLICK(UIArenaLogic, UIArenaNewRankScrollViewLookupBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) sendPersonInfo(button->tag());
}

// The combat log.

void UIArenaLogic::showUIArenaNewCombatLog() {
    // Taken before openScreen, which fills log_. It limits centring, fill order and binding to a
    // newly made popup.
    const bool loaded = log_;
    if (!openScreen(log_)) return;
    if (!loaded) {
        log_->centerToParentWindow();
        if (log_->list) log_->list->setFillOrder(engine::FillOrder::TopDown);
        // Bound once for the popup's life, so that one scroll bar stands however often the log comes.
        bindList<UIArenaNewCombatLogBar>(
            log_->list, this,
            {.count = [] { return unsigned(fights().size()); },
             .fill = [this](UIArenaNewCombatLogBar& row, unsigned index) { fillCombatLogRow(row, index); },
             .perView = kLogRowsInView,
             .bar = {log_->track, log_->thumb}});
    }
    // The binding reads the fights through functions, so a refresh at each showing is enough to
    // bring in new entries.
    if (log_->list) log_->list->refreshViewContent(false);
    log_->setIsClickAndVisible(true, true);
}

void UIArenaLogic::hideUIArenaNewCombatLog() {
    closeScreen(log_);
}

void UIArenaLogic::fillCombatLogRow(UIArenaNewCombatLogBar& row, unsigned index) {
    row.setIsClickAndVisible(true, true);
    // The rows outlive neither the popup nor the data by rule of the table, so both are tested
    // before the fight is read.
    if (!log_ || index >= fights().size()) return;
    const ArenaCombatLog* fight = fights()[index];
    if (!fight) return;
    // A result of 0 means the fight was won; any other value counts as lost.
    const bool won = fight->getResult() == 0;
    setText(row.result, text(won ? TEXT_WON : TEXT_LOST));
    // The sign is put in front as text, so 12 points read as +12 after a win and -12 after a loss.
    setText(row.integral, Language::GetText(TEXT_POINTS, "%s%d", won ? "+" : "-", fight->getPoint()));
    setText(row.name, fight->getName());
    setText(row.time, Utils::getLastTime_hty_hou(static_cast<int>(static_cast<std::int32_t>(fight->getTime()))));
    if (row.icon) {
        // The opponent's id travels boxed with the head, and onOpponent unboxes it there.
        row.icon->initViewToAI(fight->getHeadId(), fight->getGrade(), 0, this, &UIArenaLogic::onOpponent,
                               engine::box(fight->getPlayerId()), false);
    }
}

// The legion's card answers for another player of the log.
void UIArenaLogic::onOpponent(engine::Object* icon) {
    auto* head = dynamic_cast<UIPlayerActionClick*>(icon);
    // A sender that is not a head, or one without a boxed number, ends the click silently. An id
    // below 1 stands for no player and only brings a prompt.
    const int* id = head ? engine::unbox<int>(head->userObject()) : nullptr;
    if (!id) return;
    if (*id < 1) return prompt(TEXT_NO_OPPONENT);
    Events::raise(Events::PlayerMessageRequest{.characterId = *id});
}

// The rules popup.

void UIArenaLogic::showUIArenaNewRole() {
    // Read before the popup opens. If it is below 1 the popup is closed again further down, before
    // the scroll area and the texts are filled.
    const int reward = currentReward();
    const bool loaded = rules_;
    if (!openScreen(rules_)) return;
    if (!loaded) rules_->centerToParentWindow();
    rules_->setIsClickAndVisible(true, true);
    if (reward < 1) return hideUIArenaNewRole();
    if (CustomScrollView* scroll = rules_->scroll) {
        scroll->topContent();
        const engine::Size view = scroll->viewSize();
        const float content = rules_->content ? rules_->content->contentSize().height : 0;
        // With a view 400 high, content of 300 is used as it is, since 1.5 times 300 exceeds 400.
        // Content of 200 gives 300, which the view covers, so the container becomes five views
        // high, 2000. A missing content node counts as 0 and takes the same branch.
        scroll->setContainerSize({view.width, view.height >= 1.5f * content ? 5 * view.height : content});
    }
    const ArenaData* a = model().getArenaData();
    DBManager* db = DBManager::getInstance();
    setText(rules_->bestPoints, fmt::format("{}", a->getMaxPointHistory()));
    // The group names need the database and are left blank without it; the numbers come from the
    // arena data and show either way.
    setText(rules_->bestLevel, db ? db->queryArenaGroupName(a->getMaxGroupIdHistory()) : std::string());
    setText(rules_->level, db ? db->queryArenaGroupName(a->getGroupId()) : std::string());
    setText(rules_->points, fmt::format("{}", a->getPlayerPoint()));
    setText(rules_->reward, fmt::format("{}", reward));
}

void UIArenaLogic::hideUIArenaNewRole() {
    closeScreen(rules_);
}

// The combat log and the rules popup share their close button's selector.
ON_CLICK(UIArenaLogic, UITaskCloseBtn) {
    // The sender is compared with each open popup's own button, as the selector alone cannot tell
    // which popup was closed.
    if (log_ && log_->closeBtn && sender == log_->closeBtn.get()) return hideUIArenaNewCombatLog();
    if (rules_ && rules_->closeBtn && sender == rules_->closeBtn.get()) return hideUIArenaNewRole();
    // A sender of neither (a test, the back key) closes the one on top.
    if (log_) return hideUIArenaNewCombatLog();
    hideUIArenaNewRole();
}
