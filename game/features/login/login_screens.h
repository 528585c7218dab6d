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
#include "game/ui/screen/binder.h"
#include "game/ui/screen/screen.h"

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
    static constexpr bool kCover = true;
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

class UIServerList : public Screen<UIServerList, UILoginLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UIServerList.ccbi";
    static constexpr std::size_t kPages = 4;
    static constexpr std::size_t kRows = 6;

    Ref<Label> title;
    std::array<Ref<ControlButton>, kPages> pages;
    std::array<Ref<ControlButton>, kRows> rows;
    std::array<Ref<Label>, kRows> rowNames, rowRoles;
    std::array<Ref<Sprite>, kRows> rowSelected;
    std::array<Ref<Sprite>, kRows> rowNew;
    Ref<ControlButton> enter, cancel, close;

    void bind(Binder& layout);
    void onEnter() override;
};

class UIPlayerInputName : public Screen<UIPlayerInputName, UILoginLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UIPlayerInputName.ccbi";

    Ref<EditBox> input;
    Ref<ControlButton> dice, returnButton, confirm;
    Ref<Label> title, caption, errorTip, hintTip;

    void bind(Binder& layout);
    void onEnter() override;
};

class UICreateRole : public Screen<UICreateRole, UILoginLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UICreateRole.ccbi";

    Ref<Label> pageTitle, caption, name, heroTitle, faction, race, talk, desc, occupationText, sexText;
    std::array<Ref<ControlButton>, 4> heroes;
    std::array<Ref<Sprite>, 4> occupations;
    std::array<Ref<Sprite>, 3> sexes;  // male, female, unknown
    Ref<ControlButton> returnButton, enter, previous, next;
    Ref<engine::NineSliceSprite> avatar;  // a sized picture

    void bind(Binder& layout);
    void onEnter() override;
};

// The opening movie's page: its scenes play on a timeline that ends by offering the continue button.
class UIMovie01_07 : public Screen<UIMovie01_07, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Movies/UIMovie01-07.ccbi";

    std::array<Ref<Node>, 4> scenes;
    Ref<ControlButton> continueButton;

    void bind(Binder& layout);
    void onMovieDone(Node*);
};

class UIMovieCloseBtn : public Screen<UIMovieCloseBtn, UILoginLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Movies/UIMovieCloseBtn.ccbi";

    Ref<ControlButton> skip;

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
    void onEnter() override;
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
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Login/UILoginKRBind.ccbi";

    Ref<Label> title, tip;
    Ref<ControlButton> facebook, google, back;

    void bind(Binder& layout);
    void onEnter() override;
};

void registerLoginScreens();
