// Every platform type's road from the bridge's login result to the gateway login and the server list.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/base/main_thread.h"
#include "engine/base/scheduler.h"
#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/features/login/login_logic.h"
#include "game/protocol/session.h"
#include "tests/features/feature_fixture.h"

namespace {

// Counts the two events a tap or a login can lead to: the server list arriving, or the passport
// window being asked for. SetUp subscribes it and TearDown unsubscribes it, as it lives inside the
// fixture.
struct Heard : engine::Object {
    int lists = 0;
    int passport = 0;
    Events::EVENT_EXE onList(Events::EventInfo&) {
        ++lists;
        return Events::EVENT_EXE_DONE;
    }
    Events::EVENT_EXE onPassport(Events::EventInfo&) {
        ++passport;
        return Events::EVENT_EXE_DONE;
    }
};

class PlatformLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get(R"(/GameLoginGateway/([A-Za-z]+\.qst))",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       {
                           // The handler runs on the server's thread while the tests read requests
                           // on their own. The inner block gives the lock back before the reply is
                           // built.
                           std::lock_guard lock(mutex);
                           requests.push_back(request.matches[1].str() + "?" + query(request));
                       }
                       response.set_content(R"({"ret": 0, "token": "tok", "accountid": 77, "sessionid": "sid",
                "areaListNum": 2, "showServerList": 1, "areaList": [{"areaId": 1, "areaName": "Ashmere",
                "ip": "127.0.0.1", "port": 1, "status": 1}]})",
                                            "application/json");
                   });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Events::EventInterface::PushCallbackEvent(Events::CE_SERVER_LIST_RECEIVED, &heard, &Heard::onList);
        Events::EventInterface::PushCallbackEvent(Events::CE_PASSPORT_SHOW, &heard, &Heard::onPassport);
    }
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_SERVER_LIST_RECEIVED, &heard, &Heard::onList);
        Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_PASSPORT_SHOW, &heard, &Heard::onPassport);
        // Drops the table, whose ptLogin entry holds a pointer to this fixture.
        engine::Host::install(nullptr);
        server.stop();
        thread.join();
    }

    // httplib keeps params in a map sorted by key, with the values already decoded. The text is
    // therefore in alphabetical order whatever the order in the URL, and the expected strings are
    // written that way: channelid, deviceid, deviceinfo.
    static std::string query(const httplib::Request& request) {
        std::string text;
        for (const auto& [key, value] : request.params) text += (text.empty() ? "" : "&") + key + "=" + value;
        return text;
    }

    void usePlatform(int type) {
        auto table = std::make_shared<engine::Host::MethodTable>();
        table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [type] { return std::int32_t{type}; });
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        table->add(UtilJNI::kBridgeClass, "getGatewayBase", "()Ljava/lang/String;", [base] { return base; });
        table->add(UtilJNI::kBridgeClass, "ptLogin", "(I)V", [this](std::int32_t kind) { kinds.push_back(kind); });
        engine::Host::install(table);
        // Comes after install, so that whatever initData asks the bridge is answered by the new
        // table.
        ConfigData::getInstance()->initData();
    }

    // Timers, then the answers of the HTTP client, until the list arrives or time is up.
    void settle() {
        // Returns early if heard.lists is already set, so a test that settles twice zeroes the
        // count in between. Each step moves the timers on by 0.02 s.
        settleUntil([] { engine::Scheduler::instance().update(0.02f); }, [this] { return heard.lists != 0; });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::vector<int> kinds;
    Heard heard;
};

}  // namespace

// Checks how the semicolon-separated fields of the bridge's answer end up in the query. For type
// 5, 20006;sess;one-1;sdk gives sess=sess, loginid=one-1 and sdk=sdk. Types 1 and 7 send the same
// fields to different servlets.
TEST_F(PlatformLoginTest, EachPlatformTypeLogsInThroughItsOwnServlet) {
    struct Case {
        int type;
        const char* result;  // what the bridge answers the platform's login with
        const char* request;
    };
    const Case cases[] = {
        {1, "100;oid;okey;qq;0;pf;pfkey;pay",
         "QVPlayerLogin.qst?channelid=11001&deviceid=&deviceinfo=no&istest=0&openid=oid&openkey=okey&qvtype=qq"},
        {7, "100;oid;okey;qq;0;pf;pfkey;pay",
         "QVVSDKPlayerLogin.qst?channelid=11001&deviceid=&deviceinfo=no&istest=0&openid=oid&openkey=okey&qvtype=qq"},
        // The regional edition's token is its edition code, whatever the platform's first field holds.
        {2, "10101;tok;fb-7", "FBGooglePlayerLogin.qst?channelid=11001&deviceid=&deviceinfo=no&loginid=fb-7&token=jq"},
        {3, "10102;tok;fb-8", "FBGooglePlayerLogin.qst?channelid=11001&deviceid=&deviceinfo=no&loginid=fb-8&token=jq"},
        {4, "10101;tok;g-9", "FBGooglePlayerLogin.qst?channelid=11001&deviceid=&deviceinfo=no&loginid=g-9&token=jq"},
        {5, "20006;sess;one-1;sdk",
         "OneSDKLogin.qst?channelid=11001&deviceid=&deviceinfo=no&loginid=one-1&sdk=sdk&sess=sess"},
        {6, "1003;vanto-2", "VanToPlayerLogin.qst?channelid=11001&deviceid=&deviceinfo=no&username=vanto-2"},
        {8, "11001;acc-3;tok-3;LoginSuc",
         "RavsdkPlayerLoginServlet.qst?accountid=acc-3&channelid=11001&deviceid=&deviceinfo=no&token=tok-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        usePlatform(c.type);
        // Left from the case before, a count of 1 would end settle before this login was answered.
        heard.lists = 0;
        // The session globals outlive a case, so an old token would hide a login that never filled
        // them.
        my_token.clear();
        requests.clear();
        engine::Ref<UILoginLogic> logic(UILoginLogic::create());
        LoginResults::onLoginFinished(c.result);
        settle();
        EXPECT_EQ(heard.lists, 1);
        EXPECT_EQ(my_token, "tok");
        EXPECT_EQ(my_accountid, 77);
        // Were this logic still alive, it would hear the next case's result as well and log in a
        // second time, against the one request expected.
        logic = nullptr;
        engine::drainPool();  // the logic goes with its scene, and its subscriptions with it
        std::lock_guard lock(mutex);
        ASSERT_EQ(requests.size(), 1u);
        // The version travels too; the rest of the query is compared whole.
        std::string seen = requests[0];
        const auto version = seen.find("&version=");
        // In sorted order version comes last, so find returns npos and the count is far larger
        // than what remains; erase then cuts to the end of the string. Were another key to follow,
        // the cut would stop at its &.
        if (version != std::string::npos) seen.erase(version, seen.find('&', version + 1) - version);
        EXPECT_EQ(seen, c.request);
    }
}

TEST_F(PlatformLoginTest, OwnAccountsOpenTheWindowAndChannelLoginsAskThePlatform) {
    struct Case {
        int type;
        int passport;
        std::vector<int> kinds;
    };
    // Type 0 raises the passport event and does not call ptLogin. For the others no window is
    // asked for and ptLogin gets one call: with 2 on type 5, with 0 on types 6 and 8.
    for (const Case& c : {Case{0, 1, {}}, Case{5, 0, {2}}, Case{6, 0, {0}}, Case{8, 0, {0}}}) {
        SCOPED_TRACE(c.type);
        usePlatform(c.type);
        heard.passport = 0;
        kinds.clear();
        engine::Ref<UILoginLogic> logic(UILoginLogic::create());
        logic->onClickButtonCallBack_UILoginEnterBtn(nullptr, {});
        EXPECT_EQ(heard.passport, c.passport);
        EXPECT_EQ(kinds, c.kinds);
        logic = nullptr;
        engine::drainPool();
    }
}

// A visitor of the regional edition binds the account: the platform login that follows sends the visitor's own
// account with it, and the bound account is then forgotten on the device. Back on the binding page undoes it.
TEST_F(PlatformLoginTest, ABindingSendsTheVisitorsAccountAndBackLeavesAPlainLogin) {
    usePlatform(2);
    std::vector<std::string> saved;
    // This table replaces the one usePlatform installed, so the platform type, gateway and ptLogin
    // entries are given again beside the two for the saved account.
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [] { return std::int32_t{2}; });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    table->add(UtilJNI::kBridgeClass, "getGatewayBase", "()Ljava/lang/String;", [base] { return base; });
    table->add(UtilJNI::kBridgeClass, "ptLogin", "(I)V", [this](std::int32_t kind) { kinds.push_back(kind); });
    table->add(UtilJNI::kBridgeClass, "getUserMsg", "()Ljava/lang/String;", [] { return std::string("wren*moss42"); });
    table->add(
        UtilJNI::kBridgeClass, "setUserMsg", "(Ljava/lang/String;Ljava/lang/String;)V",
        [&saved](const std::string& name, const std::string& password) { saved.push_back(name + "*" + password); });
    engine::Host::install(table);
    ConfigData::getInstance()->initData();

    engine::Ref<UILoginLogic> logic(UILoginLogic::create());
    logic->onClickButtonCallBack_UILoginKRFBBindBtn(nullptr, {});
    EXPECT_TRUE(logic->bindPending());
    // The same kind of answer as in a plain login; the pending binding is what sends it to
    // BindAccount.
    LoginResults::onLoginFinished("10102;tok;fb-7");
    settle();
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].rfind("BindAccount.qst?", 0), 0u) << requests[0];
        for (const char* part : {"token=jq&", "bindloginname=fb-7", "oldloginname=wren", "oldpassword=moss42"}) {
            EXPECT_NE(requests[0].find(part), std::string::npos) << requests[0];
        }
        requests.clear();
    }
    EXPECT_FALSE(logic->bindPending());
    // One write, with an empty name and an empty password joined by the star.
    EXPECT_EQ(saved, std::vector<std::string>{"*"});

    heard.lists = 0;
    logic->onClickButtonCallBack_UILoginKRFBBindBtn(nullptr, {});
    logic->onClickButtonCallBack_UILoginKRBindReturnBtn(nullptr, {});
    EXPECT_FALSE(logic->bindPending());
    LoginResults::onLoginFinished("10102;tok;fb-7");
    settle();
    // Both binding taps asked the platform with 10102; going back asked nothing.
    EXPECT_EQ(kinds, (std::vector<int>{10102, 10102}));
    logic = nullptr;
    engine::drainPool();
    std::lock_guard lock(mutex);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("FBGooglePlayerLogin.qst?", 0), 0u) << requests[0];
}

// On the distribution SDK's platform an account switch sends the game back to the login; elsewhere it means nothing.
TEST_F(PlatformLoginTest, TheDistributionSdksAccountSwitchLeavesForTheLogin) {
    struct Exits : engine::Object {
        int heard = 0;
        Events::EVENT_EXE onExit(Events::EventInfo&) {
            ++heard;
            return Events::EVENT_EXE_DONE;
        }
    } exits;
    Events::EventInterface::PushCallbackEvent(Events::CE_SWITCH_ACCOUNT_EXIT_GAME, &exits, &Exits::onExit);
    // The fourth field makes the difference: SwitchAccount here, where a login carries LoginSuc.
    // Type 0 gets the same text and raises nothing.
    for (const int type : {8, 0}) {
        SCOPED_TRACE(type);
        usePlatform(type);
        exits.heard = 0;
        engine::Ref<UILoginLogic> logic(UILoginLogic::create());
        LoginResults::onLoginFinished("11001;acc-3;tok-3;SwitchAccount");
        // No list is expected, so settle would only run out its time. Five steps of 0.02 s move
        // the timers on by 0.1 s instead.
        for (int i = 0; i < 5; ++i) engine::Scheduler::instance().update(0.02f);
        EXPECT_EQ(exits.heard, type == 8 ? 1 : 0);
        logic = nullptr;
        engine::drainPool();
    }
    Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_SWITCH_ACCOUNT_EXIT_GAME, &exits, &Exits::onExit);
}

// A channel's named login starts the frames again before it logs in, as a platform's login result does.
TEST_F(PlatformLoginTest, AChannelsNamedLoginRestartsTheFramesFirst) {
    usePlatform(6);
    int restarts = 0;
    LoginResults::hooks().restartAnimation = [&restarts] { ++restarts; };
    // The name travels in this global and not in the event, so it has to be set before
    // ChannelLogin is raised.
    game_login_parameter_0 = "vanto-5";
    engine::Ref<UILoginLogic> logic(UILoginLogic::create());
    Events::raise(Events::ChannelLogin{});
    // Checked before settle, so the restart must have happened while the event was being raised,
    // ahead of the timers and the server's answer.
    EXPECT_EQ(restarts, 1);
    settle();
    // The hook is global and refers to the local restarts, so it must not outlive the test.
    LoginResults::hooks().restartAnimation = nullptr;
    logic = nullptr;
    engine::drainPool();
    std::lock_guard lock(mutex);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("username=vanto-5"), std::string::npos) << requests[0];
}
