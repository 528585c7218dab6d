/*
 * Turns the stats of caster and target into the number a hit or heal is worth. casterStatsOf runs
 * first, combineStats may then overwrite its result, and attackValue or helpValue uses it for each
 * target. Nothing here lowers the target's HP, but attackValue can heal the caster. Random draws
 * happen in code order, so moving a test changes the results that follow.
 */
#include "game/world/combat/formulas.h"

#include <algorithm>
#include <cmath>

#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/world/figures/base_sprite.h"

namespace world {

// Being behind costs more than being ahead gains: grade 10 against 20 with equal intelligence
// gives 8670 / 10000, the reverse 9050 / 10000.
bool IsHit(int a, int b, int c, int d) {
    const int k1 = a < b ? 33 : 5;
    const float k2 = c < d ? 6.0f : 1.0f;
    const float p = (static_cast<float>((a - b) * k1 + 9000) + static_cast<float>(c - d) * k2) / 10000.0f;
    return Utils::getRandom_0_1() < p;
}

bool IsCrit(int a, int b, float burst) {
    // Agility 300 against 100 gives 0.225. A zero sum skips the division.
    const double ratio = a + b != 0 ? a * 0.3 / (a + b) : 0.0;
    return static_cast<float>(ratio) + burst >= Utils::getRandom_0_1();
}

int getHurt(int p1, int p2, int p3, int p4) {
    const float spread = static_cast<float>(Utils::getRand(95, 105));
    // Half the stamina comes off the strength, and the spread leaves the flat part alone: 1000
    // against 400 at ratio 12000, flat 50 and spread 100 gives 960 + 50.
    const float h =
        (static_cast<float>(p1) - static_cast<float>(p2) * 0.5f) / 10000.0f * static_cast<float>(p3) * spread / 100.0f +
        static_cast<float>(p4);
    const int value = static_cast<int>(h);
    // Draws a second time, only when stamina swallows the hit.
    return value <= 0 ? Utils::getRand(1, 10) : value;
}

int getRecovery(int a, int b, int c) {
    const float spread = static_cast<float>(Utils::getRand(95, 105)) / 100.0f;
    return static_cast<int>(
        std::ceil(static_cast<float>(a) * spread * (static_cast<float>(b) / 10000.0f) + static_cast<float>(c)));
}

CasterStats casterStatsOf(const BaseSprite& caster) {
    CasterStats stats{caster.getGrade(),   caster.getStrength(),    caster.getIntelligence(), caster.getAgility(),
                      caster.getStamina(), caster.getBaseTotalMp(), caster.getAttributeType()};
    if (caster.is(Status::EnslaveUndead)) {
        const StatusBlock& b = caster.block(Status::EnslaveUndead);
        const int gain = b.number * b.third;
        // Capped by second: number 3 times third 20 is 60, but with second at 50 the gain is 50.
        stats.strength += gain < b.second ? gain : b.second;
    }
    return stats;
}

void combineStats(const BaseSprite& caster, const std::vector<int>& setupIds, CasterStats& stats) {
    const BaseSprite* team = caster.getHoster();
    // An empty list must leave here, as its length is the divisor below.
    if (!team || setupIds.empty()) return;
    long long sums[6] = {};
    for (const BaseSprite* member : team->members()) {
        if (std::find(setupIds.begin(), setupIds.end(), member->getCharacterSetupId()) == setupIds.end()) continue;
        const int values[6] = {member->getGrade(),   member->getStrength(), member->getIntelligence(),
                               member->getAgility(), member->getStamina(),  member->getTotalMp()};
        for (int i = 0; i < 6; ++i) sums[i] += values[i];
    }
    const long long n = static_cast<long long>(setupIds.size());
    const auto average = [n](long long sum) { return static_cast<int>((sum + n - 1) / n); };
    // Replaces rather than adds, so the strength gain from EnslaveUndead is lost here. A sum of 10
    // over 3 ids gives 4.
    stats.grade = average(sums[0]);
    stats.strength = average(sums[1]);
    stats.intelligence = average(sums[2]);
    stats.agility = average(sums[3]);
    stats.stamina = average(sums[4]);
    stats.baseTotalMp = average(sums[5]);
}

HitValue attackValue(BaseSprite& caster, const CasterStats& stats, const BaseSprite& target, const SkillNumbers& skill,
                     float restraintPercent) {
    if (caster.is(Status::Blindness) || target.is(Status::AvoidInjury) || target.is(Status::Protect)) {
        return {0, kEffectNone};
    }
    // Kept apart from h so that criticals and restraint don't scale it; Exile and EasyHurt still
    // do.
    int extra = 0;
    if (skill.skillId == kOrdinaryAttack) {
        if (caster.is(Status::Signing)) {
            const StatusBlock& b = caster.block(Status::Signing);
            extra = b.third * b.number;
        }
        if (caster.is(Status::Boiling)) {
            extra = static_cast<int>(static_cast<float>(extra) +
                                     static_cast<float>(caster.getHp()) * caster.valueOf(Status::Boiling));
        }
    }
    const float burst = caster.valueOf(Status::Burst);
    int h = 0;
    HitValue result;
    const float q = static_cast<float>(caster.getAttackHp()) / 10000.0f;
    // The share of total HP comes before the target's fixed damage and skips the hit test, though
    // it can still be critical. At h 101 the critical is 151 for a single target, otherwise 152.
    if (q > 0) {
        h = static_cast<int>(static_cast<float>(target.getTotalHp()) * q);
        if (IsCrit(stats.agility, target.getAgility(), burst)) {
            const float raised = static_cast<float>(h) * 1.5f;
            h = static_cast<int>(skill.singleTarget ? std::trunc(raised) : std::ceil(raised));
            result.effect = kEffectCritical;
        }
    } else if (target.getHurtHp() > 0) {
        h = target.getHurtHp();
    } else {
        h = getHurt(stats.strength, target.getStamina(), skill.ratio, skill.flat);
        // A failed test halves the hit instead of voiding it, 101 becoming 51, and rules out a
        // critical.
        if (!IsHit(stats.grade, target.getGrade(), stats.intelligence, target.getIntelligence())) {
            h = static_cast<int>(std::ceil(static_cast<float>(h) * 0.5f));
            result.effect = kEffectGlancing;
        } else if (IsCrit(stats.agility, target.getAgility(), burst)) {
            h = static_cast<int>(std::ceil(static_cast<float>(h) * 1.5f));
            result.effect = kEffectCritical;
        }
    }
    if (h > 0) {
        h = static_cast<int>(Utils::getAttributeHurt(static_cast<float>(h), restraintPercent / 100.0f,
                                                     stats.attributeType, target.getAttributeType()));
    }
    int v = h + extra;
    if (skill.skillId == kOrdinaryAttack) {
        if (caster.is(Status::Rage) && Utils::getRandom_0_1() <= caster.block(Status::Rage).value) {
            v += caster.block(Status::Rage).number;
        }
        if (caster.is(Status::Feast)) {
            const float share = static_cast<float>(target.getHp()) * caster.valueOf(Status::Feast);
            const int heal = static_cast<int>(skill.singleTarget ? std::ceil(share) : std::trunc(share));
            // Heals during the calculation, so a second call for the same hit would heal again.
            caster.recovery(heal, kEffectNormal);
            v += heal;
        }
    }
    // The two factors multiply, with truncation after each: 101 at 0.5 and 0.5 becomes 151, then
    // 226.
    if (caster.is(Status::Exile)) v = static_cast<int>(static_cast<float>(v) * (1.0f + caster.valueOf(Status::Exile)));
    if (target.is(Status::EasyHurt)) {
        v = static_cast<int>(static_cast<float>(v) * (1.0f + target.valueOf(Status::EasyHurt)));
    }
    result.value = v;
    return result;
}

HitValue helpValue(const BaseSprite& caster, const CasterStats& stats, const SkillNumbers& skill) {
    // Blindness voids help too, but reports the normal effect where attackValue reports none.
    if (caster.is(Status::Blindness)) return {0, kEffectNormal};
    return {getRecovery(stats.baseTotalMp, skill.ratio, skill.flat), kEffectNormal};
}

}  // namespace world
