// The stat block of every fighting figure: one stored value per stat; statuses bend the effective getters.
#pragma once

#include <string>

#include "game/world/combat/figure_memory.h"

namespace world {

// Property kinds as statuses and equipment name them.
enum Property {
    kStrength = 1,
    kIntelligence = 2,
    kAgility = 3,
    kStamina = 4,
    kTotalHp = 19,
    kTotalMp = 20,
    kAttackSpeed = 22,
    kMoveSpeed = 23
};

class BaseAttribute {
public:
    virtual ~BaseAttribute() = default;
    // Every figure, whatever its kind, lives in the fight's memory.
    static void* operator new(std::size_t size) { return newFigure(size); }
    static void operator delete(void* place, std::size_t size) { deleteFigure(place, size); }

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    int getGrade() const { return grade_; }
    void setGrade(int grade) { grade_ = grade; }
    std::string getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // Effective values: the stored ones here, with statuses added where a figure overrides them.
    virtual int getStrength() const { return strength_; }
    virtual int getIntelligence() const { return intelligence_; }
    virtual int getAgility() const { return agility_; }
    virtual int getStamina() const { return stamina_; }
    virtual int getTotalHp() const { return totalHp_; }
    virtual int getTotalMp() const { return totalMp_; }
    virtual int getAttackSpeed() const { return attackSpeed_; }
    virtual int getMoveSpeed() const { return moveSpeed_; }

    int getBaseStrength() const { return strength_; }
    int getBaseIntelligence() const { return intelligence_; }
    int getBaseAgility() const { return agility_; }
    int getBaseStamina() const { return stamina_; }
    int getBaseTotalHp() const { return totalHp_; }
    int getBaseTotalMp() const { return totalMp_; }
    int getBaseAttackSpeed() const { return attackSpeed_; }
    int getBaseMoveSpeed() const { return moveSpeed_; }

    void setStrength(int v) { strength_ = v; }
    void setIntelligence(int v) { intelligence_ = v; }
    void setAgility(int v) { agility_ = v; }
    void setStamina(int v) { stamina_ = v; }
    void setTotalHp(int v) { totalHp_ = v; }
    void setTotalMp(int v) { totalMp_ = v; }
    void setAttackSpeed(int v) { attackSpeed_ = v; }
    void setMoveSpeed(int v) { moveSpeed_ = v; }

    // Ratings as the data model gives them; the combat formulas read the primary attributes instead.
    int getAttack() const { return attack_; }
    void setAttack(int v) { attack_ = v; }
    int getDefence() const { return defence_; }
    void setDefence(int v) { defence_ = v; }
    int getHit() const { return hit_; }
    void setHit(int v) { hit_ = v; }
    int getCrt() const { return crt_; }
    void setCrt(int v) { crt_ = v; }
    int getDodge() const { return dodge_; }
    void setDodge(int v) { dodge_ = v; }
    int getTough() const { return tough_; }
    void setTough(int v) { tough_ = v; }
    int getGuardBreak() const { return guardBreak_; }
    void setGuardBreak(int v) { guardBreak_ = v; }
    int getPenetrate() const { return penetrate_; }
    void setPenetrate(int v) { penetrate_ = v; }
    int getBaseAttack() const { return attack_; }
    int getBaseDefence() const { return defence_; }
    int getBaseHit() const { return hit_; }
    int getBaseCrt() const { return crt_; }
    int getBaseDodge() const { return dodge_; }
    int getBaseTough() const { return tough_; }
    int getBaseGuardBreak() const { return guardBreak_; }
    int getBasePenetrate() const { return penetrate_; }

    int getHp() const { return hp_; }
    void setHp(int hp) { hp_ = hp; }
    int getMp() const { return mp_; }
    void setMp(int mp) { mp_ = mp; }
    // Stops at the stored total and at 0.
    void addHp(int delta) {
        hp_ = hp_ + delta < totalHp_ ? hp_ + delta : totalHp_;
        if (hp_ < 0) hp_ = 0;
    }
    // The stat of a property kind, stored value; 0 for kinds without a stat.
    int baseOf(int property) const;

private:
    // The id and the stats that a step reads of every figure share the figure's first cache line; the ratings,
    // read by the formulas of a hit, and the name follow.
    int id_ = 0, grade_ = 0;
    int strength_ = 0, intelligence_ = 0, agility_ = 0, stamina_ = 0;
    int totalHp_ = 0, totalMp_ = 0, attackSpeed_ = 0, moveSpeed_ = 0;
    int hp_ = 0, mp_ = 0;
    int attack_ = 0, defence_ = 0, hit_ = 0, crt_ = 0, dodge_ = 0, tough_ = 0, guardBreak_ = 0, penetrate_ = 0;
    std::string name_;
};

inline int BaseAttribute::baseOf(int property) const {
    switch (property) {
        case kStrength: return strength_;
        case kIntelligence: return intelligence_;
        case kAgility: return agility_;
        case kStamina: return stamina_;
        case kTotalHp: return totalHp_;
        case kTotalMp: return totalMp_;
        case kAttackSpeed: return attackSpeed_;
        case kMoveSpeed: return moveSpeed_;
        default: return 0;
    }
}

}  // namespace world
