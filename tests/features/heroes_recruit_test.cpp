// The recruit screen over the built pack: each box's free-draw rules and placement, the one-second tick, the fixed
// lottery types of the draw buttons, the result layer's box, price and grid, and the paged box contents.
#include <gtest/gtest.h>

#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/shop_records.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/lottery.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

using Box = LotteryData::Box;

// countdown, lottery type, one-draw price, ten-draw price, free draws, hint count, hint quality
Box box(int countdown, int freeDraws, std::uint8_t type = 0, int price1 = 0, int price2 = 0) {
    // The parameters put the free draws second while the struct holds them fifth, so box(90, 2)
    // waits 90 seconds, has two free draws, type 0 and no prices. Both hint fields stay 0.
    return {countdown, type, price1, price2, freeDraws, 0, 0};
}

class RecruitTest : public ControllerTest<UIMemberLogic, registerHeroesFeature> {
public:
    // Replaces the whole offer without opening anything. The old data is cleared first, so the
    // type and boxes set afterwards are the ones that remain.
    void offer(std::vector<Box> boxes) {
        LotteryData* lottery = DataManager::getInstance()->getLotteryData();
        lottery->clearData();
        lottery->setHDType(1);
        lottery->boxes = std::move(boxes);
    }
    // The order matters: the show event opens the screen only after a request, as the countdown
    // test checks. The result can be null, so callers assert it before use, and it should not be
    // used after deleteUI.
    UIGetMember* open(std::vector<Box> boxes) {
        offer(std::move(boxes));
        Events::raise(Events::CE_GET_MEMBER_REQUEST);
        Events::raise(Events::CE_GET_MEMBER_SHOW);
        frame();
        return logic->recruitState().screen.get();
    }
    // Stands in for the server's reply. The event carries no draw count, so a test calls
    // showLotteryed first to set the type and count the result is shown for. The lists are passed
    // by pointer and live only as long as this call.
    static void result(int type, std::vector<int> ids, std::vector<int> amounts) {
        Events::raise(Events::GetMemberResult{.lotteryType = type, .goodsIds = &ids, .amounts = &amounts});
    }
    // A missing button gives an empty title, so the comparison fails with a message instead of
    // crashing the test.
    static std::string title(engine::ControlButton* button) {
        return button ? button->titleForState(engine::ControlState::Normal) : "";
    }
    // Frames pile up from the moment a screen opens, so tests clear them just before the press
    // they check.
    SentFrames sent;
};

TEST_F(RecruitTest, EachBoxShowsItsFreeLookByItsOwnRule) {
    struct Case {
        int index, countdown, freeDraws;
        bool line, notFree, freeLabel;
    };
    // Boxes 1 and 3 count as free only with the countdown at 0 and a free draw left. Box 2 looks
    // at the countdown alone, and its line shows only while it waits, whereas box 1 also shows the
    // line when a free draw is due.
    const Case cases[] = {
        {0, 0, 2, true, false, true},    // box 1, free draw due
        {0, 0, 0, false, true, false},   // box 1, none left
        {0, 90, 2, true, true, false},   // box 1, waiting
        {1, 0, 0, false, false, true},   // box 2 shows free with no free draw at all
        {1, 90, 0, true, true, false},   // box 2, waiting
        {2, 0, 1, true, false, true},    // box 3, free draw due
        {2, 0, 0, false, true, false},   // box 3, none left
    };
    for (const Case& c : cases) {
        // The other two boxes keep neutral values, so only the box under test differs from case to
        // case.
        std::vector<Box> boxes{box(0, 0), box(0, 0), box(0, 0)};
        boxes[static_cast<std::size_t>(c.index)] = box(c.countdown, c.freeDraws);
        UIGetMember* screen = open(boxes);
        ASSERT_NE(screen, nullptr);
        const UIGetMember::Box parts = screen->box(c.index);
        SCOPED_TRACE(::testing::Message() << "box " << c.index + 1 << " c " << c.countdown << " f " << c.freeDraws);
        EXPECT_EQ(parts.freeLine->isVisible(), c.line);
        EXPECT_EQ(parts.notFreeNode->isVisible(), c.notFree);
        EXPECT_EQ(parts.freeLabel->isVisible(), c.freeLabel);
        logic->deleteUI();
    }
}

TEST_F(RecruitTest, BoxesAreShownAndPlacedByTheirCount) {
    struct Case {
        std::size_t count;
        std::vector<float> xs;  // empty: nothing moves
    };
    // The positions depend on how many boxes there are: the first box stands at 270 beside one
    // other but at 90 beside two. For a single box no position is checked.
    const Case cases[] = {{1, {}}, {2, {270, 650}}, {3, {90, 460, 830}}};
    for (const Case& c : cases) {
        offer({});
        UIGetMember* screen = open(std::vector<Box>(c.count, box(0, 0)));
        ASSERT_NE(screen, nullptr);
        // The layout holds three box nodes whatever the offer, so those past the count must be
        // hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->box(i).node->isVisible(), i < static_cast<int>(c.count));
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_FLOAT_EQ(screen->box(static_cast<int>(i)).node->position().x, c.xs[i]) << c.count;
        logic->deleteUI();
    }
}

TEST_F(RecruitTest, TheCountdownTicksToTheFreeLookAndWithoutARequestNothingOpens) {
    // Data alone is not enough: boxes are on offer here, but no request came before the show
    // event.
    offer({box(3725, 1)});
    Events::raise(Events::CE_GET_MEMBER_SHOW);
    EXPECT_EQ(logic->recruitState().screen, nullptr) << "268 without 267";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence 01:02:05. The second box ends after
    // two ticks and the third has nothing to count, so the boxes finish at different times.
    UIGetMember* screen = open({box(3725, 1), box(2, 0), box(0, 0)});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->box1Desc1->string(), Language::GetText(900280, "%s", "01:02:05"));
    EXPECT_TRUE(logic->recruitState().ticking);
    // The tick is called by hand, one second at a time, so the test need not wait over an hour.
    logic->updateTime(1);
    EXPECT_EQ(screen->box1Desc1->string(), Language::GetText(900280, "%s", "01:02:04"));
    logic->updateTime(1);
    logic->updateTime(1);  // box 2 reaches 0 with no free draw
    // Box 2 went from 2 to 1 to 0 in the first two ticks. The third finds it at 0 and must not
    // take it below.
    EXPECT_EQ(DataManager::getInstance()->getLotteryData()->boxes[1].secondsToFree, 0);
    // At 0 box 2 turns free by its own rule even though it has no free draws.
    EXPECT_FALSE(screen->diamondNotFreeNode->isVisible());
    EXPECT_FALSE(screen->box2Desc1->isVisible());
    EXPECT_TRUE(logic->recruitState().ticking) << "box 1 still runs";
    // Box 1 ends too: the last countdown stops the tick.
    for (int i = 0; i < 3722; ++i) logic->updateTime(1);
    // Three ticks and 3722 more make 3725, so box 1 stands at exactly 0. Its line changes from the
    // time to the number of free draws left, here 1.
    EXPECT_EQ(screen->box1Desc1->string(), Language::GetText(900278, "%d", 1));
    EXPECT_TRUE(screen->goldFreeLabel->isVisible());
    EXPECT_FALSE(logic->recruitState().ticking);
}

TEST_F(RecruitTest, DrawButtonsSendTheirFixedTypesAndTheThirdNeedsAListedBox) {
    // Type 7 is given to both boxes on purpose: the types 2 and 1 expected below can then only
    // come from the buttons, not from the list.
    UIGetMember* screen = open({box(0, 0, 7), box(0, 0, 7)});
    ASSERT_NE(screen, nullptr);
    sent.frames.clear();
    // The second button of a box draws ten and the first draws one. The two presses on box 3 must
    // send nothing, as only two boxes are listed.
    logic->onClickButtonCallBack_UIGetMemberBox1BuyBtn2(nullptr, {});
    logic->onClickButtonCallBack_UIGetMemberBox2BuyBtn1(nullptr, {});
    logic->onClickButtonCallBack_UIGetMemberBox3BuyBtn1(nullptr, {});
    logic->onClickButtonCallBack_UIGetMemberBox3BuyBoxBtn(nullptr, {});
    auto draws = sent.of<Packets::CGLotteryed>();
    ASSERT_EQ(draws.size(), 2u) << "two boxes: the third draws nothing";
    EXPECT_EQ(draws[0].lotteryType, 2);
    EXPECT_EQ(draws[0].count, 10);
    EXPECT_EQ(draws[1].lotteryType, 1);
    EXPECT_EQ(draws[1].count, 1);
    EXPECT_TRUE(sent.of<Packets::CGBoxContent>().empty());
    logic->deleteUI();
    // With a third box listed, its buttons take the type from the list, so 5 appears both in the
    // draw and in the request for the box's contents.
    open({box(0, 0), box(0, 0), box(0, 0, 5)});
    sent.frames.clear();
    logic->onClickButtonCallBack_UIGetMemberBox3BuyBtn2(nullptr, {});
    logic->onClickButtonCallBack_UIGetMemberBox3BuyBoxBtn(nullptr, {});
    draws = sent.of<Packets::CGLotteryed>();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].lotteryType, 5);
    EXPECT_EQ(draws[0].count, 10);
    ASSERT_EQ(sent.of<Packets::CGBoxContent>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGBoxContent>()[0].kind, 5);
}

// Beside the silver and the keys stands the mark that more can be bought, never the mark of something new to look at;
// the silver's shows only while the server sells silver.
TEST_F(RecruitTest, TheMoneyButtonsWearTheBuyMoreMarkAndSilversFollowsItsSwitch) {
    for (const bool silverOpen : {false, true}) {
        SCOPED_TRACE(silverOpen ? "silver sold" : "silver not sold");
        // Set before the screen opens, so the screen is built with the value under test.
        StaticVariable::s_bIsOpenRechargeSilver = silverOpen;
        UIGetMember* screen = open({box(0, 0)});
        ASSERT_TRUE(screen && screen->silverKeyAdd && screen->goldKeyAdd);
        const engine::SpriteFrame* add = engine::SpriteFrameCache::instance().find("UI_Mark_Add.png");
        const engine::SpriteFrame* notice = engine::SpriteFrameCache::instance().find("UI_Mark_New.png");
        // Must be checked before the comparison below, where two null frames would count as equal.
        ASSERT_NE(add, nullptr);
        for (const engine::Sprite* mark : {screen->silverKeyAdd.get(), screen->goldKeyAdd.get()}) {
            EXPECT_EQ(mark->spriteFrame(), add);
            EXPECT_NE(mark->spriteFrame(), notice);
        }
        EXPECT_EQ(screen->silverKeyAdd->isVisible(), silverOpen);
        EXPECT_EQ(screen->silverKeyBtn->isEnabled(), silverOpen);
        EXPECT_TRUE(screen->goldKeyAdd->isVisible()) << "the keys are always for sale";
        logic->deleteUI();
    }
    // The switch is static and the loop ends with it on, so it is put back for the tests that
    // follow.
    StaticVariable::s_bIsOpenRechargeSilver = false;
}

TEST_F(RecruitTest, TheResultShowsItsBoxPriceAndEntriesAndAgainRepeatsTheDraw) {
    // The types stand in the order 2, 1, 3, so type and position differ for the first two boxes. A
    // result that took the type for an index would show the wrong price.
    offer({box(0, 0, 2, 10, 90), box(0, 0, 1, 1, 9), box(0, 0, 3, 100, 900)});
    // Sets the type and count before the result arrives. Type 2 is the first box and the count is
    // 1, which gives its one-draw price of 10. The amount of 2 below is how many of the item came,
    // not the number of draws.
    logic->showLotteryed(2, 1);
    result(2, {330001}, {2});
    UIGetMemberResult* layer = logic->recruitState().result.get();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->brownBoxNode->isVisible());
    EXPECT_FALSE(layer->goldBoxNode->isVisible());
    EXPECT_EQ(layer->coinNum->string(), "10");
    EXPECT_EQ(title(layer->againBtn), Language::GetText(900272));
    EXPECT_TRUE(layer->single->isVisible());
    EXPECT_FALSE(layer->grid->isVisible());
    EXPECT_EQ(layer->goodsName->string(), DBManager::getInstance()->queryGoodModel(330001)->name);

    logic->showLotteryed(1, 10);
    std::vector<int> ids, amounts;
    for (int i = 0; i < 10; ++i) {
        // The ids run from 300001 to 300010, so the tenth place, names[9], must show 300010.
        ids.push_back(300001 + i);
        amounts.push_back(i + 1);
    }
    result(1, ids, amounts);
    layer = logic->recruitState().result.get();
    EXPECT_TRUE(layer->goldBoxNode->isVisible());
    EXPECT_EQ(layer->coinNum->string(), "9") << "the ten-draw price of index 1";
    EXPECT_EQ(title(layer->againBtn), Language::GetText(900273));
    EXPECT_FALSE(layer->single->isVisible());
    ASSERT_TRUE(layer->grid->isVisible());
    EXPECT_EQ(layer->grid->names[9]->string(), DBManager::getInstance()->queryGoodModel(300010)->name);
    sent.frames.clear();
    logic->onClickButtonCallBack_UIGetMemberResultAgainBtn(nullptr, {});
    // Drawing again closes the old result at once, without waiting for the reply, and the packet
    // repeats the type 1 and count 10 of the last draw.
    EXPECT_EQ(logic->recruitState().result, nullptr);
    const auto again = sent.of<Packets::CGLotteryed>();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].lotteryType, 1);
    EXPECT_EQ(again[0].count, 10);
}

// New heroes come on their cards, so a draw lists only the goods and stones that reached the bag: a ten-draw may list
// fewer than ten and still offers the ten-draw again, its empty places hidden; a draw of new heroes alone lists
// nothing and opens no result over their cards.
TEST_F(RecruitTest, ADrawListsWhatReachedTheBagAndNothingOpensNoResult) {
    offer({box(0, 0, 2, 10, 90), box(0, 0, 1, 1, 9), box(0, 0, 3, 100, 900)});
    // The number of draws and the number of listed goods vary separately. Ten draws listing six
    // must still show the price 9 and the ten-draw title, so both have to follow the count asked
    // for, not the length of the list.
    const struct {
        int count;
        std::size_t listed;
    } cases[] = {{10, 6}, {10, 0}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " draws listing " << c.listed);
        logic->showLotteryed(1, c.count);
        std::vector<int> ids, amounts;
        for (std::size_t i = 0; i < c.listed; ++i) {
            ids.push_back(300001 + static_cast<int>(i));
            amounts.push_back(5);
        }
        result(1, ids, amounts);
        UIGetMemberResult* layer = logic->recruitState().result.get();
        if (c.listed == 0) {
            EXPECT_EQ(layer, nullptr);
            // No layer was opened, so there is nothing to check further or to close.
            continue;
        }
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->coinNum->string(), "9") << "the ten-draw's price";
        EXPECT_EQ(title(layer->againBtn), Language::GetText(900273));
        ASSERT_TRUE(layer->grid->isVisible());
        // The places fill from the front: with six goods, places 1 to 6 show icon and name and the
        // rest hide both.
        for (std::size_t i = 0; i < UIGetMemberResultAni2::kPairs; ++i) {
            EXPECT_EQ(layer->grid->icons[i]->isVisible(), i < c.listed) << "place " << i + 1;
            EXPECT_EQ(layer->grid->names[i]->isVisible(), i < c.listed) << "place " << i + 1;
        }
        // Closes the layer before the next round, which expects to find none; one left open would
        // fail it.
        logic->onClickButtonCallBack_UIGetMemberResultConfirmBtn(nullptr, {});
    }
}

// The price to draw again is drawn in the money the box takes, as on the recruit window: a diamond beside the third
// box's 100, not a recruit key.
TEST_F(RecruitTest, ThePriceToDrawAgainShowsTheMoneyItsBoxTakes) {
    offer({box(0, 0, 2, 10, 90), box(0, 0, 1, 1, 9), box(0, 0, 3, 100, 900)});
    // Types 2, 1 and 3 are the first, second and third box of the offer, so each box's coin is
    // checked once.
    const struct {
        int type;
        const char* coin;
    } cases[] = {{2, "UI_Main_Icon_Coin_2.png"}, {1, "UI_Main_Icon_Coin_6.png"}, {3, "UI_Main_Icon_Coin_1.png"}};
    for (const auto& c : cases) {
        logic->showLotteryed(c.type, 1);
        result(c.type, {330001}, {1});
        UIGetMemberResult* layer = logic->recruitState().result.get();
        ASSERT_NE(layer, nullptr);
        const engine::SpriteFrame* coin = engine::SpriteFrameCache::instance().find(c.coin);
        // A frame missing from the cache would be null and could match an icon that has no frame,
        // so this is ruled out first.
        ASSERT_NE(coin, nullptr) << c.coin;
        EXPECT_EQ(layer->coinIcon->spriteFrame(), coin) << "type " << c.type;
        logic->onClickButtonCallBack_UIGetMemberResultConfirmBtn(nullptr, {});
    }
}

TEST_F(RecruitTest, BoxContentsPageSixToARow) {
    struct Case {
        std::size_t ids;
        unsigned pages;
        std::size_t lastShown;  // icons shown on the last page
    };
    // Pages are the ids divided by six, rounded up. 13 ids give 6, 6 and 1 on three pages; 12 fill
    // two pages exactly, with no empty third; 0 give no page, yet the popup still opens.
    for (const Case c : {Case{13, 3, 1}, Case{12, 2, 6}, Case{0, 0, 0}}) {
        std::vector<int> ids;
        for (std::size_t i = 0; i < c.ids; ++i) ids.push_back(300001 + static_cast<int>(i));
        // The event carries no data, so type and ids must be stored before it is raised. Type 1 is
        // also what selects the gold node over the coin node.
        DataManager::getInstance()->setBoxContentType(1);
        DataManager::getInstance()->setBoxContent(ids);
        Events::raise(Events::CE_BOX_CONTENT_RECEIVED);
        frame();
        UIBoxContent* popup = logic->recruitState().contents.get();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->goldNode->isVisible());
        EXPECT_FALSE(popup->coinNode->isVisible());
        EXPECT_EQ(logic->boxContentPages(), c.pages);
        // Besides having no page to look at, an empty box would make the unsigned pages - 1 below
        // wrap round to a huge index.
        if (c.pages > 0) {
            // One page is loaded on its own and filled directly, as a cell of the list would be.
            // The Ref holds the node while the plain page pointer is in use.
            engine::Ref<engine::Node> loaded(CCBLoader::GetMe()->GetNode(UIBoxContentScroll::kLayout, logic));
            auto* page = dynamic_cast<UIBoxContentScroll*>(loaded.get());
            ASSERT_NE(page, nullptr);
            // Cells count from 0, so the last of three pages is 2. With 13 ids it holds only the
            // thirteenth, and its other five icons must be hidden.
            logic->setUIBoxContentScrollCellInfo(*page, c.pages - 1);
            std::size_t shown = 0;
            for (const auto& icon : page->icons) shown += icon && icon->isVisible() ? 1 : 0;
            EXPECT_EQ(shown, c.lastShown) << c.ids;
        }
        logic->deleteUI();
    }
}

}  // namespace
