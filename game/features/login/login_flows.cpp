// The gateway login of each platform type, up to the server list.
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/host/device.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"
#include "game/core/utils/json.h"
#include "game/data/model/data_manager.h"
#include "game/features/login/gateway.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/login_screens.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/tips.h"

namespace {

int platformType() {
    return ConfigData::getInstance()->getPlatformType();
}

std::string deviceId() {
    return Utils::getDeviceId();
}

// The fallback keeps this URL value from ever being empty.
std::string deviceInfo() {
    std::string info = Utils::getDeviceinfo();
    return info.empty() ? std::string("no") : info;
}

std::string channelId() {
    std::string id = UtilJNI::getChannelId();
    return id.empty() ? std::string("11001") : id;
}

// Platform types 2, 3 and 4 share the regional panel and own-account handling.
bool regional() {
    const int type = platformType();
    return type >= 2 && type <= 4;
}

// Empty text shows nothing, so callers may pass a server's message on unchecked.
void tip(const std::string& text) {
    if (!text.empty()) UITips1::createAndShow(text);
}

}  // namespace

UILoginLogic::UILoginLogic() = default;

void UILoginLogic::setUILogin(UILogin* layer) {
    login_ = layer;
}

UILogin* UILoginLogic::loginLayer() const {
    return login_;
}

UILoginLogic::~UILoginLogic() {
    // The delayed calls capture a bare this, so none may stay scheduled once the controller is
    // gone.
    engine::Scheduler::instance().unscheduleAll(this);
    UITipsWaiting::hideUI();
    UITips4::hideUI();  // its answers call this controller, which it does not hold
    // So do the windows it put on the scene rather than on its own layer, which goes with it anyway.
    engine::Node* const windows[] = {serverList_.get(), movie_.get(), movieButtons_.get()};
    for (engine::Node* window : windows) {
        if (window) window->removeFromParent();
    }
}

// The callback holds a reference, so the controller lives at least until the reply has been
// handled, even if its scene is left meanwhile. The tag is copied into a string for the same
// reason: it is read only when the reply arrives.
void UILoginLogic::request(const std::string& url, const char* tag, bool wait) {
    engine::Ref<UILoginLogic> self(this);
    Gateway::get(url, tag, wait,
                 [self, tag = std::string(tag)](bool ok, const Json::Value& body) { self->onReply(tag, ok, body); });
}

// Visitor login: a saved account goes straight to myLogin, anything else asks the gateway for a
// new account. That reply comes back through onReply, which saves the account and then calls
// myLogin itself.
void UILoginLogic::youKe() {
    const Gateway::SavedAccount saved = Gateway::savedAccount();
    if (saved.present) {
        myLogin(saved.name, saved.password);
        return;
    }
    // The visitor who played before is told why the game starts over with a new account.
    if (saved.lost) tip(Language::GetText(Gateway::kTextVisitorLost));
    myRegister();
}

void UILoginLogic::myRegister() {
    const std::string format = ConfigData::getInstance()->getMyAutoRegisterUrl();
    // fill works by position, so the order of the values here, as in the other login methods, must
    // match the order of the "%s" marks in the configured format.
    request(Gateway::fill(format, {deviceId(), deviceInfo(), channelId()}), UIPassportLogic::kAutoRegisterTag, true);
}

void UILoginLogic::myLogin(const std::string& name, const std::string& password) {
    // Kept until the reply, because onReply saves these two values once the gateway has accepted
    // them. A second call before then replaces them.
    my_loginname = name;
    my_password = password;
    const std::string format = ConfigData::getInstance()->getMyPlayerLoginUrl();
    request(Gateway::fill(format, {name, password, channelId(), Utils::getVersion()}), UIPassportLogic::kLoginTag,
            true);
}

// Types 1 and 7 send the same eight values to different URLs. For other types the format stays
// empty and no request goes out.
void UILoginLogic::qvLogin() {
    auto* config = ConfigData::getInstance();
    std::string format;
    if (platformType() == 1) format = config->getQVPlayerLoginUrl();
    if (platformType() == 7) format = config->getQVDanJiPlayerLoginUrl();
    if (format.empty()) return;
    request(Gateway::fill(format, {qv_openid, qv_openkey, qv_qvtype, qv_istest, deviceId(), deviceInfo(), channelId(),
                                   Utils::getVersion()}),
            "qv_playerlogin_url", true);
}

// Shares its reply tag with jqLogin, yijieLogin and otherLogin, so onReply treats the four alike.
// None of them asks for the waiting layer.
void UILoginLogic::vantoLogin(const std::string& username) {
    const std::string format = ConfigData::getInstance()->getVantoPlayerLoginUrl();
    request(Gateway::fill(format, {username, deviceId(), deviceInfo(), channelId(), Utils::getVersion()}),
            "other_playerlogin_url", false);
}

// Unlike vantoLogin, the channel goes first here and no version is sent.
void UILoginLogic::pmqzLogin(const std::string& accountId, const std::string& token) {
    const std::string format = ConfigData::getInstance()->getPMQZPlayerLoginUrl();
    request(Gateway::fill(format, {channelId(), accountId, token, deviceId(), deviceInfo()}), "pmqz_playerlogin_url",
            false);
}

void UILoginLogic::jqLogin() {
    const std::string format = ConfigData::getInstance()->getJqPlayerLoginUrl();
    request(Gateway::fill(format, {Gateway::kEditionCode, game_login_parameter_1, deviceId(), deviceInfo(), channelId(),
                                   Utils::getVersion()}),
            "other_playerlogin_url", false);
}

// The login parameters do not go in numeric order: 1 is the second value, 0 the fifth and 2 the
// sixth.
void UILoginLogic::yijieLogin() {
    const std::string format = ConfigData::getInstance()->getYiJieLoginUrl();
    request(Gateway::fill(format, {channelId(), game_login_parameter_1, deviceId(), deviceInfo(),
                                   game_login_parameter_0, game_login_parameter_2, Utils::getVersion()}),
            "other_playerlogin_url", false);
}

void UILoginLogic::otherLogin() {
    const std::string format = ConfigData::getInstance()->getOtherPlayerLoginUrl();
    request(Gateway::fill(format, {channelId(), Utils::getVersion(), game_login_parameter_0, game_login_parameter_1,
                                   game_login_parameter_2, game_login_parameter_3}),
            "other_playerlogin_url", false);
}

void UILoginLogic::sendGongGao() {
    const std::string format = ConfigData::getInstance()->getNoticeUrl();
    request(Gateway::fill(format, {Utils::getVersion(), channelId()}), "notice_url", true);
}

namespace {

// The payload carries the addresses of the strings, not copies, so they must outlive the handling
// of the event. The callers pass members of the controller.
void raiseNotice(const std::string& title, const std::string& content) {
    Events::raise(Events::AfficheShow{.title = &title, .content = &content});
}

}  // namespace

// Every reply to request ends here, and the tag picks the branch: the notice, the creation of an
// account, the own-account login, or one of the platform logins. A tag that fits no branch is
// dropped without a message.
void UILoginLogic::onReply(const std::string& tag, bool ok, const Json::Value& body) {
    // A login that got no answer may be tried again from the regional panel.
    if (!ok) {
        if (regional()) showUILoginKR();
        return;
    }
    // A body that does not read is no answer at all.
    if (!body.isObject()) return;
    if (tag == "notice_url") {
        DataManager* data = DataManager::getInstance();
        data->setIsNoticeReturnByServer(Utils::jsonNumber(body, "ret") == Gateway::kOk);
        if (!data->getIsNoticeReturnByServer()) return;
        // Both texts are kept even if the notice does not open now, since the announcement button
        // shows them later.
        noticeContent_ = Utils::jsonText(body, "content");
        noticeTitle_ = Utils::jsonText(body, "title");
        // The notice opens by itself only if both texts are there, the player has not just
        // switched accounts, and it has not been opened this way before.
        if (!noticeContent_.empty() && !noticeTitle_.empty() && !data->getAnnOccurFromSwithAccount() &&
            !data->getIsShowNoticeLogin()) {
            // Set before the event is raised, so a further notice reply finds it and does not open
            // the notice again.
            data->setIsShowNoticeLogin(true);
            data->setAnnContent(noticeContent_);
            data->setAnnTitle(noticeTitle_);
            raiseNotice(noticeTitle_, noticeContent_);
        }
        return;
    }
    const long long ret = Utils::jsonNumber(body, "ret");
    const int type = platformType();
    const bool ownAccountHere = regional() || type == 7;
    // A refused visitor's account leaves the regional panel up again, or the player would have no way on.
    if (ownAccountHere && tag == UIPassportLogic::kAutoRegisterTag) {
        if (ret != Gateway::kOk) {
            // A code of -3 gets the text for a taken name; any other code except 0 gets the
            // general refusal.
            tip(Language::GetText(ret == Gateway::kNameTaken ? Gateway::kTextNameTaken : Gateway::kTextRefused));
            if (regional()) showUILoginKR();
            return;
        }
        const std::string name = Utils::jsonText(body, "loginname");
        const std::string password = Utils::jsonText(body, "password");
        // Saved before the login is tried, so if that login fails, the next visitor login can use
        // this account instead of creating another.
        Gateway::saveAccount(name, password);
        myLogin(name, password);
        return;
    }
    if (ownAccountHere && tag == UIPassportLogic::kLoginTag) {
        if (ret != Gateway::kOk) {
            tip(Utils::jsonText(body, "loginmsg"));
            if (regional()) showUILoginKR();
            return;
        }
        // Saved only after the gateway has accepted the pair, so a refused name or password does
        // not replace the kept account.
        Gateway::saveAccount(my_loginname, my_password);
        Gateway::readLoginSuccess(body);
        return;
    }
    // The platform logins differ only in their requests. From here on a refusal shows the server's
    // message, and a success fills the server list.
    if (tag == "qv_playerlogin_url" || tag == "other_playerlogin_url" || tag == "pmqz_playerlogin_url") {
        if (ret != Gateway::kOk) {
            tip(Utils::jsonText(body, "loginmsg"));
            if (regional()) showUILoginKR();
            return;
        }
        // A refusal returns above, so the pending binding survives it and the next successful
        // platform login completes it. Clearing the flag keeps later logins from touching the
        // saved account again.
        if (bindPending_ && regional()) {
            bindPending_ = false;
            Gateway::saveAccount("", "");
        }
        Gateway::readLoginSuccess(body);
    }
}

// Serves both CE_PLATFORM_LOGIN_READY and CE_PLATFORM_LOGIN_START, the event autoLogin raises. The
// visitor marker is read when the delayed call runs, not when the event arrives.
Events::EVENT_EXE UILoginLogic::onPlatformReady(Events::EventInfo&) {
    engine::Scheduler::instance().scheduleOnce(this, "qvLogin", 0.01f, [this] {
        if (qv_pfkey != Gateway::kVisitorMarker) {
            qvLogin();
        } else {
            youKe();
        }
    });
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILoginLogic::onOtherLogin(Events::EventInfo&) {
    otherLogin();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILoginLogic::onSdkLogin(Events::EventInfo&) {
    yijieLogin();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILoginLogic::onChannelLogin(Events::EventInfo&) {
    if (platformType() == 6) {
        // The user name is read inside the delayed call, so it is the value current at that
        // moment.
        engine::Scheduler::instance().scheduleOnce(this, "vantoLoginNew", 0.01f,
                                                   [this] { vantoLogin(game_login_parameter_0); });
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UILoginLogic::onChannelLoginNamed(Events::EventInfo& info) {
    // The channel's own screen may have stopped the frames, as a platform's login result may.
    if (LoginResults::hooks().restartAnimation) LoginResults::hooks().restartAnimation();
    const auto login = Events::payloadOf<Events::ChannelLogin>(info);
    // The name in the payload wins; without one, the first login parameter is used. Unlike
    // onChannelLogin, this sends at once and for any platform type.
    vantoLogin(login && login->name ? *login->name.object : game_login_parameter_0);
    return Events::EVENT_EXE_DONE;
}

// The first close on types 5 and 6 schedules a press of the enter button. Each close, the first
// included, also goes on to onChannelLogin, which acts only for type 6, so there the first close
// schedules two calls under different keys.
Events::EVENT_EXE UILoginLogic::onAfficheClosed(Events::EventInfo& info) {
    const int type = platformType();
    if (afficheOnce_ && (type == 5 || type == 6)) {
        // Cleared at scheduling time, so a second close before the delayed call runs does not
        // press the button again.
        afficheOnce_ = false;
        engine::Scheduler::instance().scheduleOnce(this, "vantoLogin", 0.01f,
                                                   [this] { onClickButtonCallBack_UILoginEnterBtn(nullptr, {}); });
    }
    return onChannelLogin(info);
}

Events::EVENT_EXE UILoginLogic::onShowPrompt(Events::EventInfo& info) {
    const auto prompt = Events::unpack<Events::ShowPrompt>(info.param);
    // A payload that does not unpack becomes kind 0 with empty text, which tip leaves unshown.
    showPrompt(prompt ? prompt->kind : 0, prompt && prompt->text ? *prompt->text : std::string());
    return Events::EVENT_EXE_DONE;
}

void UILoginLogic::showPrompt(int, const std::string& text) {
    engine::Scene* running = engine::Director::instance().runningScene();
    // A child with the game layer's tag means the game scene is running, and the prompt is left to
    // it.
    if (!running || running->childByTag(kGameLayerTag)) return;
    tip(text);
}

Events::EVENT_EXE UILoginLogic::onPmqzLogin(Events::EventInfo&) {
    if (platformType() == 8) {
        engine::Scheduler::instance().scheduleOnce(
            this, "pmqzLogin", 0.01f, [this] { pmqzLogin(game_login_parameter_0, game_login_parameter_1); });
    }
    return Events::EVENT_EXE_DONE;
}

// Only type 8 reacts. The exit event is raised from a delayed call, after this handler has
// returned.
Events::EVENT_EXE UILoginLogic::onPmqzSwitchAccount(Events::EventInfo&) {
    if (platformType() != 8) return Events::EVENT_EXE_DONE;
    engine::Log::info("CE_PLATFORM_SWITCH_ACCOUNT_PMQZ");
    engine::Scheduler::instance().scheduleOnce(this, "pmqzSwitchAccount", 0.01f, [this] { pmqzSwitchAccount(); });
    return Events::EVENT_EXE_DONE;
}

void UILoginLogic::pmqzSwitchAccount() {
    Events::raise(Events::CE_SWITCH_ACCOUNT_EXIT_GAME);
}

// Also called from code with a null sender, by autoEnterBtn and onAfficheClosed, so it must not
// rely on the sender. Types 5, 6 and 8 open the platform's login directly; the others raise the
// event for the passport screen.
ON_CLICK(UILoginLogic, UILoginEnterBtn) {
    switch (platformType()) {
        case 5: return UtilJNI::ptLogin(2);
        case 6:
        case 8: return UtilJNI::ptLogin(0);
        default: Events::raise(Events::CE_PASSPORT_SHOW);
    }
}

namespace {

// The publisher's two logins: the platform's own screen, and the ad tracker hears that a login began.
void publisherLogin(int kind) {
    UtilJNI::ptLogin(kind);
    Events::raise(Events::AdTrackingReport{.kind = 0});
}

}  // namespace

ON_CLICK(UILoginLogic, UILoginZBEnterBtn) {
    publisherLogin(1);
}

ON_CLICK(UILoginLogic, UILoginChirPaEnterBtn) {
    publisherLogin(2);
}

// Unlike the publisher's two buttons, the visitor button sends no report to the ad tracker.
ON_CLICK(UILoginLogic, UILoginYouKeEnterBtn) {
    UtilJNI::ptLogin(3);
}

ON_CLICK(UILoginLogic, UILoginAnnouncementBtn) {
    // Nothing happens until a notice with both texts has been fetched. After that the button works
    // each time, whether or not the notice has opened by itself.
    if (!noticeTitle_.empty() && !noticeContent_.empty()) raiseNotice(noticeTitle_, noticeContent_);
}

// Types 1 and 7 show the publisher's two buttons, types 2 to 4 the regional panel, and the rest
// the single enter button. The visitor button is hidden for all types. Each control is checked
// because a layer may lack it.
void UILoginLogic::showPlatformButtons() {
    if (!login_) return;
    const int type = platformType();
    const bool publisher = type == 1 || type == 7;
    if (login_->enter) login_->enter->setVisible(!publisher && !regional());
    if (login_->messengerEnter) login_->messengerEnter->setVisible(publisher);
    if (login_->chatEnter) login_->chatEnter->setVisible(publisher);
    if (login_->visitorEnter) login_->visitorEnter->setVisible(false);
    if (regional()) {
        dressSecondPlatform(login_->regionGoogle);
        showUILoginKR();
    } else if (login_->regionPanel) {
        login_->regionPanel->setVisible(false);
    }
}

void UILoginLogic::autoEnterBtn() {
    onClickButtonCallBack_UILoginEnterBtn(nullptr, {});
    sendGongGao();
}

// The flag is cleared before the event goes out, so one setting of it starts one login. The event
// comes back to onPlatformReady, which chooses between the platform and the visitor login.
void UILoginLogic::autoLogin() {
    DataManager* data = DataManager::getInstance();
    if (data->getIsGongGaoShow20084() || !data->getIsAutoLogin()) return;
    data->setIsAutoLogin(false);
    data->setShowMsgLoginSuc(true);
    Events::raise(Events::CE_PLATFORM_LOGIN_START);
}

void UILoginLogic::autoLoginPMQZ() {
    DataManager* data = DataManager::getInstance();
    if (data->getAnnOccurFromSwithAccount() && platformType() == 8) UtilJNI::ptLogin(0);
    // Cleared for every platform type, not just type 8. While it is set, onReply stores a notice
    // but does not open it by itself.
    data->setAnnOccurFromSwithAccount(false);
}

Events::EVENT_EXE UILoginLogic::onInit(Events::EventInfo&) {
    initUILogin();
    return Events::EVENT_EXE_DONE;
}

// A login starts from a clean model, also after a logout; the login shares its track with the town.
void UILoginLogic::initUILogin() {
    DataManager::getInstance()->resetData();
    // The model has just been emptied, so an earlier server choice must not be carried over to the
    // next list.
    keepServerChoice_ = false;
    if (login_ && login_->versionNumber) login_->versionNumber->setString(Utils::getVersion());
    CustomAudio::getInstance()->playBackgroundMusic(CustomAudio::kLoginScene);
}

Events::EVENT_EXE UILoginLogic::onDeleteAll(Events::EventInfo&) {
    hideUIServerList();
    hideUIMovieCloseBtn();
    hideUIMovie0107();
    return Events::EVENT_EXE_DONE;
}
