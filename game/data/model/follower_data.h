// One hero: identity, grade and experience, star, the attributes the server computed, what worn treasures add, its
// skills, the line-ups it stands in with its slot in each, and the marks the hero screens show. The same record
// carries the fighters of monster teams and of other players.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/core/text/names.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/ornament_data.h"
#include "game/data/model/record.h"

struct T_MONSTER_MODEL;

// The fighting attributes that a hero and a line-up both carry, as the server computed them.
#define FIGHTING_ATTRIBUTES()        \
    DATA_VALUE(int, Strength, 0)     \
    DATA_VALUE(int, Intelligence, 0) \
    DATA_VALUE(int, Agility, 0)      \
    DATA_VALUE(int, Stamina, 0)      \
    DATA_VALUE(int, MaxHp, 0)        \
    DATA_VALUE(int, MaxMp, 0)        \
    DATA_VALUE(int, Attack, 0)       \
    DATA_VALUE(int, Defend, 0)       \
    DATA_VALUE(int, Crt, 0)          \
    DATA_VALUE(int, Tough, 0)        \
    DATA_VALUE(int, Dodge, 0)        \
    DATA_VALUE(int, Hit, 0)          \
    DATA_VALUE(int, GuardBreak, 0)   \
    DATA_VALUE(int, Penetrate, 0)    \
    DATA_VALUE(int, MoveSpeed, 0)    \
    DATA_VALUE(int, AttackSpeed, 0)  \
    DATA_VALUE(int, ZhanDouLi, 0)

class FollowerData : public engine::Object {
    DATA_VALUE(int, FollowerId, 0)
    DATA_VALUE(int, CharacterSetupId, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(std::int64_t, NowExp, 0)
    DATA_VALUE(std::string, TeamId, {})
    DATA_VALUE(int, StarLevel, 0)
    FIGHTING_ATTRIBUTES()
    DATA_VALUE(int, EquipmentId, 0)
    DATA_VALUE(std::string, Script, {})
    DATA_VALUE(int, Attribute, 0)
    DATA_VALUE(bool, IsMaster, false)
    DATA_VALUE(int, IsNew, 0)
    DATA_VALUE(bool, KeJihuo, false)
    DATA_VALUE(bool, KeTisheng, false)
    DATA_VALUE(int, IsReset, 0)
    DATA_VALUE(int, HurtHp, 0)
    DATA_VALUE(int, AttackHp, 0)
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(std::string, SkillId, {})
    DATA_VALUE(int, Icon, 0)
    DATA_VALUE(int, HeadIcon, 0)
    DATA_VALUE(int, Avatar, 0)
    DATA_VALUE(int, MoveSpeeds, 0)
    DATA_VALUE(int, Quality, 0)
    DATA_VALUE(int, Occupation, 0)
    DATA_VALUE(int, Multiple, 10)
    DATA_VALUE(int, CommonAttackEffect, 0)
    DATA_VALUE(int, HpRegen, 0)
    DATA_VALUE(int, MpRegen, 0)
    DATA_VALUE(bool, IsNetOrnament, false)

public:
    static FollowerData* create() { return engine::create<FollowerData>(); }
    // A monster fighter from its model row.
    static FollowerData* create(const T_MONSTER_MODEL& model);

    // The slot in a line-up; with toScreen the screen position (slots 0-4 -> 0, 2, 4, 6, 8; 5-9 -> odd). 0 when the
    // hero has no slot there, the same as slot 0.
    int getIndexId(int teamId, bool toScreen) const;
    // A slot outside 0-9 (from the server) is not a formation slot and is left out.
    void setIndexId(int slot, int teamId) {
        if (slot >= 0 && slot <= 9) slots_[teamId] = slot;
    }
    bool hasIndexId(int teamId) const { return slots_.contains(teamId); }

    void addSkill(SkillData* skill) {
        if (skill) skills_.emplace_back(skill);
    }
    const RefList<SkillData>& getSkills() const { return skills_; }
    void cleanSkill() { skills_.clear(); }
    void updateSkillData(int skillId, int level);

    // Copies the values the server computes, and shares the other's skill entries.
    void copyData(const FollowerData& other);

    void addRankId(int teamId);
    void subRankId(int teamId);

    // Null or the record already held changes nothing.
    void setEquipmentData(EquipmentItemData* equipment) {
        if (equipment && equipment != equipment_.get()) equipment_ = equipment;
    }
    EquipmentItemData* getEquipmentData() const { return equipment_; }

    void setOrnamentStrength(int value) { ornamentStrength = value; }
    void setOrnamentIntelligence(int value) { ornamentIntelligence = value; }
    void setOrnamentAgility(int value) { ornamentAgility = value; }
    void setOrnamentStamina(int value) { ornamentStamina = value; }
    void setOrnamentHp(int value) { ornamentHp = value; }
    void setOrnamentMp(int value) { ornamentMp = value; }
    // Recomputes the six treasure bonuses from the worn treasures; the number of treasures.
    int refreshOrnamentData();
    RefList<OrnamentItemData>& ornaments() { return ornaments_; }

    // Sets a combat value (11-20) from a percentage, of a base attribute when baseKind is 1-4.
    void setPorpery(int type, int baseKind, int percent);

    int ornamentStrength = 0;
    int ornamentIntelligence = 0;
    int ornamentAgility = 0;
    int ornamentStamina = 0;
    int ornamentHp = 0;
    int ornamentMp = 0;

private:
    std::map<int, int> slots_;  // line-up id -> slot 0-9
    RefList<SkillData> skills_;
    Ref<EquipmentItemData> equipment_;
    RefList<OrnamentItemData> ornaments_;
};
