// One monster team placed on a map: where it is born, its team row, and one fighter per member built from the
// monster models.
#pragma once

#include <string>
#include <vector>

#include "game/data/model/follower_data.h"
#include "game/data/model/record.h"

struct T_SCENE_MONSTER;

class MonsterData : public engine::Object {
    DATA_VALUE(int, MonsterId, 0)
    DATA_VALUE(int, SceneX, 0)
    DATA_VALUE(int, SceneY, 0)
    DATA_VALUE(int, MonsterTeamId, 0)
    DATA_VALUE(int, RevivificationType, 0)
    DATA_VALUE(int, WaitTime, 0)
    DATA_VALUE(int, Order, 1)
    DATA_VALUE(int, TriggerMonster, 0)
    DATA_VALUE(int, MonsterLostGameRawordID, 0)
    DATA_VALUE(std::string, Names, {})
    DATA_VALUE(std::string, Desc, {})
    DATA_VALUE(std::string, Talk, {})
    DATA_VALUE(int, TalkTime, 0)
    DATA_VALUE(int, Icon, 0)
    DATA_VALUE(int, Type, 0)
    DATA_VALUE(int, Alerts, 0)
    DATA_VALUE(int, Patrol, 0)
    DATA_VALUE(int, Pursuit, 0)
    DATA_VALUE(std::string, Path, {})
    DATA_VALUE(std::vector<Vec2>, PathPoint, {})
    DATA_VALUE(std::string, SkillId, {})
    DATA_VALUE(int, MoveSpeed, 0)

public:
    static MonsterData* createMonsterData(const T_SCENE_MONSTER& row);
    // Null when the team cannot be read.
    static MonsterData* createMonsterData(int teamId);
    // Fills the team part from its row and builds the fighters; false without a database or a team row.
    bool loadMonsterData(int teamId);

    const RefList<FollowerData>& getFollowerDatas() const { return fighters_; }
    void addFollowerData(FollowerData* fighter) {
        if (fighter) fighters_.emplace_back(fighter);
    }
    // The birth cell.
    Vec2 getBirthPoint() const { return Vec2(getSceneX(), getSceneY()); }
    // Adds a tenth of the value, rounded up, to every fighter's strength.
    void addAttributePlus(int value);

private:
    RefList<FollowerData> fighters_;
};

class MonsterItem : public engine::Object {
public:
    static MonsterItem* create(int a, int b, int c) {
        MonsterItem* item = engine::create<MonsterItem>();
        item->values = {a, b, c};
        return item;
    }
    std::array<int, 3> values{-1, -1, -1};
};
