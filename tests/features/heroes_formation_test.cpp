/*
 * Drives the hero line-up screen through its controller: dragging, joining and leaving, saving,
 * the tutorial's picks, the hero filter, and the popups that raise one hero's level or the whole
 * line-up's. The base fixture puts four heroes into the shared DataManager. A test usually places
 * members, opens the screen on them, then calls button handlers or raises events, and compares the
 * records, the widgets and the frames caught in `sent`. Two further fixtures build on the first
 * one and add potions, so a change to its setup reaches the level-up tests as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/base/log.h"
#include "game/core/events/event_payload.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "game/protocol/lineup.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// The heroes owned in these tests, in rising order. Those not placed on the line-up make up the
// pool, so placing one leaves three to choose from.
constexpr int kHeroes[] = {10001, 10002, 10003, 10004};

class FormationTest : public ControllerTest<UIMemberLogic, registerHeroesFeature> {
public:
    // Seven slots are open and the player's grade is 10. The level-up tests lean on that grade:
    // with the server's cap at 20 it is the lower limit, and a hero with experience to spare stops
    // at 10.
    void SetUp() override {
        ControllerTest::SetUp();
        DataManager* data = DataManager::getInstance();
        data->getPlayerData(true)->OpenLatticeNum = 7;
        data->getPlayerData(true)->setGrade(10);
        for (int id : kHeroes) {
            const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(id);
            // A fatal failure here returns from SetUp before the row is read, so an id absent from
            // the character table is reported by its number and not met as a null pointer.
            ASSERT_NE(row, nullptr) << id;
            engine::Ref<FollowerData> hero = FollowerData::create();
            hero->setFollowerId(id);
            hero->setCharacterSetupId(id);
            hero->setGrade(1);
            hero->setStrength(10);
            hero->setIntelligence(10);
            // Copied from the table row because the cards draw an attribute mark from it; one of
            // the heroes has none, which the marks test counts on.
            hero->setAttribute(row->attribute);
            data->addFollowerData(hero);
            data->addFollowerIndex(id, row->quality, row->occupation);
        }
        RankData* main = data->getRankData(1);
        main->setID(1);
        main->setType(1);
        data->getRankData(2)->setID(2);
    }

    // Puts heroes on a line-up at screen positions.
    static void place(int teamId, std::vector<std::pair<int, int>> heroAtPosition) {
        // Membership is kept on both sides, so both are written: the hero gets its index and the
        // line-up's id, and the line-up gets the hero. The screen position, counted from 0, is
        // converted to the stored index first. refreshData() comes last, when the members are
        // complete.
        RankData* rank = DataManager::getInstance()->getRankData(teamId);
        for (const auto& [id, position] : heroAtPosition) {
            FollowerData* hero = DataManager::getInstance()->getFollowerData(id);
            hero->setIndexId(Utils::UIPotionToIndex(position), teamId);
            hero->addRankId(teamId);
            rank->Followers.emplace_back(hero);
        }
        rank->refreshData();
    }

    // The hero at a screen position of a line-up, 0 for none.
    static int at(int teamId, int position) {
        // Converts the position the same way place() does, so the tests can speak of screen
        // positions throughout.
        FollowerData* hero =
            DataManager::getInstance()->getRankData(teamId)->GetFollowerDataForIndex(Utils::UIPotionToIndex(position));
        return hero ? hero->getFollowerId() : 0;
    }

    // The screen is opened by its event and given a frame. The assertion in here ends this helper
    // and not the calling test, which would run on after the failure.
    void open() {
        Events::raise(Events::CE_MEMBER_GROUP_SHOW);
        frame();
        ASSERT_NE(logic->formationScreen(), nullptr);
    }

    // The centre of slot k (1-10) in the scene.
    engine::Vec2 centreOf(int k) {
        // Slots count from 1 and positions from 0: slot k shows position k - 1. The corner is
        // taken in scene coordinates because the touches of drag() are given in them too.
        UICharacterClickGroup* slot = logic->getGroupItem(k);
        const engine::Vec2 corner = slot->convertToWorldSpace({0, 0});
        return {corner.x + slot->contentSize().width / 2, corner.y + slot->contentSize().height / 2};
    }

    // A drag that begins on slot `from` and passes over each point in turn, then lifts.
    void drag(int from, std::vector<engine::Vec2> through) {
        // Follows the controller's own order of calls: pick up, one move per point, lift. The same
        // touch object is reused, so the lift happens at the last point of the list.
        logic->callBackGroupItem2(logic->getGroupItem(from));
        engine::Touch touch;
        for (engine::Vec2 point : through) {
            touch.location = point;
            logic->movedUIMemberGroupBttion(engine::box(touch));
        }
        logic->endedUIMemberGroupBttion(engine::box(touch));
    }

    // Collects the frames for the length of the test, so the counts below cover everything sent
    // since it began and not just the last step.
    SentFrames sent;
};

TEST_F(FormationTest, ADragUndoesEachSwapBeforeTheNextAndTheLastOneStays) {
    // Over slot 4 the heroes 10001 and 10002 change places. Moving on to slot 6 first puts them
    // back and then swaps 10001 with 10003, which ends as 10003 at position 0, 10002 at 3 and
    // 10001 at 5. Without the undo, 10002 would be left at position 0.
    place(1, {{10001, 0}, {10002, 3}, {10003, 5}});
    open();
    // Slot 1's hero over slot 4, then over slot 6: slot 4 gets its own hero back.
    drag(1, {centreOf(4), centreOf(6)});
    EXPECT_EQ(at(1, 3), 10002);
    EXPECT_EQ(at(1, 5), 10001);
    EXPECT_EQ(at(1, 0), 10003);
    EXPECT_TRUE(logic->formation().changed);
    // Onto an empty slot the hero just moves.
    drag(1, {centreOf(2)});
    // 10003, which the first drag brought to slot 1, has moved one slot over. Nobody comes back in
    // exchange, so position 0 is empty and its card is hidden.
    EXPECT_EQ(at(1, 1), 10003);
    EXPECT_EQ(at(1, 0), 0);
    EXPECT_TRUE(logic->getGroupItem(2)->isVisible());
    EXPECT_FALSE(logic->getGroupItem(1)->isVisible());
}

TEST_F(FormationTest, WhereADragEndsDecidesBetweenPopupLeaveAndNothing) {
    place(1, {{10001, 0}, {10002, 2}});
    open();
    // Read once before the first drag, so that the cases measure from slot 1's resting place and
    // not from wherever an earlier drag left the card.
    const engine::Vec2 start = logic->getGroupItem(1)->convertToWorldSpace({0, 0});
    const engine::Vec2 half{50, 50};
    struct Case {
        float dx, dy;
        bool popup;
        std::size_t members;
    };
    // The cases share one line-up and run in order. An offset of (10, 10) still counts as a tap
    // and opens the popup, (20, 0) is a drag that comes to nothing, and (0, 150) takes the hero
    // out. The last has to stay last, as slot 1 is empty after it.
    for (const Case& c : {Case{10, 10, true, 2}, Case{20, 0, false, 2}, Case{0, 150, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // Closes the popup of the case before, which would otherwise be taken for this one's.
        logic->hideUIMemberGroupMemberClick();
        // The card's lower-left corner ends at start + (dx, dy): the touch holds its centre.
        drag(1, {{start.x + half.x + c.dx, start.y + half.y + c.dy}});
        EXPECT_EQ(logic->memberClickPopup() != nullptr, c.popup);
        EXPECT_EQ(DataManager::getInstance()->getRankData(1)->Followers.size(), c.members);
    }
    // The last hero of a line-up cannot be dragged out.
    drag(logic->getGroupItem(1)->isVisible() ? 1 : 3, {{start.x + 50, start.y + 200}});
    // The touch ended 150 above the resting place, the distance that removed a hero in the last
    // case, yet the only member left stays.
    EXPECT_EQ(DataManager::getInstance()->getRankData(1)->Followers.size(), 1u);
}

TEST_F(FormationTest, AJoinTakesTheFirstFreePositionAndClosingSavesItOnce) {
    // Positions 0 and 1 are filled without a gap, so the first free one is 2.
    place(1, {{10001, 0}, {10002, 1}});
    open();
    // Closing unchanged sends nothing.
    logic->hideUIMemberGroup();
    EXPECT_TRUE(sent.of<Packets::CGRankLined>().empty());

    open();
    // The answer is the id of the line-up joined, as text, or an empty string when the hero is not
    // taken in.
    EXPECT_EQ(logic->setGroupFolloerUp(10003), "1");
    EXPECT_EQ(at(1, 2), 10003) << "positions 0 and 1 are taken";
    EXPECT_EQ(logic->setGroupFolloerUp(10003), "") << "already a member";
    logic->hideUIMemberGroup();
    const auto saves = sent.of<Packets::CGRankLined>();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].teamId, 1);
    // Gathered by hero id because the order of the members in the frame is not part of the check.
    // The slots sent are the same 0-based positions that place() takes.
    std::map<int, int> slots;
    for (const auto& member : saves[0].members) slots[member.followerId] = member.screenSlot;
    EXPECT_EQ(slots, (std::map<int, int>{{10001, 0}, {10002, 1}, {10003, 2}}));
}

// The tutorial's pool step: its event takes the pool tap's road, hiding the step and putting the first pool hero
// into the line-up, and then shows the level-up step once.
TEST_F(FormationTest, AHeroPlacedAfterTheMarksTurnShowsTheMarkOnTheSideTheOthersShow) {
    // Two cards have heroes when the marks turn, and a third is filled afterwards at position 2.
    // The loop below then has three cards with marks to look at.
    place(1, {{10001, 0}, {10002, 1}});
    open();
    // The game scene turns every card from the occupation mark (top left) to the attribute mark (top right), the
    // empty slots too; a hero placed after it shows what its neighbours show.
    Events::raise(Events::CharacterClickRefresh{.phase = 2});
    ASSERT_EQ(logic->setGroupFolloerUp(10003), "1");
    frame();
    int both = 0, one = 0;
    for (int k = 1; k <= 10; ++k) {
        // The cards without a hero fall into neither branch, so the two counts add up to the three
        // members: two with both marks and one with the occupation alone.
        const Icons::HeroMarks& marks = logic->getGroupItem(k)->look.marks;
        SCOPED_TRACE(k);
        if (marks.occupation >= 1 && marks.attribute >= 1) {
            ++both;
            EXPECT_FALSE(marks.occupationMark->isVisible());
            EXPECT_TRUE(marks.attributeMark->isVisible());
        } else if (marks.occupation >= 1) {
            ++one;
            EXPECT_TRUE(marks.occupationMark->isVisible()) << "a hero without an attribute keeps its one mark";
        }
    }
    EXPECT_EQ(both, 2);
    EXPECT_EQ(one, 1) << "Aldric has no attribute";
}

TEST_F(FormationTest, TheTutorialsSelectionPutsTheFirstPoolHeroInAndShowsTheLevelUpStep) {
    // Writes down the tutorial's show and hide events in the order they come, with the guide type
    // from the first number, or -1 when the event has no parameters.
    struct Steps : engine::Object {
        std::vector<std::pair<int, int>> heard;  // event id, guide type
        Events::EVENT_EXE on(Events::EventInfo& info) {
            heard.emplace_back(info.id, info.param ? info.param->i0 : -1);
            return Events::EVENT_EXE_DONE;
        }
    };
    const engine::Ref<Steps> steps = engine::makeRef<Steps>();
    for (auto id : {Events::CE_GUIDE_SHOW, Events::CE_GUIDE_HIDE})
        Events::EventInterface::PushCallbackEvent(id, steps.get(), &Steps::on);
    DataManager* data = DataManager::getInstance();
    place(1, {{10001, 0}});
    const auto select = [] { Events::raise(Events::CE_GUIDE_GROUP_FOLLOWER_SELECT, Events::EVENTPARAM{}); };

    select();
    EXPECT_TRUE(steps->heard.empty()) << "nothing while the line-up is closed";

    // Guides 34 and 5 are marked before the screen opens, and what was heard during the opening is
    // thrown away, so the list below holds what the selection itself raises.
    data->setGuideState(34, true);
    data->setGuideState(5, true);
    open();
    steps->heard.clear();
    // Read before the selection, because the hero leaves the pool on joining and the front would
    // then be another one.
    const int first = data->getUIShowFollowerIDList(true).front();
    select();
    // The hide comes first and has no parameters, hence -1; the show follows with guide type 6.
    // The order matters, since a hide after the show would take the new step down again.
    EXPECT_EQ(steps->heard, (std::vector<std::pair<int, int>>{{Events::CE_GUIDE_HIDE, -1}, {Events::CE_GUIDE_SHOW, 6}}));
    EXPECT_EQ(at(1, 1), first);

    // With guide 6 marked, the second selection raises one event where the first raised two.
    data->setGuideState(6, true);
    steps->heard.clear();
    select();
    EXPECT_EQ(steps->heard.size(), 1u) << "the level-up step shows once";
    // The listener was registered by plain pointer, so it is removed before `steps` gives the
    // object up. The guide marks set above are turned off as well.
    Events::EventInterface::DelCallbackEventByObject(steps.get());
    for (int guide : {34, 5, 6}) data->setGuideState(guide, false);
}

TEST_F(FormationTest, TheTutorialsPicksLookAtANewHeroAndTheSecondFormTakesTwo) {
    DataManager* data = DataManager::getInstance();
    place(1, {{10001, 0}});
    open();
    const std::vector<int> pool = data->getUIShowFollowerIDList(true);
    // Four owned heroes less the one on the line-up.
    ASSERT_EQ(pool.size(), 3u);
    // One hero is marked new and the count of new heroes set to match. The pick must bring both
    // down to 0 and send the server one frame about that hero.
    FollowerData* fresh = data->getFollowerData(pool.front());
    fresh->setIsNew(1);
    data->setNewAddFollowerNum(1);
    Events::raise(Events::CE_GUIDE_GROUP_FOLLOWER_SELECT, Events::EVENTPARAM{});
    EXPECT_EQ(at(1, 1), pool.front());
    EXPECT_EQ(fresh->getIsNew(), 0) << "the hero taken in is looked at";
    EXPECT_EQ(data->getNewAddFollowerNum(), 0);
    const auto seen = sent.of<Packets::CGSetFollowerOld>();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].followerId, pool.front());

    // The second form: no hero of the row is above 10004, so the third comes in, then the pool's first as it stands.
    RankData* main = data->getRankData(1);
    // Takes the hero out of the record directly, past the screen, which is why the screen has to
    // be refreshed by hand. The assertion after it makes sure the pool is back in its old order,
    // since pool[0] to pool[2] are used as names for the same heroes below.
    main->leaveFollowerId(pool.front());
    logic->refreshUIMemberGroupData();
    ASSERT_EQ(data->getUIShowFollowerIDList(true), pool);
    Events::raise(Events::CE_GUIDE_GROUP_FOLLOWER_SELECT_2, Events::EVENTPARAM{});
    // pool[2] goes in first and leaves the pool, after which pool[0] is still at the front and
    // goes in second. pool[1] stays outside.
    EXPECT_TRUE(main->isRankFollower(pool[2]));
    EXPECT_TRUE(main->isRankFollower(pool[0]));
    EXPECT_FALSE(main->isRankFollower(pool[1]));
}

TEST_F(FormationTest, DefaultOnAnEditedLineUpSendsTheEditFirst) {
    // Two line-ups are open, so that Next can reach the second one, which is empty here.
    DataManager::getInstance()->setTeamOpenNum(2);
    place(1, {{10001, 0}});
    open();
    logic->onClickButtonCallBack_UIMemberGroupNextBtn(nullptr, engine::ControlEvent{});
    ASSERT_EQ(logic->formation().shownRank, 2);
    // Line-up 2 is empty on the server until its first member is saved; the default asked before would be refused.
    EXPECT_EQ(logic->setGroupFolloerUp(10002), "2");
    logic->onClickButtonCallBack_UIMemberGroupDefaultBtn(nullptr, engine::ControlEvent{});
    std::vector<int> order;
    // Keeps just the two kinds of frame in question, in the order of sending; other frames may
    // come between without upsetting the check.
    for (const auto& frame : sent.frames)
        if (frame.id == Packets::CGRankLined::kId || frame.id == Packets::CGRankDefault::kId) order.push_back(frame.id);
    EXPECT_EQ(order, (std::vector<int>{Packets::CGRankLined::kId, Packets::CGRankDefault::kId}));
    ASSERT_EQ(sent.of<Packets::CGRankLined>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRankLined>()[0].teamId, 2);
    // Saved, the line-up is not sent again on closing.
    logic->hideUIMemberGroup();
    EXPECT_EQ(sent.of<Packets::CGRankLined>().size(), 1u);
}

TEST_F(FormationTest, AJoinWhileTheFormationIsClosedSavesTheMainLineUp) {
    place(1, {{10001, 0}});
    place(2, {{10002, 0}});
    // The formation was last left on line-up 2.
    open();
    logic->onClickButtonCallBack_UIMemberGroupNextBtn(nullptr, engine::ControlEvent{});
    // Makes sure that line-up 2 really was the last one shown, without which the join below would
    // prove nothing.
    ASSERT_EQ(logic->formation().shownRank, 2);
    logic->hideUIMemberGroup();
    // A combination skill's join, with the formation closed, goes to the main line-up and is saved.
    EXPECT_EQ(logic->setGroupFolloerUp(10003), "1");
    // Called outright because no closing of the screen follows that would save the change.
    logic->sendRankLined();
    const auto saves = sent.of<Packets::CGRankLined>();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].teamId, 1);
    // 10001, who was there, and 10003, who joined. 10002 stands on line-up 2 and is not part of
    // this frame.
    EXPECT_EQ(saves[0].members.size(), 2u);
    // A save made under the shown line-up of a closed screen could leave a record under id 0,
    // which this looks for.
    EXPECT_EQ(DataManager::getInstance()->getRankDatas().count(0), 0u) << "no phantom line-up";
}

TEST_F(FormationTest, AFullLineUpRefusesAndNextAndPreviousWrap) {
    // Replaces the seven open slots of the setup by two, which the two members fill. Line-up 3
    // gets its id here, as the setup numbers just the first two.
    DataManager::getInstance()->getPlayerData(true)->OpenLatticeNum = 2;
    DataManager::getInstance()->setTeamOpenNum(3);
    DataManager::getInstance()->getRankData(3)->setID(3);
    place(1, {{10001, 0}, {10002, 1}});
    open();
    // A refused join must leave `changed` false too, or closing the screen would save a line-up
    // nobody altered.
    EXPECT_EQ(logic->setGroupFolloerUp(10003), "");
    EXPECT_FALSE(logic->formation().changed);
    // Slots 3-10 are locked: all eight locks show.
    for (int i = 0; i < UIMemberGroup::kLocks; ++i) EXPECT_TRUE(logic->getLockGroupItem(i)->isVisible()) << i;

    // Previous from line-up 1 goes round to 3, and Next from 3 comes back to 1.
    logic->onClickButtonCallBack_UIMemberGroupPreviousBtn(nullptr, engine::ControlEvent{});
    EXPECT_EQ(logic->formation().shownRank, 3);
    logic->onClickButtonCallBack_UIMemberGroupNextBtn(nullptr, engine::ControlEvent{});
    EXPECT_EQ(logic->formation().shownRank, 1);
    DataManager::getInstance()->setTeamOpenNum(2);
    logic->onClickButtonCallBack_UIMemberGroupPreviousBtn(nullptr, engine::ControlEvent{});
    logic->onClickButtonCallBack_UIMemberGroupNextBtn(nullptr, engine::ControlEvent{});
    EXPECT_EQ(logic->formation().shownRank, 3) << "Next beyond the line-ups that may lead does nothing";
}

TEST_F(FormationTest, InfoAsksForTheStarItemsSoThatTheAnswerOpensTheDetail) {
    place(1, {{10001, 0}, {10002, 2}});
    open();
    DataManager::getInstance()->setOpenLevelAttr(1);  // left so by a star-up that got no answer
    // Slot 3 shows position 2, where 10002 stands, so the request has to name that hero and not
    // the first member.
    logic->callBackGroupItem(logic->getGroupItem(3));
    logic->onClickButtonCallBack_UIMemberGroupInfoBtn(nullptr, engine::ControlEvent{});
    // Info overwrites the 1 left behind with 2. If the old value stayed, the answer would be
    // handled as if it belonged to the earlier request.
    EXPECT_EQ(DataManager::getInstance()->getOpenLevelAttr(), 2);
    const auto asked = sent.of<Packets::CGFollowerStarUpItems>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].followerId, 10002);
}

TEST_F(FormationTest, WalkingTheLineUpInTheDetailMovesTheFormationsPick) {
    place(1, {{10001, 0}, {10002, 2}, {10003, 4}});
    open();
    logic->callBackGroupItem(logic->getGroupItem(1));
    logic->onClickButtonCallBack_UIMemberGroupInfoBtn(nullptr, engine::ControlEvent{});
    ASSERT_EQ(logic->currentHeroId(), 10001);
    // Three steps forward pass 10002 and 10003 and come round to 10001. One step back from there
    // goes round the other way to 10003.
    for (const auto& [direction, expected] : {std::pair{1, 10002}, {1, 10003}, {1, 10001}, {-1, 10003}}) {
        if (direction > 0)
            logic->onClickButtonCallBack_UIMemberMainNextBtn(nullptr, engine::ControlEvent{});
        else
            logic->onClickButtonCallBack_UIMemberMainPreviousBtn(nullptr, engine::ControlEvent{});
        EXPECT_EQ(logic->currentHeroId(), expected);
        EXPECT_EQ(logic->formation().selectedMember, expected) << "Info and Leave act on the hero shown";
        // Counts the visible selection frames over the ten cards. A card that has no frame node
        // counts as not selected. A total of 2 would mean that the earlier card kept its frame.
        int framed = 0;
        for (int k = 1; k <= 10; ++k) {
            const engine::Node* frame = logic->getGroupItem(k)->look.selected.get();
            framed += frame && frame->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(framed, 1) << "one card wears the selection";
    }
}

// Needs no fixture, because cutWhole is static and works on the string alone.
TEST(FormationText, ALongLockTextIsCutAtAWholeCharacter) {
    const std::string wide = "\xE6\xB0\xB4";  // three bytes
    std::string text;
    for (int i = 0; i < 50; ++i) text += wide;  // 150 bytes
    // 127 bytes hold 42 whole characters of three bytes, 126 in all. The byte left over would be
    // the first of the 43rd character, and half a character is not valid text, so the cut falls
    // back to 126.
    const std::string cut = UIMemberLogic::cutWhole(text, 127);
    EXPECT_EQ(cut.size(), 126u);
    EXPECT_EQ(UIMemberLogic::cutWhole("short", 127), "short");
    // With one byte per character the limit can be met exactly, and 130 becomes 127.
    EXPECT_EQ(UIMemberLogic::cutWhole(std::string(130, 'a'), 127).size(), 127u);
}

}  // namespace

namespace {

class LevelUpAllTest : public FormationTest {
public:
    // Adds a new stack on each call, so a test calls it once per kind of goods. The id is also
    // entered under the type from the goods table, which means the id has to exist there.
    static void hold(int goodsId, int amount) {
        PackageData* stack = PackageData::create();
        stack->setGoodsId(goodsId);
        stack->setAmount(amount);
        DataManager::getInstance()->addPackageData(stack);
        DataManager::getInstance()->addPackageDataId(goodsId,
                                                     DBManager::getInstance()->queryGoodModel(goodsId)->type);
    }
    // A label that was not bound reads "(none)", so a comparison fails with a readable text
    // instead of following a null pointer.
    static std::string textOf(engine::Label* label) { return label ? label->string() : "(none)"; }
};

TEST_F(LevelUpAllTest, ThePreviewSharesThePotionsInLineUpOrderAndConfirmSendsTheLineUp) {
    // Lifts the server's cap to 20, above the player's grade of 10, so that it does not hold the
    // heroes back here.
    DataManager::getInstance()->setOPenFollowerGrade(20);
    // Placed out of id order on purpose: the potion and the sent ids must follow the positions,
    // 10003 before 10001 before 10002.
    place(1, {{10003, 0}, {10001, 1}, {10002, 2}});
    hold(330001, 1);  // one small potion: enough for the first member's next grade, nothing left after
    open();
    logic->onClickButtonCallBack_UIMemberGroupLevelUpBtn(nullptr, engine::ControlEvent{});
    UIMemberLevelUpAll* popup = logic->levelUpAllScreen();
    ASSERT_NE(popup, nullptr);
    // The streamed part is evaluated when the expectation fails, and then the list has a first
    // entry to name.
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    // Editing is switched off while the popup is open and comes back once the confirm has closed
    // it, as the last check shows.
    EXPECT_FALSE(logic->getEditGroup());
    for (int i = 0; i < UIMemberLevelUpAll::kRows; ++i) EXPECT_EQ(popup->rows[std::size_t(i)]->isVisible(), i < 3) << i;
    EXPECT_EQ(textOf(popup->nowLevels[0]), "1");
    // Asks for a rise and not for an exact level, which depends on the experience table.
    EXPECT_GT(std::stoi(textOf(popup->nextLevels[0])), 1);
    EXPECT_EQ(textOf(popup->nextLevels[1]), "1") << "the potion is taken";
    EXPECT_EQ(textOf(popup->nextLevels[2]), "1");
    EXPECT_TRUE(popup->items[0]->isVisible());
    EXPECT_FALSE(popup->items[1]->isVisible());
    EXPECT_TRUE(popup->confirmBtn->isEnabled());

    logic->onClickButtonCallBack_UIMemberLevelUpAllConfirmBtn(nullptr, engine::ControlEvent{});
    // The local name hides the fixture's member, hence the `this->`.
    const auto sent = this->sent.of<Packets::CGRoleUpgradeAll>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<int>(sent[0].characterIds.begin(), sent[0].characterIds.end()),
              (std::vector<int>{10003, 10001, 10002}));
    EXPECT_EQ(logic->levelUpAllScreen(), nullptr);
    EXPECT_TRUE(logic->getEditGroup());
}

TEST_F(LevelUpAllTest, AHerosOwnExperienceCountsForThePotionsItTakesAsTheServerSpendsThem) {
    DataManager::getInstance()->setOPenFollowerGrade(20);
    // Grade 3 is now the lower limit. 10003 reaches it with the 500 it has stored and takes no
    // potion, so the potion's 500 go to 10001, who also climbs from 1 to 3. Counting potions alone
    // would spend it on 10003 and leave 10001 at 1.
    DataManager::getInstance()->getPlayerData(true)->setGrade(3);
    place(1, {{10003, 0}, {10001, 1}});
    // Held back by the player's level, the first member stores the 500 that grades 1 and 2 take.
    DataManager::getInstance()->getFollowerData(10003)->setNowExp(500);
    hold(330001, 1);  // one small potion: 500
    open();
    logic->showUIMemberLevelUpAll();
    UIMemberLevelUpAll* popup = logic->levelUpAllScreen();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup->nextLevels[0]), "3") << "on its own experience";
    EXPECT_EQ(textOf(popup->nextLevels[1]), "3") << "the potion is left to the second";
    EXPECT_TRUE(popup->items[0]->isVisible());
    EXPECT_TRUE(popup->confirmBtn->isEnabled());
    EXPECT_FALSE(popup->capTip->isVisible()) << "no member is held where it is";
}

TEST_F(LevelUpAllTest, WithoutPotionsOrRoomToGrowNothingCanBeConfirmed) {
    DataManager::getInstance()->setOPenFollowerGrade(1);  // the cap holds everyone where they are
    place(1, {{10001, 0}});
    // Five potions are in the bag, so it is the cap and not an empty bag that leaves the item
    // hidden and the button off.
    hold(330002, 5);
    open();
    logic->showUIMemberLevelUpAll();
    UIMemberLevelUpAll* popup = logic->levelUpAllScreen();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup->nextLevels[0]), "1");
    EXPECT_FALSE(popup->items[0]->isVisible());
    EXPECT_FALSE(popup->confirmBtn->isEnabled());
    EXPECT_TRUE(popup->capTip->isVisible()) << "the same level before and after says why";
    // Two limits could be named. The server's cap of 1 lies below the player's grade of 10, so the
    // tip has to give the server's.
    EXPECT_EQ(textOf(popup->capTip), Language::GetText(947404)) << "the server's highest level, under the player's";
}

TEST_F(LevelUpAllTest, ResultsThatArriveTogetherShowOnePerClose) {
    // Builds a hero record that is not registered with DataManager; the event's before and after
    // records hold what the result layer shows.
    const auto record = [](int id, int grade, int strength) {
        engine::Ref<FollowerData> hero = FollowerData::create();
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setGrade(grade);
        hero->setStrength(strength);
        return hero;
    };
    // The references keep the records alive for the whole test, as the events carry plain
    // pointers. Both pairs are raised before the first close, so the second has to wait its turn.
    const engine::Ref<FollowerData> records[][2] = {{record(10001, 1, 10), record(10001, 4, 19)},
                                                    {record(10002, 2, 12), record(10002, 3, 15)}};
    for (const auto& pair : records)
        Events::raise(Events::MemberLevelUpResult{.before = pair[0].get(), .after = pair[1].get()});
    UIMemberLevelUpResultNew* layer = logic->levelUpResultScreen();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->unbound().empty()) << layer->unbound().front();
    EXPECT_EQ(textOf(layer->nowLevel), "4");
    EXPECT_EQ(textOf(layer->nowNums[0]), "19");
    logic->onClickButtonCallBack_UIMemberLevelUpResultNewCloseBtn(nullptr, engine::ControlEvent{});
    // The layer is fetched again after each close, as the pointer from before may belong to a
    // layer that is gone.
    ASSERT_NE(logic->levelUpResultScreen(), nullptr);
    EXPECT_EQ(textOf(logic->levelUpResultScreen()->previousLevel), "2");
    EXPECT_EQ(textOf(logic->levelUpResultScreen()->nowLevel), "3");
    logic->onClickButtonCallBack_UIMemberLevelUpResultNewCloseBtn(nullptr, engine::ControlEvent{});
    EXPECT_EQ(logic->levelUpResultScreen(), nullptr);
}

TEST_F(LevelUpAllTest, ClearingEveryScreenTakesTheResultAndItsQueue) {
    const auto record = [](int id, int grade) {
        engine::Ref<FollowerData> hero = FollowerData::create();
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setGrade(grade);
        return hero;
    };
    // The first two pairs are raised before the clearing, one shown and one waiting. The third is
    // kept back to arrive afterwards.
    const engine::Ref<FollowerData> records[][2] = {{record(10001, 1), record(10001, 4)},
                                                    {record(10002, 2), record(10002, 3)},
                                                    {record(10003, 1), record(10003, 2)}};
    for (const auto& pair : {records[0], records[1]})
        Events::raise(Events::MemberLevelUpResult{.before = pair[0].get(), .after = pair[1].get()});
    ASSERT_NE(logic->levelUpResultScreen(), nullptr);
    // Has to drop the waiting result along with the visible one. If the queue survived, a later
    // close would bring the second result up on a cleared screen.
    Events::raise(Events::CE_UI_DELETE_ALL);
    frame();
    EXPECT_EQ(logic->levelUpResultScreen(), nullptr);
    // A later result of the same series neither reopens it nor waits behind a close.
    Events::raise(Events::MemberLevelUpResult{.before = records[2][0].get(), .after = records[2][1].get()});
    EXPECT_EQ(logic->levelUpResultScreen(), nullptr);
    logic->onClickButtonCallBack_UIMemberLevelUpResultNewCloseBtn(nullptr, engine::ControlEvent{});
    EXPECT_EQ(logic->levelUpResultScreen(), nullptr) << "nothing queued";
    // The queue itself is looked at as well, since a missing layer alone would not show a result
    // left waiting.
    EXPECT_TRUE(logic->levelUp().before.empty());
}

}  // namespace

namespace {

TEST_F(FormationTest, TheFilterKeepsOneChoiceAndConfirmReadsTheToggles) {
    std::vector<int> attackers;
    int other = 0;
    for (int id : kHeroes) {
        // Splits the owned heroes by occupation 1. One of the others is put on the line-up, so
        // that the attackers stay in the pool and can be compared in full at the end.
        if (DBManager::getInstance()->queryCharacter(id)->occupation == 1) {
            attackers.push_back(id);
        } else {
            other = id;
        }
    }
    ASSERT_FALSE(attackers.empty());
    place(1, {{other, 0}});
    open();
    logic->onClickButtonCallBack_UIMemberGroupFilterBtn(nullptr, engine::ControlEvent{});
    UIMemberGroupFilter* filter = logic->formationFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->unbound().empty()) << filter->unbound().front();
    // Returns a fresh copy of the toggles at each call. Entry 0 is All and entries 1 to 4 are the
    // occupations.
    const auto on = [&] { return logic->formation().occupationToggles; };
    using Toggles = std::array<bool, 5>;
    EXPECT_EQ(on(), (Toggles{true, false, false, false, false})) << "the list {0} opens on All";
    struct Press {
        int occupation;
        Toggles after;
    };
    // Each press starts from what the one before left. From All, 2 clears All; then 1 and 3 are
    // added; 4 would complete the set, which collapses into All alone; the last press picks 1 out
    // of All again.
    for (const Press& p : {Press{0, {true, false, false, false, false}},  // the last choice stays on
                           Press{2, {false, false, true, false, false}},  // a single one clears All
                           Press{2, {false, false, true, false, false}},  // and cannot be turned off alone
                           Press{1, {false, true, true, false, false}}, Press{3, {false, true, true, true, false}},
                           Press{4, {true, false, false, false, false}},  // the last missing one turns into All
                           Press{1, {false, true, false, false, false}}}) {
        logic->refreshUIMemberGroupFilterOccupation(p.occupation);
        EXPECT_EQ(on(), p.after) << "after " << p.occupation;
        EXPECT_EQ(filter->occupationButton(p.occupation)->isSelected(), p.after[std::size_t(p.occupation)]);
    }
    // A press dragged off a button clears its highlight; the choice stands.
    filter->occupationAttackBtn->setHighlighted(false);
    logic->onClickButtonCallBack_UIMemberGroupFilterConfirmBtn(nullptr, engine::ControlEvent{});
    // The confirm turns the toggles into lists: occupation 1 from the last press, and 0 for the
    // qualities, which nobody touched.
    EXPECT_EQ(logic->formation().occupations, (std::vector<int>{1}));
    EXPECT_EQ(logic->formation().qualities, (std::vector<int>{0}));
    EXPECT_EQ(logic->formationFilter(), nullptr);
    // The pool holds the owned attackers that are not in the line-up.
    std::vector<int> pool = DataManager::getInstance()->getUIShowFollowerIDList(true);
    // Sorted because the pool has an order of its own, while `attackers` was filled in rising id
    // order.
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(pool, attackers);
}

}  // namespace

namespace {

// For the popup that raises a single hero. With the server's cap at 20, the player's grade of 10
// is what limits a hero.
class LevelUpTest : public LevelUpAllTest {
public:
    void SetUp() override {
        LevelUpAllTest::SetUp();
        DataManager::getInstance()->setOPenFollowerGrade(20);
    }
    // Asks the controller afresh at each use, so it turns null as soon as the popup is closed.
    UIMemberLevelUp* popup() const { return logic->levelUpScreen(); }
    // Returns the upgrade frames of the whole test so far, not just the one from this press.
    std::vector<Packets::CGRoleUpgrade> confirm() {
        logic->onClickButtonCallBack_UIMemberLevelUpConfirmBtn(nullptr, engine::ControlEvent{});
        return sent.of<Packets::CGRoleUpgrade>();
    }
};

TEST_F(LevelUpTest, ThePlanTakesTheLowestPotionsFirstAndSendsTheLevelTheyReach) {
    // The larger potion is put in the bag first, so a plan that merely followed the bag would
    // begin with 330002.
    hold(330002, 1);
    hold(330001, 2);
    logic->showUIMemberLevelUp(10001);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->unbound().empty()) << popup()->unbound().front();
    EXPECT_EQ(popup()->inputBox->labelDirection(), engine::LabelAlignment::Center) << "the level stands centred";
    // The box opens on the highest level the bag can pay for, and the rest of the test measures
    // against it.
    const int most = std::stoi(popup()->inputBox->text());
    EXPECT_GT(most, 1) << "3000 experience raises a first-grade hero";
    EXPECT_EQ(textOf(popup()->willLevel), std::to_string(most));
    EXPECT_TRUE(popup()->items[0]->isVisible());
    // Plus beyond what the bag reaches does nothing.
    logic->plusUIMemberLevelUp();
    EXPECT_EQ(popup()->inputBox->text(), std::to_string(most));
    // A typed level above it is refused and the box shows the target again; one within it is taken.
    engine::EditBox& box = *popup()->inputBox;
    // One number is a little too high and the other has a digit too many: with a highest level of
    // 7 they would be "12" and "70".
    for (const std::string& typed : {std::to_string(most + 5), std::to_string(most) + "0"}) {
        box.setText(typed);
        popup()->editBoxReturn(box);
        EXPECT_EQ(box.text(), std::to_string(most)) << typed;
    }
    box.setText("1");
    popup()->editBoxReturn(box);
    EXPECT_EQ(textOf(popup()->willLevel), "1");
    EXPECT_FALSE(popup()->confirmBtn->isEnabled()) << "the hero's own grade";
    // Goes back to the highest level, because at the hero's own grade the button is off and there
    // is nothing to send.
    box.setText(std::to_string(most));
    popup()->editBoxReturn(box);
    const auto sent = confirm();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].followerId, 10001);
    EXPECT_EQ(sent[0].targetGrade, most);
    EXPECT_EQ(sent[0].one, 1);
    // The potions are sent as id, star and amount, with a comma after each entry, the last one
    // included. The first entry, "330001*2,", is nine characters long.
    EXPECT_EQ(sent[0].items.substr(0, 9), "330001*2,") << sent[0].items;
    EXPECT_EQ(sent[0].items.back(), ',');
    EXPECT_EQ(logic->levelUpScreen(), nullptr);
}

TEST_F(LevelUpTest, StoredExperienceThatCoversTheNeedListsNoPotion) {
    // Experience held back by an earlier cap, beyond 32 bits.
    DataManager::getInstance()->getFollowerData(10001)->setNowExp(std::int64_t{1} << 40);
    // Three potions are at hand, so the empty list comes from the stored experience and not from
    // an empty bag.
    hold(330001, 3);
    logic->showUIMemberLevelUp(10001);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->inputBox->text(), "10") << "the player's grade holds it";
    EXPECT_EQ(textOf(popup()->willLevel), "10");
    for (int i = 0; i < UIMemberLevelUp::kItems; ++i) EXPECT_FALSE(popup()->items[std::size_t(i)]->isVisible());
    EXPECT_TRUE(popup()->confirmBtn->isEnabled());
    const auto sent = confirm();
    ASSERT_EQ(sent.size(), 1u);
    // The upgrade is still sent, with an empty list, as the level has to rise though no potion is
    // spent.
    EXPECT_EQ(sent[0].items, "");
}

TEST_F(LevelUpTest, ATargetAtTheHerosOwnGradeNeedsNothingAndDrawsAnEmptyBar) {
    hold(330001, 3);
    logic->showUIMemberLevelUp(10001);
    ASSERT_NE(popup(), nullptr);
    // Steps down until the box reads 1. The limit of 20 presses ends the loop if Minus stops
    // working, and the assertion after it reports that; from level 10 at most, nine are enough.
    for (int i = 0; i < 20 && popup()->inputBox->text() != "1"; ++i) logic->minusUIMemberLevelUp();
    ASSERT_EQ(popup()->inputBox->text(), "1");
    // Nothing is needed at the hero's own grade, so the bar's share would be 0 divided by 0. It
    // has to come out as an empty bar.
    EXPECT_EQ(textOf(popup()->num), "0/0");
    EXPECT_FLOAT_EQ(popup()->bar->scaleX(), 0.0f);
    EXPECT_FALSE(popup()->items[0]->isVisible());
    EXPECT_FALSE(popup()->confirmBtn->isEnabled());
}

// Each of the popup's buttons writes its debug line after its work.
TEST_F(LevelUpTest, EachButtonWritesItsDebugLine) {
    hold(330001, 3);
    LogCapture log;
    // Debug lines are switched on for this test and off again at its end.
    engine::Log::setShowsDebug(true);
    struct Press {
        std::function<void()> press;
        const char* button;
    };
    // The close button is expected to write the cancel button's name, so these two rows share one
    // text.
    const Press presses[] = {
        {[&] { logic->onClickButtonCallBack_UIMemberLevelUpPlusBtn(nullptr, {}); }, "UIMemberLevelUpPlusBtn"},
        {[&] { logic->onClickButtonCallBack_UIMemberLevelUpMinusBtn(nullptr, {}); }, "UIMemberLevelUpMinusBtn"},
        {[&] { logic->onClickButtonCallBack_UIMemberLevelUpCancelBtn(nullptr, {}); }, "UIMemberLevelUpCancelBtn"},
        {[&] { logic->onClickButtonCallBack_UIMemberLevelUpCloseBtn(nullptr, {}); }, "UIMemberLevelUpCancelBtn"},
        {[&] { logic->onClickButtonCallBack_UIMemberLevelUpConfirmBtn(nullptr, {}); }, "UIMemberLevelUpConfirmBtn"},
    };
    for (const Press& p : presses) {
        // Opened again for each press, since several of the buttons close it. The log is emptied
        // after the opening, so that only the lines of the press are counted.
        logic->showUIMemberLevelUp(10001);
        log.lines.clear();
        p.press();
        // Compares whole lines, with the handler prefix written twice as the popup logs it, and
        // wants exactly one.
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(),
                             std::string("onClickButtonCallBack_onClickButtonCallBack_") + p.button),
                  1)
            << p.button;
    }
    engine::Log::setShowsDebug(false);
}

}  // namespace

namespace {

TEST_F(FormationTest, ALostBattlesTipTakesTheFirstOccupiedSlot) {
    // Position 4 is slot 5 and position 6 is slot 7; the slots before them are empty and have to
    // be passed over. The screen is not opened here, as the event does that itself.
    place(1, {{10003, 4}, {10002, 6}});
    Events::raise(Events::CE_LOSE_TIP_SKILL);
    frame();
    ASSERT_NE(logic->formationScreen(), nullptr);
    EXPECT_EQ(logic->formation().selectedMember, 10003) << "slot 5, the first one with a hero";
    EXPECT_TRUE(logic->getIsPenSkill()) << "the detail opens on the skill page";
    // The tip goes on like the Info button and asks for the star items of the hero it chose.
    const auto asked = sent.of<Packets::CGFollowerStarUpItems>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].followerId, 10003);
}

TEST_F(FormationTest, ATipWithNoOneToOpenLeavesNoPageToOpenLater) {
    // No hero is on the line-up, so there is nobody to open. The page wishes have to stay off as
    // well: one left standing would send the next detail, opened for some other reason, to the
    // wrong page.
    Events::raise(Events::CE_LOSE_TIP_EQUIPMENT);
    frame();
    EXPECT_FALSE(logic->getIsPenEquipment());
    EXPECT_FALSE(logic->getIsPenSkill());
    EXPECT_TRUE(sent.of<Packets::CGFollowerStarUpItems>().empty());
}

}  // namespace
