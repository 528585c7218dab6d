// The screens of the login scene: the login layer, the own-account window, the server list and the role pages.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/passport_logic.h"
#include "game/ui/effects/effect_layers.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/screen/binder.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

using engine::ControlButton;
using engine::EditBox;
using engine::Label;
using engine::Node;
using engine::Ref;
using engine::Sprite;

class UILogin : public Screen<UILogin, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UILogin.ccbi";

    Member<Label> version{this, "UILoginGameVersion"};
    Member<Label> versionNumber{this, "UILoginGameVersionNum"};
    Member<Label> regionTitle{this, "UILoginKRNodeTitle"};
    Member<Label> notice1{this, "UILoginBanShuTips1"};
    Member<Label> notice2{this, "UILoginBanShuTips2"};
    Member<ControlButton> enter{this, "UILoginEnterBtn"};
    Member<ControlButton> messengerEnter{this, "UILoginZBEnterBtn"};
    Member<ControlButton> visitorEnter{this, "UILoginYouKeEnterBtn"};
    Member<ControlButton> chatEnter{this, "UILoginChirPaEnterBtn"};
    Member<ControlButton> announcement{this, "UILoginAnnouncementBtn"};
    Member<ControlButton> regionFacebook{this, "UILoginKRFBBtn"};
    Member<ControlButton> regionGoogle{this, "UILoginKRGoogleBtn"};
    Member<ControlButton> regionVisitor{this, "UILoginKRVisitorBtn"};
    Member<Node> regionPanel{this, "UILoginKRNode"};
    Member<Sprite> background{this, "UILoginBackImage"};

    void onEnter() override;
};

class UIPassport : public Screen<UIPassport, UIPassportLogic>, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UIPassport.ccbi";

    // The five password boxes, each with its show-password toggle, in this order.
    enum Secret { kLoginSecret, kRegisterSecret, kOldSecret, kNewSecret, kAgainSecret, kSecrets };
    static constexpr std::array<const char*, kSecrets> kSecretNames = {
        "PassportPassword", "RegisterPassword", "ModifyOldPassword", "ModifyNewPassword", "ModifyNewPasswordAgain"};

    Member<EditBox> account{this, "PassportAccount"};
    Member<EditBox> registerAccount{this, "RegisterAccount"};
    Member<EditBox> modifyAccount{this, "ModifyAccount"};
    std::array<Ref<EditBox>, kSecrets> secrets;
    std::array<Ref<ControlButton>, kSecrets> seeButtons;
    std::array<Ref<Sprite>, kSecrets> seenIcons;
    std::array<Ref<Sprite>, kSecrets> unseenIcons;
    Member<ControlButton> enter{this, "PassportEnterBtn"};
    Member<ControlButton> oneClick{this, "PassportOneClickRigisterBtn"};
    Member<ControlButton> registerButton{this, "PassportRegisterBtn"};
    Member<ControlButton> registerConfirm{this, "RegisterConfirmBtn"};
    Member<ControlButton> registerReturn{this, "RegisterReturnBtn"};
    Member<ControlButton> modify{this, "PassportModifyBtn"};
    Member<ControlButton> findPassword{this, "PassportFindPasswordBtn"};
    Member<ControlButton> modifyConfirm{this, "ModifyConfirmBtn"};
    Member<ControlButton> modifyReturn{this, "ModifyReturnBtn"};
    Member<Label> loginCaption{this, "UIPassportDescLabel01"};
    Member<Label> registerCaption{this, "UIPassportDescLabel02"};
    Member<Label> modifyCaption{this, "UIPassportDescLabel03"};
    Member<Label> errorTip{this, "ErrorTip"};
    Member<Label> registerErrorTip{this, "RigisterErrorTip"};
    Member<Label> modifyErrorTip{this, "ModifyErrorTip"};
    Member<Node> loginPage{this, "PassportNode1"};
    Member<Node> registerPage{this, "PassportNode2"};
    Member<Node> modifyPage{this, "PassportNode3"};

    EditBox* password() const { return secrets[kLoginSecret]; }
    EditBox* registerPassword() const { return secrets[kRegisterSecret]; }

    void bind(Binder& layout);
    void onEnter() override;
};

// The server list: page tabs down the left, the servers of the chosen page beside them. The logic binds both
// tables; a row is chosen by its own button, never by a tap on the table.
class UIServerList : public Screen<UIServerList, UILoginLogic>, public engine::TableViewDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UIServerList.ccbi";

    Member<ControlButton> close{this, "UIActivityCloseBtn"};
    Member<ControlButton> enter{this, "UIServerListEnterBtn"};
    Member<ControlButton> cancel{this, "UIServerListCancelBtn"};
    Member<Label> title{this, "UIServerListTitle"};
    Member<CustomTableView> pages{this, "UIServerListScrollView"};
    Member<CustomTableView> servers{this, "UIServerListScrollView2"};
    Member<engine::NineSliceSprite> track{this, "UIServerListProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIServerListProgressBar"};

    void onLoaded() override;
};

// One server of the list: its condition and name, a new server's mark, and the player's role there.
class UIServerListScroll : public Screen<UIServerListScroll, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UIServerListScroll.ccbi";

    Member<CustomControlButton> button{this, "UIServerListScrollBtn"};  // the whole row; its tag is the row's index
    Member<Label> number{this, "UIServerListScrollServerNum"};
    Member<Label> name{this, "UIServerListScrollServerName"};
    Member<Label> roleName{this, "UIServerListScrollPlayerName"};
    Member<UIPlayerActionClick> roleIcon{this, "UIServerListScrollPlayerIcon"};
    Member<Sprite> occupation{this, "UIServerListScrollServerOccupation"};
    Member<Sprite> newMark{this, "UIServerListScrollNewIcon"};
    Member<Sprite> condition{this, "UIServerListScrollServerCondition"};
    Member<Node> roleNode{this, "UIServerListScrollPlayerNode"};
    Member<engine::NineSliceSprite> selected{this, "UIServerListScrollSelected"};
};

// One page tab of the server list; its tag is the page's index.
class UIServerListButton : public Screen<UIServerListButton, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UIServerListButton.ccbi";

    Member<ControlButton> button{this, "UIServerListButtonBtn"};
};

// The name page: the new role's head, its name typed or rolled, and what a name must be.
class UIPlayerInputName : public Screen<UIPlayerInputName, UILoginLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UIPlayerInputName.ccbi";
    // Return cuts a name that an input method let grow past the box's limit, at a character's boundary.
    static constexpr std::size_t kReturnCutFrom = 18;
    static constexpr std::size_t kReturnCutTo = 24;

    Member<UIPlayerActionClick> head{this, "UIPlayerInputNamePlayerIcon"};
    Member<EditBox> input{this, "UIPlayerInputNameInputBox"};
    Member<ControlButton> changeHead{this, "UIPlayerInputNameChangeIconBtn"};
    Member<ControlButton> dice{this, "UIPlayerInputNameDice"};
    Member<ControlButton> returnButton{this, "UIPlayerInputNameReturnBtn"};
    Member<ControlButton> confirm{this, "UIPlayerInputNameConfirmBtn"};
    Member<Label> title{this, "UIPlayerInputNameTitle"};
    Member<Label> caption{this, "UIPlayerInputNameDescLabel01"};
    Member<Label> errorTip{this, "UIPlayerInputNameErrTip1"};
    Member<Label> hintTip{this, "UIPlayerInputNameErrTip2"};

    void onLoaded() override;

    void editBoxEditingDidBegin(EditBox& box) override;
    void editBoxEditingDidEnd(EditBox& box) override;
    void editBoxReturn(EditBox& box) override;

private:
    std::string remembered_;  // the box's text when editing began
};

class UICreateRole : public Screen<UICreateRole, UILoginLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UICreateRole.ccbi";
    static constexpr std::size_t kHeroes = 4;
    static constexpr std::size_t kSkills = 4;

    Member<Label> pageTitle{this, "UICreateRoleTitle2"};
    Member<Label> caption{this, "UICreateRoleDesclabel01"};
    Member<Label> name{this, "UICreateRoleName"};
    Member<Label> heroTitle{this, "UICreateRoleTitle"};
    Member<Label> faction{this, "UICreateRoleFaction"};
    Member<Label> race{this, "UICreateRoleRace"};
    Member<Label> talk{this, "UICreateRoleTalk"};
    Member<Label> desc{this, "UICreateRoleDesc"};
    Member<Label> occupationText{this, "UICreateRoleOccupationDesc"};
    Member<Label> sexText{this, "UICreateRoleSexDesc"};
    Member<Label> skillCaption{this, "UICreateRoleDesc2"};
    Members<UIPlayerActionClick, kHeroes> heroes{this, "UICreateRoleIcon{}"};
    std::array<Ref<Sprite>, 4> occupations;
    std::array<Ref<Sprite>, 3> sexes;  // male, female, unknown
    Members<UISkillClickWar, kSkills> skills{this, "UICreateRoleMemberSkillIcon{}"};
    Member<Sprite> quality{this, "UIMemberMainPlayerQuality"};
    Member<ControlButton> returnButton{this, "UICreateRoleReturnBtn"};
    Member<ControlButton> enter{this, "UICreateRoleEnterBtn"};
    Member<ControlButton> previous{this, "UICreateRolePreviousBtn"};
    Member<ControlButton> next{this, "UICreateRoleNextBtn"};
    Member<engine::NineSliceSprite> avatar{this, "UICreateRoleAvatar"};  // a sized picture
    Member<EFFArrow1Left> arrowLeft{this, "UICreateRoleArrowLeftEFF"};
    Member<EFFArrow1Right> arrowRight{this, "UICreateRoleArrowRightEFF"};

    void bind(Binder& layout);
};

// The opening movie's page: its scenes play on a timeline, and its last picture shows the heroes who wait.
class UIMovie01_07 : public Screen<UIMovie01_07, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Movies/UIMovie01-07.ccbi";
    static constexpr const char* kLastPicture = "190072";  // the timeline of the last picture

    Members<Node, 4> scenes{this, "UIMovieScene{}"};
    // Takes the taps over the last picture, and does nothing with them.
    Member<ControlButton> lastPictureButton{this, "UIInstanceLoseNewBtn"};
    Member<Label> tip{this, "UIInstanceLoseTip2Label"};
    Members<Sprite, 10> avatars{this, "UIInstanceLoseNewAvatar{}"};

    void bind(Binder& layout);
    void onMovieDone(Node*);
    void showLastPicture();
};

// The buttons over the movie: skip at any time, continue once the last picture shows.
class UIMovieCloseBtn : public Screen<UIMovieCloseBtn, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Movies/UIMovieCloseBtn.ccbi";

    Member<ControlButton> continueButton{this, "UIMovieCloseBtn2"};
    Member<ControlButton> skip{this, "UIMovieCloseBtn"};
};

// The regional edition's two agreements, each in a scroll view with a tick beside it.
class UIAgreementKR : public Screen<UIAgreementKR, UILoginLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UIAgreementKR.ccbi";

    Member<Label> title{this, "UIAgreementKRTitle"};
    Member<Label> agree1{this, "UIAgreementKRDescLabel01"};
    Member<Label> agree2{this, "UIAgreementKRDescLabel02"};
    Member<Label> hint{this, "UIAgreementKRDescLabel03"};
    Members<engine::ScrollView, 2> views{this, "UIAgreementKRScrollView{}"};
    Members<ControlButton, 2> agreeButtons{this, "UIAgreementKRAgreeBtn{}"};
    Members<Sprite, 2> ticks{this, "UIAgreementKRTick{}"};
    Member<ControlButton> enter{this, "UIAgreementKREnterBtn"};
};

// The text panel inside an agreement's scroll view; its size is its text's.
template <int N>
class UIAgreementKRScroll : public Screen<UIAgreementKRScroll<N>> {
public:
    Ref<Label> label;

    void bind(Binder& layout);
    void onEnter() override;
};
using UIAgreementKRScroll1 = UIAgreementKRScroll<1>;
using UIAgreementKRScroll2 = UIAgreementKRScroll<2>;

// Binding a visitor's account to a platform account.
class UILoginKRBind : public Screen<UILoginKRBind, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UILoginKRBind.ccbi";

    Member<Label> title{this, "UILoginKRBindTitle"};
    Member<Label> tip{this, "UILoginKRBindTip"};
    Member<ControlButton> facebook{this, "UILoginKRFBBindBtn"};
    Member<ControlButton> google{this, "UILoginKRGoogleBindBtn"};
    Member<ControlButton> back{this, "UILoginKRBindReturnBtn"};
};

void registerLoginScreens();
