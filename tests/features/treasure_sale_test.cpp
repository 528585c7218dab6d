/*
 * Checks the treasures page of the pack: the filter panel with its quality, kind and type choices,
 * and the panel that sells all treasures of one quality. Treasures are put straight into the
 * shared OrnamentData, the page lists them, and the tests press buttons through the logic's
 * callbacks. Choices in the filter panel take effect on the list when they are confirmed, and a
 * sale is sent only after a question. The list of sent frames shows whether the server was asked
 * for anything.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/model/data_manager.h"
#include "game/data/model/ornament_data.h"
#include "game/features/bag/bag_feature.h"
#include "game/features/bag/bag_logic.h"
#include "game/protocol/treasure.h"
#include "game/ui/screen/tips.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

class TreasureSaleTest : public ControllerTest<UIPackageLogic, registerBagFeature> {
public:
    void TearDown() override {
        // A test may end with the question box still open, so it is closed before the controller
        // is torn down.
        UITips2::hideUI();
        ControllerTest::TearDown();
    }
    // A treasure of the pack's first kind with one fixed bonus.
    static void treasure(int onlyId, int quality) {
        engine::Ref<OrnamentItemData> made(OrnamentItemData::create());
        made->setOrnamentOnlyId(onlyId);
        made->setOrnamentRealId(1);
        made->setQuality(static_cast<std::uint8_t>(quality));
        made->setCurrencyNum(500);
        made->addEntry(0, 1, 40);
        made->setNewAmount(1);
        // Comes after the setters and the entry, so that whatever is worked out from them sees the
        // finished treasure.
        made->refreshData();
        OrnamentData* store = DataManager::getInstance()->getOrnamentData();
        // The treasure is stored first and the display data refreshed after it, so that the lists
        // include the new one.
        store->addOrnamentItemData(made);
        store->refreshOrnamentShowUIData();
    }
    // Gives back a pointer that the logic owns. It is null when no panel opened, and it must not
    // be used after a confirm, which closes the panel; open the filter again to get a new one.
    UIPackageTreasureFilter* openFilter() {
        logic->showUIPackage(UIPackageLogic::kTreasures);
        logic->showUIPackageTreasureFilter();
        frame();
        return logic->treasureFilter();
    }
    // Position 0 is the mark for any quality and positions 1 to 6 are the qualities themselves. A
    // button that is not bound reads as unlit.
    static std::vector<bool> lit(const std::array<Member<CCSpriteButton>, 7>& buttons) {
        std::vector<bool> on;
        for (const auto& button : buttons) on.push_back(button && button->isHighlighted());
        return on;
    }
    static std::vector<int> listed() {
        return DataManager::getInstance()->getOrnamentData()->getOrnamentItemDataForQuality(2);
    }

    SentFrames sent;
};

TEST_F(TreasureSaleTest, QualityMarksKeepTheLastChoiceAndEverySpecificOneTurnsIntoAny) {
    UIPackageTreasureFilter* filter = openFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->unbound().empty()) << filter->unbound().front();
    using Lit = std::vector<bool>;
    EXPECT_EQ(lit(filter->qualityBtns), (Lit{true, false, false, false, false, false, false})) << "opens on any";
    // A quality toggles its own mark and clears the any mark. Pressing 3 again would leave nothing
    // marked, so the last mark is kept.
    logic->refreshUIPackageTreasureFilterQuality(3);
    EXPECT_EQ(lit(filter->qualityBtns), (Lit{false, false, false, true, false, false, false}));
    logic->refreshUIPackageTreasureFilterQuality(3);
    EXPECT_EQ(lit(filter->qualityBtns), (Lit{false, false, false, true, false, false, false})) << "the last mark stays";
    // With 3 still marked, these four bring the count to five. Quality 6 then completes the set,
    // which collapses into the single any mark.
    for (int q : {1, 2, 4, 5}) logic->refreshUIPackageTreasureFilterQuality(q);
    EXPECT_EQ(lit(filter->qualityBtns), (Lit{false, true, true, true, true, true, false}));
    logic->refreshUIPackageTreasureFilterQuality(6);
    EXPECT_EQ(lit(filter->qualityBtns), (Lit{true, false, false, false, false, false, false}))
        << "all six chosen is any";
    logic->refreshUIPackageTreasureFilterQuality(2);
    logic->refreshUIPackageTreasureFilterQuality(0);
    EXPECT_EQ(lit(filter->qualityBtns), (Lit{true, false, false, false, false, false, false})) << "any clears them";
}

TEST_F(TreasureSaleTest, ConfirmStoresTheChosenQualitiesFromTheHighestListsOnlyThoseAndReopensOnThem) {
    for (auto [id, quality] : {std::pair{11, 2}, {12, 5}, {13, 3}}) treasure(id, quality);
    openFilter();
    logic->refreshUIPackageTreasureFilterQuality(2);
    logic->refreshUIPackageTreasureFilterQuality(5);
    logic->refreshUIMemberTreasureFilterPercentage(1);
    logic->onClickButtonCallBack_UIPackageTreasureFilterConfirmBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->treasureFilter(), nullptr);
    // Pressed as 2 then 5 but stored from the highest down. The number filter was not touched and
    // keeps its {0}.
    EXPECT_EQ(logic->qualityFilter(), (std::vector<int>{5, 2}));
    EXPECT_EQ(logic->numberFilter(), (std::vector<int>{0}));
    EXPECT_EQ(logic->kindFilter(), (std::vector<int>{1}));
    // Sorted first because this check is about which treasures are listed, not about their order.
    std::vector<int> shown = logic->shownList();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{11, 12})) << "the quality-3 treasure is filtered out";

    // The reopened panel takes its marks from the stored filter: {5, 2} lights positions 2 and 5.
    UIPackageTreasureFilter* again = openFilter();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(lit(again->qualityBtns), (std::vector<bool>{false, false, true, false, false, true, false}));
    EXPECT_TRUE(again->kindBtns[1]->isHighlighted());
    EXPECT_FALSE(again->kindBtns[0]->isHighlighted());
}

TEST_F(TreasureSaleTest, TheChosenTypeIsTheDisabledButtonAndMineWithOtherTurnsBackIntoAll) {
    UIPackageTreasureFilter* filter = openFilter();
    ASSERT_NE(filter, nullptr);
    auto& types = filter->typeBtns;
    // The types work like radio buttons: the chosen one is disabled so that it cannot be pressed
    // again, which makes "not enabled" the sign of the choice.
    const auto chosen = [&] {
        return std::vector<bool>{!types[0]->isEnabled(), !types[1]->isEnabled(), !types[2]->isEnabled()};
    };
    EXPECT_EQ(chosen(), (std::vector<bool>{true, false, false}));
    logic->refreshUIMemberTreasureFilterExclusive(1);
    EXPECT_EQ(chosen(), (std::vector<bool>{false, true, false}));
    // Type 1 is still chosen here, and adding 2 covers both halves, so the choice returns to 0.
    // From 0, the next press of 2 stays on 2.
    logic->refreshUIMemberTreasureFilterExclusive(2);
    EXPECT_EQ(chosen(), (std::vector<bool>{true, false, false}));
    logic->refreshUIMemberTreasureFilterExclusive(2);
    // Carries the panel's choice over into the stored filter, which is what is read next.
    logic->refreshUIPackageTreasureFilter();
    EXPECT_EQ(logic->exclusiveFilter(), 2);
}

TEST_F(TreasureSaleTest, SellAllCountsTheListedTreasuresOfEachQualityAndSellsOneQualityAfterItsQuestion) {
    for (int id : {21, 22, 23, 24}) treasure(id, 2);
    treasure(25, 4);
    // Locked treasures are listed but never offered for sale: the server refuses a sale that names one.
    treasure(26, 2);
    treasure(27, 5);
    // The locks are set before the panel opens, since that is when it counts what can be sold.
    for (int id : {26, 27}) DataManager::getInstance()->getOrnamentData()->getOrnamentItemData(id)->setIsLock(1);
    logic->showUIPackage(UIPackageLogic::kTreasures);
    logic->showUITreasureSellAll();
    frame();
    UITreasureSellAll* panel = logic->sellAll();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->unbound().empty()) << panel->unbound().front();
    // Arrays start at 0, so position 1 is quality 2. Five treasures of that quality are listed (21
    // to 24 and 26), and the locked 26 is left out, which gives 4.
    EXPECT_EQ(panel->nums[1]->string(), "4");
    EXPECT_TRUE(panel->sellBtns[1]->isEnabled());
    EXPECT_EQ(panel->nums[3]->string(), "1");
    EXPECT_EQ(panel->nums[4]->string(), "0");
    EXPECT_FALSE(panel->sellBtns[4]->isEnabled()) << "its one treasure is locked";
    EXPECT_EQ(panel->nums[5]->string(), "0");
    EXPECT_FALSE(panel->sellBtns[5]->isEnabled()) << "nothing of quality 6 to sell";

    // The number in the button's name is the quality. With nothing to sell, the press does not
    // even open the question.
    logic->onClickButtonCallBack_UITreasureSellAllSellBtn6(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(UITips2::shown(), nullptr);
    logic->onClickButtonCallBack_UITreasureSellAllSellBtn2(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_NE(UITips2::shown(), nullptr) << "a sale asks first";
    EXPECT_TRUE(sent.of<Packets::CGOrnamentSell>().empty());
    // Calls the question's confirm action directly, with the quality boxed as its argument.
    logic->onSendOrnamentSell(engine::box(2));
    const auto sales = sent.of<Packets::CGOrnamentSell>();
    ASSERT_EQ(sales.size(), 1u);
    // Copied and sorted so that the order in which the sale names its treasures does not matter;
    // the locked 26 must not be among them.
    std::vector<int> ids(sales[0].onlyIds.begin(), sales[0].onlyIds.end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{21, 22, 23, 24}));

    // Closing empties the sale lists; the filter decides what is listed.
    logic->hideUITreasureSellAll();
    EXPECT_TRUE(logic->saleList(2).empty());
    EXPECT_EQ(logic->sellAll(), nullptr);
}

TEST_F(TreasureSaleTest, ADetailThatOpensUnderTheSellAllPanelLeavesThePanelOnTop) {
    for (int id : {21, 22}) treasure(id, 2);
    logic->showUIPackage(UIPackageLogic::kTreasures);
    // Closes any detail opened with the page, so the one below is certain to open after the panel.
    // Opening later is what could put it on top.
    logic->hideItemInformation();
    logic->showUITreasureSellAll();
    frame();
    // A sale that leaves treasures listed selects the current one again, and its detail opens.
    logic->showItemInformation(UIPackageLogic::kTreasure, 22);
    frame();
    ASSERT_NE(logic->detail(), nullptr);
    ASSERT_NE(logic->sellAll(), nullptr);
    // Drawing orders can be compared only between children of the same parent, so that is required
    // first.
    ASSERT_EQ(logic->sellAll()->parent(), logic->detail()->parent());
    EXPECT_GT(logic->sellAll()->zOrder(), logic->detail()->zOrder()) << "the panel is drawn over the detail";
    EXPECT_TRUE(logic->sellAll()->isVisible());
}

}  // namespace
