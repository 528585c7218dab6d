// Team rooms: the room the player is in, the open rooms, and the instances a room can be made for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"

struct TeamPlayerData : engine::Object {
    static TeamPlayerData* create() { return engine::create<TeamPlayerData>(); }
    // Bytes of the join-room form (role id, name, three ints) or of the room-list form (two ints).
    int getSize(bool full) const { return (full ? 18 : 14) + static_cast<int>(name.size()); }

    int roleId = 0;
    std::string name;
    int values[3] = {};
};

class TeamRoomData : public engine::Object {
    DATA_VALUE(int, RoomId, 0)
    DATA_VALUE(int, InstanceId, 0)
    DATA_VALUE(int, RoomOwnerId, 0)
    DATA_VALUE(int, CountDown, 0)
    DATA_VALUE(int, PlayerAmount, 0)

public:
    static TeamRoomData* create() { return engine::create<TeamRoomData>(); }
    // Five ints, then the first PlayerAmount players in their short form.
    int getSize() const {
        int size = 20;
        for (int i = 0; i < getPlayerAmount(); ++i) {
            if (const TeamPlayerData* player = at(players, i)) size += player->getSize(false);
        }
        return size;
    }

    RefList<TeamPlayerData> players;
};

struct TeamData : engine::Object {
    static TeamData* create() { return engine::create<TeamData>(); }

    Ref<TeamRoomData> currentRoom = TeamRoomData::create();
    RefList<TeamRoomData> rooms;
    // The instance groups rooms can be made for: group id -> its instance ids in wire order, and the group ids in
    // wire order (an id sent twice shows twice there and keeps its later instances).
    std::map<int, std::vector<int>> groups;
    std::vector<int> groupIds;
};
