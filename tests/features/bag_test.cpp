/*
 * Drives the bag's controller as the game would, by raising events and calling its button
 * handlers, then checks the widgets, the packets sent and the events raised for other screens. The
 * helpers write stacks and treasures straight into the shared DataManager, so a test that needs
 * the open bag to reload raises the change event itself. Where the list is read, a call to frame()
 * comes first, so that the grid has laid out its cells. Probes subscribed before each test record
 * what leaves the bag, and they are unsubscribed again after it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/bag/bag_feature.h"
#include "game/features/bag/bag_logic.h"
#include "game/protocol/bag.h"
#include "game/protocol/shop.h"
#include "game/protocol/treasure.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/prompt_probe.h"
#include "tests/support/log_capture.h"

namespace {

// Goods id of a hero's soul stone, the id of the hero it recruits, and the number of stones that
// takes.
constexpr int kIvoStone = 300005, kIvo = 10005, kIvoStonesToRecruit = 10;
// Each of these needs a row in the goods table, because stock() and remove() read the type from
// that row without a null check.
constexpr int kPotion = 330001, kOre = 320002, kChest = 368001;
// Silver or not, the sale dialog's total is this times the count: seven units give 140.
constexpr int kOrePrice = 20;


// Every test works through `logic`, the controller under test, and reads the dialogs it holds; a
// dialog accessor returning null means that dialog is closed.
class BagTest : public ControllerTest<UIPackageLogic, registerBagFeature> {
public:
    // An event that a test wants to count must be in this list. Looking up an unlisted id with
    // probes[id] would insert an empty reference, and reading its `seen` would then go through
    // null.
    void SetUp() override {
        ControllerTest::SetUp();
        for (auto id : {Events::CE_FOLLOWER_ACTIVATION_REQUEST, Events::CE_ORNAMENT_SELL_REQUEST,
                        Events::CE_TREASURE_CLICK_SHOW, Events::CE_ITEM_INFO_OPENED, Events::CE_CHAPTER_SHOW,
                        Events::CE_INSTANCE_TYPE_OPEN_REQUEST, Events::CE_TASK_SHOW}) {
            probes[id] = engine::makeRef<EventProbe>();
            // The subscription is given a bare pointer; the map's reference is the fixture's own
            // hold on the probe until TearDown has unsubscribed it.
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
        // Prompts have their own probe, which records texts. It is outside the map, so loops over
        // `probes` do not reach it and it has to be cleared and unsubscribed separately.
        prompts = engine::makeRef<PromptProbe>();
        Events::EventInterface::PushCallbackEvent(Events::CE_SHOW_PROMPT, prompts.get(), &PromptProbe::onEvent);
    }
    // The probes die with the test: left subscribed, the next test's events would reach them.
    void TearDown() override {
        for (const auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        Events::EventInterface::DelCallbackEventByObject(prompts.get());
        ControllerTest::TearDown();
    }

    // Sets a stack to an exact amount and does not add to it: stock(kPotion, 250) followed by
    // stock(kPotion, 150) leaves 150. The goods id must have a row in the goods table.
    static void stock(int goodsId, int amount) {
        DataManager* data = DataManager::getInstance();
        // An existing stack is changed in place, so the same goods never get a second stack or a
        // second id entry from here.
        if (PackageData* stack = data->getPackageData(goodsId)) {
            stack->setAmount(amount);
            return;
        }
        engine::Ref<PackageData> stack(PackageData::create());
        stack->setGoodsId(goodsId);
        stack->setAmount(amount);
        data->addPackageData(stack);
        // The id is also filed under its goods type, and remove() has to pass the same type to
        // take it out. Sorting comes last so that the new entry takes its place in the order.
        data->addPackageDataId(goodsId, DBManager::getInstance()->queryGoodModel(goodsId)->type);
        data->sortPackageData();
    }
    // Takes out the whole stack, whatever its amount. The open bag's selection may still point at
    // it until a test raises the change events.
    static void remove(int goodsId) {
        DataManager::getInstance()->removePackage(goodsId, DBManager::getInstance()->queryGoodModel(goodsId)->type);
    }
    // A treasure of the pack's first kind, with its bonuses as (value kind, property, amount).
    static OrnamentItemData* treasure(int onlyId, std::vector<std::array<int, 3>> bonuses) {
        engine::Ref<OrnamentItemData> made(OrnamentItemData::create());
        made->setOrnamentOnlyId(onlyId);
        made->setOrnamentRealId(1);
        made->setQuality(1);
        made->setCurrencyNum(500);
        // Kind and property are narrowed to one byte each, so they must lie between 0 and 255; the
        // amount keeps its full range. Kind 1 is a share and kind 0 a plain amount, as the detail
        // test shows.
        for (const auto& [kind, property, amount] : bonuses) {
            made->addEntry(static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(property), amount);
        }
        // The count has to match the entries just added, and the refresh follows both so that it
        // works from the finished record.
        made->setNewAmount(static_cast<int>(bonuses.size()));
        made->refreshData();
        OrnamentData* store = DataManager::getInstance()->getOrnamentData();
        store->addOrnamentItemData(made);
        store->refreshOrnamentShowUIData();
        // Returns the record as the store looks it up, so a test can compare it by address with
        // the one an event carries. The store owns it.
        return store->getOrnamentItemData(onlyId);
    }
    // The slots the current grid shows, by list index.
    std::map<int, UIItemClickSlider*> slots() const {
        std::map<int, UIItemClickSlider*> shown;
        // Treasures have a list of their own; the other tabs share the goods list. The bag must be
        // open, since bag() is followed without a check.
        CustomTableView* table = logic->currentTab() == UIPackageLogic::kTreasures ? logic->bag()->treasureList.get()
                                                                                   : logic->bag()->goodsList.get();
        // Looks only at cells the table has in use, so a slot that is not laid out yet or is
        // scrolled away is missing from the result.
        for (const auto& cell : table->usedCells()) {
            auto* row = rowOf<UIPackageScrollView>(cell.get());
            if (!row) continue;
            for (const auto& icon : row->icons) {
                // A row keeps icons it has no entry for hidden, and those are left out. The key is
                // the entry's position in the list, not its goods id.
                if (icon && icon->isVisible()) shown[icon->getIndex()] = icon.get();
            }
        }
        return shown;
    }
    static void press(engine::Object* target, void (UIPackageLogic::*handler)(engine::Object*, engine::ControlEvent),
                      UIPackageLogic* logic) {
        (logic->*handler)(target, engine::ControlEvent::TouchUpInside);
    }
    // A detail that was never opened, one that was closed and one that is merely hidden all count
    // as not shown. Tests that need the difference check detail() for null.
    bool detailShown() const { return logic->detail() && logic->detail()->isVisible(); }
    // A missing label yields a text no test expects, so the comparison fails with a readable
    // message where following the null would crash.
    std::string text(engine::Label* label) const { return label ? label->string() : "(none)"; }

    std::map<int, engine::Ref<EventProbe>> probes;
    engine::Ref<PromptProbe> prompts;
    // Collects packets over the whole test, so a later check either compares the total or takes
    // the newest with back().
    SentFrames sent;
};

// Only the stone belongs to the first tab, while ore and chest share the goods tab; both tabs must
// select their first entry without a press.
TEST_F(BagTest, TheBagOpensOnSoulStonesAndTheTabsSwitchTheListAndTheDetail) {
    stock(kIvoStone, 12);
    stock(kOre, 7);
    stock(kChest, 3);
    Events::raise(Events::PackageShow{.page = UIPackageLogic::kSoulStones});
    frame();
    ASSERT_NE(logic->bag(), nullptr);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logic->bag()->unbound().empty()) << logic->bag()->unbound().front();
    // The button of the open tab is the disabled one, so the enabled states tell which tab is
    // current.
    EXPECT_FALSE(logic->bag()->hunshiBtn->isEnabled());
    EXPECT_TRUE(logic->bag()->goodsBtn->isEnabled());
    ASSERT_TRUE(detailShown());
    EXPECT_EQ(logic->currentId(), kIvoStone);
    EXPECT_EQ(logic->detailMode(), UIPackageLogic::kBagGoods);
    EXPECT_EQ(text(logic->detail()->goodsCount), "12");
    EXPECT_EQ(probes[Events::CE_ITEM_INFO_OPENED]->seen.size(), 1u);
    // Enough stones for a hero not yet owned: the count stops at the need, and Find becomes Recruit for that hero.
    EXPECT_EQ(text(logic->detail()->stoneCount), fmt::format("{0}/{0}", kIvoStonesToRecruit));
    ASSERT_TRUE(logic->detail()->locationBtn->isVisible());
    EXPECT_EQ(logic->detail()->locationBtn->tag(), kIvo);
    // The button itself is passed here, where most presses pass null, because its tag carries the
    // hero's id.
    logic->onClickButtonCallBack_UIItemInfoLocationBtn(logic->detail()->locationBtn,
                                                       engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(probes[Events::CE_FOLLOWER_ACTIVATION_REQUEST]->seen.size(), 1u);
    EXPECT_EQ(probes[Events::CE_FOLLOWER_ACTIVATION_REQUEST]->seen[0].i0, kIvo);

    logic->onClickButtonCallBack_UIPackageGoodsBtn(nullptr, engine::ControlEvent::TouchUpInside);
    frame();
    EXPECT_FALSE(logic->bag()->goodsBtn->isEnabled());
    EXPECT_TRUE(logic->bag()->hunshiBtn->isEnabled());
    EXPECT_EQ(logic->currentId(), kOre) << "the first goods";
    EXPECT_EQ(text(logic->detail()->goodsCount), "7");
    EXPECT_TRUE(logic->detail()->saleBtn->isEnabled());
    EXPECT_FALSE(logic->detail()->useBtn->isEnabled()) << "ore has no use";
    // Three stacks are in the bag but two slots are expected: the soul stone must not appear among
    // the goods.
    const auto shown = slots();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(logic->bag()->normalNode->isVisible());
    EXPECT_FALSE(logic->bag()->treasureNode->isVisible());
}

// The universal soul stone stands in for any hero's and belongs to none: its detail shows the stack and no hero's
// count, and asks the character table for no owner.
TEST_F(BagTest, TheUniversalSoulStonesDetailShowsItsStackWithoutAHerosCount) {
    constexpr int kUniversalStone = 340001;
    stock(kUniversalStone, 20);
    // Created before the bag opens, so that an error logged while the detail is being filled is
    // caught.
    LogCapture log;
    Events::raise(Events::PackageShow{.page = UIPackageLogic::kSoulStones});
    frame();
    ASSERT_TRUE(detailShown());
    EXPECT_EQ(logic->currentId(), kUniversalStone);
    EXPECT_EQ(text(logic->detail()->goodsCount), "20");
    EXPECT_FALSE(logic->detail()->stoneCount->isVisible());
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // logged messages.
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// Follows one selection through deletions in the middle, at the end and of everything. The list
// order here is potion, ore, chest, so index 1 is the ore.
TEST_F(BagTest, ADeletedStackHandsTheSelectionToTheEntryInItsPlaceAndAnEmptyTabShowsItsTip) {
    // An empty tab shows its tip and no detail; the first stack that arrives is selected and detailed.
    Events::raise(Events::PackageShow{.page = UIPackageLogic::kGoods});
    frame();
    EXPECT_TRUE(logic->bag()->emptyTip->isVisible());
    EXPECT_FALSE(detailShown());
    stock(kPotion, 2);
    Events::raise(Events::PackageItemsChanged{.kind = 1, .item = kPotion});
    frame();
    EXPECT_TRUE(detailShown());
    EXPECT_EQ(logic->currentId(), kPotion);
    EXPECT_FALSE(logic->bag()->emptyTip->isVisible());
    stock(kOre, 7);
    stock(kChest, 3);
    Events::raise(Events::CE_PACKAGE_DATA_CHANGED);
    frame();
    auto shown = slots();
    ASSERT_EQ(shown.size(), 3u);
    // Selects by the slot widget, as a tap on it would; the pointer comes from the current grid
    // and must not be kept across a reload.
    logic->callBackPackageItem(shown.at(1));
    ASSERT_EQ(logic->currentId(), kOre);
    // What the deletion handler raises: the detail hides, then the reload selects the entry now at index 1.
    remove(kOre);
    Events::raise(Events::CE_EQUIPMENT_DATA_CHANGED);
    // No frame has run since the event, so the hiding and the new selection both happen while it
    // is being raised. The detail comes back only with the reload.
    EXPECT_FALSE(detailShown());
    EXPECT_EQ(logic->currentId(), kChest);
    Events::raise(Events::CE_PACKAGE_DATA_CHANGED);
    frame();
    EXPECT_TRUE(detailShown());
    EXPECT_EQ(text(logic->detail()->name), "Wooden Chest");
    // A whole bag that has lost the stack on show (what a recruit from the stones' detail brings) raises 250 alone:
    // the detail moves on as it does for a deleted stack, instead of showing the stack that is gone.
    remove(kChest);
    Events::raise(Events::CE_PACKAGE_DATA_CHANGED);
    frame();
    EXPECT_TRUE(detailShown());
    // The chest stood at index 1, and the shortened list holds only the potion at index 0, so the
    // selection falls back to it.
    EXPECT_EQ(logic->currentId(), kPotion);
    EXPECT_EQ(text(logic->detail()->goodsCount), "2");
    stock(kChest, 3);
    // The last stacks go: nothing is left to select.
    remove(kPotion);
    remove(kChest);
    Events::raise(Events::CE_EQUIPMENT_DATA_CHANGED);
    Events::raise(Events::CE_PACKAGE_DATA_CHANGED);
    frame();
    EXPECT_FALSE(detailShown());
    EXPECT_TRUE(slots().empty());
}

// The ore's detail is opened first so that there is an earlier item that could wrongly stay on
// screen.
TEST_F(BagTest, GoodsWithoutAStaticRowHideTheDetailInsteadOfShowingThePreviousOne) {
    stock(kOre, 7);
    Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kLook, .goodsId = kOre});
    ASSERT_TRUE(detailShown());
    Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kLook, .goodsId = 424242});
    EXPECT_FALSE(detailShown());
    EXPECT_EQ(logic->currentId(), kOre) << "nothing acts on the unknown goods";
    // For the shop kind the goodsId field carries a row of the shop, not a goods id. The detail is
    // already hidden, so this checks that such a row does not open it.
    Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kShop, .goodsId = 3});
    EXPECT_FALSE(detailShown()) << "a shop row past the shop's entries";
    // The reward popup hides such a slot too.
    logic->showUIGetItem({424242, kOre}, {1, 1}, 0, 0, {});
    ASSERT_NE(logic->rewardPopup(), nullptr);
    EXPECT_FALSE(logic->rewardPopup()->icons[0]->isVisible());
    EXPECT_FALSE(logic->rewardPopup()->names[0]->isVisible());
    EXPECT_TRUE(logic->rewardPopup()->icons[1]->isVisible());
}

// Diamonds and silver are money and never lie in the bag: their look shows what the player has, while a goods of the
// same type that is stacked in the bag (the arena's medal) shows its stack.
TEST_F(BagTest, AMoneyGoodsLookShowsTheMoneyHeldAndBagGoodsTheirStack) {
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    ASSERT_NE(player, nullptr);
    player->setGold(10);
    player->setSilver(20000);
    // The medal is the one case with a stack. The other two ids get none, so their numbers can
    // come only from the player's gold and silver.
    stock(1001, 8);
    struct Case {
        int goodsId;
        const char* held;
    };
    for (const Case& c : {Case{301001, "10"}, Case{301002, "20000"}, Case{1001, "8"}}) {
        Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kLook, .goodsId = c.goodsId});
        ASSERT_TRUE(detailShown()) << c.goodsId;
        EXPECT_EQ(text(logic->detail()->goodsCount), c.held) << c.goodsId;
    }
}

// The ore stack holds seven, so one and seven are the limits that the buttons and the typed count
// are tried against.
TEST_F(BagTest, TheSaleCountStaysBetweenOneAndTheStackAndConfirmSellsIt) {
    stock(kOre, 7);
    Events::raise(Events::ItemTradeShow{.mode = UIPackageLogic::kTradeSale, .goodsId = kOre});
    UIItemTrade* dialog = logic->trade();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->unbound().empty()) << dialog->unbound().front();
    // The count held, the box and the total must move together: at 6 the box reads "6" and the
    // total 120. The step's name goes into the message, as the same checks run several times.
    const auto expectCount = [&](int count, const std::string& box, const char* step) {
        EXPECT_EQ(logic->tradeCount(), count) << step;
        EXPECT_EQ(dialog->input->text(), box) << step;
        EXPECT_EQ(text(dialog->totalPrice), fmt::format("{}", count * kOrePrice)) << step;
    };
    expectCount(1, "1", "opened");
    logic->onClickButtonCallBack_UIItemTradeAllBtn(nullptr, engine::ControlEvent::TouchUpInside);
    expectCount(7, "7", "all");
    logic->onClickButtonCallBack_UIItemTradePlusBtn(nullptr, engine::ControlEvent::TouchUpInside);
    expectCount(7, "7", "plus at the top");
    // An out-of-range entry leaves the box as typed, so for the moment it shows 9 while the held
    // count is still 7.
    dialog->input->setText("9");
    dialog->editBoxReturn(*dialog->input);
    EXPECT_EQ(logic->tradeCount(), 7) << "a typed count past the stack is ignored";
    EXPECT_EQ(dialog->input->text(), "9");
    // Minus works from the held count and not from the box: 7 becomes 6, and the box is rewritten
    // to match.
    logic->onClickButtonCallBack_UIItemTradeMinusBtn(nullptr, engine::ControlEvent::TouchUpInside);
    expectCount(6, "6", "minus");
    dialog->input->setText("7");
    dialog->editBoxReturn(*dialog->input);
    logic->onClickButtonCallBack_UIItemTradeConfirmBtn(nullptr, engine::ControlEvent::TouchUpInside);
    const auto sold = sent.of<Packets::CGSaleGood>();
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].goodsId, kOre);
    EXPECT_EQ(sold[0].number, 7);
    // Confirming closes the dialog, so `dialog` must not be used from here on.
    EXPECT_EQ(logic->trade(), nullptr);
    EXPECT_EQ(logic->tradeId(), 0);

    // One unit: the steps stay at one.
    stock(kChest, 1);
    // The sale only sent a packet and the local stack still holds seven; this overwrites it with
    // one.
    stock(kOre, 1);
    Events::raise(Events::ItemTradeShow{.mode = UIPackageLogic::kTradeSale, .goodsId = kOre});
    logic->onClickButtonCallBack_UIItemTradeMinusBtn(nullptr, engine::ControlEvent::TouchUpInside);
    logic->onClickButtonCallBack_UIItemTradePlusBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->tradeCount(), 1);
}

// A treasure is a single record with its own id, so there is no number to choose. The sale leaves
// as an event carrying that id.
TEST_F(BagTest, ATreasureSaleKeepsItsCountAtOneAndGoesToTheHeroScreens) {
    treasure(77, {{0, 1, 40}});
    Events::raise(Events::TreasureTradeShow{.onlyId = 77});
    UIItemTrade* dialog = logic->trade();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(logic->treasureSale());
    // The price is the currency number that treasure() gives the record, not one from the goods
    // table.
    EXPECT_EQ(text(dialog->price), "500");
    // Unlike a goods sale, which leaves a refused entry in the box, a treasure sale writes the 1
    // back at once.
    dialog->input->setText("5");
    dialog->editBoxReturn(*dialog->input);
    EXPECT_EQ(dialog->input->text(), "1");
    logic->onClickButtonCallBack_UIItemTradeAllBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(dialog->input->text(), "1");
    logic->onClickButtonCallBack_UIItemTradeConfirmBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(probes[Events::CE_ORNAMENT_SELL_REQUEST]->seen.size(), 1u);
    EXPECT_EQ(probes[Events::CE_ORNAMENT_SELL_REQUEST]->seen[0].i0, 77);
    EXPECT_TRUE(sent.of<Packets::CGSaleGood>().empty()) << "the bag sends no goods sale for a treasure";
    // The flag must fall with the dialog, or the next goods sale would be taken for a treasure's.
    EXPECT_FALSE(logic->treasureSale());
}

// The dialog has to remember its own goods id, because the current id follows whatever the detail
// shows.
TEST_F(BagTest, TheUseDialogUsesTheStackItOpenedForWhateverTheDetailShowsSince) {
    stock(kChest, 3);
    stock(kPotion, 5);
    Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kBagGoods, .goodsId = kChest});
    logic->onClickButtonCallBack_UIItemInfoUseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_NE(logic->useDialog(), nullptr) << "a stack of three asks how many";
    // A reward icon looked at: the detail and the current id move to the potion, and the detail closes.
    Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kLook, .goodsId = kPotion});
    EXPECT_EQ(logic->currentId(), kPotion);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
    // Sends one unit of the chest although the current id is the potion. The dialog stays open
    // because the stack held more than the one used.
    logic->onClickButtonCallBack_UIUseOneBtn(nullptr, engine::ControlEvent::TouchUpInside);
    auto used = sent.of<Packets::CGUseGoods>();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].goodsId, kChest);
    EXPECT_EQ(used[0].amount, 1);
    EXPECT_NE(logic->useDialog(), nullptr) << "two chests are left";
    // Its stack gone, a press closes the dialog and sends nothing.
    remove(kChest);
    logic->onClickButtonCallBack_UIUseAllBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->useDialog(), nullptr);
    // Still the single packet from the first press, which proves that the second sent nothing.
    EXPECT_EQ(sent.of<Packets::CGUseGoods>().size(), 1u);
}

// Each press uses the smaller of the stack and 100, and the dialog stays only while more than that
// was held: 250 sends 100 and stays, 150 sends 100 and stays, 50 sends 50 and closes.
TEST_F(BagTest, UsingAllTakesAHundredAtATimeAndTheLastPressClosesTheDialog) {
    stock(kPotion, 250);
    Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kBagGoods, .goodsId = kPotion});
    logic->onClickButtonCallBack_UIItemInfoUseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_NE(logic->useDialog(), nullptr);
    EXPECT_EQ(logic->useDialog()->allBtn->titleForState(engine::ControlState::Normal), "Use 100");
    std::vector<int> counts;
    for (const int held : {250, 150, 50}) {
        stock(kPotion, held);  // as the server's answer to each use leaves it
        logic->onClickButtonCallBack_UIUseAllBtn(nullptr, engine::ControlEvent::TouchUpInside);
        // The newest packet belongs to this press, since those of earlier rounds are still in the
        // collection.
        counts.push_back(sent.of<Packets::CGUseGoods>().back().amount);
        EXPECT_EQ(logic->useDialog() != nullptr, held > 100) << held;
    }
    EXPECT_EQ(counts, (std::vector<int>{100, 100, 50}));
}

// Slots stand 120 apart around the middle of the screen, so the first of n lies 60 * (n - 1) left
// of it: 120 for three, 540 for ten, 60 for two.
TEST_F(BagTest, TheRewardPopupCentresUpToTenSlotsAndItsIconsOpenTheirOwnDetail) {
    const std::vector<int> three = {kPotion, kOre, kChest}, amounts = {1, 2, 3}, none;
    // The arguments are goods ids, their amounts, experience, gold and treasure ids. Ids and
    // amounts pair up by position, and the zero experience keeps its label hidden.
    logic->showUIGetItem(three, amounts, 0, 50, none);
    UIGetItemNew* popup = logic->rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    const float half = engine::Director::instance().visibleSize().width / 2;
    for (std::size_t j = 0; j < UIGetItemNew::kSlots; ++j) {
        EXPECT_EQ(popup->icons[j]->isVisible(), j < 3) << j;
        if (j >= 3) continue;
        const float x = half - 120 + 120 * static_cast<float>(j);  // 640: 520, 640, 760
        EXPECT_FLOAT_EQ(popup->names[j]->position().x, x) << j;
        // The icon is placed 50 to the left of the name's position in the same slot.
        EXPECT_FLOAT_EQ(popup->icons[j]->position().x, x - 50) << j;
    }
    EXPECT_EQ(text(popup->names[1]), "Iron Ore");
    EXPECT_FALSE(popup->expNum->isVisible());
    EXPECT_EQ(text(popup->goldNum), "50");
    // A goods slot opens a plain look at it.
    popup->icons[1]->onClickButtonCallBack_UIItemClickBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(detailShown());
    EXPECT_EQ(logic->detailMode(), UIPackageLogic::kLook);
    EXPECT_EQ(logic->currentId(), kOre);

    // Twelve goods and a treasure: ten slots, goods first; a treasure slot hands its record to the hero screens.
    std::vector<int> twelve(12, kOre), counts(12, 1);
    OrnamentItemData* ring = treasure(91, {{0, 1, 40}});
    // The popup is still open and is refilled, not rebuilt, so `popup` stays valid through these
    // calls. Thirteen rewards are offered and the last three find no slot.
    logic->showUIGetItem(twelve, counts, 10, 0, {91});
    EXPECT_TRUE(popup->icons[9]->isVisible());
    EXPECT_FLOAT_EQ(popup->names[0]->position().x, half - 540);
    logic->showUIGetItem({kOre}, {1}, 0, 0, {91});
    EXPECT_FLOAT_EQ(popup->names[0]->position().x, half - 60);
    EXPECT_EQ(text(popup->names[1]), "Copper Ring");
    popup->icons[1]->onClickButtonCallBack_UIItemClickBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(probes[Events::CE_TREASURE_CLICK_SHOW]->seen.size(), 1u);
    // Compared by address: the event must carry the stored record itself.
    EXPECT_EQ(probes[Events::CE_TREASURE_CLICK_SHOW]->seen[0].obj180, ring);
    logic->onClickButtonCallBack_UIGetItemNewBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->rewardPopup(), nullptr);
}

// The popup's gold is the diamonds a reward row pays (a month card's day gives 100): it is drawn with the picture of
// money type 1, as every price in diamonds is, and not with the silver coin.
TEST_F(BagTest, TheRewardPopupsGoldIsDrawnAsDiamonds) {
    logic->showUIGetItem({kPotion}, {2}, 0, 100, {});
    UIGetItemNew* popup = logic->rewardPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->goldMark->isVisible());
    const engine::SpriteFrame* diamond = engine::SpriteFrameCache::instance().find("UI_Main_Icon_Coin_1.png");
    ASSERT_NE(diamond, nullptr);
    // Frames are compared by address, so the mark has to use the very frame that the cache holds
    // under this name.
    EXPECT_EQ(popup->goldMark->spriteFrame(), diamond);
}

// The same 1250 is given once as a share and once as a plain amount. A share is counted in
// hundredths of a percent, so it reads 12.50%, while the plain amount reads 1250.
TEST_F(BagTest, ATreasureDetailNamesEachBonusAndShowsShareBonusesAsPercentages) {
    treasure(5, {{1, 1, 1250}, {0, 19, 1250}});
    // For a treasure the goodsId field carries the record's own id, here the 5 passed to
    // treasure().
    Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kTreasure, .goodsId = 5});
    ASSERT_TRUE(detailShown());
    UIItemInfo& popup = *logic->detail();
    EXPECT_TRUE(popup.treasureNode->isVisible());
    EXPECT_FALSE(popup.goodsNode->isVisible());
    EXPECT_EQ(text(popup.treasureAttributes[0]), "Strength");
    EXPECT_EQ(text(popup.treasureNums[0]), "12.50%");
    EXPECT_EQ(text(popup.treasureAttributes[1]), "Max HP");
    EXPECT_EQ(text(popup.treasureNums[1]), "1250");
    // Two bonuses fill rows 0 and 1; the rows after them must be hidden, or they could show texts
    // of another treasure.
    for (std::size_t row = 2; row < UIItemInfo::kTreasureRows; ++row) {
        EXPECT_FALSE(popup.treasureAttributes[row]->isVisible()) << row;
        EXPECT_FALSE(popup.treasureNums[row]->isVisible()) << row;
    }
    logic->onClickButtonCallBack_UIItemInfoTreasureClickLockBtn(nullptr, engine::ControlEvent::TouchUpInside);
    const auto locks = sent.of<Packets::CGOrnamentLock>();
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].onlyId, 5);
    // A treasure that is gone hides the detail.
    DataManager::getInstance()->getOrnamentData()->subOrnamentItemData(5);
    Events::raise(Events::CE_EQUIPMENT_DATA_CHANGED);
    EXPECT_FALSE(detailShown());
}

// Covers both sides of the level limit, 9 refused and 10 let through, and one goods for each of
// the other routes.
TEST_F(BagTest, FindSendsThePlayerWhereTheGoodsAreWonOrSaysTheLevelIsTooLow) {
    struct Case {
        int goods;
        int grade;  // the instances open at 10
        Events::CallbackEventID route;
        const char* tip;  // shown instead, with the bag left open
    };
    const std::vector<Case> cases = {
        {kOre, 9, Events::CE_INSTANCE_TYPE_OPEN_REQUEST, "Instance opens at a higher level."},
        {kOre, 10, Events::CE_INSTANCE_TYPE_OPEN_REQUEST, nullptr},
        {kPotion, 1, Events::CE_CHAPTER_SHOW, nullptr},
        {kChest, 1, Events::CE_TASK_SHOW, nullptr},
    };
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    // Sets the limit that the first two cases are measured against.
    player->setInstanceGrade(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        // The probes last for the whole test, so the counts and texts of the case before must go
        // first.
        for (auto& [id, probe] : probes) probe->seen.clear();
        prompts->texts.clear();
        player->setGrade(static_cast<std::int16_t>(c.grade));
        stock(c.goods, 3);
        // Opened anew for each case, because a successful Find closes both the bag and the detail.
        Events::raise(Events::PackageShow{.page = UIPackageLogic::kGoods});
        Events::raise(Events::ItemInfoShow{.kind = UIPackageLogic::kBagGoods, .goodsId = c.goods});
        logic->onClickButtonCallBack_UIItemInfoLocationBtn(logic->detail()->locationBtn,
                                                           engine::ControlEvent::TouchUpInside);
        // A refusal must leave everything as it was: the prompt appears, no route event is raised,
        // and bag and detail stay open.
        if (c.tip) {
            EXPECT_EQ(prompts->texts, std::vector<std::string>{c.tip});
            EXPECT_TRUE(probes[c.route]->seen.empty());
            EXPECT_NE(logic->bag(), nullptr);
            EXPECT_TRUE(detailShown());
        } else {
            EXPECT_TRUE(prompts->texts.empty());
            ASSERT_EQ(probes[c.route]->seen.size(), 1u);
            if (c.route == Events::CE_CHAPTER_SHOW) {
                EXPECT_EQ(probes[c.route]->seen[0].i0, 301) << "a task's plot";
            }
            EXPECT_EQ(logic->bag(), nullptr);
            EXPECT_EQ(logic->detail(), nullptr);
        }
        // The refused case leaves the bag open; closing it lets the next case start from the same
        // state.
        logic->hideUIPackage();
    }
    // Left set by the last case, whose chest leads to the task screen.
    EXPECT_TRUE(DataManager::getInstance()->getAutomaticOpenTask()) << "the task screen opens on its own";
}

// Three stacks go in and one comes out: the second manual belongs to another slot kind and the ore
// to none that fits.
TEST_F(BagTest, ABagOpenedForAHerosSlotListsOnlyGoodsThatFitIt) {
    stock(364001, 2);  // a healer's manual: slot kind 2
    stock(363001, 2);
    stock(kOre, 7);
    Events::raise(Events::PackageShowForEquipment{.slotKind = 2, .heroId = kIvo});
    frame();
    ASSERT_NE(logic->bag(), nullptr);
    // Slot kind 2 gives the filter value 64. Zero stands for no filter, and closing the bag must
    // restore it so that the next opening lists everything.
    EXPECT_EQ(logic->goodsTypeFilter(), 64);
    // With the tab buttons hidden, the player cannot switch from the filtered list to another tab.
    EXPECT_FALSE(logic->bag()->hunshiBtn->isVisible());
    EXPECT_FALSE(logic->bag()->goodsBtn->isVisible());
    EXPECT_FALSE(logic->bag()->allBtn->isVisible());
    const auto shown = slots();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(logic->currentId(), 364001);
    logic->onClickButtonCallBack_UIPackageCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->bag(), nullptr);
    EXPECT_EQ(logic->goodsTypeFilter(), 0);
    EXPECT_EQ(logic->detail(), nullptr);
}

}  // namespace
