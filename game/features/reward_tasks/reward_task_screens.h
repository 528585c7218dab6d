// The screens of reward tasks: the main frame and its four pages (the accepted task, the tasks the player published,
// the task hall, the rules), the task row of the hall and the published page, the look-up popup, and the publish
// dialog with its type and content entries. The reward-task controller loads, fills and answers them all.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/lineup_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"

class UIRewardTaskLogic;

// The frame the four pages are children of.
class UIRewardTaskMain : public Screen<UIRewardTaskMain, UIRewardTaskLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskMain.ccbi";

    Member<engine::Label> title{this, "UIRewardTaskMainTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIRewardTaskMainCloseBtn"};
    Members<CCSpriteButton, 4> pageBtns{this, "UIRewardTaskMainBtn{:02}"};
};

// Page 2: the tasks other players published, with a search by publisher.
class UIRewardTask : public Screen<UIRewardTask, UIRewardTaskLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTask.ccbi";
    static constexpr int kSearchLength = 40;

    Member<CustomTableView> list{this, "UIRewardTaskScroll"};
    Member<engine::NineSliceSprite> track{this, "UIRewardTaskProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIRewardTaskProgressBar"};
    Member<engine::Label> descLabel01{this, "UIRewardTaskDescLabel01"};
    Member<CustomEditBox> inputBox{this, "UIRewardTaskInputBox"};
    Member<engine::ControlButton> searchBtn{this, "UIRewardTaskSearchBtn"};
    Member<CCSpriteButton> sortBtn{this, "UIRewardTaskSortBtn"};
    Member<engine::ControlButton> changeBtn{this, "UIRewardTaskChangeBtn"};
    Member<engine::Label> empty{this, "UIRewardTaskDescLabel02"};
};

// One task of the hall or of the published page. Its tag names its list, its buttons' tags its index there.
class UIRewardTaskBar : public Screen<UIRewardTaskBar, UIRewardTaskLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskBar.ccbi";

    Member<engine::Label> descLabel01{this, "UIRewardTaskBarDescLabel01"};
    Member<engine::Label> name{this, "UIRewardTaskBarName"};
    Member<engine::Label> descLabel02{this, "UIRewardTaskBarDescLabel02"};
    Member<engine::Label> type{this, "UIRewardTaskBarType"};
    Member<engine::Label> descLabel03{this, "UIRewardTaskBarDescLabel03"};
    Member<engine::Label> time{this, "UIRewardTaskBarTime"};
    Member<engine::Label> desc{this, "UIRewardTaskBarDesc"};
    Member<engine::Label> count{this, "UIRewardTaskBarCount"};
    Member<CustomSpriteButton> gotoBtn{this, "UIRewardTaskBarGotoBtn"};
    Member<CustomSpriteButton> getBtn{this, "UIRewardTaskBarGetBtn"};
    Member<CustomSpriteButton> lookupBtn{this, "UIRewardTaskBarLookupBtn"};
    Member<CustomSpriteButton> cancelBtn{this, "UIRewardTaskBarCancelBtn"};
    Member<engine::Label> receive{this, "UIRewardTaskBarReceive"};
    Member<engine::Label> spCount{this, "UIRewardTaskBarSPCount"};
    Member<engine::Node> spNode{this, "UIRewardTaskBarSPNode"};
};

class UIRewardTaskLookup : public Screen<UIRewardTaskLookup, UIRewardTaskLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskLookup.ccbi";

    Member<engine::Label> title{this, "UIRewardTaskLookupTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIRewardTaskLookupCloseBtn"};
    Member<UIPlayerActionClick> icon{this, "UIRewardTaskLookupIcon"};
    Member<engine::Label> name{this, "UIRewardTaskLookupName"};
    Members<engine::Label, 4> descLabels{this, "UIRewardTaskLookupDescLabel{:02}"};
    Member<engine::Label> type{this, "UIRewardTaskLookupType"};
    Member<engine::Label> time{this, "UIRewardTaskLookupTime"};
    Member<engine::Label> desc{this, "UIRewardTaskLookupDesc"};
    Member<engine::Label> count{this, "UIRewardTaskLookupCount"};
    Members<UICharacterClickGroup, 10> followers{this, "UIRewardTaskLookupFollower{}"};
    Member<engine::Label> totalPower{this, "UIRewardTaskLookupTotalPower"};
};

// Page 1: the tasks the player published, and the way to publish another.
class UIRewardTaskPublish : public Screen<UIRewardTaskPublish, UIRewardTaskLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskPublish.ccbi";

    Member<CustomTableView> list{this, "UIRewardTaskPublishScroll"};
    Member<engine::NineSliceSprite> track{this, "UIRewardTaskPublishProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIRewardTaskPublishProgressBar"};
    Member<CCSpriteButton> publishBtn{this, "UIRewardTaskPublishBtn"};
    Member<engine::Label> empty{this, "UIRewardTaskPublishDescLabel01"};
};

// The publish dialog: a type, then one of the contents the server offers for it, over the main team.
class UIRewardTaskRelease : public Screen<UIRewardTaskRelease, UIRewardTaskLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskRelease.ccbi";

    Member<engine::Label> title{this, "UIRewardTaskReleaseTitle"};
    Member<engine::ControlButton> closeBtn{this, "UIRewardTaskReleaseCloseBtn"};
    Member<CustomTableView> types{this, "UIRewardTaskReleaseScroll1"};
    Member<CustomTableView> contents{this, "UIRewardTaskReleaseScroll2"};
    Members<UICharacterClick, 10> followers{this, "UIRewardTaskReleaseFollower{}"};
    Member<engine::ControlButton> teamBtn{this, "UIRewardTaskReleaseTeamBtn"};
    Member<engine::ControlButton> publishBtn{this, "UIRewardTaskReleasePublishBtn"};
    Member<engine::Label> descLabel01{this, "UIRewardTaskReleaseDescLabel01"};
    Member<engine::Label> typeName{this, "UIRewardTaskReleaseDesc1"};
    Member<engine::Label> contentName{this, "UIRewardTaskReleaseDesc2"};
};

// A type or content entry of the publish dialog; its tag names its list (kTypeEntry, kContentEntry).
class UIRewardTaskReleaseBtn : public Screen<UIRewardTaskReleaseBtn, UIRewardTaskLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskReleaseBtn.ccbi";
    static constexpr int kTypeEntry = 1;
    static constexpr int kContentEntry = 2;

    Member<CustomControlButton> button{this, "UIRewardTaskReleaseBtn"};
    Member<engine::NineSliceSprite> selected{this, "UIRewardTaskReleaseBtnSelected"};
};

// Page 0: the one task the player took.
class UIRewardTaskAccept : public Screen<UIRewardTaskAccept, UIRewardTaskLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskAccept.ccbi";

    Member<engine::Label> none{this, "UIRewardTaskAcceptDescLabel01"};
    Member<UIPlayerActionClick> icon{this, "UIRewardTaskAcceptIcon"};
    Member<engine::Label> name{this, "UIRewardTaskAcceptName"};
    Member<engine::Label> descLabel02{this, "UIRewardTaskAcceptDescLabel02"};
    Member<engine::Label> descLabel03{this, "UIRewardTaskAcceptDescLabel03"};
    Member<engine::Label> descLabel04{this, "UIRewardTaskAcceptDescLabel04"};
    Member<engine::Label> descLabel05{this, "UIRewardTaskAcceptDescLabel05"};
    Member<engine::Label> descLabel06{this, "UIRewardTaskAcceptDescLabel06"};
    Member<engine::Label> type{this, "UIRewardTaskAcceptType"};
    Member<engine::Label> time{this, "UIRewardTaskAcceptTime"};
    Member<engine::Label> desc{this, "UIRewardTaskAcceptDesc"};
    Member<engine::Label> count{this, "UIRewardTaskAcceptCount"};
    Members<UICharacterClickGroup, 10> followers{this, "UIRewardTaskAcceptFollower{}"};
    Member<engine::Label> totalPower{this, "UIRewardTaskAcceptTotalPower"};
    Member<CustomSpriteButton> cancelBtn{this, "UIRewardTaskAcceptCancelBtn"};
    Member<CustomSpriteButton> gotoBtn{this, "UIRewardTaskAcceptGotoBtn"};
    Member<engine::Node> node{this, "UIRewardTaskAcceptNode"};
};

// The content layer of the rules page's scroll view; its label binds to the page, the root of their file.
class UIRewardTaskInstructionScroll : public Screen<UIRewardTaskInstructionScroll> {};

// Page 3: the rules, one scrolling text.
class UIRewardTaskInstruction : public Screen<UIRewardTaskInstruction> {
public:
    static constexpr const char* kLayout = "20130603/Files/RewardTask/UIRewardTaskInstruction.ccbi";

    Member<CustomScrollView> scroll{this, "UIRewardTaskInstructionScroll"};
    Member<engine::NineSliceSprite> track{this, "UIRewardTaskInstructionProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIRewardTaskInstructionProgressBar"};
    Member<engine::Label> label{this, "UIRewardTaskInstructionScrollLabel"};
};
