/*
 * Drives the instance selection flow without a server: a list of types is raised as an event,
 * button handlers are called directly, and the resulting cards, rows, labels and sent frames are
 * read back. The answer fills the tabs with cards, a card's button opens the bar, a row of the bar
 * chooses the instance, and the battle button asks to join it. Instance entries, the player's
 * level and heroes live in the shared DataManager and are put there before the bar that shows them
 * is opened. After an answer that opens the screen the tests run a frame before they read it.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/protocol/instance.h"
#include "game/protocol/tower.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

using Lists = std::map<int, RefList<InstanceDataTypeItem>>;

// Adds to the instance fixture the builders for a type list and an instance entry, and lookups
// that see the cards on show. The builders are static because they reach the controller through
// events and the shared data, not through the fixture.
class InstanceSelectTest : public InstanceFeatureTest<UIInstanceLogic> {
public:
    // Passing false for open gives the kind of type whose card shows the "not open" mark and a
    // locked icon.
    static engine::Ref<InstanceDataTypeItem> type(int id, bool open = true) {
        engine::Ref<InstanceDataTypeItem> item = InstanceDataTypeItem::create();
        item->setInstanceTypeID(id);
        item->setIsOpen(open);
        item->setRemainingTime(-1);
        return item;
    }
    // The map's key is the tab: 1 holds the heroes' types, 2 the items' and 3 the activities'. The
    // lists are moved into a box, and param is a local, so its address is good only until the
    // raising call returns.
    static void answer(Lists lists) {
        Events::EVENTPARAM param(engine::box(std::move(lists)));
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_TYPE_OPEN_RECEIVED, &param);
    }
    // Puts one instance's entry into the shared data. A score of 3 is what the tests call three
    // stars, and free is the number the bar's count label shows.
    static void enter(int instanceId, int score, bool canEnter, int free = 3) {
        auto* item = InstanceDataItem::create();
        item->setInstanceId(instanceId);
        item->setScore(score);
        item->setIsCanEnter(canEnter ? 1 : 0);
        item->setFreeNum(free);
        DataManager::getInstance()->getInstanceData()->addInstanceDataItem(item);
    }
    // Cards are reused between tabs and a spare one is hidden, not removed, so instanceCards() can
    // hold more cards than the tab has types. Tests that count a tab's types must go through this
    // filter.
    std::vector<UIInstanceSelect*> shownCards() const {
        std::vector<UIInstanceSelect*> shown;
        for (const auto& card : logic->instanceCards())
            if (card->isVisible()) shown.push_back(card);
        return shown;
    }
    // A card's button carries its type id as tag. The result is null for a type of another tab,
    // and the callers use it unchecked, so the type must be on the tab now shown.
    UIInstanceSelect* cardOf(int typeId) const {
        for (UIInstanceSelect* card : shownCards())
            if (card->button->tag() == typeId) return card;
        return nullptr;
    }

    // Records the frames the controller sends. GoogleTest builds a fresh fixture for each test, so
    // the counts start from nothing every time.
    SentFrames sent;
};

TEST_F(InstanceSelectTest, TheAnswerOpensOnItemsAndEachTabListsItsTypesFromTheTop) {
    // Three types on the second list against two on the first, so that changing tabs has to hide a
    // card. The empty third list is what removes the activity button.
    answer({{1, {type(800011), type(800012)}}, {2, {type(800021), type(800017), type(800022, false)}}, {3, {}}});
    frame();
    UIInstance* screen = logic->instanceScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
    EXPECT_EQ(logic->instanceTab(), UIInstanceLogic::kTabItems);
    EXPECT_EQ(sent.of<Packets::CGInstanceInfo>().size(), 1u);
    EXPECT_FALSE(screen->itemBtn->isEnabled()) << "the tab shown";
    EXPECT_FALSE(screen->activityBtn->isVisible()) << "no activities are open";
    EXPECT_EQ(screen->heroBtn->position().x, screen->activityBtn->position().x) << "heroes take the empty place";

    std::vector<UIInstanceSelect*> cards = shownCards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->unbound().empty()) << cards[0]->unbound().front();
    // Three cards still fill a list four cards high, from its top.
    EXPECT_FLOAT_EQ(cards[0]->position().y, 3 * UIInstanceSelect::kHeight);
    // Positions count upwards from the bottom, so the third card of a four-card list lies at 4 - 3
    // = 1 card height and the lowest slot stays free.
    EXPECT_FLOAT_EQ(cards[2]->position().y, 1 * UIInstanceSelect::kHeight);
    EXPECT_EQ(cards[0]->name->string(), "Silver Seams");
    EXPECT_TRUE(cards[1]->backs[1]->isVisible()) << "the items' back";
    EXPECT_TRUE(cards[2]->notOpen->isVisible());
    EXPECT_TRUE(cards[2]->icon->isLocked());
    EXPECT_FALSE(cards[0]->notOpen->isVisible());

    logic->onClickButtonCallBack_UIInstanceHeroBtn(nullptr, engine::ControlEvent::TouchUpInside);
    cards = shownCards();
    ASSERT_EQ(cards.size(), 2u) << "the third card of the other tab is put away";
    EXPECT_EQ(logic->instanceCards().size(), 3u) << "cards are reused";
    EXPECT_EQ(cards[1]->name->string(), "The First Road");
    EXPECT_TRUE(cards[1]->backs[0]->isVisible());
    EXPECT_FALSE(screen->heroBtn->isEnabled());
    EXPECT_TRUE(screen->itemBtn->isEnabled());
    // Being enabled again is not enough: the control's state decides how it is drawn, so it is
    // checked apart from isEnabled().
    EXPECT_EQ(screen->itemBtn->state(), engine::ControlState::Normal) << "a tab left looks as the others do";

    // Hiding drops the screen and the card pool together. The raw pointers taken above are not
    // read past this point.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_HIDE);
    EXPECT_EQ(logic->instanceScreen(), nullptr);
    EXPECT_TRUE(logic->instanceCards().empty());
}

TEST_F(InstanceSelectTest, AnEmptyAnswerOpensNothing) {
    answer({{1, {}}, {2, {}}, {3, {}}});
    frame();
    EXPECT_EQ(logic->instanceScreen(), nullptr);
    EXPECT_TRUE(sent.of<Packets::CGInstanceInfo>().empty());
    // The same event without any parameter: the handler has no list to unbox and must still leave
    // the screen closed.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_TYPE_OPEN_RECEIVED);
    EXPECT_EQ(logic->instanceScreen(), nullptr);
}

TEST_F(InstanceSelectTest, ALockedCardIgnoresItsTouchTheTowerAsksForItselfAndATypeOpensItsInstances) {
    answer({{2, {type(800021), type(800017), type(800022, false)}}});
    frame();
    // The handler is called directly, past any touch handling of the button, so it is the handler
    // itself that must refuse the closed type.
    cardOf(800022)->onClickButtonCallBack_UIInstanceBarButton(cardOf(800022)->button, {});
    EXPECT_EQ(logic->bar(), nullptr);
    // 800017 is the tower: its card sends a request of its own and leaves the bar unopened.
    cardOf(800017)->onClickButtonCallBack_UIInstanceBarButton(cardOf(800017)->button, {});
    EXPECT_EQ(sent.of<Packets::CGBabel>().size(), 1u);
    EXPECT_EQ(logic->bar(), nullptr);

    // The entry is stored before the type is opened, so the bar finds it when it picks the first
    // row. The second instance, 720002, gets no entry.
    enter(720001, 3, true);
    cardOf(800021)->onClickButtonCallBack_UIInstanceBarButton(cardOf(800021)->button, {});
    frame();
    UIInstanceBar* bar = logic->bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->unbound().empty()) << bar->unbound().front();
    EXPECT_FALSE(logic->isChapterMode());
    EXPECT_FALSE(bar->normalBtn->isVisible());
    ASSERT_EQ(logic->rows().size(), 2u);
    // Opening the bar chooses its first row without a touch.
    EXPECT_EQ(logic->instanceId(), 720001);
    EXPECT_EQ(bar->title->string(), "The Silver Seam");
    EXPECT_FALSE(logic->barEnemies().empty());
    EXPECT_FALSE(logic->barRewardGoods().empty());
    EXPECT_EQ(bar->enemies->usedCells().size(), logic->barEnemies().size());
    EXPECT_TRUE(bar->battleBtn->isEnabled());
    EXPECT_TRUE(bar->autoBtn->isEnabled()) << "three stars";
    EXPECT_EQ(bar->count->string(), "3");

    logic->onClickButtonCallBack_UIInstanceBarBattleBtn(nullptr, {});
    ASSERT_EQ(sent.of<Packets::CGInstanceJoin>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGInstanceJoin>()[0].instanceId, 720001);
    // The first seam's fastest clears are asked for as an instance's; the second's battle keeps none.
    EXPECT_TRUE(bar->rankingBtn->isVisible());
    // Read while the ranking button is still visible, because the row chosen below hides that
    // button and shifts this one by 80.
    const float rankedBattleX = bar->battleBtn->position().x;
    logic->onClickButtonCallBack_UIInstanceBarRankingBtn(nullptr, {});
    ASSERT_EQ(sent.of<Packets::CGInstanceCompeteSpeed>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGInstanceCompeteSpeed>()[0].sceneType, 1);
    EXPECT_EQ(sent.of<Packets::CGInstanceCompeteSpeed>()[0].id, 720001);
    // A row's button has its instance id as tag, so the second instance is found by id and not by
    // its place among the cells.
    for (const auto& cell : bar->list->usedCells()) {
        UIInstanceBarScrollView* row = rowOf<UIInstanceBarScrollView>(cell.get());
        if (row->button->tag() == 720002) logic->onClickButtonCallBack_UIInstanceBarScrollViewBtn(row->button, {});
    }
    EXPECT_EQ(logic->instanceId(), 720002);
    EXPECT_FALSE(bar->rankingBtn->isVisible());
    EXPECT_FLOAT_EQ(bar->battleBtn->position().x, rankedBattleX + 80) << "the others close up";
}

// The rows a type's instances show: the discounted stamina truncated, the rooms of several scenes, and the veil of
// level limits that keep the player out (level 5: the first trial's "from level 1" does not).
TEST_F(InstanceSelectTest, RowsShowTheirCostRoomsAndTheLimitsThatKeepThePlayerOut) {
    auto discounted = type(800011);
    discounted->setSpDiscount(4);
    answer({{1, {discounted}}});
    frame();
    // The level is set before the bar opens, so the rows are filled against level 5.
    DataManager::getInstance()->getPlayerData(true)->setGrade(5);
    // The hero tab is chosen explicitly, so that instanceCards()[0] is the type of list 1
    // whichever tab the answer opened on.
    logic->onClickButtonCallBack_UIInstanceHeroBtn(nullptr, {});
    logic->onClickButtonCallBack_UIInstanceBarButton(logic->instanceCards()[0]->button, {});
    frame();
    ASSERT_NE(logic->bar(), nullptr);
    ASSERT_EQ(logic->rows().size(), 3u) << "without heroes of a rank every tier is listed";
    // Keyed by instance id, so the checks below do not depend on the order in which the table
    // keeps its cells.
    std::map<int, UIInstanceBarScrollView*> rows;
    for (const auto& cell : logic->bar()->list->usedCells()) {
        auto* row = rowOf<UIInstanceBarScrollView>(cell.get());
        rows[row->button->tag()] = row;
    }
    ASSERT_EQ(rows.size(), 3u);
    // rooms tells whether the row's count label shows; veiled whether both the mask and the level
    // limit do.
    struct Case {
        int instanceId;
        const char* cost;
        bool rooms, veiled;
    };
    for (const Case& c :
         {Case{710001, "4", false, false}, Case{710002, "5", true, true}, Case{710003, "6", true, true}}) {
        UIInstanceBarScrollView* row = rows[c.instanceId];
        EXPECT_EQ(row->spCount->string(), c.cost) << c.instanceId;
        EXPECT_EQ(row->count->isVisible(), c.rooms) << c.instanceId;
        EXPECT_EQ(row->mask->isVisible(), c.veiled) << c.instanceId;
        EXPECT_EQ(row->enterLevel->isVisible(), c.veiled) << c.instanceId;
        EXPECT_TRUE(row->enterLevelNode->isVisible()) << "no entry is known yet";
        if (!c.veiled) continue;
        // The limits are written on the veil's right part, clear of the row's number and name.
        const auto box = [](const engine::Node& node) {
            // Both corners go to world space because the labels may hang under different parents
            // with their own offsets and scales. The box is right as long as no node on the way is
            // rotated or mirrored.
            const engine::Vec2 low = node.convertToWorldSpace({0, 0});
            const engine::Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
            return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
        };
        for (const engine::Label* limit : {row->enterLevelWord.get(), row->enterLevel.get()}) {
            for (const engine::Label* title : {row->number.get(), row->name.get()}) {
                // The limit's left edge must not lie before the title's right edge; touching edges
                // pass.
                EXPECT_GE(box(*limit).minX(), box(*title).maxX())
                    << c.instanceId << ": \"" << limit->string() << "\" over \"" << title->string() << "\"";
            }
        }
    }

    // With a starting hero the trials list only the first tier's.
    auto* hero = FollowerData::create();
    hero->setFollowerId(10001);
    hero->setCharacterSetupId(10001);
    DataManager::getInstance()->addFollowerData(hero);
    // Showing the bar again builds its list anew with the hero in the data, which takes it from
    // three rows to one.
    logic->showUIInstanceBar(0);
    ASSERT_EQ(logic->rows().size(), 1u);
    EXPECT_EQ(logic->rows()[0].id, 710001);
}

TEST_F(InstanceSelectTest, ATypeWithoutInstancesLeavesNoEnemiesAndNoBattleOfTheOneBefore) {
    answer({{2, {type(800021)}}});
    frame();
    // The first half fills the bar with enemies, rewards and a live battle button, so the second
    // half can prove that they are cleared and were not simply empty from the start.
    enter(720001, 1, true);
    logic->onClickButtonCallBack_UIInstanceBarButton(logic->instanceCards()[0]->button, {});
    frame();
    ASSERT_FALSE(logic->barEnemies().empty());
    ASSERT_TRUE(logic->bar()->battleBtn->isEnabled());

    Events::EVENTPARAM param;
    // i0 names the type to show, here one with no instances, and i4 the mode.
    param.i0 = 999;
    param.i4 = UIInstanceLogic::kNormal;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_SHOW, &param);
    frame();
    EXPECT_TRUE(logic->rows().empty());
    EXPECT_EQ(logic->instanceId(), 0);
    EXPECT_TRUE(logic->barEnemies().empty());
    EXPECT_TRUE(logic->barRewardGoods().empty());
    EXPECT_TRUE(logic->bar()->enemies->usedCells().empty());
    EXPECT_FALSE(logic->bar()->battleBtn->isEnabled());
    EXPECT_FALSE(logic->bar()->autoBtn->isEnabled());
    // The button is disabled, but its handler is called all the same: with instance id 0 no join
    // request may go out.
    logic->onClickButtonCallBack_UIInstanceBarBattleBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGInstanceJoin>().empty());
}

}  // namespace
