/*
 * Checks the network facade with the platform, the web and the tips replaced by recorders. Calls
 * to the platform go to a method table, HTTP requests are kept with their reply callbacks, and the
 * tests play the server by calling those back in whatever order they like. Account binding and
 * payment orders are tested this way, and replies can also arrive as a CE_HTTP_RESPONSE event. The
 * last test uses a loopback peer to see in what order held frames reach the wire.
 */
#include "game/net/net_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/net/socket_client.h"
#include "game/protocol/net_io.h"
#include "tests/net/loopback_peer.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Host::MethodTable;

// A request that was asked for but not sent. The test calls done itself, at any later time and as
// often as it wants, to act out replies.
struct Request {
    std::string url;
    std::string tag;
    std::function<void(bool, const std::string&)> done;
};

// Fixture that installs the recorders before each test and clears the shared singletons after it.
// The bridge functions read saved and platform when they are called, so a test can change them at
// any point.
class Facade : public testing::Test {
protected:
    void SetUp() override {
        engine::Files::setWritablePath(writable.path());
        PlistHandler::deletePlistContent();  // a store made before would still save where it was made
        table = std::make_shared<MethodTable>();
        table->add(UtilJNI::kBridgeClass, "getUserMsg", "()Ljava/lang/String;", [this] { return saved; });
        table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [this] { return platform; });
        table->add(UtilJNI::kBridgeClass, "setUserMsg", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const std::string& name, const std::string& password) { kept = name + "|" + password; });
        table->add(UtilJNI::kBridgeClass, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;)V",
                   [this](std::int32_t value, const std::string& order, const std::string& name) {
                       payments.push_back(std::to_string(value) + " " + order + " " + name);
                   });
        // Same method name as above, told apart by its signature: this form takes the order index
        // as a fourth argument.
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
        // The hooks and the method table capture this fixture, so they are removed while it still
        // exists. The singletons go too, or one test's state would reach the next.
        NetManager::hooks() = {};
        NetManager::purgeSharedNetManager();
        SocketClient::purge();
        ConfigData::purge();
        engine::Host::install(nullptr);
        Events::EventInterface::Release();
        PlistHandler::deletePlistContent();
        engine::Files::setWritablePath(".");
    }
    // The type is set first, so that whatever initData asks the bridge already gets the new
    // answer.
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
    // Answered second although asked first: the payment must still be 60 with order A, so amount
    // and name belong to the request and not to the manager's latest order.
    requests[0].done(true, R"({"ret":0,"orderID":"A","timestamp":"1"})");
    EXPECT_EQ(payments, (std::vector<std::string>{"300 B more gems", "60 A gems"}));
    requests[0].done(true, R"({"ret":1})");
    requests[0].done(true, "not json");
    requests[0].done(false, "");
    // Three bad replies, a refusal, broken text and a failed transfer, give one tip between them.
    EXPECT_EQ(tips.size(), 1u);
    // A reply with no order id of text pays nothing: the order failed. Nor does one nested past the reader's depth.
    requests[0].done(true, R"({"ret":0})");
    requests[0].done(true, R"({"ret":0,"orderID":["A"]})");
    requests[0].done(true, R"({"ret":0,"orderID":{"id":"A"}})");
    requests[0].done(true, R"({"ret":0,"orderID":)" + std::string(1'100, '['));
    // The four replies above add three tips to the first one, and no payment.
    EXPECT_EQ(tips.size(), 4u);
    EXPECT_EQ(payments.size(), 2u);
}

TEST_F(Facade, TheHttpReplyEventAnswersBindingsAndFailedOrders) {
    NetManager* manager = NetManager::getInstance();
    // bindAccount sends nothing unless the saved account has a star, so one is set first.
    saved = "old*pw";
    manager->bindAccount("new", "fresh");
    Events::EVENTPARAM reply(nullptr);
    // The event carries the kind of request in i0 and the reply text, boxed, in obj184. Kind 9 is
    // answered as a binding and kind 7 as an order.
    reply.i0 = 9;
    reply.obj184 = engine::box(std::string(R"({"ret":0})"));
    EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent(Events::CE_HTTP_RESPONSE, &reply), 1);
    // The new account was kept through the event alone; the request's own callback was never
    // called.
    EXPECT_EQ(kept, "new|fresh");
    reply.i0 = 7;
    reply.obj184 = engine::box(std::string(R"({"ret":2})"));
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_HTTP_RESPONSE, &reply);
    reply.i0 = 3;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_HTTP_RESPONSE, &reply);
    EXPECT_EQ(tips.size(), 2u);  // the binding's success, then the failed order; kind 3 is ignored
}

TEST_F(Facade, RegionalPaymentsCarryTheOrderIndex) {
    usePlatform(3);
    NetManager::getInstance()->sendPalyOrder("7", 60, "gems", {});
    // Here ret is the text "0" where other replies have a number, and it counts as success too.
    requests[0].done(true, R"({"ret":"0","orderID":"C"})");
    // Platform 3 takes the bridge form with four arguments, and the index is the "7" the order was
    // made with.
    EXPECT_EQ(payments, std::vector<std::string>{"60 C gems 7"});
}

TEST_F(Facade, ABindingSplitsTheSavedAccountAtItsFirstStarAndLogsNoPassword) {
    NetManager* manager = NetManager::getInstance();
    saved = "nostar";
    manager->bindAccount("new", "secret-new");
    EXPECT_TRUE(requests.empty());
    // Only the first star separates: the name is "old" and the password "secret*old", whose own
    // star appears in the URL as %2A.
    saved = "old*secret*old";
    LogCapture log;
    manager->bindAccount("new", "secret-new");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].url.find("loginname=old&channelid=11001&oldpassword=secret%2Aold&newpassword=secret-new"),
              std::string::npos)
        << requests[0].url;
    // Old and new password both contain "secret", so one search per log line covers them.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // A second binding in flight does not change what the first one keeps.
    manager->bindAccount("other", "secret-other");
    requests[0].done(true, R"({"ret":0})");
    EXPECT_EQ(kept, "new|secret-new");
}

TEST_F(Facade, FramesOfferedWhileTheLinkIsBrokenFollowTheReconnectRequestInOrder) {
    Peer peer;
    g_ConnectInfo = {"127.0.0.1", peer.port()};
    NetManager* manager = NetManager::getInstance();
    // Sends a message that is nothing but its id, written to the stream as the game would: 4 bytes
    // of id and 2 of length make a frame of 6.
    auto send = [](std::int32_t id) {
        SocketOutputStream stream;
        stream << id;
        stream << CNetIO::NETIO_MSG_SEND;
    };
    manager->setNetIsBreak(true);
    for (std::int32_t id : {10031, 10033, 10035}) send(id);
    // While the link is marked broken the frames wait in the manager instead of going to the
    // socket.
    EXPECT_EQ(manager->pendingFrames(), 3u);
    manager->startConnServerThread();
    peer.accept();
    SocketClient* client = SocketClient::getInstance();
    // Connecting moves on only when the client is polled. The loop is bounded, so a link that
    // never comes up fails the test instead of hanging it.
    for (int i = 0; i < 50 && client->state() != SocketClient::STATE_CONNECTED; ++i) {
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
        usleep(2000);
    }
    EXPECT_FALSE(manager->getNetIsBreak());  // a completed connection mends the link
    // Sent after the link is mended but before the held frames are released, so it must be first
    // on the wire.
    send(10021);
    manager->reSendData();
    EXPECT_EQ(manager->pendingFrames(), 0u);
    Bytes wire;
    // One poll sends one frame, so four frames need four polls.
    for (int i = 0; i < 4; ++i) client->dispatchRecvCallback(SocketClient::kPollPeriod);
    wire = peer.receive(50);
    // The ids in order are 10021 (0x2725), then the held 10031, 10033 and 10035 (0x272F, 0x2731,
    // 0x2733).
    const Bytes expected{0, 6, 0, 0, 0x27, 0x25, 0, 6, 0, 0, 0x27, 0x2F,
                         0, 6, 0, 0, 0x27, 0x31, 0, 6, 0, 0, 0x27, 0x33};
    EXPECT_EQ(wire, expected);
    manager->clearSendData();
    EXPECT_EQ(manager->pendingFrames(), 0u);
}

}  // namespace
