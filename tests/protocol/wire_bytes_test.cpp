// Bodies written out by hand, byte by byte, so that a field list with two swapped fields fails here even though it
// would still survive a round trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/protocol/catalogue.h"
#include "tests/support/hex_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace Packets;

// Wraps a check on one message type as a check on any Packet, so that the table can hold them all
// in one type. The cast also proves that the factory built the expected class for the id; on a
// mismatch the assertion returns before the null pointer is used.
template <class M>
std::function<void(Packet&)> as(std::function<void(const M&)> check) {
    // The check is captured by value because the returned function outlives this call.
    return [check](Packet& packet) {
        auto* message = dynamic_cast<M*>(&packet);
        ASSERT_NE(message, nullptr);
        check(*message);
    };
}

// One row of the table: the id picks the class to create, the body is what it reads, and the shape
// names the row when a check fails.
struct ServerCase {
    const char* shape;
    PacketID id;
    // Pairs of hex digits, with quoted runs for text. The spacing only groups the bytes by field.
    const char* body;
    std::function<void(Packet&)> check;
};

const ServerCase kServerCases[] = {
    {"int and long long", ID_GC_HEARTBEAT, "00 00 00 07  00 00 00 01 00 00 00 02", as<GCHeartbeat>([](auto& m) {
         EXPECT_EQ(m.value, 7);
         // The words 1 and 2 are the upper and lower half: 4294967298.
         EXPECT_EQ(m.serverTime, (std::int64_t{1} << 32) | 2);
     })},
    {"int and string", ID_GC_LOGIN, "00 00 00 02  00 02 'hi'", as<GCLogin>([](auto& m) {
         EXPECT_EQ(m.result, 2);
         EXPECT_EQ(m.text, "hi");
     })},
    {"no fields", ID_GC_IS_CONNECTION, "", as<GCIsConnection>([](auto&) {})},
    {"strings behind a one-byte count", ID_GC_SHOW_MSG, "00 00 00 05  00 00 07 D0  02  00 01 'a'  00 00",
     as<GCShowMsg>([](auto& m) {
         EXPECT_EQ(m.tipKind, 5);
         EXPECT_EQ(m.showMsgId, 2000);
         // The count of 2 is one byte. The second string is only its length, 00 00, and must still
         // become an element.
         EXPECT_EQ(m.arguments, (std::vector<std::string>{"a", ""}));
     })},
    {"gold before silver", ID_GC_CURRENCY, "00 00 00 64  00 00 00 C8", as<GCCurrency>([](auto& m) {
         // Both fields are four bytes wide, so a swap would keep the size right and shows only in
         // the values.
         EXPECT_EQ(m.gold, 100);
         EXPECT_EQ(m.silver, 200);
     })},
    {"silver before gold", ID_GC_PLAYER_ATTRIBUTE,
     "00 00 00 0B  00 01 'A'  00 00 00 0C  00 00 00 C8  00 00 00 64  00 03  00 00 00 0D  00 00  00 00 00 0E"
     "  00 00 00 0F  00 00 00 10  00 11  00 00 00 00 00 00 00 12  01  00 00 00 13  00 00 00 14  00 00 00 15"
     "  00 16 00 17 00 18  01 00  00 19 00 1A  00 00 00 1B  01"
     "  00 1C 00 1D 00 1E 00 1F 00 20 00 21 00 22 00 23  00 00 00 24  00 00 00 00 00 00 07 D0",
     as<GCPlayerAttribute>([](auto& m) {
         EXPECT_EQ(m.characterId, 11);
         EXPECT_EQ(m.name, "A");
         EXPECT_EQ(m.headId, 12);
         // C8 comes first here, the reverse of the currency message above.
         EXPECT_EQ(m.silver, 200);
         EXPECT_EQ(m.gold, 100);
         EXPECT_EQ(m.vipGrade, 3);
         EXPECT_EQ(m.junTuanId, 13);
         EXPECT_EQ(m.goodValue, 14);
         EXPECT_EQ(m.maxSp, 15);
         EXPECT_EQ(m.nowSp, 16);
         // The grade takes two bytes and nowExp after it eight, so a wrong width in either would
         // shift what follows.
         EXPECT_EQ(m.grade, 17);
         EXPECT_EQ(m.nowExp, 18);
         EXPECT_EQ(m.firstRechargeReward, 1);
         EXPECT_EQ(m.followerId, 19);
         EXPECT_EQ(m.askTotalNum, 21);
         // The 22 and 23 before this value are not checked by name, but 24 arrives here only if
         // both took two bytes.
         EXPECT_EQ(m.instanceGrade, 24);
         EXPECT_EQ(m.monthPayActive, 1);
         EXPECT_EQ(m.ornamentGrade, 26);
         EXPECT_EQ(m.maxZhandouli, 27);
         EXPECT_EQ(m.heplerGrade, 28);
         // The last of eight two-byte values running from 28 to 35, of which only the first and
         // last are checked.
         EXPECT_EQ(m.towerGrade, 35);
         EXPECT_EQ(m.openLatticeNum, 36);
         EXPECT_EQ(m.createTime, 2000);
     })},
    {"list behind a two-byte count", ID_GC_RANKING,
     "00 00 00 01  00 00 00 02  00 01  00 00 00 03 00 00 00 04 00 00 00 05 00 06 00 01 'x' 00 00 00 07 08",
     as<GCRanking>([](auto& m) {
         // The size is asserted first, since indexing an empty vector is undefined.
         ASSERT_EQ(m.entries.size(), 1u);
         // The entry's first two numbers, 3 and 4, go unchecked; the rank is the third.
         EXPECT_EQ(m.entries[0].rank, 5);
         EXPECT_EQ(m.entries[0].level, 6);
         EXPECT_EQ(m.entries[0].name, "x");
         EXPECT_EQ(m.entries[0].rankedValue, 7);
         EXPECT_EQ(m.entries[0].seventhValue, 8);
     })},
    {"a record of fields inside a message", ID_GC_UPGRADE_LEGION,
     "00 00 00 00  00 03  00 00 00 00 00 00 00 64  00 00 00 05  00 00 00 1e  00 00 00 00 00 00 00 c8  00 00 00 06 "
     "00 00 00 28",
     as<GCUpgradeLegion>([](auto& m) {
         EXPECT_EQ(m.result, 0);
         // The record follows the result directly, with no count or length of its own, and its
         // grade is two bytes while both gold amounts are eight.
         EXPECT_EQ(m.standing.grade, 3);
         EXPECT_EQ(m.standing.gold, 100);
         EXPECT_EQ(m.standing.prosperity, 5);
         EXPECT_EQ(m.standing.maxAmount, 30);
         EXPECT_EQ(m.standing.nextGold, 200);
         EXPECT_EQ(m.standing.nextProsperity, 6);
         EXPECT_EQ(m.standing.nextMaxAmount, 40);
     })},
    {"a shared record after leading fields", ID_GC_FACTION_BATTLE_REATIME_FIGHTING,
     "00 00 03 e8  00 00 00 02  00 00 00 03  01  00 00 00 04  00 00 00 05  00 01 'a'  00 00 00 06  00 00 00 07 "
     "00 02 'bc'",
     as<GCFactionBattleReatimeFighting>([](auto& m) {
         EXPECT_EQ(m.time, 1000);
         EXPECT_EQ(m.godSurvivors, 2);
         EXPECT_EQ(m.demonSurvivors, 3);
         EXPECT_EQ(m.fight.side, 1);
         // Fields named unused still take their four bytes each; without these two, firstName
         // would be read eight bytes too early.
         EXPECT_EQ(m.fight.unused1, 4);
         EXPECT_EQ(m.fight.unused2, 5);
         EXPECT_EQ(m.fight.firstName, "a");
         EXPECT_EQ(m.fight.unused3, 6);
         EXPECT_EQ(m.fight.unused4, 7);
         EXPECT_EQ(m.fight.secondName, "bc");
     })},
    {"nested records", ID_GC_RANK_S_LIST_ARRAY, "03  02  01 02 00  00 05 00", as<GCRankSListArray>([](auto& m) {
         EXPECT_EQ(m.teamOpenNum, 3);
         ASSERT_EQ(m.teams.size(), 2u);
         EXPECT_EQ(m.teams[0].type, 1);
         EXPECT_EQ(m.teams[0].id, 2);
         // A team takes three bytes here, 01 02 00 and then 00 05 00, so this id is 5 only if the
         // first team also consumed its closing 0.
         EXPECT_EQ(m.teams[1].id, 5);
     })},
    {"seven slots of which six are kept", ID_GC_EQUIPMENT_LIST,
     "01  00 00 00 09  07  00 01 00 00 00 65  00 02 00 00 00 66  00 03 00 00 00 67  00 04 00 00 00 68"
     "  00 05 00 00 00 69  00 06 00 00 00 6A  00 07 00 00 00 6B",
     as<GCEquipmentList>([](auto& m) {
         EXPECT_EQ(m.id, 9);
         // The seventh slot is read and dropped. It must still be consumed and counted, as the
         // body has to match the packet's size exactly: 1 + 4 + 1 + 7 * 6 = 48 bytes.
         ASSERT_EQ(m.slots.size(), 6u);
         EXPECT_EQ(m.slots[5].position, 6);
         EXPECT_EQ(m.slots[5].goodsId, 0x6A);
     })},
    {"eight carnival days of which seven are kept", ID_GC_ACTIVITY_7_NIAN_HUA,
     "00 00 00 01  00 00  00 00  00 00 00 08  00 00 00 01  00 00 00 0A 01 00 00 00 00"
     "  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 03",
     as<GCActivity7NianHua>([](auto& m) {
         // After the first day's single record come six counts of 0 for days two to seven.
         ASSERT_EQ(m.carnival.days.size(), 7u);
         ASSERT_EQ(m.carnival.days[0].size(), 1u);
         EXPECT_EQ(m.carnival.days[0][0].activityRewardId, 10);
         EXPECT_EQ(m.carnival.days[0][0].state, 1);
         // The eighth day's count of 3 ends the body with no records behind it, and the body is
         // still accepted: for that day the count is read, but no records are looked for.
         EXPECT_EQ(m.carnival.laterDays, 1u);
     })},
    {"both counts before both lists", ID_GC_REWARD_TASK_GO,
     "00 00 00 00  00 00 00 05  00 00 00 06  00 01 'k'  00 00 00 01  00 00 00 01"
     "  00 00 00 09 00 00 00 01 00 00 00 02 03 00 00 00 01 00 00 00 04 00 00 00 05"
     "  00 00 00 64 00 0A 03 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06"
     "  00 00 00 07 00 00 00 08 00 03 '1*2'",
     as<GCRewardTaskGo>([](auto& m) {
         EXPECT_EQ(m.taskId, 5);
         EXPECT_EQ(m.instanceId, 6);
         EXPECT_EQ(m.publicKey, "k");
         // The two counts of 1 stand together behind the key. Were the first list read right after
         // its own count, the second count would be taken for monsterTeamId, giving 1 instead of
         // 9.
         ASSERT_EQ(m.dropsAndHeroes.first.size(), 1u);
         EXPECT_EQ(m.dropsAndHeroes.first[0].monsterTeamId, 9);
         EXPECT_EQ(m.dropsAndHeroes.first[0].entries[0].flag, 3);
         EXPECT_EQ(m.dropsAndHeroes.first[0].goods[0].count, 5);
         ASSERT_EQ(m.dropsAndHeroes.second.size(), 1u);
         EXPECT_EQ(m.dropsAndHeroes.second[0].characterSetupId, 100);
         EXPECT_EQ(m.dropsAndHeroes.second[0].starLevel, 3);
         // Eight numbers from 1 to 8 follow the star level; this is the second and attackSpeed the
         // last.
         EXPECT_EQ(m.dropsAndHeroes.second[0].intelligence, 2);
         EXPECT_EQ(m.dropsAndHeroes.second[0].attackSpeed, 8);
         EXPECT_EQ(m.dropsAndHeroes.second[0].skills, "1*2");
     })},
    {"a giver list that is not empty", ID_GC_DONATTON_LEGION_RESULT,
     "00 00 00 01  00 00 00 01 00 02 'ab' 00 00 00 02 00 00 00 03 00 00 00 04", as<GCDonattonLegionResult>([](auto& m) {
         ASSERT_EQ(m.givers.size(), 1u);
         EXPECT_EQ(m.givers[0].characterName, "ab");
         // The 3 is the second of the three numbers behind the name.
         EXPECT_EQ(m.givers[0].grade, 3);
     })},
    {"the camp war's outcome", ID_GC_FACTION_BATTLE_END,
     "00 01  00 00 00 02  00 00 00 03  00 00 00 00 00 00 00 04  00 00 00 01 00 00 00 00"
     "  00 00 00 05  00 00 00 06  00 00 00 07  00 00 00 08  00 00 00 09",
     as<GCFactionBattleEnd>([](auto& m) {
         EXPECT_EQ(m.isGodWin, 1);
         EXPECT_EQ(m.demonAmount, 3);
         EXPECT_EQ(m.godPower, 4);
         // Only the upper word is set, so a value cut to 32 bits would come out as 0.
         EXPECT_EQ(m.demonPower, std::int64_t{1} << 32);
         EXPECT_EQ(m.winnerSurviveAmount, 7);
         EXPECT_EQ(m.demonWinAmount, 9);
     })},
    {"unsigned char", ID_GC_SHOP_PURCHASE, "FF  00 00 00 01",
     as<GCShopPurchase>([](auto& m) { EXPECT_EQ(m.result, 255); })},
};

// Takes the path of a received message: the id creates the packet, the body fills it, and the
// row's check looks at the fields. A failed assertion in this loop ends the test, while one inside
// a check leaves only that check.
TEST(WireBytes, ServerBodiesReadAsWrittenOutByHand) {
    PacketFactoryManager manager;
    manager.Init();
    for (const auto& c : kServerCases) {
        SCOPED_TRACE(c.shape);
        auto body = hex(c.body);
        auto packet = manager.CreatePacket(c.id);
        ASSERT_NE(packet, nullptr);
        ASSERT_TRUE(readBody(*packet, body));
        // Holds for the rows with dropped elements too, so the size must follow what was read and
        // not what was kept.
        EXPECT_EQ(packet->GetPacketSize(), static_cast<int>(body.size()));
        c.check(*packet);
    }
}

// Returns the complete frame, with length and id, as a copy that outlives the stream.
template <class M>
Bytes frameOf(const M& message) {
    SocketOutputStream out;
    out.WritePacket(&message);
    auto frame = out.data()->frame();
    return {frame.begin(), frame.end()};
}

TEST(WireBytes, ClientMessagesWriteAsWrittenOutByHand) {
    CGRankLined lined;
    lined.teamId = 2;
    lined.members.push_back({7, 3});
    // One byte of teamId, four of count, and five for the member: 10.
    EXPECT_EQ(lined.GetPacketSize(), 10);
    // The frame adds two bytes of length and four of id, so 0x10 is 16.
    EXPECT_EQ(frameOf(lined), hex("00 10  00 00 28 03  02  00 00 00 01  00 00 00 07 03"));

    CGLogin login;
    login.version = "1";
    login.accountId = 5;
    login.token = "t";
    login.serverId = 2;
    // Fields left unset still go out, here as 00 00 each: one before the token and two at the end.
    // The total is 0x1A, or 26.
    EXPECT_EQ(frameOf(login),
              hex("00 1A  00 00 27 1B  00 01 '1'  00 00 00 05  00 00  00 01 't'  00 00 00 02  00 00  00 00"));

    CGWalk walk;
    walk.mode = 1;
    walk.fromX = 1;
    walk.fromY = 2;
    // A negative coordinate goes out in two's complement, as four FF bytes.
    walk.toX = -1;
    // 0x100 puts its one set bit in the third byte, which shows the byte order.
    walk.toY = 0x100;
    EXPECT_EQ(frameOf(walk), hex("00 17  00 00 2E E1  01  00 00 00 01  00 00 00 02  FF FF FF FF  00 00 01 00"));

    CGShopPurchase purchase;
    purchase.offerId = 1;
    purchase.batch = 2;
    purchase.storeType = 3;
    // Two four-byte numbers and a two-byte storeType.
    EXPECT_EQ(purchase.GetPacketSize(), 10);
    EXPECT_EQ(frameOf(purchase), hex("00 10  00 00 27 D7  00 00 00 01  00 00 00 02  00 03"));

    CGEquipmentStrengthen strengthen;
    strengthen.followerId = 4;
    // Only followerId is set, yet the last number is 1: that field's default is not zero and must
    // reach the wire.
    EXPECT_EQ(frameOf(strengthen), hex("00 16  00 00 29 07  00 00 00 04  00 00 00 00  00 00 00 00  00 00 00 01"));
}

}  // namespace
