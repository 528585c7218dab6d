/*
 * Ties the login screens' controls to the names in their layouts and sets up edit boxes, tables
 * and panels once they exist. Bind functions handle what the headers' Member fields do not: arrays
 * with irregular names and callbacks with their own spelling. onLoaded and onEnter then apply
 * limits, input flags and delegates. Taps and the movie's end are passed on to the logic classes.
 * registerLoginScreens gives the layout loader the classes and has to run before a layout that
 * names them is loaded.
 */
#include "game/features/login/login_screens.h"

#include "engine/layout/timeline_player.h"
#include "game/core/text/language.h"
#include "game/features/login/role_name.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"

namespace {

// Passwords are masked, and no box takes more than its limit, in characters.
void prepare(EditBox* box, int maxLength, bool password, engine::InputMode mode = engine::InputMode::Any) {
    // A layout may lack the box, so null is accepted here and callers can pass their members
    // unchecked.
    if (!box) return;
    box->setMaxLength(maxLength);
    box->setInputMode(mode);
    if (password) box->setInputFlag(engine::InputFlag::Password);
}

}  // namespace

// Entering hides the visitor button and both notices, so code that wants them shown has to do so
// afterwards, as LoginScene::onEnter does by calling showPlatformButtons after the base onEnter.
void UILogin::onEnter() {
    UIBaseLayer::onEnter();
    if (visitorEnter) visitorEnter->setVisible(false);
    if (notice1) notice1->setVisible(false);
    if (notice2) notice2->setVisible(false);
}

void UIPassport::bind(Binder& layout) {
    using L = UIPassportLogic;
    // Four controls hang on one stem: for i = 0 these are PassportPassword,
    // PassportPasswordSeeBtn, PassportPasswordSeenIcon and PassportPasswordunSeenIcon, the last
    // with a small u.
    for (std::size_t i = 0; i < kSecrets; ++i) {
        const std::string name = kSecretNames[i];
        layout.member(name, secrets[i]);
        layout.member(name + "SeeBtn", seeButtons[i]);
        layout.member(name + "SeenIcon", seenIcons[i]);
        layout.member(name + "unSeenIcon", unseenIcons[i]);
    }
    // The layout's callback says Register where the handler and the button's member say Rigister,
    // so the two are joined by hand.
    layout.button("onClickPassportOneClickRegisterBtn:", &L::onClickButtonCallBack_PassportOneClickRigisterBtn);
}

// The numbers passed by these five handlers are positions in UIPassport::Secret, from 0 for
// kLoginSecret to 4 for kAgainSecret; reordering the enum means changing them too.
ON_CLICK(UIPassportLogic, PassportPasswordSeeBtn) {
    toggleSee(0);
}

ON_CLICK(UIPassportLogic, RegisterPasswordSeeBtn) {
    toggleSee(1);
}

ON_CLICK(UIPassportLogic, ModifyOldPasswordSeeBtn) {
    toggleSee(2);
}

ON_CLICK(UIPassportLogic, ModifyNewPasswordSeeBtn) {
    toggleSee(3);
}

ON_CLICK(UIPassportLogic, ModifyNewPasswordAgainSeeBtn) {
    toggleSee(4);
}

void UIPassport::onEnter() {
    UIBaseLayer::onEnter();
    prepare(account, 40, false);
    prepare(registerAccount, 40, false, engine::InputMode::EmailAddress);
    prepare(modifyAccount, 40, false);
    // The limit of 12 is the upper end of the password rule. Boxes start masked here, and
    // refreshSeePassword in the logic changes the flag later.
    for (EditBox* box : secrets) {
        prepare(box, 12, true);
        if (box) box->setDelegate(this);
    }
}

void UIServerList::onLoaded() {
    for (CustomTableView* table : {pages.get(), servers.get()}) {
        if (!table) continue;
        table->setDelegate(this);
        table->setFillOrder(engine::FillOrder::TopDown);
    }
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

// A name the player deletes on purpose comes back as well, since an empty box is the sole test.
void UIPlayerInputName::editBoxEditingDidEnd(EditBox& box) {
    if (box.text().empty()) box.setText(remembered_);
}

void UIPlayerInputName::editBoxReturn(EditBox& box) {
    if (box.text().size() > kReturnCutFrom) box.setText(RoleName::cut(box.text(), kReturnCutTo));
}

// These sprites are named by word, not by number, so they are bound one by one; the slot decides
// which index means which occupation or sex.
void UICreateRole::bind(Binder& layout) {
    layout.member("UICreateRoleOccupationAttack", occupations[0]);
    layout.member("UICreateRoleOccupationHeal", occupations[1]);
    layout.member("UICreateRoleOccupationAssist", occupations[2]);
    layout.member("UICreateRoleOccupationDefence", occupations[3]);
    layout.member("UICreateRoleSexMale", sexes[0]);
    layout.member("UICreateRoleSexFemale", sexes[1]);
    layout.member("UICreateRoleSexUnknown", sexes[2]);
}

void UIMovie01_07::bind(Binder& layout) {
    layout.callback("onMovieDone:", &UIMovie01_07::onMovieDone);
}

void UIMovie01_07::onMovieDone(Node*) {
    if (UILoginLogic* owner = logic()) owner->movieEnded();
}

void UIMovie01_07::showLastPicture() {
    if (auto* player = engine::layout::TimelinePlayer::of(this)) player->play(kLastPicture);
}

template <int N>
void UIAgreementKRScroll<N>::bind(Binder& layout) {
    layout.member(N == 1 ? "UIAgreementKRScroll1Label" : "UIAgreementKRScroll2Label", label);
}

template <int N>
void UIAgreementKRScroll<N>::onEnter() {
    UIBaseLayer::onEnter();
    if (!label) return;
    // The panel takes the text's size, and the label sits with its lower left corner at the
    // origin, so the two cover the same area. The this-> is needed because the base class depends
    // on N.
    this->setContentSize(label->contentSize());
    label->setAnchorPoint({0, 0});
    label->setPosition({0, 0});
}

// The agreement panels' template bodies are in this source, so naming both here is what
// instantiates them. A key may differ from the class name: UIMovie01-07 has a hyphen, which C++
// does not allow.
void registerLoginScreens() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UILogin>("UILogin");
        classes.add<UIPassport>("UIPassport");
        classes.add<UIServerList>("UIServerList");
        classes.add<UIServerListScroll>("UIServerListScroll");
        classes.add<UIServerListButton>("UIServerListButton");
        classes.add<UIPlayerInputName>("UIPlayerInputName");
        classes.add<UICreateRole>("UICreateRole");
        classes.add<UIMovie01_07>("UIMovie01-07");
        classes.add<UIMovieCloseBtn>("UIMovieCloseBtn");
        classes.add<UIAgreementKR>("UIAgreementKR");
        classes.add<UIAgreementKRScroll1>("UIAgreementKRScroll1");
        classes.add<UIAgreementKRScroll2>("UIAgreementKRScroll2");
        classes.add<UILoginKRBind>("UILoginKRBind");
    });
}
