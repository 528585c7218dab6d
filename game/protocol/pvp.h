// Messages of the shared player-versus-player map: own moves, skills and targets; others' units, buffs and deaths.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Declares the traffic of the shared map, with client requests numbered from 12001 and server
// messages from 21002, so a server id is not the request's id plus one. Requests carry a few plain
// values, while the server messages mostly carry lists of records, and those records hold lists of
// their own: a view update is a list of units, each with its list of members. Each level is laid
// out by its own fields() tuple. A wrong type deep inside, such as in a member, therefore shifts
// everything that follows it in the body.
enum PvpIds : PacketID {
    ID_CG_WALK = 12001,
    ID_CG_PVP_USE_SKILL = 12003,
    ID_CG_ATTACK_TARGET = 12005,
    ID_CG_PVP_EXIT = 12007,
    ID_GC_WALK = 21002,
    ID_GC_PVP_INSTANCE_INTO = 21004,
    ID_GC_PVP_INTO_VIEW = 21006,
    ID_GC_PVP_LEAVE_VIEW = 21008,
    ID_GC_PVP_ADD_BUFF = 21010,
    ID_GC_PVP_USE_SKILL = 21012,
    ID_GC_PVP_DEATH = 21014,
    ID_GC_PVP_REVIVE = 21016,
};

// Mode 0 walks from cell to cell; mode 1 slides the screen, and its points are a pixel vector.
struct CGWalk : Message<CGWalk, ID_CG_WALK> {
    std::uint8_t mode = 0;
    // All four are sent in either mode and nothing here converts between cells and pixels, so the
    // sender has to fill them in the unit that the mode calls for. They are signed, which a vector
    // with a negative component needs.
    std::int32_t fromX = 0, fromY = 0, toX = 0, toY = 0;
    static auto fields(auto& m) { return std::tie(m.mode, m.fromX, m.fromY, m.toX, m.toY); }
};

struct CGPvpUseSkill : Message<CGPvpUseSkill, ID_CG_PVP_USE_SKILL> {
    std::int32_t followerId = 0;
    std::int32_t skillId = 0;
    std::int32_t x = 0, y = 0;
    static auto fields(auto& m) { return std::tie(m.followerId, m.skillId, m.x, m.y); }
};

struct CGAttackTarget : Message<CGAttackTarget, ID_CG_ATTACK_TARGET> {
    // 1 when the target id is at least 1, else 2.
    std::uint8_t idKind = 0;
    std::uint8_t targetKind = 0;
    // Decides idKind, which the sender has to set itself: target 57 goes with 1, while 0 or -3
    // goes with 2. The defaults, 0 in both fields, are not a valid pair.
    std::int32_t targetId = 0;
    static auto fields(auto& m) { return std::tie(m.idKind, m.targetKind, m.targetId); }
};

struct CGPVPExit : Message<CGPVPExit, ID_CG_PVP_EXIT> {};

// Cells of the walk grid.
struct GCWalk : Message<GCWalk, ID_GC_WALK> {
    std::uint8_t mode = 0;
    std::uint8_t figureType = 0;
    std::int32_t figureId = 0;
    std::int32_t x = 0, y = 0;
    static auto fields(auto& m) { return std::tie(m.mode, m.figureType, m.figureId, m.x, m.y); }
};

struct GCPVPInstanceInto : Message<GCPVPInstanceInto, ID_GC_PVP_INSTANCE_INTO> {
    std::int32_t instanceId = 0;
    std::int32_t x = 0, y = 0;
    // Named after its place in fields(). It has to stay in the tuple even for a handler that
    // ignores it, or its bytes are left over and readBody() rejects the body.
    std::int32_t fourthValue = 0;
    static auto fields(auto& m) { return std::tie(m.instanceId, m.x, m.y, m.fourthValue); }
};

// The order of the attributes is strength, stamina, intelligence, agility, not the strength,
// intelligence, agility, stamina of OpponentHero in the reward tasks. All are 32-bit, so a swapped
// pair still compiles and still passes the size check in readBody(), and shows up only as wrong
// numbers.
struct PvpMember {
    std::int32_t followerId = 0;
    std::int32_t characterId = 0;
    std::int16_t grade = 0;
    std::int32_t strength = 0, stamina = 0, intelligence = 0, agility = 0, maxHp = 0, maxMp = 0, nowHp = 0, nowMp = 0,
                 moveSpeed = 0, attackSpeed = 0;
    std::uint8_t starLevel = 0;
    std::string skillIds;
    static auto fields(auto& m) {
        return std::tie(m.followerId, m.characterId, m.grade, m.strength, m.stamina, m.intelligence, m.agility, m.maxHp,
                        m.maxMp, m.nowHp, m.nowMp, m.moveSpeed, m.attackSpeed, m.starLevel, m.skillIds);
    }
};

struct PvpUnit {
    std::uint8_t type = 0;
    std::int32_t id = 0;
    std::int32_t ownerId = 0;
    std::uint8_t ownerType = 0;
    std::int32_t teamId = 0;
    std::int32_t x = 0, y = 0;
    std::string name;
    Wire::List<std::int32_t, PvpMember> members;
    static auto fields(auto& m) {
        return std::tie(m.type, m.id, m.ownerId, m.ownerType, m.teamId, m.x, m.y, m.name, m.members);
    }
};

// Unlike PvpUnit it has no owner, team, position or name, so a handler of GCPVPRevive has to take
// those from what it already holds.
struct PvpShortUnit {
    std::uint8_t type = 0;
    std::int32_t id = 0;
    Wire::List<std::int32_t, PvpMember> members;
    static auto fields(auto& m) { return std::tie(m.type, m.id, m.members); }
};

struct GCPVPIntoView : Message<GCPVPIntoView, ID_GC_PVP_INTO_VIEW> {
    Wire::List<std::int32_t, PvpUnit> units;
    static auto fields(auto& m) { return std::tie(m.units); }
};

// Starts with the same type and id pair as PvpUnit and PvpShortUnit; compare both fields when
// looking a unit up, since the type travels as part of the key.
struct SpriteRef {
    std::uint8_t type = 0;
    std::int32_t id = 0;
    static auto fields(auto& m) { return std::tie(m.type, m.id); }
};

struct GCPVPLeaveView : Message<GCPVPLeaveView, ID_GC_PVP_LEAVE_VIEW> {
    Wire::List<std::int32_t, SpriteRef> units;
    static auto fields(auto& m) { return std::tie(m.units); }
};

// Shared by the entries of a buff and by the items of GCPvpDeath, so a change made for one alters
// the layout of the other.
struct ByteInt {
    std::uint8_t flag = 0;
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.flag, m.value); }
};

struct PvpBuff {
    std::int32_t id = 0;
    Wire::List<std::int32_t, ByteInt> entries;
    static auto fields(auto& m) { return std::tie(m.id, m.entries); }
};

struct GCPvpAddBuff : Message<GCPvpAddBuff, ID_GC_PVP_ADD_BUFF> {
    Wire::List<std::int32_t, PvpBuff> buffs;
    static auto fields(auto& m) { return std::tie(m.buffs); }
};

struct PvpSkillTarget {
    std::uint8_t type = 0;
    std::int32_t id = 0;
    Wire::List<std::int32_t, std::int32_t> values;
    static auto fields(auto& m) { return std::tie(m.type, m.id, m.values); }
};

// The request, CGPvpUseSkill, names a point; this message names the units hit instead, each with
// its own list of values, and carries no coordinates.
struct GCPvpUseSkill : Message<GCPvpUseSkill, ID_GC_PVP_USE_SKILL> {
    std::int32_t followerId = 0;
    std::int32_t skillId = 0;
    Wire::List<std::int32_t, PvpSkillTarget> targets;
    static auto fields(auto& m) { return std::tie(m.followerId, m.skillId, m.targets); }
};

struct GCPvpDeath : Message<GCPvpDeath, ID_GC_PVP_DEATH> {
    std::int32_t deadId = 0;
    std::int32_t target1 = 0, target2 = 0, target3 = 0;
    Wire::List<std::int32_t, GoodsCount> drops;
    Wire::List<std::int32_t, ByteInt> items;
    static auto fields(auto& m) { return std::tie(m.deadId, m.target1, m.target2, m.target3, m.drops, m.items); }
};

// The spelling of the class name reaches the reports: a handler that throws here is reported as
// "handler/GCPVPReviveHandler_21016".
struct GCPVPRevive : Message<GCPVPRevive, ID_GC_PVP_REVIVE> {
    Wire::List<std::int32_t, PvpShortUnit> units;
    static auto fields(auto& m) { return std::tie(m.units); }
};

using PvpMessages = MessageList<CGWalk, CGPvpUseSkill, CGAttackTarget, CGPVPExit, GCWalk, GCPVPInstanceInto,
                                GCPVPIntoView, GCPVPLeaveView, GCPvpAddBuff, GCPvpUseSkill, GCPvpDeath, GCPVPRevive>;

}  // namespace Packets
