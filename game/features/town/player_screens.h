// The player's own panels over the town: the player card, the record card, the head chooser and its rows, the
// rename and account-binding boxes, and the level-up result. Views only: UIMainLogic fills them and hears their
// buttons.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/town/main_logic.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"

// The player card. Its changing values come from UIMainLogic::refreshUIPlayerInfo, which may run
// many times while the card is open; onEnter adds only the fixed captions.
class UIPlayerInfo : public Screen<UIPlayerInfo, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfo.ccbi";

    // Each Member ties a field to a layout node through the string beside it, so the string has to
    // keep the layout's name even if the field is renamed. UIMainLogic tests a member before using
    // it directly, because the node may be absent.
    Member<engine::ControlButton> UIPlayerInfoCloseBtn{this, "UIPlayerInfoCloseBtn"};
    Member<engine::Sprite> UIPlayerInfoModifyNameIcon{this, "UIPlayerInfoModifyNameIcon"};
    Member<engine::ControlButton> UIPlayerInfoModifyNameBtn{this, "UIPlayerInfoModifyNameBtn"};
    // Connected in bind under a layout name that differs from this one. A click leads to a
    // question first, not straight to the log-out.
    Member<engine::ControlButton> UIPlayerInfoGameOut{this, "UIPlayerInfoGameOut"};
    Member<engine::Label> UIPlayerInfoTitle{this, "UIPlayerInfoTitle"};
    Member<engine::Label> UIPlayerInfoPlayerName{this, "UIPlayerInfoPlayerName"};
    // Shows the head with grade and VIP grade. A tap does the same as UIPlayerInfoChangeIconBtn.
    Member<UIPlayerActionClick> UIPlayerInfoPlayerIcon{this, "UIPlayerInfoPlayerIcon"};
    Member<CCSpriteButton> UIPlayerInfoChangeIconBtn{this, "UIPlayerInfoChangeIconBtn"};
    Member<engine::ControlButton> UIPlayerInfoSettingBtn{this, "UIPlayerInfoSettingBtn"};
    Member<engine::Sprite> UIPlayerInfoDescIcon05{this, "UIPlayerInfoDescIcon05"};
    // Owned heroes against the whole number, such as 20/80. The record card shows the same figure,
    // since both take it from heroCount.
    Member<engine::Label> UIPlayerInfoFollowerNumLabel{this, "UIPlayerInfoFollowerNumLabel"};
    Member<engine::Sprite> UIPlayerInfoPower01{this, "UIPlayerInfoPower01"};
    // The power from the rank data stored under -1, or 0 if there is none.
    Member<engine::Label> UIPlayerInfoPower02{this, "UIPlayerInfoPower02"};
    Member<engine::Sprite> UIPlayerInfoDescLabel01{this, "UIPlayerInfoDescLabel01"};
    Member<engine::Label> UIPlayerInfoLvLabel{this, "UIPlayerInfoLvLabel"};
    // A plain node that serves as a bar through its horizontal scale alone; the refresh does not
    // touch its height or position.
    Member<engine::Node> UIPlayerInfoPlayerEXPBar{this, "UIPlayerInfoPlayerEXPBar"};
    Member<engine::Label> UIPlayerInfoEXPNumLabel{this, "UIPlayerInfoEXPNumLabel"};
    // Hidden at each refresh together with the friends button and the legion and faction labels,
    // though its handler is still connected in bind.
    Member<engine::ControlButton> UIPlayerInfoAchievementsBtn{this, "UIPlayerInfoAchievementsBtn"};
    Member<engine::ControlButton> UIPlayerInfoRecordBtn{this, "UIPlayerInfoRecordBtn"};
    // The month-pay nodes work as two pairs, this label with the count and the tip with the
    // button. At most one pair is visible after a refresh.
    Member<engine::Label> UIPlayerInfoMonthPayLabel{this, "UIPlayerInfoMonthPayLabel"};
    Member<engine::Label> UIPlayerInfoMonthPayCount{this, "UIPlayerInfoMonthPayCount"};
    Member<engine::Label> UIPlayerInfoMonthPayTip1{this, "UIPlayerInfoMonthPayTip1"};
    Member<CCSpriteButton> UIPlayerInfoMonthPayBtn{this, "UIPlayerInfoMonthPayBtn"};
    // The grade is set into a text message through UIShowMsg, while the level label gets the bare
    // number.
    Member<engine::Label> UIPlayerInfoVIPLabel{this, "UIPlayerInfoVIPLabel"};
    Member<engine::Label> UIPlayerInfoDescLabel03{this, "UIPlayerInfoDescLabel03"};
    Member<engine::Label> UIPlayerInfoLegionNameLabel{this, "UIPlayerInfoLegionNameLabel"};
    Member<engine::Label> UIPlayerInfoDescLabel04{this, "UIPlayerInfoDescLabel04"};
    Member<engine::Label> UIPlayerInfoFactionNameLabel{this, "UIPlayerInfoFactionNameLabel"};
    Member<engine::Label> UIPlayerInfoDescLabel02{this, "UIPlayerInfoDescLabel02"};
    Member<engine::Sprite> UIPlayerInfoEvilBack{this, "UIPlayerInfoEvilBack"};
    Member<engine::Sprite> UIPlayerInfoGoodBack{this, "UIPlayerInfoGoodBack"};
    Member<engine::NineSliceSprite> UIPlayerInfoEvilBar{this, "UIPlayerInfoEvilBar"};
    Member<engine::NineSliceSprite> UIPlayerInfoGoodBar{this, "UIPlayerInfoGoodBar"};
    Member<engine::Label> UIPlayerInfoEvilNumLabel{this, "UIPlayerInfoEvilNumLabel"};
    Member<engine::Label> UIPlayerInfoGoodNumLabel{this, "UIPlayerInfoGoodNumLabel"};
    Member<engine::Node> UIMemberMainGoodOrEvilNode{this, "UIMemberMainGoodOrEvilNode"};
    Member<engine::ControlButton> UIPlayerInfoFriendsBtn{this, "UIPlayerInfoFriendsBtn"};
    // Disabled once the account is bound. Its click handler bears the name without the 1, which is
    // also the name of the panel it opens.
    Member<engine::ControlButton> UIPlayerInfoBindAccount1{this, "UIPlayerInfoBindAccount1"};

    // Covers the two buttons whose handlers UIMainLogic spells out in full, without ON_CLICK:
    // log-out and achievements.
    void bind(Binder& layout);
    void onEnter() override;
};

// The content of the record card's scroll view.
class UIPlayerInfoResultScrollView : public Screen<UIPlayerInfoResultScrollView> {
public:
    // The layout numbers these from 01 with two digits, while the array counts from 0, so
    // descLabels[0] is the label ending in 01.
    Members<engine::Label, 7> descLabels{
        this, "UIPlayerInfoResultScrollViewDescLabel{:02}"};  // UIPlayerInfoResultScrollViewDescLabel01 ... 07
    // Receives the arena group id from getGroupId.
    Member<engine::Label> UIPlayerInfoResultScrollViewNode1RankingNum{this,
                                                                      "UIPlayerInfoResultScrollViewNode1RankingNum"};
    Member<engine::Label> UIPlayerInfoResultScrollViewNode1Victory{this, "UIPlayerInfoResultScrollViewNode1Victory"};
    // Worked out as games minus wins and held at 0 or more, since the model is asked only for wins
    // and the total.
    Member<engine::Label> UIPlayerInfoResultScrollViewNode1Lose{this, "UIPlayerInfoResultScrollViewNode1Lose"};
    Member<engine::Label> UIPlayerInfoResultScrollViewNode1WinRate{this, "UIPlayerInfoResultScrollViewNode1WinRate"};
    // The amount held of goods 1001; its counterpart in the second node shows goods 1002.
    Member<engine::Label> UIPlayerInfoResultScrollViewNode1ItemNum{this, "UIPlayerInfoResultScrollViewNode1ItemNum"};
    Member<engine::Node> UIPlayerInfoResultScrollViewNode1{this, "UIPlayerInfoResultScrollViewNode1"};
    // Wins and total in one label, such as 7/12, taken from the faction-war data. The first node
    // spreads the arena figures over separate labels.
    Member<engine::Label> UIPlayerInfoResultScrollViewNode2TotalWinTimes{
        this, "UIPlayerInfoResultScrollViewNode2TotalWinTimes"};
    Member<engine::Label> UIPlayerInfoResultScrollViewNode2ItemNum{this, "UIPlayerInfoResultScrollViewNode2ItemNum"};
    Member<engine::Node> UIPlayerInfoResultScrollViewNode2{this, "UIPlayerInfoResultScrollViewNode2"};

    void onEnter() override;
};

// The record card, opened through onRecordShow. showUIPlayerInfoResult fills both this card and
// its page, and skips the page's figures if the page is absent.
class UIPlayerInfoResult : public Screen<UIPlayerInfoResult, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfoResult.ccbi";

    Member<engine::ControlButton> UIPlayerInfoResultCloseBtn{this, "UIPlayerInfoResultCloseBtn"};
    Member<engine::Label> UIPlayerInfoResultTitle{this, "UIPlayerInfoResultTitle"};
    Member<engine::Label> UIPlayerInfoResultPlayerName{this, "UIPlayerInfoResultPlayerName"};
    // Set up without target or selector, so unlike the head on the player card it leads nowhere
    // when tapped.
    Member<UIPlayerActionClick> UIPlayerInfoResultPlayerIcon{this, "UIPlayerInfoResultPlayerIcon"};
    Member<engine::Label> UIPlayerInfoResultDescLabel01{this, "UIPlayerInfoResultDescLabel01"};
    Member<engine::Label> UIPlayerInfoResultPowerLabel{this, "UIPlayerInfoResultPowerLabel"};
    Member<engine::Label> UIPlayerInfoResultDescLabel02{this, "UIPlayerInfoResultDescLabel02"};
    Member<engine::Label> UIPlayerInfoResultFollowerNumLabel{this, "UIPlayerInfoResultFollowerNumLabel"};
    // The leading :: is needed: the member below has the same name as the page's class, and inside
    // this class that member hides the type.
    Member<::UIPlayerInfoResultScrollView> page{this,
                                                "UIPlayerInfoResultScrollViewPage"};  // the content of the scroll view
    // The view that scrolls, as opposed to the page it holds. UIMainLogic resets its offset
    // whenever the card is shown.
    Member<CustomScrollView> UIPlayerInfoResultScrollView{this, "UIPlayerInfoResultScrollView"};

    void onEnter() override;
};

// One row of the head chooser: six heads, left to right.
class UIPlayerChooseIconScrollView : public Screen<UIPlayerChooseIconScrollView> {
public:
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerChooseIconScrollView.ccbi";
    // Sets the length of icons and the divisor in PlayerRules::chooserRows. A change here
    // therefore alters the number of rows too, and the layout has to name as many icons.
    static constexpr int kHeads = 6;

    // The references are empty until bind fills them from the layout. The layout counts from 1, so
    // icons[0] is the first head.
    std::array<engine::Ref<UIPlayerActionClick>, kHeads> icons;  // UIPlayerChooseIconScrollViewIcon1 ... 6

    void bind(Binder& layout) { layout.members("UIPlayerChooseIconScrollViewIcon{}", icons); }
};

// The head chooser. The heads stand in a table whose rows hold six each, so 13 heads need three
// rows, the last with a single head. This class itself sets only the fixed captions.
class UIPlayerChooseIcon : public Screen<UIPlayerChooseIcon, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerChooseIcon.ccbi";

    Member<engine::ControlButton> UIPlayerChooseIconCloseBtn{this, "UIPlayerChooseIconCloseBtn"};
    Member<engine::Label> UIPlayerChooseIconDescLabel01{this, "UIPlayerChooseIconDescLabel01"};
    Member<engine::Label> UIPlayerChooseIconTitle{this, "UIPlayerChooseIconTitle"};
    Member<CustomTableView> UIPlayerChooseIconTableView{this, "UIPlayerChooseIconTableView"};
    Member<engine::ControlButton> UIPlayerChooseIconConfirmBtn{this, "UIPlayerChooseIconConfirmBtn"};

    void onEnter() override;
};

// The rename box, which is also the delegate of its own edit box: prepareInput registers it, and
// editBoxReturn then shortens the text. Without the call to prepareInput after opening, neither
// the character limit nor the cut on return is set up.
class UIPlayerInfoModifyName : public Screen<UIPlayerInfoModifyName, UIMainLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfoModifyName.ccbi";
    // Counts characters, whereas kReturnCutBytes counts bytes. Eight three-byte characters fill
    // the 24 bytes exactly, but eight four-byte ones take 32 and are cut to six.
    static constexpr int kMaxCharacters = 8;
    static constexpr std::size_t kReturnCutBytes = 24;

    Member<engine::ControlButton> UIPlayerInfoModifyNameCloseBtn{this, "UIPlayerInfoModifyNameCloseBtn"};
    Member<engine::Label> UIPlayerInfoModifyNameDescLabel01{this, "UIPlayerInfoModifyNameDescLabel01"};
    Member<engine::EditBox> UIPlayerInfoModifyNameInputBox{this, "UIPlayerInfoModifyNameInputBox"};
    Member<CCSpriteButton> UIPlayerInfoModifyNameConfirmBtn{this, "UIPlayerInfoModifyNameConfirmBtn"};
    Member<engine::Label> UIPlayerInfoModifyNameTitle{this, "UIPlayerInfoModifyNameTitle"};
    Member<engine::Label> UIPlayerInfoModifyNameDescLabel02{this, "UIPlayerInfoModifyNameDescLabel02"};
    Member<engine::Label> UIPlayerInfoModifyNameDescLabel03{this, "UIPlayerInfoModifyNameDescLabel03"};

    void onEnter() override;
    // Sets the box up once its layout has loaded: any text, at most kMaxCharacters, centred.
    void prepareInput();
    // Shortens the text in the box itself, so the player sees the name that would be sent. A text
    // of up to 24 bytes is left untouched.
    void editBoxReturn(engine::EditBox& box) override;
};

// The account-binding box. It checks nothing itself: PlayerRules::bindable judges both texts when
// UIMainLogic handles the confirm button. It registers as delegate of both edit boxes but
// overrides none of the delegate's methods here.
class UIPlayerInfoBindAccount : public Screen<UIPlayerInfoBindAccount, UIMainLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfoBindAccount.ccbi";

    Member<engine::Label> UIPlayerInfoBindAccountDescLabel01{this, "UIPlayerInfoBindAccountDescLabel01"};
    Member<engine::EditBox> UIPlayerInfoBindAccountAccount{this, "UIPlayerInfoBindAccountAccount"};
    Member<engine::Label> UIPlayerInfoBindAccountDescLabel02{this, "UIPlayerInfoBindAccountDescLabel02"};
    // Takes at most 12 characters. Whether they are masked is decided by passwordHidden in
    // UIMainLogic, not by anything kept in this class.
    Member<engine::EditBox> UIPlayerInfoBindAccountPassword{this, "UIPlayerInfoBindAccountPassword"};
    Member<engine::ControlButton> UIPlayerInfoBindAccountPasswordSeeBtn{this, "UIPlayerInfoBindAccountPasswordSeeBtn"};
    // Visible while the password can be read; the icon below takes its place while it is masked.
    Member<engine::Sprite> UIPlayerInfoBindAccountPasswordSeenIcon{this, "UIPlayerInfoBindAccountPasswordSeenIcon"};
    Member<engine::Sprite> UIPlayerInfoBindAccountPasswordunSeenIcon{this, "UIPlayerInfoBindAccountPasswordunSeenIcon"};
    Member<engine::Label> UIPlayerInfoBindAccountDescLabel03{this, "UIPlayerInfoBindAccountDescLabel03"};
    Member<engine::ControlButton> UIPlayerInfoBindAccountConfirmBtn{this, "UIPlayerInfoBindAccountConfirmBtn"};
    Member<engine::ControlButton> UIPlayerInfoBindAccountCancelBtn{this, "UIPlayerInfoBindAccountCancelBtn"};
    Member<engine::Label> UIPlayerInfoBindAccountErrorTip{this, "UIPlayerInfoBindAccountErrorTip"};

    void onEnter() override;
    // Meant for a newly opened panel, before UIMainLogic sets texts and placeholders. A missing
    // box is skipped, so the other one is still prepared.
    void prepareInput();
};

// The level-up result. Its numbers live in UIMainLogic, so they outlast a showing that had to wait
// for the town. Closing it matters beyond the view: hideUIPlayerLevelUpResult then brings up the
// task reward and the unlock popup, so the panel should not be closed around that method.
class UIPlayerLevelUpResultNew : public Screen<UIPlayerLevelUpResultNew, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerLevelUpResultNew.ccbi";

    // Shares one handler with UIPlayerLevelUpResultNewCloseBtn2; bind connects both.
    Member<engine::ControlButton> UIPlayerLevelUpResultNewCloseBtn{this, "UIPlayerLevelUpResultNewCloseBtn"};
    Member<engine::Node> UIPlayerLevelUpResultNewAni1{this, "UIPlayerLevelUpResultNewAni1"};
    Member<UIPlayerActionClick> UIPlayerLevelUpResultNewIcon{this, "UIPlayerLevelUpResultNewIcon"};
    Member<engine::Label> UIPlayerLevelUpResultNewDescLabel01{this, "UIPlayerLevelUpResultNewDescLabel01"};
    Member<engine::Label> UIPlayerLevelUpResultNewPreviousLevel{this, "UIPlayerLevelUpResultNewPreviousLevel"};
    Member<engine::Label> UIPlayerLevelUpResultNewNowLevel{this, "UIPlayerLevelUpResultNewNowLevel"};
    Member<engine::Label> UIPlayerLevelUpResultNewDescLabel02{this, "UIPlayerLevelUpResultNewDescLabel02"};
    // The two SP labels show the stamina limits before and after the level-up, not the stamina the
    // player has left.
    Member<engine::Label> UIPlayerLevelUpResultNewPreviousSP{this, "UIPlayerLevelUpResultNewPreviousSP"};
    Member<engine::Label> UIPlayerLevelUpResultNewNowSP{this, "UIPlayerLevelUpResultNewNowSP"};
    Member<engine::Node> UIPlayerLevelUpResultNewAni2{this, "UIPlayerLevelUpResultNewAni2"};
    // Hidden on the step from level 1 to 2, when UIPlayerLevelUpResultNewCloseBtn2 moves to the
    // middle of the screen.
    Member<CCSpriteButton> UIPlayerLevelUpResultNewGotoTeamBtn{this, "UIPlayerLevelUpResultNewGotoTeamBtn"};
    Member<CCSpriteButton> UIPlayerLevelUpResultNewCloseBtn2{this, "UIPlayerLevelUpResultNewCloseBtn2"};

    void bind(Binder& layout);
    void onEnter() override;
};

namespace PlayerRules {

// A name as the rename box leaves it on return: cut to `maxBytes` at a character's boundary.
std::string cutName(std::string_view name, std::size_t maxBytes);
// An account may be bound when it holds an at sign and is longer than 6 bytes, with a password of 4 to 12 bytes.
bool bindable(std::string_view account, std::string_view password);
// The record card's win rate: "%.1f%%", or "0%" before the first battle.
std::string winRate(int wins, int total);
// Rows of the head chooser for this many heads, six to a row.
int chooserRows(int heads);

}  // namespace PlayerRules

// Writing class CCBLoader in the parameter declares the loader in place, so this header needs no
// include for it. The call has to come before the first of these layouts is loaded, since the
// loader knows the screens by the names given here.
void registerPlayerScreenClasses(class CCBLoader& classes);
