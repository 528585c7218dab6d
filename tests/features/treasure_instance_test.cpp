/*
 * Checks the treasure vaults from the list of kinds through the room list to the victory panel
 * that offers the next room. The tests write the player's record into the shared OrnamentData,
 * raise an event to have the panel show it, and run a frame before looking at widgets. The vault
 * panels belong to the fixture's logic, while the victory panel belongs to UIInstanceLogic,
 * fetched from the UI manager. Frames meant for the server are collected in a list that grows over
 * the whole test, so later counts include earlier sends.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/features/instances/ornament_logic.h"
#include "game/protocol/expedition.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/time_label.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

class TreasureInstanceTest : public InstanceFeatureTest<UIOrnamentBarLogic> {
public:
    // The default discount of 6 is the full price, since costs are multiplied by the discount and
    // divided by 6. A remaining time of -1 means open without an end.
    static engine::Ref<InstanceDataTypeItem> kind(int id, bool open, int remaining, int discount = 6) {
        engine::Ref<InstanceDataTypeItem> item = InstanceDataTypeItem::create();
        item->setInstanceTypeID(id);
        item->setIsOpen(open);
        item->setRemainingTime(remaining);
        item->setSpDiscount(discount);
        return item;
    }
    // The vault panel of a first kind, always open, with rooms revealed up to `openLevel` and these best stars.
    void openVault(int openLevel, std::vector<int> stars, int discount = 6) {
        logic->showUIOrnament({kind(1, true, -1, discount)});
        // The record is filled completely before the event is raised, because the event is what
        // makes the panel show it; values set later would not be on screen.
        OrnamentData* rooms = DataManager::getInstance()->getOrnamentData();
        rooms->setOrnamentType(1);
        rooms->setOpenLevel(openLevel);
        // One entry per unlocked room, in room order: {3, 1} means rooms 1 and 2 are unlocked with
        // three stars and one. Revealed rooms beyond the entries are listed but locked.
        rooms->instanceStars = std::move(stars);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_BAR_SHOW);
        frame();
    }
    std::vector<UIOrnamentSelect*> cards() const {
        std::vector<UIOrnamentSelect*> found;
        // The container may hold other nodes, so only children that really are cards are kept. The
        // order is that of the children, which the caller matches with the order of the kinds it
        // passed in.
        for (engine::Node* child : logic->typeList()->list->container()->children()) {
            if (auto* card = dynamic_cast<UIOrnamentSelect*>(child)) found.push_back(card);
        }
        return found;
    }

    SentFrames sent;
};

TEST_F(TreasureInstanceTest, CardsFollowTheirTimeLeft) {
    struct Case {
        int remaining;
        bool counting, permanent, enabled;
    };
    // Every kind is marked open, so the remaining time alone decides. Positive values count down,
    // exactly -1 is permanent, and 0 or another negative such as -5 leaves the card disabled with
    // neither label.
    const std::vector<Case> cases = {{3600, true, false, true},
                                     {-1, false, true, true},
                                     {0, false, false, false},
                                     {12, true, false, true},
                                     {-5, false, false, false}};
    RefList<InstanceDataTypeItem> kinds;
    // Type ids start at 1, so card i carries the button tag i + 1 that is checked below.
    for (std::size_t i = 0; i < cases.size(); ++i) kinds.push_back(kind(int(i) + 1, true, cases[i].remaining));
    logic->showUIOrnament(kinds);
    frame();
    ASSERT_NE(logic->typeList(), nullptr);
    const std::vector<UIOrnamentSelect*> shown = cards();
    ASSERT_EQ(shown.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        auto* countdown = dynamic_cast<CustomTimeLabel*>(shown[i]->childByTag(999));
        // A card without a countdown child counts as not counting, the same as one whose countdown
        // is hidden; the && also keeps a null pointer from being used.
        EXPECT_EQ(countdown && countdown->isVisible(), c.counting) << c.remaining;
        EXPECT_EQ(shown[i]->endTime->isVisible(), c.permanent) << c.remaining;
        EXPECT_EQ(shown[i]->button->isEnabled(), c.enabled) << c.remaining;
        EXPECT_EQ(shown[i]->button->tag(), int(i) + 1);
    }
    // The y axis points up, so the first card minus the second is positive, one card height, when
    // the list runs downward. The container must hold all five cards or the last ones could not be
    // scrolled to.
    const float pitch = UIOrnamentSelect::kHeight;
    EXPECT_GE(logic->typeList()->list->containerSize().height, pitch * float(cases.size()));
    EXPECT_FLOAT_EQ(shown[0]->position().y - shown[1]->position().y, pitch) << "cards stack downward";
}

TEST_F(TreasureInstanceTest, RoomsStopAtTheRevealedOnesAndLockedOnesTakeNoBattle) {
    // Four rooms are revealed and two have stars, so 1 and 2 can be fought, 3 and 4 are listed but
    // locked, and 5 is not listed at all.
    openVault(4, {3, 1}, 3);
    ASSERT_NE(logic->panel(), nullptr);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(logic->panel()->unbound().empty()) << logic->panel()->unbound().front();
    EXPECT_EQ(logic->rowCount(), 4) << "five rooms, four revealed";
    EXPECT_EQ(logic->panel()->instances->dataSource()->numberOfCellsInTableView(*logic->panel()->instances), 4u);
    EXPECT_TRUE(logic->panel()->battleBtn->isEnabled());
    logic->selectedLeftItem(3);
    EXPECT_EQ(logic->selectedPosition(), 3);
    EXPECT_FALSE(logic->panel()->battleBtn->isEnabled()) << "room 3 is still locked";
    logic->selectedLeftItem(5);
    EXPECT_EQ(logic->selectedPosition(), 3) << "a room past those revealed is not chosen";
    // The locked choice has to be left first: the battle button is tested with a room that may be
    // entered, and the frame must name this room, not the 3 selected before.
    logic->selectedLeftItem(1);
    logic->onClickButtonCallBack_UIOrnamentBarBattleBtn(nullptr, {});
    const auto entered = sent.of<Packets::CGOrnamentInto>();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].key, 1);
    EXPECT_EQ(entered[0].ornamentType, 1);

    // Costs round up after the discount: 6 x 3 / 6 and 8 x 3 / 6; a kind not listed pays in full.
    EXPECT_EQ(logic->staminaCost(700101, 1), 3);
    EXPECT_EQ(logic->staminaCost(700103, 1), 4);
    EXPECT_EQ(logic->staminaCost(700105, 1), 5);
    EXPECT_EQ(logic->staminaCost(700106, 2), 6);
}

// A locked room says what opens it inside its row's frame, and its rooms count stands clear of the lock.
TEST_F(TreasureInstanceTest, ALockedRoomsTipStaysInsideItsRow) {
    // One entry in the stars with three rooms revealed leaves rooms 2 and 3 locked, which gives
    // the loop rows to measure.
    openVault(3, {3});
    ASSERT_NE(logic->panel(), nullptr);
    CustomTableView& table = *logic->panel()->instances;
    // Turns two opposite corners of a node into world coordinates. The lines, the row picture and
    // the lock may have different parents, so their own positions cannot be compared directly.
    const auto box = [](const engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    int locked = 0;
    for (unsigned i = 0; i < table.dataSource()->numberOfCellsInTableView(table); ++i) {
        auto* row = rowOf<UIOrnamentBarScrollView>(table.dataSource()->tableCellAtIndex(table, i));
        ASSERT_NE(row, nullptr);
        // The enter node shows only on locked rows; the others have no tip to measure.
        if (!row->enterNode->isVisible()) continue;
        ++locked;
        // A fixed text is put in so that the width measured below does not depend on the room's
        // own count.
        row->count->setString("10 rooms");
        const engine::Rect back = box(row->backs[0]);
        const float frameLine = 8;  // the painted border of the row's picture
        for (const engine::Label* line : {row->enterTip.get(), row->enterDesc.get(), row->enterPower.get()}) {
            const engine::Rect text = box(line);
            // The text must end at least 8 before the picture's right edge: on a picture from 0 to
            // 400, at 392 or earlier.
            EXPECT_LE(text.origin.x + text.size.width, back.origin.x + back.size.width - frameLine)
                << line->string() << " runs onto the row's frame";
        }
        EXPECT_LE(box(row->count).origin.x + box(row->count).size.width, box(row->enterNode).origin.x)
            << "the rooms count runs under the lock";
    }
    // Without a locked row the loop would check nothing and still pass, so at least one is
    // required.
    EXPECT_GE(locked, 1);
}

}  // namespace

namespace {

// The ranking button follows the speed-ranking switch as the instance panel's does.
TEST_F(TreasureInstanceTest, WithTheSpeedRankingOffTheButtonsKeepTheirLayoutPlaces) {
    for (const bool ranking : {true, false}) {
        // Set before the vault is opened, since the panel places its two buttons according to the
        // switch when it is shown.
        StaticVariable::s_bInstanceSpeed = ranking;
        openVault(2, {3});
        ASSERT_NE(logic->panel(), nullptr);
        logic->selectedLeftItem(1);
        // Placed, the two stand 190 apart from x 340; in the layout's places they stand 200 apart.
        const float battleX = logic->panel()->battleBtn->position().x;
        if (ranking) {
            EXPECT_FLOAT_EQ(battleX, 340);
        }
        // With ranking on, the ranking button stands at 340 + 190 = 530. With it off only the
        // distance of 200 is checked, because both buttons keep the places the layout gave them.
        EXPECT_FLOAT_EQ(logic->panel()->rankingBtn->position().x - battleX, ranking ? 190 : 200) << ranking;
        // Closed after each pass so that the next one opens the panel anew under the other value
        // of the switch.
        logic->hideUIOrnamentBar();
    }
    // The switch is static and outlives the test, so it goes back to on for the tests that follow.
    StaticVariable::s_bInstanceSpeed = true;
}

// A treasure won shows the moving edge on its icon when it is above quality 4 and its first bonus is a percentage.
TEST_F(TreasureInstanceTest, ARoomsTreasuresAboveQualityFourWithAPercentageFirstShowTheirEdge) {
    UIInstanceLogic* instances = UIManager::getInstance()->logic<UIInstanceLogic>();
    ASSERT_NE(instances, nullptr);
    DataManager::getInstance()->setSceneType(5);
    struct Case {
        std::uint8_t quality, firstKind;
        bool edge;
    };
    // Only the first case meets both conditions; each of the others breaks one. Quality 4 is the
    // border and does not count as above it.
    const Case cases[] = {{5, OrnamentItemData::kPercentage, true}, {5, 0, false}, {4, OrnamentItemData::kPercentage, false}};
    Events::Objects<OrnamentItemData> treasures;
    for (const Case& c : cases) {
        engine::Ref<OrnamentItemData> treasure = OrnamentItemData::create();
        treasure->setOrnamentRealId(1);
        treasure->setQuality(c.quality);
        // The only entry added is also the first bonus, the one whose kind decides about the edge.
        treasure->addEntry(c.firstKind, 1, 100);
        treasures.push_back(treasure);
    }
    // The event carries a pointer to the local list, so the list has to live until the raise has
    // returned.
    Events::raise(Events::OrnamentVictoryShow{.stars = 3, .time = 65, .bestTime = 65, .treasures = &treasures});
    frame();
    ASSERT_NE(instances->victory(), nullptr);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Icons are filled in the order of the treasures, so icon k shows case k. The animation
        // must exist even where it stays hidden, as its visibility is what is compared.
        const UIItemClick* icon = instances->victory()->icons[k];
        ASSERT_TRUE(icon->isVisible()) << k;
        ASSERT_NE(icon->look.animation, nullptr);
        EXPECT_EQ(icon->look.animation->isVisible(), cases[k].edge) << k;
    }
    instances->hideUIInstanceVictory();
}

TEST_F(TreasureInstanceTest, ARoomWonOffersTheNextRoomOfItsVault) {
    UIInstanceLogic* instances = UIManager::getInstance()->logic<UIInstanceLogic>();
    ASSERT_NE(instances, nullptr);
    DataManager* data = DataManager::getInstance();
    data->getPlayerData(true)->setNowSp(60);
    data->setSceneType(5);
    data->setInstanceId(700101);
    // The player's record of the vault: its first room unlocked, not won yet.
    data->getOrnamentData()->setOrnamentType(1);
    data->getOrnamentData()->instanceStars = {0};
    Events::EVENTPARAM param;
    // The values come back as text on the panel: 600 as the gold, and 65 seconds as 01:05.
    param.i0 = 3;
    param.i4 = 120;
    param.i8 = 600;
    param.i24 = 65;
    param.i28 = 65;
    param.i32 = 1;
    // Ids and counts are parallel lists with one entry each, so icon 0 is used and icon 1 stays
    // hidden. The two local references keep the boxed lists alive while the same parameter is
    // raised again further down.
    const engine::Ref<engine::Object> ids = engine::box(std::vector<int>{330001});
    const engine::Ref<engine::Object> counts = engine::box(std::vector<int>{2});
    param.obj196 = ids;
    param.obj200 = counts;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_VICTORY_SHOW, &param);
    frame();
    ASSERT_NE(instances->victory(), nullptr);
    EXPECT_EQ(instances->victory()->gold->string(), "600");
    EXPECT_EQ(instances->victory()->nowTime->string(), "01:05");
    EXPECT_TRUE(instances->victory()->icons[0]->isVisible());
    EXPECT_FALSE(instances->victory()->icons[1]->isVisible());
    // Room 700101 is the first of vault 1, so the offer is type 1, level 2.
    EXPECT_EQ(instances->nextOrnamentType(), 1);
    EXPECT_EQ(instances->nextOrnamentLevel(), 2);
    // With the record of another vault, the player has not come far enough in this one: nothing is offered.
    data->getOrnamentData()->setOrnamentType(2);
    // The panel is closed before each new raise, so what is read afterwards comes from the changed
    // record and not from the panel already open.
    instances->hideUIInstanceVictory();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_VICTORY_SHOW, &param);
    ASSERT_NE(instances->victory(), nullptr);
    EXPECT_EQ(instances->nextOrnamentType(), 0);
    EXPECT_FALSE(instances->victory()->nextBtn->isVisible());
    data->getOrnamentData()->setOrnamentType(1);
    instances->hideUIInstanceVictory();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_VICTORY_SHOW, &param);
    frame();
    // Makes sure the offer is back after the record was restored; the press below would otherwise
    // prove nothing about the question.
    ASSERT_EQ(instances->nextOrnamentLevel(), 2);
    // The next room asks for more power than the line-up has and has not been cleared: the player confirms first.
    instances->onClickButtonCallBack_UIInstanceVictoryNewNextBtn(nullptr, {});
    frame();
    EXPECT_TRUE(sent.of<Packets::CGOrnamentInto>().empty());
    ASSERT_NE(UITips2::shown(), nullptr);
    ASSERT_NE(UITips2::shown()->confirmButton, nullptr);
    // Taps the button at its anchor point in world coordinates, so the confirmation goes through
    // touch handling instead of a direct call.
    tap(UITips2::shown()->confirmButton->convertToWorldSpaceAR({}));
    const auto entered = sent.of<Packets::CGOrnamentInto>();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].key, 2);
    EXPECT_EQ(entered[0].ornamentType, 1);
    // Entering the next room also closes the victory panel, which is why the following case raises
    // the event without hiding it first.
    EXPECT_EQ(instances->victory(), nullptr);

    // A room cleared before is entered at once, whatever its power.
    data->getOrnamentData()->setOrnamentType(1);
    data->getOrnamentData()->instanceStars = {3, 1};
    // The record now has a star for room 2, so the press sends at once and no question has to be
    // answered.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_VICTORY_SHOW, &param);
    instances->onClickButtonCallBack_UIInstanceVictoryNewNextBtn(nullptr, {});
    // The list still holds the frame from the confirmed entry, so one more send makes two.
    EXPECT_EQ(sent.of<Packets::CGOrnamentInto>().size(), 2u);

    // The last room of a vault offers nothing after it.
    data->setInstanceId(700105);
    // The vault has five rooms and 700105 is the fifth. The victory panel still opens; only its
    // next button is hidden.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_VICTORY_SHOW, &param);
    frame();
    ASSERT_NE(instances->victory(), nullptr);
    EXPECT_FALSE(instances->victory()->nextBtn->isVisible());
    instances->hideUIInstanceVictory();
}

}  // namespace
