#include "game/features/login/login_screens.h"

#include "engine/layout/timeline_player.h"
#include "game/core/text/language.h"
#include "game/features/login/role_name.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"

namespace {

// Passwords are masked, and no box takes more than its limit, in characters.
void prepare(EditBox* box, int maxLength, bool password, engine::InputMode mode = engine::InputMode::Any) {
    if (!box) return;
    box->setMaxLength(maxLength);
    box->setInputMode(mode);
    if (password) box->setInputFlag(engine::InputFlag::Password);
}

}  // namespace

void UILogin::bind(Binder& layout) {
    layout.member("UILoginGameVersion", version);
    layout.member("UILoginGameVersionNum", versionNumber);
    layout.member("UILoginBackImage", background);
    layout.member("UILoginEnterBtn", enter);
    layout.member("UILoginZBEnterBtn", messengerEnter);
    layout.member("UILoginYouKeEnterBtn", visitorEnter);
    layout.member("UILoginChirPaEnterBtn", chatEnter);
    layout.member("UILoginAnnouncementBtn", announcement);
    layout.member("UILoginKRNodeTitle", regionTitle);
    layout.member("UILoginKRNode", regionPanel);
    layout.member("UILoginKRFBBtn", regionFacebook);
    layout.member("UILoginKRGoogleBtn", regionGoogle);
    layout.member("UILoginKRVisitorBtn", regionVisitor);
    layout.member("UILoginBanShuTips1", notice1);
    layout.member("UILoginBanShuTips2", notice2);
}

void UILogin::onEnter() {
    UIBaseLayer::onEnter();
    if (visitorEnter) visitorEnter->setVisible(false);
    if (notice1) notice1->setVisible(false);
    if (notice2) notice2->setVisible(false);
}

void UIPassport::bind(Binder& layout) {
    using L = UIPassportLogic;
    layout.member("UIPassportDescLabel01", loginCaption);
    layout.member("UIPassportDescLabel02", registerCaption);
    layout.member("UIPassportDescLabel03", modifyCaption);
    layout.member("PassportAccount", account);
    layout.member("PassportEnterBtn", enter);
    layout.member("PassportOneClickRigisterBtn", oneClick);
    layout.member("PassportRegisterBtn", registerButton);
    layout.member("PassportModifyBtn", modify);
    layout.member("PassportFindPasswordBtn", findPassword);
    layout.member("ErrorTip", errorTip);
    layout.member("PassportNode1", loginPage);
    layout.member("RegisterAccount", registerAccount);
    layout.member("RegisterConfirmBtn", registerConfirm);
    layout.member("RegisterReturnBtn", registerReturn);
    layout.member("RigisterErrorTip", registerErrorTip);
    layout.member("PassportNode2", registerPage);
    layout.member("ModifyAccount", modifyAccount);
    layout.member("ModifyConfirmBtn", modifyConfirm);
    layout.member("ModifyReturnBtn", modifyReturn);
    layout.member("ModifyErrorTip", modifyErrorTip);
    layout.member("PassportNode3", modifyPage);
    for (std::size_t i = 0; i < kSecrets; ++i) {
        const std::string name = kSecretNames[i];
        layout.member(name, secrets[i]);
        layout.member(name + "SeeBtn", seeButtons[i]);
        layout.member(name + "SeenIcon", seenIcons[i]);
        layout.member(name + "unSeenIcon", unseenIcons[i]);
    }
    layout.button("onClickPassportOneClickRegisterBtn:", &L::onClickButtonCallBack_PassportOneClickRigisterBtn);
    layout.button("onClickPassportPasswordSeeBtn:", &L::onClickButtonCallBack_PassportPasswordSeeBtn);
    layout.button("onClickRegisterPasswordSeeBtn:", &L::onClickButtonCallBack_RegisterPasswordSeeBtn);
    layout.button("onClickModifyOldPasswordSeeBtn:", &L::onClickButtonCallBack_ModifyOldPasswordSeeBtn);
    layout.button("onClickModifyNewPasswordSeeBtn:", &L::onClickButtonCallBack_ModifyNewPasswordSeeBtn);
    layout.button("onClickModifyNewPasswordAgainSeeBtn:", &L::onClickButtonCallBack_ModifyNewPasswordAgainSeeBtn);
}

void UIPassport::onEnter() {
    UIBaseLayer::onEnter();
    prepare(account, 40, false);
    prepare(registerAccount, 40, false, engine::InputMode::EmailAddress);
    prepare(modifyAccount, 40, false);
    for (EditBox* box : secrets) prepare(box, 12, true);
}

void UIServerList::bind(Binder& layout) {
    layout.member("UIActivityCloseBtn", close);
    layout.member("UIServerListTitle", title);
    layout.member("UIServerListScrollView", pages);
    layout.member("UIServerListScrollView2", servers);
    layout.member("UIServerListProgressBarBack", track);
    layout.member("UIServerListProgressBar", thumb);
    layout.member("UIServerListEnterBtn", enter);
    layout.member("UIServerListCancelBtn", cancel);
}

void UIServerList::onLoaded() {
    for (CustomTableView* table : {pages.get(), servers.get()}) {
        if (!table) continue;
        table->setDelegate(this);
        table->setFillOrder(engine::FillOrder::TopDown);
    }
}

void UIServerListScroll::bind(Binder& layout) {
    layout.member("UIServerListScrollBtn", button);
    layout.member("UIServerListScrollServerNum", number);
    layout.member("UIServerListScrollServerName", name);
    layout.member("UIServerListScrollPlayerIcon", roleIcon);
    layout.member("UIServerListScrollPlayerName", roleName);
    layout.member("UIServerListScrollServerOccupation", occupation);
    layout.member("UIServerListScrollPlayerNode", roleNode);
    layout.member("UIServerListScrollNewIcon", newMark);
    layout.member("UIServerListScrollServerCondition", condition);
    layout.member("UIServerListScrollSelected", selected);
}

void UIServerListButton::bind(Binder& layout) {
    layout.member("UIServerListButtonBtn", button);
}

void UIPlayerInputName::bind(Binder& layout) {
    layout.member("UIPlayerInputNamePlayerIcon", head);
    layout.member("UIPlayerInputNameChangeIconBtn", changeHead);
    layout.member("UIPlayerInputNameDescLabel01", caption);
    layout.member("UIPlayerInputNameInputBox", input);
    layout.member("UIPlayerInputNameDice", dice);
    layout.member("UIPlayerInputNameErrTip1", errorTip);
    layout.member("UIPlayerInputNameErrTip2", hintTip);
    layout.member("UIPlayerInputNameReturnBtn", returnButton);
    layout.member("UIPlayerInputNameConfirmBtn", confirm);
    layout.member("UIPlayerInputNameTitle", title);
}

void UIPlayerInputName::onLoaded() {
    prepare(input, UILoginLogic::kNameCharacters, false, engine::InputMode::SingleLine);
    if (input) {
        input->setDelegate(this);
        input->setLabelDirection(engine::LabelAlignment::Center);
    }
}

// Tapping the box and leaving it without typing keeps the name it had.
void UIPlayerInputName::editBoxEditingDidBegin(EditBox& box) {
    remembered_ = box.text();
    box.setText("");
}

void UIPlayerInputName::editBoxEditingDidEnd(EditBox& box) {
    if (box.text().empty()) box.setText(remembered_);
}

void UIPlayerInputName::editBoxReturn(EditBox& box) {
    if (box.text().size() > kReturnCutFrom) box.setText(RoleName::cut(box.text(), kReturnCutTo));
}

// The box holds six characters at most; what was typed beyond them is said to be too long, in the words of the
// server's own refusal, rather than dropped without a word.
void UIPlayerInputName::editBoxTextCut(EditBox&) {
    if (errorTip) {
        errorTip->setString(Language::GetText(kNameTooLongText));
        errorTip->setVisible(true);
    }
    if (hintTip) hintTip->setVisible(false);
}

void UICreateRole::bind(Binder& layout) {
    layout.member("UICreateRoleTitle2", pageTitle);
    layout.member("UICreateRoleDesclabel01", caption);
    layout.members("UICreateRoleIcon{}", heroes);
    layout.member("UICreateRoleReturnBtn", returnButton);
    layout.member("UICreateRoleEnterBtn", enter);
    layout.member("UICreateRoleOccupationAttack", occupations[0]);
    layout.member("UICreateRoleOccupationHeal", occupations[1]);
    layout.member("UICreateRoleOccupationAssist", occupations[2]);
    layout.member("UICreateRoleOccupationDefence", occupations[3]);
    layout.member("UICreateRoleName", name);
    layout.member("UICreateRoleAvatar", avatar);
    layout.member("UICreateRoleTitle", heroTitle);
    layout.member("UICreateRoleFaction", faction);
    layout.member("UICreateRoleRace", race);
    layout.member("UICreateRoleSexMale", sexes[0]);
    layout.member("UICreateRoleSexFemale", sexes[1]);
    layout.member("UICreateRoleSexUnknown", sexes[2]);
    layout.member("UICreateRoleTalk", talk);
    layout.member("UICreateRoleDesc", desc);
    layout.member("UIMemberMainPlayerQuality", quality);
    layout.members("UICreateRoleMemberSkillIcon{}", skills);
    layout.member("UICreateRoleOccupationDesc", occupationText);
    layout.member("UICreateRoleSexDesc", sexText);
    layout.member("UICreateRoleDesc2", skillCaption);
    layout.member("UICreateRolePreviousBtn", previous);
    layout.member("UICreateRoleNextBtn", next);
    layout.member("UICreateRoleArrowLeftEFF", arrowLeft);
    layout.member("UICreateRoleArrowRightEFF", arrowRight);
}

void UIMovie01_07::bind(Binder& layout) {
    layout.members("UIMovieScene{}", scenes);
    layout.member("UIInstanceLoseNewBtn", lastPictureButton);
    layout.member("UIInstanceLoseTip2Label", tip);
    layout.members("UIInstanceLoseNewAvatar{}", avatars);
    layout.callback("onMovieDone:", &UIMovie01_07::onMovieDone);
}

void UIMovie01_07::onMovieDone(Node*) {
    if (UILoginLogic* owner = logic()) owner->movieEnded();
}

void UIMovie01_07::showLastPicture() {
    if (auto* player = engine::layout::TimelinePlayer::of(this)) player->play(kLastPicture);
}

void UIMovieCloseBtn::bind(Binder& layout) {
    layout.member("UIMovieCloseBtn2", continueButton);
    layout.member("UIMovieCloseBtn", skip);
}

void UIAgreementKR::bind(Binder& layout) {
    layout.member("UIAgreementKRTitle", title);
    layout.member("UIAgreementKRScrollView1", views[0]);
    layout.member("UIAgreementKRScrollView2", views[1]);
    layout.member("UIAgreementKRAgreeBtn1", agreeButtons[0]);
    layout.member("UIAgreementKRAgreeBtn2", agreeButtons[1]);
    layout.member("UIAgreementKRTick1", ticks[0]);
    layout.member("UIAgreementKRTick2", ticks[1]);
    layout.member("UIAgreementKRDescLabel01", agree1);
    layout.member("UIAgreementKRDescLabel02", agree2);
    layout.member("UIAgreementKRDescLabel03", hint);
    layout.member("UIAgreementKREnterBtn", enter);
}

template <int N>
void UIAgreementKRScroll<N>::bind(Binder& layout) {
    layout.member(N == 1 ? "UIAgreementKRScroll1Label" : "UIAgreementKRScroll2Label", label);
}

template <int N>
void UIAgreementKRScroll<N>::onEnter() {
    UIBaseLayer::onEnter();
    if (!label) return;
    this->setContentSize(label->contentSize());
    label->setAnchorPoint({0, 0});
    label->setPosition({0, 0});
}

void UILoginKRBind::bind(Binder& layout) {
    layout.member("UILoginKRBindTitle", title);
    layout.member("UILoginKRFBBindBtn", facebook);
    layout.member("UILoginKRGoogleBindBtn", google);
    layout.member("UILoginKRBindTip", tip);
    layout.member("UILoginKRBindReturnBtn", back);
}

void registerLoginScreens() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UILogin>("UILogin");
        classes.add<UIPassport>("UIPassport");
        classes.add<UIServerList>("UIServerList");
        classes.add<UIServerListScroll>("UIServerListScroll");
        classes.add<UIServerListButton>("UIServerListButton");
        classes.add<UIPlayerInputName>("UIPlayerInputName");
        classes.add<UICreateRole>("UICreateRole");
        classes.add<UIMovie01_07>("UIMovie01_07");
        classes.add<UIMovieCloseBtn>("UIMovieCloseBtn");
        classes.add<UIAgreementKR>("UIAgreementKR");
        classes.add<UIAgreementKRScroll1>("UIAgreementKRScroll1");
        classes.add<UIAgreementKRScroll2>("UIAgreementKRScroll2");
        classes.add<UILoginKRBind>("UILoginKRBind");
    });
}
