// Seeds that make the next draws of the game's generator what a hand-worked case needs, and small teams.
#pragma once

#include <functional>

#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/world/combat/fight_manager.h"
#include "tests/data/database_fixture.h"

namespace world {

// Seeds the generator with the first seed whose draws satisfy the test, then re-seeds so the draws come again.
inline void seedSuch(const std::function<bool()>& draws) {
    for (std::int64_t seed = 1;; ++seed) {
        Utils::seedRandom(seed);
        if (draws()) {
            Utils::seedRandom(seed);
            return;
        }
    }
}

// The pack's database open, as the game always has it: a status's animation plays only when its row is found
// there. Skipped where no pack was built.
class PackRows : public PackFiles {
protected:
    void SetUp() override {
        PackFiles::SetUp();
        if (IsSkipped()) return;
        ASSERT_NE(DBManager::getInstance(), nullptr);
    }
};

// The player's own hand on the fight: an own team with nobody to fight stands rather than wandering off. The
// automatic fight comes back when it goes.
struct ManualFight {
    ManualFight() { DataManager::getInstance()->setIsAutoFighting(false); }
    ~ManualFight() { DataManager::getInstance()->setIsAutoFighting(true); }
    ManualFight(const ManualFight&) = delete;
    ManualFight& operator=(const ManualFight&) = delete;
};

inline BaseSprite& addFighter(FightManager& fight, BaseSprite& team, int id, int slot, int hp, int strength = 100,
                              int stamina = 0) {
    Follower& f = fight.addMember(team, id, slot, {});
    f.setTotalHp(hp);
    f.setHp(hp);
    f.setTotalMp(100);
    f.setMp(100);
    f.setStrength(strength);
    f.setStamina(stamina);
    f.setAgility(10);
    f.setIntelligence(10);
    f.setGrade(10);
    f.setMoveSpeed(96);
    return f;
}

// A skill that waits a second before it lands, so that whatever turns has turned at the cast itself.
inline SkillDef slowSkill(int type, int targetKind = 2, int useLimit = 1, int teamCount = 1) {
    SkillDef skill;
    skill.id = 9100;
    skill.type = type;
    skill.targetKind = targetKind;
    skill.useLimit = useLimit;
    skill.teamCount = teamCount;
    skill.distance = 200;
    skill.lagMs = 1000;
    skill.ratio = 10000;
    return skill;
}

inline T_SKILL_EFFECT effectRow(int kind, std::string values, int duration = 3000, int side = 2, int count = 1) {
    T_SKILL_EFFECT row;
    row.id = kind;
    row.kind = kind;
    row.valueList = std::move(values);
    row.valueMode = 1;
    row.duration = duration;
    row.side = side;
    row.memberCount = count;
    row.memberRule = 1;
    return row;
}

}  // namespace world
