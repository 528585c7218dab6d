// The skill page, the skill popup and the combination list over the built pack: the stacked pane and its height, the
// upgrade button's gates, the upgrade request and push, a combination's heroes and the line-up their joins save.
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/follower_data.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/player_data.h"
#include "game/data/model/rank_data.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/hero.h"
#include "game/protocol/lineup.h"
#include "game/protocol/tutorial.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// These ids name rows of the built pack. The names, costs and texts expected below come from its
// tables, so a changed row can fail a test without any change to the controller.
constexpr int kAldric = 10001, kCorin = 10002, kEdric = 10003, kGideon = 10004, kIvo = 10005;
constexpr int kStrike = 100011;   // Aldric's cast skill: level L costs L soul stones 300001 and 500 L silver
constexpr int kResolve = 100012;  // his passive: one status effect at every level
constexpr int kTwinBlades = 20001;   // Aldric and Corin
constexpr int kCircleOfDawn = 20002;  // Edric, Gideon and Ivo
constexpr int kAldricStone = 300001;

// Each test drives the controller through `logic` and reads the result in three places: the
// widgets, the shared DataManager and the messages recorded in `sent`. Heroes, stones and line-up
// members are put straight into the model, so only the step under test goes through the
// controller.
class SkillsTest : public ControllerTest<UIMemberLogic, registerHeroesFeature> {
public:
    // The base fixture is set up first, then world() writes the player and line-up into the shared
    // model. The upgrade gate test calls world() again after each purge, which is why it is a
    // function of its own.
    void SetUp() override {
        ControllerTest::SetUp();
        world();
    }
    // The player and the main line-up, on a fresh model.
    static void world() {
        // Silver and line-up places are generous, so neither blocks a test by accident. A test
        // that needs a gate shut lowers the value itself, for example OpenLatticeNum to 1 for a
        // full line-up.
        PlayerData* own = DataManager::getInstance()->getPlayerData(true);
        own->setGrade(30);
        own->setSilver(100000);
        own->OpenLatticeNum = 5;
        RankData* main = DataManager::getInstance()->getRankData(1);
        main->setID(1);
        main->setType(1);
    }
    // Skills are pairs of id and level, added in the given order, and the tests rely on that order
    // as the index in the strip. Level 0 is a skill not yet learned, and grade 0 a hero not owned.
    // A missing row is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The hero is still added, but not indexed.
    FollowerData* hero(int id, int grade, std::vector<std::pair<int, int>> skills = {}) {
        const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(id);
        EXPECT_NE(row, nullptr) << id;
        FollowerData* hero = FollowerData::create();
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setGrade(grade);
        hero->setStrength(10);
        hero->setIntelligence(10);
        for (const auto& [skill, level] : skills) hero->addSkill(SkillData::create(skill, std::int16_t(level)));
        DataManager::getInstance()->addFollowerData(hero);
        if (row) DataManager::getInstance()->addFollowerIndex(id, row->quality, row->occupation);
        return hero;
    }
    // Each call adds a stack of its own to the bag and leaves earlier stacks as they are.
    static void hold(int goods, int amount) {
        PackageData* stack = PackageData::create();
        stack->setGoodsId(goods);
        stack->setAmount(amount);
        DataManager::getInstance()->addPackageData(stack);
    }
    // Plays a server message by running the callbacks registered for its packet id. The parameter
    // holds a plain pointer to the caller's message, so the message has to live until this
    // returns. The cast is there because the field is not const.
    static void answer(const Packets::Packet& message) {
        Events::EVENTPARAM param;
        param.packet180 = const_cast<Packets::Packet*>(&message);
        Events::EventInterface::ExecuteCallbackEvent_Packet(message.GetPacketID(), &param);
    }
    // The hero must have been added with hero() first, since its record is looked up in the model
    // here.
    static void join(int teamId, int id) {
        DataManager::getInstance()->getRankData(teamId)->addFollower(DataManager::getInstance()->getFollowerData(id));
    }
    // The detail screen on a hero, then its skill tab and the server's answer, as the game goes.
    UIMemberSkillScrollView* openSkillPage(int id) {
        // The order matters: the current hero is set before the detail screen opens on it, the tab
        // press sends the request, and the answer then opens the page. The answer repeats the
        // request's kind 1 and hero id. The result is null when no page came up, so callers assert
        // on it before use.
        logic->setCurrentHeroId(id);
        logic->showUIFollowerMain(kPageAttribute);
        frame();
        logic->onClickButtonCallBack_UIMemberMainSkillBtn(nullptr, {});
        Packets::GCSkillList list;
        list.kind = 1;
        list.id = id;
        answer(list);
        frame();
        UIMemberSkill* page = logic->skillPage();
        EXPECT_NE(page, nullptr);
        return page ? page->pane() : nullptr;
    }
    UIMemberSkill* page() const { return logic->skillPage(); }

    // Records what the controller sends. of<T>() picks out the messages of one type, so a test can
    // count them without minding the others.
    SentFrames sent;
};

TEST_F(SkillsTest, TheSkillTabAsksForTheLevelsAndTheAnswerOpensThePageOnTheFirstSkill) {
    // The second skill is at level 0 and still has to appear, which is why two cells are expected
    // in the strip below.
    hero(kAldric, 12, {{kStrike, 1}, {kResolve, 0}});
    UIMemberSkillScrollView* pane = openSkillPage(kAldric);
    ASSERT_NE(pane, nullptr);
    // Exactly one request is expected: opening the detail screen on the attribute page must not
    // ask for the levels as well.
    const auto asked = sent.of<Packets::CGSkillList>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, 1);
    EXPECT_EQ(asked[0].id, kAldric);
    EXPECT_TRUE(page()->isVisible());
    // An attribute page that is gone and one that is merely hidden both pass. The null check comes
    // first so that a missing page is not read.
    EXPECT_FALSE(logic->attributePage() && logic->attributePage()->isVisible()) << "the skill page is the only page";
    EXPECT_EQ(logic->skillState().skills.size(), 2u);
    EXPECT_EQ(page()->strip->usedCells().size(), 2u);
    EXPECT_EQ(page()->name->string(), "Aldric's Strike");
    EXPECT_EQ(page()->levelNum->string(), "1");
    EXPECT_EQ(pane->cdTime->string(), Language::GetText(900567, "%d", 6));
    EXPECT_EQ(pane->upBtn->tag(), kAldric);
}

// The pane stacks from the top at 1280 and then moves every node up by H - 1280, H being the stack and a 205-point
// margin, or the view when that is taller.
TEST_F(SkillsTest, ThePaneStacksItsNodesAndTakesTheHeightTheyNeed) {
    hero(kAldric, 12, {{kStrike, 3}, {kResolve, 3}});
    UIMemberSkillScrollView* pane = openSkillPage(kAldric);
    ASSERT_NE(pane, nullptr);
    // The heights are read from the nodes rather than written down, so a changed layout does not
    // break the test. With no status rows the formula comes to info + upgrade + next + 205: nodes
    // of 1100 points in all would give 1485 - 180 = 1305. It holds here because the stack is
    // taller than the view.
    const float info = pane->skillInfoNode->contentSize().height;
    const float upgrade = pane->upGradeNode->contentSize().height;
    const float next = pane->nextLevelNode->contentSize().height;
    const float height = page()->scroll->containerSize().height;
    EXPECT_FLOAT_EQ(height, 1485 - (1280 - info - upgrade - next)) << "no status effects at either level";
    EXPECT_FLOAT_EQ(pane->skillInfoNode->position().y, height) << "the first node at the top";
    EXPECT_FLOAT_EQ(pane->upGradeNode->position().y, height - info);
    EXPECT_FLOAT_EQ(pane->nextLevelNode->position().y, height - info - upgrade);
    EXPECT_FALSE(pane->combineNode->isVisible());
    EXPECT_FALSE(pane->buffNodes[0]->isVisible());
    EXPECT_EQ(pane->nextLevelDesc->string(), "Level 4: power 180%.") << "the content has the rows above level 3";

    // The passive has a status effect at this level and at the next: two rows more.
    logic->selectSkillItem(1, true);
    // Rows from index 0 describe the current level and rows from index 5 the next one. The current
    // row is stacked between the upgrade and next-level nodes, the other below the next-level
    // node. The container height is read again after the selection because the pane has been
    // stacked anew.
    const float row = pane->buffNodes[0]->contentSize().height;
    const float nextRow = pane->buffNodes[5]->contentSize().height;
    EXPECT_TRUE(pane->buffNodes[0]->isVisible());
    EXPECT_TRUE(pane->buffNodes[5]->isVisible());
    EXPECT_FALSE(pane->buffNodes[1]->isVisible());
    const float tall = page()->scroll->containerSize().height;
    EXPECT_FLOAT_EQ(tall, 1485 - (1280 - info - upgrade - row - next - nextRow));
    EXPECT_FLOAT_EQ(pane->buffNodes[5]->position().y, tall - info - upgrade - row - next);
    EXPECT_FALSE(pane->buffNames[0]->string().empty());
}

// At level 0 the pane keeps its first node but hides the upgrade and next-level nodes. The effect
// text gives way to the learning condition, while the cost is read from level 1, since level 0 has
// none of its own to show.
TEST_F(SkillsTest, AnUnlearnedSkillShowsWhenItIsLearnedAndNoUpgrade) {
    hero(kAldric, 12, {{kStrike, 0}});
    UIMemberSkillScrollView* pane = openSkillPage(kAldric);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->upGradeNode->isVisible());
    EXPECT_FALSE(pane->nextLevelNode->isVisible());
    EXPECT_EQ(pane->effectLabel->string(), Language::GetText(900451, "%d", 1)) << "Aldric's t_skill_active value";
    EXPECT_EQ(pane->mpCost->string(), Language::GetText(900568, "%d", 10)) << "the first level's cost";
    EXPECT_FALSE(pane->upBtn->isEnabled());
}

// The button needs every material, the silver, a level below the maximum and a hero at ten times the row's level.
TEST_F(SkillsTest, TheUpgradeButtonOpensOnlyWhenEveryGateIsMet) {
    // `count` is the text of the first material, the amount held over the amount needed. The held
    // figure stops at the need, so 9 stones for a need of 2 read "2/2".
    struct Case {
        const char* name;
        int level, heroGrade, stones, silver;
        bool enabled;
        const char* count;
    };
    // From level 2 the skill takes 2 stones, 2 x 500 = 1000 silver and a hero of grade 2 x 10 =
    // 20. The first case meets these exactly, and the three closed cases at level 2 miss one of
    // them by one. At level 10 the stones, silver and grade 100 all suffice, so the maximum alone
    // shuts the button.
    const Case cases[] = {
        {"all met", 2, 20, 2, 1000, true, "2/2"},
        {"more stones shown capped", 2, 20, 9, 1000, true, "2/2"},
        {"a stone short", 2, 20, 1, 1000, false, "1/2"},
        {"silver short", 2, 20, 2, 999, false, "2/2"},
        {"hero below level x 10", 2, 19, 2, 1000, false, "2/2"},
        {"at the maximum", 10, 100, 10, 100000, false, "10/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen of the previous case goes before the model it was drawn from. The purge drops
        // heroes, stones and player, so world() has to run again before this case adds its own,
        // and the silver is set after it to replace the 100000.
        logic->deleteUI();
        DataManager::purgeSharedDataManager();
        world();
        hero(kAldric, c.heroGrade, {{kStrike, c.level}});
        hold(kAldricStone, c.stones);
        DataManager::getInstance()->getPlayerData(true)->setSilver(c.silver);
        UIMemberSkillScrollView* pane = openSkillPage(kAldric);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->upBtn->isEnabled(), c.enabled);
        EXPECT_EQ(pane->itemNums[0]->string(), c.count);
        EXPECT_FALSE(pane->items[1]->isVisible()) << "one material";
    }
}

TEST_F(SkillsTest, AtTheMaximumThePaneShowsNoNextLevel) {
    hero(kAldric, 100, {{kStrike, 10}});
    UIMemberSkillScrollView* pane = openSkillPage(kAldric);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->nextLevelNode->isVisible());
    EXPECT_EQ(pane->effectLabel->string(), "Level 10: power 300%.");
}

TEST_F(SkillsTest, UpgradeSendsTheSelectedSkillAndThePushRepaintsItsNewLevel) {
    // The passive stands first so that the skill to upgrade has index 1. A request that took the
    // first skill instead of the selected one would carry the wrong id. Five stones cover level 2
    // and, after the push, level 3, where the count reads "3/3".
    hero(kAldric, 20, {{kResolve, 0}, {kStrike, 2}});
    hold(kAldricStone, 5);
    UIMemberSkillScrollView* pane = openSkillPage(kAldric);
    ASSERT_NE(pane, nullptr);
    UISkillClickWarSlider* second = nullptr;
    // The cell is found by the index boxed in its icon, not by its place in usedCells(), so the
    // test does not depend on the order of the cells in use.
    for (const auto& cell : page()->strip->usedCells()) {
        auto* icon = rowOf<UISkillClickWarSlider>(cell);
        const int* index = icon ? engine::unbox<int>(icon->userObject()) : nullptr;
        if (index && *index == 1) second = icon;
    }
    ASSERT_NE(second, nullptr);
    // The selection repaints the pane already on screen, so the pane pointer taken before it is
    // still used for the button and the material count.
    logic->callBackUIKillButton(second);
    EXPECT_EQ(page()->levelNum->string(), "2");
    ASSERT_TRUE(pane->upBtn->isEnabled());
    logic->onClickButtonCallBack_UIMemberSkillScrollViewUpBtn(pane->upBtn.get(), {});
    const auto upgrades = sent.of<Packets::CGSkillUpgrade>();
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].followerId, kAldric);
    EXPECT_EQ(upgrades[0].skillId, kStrike);

    // The push's handler sets the level and tells the controller.
    DataManager::getInstance()->getFollowerData(kAldric)->updateSkillData(kStrike, 3);
    Events::raise(Events::SkillDataChanged{.followerId = kAldric});
    frame();
    EXPECT_EQ(logic->skillState().selected, 1) << "the same skill";
    EXPECT_EQ(page()->levelNum->string(), "3");
    EXPECT_EQ(pane->itemNums[0]->string(), "3/3");
}

TEST_F(SkillsTest, AnEleventhSkillIsChosenByItsIndex) {
    std::vector<std::pair<int, int>> skills;
    // Ten copies of the passive take indices 0 to 9 and leave the strike at 10. Its name and level
    // differ from theirs, so a selection that fell on another index would show.
    for (int k = 0; k < 10; ++k) skills.emplace_back(kResolve, 1);
    skills.emplace_back(kStrike, 4);
    hero(kAldric, 40, skills);
    ASSERT_NE(openSkillPage(kAldric), nullptr);
    // The strip is moved to its right end, and a frame run, so that the cell of index 10 is among
    // those in use before the search.
    page()->strip->scrollToEdge(engine::ScrollEdge::Right);
    frame();
    UISkillClickWarSlider* last = nullptr;
    for (const auto& cell : page()->strip->usedCells()) {
        auto* icon = rowOf<UISkillClickWarSlider>(cell);
        const int* index = icon ? engine::unbox<int>(icon->userObject()) : nullptr;
        if (index && *index == 10) last = icon;
    }
    ASSERT_NE(last, nullptr);
    logic->callBackUIKillButton(last);
    EXPECT_EQ(logic->skillState().selected, 10);
    EXPECT_EQ(page()->name->string(), "Aldric's Strike") << "not the first skill";
    EXPECT_EQ(page()->levelNum->string(), "4");
}

// Twin Blades needs Aldric and Corin; Circle of Dawn needs Edric, Gideon and Ivo.
TEST_F(SkillsTest, TheSkillPopupMarksEachHeroOfACombination) {
    hero(kEdric, 5);
    hero(kGideon, 5);
    hero(kIvo, 0);  // not owned
    join(1, kEdric);
    Events::raise(Events::SkillInfoShow{.skillId = kCircleOfDawn, .level = 1});
    frame();
    UISkillInfo* popup = logic->skillInfo();
    ASSERT_NE(popup, nullptr);
    UISkillInfoScroll* pane = popup->pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(popup->name->string(), "Circle of Dawn");
    EXPECT_TRUE(pane->combineNode->isVisible());
    EXPECT_FALSE(pane->teamFullTip->isVisible());
    struct Row {
        bool inText, notOwned, joinable;
        int text;
    };
    // In order: Edric is in the line-up, so he has a text and no join; Gideon is owned and free,
    // so his button is open; Ivo has grade 0 and shows the not-owned mark instead of a text. A
    // text of 0 means the string is not checked.
    const Row rows[] = {{true, false, false, 900528}, {true, false, true, 900529}, {false, true, false, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pane->heroIcons[i]->isVisible());
        EXPECT_EQ(pane->heroIn[i]->isVisible(), rows[i].inText);
        EXPECT_EQ(pane->heroNotOwned[i]->isVisible(), rows[i].notOwned);
        EXPECT_EQ(pane->joinBtns[i]->isEnabled(), rows[i].joinable);
        if (rows[i].text) {
            EXPECT_EQ(pane->heroIn[i]->string(), Language::GetText(rows[i].text));
        }
    }
    for (std::size_t i = 3; i < 9; ++i) EXPECT_FALSE(pane->heroIcons[i]->isVisible()) << i;

    // A full line-up: the tip shows and no button joins.
    DataManager::getInstance()->getPlayerData(true)->OpenLatticeNum = 1;
    // With one place open and Edric in it, Gideon can no longer join. Writing the field tells
    // nobody, so the repaint is called by hand.
    logic->refreshComSkillInfo(kCircleOfDawn, 1, false);
    EXPECT_TRUE(pane->teamFullTip->isVisible());
    EXPECT_FALSE(pane->joinBtns[1]->isEnabled());
}

TEST_F(SkillsTest, AJoinFromThePopupGoesToTheMainLineUpAndClosingSavesItOnce) {
    hero(kAldric, 5);
    hero(kCorin, 5);
    join(1, kAldric);
    Events::raise(Events::SkillInfoShow{.skillId = kTwinBlades, .level = 1});
    frame();
    UISkillInfoScroll* pane = logic->skillInfo()->pane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->joinBtns[1]->isEnabled());
    // Button names count from 1 and the array from 0, so JoinTeamBtn2 belongs to joinBtns[1],
    // which is Corin. The join changes the line-up in the local model at once and sends nothing
    // until the popup closes.
    logic->onClickButtonCallBack_UISkillInfoJoinTeamBtn2(pane->joinBtns[1].get(), {});
    EXPECT_TRUE(DataManager::getInstance()->getRankData(1)->isRankFollower(kCorin));
    EXPECT_FALSE(pane->joinBtns[1]->isEnabled()) << "the rows repaint";
    EXPECT_EQ(pane->heroIn[1]->string(), Language::GetText(900528));
    EXPECT_TRUE(sent.of<Packets::CGRankLined>().empty()) << "saved on closing";
    logic->onClickButtonCallBack_UISkillInfoCloseBtn(nullptr, {});
    const auto saved = sent.of<Packets::CGRankLined>();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].teamId, 1);
    EXPECT_EQ(saved[0].members.size(), 2u);
    EXPECT_EQ(logic->skillInfo(), nullptr);
}

TEST_F(SkillsTest, TheCombinationListPutsActivatedSkillsFirstAndClosingAfterAJoinSavesTheLineUp) {
    hero(kAldric, 5);
    hero(kCorin, 5);
    join(1, kAldric);
    DataManager& data = *DataManager::getInstance();
    // Rows follow the ready list and then the other in its own order: Twin Blades, Circle of Dawn,
    // and 20003 as the third. Unlike the strip searches above, this test does rely on usedCells()
    // giving the rows from the top.
    data.combinationReady = {kTwinBlades};
    data.combinationNotReady = {kCircleOfDawn, 20003};
    logic->showUICombineSkillList();
    frame();
    UICombineSkillList* list = logic->combineSkillList();
    ASSERT_NE(list, nullptr);
    std::vector<UICombineSkillListScroll*> rows;
    for (const auto& cell : list->table->usedCells())
        if (auto* row = rowOf<UICombineSkillListScroll>(cell)) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->selected->isVisible()) << "the first row is chosen on opening";
    EXPECT_EQ(logic->skillState().shownSkill, kTwinBlades);
    EXPECT_EQ(rows[2]->name->string(), "Ember Crown");

    UISkillInfoScroll* pane = list->pane();
    ASSERT_NE(pane, nullptr);
    logic->onClickButtonCallBack_UISkillInfoJoinTeamBtn2(pane->joinBtns[1].get(), {});
    ASSERT_TRUE(data.getRankData(1)->isRankFollower(kCorin));

    // Another row is chosen after the join, so the save on closing has to remember a join made
    // while a different skill was shown. The mark moves between the rows within this call, with no
    // frame in between.
    logic->onClickButtonCallBack_UICombineSkillListScrollBtn(rows[1]->button.get(), {});
    EXPECT_FALSE(rows[0]->selected->isVisible());
    EXPECT_TRUE(rows[1]->selected->isVisible());
    EXPECT_EQ(logic->skillState().shownSkill, kCircleOfDawn);

    logic->onClickButtonCallBack_UICombineSkillListCloseBtn(nullptr, {});
    EXPECT_EQ(logic->combineSkillList(), nullptr);
    const auto saved = sent.of<Packets::CGRankLined>();
    ASSERT_EQ(saved.size(), 1u) << "the server checks the next battle against the line-up it keeps";
    EXPECT_EQ(saved[0].members.size(), 2u);
}

TEST_F(SkillsTest, ASkillAskedAtLevelZeroShowsUnavailableWithTheFirstLevelsCost) {
    // No hero is added or made current: the popup works from the skill id alone. The learning
    // condition then carries 0 where Aldric's own page carries 1.
    Events::raise(Events::SkillInfoShow{.skillId = kStrike, .level = 0});
    frame();
    UISkillInfo* popup = logic->skillInfo();
    ASSERT_NE(popup, nullptr);
    UISkillInfoScroll* pane = popup->pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(popup->levelNum->string(), "0");
    EXPECT_EQ(pane->mpCost->string(), Language::GetText(900568, "%d", 10));
    EXPECT_EQ(pane->effectLabel->string(), Language::GetText(900451, "%d", 0)) << "no current hero";
    EXPECT_FALSE(pane->combineNode->isVisible());
    // Shorter than the view: the content is the view's height, and the stack moves by the view's height - 1280.
    const float view = popup->scroll->viewSize().height;
    // Makes sure the short case is the one tested. The stack is one node plus the 205 margin, so a
    // node of 400 points would need 605, and the view must be taller. The node's top then lies at
    // 1280 + (view - 1280), which is the view's height.
    ASSERT_GT(view, 1485 - (1280 - pane->skillInfoNode->contentSize().height));
    EXPECT_FLOAT_EQ(popup->scroll->containerSize().height, view);
    EXPECT_FLOAT_EQ(pane->skillInfoNode->position().y, view);
}

}  // namespace
