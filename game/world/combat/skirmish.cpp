/*
 * Builds a repeatable two-sided fight and reduces its outcome to one number. The set-up seeds the
 * random numbers, registers the skill and effect rows, then lays out teams on a grid and gives
 * their members skills and drawn attributes. Skills refer to effects by id only, so the ids in the
 * two groups of rows must agree. Since members take their values from one random sequence, the
 * order of the loops and draws is part of the result. The digest reads the finished state back in
 * the order the fight lists it.
 */
#include "game/world/combat/skirmish.h"

#include "game/core/utils/random.h"

namespace world {
namespace {

// Fixes value mode, side rule and the like for the common case, with valueMode and memberRule both
// 1. A row that needs other fields changes the returned copy before it is added. The default
// interval of 0 suits effects that do not tick.
T_SKILL_EFFECT row(int id, int kind, const char* values, int side, int count, int durationMs, int intervalMs = 0) {
    T_SKILL_EFFECT r;
    r.id = id;
    r.kind = kind;
    r.valueList = values;
    r.valueMode = 1;
    r.side = side;
    r.memberCount = count;
    r.memberRule = 1;
    r.duration = durationMs;
    r.interval = intervalMs;
    return r;
}

SkillDef skillOf(int id, int type, int targetKind, int useLimit, int distance, int cooldownMs, int ratio, int flat,
                 std::vector<int> effects, int flySpeed = 0) {
    SkillDef s;
    s.id = id;
    s.type = type;
    s.targetKind = targetKind;
    s.useLimit = useLimit;
    s.distance = distance;
    s.cooldownMs = cooldownMs;
    s.ratio = ratio;
    s.flat = flat;
    s.effectIds = std::move(effects);
    s.flySpeed = flySpeed;
    return s;
}

// Skills by family: damage over time and control, healing and shields, raised and lowered attributes, drains,
// team moves and instant strikes.
constexpr int kSkillsOfHero[][2] = {{2001, 2003}, {2002, 2004}, {2005, 2003}, {2001, 2006}, {2002, 2007}};

// The pack's animation rows: hit animations 70000-70004, projectiles 70101-70103. Without the database the
// projectiles cannot be made, and their hits land at the end of the delay.
SkillDef looks(SkillDef s, int hit, int projectile = -1, int flyType = 0) {
    // The default projectile of -1 stays in startResource for skills that strike without one.
    s.endResource = hit;
    s.startResource = projectile;
    s.flyType = flyType;
    return s;
}

}  // namespace

// The nearest strikes reach seven cells: members fight wherever their team stands within six of its target.
void addSkirmishSkills(FightManager& fight) {
    // Read by position: skill 2001 has type 1, target kind 2, use limit 1, distance 160, cooldown
    // 3000 ms, ratio 15000 and flat 20, and carries effects 5001 and 5002 with a fly speed of 480.
    // Swapping two of these numbers still compiles, so check new rows against skillOf.
    fight.addSkill(looks(skillOf(2001, 1, 2, 1, 160, 3000, 15000, 20, {5001, 5002}, 480), 70001, 70101));
    fight.addSkill(looks(skillOf(2002, 1, 2, 3, 112, 4000, 8000, 0, {5003, 5009}), 70000));
    fight.addSkill(looks(skillOf(2003, 2, 1, 2, 200, 5000, 5000, 40, {5004, 5005}), 70003));
    fight.addSkill(looks(skillOf(2004, 1, 2, 1, 112, 6000, 9000, 0, {5006, 5007, 5008}), 70002));
    fight.addSkill(looks(skillOf(2005, 1, 2, 2, 120, 4500, 10000, 10, {5010, 5011}, 400), 70004, 70103, 2));
    fight.addSkill(looks(skillOf(2006, 1, 2, 1, 160, 7000, 12000, 0, {5012, 5013, 5014}, 360), 70002, 70102, 1));
    fight.addSkill(looks(skillOf(2007, 1, 2, 1, 112, 8000, 6000, 0, {5015, 5016, 5017}), 70001));
    fight.addEffect(row(5001, 1, "12", 2, 1, 3000, 1000));   // bleeding
    fight.addEffect(row(5002, 2, "10", 2, 1, 3000, 1000));   // mana burning
    fight.addEffect(row(5003, 4, "", 2, 1, 1200));           // dizzy
    fight.addEffect(row(5004, 60, "150,2,1", 3, 1, 4000));   // shield
    fight.addEffect(row(5005, 13, "20", 1, 5, 3000, 1000));  // recovery
    fight.addEffect(row(5007, 27, "", 3, 1, 3000));          // taunt
    fight.addEffect(row(5008, 22, "2000", 3, 1, 3000));      // reduced hurt
    // Kind 2013 has no row in the status table. It belongs to the attribute changes, where
    // changeAttributeKind gives it for index 8.
    fight.addEffect(row(5009, 2013, "25", 2, 3, 4000));      // strength down
    fight.addEffect([] {
        T_SKILL_EFFECT r = row(5010, 11, "3000", 3, 1, 5000);  // suck blood: 30 % of the damage dealt
        r.valueMode = 2;
        return r;
    }());
    fight.addEffect(row(5011, 5, "", 2, 2, 2000));          // silence
    // Kinds 58, 9 and 64 have no timed status either, and their rows carry a duration of 0.
    fight.addEffect(row(5012, 58, "1000,2,1", 3, 1, 0));    // blood
    fight.addEffect(row(5013, 30, "1500", 3, 1, 4000));     // thorns
    fight.addEffect(row(5015, 45, "1500", 3, 1, 5000));     // burst
    fight.addEffect(row(5016, 29, "", 2, 1, 3000));         // soul link
    fight.addEffect(row(5017, 64, "300,50,1,6", 1, 1, 0));  // revive
    fight.addEffect([] {
        T_SKILL_EFFECT knock = row(5014, 9, "", 2, 1, 0);  // knock-back
        knock.knockBack = 2;
        return knock;
    }());
    // The property list and the value list pair up by position: property 1 goes with 30 and
    // property 4 with 20.
    fight.addEffect([] {
        T_SKILL_EFFECT r = row(5006, 1918, "30,20", 1, 5, 5000);  // attributes up
        r.propertyList = "1,4";
        return r;
    }());
}

void setUpSkirmish(FightManager& fight, SkirmishSize size, std::int64_t seed) {
    // Must come before the first getRand below, or the members would depend on draws made earlier.
    Utils::seedRandom(seed);
    addSkirmishSkills(fight);
    fight.setWithoutOwnTeam(true);
    // At most five teams stand in a column. With no teams this is 0, but the loop that divides by
    // it then never runs.
    const int rows = size.teamsPerSide < 5 ? size.teamsPerSide : 5;
    // Counts on across teams and sides, so member ids are unique in the fight; the first is 1001.
    int memberId = 1000;
    for (int side = 0; side < 2; ++side) {
        for (int n = 0; n < size.teamsPerSide; ++n) {
            // The division is meant to be whole: with 12 teams a side, n = 7 gives column 1 and
            // row 2.
            const float column = static_cast<float>(n / rows), row = static_cast<float>(n % rows);
            // Columns grow away from the enemy. With the default size, column 1 lies at 200 - 160
            // = 40 on side 0 and at 200 + 320 + 160 = 680 on side 1.
            const float x =
                side == 0 ? size.origin.x - column * size.spacing : size.origin.x + 320 + column * size.spacing;
            // Ids run from 1 on side 0 and from 100001 on side 1, so they stay apart up to 100000
            // teams a side.
            BaseSprite& team = fight.addTeam(side * 100000 + n + 1, side == 0 ? kPlayerTeam : kMonsterTeam, side,
                                             {x, size.origin.y + row * size.spacing});
            // Monsters that look for a fight.
            if (auto* monster = dynamic_cast<GeneralMonster*>(&team)) monster->setMonsterType(1);
            for (int slot = 0; slot < size.membersPerTeam; ++slot) {
                // Slots past the fifth start over with the first pair. Side 0 gets both skills of
                // the pair and side 1 only the first.
                const auto& skills = kSkillsOfHero[slot % 5];
                Follower& f =
                    fight.addMember(team, ++memberId, slot,
                                    side == 0 ? std::vector<int>{skills[0], skills[1]} : std::vector<int>{skills[0]});
                // Nobody plays the buttons here: every member casts its skills by itself.
                f.setIsOther(true);
                // One draw serves both total and current HP, so members start unhurt. An extra or
                // moved draw shifts the values that follow it, and with them the digest.
                const int hp = Utils::getRand(6000, 8000);
                f.setTotalHp(hp);
                f.setHp(hp);
                f.setTotalMp(300);
                f.setMp(300);
                f.setStrength(Utils::getRand(120, 200));
                f.setStamina(Utils::getRand(60, 100));
                f.setAgility(Utils::getRand(20, 40));
                f.setIntelligence(Utils::getRand(20, 40));
                f.setGrade(10);
                f.setMoveSpeed(96);
                f.setAttributeType(slot % 3);
            }
        }
    }
}

// Each value is xored in and the sum multiplied, so order counts as well as content; the unsigned
// product wraps by definition.
std::uint64_t fightDigest(const FightManager& fight) {
    std::uint64_t digest = 1469598103934665603ull;
    const auto mix = [&](std::int64_t v) { digest = (digest ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    // Positions count in whole sixteenths of a pixel: an x of 40.03 becomes 640.
    for (const BaseSprite* team : fight.teams()) mix(static_cast<std::int64_t>(team->position.x * 16));
    for (const Follower* m : fight.followers()) {
        mix(m->getHp());
        mix(m->getMp());
        mix(m->kills);
    }
    mix(fight.castCount());
    return digest;
}

}  // namespace world
