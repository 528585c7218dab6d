// The legion's screens: the frame with its tabs, the directory with its search and its create dialog, the flag
// chooser, the notice dialog, the my-legion page with its members, the member settings, the approval popup, the
// player card and the message board with its input dialog. The legion controller loads, fills and answers them all.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"

// Declares the screens through which a player finds or founds a legion, runs it and talks in it;
// they hold widgets and limits, while the behaviour sits in UILegionLogic. UILegion is the frame
// with the tab buttons, and the pages such as UILegionMine and UILegionMessage are layouts of
// their own. A screen with a list pairs with a ScrollView class that describes one row, and clicks
// in a row are told apart by the button's tag. The dialogs that take text also act as the delegate
// of their edit box. Widgets are found by the name strings, so a string and its layout node must
// change together.
class UILegionLogic;

// The legion window: five tab buttons over the page on show.
class UILegion : public Screen<UILegion, UILegionLogic> {
public:
    // Set by the windows and dialogs and not by the tab pages or rows, which are shown inside
    // another screen. A new popup should follow the first group, a new page or row the second.
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegion.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UILegionCloseBtn"};
    // The order of these five is not the numbering of the tabs. The pages count my legion as 0,
    // messages as 1 and ranking as 2, yet the ranking button stands fifth here, so a tab's number
    // can't be taken from its button's position.
    Member<engine::ControlButton> myLegionBtn{this, "UILegionMyLegionBtn"};
    Member<engine::ControlButton> messageBtn{this, "UILegionMessageBtn"};
    Member<engine::ControlButton> donationBtn{this, "UILegionDonationBtn"};
    Member<engine::ControlButton> devoteBtn{this, "UILegionDevoteBtn"};
    Member<engine::ControlButton> rankingBtn{this, "UILegionRankingBtn"};
};

// The directory of legions for a player without one: a search, the list, and the chosen legion's detail.
class UILegionList : public Screen<UILegionList, UILegionLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionList.ccbi";
    // Belongs to the search box alone; the name of a new legion has its own limit, kNameLength in
    // UILegionCreate.
    static constexpr int kSearchLength = 12;

    Member<engine::ControlButton> closeBtn{this, "UILegionListCloseBtn"};
    Member<engine::Label> descLabel01{this, "UILegionListDescLabel01"};
    Member<CustomTableView> list{this, "UILegionListScrollView"};
    // The track and the thumb are bound to nodes that begin with UIFactionList, not UILegionList
    // like the rest of this screen. The prefix is part of the layout and must stay.
    Member<engine::NineSliceSprite> track{this, "UIFactionListProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIFactionListProgressBar"};
    Member<CustomEditBox> nameBox{this, "UILegionListLegionNameInputBox"};
    Member<engine::ControlButton> searchBtn{this, "UILegionListSearchButton"};
    Member<engine::Label> name{this, "UILegionListName"};
    Member<engine::Label> descLabel02{this, "UILegionListDescLabel02"};
    Member<engine::Node> node{this, "UILegionListNode"};
    // Holds the text box of the chosen legion's detail, not a caption as the numbered descLabel
    // members might suggest.
    Member<engine::Label> desc{this, "UILegionListDescBoxTTF"};
    Member<engine::ControlButton> joinBtn{this, "UILegionListJoinBtn"};
    Member<engine::ControlButton> createBtn{this, "UILegionListCreateBtn"};
    Member<engine::Label> descLabel03{this, "UILegionListDescLabel03"};
    Member<engine::Label> descLabel04{this, "UILegionListDescLabel04"};
    Member<engine::Sprite> flagIcon{this, "UILegionListFlagIcon"};

    void bind(Binder& layout);
    // The only edit box callback this screen overrides; the ones for the beginning and the end of
    // editing keep the behaviour of the base. The delegate is the second base class, so its
    // address may differ from that of the screen, and a pointer to it must be converted by type
    // and never through void*.
    void editBoxReturn(engine::EditBox& box) override;
};

// One legion of the directory.
class UILegionListScrollView : public Screen<UILegionListScrollView, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionListScrollView.ccbi";

    // A row is told apart by its button, because all rows of the list share one class and one set
    // of node names.
    Member<engine::ControlButton> checkBtn{this, "UILegionListScrollViewCheckBtn"};
    Member<engine::Sprite> flagIcon{this, "UILegionListScrollViewFlagIcon"};
    Member<engine::Label> name{this, "UILegionListScrollViewName"};
    Member<engine::Label> descLabel01{this, "UILegionListScrollViewDescLabel01"};
    Member<engine::Label> memberNum{this, "UILegionListScrollViewMemberNum"};
    Member<engine::Label> descLabel02{this, "UILegionListScrollViewDescLabel02"};
    Member<engine::Label> descLabel03{this, "UILegionListScrollViewDescLabel03"};
    // The ranking labels hold a place among the legions and the Num labels below an amount. The
    // two are easily swapped, since both are plain labels and a mistake compiles.
    Member<engine::Label> donateRanking{this, "UILegionListScrollViewDonateRanking"};
    Member<engine::Label> activityRanking{this, "UILegionListScrollViewActivityRanking"};
    Member<engine::Label> descLabel04{this, "UILegionListScrollViewDescLabel04"};
    Member<engine::Label> descLabel05{this, "UILegionListScrollViewDescLabel05"};
    Member<engine::Label> donateNum{this, "UILegionListScrollViewDonateNum"};
    Member<engine::Label> activityNum{this, "UILegionListScrollViewActivityNum"};
    // Each row has its own marker, so moving the choice takes two steps: hide it in the row chosen
    // before and show it in the new one. Otherwise two rows look chosen.
    Member<engine::NineSliceSprite> selected{this, "UILegionListScrollViewSelected"};
    Member<engine::Label> descLabel06{this, "UILegionListScrollViewDescLabel06"};
    Member<engine::Label> level{this, "UILegionListScrollViewLevel"};

    void bind(Binder& layout);
};

// Naming a new legion and choosing its flag; the price and the grade it needs are shown, the server checks them.
class UILegionCreate : public Screen<UILegionCreate, UILegionLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionCreate.ccbi";
    // The same screen's price and grade are shown for information, so a name within this limit may
    // still be turned down by the server.
    static constexpr int kNameLength = 16;

    Member<engine::Label> descLabel01{this, "UILegionCreateDescLabel01"};
    Member<engine::Label> descLabel02{this, "UILegionCreateDescLabel02"};
    Member<CustomEditBox> nameBox{this, "UILegionCreateInputNameBox"};
    Member<engine::ControlButton> confirmBtn{this, "UILegionCreateConfirmBtn"};
    Member<engine::ControlButton> closeBtn{this, "UILegionCreateCloseBtn"};
    // Bound to the node DescLabel03, although it carries a value and not a fixed caption. The
    // descLabel members of this class therefore jump from 02 to 04.
    Member<engine::Label> price{this, "UILegionCreateDescLabel03"};
    Member<engine::Label> descLabel04{this, "UILegionCreateDescLabel04"};
    // Another value under a caption's name: DescLabel05 is the grade, next to the real caption in
    // descLabel04.
    Member<engine::Label> grade{this, "UILegionCreateDescLabel05"};
    Member<engine::ControlButton> changeFlagBtn{this, "UILegionCreateChangeFlagBtn"};
    // Shows the flag picked so far. The choice is made in UILegionChooseFlag, so this sprite has
    // to be set again when that dialog is confirmed.
    Member<engine::Sprite> flagIcon{this, "UILegionCreateFlagIcon"};

    void editBoxReturn(engine::EditBox& box) override;
};

// Twenty flags in three rows of seven.
class UILegionChooseFlag : public Screen<UILegionChooseFlag, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionChooseFlag.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UILegionChooseFlagCloseBtn"};
    Member<engine::Label> descLabel01{this, "UILegionChooseFlagDescLabel01"};
    Member<engine::Label> title{this, "UILegionChooseFlagTitle"};
    // Its rows are UILegionChooseFlagScrollView. Twenty flags at seven to a row need three rows,
    // since 20 / 7 leaves a remainder of 6 and the count is rounded up.
    Member<CustomTableView> table{this, "UILegionChooseFlagTableView"};
    Member<engine::ControlButton> confirmBtn{this, "UILegionChooseFlagConfirmBtn"};
};

// A row of seven flags of the chooser.
class UILegionChooseFlagScrollView : public Screen<UILegionChooseFlagScrollView> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionChooseFlagScrollView.ccbi";
    // The width of a row, on which both the number of rows and the place of a flag depend. With
    // twenty flags the rows hold 7, 7 and 6, so the last slot of the third row has no flag and
    // must be treated as empty.
    static constexpr int kIcons = 7;

    // The number of the slot replaces the braces, so 4 gives UILegionChooseFlagScrollViewIcon4.
    // Unlike the other rows, this class names no controller as a template argument; its clickable
    // icons are of a type of their own.
    Members<UILegionFlagActionClick, kIcons> icons{this, "UILegionChooseFlagScrollViewIcon{}"};
};

// The president's dialog for the legion's notice and flag.
class UILegionModify : public Screen<UILegionModify, UILegionLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionModify.ccbi";
    // Equal to kMessageLength of the message dialog but separate from it, so changing one leaves
    // the other as it was.
    static constexpr int kNoticeLength = 40;

    Member<engine::Label> descLabel01{this, "UILegionModifyDescLabel01"};
    Member<engine::Label> descLabel02{this, "UILegionModifyDescLabel02"};
    Member<engine::ControlButton> changeIconBtn{this, "UILegionModifyChangeIconBtn"};
    Member<engine::Sprite> icon{this, "UILegionModifyIcon"};
    Member<engine::Label> descLabel03{this, "UILegionModifyDescLabel03"};
    // Input and display are two widgets: the box takes the typing and the label below it, notice,
    // shows the text. Their node names differ only in the TTF at the end.
    Member<CustomEditBox> noticeBox{this, "UILegionModifyInputDescBox"};
    Member<engine::Label> notice{this, "UILegionModifyInputDescBoxTTF"};
    Member<engine::ControlButton> confirmBtn{this, "UILegionModifyConfirmBtn"};
    Member<engine::ControlButton> closeBtn{this, "UILegionModifyCloseBtn"};

    // This dialog and UILegionMessageInput override all three callbacks, as both pair the box with
    // a label. UILegionList and UILegionCreate have no such label and take only the return.
    void editBoxEditingDidBegin(engine::EditBox& box) override;
    void editBoxReturn(engine::EditBox& box) override;
    void editBoxEditingDidEnd(engine::EditBox& box) override;
};

// Tab 0: the legion's flag, name, standing and notice, its members, and the officers' buttons.
class UILegionMine : public Screen<UILegionMine, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionMine.ccbi";

    Member<engine::Label> descLabel03{this, "UILegionMineDescLabel03"};
    Member<engine::Label> donationRanking{this, "UILegionMineDonationRanking"};
    Member<engine::Label> descLabel05{this, "UILegionMineDescLabel05"};
    Member<engine::Label> activityRanking{this, "UILegionMineActivityRanking"};
    Member<engine::Label> descLabel01{this, "UILegionMineDescLabel01"};
    // Bound to the node that ends in Name1; name2 and name3 below take the numbers 2 and 3. No
    // member here uses a node called plain UILegionMineName.
    Member<engine::Label> name{this, "UILegionMineName1"};
    Member<engine::Label> descLabel09{this, "UILegionMineDescLabel09"};
    Member<engine::Label> levelNum{this, "UILegionMineLevelNum"};
    Member<engine::Label> descLabel02{this, "UILegionMineDescLabel02"};
    Member<engine::Label> memberNum{this, "UILegionMineMemberNum"};
    Member<engine::Label> descLabel07{this, "UILegionMineDescLabel07"};
    // Gold and prosperity are the two amounts an upgrade is weighed against, and both must suffice
    // before the upgrade dialog enables its confirm button.
    Member<engine::Label> goldNum{this, "UILegionMineGoldNum"};
    Member<engine::Label> descLabel08{this, "UILegionMineDescLabel08"};
    Member<engine::Label> prosperityNum{this, "UILegionMineProsperityNum"};
    Member<engine::Label> descLabel04{this, "UILegionMineDescLabel04"};
    Member<engine::Label> donationNum{this, "UILegionMineDonationNum"};
    Member<engine::Label> descLabel06{this, "UILegionMineDescLabel06"};
    Member<engine::Label> activityNum{this, "UILegionMineActivityNum"};
    // The notice is edited in UILegionModify, not on this page, so this label has to be set again
    // after a change.
    Member<engine::Label> notice{this, "UILegionMineDescContent"};
    Member<engine::ControlButton> changeDescBtn{this, "UILegionMineChangeDescBtn"};
    Member<engine::ControlButton> leaveBtn{this, "UILegionMineLeaveBtn"};
    Member<CustomTableView> list{this, "UILegionMineScrollView"};
    Member<engine::NineSliceSprite> track{this, "UILegionMineProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UILegionMineProgressBar"};
    Member<engine::Label> name2{this, "UILegionMineName2"};
    Member<engine::Label> name3{this, "UILegionMineName3"};
    Member<engine::ControlButton> approvalBtn{this, "UILegionMineApprovalBtn"};
    // Not a label but a UINumTip beside the approval button, so the helpers that set label text
    // don't fit it.
    Member<UINumTip> approvalTip{this, "UILegionMineApprovalTip"};
    Member<engine::Sprite> icon{this, "UILegionMineIcon"};
    // The click handler in legion_upgrade.cpp is written with this node name, not with the
    // member's name. Changing the string here alone would separate the button from the handler
    // that opens the upgrade dialog.
    Member<engine::ControlButton> upgradeBtn{this, "UILegionMineUpgradeBtn"};
    Member<engine::ControlButton> shopBtn{this, "UILegionMineEnterShopBtn"};

    void bind(Binder& layout);
};

// One member of the my-legion page; its check button's tag is the row's index.
class UILegionMemberScrollView : public Screen<UILegionMemberScrollView, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionMemberScrollView.ccbi";

    // An index holds only for the list as it was when the row was filled. If the member at index 2
    // goes, the one at 3 moves to 2, so the rows must be filled again before their tags are used.
    Member<engine::ControlButton> checkBtn{this, "UILegionMemberScrollViewCheckBtn"};
    Member<UIPlayerActionClick> icon{this, "UILegionMemberScrollViewIcon"};
    Member<engine::Label> name{this, "UILegionMemberScrollViewName"};
    Member<engine::Label> descLabel03{this, "UILegionMemberScrollViewDescLabel03"};
    Member<engine::Label> donateNum{this, "UILegionMemberScrollViewDonateNum"};
    Member<engine::Label> descLabel05{this, "UILegionMemberScrollViewDescLabel05"};
    Member<engine::Label> activityNum{this, "UILegionMemberScrollViewActivityNum"};
    Member<engine::Label> descLabel06{this, "UILegionMemberScrollViewDescLabel06"};
    Member<engine::Label> lastLogin{this, "UILegionMemberScrollViewLastLogin"};
    Member<engine::Label> post{this, "UILegionMemberScrollViewPost"};
    Member<engine::Label> force{this, "UILegionMemberScrollViewForce"};
    // The node's name comes without this row's prefix and ends in 01. It is the only such name in
    // the class, so it can't be derived from the class name.
    Member<engine::Sprite> powerIcon{this, "UIPlayerInfoPower01"};

    void bind(Binder& layout);
};

// An officer's choices for one member: seat, vice-president on or off, removal.
class UILegionMemberSetting : public Screen<UILegionMemberSetting, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionMemberSetting.ccbi";

    // The layout numbers the three choices 1, 2 and 3, and only the member names say which is
    // which. Swapping two strings would still compile but put one action behind another's button.
    Member<engine::ControlButton> seatBtn{this, "UILegionMemberSetting1Btn"};
    // One button serves both directions, so its caption and its action have to follow whether the
    // member is vice-president at that moment.
    Member<engine::ControlButton> viceBtn{this, "UILegionMemberSetting2Btn"};
    Member<engine::Label> title{this, "UILegionMemberSettingTitle"};
    Member<engine::ControlButton> closeBtn{this, "UILegionMemberSettingCloseBtn"};
    Member<engine::ControlButton> removeBtn{this, "UILegionMemberSetting3Btn"};
};

// The applications to join, for the officers.
class UILegionApproval : public Screen<UILegionApproval, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionApproval.ccbi";

    Member<engine::Label> descLabel01{this, "UILegionApprovalDescLabel01"};
    Member<CustomTableView> list{this, "UILegionApprovalScrollView"};
    Member<engine::NineSliceSprite> track{this, "UILegionApprovalProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UILegionApprovalProgressBar"};
    // The two buttons for all applications sit on the popup, while those for a single one sit in
    // the row, where the tag tells whom it concerns.
    Member<engine::ControlButton> agreeAllBtn{this, "UILegionApprovalAgreeAllBtn"};
    Member<engine::ControlButton> refuseAllBtn{this, "UILegionApprovalRefuseAllBtn"};
    Member<engine::ControlButton> closeBtn{this, "UILegionApprovalCloseBtn"};

    void bind(Binder& layout);
};

// One application; both buttons' tags are the applicant's character id.
class UILegionApprovalScrollView : public Screen<UILegionApprovalScrollView, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionApprovalScrollView.ccbi";

    Member<UIPlayerActionClick> icon{this, "UILegionApprovalScrollViewIcon"};
    Member<engine::Label> name{this, "UILegionApprovalScrollViewName"};
    // As the tag is an id and not an index, it still names the right applicant after other rows
    // have gone. It must not be used to index the list, as the tag of a member row is.
    Member<engine::ControlButton> agreeBtn{this, "UILegionApprovalScrollViewAgreeBtn"};
    Member<engine::ControlButton> refuseBtn{this, "UILegionApprovalScrollViewRefuseBtn"};
};

// Another player's card: head, name, heroes, legion, arena place, last login and power.
class UILegionPlayerInfo : public Screen<UILegionPlayerInfo, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionPlayerInfo.ccbi";
    // The fixed number of hero slots on the card. A player with six heroes leaves four of them
    // without one, and an eleventh would have no slot.
    static constexpr int kHeroes = 10;

    Member<engine::Label> descLabel01{this, "UILegionPlayerInfoDescLabel01"};
    Member<engine::ControlButton> closeBtn{this, "UILegionPlayerInfoCloseBtn"};
    Member<engine::Label> playerName{this, "UILegionPlayerInfoPlayerName"};
    Member<UIPlayerActionClick> playerIcon{this, "UILegionPlayerInfoPlayerIcon"};
    // A sprite, so the level is shown by a picture and not by text.
    Member<engine::Sprite> vipLevel{this, "UILegionPlayerInfoVIPLevel"};
    Member<engine::Label> descLabel02{this, "UILegionPlayerInfoDescLabel02"};
    Member<engine::Label> followerNum{this, "UILegionPlayerInfoFollowerNumLabel"};
    Member<engine::Label> descLabel03{this, "UILegionPlayerInfoDescLabel03"};
    // The node's name speaks of a donation ranking, but the card shows the legion's name here.
    // Searching the layout for a legion name would not lead to this node.
    Member<engine::Label> legionName{this, "UILegionPlayerInfoDonationRanking"};
    Member<engine::Label> descLabel04{this, "UILegionPlayerInfoDescLabel04"};
    // Another node whose name doesn't tell its use: DonationNum holds the arena place.
    Member<engine::Label> arenaCode{this, "UILegionPlayerInfoDonationNum"};
    Member<engine::Label> descLabel05{this, "UILegionPlayerInfoDescLabel05"};
    Member<engine::Label> activityRanking{this, "UILegionPlayerInfoActivityRanking"};
    Member<engine::Label> descLabel06{this, "UILegionPlayerInfoDescLabel06"};
    Member<engine::Label> activityNum{this, "UILegionPlayerInfoActivityNum"};
    // The format pads the number to two digits, so 3 gives UILegionPlayerInfoFollowerIcon03 and 10
    // gives UILegionPlayerInfoFollowerIcon10. The icons of the flag chooser use a plain number;
    // mixing up the two forms leaves the first nine unfound.
    Members<UICharacterClick, kHeroes> heroes{this, "UILegionPlayerInfoFollowerIcon{:02}"};
    Member<engine::Label> descLabel07{this, "UILegionPlayerInfoDescLabel07"};
    Member<engine::Label> lastLogin{this, "UILegionPlayerInfoFollowerLastLogin"};
    Member<engine::Label> descLabel09{this, "UILegionPlayerInfoDescLabel09"};
    Member<engine::Label> power{this, "UILegionPlayerInfoPower"};
    Member<engine::Label> descLabel08{this, "UILegionPlayerInfoDescLabel08"};
};

// Tab 1: the message board, newest first, with the legion's flag, name and notice at its head.
class UILegionMessage : public Screen<UILegionMessage, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionMessage.ccbi";

    Member<engine::Label> descLabel01{this, "UILegionMessageDescLabel01"};
    // With the newest message first, a new one takes the top row and moves every older message
    // down by one, so a row's position does not identify a message for long.
    Member<CustomTableView> list{this, "UILegionMessageScrollView"};
    Member<engine::NineSliceSprite> track{this, "UILegionMessageProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UILegionMessageProgressBar"};
    Member<engine::ControlButton> publishBtn{this, "UILegionMessagePublishBtn"};
    Member<engine::Label> notice{this, "UILegionMessageDescBoxTTF"};
    Member<engine::Label> name{this, "UILegionMessageName"};
    // This label and the next are bound to names with the approval prefix, though they belong to
    // the message page and not to UILegionApproval.
    Member<engine::Label> approvalName1{this, "UILegionApprovalName1"};
    Member<engine::Label> approvalName2{this, "UILegionApprovalName2"};
    Member<engine::Sprite> icon{this, "UILegionMessageIcon"};
};

// One message of the board.
class UILegionMessageScrollView : public Screen<UILegionMessageScrollView, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionMessageScrollView.ccbi";

    Member<engine::ControlButton> checkBtn{this, "UILegionMessageScrollViewCheckBtn"};
    Member<UIPlayerActionClick> icon{this, "UILegionMessageScrollViewIcon"};
    Member<engine::Label> name{this, "UILegionMessageScrollViewName"};
    Member<engine::Label> job{this, "UILegionMessageScrollViewJob"};
    Member<engine::Label> content{this, "UILegionMessageScrollViewContent"};
};

// Writing a message for the board. The label under the box holds the text; the box is emptied after each entry.
class UILegionMessageInput : public Screen<UILegionMessageInput, UILegionLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionMessageInput.ccbi";
    // Applies to the whole message. Because the box is emptied after each entry, the box alone
    // can't tell how much text there is already.
    static constexpr int kMessageLength = 40;

    Member<engine::Label> descLabel01{this, "UILegionMessageInputDescLabel01"};
    Member<engine::Label> descLabel02{this, "UILegionMessageInputDescLabel02"};
    Member<CustomEditBox> box{this, "UILegionMessageInputDescBox"};
    // The text to send has to be read from here, since the box is empty again by the time the
    // confirm button is pressed.
    Member<engine::Label> text{this, "UILegionMessageInputDescBoxTTF"};
    Member<engine::ControlButton> confirmBtn{this, "UILegionMessageInputConfirmBtn"};
    Member<engine::ControlButton> closeBtn{this, "UILegionMessageInputCloseBtn"};

    // The three callbacks follow one entry from start to finish. Whichever of them empties the box
    // has to run after its text has gone to the label, or the entry is lost.
    void editBoxEditingDidBegin(engine::EditBox& box) override;
    void editBoxReturn(engine::EditBox& box) override;
    void editBoxEditingDidEnd(engine::EditBox& box) override;
};
