/*
 * Sets up the player's panels after their layouts are loaded and holds the small rules that
 * UIMainLogic applies to what is typed or counted there. registerPlayerScreenClasses makes the
 * screens known to the loader by name, bind connects a few buttons to UIMainLogic, and onEnter
 * writes the fixed captions. The two panels with text input also need prepareInput, which
 * UIMainLogic calls when it newly opens them. Changing values are written by UIMainLogic, and the
 * functions of PlayerRules keep no state.
 */
#include "game/features/town/player_screens.h"

#include <fmt/format.h>

#include "game/core/text/account_rules.h"
#include "game/features/town/town_helpers.h"
#include "game/ui/screen/ccb_loader.h"

using namespace Town;
using L = UIMainLogic;

// The strings are spelled unevenly and have to stay so to match the layout: one has a space after
// onClick, and the log-out button's ends in Btn although its member's name does not.
void UIPlayerInfo::bind(Binder& layout) {
    layout.button("onClickUIPlayerInfoGameOutBtn:", &L::onClickButtonCallBack_UIPlayerInfoGameOut);
    layout.button("onClick UIPlayerInfoAchievementsBtn:", &L::onClickButtonCallBack_UIPlayerInfoAchievementsBtn);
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

void UIPlayerInfoResultScrollView::onEnter() {
    Screen::onEnter();
    // The text ids run on from the first label: index 0 takes 910829 and index 6 takes 910835. The
    // next id, 910836, already belongs to the level-up panel, so an eighth label would not fit
    // this scheme.
    for (std::size_t i = 0; i < descLabels.size(); ++i) caption(descLabels[i], 910829 + static_cast<int>(i));
}

void UIPlayerInfoResult::onEnter() {
    Screen::onEnter();
    caption(UIPlayerInfoResultTitle, 910826);
    caption(UIPlayerInfoResultDescLabel01, 910827);
    caption(UIPlayerInfoResultDescLabel02, 910828);
}

void UIPlayerChooseIcon::onEnter() {
    Screen::onEnter();
    caption(UIPlayerChooseIconDescLabel01, 910803);
    caption(UIPlayerChooseIconTitle, 910804);
    caption(UIPlayerChooseIconConfirmBtn, 910805);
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
    // The edit box limits characters, while this limit counts bytes, so a text the box accepted
    // can still be too long here.
    if (box.text().size() > kReturnCutBytes) box.setText(PlayerRules::cutName(box.text(), kReturnCutBytes));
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
    // The 12 is also the longest password that bindable accepts.
    prepare(UIPlayerInfoBindAccountAccount, 40);
    prepare(UIPlayerInfoBindAccountPassword, 12);
}

void UIPlayerLevelUpResultNew::bind(Binder& layout) {
    // Both close buttons end alike.
    layout.button("onClick UIPlayerLevelUpResultNewCloseBtn:", &L::onClickButtonCallBack_UIPlayerLevelUpResultNewCloseBtn);
    layout.button("onClickUIPlayerLevelUpResultNewCloseBtn2:", &L::onClickButtonCallBack_UIPlayerLevelUpResultNewCloseBtn);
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
    // name[maxBytes] exists, because shorter names have returned above. With maxBytes 24, one
    // ASCII letter and eight three-byte characters make 25 bytes: bytes 24 and 23 are continuation
    // bytes, so the cut falls at 22 and leaves the letter and seven characters.
    std::size_t end = maxBytes;
    // Continuation bytes are 10xxxxxx: step back to the lead byte of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return std::string(name.substr(0, end));
}

bool bindable(std::string_view account, std::string_view password) {
    // An account of 6 bytes is refused and one of 7 passes, wherever its at sign stands.
    return account.find('@') != std::string_view::npos && account.size() > 6 && AccountRules::passwordFits(password);
}

std::string winRate(int wins, int total) {
    // Also keeps the division below away from 0. With 7 wins in 12 games the result is 58.3%.
    if (total <= 0) return "0%";
    return fmt::format("{:.1f}%", static_cast<double>(wins) * 100.0 / total);
}

int chooserRows(int heads) {
    // Rounds up by adding one less than a full row: 13 heads give 18 / 6 = 3 rows, and 12 give 17
    // / 6 = 2.
    return heads <= 0 ? 0 : (heads + UIPlayerChooseIconScrollView::kHeads - 1) / UIPlayerChooseIconScrollView::kHeads;
}

}  // namespace PlayerRules

void registerPlayerScreenClasses(CCBLoader& classes) {
    // The strings are lookup names, separate from the C++ types: renaming a class must leave its
    // string alone unless the layouts change too.
    classes.add<UIPlayerInfo>("UIPlayerInfo");
    classes.add<UIPlayerInfoResult>("UIPlayerInfoResult");
    classes.add<UIPlayerInfoResultScrollView>("UIPlayerInfoResultScrollView");
    classes.add<UIPlayerChooseIcon>("UIPlayerChooseIcon");
    classes.add<UIPlayerChooseIconScrollView>("UIPlayerChooseIconScrollView");
    classes.add<UIPlayerInfoModifyName>("UIPlayerInfoModifyName");
    classes.add<UIPlayerInfoBindAccount>("UIPlayerInfoBindAccount");
    classes.add<UIPlayerLevelUpResultNew>("UIPlayerLevelUpResultNew");
}
