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
#include "game/world/effects/fly_skills.h"
#include "game/world/effects/special_effects_manager.h"
#include "game/world/map/path_finder.h"

class PvpUseSkillData;

namespace world {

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
    int flySpeed = 0;     // pixels a second; 0 lands without a projectile
    int flyResource = 0;  // the projectile's animation row; without one the flight is only a longer delay
    int flyType = 0;      // 1 an arc, 2 a rise before it flies
    int hitResource = 0;  // the animation played where a hit lands
    int teamCount = 1;
    int ratio = 10000;
    int flat = 0;
    std::vector<int> effectIds;
};

// A skill as the skill row and its upgrade row at one grade describe it; distances in the rows are cells.
SkillDef skillFromRows(const T_SKILL& skill, const T_SKILL_UPGRADE& grade);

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
    // Takes a skill, its grade's numbers and its effect rows from the static database; false without the rows.
    bool loadSkill(int skillId, int grade);
    // The member of an id (types 4-6), or the leader of a team (types 1 and 2); null when gone.
    Fighter* getTageSprite(int id, int type) const;
    // The HUD's skill buttons: a member casts at once, searching for a target when asked.
    int casterSkill(int casterId, int casterType, int skillId, int grade, bool search);
    // Every member of every monster team that is not an escort or a summon dies.
    void setMonstersAllDeath();
    bool getShowSkillName() const { return showSkillName_; }
    void setShowSkillName(bool show) { showSkillName_ = show; }
    const T_SKILL_EFFECT* effect(int id) const;

    // The team of an id; one already present is returned unchanged.
    Team& addTeam(int id, int spriteType, int side, engine::Vec2 anchor);
    // A member standing at its formation slot; it takes the ordinary attack and the given skills.
    Fighter& addMember(Team& team, int id, int slot, std::vector<int> skillIds);
    const std::vector<std::unique_ptr<Team>>& teams() const { return teams_; }
    Team* teamById(int id) const;
    Fighter* findMember(int id) const;
    // With a grid, teams walk to their targets by routes around what blocks them.
    void setWalkGrid(const WalkGrid* grid) {
        grid_ = grid;
        if (grid) finder_.resize(grid->width(), grid->height());
    }
    void setRestraintPercent(float percent) { restraintPercent_ = percent; }
    // Empties the registry and the queue.
    void reinitAI();

    // One frame: statuses, targets, movement, casts, then the queued hits.
    void updateAI(float dt);
    // The side whose teams alone still live; -1 while more than one side lives, and when none does.
    int winnerSide() const;
    // At most one side still stands.
    bool fightOver() const;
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

    // Queues a skill with target arrays computed elsewhere; the PvP replay's values are 0.
    void activeSkill(int skillId, int casterId, std::vector<int> ids, std::vector<int> values,
                     std::vector<int> effects);
    // A skill the server says a member used: cast animation, delay and projectiles, no HP change.
    void activeSkill(const ::PvpUseSkillData& use);
    // The team whose skill uses raise the HUD's events, and the own team's id.
    void setOwnTeamId(int id) { ownTeamId_ = id; }
    // Offers what a monster leaves behind to whoever shows drops.
    static void monsterDropGoods(int monsterId, engine::Vec2 point);

    int castCount() const { return casts_; }

    // Projectiles in flight, and where they are drawn.
    FlySkills& flySkills() { return flySkills_; }
    // Knock-backs, scatters and charges of whole teams.
    SpecialEffectsManager& specialEffects() { return specialEffects_; }
    const WalkGrid* walkGrid() const { return grid_; }
    // Hits as they land, newest last, for whoever shows them (hit animations, sparks); cleared by that reader.
    struct LandedHit {
        int skillId = 0;
        int casterId = 0;
        int targetId = 0;
        bool flew = false;  // brought by a projectile
    };
    std::vector<LandedHit>& landedHits() { return landed_; }
    void noteLanded(int skillId, int casterId, int targetId, bool flew) {
        if (keepLanded_) landed_.push_back({skillId, casterId, targetId, flew});
    }
    // Nothing is kept while nobody reads them.
    void setKeepLandedHits(bool keep) { keepLanded_ = keep; }

private:
    void chooseTarget(Team& team);
    void moveTeam(Team& team, float dt);
    void walkTeam(Team& team, engine::Vec2 goal, float reach, float dt);
    void wander(Team& team, float dt);
    engine::Vec2 nextWaypoint(Team& team, engine::Vec2 goal);
    void placeMembers(Team& team);
    void stepMember(Fighter& member, float dt);
    int castOnTeam(Fighter& caster, const SkillDef& skill, Team* target, bool primary);
    void refreshSkill(float dt);

    std::map<int, SkillDef> skills_;
    std::map<int, T_SKILL_EFFECT> effects_;
    std::vector<std::unique_ptr<Team>> teams_;
    std::map<int, Fighter*> members_;
    std::map<int, Team*> teamIndex_;
    std::vector<QueuedSkill> queue_;
    const WalkGrid* grid_ = nullptr;
    PathFinder finder_;
    std::map<int, RouteSet> routes_;  // by team id
    float restraintPercent_ = 0;
    int casts_ = 0;
    int ownTeamId_ = 0;
    bool showSkillName_ = true;
    FlySkills flySkills_;
    SpecialEffectsManager specialEffects_{*this};
    std::vector<LandedHit> landed_;
    bool keepLanded_ = false;
};

}  // namespace world
