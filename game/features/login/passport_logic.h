// The own-account window's controller: log in, one-click registration, registration and the password change through
// the gateway, and the show-password toggles.
#pragma once

#include <json/value.h>

#include <array>

#include "game/ui/screen/base_logic.h"

class UIPassport;
namespace engine {
class EditBox;
class Label;
}

class UIPassportLogic : public Controller<UIPassportLogic> {
public:
    static constexpr const char* kLoginTag = "my_playerlogin_url";
    static constexpr const char* kAutoRegisterTag = "my_autoregister_url";
    static constexpr const char* kRegisterTag = "my_playerregister_url";
    static constexpr const char* kModifyTag = "my_playermodifypassword_url";

    static constexpr auto events() {
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &UIPassportLogic::closeUI),
                          onEvent(Events::CE_PASSPORT_SHOW, &UIPassportLogic::openUI),
                          onEvent(Events::CE_PASSPORT_HIDE, &UIPassportLogic::closeUI));
    }
    UIPassportLogic();
    ~UIPassportLogic() override;

    Events::EVENT_EXE openUI(Events::EventInfo&);
    Events::EVENT_EXE closeUI(Events::EventInfo&);

    void onClickButtonCallBack_PassportEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_PassportOneClickRigisterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_PassportRegisterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_RegisterConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_RegisterReturnBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_PassportModifyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_PassportFindPasswordBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_ModifyConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_ModifyReturnBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_PassportPasswordSeeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_RegisterPasswordSeeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_ModifyOldPasswordSeeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_ModifyNewPasswordSeeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_ModifyNewPasswordAgainSeeBtn(engine::Object*, engine::ControlEvent);

    // The reply rules of the own-account requests, by tag.
    void onReply(const std::string& tag, bool ok, const Json::Value& body);
    UIPassport* window() const { return window_; }

private:
    void login();
    void oneClickRegister();
    void handRegister();
    void passwordModify();
    void showLogin();
    void showRegister();
    void showResetPassword();
    void showRegisterHint();
    void showPages(int page);
    void reloadAccountAndPassword();
    void toggleSee(std::size_t box);
    // Each password box shows its letters when its flag is set, and its toggle shows the matching eye.
    void refreshSeePassword();
    void showError(engine::Label* label, const std::string& text);
    void request(const std::string& url, const char* tag);

    engine::Ref<UIPassport> window_;
    // Kept while the window comes and goes.
    std::array<bool, 5> seePassword_{};
    bool toldLost_ = false;  // the unreadable saved account has been reported
};
