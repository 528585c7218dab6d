/*
 * Makes the game's own host calls through Utils and UtilJNI and checks what a
 * DesktopBridge::Bridge answers from a temporary state folder. Queries return at once, while login
 * and payment answers wait in the main thread's posted work and, when it runs, come back through
 * the entries LoginResults registers and raise events. A test that wants such an answer must
 * therefore install the bridge's table, register the entries and a listener, make the call and
 * then run the posted work.
 */
#include "hosts/desktop/bridge.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/base/main_thread.h"
#include "game/core/host/login_results.h"
#include "game/core/events/event_system.h"
#include "game/core/host/device.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace {

class DesktopBridgeTest : public testing::Test {
protected:
    void SetUp() override { engine::Host::install(bridge.table()); }
    void TearDown() override {
        engine::Host::install(nullptr);
        engine::MainThread::discardPosted();
        Events::EventInterface::Release();
    }
    // The folder is declared before the bridge because the bridge's initialiser reads its path;
    // members are built in this order and destroyed in reverse.
    TempFolder state;
    DesktopBridge::Bridge bridge{{state.path(), "http://gateway.test:1", 0}};
};

TEST_F(DesktopBridgeTest, AnswersTheDeviceQueriesFromItsStateFolder) {
    EXPECT_EQ(Utils::getScardPath(), state.path().string() + "/storage/");
    EXPECT_EQ(Utils::getGameIPandPort(), "http://gateway.test:1");
    const std::string id = Utils::getDeviceId();
    EXPECT_TRUE(id.starts_with("desktop-"));
    EXPECT_EQ(DesktopBridge::Bridge({state.path(), "", 0}).savedAccount(), "");
    EXPECT_EQ(Utils::getDeviceId(), id);  // kept across calls and runs
    EXPECT_TRUE(Utils::IsNetworkAvailable());
    bridge.setNetworkAvailable(false);
    EXPECT_FALSE(Utils::IsNetworkAvailable());
    EXPECT_TRUE(UtilJNI::getIsFirstLogin());
    UtilJNI::setIsFirstLogin();
    EXPECT_FALSE(UtilJNI::getIsFirstLogin());
    EXPECT_EQ(UtilJNI::getVsnprintf("%s of %s", {"one", "two"}), "one of two");
}

TEST_F(DesktopBridgeTest, TheSavedAccountIsEncryptedAtRestWithAPrivateKey) {
    // The password contains the same '*' that joins it to the name, and the joined text must come
    // back whole: player*pa*ss.
    UtilJNI::setUserMsg("player", "pa*ss");
    EXPECT_EQ(UtilJNI::getUserMsg(), "player*pa*ss");
    std::ifstream sealed(state.path() / "account.bin", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(sealed)), {});
    EXPECT_EQ(bytes.find("player"), std::string::npos);
    EXPECT_EQ(bytes.find("pa*ss"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat((state.path() / "account.key").c_str(), &info), 0);
    // The mask keeps the permission bits: 0600 lets the owner read and write and nobody else.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    // Another key cannot open it: the account then reads as none.
    std::ofstream(state.path() / "account.key", std::ios::binary | std::ios::trunc) << std::string(32, 'k');
    // The bridge that wrote the account is still in use, so this also needs the key to be read
    // from its file again and not remembered.
    EXPECT_EQ(UtilJNI::getUserMsg(), "");
}

TEST_F(DesktopBridgeTest, LoginAndPaymentAnswerAtTheNextFrame) {
    LoginResults::registerEntries();
    struct Recorder : engine::Object {
        std::vector<int> ids;
        Events::EVENT_EXE on(Events::EventInfo& info) {
            ids.push_back(info.id);
            return Events::EVENT_EXE_DONE;
        }
    } recorder;
    for (auto id : {Events::CE_PLATFORM_LOGIN_READY, Events::CE_PLATFORM_RECHARGE_SEND}) {
        Events::EventInterface::PushCallbackEvent(id, &recorder, &Recorder::on);
    }
    LogCapture log;
    UtilJNI::ptLogin(0);
    UtilJNI::rechargePlaform(60, "order-1", "gems");
    UtilJNI::onBegin("secret-stage");
    // Nothing may reach the listener inside the calls themselves; the answers arrive, in the order
    // of the calls, once the posted work runs.
    EXPECT_TRUE(recorder.ids.empty());
    engine::MainThread::runPosted();
    EXPECT_EQ(recorder.ids, (std::vector<int>{Events::CE_PLATFORM_LOGIN_READY, Events::CE_PLATFORM_RECHARGE_SEND}));
    EXPECT_EQ(qv_openid, Utils::getDeviceId());
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("secret-stage"), std::string::npos);
    engine::Host::unregisterEntry(LoginResults::kBridgeClass, "LoginFinishedCallBack");
    engine::Host::unregisterEntry(LoginResults::kBridgeClass, "RechargeUiFinishedCallBack");
}

TEST(DesktopBridgeLogin, EachPlatformTypeGetsTheResultItsLoginRoadWaitsFor) {
    struct Case {
        int platformType;
        int kind;
        Events::CallbackEventID event;
    };
    // Platform type and kind together choose the event: type 1 gives login ready for kind 1 but
    // login start for kind 2.
    for (Case c : {Case{1, 1, Events::CE_PLATFORM_LOGIN_READY}, Case{1, 2, Events::CE_PLATFORM_LOGIN_START},
                   Case{3, 10102, Events::CE_PLATFORM_REGION_LOGIN}, Case{6, 0, Events::CE_CHANNEL_LOGIN_NEW},
                   Case{8, 0, Events::CE_PLATFORM_LOGIN_SUCCEEDED}}) {
        TempFolder state;
        DesktopBridge::Bridge bridge({state.path(), "", c.platformType});
        engine::Host::install(bridge.table());
        LoginResults::registerEntries();
        struct Recorder : engine::Object {
            int count = 0;
            Events::EVENT_EXE on(Events::EventInfo&) {
                ++count;
                return Events::EVENT_EXE_DONE;
            }
        } recorder;
        Events::EventInterface::PushCallbackEvent(c.event, &recorder, &Recorder::on);
        UtilJNI::ptLogin(c.kind);
        engine::MainThread::runPosted();
        EXPECT_EQ(recorder.count, 1) << c.platformType << " " << c.kind;
        // The recorder lives for one round only, so its listener goes before the next case starts.
        Events::EventInterface::Release();
        engine::Host::install(nullptr);
    }
}

}  // namespace
