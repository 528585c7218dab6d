// Bodies written out by hand, byte by byte, read through the registry and run through their handlers: a field list
// with two fields swapped, or a handler that files a value in the wrong place, fails here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/model/activity_data.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/faction_data.h"
#include "game/data/model/social_records.h"
#include "game/data/model/team_data.h"
#include "game/protocol/catalogue.h"
#include "tests/handlers/handler_fixture.h"
#include "tests/support/hex_bytes.h"

namespace {

using namespace Packets;
using namespace Events;
using Bytes = std::vector<std::uint8_t>;

// One body and what must follow from it. The text in body becomes bytes through hex(), and events
// lists the exact ids in the order raised, so an empty list demands that the handler raises
// nothing, as for the refused gift. The check then looks at the model and at the event parameters.
struct Case {
    const char* what;
    PacketID id;
    const char* body;
    std::vector<int> events;
    std::function<void(DataManager&, const EventRecorder&)> check;
};

// Numbers are written high byte first, so 00 00 00 0B is 11. A quoted text follows its two-byte
// length, as in 00 02 'Al', and a list follows its four-byte count. Neighbouring fields mostly get
// different values, so that a swap shows.
const Case kCases[] = {
    {"two units come into view, the second with one hero",
     ID_GC_PVP_INTO_VIEW,
     "00 00 00 02"
     "  01  00 00 00 0B  00 00 00 0C  02  00 00 00 0D  00 00 00 0E  00 00 00 0F  00 02 'Al'  00 00 00 00"
     "  04  00 00 00 15  00 00 00 16  01  00 00 00 17  00 00 00 18  00 00 00 19  00 00  00 00 00 01"
     "    00 00 27 11  00 00 03 E9  00 05  00 00 00 1E 00 00 00 1F 00 00 00 20 00 00 00 21"
     "    00 00 00 64 00 00 00 32 00 00 00 5A 00 00 00 28 00 00 00 50 00 00 03 E8  03  00 03 '1*2'",
     {CE_PVP_INTO_VIEW},
     [](DataManager& data, const EventRecorder&) {
         // A failed ASSERT leaves only this lambda; the loop over the cases goes on with the next
         // one.
         ASSERT_EQ(data.sceneObjects.size(), 2u);
         auto* first = dynamic_cast<PvpRankData*>(data.sceneObjects[0].get());
         auto* second = dynamic_cast<PvpRankData*>(data.sceneObjects[1].get());
         ASSERT_TRUE(first && second);
         EXPECT_EQ(first->getType(), 1);
         EXPECT_EQ(first->getId(), 11);
         EXPECT_EQ(first->getOwnerId(), 12);
         EXPECT_EQ(first->getOwnerType(), 2);
         EXPECT_EQ(first->getTeamId(), 13);
         EXPECT_EQ(first->getPointX(), 14);
         EXPECT_EQ(first->getPointY(), 15);
         EXPECT_EQ(first->getName(), "Al");
         EXPECT_TRUE(first->members.empty());
         EXPECT_EQ(second->getName(), "");
         // The second unit's name has length 00 00 and no characters, so the next four bytes, 00
         // 00 00 01, are its hero count.
         EXPECT_EQ(second->getLen(), 1);
         ASSERT_EQ(second->members.size(), 1u);
         const auto& hero = second->members[0];
         EXPECT_EQ(hero.followerId, 10001);
         EXPECT_EQ(hero.characterId, 1001);
         EXPECT_EQ(hero.grade, 5);
         EXPECT_EQ(hero.strength, 30);
         // Strength and agility are the first and last of four neighbouring numbers, 30 to 33, so
         // a shift within that group shows at one of its ends.
         EXPECT_EQ(hero.agility, 33);
         EXPECT_EQ(hero.maxHp, 100);
         EXPECT_EQ(hero.maxMp, 50);
         EXPECT_EQ(hero.hp, 90);
         EXPECT_EQ(hero.mp, 40);
         EXPECT_EQ(hero.moveSpeed, 80);
         EXPECT_EQ(hero.attackSpeed, 1000);
         EXPECT_EQ(hero.starLevel, 3);
         EXPECT_EQ(hero.skillIds, "1*2");
         // The unit takes 28 bytes with its empty name and the hero count, the hero 53 with the
         // length of its skill text, and the text '1*2' another 3, which makes 84.
         EXPECT_EQ(second->getSize(true), 28 + 53 + 3);
     }},
    {"a group id sent twice keeps its later instances and shows twice",
     ID_GC_TEAM_INSTANCE_LIST,
     "00 00 00 03  00 00 00 07 00 00 00 02 00 00 75 31 00 00 75 32  00 00 00 08 00 00 00 00"
     "  00 00 00 07 00 00 00 01 00 00 75 33",
     {CE_TEAM_INSTANCE_LIST_RECEIVED},
     [](DataManager& data, const EventRecorder&) {
         const TeamData* team = data.getTeamData();
         // The body sends group 7 with 30001 and 30002, then group 8 with nothing, then group 7
         // again with 30003. The id list keeps all three arrivals, while the groups are held by
         // id, so the last entry for 7 replaces the first and two groups remain.
         EXPECT_EQ(team->groupIds, (std::vector<int>{7, 8, 7}));
         ASSERT_EQ(team->groups.size(), 2u);
         EXPECT_EQ(team->groups.at(7), (std::vector<int>{30003}));
         EXPECT_TRUE(team->groups.at(8).empty());
     }},
    {"direct purchases: goods id, goods text, can-buy flag",
     ID_GC_ACTIVITY_DIRECT,
     "00 00 00 21  00 01 'd'  00 02 't1'  00 00 00 02  00 04 93 E1 00 03 '1*1' 01  00 04 93 E2 00 00 00",
     {CE_ACTIVITY_DETAIL_RECEIVED},
     [](DataManager& data, const EventRecorder& events) {
         // The body opens with 00 00 00 21, the activity id 33. The description and time are
         // stored under that id, and the event carries it in i0.
         const auto& list = data.getActivityData()->directPurchase;
         ASSERT_EQ(list.size(), 2u);
         EXPECT_EQ(list[0]->getGoodsId(), 300001);
         EXPECT_EQ(list[0]->getGoodsStr(), "1*1");
         EXPECT_EQ(list[0]->getIsCanBuy(), 1);
         EXPECT_EQ(list[1]->getGoodsId(), 300002);
         EXPECT_EQ(list[1]->getIsCanBuy(), 0);
         EXPECT_EQ(data.getActivityData()->getActivityDesc(33), "d");
         EXPECT_EQ(data.getActivityData()->getActivityTime(33), "t1");
         EXPECT_EQ(events.events[0].param.i0, 33);
     }},
    {"preferential offers: price before money type before can-buy",
     ID_GC_ACTIVITY_PREFERENTIAL,
     "00 00 00 22  00 00  00 00  00 00 00 01  00 04 93 E1 00 01 'g' 00 00 01 2C 02 01",
     {CE_ACTIVITY_DETAIL_RECEIVED},
     [](DataManager& data, const EventRecorder& events) {
         const auto& list = data.getActivityData()->preferential;
         ASSERT_EQ(list.size(), 1u);
         EXPECT_EQ(list[0]->getGoodsId(), 300001);
         EXPECT_EQ(list[0]->getGoodsStr(), "g");
         // 00 00 01 2C is 300. The two single bytes after it are 02 and 01, so reading money type
         // and can-buy in the wrong order would swap the 2 and the 1 below.
         EXPECT_EQ(list[0]->getPrice(), 300);
         EXPECT_EQ(list[0]->getMoneyType(), 2);
         EXPECT_EQ(list[0]->getIsCanBuy(), 1);
         EXPECT_EQ(events.events[0].param.i0, 34);
     }},
    {"state 0 lets the player enrol; the camp is the flag",
     ID_GC_FACTION_BATTLE_ENROLLDATA,
     "00 02",
     {CE_FACTION_BATTLE_ENROLL_DATA_RECEIVED, CE_GUIDE_STATE_SEND, CE_STAT_TRACK_EVENT},
     [](DataManager& data, const EventRecorder& events) {
         // The stored state is not the byte received: 0 on the wire becomes 1 here, and the 3 of
         // the next case becomes 0. The second byte is kept unchanged as the flag.
         EXPECT_EQ(data.getFactionEnrollData()->enrolState, 1);
         EXPECT_EQ(data.getFactionEnrollData()->getFlag(), 2);
         EXPECT_EQ(events.events[0].param.i0, 1);
     }},
    {"any other state closes the enrolment",
     ID_GC_FACTION_BATTLE_ENROLLDATA,
     "03 01",
     {CE_FACTION_BATTLE_ENROLL_DATA_RECEIVED, CE_GUIDE_STATE_SEND, CE_STAT_TRACK_EVENT},
     [](DataManager& data, const EventRecorder&) {
         EXPECT_EQ(data.getFactionEnrollData()->enrolState, 0);
         EXPECT_EQ(data.getFactionEnrollData()->getFlag(), 1);
     }},
    {"a player card with two heroes",
     ID_GC_PLAYER_MESSAGE,
     "00 00 03 E8  00 05  00 12  00 00 00 07  00 02 'Bo'  03  00 00 00 00 00 00 00 64  00 00 00 09  00 02 'Lx'"
     "  02  00 00 27 11 00 04 02  00 00 27 12 00 06 05",
     {CE_PLAYER_MESSAGE_RECEIVED},
     [](DataManager&, const EventRecorder& events) {
         // The card is read from the event, not from the model. The recorder holds just a plain
         // pointer to it, so the card must still be alive when this check runs.
         auto* card = dynamic_cast<PlayerMessageData*>(events.events[0].param.obj180);
         ASSERT_TRUE(card);
         EXPECT_EQ(card->getPower(), 1000);
         EXPECT_EQ(card->getFollowerNum(), 5);
         EXPECT_EQ(card->getGrade(), 18);
         EXPECT_EQ(card->getHeadId(), 7);
         EXPECT_EQ(card->getName(), "Bo");
         EXPECT_EQ(card->getVipGrade(), 3);
         EXPECT_EQ(card->getLastLoginTime(), 100);
         EXPECT_EQ(card->getArenaCode(), 9);
         EXPECT_EQ(card->getGonghuiName(), "Lx");
         // Each hero is spread over three lists that share an index: 00 00 27 11 00 04 02 puts
         // 10001, 4 and 2 at index 0.
         EXPECT_EQ(card->heroIds, (std::vector<int>{10001, 10002}));
         EXPECT_EQ(card->heroGrades, (std::vector<int>{4, 6}));
         EXPECT_EQ(card->heroStars, (std::vector<int>{2, 5}));
     }},
    {"a gift to a legion request: its value before its result",
     ID_GC_DONATTON_LEGION,
     "00 00 00 09  00 00 03 E8  00 00 00 00",
     {CE_LEGION_DONATION_CHANGED},
     [](DataManager&, const EventRecorder&) {}},
    {"a refused gift asks for no new list",
     ID_GC_DONATTON_LEGION,
     "00 00 00 09  00 00 03 E8  00 0E 66 CD",
     {},
     [](DataManager&, const EventRecorder&) {}},
    {"an upgrade: the old and new level and room go with the event, then the new standing is kept",
     ID_GC_UPGRADE_LEGION,
     "00 00 00 00  00 03  00 00 00 00 B2 D0 5E 00  00 00 02 58  00 00 00 1E  00 00 00 00 00 01 D4 C0"
     "  00 00 05 DC  00 00 00 23",
     {CE_LEGION_UPGRADE_RESULT, CE_LEGION_REFRESH},
     [](DataManager& data, const EventRecorder& events) {
         const LegionData* legion = data.getLegionData();
         EXPECT_EQ(legion->getGrade(), 3);
         // Above 2,147,483,647, so the purse has to stay 64 bits wide from the body to the model.
         EXPECT_EQ(legion->getGold(), 3'000'000'000);
         EXPECT_EQ(legion->getProsperity(), 600);
         EXPECT_EQ(legion->getMaxAmount(), 30);
         EXPECT_EQ(legion->getNextGold(), 120'000);
         EXPECT_EQ(legion->getNextProsperity(), 1'500);
         EXPECT_EQ(legion->getNextMaxAmount(), 35);
         // The model was emptied before this case, so the old grade is 0. The handler must take it
         // before it stores the new grade, or i0 would show 3.
         EXPECT_EQ(events.events[0].param.i0, 0) << "the grade before the reply";
         EXPECT_EQ(events.events[0].param.i4, 3);
         EXPECT_EQ(events.events[0].param.i12, 30);
     }},
    {"a devotion: the legion's purse, then the member's totals by id",
     ID_GC_DEVOTE_LEGION,
     "00 00 00 00  00 00 00 00 00 00 4E 20  00 00 00 C8  00 00 00 00 00 00 27 10  00 00 00 64  00 00 00 07",
     {CE_LEGION_REFRESH},
     [](DataManager& data, const EventRecorder&) {
         // The first four bytes are the result, 0. The next eight hold 00 00 4E 20 in their lower
         // half, which is 20,000, and 00 00 00 C8 after them is 200.
         LegionData* legion = data.getLegionData();
         EXPECT_EQ(legion->getGold(), 20'000);
         EXPECT_EQ(legion->getProsperity(), 200);
     }},
};

using HandWrittenBodies = HandlerTest;

// Takes each case through the steps of a received message: create the packet by id, read the body,
// execute, then compare events and model.
TEST_F(HandWrittenBodies, ReadAndApplyAsWrittenOutByHand) {
    PacketFactoryManager manager;
    manager.Init();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Values left by an earlier case would spoil the next one: the upgrade case, for one,
        // counts on a legion whose grade is still 0.
        DataManager::purgeSharedDataManager();
        recorder->events.clear();
        const Bytes body = hex(c.body);
        auto packet = manager.CreatePacket(c.id);
        // Unlike an ASSERT inside a check, this one ends the whole test, as does the next.
        ASSERT_NE(packet, nullptr);
        ASSERT_TRUE(readBody(*packet, body));
        // A reader that stops early can still report success, so the size it counted has to match
        // the whole body.
        EXPECT_EQ(packet->GetPacketSize(), static_cast<int>(body.size()));
        EXPECT_EQ(packet->Execute(), 0);
        EXPECT_EQ(ids(), c.events);
        c.check(*data(), *recorder);
        // One byte short and the read fails, so the handler never runs.
        auto cut = manager.CreatePacket(c.id);
        // The short body counts as refused if the read fails or if the counted size differs from
        // the bytes given. Success with an exact size would mean that the cut went unnoticed. The
        // body must hold at least one byte for the subtraction to be valid.
        EXPECT_FALSE(readBody(*cut, std::span(body).first(body.size() - 1)) &&
                     cut->GetPacketSize() == static_cast<int>(body.size() - 1));
    }
}

// The history is turned from entries into columns: enrolment[n] holds one field, with one value
// per entry in the order sent.
TEST_F(HandWrittenBodies, TheHistoryKeepsItsCountAndAnEnrolmentAfterItLeavesTheLists) {
    GCFactionBattleHistorydata history;
    history.entries.resize(3);
    history.entries[2].demonWinCount = 9;
    // Both powers lie outside the 32-bit range, one on each side of zero, so narrowing or a lost
    // sign would change them.
    history.entries[1].angelPower = 5'000'000'001;
    history.entries[1].demonPower = -3'000'000'000;
    run(history);
    EXPECT_EQ(data()->getFactionEnrollData()->historyCount, 3);
    // back() is the value of the third entry; the other two keep their default counts.
    EXPECT_EQ(data()->getFactionEnrollData()->enrolment[11].back(), 9);
    // The camps' powers are kept whole.
    EXPECT_EQ(data()->getFactionEnrollData()->enrolment[5][1], 5'000'000'001);
    EXPECT_EQ(data()->getFactionEnrollData()->enrolment[6][1], -3'000'000'000);
    // This message writes to the same data object as the history, so it must leave the columns and
    // their count alone.
    GCFactionBattleEnrolldata enrolment;
    run(enrolment);
    EXPECT_EQ(data()->getFactionEnrollData()->enrolment[11].size(), 3u);
    EXPECT_EQ(data()->getFactionEnrollData()->historyCount, 3);
}

// A second message adds to the units in view instead of replacing them: two and then one make
// three, with the new unit last.
TEST_F(HandWrittenBodies, UnitsInViewStayUntilTheSceneIsLeft) {
    GCPVPIntoView first;
    first.units.resize(2);
    run(first);
    GCPVPIntoView second;
    second.units.resize(1);
    second.units[0].id = 5;
    run(second);
    ASSERT_EQ(data()->sceneObjects.size(), 3u);
    EXPECT_EQ(dynamic_cast<PvpRankData*>(data()->sceneObjects[2].get())->getId(), 5);
    data()->resetSceneData();
    EXPECT_TRUE(data()->sceneObjects.empty());
}

}  // namespace
