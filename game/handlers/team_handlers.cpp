// Handlers of team rooms: the room list, the instances of team battles and joining a room.
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/team.h"

namespace Packets {
namespace {

using namespace Handlers;

// Rebuilds the room list from the message instead of merging, so rooms that have gone since the
// last answer disappear. The event has no payload; listeners read the rooms from the team data.
template <>
struct Handler<GCTeamList> {
    static int ExecuteHandler(GCTeamList* m) {
        auto& rooms = data()->getTeamData()->rooms;
        rooms.clear();
        for (const auto& r : m->rooms) {
            TeamRoomData* room = TeamRoomData::create();
            room->setRoomId(r.roomId);
            room->setInstanceId(r.instanceId);
            room->setRoomOwnerId(r.roomOwnerId);
            room->setCountDown(r.countDown);
            // Taken from the length of the player list, so the amount always agrees with the
            // players added below.
            room->setPlayerAmount(static_cast<int>(r.players.size()));
            for (const auto& p : r.players) {
                TeamPlayerData* player = TeamPlayerData::create();
                player->roleId = p.roleId;
                player->name = p.name;
                // Slots are read by position: level in 0, head id in 1. The list has no power to
                // put in slot 2, which only the join answer fills.
                player->values[0] = p.level;
                player->values[1] = p.headId;
                room->players.emplace_back(player);
            }
            rooms.emplace_back(room);
        }
        raise(Events::CE_TEAM_LIST_RECEIVED);
        return 0;
    }
};

// Results of 1 and above are refusals.
template <>
struct Handler<GCTeamJoinRoom> {
    static int ExecuteHandler(GCTeamJoinRoom* m) {
        // Leaves before anything is written, so a refused join keeps the previous room data
        // intact.
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        // The current room is updated in place and not replaced by a new object, which is why its
        // player list has to be emptied by hand before it is filled.
        TeamRoomData* room = data()->getTeamData()->currentRoom;
        room->setRoomId(m->roomId);
        room->setInstanceId(m->instanceId);
        room->setRoomOwnerId(m->roomOwnerId);
        room->setCountDown(m->countDown);
        room->players.clear();
        for (const auto& p : m->players) {
            TeamPlayerData* player = TeamPlayerData::create();
            player->roleId = p.roleId;
            player->name = p.name;
            player->values[0] = p.level;
            player->values[1] = p.headId;
            player->values[2] = p.power;
            room->players.emplace_back(player);
        }
        raise(Events::CE_TEAM_ROOM_JOINED);
        return 0;
    }
};

// Keeps the groups in two forms: groupIds holds the order of the message, groups finds the
// instances by id. Groups sent as 7, 3 stay 7, 3 in groupIds. Both are cleared together so that
// they cannot disagree.
template <>
struct Handler<GCTeamInstanceList> {
    static int ExecuteHandler(GCTeamInstanceList* m) {
        TeamData* team = data()->getTeamData();
        team->groups.clear();
        team->groupIds.clear();
        for (const auto& group : m->groups) {
            team->groupIds.push_back(group.groupId);
            team->groups[group.groupId].assign(group.instanceIds.begin(), group.instanceIds.end());
        }
        raise(Events::CE_TEAM_INSTANCE_LIST_RECEIVED);
        return 0;
    }
};

}  // namespace

void registerTeamHandlers() {
    installHandlers<TeamMessages>();
}

}  // namespace Packets
