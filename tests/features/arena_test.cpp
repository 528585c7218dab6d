/*
 * Runs the arena screens against a made-up server: the standing with its ladder, the rules, the
 * rank table, the match and the combat log. Helpers write what a server would have sent into the
 * shared arena data and then raise the event that announces it. The logic's requests are read from
 * `sent`, and calls for other features from probes. Rows are taken from a table's data source by
 * index, so no scrolling is needed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/features/arena/arena_feature.h"
#include "game/features/arena/arena_logic.h"
#include "game/protocol/arena.h"
#include "game/protocol/ranking.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"

namespace {

// Builds the logic through the arena's own registration and adds probes for three events the arena
// raises for others, together with the helpers that answer in the server's place.
class ArenaTest : public ControllerTest<UIArenaLogic, registerArenaFeature> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        for (auto id : {Events::CE_PLAYER_MESSAGE_REQUEST, Events::CE_SHOP_REQUEST, Events::CE_SHOW_PROMPT}) {
            // Held by reference in the map and subscribed by bare address, so the map has to
            // outlast the subscription.
            probes[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
    }
    // The probes die with the test: left subscribed, the next test's events would reach them.
    void TearDown() override {
        for (const auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        ControllerTest::TearDown();
    }
    static ArenaData* arena() { return DataManager::getInstance()->getArenaData(); }
    static ArenaDataItem* ranks() { return DataManager::getInstance()->getArenaDataItem(); }
    // A standing of level 2 with two fights fought of five, and the level list of the server (ids, rewards, points).
    static void stand(std::vector<int> levels = {1, 2, 3}) {
        // Writes to the shared data and raises nothing; open() makes the logic read it. The level
        // list is a parameter so that a test can repeat a level or name an unknown one.
        ArenaData* a = arena();
        a->setGroupId(2);
        a->setPlayerPoint(240);
        a->setRank(7);
        a->setCanGames(2);
        a->setCanTotalGames(5);
        a->setBuyEnterPrice(20);
        a->setWeekBadgeAmount(15);
        a->setMaxBadgeAmount(100);
        a->setMaxPointHistory(410);
        a->setMaxGroupIdHistory(3);
        a->groupIds = levels;
        a->firstRewards.clear();
        a->secondRewards.clear();
        // The three lists run side by side, one entry for each listed level. Level 3 gives a
        // reward of 30 and needs 400 points. Both reward lists were emptied first, so a second
        // call does not add to the first.
        for (int level : levels) {
            a->firstRewards.push_back(10 * level);
            a->secondRewards.push_back(200 * (level - 1));
        }
    }
    void open() {
        // The event names the page to open and carries no figures, so stand() has to come before
        // it.
        Events::raise(Events::ArenaInfoReceived{.kind = UI_TYPE_ARENA_LADDER});
        frame();
    }
    // The server's answer of a page of `count` rows from `first` on.
    static void answerPage(int first, int count) {
        // Appends to four lists that share one index: rank, points, player id and name. Rank 4
        // becomes 996 points, id 104 and "Fighter 4". Earlier pages stay, so the rows grow from
        // call to call.
        for (int k = 0; k < count; ++k) {
            ranks()->first.push_back(first + k);
            ranks()->second.push_back(1000 - first - k);
            ranks()->third.push_back(100 + first + k);
            ranks()->texts.push_back(fmt::format("Fighter {}", first + k));
        }
        // The count of this page, not of all rows, goes with the event; it is how the logic can
        // tell a full page from a short one.
        Events::raise(Events::ArenaRankRefresh{.count = count});
    }
    std::vector<int> pagesAsked() const {
        std::vector<int> firsts;
        for (const auto& request : sent.of<Packets::CGArenaAdd>()) {
            // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used
            // in a function that returns one.
            EXPECT_EQ(request.count, UIArenaLogic::kPageRows);
            firsts.push_back(request.firstRank);
        }
        return firsts;
    }
    UIArenaNewRankTableView* rankRow(unsigned index) {
        CustomTableView* table = logic->window()->rankTable;
        // Asking the data source for a cell is also what makes the logic consider the next page,
        // so this helper does more than look.
        return rowOf<UIArenaNewRankTableView>(table->dataSource()->tableCellAtIndex(*table, index));
    }
    // A label that was not bound reads "(none)", which fails the comparison instead of crashing
    // the test.
    static std::string text(engine::Label* label) { return label ? label->string() : "(none)"; }

    std::map<int, engine::Ref<EventProbe>> probes;
    SentFrames sent;
};

TEST_F(ArenaTest, TheWindowShowsTheStandingAndTheLadderMarksTheLevel) {
    DataManager::getInstance()->getPlayerData(false)->setName("Aldric");
    // Ids 9 and 0 lie outside the ladder's entries. Their made-up figures, 90 and 0 for the
    // reward, must land nowhere, least of all beside the entries' arrays.
    stand({1, 2, 3, 9, 0});
    open();
    UIArenaNew* w = logic->window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->unbound().empty()) << w->unbound().front();
    EXPECT_EQ(text(w->playerName), "Aldric");
    EXPECT_EQ(text(w->rank), "7");
    EXPECT_EQ(text(w->integral), "240");
    EXPECT_EQ(text(w->badge), "15/100");
    EXPECT_EQ(text(w->badgeTotal), "0") << "no medals in the bag";
    EXPECT_EQ(text(w->count), "2/5");
    EXPECT_TRUE(w->matchBtn->isEnabled());
    EXPECT_FALSE(w->battleBtn->isEnabled()) << "the shown page's tab is off";
    EXPECT_TRUE(w->ladder->isVisible());
    EXPECT_FALSE(w->rankTable->isVisible());
    UIArenaNewBar* bar = w->bar;
    ASSERT_NE(bar, nullptr);
    // Entries are counted from 0, so index 1 is level 2 with a reward of 10 * 2, and index 2 is
    // level 3 with 200 * (3 - 1) points.
    EXPECT_EQ(text(bar->reward[1]), "20");
    EXPECT_EQ(text(bar->integral[2]), "400");
    EXPECT_TRUE(bar->selectedBack[1]->isVisible()) << "the player's level";
    EXPECT_FALSE(bar->selectedBack[0]->isVisible());
    EXPECT_EQ(text(bar->reward[7]), "0") << "ids outside 1 to 8 reach no entry; unnamed entries keep the layout's";

    // The match needs a fight left; buying stays open whatever the count.
    arena()->setCanGames(5);
    // Five fights of five are now fought. refreshUI() reads the data again without an event, so
    // the same window changes in place.
    logic->refreshUI();
    EXPECT_FALSE(w->matchBtn->isEnabled());
    EXPECT_TRUE(w->buyBtn->isEnabled());
    logic->onClickButtonCallBack_UIArenaNewBuyBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGArenaAddCount>().size(), 1u);
    EXPECT_EQ(text(w->count), "5/5") << "the figures wait for the server's next standing";

    logic->onClickButtonCallBack_UIArenaNewShopBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(probes[Events::CE_SHOP_REQUEST]->seen.size(), 1u);
    // The shop is asked for by event, and i0 tells it which shop to show.
    EXPECT_EQ(probes[Events::CE_SHOP_REQUEST]->seen[0].i0, UIArenaLogic::kShopNumber);
}

TEST_F(ArenaTest, TheRulesPageShowsTheLevelsRewardOrNoneForAnUnlistedLevel) {
    stand({1, 2, 2, 3});
    // Level 2 is listed twice, at indexes 1 and 2. The first row keeps its 20, so reading 25
    // proves that the later one wins.
    arena()->firstRewards[2] = 25;  // the last row of the level counts
    open();
    logic->onClickButtonCallBack_UIArenaRoleBtn(nullptr, engine::ControlEvent::TouchUpInside);
    UIArenaNew* w = logic->window();
    EXPECT_TRUE(w->node2->isVisible());
    EXPECT_FALSE(w->node1->isVisible());
    EXPECT_EQ(text(w->content[4]), "Bronze");
    EXPECT_EQ(text(w->content[6]), "240");
    EXPECT_EQ(text(w->rulesReward), "25");
    EXPECT_EQ(text(w->rulesBestPoints), "410");
    EXPECT_EQ(text(w->rulesBestLevel), "Iron");
    // Level 5 is not in the list. The page is filled directly, and the 25 of the fill before must
    // not stay on it.
    arena()->setGroupId(5);
    logic->initUIArenaInfo(UI_TYPE_ARENA_RULES);
    EXPECT_EQ(text(w->rulesReward), "0");
    // A level the table does not know shows no level picture, not the one before.
    arena()->setGroupId(2);
    logic->refreshUI();
    // Kept while level 2 is shown, to be compared once the unknown level has replaced it.
    const engine::Texture* before = w->levelIcon->texture();
    arena()->setGroupId(99);
    logic->refreshUI();
    EXPECT_NE(w->levelIcon->texture(), before);

    // The rules popup shows only for a level with a reward.
    logic->showUIArenaNewRole();
    // The level is still 99 from the step above and has no reward, so nothing opens; level 3 below
    // has one of 30.
    EXPECT_EQ(logic->rulesPopup(), nullptr);
    arena()->setGroupId(3);
    logic->showUIArenaNewRole();
    ASSERT_NE(logic->rulesPopup(), nullptr);
    EXPECT_EQ(text(logic->rulesPopup()->reward), "30");
    logic->onClickButtonCallBack_UITaskCloseBtn(logic->rulesPopup()->closeBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->rulesPopup(), nullptr);
}

TEST_F(ArenaTest, TheRankTableAsksForPagesOfFiftyWhileTheyComeFull) {
    stand();
    open();
    logic->onClickButtonCallBack_UIArenaRankBtn(nullptr, engine::ControlEvent::TouchUpInside);
    // Opening the tab is enough to ask for the first page, starting at rank 1.
    EXPECT_EQ(pagesAsked(), std::vector<int>{1});
    // Pressing the tab again before the answer asks for nothing more, so ranks 1 to 50 are listed once.
    logic->onClickButtonCallBack_UIArenaRankBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1}));
    answerPage(1, 50);
    EXPECT_TRUE(logic->moreRanks());
    // Rows count from 0 and ranks from 1, so row 3 holds rank 4.
    UIArenaNewRankTableView* row = rankRow(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->rankId), "4");
    EXPECT_EQ(text(row->name), "Fighter 4");
    EXPECT_EQ(text(row->integral), "996");
    // The button's tag carries the player's id, 100 + 4, which the handler then sends as the
    // person to look up.
    EXPECT_EQ(row->lookupBtn->tag(), 104);
    logic->onClickButtonCallBack_UIArenaNewRankScrollViewLookupBtn(row->lookupBtn, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(sent.of<Packets::CGRankingPersonInfo>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRankingPersonInfo>()[0].playerId, 104);

    // Near the end of the loaded rows the next page is asked for once, until its answer comes.
    rankRow(40);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1})) << "ten rows left below";
    // With 50 rows loaded, 50 - 41 = 9 is under ten and asks for more, where row 40 left exactly
    // 10. Row 45 would ask as well, but the request for rank 51 is still open.
    rankRow(41);
    rankRow(45);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 51}));
    answerPage(51, 50);
    // The answer allows asking again: of 100 rows 100 - 95 = 5 are left, so the next page starts
    // at 101.
    rankRow(95);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 51, 101}));
    answerPage(101, 12);
    EXPECT_FALSE(logic->moreRanks()) << "a short page is the last";
    // The last of 112 rows. It is near the end, but the page of 12 closed the list, so the count
    // of requests stays at 3.
    rankRow(111);
    EXPECT_EQ(pagesAsked().size(), 3u);

    // A new standing drops the loaded rows and starts from rank 1 on the ladder page.
    open();
    EXPECT_TRUE(ranks()->texts.empty());
    EXPECT_EQ(logic->page(), UI_TYPE_ARENA_LADDER);
    // The short page had ended the list; the new standing must undo that, or the table would never
    // ask again.
    EXPECT_TRUE(logic->moreRanks());
}

TEST_F(ArenaTest, TheMatchWaitsAndTheServersMatchClosesTheWindow) {
    stand();
    open();
    // The press sends the request and puts up the waiting notice; the window stays until the
    // server's match arrives.
    logic->onClickButtonCallBack_UIArenaNewMatchBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGArenaBattle>().size(), 1u);
    EXPECT_NE(UITipsWaiting::shown(), nullptr);
    // The window is gone as soon as the event returns, with no frame in between.
    Events::raise(Events::CE_ARENA_CLOSE);
    EXPECT_EQ(logic->window(), nullptr);
    // The game's clearing leaves the arena's screens alone.
    open();
    // The window was opened again first, as the match had closed it, and no new standing was
    // needed because the arena data outlives it.
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_NE(logic->window(), nullptr);
}

// The signed points and the ages are formatted texts, which the journey reads off the screen.
TEST_F(ArenaTest, TheCombatLogTellsWinsFromLossesAndLeadsToTheOpponentsCard) {
    // What the log stores for a fight and the word its row must show. Result 2 is among the cases
    // to show that 0 alone counts as a win.
    struct Case {
        int result, points;
        std::int64_t age;
        std::string shownResult;
    };
    const std::vector<Case> cases = {
        {0, 21, 59, "Victory"},    {1, 10, 3'599, "Defeat"}, {2, 10, 3'600, "Defeat"},
        {0, 5, 86'400, "Victory"}, {1, 0, 0, "Defeat"},
    };
    auto& log = arena()->combatLog;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        engine::Ref<ArenaCombatLog> fight(ArenaCombatLog::create());
        fight->setResult(cases[i].result);
        fight->setPoint(cases[i].points);
        fight->setTime(cases[i].age);
        fight->setName(fmt::format("Rival {}", i));
        fight->setHeadId(100001);
        fight->setGrade(3);
        // The first four opponents get ids 200 to 203. The fifth gets 0, an opponent who cannot be
        // looked up.
        fight->setPlayerId(i == 4 ? 0 : static_cast<int>(200 + i));
        log.push_back(fight);
    }
    Events::raise(Events::CE_ARENA_COMBAT_LOG_RECEIVED);
    frame();
    UIArenaNewCombatLog* popup = logic->combatLog();
    ASSERT_NE(popup, nullptr);
    CustomTableView* table = popup->list;
    ASSERT_EQ(table->dataSource()->numberOfCellsInTableView(*table), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto* row = rowOf<UIArenaNewCombatLogBar>(table->dataSource()->tableCellAtIndex(*table, unsigned(i)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row->result), cases[i].shownResult) << "a result other than 0 is a loss: " << i;
        EXPECT_EQ(text(row->name), fmt::format("Rival {}", i));
        // Presses every row's portrait, so the five rows should bring four requests and, for the
        // one without an id, a prompt.
        logic->onOpponent(row->icon);
    }
    auto& asked = probes[Events::CE_PLAYER_MESSAGE_REQUEST]->seen;
    ASSERT_EQ(asked.size(), 4u) << "an opponent without an id is not asked for";
    // The second request is for the second row's opponent, 200 + 1, which shows that each portrait
    // leads to its own fight.
    EXPECT_EQ(asked[1].i0, 201);
    EXPECT_EQ(probes[Events::CE_SHOW_PROMPT]->seen.size(), 1u);

    // The log again, while it is open: one popup, one scroll bar.
    auto bars = [&] {
        // Counts the scroll bars beside the list, under its parent. A fill that added a bar
        // without removing the old one would raise the count.
        int count = 0;
        for (const auto& child : popup->list->parent()->children())
            if (dynamic_cast<CustomScrollBar*>(child.get())) ++count;
        return count;
    };
    // Taken from the popup as first opened, so the check asks that nothing is added, whatever the
    // count was.
    const int before = bars();
    Events::raise(Events::CE_ARENA_COMBAT_LOG_RECEIVED);
    // The same popup object is filled again, so a pointer held from before stays good.
    EXPECT_EQ(logic->combatLog(), popup);
    EXPECT_EQ(bars(), before);
    logic->onClickButtonCallBack_UITaskCloseBtn(popup->closeBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->combatLog(), nullptr);
}

// A fight of the log fills its cell, a fifth of the table high and the table's width, so its border is whole and it
// runs to the list's side.
TEST_F(ArenaTest, ACombatLogRowFillsItsCell) {
    engine::Ref<ArenaCombatLog> fight(ArenaCombatLog::create());
    fight->setName("Morric");
    fight->setHeadId(100001);
    // One fight is enough, since every row uses the same cell size.
    arena()->combatLog.push_back(fight);
    Events::raise(Events::CE_ARENA_COMBAT_LOG_RECEIVED);
    frame();
    ASSERT_NE(logic->combatLog(), nullptr);
    CustomTableView* table = logic->combatLog()->list;
    auto* row = rowOf<UIArenaNewCombatLogBar>(table->dataSource()->tableCellAtIndex(*table, 0));
    ASSERT_NE(row, nullptr);
    // The size the table sets aside for each row, against which the row's own size is measured.
    const engine::Size cell = table->dataSource()->cellSizeForTable(*table);
    EXPECT_LE(row->contentSize().height, cell.height) << "the table cuts the row's top";
    // A row may fall short of the cell's width by up to 6, but the next check does not let it be
    // wider.
    EXPECT_GE(row->contentSize().width, cell.width - 6) << "the row stops short of its list's side";
    EXPECT_LE(row->contentSize().width, cell.width);
}

}  // namespace
