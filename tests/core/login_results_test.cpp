/*
 * Feeds result strings with fields separated by semicolons to LoginResults and checks both
 * effects: the global login variables and the events raised. For logins the first field is a code
 * that decides how the others are read. Recorder subscribes to every named callback event, so an
 * unwanted event shows up as well as a missing one. The globals outlive a test, so SetUp resets
 * those that the checks start from.
 */
#include "game/core/host/login_results.h"

#include <gtest/gtest.h>

#include "game/core/events/event_system.h"
#include "tests/support/log_capture.h"

namespace {

// The three lists grow together: the same index in each belongs to the same event.
struct Recorder : engine::Object {
    std::vector<int> ids;
    std::vector<int> codes;
    std::vector<std::string> texts;
    Recorder() {
        for (int id = 0; id <= 506; ++id) {
            if (!Events::callbackEventName(id).empty()) {
                Events::EventInterface::PushCallbackEvent(static_cast<Events::CallbackEventID>(id), this,
                                                          &Recorder::onEvent);
            }
        }
    }
    // The bus holds pointers to this object, so its registrations are dropped before the object
    // goes away.
    ~Recorder() override { Events::EventInterface::Release(); }
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        ids.push_back(info.id);
        // An event raised without a block is recorded as -1.
        codes.push_back(info.param ? info.param->i0 : -1);
        // The text travels as a boxed string in obj180; without one an empty text is recorded,
        // which keeps the lists equally long.
        const std::string* text = info.param ? engine::unbox<std::string>(info.param->obj180) : nullptr;
        texts.push_back(text ? *text : "");
        return Events::EVENT_EXE_DONE;
    }
};

class LoginResultsTest : public testing::Test {
protected:
    void SetUp() override {
        qv_openid = qv_openkey = qv_paykey = game_login_parameter_0 = game_login_parameter_1 = "";
        qv_isFirstLogin = "1";
    }
    Recorder events;
};

TEST_F(LoginResultsTest, PublisherTokensAndThePaymentKey) {
    LoginResults::onLoginFinished("100;id;key;type;0;pf;pfkey");
    EXPECT_EQ(qv_openid, "id");
    EXPECT_EQ(qv_pfkey, "pfkey");
    // Seven fields carry no payment key, so it stays empty; the eighth field below supplies it.
    EXPECT_EQ(qv_paykey, "");
    LoginResults::onLoginFinished("100;id;key;type;0;pf;pfkey;pay");
    EXPECT_EQ(qv_paykey, "pay");
    EXPECT_EQ(events.ids, (std::vector<int>{Events::CE_PLATFORM_LOGIN_READY, Events::CE_PLATFORM_LOGIN_READY}));
    // This code takes the payment key from the third field, clears the first-login mark and raises
    // no event.
    LoginResults::onLoginFinished("222;a;b;c;d;e;f");
    EXPECT_EQ(qv_isFirstLogin, "0");
    EXPECT_EQ(qv_paykey, "b");
    EXPECT_EQ(events.ids.size(), 2u);
}

TEST_F(LoginResultsTest, EmptyFieldsKeepTheirPlaceAndShortResultsAreIgnored) {
    // A split that dropped empty fields would move "key" into qv_openid.
    LoginResults::onLoginFinished("100;;key;type;0;pf;pfkey");
    EXPECT_EQ(qv_openid, "");
    EXPECT_EQ(qv_openkey, "key");
    qv_openkey = "kept";
    // Three fields are too few for this code: nothing is stored and no event is raised.
    LoginResults::onLoginFinished("100;id;key");
    EXPECT_EQ(qv_openkey, "kept");
    EXPECT_EQ(events.ids.size(), 1u);
}

TEST_F(LoginResultsTest, TheAccountActionWordDecidesAndTheTokenIsNeverLogged) {
    LogCapture log;
    game_login_parameter_0 = "before";
    // A logout raises its event but leaves the stored user as it was.
    LoginResults::onLoginFinished("11001;user;secret-token;LogoutSuc");
    EXPECT_EQ(game_login_parameter_0, "before");
    // An unknown word still stores the token but raises no event, so the list below holds only the
    // logout and the login.
    LoginResults::onLoginFinished("11001;user;secret-token;Unknown");
    EXPECT_EQ(game_login_parameter_1, "secret-token");
    LoginResults::onLoginFinished("11001;user;secret-token;LoginSuc");
    EXPECT_EQ(events.ids,
              (std::vector<int>{Events::CE_PLATFORM_LOGOUT_SUCCEEDED, Events::CE_PLATFORM_LOGIN_SUCCEEDED}));
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    LoginResults::onLoginFinished("10102;a;b");
    EXPECT_EQ(events.ids.back(), Events::CE_PLATFORM_REGION_LOGIN);
    // The event carries the login code itself in i0.
    EXPECT_EQ(events.codes.back(), 10102);
}

TEST_F(LoginResultsTest, PaymentResults) {
    // A success without an order text raises nothing.
    LoginResults::onRechargeFinished("0");
    EXPECT_TRUE(events.ids.empty());
    LoginResults::onRechargeFinished("0;order-77");
    EXPECT_EQ(events.ids, (std::vector<int>{Events::CE_PLATFORM_RECHARGE_SEND, Events::CE_AD_TRACKING_REPORT}));
    EXPECT_EQ(events.texts[0], "order-77");
    // The second event of a successful payment is the tracking report, with code 3.
    EXPECT_EQ(events.codes[1], 3);
    LoginResults::onRechargeFinished("1;closed");
    EXPECT_EQ(events.ids.back(), Events::CE_RECHARGE_FAILED);
    // The failure is the third event recorded, hence index 2; its code is 2, not the 1 that began
    // the result.
    EXPECT_EQ(events.codes[2], 2);
}

}  // namespace
