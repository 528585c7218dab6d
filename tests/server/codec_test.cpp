#include "server/core/codec.h"

#include <gtest/gtest.h>

#include "game/protocol/catalogue.h"

namespace server {
namespace {

using namespace Packets;

// The server walks the protocol's field lists on its own streams; both must put the same bytes on the wire.
TEST(Codec, WritesEveryMessageAsTheClientsStreamsDo) {
    std::size_t checked = 0;
    AllMessages::forEach([&]<class M>() {
        const M message{};
        const auto ours = Codec::encode(message).bytes();
        const auto theirs = Wire::encode(message);
        EXPECT_EQ(ours, Bytes(theirs.begin(), theirs.end())) << typeName<M>();
        M back;
        EXPECT_TRUE(Codec::decode(ours, back)) << typeName<M>();
        ++checked;
    });
    EXPECT_GT(checked, 380u);
}

TEST(Codec, ListsAndTextsRoundTripAndCutBodiesFail) {
    GCRankSListArray teams;
    teams.teamOpenNum = 2;
    Team team;
    team.type = 1;
    team.id = 1;
    TeamMember member;
    member.followerId = 10001;
    member.maxHp = -5;
    member.nowExp = std::int64_t{1} << 40;
    member.skills = "20001*1,20002*3";
    team.members.push_back(member);
    teams.teams.push_back(team);

    const auto bytes = Codec::encode(teams).bytes();
    const auto theirs = Wire::encode(teams);
    EXPECT_EQ(bytes, Bytes(theirs.begin(), theirs.end()));
    GCRankSListArray back;
    ASSERT_TRUE(Codec::decode(bytes, back));
    ASSERT_EQ(back.teams.size(), 1u);
    EXPECT_EQ(back.teams[0].members[0].skills, "20001*1,20002*3");
    EXPECT_EQ(back.teams[0].members[0].maxHp, -5);
    EXPECT_EQ(back.teams[0].members[0].nowExp, std::int64_t{1} << 40);

    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        EXPECT_FALSE(Codec::decode(std::span(bytes).first(cut), back)) << cut;
    }
    Bytes longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(Codec::decode(longer, back));

    // A count that claims more elements than the body holds reads no further than the body.
    CGFollowerList forged;
    const Bytes claim = Writer().i32(0).i32(1'000'000'000).i32(7).bytes();
    EXPECT_FALSE(Codec::decode(claim, forged));
}

}  // namespace
}  // namespace server
