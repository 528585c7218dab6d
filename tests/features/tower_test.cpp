/*
 * Checks the tower's page arithmetic directly, then drives the instance logic through tower
 * floors, fastest clears, rankings, victories and idle runs. The fixture stands in for the server:
 * it fills a data object, hangs it on an event parameter and raises the event, after which a test
 * runs frames and reads the screens the logic holds. Player actions are made by calling the
 * logic's own handlers, and the packets they cause are read back from the sent frames. Those
 * frames pile up over a whole test, so a loop that counts packets has to allow for its earlier
 * passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instance_results.h"
#include "game/features/instances/instances_feature.h"
#include "game/features/instances/tower_map.h"
#include "game/protocol/instance.h"
#include "game/protocol/tower.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"
#include "tests/features/reward_line.h"
#include "tests/ui/pack_fixture.h"

namespace {

// The counts sit on both sides of the page edges. The summit has page 0 to itself and the floors
// below it go ten to a page, so 11 floors still fit two pages (10 and the summit), while 41 need
// five.
TEST(TowerMap, PagesHoldEveryFloorOnceWhateverTheCount) {
    for (const int floors : {1, 9, 10, 11, 40, 41, 45, 95, 100, 101, 150}) {
        const int pages = TowerMap::pageCount(floors);
        // One counter per floor, indexed from 0. A floor that no gate carries would leave 0 here,
        // and a floor found on two pages would leave 2.
        std::vector<int> seen(static_cast<std::size_t>(floors), 0);
        for (int page = 0; page < pages; ++page) {
            for (int gate = 0; gate < TowerMap::kGatesPerPage; ++gate) {
                const int floor = TowerMap::floorOfGate(page, gate, floors);
                // Empty gates are normal: the summit page fills only its last gate, and a partly
                // filled page has none above its highest floor.
                if (floor == TowerMap::kNoFloor) continue;
                // These two stop the test rather than note a failure, because the floor is the
                // index of the write that follows.
                ASSERT_GE(floor, 0);
                ASSERT_LT(floor, floors);
                ++seen[static_cast<std::size_t>(floor)];
                // The two mappings have to be inverses: the page that gave this floor is the page
                // the floor itself names.
                EXPECT_EQ(TowerMap::pageOfFloor(floor, floors), page) << floors << " floors, floor " << floor;
            }
        }
        for (int floor = 0; floor < floors; ++floor) {
            EXPECT_EQ(seen[static_cast<std::size_t>(floor)], 1) << floors << " floors, floor " << floor;
        }
        // The summit stands in the last gate of page 0 even when the tower has a single floor,
        // where it is floor 0.
        EXPECT_EQ(TowerMap::floorOfGate(0, TowerMap::kGatesPerPage - 1, floors), floors - 1) << "the summit";
    }
}

// The page count is one for the summit plus the remaining floors in tens, rounded up: 45 floors
// leave 44, which take five pages, so six in all. With one floor the lowest page is the summit
// page too, so its drawing is 4 and not 1.
TEST(TowerMap, ShapesOfSomeTowers) {
    struct Case {
        int floors, pages, lowestDrawing;
    };
    for (const Case& c : {Case{100, 11, 1}, Case{40, 5, 1}, Case{45, 6, 1}, Case{1, 1, 4}, Case{12, 3, 1}}) {
        EXPECT_EQ(TowerMap::pageCount(c.floors), c.pages) << c.floors;
        EXPECT_EQ(TowerMap::drawingOfPage(c.pages - 1, c.floors), c.lowestDrawing) << c.floors;
        EXPECT_EQ(TowerMap::drawingOfPage(0, c.floors), 4) << c.floors;
    }
    // An empty tower has no pages at all, not even one for a summit.
    EXPECT_EQ(TowerMap::pageCount(0), 0);
    // 100 floors: the summit is floor 100, page 1 holds 91-99, page 10 floors 1-10.
    EXPECT_EQ(TowerMap::floorOfGate(1, 0, 100), 90);
    // Gates and floors both count from 0, so the result is one less than the number a player
    // reads: gate 0 of page 10 gives 0 for floor 1.
    EXPECT_EQ(TowerMap::floorOfGate(10, 0, 100), 0);
    EXPECT_EQ(TowerMap::floorOfGate(10, 9, 100), 9);
    // Pages 1 and 2 are both middle pages of this tower, yet they take different drawings.
    EXPECT_EQ(TowerMap::drawingOfPage(1, 100), 3);
    EXPECT_EQ(TowerMap::drawingOfPage(2, 100), 2);
    // 45 floors: the summit is floor 45, page 1 holds 41-44 and nothing above them.
    EXPECT_EQ(TowerMap::floorOfGate(1, 3, 45), 43);
    EXPECT_EQ(TowerMap::floorOfGate(1, 4, 45), TowerMap::kNoFloor);
}

// The first value is a count of open floors, so the page wanted is that of the floor at count
// minus one. With 11 open of 100 that is index 10, on page 9; with 10 open it is index 9, still on
// page 10. Nothing open shows the lowest page, and a count beyond the tower, 200 of 45, stops at
// the summit.
TEST(TowerMap, TheMapShowsTheHighestOpenFloor) {
    struct Case {
        int open, floors, page;
    };
    for (const Case& c :
         {Case{0, 100, 10}, Case{1, 100, 10}, Case{10, 100, 10}, Case{11, 100, 9}, Case{100, 100, 0}, Case{99, 100, 1},
          Case{43, 45, 1}, Case{45, 45, 0}, Case{44, 45, 1}, Case{5, 45, 5}, Case{200, 45, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(TowerMap::pageToShow(c.open, c.floors), c.page) << c.open << " of " << c.floors;
    }
}

// Digits come highest first, inner and trailing zeros included, and 0 itself yields one digit
// rather than an empty list.
TEST(TowerMap, FloorNumbersKeepAllTheirDigits) {
    EXPECT_EQ(TowerMap::digitsOf(7), (std::vector<int>{7}));
    EXPECT_EQ(TowerMap::digitsOf(10), (std::vector<int>{1, 0}));
    EXPECT_EQ(TowerMap::digitsOf(100), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(TowerMap::digitsOf(0), (std::vector<int>{0}));
}

// Digits by drawing (1 the lowest page, 2 and 3 the middle ones, 4 the summit), gate and floor number.
TEST(TowerMap, EachGateTagsItsDigitsAndOnlyNumbersThatFitTheirPageHaveAny) {
    using D = TowerMap::GateDigit;
    struct Case {
        int drawing, gate, number;
        // The digits expected in reading order, each with its value, its tag and its offset. The
        // offsets spread evenly about zero: 0 for one digit, -0.5 and 0.5 for two, -1, 0 and 1 for
        // three.
        std::vector<D> digits;
    };
    // Off the summit a tag is a series of thousands plus the gate. Floor 10 on the lowest drawing
    // takes 8009 and 7009, while two digits on a middle page take the 9000 and 8000 series. A
    // number with the wrong count of digits for its page, such as 100 on drawing 2 or 45 on the
    // summit, gives an empty list, and so does drawing 0.
    for (const Case& c : {Case{1, 0, 1, {D{1, 9000, 0}}}, Case{1, 6, 7, {D{7, 9006, 0}}},
                          Case{1, 9, 10, {D{1, 8009, -0.5f}, D{0, 7009, 0.5f}}},
                          Case{2, 0, 11, {D{1, 9000, -0.5f}, D{1, 8000, 0.5f}}},
                          Case{3, 4, 45, {D{4, 9004, -0.5f}, D{5, 8004, 0.5f}}},
                          Case{2, 9, 90, {D{9, 9009, -0.5f}, D{0, 8009, 0.5f}}}, Case{2, 9, 100, {}},
                          Case{3, 2, 103, {}}, Case{4, 9, 100, {D{1, 7000, -1}, D{0, 6000, 0}, D{0, 5000, 1}}},
                          Case{4, 9, 45, {}}, Case{0, 0, 5, {}}}) {
        EXPECT_EQ(TowerMap::gateDigits(c.drawing, c.gate, c.number), c.digits)
            << "drawing " << c.drawing << " gate " << c.gate << " floor " << c.number;
    }
    // These are the tags a gate has places for, used or not: gate 9 of the lowest drawing has
    // three, although floor 10 fills only two of them.
    EXPECT_EQ(TowerMap::gateDigitTags(1, 9), (std::vector<int>{9009, 8009, 7009}));
    EXPECT_EQ(TowerMap::gateDigitTags(2, 3), (std::vector<int>{9003, 8003}));
    EXPECT_EQ(TowerMap::gateDigitTags(4, 9), (std::vector<int>{7000, 6000, 5000}));
}

class TowerTest : public InstanceFeatureTest<UIInstanceLogic> {
public:
    // Opens the tower with floors 1 to normalOpen, the first cleared of them holding 3 and the
    // rest 0. For example, 12 and 11 make floor 12 open but not yet won. The discount of 5 set
    // here is what later turns a floor's cost of 6 into 5.
    void openTower(int normalOpen, int cleared) {
        engine::Ref<BabelData> babel = BabelData::create();
        babel->setSpDiscount(5);
        babel->setNextUpdateTime(3);
        for (int i = 0; i < normalOpen; ++i) {
            babel->normalFloors.push_back({std::int16_t(i + 1), std::uint8_t(i < cleared ? 3 : 0), 0});
        }
        Events::EVENTPARAM param;
        param.obj180 = babel;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_BABEL_SHOW, &param);
        frame();
    }
    // The server's answer of a floor's fastest clears; by default the tower's, with nobody on it.
    static void receiveFastestClears(engine::Ref<InstanceSpeedData> speed = nullptr) {
        // Type 6 leads the answer to the tower's panel; another type can lead to the separate
        // ranking screen. No frame is run here, so a caller runs its own before reading what is
        // shown.
        if (!speed) {
            speed = InstanceSpeedData::create();
            speed->setType(6);
        }
        Events::EVENTPARAM param;
        param.obj180 = speed;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_SPEED_RANKING_RECEIVED, &param);
    }
    // The first section's panel at its second chapter, with stamina to spare.
    void openSecondChapterBar() {
        // The stamina goes in before the event, so the panel already finds it when it opens.
        DataManager::getInstance()->getPlayerData(true)->setNowSp(60);
        Events::EVENTPARAM bar;
        bar.i0 = 1;
        bar.i4 = UIInstanceLogic::kNormal;
        bar.i8 = 301;
        bar.i12 = 600002;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_SHOW, &bar);
    }
    // An idle run's win over the second chapter, paying these goods, as its result arrives.
    UIInstanceResult* idleWin(std::vector<int> goods, std::vector<int> counts) {
        // Goods and counts are parallel lists, entry i of one belonging to entry i of the other,
        // so a caller passes equal lengths. What comes back is the logic's current result screen,
        // which the tests check for null before using.
        engine::Ref<InstanceResultData_GuaJi> result = InstanceResultData_GuaJi::create();
        result->setChapterId(600002);
        result->setIsWin(true);
        result->rewardIds = std::move(goods);
        result->rewardCounts = std::move(counts);
        Events::EVENTPARAM shown;
        // The outcome travels twice, here and in the result's own flag, and the two should agree;
        // a loss sends 0.
        shown.i0 = 1;
        shown.obj184 = result;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_GUAJI_RESULT_SHOW, &shown);
        frame();
        return logic->idleResult();
    }
    // The first floor's victory, as its verdict arrives, with the player holding that much stamina.
    void winFirstFloor(int stamina) {
        // Stamina, scene type and current instance are set before the verdict is raised, because
        // the victory screen decides from the stamina whether its countdown starts.
        DataManager* data = DataManager::getInstance();
        data->getPlayerData(true)->setNowSp(stamina);
        data->setSceneType(6);
        data->setInstanceId(700201);
        engine::Ref<InstanceResultData> result = InstanceResultData::create();
        result->setInstanceId(700201);
        result->setIsUse(true);
        result->setStar(3);
        Events::EVENTPARAM param;
        param.i0 = 1;
        param.obj184 = result;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_RESULT_SHOW, &param);
        frame();
    }
    // Gives only the pages whose cells the map is using now, not the whole tower, so the answer
    // depends on where the map stands.
    std::vector<UITowerScrollView*> pages() const {
        std::vector<UITowerScrollView*> shown;
        for (const auto& cell : logic->tower()->map->usedCells()) {
            if (auto* page = rowOf<UITowerScrollView>(cell)) shown.push_back(page);
        }
        return shown;
    }

    // Keeps the packets of the whole test; nothing in this fixture empties it between the passes
    // of a loop.
    SentFrames sent;
};

TEST_F(TowerTest, OpenGatesCarryTheirFloorAndLockedOnesTakeNoTap) {
    openTower(12, 11);
    for (int i = 0; i < 60; ++i) frame();
    UITower* tower = logic->tower();
    ASSERT_NE(tower, nullptr);
    // The streamed front() is evaluated only when the expectation fails, so it never reads an
    // empty list.
    EXPECT_TRUE(tower->unbound().empty()) << tower->unbound().front();
    EXPECT_FALSE(tower->normalBtn->isEnabled());
    EXPECT_TRUE(tower->hardBtn->isEnabled());
    bool sawTwelve = false;
    for (UITowerScrollView* page : pages()) {
        for (int n = 0; n < 3; ++n) {
            // A page holds the gates of several drawings side by side; those under a hidden node
            // are not on screen and would confuse the check.
            if (!page->nodes[n]->isVisible()) continue;
            for (const auto& gate : page->gates[n]) {
                if (!gate.button->isEnabled()) continue;
                // Tags count floors from 0, so 11 is floor 12. The flag keeps the loop honest:
                // without it, a map with no enabled gate in view would pass.
                sawTwelve = sawTwelve || gate.button->tag() == 11;
                EXPECT_LT(gate.button->tag(), 12);
            }
        }
    }
    EXPECT_TRUE(sawTwelve) << "the page of floor 12 is in view";

    // Floor 12's gate asks for its fastest clears; the answer opens the panel at the discounted, rounded-up cost.
    logic->selectTowerLevel(11);
    // Choosing a floor only sends a question. The id is 700200 plus the floor's number, so index
    // 11 asks for 700212.
    const auto asked = sent.of<Packets::CGInstanceCompeteSpeed>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].sceneType, 6);
    EXPECT_EQ(asked[0].id, 700212);
    engine::Ref<InstanceSpeedData> speed = InstanceSpeedData::create();
    speed->setType(6);
    // Sixty-five seconds, which the panel has to show as 01:05.
    speed->setTime(65);
    speed->entries.push_back({0, "Brenna", 65, 1});
    receiveFastestClears(speed);
    frame();
    UITowerBar* bar = logic->towerBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->unbound().empty()) << bar->unbound().front();
    EXPECT_EQ(bar->title->string(), "Tower Floor 12");
    EXPECT_EQ(bar->costSp->string(), "5") << "6 x 5 / 6";
    EXPECT_EQ(bar->myTime->string(), "01:05");
    EXPECT_FALSE(bar->nextBtn->isVisible());
    // The battle goes to the same instance id the question named, so the panel must remember the
    // floor chosen before the answer came.
    logic->onClickButtonCallBack_UITowerBarBattleBtn(nullptr, {});
    const auto battles = sent.of<Packets::CGBabelBattle>();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].instanceId, 700212);
}

// A floor's experience and silver keep clear of their marks whatever their length.
TEST_F(TowerTest, AFloorsRewardFiguresKeepClearOfTheirMarksAtAnyLength) {
    openTower(12, 11);
    logic->selectTowerLevel(11);
    receiveFastestClears();
    frame(60);  // the panel's opening zoom is over
    UITowerBar* bar = logic->towerBar();
    ASSERT_NE(bar, nullptr);
    // Each entry names a figure, its own mark and the mark that follows it; the silver is last in
    // the line, so it has null there. The callback lets the helper run frames.
    expectFiguresClearOfTheirMarks({{bar->exp, bar->expIcon, bar->goldIcon}, {bar->gold, bar->goldIcon, nullptr}},
                                   [this] { frame(); });
}

// Both answers arrive after the close button. If they opened their screens, a player who had left
// would get a panel with no tower behind it.
TEST_F(TowerTest, AnswersAfterTheTowerClosedOpenNothing) {
    openTower(1, 0);
    logic->selectTowerLevel(0);
    logic->onClickButtonCallBack_UITowerCloseBtn(nullptr, {});
    receiveFastestClears();
    engine::Ref<BabelRankingData> ranking = BabelRankingData::create();
    ranking->setType(1);
    Events::EVENTPARAM param;
    param.obj180 = ranking;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_BABEL_RANKING_RECEIVED, &param);
    frame();
    EXPECT_EQ(logic->towerBar(), nullptr);
    EXPECT_EQ(logic->towerRanking(), nullptr);
    EXPECT_EQ(DataManager::getInstance()->getTowerDifficultyType(), 1);
}

TEST_F(TowerTest, RanksAboveTenGetNumbersAndRewardRowsFollowTheFloors) {
    openTower(1, 0);
    engine::Ref<BabelRankingData> ranking = BabelRankingData::create();
    ranking->setType(2);
    // Ranks 1 to 12 on floors 40 down to 29: two more than the ten that get a cup, so both kinds
    // of row exist.
    for (int i = 0; i < 12; ++i) ranking->entries.push_back({i + 1, "Climber", std::int16_t(40 - i), 100001, 5});
    Events::EVENTPARAM param;
    param.obj180 = ranking;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_BABEL_RANKING_RECEIVED, &param);
    frame();
    UITowerRanking* screen = logic->towerRanking();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->hardBtn->isEnabled()) << "the answer's difficulty is shown";
    // The list opens at rank 1, so it is scrolled on until the rows past ten have cells; the
    // frames after it let the scroll run.
    screen->list->tableViewNextPage(7);
    for (int i = 0; i < 60; ++i) frame();
    int cups = 0, numbers = 0;
    for (const auto& cell : screen->list->usedCells()) {
        auto* row = rowOf<UITowerRankingScrollView>(cell);
        if (!row) continue;
        // Exactly one of the two shows: the cup up to rank 10, the number from 11 on.
        EXPECT_NE(row->cup->isVisible(), row->num->isVisible());
        if (row->cup->isVisible()) ++cups;
        if (row->num->isVisible()) {
            ++numbers;
            EXPECT_GT(std::atoi(row->num->string().c_str()), 10);
        }
    }
    // Both counters must move, or the loop above could pass without having met one kind of row.
    EXPECT_GT(cups, 0);
    EXPECT_GT(numbers, 0) << "ranks 11 and 12 are in view";

    logic->showUITowerReward(1);
    frame();
    UITowerReward* rewards = logic->towerReward();
    ASSERT_NE(rewards, nullptr);
    // Only one floor is open, yet there are ten rows: the list of rewards does not depend on the
    // player's progress.
    EXPECT_EQ(rewards->list->dataSource()->numberOfCellsInTableView(*rewards->list), 10u);
    for (const auto& cell : rewards->list->usedCells()) {
        auto* row = rowOf<UITowerRewardScrollView>(cell);
        if (!row) continue;
        EXPECT_TRUE(row->items[0]->isVisible());
        EXPECT_TRUE(row->items[2]->isVisible()) << "every tenth floor's reward has three goods";
    }
}

// The labels of a node's tree that a player sees, in drawing order.
std::vector<std::string> shownTexts(engine::Node* node) {
    // A null or hidden node ends the walk at once, so a visible label under a hidden parent is not
    // counted. A node's own text comes before those of its children.
    std::vector<std::string> texts;
    if (!node || !node->isVisible()) return texts;
    if (auto* label = dynamic_cast<engine::Label*>(node); label && !label->string().empty())
        texts.push_back(label->string());
    for (const auto& child : node->children()) {
        // The temporary list lives until the loop ends, so its strings can be moved out instead of
        // copied.
        for (std::string& text : shownTexts(child.get())) texts.push_back(std::move(text));
    }
    return texts;
}

// The fastest clears of an instance and of a tower floor: an empty list says so, and a long one builds only the rows
// in view, each showing its own entry wherever the list is scrolled.
TEST_F(TowerTest, FastestClearsSayWhenEmptyAndBuildOnlyTheRowsInView) {
    struct Case {
        int sceneType;
        int entries;
    };
    // Scene type 6 sends the answer to the tower's panel and 1 to the ranking screen; each is
    // tried empty and with 100 rows.
    for (const Case c : {Case{6, 0}, Case{6, 100}, Case{1, 0}, Case{1, 100}}) {
        SCOPED_TRACE(testing::Message() << "scene type " << c.sceneType << ", " << c.entries << " entries");
        openTower(1, 0);
        logic->selectTowerLevel(0);
        engine::Ref<InstanceSpeedData> speed = InstanceSpeedData::create();
        speed->setType(c.sceneType);
        // The rank is the entry's last value; the first is kept and not shown.
        for (int i = 0; i < c.entries; ++i) {
            // Rank r takes 59 + r seconds, from 60 for rank 1 to 159 for rank 100. A row that
            // mixes up two entries therefore shows a name or time that does not match its number.
            speed->entries.push_back({900000 + i, fmt::format("Climber {}", i + 1), 60 + i, i + 1});
        }
        receiveFastestClears(speed);
        frame();
        engine::Node* screen = nullptr;
        CustomTableView* list = nullptr;
        if (c.sceneType == 6) {
            screen = logic->towerBar();
            list = screen ? logic->towerBar()->ranking.get() : nullptr;
        } else {
            screen = logic->speedRanking();
            list = screen ? logic->speedRanking()->list.get() : nullptr;
        }
        ASSERT_NE(list, nullptr);
        if (c.sceneType != 6) {
            EXPECT_EQ(logic->speedRanking()->title->string(), Language::GetText(910238));
            EXPECT_EQ(logic->speedRanking()->desc->string(), Language::GetText(910240));
            // Pins the wording itself; the check on the title alone would also pass if the text
            // table held something else.
            EXPECT_EQ(Language::GetText(910238), "Fastest Clears");
        }
        const std::vector<std::string> texts = shownTexts(screen);
        const bool saysEmpty = std::find(texts.begin(), texts.end(), "No clears yet. Be the first!") != texts.end();
        ASSERT_EQ(list->dataSource()->numberOfCellsInTableView(*list), unsigned(c.entries));
        if (c.entries == 0) {
            EXPECT_TRUE(saysEmpty);
            EXPECT_TRUE(list->usedCells().empty());
        } else {
            // 400 / 60 is a little under 7, so eight cells leave room for rows cut off at both
            // edges.
            EXPECT_LE(list->usedCells().size(), 8u) << "a row of 60 points each, in a view of about 400";
            const auto shownRanks = [&] {
                std::vector<int> ranks;
                for (const auto& cell : list->usedCells()) {
                    auto* row = rowOf<UIInstanceRankingScrollView>(cell);
                    if (!row) continue;
                    const int rank = std::atoi(row->num->string().c_str());
                    EXPECT_EQ(row->name->string(), fmt::format("Climber {}", rank));
                    EXPECT_EQ(row->time->string(), clockText(59 + rank));
                    ranks.push_back(rank);
                }
                // Cells come in the table's own order, which need not be that of the ranks;
                // sorting puts the lowest first and the highest last.
                std::sort(ranks.begin(), ranks.end());
                return ranks;
            };
            EXPECT_EQ(shownRanks().front(), 1) << "the list opens at its top";
            // Reaching the end makes the table fill cells for other entries, which is where a row
            // could keep an old name or time.
            list->scrollToEdge(engine::ScrollEdge::Bottom);
            frame(2);
            EXPECT_EQ(shownRanks().back(), 100);
            EXPECT_LE(list->usedCells().size(), 8u);
        }
        // Either panel may be the one that opened, so both are closed before the next case begins.
        logic->onClickButtonCallBack_UITowerCloseBtn(nullptr, {});
        logic->hideUIInstanceRanking();
        frame();
    }
}

}  // namespace

namespace {

// The next floor costs 6, so 60 starts the countdown and 2 does not. The next button shows in both
// cases.
TEST_F(TowerTest, AFloorWonCountsDownToTheNextOneWhenItsStaminaIsThere) {
    for (const int stamina : {60, 2}) {
        winFirstFloor(stamina);
        ASSERT_NE(logic->victory(), nullptr);
        EXPECT_EQ(logic->nextTowerInstanceId(), 700202);
        EXPECT_TRUE(logic->victory()->nextBtn->isVisible());
        EXPECT_EQ(logic->victory()->countdown->isVisible(), stamina >= 6) << stamina;
        for (int tick = 0; tick < 10; ++tick) logic->autoBabelNext();
        // These are the packets of the whole test. The first pass sends one and the second must
        // add none, so both expect a size of 1.
        const auto joins = sent.of<Packets::CGBabelBattle>();
        if (stamina >= 6) {
            ASSERT_EQ(joins.size(), 1u);
            EXPECT_EQ(joins[0].instanceId, 700202);
            EXPECT_EQ(logic->victory(), nullptr);
        } else {
            EXPECT_EQ(joins.size(), 1u) << "no count runs without the stamina";
            // In the other branch joining the next floor has already closed the screen; here
            // nothing did, so it is closed by hand.
            logic->hideUIInstanceVictory();
        }
    }
}

}  // namespace

namespace {

// Counts how often a stamina offer is asked for, so a test can tell an offer made by itself from
// one the player pressed for.
class RechargeOffers : public engine::Object {
public:
    int count = 0;
    Events::EVENT_EXE onEvent(Events::EventInfo&) {
        ++count;
        return Events::EVENT_EXE_DONE;
    }
};

// The verdict comes before the figures that take the floor's stamina: the count starts on the old figure, and stops
// when the new one cannot pay for the next floor (6), leaving the next button to offer stamina.
TEST_F(TowerTest, AFloorsCountStopsWhenTheNewStaminaCannotPayForTheNext) {
    engine::Ref<RechargeOffers> offered = engine::create<RechargeOffers>();
    // Registered by plain pointer, so the reference has to be held for as long as the registration
    // lasts; the test's last statement removes it.
    Events::EventInterface::PushCallbackEvent(Events::CE_ENERGY_RECHARGE_DATA_REQUEST, offered.get(),
                                              &RechargeOffers::onEvent);
    int& offers = offered->count;
    // Either side of the cost of 6. The verdict arrives with 12 or 11 in hand, both enough to
    // start the count, and the floor just won then takes its 6.
    for (const int after : {6, 5}) {
        SCOPED_TRACE(after);
        offers = 0;
        winFirstFloor(after + 6);
        DataManager* data = DataManager::getInstance();
        ASSERT_NE(logic->victory(), nullptr);
        ASSERT_TRUE(logic->victory()->countdown->isVisible());
        logic->autoBabelNext();
        EXPECT_EQ(logic->countdown(), 9);

        data->getPlayerData(true)->setNowSp(after);
        // The event carries no figure, so the new stamina has to be stored before it is raised.
        Events::raise(Events::PlayerDataChanged{.kind = 0});
        frame();
        // Taken before the ticks so that packets of the earlier pass drop out of the difference.
        const std::size_t joinsBefore = sent.of<Packets::CGBabelBattle>().size();
        // One tick has already gone, so at most nine more finish the count of ten. The last one
        // shows that a finished count does not join a second time.
        for (int tick = 0; tick < 10; ++tick) logic->autoBabelNext();
        const std::size_t joins = sent.of<Packets::CGBabelBattle>().size() - joinsBefore;
        if (after >= 6) {
            EXPECT_EQ(joins, 1u) << "the count still reaches the next floor";
            EXPECT_EQ(logic->victory(), nullptr);
        } else {
            ASSERT_NE(logic->victory(), nullptr);
            EXPECT_EQ(joins, 0u);
            // -1 means that no count is running, as distinct from one that has reached 0.
            EXPECT_EQ(logic->countdown(), -1);
            EXPECT_FALSE(logic->victory()->countdown->isVisible());
            EXPECT_TRUE(logic->victory()->nextBtn->isVisible());
            EXPECT_EQ(logic->victory()->nextBtn->titleForState(engine::ControlState::Normal), "Next")
                << "the button's own caption is back in place of the count";
            EXPECT_EQ(offers, 0) << "nothing is offered until the player presses next";
            // Pressing next without enough stamina asks for the offer once and sends no battle.
            logic->onClickButtonCallBack_UIInstanceVictoryNewNextBtn(nullptr, {});
            EXPECT_EQ(offers, 1);
            EXPECT_EQ(sent.of<Packets::CGBabelBattle>().size(), joinsBefore);
            logic->hideUIInstanceVictory();
        }
    }
    Events::EventInterface::DelCallbackEventByObject(offered.get());
}

}  // namespace

namespace {

TEST_F(TowerTest, AnIdleRunsReportHoldsItsCountdownAndItsTipsGoHome) {
    // The chapter's panel is opened first so that the last check, that the tips button closes it
    // as well, has something to see.
    openSecondChapterBar();
    UIInstanceResult* screen = idleWin({330001}, {2});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
    EXPECT_TRUE(screen->victoryNode->isVisible());
    EXPECT_FALSE(screen->loseNode->isVisible());
    // One kind of good takes one icon, even though two pieces of it are paid.
    EXPECT_TRUE(screen->icons[0]->isVisible());
    EXPECT_FALSE(screen->icons[1]->isVisible());
    EXPECT_EQ(logic->idleNextChapterId(), 600011);
    EXPECT_EQ(logic->countdown(), 10);
    // The count stands on the next button, whose own caption is cleared for it.
    EXPECT_TRUE(screen->time->isVisible());
    EXPECT_TRUE(screen->victoryNextBtn->boundingBox().contains(screen->time->boundingBox().center()));

    logic->onClickButtonCallBack_UIInstanceResultVictoryReportBtn(nullptr, {});
    frame();
    ASSERT_NE(logic->idleReport(), nullptr);
    EXPECT_TRUE(logic->idleReport()->unbound().empty()) << logic->idleReport()->unbound().front();
    EXPECT_TRUE(logic->countdownPaused());
    // This is the timer's own step, called by hand. While the report is open it must leave the
    // count at 10, or the next run could start behind the report.
    logic->autoBabelNextGuaJi();
    EXPECT_EQ(logic->countdown(), 10) << "the count waits while the report is open";
    logic->onClickButtonCallBack_UIInstanceResultReportCloseBtn(nullptr, {});
    EXPECT_FALSE(logic->countdownPaused());
    logic->autoBabelNextGuaJi();
    EXPECT_EQ(logic->countdown(), 9);

    // The tips button leaves the whole idle run: the result and the chapter's panel both go.
    logic->onClickButtonCallBack_UIInstanceResultLoseTips4Btn(nullptr, {});
    EXPECT_EQ(logic->idleResult(), nullptr);
    EXPECT_EQ(logic->bar(), nullptr);
}

// The idle result's reward icons stand as the victory's do: n of them centred from 50 n points left of the middle of
// their row, an icon's width apart.
TEST_F(TowerTest, AnIdleRunsRewardIconsAreCentredInTheirRow) {
    openSecondChapterBar();
    // The three wins arrive one after another without closing the result, so a later one also has
    // to place the icons an earlier one showed.
    for (const std::size_t n : {1u, 2u, 5u}) {
        UIInstanceResult* screen = idleWin(std::vector<int>(n, 330001), std::vector<int>(n, 1));
        ASSERT_NE(screen, nullptr);
        const float middle = screen->icons[0]->parent()->contentSize().width / 2;
        const float width = screen->icons[0]->contentSize().width;
        for (std::size_t i = 0; i < screen->icons.size(); ++i) {
            const UIItemClick* icon = screen->icons[i];
            EXPECT_EQ(icon->isVisible(), i < n) << n << " icons, icon " << i;
            if (i >= n) continue;
            // Taking off the anchor gives the icon's left edge, and half its width then gives the
            // centre, so the check holds for whatever anchor the icon uses.
            const float centre = icon->position().x - icon->anchorPointInPoints().x + icon->contentSize().width / 2;
            // With two icons the first centre lies 100 points left of the middle and the second
            // one icon's width to the right of it.
            EXPECT_FLOAT_EQ(centre, middle - 50.f * float(n) + width * float(i)) << n << " icons, icon " << i;
        }
    }
}

// The report marks who fell: on a win the heroes named fallen and every monster, on a loss every hero and the
// monsters named fallen. The second chapter's enemies are a mage, the minotaur and a mage.
TEST_F(TowerTest, AnIdleRunsReportMarksTheHeroesAndMonstersThatFell) {
    openSecondChapterBar();
    DataManager* data = DataManager::getInstance();
    // Each hero is added to the player's followers and also placed in the line-up at rank data -1,
    // and the report is expected to show three.
    for (const int id : {10001, 10002, 10003}) {
        engine::Ref<FollowerData> hero(FollowerData::create());
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setGrade(1);
        data->addFollowerData(hero);
        data->getRankData(-1)->addFollower(hero);
    }
    struct Case {
        bool won;
        std::vector<int> fallenHeroes, fallenMonsters;
        std::array<bool, 3> heroDead, monsterDead;
    };
    // The win names no monster and still expects all three marked, so the mark follows from the
    // outcome. In the first loss the single id 800003 marks two monsters, so an id stands for a
    // kind and not for one place in the row.
    const Case cases[] = {
        {true, {10002}, {}, {false, true, false}, {true, true, true}},
        {false, {10001, 10002, 10003}, {800003}, {true, true, true}, {false, true, true}},
        {false, {10001, 10002, 10003}, {}, {true, true, true}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        engine::Ref<InstanceResultData_GuaJi> result = InstanceResultData_GuaJi::create();
        result->setChapterId(600002);
        result->setIsWin(c.won);
        // The result's third list carries the fallen heroes and its fourth the fallen monsters;
        // swapping them would mark the wrong side.
        result->third = c.fallenHeroes;
        result->fourth = c.fallenMonsters;
        Events::EVENTPARAM shown;
        shown.i0 = c.won ? 1 : 0;
        shown.obj184 = result;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_GUAJI_RESULT_SHOW, &shown);
        frame();
        // The won and the lost half of the result screen have a report button each, and only the
        // one for this outcome is pressed.
        if (c.won) {
            logic->onClickButtonCallBack_UIInstanceResultVictoryReportBtn(nullptr, {});
        } else {
            logic->onClickButtonCallBack_UIInstanceResultLoseReportBtn(nullptr, {});
        }
        frame();
        UIInstanceResultReport* report = logic->idleReport();
        ASSERT_NE(report, nullptr);
        for (std::size_t i = 0; i < 3; ++i) {
            // A missing slot ends the test here, before its death mark is read through the
            // pointer.
            ASSERT_TRUE(report->mine[i] && report->mine[i]->isVisible()) << i;
            ASSERT_TRUE(report->enemies[i] && report->enemies[i]->isVisible()) << i;
            EXPECT_EQ(report->mine[i]->death->isVisible(), c.heroDead[i]) << "hero " << i;
            EXPECT_EQ(report->enemies[i]->death->isVisible(), c.monsterDead[i]) << "monster " << i;
        }
        // Three stand on each side, so the fourth place must stay hidden rather than show an empty
        // portrait.
        EXPECT_FALSE(report->mine[3]->isVisible());
        EXPECT_FALSE(report->enemies[3]->isVisible());
        // The report is closed first and then the result beneath it, so the next case starts from
        // neither.
        logic->onClickButtonCallBack_UIInstanceResultReportCloseBtn(nullptr, {});
        logic->hideUIInstanceResult();
    }
}

// Each side's line reads caption, figure, caption, figure, and the largest figures still leave every caption clear.
TEST_F(TowerTest, AnIdleRunsReportKeepsItsFiguresClearOfTheirCaptions) {
    openSecondChapterBar();
    engine::Ref<InstanceResultData_GuaJi> result = InstanceResultData_GuaJi::create();
    result->setChapterId(600002);
    result->setIsWin(true);
    // The largest value of a 32-bit signed int, ten digits long and so the longest positive figure
    // these fields can bring.
    constexpr int kLargest = 2147483647;
    result->setPlayerFightPowerValue(kLargest);
    result->setPlayerHarmValue(kLargest);
    result->setMonsterFightPowerValue(kLargest);
    result->setMonsterHarmValue(kLargest);
    Events::EVENTPARAM shown;
    shown.i0 = 1;
    shown.obj184 = result;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_GUAJI_RESULT_SHOW, &shown);
    frame();
    logic->onClickButtonCallBack_UIInstanceResultVictoryReportBtn(nullptr, {});
    frame();
    UIInstanceResultReport* report = logic->idleReport();
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->title->string().empty());
    // Each side's labels from left to right. The order matters, since the loop compares each label
    // with the one before it.
    const std::array<std::array<engine::Label*, 4>, 2> lines = {{
        {report->desc01, report->myPower, report->desc02, report->myHurt},
        {report->desc03, report->enemyPower, report->desc04, report->enemyHurt},
    }};
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            EXPECT_FALSE(line[i]->string().empty()) << i;
            // The first caption has nothing to its left to run into.
            if (i == 0) continue;
            EXPECT_LE(line[i - 1]->boundingBox().maxX(), line[i]->boundingBox().minX())
                << line[i - 1]->string() << " runs into " << line[i]->string();
        }
        // The figure must be printed in full; a shortened one would make the spacing check above
        // too easy.
        EXPECT_EQ(line[1]->string(), "2147483647");
    }
}

}  // namespace
