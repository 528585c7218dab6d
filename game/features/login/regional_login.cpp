// The regional edition's login (platform types 2-4): the panel of platform logins, the visitor's own account and its
// binding to a platform account, and the two agreements of the first start.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/config/config_data.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"
#include "game/features/login/gateway.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/login_screens.h"
#include "game/ui/screen/tips.h"

namespace {

int platformType() {
    return ConfigData::getInstance()->getPlatformType();
}

// The platform login kinds of the bridge: Facebook, and Google (its own kind on type 4).
constexpr int kFacebookLogin = 10102;
constexpr int kGoogleLogin = 10101;
constexpr int kGoogleLoginType4 = 10103;
constexpr int kVisitorLogin = 0;

// Both the login panel and the binding page take their kind from here, so the two can't disagree:
// type 4 gets 10103, while types 2 and 3 get 10101.
int googleLogin() {
    return platformType() == 4 ? kGoogleLoginType4 : kGoogleLogin;
}

}  // namespace

// Both ends of the range count: types 2, 3 and 4 are regional, 1 and 5 are not.
bool UILoginLogic::regionalPlatform() {
    const int type = platformType();
    return type >= 2 && type <= 4;
}

// One request carries both halves of a binding: the platform login's parameter and the name and
// password of the player's own account.
void UILoginLogic::jqLoginBingDing() {
    // The visitor's own account is what the platform account is bound to.
    const Gateway::SavedAccount saved = Gateway::savedAccount();
    // With no saved account the two fields keep what they already held, and the request is filled
    // from those.
    if (saved.present) {
        my_loginname = saved.name;
        my_password = saved.password;
    }
    const std::string format = ConfigData::getInstance()->getJqBangDingPlayerLoginUrl();
    request(Gateway::fill(format, {Gateway::kEditionCode, game_login_parameter_1, UtilJNI::getChannelId(), Utils::getVersion(),
                                   my_loginname, my_password, UtilJNI::getBaseChannelId()}),
            "other_playerlogin_url", false);
}

// The flag tells which page the last platform button was pressed on, since the event itself is not
// looked at. A Facebook login from the panel ends in jqLogin, and the same login from the binding
// page ends in jqLoginBingDing.
Events::EVENT_EXE UILoginLogic::onRegionLogin(Events::EventInfo&) {
    if (bindPending_) {
        jqLoginBingDing();
    } else {
        jqLogin();
    }
    hideUILoginKR();
    return Events::EVENT_EXE_DONE;
}

// Types 3 and 4 open the binding page on every such event, type 2 only while a binding is under
// way, and other types ignore it.
Events::EVENT_EXE UILoginLogic::onBindShow(Events::EventInfo&) {
    const int type = platformType();
    if (type == 3 || type == 4 || (type == 2 && bindPending_)) showUILoginKRBind();
    return Events::EVENT_EXE_DONE;
}

// The panel stands in the enter button's place, which the regional edition never shows.
void UILoginLogic::showUILoginKR() {
    if (login_ && login_->regionPanel) login_->regionPanel->setVisible(true);
}

void UILoginLogic::hideUILoginKR() {
    if (login_ && login_->regionPanel) login_->regionPanel->setVisible(false);
}

ON_CLICK(UILoginLogic, UILoginKRFBBtn) {
    // Cleared before the platform login starts, so a flag left by an earlier binding attempt can't
    // send this login down the binding road.
    bindPending_ = false;
    UtilJNI::ptLogin(kFacebookLogin);
}

ON_CLICK(UILoginLogic, UILoginKRGoogleBtn) {
    bindPending_ = false;
    UtilJNI::ptLogin(googleLogin());
}

// No login starts yet: the tip first lets the player go on as a visitor or turn to the binding
// page instead.
ON_CLICK(UILoginLogic, UILoginKRVisitorBtn) {
    UITips4::createAndShow(Language::GetText(911047), TipCallback(this, &UILoginLogic::oncallback_KRVisitor, nullptr),
                           TipCallback(this, &UILoginLogic::oncallback_KRBangDing, nullptr), TipCallback());
}

// The panel goes at once here, while the Facebook and Google buttons leave it up until
// onRegionLogin hides it.
void UILoginLogic::oncallback_KRVisitor(engine::Object*) {
    hideUILoginKR();
    UtilJNI::ptLogin(kVisitorLogin);
    youKe();
}

void UILoginLogic::oncallback_KRBangDing(engine::Object*) {
    showUILoginKRBind();
}

// The page is opened on the login screen, so nothing happens without one. The second button is
// dressed again at each opening.
void UILoginLogic::showUILoginKRBind() {
    if (!login_) return;
    if (!openScreen(bindPage_, login_.get())) return;
    dressSecondPlatform(bindPage_->google);
}

// Type 4's second platform has a button of its own, in all four states.
void UILoginLogic::dressSecondPlatform(ControlButton* button) {
    // Other types, a page without this button and a picture that isn't in the cache all leave the
    // button with the look its layout gave it.
    if (platformType() != 4 || !button) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().get("UI_Button_GameCenter.png");
    if (!frame) return;
    for (auto state : {engine::ControlState::Normal, engine::ControlState::Highlighted, engine::ControlState::Disabled,
                       engine::ControlState::Selected}) {
        button->setBackgroundSpriteFrameForState(frame, state);
    }
}

void UILoginLogic::hideUILoginKRBind() {
    closeScreen(bindPage_);
}

ON_CLICK(UILoginLogic, UILoginKRFBBindBtn) {
    // Set before ptLogin, so the flag already stands when the login's result reaches
    // onRegionLogin.
    bindPending_ = true;
    UtilJNI::ptLogin(kFacebookLogin);
    hideUILoginKRBind();
}

ON_CLICK(UILoginLogic, UILoginKRGoogleBindBtn) {
    bindPending_ = true;
    UtilJNI::ptLogin(googleLogin());
    hideUILoginKRBind();
}

ON_CLICK(UILoginLogic, UILoginKRBindReturnBtn) {
    // Going back gives up the binding: a region login event that comes afterwards takes the plain
    // jqLogin road, and on type 2 onBindShow stays quiet.
    bindPending_ = false;
    hideUILoginKRBind();
}

void UILoginLogic::showUIAgreementKR() {
    if (!login_) return;
    // Noted before openScreen fills agreement_. The panels are laid out only for a new page, so
    // showing an open one again doesn't throw the reader back to the start.
    const bool fresh = !agreement_;
    if (!openScreen(agreement_, login_.get())) return;
    if (fresh) {
        // Each text panel sits at the top of its view, and the view scrolls over the whole of it.
        for (engine::ScrollView* view : agreement_->views) {
            if (!view || !view->container() || view->container()->children().empty()) continue;
            engine::Node* panel = view->container()->children().front();
            const engine::Size size = panel->contentSize();
            const engine::Size shown = view->contentSize();
            // The container is never shorter than the view. Text 900 high in a view of 400 gives
            // 900; text 300 high gives 400, so a short text still hangs from the top instead of
            // sinking to the bottom.
            view->setContainerSize({shown.width, std::max(size.height, shown.height)});
            // The anchor is the panel's top left corner, so placing it at the container's full
            // height lines up the two top edges.
            panel->setAnchorPoint({0, 1});
            panel->setPosition({0, std::max(size.height, shown.height)});
            view->setContentOffset(view->minContainerOffset());
        }
    }
    refreshUIAgreementKR();
}

void UILoginLogic::hideUIAgreementKR() {
    closeScreen(agreement_);
}

void UILoginLogic::refreshUIAgreementKR() {
    if (!agreement_) return;
    if (agreement_->ticks[0]) agreement_->ticks[0]->setVisible(tick1_);
    if (agreement_->ticks[1]) agreement_->ticks[1]->setVisible(tick2_);
    // The ticks live in this class and not in the page, so a page that is opened again gets its
    // marks and its button state back from them.
    if (agreement_->enter) agreement_->enter->setEnabled(tick1_ && tick2_);
}

ON_CLICK(UILoginLogic, UIAgreementKRAgreeBtn1) {
    tick1_ = !tick1_;
    refreshUIAgreementKR();
}

ON_CLICK(UILoginLogic, UIAgreementKRAgreeBtn2) {
    tick2_ = !tick2_;
    refreshUIAgreementKR();
}

ON_CLICK(UILoginLogic, UIAgreementKREnterBtn) {
    // The same condition that enables the button is tested again, so the first start is never
    // marked as done with an agreement left unticked.
    if (!tick1_ || !tick2_) return;
    hideUIAgreementKR();
    UtilJNI::setIsFirstLogin();
}
