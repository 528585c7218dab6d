// Messages of the arena: standing, ranking pages, combat log, opponents and outcomes, and players walking in town.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Most answers here are the request's id plus one, as 10235 and 10236. The answers for the arena
// info and the faction are the exceptions, at 20078 and 20098. ID_CG_ARENA_ADD_COUNT has no answer
// id in this enum.
enum ArenaIds : PacketID {
    ID_CG_PLAYER_ARENA_MAIN_WALK = 10125,
    ID_GC_PLAYER_ARENA_MAIN_WALK = 10126,
    ID_CG_ARENA_INFO = 10233,
    ID_CG_ARENA_BATTLE = 10235,
    ID_GC_ARENA_BATTLE = 10236,
    ID_CG_ARENA_BATTLE_END = 10237,
    ID_GC_ARENA_BATTLE_END = 10238,
    ID_CG_ARENA_ADD = 10239,
    ID_GC_ARENA_ADD = 10240,
    ID_CG_PLAYER_ARENA_FACTION = 10289,
    ID_CG_ARENA_COMBAT_LOG = 10903,
    ID_GC_ARENA_COMBAT_LOG = 10904,
    ID_CG_ARENA_ADD_COUNT = 10927,
    ID_GC_ARENA_INFO = 20078,
    ID_GC_PLAYER_ARENA_FACTION = 20098,
};

struct CGPlayerArenaMainWalk : Message<CGPlayerArenaMainWalk, ID_CG_PLAYER_ARENA_MAIN_WALK> {};

// level is 16 bits wide while the ids around it are 32. Widening it would move headId and every
// walker after it.
struct Walker {
    std::int32_t roleId = 0;
    std::string name;
    std::int16_t level = 0;
    std::int32_t headId = 0;
    static auto fields(auto& m) { return std::tie(m.roleId, m.name, m.level, m.headId); }
};

struct GCPlayerArenaMainWalk : Message<GCPlayerArenaMainWalk, ID_GC_PLAYER_ARENA_MAIN_WALK> {
    std::int32_t interval = 0;
    Wire::List<std::int32_t, Walker> walkers;
    static auto fields(auto& m) { return std::tie(m.interval, m.walkers); }
};

struct CGArenaInfo : Message<CGArenaInfo, ID_CG_ARENA_INFO> {};

struct ArenaGroupEntry {
    std::int32_t groupId = 0, reward = 0, points = 0;
    static auto fields(auto& m) { return std::tie(m.groupId, m.reward, m.points); }
};

// Thirteen 32-bit numbers stand before the list, 52 bytes in all. As they share one type, the
// compiler can't notice two of them exchanged in the tie; the values would just land in the wrong
// members.
struct GCArenaInfo : Message<GCArenaInfo, ID_GC_ARENA_INFO> {
    std::int32_t groupId = 0;
    std::int32_t playerPoint = 0;
    std::int32_t weekBadgeAmount = 0;
    std::int32_t maxBadgeAmount = 0;
    // Keeps its place in the tie though its value isn't wanted. Without it maxPointHistory would
    // take these four bytes and each later field would be read one place too early.
    std::int32_t unused = 0;
    std::int32_t maxPointHistory = 0;
    std::int32_t maxGroupIdHistory = 0;
    std::int32_t totalGamesVictory = 0;
    std::int32_t totalGames = 0;
    std::int32_t rank = 0;
    // The fights used so far today.
    std::int32_t usedGames = 0;
    std::int32_t canTotalGames = 0;
    std::int32_t buyEnterPrice = 0;
    Wire::List<std::int32_t, ArenaGroupEntry> entries;
    static auto fields(auto& m) {
        return std::tie(m.groupId, m.playerPoint, m.weekBadgeAmount, m.maxBadgeAmount, m.unused, m.maxPointHistory,
                        m.maxGroupIdHistory, m.totalGamesVictory, m.totalGames, m.rank, m.usedGames, m.canTotalGames,
                        m.buyEnterPrice, m.entries);
    }
};

// Has no fields, so the request can't name an opponent; the opponent's id is in GCArenaBattle.
struct CGArenaBattle : Message<CGArenaBattle, ID_CG_ARENA_BATTLE> {};

struct ArenaHero {
    std::int32_t characterSetupId = 0;
    std::int16_t grade = 0;
    // Eight numbers of one type, matched to their meaning by position alone. Keep this order and
    // the order in the tie the same.
    std::int32_t strength = 0, intelligence = 0, agility = 0, stamina = 0, maxHp = 0, maxMp = 0, moveSpeed = 0,
                 attackSpeed = 0;
    // A single string for all the hero's skills, not a list; this layer passes it on without
    // splitting it.
    std::string skills;
    std::uint8_t isMaster = 0;
    std::uint8_t screenSlot = 0;
    std::uint8_t starLevel = 0;
    static auto fields(auto& m) {
        return std::tie(m.characterSetupId, m.grade, m.strength, m.intelligence, m.agility, m.stamina, m.maxHp, m.maxMp,
                        m.moveSpeed, m.attackSpeed, m.skills, m.isMaster, m.screenSlot, m.starLevel);
    }
};

// opponentId and isRobot have the same types and order in CGArenaBattleEnd, so they can be copied
// into the report of the fight unchanged.
struct GCArenaBattle : Message<GCArenaBattle, ID_GC_ARENA_BATTLE> {
    std::int32_t opponentId = 0;
    std::uint8_t isRobot = 0;
    std::string arenaKey;
    std::string name;
    Wire::List<std::int32_t, ArenaHero> heroes;
    static auto fields(auto& m) { return std::tie(m.opponentId, m.isRobot, m.arenaKey, m.name, m.heroes); }
};

struct CGArenaBattleEnd : Message<CGArenaBattleEnd, ID_CG_ARENA_BATTLE_END> {
    std::string digest;
    std::int32_t opponentId = 0;
    std::uint8_t isRobot = 0;
    std::uint8_t result = 0;
    // Four bytes between single-byte fields. The compiler may pad the struct before it, but the
    // tie names members one by one, so copying the struct as raw memory would not give the same
    // layout.
    std::int32_t fightTime = 0;
    std::uint8_t heroesLeft = 0;
    std::uint8_t heroesTotal = 0;
    static auto fields(auto& m) {
        return std::tie(m.digest, m.opponentId, m.isRobot, m.result, m.fightTime, m.heroesLeft, m.heroesTotal);
    }
};

// code and outcome are separate fields of different widths, 32 bits and 8. The four numbers after
// them share a type and depend on their order.
struct GCArenaBattleEnd : Message<GCArenaBattleEnd, ID_GC_ARENA_BATTLE_END> {
    std::int32_t code = 0;
    std::uint8_t outcome = 0;
    std::int32_t winPoints = 0, streak = 0, medals = 0, points = 0;
    static auto fields(auto& m) { return std::tie(m.code, m.outcome, m.winPoints, m.streak, m.medals, m.points); }
};

// Asks for part of the ranking by a starting rank and a count. Both start at 0, so the sender has
// to set both.
struct CGArenaAdd : Message<CGArenaAdd, ID_CG_ARENA_ADD> {
    std::int32_t firstRank = 0;
    std::int32_t count = 0;
    static auto fields(auto& m) { return std::tie(m.firstRank, m.count); }
};

// Each entry brings its own rank, so a reader needn't derive it from the position in the page.
struct ArenaRankEntry {
    std::int32_t rank = 0, points = 0, playerId = 0;
    std::string name;
    static auto fields(auto& m) { return std::tie(m.rank, m.points, m.playerId, m.name); }
};

struct GCArenaAdd : Message<GCArenaAdd, ID_GC_ARENA_ADD> {
    Wire::List<std::int32_t, ArenaRankEntry> entries;
    static auto fields(auto& m) { return std::tie(m.entries); }
};

struct CGPlayerArenaFaction : Message<CGPlayerArenaFaction, ID_CG_PLAYER_ARENA_FACTION> {};

// Eight 32-bit numbers with no text or list, so the fields take a fixed 32 bytes. arenaWins and
// arenaGames are distinct from victoryNum and totalNum; the tie carries both pairs, three places
// apart.
struct GCPlayerArenaFaction : Message<GCPlayerArenaFaction, ID_GC_PLAYER_ARENA_FACTION> {
    std::int32_t groupId = 0;
    std::int32_t playerPoint = 0;
    std::int32_t arenaWins = 0, arenaGames = 0, arenaPlace = 0;
    std::int32_t victoryNum = 0;
    std::int32_t totalNum = 0;
    std::int32_t badgeNum = 0;
    static auto fields(auto& m) {
        return std::tie(m.groupId, m.playerPoint, m.arenaWins, m.arenaGames, m.arenaPlace, m.victoryNum, m.totalNum,
                        m.badgeNum);
    }
};

struct CGArenaCombatLog : Message<CGArenaCombatLog, ID_CG_ARENA_COMBAT_LOG> {};

// Mixes widths of 8, 16, 32 and 64 bits around a string of variable length. Entries therefore have
// no fixed stride, and one wrong width misplaces the rest of the log.
struct CombatLogEntry {
    std::uint8_t result = 0;
    std::int32_t point = 0;
    std::int32_t headId = 0;
    std::int32_t playerId = 0;
    std::int16_t grade = 0;
    std::int16_t vipGrade = 0;
    std::string name;
    // The only 64-bit field among these messages; storing it in a 32-bit variable could cut it
    // off.
    std::int64_t time = 0;
    static auto fields(auto& m) {
        return std::tie(m.result, m.point, m.headId, m.playerId, m.grade, m.vipGrade, m.name, m.time);
    }
};

struct GCArenaCombatLog : Message<GCArenaCombatLog, ID_GC_ARENA_COMBAT_LOG> {
    Wire::List<std::int32_t, CombatLogEntry> entries;
    static auto fields(auto& m) { return std::tie(m.entries); }
};

struct CGArenaAddCount : Message<CGArenaAddCount, ID_CG_ARENA_ADD_COUNT> {};

using ArenaMessages =
    MessageList<CGPlayerArenaMainWalk, GCPlayerArenaMainWalk, CGArenaInfo, GCArenaInfo, CGArenaBattle, GCArenaBattle,
                CGArenaBattleEnd, GCArenaBattleEnd, CGArenaAdd, GCArenaAdd, CGPlayerArenaFaction, GCPlayerArenaFaction,
                CGArenaCombatLog, GCArenaCombatLog, CGArenaAddCount>;

}  // namespace Packets
