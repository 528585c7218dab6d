/*
 * Checks single packets and the factory manager: exact body sizes, the one direction each side
 * handles, sending, handlers and creation by id. The sender and the handler slots are shared state
 * outside the packets, so a test that replaces one puts it back or clears it before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/protocol/catalogue.h"
#include "game/protocol/packet.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace Packets;

TEST(Packet, ServerMessageIsAcceptedOnlyAtItsExactSize) {
    // A four-byte result of 1, a two-byte text length of 3 and three letters: 4 + 2 + 3 = 9 bytes.
    Bytes whole{0, 0, 0, 1, 0, 3, 'a', 'b', 'c'};
    GCLogin login;
    ASSERT_TRUE(readBody(login, whole));
    EXPECT_EQ(login.result, 1);
    EXPECT_EQ(login.text, "abc");
    EXPECT_EQ(login.GetPacketSize(), 9);

    GCLogin shorter;
    EXPECT_FALSE(readBody(shorter, Bytes(whole.begin(), whole.end() - 1)));
    auto longer = whole;
    longer.push_back(0);
    GCLogin overlong;
    EXPECT_FALSE(readBody(overlong, longer));
}

TEST(Packet, EachSideReadsAndWritesOnlyItsOwnDirection) {
    CGCheckName request;
    request.name = "";
    SocketOutputStream out;
    out.WritePacket(&request);
    auto frame = out.data()->frame();
    // Two bytes of length, four of id (0x2717 is 10007) and two for the empty name make 8.
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), (Bytes{0, 8, 0, 0, 0x27, 0x17, 0, 0}));
    EXPECT_EQ(request.GetPacketSize(), 2);

    // A server message writes nothing but its id; a client message reads nothing.
    GCLogin reply;
    reply.result = 5;
    SocketOutputStream quiet;
    quiet.WritePacket(&reply);
    // Two bytes of length and four of id; the result of 5 is left out.
    EXPECT_EQ(quiet.data()->getDataLength(), 6u);
    Bytes body{0, 3, 'x', 'y', 'z'};
    SocketInputStream in(body.data(), body.size());
    EXPECT_TRUE(request.Reads(in));
    EXPECT_EQ(in.remaining(), body.size());

    // Both directions through the wire functions, as the stand-in server uses them.
    EXPECT_EQ(Wire::frame(reply), (Bytes{0, 12, 0, 0, 0x27, 0x1C, 0, 0, 0, 5, 0, 0}));
}

// A message whose own writing fails, as one with a text too long for its length field would.
struct Unwritable final : Packet {
    bool Reads(SocketInputStream&) override { return true; }
    bool Writes(SocketOutputStream& stream) const override {
        // Bytes are already in the stream when the failure is reported, so only the return value
        // tells that the message must not go out.
        stream << std::int32_t{7};
        return false;
    }
    int Execute() override { return 0; }
    // The heartbeat's id, 0x2711 in its frame, so the id cannot be what keeps this message back.
    PacketID GetPacketID() const override { return 10001; }
    int GetPacketSize() const override { return 4; }
    std::string_view GetPacketName() const override { return "Unwritable"; }
};

TEST(Packet, AMessageThatFailsToWriteIsNeverSent) {
    int sent = 0;
    // The lambda refers to a local counter, so the previous sender must be back in place before
    // the test returns.
    auto previous = CNetIO::setSender([&](NetData&) { ++sent; });
    send(CGHeartbeat());
    EXPECT_EQ(sent, 1);
    send(Unwritable());
    EXPECT_EQ(sent, 1);
    CNetIO::setSender(previous);
}

TEST(Packet, EmptyClientMessageIsSixBytes) {
    CGHeartbeat beat;
    SocketOutputStream out;
    out.WritePacket(&beat);
    auto frame = out.data()->frame();
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), (Bytes{0x00, 0x06, 0x00, 0x00, 0x27, 0x11}));
}

TEST(Packet, HandlerRunsFromItsSlotAndAThrowReturnsOne) {
    // Static, so that the handler can use it without a capture.
    static int seen = 0;
    HandlerSlot<GCCheckName>::run = [](GCCheckName* m) {
        seen = m->result;
        if (m->result < 0) throw std::runtime_error("refused");
        return 0;
    };
    GCCheckName message;
    message.result = 4;
    EXPECT_EQ(message.Execute(), 0);
    EXPECT_EQ(seen, 4);
    message.result = -1;
    EXPECT_EQ(message.Execute(), 1);
    // The slot belongs to the message type and outlives this test. With no handler in it, Execute
    // returns 0.
    HandlerSlot<GCCheckName>::run = nullptr;
    EXPECT_EQ(message.Execute(), 0);
}

TEST(Registry, CreatesByIdAndIgnoresTheRest) {
    PacketFactoryManager manager;
    manager.Init();
    EXPECT_TRUE(manager.CheckPacketID(ID_GC_LOGIN));
    auto packet = manager.CreatePacket(ID_GC_LOGIN);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->GetPacketID(), ID_GC_LOGIN);
    EXPECT_EQ(packet->GetPacketName(), "GCLogin");
    EXPECT_NE(dynamic_cast<GCLogin*>(packet.get()), nullptr);
    // 10005 lies between ids in use, 10001 for the heartbeat and 10012 for GCLogin, so gaps are
    // covered as well as ids far outside.
    for (PacketID id : {-1, 99999, 100000, 10005}) EXPECT_FALSE(manager.CheckPacketID(id)) << id;
    EXPECT_EQ(manager.CreatePacket(10005), nullptr);

    // A second factory for an id takes the slot.
    auto before = manager.registered();
    EXPECT_TRUE(manager.Register<GCLogin>());
    EXPECT_EQ(manager.registered(), before);
}

}  // namespace
