// Recruitment: the screen of the three draw boxes, the layer that shows what a draw gave, and the popup that pages
// through what a box can give.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Declares the widgets of the recruit screens and leaves their behaviour to UIMemberLogic, which
// opens them, fills them and receives their clicks. The recruit screen leads to the other two: a
// draw's answer fills the result screen, and a box's content button leads to the paged popup.
// Members are tied to the layouts by the names given as strings, so a renamed node must be renamed
// here too. The logic treats widgets as possibly absent and tests many of them before use.
class UIMemberLogic;

// Holds three sets of widgets, one per box, with names that differ from set to set; box() brings
// them under common names.
class UIGetMember : public Screen<UIGetMember, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIGetMember.ccbi";

    // The parts of one box that the redraw and the tick write.
    struct Box {
        // Root of the box: hidden when the list has no such box, and moved sideways to suit the
        // number of boxes.
        engine::Node* node = nullptr;
        // Shows the time to the next free draw while the box waits, and the number of free draws
        // left otherwise.
        engine::Label* freeLine = nullptr;
        // Price of a single draw; price2 is the price of ten.
        engine::Label* price1 = nullptr;
        engine::Label* price2 = nullptr;
        // Shown while the draw has to be paid for; freeLabel takes its place when it is free.
        engine::Node* notFreeNode = nullptr;
        engine::Label* freeLabel = nullptr;
        // A number from the list. At 0 it is hidden with hintText, and noHint shows instead.
        engine::Label* hintCount = nullptr;
        engine::Label* hintText = nullptr;
        // Written and coloured by the quality the list gives, whether or not the count is 0.
        engine::Label* hintQuality = nullptr;
        engine::Label* noHint = nullptr;
    };
    // Builds a fresh set of pointers at each call and owns nothing. The order of its values must
    // follow the fields above.
    Box box(int index) const;

    Member<engine::ControlButton> closeBtn{this, "UIGetMemberCloseBtn"};
    Member<engine::ControlButton> silverKeyBtn{this, "UIGetMemberSilverKeyBtn"};
    // Hidden, and silverKeyBtn disabled, while silver recharge is switched off.
    Member<engine::Sprite> silverKeyAdd{this, "UIGetMemberSilverKeyAdd"};
    // Shows the player's silver, shortened for large numbers.
    Member<engine::Label> copperLabel{this, "UIGetMemberCopperLabel"};
    Member<engine::ControlButton> goldKeyBtn{this, "UIGetMemberGoldKeyBtn"};
    Member<engine::Sprite> goldKeyAdd{this, "UIGetMemberGoldKeyAdd"};
    // Shows how many recruit keys are held, not an amount of gold.
    Member<engine::Label> goldLabel{this, "UIGetMemberGoldLabel"};
    Member<engine::Node> coinLayer{this, "UIGetMemberCoinLayer"};

    // box1Desc1 is the line that switches between time and free count, and so are box2Desc1 and
    // box3Desc1 for their boxes.
    Member<engine::Label> box1Name{this, "UIGetMemberBox1Name"}, box1Desc1{this, "UIGetMemberBox1Desc1"},
        box1Desc2{this, "UIGetMemberBox1Desc2"}, descLabel01{this, "UIGetMemberDescLabel01"},
        box1Price2Num{this, "UIGetMemberBox1Price2Num"}, goldFreeLabel{this, "UIGetMemberGoldFreeLabel"},
        descLabel02{this, "UIGetMemberDescLabel02"}, box1Price1Num{this, "UIGetMemberBox1Price1Num"};
    Member<engine::ControlButton> box1BuyBtn1{this, "UIGetMemberBox1BuyBtn1"},
        box1BuyBtn2{this, "UIGetMemberBox1BuyBtn2"}, box1BuyBoxBtn{this, "UIGetMemberBox1BuyBoxBtn"};
    Member<engine::Sprite> box1Price1Icon{this, "UIGetMemberBox1Price1Icon"},
        box1Price2Icon{this, "UIGetMemberBox1Price2Icon"};
    // The braces in the name take each label's number. box() uses entries 0, 1, 2 and 4 of the
    // five.
    Members<engine::Label, 5> box1Tips{this, "UIGetMemberBox1TipLabel{}"};
    Member<engine::Node> goldNotFreeNode{this, "UIGetMemberGoldNotFreeNode"}, boxNode1{this, "UIGetMemberBoxNode1"};

    Member<engine::Label> box2Name{this, "UIGetMemberBox2Name"}, box2Desc1{this, "UIGetMemberBox2Desc1"},
        box2Price2Num{this, "UIGetMemberBox2Price2Num"}, descLabel03{this, "UIGetMemberDescLabel03"},
        diamondFreeLabel{this, "UIGetMemberDiamondFreeLabel"}, descLabel04{this, "UIGetMemberDescLabel04"},
        box2Price1Num{this, "UIGetMemberBox2Price1Num"};
    Member<engine::ControlButton> box2BuyBtn1{this, "UIGetMemberBox2BuyBtn1"},
        box2BuyBtn2{this, "UIGetMemberBox2BuyBtn2"}, box2BuyBoxBtn{this, "UIGetMemberBox2BuyBoxBtn"};
    Member<engine::Sprite> box2Price1Icon{this, "UIGetMemberBox2Price1Icon"},
        box2Price2Icon{this, "UIGetMemberBox2Price2Icon"};
    Members<engine::Label, 5> box2Tips{this, "UIGetMemberBox2TipLabel{}"};
    // This set belongs to box 2, and the names ending in 2 further down to the third box.
    Member<engine::Node> diamondNotFreeNode{this, "UIGetMemberDiamondNotFreeNode"},
        boxNode2{this, "UIGetMemberBoxNode2"};

    Member<engine::Label> box3Name{this, "UIGetMemberBox3Name"}, box3Desc1{this, "UIGetMemberBox3Desc1"},
        box3Price2Num{this, "UIGetMemberBox3Price2Num"}, descLabel05{this, "UIGetMemberDescLabel05"},
        diamondFreeLabel2{this, "UIGetMemberDiamondFreeLabel2"}, descLabel06{this, "UIGetMemberDescLabel06"},
        box3Price1Num{this, "UIGetMemberBox3Price1Num"};
    Member<engine::ControlButton> box3BuyBtn1{this, "UIGetMemberBox3BuyBtn1"},
        box3BuyBtn2{this, "UIGetMemberBox3BuyBtn2"}, box3BuyBoxBtn{this, "UIGetMemberBox3BuyBoxBtn"};
    // box3Pattern gets its picture at each redraw, from a sprite name ending in the series number
    // of the lottery data.
    Member<engine::Sprite> box3Price1Icon{this, "UIGetMemberBox3Price1Icon"},
        box3Price2Icon{this, "UIGetMemberBox3Price2Icon"}, box3Pattern{this, "UIGetMemberBox3Pattern"};
    Members<engine::Label, 5> box3Tips{this, "UIGetMemberBox3TipLabel{}"};
    // box3TipNode is hidden by each redraw that includes the third box.
    Member<engine::Node> box3TipNode{this, "UIGetMemberBoxNode3TipNode"},
        diamondNotFreeNode2{this, "UIGetMemberDiamondNotFreeNode2"}, boxNode3{this, "UIGetMemberBoxNode3"};

    // Four of the draw selectors carry no colon; they are bound by hand.
    void bind(Binder& layout);
};

// The grid of a ten-draw: ten icons, each with its name.
class UIGetMemberResultAni2 : public Screen<UIGetMemberResultAni2, UIMemberLogic> {
public:
    // Sets the size of both arrays and the limit of the loop that fills them, so icons and names
    // stay paired by index.
    static constexpr int kPairs = 10;
    Members<UIItemClick, kPairs> icons{this, "UIGetMemberResultAni2Icon{}"};
    Members<engine::Label, kPairs> names{this, "UIGetMemberResultAni2Name{}"};
};

// Shows either the single icon with its name or the grid, and one of three box pictures by the
// type drawn.
class UIGetMemberResult : public Screen<UIGetMemberResult, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIGetMemberResult.ccbi";

    Member<UIItemClick> goodsIcon{this, "UIGetMemberResultGoodsIcon"};
    Member<engine::Label> goodsName{this, "UIGetMemberResultGoodsName"};
    // Visible for exactly one entry; the grid is visible for any other count.
    Member<engine::Node> single{this, "UIGetMemberResultNode"};
    Member<engine::Sprite> coinIcon{this, "UIGetMemberResultCoinIcon"};
    // What pressing Again would cost, for one draw or ten, with coinIcon showing the money it is
    // paid in.
    Member<engine::Label> coinNum{this, "UIGetMemberResultCoinNum"};
    Member<engine::ControlButton> againBtn{this, "UIGetMemberResultAgainBtn"};
    Member<engine::ControlButton> confirmBtn{this, "UIGetMemberResultConfirm"};
    Member<UIGetMemberResultAni2> grid{this, "UIGetMemberResultAni2"};
    Member<engine::Sprite> brownBox{this, "UIGetMemberResultBrownBox"};
    // For type 2. goldBoxNode is for type 1 and blueBoxNode for any other type.
    Member<engine::Node> brownBoxNode{this, "UIGetMemberResultBrownBoxNode"};
    Member<engine::Sprite> goldBox{this, "UIGetMemberResultGoldBox"};
    Member<engine::Node> goldBoxNode{this, "UIGetMemberResultGoldBoxNode"};
    Member<engine::Node> fixedAni5{this, "UIGetMemberResultAni5"};
    Member<engine::Sprite> blueBox{this, "UIGetMemberResultBlueBox"};
    Member<engine::Node> blueBoxNode{this, "UIGetMemberResultBlueBoxNode"};

    // The confirm button's selector does not carry its member's name.
};

// One page of the popup's table, a row as large as the whole view.
class UIBoxContentScroll : public Screen<UIBoxContentScroll, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIBoxContentScroll.ccbi";
    // Also the page size used to count the pages and find a page's first entry, so a change here
    // must be matched by the layout.
    static constexpr int kSlots = 6;
    // The number in these names is padded to two digits, unlike the names of the ten-draw grid.
    Members<UIItemClick, kSlots> icons{this, "UIBoxContentScrollIcon{:02}"};
    Members<engine::Label, kSlots> names{this, "UIBoxContentScrollName{:02}"};
};

// One heading node shows at a time: coinNode for type 2, goldNode for type 1, activityNode for the
// rest.
class UIBoxContent : public Screen<UIBoxContent, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIBoxContent.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIBoxContentCloseBtn"};
    Member<engine::Node> backGroundNode{this, "UIBoxContentBackGroundNode"};
    Member<engine::Label> coinNodeName{this, "UIBoxContentCoinNodeName"};
    Member<engine::Node> coinNode{this, "UIBoxContentCoinNode"};
    Member<engine::Label> goldNodeName{this, "UIBoxContentGoldNodeName"};
    Member<engine::Node> goldNode{this, "UIBoxContentGoldNode"};
    Member<engine::Label> activityNodeName{this, "UIBoxContentActivityNodeName"};
    Member<engine::Node> activityNode{this, "UIBoxContentActivityNode"};
    // The node in the layout has the same name as the row class above, but this is the table that
    // holds such rows.
    Member<CustomTableView> table{this, "UIBoxContentScroll"};
    // Turns the table back one page, as nextBtn turns it forward one.
    Member<CCSpriteButton> previousBtn{this, "UIBoxContentPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIBoxContentNextBtn"};
};
