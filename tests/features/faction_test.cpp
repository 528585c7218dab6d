/*
 * Drives the camp-war feature from outside, through raised events, button callbacks and data
 * written straight into DataManager, and reads back the screens, the logic's own state and the
 * requests it sent. The first test checks the plain figures alone; the others share the
 * FactionTest fixture. A battlefield test fills the war data first, raises CE_FACTION_BATTLE_SHOW,
 * then moves time forward with tick. FightManager is one shared instance that holds the armies, so
 * the tests that open the battlefield call reinitAI at their end, before another test builds its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/host/host_bridge.h"
#include "engine/host/method_table.h"
#include "game/core/events/event_payloads.h"
#include "game/core/host/util_jni.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/faction/faction_battle_logic.h"
#include "game/features/faction/faction_feature.h"
#include "game/features/faction/faction_figures.h"
#include "game/protocol/faction.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"

namespace {

// Needs no screen or fixture, as the figures are plain functions of their arguments. The
// battlefield tests further down rely on the same rules for percentages and for the fifteen-deep
// columns.
TEST(FactionFigures, KillsDeathsSharesAndTheFront) {
    struct Case {
        // True takes the survivors to be angels, false takes them to be demons. The other camp is
        // then counted as wholly fallen.
        bool angelsCounted;
        int angels, demons, survivors;
        Faction::KillsAndDeaths expected;
    };
    // With 100 angels, 80 demons and 30 survivors, an angel win means all 80 demons fell and 100 -
    // 30 = 70 angels did. A demon win means all 100 angels fell and 80 - 30 = 50 demons did. One
    // camp's deaths are the other camp's kills, so each number appears twice.
    for (const Case& c : {Case{true, 100, 80, 30, {80, 70, 70, 80}}, Case{false, 100, 80, 30, {50, 100, 100, 50}}}) {
        EXPECT_EQ(Faction::killsAndDeaths(c.angelsCounted, c.angels, c.demons, c.survivors), c.expected)
            << c.angelsCounted;
    }
    // The share runs from 0 to 2 with 1 as balance: twice the angels over both camps, so 3 against
    // 1 gives 6 / 4 = 1.5.
    struct Share {
        int angels, demons;
        double share;
        int percent;
    };
    // Two empty camps count as even, which avoids a division by zero. The percentage is the share
    // times 50 with the fraction cut off: 4/3 gives 66.67 and shows as 66, not 67.
    for (const Share& s : {Share{0, 0, 1.0, 50}, Share{5, 5, 1.0, 50}, Share{0, 7, 0.0, 0}, Share{3, 1, 1.5, 75},
                           Share{2, 1, 4.0 / 3, 66}}) {
        EXPECT_DOUBLE_EQ(Faction::angelShare(s.angels, s.demons), s.share) << s.angels << "/" << s.demons;
        EXPECT_EQ(Faction::angelPercent(Faction::angelShare(s.angels, s.demons)), s.percent);
    }
    Faction::Front front;
    front.shift(100, 10);
    EXPECT_EQ(front.angel, 56) << "the denser camp pushes";
    EXPECT_EQ(front.demon, 60);
    // Thirty pushes are more than the 16 cells between 60 and 76, so the value read afterwards is
    // the limit and not merely where the last push ended.
    for (int i = 0; i < 30; ++i) front.shift(100, 1);
    EXPECT_EQ(front.demon, 76) << "never ten steps or fewer from the demons' back";
    // Slots fill a column of fifteen before the next one starts: 16 = 1 * 15 + 1, which is column
    // 1, row 1 counted from zero. The same slot gives both camps the same second coordinate, 18,
    // and differs only in the first.
    EXPECT_EQ(Faction::slotCell(16, true, {}), (Faction::Cell{52, 18})) << "second column, second row";
    EXPECT_EQ(Faction::slotCell(16, false, {}), (Faction::Cell{60, 18}));
}

// Loaded only by the test that needs soldiers standing in the teams; the others open the
// battlefield without it.
constexpr int kBattlefieldScene = 430002;

// The tests reach the controller through the inherited logic pointer. Google Test builds a new
// fixture object for each test, so the record of sent requests starts afresh each time.
class FactionTest : public TextFillingControllerTest<UIFactionBattleLogic, registerFactionFeature> {
public:
    static FactionEnrollData* enrolment() { return DataManager::getInstance()->getFactionEnrollData(); }
    static FactionFightingData* war() { return DataManager::getInstance()->getFactionFightingData(); }
    // A war of the history, in the order of its message.
    static void addWar(int state, int outcome, int angels, int demons, int survivors, int angelWins, int demonWins) {
        // The position in this array is the column number in the enrolment data, so the order must
        // not change. The parameters come in another order than the columns: state and outcome
        // land in columns 3 and 4, the survivors in 9 and the two win totals in 10 and 11.
        const int values[] = {0, angels, demons, state, outcome, 1000, 900, 30, 40, survivors, angelWins, demonWins};
        // The history is stored by column: one war adds one value to each of the twelve lists.
        // They must stay equally long and in step with historyCount, or a row would mix values of
        // different wars.
        for (std::size_t i = 0; i < 12; ++i) enrolment()->enrolment[i].push_back(values[i]);
        ++enrolment()->historyCount;
    }
    template <class Row>
    static Row* row(CustomTableView* table, unsigned index) {
        // The cell is requested from the table's data source, as the table itself would do, so the
        // test reads what the controller fills in without drawing anything.
        return rowOf<Row>(table->dataSource()->tableCellAtIndex(*table, index));
    }
    static unsigned rows(CustomTableView* table) { return table->dataSource()->numberOfCellsInTableView(*table); }
    // One call stands for one frame. The clock tests pass 1.1 so that each call is just over a
    // second and moves the clock by exactly one; the extra tenth is not saved up, as ten such
    // calls give 10 seconds and not 11.
    void tick(float seconds) { Events::raise(Events::FactionBattleUpdate{.seconds = seconds}); }

    // Collects requests over the whole test and is not emptied between steps, so the counts
    // expected below are totals since the test began.
    SentFrames sent;
};

// The page has to open on the request alone, before any answer. The answer is then played by
// writing the enrolment data and raising the event for its arrival, once for a player without a
// camp and once for one enrolled with the demons.
TEST_F(FactionTest, TheRequestOpensTheEnrolmentPageAndItsDataSetsTheCampButtons) {
    Events::raise(Events::CE_FACTION_BATTLE_REQUEST);
    UIFactionBattleEnroll* screen = logic->enrollScreen();
    ASSERT_NE(screen, nullptr) << "opened before the data comes";
    EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
    EXPECT_EQ(sent.of<Packets::CGFactionBattleEnrolldata>().size(), 1u);
    EXPECT_EQ(logic->page(), UIFactionBattleLogic::kEnrol);
    EXPECT_TRUE(screen->enrollNode->isVisible());
    EXPECT_FALSE(screen->historyNode->isVisible());
    EXPECT_FALSE(screen->enrollBtn->isEnabled()) << "the shown page's button is off";

    struct Case {
        std::uint8_t enrolled;
        int camp;
        const char* tip;
    };
    for (const Case& c :
         {Case{0, 0, "Choose a camp for the coming war."},
          Case{1, 2, "Your camp is set for the coming war, or the war is being fought. Wait for the next call."}}) {
        // The data must be in place before the event is raised, because the screen is read
        // straight after it.
        enrolment()->enrolState = c.enrolled;
        enrolment()->setFlag(c.camp);
        Events::raise(Events::FactionBattleEnrollDataReceived{.kind = 1});
        EXPECT_EQ(screen->tip->string(), c.tip);
        EXPECT_EQ(screen->angelBtn->isEnabled(), c.enrolled == 0);
        EXPECT_EQ(screen->randomBtn->isEnabled(), c.enrolled == 0);
        EXPECT_EQ(screen->joinedNone->isVisible(), c.camp == 0);
        EXPECT_EQ(screen->joinedDemon->isVisible(), c.camp == 2);
    }
    const auto shop = engine::makeRef<EventProbe>();
    // The probe stands in for the shop: it records the parameter of the request, so the test can
    // see which shop was asked for without opening one.
    Events::EventInterface::PushCallbackEvent(Events::CE_SHOP_REQUEST, shop.get(), &EventProbe::onEvent);
    logic->onClickButtonCallBack_UIFactionBattleShopBtn(nullptr, {});
    ASSERT_EQ(shop->seen.size(), 1u);
    EXPECT_EQ(shop->seen[0].i0, UIFactionBattleLogic::kCampShop) << "the camp war's shop, whatever the page";
    // The subscription was made with a plain pointer, so it is removed while the reference still
    // keeps the probe alive.
    Events::EventInterface::DelCallbackEventByObject(shop.get());
    // The last case above left the player enrolled, which is the state this press depends on.
    logic->onClickButtonCallBack_UIFactionBattleEnrollAngelBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGFactionBattleEnroll>().empty()) << "an enrolled player's buttons do nothing";
}

// Two presses take different paths. Without a camp the press only opens a question, and the
// request leaves from onEnrollok; with a camp already set the request leaves at once and no
// question appears.
TEST_F(FactionTest, ANewcomerConfirmsTheCampAndAPlayerWithACampIsEnrolledAtOnce) {
    logic->showUIFactionBattleEnroll();
    logic->onClickButtonCallBack_UIFactionBattleEnrollRandomBtn(nullptr, {});
    ASSERT_NE(UITips2::shown(), nullptr);
    EXPECT_NE(UITips2::shown()->text->string().find("the camp that needs you most"), std::string::npos);
    EXPECT_TRUE(sent.of<Packets::CGFactionBattleEnroll>().empty()) << "nothing before the confirmation";
    // Plays the player's yes. The boxed value is the chosen camp, here 0 for the random choice,
    // and it arrives unchanged as the camp of the first request.
    logic->onEnrollok(engine::box(0));
    // Closes the first question by hand; otherwise the check below that the second press opens
    // none would find this one still shown.
    UITips2::hideUI();
    enrolment()->setFlag(1);
    logic->onClickButtonCallBack_UIFactionBattleEnrollDemonBtn(nullptr, {});
    EXPECT_EQ(UITips2::shown(), nullptr);
    const auto enrolled = sent.of<Packets::CGFactionBattleEnroll>();
    ASSERT_EQ(enrolled.size(), 2u);
    EXPECT_EQ(enrolled[0].camp, 0);
    EXPECT_EQ(enrolled[1].camp, 2) << "the server, not the client, keeps the camp";
}

// Wars are added oldest first while the table shows them newest first, so row 0 is the last one
// added. The three cover a draw, a demon win and a war that has not been fought.
TEST_F(FactionTest, HistoryRowsShowTheNewestWarFirstWithTheButtonsOfTheWarThatCanBeWatched) {
    addWar(2, 2, 100, 80, 30, 1, 1);  // a draw
    addWar(2, 0, 100, 80, 30, 1, 2);  // the demons won
    addWar(0, 2, 20, 18, 0, 1, 2);    // being called
    logic->showUIFactionBattleEnroll();
    logic->onClickButtonCallBack_UIFactionBattleEnrollHistoryBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGFactionBattleHistorydata>().size(), 1u);
    UIFactionBattleEnroll* screen = logic->enrollScreen();
    ASSERT_EQ(rows(screen->history), 3u);
    EXPECT_EQ(screen->angelCount->string(), "1") << "the newest war's wins";
    EXPECT_EQ(screen->demonCount->string(), "2");

    auto* newest = row<UIFactionBattleEnrollTableView>(screen->history, 0);
    ASSERT_NE(newest, nullptr);
    // The number agrees with the row's win totals, 1 + 2 = 3, plus one for the war not yet
    // decided. The fought war below has the same totals without the extra one and is number 3.
    EXPECT_EQ(newest->count->string(), "War 4") << "a war being called counts one more";
    EXPECT_EQ(newest->flag->string(), "Enrolling");
    EXPECT_FALSE(newest->checkBtn->isVisible());
    EXPECT_FALSE(newest->lookBtn->isVisible());
    EXPECT_EQ(newest->angelResult->string(), "") << "no result before the fight";
    EXPECT_EQ(newest->demonResult->string(), "");
    // The row does hold numbers, 20 angels and 18 demons with no survivors, and counted like a
    // finished war they would show as 18 and 20 deaths. The state has to suppress them.
    for (engine::Label* figure : {newest->angelKills.get(), newest->demonKills.get(), newest->angelDeaths.get(),
                                  newest->demonDeaths.get()})
        EXPECT_EQ(figure->string(), "0") << "no kills or deaths before the fight";

    auto* lastFought = row<UIFactionBattleEnrollTableView>(screen->history, 1);
    EXPECT_EQ(lastFought->count->string(), "War 3");
    EXPECT_EQ(lastFought->flag->string(), "Ended");
    EXPECT_TRUE(lastFought->checkBtn->isVisible()) << "the war before one being called can be watched";
    EXPECT_TRUE(lastFought->contentBtn->isVisible());
    EXPECT_EQ(lastFought->angelResult->string(), "Defeat");
    EXPECT_EQ(lastFought->demonResult->string(), "Victory");
    // The demons won with 30 of 80 left, so 50 demons fell to the angels.
    EXPECT_EQ(lastFought->angelKills->string(), "50");
    EXPECT_EQ(lastFought->demonDeaths->string(), "50");

    auto* oldest = row<UIFactionBattleEnrollTableView>(screen->history, 2);
    // The buttons belong only to the war directly before the one being called; an older finished
    // war shows its result without them.
    EXPECT_FALSE(oldest->checkBtn->isVisible());
    EXPECT_EQ(oldest->angelResult->string(), "Draw");
    EXPECT_EQ(oldest->demonResult->string(), "Draw");
    EXPECT_EQ(oldest->angelKills->string(), "80") << "a draw counts as the angels' win";
    EXPECT_EQ(oldest->angelDeaths->string(), "70");

    logic->onClickButtonCallBack_UIFactionBattleEnrollTableViewCheckBtn(nullptr, {});
    logic->onClickButtonCallBack_UIFactionBattleEnrollTableViewContentBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGFactionBattleSituation>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGFactionBattleEnrollPersonal>().size(), 1u);
}

// Follows one war from data that arrives too early, through two steps, to its end and a replay.
// Step times are in milliseconds, and the three lists run in parallel: entry n of the survivors
// belongs to entry n of the times.
TEST_F(FactionTest, TheClockWaitsForTheHistoryFollowsItsStepsAndAFallenCampEndsTheWar) {
    war()->setGodAmount(100);
    war()->setDemonAmount(80);
    war()->setGodSurvivalAmount(100);
    war()->setDemonSurvivalAmount(80);
    // A history that comes before the battlefield waits for it.
    war()->processTimes = {20'000, 30'000};
    war()->godSurvivors = {50, 0};
    war()->demonSurvivors = {40, 35};
    Events::raise(Events::CE_FACTION_BATTLE_SITUATION_RECEIVED);
    EXPECT_EQ(war()->historyIndex, 0u);

    Events::raise(Events::CE_FACTION_BATTLE_SHOW);
    UIFactionBattle* field = logic->battleScreen();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->unbound().empty()) << field->unbound().front();
    // An army has 300 teams whatever the size of its camp: 100 angels and 80 demons field the same
    // number.
    EXPECT_EQ(logic->angelTeams(), 300u);
    EXPECT_EQ(logic->demonTeams(), 300u);
    EXPECT_FALSE(field->reportNode->isVisible());
    EXPECT_EQ(field->time->string(), "15:00");
    EXPECT_EQ(field->angelPeople->string(), "100/100");
    ASSERT_EQ(logic->reportLines().size(), 1u);

    tick(1.1f);
    EXPECT_EQ(field->time->string(), "14:59") << "the first second passes";
    // The clock goes from 1 to 20 here, not to 2, because it takes over the time of the step being
    // applied. The display counts down from 15 minutes, so 20 seconds leave 14:40.
    tick(1.1f);  // the step is due: it is applied
    EXPECT_EQ(logic->elapsedSeconds(), 20);
    EXPECT_EQ(field->time->string(), "14:40");
    EXPECT_EQ(field->angelPeople->string(), "50/100");
    // The percentage is cut, not rounded: 50 / 90 is 55.56 and shows as 55. The demons' 45 is the
    // rest to 100, so the two still add up.
    EXPECT_EQ(field->angelPercent->string(), "55%") << "50 of 90 survivors";
    EXPECT_EQ(field->demonPercent->string(), "45%");
    ASSERT_EQ(logic->reportLines().size(), 2u);
    EXPECT_EQ(logic->reportLines()[1],
              "00:20 The Order has lost 50 and holds 50; the Marches have lost 40 and hold 40.");
    // Later steps are waited for second by second: ten calls take the clock from 20 to 30, the
    // second step's time, and the call after them applies it.
    for (int s = 0; s < 10; ++s) tick(1.1f);
    EXPECT_EQ(logic->elapsedSeconds(), 30);
    EXPECT_FALSE(logic->warOver()) << "the step is applied on the second after its own";
    tick(1.1f);
    EXPECT_TRUE(logic->warOver()) << "no angel is left";
    ASSERT_NE(logic->resultScreen(), nullptr);
    EXPECT_EQ(field->angelPercent->string(), "0%");
    EXPECT_FALSE(field->angelBarDie->isVisible());
    const int elapsed = logic->elapsedSeconds();
    tick(5);
    EXPECT_EQ(logic->elapsedSeconds(), elapsed) << "nothing moves after the war";

    // Check asks for the battlefield's report once a visit, and shows the panel each time.
    logic->onClickButtonCallBack_UIFactionBattleCheckBtn(nullptr, {});
    logic->onClickButtonCallBack_UIFactionBattleReportCloseBtn(nullptr, {});
    logic->onClickButtonCallBack_UIFactionBattleCheckBtn(nullptr, {});
    EXPECT_TRUE(field->reportNode->isVisible());
    EXPECT_EQ(sent.of<Packets::CGFactionOpenBattlefield>().size(), 1u);

    // Look replays the war from its start.
    logic->onClickButtonCallBack_UIFactionBattleResultLookBtn(nullptr, {});
    EXPECT_EQ(logic->resultScreen(), nullptr);
    EXPECT_FALSE(logic->warOver());
    EXPECT_EQ(war()->historyIndex, 0u);
    EXPECT_EQ(logic->angelTeams(), 300u);
    // Two armies of 300 make 600. Had the replay kept the old teams beside the new ones, the count
    // would be 1200.
    EXPECT_EQ(world::FightManager::getInstance().teams().size(), 600u) << "the first armies have left the field";
    world::FightManager::getInstance().reinitAI();
}

// A war watched while it runs: the steps the server appends after the last one it sent move the survivors at their
// own second.
TEST_F(FactionTest, StepsAppendedLiveAfterTheLastAreAppliedAtTheirSecond) {
    war()->setGodAmount(100);
    war()->setDemonAmount(80);
    war()->setGodSurvivalAmount(100);
    war()->setDemonSurvivalAmount(80);
    // Only one step is known at the start, so the clock runs past the end of the list and must
    // still notice entries that are added later.
    war()->processTimes = {20'000};
    war()->godSurvivors = {50};
    war()->demonSurvivors = {40};
    Events::raise(Events::CE_FACTION_BATTLE_SHOW);
    UIFactionBattle* field = logic->battleScreen();
    ASSERT_NE(field, nullptr);
    tick(1.1f);
    tick(1.1f);
    ASSERT_EQ(field->angelPeople->string(), "50/100");
    // All three lists grow together, before the next tick, so the new time already has its
    // survivors when the controller reaches it.
    war()->processTimes.push_back(25'000);
    war()->godSurvivors.push_back(45);
    war()->demonSurvivors.push_back(38);
    // The clock stands at 20: five calls bring it to 25 and the sixth applies the step. The three
    // report lines are the opening one and one for each step.
    for (int s = 0; s < 6; ++s) tick(1.1f);
    EXPECT_EQ(field->angelPeople->string(), "45/100");
    EXPECT_EQ(logic->reportLines().size(), 3u);
    EXPECT_FALSE(logic->warOver());
    world::FightManager::getInstance().reinitAI();
}

// The first 150 teams are the front, ten columns of fifteen. Only a death there moves the others
// up and lowers the shown survivors; a death further back leaves the list as it was.
TEST_F(FactionTest, AFrontTeamsDeathClosesItsRowAndBringsAReplacementWhileTheCampHasSurvivors) {
    war()->setGodAmount(100);
    war()->setGodSurvivalAmount(100);
    war()->setDemonAmount(80);
    war()->setDemonSurvivalAmount(80);
    Events::raise(Events::CE_FACTION_BATTLE_SHOW);
    // By id: the fallen team's sprite goes back to the fight's pool, and the replacement may take it up.
    const auto ids = [this] {
        std::vector<int> teams;
        for (const world::BaseSprite* team : logic->teams(true)) teams.push_back(team->getID());
        return teams;
    };
    const std::vector<int> before = ids();
    ASSERT_EQ(before.size(), 300u);
    // A team stands in for its fallen soldier: the death is told by the team's own id.
    logic->endDeath(before[200], world::kMonsterTeam);
    EXPECT_EQ(ids(), before) << "behind the first 150 nothing changes";
    EXPECT_EQ(logic->shownSurvivors(true), 100);

    // Position 1 is in the first column, and the team behind it stands fifteen places later. Thus
    // 16 moves to 1 and 31 to 16, while neighbours such as position 0 stay where they are.
    logic->endDeath(before[1], world::kMonsterTeam);
    const std::vector<int> after = ids();
    ASSERT_EQ(after.size(), 300u) << "a replacement joins at the end";
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[16]) << "the team behind the gap steps up";
    EXPECT_EQ(after[16], before[31]);
    EXPECT_EQ(std::count(after.begin(), after.end(), before[1]), 0);
    EXPECT_EQ(std::count(before.begin(), before.end(), after.back()), 0) << "the replacement is new";
    EXPECT_EQ(world::FightManager::getInstance().getCurrentMonster(before[1]), nullptr) << "the fallen left the fight";
    EXPECT_EQ(logic->shownSurvivors(true), 99) << "the shown survivors fall with the dead";
    EXPECT_EQ(logic->battleScreen()->angelPeople->string(), "99/100");
    EXPECT_EQ(logic->teams(false).size(), 300u) << "the other army is untouched";
    world::FightManager::getInstance().reinitAI();
}

TEST_F(FactionTest, OnlyTheFrontTeamsAreSetAgainstEachOtherAndOnlyTeamsBehindTheFrontSpeak) {
    // The battlefield's own map, so that every team has its soldier.
    world::GameMap::getInstance()->initData(kBattlefieldScene, {16, 16});
    war()->setGodAmount(100);
    war()->setGodSurvivalAmount(100);
    war()->setDemonAmount(80);
    war()->setDemonSurvivalAmount(80);
    Events::raise(Events::CE_FACTION_BATTLE_SHOW);
    const auto& angels = logic->teams(true);
    const auto& demons = logic->teams(false);
    ASSERT_EQ(angels.size(), 300u);
    ASSERT_EQ(demons.size(), 300u);
    const auto indexIn = [](const std::vector<world::BaseSprite*>& list, const world::BaseSprite* team) {
        // A team that is not in the list gives the list's size, 300 here, which also fails the
        // check against 150. A partner from the wrong army is therefore caught by the same
        // comparison.
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), team) - list.begin());
    };
    // A few rounds of pairing and talking, each a little over the longest interval.
    std::size_t paired = 0, spoke = 0;
    for (int round = 0; round < 4; ++round) {
        tick(2.1f);
        for (const bool angel : {true, false}) {
            const auto& own = angel ? angels : demons;
            const auto& other = angel ? demons : angels;
            for (std::size_t i = 0; i < own.size(); ++i) {
                // The enemy is read only when the team says it has one; otherwise it counts as
                // unpaired.
                const world::BaseSprite* enemy = own[i]->getIsEnemy() ? own[i]->getEnemy() : nullptr;
                if (enemy) {
                    ++paired;
                    EXPECT_LT(i, 150u) << "a team behind the front fights nobody";
                    EXPECT_LT(indexIn(other, enemy), 150u) << "the partner is a front team of the other army";
                }
                const world::BaseSprite* leader = own[i]->getLeader();
                if (leader && !leader->talkText().empty()) {
                    ++spoke;
                    EXPECT_GE(i, 150u) << "the front fights, the teams behind it speak";
                }
            }
        }
    }
    // The checks inside the loop run only for teams that fight or speak, so they would pass if
    // none did. These two counts make sure both happened.
    EXPECT_GT(paired, 0u);
    EXPECT_GT(spoke, 0u);
    world::FightManager::getInstance().reinitAI();
}

TEST_F(FactionTest, KillReportsComeAsTheClockPassesThemNewestAtTheBottom) {
    war()->battlefield.a = {0, 1'000, 60'000};
    war()->battlefield.b = {1, 0, 1};
    war()->battlefield.c = war()->battlefield.d = war()->battlefield.f = war()->battlefield.g = {0, 0, 0};
    war()->battlefield.e = {"Brand", "Quill", "Hilde"};
    war()->battlefield.h = {"Xara", "Osric", "Freya"};
    Events::raise(Events::CE_FACTION_BATTLE_SHOW);
    // Called directly so that the report for second 0 is seen before any tick. The other line is
    // the one written when the battlefield opened.
    logic->updateBattlefield();
    ASSERT_EQ(logic->reportLines().size(), 2u) << "the first report is due at once";
    EXPECT_EQ(logic->reportLines()[1], "00:00 [Order of the Moor] Xara fell to [Free Marches] Brand.");
    tick(1.1f);
    tick(1.1f);
    ASSERT_EQ(logic->reportLines().size(), 3u) << "the second report's second has come, the third's not";
    EXPECT_EQ(logic->reportLines()[2], "00:01 [Free Marches] Osric fell to [Order of the Moor] Quill.");
    UIFactionBattle* field = logic->battleScreen();
    EXPECT_EQ(rows(field->reports), 3u);
    // The table runs opposite to the list: its row 0 holds the last line added.
    EXPECT_EQ(row<UIFactionBattleTableView>(field->reports, 0)->label->string(), logic->reportLines()[2]);
    world::FightManager::getInstance().reinitAI();
}

TEST_F(FactionTest, ReportsListRecordsTheirHeroesFourToARowAndAHerosBeatenAndKiller) {
    const auto record = [](int number, std::vector<int> heroes) {
        FactionEnrollData::HeroReport report;
        report.number = number;
        report.first = heroes;
        // Gives every hero an entry in the second list as well, since the two lists are read side
        // by side.
        report.second.assign(heroes.size(), 12);
        return report;
    };
    enrolment()->heroReports = {record(3, {}), record(8, {10005, 10006, 10007, 10008, 10009})};
    enrolment()->setWarWinAmount(2);
    enrolment()->setWarAmount(5);
    Events::raise(Events::CE_FACTION_BATTLE_PLAYER_REPORT_SHOW);
    UIFactionBattlePlayerReport* report = logic->playerReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->unbound().empty()) << report->unbound().front();
    EXPECT_EQ(report->wins->string(), "2/5");
    ASSERT_EQ(rows(report->records), 2u);
    EXPECT_EQ(row<UIFactionBattlePlayerReportScrollView2>(report->records, 1)->name->string(), "Record 8");
    struct Case {
        int index;
        unsigned rows;
        int iconsInLastRow;
    };
    // Heroes are laid out four to a row, so five need two rows with a single icon in the last. A
    // record without heroes still has one row, with no icon shown.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 2, 1}}) {
        logic->selectBattlePlayerItem(c.index);
        ASSERT_EQ(rows(report->heroes), c.rows) << c.index;
        auto* last = row<UIFactionBattlePlayerReportScrollView>(report->heroes, c.rows - 1);
        int shown = 0;
        for (UICharacterClickSlider* icon : last->icons) shown += icon->isVisible();
        EXPECT_EQ(shown, c.iconsInLastRow) << c.index;
    }
    // The loop left record 1 selected, and there are only two records, so index 5 is out of range
    // and must change nothing.
    logic->selectBattlePlayerItem(5);
    EXPECT_EQ(logic->selectedRecord(), 1) << "no such record: the choice stays";
    auto* first = row<UIFactionBattlePlayerReportScrollView>(report->heroes, 0);
    // The third icon of the first row is the third hero of the selected record, 10007.
    logic->onClickChoiceFollower(first->icons[2]);
    const auto asked = sent.of<Packets::CGFactionBattleEnrollFollower>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].number, 8) << "the record's id, not its place";
    EXPECT_EQ(asked[0].followerId, 10007);

    enrolment()->setFollowerId(10005);
    // Entries are separated by commas, each an owner's name and a hero id joined by a star. The
    // middle one has no star and gives no line, so the three lines are the two beaten heroes and
    // then the killer.
    enrolment()->setEliminateFollowerIds("Quill*10006,nobody,Xara*10007");
    enrolment()->setKillerCharacterName("Freya");
    enrolment()->setKillerFollowerId(10008);
    Events::raise(Events::CE_FACTION_BATTLE_FOLLOWER_REPORT_SHOW);
    UIFactionBattlePlayerReportContent* hero = logic->followerReport();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->kills->string(), "3");
    const auto lines = logic->followerReportLines();
    ASSERT_EQ(lines.size(), 3u) << "an entry without its hero is left out; the killer comes last";
    EXPECT_EQ(lines[0], "Ivo Thorne beat Quill's " + DBManager::getInstance()->queryCharacter(10006)->name + ".");
    EXPECT_NE(lines[2].find("fell to Freya's"), std::string::npos) << lines[2];
    EXPECT_NE(report, nullptr) << "both reports stay open together";
    EXPECT_NE(logic->playerReport(), nullptr);

    // A reported hero without a character row leaves the hero report unfilled.
    enrolment()->setFollowerId(99999);
    enrolment()->setEliminateFollowerIds("Quill*10006");
    // A value that appears nowhere else in the test: if it showed up in the report, the report
    // would have been filled in spite of the unknown hero.
    enrolment()->setMaxHarm(4242);
    Events::raise(Events::CE_FACTION_BATTLE_FOLLOWER_REPORT_SHOW);
    EXPECT_EQ(hero->kills->string(), "3");
    EXPECT_NE(hero->hurt->string(), "4242");
}

// The same event plays two parts. The first one after leaving through this button only sends the
// request and opens nothing; the second, standing for the server's answer, opens the report.
TEST_F(FactionTest, TheResultsReportButtonAsksForTheReportOnceTheTownIsBack) {
    Events::raise(Events::CE_FACTION_BATTLE_SHOW);
    logic->showWarOver();
    logic->onClickButtonCallBack_UIFactionBattleResultReportBtn(nullptr, {});
    EXPECT_EQ(logic->battleScreen(), nullptr);
    EXPECT_EQ(logic->resultScreen(), nullptr);
    EXPECT_EQ(sent.of<Packets::CGFactionBattleBack>().size(), 1u);
    Events::raise(Events::CE_FACTION_BATTLE_PLAYER_REPORT_SHOW);  // the town runs its queued opening
    EXPECT_EQ(logic->playerReport(), nullptr);
    EXPECT_EQ(sent.of<Packets::CGFactionBattleEnrollPersonal>().size(), 1u);
    Events::raise(Events::CE_FACTION_BATTLE_PLAYER_REPORT_SHOW);  // the answer's
    EXPECT_NE(logic->playerReport(), nullptr);
    world::FightManager::getInstance().reinitAI();
}

TEST_F(FactionTest, EveryWayOutOfTheBattlefieldGoesHomeAndTellsTheServer) {
    using Leave = void (*)(UIFactionBattleLogic*);
    struct Case {
        Leave button;
        bool sceneOver;  // the fight stops at once: no frame reaches the battlefield after
    };
    for (const Case& c :
         {Case{[](UIFactionBattleLogic* l) { l->onClickButtonCallBack_UIFactionBattleReturnBtn(nullptr, {}); }, true},
          Case{[](UIFactionBattleLogic* l) { l->onClickButtonCallBack_UIFactionBattleResultCloseBtn(nullptr, {}); },
               false},
          Case{[](UIFactionBattleLogic* l) { l->onClickButtonCallBack_UIInstanceVictoryBtn(nullptr, {}); }, false}}) {
        // The first case leaves this flag set, and DataManager is shared by all passes, so without
        // the reset the later cases would read a stale true.
        DataManager::getInstance()->setSceneOver(false);
        // Requests add up over the passes, so each one is measured against the count before it and
        // must add exactly one.
        const std::size_t before = sent.of<Packets::CGFactionBattleBack>().size();
        Events::raise(Events::CE_FACTION_BATTLE_SHOW);
        logic->showWarOver();
        c.button(logic);
        EXPECT_EQ(logic->battleScreen(), nullptr);
        EXPECT_EQ(logic->resultScreen(), nullptr);
        EXPECT_EQ(logic->reportLines().size(), 0u);
        EXPECT_EQ(sent.of<Packets::CGFactionBattleBack>().size(), before + 1);
        EXPECT_EQ(DataManager::getInstance()->getSceneOver(), c.sceneOver);
        // Done in every pass, because each one opens the battlefield anew and builds its armies
        // again.
        world::FightManager::getInstance().reinitAI();
    }
}

}  // namespace
