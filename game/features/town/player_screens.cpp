#include "game/features/town/player_screens.h"

#include <fmt/format.h>

#include "game/core/text/account_rules.h"
#include "game/features/town/town_helpers.h"
#include "game/ui/screen/ccb_loader.h"

using namespace Town;
using L = UIMainLogic;

void UIPlayerInfo::bind(Binder& layout) {
    layout.member("UIPlayerInfoCloseBtn", UIPlayerInfoCloseBtn);
    layout.member("UIPlayerInfoModifyNameIcon", UIPlayerInfoModifyNameIcon);
    layout.member("UIPlayerInfoModifyNameBtn", UIPlayerInfoModifyNameBtn);
    layout.member("UIPlayerInfoGameOut", UIPlayerInfoGameOut);
    layout.member("UIPlayerInfoTitle", UIPlayerInfoTitle);
    layout.member("UIPlayerInfoPlayerName", UIPlayerInfoPlayerName);
    layout.member("UIPlayerInfoPlayerIcon", UIPlayerInfoPlayerIcon);
    layout.member("UIPlayerInfoChangeIconBtn", UIPlayerInfoChangeIconBtn);
    layout.member("UIPlayerInfoSettingBtn", UIPlayerInfoSettingBtn);
    layout.member("UIPlayerInfoDescIcon05", UIPlayerInfoDescIcon05);
    layout.member("UIPlayerInfoFollowerNumLabel", UIPlayerInfoFollowerNumLabel);
    layout.member("UIPlayerInfoPower01", UIPlayerInfoPower01);
    layout.member("UIPlayerInfoPower02", UIPlayerInfoPower02);
    layout.member("UIPlayerInfoDescLabel01", UIPlayerInfoDescLabel01);
    layout.member("UIPlayerInfoLvLabel", UIPlayerInfoLvLabel);
    layout.member("UIPlayerInfoPlayerEXPBar", UIPlayerInfoPlayerEXPBar);
    layout.member("UIPlayerInfoEXPNumLabel", UIPlayerInfoEXPNumLabel);
    layout.member("UIPlayerInfoAchievementsBtn", UIPlayerInfoAchievementsBtn);
    layout.member("UIPlayerInfoRecordBtn", UIPlayerInfoRecordBtn);
    layout.member("UIPlayerInfoMonthPayLabel", UIPlayerInfoMonthPayLabel);
    layout.member("UIPlayerInfoMonthPayCount", UIPlayerInfoMonthPayCount);
    layout.member("UIPlayerInfoMonthPayTip1", UIPlayerInfoMonthPayTip1);
    layout.member("UIPlayerInfoMonthPayBtn", UIPlayerInfoMonthPayBtn);
    layout.member("UIPlayerInfoVIPLabel", UIPlayerInfoVIPLabel);
    layout.member("UIPlayerInfoDescLabel03", UIPlayerInfoDescLabel03);
    layout.member("UIPlayerInfoLegionNameLabel", UIPlayerInfoLegionNameLabel);
    layout.member("UIPlayerInfoDescLabel04", UIPlayerInfoDescLabel04);
    layout.member("UIPlayerInfoFactionNameLabel", UIPlayerInfoFactionNameLabel);
    layout.member("UIPlayerInfoDescLabel02", UIPlayerInfoDescLabel02);
    layout.member("UIPlayerInfoEvilBack", UIPlayerInfoEvilBack);
    layout.member("UIPlayerInfoGoodBack", UIPlayerInfoGoodBack);
    layout.member("UIPlayerInfoEvilBar", UIPlayerInfoEvilBar);
    layout.member("UIPlayerInfoGoodBar", UIPlayerInfoGoodBar);
    layout.member("UIPlayerInfoEvilNumLabel", UIPlayerInfoEvilNumLabel);
    layout.member("UIPlayerInfoGoodNumLabel", UIPlayerInfoGoodNumLabel);
    layout.member("UIMemberMainGoodOrEvilNode", UIMemberMainGoodOrEvilNode);
    layout.member("UIPlayerInfoFriendsBtn", UIPlayerInfoFriendsBtn);
    layout.member("UIPlayerInfoBindAccount1", UIPlayerInfoBindAccount1);
    layout.button("onClickUIPlayerInfoCloseBtn:", &L::onClickButtonCallBack_UIPlayerInfoCloseBtn);
    layout.button("onClickUIPlayerInfoModifyNameBtn:", &L::onClickButtonCallBack_UIPlayerInfoModifyNameBtn);
    layout.button("onClickUIPlayerInfoGameOutBtn:", &L::onClickButtonCallBack_UIPlayerInfoGameOut);
    layout.button("onClickUIPlayerInfoChangeIconBtn:", &L::onClickButtonCallBack_UIPlayerInfoChangeIconBtn);
    layout.button("onClickUIPlayerInfoSettingBtn:", &L::onClickButtonCallBack_UIPlayerInfoSettingBtn);
    layout.button("onClick UIPlayerInfoAchievementsBtn:", &L::onClickButtonCallBack_UIPlayerInfoAchievementsBtn);
    layout.button("onClickUIPlayerInfoRecordBtn:", &L::onClickButtonCallBack_UIPlayerInfoRecordBtn);
    layout.button("onClickUIPlayerInfoMonthPayBtn:", &L::onClickButtonCallBack_UIPlayerInfoMonthPayBtn);
    layout.button("onClickUIPlayerInfoFriendsBtn:", &L::onClickButtonCallBack_UIPlayerInfoFriendsBtn);
    layout.button("onClickUIPlayerInfoBindAccount:", &L::onClickButtonCallBack_UIPlayerInfoBindAccount);
}

void UIPlayerInfo::onEnter() {
    Screen::onEnter();
    caption(UIPlayerInfoGameOut, 910806);
    caption(UIPlayerInfoTitle, 910807);
    caption(UIPlayerInfoChangeIconBtn, 910808);
    caption(UIPlayerInfoSettingBtn, 910809);
    caption(UIPlayerInfoRecordBtn, 910810);
    caption(UIPlayerInfoMonthPayLabel, 910811);
    caption(UIPlayerInfoMonthPayTip1, 910812);
    caption(UIPlayerInfoMonthPayBtn, 910813);
    caption(UIPlayerInfoBindAccount1, 910814);
}

void UIPlayerInfoResultScrollView::bind(Binder& layout) {
    layout.members("UIPlayerInfoResultScrollViewDescLabel{:02}", descLabels);
    layout.member("UIPlayerInfoResultScrollViewNode1RankingNum", UIPlayerInfoResultScrollViewNode1RankingNum);
    layout.member("UIPlayerInfoResultScrollViewNode1Victory", UIPlayerInfoResultScrollViewNode1Victory);
    layout.member("UIPlayerInfoResultScrollViewNode1Lose", UIPlayerInfoResultScrollViewNode1Lose);
    layout.member("UIPlayerInfoResultScrollViewNode1WinRate", UIPlayerInfoResultScrollViewNode1WinRate);
    layout.member("UIPlayerInfoResultScrollViewNode1ItemNum", UIPlayerInfoResultScrollViewNode1ItemNum);
    layout.member("UIPlayerInfoResultScrollViewNode1", UIPlayerInfoResultScrollViewNode1);
    layout.member("UIPlayerInfoResultScrollViewNode2TotalWinTimes", UIPlayerInfoResultScrollViewNode2TotalWinTimes);
    layout.member("UIPlayerInfoResultScrollViewNode2ItemNum", UIPlayerInfoResultScrollViewNode2ItemNum);
    layout.member("UIPlayerInfoResultScrollViewNode2", UIPlayerInfoResultScrollViewNode2);
}

void UIPlayerInfoResultScrollView::onEnter() {
    Screen::onEnter();
    for (std::size_t i = 0; i < descLabels.size(); ++i) caption(descLabels[i], 910829 + static_cast<int>(i));
}

void UIPlayerInfoResult::bind(Binder& layout) {
    layout.member("UIPlayerInfoResultCloseBtn", UIPlayerInfoResultCloseBtn);
    layout.member("UIPlayerInfoResultTitle", UIPlayerInfoResultTitle);
    layout.member("UIPlayerInfoResultPlayerName", UIPlayerInfoResultPlayerName);
    layout.member("UIPlayerInfoResultPlayerIcon", UIPlayerInfoResultPlayerIcon);
    layout.member("UIPlayerInfoResultDescLabel01", UIPlayerInfoResultDescLabel01);
    layout.member("UIPlayerInfoResultPowerLabel", UIPlayerInfoResultPowerLabel);
    layout.member("UIPlayerInfoResultDescLabel02", UIPlayerInfoResultDescLabel02);
    layout.member("UIPlayerInfoResultFollowerNumLabel", UIPlayerInfoResultFollowerNumLabel);
    layout.member("UIPlayerInfoResultScrollView", UIPlayerInfoResultScrollView);
    layout.member("UIPlayerInfoResultScrollViewPage", page);
    layout.button("onClickUIPlayerInfoResultCloseBtn:", &L::onClickButtonCallBack_UIPlayerInfoResultCloseBtn);
}

void UIPlayerInfoResult::onEnter() {
    Screen::onEnter();
    caption(UIPlayerInfoResultTitle, 910826);
    caption(UIPlayerInfoResultDescLabel01, 910827);
    caption(UIPlayerInfoResultDescLabel02, 910828);
}

void UIPlayerChooseIcon::bind(Binder& layout) {
    layout.member("UIPlayerChooseIconCloseBtn", UIPlayerChooseIconCloseBtn);
    layout.member("UIPlayerChooseIconDescLabel01", UIPlayerChooseIconDescLabel01);
    layout.member("UIPlayerChooseIconTitle", UIPlayerChooseIconTitle);
    layout.member("UIPlayerChooseIconTableView", UIPlayerChooseIconTableView);
    layout.member("UIPlayerChooseIconConfirmBtn", UIPlayerChooseIconConfirmBtn);
    layout.button("onClickUIPlayerChooseIconCloseBtn:", &L::onClickButtonCallBack_UIPlayerChooseIconCloseBtn);
    layout.button("onClickUIPlayerChooseIconConfirmBtn:", &L::onClickButtonCallBack_UIPlayerChooseIconConfirmBtn);
}

void UIPlayerChooseIcon::onEnter() {
    Screen::onEnter();
    caption(UIPlayerChooseIconDescLabel01, 910803);
    caption(UIPlayerChooseIconTitle, 910804);
    caption(UIPlayerChooseIconConfirmBtn, 910805);
}

void UIPlayerInfoModifyName::bind(Binder& layout) {
    layout.member("UIPlayerInfoModifyNameCloseBtn", UIPlayerInfoModifyNameCloseBtn);
    layout.member("UIPlayerInfoModifyNameDescLabel01", UIPlayerInfoModifyNameDescLabel01);
    layout.member("UIPlayerInfoModifyNameInputBox", UIPlayerInfoModifyNameInputBox);
    layout.member("UIPlayerInfoModifyNameConfirmBtn", UIPlayerInfoModifyNameConfirmBtn);
    layout.member("UIPlayerInfoModifyNameTitle", UIPlayerInfoModifyNameTitle);
    layout.member("UIPlayerInfoModifyNameDescLabel02", UIPlayerInfoModifyNameDescLabel02);
    layout.member("UIPlayerInfoModifyNameDescLabel03", UIPlayerInfoModifyNameDescLabel03);
    layout.button("onClickUIPlayerInfoModifyNameCloseBtn:", &L::onClickButtonCallBack_UIPlayerInfoModifyNameCloseBtn);
    layout.button("onClickUIPlayerInfoModifyNameConfirmBtn:",
                  &L::onClickButtonCallBack_UIPlayerInfoModifyNameConfirmBtn);
}

void UIPlayerInfoModifyName::onEnter() {
    Screen::onEnter();
    caption(UIPlayerInfoModifyNameDescLabel01, 910821);
    caption(UIPlayerInfoModifyNameConfirmBtn, 910822);
    caption(UIPlayerInfoModifyNameTitle, 910823);
    caption(UIPlayerInfoModifyNameDescLabel02, 910824);
    caption(UIPlayerInfoModifyNameDescLabel03, 910825);
}

void UIPlayerInfoModifyName::prepareInput() {
    engine::EditBox* box = UIPlayerInfoModifyNameInputBox;
    if (!box) return;
    box->setDelegate(this);
    box->setInputMode(engine::InputMode::Any);
    box->setMaxLength(kMaxCharacters);
    box->setLabelDirection(engine::LabelAlignment::Center);
}

void UIPlayerInfoModifyName::editBoxReturn(engine::EditBox& box) {
    if (box.text().size() > kReturnCutBytes) box.setText(PlayerRules::cutName(box.text(), kReturnCutBytes));
}

void UIPlayerInfoBindAccount::bind(Binder& layout) {
    layout.member("UIPlayerInfoBindAccountDescLabel01", UIPlayerInfoBindAccountDescLabel01);
    layout.member("UIPlayerInfoBindAccountAccount", UIPlayerInfoBindAccountAccount);
    layout.member("UIPlayerInfoBindAccountDescLabel02", UIPlayerInfoBindAccountDescLabel02);
    layout.member("UIPlayerInfoBindAccountPassword", UIPlayerInfoBindAccountPassword);
    layout.member("UIPlayerInfoBindAccountPasswordSeeBtn", UIPlayerInfoBindAccountPasswordSeeBtn);
    layout.member("UIPlayerInfoBindAccountPasswordSeenIcon", UIPlayerInfoBindAccountPasswordSeenIcon);
    layout.member("UIPlayerInfoBindAccountPasswordunSeenIcon", UIPlayerInfoBindAccountPasswordunSeenIcon);
    layout.member("UIPlayerInfoBindAccountDescLabel03", UIPlayerInfoBindAccountDescLabel03);
    layout.member("UIPlayerInfoBindAccountConfirmBtn", UIPlayerInfoBindAccountConfirmBtn);
    layout.member("UIPlayerInfoBindAccountCancelBtn", UIPlayerInfoBindAccountCancelBtn);
    layout.member("UIPlayerInfoBindAccountErrorTip", UIPlayerInfoBindAccountErrorTip);
    layout.button("onClickUIPlayerInfoBindAccountPasswordSeeBtn:",
                  &L::onClickButtonCallBack_UIPlayerInfoBindAccountPasswordSeeBtn);
    layout.button("onClickUIPlayerInfoBindAccountConfirmBtn:",
                  &L::onClickButtonCallBack_UIPlayerInfoBindAccountConfirmBtn);
    layout.button("onClickUIPlayerInfoBindAccountCancelBtn:",
                  &L::onClickButtonCallBack_UIPlayerInfoBindAccountCancelBtn);
}

void UIPlayerInfoBindAccount::onEnter() {
    Screen::onEnter();
    caption(UIPlayerInfoBindAccountDescLabel01, 910815);
    caption(UIPlayerInfoBindAccountDescLabel02, 910816);
    caption(UIPlayerInfoBindAccountDescLabel03, 910817);
    caption(UIPlayerInfoBindAccountConfirmBtn, 910818);
    caption(UIPlayerInfoBindAccountCancelBtn, 910819);
    caption(UIPlayerInfoBindAccountErrorTip, 910820);
}

void UIPlayerInfoBindAccount::prepareInput() {
    const auto prepare = [this](engine::EditBox* box, int maxLength) {
        if (!box) return;
        box->setDelegate(this);
        box->setInputMode(engine::InputMode::Any);
        box->setMaxLength(maxLength);
        box->setLabelDirection(engine::LabelAlignment::Left);
    };
    prepare(UIPlayerInfoBindAccountAccount, 40);
    prepare(UIPlayerInfoBindAccountPassword, 12);
}

void UIPlayerLevelUpResultNew::bind(Binder& layout) {
    layout.member("UIPlayerLevelUpResultNewCloseBtn", UIPlayerLevelUpResultNewCloseBtn);
    layout.member("UIPlayerLevelUpResultNewAni1", UIPlayerLevelUpResultNewAni1);
    layout.member("UIPlayerLevelUpResultNewIcon", UIPlayerLevelUpResultNewIcon);
    layout.member("UIPlayerLevelUpResultNewDescLabel01", UIPlayerLevelUpResultNewDescLabel01);
    layout.member("UIPlayerLevelUpResultNewPreviousLevel", UIPlayerLevelUpResultNewPreviousLevel);
    layout.member("UIPlayerLevelUpResultNewNowLevel", UIPlayerLevelUpResultNewNowLevel);
    layout.member("UIPlayerLevelUpResultNewDescLabel02", UIPlayerLevelUpResultNewDescLabel02);
    layout.member("UIPlayerLevelUpResultNewPreviousSP", UIPlayerLevelUpResultNewPreviousSP);
    layout.member("UIPlayerLevelUpResultNewNowSP", UIPlayerLevelUpResultNewNowSP);
    layout.member("UIPlayerLevelUpResultNewAni2", UIPlayerLevelUpResultNewAni2);
    layout.member("UIPlayerLevelUpResultNewGotoTeamBtn", UIPlayerLevelUpResultNewGotoTeamBtn);
    layout.member("UIPlayerLevelUpResultNewCloseBtn2", UIPlayerLevelUpResultNewCloseBtn2);
    // Both close buttons end alike.
    layout.button("onClick UIPlayerLevelUpResultNewCloseBtn:",
                  &L::onClickButtonCallBack_UIPlayerLevelUpResultNewCloseBtn);
    layout.button("onClickUIPlayerLevelUpResultNewGotoTeamBtn:",
                  &L::onClickButtonCallBack_UIPlayerLevelUpResultNewGotoTeamBtn);
    layout.button("onClickUIPlayerLevelUpResultNewCloseBtn2:",
                  &L::onClickButtonCallBack_UIPlayerLevelUpResultNewCloseBtn);
}

void UIPlayerLevelUpResultNew::onEnter() {
    Screen::onEnter();
    caption(UIPlayerLevelUpResultNewDescLabel01, 910836);
    caption(UIPlayerLevelUpResultNewDescLabel02, 910837);
    caption(UIPlayerLevelUpResultNewGotoTeamBtn, 910838);
    caption(UIPlayerLevelUpResultNewCloseBtn2, 910839);
}

namespace PlayerRules {

std::string cutName(std::string_view name, std::size_t maxBytes) {
    if (name.size() <= maxBytes) return std::string(name);
    std::size_t end = maxBytes;
    // Continuation bytes are 10xxxxxx: step back to the lead byte of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return std::string(name.substr(0, end));
}

bool bindable(std::string_view account, std::string_view password) {
    return account.find('@') != std::string_view::npos && account.size() > 6 && AccountRules::passwordFits(password);
}

std::string winRate(int wins, int total) {
    if (total <= 0) return "0%";
    return fmt::format("{:.1f}%", static_cast<double>(wins) * 100.0 / total);
}

int chooserRows(int heads) {
    return heads <= 0 ? 0 : (heads + UIPlayerChooseIconScrollView::kHeads - 1) / UIPlayerChooseIconScrollView::kHeads;
}

}  // namespace PlayerRules

void registerPlayerScreenClasses(CCBLoader& classes) {
    classes.add<UIPlayerInfo>("UIPlayerInfo");
    classes.add<UIPlayerInfoResult>("UIPlayerInfoResult");
    classes.add<UIPlayerInfoResultScrollView>("UIPlayerInfoResultScrollView");
    classes.add<UIPlayerChooseIcon>("UIPlayerChooseIcon");
    classes.add<UIPlayerChooseIconScrollView>("UIPlayerChooseIconScrollView");
    classes.add<UIPlayerInfoModifyName>("UIPlayerInfoModifyName");
    classes.add<UIPlayerInfoBindAccount>("UIPlayerInfoBindAccount");
    classes.add<UIPlayerLevelUpResultNew>("UIPlayerLevelUpResultNew");
}
