// Small records of the shared world: a walk or camera order for a figure, the own player's world record, and one
// step of a walking route across scenes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"

struct T_TRANSPORT;

class NetPathStructure : public engine::Object {
    DATA_VALUE(int, Mode, 0)  // 0 walk the figure's team there; otherwise slide the camera
    DATA_VALUE(int, FigureType, 0)
    DATA_VALUE(int, FigureId, 0)
    DATA_VALUE(Vec2, CurrentPoint, {})
    DATA_VALUE(Vec2, TargetPoint, {})

public:
    static NetPathStructure* create() { return engine::create<NetPathStructure>(); }
    void refreshTagetPoint() { setTargetPoint(getCurrentPoint()); }

    std::vector<Vec2> points;
};

// The own player on the map. Most of its values are carried for the map and drive nothing here.
class NetPlayerData : public engine::Object {
    DATA_VALUE(int, RoleId, 0)
    DATA_VALUE(std::string, Name, {})

public:
    static NetPlayerData* create() { return engine::create<NetPlayerData>(); }
    void clearData() {
        setRoleId(0);
        first = 100;
        flag = 1;
        values.fill(0);
    }

    int first = 100;
    std::uint8_t flag = 1;
    std::array<int, 24> values{};
    // Active buffs by id.
    std::map<int, int> buffs;
    Vec2 point;
    Vec2 secondPoint;
};

class TransOutItem : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(int, X, 0)
    DATA_VALUE(int, Y, 0)
    DATA_VALUE(int, Kind, 0)  // 1 for a step made from a transfer point
    DATA_VALUE(int, TargetScene, 0)
    DATA_VALUE(int, Scene, 0)

public:
    static TransOutItem* create() { return engine::create<TransOutItem>(); }
    static TransOutItem* create(const T_TRANSPORT* point);
    // A copy of the step; an empty step for null.
    static TransOutItem* create(const TransOutItem* step) {
        TransOutItem* made = create();
        if (step) *made = *step;
        return made;
    }
};
