// The own-account window's controller: log in, one-click registration and registration through the gateway.
#pragma once

#include <json/value.h>

#include "game/ui/screen/base_logic.h"

class UIPassport;

class UIPassportLogic : public Controller<UIPassportLogic> {
public:
    static constexpr const char* kLoginTag = "my_playerlogin_url";
    static constexpr const char* kAutoRegisterTag = "my_autoregister_url";
    static constexpr const char* kRegisterTag = "my_playerregister_url";

    static constexpr auto events() {
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &UIPassportLogic::onClose),
                          onEvent(Events::CE_PASSPORT_SHOW, &UIPassportLogic::onOpen),
                          onEvent(Events::CE_PASSPORT_HIDE, &UIPassportLogic::onClose));
    }
    UIPassportLogic();
    ~UIPassportLogic() override;

    Events::EVENT_EXE onOpen(Events::EventInfo&);
    Events::EVENT_EXE onClose(Events::EventInfo&);

    void onClickButtonCallBack_PassportEnterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_PassportOneClickRigisterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_PassportRegisterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_RegisterConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_RegisterReturnBtn(engine::Object*, engine::ControlEvent);

    // The reply rules of the own-account requests, by tag.
    void onReply(const std::string& tag, bool ok, const Json::Value& body);
    UIPassport* window() const { return window_; }

private:
    void login();
    void showLogin();
    void showRegister();
    void reloadAccount();
    void request(const std::string& url, const char* tag);

    engine::Ref<UIPassport> window_;
};
