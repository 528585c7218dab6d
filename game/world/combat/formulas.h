// The combat formulas: hit and critical tests, raw damage and healing, and the value of one attack or help target.
// Free of nodes; every draw comes from the game's one random generator, in a fixed order.
#pragma once

#include <vector>

namespace world {

class BaseSprite;

enum AttackEffect { kEffectNormal = 0, kEffectNone = 1, kEffectGlancing = 2, kEffectCritical = 3 };

// Attacker and target grade, then intelligence. Equal values hit 90 %.
bool IsHit(int attackerGrade, int targetGrade, int attackerIntelligence, int targetIntelligence);
// Agility of both, plus the burst value added to the chance. Equal agility is 15 %.
bool IsCrit(int attackerAgility, int targetAgility, float burst);
// Strength against stamina, with the row's ratio (ten-thousandths) and flat amount; never below 1.
int getHurt(int strength, int stamina, int ratio, int flat);
int getRecovery(int baseTotalMp, int ratio, int flat);

// The caster's numbers of one cast, read once before any target.
struct CasterStats {
    int grade = 0, strength = 0, intelligence = 0, agility = 0, stamina = 0, baseTotalMp = 0, attributeType = 0;
};
CasterStats casterStatsOf(const BaseSprite& caster);
// A combination skill casts with the averages over its heroes: the members of the caster's team whose set-up id is
// listed add their grade, four attributes and total MP, and each sum is divided, rounded up, by the list's length
// (an absent hero counts as 0). The attribute type stays the caster's.
void combineStats(const BaseSprite& caster, const std::vector<int>& setupIds, CasterStats& stats);

struct HitValue {
    int value = 0;
    int effect = kEffectNormal;
};

// The ratio and flat amount of a skill at its grade; the single-target kind rounds two steps down instead of up.
struct SkillNumbers {
    int skillId = 0;
    int ratio = 0;
    int flat = 0;
    bool singleTarget = false;
};

// The restraint ratio is the game-wide percentage of the data model.
HitValue attackValue(BaseSprite& caster, const CasterStats& stats, const BaseSprite& target, const SkillNumbers& skill,
                     float restraintPercent);
HitValue helpValue(const BaseSprite& caster, const CasterStats& stats, const SkillNumbers& skill);

}  // namespace world
