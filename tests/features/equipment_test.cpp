// The older equipment screens, which nothing in the game opens: their layouts load whole as their classes, and
// controllers made by hand answer their events.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/equipment/equipment_feature.h"
#include "game/features/equipment/equipment_logic.h"
#include "game/features/equipment/equipment_new_logic.h"
#include "game/protocol/bag.h"
#include "game/ui/screen/layout_audit.h"
#include "game/ui/screen/ui_manager.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

// Keeps the parameter of every event of one id.
class Probe : public engine::Object {
public:
    // A raise without a parameter is kept as a default block, so the size counts every raise and
    // the hide event, which comes without one, can be counted too.
    std::vector<Events::EVENTPARAM> seen;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        seen.push_back(info.param ? *info.param : Events::EVENTPARAM{});
        return Events::EVENT_EXE_DONE;
    }
};

constexpr int kSuit = 353103;                    // a suit of two parts
// A suit's part list has six places. These two fill the first two and the other four stay 0, which
// is why this suit can never make a whole set of six.
constexpr int kPartA = 357101, kPartB = 357102;  // its parts
constexpr int kBlade = 353101, kStaff = 353201;  // equipment of occupations 1 and 2

// The two controllers are created directly and held by the fixture instead of being fetched from
// the UI manager. They share the data manager, and the probe hears the event that asks for an
// item's detail.
class OlderEquipmentTest : public PackTest {
public:
    // Old data and old controllers are cleared before the feature is registered, so nothing from
    // an earlier test answers the events. A failed assertion here skips the test body.
    void SetUp() override {
        PackTest::SetUp();
        DataManager::purgeSharedDataManager();
        UIManager::clearLogicList();
        registerEquipmentFeature();
        byOccupation = UIEquipmentNewLogic::create();
        compose = UIEquipmentLogic::create();
        ASSERT_TRUE(byOccupation && compose);
        probe = engine::makeRef<Probe>();
        Events::EventInterface::PushCallbackEvent(Events::CE_ITEM_INFO_SHOW, probe.get(), &Probe::onEvent);
    }
    // The probe comes off first, so closing the screens is not recorded. The screens are closed
    // while the controllers and the data they read still exist; only then are the references
    // dropped and the data purged.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(probe.get());
        byOccupation->deleteUI();
        compose->deleteUI();
        byOccupation = nullptr;
        compose = nullptr;
        UIManager::clearLogicList();
        DataManager::purgeSharedDataManager();
        PackTest::TearDown();
    }
    // Puts a stack in the bag in three steps: the stack itself, its id listed under the goods
    // type, and then the equipment filter, rebuilt last so that it sees the new stack. The goods
    // id must exist in the tables, since its type is read without a check.
    static void hold(int goodsId, int amount) {
        DataManager* data = DataManager::getInstance();
        engine::Ref<PackageData> stack(PackageData::create());
        stack->setGoodsId(goodsId);
        stack->setAmount(amount);
        data->addPackageData(stack);
        data->addPackageDataId(goodsId, DBManager::getInstance()->queryGoodModel(goodsId)->type);
        data->initEquipmentFilter();
    }
    // Owned heroes of grade 1, listed as the roster shows them; the first wears the blade.
    static void heroes(int count) {
        DataManager* data = DataManager::getInstance();
        // Ids run on from 10001, so 17 heroes are 10001 to 10017. Follower id and character id are
        // the same, so each hero needs a character of that id in the tables.
        for (int k = 0; k < count; ++k) {
            engine::Ref<FollowerData> hero(FollowerData::create());
            hero->setFollowerId(10001 + k);
            hero->setCharacterSetupId(10001 + k);
            hero->setGrade(1);
            if (k == 0) hero->setEquipmentId(kBlade);
            data->addFollowerData(hero);
            data->addFollowerIndex(10001 + k, 1, 1);
        }
        // The shown list is refreshed once, after all heroes are in; the picker takes its rows
        // from that list, not from the heroes added above.
        data->refreshUIShowFollower(0, 1, {0}, {0}, {7}, false, nullptr);
    }
    // A null button reads as disabled. The tests check unbound() on a screen first, so that a
    // missing button is reported there and is not taken for a disabled one.
    static bool enabled(const engine::ControlButton* button) { return button && button->isEnabled(); }

    engine::Ref<UIEquipmentNewLogic> byOccupation;
    engine::Ref<UIEquipmentLogic> compose;
    // Registered for the detail-show event only. A test that follows another event brings its own
    // probe.
    engine::Ref<Probe> probe;
    SentFrames sent;
};

TEST_F(OlderEquipmentTest, EveryLayoutLoadsAsItsClassWithEveryMemberBound) {
    for (const char* path : {UIEquipmentNew::kLayout, UIEquipmentScrollViewNew::kLayout, UIEquipMemberList::kLayout,
                             UIEquipmentMemberListScrollView::kLayout, UIEquipmentList::kLayout,
                             UIEquipmentListScrollView::kLayout, UIEquipment::kLayout, UIEquipmentPart::kLayout,
                             UIEquipmentScrollView::kLayout, UIEquipmentPartScrollView::kLayout,
                             UIEquipmentMemberBar::kLayout, "20130603/Files/EquipmentNew/UIEquipMemberListAction.ccbi",
                             "20130603/Files/EquipmentNew/UIEquipmentListBar.ccbi"}) {
        // The loop's failures would otherwise all point at the same line; the trace names the
        // layout that failed.
        SCOPED_TRACE(path);
        const LayoutAudit audit = auditLayout(path);
        EXPECT_TRUE(audit.ok()) << audit.fault();
    }
}

// The hero id alone decides which screen opens: 0 gives the overview, any hero here gives the item
// list, and the other one must stay closed.
TEST_F(OlderEquipmentTest, TheOverviewOpensOnItsOccupationAndAHeroOpensThatHerosList) {
    struct Case {
        int occupation;
        int hero;
        bool overview;
    };
    for (const Case c :
         {Case{1, 0, true}, Case{3, 0, true}, Case{0, 0, true}, Case{5, 0, true}, Case{2, 10001, false}}) {
        // Packs both values into one number for the failure message: occupation 2 with hero 10001
        // reads 210001, occupation 3 without a hero 300000.
        SCOPED_TRACE(c.occupation * 100000 + c.hero);
        Events::raise(Events::EquipmentNewShow{.occupation = c.occupation, .heroId = c.hero});
        frame();
        ASSERT_EQ(byOccupation->overview() != nullptr, c.overview);
        EXPECT_EQ(byOccupation->itemList() != nullptr, !c.overview);
        EXPECT_EQ(byOccupation->hero(), c.hero);
        if (c.overview) {
            UIEquipmentNew* overview = byOccupation->overview();
            EXPECT_TRUE(overview->unbound().empty()) << overview->unbound().front();
            // Pages count from 1 and the buttons from 0. The page being shown has its button
            // disabled: occupation 3 disables the third. Occupations 0 and 5 match no page, so all
            // four buttons stay enabled.
            for (int n = 1; n <= 4; ++n)
                EXPECT_EQ(enabled(overview->pageBtns[std::size_t(n - 1)]), n != c.occupation) << "page " << n;
            // A negative size is raised to 0 before the cast, which would otherwise turn it into a
            // huge unsigned number and expect four rows. The view holds at most four, so nine rows
            // would show 4 and two rows 2.
            const int rows = std::max(DBManager::getInstance()->queryEquipmentSize(c.occupation), 0);
            EXPECT_EQ(overview->list->usedCells().size(), std::min<std::size_t>(std::size_t(rows), 4u));
        } else {
            EXPECT_EQ(byOccupation->itemList()->list->usedCells().size(), 5u) << "six rows, five in view";
        }
        // Closes whichever screen opened, so the next case does not find the last one's overview
        // or list still there.
        byOccupation->deleteUI();
    }
}

// Two things let the reply close the overview: the mark that it was opened for an item, or a kind
// of 1. With neither, it stays.
TEST_F(OlderEquipmentTest, TheEquipReplyClosesTheOverviewOnlyWhenItWasOpenedForAnItem) {
    struct Case {
        bool fromItem;
        int kind;
        bool closes;
    };
    for (const Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 1, true}}) {
        Events::raise(Events::EquipmentNewShow{.occupation = 1});
        // Raised after the show event, since opening the overview clears the mark; the other way
        // round the second case would stay open.
        if (c.fromItem) Events::raise(Events::CE_EQUIPMENT_NEW_FROM_ITEM);
        Events::raise(Events::EquipmentNewHide{.kind = c.kind});
        EXPECT_EQ(byOccupation->overview() == nullptr, c.closes);
        // Needed for the first case, where the overview is still open at this point.
        byOccupation->deleteUI();
    }
    // The mark lasts until the overview opens again.
    Events::raise(Events::CE_EQUIPMENT_NEW_FROM_ITEM);
    Events::raise(Events::EquipmentNewShow{.occupation = 1});
    EXPECT_FALSE(byOccupation->openedFromItem());
}

TEST_F(OlderEquipmentTest, ThePickerStoresTheItemCyclesItsFiltersAndSendsTheHeroAndItem) {
    // This event gives the hero and the next one the item. The packets below need both, so the
    // picker is opened on top of the hero's list.
    Events::raise(Events::EquipmentNewShow{.occupation = 2, .heroId = 10001});
    Events::raise(Events::EquipMemberListShow{.goodsId = kBlade});
    frame();
    UIEquipMemberList* picker = byOccupation->picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->unbound().empty()) << picker->unbound().front();
    EXPECT_EQ(byOccupation->item(), kBlade);
    EXPECT_EQ(picker->filterQualityBtn->titleForState(engine::ControlState::Normal), "All qualities");
    EXPECT_EQ(picker->filterOtherBtn->titleForState(engine::ControlState::Normal), "By power");
    // The other filter runs 2, 3, 0, 1; its fourth state keeps the quality's title.
    for (const char* title : {"By stars", "Orange", "By level", "By power"}) {
        if (std::string(title) == "Orange") {
            // Five presses take the quality filter from 0 to 5, whose title is Orange. They come
            // before the other filter moves to state 3, so that the borrowed title differs from
            // the starting one.
            for (int k = 0; k < 5; ++k)
                byOccupation->onClickButtonCallBack_UIEquipMemberListFilterQualityBtn(nullptr, {});
        }
        byOccupation->onClickButtonCallBack_UIEquipMemberListFilterOtherBtn(nullptr, {});
        // Read for the highlighted state, and the quality title further down for the disabled one,
        // since a title set for the normal state alone would change back while the button is
        // pressed.
        EXPECT_EQ(picker->filterOtherBtn->titleForState(engine::ControlState::Highlighted), title);
    }
    // Five presses above and two here make seven, and the filter has seven states, 0 to 6, so it
    // is back at 0.
    for (int k = 0; k < 2; ++k) byOccupation->onClickButtonCallBack_UIEquipMemberListFilterQualityBtn(nullptr, {});
    EXPECT_EQ(byOccupation->qualityFilter(), 0) << "seven presses come back round";
    EXPECT_EQ(picker->filterQualityBtn->titleForState(engine::ControlState::Disabled), "All qualities");

    byOccupation->onClickButtonCallBack_UIEquipMemberListEquipBtn(nullptr, {});
    byOccupation->onClickButtonCallBack_UIEquipMemberListUnloadBtn(nullptr, {});
    const auto up = sent.of<Packets::CGEquipmentUp>();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].followerId, 10001);
    EXPECT_EQ(up[0].goodsId, kBlade);
    const auto down = sent.of<Packets::CGEquipmentDown>();
    ASSERT_EQ(down.size(), 1u);
    // The take-off packet's itemId carries the hero's id, not the goods id, unlike the equip
    // packet, which sends both under their own names.
    EXPECT_EQ(down[0].itemId, 10001);

    // A second item while the picker is open keeps the layer and starts its filters again.
    Events::raise(Events::EquipMemberListShow{.goodsId = kStaff});
    EXPECT_EQ(byOccupation->picker(), picker);
    EXPECT_EQ(byOccupation->item(), kStaff);
    EXPECT_EQ(byOccupation->otherFilter(), 1);
    // Closing forgets the item and the hero.
    byOccupation->onClickButtonCallBack_UIEquipMemberListCloseBtn(nullptr, {});
    EXPECT_EQ(byOccupation->picker(), nullptr);
    EXPECT_EQ(byOccupation->item(), 0);
    EXPECT_EQ(byOccupation->hero(), 0);
}

TEST_F(OlderEquipmentTest, TheEquipmentScreenFiltersTheBagAndItsButtonsFollowTheSelection) {
    // One item for occupation 1 and one for occupation 2, so the occupation filter further down
    // has something to keep and something to drop.
    hold(kBlade, 1);
    hold(kStaff, 2);
    Events::raise(Events::EquipmentShow{.heroId = 0});
    frame();
    UIEquipment* screen = compose->equipmentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
    // Three zeros mean that no filter is set, so the whole bag is listed.
    EXPECT_EQ(compose->filters(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(enabled(screen->pageBtn1));
    EXPECT_TRUE(enabled(screen->pageBtn2));
    for (auto* button : {screen->infoBtn.get(), screen->onBtn.get(), screen->composeBtn.get()})
        EXPECT_FALSE(enabled(button)) << "nothing is chosen yet";
    ASSERT_FALSE(screen->itemList->usedCells().empty());
    auto* row = rowOf<UIEquipmentScrollView>(screen->itemList->usedCells().front());
    ASSERT_NE(row, nullptr);
    // Two stacks fill the row's first two icons; the third has no item and is hidden.
    EXPECT_TRUE(row->icons[1]->isVisible());
    EXPECT_FALSE(row->icons[2]->isVisible());
    compose->onClickChoiceEquipment(row->icons[1]);
    EXPECT_TRUE(enabled(screen->infoBtn));
    EXPECT_TRUE(enabled(screen->composeBtn));
    EXPECT_FALSE(enabled(screen->onBtn)) << "no hero is chosen";
    // Called directly, past the disabled button. The handler itself has to notice that no hero is
    // chosen, so no packet may go out.
    compose->onClickButtonCallBack_UIEquipmentOnBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGEquipmentUp>().empty());
    compose->onClickButtonCallBack_UIEquipmentInfoBtn(nullptr, {});
    ASSERT_EQ(probe->seen.size(), 1u);
    // The goods id is copied now, before later presses add to the probe's list. The check at the
    // end only asks that it was a real id.
    const int chosen = probe->seen[0].i4;

    // The occupation filter keeps one item and clears the choice.
    compose->onClickButtonCallBack_UIEquipmentFilterOccupationBtn(nullptr, {});
    EXPECT_TRUE(screen->occupationNode->isVisible());
    compose->onClickButtonCallBack_UIEquipmentFilterOccupationHealerBtn(nullptr, {});
    EXPECT_FALSE(screen->occupationNode->isVisible()) << "a choice closes its menu";
    EXPECT_EQ(screen->occupationBtn->titleForState(engine::ControlState::Normal), "Healers");
    // An index of -1 means nothing is chosen. A changed filter moves the items to other places, so
    // an index kept from before could point at a different one.
    EXPECT_EQ(compose->equipmentIndex(), -1);
    EXPECT_FALSE(enabled(screen->infoBtn));
    // The row is looked up again, since the pointer from before the filter need not belong to the
    // cell now in front. One item is left, in the first icon.
    row = rowOf<UIEquipmentScrollView>(screen->itemList->usedCells().front());
    EXPECT_TRUE(row->icons[0]->isVisible());
    EXPECT_FALSE(row->icons[1]->isVisible());
    compose->onClickChoiceEquipment(row->icons[0]);
    // Composing closes this screen, so the screen and row pointers must not be used after this
    // line.
    compose->onClickButtonCallBack_UIEquipmentComposeBtn(nullptr, {});
    EXPECT_EQ(compose->equipmentScreen(), nullptr) << "the part screen takes its place";
    ASSERT_NE(compose->partScreen(), nullptr);
    EXPECT_NE(chosen, 0);
}

TEST_F(OlderEquipmentTest, APartScreenShowsTheSuitItsPartsAndNoWholeSetWhenTheSuitHasFewerThanSix) {
    hold(kPartA, 3);
    hold(kPartB, 2);
    struct Case {
        int goods;
        int suit;
        std::array<int, 6> parts;
    };
    // The screen is not closed between the cases, so the second event has to replace the empty
    // suit with the real one on a screen that may already be open. Goods id 0 means no suit: all
    // six places are 0.
    for (const Case& c : {Case{0, 0, {}}, Case{kSuit, kSuit, {kPartA, kPartB, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.goods);
        Events::raise(Events::EquipmentPartShow{.goodsId = c.goods});
        frame();
        UIEquipmentPart* screen = compose->partScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
        EXPECT_EQ(compose->composeSuit(), c.suit);
        EXPECT_EQ(compose->composeParts(), c.parts);
        // Stays 0 although three and two of the parts are held: the suit fills only two of the six
        // places, so no whole set can be made however many parts there are.
        EXPECT_EQ(compose->composeCount(), 0);
        EXPECT_FALSE(enabled(screen->composeBtn));
        // The two page buttons are the reverse of the equipment screen's: here the second page is
        // the current one and is disabled.
        EXPECT_TRUE(enabled(screen->pageBtn1));
        EXPECT_FALSE(enabled(screen->pageBtn2));
        // Pressed through the handler in spite of the disabled button, to show that a count of 0
        // sends no packet.
        compose->onClickButtonCallBack_UIEquipmentPartComposeBtn(nullptr, {});
        EXPECT_TRUE(sent.of<Packets::CGEquipmentSynthesish>().empty());
    }
    // The first page button opens the equipment screen in its place.
    compose->onClickButtonCallBack_UIEquipmentPartPageBtn1(nullptr, {});
    EXPECT_EQ(compose->partScreen(), nullptr);
    EXPECT_NE(compose->equipmentScreen(), nullptr);
}

// A picker row holds eight heroes: 17 make two full rows and a third with the one left over, so
// the division rounds up.
TEST_F(OlderEquipmentTest, SeventeenHeroesMakeThreePickerRowsTheLastShowingOne) {
    heroes(17);
    ASSERT_EQ(DataManager::getInstance()->getUIShowFollowerIDList(false).size(), 17u);
    Events::raise(Events::EquipMemberListShow{.goodsId = kBlade});
    frame();
    EXPECT_EQ(byOccupation->pickerRows(), 3u);
    UIEquipMemberList* picker = byOccupation->picker();
    ASSERT_NE(picker, nullptr);
    std::vector<int> shown;
    for (const auto& cell : picker->list->usedCells()) {
        auto* row = rowOf<UIEquipmentMemberListScrollView>(cell);
        ASSERT_NE(row, nullptr);
        int visible = 0;
        // Adds 1 for each place that is bound and visible; a null place counts as 0. The last row
        // hides its seven empty places, so it adds up to 1.
        for (UIEquipMemberListAction* hero : row->heroes) visible += hero && hero->isVisible();
        shown.push_back(visible);
        // The cell's own index is used because the order in which the table lists its cells is not
        // relied on. Only hero 10001, the first in this row, wears the blade.
        if (cell->index() == 0) {
            EXPECT_TRUE(row->heroes[0]->equip->isVisible()) << "the item the first hero wears";
            EXPECT_FALSE(row->heroes[1]->equip->isVisible());
        }
    }
    // Sorted for the same reason: the counts are compared without regard to which cell came first.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{1, 8, 8}));
}

TEST_F(OlderEquipmentTest, AFilterChangedWhileTheDetailIsShownHidesItAndClearsTheChoice) {
    hold(kBlade, 1);
    // A second probe for the hide event, as the fixture's listens only to the show event. It is
    // local to this test, which therefore has to take it off itself.
    engine::Ref<Probe> hidden = engine::makeRef<Probe>();
    Events::EventInterface::PushCallbackEvent(Events::CE_ITEM_INFO_HIDE, hidden.get(), &Probe::onEvent);
    Events::raise(Events::EquipmentShow{.heroId = 0});
    frame();
    UIEquipment* screen = compose->equipmentScreen();
    ASSERT_NE(screen, nullptr);
    auto* row = rowOf<UIEquipmentScrollView>(screen->itemList->usedCells().front());
    ASSERT_NE(row, nullptr);
    compose->onClickChoiceEquipment(row->icons[0]);
    compose->onClickButtonCallBack_UIEquipmentInfoBtn(nullptr, {});
    // Opening the screen and the detail may already have raised hide events, so the test compares
    // with the count at this point and not with zero.
    const std::size_t before = hidden->seen.size();
    compose->onClickButtonCallBack_UIEquipmentFilterLevelBtn2(nullptr, {});
    EXPECT_EQ(hidden->seen.size(), before + 1);
    EXPECT_EQ(compose->equipmentIndex(), -1);
    // The second place of the filters is the level. The second level button sets it to 20, and the
    // button's title follows.
    EXPECT_EQ(compose->filters()[1], 20);
    EXPECT_EQ(screen->levelBtn->titleForState(engine::ControlState::Normal), "Level 20");
    // The detail that closed says so, and a second change raises nothing more.
    Events::raise(Events::CE_ITEM_INFO_HIDE);
    // Counted after the raise above, which the probe hears as well. The controller now takes the
    // detail as closed, so the next filter change must leave this count as it is.
    const std::size_t after = hidden->seen.size();
    compose->onClickButtonCallBack_UIEquipmentFilterLevelBtn3(nullptr, {});
    EXPECT_EQ(hidden->seen.size(), after);
    // The fixture removes only its own probe. This one ends with the test, so its registration
    // must go first.
    Events::EventInterface::DelCallbackEventByObject(hidden.get());
}

TEST_F(OlderEquipmentTest, AnAttributeTakesThePickersFirstFreePairOfItsKind) {
    Events::raise(Events::EquipMemberListShow{.goodsId = kBlade});
    frame();
    UIEquipMemberList* picker = byOccupation->picker();
    ASSERT_NE(picker, nullptr);
    // Gives the visible pairs numbered from 1, while the arrays count from 0: attributes[4] is
    // pair 5.
    const auto shownPairs = [picker] {
        std::vector<int> pairs;
        for (int k = 0; k < UIEquipMemberList::kAttributes; ++k)
            if (picker->attributes[std::size_t(k)]->isVisible()) pairs.push_back(k + 1);
        return pairs;
    };
    EXPECT_EQ(shownPairs(), std::vector<int>{});
    byOccupation->showUIEquipmentItemName(0, 1);
    EXPECT_EQ(shownPairs(), std::vector<int>{}) << "a value below 1 shows nothing";
    struct Case {
        int attribute;
        std::vector<int> pairs;
    };
    // The cases build on each other, since nothing is hidden in between. Attribute 2 takes pair 1
    // and 0 takes pair 2; 3 finds both in use and adds none. Attribute 5 takes pair 3 and 6 takes
    // pair 4; 9 adds none. Pairs 1 and 2 serve one kind of attribute, 3 to 6 the other.
    for (const Case& c : {Case{2, {1}}, Case{0, {1, 2}}, Case{3, {1, 2}}, Case{5, {1, 2, 3}}, Case{6, {1, 2, 3, 4}},
                          Case{9, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.attribute);
        byOccupation->showUIEquipmentItemName(40, c.attribute);
        EXPECT_EQ(shownPairs(), c.pairs);
    }
    EXPECT_EQ(picker->attributeNums[1]->string(), "40");
    EXPECT_EQ(picker->attributeNums[3]->string(), "40") << "while pair 3 shows, pair 4 is the one taken again";
    // With pair 5 the first shown of 3-6, the next lands in pair 6.
    for (int pair : {3, 4}) picker->attributes[std::size_t(pair - 1)]->setVisible(false);
    picker->attributes[4]->setVisible(true);
    byOccupation->showUIEquipmentItemName(7, 8);
    EXPECT_EQ(shownPairs(), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(picker->attributeNums[5]->string(), "7");

    // The detail of the item an icon carries: as the hero's item, or as a part.
    picker->equipIcon->initView(kBlade, 0, nullptr, {}, engine::box(kBlade));
    byOccupation->callBackEquipmentItem(picker->equipIcon);
    byOccupation->callBackEquipmentItem_part(picker->equipIcon);
    ASSERT_EQ(probe->seen.size(), 2u);
    // The same item is raised both times; i0 tells the detail how it is shown, 4 for the hero's
    // item and 5 for a part.
    EXPECT_EQ(probe->seen[0].i0, 4);
    EXPECT_EQ(probe->seen[0].i4, kBlade);
    EXPECT_EQ(probe->seen[1].i0, 5);
    EXPECT_EQ(probe->seen[1].i4, kBlade);
}

TEST_F(OlderEquipmentTest, TheEventsThatThePartsLeaveAloneOpenNothing) {
    // Both events are raised with no screen open. The frame after each gives work put off to the
    // next frame a chance to run, so a screen opened late would be seen as well.
    for (Events::CallbackEventID id : {Events::CE_LOSE_TIP_EQUIPMENT, Events::CE_PACKAGE_ITEMS_CHANGED}) {
        Events::raise(id);
        frame();
    }
    EXPECT_EQ(compose->equipmentScreen(), nullptr);
    EXPECT_EQ(byOccupation->overview(), nullptr);
}

}  // namespace
