// One skill of one figure (its row's numbers, grade, cooldown and lag clocks), and the skill set every figure carries:
// active, passive, combination and script skills and the normal attack.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "game/world/figures/ordered_map.h"

class ScriptData;
struct T_SKILL;
struct T_SKILL_UPGRADE;

namespace world {

class BaseAttribute;

inline constexpr int kOrdinaryAttack = 10000;

// A skill as the skill row and its upgrade row at one grade describe it.
struct SkillDef {
    int id = 0;
    std::string name;
    int type = 1;         // 1 and 3 attack, 2 and 4 help
    int triggerType = 1;  // 1 active, any other passive
    int targetKind = 2;   // 1 own team, 2 target team, 3 one target
    int chance = 10000;   // ten-thousandths
    int useLimit = 1;     // members hit
    int order = 1;        // member choice rule
    int distance = 64;    // pixels
    int cooldownMs = 1000;
    int lagMs = 200;
    int flySpeed = 0;  // pixels a second; 0 lands without a projectile
    int teamCount = 1;
    int ratio = 10000;
    int flat = 0;
    int costKind = 0;  // 0 none, 1 HP, 2 MP
    int costValue = 0;
    int costMode = 1;  // 1 a fixed amount, else ten-thousandths of the total
    bool combine = false;
    // Animation rows, -1 for none: the cast where the caster stands, the projectile (without one a speed only
    // lengthens the delay), the hit on each target, and the ground's.
    int effectResource = -1, startResource = -1, endResource = -1, groundResource = -1;
    int soundId = 0;
    int flyType = 0;  // 1 an arc, 2 a rise before it flies
    std::vector<int> effectIds;

    bool helps() const { return type == 2 || type == 4; }
};

// A skill as its rows describe it; distances in the rows are cells.
SkillDef skillFromRows(const T_SKILL& skill, const T_SKILL_UPGRADE& grade);

// The skills a fight knows, by id. The normal attack is always known; a skill it lacks is asked of the loader once.
class SkillBook {
public:
    using Loader = std::function<bool(int id)>;
    void add(SkillDef skill) { skills_[skill.id] = std::move(skill); }
    const SkillDef* find(int id) const;
    void clear() {
        skills_.clear();
        missing_.clear();
    }
    void setLoader(Loader loader) { loader_ = std::move(loader); }

private:
    std::map<int, SkillDef> skills_;
    Loader loader_;
    mutable std::set<int> missing_;  // asked once and not found: no row
};

class Skill {
public:
    // Without a definition the skill keeps 0 for cooldown, lag and distance, and answers the defaults of no row.
    static Skill create(int id, const SkillDef* def);

    int getCasterID() const { return casterId_; }
    void setCasterID(int id) { casterId_ = id; }
    int getCasterType() const { return casterType_; }
    void setCasterType(int type) { casterType_ = type; }
    int getID() const { return id_; }
    int getGrade() const { return grade_; }
    void setGrade(int grade) { grade_ = grade; }
    float getLagTime() const { return lagTime_; }
    void setLagTime(float t) { lagTime_ = t; }
    float getLagTotalTime() const { return lagTotal_; }
    float getCDTime() const { return cdTime_; }
    void setCDTime(float t) { cdTime_ = t; }
    float getTotalCDTime() const { return totalCd_; }
    void setTotalCDTime(float t) { totalCd_ = t; }
    int getCommonAttackEffect() const { return commonAttackEffect_; }
    void setCommonAttackEffect(int id) { commonAttackEffect_ = id; }

    bool CanUse() const { return cdTime_ >= totalCd_; }
    bool CanLag() const { return lagTime_ >= lagTotal_; }
    // One draw of 1-9999 against the row's chance.
    bool CanPlayForProbability() const;
    // The cost of HP (the figure keeps at least 1) or MP; deducted when affordable and asked.
    bool CanPlayForConsume(BaseAttribute* figure, bool deduct) const;
    // The cooldown becomes the row's divided by 1 + attack speed / 1000; the elapsed time stays.
    void setAttackSpeed(int attackSpeed);
    engine::Rect getAttackRect(engine::Vec2 centre) const;
    // Ask for what a frame reads of the skill: its clocks, attack speed, id and row.
    [[gnu::always_inline]] void prefetchClock() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(&def_ + 1) - 1);
    }

    const SkillDef* def() const { return def_; }
    std::string getName() const;
    std::string getNameExc() const;
    int getType() const;
    int getTrrigerType() const;
    int getSkillTagetType() const;
    int getUseLimit() const;
    int getDistance() const { return distance_; }
    int getSkillResId0() const;
    int getSkillResId1() const;
    int getSkillResId2() const;
    int getKillSpeed() const;
    int getSoundId() const;
    bool isCombine() const;
    int getOrder() const;
    int getFlyType() const;
    int getSkillTeamNum() const;
    std::vector<int> getEffectId() const;

private:
    // What every frame reads comes first, on the skill's first cache line: the cooldown clock and what sets it.
    float cdTime_ = 0, totalCd_ = 0;
    int attackSpeed_ = 0, id_ = 0;
    const SkillDef* def_ = nullptr;
    float lagTime_ = 0, lagTotal_ = 0;
    int grade_ = 1, casterId_ = 0, casterType_ = 0;
    int commonAttackEffect_ = 0, distance_ = 0;
};

// The skill set of a figure. It advances the cooldowns once a frame and collects the passive skills that are ready;
// the figure's own step decides what to cast.
class SkillControl {
public:
    virtual ~SkillControl() = default;

    void setSkillBook(const SkillBook* book);
    const SkillBook* skillBook() const { return book_; }

    virtual int getCommonAttackEffect() const { return commonAttackEffect_; }
    virtual void setCommonAttackEffect(int id) {
        commonAttackEffect_ = id;
        normal_.setCommonAttackEffect(id);
    }
    virtual void updateSkill(float dt);
    virtual void setPassivityCommCD();
    virtual void updateScript(float dt) { (void)dt; }
    void setInitiativeCommCD();

    void addInitiativeSkill(int id, int grade);
    void addPassivitySkill(int id, int grade);
    void addCombinedSkill(int id, int grade);
    // "id*grade,id*grade": entries of fewer than two parts, or with an id or grade of 0 or less, are skipped.
    void addPassivitySkill(const std::string& list);
    void addInitiativeSkill(const std::string& list);
    void cleanInitiativeSkill() { initiative_.clear(); }
    void cleanPassivitySkill();
    void cleanCombinedSkillId() { combined_.clear(); }
    int getCombinedSkillId(std::size_t n = 0) const;
    float getInitiativePRCDTime() const { return initiativeCommonCd_; }

    // The steps of a monster's battle script; a step of type 4 starts complete.
    void addScript(const std::string& ids);
    void addScript(ScriptData* step);
    void setScriptSkill(const Skill* skill);
    const Skill* getScriptSkill() const { return hasScriptSkill_ ? &scriptSkill_ : nullptr; }
    // Effect resources to preload, duplicates kept.
    std::vector<int> getSkillAllEffctIDs() const;
    // The effect rows of every skill, whose statuses show animations of their own; duplicates kept.
    std::vector<int> getSkillAllEffectRows() const;
    // The sounds of every skill, duplicates kept.
    std::vector<int> getSkillAllSoundIDs() const;

    OrderedMap<int, Skill>& initiativeSkills() { return initiative_; }
    const OrderedMap<int, Skill>& initiativeSkills() const { return initiative_; }
    OrderedMap<int, Skill>& combinedSkills() { return combined_; }
    OrderedMap<int, Skill>& passiveSkills() { return passive_; }
    std::vector<int>& passiveList() { return passiveList_; }
    std::vector<int>& readyPassives() { return ready_; }
    Skill& normalAttack() { return normal_; }
    const Skill& normalAttack() const { return normal_; }
    OrderedMap<int, engine::Ref<ScriptData>>& scripts() { return scripts_; }
    // Everything but the book: a pooled figure comes back with no skills.
    void removeAllSkills();

    // What updateSkill reads outside the figure, asked for in three stages a few figures apart, each reading only
    // what the stage before it asked for: the lists' heads (with the normal attack's clock and the script list, which
    // every figure's step reads too), then their items, then the skills they point to. The passive skills, which
    // are found by their ids, are asked for only by a figure that has some, as the second stage can tell: their list
    // and their dictionary's head. Each asking is inlined where it is called: out of line, a function that only asks
    // for memory counts as one without effect, and the optimiser drops its calls.
    [[gnu::always_inline]] void prefetchSkillHeads() const {
        __builtin_prefetch(&passiveList_);
        __builtin_prefetch(&ready_);
        initiative_.prefetchLists();
        combined_.prefetchLists();
        scripts_.prefetchKeys();
        normal_.prefetchClock();
    }
    [[gnu::always_inline]] void prefetchSkillLists() const {
        initiative_.prefetchWalk();
        combined_.prefetchWalk();
        if (passiveList_.empty()) return;
        __builtin_prefetch(passiveList_.data());
        passive_.prefetchIndex();
    }
    [[gnu::always_inline]] void prefetchSkills() const {
        initiative_.prefetchValues();
        combined_.prefetchValues();
    }

private:
    Skill make(int id, int grade) const;

    // What every frame reads is declared together, so that a crowd of figures costs few cache lines each: the
    // passive list, the walk lists of the other dictionaries (their first bytes) and the normal attack's clock. In
    // a figure these fall on four lines, beside the stat block; the passive skills, which a crowd mostly lacks, and
    // the rest follow.
    std::vector<int> passiveList_;  // adding order; an id added twice is listed twice
    std::vector<int> ready_;
    OrderedMap<int, engine::Ref<ScriptData>> scripts_;
    OrderedMap<int, Skill> initiative_, combined_;
    Skill normal_;
    OrderedMap<int, Skill> passive_;
    const SkillBook* book_ = nullptr;
    int commonAttackEffect_ = 0;
    float initiativeCommonCd_ = 0, passiveCommonCd_ = 0;
    Skill scriptSkill_;
    bool hasScriptSkill_ = false;
};

}  // namespace world
