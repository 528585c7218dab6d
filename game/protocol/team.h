// Messages of team rooms: the instance groups, the open rooms, creating, joining and leaving a room.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Moves team room data between the list view and the room itself. GCTeamInstanceList gives groups
// of instance ids, CGTeamList asks for the rooms of one group, and GCTeamList answers with rooms
// and short player records. Creating and joining have separate requests, while GCTeamJoinRoom is
// the one message that describes a single room in full. Records without an id, such as TeamRoom,
// travel only inside a message.
enum TeamIds : PacketID {
    ID_CG_TEAM_LIST = 10461,
    ID_GC_TEAM_LIST = 10462,
    ID_CG_TEAM_CREATE_ROOM = 10463,
    ID_CG_TEAM_JOIN_ROOM = 10465,
    ID_CG_TEAM_LEAVE_ROOM = 10467,
    ID_GC_TEAM_LEAVE_ROOM = 10468,
    ID_CG_TEAM_INSTANCE_LIST = 10471,
    ID_GC_TEAM_INSTANCE_LIST = 10472,
    ID_GC_TEAM_JOIN_ROOM = 20700,
};

struct CGTeamList : Message<CGTeamList, ID_CG_TEAM_LIST> {
    std::int32_t groupId = 0;
    static auto fields(auto& m) { return std::tie(m.groupId); }
};

// The first four members of TeamPlayer without power, so a room taken from the list cannot show a
// player's power.
struct TeamPlayerBrief {
    std::int32_t roleId = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t headId = 0;
    static auto fields(auto& m) { return std::tie(m.roleId, m.name, m.level, m.headId); }
};

// Contains a list of records that is itself stored in a list, so a walk over GCTeamList goes two
// lists deep: rooms, then players. The owner is given by id; to show a name, look for a player
// whose roleId equals roomOwnerId.
struct TeamRoom {
    std::int32_t roomId = 0;
    std::int32_t instanceId = 0;
    std::int32_t roomOwnerId = 0;
    // Seconds.
    std::int32_t countDown = 0;
    Wire::List<std::int32_t, TeamPlayerBrief> players;
    static auto fields(auto& m) { return std::tie(m.roomId, m.instanceId, m.roomOwnerId, m.countDown, m.players); }
};

struct GCTeamList : Message<GCTeamList, ID_GC_TEAM_LIST> {
    // Takes the first place in the tuple; removing it would put rooms where this number is
    // expected.
    std::int32_t unused = 0;
    Wire::List<std::int32_t, TeamRoom> rooms;
    static auto fields(auto& m) { return std::tie(m.unused, m.rooms); }
};

struct CGTeamCreateRoom : Message<CGTeamCreateRoom, ID_CG_TEAM_CREATE_ROOM> {
    std::int32_t instanceId = 0;
    // Only 16 bits, unlike the instance id before it; a larger int would be cut to fit on
    // assignment.
    std::int16_t number = 0;
    static auto fields(auto& m) { return std::tie(m.instanceId, m.number); }
};

struct CGTeamJoinRoom : Message<CGTeamJoinRoom, ID_CG_TEAM_JOIN_ROOM> {
    std::int32_t roomId = 0;
    static auto fields(auto& m) { return std::tie(m.roomId); }
};

struct TeamPlayer {
    std::int32_t roleId = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t headId = 0;
    std::int32_t power = 0;
    static auto fields(auto& m) { return std::tie(m.roleId, m.name, m.level, m.headId, m.power); }
};

// Results of 1 and above are refusals; 0 and below are applied.
struct GCTeamJoinRoom : Message<GCTeamJoinRoom, ID_GC_TEAM_JOIN_ROOM> {
    // The default 0 falls among the applied results, the reverse of GCShopPurchase, where 0 is not
    // success. Test for 1 and above to find a refusal: 3 refuses, 0 and -1 do not.
    std::int32_t result = 0;
    std::int32_t roomId = 0;
    std::int32_t instanceId = 0;
    std::int32_t roomOwnerId = 0;
    std::int32_t countDown = 0;
    Wire::List<std::int32_t, TeamPlayer> players;
    // Follows TeamRoom after the result, member by member, but the players are TeamPlayer records
    // with power, so the two structs cannot be copied whole into each other.
    static auto fields(auto& m) {
        return std::tie(m.result, m.roomId, m.instanceId, m.roomOwnerId, m.countDown, m.players);
    }
};

struct CGTeamLeaveRoom : Message<CGTeamLeaveRoom, ID_CG_TEAM_LEAVE_ROOM> {};
struct GCTeamLeaveRoom : Message<GCTeamLeaveRoom, ID_GC_TEAM_LEAVE_ROOM> {};
struct CGTeamInstanceList : Message<CGTeamInstanceList, ID_CG_TEAM_INSTANCE_LIST> {};

// One group and its instances. The groupId is the value that CGTeamList takes to ask for rooms.
struct CTeamInstanceList {
    std::int32_t groupId = 0;
    Wire::List<std::int32_t, std::int32_t> instanceIds;
    static auto fields(auto& m) { return std::tie(m.groupId, m.instanceIds); }
};

struct GCTeamInstanceList : Message<GCTeamInstanceList, ID_GC_TEAM_INSTANCE_LIST> {
    Wire::List<std::int32_t, CTeamInstanceList> groups;
    static auto fields(auto& m) { return std::tie(m.groups); }
};

using TeamMessages = MessageList<CGTeamList, GCTeamList, CGTeamCreateRoom, CGTeamJoinRoom, GCTeamJoinRoom,
                                 CGTeamLeaveRoom, GCTeamLeaveRoom, CGTeamInstanceList, GCTeamInstanceList>;

}  // namespace Packets
