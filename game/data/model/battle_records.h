// Records of the fight: one step of a monster's battle script with the counters kept while it runs, and one skill
// projectile in flight.
#pragma once

#include <string>

#include "game/data/model/record.h"
#include "game/data/tables/rows_world.h"

// Turns a monster script row into a step that can change during the fight, and describes a
// projectile in flight. A step carries the row's settings beside Record counters of its own, so
// running it leaves the table row untouched.
class ScriptData : public engine::Object {
    DATA_VALUE(int, ID, 0)
    DATA_VALUE(int, Type, 0)
    DATA_VALUE(int, ConditionValue, 0)
    DATA_VALUE(int, ConditionValueType, 0)
    DATA_VALUE(std::string, TrrigerSkill, {})
    DATA_VALUE(int, RepeatInterval, 0)
    DATA_VALUE(float, RepeatTime, 0)    // seconds
    DATA_VALUE(float, TrrigerDelay, 0)  // seconds
    DATA_VALUE(int, RecordRepeatInterval, 0)
    DATA_VALUE(float, RecordRepeatTime, 100.0f)
    DATA_VALUE(float, RecordTrrigerDelay, 0)
    DATA_VALUE(bool, IsComplete, false)

public:
    // The row's times are in milliseconds.
    static ScriptData* create(const T_MONSTER_SCRIPT& row) {
        // Only the row's settings are copied. The Record fields keep their defaults, so a new step
        // starts incomplete, with RecordRepeatTime at 100 and the other counters at zero.
        ScriptData* step = engine::create<ScriptData>();
        step->setID(row.id);
        step->setType(row.type);
        step->setConditionValue(row.conditionValue);
        step->setConditionValueType(row.conditionValueType);
        step->setTrrigerSkill(row.triggerSkill);
        step->setRepeatInterval(row.repeatInterval);
        // The cast comes before the division to keep the fraction: 1500 becomes 1.5, where integer
        // division would give 1.
        step->setRepeatTime(static_cast<float>(row.repeatTime) / 1000.0f);
        step->setTrrigerDelay(static_cast<float>(row.triggerDelay) / 1000.0f);
        return step;
    }
};

// Caster and target are held as an id with a type, not as references, so a projectile keeps
// neither of them alive and its user has to look them up.
class FlySkillData : public engine::Object {
    DATA_VALUE(Vec2, TargetPoint, {})
    DATA_VALUE(int, KillSpeed, 0)
    DATA_VALUE(int, SkillId, 0)
    DATA_VALUE(int, CasterID, 0)
    DATA_VALUE(int, CasterType, 0)
    DATA_VALUE(int, TargetID, 0)
    DATA_VALUE(int, TargetType, 0)
    DATA_VALUE(int, Value, 0)
    DATA_VALUE(int, EffectType, 0)
    DATA_VALUE(bool, Parabola, false)

public:
    static FlySkillData* create() { return engine::create<FlySkillData>(); }
};
