// The hero's treasures over the built pack: the sale once the bag's dialog confirms it; the page's worn slots and
// the selected treasure's lines; the list of unworn treasures; putting on (in place of the selected slot's
// treasure) and taking off; the popup's walk and titles; and the filter's option groups, which Confirm reads from
// its own flags.
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/follower_data.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/ornament_data.h"
#include "game/data/model/player_data.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/treasure.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// Drives the hero logic through raised events and direct button handlers, then checks the widgets,
// treasureState() and the packets captured in sent. A test first puts heroes and treasures into
// the DataManager, because openPage shows what is there when it runs. Worn treasures go into the
// hero's ornaments(), unworn ones into store(). The page, popup and filter are reached through the
// same treasureState(), so each pointer is fetched after the call that opens it. No server answers
// here: a request is checked as sent, and the stores stay as the test filled them.
constexpr int kAldric = 10001;

// Hears the events a test waits for: each id and, for prompts and the trade dialog, their text or treasure.
class Heard : public engine::Object {
public:
    // Listening starts at construction, so a test builds this just before the step it watches;
    // events raised earlier are not recorded.
    explicit Heard(std::initializer_list<Events::CallbackEventID> ids) {
        for (auto id : ids) Events::EventInterface::PushCallbackEvent(id, this, &Heard::on);
    }
    // The registrations hold this object's pointer, so they must go with it, or a later raise
    // would call into a destroyed listener.
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        ids.push_back(info.id);
        // Two checks in one: the event must carry a ShowPrompt block and the block must have a
        // text. An event that fails either still leaves its id in ids, so the two lists can differ
        // in length.
        if (const auto prompt = Events::payloadOf<Events::ShowPrompt>(info); prompt && prompt->text)
            prompts.push_back(*prompt->text);
        if (const auto trade = Events::payloadOf<Events::TreasureTradeShow>(info)) traded.push_back(trade->onlyId);
        return Events::EVENT_EXE_DONE;
    }
    // In order of arrival, so back() is the latest event heard.
    std::vector<int> ids;
    std::vector<std::string> prompts;
    std::vector<int> traded;
};
// Kinds, as passed to queryOrnament, not the onlyIds that tell single treasures apart. Kind 3 has
// no name here but is used by the seven-treasure test.
constexpr int kCopperRing = 1, kSilverAmulet = 2, kAldricsSignet = 4, kRingOfEmbers = 5;

class TreasureTest : public ControllerTest<UIMemberLogic, registerHeroesFeature> {
public:
    // One id serves as both the follower's and its set-up row's. The returned pointer is the
    // follower just added, so a test can still give it treasures before opening the page.
    FollowerData* hero(int id) {
        FollowerData* hero = FollowerData::create();
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setGrade(1);
        DataManager::getInstance()->addFollowerData(hero);
        return hero;
    }
    // A treasure of a kind at the kind's quality, with one fixed strength entry unless given others.
    static OrnamentItemData* treasure(int onlyId, int kind, std::vector<std::array<int, 3>> entries = {{0, 1, 40}}) {
        OrnamentItemData* t = OrnamentItemData::create();
        t->setOrnamentOnlyId(onlyId);
        t->setOrnamentRealId(kind);
        // The row is used without a null check, so the kind must exist in the built pack.
        t->setQuality(static_cast<std::uint8_t>(DBManager::getInstance()->queryOrnament(kind)->quality));
        // Ten times the onlyId, so treasures with different ids have different scores: 7 gives 70.
        t->setScroe(onlyId * 10);
        // An entry is {0 fixed or 1 percentage, attribute, value}, and the first two must fit in 8
        // bits. A percentage counts hundredths of a percent: {1, 19, 1250} is shown as Max HP
        // 12.50%.
        for (const auto& e : entries)
            t->addEntry(static_cast<std::uint8_t>(e[0]), static_cast<std::uint8_t>(e[1]), e[2]);
        t->setNewAmount(static_cast<int>(entries.size()));
        t->refreshData();
        return t;
    }
    static OrnamentData& store() { return *DataManager::getInstance()->getOrnamentData(); }
    // The hero is chosen before the screen opens, and the detail screen stands before its right
    // side turns to the treasures. The function must return void because ASSERT_NE returns from it
    // on failure.
    void openPage(int heroId) {
        logic->setCurrentHeroId(heroId);
        logic->showUIFollowerMain(kPageAttribute);
        frame();
        logic->showUIMemberMainRight(kPageTreasure, 1);
        frame();
        ASSERT_NE(logic->treasureState().page, nullptr);
    }
    UIMemberTreasure& page() { return *logic->treasureState().page; }
    // Collects only the cells in use now, skipping those that hold no treasure row. Call it again
    // after each refresh and frame() instead of keeping the result.
    std::vector<UIMemberTreasureTableView*> rows() {
        std::vector<UIMemberTreasureTableView*> shown;
        for (const auto& cell : page().table->usedCells())
            if (auto* row = rowOf<UIMemberTreasureTableView>(cell)) shown.push_back(row);
        return shown;
    }

    // Gathers packets over the whole test, so a check after several sends looks at back(), while a
    // size check counts all sends so far.
    SentFrames sent;
};

TEST_F(TreasureTest, AConfirmedSaleSendsTheOneTreasureAndAMissingBlockSendsNothing) {
    // Raised by bare id, without an OrnamentSellRequest block, so there is no treasure to name.
    Events::raise(Events::CE_ORNAMENT_SELL_REQUEST);
    EXPECT_TRUE(sent.of<Packets::CGOrnamentSell>().empty());
    Events::raise(Events::OrnamentSellRequest{.ornamentId = 42});
    const auto sales = sent.of<Packets::CGOrnamentSell>();
    ASSERT_EQ(sales.size(), 1u);
    // The packet carries a list of ids; a single sale is a list of one.
    ASSERT_EQ(sales[0].onlyIds.size(), 1u);
    EXPECT_EQ(sales[0].onlyIds[0], 42);
}

TEST_F(TreasureTest, TheSelectedSlotShowsItsLinesInOrderAndAnEmptySlotHidesTheDetails) {
    FollowerData* aldric = hero(kAldric);
    aldric->ornaments().push_back(treasure(7, kAldricsSignet, {{0, 1, 1250}, {1, 19, 1250}, {0, 3, 5}}));
    // Set by hand to the same 1250 as the signet's Strength entry, so the hero's total and the
    // worn treasure agree.
    aldric->setOrnamentStrength(1250);
    openPage(kAldric);
    UIMemberTreasure& p = page();
    EXPECT_EQ(p.num1->string(), "1250");
    EXPECT_TRUE(p.infoNode->isVisible());
    EXPECT_TRUE(p.removeBtn->isEnabled());
    // The tag carries the onlyId of the selected slot's treasure, which taking off later sends.
    EXPECT_EQ(p.removeBtn->tag(), 7);
    EXPECT_EQ(p.name->string(), "Aldric's Signet");
    EXPECT_TRUE(p.label01->isVisible() == false && p.label03->isVisible()) << "the record names no owner";
    const auto names = p.lineNames();
    const auto values = p.lineValues();
    const std::array<std::pair<const char*, const char*>, 3> lines = {
        {{"Strength", "1250"}, {"Max HP", "12.50%"}, {"Agility", "5"}}};
    // Runs over all the line labels, not just three, to prove the spare ones are hidden. The
    // continue must come before lines[i], which has only three elements.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i]->isVisible(), i < 3) << i;
        EXPECT_EQ(values[i]->isVisible(), i < 3) << i;
        if (i >= 3) continue;
        EXPECT_EQ(names[i]->string(), lines[i].first) << i;
        EXPECT_EQ(values[i]->string(), lines[i].second) << i;
    }
    EXPECT_TRUE(p.icons[0]->look.exclusive->isVisible()) << "Aldric's own treasure";

    // The callback takes its slot number boxed as an object. Only one treasure is worn, in slot 0,
    // so slot 1 is empty.
    logic->callBackOrnamentItem(engine::box(1));
    EXPECT_EQ(logic->treasureState().selectedSlot, 1);
    EXPECT_FALSE(p.infoNode->isVisible());
    EXPECT_FALSE(p.removeBtn->isEnabled());
    EXPECT_TRUE(p.listNode->isVisible()) << "a tap on an empty slot opens the list";
    // Both refreshes come while the empty slot 1 is selected; falling back to slot 0, where the
    // signet is, would fail the marks below.
    Events::raise(Events::CE_TREASURE_CHANGED);
    Events::raise(Events::FollowerDataChanged{.kind = 1});
    EXPECT_TRUE(p.icons[1]->look.selected->isVisible()) << "a refresh keeps the selected slot's mark";
    EXPECT_FALSE(p.icons[0]->look.selected->isVisible());
}

TEST_F(TreasureTest, EquipNamesTheSelectedSlotsTreasureAsReplacedAndRemoveSendsItsTag) {
    FollowerData* aldric = hero(kAldric);
    aldric->ornaments().push_back(treasure(7, kCopperRing));
    store().addOrnamentItemData(treasure(8, kSilverAmulet));
    openPage(kAldric);
    struct Case {
        int slot;
        const char* title;
        int replaced;
    };
    // Slot 0 holds treasure 7, so equipping 8 there replaces 7. Slots 1 and 5 are empty, and
    // replacedId 0 says nothing is replaced. Treasure 8 stays in the store through all three
    // passes, as sending changes no data.
    for (const Case& c : {Case{0, "Replace", 7}, Case{1, "Put on", 0}, Case{5, "Put on", 0}}) {
        logic->selectOrnamentItem(c.slot);
        logic->showUIMemberTreasureClick(8);
        // Fetched anew on each pass, since equipping closes the popup and the old pointer must not
        // be used again.
        UIMemberTreasureClick* popup = logic->treasureState().click;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->equipBtn->titleForState(engine::ControlState::Normal), c.title) << c.slot;
        logic->onClickButtonCallBack_UIMemberTreasureClickEquiptBtn(nullptr, {});
        EXPECT_EQ(logic->treasureState().click, nullptr) << "equip closes the popup";
        const auto dressed = sent.of<Packets::CGOrnamentDress>();
        ASSERT_FALSE(dressed.empty());
        EXPECT_EQ(dressed.back().followerId, kAldric);
        EXPECT_EQ(dressed.back().onlyId, 8);
        EXPECT_EQ(dressed.back().replacedId, c.replaced) << c.slot;
    }
    Heard heard({Events::CE_TREASURE_TRADE_SHOW});
    logic->showUIMemberTreasureClick(8);
    logic->onClickButtonCallBack_UIMemberTreasureClickSaleBtn(nullptr, {});
    EXPECT_EQ(heard.traded, std::vector<int>{8}) << "the bag's dialog asks before the sale is sent";
    EXPECT_TRUE(sent.of<Packets::CGOrnamentSell>().empty());
    EXPECT_EQ(logic->treasureState().click, nullptr);

    // The loop left slot 5 selected, which is empty; slot 0 must be selected again for the remove
    // button to stand for treasure 7.
    logic->selectOrnamentItem(0);
    logic->onClickButtonCallBack_UIMemberTreasureRemoveBtn(nullptr, {});
    const auto unloaded = sent.of<Packets::CGOrnamentUnload>();
    ASSERT_EQ(unloaded.size(), 1u);
    EXPECT_EQ(unloaded[0].onlyId, 7);
    EXPECT_EQ(unloaded[0].followerId, kAldric);
}

TEST_F(TreasureTest, SevenTreasuresMakeTwoRowsAndNoneShowsTheTipAndTheWayToTheVaults) {
    hero(kAldric);
    openPage(kAldric);
    Events::raise(Events::CE_TREASURE_LEFT_SHOW);
    frame();
    EXPECT_TRUE(page().noneNode->isVisible());
    EXPECT_TRUE(rows().empty());
    // Spreads the ids over kinds 1 to 3: id 1 is kind 2, id 2 is kind 3, id 3 is kind 1, and so
    // on.
    for (int id = 1; id <= 7; ++id) store().addOrnamentItemData(treasure(id, id % 3 + 1));
    Events::raise(Events::CE_TREASURE_LEFT_SHOW);
    frame();
    EXPECT_FALSE(page().noneNode->isVisible());
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    int visible = 0;
    // Counts the visible icons, a bool adding 0 or 1. Four fill the first row, so the second shows
    // 7 - 4 = 3 and must hide its remaining icon places.
    for (const auto& icon : shown[1]->icons) visible += icon->isVisible();
    EXPECT_EQ(visible, 3);
}

TEST_F(TreasureTest, GoToLeavesTheHeroScreensForTheVaultsAndALowLevelKeepsThePageShut) {
    hero(kAldric);
    PlayerData* me = DataManager::getInstance()->getPlayerData(true);
    me->setGrade(5);
    // The hero screen is opened by hand instead of with openPage, because the level is checked on
    // the way in through callBackMainOrnamentItem. Level 5 against a needed 10 gives the prompt
    // and no page.
    me->setOrnamentGrade(10);
    logic->setCurrentHeroId(kAldric);
    logic->showUIFollowerMain(kPageAttribute);
    frame();
    Heard heard({Events::CE_SHOW_PROMPT, Events::CE_MAIN_FUNC_YUANZHENG});
    logic->callBackMainOrnamentItem(nullptr);
    EXPECT_EQ(heard.prompts, std::vector<std::string>{"Treasures open at a higher level."});
    EXPECT_EQ(logic->treasureState().page, nullptr);
    // Level 5 against a needed 5: reaching the level exactly is enough.
    me->setOrnamentGrade(5);
    logic->callBackMainOrnamentItem(nullptr);
    ASSERT_NE(logic->treasureState().page, nullptr);

    logic->onClickButtonCallBack_UIMemberTreasureGotoBtn(nullptr, {});
    EXPECT_EQ(logic->detailScreen(), nullptr);
    EXPECT_EQ(logic->treasureState().page, nullptr) << "the page goes with the detail screen";
    EXPECT_EQ(heard.ids.back(), Events::CE_MAIN_FUNC_YUANZHENG);
}

TEST_F(TreasureTest, PreviousAndNextWrapRoundTheListAndARecordFromElsewhereOnlyShows) {
    hero(kAldric);
    store().addOrnamentItemData(treasure(1, kCopperRing));
    store().addOrnamentItemData(treasure(2, kSilverAmulet));
    openPage(kAldric);
    logic->showTreasureLeft();
    // The order is read from the store rather than assumed, so the test does not depend on how the
    // list is sorted.
    const std::vector<int> order = store().getShowList();
    ASSERT_EQ(order.size(), 2u);
    logic->showUIMemberTreasureClick(order[1]);
    UIMemberTreasureClick* popup = logic->treasureState().click;
    ASSERT_TRUE(popup->nextBtn->isVisible());
    // Starting on order[1], the last of two, next must wrap to order[0] and previous must wrap
    // back. The popup is updated in place, so the same pointer stays good; its equip button's tag
    // tells which treasure it shows.
    logic->onClickButtonCallBack_UIMemberTreasureClickNextBtn(nullptr, {});
    EXPECT_EQ(popup->equipBtn->tag(), order[0]) << "next from the last is the first";
    logic->onClickButtonCallBack_UIMemberTreasureClickPreviousBtn(nullptr, {});
    EXPECT_EQ(popup->equipBtn->tag(), order[1]) << "previous from the first is the last";

    // The record says nobody owns it; the row says Morwen does.
    engine::Ref<OrnamentItemData> shown = treasure(99, kRingOfEmbers);
    // Treasure 99 was never added to the store, so there is nothing to equip, sell or step to. The
    // owner's name comes from the kind's row.
    Events::raise(Events::TreasureClickShow{.treasure = shown});
    EXPECT_FALSE(popup->equipBtn->isVisible());
    EXPECT_FALSE(popup->saleBtn->isVisible());
    EXPECT_FALSE(popup->nextBtn->isVisible());
    EXPECT_TRUE(popup->label01->isVisible());
    EXPECT_EQ(popup->label02->string(), "Morwen the Ember Queen");
}

TEST_F(TreasureTest, OptionGroupsKeepOneOnAndFoldEverySingleOptionIntoAll) {
    hero(kAldric);
    openPage(kAldric);
    logic->showUIMemberTreasureFilter();
    UIMemberTreasureFilter* filter = logic->treasureState().filter;
    ASSERT_NE(filter, nullptr);
    // A reference to the live flags, so it follows each press. Index 0 is all, 1 to 6 are the
    // single options.
    const auto& on = logic->treasureState().numberToggles;
    EXPECT_TRUE(on[0] && filter->numAllBtn->isHighlighted()) << "the stored all is replayed";
    struct Case {
        std::vector<int> presses;
        std::vector<int> set;  // the options on afterwards
    };
    // Each case starts from all. Pressing 3 replaces all with 3, and pressing it again keeps it,
    // as one option must stay on. All six singles fold into 0, and 0 clears the singles. Pressing
    // 2, 5, 2 turns 2 off again and leaves 5. 7 and -1 are out of range and change nothing.
    for (const Case& c : {Case{{3}, {3}}, Case{{3, 3}, {3}}, Case{{3, 1, 2, 4, 5, 6}, {0}}, Case{{0}, {0}},
                          Case{{2, 5, 0}, {0}}, Case{{2, 5, 2}, {5}}, Case{{7, -1}, {0}}}) {
        // Back to all, so that no case inherits the flags of the one before.
        logic->refreshUIMemberTreasureFilterAttribute(0);
        for (int k : c.presses) logic->refreshUIMemberTreasureFilterAttribute(k);
        std::vector<int> set;
        for (int k = 0; k <= 6; ++k) {
            if (on[std::size_t(k)]) set.push_back(k);
            EXPECT_EQ(filter->attributeButton(k)->isHighlighted(), on[std::size_t(k)]) << k;
        }
        EXPECT_EQ(set, c.set) << c.presses.size();
    }
    logic->refreshUIMemberTreasureFilterPercentage(1);
    logic->refreshUIMemberTreasureFilterPercentage(2);
    EXPECT_TRUE(logic->treasureState().kindToggles[0]) << "fixed and percentage together are both";

    struct Ownership {
        std::vector<int> presses;
        int chosen;
    };
    // Ownership has a single choice: 1 then 2 does not move to 2 but means both, which is 0. The
    // chosen button is the disabled one, unlike the attribute buttons, which show their state by
    // highlight.
    for (const Ownership& c : {Ownership{{1}, 1}, Ownership{{1, 2}, 0}, Ownership{{2}, 2}, Ownership{{2, 0}, 0}}) {
        logic->refreshUIMemberTreasureFilterExclusive(0);
        for (int k : c.presses) logic->refreshUIMemberTreasureFilterExclusive(k);
        for (int k = 0; k <= 2; ++k) EXPECT_EQ(filter->ownershipButton(k)->isEnabled(), k != c.chosen) << k;
    }
}

TEST_F(TreasureTest, ConfirmStoresTheFlagsInTheirOrderAndAnUnconfirmedChoiceIsDropped) {
    hero(kAldric);
    store().addOrnamentItemData(treasure(1, kCopperRing));
    // A percentage entry on a kind that belongs to Morwen; the copper ring above has only the
    // default fixed entry. The filter chosen below must rule out each for a different reason.
    store().addOrnamentItemData(treasure(2, kRingOfEmbers, {{1, 19, 500}}));
    openPage(kAldric);
    logic->showTreasureLeft();
    logic->showUIMemberTreasureFilter();
    UIMemberTreasureFilter* filter = logic->treasureState().filter;
    logic->onClickButtonCallBack_UIMemberTreasureFilterQuality2Btn(nullptr, {});
    logic->onClickButtonCallBack_UIMemberTreasureFilterQuality5Btn(nullptr, {});
    logic->onClickButtonCallBack_UIMemberTreasureFilterPercentBtn(nullptr, {});
    logic->onClickButtonCallBack_UIMemberTreasureFilterTypeOtherBtn(nullptr, {});
    // A press dragged off its button takes the highlight without a call: Confirm still reads the option.
    filter->qualityBtns[4]->setHighlighted(false);
    logic->onClickButtonCallBack_UIMemberTreasureFilterConfirmBtn(nullptr, {});
    EXPECT_EQ(logic->treasureState().filter, nullptr);
    // Pressed as 2 then 5 but stored as 5, 2: the list is built by walking the flags, not in the
    // order of the presses.
    EXPECT_EQ(logic->treasureState().qualities, (std::vector<int>{5, 2}));
    EXPECT_EQ(logic->treasureState().kinds, std::vector<int>{2});
    EXPECT_EQ(logic->treasureState().exclusiveMode, 2);
    // Kind 2 drops the copper ring for having no percentage entry, and ownership mode 2 drops
    // Morwen's ring.
    EXPECT_TRUE(store().getShowList().empty()) << "the only percentage treasure is Morwen's";

    logic->onClickButtonCallBack_UIMemberTreasureFilterBtn(nullptr, {});
    // These presses change only the open filter's flags. The stored choice changes on Confirm, so
    // closing the screens first leaves mode 2 and qualities 5, 2 in force.
    logic->refreshUIMemberTreasureFilterExclusive(0);
    logic->refreshUIMemberTreasureFilterQuality(0);
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->treasureState().filter, nullptr);
    EXPECT_EQ(logic->treasureState().exclusiveMode, 2) << "the unconfirmed choice is dropped";
    EXPECT_EQ(logic->treasureState().qualities, (std::vector<int>{5, 2}));
}

}  // namespace
