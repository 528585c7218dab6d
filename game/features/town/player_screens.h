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

class UIPlayerInfo : public Screen<UIPlayerInfo, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfo.ccbi";

    engine::Ref<engine::ControlButton> UIPlayerInfoCloseBtn;
    engine::Ref<engine::Sprite> UIPlayerInfoModifyNameIcon;
    engine::Ref<engine::ControlButton> UIPlayerInfoModifyNameBtn;
    engine::Ref<engine::ControlButton> UIPlayerInfoGameOut;
    engine::Ref<engine::Label> UIPlayerInfoTitle;
    engine::Ref<engine::Label> UIPlayerInfoPlayerName;
    engine::Ref<UIPlayerActionClick> UIPlayerInfoPlayerIcon;
    engine::Ref<CCSpriteButton> UIPlayerInfoChangeIconBtn;
    engine::Ref<engine::ControlButton> UIPlayerInfoSettingBtn;
    engine::Ref<engine::Sprite> UIPlayerInfoDescIcon05;
    engine::Ref<engine::Label> UIPlayerInfoFollowerNumLabel;
    engine::Ref<engine::Sprite> UIPlayerInfoPower01;
    engine::Ref<engine::Label> UIPlayerInfoPower02;
    engine::Ref<engine::Sprite> UIPlayerInfoDescLabel01;
    engine::Ref<engine::Label> UIPlayerInfoLvLabel;
    engine::Ref<engine::Sprite> UIPlayerInfoPlayerEXPBar;
    engine::Ref<engine::Label> UIPlayerInfoEXPNumLabel;
    engine::Ref<engine::ControlButton> UIPlayerInfoAchievementsBtn;
    engine::Ref<engine::ControlButton> UIPlayerInfoRecordBtn;
    engine::Ref<engine::Label> UIPlayerInfoMonthPayLabel;
    engine::Ref<engine::Label> UIPlayerInfoMonthPayCount;
    engine::Ref<engine::Label> UIPlayerInfoMonthPayTip1;
    engine::Ref<CCSpriteButton> UIPlayerInfoMonthPayBtn;
    engine::Ref<engine::Label> UIPlayerInfoVIPLabel;
    engine::Ref<engine::Label> UIPlayerInfoDescLabel03;
    engine::Ref<engine::Label> UIPlayerInfoLegionNameLabel;
    engine::Ref<engine::Label> UIPlayerInfoDescLabel04;
    engine::Ref<engine::Label> UIPlayerInfoFactionNameLabel;
    engine::Ref<engine::Label> UIPlayerInfoDescLabel02;
    engine::Ref<engine::Sprite> UIPlayerInfoEvilBack, UIPlayerInfoGoodBack;
    engine::Ref<engine::NineSliceSprite> UIPlayerInfoEvilBar, UIPlayerInfoGoodBar;
    engine::Ref<engine::Label> UIPlayerInfoEvilNumLabel, UIPlayerInfoGoodNumLabel;
    engine::Ref<engine::Node> UIMemberMainGoodOrEvilNode;
    engine::Ref<engine::ControlButton> UIPlayerInfoFriendsBtn;
    engine::Ref<engine::ControlButton> UIPlayerInfoBindAccount1;

    void bind(Binder& layout);
    void onEnter() override;
};

// The content of the record card's scroll view.
class UIPlayerInfoResultScrollView : public Screen<UIPlayerInfoResultScrollView> {
public:
    std::array<engine::Ref<engine::Label>, 7> descLabels;  // UIPlayerInfoResultScrollViewDescLabel01 ... 07
    engine::Ref<engine::Label> UIPlayerInfoResultScrollViewNode1RankingNum;
    engine::Ref<engine::Label> UIPlayerInfoResultScrollViewNode1Victory;
    engine::Ref<engine::Label> UIPlayerInfoResultScrollViewNode1Lose;
    engine::Ref<engine::Label> UIPlayerInfoResultScrollViewNode1WinRate;
    engine::Ref<engine::Label> UIPlayerInfoResultScrollViewNode1ItemNum;
    engine::Ref<engine::Node> UIPlayerInfoResultScrollViewNode1;
    engine::Ref<engine::Label> UIPlayerInfoResultScrollViewNode2TotalWinTimes;
    engine::Ref<engine::Label> UIPlayerInfoResultScrollViewNode2ItemNum;
    engine::Ref<engine::Node> UIPlayerInfoResultScrollViewNode2;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIPlayerInfoResult : public Screen<UIPlayerInfoResult, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfoResult.ccbi";

    engine::Ref<engine::ControlButton> UIPlayerInfoResultCloseBtn;
    engine::Ref<engine::Label> UIPlayerInfoResultTitle;
    engine::Ref<engine::Label> UIPlayerInfoResultPlayerName;
    engine::Ref<UIPlayerActionClick> UIPlayerInfoResultPlayerIcon;
    engine::Ref<engine::Label> UIPlayerInfoResultDescLabel01;
    engine::Ref<engine::Label> UIPlayerInfoResultPowerLabel;
    engine::Ref<engine::Label> UIPlayerInfoResultDescLabel02;
    engine::Ref<engine::Label> UIPlayerInfoResultFollowerNumLabel;
    engine::Ref<::UIPlayerInfoResultScrollView> page;  // the content of the scroll view
    engine::Ref<CustomScrollView> UIPlayerInfoResultScrollView;

    void bind(Binder& layout);
    void onEnter() override;
};

// One row of the head chooser: six heads, left to right.
class UIPlayerChooseIconScrollView : public Screen<UIPlayerChooseIconScrollView> {
public:
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerChooseIconScrollView.ccbi";
    static constexpr int kHeads = 6;

    std::array<engine::Ref<UIPlayerActionClick>, kHeads> icons;  // UIPlayerChooseIconScrollViewIcon1 ... 6

    void bind(Binder& layout) { layout.members("UIPlayerChooseIconScrollViewIcon{}", icons); }
};

class UIPlayerChooseIconTableViewCell : public engine::TableViewCell {
public:
    static UIPlayerChooseIconTableViewCell* create() { return engine::create<UIPlayerChooseIconTableViewCell>(); }
    engine::Ref<UIPlayerChooseIconScrollView> row;
};

class UIPlayerChooseIcon : public Screen<UIPlayerChooseIcon, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerChooseIcon.ccbi";

    engine::Ref<engine::ControlButton> UIPlayerChooseIconCloseBtn;
    engine::Ref<engine::Label> UIPlayerChooseIconDescLabel01;
    engine::Ref<engine::Label> UIPlayerChooseIconTitle;
    engine::Ref<CustomTableView> UIPlayerChooseIconTableView;
    engine::Ref<engine::ControlButton> UIPlayerChooseIconConfirmBtn;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIPlayerInfoModifyName : public Screen<UIPlayerInfoModifyName, UIMainLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfoModifyName.ccbi";
    static constexpr int kMaxCharacters = 8;
    static constexpr std::size_t kReturnCutBytes = 24;

    engine::Ref<engine::ControlButton> UIPlayerInfoModifyNameCloseBtn;
    engine::Ref<engine::Label> UIPlayerInfoModifyNameDescLabel01;
    engine::Ref<engine::EditBox> UIPlayerInfoModifyNameInputBox;
    engine::Ref<CCSpriteButton> UIPlayerInfoModifyNameConfirmBtn;
    engine::Ref<engine::Label> UIPlayerInfoModifyNameTitle;
    engine::Ref<engine::Label> UIPlayerInfoModifyNameDescLabel02;
    engine::Ref<engine::Label> UIPlayerInfoModifyNameDescLabel03;

    void bind(Binder& layout);
    void onEnter() override;
    // Sets the box up once its layout has loaded: any text, at most kMaxCharacters, centred.
    void prepareInput();
    void editBoxReturn(engine::EditBox& box) override;
};

class UIPlayerInfoBindAccount : public Screen<UIPlayerInfoBindAccount, UIMainLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerInfoBindAccount.ccbi";

    engine::Ref<engine::Label> UIPlayerInfoBindAccountDescLabel01;
    engine::Ref<engine::EditBox> UIPlayerInfoBindAccountAccount;
    engine::Ref<engine::Label> UIPlayerInfoBindAccountDescLabel02;
    engine::Ref<engine::EditBox> UIPlayerInfoBindAccountPassword;
    engine::Ref<engine::ControlButton> UIPlayerInfoBindAccountPasswordSeeBtn;
    engine::Ref<engine::Sprite> UIPlayerInfoBindAccountPasswordSeenIcon;
    engine::Ref<engine::Sprite> UIPlayerInfoBindAccountPasswordunSeenIcon;
    engine::Ref<engine::Label> UIPlayerInfoBindAccountDescLabel03;
    engine::Ref<engine::ControlButton> UIPlayerInfoBindAccountConfirmBtn;
    engine::Ref<engine::ControlButton> UIPlayerInfoBindAccountCancelBtn;
    engine::Ref<engine::Label> UIPlayerInfoBindAccountErrorTip;

    void bind(Binder& layout);
    void onEnter() override;
    void prepareInput();
};

class UIPlayerLevelUpResultNew : public Screen<UIPlayerLevelUpResultNew, UIMainLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Player/UIPlayerLevelUpResultNew.ccbi";

    engine::Ref<engine::ControlButton> UIPlayerLevelUpResultNewCloseBtn;
    engine::Ref<engine::Node> UIPlayerLevelUpResultNewAni1;
    engine::Ref<UIPlayerActionClick> UIPlayerLevelUpResultNewIcon;
    engine::Ref<engine::Label> UIPlayerLevelUpResultNewDescLabel01;
    engine::Ref<engine::Label> UIPlayerLevelUpResultNewPreviousLevel, UIPlayerLevelUpResultNewNowLevel;
    engine::Ref<engine::Label> UIPlayerLevelUpResultNewDescLabel02;
    engine::Ref<engine::Label> UIPlayerLevelUpResultNewPreviousSP, UIPlayerLevelUpResultNewNowSP;
    engine::Ref<engine::Node> UIPlayerLevelUpResultNewAni2;
    engine::Ref<CCSpriteButton> UIPlayerLevelUpResultNewGotoTeamBtn;
    engine::Ref<CCSpriteButton> UIPlayerLevelUpResultNewCloseBtn2;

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

void registerPlayerScreenClasses(class CCBLoader& classes);
