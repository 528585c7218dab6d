/*
 * Runs the own-account window: signing in, registering by one click or by hand, and changing a
 * password. An event opens the window, buttons switch its three pages or start a request, and
 * request sends a filled address with a tag that onReply uses to choose how to treat the answer.
 * Accepted accounts are saved through Gateway, which also supplies the remembered one when the
 * login page is filled. The login page has to be shown before its boxes are filled, because
 * showing it empties them.
 */
#include "game/features/login/passport_logic.h"

#include <fmt/printf.h>

#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "game/core/config/config_data.h"
#include "game/core/host/device.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/account_rules.h"
#include "game/core/text/language.h"
#include "game/core/utils/json.h"
#include "game/data/model/data_manager.h"
#include "game/features/login/gateway.h"
#include "game/features/login/login_screens.h"
#include "game/ui/screen/tips.h"

namespace {

// The fallback keeps the channel's place in the request from being blank; deviceInfo does the same
// with its own word.
std::string channelId() {
    std::string id = UtilJNI::getChannelId();
    return id.empty() ? std::string("11001") : id;
}

std::string deviceInfo() {
    std::string info = Utils::getDeviceinfo();
    return info.empty() ? std::string("no") : info;
}

constexpr engine::Color kErrorColour(255, 61, 45);
// "A password has 4 to 12 letters.": the rule the gateway keeps, said before a refused password is sent.
constexpr int kPasswordRuleText = 911230;
constexpr int kOneClickAccountText = 911600;  // the new account's name and password, %s each
// The hint's own colour, dark on the window's parchment.
constexpr engine::Color kHintColour(100, 70, 44);
// The one-click button waits this long before it may be pressed again, in seconds.
constexpr float kOneClickPause = 2;

}  // namespace

UIPassportLogic::UIPassportLogic() = default;

// The window answers through this controller, which it does not hold: it goes with the controller, so that no window
// is left on the screen whose buttons reach nobody.
UIPassportLogic::~UIPassportLogic() {
    // The one-click timer holds a bare pointer to this controller, so it must be cancelled before
    // the object goes.
    engine::Scheduler::instance().unscheduleAll(this);
    if (window_) window_->removeFromParent();
}

// Opening again reuses the window if there is one. The order matters: showLogin empties the boxes,
// and reloadAccountAndPassword then fills them from the saved account.
Events::EVENT_EXE UIPassportLogic::openUI(Events::EventInfo&) {
    if (!window_) {
        window_ = openScreen<UIPassport>(UIPassport::kLayout);
        if (!window_) return Events::EVENT_EXE_DONE;
    }
    showLogin();
    refreshSeePassword();
    reloadAccountAndPassword();
    const Gateway::SavedAccount saved = Gateway::savedAccount();
    // A remembered account needs no new one: the one-click button goes and the other two share its place.
    if (saved.present && window_->oneClick) {
        // The hidden button still gives the middle of the row, and as it never moves, reopening
        // yields the same places. With x = 300 and a width of 200 the offset is 110, so enter goes
        // to 190 and register to 410.
        window_->oneClick->setVisible(false);
        const float x = window_->oneClick->position().x;
        const float width = window_->oneClick->contentSize().width;
        if (window_->enter) window_->enter->setPosition(x - width * 0.55f, window_->enter->position().y);
        if (window_->registerButton) {
            window_->registerButton->setPosition(x + width * 0.55f, window_->registerButton->position().y);
        }
    }
    window_->setIsClickAndVisible(true, true);
    // The fields stay empty; the player is told why once, rather than finding the account gone.
    if (saved.lost && !toldLost_) {
        // The flag belongs to the controller, not to the window, so closing and reopening does not
        // repeat the message.
        toldLost_ = true;
        UITips1::createAndShow(Language::GetText(Gateway::kTextAccountLost));
    }
    return Events::EVENT_EXE_DONE;
}

// The controller's own state, such as which passwords are shown, outlasts the window and applies
// at the next opening.
Events::EVENT_EXE UIPassportLogic::closeUI(Events::EventInfo&) {
    closeScreen(window_);
    return Events::EVENT_EXE_DONE;
}

// Page 0 is login, 1 register and 2 password change; another number would hide all three. The
// window is not checked here, so callers must have done it.
void UIPassportLogic::showPages(int page) {
    Node* pages[] = {window_->loginPage, window_->registerPage, window_->modifyPage};
    for (int i = 0; i < 3; ++i) {
        if (pages[i]) pages[i]->setVisible(i == page);
    }
}

namespace {

void empty(EditBox* box, int placeholder) {
    if (!box) return;
    box->setText("");
    box->setPlaceholder(Language::GetText(placeholder));
}

}  // namespace

// Leaves the login boxes blank: a caller that wants the saved account there calls
// reloadAccountAndPassword next.
void UIPassportLogic::showLogin() {
    if (!window_) return;
    showPages(0);
    empty(window_->account, 900006);
    empty(window_->password(), 900008);
    if (window_->errorTip) window_->errorTip->setVisible(false);
    // The button works again at once, which leaves a pause still running nothing to do, so its
    // timer is dropped.
    if (window_->oneClick) window_->oneClick->setEnabled(true);
    engine::Scheduler::instance().unschedule(this, "updateOneClick");
}

void UIPassportLogic::showRegister() {
    if (!window_) return;
    showPages(1);
    empty(window_->registerAccount, 900018);
    empty(window_->registerPassword(), 900020);
    showRegisterHint();
}

// The register page's tip line says the rule, in the hint's colour, until a refusal takes its place.
void UIPassportLogic::showRegisterHint() {
    // showError writes to this same label in the error colour, so text and colour are both set
    // back here.
    if (!window_ || !window_->registerErrorTip) return;
    window_->registerErrorTip->setString(Language::GetText(910398));
    window_->registerErrorTip->setColor(kHintColour);
}

void UIPassportLogic::showResetPassword() {
    if (!window_) return;
    showPages(2);
    empty(window_->modifyAccount, 900018);
    empty(window_->secrets[UIPassport::kOldSecret], 900026);
    empty(window_->secrets[UIPassport::kNewSecret], 900028);
    empty(window_->secrets[UIPassport::kAgainSecret], 900032);
    // A refusal from an earlier visit must not greet the player again. This page has no standing
    // hint, so the line is hidden rather than rewritten.
    if (window_->modifyErrorTip) window_->modifyErrorTip->setVisible(false);
}

// The index follows UIPassport::Secret, and one beyond the end is ignored. The choice is stored
// even with no window, and refreshSeePassword applies it.
void UIPassportLogic::toggleSee(std::size_t box) {
    if (box >= seePassword_.size()) return;
    seePassword_[box] = !seePassword_[box];
    refreshSeePassword();
}

void UIPassportLogic::refreshSeePassword() {
    if (!window_) return;
    // The same index runs through seePassword_ and the window's arrays, so seePassword_ must not
    // be longer than UIPassport::kSecrets.
    for (std::size_t i = 0; i < seePassword_.size(); ++i) {
        if (EditBox* box = window_->secrets[i]) {
            box->setInputFlag(seePassword_[i] ? engine::InputFlag::Sensitive : engine::InputFlag::Password);
            const std::string text = box->text();  // a copy: setText empties the box before it reads
            box->setText(text);                    // drawn again with the new flag
        }
        // One icon of the pair shows at a time: seenIcons while the password is masked,
        // unseenIcons while it can be read.
        if (window_->seenIcons[i]) window_->seenIcons[i]->setVisible(!seePassword_[i]);
        if (window_->unseenIcons[i]) window_->unseenIcons[i]->setVisible(seePassword_[i]);
    }
}

// The label may have been hidden by showLogin or showResetPassword, so setting the text alone
// would not be enough.
void UIPassportLogic::showError(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    label->setColor(kErrorColour);
    label->setVisible(true);
}

// With no saved account the boxes are left as they are, which after showLogin means empty with
// their placeholders.
void UIPassportLogic::reloadAccountAndPassword() {
    const Gateway::SavedAccount saved = Gateway::savedAccount();
    if (!window_ || !saved.present) return;
    if (window_->account) window_->account->setText(saved.name);
    if (window_->password()) window_->password()->setText(saved.password);
}

void UIPassportLogic::request(const std::string& url, const char* tag) {
    // The reply may come after the scene has let go of this controller; the reference held by the
    // callback keeps it alive until then. The tag is copied into a string for the same reason.
    engine::Ref<UIPassportLogic> self(this);
    Gateway::get(url, tag, true,
                 [self, tag = std::string(tag)](bool ok, const Json::Value& body) { self->onReply(tag, ok, body); });
}

void UIPassportLogic::login() {
    if (!window_ || !window_->account || !window_->password()) return;
    const std::string name = window_->account->text();
    const std::string password = window_->password()->text();
    // An account counts as bound when its name contains an @: "ann@mail" does, "ann01" does not.
    DataManager::getInstance()->setAccountIsBind(name.find('@') != std::string::npos);
    // The pair is kept as sent, so that onReply saves what the gateway accepted even if the boxes
    // have been edited meanwhile.
    my_loginname = name;
    my_password = password;
    const std::string format = ConfigData::getInstance()->getMyPlayerLoginUrl();
    // The values carry no names, so their order here has to agree with the configured address; the
    // same holds for the other requests.
    request(Gateway::fill(format, {name, password, channelId(), Utils::getVersion()}), kLoginTag);
}

ON_CLICK(UIPassportLogic, PassportEnterBtn) {
    login();
}

void UIPassportLogic::onClickButtonCallBack_PassportOneClickRigisterBtn(engine::Object*, engine::ControlEvent) {
    oneClickRegister();
}

// Needs no window to send its request. The button comes back after kOneClickPause whether or not a
// reply has arrived, or sooner if showLogin runs first.
void UIPassportLogic::oneClickRegister() {
    const std::string format = ConfigData::getInstance()->getMyAutoRegisterUrl();
    request(Gateway::fill(format, {Utils::getDeviceId(), deviceInfo(), channelId()}), kAutoRegisterTag);
    if (window_ && window_->oneClick) window_->oneClick->setEnabled(false);
    engine::Scheduler::instance().scheduleOnce(this, "updateOneClick", kOneClickPause, [this] {
        if (window_ && window_->oneClick) window_->oneClick->setEnabled(true);
    });
}

ON_CLICK(UIPassportLogic, PassportRegisterBtn) {
    showRegister();
}

ON_CLICK(UIPassportLogic, RegisterConfirmBtn) {
    handRegister();
}

void UIPassportLogic::handRegister() {
    if (!window_ || !window_->registerAccount || !window_->registerPassword()) return;
    // Checked before the address is built, so a refused password stays on the page with both boxes
    // intact and nothing is sent.
    if (!AccountRules::passwordFits(window_->registerPassword()->text())) {
        return showError(window_->registerErrorTip, Language::GetText(kPasswordRuleText));
    }
    const std::string format = ConfigData::getInstance()->getMyPlayerRegisterUrl();
    request(Gateway::fill(format, {Utils::getDeviceId(), deviceInfo(), channelId(), window_->registerAccount->text(),
                                   window_->registerPassword()->text()}),
            kRegisterTag);
}

ON_CLICK(UIPassportLogic, RegisterReturnBtn) {
    // showLogin must come first, since it would wipe the account that the reload puts back.
    showLogin();
    reloadAccountAndPassword();
}

ON_CLICK(UIPassportLogic, PassportModifyBtn) {
    showResetPassword();
}

ON_CLICK(UIPassportLogic, PassportFindPasswordBtn) {
    engine::Log::info("passport: find password");
}

ON_CLICK(UIPassportLogic, ModifyReturnBtn) {
    showLogin();
    reloadAccountAndPassword();
}

ON_CLICK(UIPassportLogic, ModifyConfirmBtn) {
    passwordModify();
}

void UIPassportLogic::passwordModify() {
    if (!window_ || !window_->modifyAccount) return;
    EditBox* old = window_->secrets[UIPassport::kOldSecret];
    EditBox* fresh = window_->secrets[UIPassport::kNewSecret];
    EditBox* again = window_->secrets[UIPassport::kAgainSecret];
    if (!old || !fresh || !again) return;
    // A mistyped new password would lock the player out: both must agree before anything is sent.
    if (fresh->text() != again->text()) return showError(window_->modifyErrorTip, Language::GetText(911079));
    // The match is tested before the length: "abc" against "abd" reports the mismatch, while "abc"
    // typed twice gets as far as the password rule and fails there.
    if (!AccountRules::passwordFits(fresh->text())) {
        return showError(window_->modifyErrorTip, Language::GetText(kPasswordRuleText));
    }
    const std::string format = ConfigData::getInstance()->getMyPlayerModifyPasswordUrl();
    request(Gateway::fill(format, {window_->modifyAccount->text(), channelId(), old->text(), fresh->text()}),
            kModifyTag);
}

// The tag tells which request is answered. A failed request, or a body that is not a JSON object,
// leaves the page as it was.
void UIPassportLogic::onReply(const std::string& tag, bool ok, const Json::Value& body) {
    if (!ok || !body.isObject()) return;
    const long long ret = Utils::jsonNumber(body, "ret");
    if (tag == kAutoRegisterTag || tag == kRegisterTag) {
        if (ret == Gateway::kOk) {
            const std::string name = Utils::jsonText(body, "loginname");
            const std::string password = Utils::jsonText(body, "password");
            // Saved ahead of the window checks, so a new account is remembered even if the window
            // has gone by the time the reply comes.
            Gateway::saveAccount(name, password);
            // The page shown now is where the new account goes: a registration returns to the login page.
            showLogin();
            // login reads its name and password from these boxes, so they have to be filled before
            // it is called, both directly and from the tip.
            if (window_ && window_->account) window_->account->setText(name);
            if (window_ && window_->password()) window_->password()->setText(password);
            if (tag == kRegisterTag) return login();
            // The gateway chose this account's name and password: the player is shown both before it signs in, or
            // could never sign in to it on another device.
            UITips1::createAndShow(fmt::sprintf(Language::GetText(kOneClickAccountText), name, password),
                                   TipCallback([this](engine::Object*) { login(); }));
        } else if (window_) {
            const int text = ret == Gateway::kNameTaken ? Gateway::kTextNameTaken : Gateway::kTextRefused;
            // The refusal appears on the page the request came from: registering by hand has its
            // own line, while one click is pressed on the login page.
            Label* shown = tag == kRegisterTag ? window_->registerErrorTip.get() : window_->errorTip.get();
            if (shown) {
                shown->setString(Language::GetText(text));
                shown->setColor(kErrorColour);
                shown->setVisible(true);
            }
        }
        return;
    }
    if (tag == kModifyTag) {
        if (!window_) return;
        if (ret == Gateway::kOk) {
            // Name and password are taken from the modify page's boxes, not from the reply. Unlike
            // a registration, this does not sign in: the login page is filled and the player
            // presses enter.
            const std::string name = window_->modifyAccount ? window_->modifyAccount->text() : std::string();
            EditBox* fresh = window_->secrets[UIPassport::kNewSecret];
            const std::string password = fresh ? fresh->text() : std::string();
            showLogin();
            if (window_->account) window_->account->setText(name);
            if (window_->password()) window_->password()->setText(password);
            Gateway::saveAccount(name, password);
            return;
        }
        // Two of the gateway's codes share one message here; other refusals get the general text.
        const bool wrong = ret == Gateway::kWrongPassword || ret == Gateway::kNameTaken;
        showError(window_->modifyErrorTip, Language::GetText(wrong ? 900460 : Gateway::kTextRefused));
        return;
    }
    if (tag == kLoginTag) {
        if (ret == Gateway::kOk) {
            // Saving waits for acceptance, so a mistyped password never replaces the remembered
            // one.
            Gateway::saveAccount(my_loginname, my_password);
            Gateway::readLoginSuccess(body);
            if (window_ && window_->errorTip) window_->errorTip->setVisible(false);
        } else if (window_ && window_->errorTip) {
            // A refused login shows the gateway's own wording from the reply, where the other
            // requests choose a text from the language table.
            window_->errorTip->setString(Utils::jsonText(body, "loginmsg"));
            window_->errorTip->setColor(kErrorColour);
            window_->errorTip->setVisible(true);
        }
    }
}
