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

    Ref<Label> version, versionNumber, regionTitle, notice1, notice2;
    Ref<ControlButton> enter, messengerEnter, visitorEnter, chatEnter, announcement, regionFacebook, regionGoogle,
        regionVisitor;
    Ref<Node> regionPanel;
    Ref<Sprite> background;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIPassport : public Screen<UIPassport, UIPassportLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UIPassport.ccbi";

    // The five password boxes, each with its show-password toggle, in this order.
    enum Secret { kLoginSecret, kRegisterSecret, kOldSecret, kNewSecret, kAgainSecret, kSecrets };
    static constexpr std::array<const char*, kSecrets> kSecretNames = {
        "PassportPassword", "RegisterPassword", "ModifyOldPassword", "ModifyNewPassword", "ModifyNewPasswordAgain"};

    Ref<EditBox> account, registerAccount, modifyAccount;
    std::array<Ref<EditBox>, kSecrets> secrets;
    std::array<Ref<ControlButton>, kSecrets> seeButtons;
    std::array<Ref<Sprite>, kSecrets> seenIcons, unseenIcons;
    Ref<ControlButton> enter, oneClick, registerButton, registerConfirm, registerReturn, modify, findPassword,
        modifyConfirm, modifyReturn;
    Ref<Label> loginCaption, registerCaption, modifyCaption, errorTip, registerErrorTip, modifyErrorTip;
    Ref<Node> loginPage, registerPage, modifyPage;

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

    Ref<ControlButton> close, enter, cancel;
    Ref<Label> title;
    Ref<CustomTableView> pages, servers;
    Ref<engine::NineSliceSprite> track, thumb;

    void bind(Binder& layout);
    void onLoaded() override;
};

// One server of the list: its condition and name, a new server's mark, and the player's role there.
class UIServerListScroll : public Screen<UIServerListScroll, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UIServerListScroll.ccbi";

    Ref<CustomControlButton> button;  // the whole row; its tag is the row's index
    Ref<Label> number, name, roleName;
    Ref<UIPlayerActionClick> roleIcon;
    Ref<Sprite> occupation, newMark, condition;
    Ref<Node> roleNode;
    Ref<engine::NineSliceSprite> selected;

    void bind(Binder& layout);
};

// One page tab of the server list; its tag is the page's index.
class UIServerListButton : public Screen<UIServerListButton, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/UIServerListButton.ccbi";

    Ref<ControlButton> button;

    void bind(Binder& layout);
};

// The name page: the new role's head, its name typed or rolled, and what a name must be.
class UIPlayerInputName : public Screen<UIPlayerInputName, UILoginLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UIPlayerInputName.ccbi";
    // Return cuts a name that an input method let grow past the box's limit, at a character's boundary.
    static constexpr std::size_t kReturnCutFrom = 18;
    static constexpr int kNameTooLongText = 911231;  // the words of the server's refusal of a name too long
    static constexpr std::size_t kReturnCutTo = 24;

    Ref<UIPlayerActionClick> head;
    Ref<EditBox> input;
    Ref<ControlButton> changeHead, dice, returnButton, confirm;
    Ref<Label> title, caption, errorTip, hintTip;

    void bind(Binder& layout);
    void onLoaded() override;

    void editBoxEditingDidBegin(EditBox& box) override;
    void editBoxEditingDidEnd(EditBox& box) override;
    void editBoxReturn(EditBox& box) override;
    void editBoxTextCut(EditBox& box) override;

private:
    std::string remembered_;  // the box's text when editing began
};

class UICreateRole : public Screen<UICreateRole, UILoginLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UICreateRole.ccbi";
    static constexpr std::size_t kHeroes = 4;
    static constexpr std::size_t kSkills = 4;

    Ref<Label> pageTitle, caption, name, heroTitle, faction, race, talk, desc, occupationText, sexText, skillCaption;
    std::array<Ref<UIPlayerActionClick>, kHeroes> heroes;
    std::array<Ref<Sprite>, 4> occupations;
    std::array<Ref<Sprite>, 3> sexes;  // male, female, unknown
    std::array<Ref<UISkillClickWar>, kSkills> skills;
    Ref<Sprite> quality;
    Ref<ControlButton> returnButton, enter, previous, next;
    Ref<engine::NineSliceSprite> avatar;  // a sized picture
    Ref<EFFArrow1Left> arrowLeft;
    Ref<EFFArrow1Right> arrowRight;

    void bind(Binder& layout);
};

// The opening movie's page: its scenes play on a timeline, and its last picture shows the heroes who wait.
class UIMovie01_07 : public Screen<UIMovie01_07, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Movies/UIMovie01-07.ccbi";
    static constexpr const char* kLastPicture = "190072";  // the timeline of the last picture

    std::array<Ref<Node>, 4> scenes;
    Ref<ControlButton> lastPictureButton;  // takes the taps over the last picture, and does nothing with them
    Ref<Label> tip;
    std::array<Ref<Sprite>, 10> avatars;

    void bind(Binder& layout);
    void onMovieDone(Node*);
    void showLastPicture();
};

// The buttons over the movie: skip at any time, continue once the last picture shows.
class UIMovieCloseBtn : public Screen<UIMovieCloseBtn, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Movies/UIMovieCloseBtn.ccbi";

    Ref<ControlButton> continueButton, skip;

    void bind(Binder& layout);
};

// The regional edition's two agreements, each in a scroll view with a tick beside it.
class UIAgreementKR : public Screen<UIAgreementKR, UILoginLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UIAgreementKR.ccbi";

    Ref<Label> title, agree1, agree2, hint;
    std::array<Ref<engine::ScrollView>, 2> views;
    std::array<Ref<ControlButton>, 2> agreeButtons;
    std::array<Ref<Sprite>, 2> ticks;
    Ref<ControlButton> enter;

    void bind(Binder& layout);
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

    Ref<Label> title, tip;
    Ref<ControlButton> facebook, google, back;

    void bind(Binder& layout);
};

void registerLoginScreens();
