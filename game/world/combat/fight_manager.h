// The fight simulation: teams find targets, walk into range, cast their skills, and queued hits land after their delay.
// Same seed and inputs give the same fight: everything is walked in insertion order and drawn from one generator.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/tables/rows_heroes.h"
#include "game/world/combat/figure.h"
#include "game/world/combat/formulas.h"

namespace world {

class WalkGrid;

// A skill at one grade: the skill row's numbers and the upgrade row's ratio and flat amount.
struct SkillDef {
    int id = 0;
    int type = 1;        // 1 and 3 attack, 2 and 4 help
    int targetKind = 2;  // 1 own team, 2 target team, 3 one target
    int useLimit = 1;    // members hit
    int order = 1;       // member choice rule
    int distance = 64;   // pixels
    int cooldownMs = 1000;
    int lagMs = 200;
    int flySpeed = 0;  // pixels a second; 0 lands without a projectile
    int teamCount = 1;
    int ratio = 10000;
    int flat = 0;
    std::vector<int> effectIds;
};

// A hit waiting for its delay or projectile: the parallel target arrays of one cast on one team.
struct QueuedSkill {
    int skillId = 0;
    int casterId = 0;
    float delay = 0;
    float elapsed = 0;
    std::vector<int> ids;
    std::vector<int> values;
    std::vector<int> effects;
};

class FightManager {
public:
    static FightManager& getInstance();

    void addSkill(SkillDef skill) { skills_[skill.id] = std::move(skill); }
    void addEffect(const T_SKILL_EFFECT& row) { effects_[row.id] = row; }
    const SkillDef* skill(int id) const;
    const T_SKILL_EFFECT* effect(int id) const;

    Team& addTeam(int id, int spriteType, int side, engine::Vec2 anchor);
    // A member standing at its formation slot; it takes the ordinary attack and the given skills.
    Fighter& addMember(Team& team, int id, int slot, std::vector<int> skillIds);
    const std::vector<std::unique_ptr<Team>>& teams() const { return teams_; }
    Team* teamById(int id) const;
    Fighter* findMember(int id) const;
    void setWalkGrid(const WalkGrid* grid) { grid_ = grid; }
    void setRestraintPercent(float percent) { restraintPercent_ = percent; }
    // Empties the registry and the queue.
    void reinitAI();

    // One frame: statuses, targets, movement, casts, then the queued hits.
    void updateAI(float dt);
    // The side whose teams alone still live, or -1 while more than one side lives.
    int winnerSide() const;
    const std::vector<QueuedSkill>& queued() const { return queue_; }

    // Casts a skill of a member on its team's target (attack) or its own team (help); returns the sum of the values.
    int casterSkill(Fighter& caster, int skillId, int grade);
    // Applies one stored value: light echo, reflection, shield, reduction, mana shield, soul link, thorns and the rest.
    void skillToTaget(Fighter& target, int value, int effect, int casterId, const SkillDef& skill);
    int soulLinkSprite(Fighter& target, int damage, int effect, int casterId);
    void dedicationSprite(Fighter& target, float amount);
    void selflessSprite(Fighter& target, float amount);
    void burstShield(Fighter& owner);

    // Effect rows: the members a row reaches, and the handler of its kind for one member.
    void activeSkillEffect(Fighter& caster, Team* target, const T_SKILL_EFFECT& row);
    void addSkillEffect(Fighter& member, const T_SKILL_EFFECT& row, Fighter& caster);
    static bool isNoImmune(int kind);
    std::string getChanageValueStr(const Fighter& member, const T_SKILL_EFFECT& row) const;

    int castCount() const { return casts_; }

private:
    void chooseTarget(Team& team);
    void moveTeam(Team& team, float dt);
    void placeMembers(Team& team);
    void stepMember(Fighter& member, float dt);
    int castOnTeam(Fighter& caster, const SkillDef& skill, Team* target, bool primary);
    void refreshSkill(float dt);

    std::map<int, SkillDef> skills_;
    std::map<int, T_SKILL_EFFECT> effects_;
    std::vector<std::unique_ptr<Team>> teams_;
    std::map<int, Fighter*> members_;
    std::vector<QueuedSkill> queue_;
    const WalkGrid* grid_ = nullptr;
    float restraintPercent_ = 0;
    int casts_ = 0;
};

}  // namespace world
