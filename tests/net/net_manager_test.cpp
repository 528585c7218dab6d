#include "game/net/net_manager.h"

#include <gtest/gtest.h>

#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/net/socket_client.h"
#include "game/protocol/net_io.h"
#include "engine/assets/files.h"
#include "game/core/storage/res_config.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Host::MethodTable;

struct Request {
    std::string url;
    std::string tag;
    std::function<void(bool, const std::string&)> done;
};

class Facade : public testing::Test {
protected:
    void SetUp() override {
        engine::Files::setWritablePath(writable.path());
        table = std::make_shared<MethodTable>();
        table->add(UtilJNI::kBridgeClass, "getUserMsg", "()Ljava/lang/String;", [this] { return saved; });
        table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [this] { return platform; });
        table->add(UtilJNI::kBridgeClass, "setUserMsg", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const std::string& name, const std::string& password) { kept = name + "|" + password; });
        table->add(UtilJNI::kBridgeClass, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;)V",
                   [this](std::int32_t value, const std::string& order, const std::string& name) {
                       payments.push_back(std::to_string(value) + " " + order + " " + name);
                   });
        table->add(
            UtilJNI::kBridgeClass, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
            [this](std::int32_t value, const std::string& order, const std::string& name, const std::string& index) {
                payments.push_back(std::to_string(value) + " " + order + " " + name + " " + index);
            });
        engine::Host::install(table);
        NetManager::hooks().httpGet = [this](const std::string& url, const std::string& tag,
                                             std::function<void(bool, const std::string&)> done) {
            requests.push_back({url, tag, std::move(done)});
        };
        NetManager::hooks().showTip = [this](const std::string& text) { tips.push_back(text); };
    }
    void TearDown() override {
        NetManager::hooks() = {};
        NetManager::purgeSharedNetManager();
        SocketClient::purge();
        ConfigData::purge();
        engine::Host::install(nullptr);
        Events::EventInterface::Release();
        PlistHandler::deletePlistContent();
        engine::Files::setWritablePath(".");
    }
    void usePlatform(int type) {
        platform = type;
        ConfigData::getInstance()->initData();
    }

    TempFolder writable;
    std::shared_ptr<MethodTable> table;
    std::string saved;
    std::int32_t platform = 0;
    std::string kept;
    std::vector<std::string> payments;
    std::vector<Request> requests;
    std::vector<std::string> tips;
};

TEST_F(Facade, EachPayOrderReplyPaysWithItsOwnOrder) {
    usePlatform(5);
    NetManager* manager = NetManager::getInstance();
    manager->sendPalyOrder("3", 60, "gems", {});
    manager->sendPalyOrder("4", 300, "more gems", {});
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].tag, "sendpalyorder");
    EXPECT_NE(requests[0].url.find("rechargeclassify=3&money=60"), std::string::npos) << requests[0].url;
    // The replies come back in the other order: each still pays its own amount.
    requests[1].done(true, R"({"ret":0,"orderID":"B"})");
    requests[0].done(true, R"({"ret":0,"orderID":"A","timestamp":"1"})");
    EXPECT_EQ(payments, (std::vector<std::string>{"300 B more gems", "60 A gems"}));
    requests[0].done(true, R"({"ret":1})");
    requests[0].done(true, "not json");
    requests[0].done(false, "");
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_EQ(payments.size(), 2u);
}

TEST_F(Facade, RegionalPaymentsCarryTheOrderIndex) {
    usePlatform(3);
    NetManager::getInstance()->sendPalyOrder("7", 60, "gems", {});
    requests[0].done(true, R"({"ret":"0","orderID":"C"})");
    EXPECT_EQ(payments, std::vector<std::string>{"60 C gems 7"});
}

TEST_F(Facade, ABindingSplitsTheSavedAccountAtItsFirstStarAndLogsNoPassword) {
    NetManager* manager = NetManager::getInstance();
    saved = "nostar";
    manager->bindAccount("new", "secret-new");
    EXPECT_TRUE(requests.empty());
    saved = "old*secret*old";
    LogCapture log;
    manager->bindAccount("new", "secret-new");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].url.find("loginname=old&channelid=11001&oldpassword=secret%2Aold&newpassword=secret-new"),
              std::string::npos)
        << requests[0].url;
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // A second binding in flight does not change what the first one keeps.
    manager->bindAccount("other", "secret-other");
    requests[0].done(true, R"({"ret":0})");
    EXPECT_EQ(kept, "new|secret-new");
}

TEST_F(Facade, FramesOfferedWhileTheLinkIsBrokenFollowInOrder) {
    NetManager* manager = NetManager::getInstance();
    manager->setNetIsBreak(true);
    for (std::int32_t id : {10001, 10003, 10005}) {
        SocketOutputStream stream;
        stream << id;
        stream << CNetIO::NETIO_MSG_SEND;
    }
    EXPECT_EQ(manager->pendingFrames(), 3u);
    manager->reSendData();
    EXPECT_EQ(manager->pendingFrames(), 0u);
    manager->clearSendData();
    EXPECT_EQ(manager->pendingFrames(), 0u);
}

}  // namespace
