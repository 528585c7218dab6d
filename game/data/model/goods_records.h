// Small records of goods and skills that server messages carry: a slot-bound goods reference, a bag stack, a hero's
// skill entry, the drops of a monster team, and the attributes of a worn equipment piece.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/data/model/record.h"

// Attribute kinds (DB_TYPE_PROPERTY).
enum DB_TYPE_PROPERTY {
    PROPERTY_STRENGTH = 1,
    PROPERTY_INTELLIGENCE = 2,
    PROPERTY_AGILITY = 3,
    PROPERTY_STAMINA = 4,
    PROPERTY_ATTACK = 11,
    PROPERTY_DEFEND = 12,
    PROPERTY_CRITICAL = 13,
    PROPERTY_TOUGHNESS = 14,
    PROPERTY_HIT = 15,
    PROPERTY_DODGE = 16,
    PROPERTY_GUARD_BREAK = 17,
    PROPERTY_PENETRATE = 18,
    PROPERTY_MAX_HP = 19,
    PROPERTY_MAX_MP = 20,
    PROPERTY_ATTACK_SPEED = 22,
    PROPERTY_MOVE_SPEED = 23,
};

class EquipmentData : public engine::Object {
    DATA_VALUE(std::int16_t, Position, 0)
    DATA_VALUE(int, GoodsId, 0)

public:
    static EquipmentData* create() { return engine::create<EquipmentData>(); }
    // Bytes of the wire form: position i16, goods id i32.
    virtual int getSize() const { return 6; }
    virtual int getMaxSize() const { return 8; }
};

// One bag stack, filed under its goods id.
class PackageData : public EquipmentData {
    DATA_VALUE(int, Amount, 0)
    DATA_VALUE(int, Value, 0)
    DATA_VALUE(int, SaleNum, 0)
    DATA_VALUE(int, SaleId, 0)

public:
    static PackageData* create() { return engine::create<PackageData>(); }
    // Wire form: goods id i32, amount i32.
    int getSize() const override { return 8; }
    int getMaxSize() const override { return 8; }
};

class SkillData : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(std::int16_t, Level, 0)

public:
    static SkillData* create(int id = 0, std::int16_t level = 0) {
        SkillData* skill = engine::create<SkillData>();
        skill->setId(id);
        skill->setLevel(level);
        return skill;
    }
    int getSize() const { return 6; }
};

// The drops of one monster team, announced with the fight.
class DropData : public engine::Object {
    DATA_VALUE(int, MonsterTeamId, 0)
    DATA_VALUE(int, Amount, 0)
    DATA_VALUE(int, GoodsAmount, 0)
    DATA_VALUE(int, GoodId, 0)

public:
    static DropData* create() { return engine::create<DropData>(); }
    // Wire form: team i32, count i32, (i32, i8) pairs, goods count i32, (goods i32, number i32) pairs.
    int getSize() const { return 12 + 5 * std::max(getAmount(), 0) + 8 * std::max(getGoodsAmount(), 0); }

    std::vector<int> ids;
    std::vector<std::uint8_t> flags;
    std::vector<int> goodsIds;
    std::vector<int> goodsNumbers;
};

// The attributes of one equipment piece a hero wears: current bonuses, caps at this grade, the upgrade's cost and
// chance, the caps after it, and the two attribute kinds the screens show.
class EquipmentItemData : public engine::Object {
    DATA_VALUE(int, FollowerId, 0)
    DATA_VALUE(int, EquipmentId, 0)
    DATA_VALUE(int, Quality, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(int, StrengthAdd, 0)
    DATA_VALUE(int, IntelligenceAdd, 0)
    DATA_VALUE(int, AgileAdd, 0)
    DATA_VALUE(int, StaminaAdd, 0)
    DATA_VALUE(int, HpMaxAdd, 0)
    DATA_VALUE(int, MpMaxAdd, 0)
    DATA_VALUE(int, StrengthMaxAdd, 0)
    DATA_VALUE(int, IntelligenceMaxAdd, 0)
    DATA_VALUE(int, AgileMaxAdd, 0)
    DATA_VALUE(int, StaminaMaxAdd, 0)
    DATA_VALUE(int, MaxHpMaxAdd, 0)
    DATA_VALUE(int, MaxMpMaxAdd, 0)
    DATA_VALUE(int, UpgradeGoodsId, 0)
    DATA_VALUE(int, UpgradeGoodsAmount, 0)
    DATA_VALUE(int, UpgradeProbability, 0)
    DATA_VALUE(int, UpgradeStrength, 0)
    DATA_VALUE(int, UpgradeIntelligence, 0)
    DATA_VALUE(int, UpgradeAgile, 0)
    DATA_VALUE(int, UpgradeStamina, 0)
    DATA_VALUE(int, UpdateHpMaxAdd, 0)
    DATA_VALUE(int, UpdateMpMaxAdd, 0)
    DATA_VALUE(int, BaseType1, 0)
    DATA_VALUE(int, BaseType2, 0)

public:
    static EquipmentItemData* create() { return engine::create<EquipmentItemData>(); }

    // Chooses the two shown kinds from the caps: the first kind with a cap, then the next other one. Intelligence
    // counts when its cap is not 0, the others when it is above 0; strength is never the second kind.
    void resetType();

    int getBaseType1Value() const { return pick(getBaseType1()).value; }
    int getBaseType1MaxValue() const { return pick(getBaseType1()).cap; }
    int getBaseType1NextMaxValue() const { return pick(getBaseType1()).nextCap; }
    int getBaseType2Value() const { return pick(getBaseType2()).value; }
    int getBaseType2MaxValue() const { return pick(getBaseType2()).cap; }
    int getBaseType2NextMaxValue() const { return pick(getBaseType2()).nextCap; }

private:
    struct Amounts {
        int value, cap, nextCap;
    };
    // Any kind without an attribute gives 1.
    Amounts pick(int kind) const;
    bool hasCap(int kind) const;
};
