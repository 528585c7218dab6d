// The hero controller over the built pack: the roster and its filter, the soul-stone and star-up figures, the walk of
// previous and next, the answers that open the detail screen, the new mark and comments.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/nine_slice_sprite.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/follower_data.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/player_data.h"
#include "game/data/model/reward_task_data.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/equipment.h"
#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/mail.h"
#include "game/protocol/treasure.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// A need of 10 for both the call and the first star keeps the figures below easy to follow: 4
// stones held read as 4 of 10.
constexpr int kCorin = 10002, kEdric = 10003, kIvo = 10005;  // quality 1: 10 stones call them, 10 the first star
constexpr int kCorinStone = 300002, kIvoStone = 300005;
// Universal stones make up for a hero's missing own stones when it gains a star. They do not count
// towards summoning a hero, though the roster's bar adds them in.
constexpr int kUniversal = 340001;

// The box of a node in world points, for comparing nodes that have different parents. The size is
// taken between two converted corners, so scaling by any ancestor is included. Only the lower-left
// and upper-right corners are converted, so the result bounds a node that is neither rotated nor
// mirrored.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
    return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
}

// The tests drive the controller through `logic` and play the server's part with answer() or with
// raised events. Several cases purge the model and start over inside one test. These delete the
// screens first, then add heroes and stones again.
class HeroesTest : public ControllerTest<UIMemberLogic, registerHeroesFeature> {
public:
    // Quality, occupation and attribute come from the pack's row because the roster's filter works
    // on them. The fallback values only keep the test running after a missing row has been
    // reported. Grade 0 stands for a hero that is listed but not owned.
    FollowerData* hero(int id, int grade, int star = 0) {
        const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(id);
        EXPECT_NE(row, nullptr) << id;
        FollowerData* hero = FollowerData::create();
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setQuality(row ? row->quality : 1);
        hero->setOccupation(row ? row->occupation : 1);
        hero->setAttribute(row ? row->attribute : 0);
        hero->setGrade(grade);
        hero->setStarLevel(star);
        DataManager::getInstance()->addFollowerData(hero);
        if (row) DataManager::getInstance()->addFollowerIndex(id, row->quality, row->occupation);
        return hero;
    }
    static void hold(int goods, int amount) {
        PackageData* stack = PackageData::create();
        stack->setGoodsId(goods);
        stack->setAmount(amount);
        DataManager::getInstance()->addPackageData(stack);
    }
    // The callbacks registered for the packet's id run inside this call and see the caller's own
    // message through a pointer, so nothing may keep it afterwards.
    static void answer(const Packets::Packet& message) {
        Events::EVENTPARAM param;
        param.packet180 = const_cast<Packets::Packet*>(&message);
        Events::EventInterface::ExecuteCallbackEvent_Packet(message.GetPacketID(), &param);
    }
    // Raising the request is enough to bring the roster up here, with no answer played. Opening
    // also makes the first hero shown current, which can clear its new mark and send a message. A
    // failed ASSERT leaves this helper but not the test that called it.
    void openRoster() {
        Events::raise(Events::CE_MEMBER_LIST_REQUEST);
        frame();
        ASSERT_NE(logic->rosterScreen(), nullptr);
    }
    // Opens the detail screen on a hero as the answers to its requests would.
    void openDetail(int id, int page) {
        // This goes straight to the screen and skips the requests of the opening chain, which has
        // a test of its own below. The current hero has to be set first, since the screen opens on
        // it.
        logic->setCurrentHeroId(id);
        logic->showUIFollowerMain(page);
        frame();
        ASSERT_NE(logic->detailScreen(), nullptr);
    }
    // The roster's rows now in use, in the order the table gives them. Cells that hold no roster
    // row are left out.
    std::vector<UIMemberListScrollView*> rows() const {
        std::vector<UIMemberListScrollView*> shown;
        for (const auto& cell : logic->rosterScreen()->table->usedCells())
            if (auto* row = rowOf<UIMemberListScrollView>(cell)) shown.push_back(row);
        return shown;
    }

    SentFrames sent;
};

TEST_F(HeroesTest, RowsHoldSevenHeroesAndEachTableCountsItsRows) {
    struct Case {
        unsigned entries, perRow, rows;
    };
    for (const Case& c :
         {Case{15, 7, 3}, Case{7, 7, 1}, Case{8, 7, 2}, Case{0, 7, 0}, Case{12, 11, 2}, Case{6, 6, 1}, Case{7, 6, 2}}) {
        // The count is a division rounded up: 15 heroes at 7 a row fill two rows and leave one
        // over, so 3. An exact 7 needs one row, and no entries need none.
        EXPECT_EQ(UIMemberLogic::rowsFor(c.entries, c.perRow), c.rows) << c.entries << " by " << c.perRow;
    }
    // The first four heroes are owned and the other four are not. Both kinds are listed, so eight
    // heroes make a full row of seven and a second row with one.
    for (int id = 10001; id <= 10008; ++id) hero(id, id <= 10004 ? 1 : 0);
    openRoster();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u) << "eight heroes";
    int visible = 0;
    // A row keeps its seven icon places and hides those it does not fill, so the visible icons are
    // counted, not the places.
    for (const auto& icon : shown[1]->icons) visible += icon && icon->isVisible();
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(logic->currentHeroId(), DataManager::getInstance()->getUIShowFollowerIDList(false).front())
        << "the first hero shown becomes current";
}

TEST_F(HeroesTest, TheFilterKeepsAToggleOnAndConfirmReadsTheTogglesNotTheHighlights) {
    for (int id = 10001; id <= 10008; ++id) hero(id, 1);
    openRoster();
    logic->onClickButtonCallBack_UIMemberListFilterBtn(nullptr, {});
    UIMemberFilter* filter = logic->rosterFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->occupationAllBtn->isHighlighted()) << "the stored all is replayed";
    logic->onClickButtonCallBack_UIMemberFilterOccupationAllBtn(nullptr, {});
    EXPECT_TRUE(filter->occupationAllBtn->isHighlighted()) << "the only toggle on stays on";
    // The singles are switched on one at a time. With the fourth they cover everything, so they
    // are replaced by the all toggle and their own highlights go out.
    for (int occupation = 1; occupation <= 4; ++occupation) logic->refreshUIMemberFilterOccupation(occupation);
    EXPECT_TRUE(filter->occupationAllBtn->isHighlighted()) << "four singles fold into all";
    EXPECT_FALSE(filter->occupationAttackBtn->isHighlighted());
    // Choosing a single switches the all toggle off, and a second single joins the first. After
    // these presses two occupations and one quality are on.
    logic->onClickButtonCallBack_UIMemberFilterOccupationAttackBtn(nullptr, {});
    logic->onClickButtonCallBack_UIMemberFilterOccupationDefenceBtn(nullptr, {});
    logic->onClickButtonCallBack_UIMemberFilterQuality1Btn(nullptr, {});
    // A press that slipped off its button clears its highlight and calls nothing.
    filter->occupationAttackBtn->setHighlighted(false);
    filter->occupationDefenceBtn->setHighlighted(false);
    filter->qualityBtns[0]->setHighlighted(false);
    // The highlights were cleared just before this, so a confirm that read them would store no
    // occupation at all. The toggles still hold the two occupations, stored as 1 and 4. No
    // attribute was touched, so the all value stays.
    logic->onClickButtonCallBack_UIMemberFilterConfirmBtn(nullptr, {});
    EXPECT_EQ(logic->rosterFilter(), nullptr);
    EXPECT_EQ(logic->roster().occupations, (std::vector<int>{1, 4}));
    EXPECT_EQ(logic->roster().qualities, (std::vector<int>{1}));
    EXPECT_EQ(logic->roster().attributes, (std::vector<int>{RosterState::kAllAttributes}));
    const auto& shown = DataManager::getInstance()->getUIShowFollowerIDList(false);
    EXPECT_FALSE(shown.empty()) << "heroes of every attribute are listed";
    for (int id : shown) {
        const int occupation = DataManager::getInstance()->getFollowerData(id)->getOccupation();
        EXPECT_TRUE(occupation == 1 || occupation == 4) << id;
    }
}

TEST_F(HeroesTest, TheSortButtonCyclesFourOrdersAndNamesEach) {
    hero(kCorin, 1);
    openRoster();
    std::vector<std::string> titles;
    // The title is read after each press. The order starts at rule 0, so the presses lead to 1, 2,
    // 3 and back to 0, and the last title belongs to rule 0.
    for (int i = 0; i < 4; ++i) {
        logic->onClickButtonCallBack_UIMemberListFilterOtherBtn(nullptr, {});
        titles.push_back(logic->rosterScreen()->sortBtn->titleForState(engine::ControlState::Normal));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{Language::GetText(900304), Language::GetText(900305),
                                                Language::GetText(900341), Language::GetText(900303)}));
    EXPECT_EQ(logic->roster().rule, 0);
}

// Owned and universal stones are added up for the text and the bar, but the summon button looks at
// the hero's own stones alone.
TEST_F(HeroesTest, ThePanelCountsSoulStonesAndOnlyAHerosOwnStonesSummonIt) {
    struct Case {
        int grade, star, own, universal;
        std::string text;
        float bar;
        int title;
        int sends;  // the message Info sends
    };
    // A hero not owned with 10 stones of its own can be summoned. With 4 own and 3 universal the
    // bar stands at 7/10 and Info asks for the hero's record instead. An owned hero with 3 and 20
    // has 23 for a need of 10, which is shown as 10/10. A hero at star 7 has a need of 0, and the
    // bar is full rather than the result of a division by zero.
    const std::vector<Case> cases = {
        {0, 0, 10, 0, "10/10", 1.0f, 900130, Packets::ID_CG_FOLLOWER_ACTIVATION},
        {0, 0, 4, 3, "7/10", 0.7f, 900170, Packets::ID_CG_FOLLOWER_LIST_FOR_LEAD},  // universal stones fill, not call
        {1, 0, 3, 20, "10/10", 1.0f, 900170, Packets::ID_CG_FOLLOWER_LIST_FOR_LEAD},
        {1, 7, 5, 0, "0/0", 1.0f, 900170, Packets::ID_CG_FOLLOWER_LIST_FOR_LEAD},  // nothing more to take: full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at grade " + std::to_string(c.grade) + " star " + std::to_string(c.star));
        DataManager::purgeSharedDataManager();
        hero(kIvo, c.grade, c.star);
        hold(kIvoStone, c.own);
        hold(kUniversal, c.universal);
        openRoster();
        UIMemberList* screen = logic->rosterScreen();
        EXPECT_EQ(screen->hunshiNum->string(), c.text);
        EXPECT_NEAR(screen->hunshiBar->scaleX(), c.bar, 1e-4);
        EXPECT_EQ(screen->infoBtn->titleForState(engine::ControlState::Normal), Language::GetText(c.title));
        // Messages sent while the roster opened are dropped, so the single frame counted below is
        // the one from the Info button.
        sent.frames.clear();
        logic->onClickButtonCallBack_UIMemberListInfoBtn(nullptr, {});
        ASSERT_EQ(sent.frames.size(), 1u);
        EXPECT_EQ(sent.frames[0].id, c.sends);
        // The roster has to go before the next pass purges the model it draws from.
        logic->deleteUI();
    }
}

TEST_F(HeroesTest, TheStarUpPageCountsUniversalStonesAndDrawsATopStarFull) {
    struct Case {
        int star, own, universal;
        bool textShown;
        std::string text;
        float bar;
        bool enabled;
    };
    // The text gives own stones, universal stones put in, and the need. With 3 own and 8
    // universal, 7 of the 8 are put in. With 3 and 4 there are 7 of 10, and the button stays grey.
    // With 30 own the figure stops at 10. The bar on this page is full at a scale of 0.4, so 7 of
    // 10 gives 0.4 x 0.7 = 0.28.
    for (const Case& c : {Case{0, 3, 8, true, Language::GetText(900635, "%d%d%d", 3, 7, 10), 0.4f, true},
                          Case{0, 3, 4, true, Language::GetText(900635, "%d%d%d", 3, 4, 10), 0.28f, false},
                          Case{0, 30, 0, true, Language::GetText(900635, "%d%d%d", 10, 0, 10), 0.4f, true},
                          Case{7, 0, 0, false, "", 0.4f, false}}) {
        SCOPED_TRACE(c.text);
        DataManager::purgeSharedDataManager();
        // The purge took the silver too. It is set high again so that the stones alone decide
        // whether the button is open.
        DataManager::getInstance()->getPlayerData(true)->setSilver(100000);
        hero(kCorin, 1, c.star);
        hold(kCorinStone, c.own);
        hold(kUniversal, c.universal);
        StaticVariable::s_bGuideRisingStar = true;
        openDetail(kCorin, kPageStarUp);
        UIMemberStarUp* page = logic->starUpPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->hunshiNum->isVisible(), c.textShown);
        if (c.textShown) {
            EXPECT_EQ(page->hunshiNum->string(), c.text);
        }
        EXPECT_NEAR(page->hunshiBar->scaleX(), c.bar, 1e-4);
        EXPECT_EQ(page->button->isEnabled(), c.enabled);
        logic->deleteUI();
    }
}

TEST_F(HeroesTest, StarUpAsksBeforeSpendingUniversalStonesAndANotOwnedHeroIsSummoned) {
    hero(kCorin, 1);
    hero(kIvo, 0);
    // Corin needs 10 stones and has 3, so 7 are missing. The 4 universal stones cannot fill the
    // gap, and the press neither asks nor sends.
    hold(kCorinStone, 3);
    hold(kUniversal, 4);
    logic->setCurrentHeroId(kCorin);
    logic->memberArributeStarup();
    EXPECT_EQ(UITips2::shown(), nullptr) << "too few universal stones: nothing";
    EXPECT_TRUE(sent.frames.empty());
    // Seven more universal stones close the gap, so the same press now asks the player first.
    hold(kUniversal, 7);
    logic->memberArributeStarup();
    ASSERT_NE(UITips2::shown(), nullptr);
    EXPECT_TRUE(sent.frames.empty()) << "nothing before the player agrees";
    // Calls what agreeing in the popup would call. The message goes out from here and not from the
    // press itself. The popup is then closed by hand before the next hero is tried.
    logic->onCallBackForWannengHunshi(nullptr);
    ASSERT_EQ(sent.of<Packets::CGFollowerStartUpdate>().size(), 1u);
    EXPECT_EQ(DataManager::getInstance()->getOpenLevelAttr(), 1);
    UITips2::hideUI();
    // The same press on a hero of grade 0 asks for a summon instead of a star. It goes out with no
    // question, though none of Ivo's own stones are held here.
    logic->setCurrentHeroId(kIvo);
    logic->memberArributeStarup();
    ASSERT_EQ(sent.of<Packets::CGFollowerActivation>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGFollowerActivation>()[0].followerId, kIvo);
}

TEST_F(HeroesTest, PreviousAndNextWrapAndNeverStopOnAHeroWithoutARecord) {
    hero(kCorin, 1);
    hero(kEdric, 1);
    openRoster();
    // The list is copied rather than held by reference, because it is compared against after the
    // model has been changed further down.
    const std::vector<int> shown = DataManager::getInstance()->getUIShowFollowerIDList(false);
    ASSERT_EQ(shown.size(), 2u);
    // Opening on the last hero makes the next step the one that wraps. Star-up items are kept per
    // hero, so a step to a hero without them asks for the items first and for the record later.
    openDetail(shown.back(), kPageAttribute);
    sent.frames.clear();
    logic->onClickButtonCallBack_UIMemberMainNextBtn(nullptr, {});
    EXPECT_EQ(logic->currentHeroId(), shown.front()) << "the last wraps to the first";
    ASSERT_EQ(sent.of<Packets::CGFollowerStarUpItems>().size(), 1u) << "no star-up items known yet";
    EXPECT_EQ(DataManager::getInstance()->getOpenLevelAttr(), 2);
    // Caches star-up items for the hero the next step goes to. That step can then skip the items
    // and ask for the record at once.
    DataManager::getInstance()->addStarUpInfoForCache({0, 0, 0, 0, 0, 0}, shown.back());
    sent.frames.clear();
    logic->onClickButtonCallBack_UIMemberMainPreviousBtn(nullptr, {});
    EXPECT_EQ(logic->currentHeroId(), shown.back());
    EXPECT_EQ(sent.of<Packets::CGFollowerListForLead>().size(), 1u) << "known items: the hero is asked for at once";
    // A record that went away: the walk stays on the current hero and asks for nothing.
    DataManager::getInstance()->removeFollowerListRanks(shown.front());
    // The model offers no way used here to drop one record, so it is erased through the read-only
    // map. The hero's place in the ranks is removed first. The step must then stay where it is and
    // not make a hero without data current.
    const_cast<std::map<int, engine::Ref<FollowerData>>&>(DataManager::getInstance()->getFollowerDatas())
        .erase(shown.front());
    sent.frames.clear();
    logic->onClickButtonCallBack_UIMemberMainNextBtn(nullptr, {});
    EXPECT_EQ(logic->currentHeroId(), shown.back());
    EXPECT_TRUE(sent.frames.empty());
    // Nothing is checked after this: the repaint just has to run to its end with one record gone.
    logic->refreshUIMain();
}

TEST_F(HeroesTest, ADetailClosedBeforeAStepsAnswersStaysClosed) {
    hero(kCorin, 1);
    hero(kEdric, 1);
    openRoster();
    const std::vector<int> shown = DataManager::getInstance()->getUIShowFollowerIDList(false);
    ASSERT_EQ(shown.size(), 2u);
    Packets::GCFollowerListForLead list;
    // One entry with the hero's id is all the record answer needs for these checks.
    list.entries.push_back({});
    list.entries[0].followerId = shown.back();
    // Star-up items not known yet, and known: both roads of a step end in the hero's record.
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "star-up items known" : "star-up items asked first");
        if (known) DataManager::getInstance()->addStarUpInfoForCache({0, 0, 0, 0, 0, 0}, shown.back());
        openDetail(shown.front(), kPageAttribute);
        logic->onClickButtonCallBack_UIMemberMainNextBtn(nullptr, {});
        ASSERT_EQ(logic->currentHeroId(), shown.back());
        logic->onClickButtonCallBack_UIMemberMainCloseBtn(nullptr, {});
        ASSERT_EQ(logic->detailScreen(), nullptr);
        // On the road without known items, this event is the answer the step is waiting for, and
        // it has to come before the record. On the other road the record has already been asked
        // for, so there is nothing to play here.
        if (!known) Events::raise(Events::FollowerStarUpItemsReceived{.followerId = shown.back()});
        answer(list);
        Packets::GCOrnamentSearchRetinue worn;
        // The answer names the very hero that was stepped to, so a mismatch of ids cannot be what
        // keeps the screen closed. The closing has to do it.
        worn.followerId = shown.back();
        answer(worn);
        frame();
        EXPECT_EQ(logic->detailScreen(), nullptr) << "closed before the answers came";
    }
    // A step on an open screen still shows the next hero, and a fresh opening after a dropped step opens.
    openDetail(shown.front(), kPageAttribute);
    // The items of this hero were cached in the second pass, so the step asks for the record
    // directly and needs no items event.
    logic->onClickButtonCallBack_UIMemberMainNextBtn(nullptr, {});
    answer(list);
    frame();
    ASSERT_NE(logic->detailScreen(), nullptr);
    EXPECT_EQ(logic->currentHeroId(), shown.back());
    logic->hideUIFollowerMain();
    // The true asks for the screen to open once the answers are in. The steps dropped above must
    // not suppress this new request.
    logic->sendFollower(shown.back(), true);
    answer(list);
    Packets::GCOrnamentSearchRetinue worn;
    worn.followerId = shown.back();
    answer(worn);
    frame();
    EXPECT_NE(logic->detailScreen(), nullptr);
}

TEST_F(HeroesTest, NoPageOfTheDetailScreenCoversPreviousOrNext) {
    hero(kCorin, 1);
    DataManager::getInstance()->getPlayerData(true)->setGrade(10);
    openDetail(kCorin, kPageAttribute);
    frame(30);  // the window's opening timeline has ended
    UIMemberMain* screen = logic->detailScreen();
    // Taken after the opening timeline, when the window and its buttons have stopped moving.
    // Earlier boxes would not match the pages measured later.
    const engine::Rect previous = worldBox(screen->previousBtn), next = worldBox(screen->nextBtn);
    for (const int page : {kPageAttribute, kPageSkill, kPageStarUp, kPageQualityUp, kPageTreasure, kPageEquipment}) {
        SCOPED_TRACE(page);
        logic->showUIMemberMainRight(page, 1);
        frame();
        // Counts the parts compared. Without it a page that failed to show would have no parts,
        // and the test would pass without comparing anything.
        int checked = 0;
        // The pages are the screen's children that are layers. Hidden ones are skipped, since a
        // hidden page covers nothing. The parts directly inside a page are measured and not the
        // page's own box, which says nothing about what is drawn.
        for (const auto& child : screen->children()) {
            if (!dynamic_cast<UIBaseLayer*>(child.get()) || !child->isVisible()) continue;
            for (const auto& part : child->children()) {
                if (!part->isVisible()) continue;
                ++checked;
                EXPECT_FALSE(worldBox(part.get()).intersects(previous)) << part->name();
                EXPECT_FALSE(worldBox(part.get()).intersects(next)) << part->name();
            }
        }
        EXPECT_GT(checked, 0) << "the page shows";
    }
}

TEST_F(HeroesTest, TheTreasureListLiesOverTheHeroPanelInsideTheWindow) {
    hero(kCorin, 1);
    DataManager::getInstance()->getPlayerData(true)->setGrade(10);
    openDetail(kCorin, kPageTreasure);
    frame(30);  // the window's opening timeline has ended
    logic->showTreasureLeft();
    frame();
    UIMemberTreasure* page = logic->treasureState().page.get();
    ASSERT_TRUE(page && page->listNode->isVisible());
    // Climbs from the portrait to the nearest framed ancestor, so the test finds the hero panel
    // without depending on a name or a fixed depth. The loop ends with null if there is none.
    const engine::Node* panel = logic->detailScreen()->avatar.get();
    while (panel && !dynamic_cast<const engine::NineSliceSprite*>(panel)) panel = panel->parent();
    ASSERT_TRUE(panel) << "the hero's portrait sits in a framed panel";
    const engine::Node* list = nullptr;
    for (const auto& child : page->listNode->children())
        if (dynamic_cast<const engine::NineSliceSprite*>(child.get())) list = child.get();
    ASSERT_TRUE(list) << "the list has a frame of its own";
    // The list takes the hero panel's place: neither runs past the other, so no strip of the panel shows and the
    // list stays inside the window's frame.
    const engine::Rect under = worldBox(panel), over = worldBox(list);
    // All four edges have to agree within 2 points. Checking both sides of each axis catches a
    // list that is too small as well as one that runs over.
    EXPECT_NEAR(over.minX(), under.minX(), 2);
    EXPECT_NEAR(over.maxX(), under.maxX(), 2);
    EXPECT_NEAR(over.minY(), under.minY(), 2);
    EXPECT_NEAR(over.maxY(), under.maxY(), 2);
}

TEST_F(HeroesTest, TheLongestFactionStaysOnOneLineClearOfTheRace) {
    hero(kEdric, 1);  // of the Order of the Moor, the longest faction name
    openDetail(kEdric, kPageAttribute);
    frame(30);
    UIMemberMain* screen = logic->detailScreen();
    // Confirms the text before measuring it. With a shorter name in the pack the line count would
    // pass without showing that the longest one fits.
    ASSERT_EQ(screen->faction->string(), "Order of the Moor");
    EXPECT_EQ(screen->faction->lineCount(), 1) << "a second line runs into the spoken line below";
    EXPECT_FALSE(worldBox(screen->faction).intersects(worldBox(screen->race)));
}

// Power is drawn by one icon on every hero screen: the detail screen once put a recruit key beside it.
TEST_F(HeroesTest, TheDetailScreenDrawsPowerByTheRostersIcon) {
    hero(kCorin, 1);
    openRoster();
    // Frames are compared by pointer, so both screens must use the same cached frame. The null
    // check matters: two missing frames would otherwise compare equal and pass.
    const engine::SpriteFrame* power = logic->rosterScreen()->fixedPlayerForce->spriteFrame();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power, engine::SpriteFrameCache::instance().find("UI_Main_Icon_Coin_5.png"));
    openDetail(kCorin, kPageAttribute);
    EXPECT_EQ(logic->detailScreen()->fixedPlayerForce->spriteFrame(), power);
}

TEST_F(HeroesTest, TheOpeningChainAsksForTreasuresOnceAndOnlyTheCurrentHerosAnswersOpen) {
    FollowerData* corin = hero(kCorin, 1);
    // An answer is acted on only after sendFollower() has asked to open. The first answer comes
    // without that and must leave the screen closed, even though it is for the current hero.
    Packets::GCFollowerListForLead list;
    list.entries.push_back({});
    list.entries[0].followerId = kCorin;
    logic->setCurrentHeroId(kCorin);
    answer(list);
    EXPECT_EQ(logic->detailScreen(), nullptr) << "nobody asked to open";

    // Asking twice must leave one registered callback. A second one would handle the same answer
    // again and ask for the treasures twice, which the count of one request below would catch.
    logic->sendFollower(kCorin, true);
    logic->sendFollower(kCorin, true);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(Packets::ID_GC_FOLLOWER_LIST_FOR_LEAD,
                                                                               logic, &UIMemberLogic::sendCallBack),
              1);
    sent.frames.clear();
    answer(list);
    EXPECT_EQ(logic->detailScreen(), nullptr);
    // The hero's record alone does not open the screen while its treasures are unknown. The
    // controller asks for them and waits for that answer.
    ASSERT_EQ(sent.of<Packets::CGOrnamentSearchRetinue>().size(), 1u) << "its treasures are not loaded";
    // Treasures of another hero arrive in between. They must not stand in for Corin's and open his
    // screen.
    Packets::GCOrnamentSearchRetinue other;
    other.followerId = kEdric;
    answer(other);
    EXPECT_EQ(logic->detailScreen(), nullptr);
    logic->sendOrnamentSearchRetinue(kCorin);
    Packets::GCOrnamentSearchRetinue worn;
    worn.followerId = kCorin;
    answer(worn);
    frame();
    ASSERT_NE(logic->detailScreen(), nullptr);
    EXPECT_NE(logic->attributePage(), nullptr) << "on the attribute page";
    // The wish to open is used up once the screen is there, so a later record answer does not open
    // it again. The edit flag is off while the screen is open and comes back when it is hidden.
    EXPECT_FALSE(logic->getIsOpenMain());
    EXPECT_FALSE(logic->getEditGroup());
    logic->hideUIFollowerMain();
    EXPECT_TRUE(logic->getEditGroup());

    // With the treasures marked as loaded, the record answer is the last step of the chain. The
    // screen is there as soon as that call returns, before any frame.
    corin->setIsNetOrnament(true);
    logic->sendFollower(kCorin, true);
    answer(list);
    EXPECT_NE(logic->detailScreen(), nullptr) << "treasures known: opened at once";
}

TEST_F(HeroesTest, EventsForOthersChangeNothing) {
    hero(kCorin, 1);
    Events::raise(Events::CE_MEMBER_LIST_RECEIVED);
    EXPECT_EQ(logic->rosterScreen(), nullptr) << "the roster was not asked for";
    logic->setCurrentHeroId(kCorin);
    // The event names Edric while Corin is current, so it is ignored. The second event names Corin
    // and makes the hero in `value` current, though no record of Ivo was added.
    Events::raise(Events::FollowerActivated{.kind = 6, .value = kIvo, .followerId = kEdric});
    EXPECT_EQ(logic->currentHeroId(), kCorin);
    Events::raise(Events::FollowerActivated{.kind = 6, .value = kIvo, .followerId = kCorin});
    EXPECT_EQ(logic->currentHeroId(), kIvo);
}

TEST_F(HeroesTest, AHeroLookedAtLosesItsNewMarkOnce) {
    FollowerData* ivo = hero(kIvo, 1);
    ivo->setIsNew(1);
    DataManager::getInstance()->setNewAddFollowerNum(1);
    // Opening selects the first hero, here the only one, and the two taps select it again. One
    // message over all three is expected, and the counter must stop at 0 and not go below.
    openRoster();
    const auto shown = rows();
    ASSERT_FALSE(shown.empty());
    UICharacterClickSliderList* icon = shown[0]->icons[0];
    logic->callBackFollowerItem(icon);
    logic->callBackFollowerItem(icon);
    const auto seen = sent.of<Packets::CGSetFollowerOld>();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].followerId, kIvo);
    EXPECT_EQ(ivo->getIsNew(), 0);
    EXPECT_EQ(DataManager::getInstance()->getNewAddFollowerNum(), 0);
}

// The hero that opening makes current is selected as a tap would select it: a new one loses its mark at once.
TEST_F(HeroesTest, TheFirstHeroShownIsSelectedAsATapSelectsIt) {
    FollowerData* ivo = hero(kIvo, 1);
    // The other hero is not owned. Ivo is expected first although Corin has the lower id, so the
    // owned hero is the one that opening selects.
    hero(kCorin, 0);
    ivo->setIsNew(1);
    DataManager::getInstance()->setNewAddFollowerNum(1);
    openRoster();
    EXPECT_EQ(logic->currentHeroId(), kIvo);
    const auto seen = sent.of<Packets::CGSetFollowerOld>();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].followerId, kIvo);
    EXPECT_EQ(ivo->getIsNew(), 0);
    EXPECT_EQ(DataManager::getInstance()->getNewAddFollowerNum(), 0);
    frame();
    EXPECT_EQ(sent.of<Packets::CGSetFollowerOld>().size(), 1u) << "a redraw of the rows sends it no more";
}

TEST_F(HeroesTest, APostFromTheOpenListAsksForTheListAgainBehindIt) {
    logic->setCurrentHeroId(kCorin);
    // An empty board is enough: the received event opens the list screen, and an open list is what
    // makes the post ask again.
    DataManager::getInstance()->getCommentData()->comments.clear();
    Events::raise(Events::CE_COMMENT_LIST_RECEIVED);
    frame();
    ASSERT_NE(logic->commentScreen(), nullptr);
    logic->showUICommentInput();
    logic->commentInput()->box->setText("All hail the moor");
    // Counting from here leaves out what the earlier steps sent. The post must come before the
    // list request, or the server could answer with a list that lacks the new comment.
    const std::size_t before = sent.frames.size();
    logic->onClickButtonCallBack_UICommentInputConfirmBtn(nullptr, {});
    ASSERT_EQ(sent.frames.size(), before + 2);
    EXPECT_EQ(sent.frames[before].id, Packets::CGComment::kId);
    EXPECT_EQ(sent.frames[before + 1].id, Packets::CGCommentList::kId);
    EXPECT_EQ(sent.of<Packets::CGCommentList>().back().followerId, kCorin);
}

TEST_F(HeroesTest, ACommentNeedsTwoBytesAndALikeOutsideTheListSendsNothing) {
    logic->setCurrentHeroId(kCorin);
    logic->showUICommentInput();
    ASSERT_NE(logic->commentInput(), nullptr);
    EXPECT_EQ(logic->commentInput()->box->maxLength(), UICommentInput::kMaxCharacters);
    EXPECT_EQ(logic->commentInput()->box->labelDirection(), engine::LabelAlignment::Center);
    // One byte is refused and the popup stays open for more text, while two bytes are sent and
    // close it.
    logic->commentInput()->box->setText("a");
    logic->onClickButtonCallBack_UICommentInputConfirmBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGComment>().empty());
    EXPECT_NE(logic->commentInput(), nullptr) << "the popup stays";
    logic->commentInput()->box->setText("ab");
    logic->onClickButtonCallBack_UICommentInputConfirmBtn(nullptr, {});
    ASSERT_EQ(sent.of<Packets::CGComment>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGComment>()[0].followerId, kCorin);
    EXPECT_EQ(logic->commentInput(), nullptr);
    EXPECT_TRUE(sent.of<Packets::CGCommentList>().empty()) << "no list is open to show the new comment";

    CommentData* board = DataManager::getInstance()->getCommentData();
    board->comments.clear();
    Events::raise(Events::CE_COMMENT_LIST_RECEIVED);
    frame();
    ASSERT_NE(logic->commentScreen(), nullptr);
    EXPECT_TRUE(logic->commentScreen()->emptyLabel->isVisible());
    // Stands for a like button left from an earlier list. Its tag 0 would point at the first
    // comment, but the board is now empty, so the press has nothing to like.
    engine::Ref<engine::Node> stale = engine::makeRef<engine::Node>();
    stale->setTag(0);
    logic->onClickButtonCallBack_UICommentScrollBtn(stale, {});
    EXPECT_TRUE(sent.of<Packets::CGCommentFabulous>().empty());
}

}  // namespace

namespace {

TEST_F(HeroesTest, TheDetailScreensTabsTakeTheEquipmentTabsPlaceAndAPageNoLongerOfferedFallsBack) {
    hero(kCorin, 1);
    DataManager::getInstance()->getPlayerData(true)->setGrade(10);
    // With quality-up switched off, opening on that page has to fall back to the attribute page
    // and not show a page without a tab.
    StaticVariable::s_bIsQualityUp = false;
    StaticVariable::s_bIsGamePlayerSp = false;
    openDetail(kCorin, kPageQualityUp);
    UIMemberMain* screen = logic->detailScreen();
    EXPECT_EQ(logic->detail().page, kPageAttribute) << "quality-up is not offered";
    EXPECT_FALSE(screen->equipmentBtn->isVisible());
    EXPECT_FALSE(screen->qualityUpBtn->isVisible());
    EXPECT_FALSE(screen->attributeBtn->isEnabled()) << "the current tab";
    // The equipment tab is hidden but keeps its position, which serves as the fixed point for
    // laying out the others.
    const float equipmentX = screen->equipmentBtn->position().x;
    EXPECT_TRUE(screen->treasureBtn->isVisible());
    EXPECT_FLOAT_EQ(screen->treasureBtn->position().x, equipmentX);
    // Without comments the use button stands halfway to the comment button, however often the screen repaints.
    EXPECT_FALSE(screen->commentBtn->isVisible());
    // The halving starts from the kept useButtonX, not from where the button stands now. With u =
    // 700 and c = 455 the distance is 245, half of it cut to 122, and the button goes to 578.
    // Starting from 578 on the next repaint would move it on to 517, which is what the two extra
    // repaints check for.
    const float u = logic->detail().useButtonX, c = screen->commentBtn->position().x;
    const float halfway = u - std::trunc(std::trunc(u - c) / 2);
    EXPECT_FLOAT_EQ(screen->useItemBtn->position().x, halfway);
    logic->refreshUIMain();
    logic->refreshUIMain();
    EXPECT_FLOAT_EQ(screen->useItemBtn->position().x, halfway);

    StaticVariable::s_bIsQualityUp = true;
    // The switch alone is not enough for this check: the hero must also have a next form in the
    // pack. Its tab then stands 160 points left of the equipment tab's place.
    ASSERT_GT(DBManager::getInstance()->queryQualityUpNext(kCorin), 0) << "the hero has a next form";
    logic->showUIMemberMainRight(kPageQualityUp, 0);
    logic->refreshUIMain();
    EXPECT_EQ(logic->detail().page, kPageQualityUp);
    EXPECT_TRUE(screen->qualityUpBtn->isVisible());
    EXPECT_FLOAT_EQ(screen->qualityUpBtn->position().x, equipmentX - 160);
    // The switch is static and outlives this test, so it is turned off again for the tests that
    // follow.
    StaticVariable::s_bIsQualityUp = false;
}

TEST_F(HeroesTest, TheAttributePageShowsOnlyPositiveBonusesAndOffersALevelOnlyWhenOneCanBeReached) {
    FollowerData* corin = hero(kCorin, 1);
    corin->setOrnamentStrength(12);
    PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    // Hero and player both have grade 1, and a hero may not go beyond the player's grade. The
    // experience is more than enough, so this limit alone greys the button.
    player->setGrade(1);
    DataManager::getInstance()->setMaxCharacterGrade(10);
    // 2 to the power of 40 has 32 zero bits at its low end, so a value cut to 32 bits would show
    // as 0 of 100.
    corin->setNowExp(std::int64_t{1} << 40);  // far more than any level takes
    openDetail(kCorin, kPageAttribute);
    UIMemberArribute* page = logic->attributePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->bonus17->string(), "+12");
    EXPECT_TRUE(page->bonus17->isVisible());
    EXPECT_FALSE(page->bonus22->isVisible()) << "no MP bonus";
    EXPECT_FALSE(page->levelUpBtn->isEnabled()) << "at the player's own grade";
    EXPECT_TRUE(page->levelUpTip->isVisible()) << "a grey button says why";
    EXPECT_EQ(page->levelUpTip->string(), Language::GetText(947401, "%d", 1)) << "the player's own level";
    player->setGrade(10);
    // The setters change the model and not the page, so each new state is drawn by this call
    // before the checks.
    logic->refreshUIArribute(false);
    EXPECT_TRUE(page->levelUpBtn->isEnabled());
    EXPECT_FALSE(page->levelUpTip->isVisible());
    EXPECT_EQ(page->expNum->string(), fmt::format("{}/100", std::int64_t{1} << 40)) << "all 64 bits";

    // Why else the button is grey: the server's highest level, then too little experience below it.
    player->setGrade(20);
    corin->setGrade(10);
    logic->refreshUIArribute(false);
    EXPECT_FALSE(page->levelUpBtn->isEnabled());
    EXPECT_EQ(page->levelUpTip->string(), "This hero is at the highest level.");
    corin->setGrade(5);
    corin->setNowExp(0);
    logic->refreshUIArribute(false);
    EXPECT_FALSE(page->levelUpBtn->isEnabled()) << "an empty bag and no stored experience";
    EXPECT_TRUE(page->levelUpTip->isVisible());
    EXPECT_EQ(page->levelUpTip->string(), "Too little experience for the next level.");

    // A hero of grade 0 keeps the grey button but loses the explanation, so the tip cannot simply
    // follow the button's state.
    corin->setGrade(0);
    logic->refreshUIArribute(false);
    EXPECT_FALSE(page->levelUpBtn->isEnabled()) << "a hero not owned";
    EXPECT_FALSE(page->levelUpTip->isVisible()) << "nothing to explain before the hero joins";
}

}  // namespace

namespace {

TEST_F(HeroesTest, ANewStarsResultComparesTheHeroAndClosingItLightsTheStarsInTurn) {
    FollowerData* corin = hero(kCorin, 1, 3);
    openDetail(kCorin, kPageStarUp);
    engine::Ref<FollowerData> before = FollowerData::create();
    // This record holds the hero before the star: star 2 and strength 11. It is made by hand
    // because the model already has the hero at star 3.
    before->setCharacterSetupId(kCorin);
    before->setStarLevel(2);
    before->setStrength(11);
    logic->showUIMemberStarUpResult(before, nullptr);
    EXPECT_EQ(logic->starUpResult(), nullptr) << "without both records nothing shows";
    engine::Ref<FollowerData> after = FollowerData::create();
    // The copy leaves the model's own hero untouched, so the strength of 15 set here appears in
    // the result and nowhere else.
    after->copyData(*corin);
    after->setStrength(15);
    logic->showUIMemberStarUpResult(before, after);
    UIMemberStarUpResultNew* result = logic->starUpResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->previousStar->string(), "2");
    EXPECT_EQ(result->nowStar->string(), "3");
    EXPECT_EQ(result->nowNums[0]->string(), "15");
    logic->onClickButtonCallBack_UIMemberStarUpResultNewCloseBtn(result->closeBtn, {});
    EXPECT_EQ(logic->starUpResult(), nullptr);
    // Closing lights the first star at once. The others follow over later frames.
    EXPECT_EQ(logic->litStars(), 1);
    // The wait is limited to 600 frames, so lighting that stalls ends in a failed check and not in
    // an endless loop. The 300 frames after it prove that the lighting stops at the hero's 3
    // stars.
    for (int i = 0; i < 600 && logic->litStars() < 3; ++i) frame();
    EXPECT_EQ(logic->litStars(), 3) << "one star after another, up to the hero's";
    frame(300);
    EXPECT_EQ(logic->litStars(), 3);
}

}  // namespace
