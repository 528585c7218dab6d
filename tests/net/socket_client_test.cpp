/*
 * Checks the socket client against a real loopback connection, with client and peer in one thread.
 * The client does its work inside dispatchRecvCallback: a poll there completes a connection, cuts
 * received bytes into frames, sends from the queue and notices a lost link. Tests therefore
 * alternate between acting as the server and polling, then compare the frame bodies, the events
 * raised and the client's state. The tests at Sockets and Address use the classes underneath
 * without the client.
 */
#include "game/net/socket_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/host/method_table.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_system.h"
#include "tests/net/loopback_peer.h"

namespace {

// Puts a big-endian length before the body that counts its own two bytes: "abc" becomes 0 5 'a'
// 'b' 'c', and an empty body becomes 0 2.
Bytes frame(std::string_view body) {
    const std::size_t length = body.size() + 2;
    Bytes bytes{static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Records the three connection events in the order they are raised. It registers its own address,
// so the destructor has to take it out again.
struct EventCounter : engine::Object {
    std::vector<int> seen;
    EventCounter() {
        for (auto id : {Events::CE_NET_CONNECTED, Events::CE_NET_RECONNECTED, Events::CE_NET_DISCONNECTED}) {
            Events::EventInterface::PushCallbackEvent(id, this, &EventCounter::onEvent);
        }
    }
    ~EventCounter() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        seen.push_back(info.id);
        return Events::EVENT_EXE_DONE;
    }
};

// Fixture with one client and one peer. The frame sink collects the bodies without their length
// bytes, so no message has to be registered.
class Connection : public testing::Test {
protected:
    void SetUp() override {
        client = engine::makeRef<SocketClient>();
        client->setFrameSink([this](const std::uint8_t* body, std::size_t length) {
            bodies.emplace_back(reinterpret_cast<const char*>(body), length);
        });
        g_ConnectInfo = {"127.0.0.1", peer.port()};
    }
    void TearDown() override { Events::EventInterface::Release(); }

    // Begins an attempt and polls until it completes. It also serves to reconnect: the peer's
    // accept closes the former connection. The assertion at the end leaves only this helper, not
    // the test that called it.
    void connect() {
        client->beginConnServer();
        peer.accept();
        for (int i = 0; i < 50 && client->state() != SocketClient::STATE_CONNECTED; ++i) {
            client->dispatchRecvCallback(SocketClient::kPollPeriod);
            usleep(2000);
        }
        ASSERT_EQ(client->state(), SocketClient::STATE_CONNECTED);
    }
    // One poll after the bytes have surely arrived.
    void deliver(const Bytes& bytes) {
        peer.send(bytes);
        // Gives the bytes time to cross loopback, so that a single poll finds them.
        usleep(20000);
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
    }

    Peer peer;
    EventCounter events;
    engine::Ref<SocketClient> client;
    std::vector<std::string> bodies;
};

TEST_F(Connection, JoinedFramesAreCutInOrderWithinOnePoll) {
    connect();
    EXPECT_EQ(events.seen, std::vector<int>{Events::CE_NET_CONNECTED});
    // The empty frame has length 2, the smallest that is valid, and must still reach the sink as
    // an empty body.
    deliver(frame("first") + frame("") + frame("third"));
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "", "third"}));
}

TEST_F(Connection, AFrameSplitAnywhereIsDispatchedOnceWhenComplete) {
    connect();
    const Bytes whole = frame("split across reads");
    for (std::size_t i = 0; i < whole.size(); ++i) {
        deliver(Bytes{whole[i]});
        // The frame has 18 + 2 = 20 bytes, sent one at a time; nothing may be dispatched until the
        // twentieth.
        EXPECT_EQ(bodies.size(), i + 1 == whole.size() ? 1u : 0u) << i;
    }
    EXPECT_EQ(bodies, std::vector<std::string>{"split across reads"});
    // A split between the two length bytes and in the body, in three reads.
    const Bytes next = frame("abc") + frame("defg");
    // The 11 bytes are cut after 1 and after 7: half a length, then the rest of "abc" with the
    // length of "defg", then that body alone.
    deliver(Bytes(next.begin(), next.begin() + 1));
    deliver(Bytes(next.begin() + 1, next.begin() + 7));
    deliver(Bytes(next.begin() + 7, next.end()));
    EXPECT_EQ(bodies, (std::vector<std::string>{"split across reads", "abc", "defg"}));
}

// A length out of bounds loses the framing: what follows cannot be told from frames, so nothing of it is read as one
// and the link is lost, for the reconnection to take over. The frames before it in the same read still count.
TEST_F(Connection, ALostFramingIsALostLink) {
    Bytes overLong{0xC8, 0x01};  // 51,201 announced bytes whose tail looks like frames
    // 51,199 / 7 gives 7,314 frames of 7 bytes, or 51,198; with the two length bytes that is
    // 51,200, and the resize adds the last one. A client that skipped only the header would
    // dispatch "trap!".
    for (int i = 0; i < 51199 / 7; ++i) overLong = overLong + frame("trap!");
    overLong.resize(51201, 'x');
    const struct {
        Bytes bytes;
        const char* what;
    } cases[] = {
        {overLong, "a frame of 51,201 bytes"},
        {Bytes{0xFF, 0xFF, 0x00, 0x00, 0x4F, 0x4C}, "a length of 65,535"},
        {Bytes{0x00, 0x00} + frame("half") , "a length of 0 before a frame"},
        {Bytes{0x00, 0x01, 'z'}, "a length of 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bodies.clear();
        // Cleared before connecting, so the expected list below also shows that replacing an old
        // link raises no disconnect event.
        events.seen.clear();
        connect();
        const int reports = assertionReportCount();
        // Sent in one piece, so that the valid frame, the bad length and the valid frame after it
        // come together.
        deliver(frame("before") + c.bytes + frame("after"));
        EXPECT_GT(assertionReportCount(), reports);
        EXPECT_EQ(bodies, std::vector<std::string>{"before"});
        EXPECT_EQ(client->state(), SocketClient::STATE_CLOSED);
        EXPECT_EQ(events.seen, (std::vector<int>{Events::CE_NET_CONNECTED, Events::CE_NET_DISCONNECTED}));
        // The next link starts clean.
        peer.hangUp();
        connect();
        deliver(frame("next"));
        EXPECT_EQ(bodies, (std::vector<std::string>{"before", "next"}));
        peer.hangUp();
    }
}

TEST_F(Connection, QueuedFramesGoOutOnePerPollInOrder) {
    connect();
    const Bytes a = frame("one"), b = frame("two");
    client->addDataSendQueue(a.data(), a.size());
    client->addDataSendQueue(b.data(), b.size());
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    // The receive waits on for 50 ms of silence, so a second frame sent by the same poll would
    // show up here.
    EXPECT_EQ(peer.receive(50), a);
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    EXPECT_EQ(peer.receive(50), b);
    EXPECT_EQ(client->queuedFrames(), 0u);
}

TEST_F(Connection, AHalfSentFrameIsSentAgainWholeAfterALostLink) {
    connect();
    // Far more than the socket takes at once, so the first send is partial.
    Bytes big(8 << 20);
    // The bytes run 3, 10, 17 and on, and repeat only after 256, so a resend that starts at a
    // wrong offset would rarely compare equal.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7 + 3);
    client->addDataSendQueue(big.data(), big.size());
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    // A frame leaves the queue only when its last byte is sent; that is what allows it to be sent
    // again whole.
    ASSERT_EQ(client->queuedFrames(), 1u);
    // The server goes away with the half-frame unread; writing afterwards must not raise SIGPIPE.
    peer.hangUp();
    usleep(20000);
    // The loss may take more than one poll to show, so a few are allowed.
    for (int i = 0; i < 5 && client->state() == SocketClient::STATE_CONNECTED; ++i) {
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
    }
    EXPECT_EQ(client->state(), SocketClient::STATE_CLOSED);
    EXPECT_EQ(events.seen.back(), Events::CE_NET_DISCONNECTED);

    connect();
    Bytes received;
    // Reading between polls drains the socket, so each further poll can send another part.
    for (int i = 0; i < 2000 && received.size() < big.size(); ++i) {
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
        const Bytes more = peer.receive(1);
        received.insert(received.end(), more.begin(), more.end());
    }
    ASSERT_EQ(received.size(), big.size());
    EXPECT_TRUE(received == big);
}

TEST_F(Connection, AFullSocketIsNoLostLink) {
    connect();
    // The peer reads nothing: the socket's buffers fill and later sends would block.
    const Bytes big(8 << 20, 0x5A);
    client->addDataSendQueue(big.data(), big.size());
    // The first polls fill the buffers and the later ones can send nothing, which must count as
    // waiting and not as an error.
    for (int i = 0; i < 20; ++i) client->dispatchRecvCallback(SocketClient::kPollPeriod);
    EXPECT_EQ(client->state(), SocketClient::STATE_CONNECTED);
    EXPECT_EQ(client->queuedFrames(), 1u);
    EXPECT_TRUE(events.seen == std::vector<int>{Events::CE_NET_CONNECTED});
}

TEST(Sockets, WritingToAClosedPeerReturnsAnErrorInsteadOfEndingTheProcess) {
    Peer peer;
    CSocket socket;
    ASSERT_TRUE(socket.Create("127.0.0.1"));
    ASSERT_TRUE(socket.Connect("127.0.0.1", peer.port()));
    peer.accept();
    // Connect returns before the connection is complete, so its state is polled, for about 100 ms
    // at most.
    for (int i = 0; i < 100 && socket.IsConnected() != 1; ++i) usleep(1000);
    peer.hangUp();
    usleep(20000);
    const char bytes[4096] = {};
    long result = 0;
    // The first writes may still succeed, because the system learns that the peer is gone only
    // from its answer to them.
    for (int i = 0; i < 100 && result >= 0; ++i) result = socket.Write(bytes, sizeof bytes);
    EXPECT_EQ(result, -1);  // and no SIGPIPE: the test is still running
}

TEST_F(Connection, ADeliberateDisconnectEmptiesTheQueue) {
    connect();
    const Bytes a = frame("from the old account");
    client->addDataSendQueue(a.data(), a.size());
    // No poll has run since the frame was queued, so it is still unsent here. Left in the queue,
    // it would go out on the next account's connection.
    client->Release();
    EXPECT_EQ(client->queuedFrames(), 0u);
    connect();
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    EXPECT_TRUE(peer.receive(50).empty());
    // While the socket is closed nothing is queued at all.
    client->close();
    client->addDataSendQueue(a.data(), a.size());
    EXPECT_EQ(client->queuedFrames(), 0u);
}

TEST_F(Connection, ANewAttemptForgetsAHalfReceivedFrame) {
    connect();
    const Bytes whole = frame("never finished");
    // Five bytes are the length and "nev". If they were kept, the next link's bytes would be taken
    // for the rest of this body.
    deliver(Bytes(whole.begin(), whole.begin() + 5));
    connect();
    deliver(frame("fresh"));
    EXPECT_EQ(bodies, std::vector<std::string>{"fresh"});
}

TEST_F(Connection, AReconnectionRaisesItsOwnEventAndStampsTheTime) {
    bool reconnecting = false;
    // The client asks this query which event to raise, so changing the flag turns the next
    // connection into a reconnection.
    client->setReconnectQuery([&] { return reconnecting; });
    connect();
    reconnecting = true;
    client->beginConnServer();
    const auto started = client->connectTime();
    peer.accept();
    // Lets the clock move on, so the stamp taken on completion is later than the one from the
    // start of the attempt.
    usleep(5000);
    for (int i = 0; i < 50 && client->state() != SocketClient::STATE_CONNECTED; ++i) {
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
        usleep(2000);
    }
    EXPECT_EQ(events.seen, (std::vector<int>{Events::CE_NET_CONNECTED, Events::CE_NET_RECONNECTED}));
    EXPECT_GT(client->connectTime(), started);
}

TEST_F(Connection, ARefusedConnectIsALostAttempt) {
    // The temporary peer is destroyed at the end of this statement, which closes its listener, so
    // the connect below is refused.
    g_ConnectInfo.port = Peer().port();  // a port that was listening and is no more
    client->beginConnServer();
    for (int i = 0; i < 50 && events.seen.empty(); ++i) {
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
        usleep(2000);
    }
    EXPECT_EQ(events.seen, std::vector<int>{Events::CE_NET_DISCONNECTED});
    EXPECT_EQ(client->state(), SocketClient::STATE_CLOSED);
}

TEST_F(Connection, AnUnresolvableHostConnectsNowhereAndTimesOut) {
    // With a virtual clock the timeout is reached by moving the time, without waiting for it.
    engine::Clock::setVirtual(std::chrono::seconds(1'000'000));
    g_ConnectInfo.host = "no-such-host.invalid";
    client->beginConnServer();
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    EXPECT_EQ(client->state(), SocketClient::STATE_CONNECTING);
    // 9.9 seconds count as 9 whole ones, which is not yet too long; the 200 ms further down make
    // it 10.1, counted as 10.
    engine::Clock::advance(std::chrono::seconds(9) + std::chrono::milliseconds(900));
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    EXPECT_TRUE(events.seen.empty());  // 9 whole seconds do not exceed 9
    engine::Clock::advance(std::chrono::milliseconds(200));
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    EXPECT_EQ(events.seen, std::vector<int>{Events::CE_NET_DISCONNECTED});
    // The clock is shared by the whole process, so real time must be back before the next test.
    engine::Clock::setReal();
}

TEST_F(Connection, AHostWithoutNetworkLosesTheLink) {
    connect();
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add("com/kvsl/platform/KVPlatform", "isNetworkAvailable", "()Z", [] { return false; });
    // Installed only once the link is up, so the next poll is the first to hear that there is no
    // network. It is removed again before the checks, as the table is shared.
    engine::Host::install(table);
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    engine::Host::install(nullptr);
    EXPECT_EQ(client->state(), SocketClient::STATE_CLOSED);
    EXPECT_EQ(events.seen.back(), Events::CE_NET_DISCONNECTED);
}

TEST(Address, FamiliesAndLengths) {
    CInetAddress v4;
    EXPECT_EQ(v4.SetIP("127.0.0.1"), 0);
    EXPECT_EQ(v4.family(), AF_INET);
    // 16 and 28 are the sizes of sockaddr_in and sockaddr_in6, the lengths the socket calls need
    // for each family.
    EXPECT_EQ(v4.GetLength(), 16);
    CInetAddress v6;
    EXPECT_EQ(v6.SetIP("::1"), 0);
    EXPECT_EQ(v6.family(), AF_INET6);
    EXPECT_EQ(v6.GetLength(), 28);
    CInetAddress nowhere;
    EXPECT_NE(nowhere.SetIP("no-such-host.invalid"), 0);
    EXPECT_FALSE(nowhere.isSet());
    // Never created, so it has no descriptor: reading, writing and closing must each report -1.
    CSocket closed;
    char buffer[4];
    EXPECT_EQ(closed.Read(buffer, sizeof buffer), -1);
    EXPECT_EQ(closed.Write(buffer, sizeof buffer), -1);
    EXPECT_EQ(closed.Close(), -1);
    EXPECT_FALSE(closed.Create("no-such-host.invalid"));
}

}  // namespace
