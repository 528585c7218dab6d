/*
 * Builds a monster team from the static tables. Both factories end in loadMonsterData, which reads
 * the team row, parses its path and member texts, and creates one fighter for each member model it
 * finds. The fighters then share a single speed.
 */
#include "game/data/model/monster_data.h"

#include <cmath>

#include "engine/base/log.h"
#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"

MonsterData* MonsterData::createMonsterData(const T_SCENE_MONSTER& row) {
    MonsterData* monster = engine::create<MonsterData>();
    monster->setMonsterId(row.id);
    monster->setSceneX(row.x);
    monster->setSceneY(row.y);
    monster->setMonsterTeamId(row.monsterTeamId);
    monster->setRevivificationType(row.revivalType);
    monster->setWaitTime(row.waitTime);
    monster->setOrder(row.order);
    monster->setTriggerMonster(row.triggerMonster);
    monster->setMonsterLostGameRawordID(row.rewardId);
    // The result is not checked: a placed monster is returned even if its team cannot be read,
    // whereas the overload taking a team id returns null.
    monster->loadMonsterData(row.monsterTeamId);
    return monster;
}

MonsterData* MonsterData::createMonsterData(int teamId) {
    MonsterData* monster = engine::create<MonsterData>();
    return monster->loadMonsterData(teamId) ? monster : nullptr;
}

bool MonsterData::loadMonsterData(int teamId) {
    // Set before anything can fail, so the id is kept even when loading returns false.
    setMonsterTeamId(teamId);
    DBManager* database = DBManager::getInstance();
    if (!database) return false;
    T_MONSTER_TEAM team;
    team.id = teamId;
    database->queryMonsterTeam(team);
    if (team.id != teamId) {
        engine::Log::warn("monster team {} is not in the static tables", teamId);
        return false;
    }
    setNames(team.names);
    setDesc(team.desc);
    setTalk(team.talk);
    setTalkTime(team.talkTime);
    setIcon(team.icon);
    setType(team.type);
    setAlerts(team.alert);
    setPatrol(team.patrol);
    setPursuit(team.pursuit);
    setPath(team.path);
    // A path of "3,4;5,6" gives the points (3,4) and (5,6); an item with fewer than two pieces is
    // passed over.
    std::vector<Vec2> points;
    for (const std::string& item : splitText(team.path, ';')) {
        const std::vector<std::string> pieces = splitText(item, ',');
        if (pieces.size() >= 2) points.emplace_back(textNumber(pieces[0]), textNumber(pieces[1]));
    }
    setPathPoint(std::move(points));

    fighters_.clear();
    const std::vector<std::string> members = splitText(team.members, ',');
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        const int modelId = textNumber(members[slot]);
        // The slot number still advances, so "101,0,102" places fighters at 0 and 2.
        if (modelId <= 0) continue;
        T_MONSTER_MODEL model;
        model.id = modelId;
        database->queryMonster(model);
        if (model.id != modelId) {
            engine::Log::warn("monster team {} names the missing model {}", teamId, modelId);
            continue;
        }
        FollowerData* fighter = FollowerData::create(model);
        fighter->setIndexId(static_cast<int>(slot), 1);
        fighters_.emplace_back(fighter);
    }
    // The team moves at its members' average speed; a team without members stands still.
    float speeds = 0;
    for (const Ref<FollowerData>& fighter : fighters_) speeds += static_cast<float>(fighter->getMoveSpeeds());
    // Speeds of 100 and 125 average 112.5 and become 113. The empty test prevents a division by
    // zero.
    const int speed = members.empty() ? 0 : static_cast<int>(std::ceil(speeds / static_cast<float>(members.size())));
    setMoveSpeed(speed);
    for (const Ref<FollowerData>& fighter : fighters_) fighter->setMoveSpeed(speed);
    return true;
}

void MonsterData::addAttributePlus(int value) {
    // A value of 25 gives 2.5, so 3 is added; repeated calls add up.
    const int bonus = static_cast<int>(std::ceil(static_cast<float>(value) * 0.1f));
    for (const Ref<FollowerData>& fighter : fighters_) fighter->setStrength(fighter->getStrength() + bonus);
}
