// Messages of the camp war between angels and demons: enrolment, the war's course, reports, history and outcome.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Pairs are consecutive where both ids exist, as with 10267 and 10268, but 10271, 10275 and 10277
// have no GC id here. The four ids from 20090 to 20096 are GC ones with no request beside them,
// and go up in twos.
enum FactionIds : PacketID {
    ID_CG_FACTION_BATTLE_HISTORYDATA = 10267,
    ID_GC_FACTION_BATTLE_HISTORYDATA = 10268,
    ID_CG_FACTION_BATTLE_ENROLLDATA = 10269,
    ID_GC_FACTION_BATTLE_ENROLLDATA = 10270,
    ID_CG_FACTION_BATTLE_ENROLL = 10271,
    ID_CG_FACTION_BATTLE_SITUATION = 10273,
    ID_GC_FACTION_BATTLE_SITUATION = 10274,
    ID_CG_FACTION_BATTLE_BACK = 10275,
    ID_CG_FACTION_OPEN_BATTLEFIELD = 10277,
    ID_CG_FACTION_BATTLE_ENROLL_PERSONAL = 10279,
    ID_GC_FACTION_BATTLE_ENROLL_PERSONAL = 10280,
    ID_CG_FACTION_BATTLE_ENROLL_FOLLOWER = 10281,
    ID_GC_FACTION_BATTLE_ENROLL_FOLLOWER = 10282,
    ID_GC_FACTION_BATTLE_END = 20090,
    ID_GC_FACTION_BATTLE_GLOBAL_REPORT = 20092,
    ID_GC_FACTION_BATTLE_FIGHTING = 20094,
    ID_GC_FACTION_BATTLE_REATIME_FIGHTING = 20096,
};

// Camps: 0 none (or let the server choose), 1 angels, 2 demons.
enum FactionCamp : std::uint8_t { CAMP_NONE = 0, CAMP_ANGELS = 1, CAMP_DEMONS = 2 };

// Has no members of its own, so the packet id says everything the request has to say.
struct CGFactionBattleHistorydata : Message<CGFactionBattleHistorydata, ID_CG_FACTION_BATTLE_HISTORYDATA> {};

// A war of the history, oldest first.
struct WarHistoryEntry {
    // Read state before outcome. The default outcome of 0 is also the value for a demon victory,
    // so an entry with state 0 or 1 can look won by the demons although its war is not over.
    std::int32_t warId = 0;
    std::int32_t angelPeople = 0, demonPeople = 0;
    // 0 enrolling, 1 under way, 2 over: the row's buttons, its state text and its war number follow from it.
    std::uint8_t state = 0;
    // 1 the angels won, 0 the demons won, 2 a draw.
    std::uint8_t outcome = 0;
    // These are 64 bits wide, unlike the people counts and the damage: a power of 3,000,000,000
    // fits here, though it is past the 2,147,483,647 limit of std::int32_t.
    std::int64_t angelPower = 0, demonPower = 0;
    std::int32_t angelHighestDamage = 0, demonHighestDamage = 0;
    std::int32_t winnerSurvivors = 0;
    std::int32_t angelWinCount = 0, demonWinCount = 0;
    // The two sides' values go in pairs, angels first. Both halves of a pair have the same type,
    // so swapping them compiles and quietly gives each camp the other's figure.
    static auto fields(auto& m) {
        return std::tie(m.warId, m.angelPeople, m.demonPeople, m.state, m.outcome, m.angelPower, m.demonPower,
                        m.angelHighestDamage, m.demonHighestDamage, m.winnerSurvivors, m.angelWinCount,
                        m.demonWinCount);
    }
};

struct GCFactionBattleHistorydata : Message<GCFactionBattleHistorydata, ID_GC_FACTION_BATTLE_HISTORYDATA> {
    Wire::List<std::int32_t, WarHistoryEntry> entries;
    static auto fields(auto& m) { return std::tie(m.entries); }
};

struct CGFactionBattleEnrolldata : Message<CGFactionBattleEnrolldata, ID_CG_FACTION_BATTLE_ENROLLDATA> {};

struct GCFactionBattleEnrolldata : Message<GCFactionBattleEnrolldata, ID_GC_FACTION_BATTLE_ENROLLDATA> {
    std::uint8_t state = 0;
    // Holds the camp as a plain byte and not as a FactionCamp, so the type does not keep it within
    // 0 to 2.
    std::uint8_t camp = 0;
    static auto fields(auto& m) { return std::tie(m.state, m.camp); }
};

struct CGFactionBattleEnroll : Message<CGFactionBattleEnroll, ID_CG_FACTION_BATTLE_ENROLL> {
    // The default 0 is CAMP_NONE, so a request sent without a choice leaves the camp to the
    // server.
    std::uint8_t camp = 0;
    static auto fields(auto& m) { return std::tie(m.camp); }
};

struct CGFactionBattleSituation : Message<CGFactionBattleSituation, ID_CG_FACTION_BATTLE_SITUATION> {};

struct GCFactionBattleSituation : Message<GCFactionBattleSituation, ID_GC_FACTION_BATTLE_SITUATION> {
    // God, here and in the messages below, is the side that FactionCamp calls angels.
    std::int32_t godAmount = 0;
    std::int32_t demonAmount = 0;
    static auto fields(auto& m) { return std::tie(m.godAmount, m.demonAmount); }
};

struct CGFactionBattleBack : Message<CGFactionBattleBack, ID_CG_FACTION_BATTLE_BACK> {};
struct CGFactionOpenBattlefield : Message<CGFactionOpenBattlefield, ID_CG_FACTION_OPEN_BATTLEFIELD> {};
struct CGFactionBattleEnrollPersonal : Message<CGFactionBattleEnrollPersonal, ID_CG_FACTION_BATTLE_ENROLL_PERSONAL> {};

// An entry and not a message, in spite of its name: it has no Message base and no id, and is not
// in FactionMessages. GCFactionBattleEnrollPersonal nests it, so a list of entries holds lists of
// pairs, and an entry without pairs still carries its number.
struct CFactionBattleEnrollPersonal {
    std::int32_t number = 0;
    Wire::List<std::int32_t, IntPair> pairs;
    static auto fields(auto& m) { return std::tie(m.number, m.pairs); }
};

struct GCFactionBattleEnrollPersonal : Message<GCFactionBattleEnrollPersonal, ID_GC_FACTION_BATTLE_ENROLL_PERSONAL> {
    std::int32_t warAmount = 0;
    std::int32_t warWinAmount = 0;
    std::int32_t warBadge = 0;
    std::int32_t beatCharacterAmount = 0;
    std::int32_t beatFollowerAmount = 0;
    std::int32_t playerMaxHarm = 0;
    Wire::List<std::int32_t, CFactionBattleEnrollPersonal> entries;
    static auto fields(auto& m) {
        return std::tie(m.warAmount, m.warWinAmount, m.warBadge, m.beatCharacterAmount, m.beatFollowerAmount,
                        m.playerMaxHarm, m.entries);
    }
};

struct CGFactionBattleEnrollFollower : Message<CGFactionBattleEnrollFollower, ID_CG_FACTION_BATTLE_ENROLL_FOLLOWER> {
    std::int32_t number = 0;
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.number, m.followerId); }
};

struct GCFactionBattleEnrollFollower : Message<GCFactionBattleEnrollFollower, ID_GC_FACTION_BATTLE_ENROLL_FOLLOWER> {
    std::int32_t followerId = 0;
    std::int16_t grade = 0;
    std::int32_t maxHarm = 0;
    // Ids in the form of text and not a Wire::List, so they have to be split out of the string
    // before use.
    std::string eliminateFollowerIds;
    std::string killerCharacterName;
    std::int32_t killerFollowerId = 0;
    // Two strings stand before killerFollowerId, so its place depends on their lengths and it is
    // reached by going through the fields in order.
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.grade, m.maxHarm, m.eliminateFollowerIds, m.killerCharacterName,
                        m.killerFollowerId);
    }
};

struct GCFactionBattleEnd : Message<GCFactionBattleEnd, ID_GC_FACTION_BATTLE_END> {
    // 0 when the war has just ended.
    std::uint8_t isHistory = 0;
    std::uint8_t isGodWin = 0;
    // The figures from here on match those of WarHistoryEntry, with god for angel and harm for
    // damage: people, power, highest damage, the winner's survivors and wins. There the state and
    // outcome bytes come between people and power, while here the two flags lead, so the layouts
    // are not interchangeable.
    std::int32_t godAmount = 0;
    std::int32_t demonAmount = 0;
    std::int64_t godPower = 0;
    std::int64_t demonPower = 0;
    std::int32_t godMaxHarm = 0;
    std::int32_t demonMaxHarm = 0;
    std::int32_t winnerSurviveAmount = 0;
    std::int32_t godWinAmount = 0;
    std::int32_t demonWinAmount = 0;
    static auto fields(auto& m) {
        return std::tie(m.isHistory, m.isGodWin, m.godAmount, m.demonAmount, m.godPower, m.demonPower, m.godMaxHarm,
                        m.demonMaxHarm, m.winnerSurviveAmount, m.godWinAmount, m.demonWinAmount);
    }
};

// A fight of the battlefield report: the side named first and the two fighters by name, each beside two values the
// report does not show.
struct FightReport {
    // Non-zero names the angel side first.
    std::uint8_t side = 0;
    // Kept for their place: two integers, 8 bytes, stand before each name, and dropping a pair
    // would make the name be looked for in the wrong spot.
    std::int32_t unused1 = 0, unused2 = 0;
    std::string firstName;
    std::int32_t unused3 = 0, unused4 = 0;
    std::string secondName;
    static auto fields(auto& m) {
        return std::tie(m.side, m.unused1, m.unused2, m.firstName, m.unused3, m.unused4, m.secondName);
    }
};

struct BattlefieldEntry {
    // Milliseconds from the start of the war.
    std::int32_t time = 0;
    // Brings in the seven values of a FightReport behind the time, so a change to that struct
    // changes this entry and GCFactionBattleReatimeFighting together.
    FightReport fight;
    static auto fields(auto& m) { return std::tie(m.time, m.fight); }
};

struct GCFactionBattleGlobalReport : Message<GCFactionBattleGlobalReport, ID_GC_FACTION_BATTLE_GLOBAL_REPORT> {
    Wire::List<std::int32_t, BattlefieldEntry> entries;
    static auto fields(auto& m) { return std::tie(m.entries); }
};

struct SituationStep {
    // Milliseconds.
    std::int32_t time = 0;
    std::int32_t godSurvivors = 0;
    std::int32_t demonSurvivors = 0;
    static auto fields(auto& m) { return std::tie(m.time, m.godSurvivors, m.demonSurvivors); }
};

struct GCFactionBattleFighting : Message<GCFactionBattleFighting, ID_GC_FACTION_BATTLE_FIGHTING> {
    Wire::List<std::int32_t, SituationStep> steps;
    static auto fields(auto& m) { return std::tie(m.steps); }
};

// One situation step and one battlefield entry that share their leading time.
struct GCFactionBattleReatimeFighting : Message<GCFactionBattleReatimeFighting, ID_GC_FACTION_BATTLE_REATIME_FIGHTING> {
    std::int32_t time = 0;
    std::int32_t godSurvivors = 0;
    std::int32_t demonSurvivors = 0;
    FightReport fight;
    // Splits into the two types above. With time 5000, survivors 40 and 38 and a fight, the step
    // is {5000, 40, 38} and the battlefield entry is {5000, fight}. The time is present once, in
    // milliseconds as in both of them, so a reader has to copy it into the two.
    static auto fields(auto& m) { return std::tie(m.time, m.godSurvivors, m.demonSurvivors, m.fight); }
};

using FactionMessages =
    MessageList<CGFactionBattleHistorydata, GCFactionBattleHistorydata, CGFactionBattleEnrolldata,
                GCFactionBattleEnrolldata, CGFactionBattleEnroll, CGFactionBattleSituation, GCFactionBattleSituation,
                CGFactionBattleBack, CGFactionOpenBattlefield, CGFactionBattleEnrollPersonal,
                GCFactionBattleEnrollPersonal, CGFactionBattleEnrollFollower, GCFactionBattleEnrollFollower,
                GCFactionBattleEnd, GCFactionBattleGlobalReport, GCFactionBattleFighting,
                GCFactionBattleReatimeFighting>;

}  // namespace Packets
