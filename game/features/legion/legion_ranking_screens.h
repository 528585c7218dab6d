// The legion ranking page with its rows, and the popup of the rewards that ranking places earn.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Declares the widgets of the ranking page, of its row, of the reward popup and of a reward row,
// with no filling logic of its own. A class names a layout file in kLayout and ties its widgets to
// that layout through Member, which takes the screen itself and the node's name. The screens share
// UILegionLogic as their controller, forward declared because only its name is needed as a
// template argument. The two list screens hold a CustomTableView, and the two ScrollView classes
// describe a single row each. The strings must agree with the layout files, since the compiler
// checks none of them.
class UILegionLogic;

// Tab 2 of the legion frame: the chosen legion at the head, every legion below in one of three orders.
class UILegionRanking : public Screen<UILegionRanking, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionRanking.ccbi";

    // The Screen base is constructed before its members, so handing this to the initializers here
    // is allowed. They run in the order of declaration.
    Member<engine::Label> descLabel01{this, "UILegionRankingDescLabel01"};
    Member<engine::ControlButton> ruleBtn{this, "UILegionRankingActivityRuleBtn"};
    // The next three buttons stand for the three orders of the list: activity, donation and force.
    // A row has a matching node for each in activeNode, donationNode and forceNode, so a fourth
    // order would need a button here and a node there.
    Member<engine::ControlButton> activityBtn{this, "UILegionRankingActivityBtn"};
    Member<engine::ControlButton> donationBtn{this, "UILegionRankingDonationBtn"};
    Member<engine::ControlButton> forceBtn{this, "UILegionRankingForceBtn"};
    Member<CustomTableView> list{this, "UILegionRankingScrollView"};
    // The track and the thumb are separate nine-slice sprites beside the list, so the thumb can be
    // resized without distorting its corners.
    Member<engine::NineSliceSprite> track{this, "UILegionRankingProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UILegionRankingProgressBar"};
    // The node's name carries the prefix of the approval popup though it belongs to this page's
    // layout. Renaming the string to match the class would cut the tie to the node.
    Member<engine::Label> message{this, "UILegionApprovalDescBoxTTF"};
    Member<engine::Label> name{this, "UILegionRankingName"};
    Member<engine::Label> descLabel07{this, "UILegionRankingDescLabel07"};
    Member<engine::Node> headNode{this, "UILegionRankingHeadNode"};
    Member<engine::Label> descLabel08{this, "UILegionRankingDescLabel08"};
    Member<engine::Label> descLabel09{this, "UILegionRankingDescLabel09"};
    Member<engine::Label> descLabel10{this, "UILegionRankingDescLabel10"};
    Member<engine::Node> node{this, "UILegionRankingNode"};
    Member<engine::Sprite> icon{this, "UILegionRankingIcon"};
    Member<engine::Label> descLabel03{this, "UILegionRankingDescLabel03"};
    Member<engine::Label> donationRanking{this, "UILegionRankingDonationRanking"};
    Member<engine::Label> descLabel05{this, "UILegionRankingDescLabel05"};
    Member<engine::Label> activityRanking{this, "UILegionRankingActivityRanking"};
    // Bound to the node named DescLabel06, which is why the numbered labels of this class skip 06.
    // The same goes for 02 and 04, which have no member here.
    Member<engine::Label> empty{this, "UILegionRankingDescLabel06"};

    // Declared here in addition to the named members, while the row class below gets by on its
    // members alone.
    void bind(Binder& layout);
};

// One legion of the ranking; its check button's tag is its row.
class UILegionRankingScrollView : public Screen<UILegionRankingScrollView, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionRankingScrollView.ccbi";

    // A CustomControlButton, whereas the rows of the directory, the members and the message board
    // use a plain engine::ControlButton. Code that handles check buttons of several lists can't
    // assume one type.
    Member<CustomControlButton> checkBtn{this, "UILegionRankingScrollViewCheckBtn"};
    Member<engine::Sprite> icon{this, "UILegionRankingScrollViewIcon"};
    Member<engine::Label> name{this, "UILegionRankingScrollViewName"};
    Member<engine::Label> descLabel01{this, "UILegionRankingScrollViewDescLabel01"};
    Member<engine::Label> memberNum{this, "UILegionRankingScrollViewMemberNum"};
    Member<engine::Label> descLabel06{this, "UILegionRankingScrollViewDescLabel06"};
    Member<engine::Label> level{this, "UILegionRankingScrollViewLevel"};
    Member<engine::Sprite> cup{this, "UILegionRankingScrollViewCup"};
    Member<engine::Label> num{this, "UILegionRankingScrollViewNum"};
    Member<engine::NineSliceSprite> selected{this, "UILegionRankingScrollViewSelected"};
    Member<engine::Label> descLabel02{this, "UILegionRankingScrollViewDescLabel02"};
    Member<engine::Label> descLabel03{this, "UILegionRankingScrollViewDescLabel03"};
    Member<engine::Label> descLabel04{this, "UILegionRankingScrollViewDescLabel04"};
    Member<engine::Label> descLabel05{this, "UILegionRankingScrollViewDescLabel05"};
    Member<engine::Label> descLabel07{this, "UILegionRankingScrollViewDescLabel07"};
    Member<engine::Label> descLabel08{this, "UILegionRankingScrollViewDescLabel08"};
    Member<engine::Label> donateRanking{this, "UILegionRankingScrollViewDonateRanking"};
    Member<engine::Label> donateNum{this, "UILegionRankingScrollViewDonateNum"};
    // The three nodes belong to the three orders, each with a ranking label and a number label
    // declared just before it. A change to how one order is shown has to be made for all three
    // sets.
    Member<engine::Node> donationNode{this, "UILegionRankingScrollViewDonationNode"};
    Member<engine::Label> activityRanking{this, "UILegionRankingScrollViewActivityRanking"};
    Member<engine::Label> activityNum{this, "UILegionRankingScrollViewActivityNum"};
    Member<engine::Node> activeNode{this, "UILegionRankingScrollViewActiveNode"};
    Member<engine::Label> forceRanking{this, "UILegionRankingScrollViewForceRanking"};
    Member<engine::Label> forceNum{this, "UILegionRankingScrollViewForceNum"};
    Member<engine::Node> forceNode{this, "UILegionRankingScrollViewForceNode"};
};

// The reward rules of the two rankings, a tab each.
class UILegionRewardRole : public Screen<UILegionRewardRole, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionRewardRole.ccbi";

    // The node's own name begins with onClick, unlike the other buttons. The string must be kept
    // as it is, and a click handler tied by node name has to use the same spelling.
    Member<engine::ControlButton> closeBtn{this, "onClickUILegionRewardRoleCloseBtn"};
    Member<engine::Label> title{this, "UILegionRewardRoleTitle"};
    Member<CustomTableView> list{this, "UILegionRewardRoleScrollView"};
    // The tab's number stands in the middle of the node's name, before Btn. A name built by
    // appending a number would not find these two.
    Member<engine::ControlButton> tab1Btn{this, "UILegionRewardRole1Btn"};
    Member<engine::ControlButton> tab2Btn{this, "UILegionRewardRole2Btn"};
    Member<engine::Label> tips{this, "UILegionRewardRoleTips"};

    void bind(Binder& layout);
};

// One reward rule: its caption and up to five goods.
class UILegionRankingScrollView2 : public Screen<UILegionRankingScrollView2, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionRankingScrollView2.ccbi";
    // Sizes the icon array, so raising it needs as many numbered icon nodes in the layout. A rule
    // with fewer goods leaves slots over: three goods fill three of the five.
    static constexpr int kIcons = 5;

    Member<engine::Label> num{this, "UILegionRankingScrollView2Num"};
    // The braces are the place of the icon's number in the node's name, so number 3 gives
    // UILegionRankingScrollView2Icon3, without padding.
    Members<UIItemClickSlider, kIcons> icons{this, "UILegionRankingScrollView2Icon{}"};
};
