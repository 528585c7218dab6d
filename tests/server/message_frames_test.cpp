#include <gtest/gtest.h>

#include "game/protocol/catalogue.h"
#include "game/protocol/wire.h"
#include "server/core/rules.h"
#include "server/core/wire.h"

namespace server {
namespace {

using namespace Packets;

// The server frames every message with the protocol's own field lists: the frame's length counts itself and the id,
// and its body reads back into the same message.
TEST(MessageFrames, EveryMessageFramesAsTheClientReadsIt) {
    std::size_t checked = 0;
    AllMessages::forEach([&]<class M>() {
        const M message{};
        const Bytes whole = frameOf(message);
        FrameCutter cutter;
        cutter.feed(whole);
        const auto frame = cutter.next();
        ASSERT_TRUE(frame) << typeName<M>();
        EXPECT_EQ(frame->id, M::kId) << typeName<M>();
        EXPECT_EQ(whole.size(), kFrameHeader + Wire::size(message)) << typeName<M>();
        M back;
        EXPECT_TRUE(Wire::decode(frame->body, back)) << typeName<M>();
        ++checked;
    });
    EXPECT_GT(checked, 380u);
}

// A room of one player written out by hand, in both directions: the field list neither drops nor swaps a field,
// and a cut or longer body is refused.
TEST(MessageFrames, HandWrittenBytesReadIntoTheirFieldsAndACutBodyIsRefused) {
    const Bytes body = Writer()
                           .i32(-1)
                           .i32(7)
                           .i32(30101)
                           .i32(90001)
                           .i32(15)
                           .i32(1)
                           .i32(90001)
                           .str("Ysolde")
                           .i32(3)
                           .i32(4)
                           .i32(5)
                           .bytes();
    GCTeamJoinRoom room;
    ASSERT_TRUE(Wire::decode(body, room));
    EXPECT_EQ(room.result, -1);
    EXPECT_EQ(room.roomId, 7);
    EXPECT_EQ(room.instanceId, 30101);
    EXPECT_EQ(room.roomOwnerId, 90001);
    EXPECT_EQ(room.countDown, 15);
    ASSERT_EQ(room.players.size(), 1u);
    EXPECT_EQ(room.players[0].name, "Ysolde");
    EXPECT_EQ(room.players[0].power, 5);
    EXPECT_EQ(Wire::encode(room), body);
    for (std::size_t cut = 0; cut < body.size(); ++cut) {
        EXPECT_FALSE(Wire::decode(std::span(body).first(cut), room)) << cut;
    }
    Bytes longer = body;
    longer.push_back(0);
    EXPECT_FALSE(Wire::decode(longer, room));

    // A count that claims more elements than the body holds reads no further than the body.
    CGFollowerList forged;
    EXPECT_FALSE(Wire::decode(Writer().i32(0).i32(1'000'000'000).i32(7).bytes(), forged));
}

}  // namespace
}  // namespace server
