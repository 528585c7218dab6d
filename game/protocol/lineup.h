// Messages of the player's teams: the full list, one team, a changed line-up and the choice of the main team.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

enum LineupIds : PacketID {
    ID_CG_RANK_S_LIST = 10181,
    ID_CG_JOY_RANK = 10183,
    ID_CG_LEAVE_RANK = 10185,
    ID_CG_RANK_LINED = 10243,
    ID_GC_RANK_LINED = 10244,
    ID_CG_RANK_DEFAULT = 10245,
    ID_GC_RANK_DEFAULT = 10246,
    ID_GC_RANK_S_LIST = 20056,
    ID_GC_RANK_S_LIST_ARRAY = 20080,
};

struct CGRankSList : Message<CGRankSList, ID_CG_RANK_S_LIST> {};

struct CGJoyRank : Message<CGJoyRank, ID_CG_JOY_RANK> {
    std::int32_t followerId = 0;
    std::uint8_t unused1 = 0;
    std::uint8_t unused2 = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.unused1, m.unused2); }
};

struct CGLeaveRank : Message<CGLeaveRank, ID_CG_LEAVE_RANK> {
    std::int32_t followerId = 0;
    std::uint8_t value = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.value); }
};

struct LinedMember {
    std::int32_t followerId = 0;
    // 0-9 as shown on the formation screen.
    std::uint8_t screenSlot = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.screenSlot); }
};

struct CGRankLined : Message<CGRankLined, ID_CG_RANK_LINED> {
    std::uint8_t teamId = 0;
    Wire::List<std::int32_t, LinedMember> members;
    static auto fields(auto& m) { return std::tie(m.teamId, m.members); }
};

struct GCRankLined : Message<GCRankLined, ID_GC_RANK_LINED> {
    std::uint8_t teamId = 0;
    static auto fields(auto& m) { return std::tie(m.teamId); }
};

struct CGRankDefault : Message<CGRankDefault, ID_CG_RANK_DEFAULT> {
    std::uint8_t teamId = 0;
    static auto fields(auto& m) { return std::tie(m.teamId); }
};

struct GCRankDefault : Message<GCRankDefault, ID_GC_RANK_DEFAULT> {
    std::uint8_t teamId = 0;
    static auto fields(auto& m) { return std::tie(m.teamId); }
};

struct TeamMember {
    std::int32_t followerId = 0;
    std::int16_t grade = 0;
    std::int64_t nowExp = 0;
    std::int32_t strength = 0, stamina = 0, intelligence = 0, agility = 0, maxHp = 0, maxMp = 0;
    std::int32_t ornamentStrength = 0, ornamentStamina = 0, ornamentIntelligence = 0, ornamentAgility = 0,
                 ornamentHp = 0, ornamentMp = 0;
    std::int32_t crt = 0, tough = 0, dodge = 0, hit = 0, guardBreak = 0, penetrate = 0, moveSpeed = 0, attackSpeed = 0;
    std::uint8_t starLevel = 0;
    std::int32_t zhanDouLi = 0;
    // 1 for the player's main character.
    std::uint8_t isMaster = 0;
    std::uint8_t screenSlot = 0;
    std::string skills;
    // Ids of every team the hero stands in, separated by ",".
    std::string teamIds;
    std::int32_t unused = 0;
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.grade, m.nowExp, m.strength, m.stamina, m.intelligence, m.agility, m.maxHp,
                        m.maxMp, m.ornamentStrength, m.ornamentStamina, m.ornamentIntelligence, m.ornamentAgility,
                        m.ornamentHp, m.ornamentMp, m.crt, m.tough, m.dodge, m.hit, m.guardBreak, m.penetrate,
                        m.moveSpeed, m.attackSpeed, m.starLevel, m.zhanDouLi, m.isMaster, m.screenSlot, m.skills,
                        m.teamIds, m.unused);
    }
};

struct Team {
    // 1 for the main team.
    std::uint8_t type = 0;
    std::uint8_t id = 0;
    Wire::List<std::uint8_t, TeamMember> members;
    static auto fields(auto& m) { return std::tie(m.type, m.id, m.members); }
};

struct GCRankSList : Message<GCRankSList, ID_GC_RANK_S_LIST> {
    Team team;
    static auto fields(auto& m) { return std::tie(m.team); }
};

struct GCRankSListArray : Message<GCRankSListArray, ID_GC_RANK_S_LIST_ARRAY> {
    std::uint8_t teamOpenNum = 0;
    Wire::List<std::uint8_t, Team> teams;
    static auto fields(auto& m) { return std::tie(m.teamOpenNum, m.teams); }
};

using LineupMessages = MessageList<CGRankSList, CGJoyRank, CGLeaveRank, CGRankLined, GCRankLined, CGRankDefault,
                                   GCRankDefault, GCRankSList, GCRankSListArray>;

}  // namespace Packets
