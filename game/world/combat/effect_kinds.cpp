// The handlers of the skill-effect kinds: a table from kind to one of a few shapes, and the instant effects.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/base/log.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/tables/db_manager.h"
#include "game/world/combat/fight_manager.h"

namespace world {
namespace {

using Row = T_SKILL_EFFECT;

// A share in ten-thousandths, rounded up, so a positive stat and a positive share give at least 1:
// 101 at 500 is 5.05 and gives 6. The product is formed as a double because it could overflow an
// int.
int ceilShare(int stat, int tenThousandths) {
    return static_cast<int>(std::ceil(static_cast<double>(stat) * tenThousandths / 10000.0));
}
// The first member of the team's order that no longer stands: gone from its members or dead; 0 when all stand.
int firstFallenInOrder(const BaseSprite& team) {
    for (int id : team.getFollwerIDs()) {
        const auto& members = team.members();
        const bool standing = std::any_of(members.begin(), members.end(),
                                          [id](const BaseSprite* m) { return m->getID() == id && !m->IsDeath(); });
        if (!standing) return id;
    }
    return 0;
}
// The same share cut toward zero: 101 at 500 gives 5, and 15 at 500 gives 0.
int truncShare(int stat, int tenThousandths) {
    return static_cast<int>(static_cast<double>(stat) * tenThousandths / 10000.0);
}

// What a handler gets for one member. Both v and t come from the row's value list: for "300,2" v
// is {300, 2} and t is 300, since atoi stops at the comma. The references are borrowed for the
// call only, so a handler must not keep the context.
struct Context {
    FightManager& fight;
    BaseSprite& member;
    const Row& row;
    BaseSprite& caster;
    std::vector<int> v;  // the value text's numbers
    int t = 0;           // the whole value text read as one integer
    bool mode2() const { return row.valueMode == 2; }
    BaseSprite* enemyTeam() const { return member.team ? member.team->getEnemy() : nullptr; }
};

// Answers false when the effect shows no icon.
using Handler = std::function<bool(Context&)>;

// Changes a walking member only; any other state is left as it is.
void stopWalking(BaseSprite& member) {
    if (member.state == kWalking) member.state = kStanding;
}

// Each of `count` members of a team, by a rule, living ones only.
template <class Each>
void eachTarget(BaseSprite* team, int count, int rule, Each each) {
    if (!team) return;
    for (int i = 0; i < count; ++i) {
        // A pick that finds nobody or a dead figure is skipped without a replacement, so fewer
        // than `count` may be reached. Each pick is made after the action on the one before it, so
        // it can see what that action changed.
        if (BaseSprite* target = team->getAttackTarget(rule, i); target && !target->IsDeath()) each(*target);
    }
}

Handler timed(void (SkillEffectAttribute::*init)(int)) {
    return [init](Context& c) {
        (c.member.*init)(c.row.duration);
        return true;
    };
}
// Hands on t without testing v, so a row whose value list does not begin with a number starts the
// status with 0 instead of being dropped.
Handler fraction(void (SkillEffectAttribute::*init)(int, int)) {
    return [init](Context& c) {
        (c.member.*init)(c.row.duration, c.t);
        return true;
    };
}
// The amount is worked out once, when the status starts, from the stored total and not the
// effective one. In mode 2 a total of 1000 and a value of 250 give 25; in other modes the value is
// taken as it is.
Handler periodic(void (SkillEffectAttribute::*init)(int, int, int), bool ofHp) {
    return [init, ofHp](Context& c) {
        if (c.v.empty()) return false;
        const int base = ofHp ? c.member.getBaseTotalHp() : c.member.getBaseTotalMp();
        (c.member.*init)(c.row.duration, c.row.interval, c.mode2() ? ceilShare(base, c.v[0]) : c.v[0]);
        return true;
    };
}
// Hands on the raw value together with the mode, so unlike periodic() no share is worked out here.
Handler drain(void (SkillEffectAttribute::*init)(int, int, int)) {
    return [init](Context& c) {
        if (c.v.empty()) return false;
        (c.member.*init)(c.row.duration, c.v[0], c.row.valueMode);
        return true;
    };
}
// A value of total MP for mode 2, else t, then an action.
Handler ofTotalMp(std::function<void(BaseSprite&, int)> action) {
    return [action](Context& c) {
        // Only mode 1 takes t as a plain number; any other mode takes a share of the effective
        // total MP, so 800 MP and t = 250 hand 20 to the action.
        action(c.member, c.row.valueMode == 1 ? c.t : ceilShare(c.member.getTotalMp(), c.t));
        return true;
    };
}
// Guards the indexes that `act` reads without testing: with fewer than `count` numbers nothing
// happens and no icon shows. Once `act` has run the answer is true, even if it returned early.
Handler needs(std::size_t count, std::function<void(Context&)> act) {
    return [count, act](Context& c) {
        if (c.v.size() < count) return false;
        act(c);
        return true;
    };
}

// Change-attribute kinds: increases 1909-1916 and decreases 2009-2016 name attack speed, move speed, total HP,
// total MP, strength, intelligence, agility, stamina.
constexpr int kChangeProperty[8] = {kAttackSpeed, kMoveSpeed,    kTotalHp, kTotalMp,
                                    kStrength,    kIntelligence, kAgility, kStamina};
// Runs parallel to kChangeProperty, so the two must be reordered together. These are the slots for
// increases; a decrease uses the same slot plus 8.
constexpr int kChangeSlot[8] = {6, 7, 4, 5, 0, 1, 2, 3};

bool changeAttribute(Context& c) {
    const bool up = c.row.kind < 2000;
    // Kind 1911 gives index 2, so total HP and slot 4; kind 2011 gives index 2 as well, but slot
    // 12. The index is in range only for the sixteen kinds registered with this function.
    const int at = c.row.kind - (up ? 1909 : 2009);
    int value = c.v.empty() ? 0 : c.v[0];
    // The share is of the stored stat, so other statuses running on the member do not enlarge it.
    if (c.mode2()) value = ceilShare(c.member.baseOf(kChangeProperty[at]), value);
    c.member.initChangeAttribute(kChangeSlot[at] + (up ? 0 : 8), c.row.duration, value);
    return true;
}

// The table is built on the first call and shared by all later ones, whichever fight they come
// from, so a handler must keep no state of its own and take what it needs from its Context.
const std::map<int, Handler>& handlers() {
    using A = SkillEffectAttribute;
    static const std::map<int, Handler> table = [] {
        std::map<int, Handler> h;
        h[1] = periodic(&A::initBleeding, true);
        h[2] = periodic(&A::initManaBurning, false);
        h[13] = periodic(&A::initRecoveryHP, true);
        h[14] = periodic(&A::initRecoveryMP, false);
        // The comma expression runs its parts from left to right and yields the last one, so the
        // member is stopped before the status starts and the handler answers true.
        h[3] = [](Context& c) { return stopWalking(c.member), c.member.initBladestorm(c.row.duration), true; };
        h[4] = [](Context& c) { return stopWalking(c.member), c.member.initDizzy(c.row.duration), true; };
        h[5] = timed(&A::initSilence);
        h[6] = [](Context& c) {
            stopWalking(c.member);
            // The enemy is cleared for the whole team, not for this member alone.
            if (c.member.team) c.member.team->cleanEnemy();
            c.member.initFear(c.row.duration);
            return true;
        };
        h[7] = timed(&A::initBlindness);
        h[11] = drain(&A::initSuckblood);
        h[12] = drain(&A::initBlueSmoke);
        h[15] = [](Context& c) { return c.member.initTransfiguration(c.row.duration, c.row.transfigurationId), true; };
        h[16] = [](Context& c) {
            // The size factor is kept in tenths: 15 becomes 1.5.
            return c.member.initLarger(c.row.duration, static_cast<float>(c.row.sizeFactor) / 10.0f), true;
        };
        h[17] = [](Context& c) { return c.member.setDispel(c.row.dispelCount), true; };
        h[18] = [](Context& c) {
            // The scene brings the summoned teams in and starts their clock. The summoner's own clock only keeps its
            // icon and glow for as long as the summons stand: a member's end of the status leaves its team standing.
            // A second call while the first summons stand replaces them: they fall, and the new ones come.
            c.fight.endSummonsOf(c.member.getID(), c.member.getSpriteType());
            // The event carries a pointer to the row's own list, not a copy, so a listener that
            // keeps it depends on the row staying alive.
            Events::raise(Events::MonsterCalledOut{.seconds = c.row.duration,
                                                   .summonerId = c.member.getID(),
                                                   .summonerType = c.member.getSpriteType(),
                                                   .teams = &c.row.summon});
            c.member.initCalledOut(c.row.duration, c.member.getID(), c.member.getSpriteType());
            return true;
        };
        for (int kind : {21, 27, 29, 36, 52, 55}) {
            static constexpr std::pair<int, void (A::*)(int)> kTimed[] = {
                {21, &A::initAvoidInjury}, {27, &A::initTaunt},         {29, &A::initSoulLink},
                {36, &A::initImmune},      {52, &A::initContinuedLife}, {55, &A::initProtect}};
            for (auto [k, init] : kTimed) {
                if (k == kind) h[kind] = timed(init);
            }
        }
        // Replaces the entry the loop above made for 27, because a taunting member must also be
        // listed with its team. It has to stay after that loop, or the plain timed handler would
        // win.
        h[27] = [](Context& c) {
            c.member.initTaunt(c.row.duration);
            if (c.member.team) c.member.team->addTauntFollwerId(c.member.getID());
            return true;
        };
        static constexpr std::pair<int, void (A::*)(int, int)> kFractions[] = {
            {22, &A::initReductionHurt}, {23, &A::initLightEcho}, {24, &A::initRedemption}, {25, &A::initDedication},
            {26, &A::initSelfless},      {28, &A::initReflex},    {39, &A::initSigning},    {40, &A::initBoiling},
            {43, &A::initExile},         {45, &A::initBurst},     {48, &A::initFeast},      {65, &A::initEasyHurt}};
        for (auto [kind, init] : kFractions) h[kind] = fraction(init);
        // Chooses its value as ofTotalMp does, but is written out because the status needs the
        // duration too, which that wrapper does not hand to its action.
        h[30] = [](Context& c) {
            c.member.initThorns(c.row.duration, c.row.valueMode == 1 ? c.t : ceilShare(c.member.getTotalMp(), c.t));
            return true;
        };
        h[31] = [](Context& c) {
            // t is used twice: first for the price in HP, as a share of total MP, then for the MP
            // returned, as a share of that price. With 1000 total MP and t = 5000 the price is 500
            // and replyBlue gets 250.
            const int x = ceilShare(c.member.getTotalMp(), c.t);
            // The price must be below the HP that is left; otherwise nothing is paid, nothing is
            // returned and no icon shows.
            if (x >= c.member.getHp()) return false;
            c.member.hurt(x, 0, 0, true);
            c.member.replyBlue(ceilShare(x, c.t), 0);
            return true;
        };
        h[32] = ofTotalMp([](BaseSprite& m, int value) { m.toManaBurning(value); });
        h[33] = ofTotalMp([](BaseSprite& m, int value) { m.replyBlue(value, 0); });
        h[35] = [](Context& c) { return c.member.purify(c.row.dispelCount), true; };
        h[37] = needs(2, [](Context& c) {
            // Only the first number follows the mode; the second is handed on as it stands.
            const int capacity = c.mode2() ? ceilShare(c.member.getBaseTotalMp(), c.v[0]) : c.v[0];
            c.member.initManaShield(c.row.duration, capacity, c.v[1]);
        });
        h[38] = [](Context& c) { return c.member.freedom(), true; };
        h[41] = needs(2, [](Context& c) {
            const int value = c.mode2() ? truncShare(c.member.getBaseStrength(), c.v[0]) : c.v[0];
            c.member.initEnslaveUndead(c.row.duration, value, c.v[1]);
        });
        h[42] = needs(2, [](Context& c) {
            // The bonus grows with the member's count and stops at v[1]: {50, 180} with a count of
            // 4 makes 200, cut to 180.
            const int bonus = std::min(c.v[0] * c.member.getPowerDead(), c.v[1]);
            const SkillDef* ordinary = c.fight.skill(kOrdinaryAttack);
            if (BaseSprite* enemy = c.enemyTeam(); enemy && ordinary) {
                // Walks a copy of the list, because a hit may change the team's own list while the
                // loop is still running.
                for (BaseSprite* target : std::vector<BaseSprite*>(enemy->members())) {
                    const int raw =
                        getHurt(c.member.getStrength(), target->getStamina(), ordinary->ratio, ordinary->flat);
                    target->hurt(raw + bonus, 0, c.member.getID(), true);
                }
            }
            // The count is spent even when there was no enemy to strike.
            c.member.setPowerDead(0);
        });
        // The row lists these two numbers in the opposite order to the one initRage takes, so the
        // swap is needed.
        h[44] = needs(2, [](Context& c) { c.member.initRage(c.row.duration, c.v[1], c.v[0]); });
        h[46] = needs(2, [](Context& c) {
            int hp = c.v[0], mp = c.v[1];
            // The status is given shares, so mode 1's plain amounts become ten-thousandths of the
            // stored totals: 500 of 2000 gives 2500. A total of 0 gives 0 instead of a division by
            // zero. In other modes the numbers are taken to be shares already.
            if (c.row.valueMode == 1) {
                const int totalHp = c.member.getBaseTotalHp(), totalMp = c.member.getBaseTotalMp();
                hp = totalHp > 0 ? static_cast<int>(std::ceil(static_cast<double>(hp) / totalHp * 10000)) : 0;
                mp = totalMp > 0 ? static_cast<int>(std::ceil(static_cast<double>(mp) / totalMp * 10000)) : 0;
            }
            c.member.initResurrection(c.row.duration, hp, mp);
        });
        h[47] = needs(3, [](Context& c) {
            BaseSprite* enemy = c.enemyTeam();
            if (!enemy || !c.member.team || !c.member.team->alive()) return;
            // No more parts are made than the enemy has members.
            const int k = std::min(c.v[1], static_cast<int>(enemy->members().size()));
            int rest = c.v[0];
            for (int i = 0; i < k; ++i) {
                // Each part is drawn from what is left and the last takes the remainder, so the
                // parts add up to v[0]: 100 in three may go as 40, then 25 of the remaining 60,
                // then 35.
                const int share = i == k - 1 ? rest : Utils::getRand(0, rest);
                if (BaseSprite* target = enemy->getAttackTarget(c.v[2], i))
                    target->hurt(share, 0, c.member.getID(), true);
                // The part is taken off even if no target was found for it, so it is not passed on
                // to the next one.
                rest -= share;
            }
        });
        h[49] = needs(2, [](Context& c) {
            BaseSprite* enemy = c.enemyTeam();
            BaseSprite* target = enemy ? enemy->getAttackTarget(c.v[1], 0) : nullptr;
            const SkillDef* ordinary = c.fight.skill(kOrdinaryAttack);
            if (!target || !ordinary) return;
            const int raw = getHurt(c.member.getStrength(), target->getStamina(), ordinary->ratio, ordinary->flat);
            const int w = truncShare(raw, c.v[0]);
            // Read before the hit lowers the target's HP, so the heal is capped by what there was
            // to take: a hit of 80 on 50 HP heals 50.
            const int heal = std::min(w, target->getHp());
            // With nothing to heal the hit is left out as well.
            if (heal == 0) return;
            target->hurt(w, 0, c.member.getID(), true);
            c.member.recovery(heal, 0);
        });
        h[50] = needs(4, [](Context& c) {
            eachTarget(c.enemyTeam(), c.v[2], c.v[3], [&](BaseSprite& target) {
                // The hurt is a share of g itself, whatever MP the target had: a plain 200 with
                // v[1] = 5000 burns 200 and hurts for 100.
                const int g = c.mode2() ? ceilShare(target.getMp(), c.v[0]) : c.v[0];
                target.toManaBurning(g);
                target.hurt(ceilShare(g, c.v[1]), 0, c.member.getID(), true);
            });
        });
        h[51] = needs(3, [](Context& c) {
            eachTarget(c.enemyTeam(), c.v[1], c.v[2], [&](BaseSprite& target) {
                // Hurts by the MP the target lacks: 400 left of 1000 at 5000 gives 300.
                target.hurt(ceilShare(target.getTotalMp() - target.getMp(), c.v[0]), 0, c.member.getID(), true);
            });
        });
        h[53] = needs(4, [](Context& c) {
            // Worked out before the member pays, since the payment changes its HP. Each ally then
            // gets a share of the full price, not a part of a split: in mode 2, 900 HP at 2000
            // costs 180, and v[1] = 5000 heals each ally picked by 90.
            const int x = c.mode2() ? truncShare(c.member.getHp(), c.v[0]) : c.v[0];
            c.member.hurt(x, 0, 0, true);
            eachTarget(c.member.team, c.v[2], c.v[3],
                       [&](BaseSprite& ally) { ally.recovery(truncShare(x, c.v[1]), 0); });
        });
        h[54] = needs(4, [](Context& c) {
            if (!c.member.team) return;
            // Looks for a single ally to heal: living, at or under the limit v[1], and the lowest
            // of those by the chosen key. If nobody is under the limit, nobody is healed.
            BaseSprite* pick = nullptr;
            float best = 0;
            for (BaseSprite* ally : c.member.team->members()) {
                if (ally->IsDeath()) continue;
                const float ratio = ally->getTotalHp() > 0
                                        ? static_cast<float>(ally->getHp()) / static_cast<float>(ally->getTotalHp())
                                        : 0;
                // The limit follows the row's mode, a ratio in ten-thousandths for mode 2 and
                // plain HP otherwise, while v[0] alone chooses the key, so the two can differ.
                const bool under = c.mode2() ? ratio <= static_cast<float>(c.v[1]) / 10000.0f : ally->getHp() <= c.v[1];
                const float key = c.v[0] == 1 ? static_cast<float>(ally->getHp()) : ratio;
                // By ratio, 300 of 1000 HP goes before 40 of 100; by plain HP the second goes
                // first. The strict comparison keeps the earlier member on a tie.
                if (under && (!pick || key < best)) pick = ally, best = key;
            }
            // v[3] decides between a share and a plain amount here, independently of the row's
            // mode.
            if (pick) pick->recovery(c.v[3] == 2 ? ceilShare(pick->getTotalHp(), c.v[2]) : c.v[2], 0);
        });
        h[57] = needs(3, [](Context& c) {
            const int x = truncShare(c.member.getMp(), c.v[0]);
            eachTarget(c.enemyTeam(), c.v[1], c.v[2], [&](BaseSprite& target) { target.replyBlue(x, 0); });
        });
        h[58] = needs(3, [](Context& c) {
            const int x = truncShare(c.member.getHp(), c.v[0]);
            eachTarget(c.enemyTeam(), c.v[1], c.v[2],
                       [&](BaseSprite& target) { target.hurt(x, 0, c.member.getID(), true); });
        });
        h[59] = needs(4, [](Context& c) {
            // Taken before the member pays, so both the price and the hits on the enemies follow
            // the HP it had at the start.
            const int e = c.mode2() ? truncShare(c.member.getHp(), c.v[0]) : c.v[0];
            c.member.hurt(e, 0, 0, true);
            eachTarget(c.enemyTeam(), c.v[2], c.v[3],
                       [&](BaseSprite& target) { target.hurt(truncShare(e, c.v[1]), 0, c.member.getID(), true); });
        });
        h[60] = needs(3, [](Context& c) {
            const int value = c.mode2() ? truncShare(c.member.getTotalHp(), c.v[0]) : c.v[0];
            c.member.initShield(c.row.duration, value, c.v[1], c.v[2]);
        });
        h[61] = needs(3, [](Context& c) {
            int hp = c.v[0], mp = c.v[1];
            if (c.mode2()) hp = ceilShare(c.member.getTotalHp(), hp), mp = ceilShare(c.member.getTotalMp(), mp);
            // The numbers from the third on go along as a list, which holds at least one entry
            // because needs() asked for three.
            c.member.initInspire(c.row.duration, hp, mp, std::vector<int>(c.v.begin() + 2, c.v.end()));
        });
        h[62] = [](Context& c) { return c.member.hurt(c.member.getHp(), 0, 0, false), true; };
        h[63] = needs(3, [](Context& c) {
            // v[2] serves twice, as the rule that picks the allies and as the stat that is tested:
            // 1 to 4 a primary attribute, 30 HP, 31 MP. With any other value the picked ally is
            // left alone.
            eachTarget(c.member.team, c.v[1], c.v[2], [&](BaseSprite& ally) {
                int stat = 0, reference = 0;
                switch (c.v[2]) {
                    case 1:
                    case 2:
                    case 3:
                    case 4:
                        stat = c.v[2] == 1   ? ally.getStrength()
                               : c.v[2] == 2 ? ally.getIntelligence()
                               : c.v[2] == 3 ? ally.getAgility()
                                             : ally.getStamina();
                        // The effective stat is set against the stored one, so the ratio shows how
                        // far statuses have bent it.
                        reference = ally.baseOf(c.v[2]);
                        break;
                    case 30: stat = ally.getHp(), reference = ally.getTotalHp(); break;
                    case 31: stat = ally.getMp(), reference = ally.getTotalMp(); break;
                    default: return;
                }
                // In mode 2 an ally with 150 of 1000 HP is under a limit of 2000 (0.15 against
                // 0.2) and falls; a reference of 0 spares it. Mode 1 compares the plain stat with
                // v[0], and other modes strike nobody.
                const bool kill = c.row.valueMode == 2
                                      ? reference > 0 && static_cast<float>(stat) / static_cast<float>(reference) <
                                                             static_cast<float>(c.v[0]) / 10000.0f
                                      : c.row.valueMode == 1 && stat < c.v[0];
                if (kill) ally.hurt(ally.getHp(), 0, 0, false);
            });
        });
        h[64] = needs(4, [](Context& c) {
            BaseSprite* team = c.member.team;
            engine::Log::info("fuhuo___{}", c.v[2]);
            // The list of the removed is tested anew on each turn, because a revival may shorten
            // it; v[2] is the most that can come back.
            for (int n = 0; team && n < c.v[2] && !team->removedMembers().empty(); ++n) {
                // 6 the last to fall, 7 the first of the team's order that is gone or dead.
                const std::vector<int>& fallen = team->removedMembers();
                // A rule other than 6 or 7 gives 0, which ends the effect, as does a team with
                // nobody missing.
                const int id = c.v[3] == 6 ? fallen.back() : c.v[3] == 7 ? firstFallenInOrder(*team) : 0;
                if (!id) return;
                // A fallen member has left the fight once its dying ended: the team places it anew.
                const BaseSprite* standing = c.fight.findMember(id);
                // If the figure chosen is alive in the fight the loop ends, so it is not placed a
                // second time.
                if (standing && !standing->IsDeath()) return;
                team->reviveFollower(id, c.v[0], c.v[1], c.row.valueMode);
            }
        });
        // One function serves both ranges because it reads the stat and the direction from the
        // kind itself.
        for (int kind = 1909; kind <= 1916; ++kind) h[kind] = changeAttribute;
        for (int kind = 2009; kind <= 2016; ++kind) h[kind] = changeAttribute;
        // These four list kinds have their values resolved before the status gets them, so a mode
        // 2 share is fixed by the stored stats at this moment.
        h[1917] = [](Context& c) {
            return c.member.initAddBaseAttribute(c.row.duration, c.row.propertyList,
                                                 c.fight.getChanageValueStr(c.member, c.row)),
                   true;
        };
        h[1918] = [](Context& c) {
            return c.member.initAddAttribute(c.row.duration, c.row.propertyList,
                                             c.fight.getChanageValueStr(c.member, c.row)),
                   true;
        };
        h[2017] = [](Context& c) {
            return c.member.initReduceBaseAttribute(c.row.duration, c.row.propertyList,
                                                    c.fight.getChanageValueStr(c.member, c.row)),
                   true;
        };
        h[2018] = [](Context& c) {
            return c.member.initReduceAttribute(c.row.duration, c.row.propertyList,
                                                c.fight.getChanageValueStr(c.member, c.row)),
                   true;
        };
        return h;
    }();
    return table;
}

// Knock-back, hit spread and charge move a whole team.
void moveWholeTeam(FightManager& fight, BaseSprite& team, BaseSprite& caster, const Row& row) {
    BaseSprite* casterTeam = caster.team;
    if (!casterTeam) return;
    SpecialEffectsManager& motions = fight.specialEffects();
    if (row.kind == 9)
        motions.BezierForBeatBacked(team, caster.getID(), caster.getSpriteType(),
                                    static_cast<float>(row.knockBack * 16), true);
    if (row.kind == 10) motions.BreakUp(team, caster.getID(), caster.getSpriteType());
    // Here the caster's team is the one set in motion, by the way from its place to the other
    // team's: from (100, 100) to (300, 100) that is (200, 0).
    if (row.kind == 34 && team.leader()) motions.Charge(*casterTeam, team.position - casterTeam->position, true);
    // The moved team wears the effect's icon.
    team.addEffectExcess(row.kind, row.animationId, row.iconId);
}

}  // namespace

// True for the kinds that reach an immune member. activeSkillEffect asks this for each member it
// picks; addSkillEffect holds a list of its own, so a change to one does not carry over to the
// other.
bool FightManager::isNoImmune(int kind) {
    return !((kind >= 1 && kind <= 7) || kind == 15 || kind == 16 || (kind >= 2001 && kind <= 2018));
}

std::vector<int> FightManager::effectKinds() {
    std::vector<int> kinds{9, 10, 34};  // the moves of a whole team
    for (const auto& entry : handlers()) kinds.push_back(entry.first);
    // The map's keys come in ascending order, but the three team moves put in front of them do not
    // fit that order.
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// Decides who receives the row's effect. Side 2 means the given target, which is treated as a
// team, and other sides the caster's own team; from it up to memberCount members are picked by the
// row's rule. Side 3 goes to the caster alone.
void FightManager::activeSkillEffect(BaseSprite& caster, BaseSprite* target, const T_SKILL_EFFECT& row) {
    BaseSprite* casterTeam = caster.team;
    if (!casterTeam || row.kind == 0) return;
    const bool wholeTeam = row.kind == 9 || row.kind == 10 || row.kind == 34;
    BaseSprite* team = row.side == 2 ? target : casterTeam;
    if (!team) return;
    // Comes before the test for side 3, so a team move is applied to a team whatever the row's
    // member settings say.
    if (wholeTeam) {
        moveWholeTeam(*this, *team, caster, row);
        return;
    }
    if (row.side == 3) {
        addSkillEffect(caster, row, caster);
        return;
    }
    for (int i = 0; i < row.memberCount; ++i) {
        BaseSprite* member = team->getAttackTarget(row.memberRule, i);
        // A missing or dead pick uses up its turn, so the effect may reach fewer members than the
        // row names.
        if (!member || member->IsDeath()) continue;
        if (member->is(Status::Immune) && !isNoImmune(row.kind)) continue;
        addSkillEffect(*member, row, caster);
    }
}

// Runs one row on one member: finds the handler of its kind, splits the value list for it, and
// adds the icon if the handler answers true. A dead member, a kind blocked by immunity or a kind
// outside the table ends it before anything changes.
void FightManager::addSkillEffect(BaseSprite& member, const T_SKILL_EFFECT& row, BaseSprite& caster) {
    if (member.IsDeath()) return;
    const int kind = row.kind;
    if (member.is(Status::Immune) &&
        ((kind >= 1 && kind <= 7) || kind == 15 || kind == 16 || (kind >= 2009 && kind <= 2016) || kind == 2018)) {
        return;
    }
    const auto& table = handlers();
    const auto it = table.find(kind);
    if (it == table.end()) return;
    // The numbers go into a list of an earlier effect, and back for the next one: a handler may add effects of its
    // own meanwhile, which take another.
    std::vector<int> numbers;
    if (!spareNumbers_.empty()) {
        numbers = std::move(spareNumbers_.back());
        spareNumbers_.pop_back();
    }
    // A reused list still holds the numbers of an earlier effect, so this call has to replace
    // them, not add to them.
    Utils::splitNumbers(row.valueList, numbers);
    Context context{*this, member, row, caster, std::move(numbers), std::atoi(row.valueList.c_str())};
    const bool shows = it->second(context);
    // The context owned the list during the call, so it is moved back from there, and only after
    // the handler is done with it.
    spareNumbers_.push_back(std::move(context.v));
    if (shows) member.addEffectExcess(kind, row.animationId, row.iconId);
}

// Prefers the row the fight has loaded and asks the database only when there is none; without a
// database the answer is null.
const T_SKILL_EFFECT* FightManager::anyEffect(int id) const {
    if (const T_SKILL_EFFECT* loaded = effect(id)) return loaded;
    const DBManager* db = DBManager::getInstance();
    return db ? db->querySkillEffect(id) : nullptr;
}

// Adds the icon alone: no handler runs, so the member's statuses and stats are not touched. An
// unknown member or row is ignored.
void FightManager::pvpAddEffectExcess(int rowId, int memberId) {
    BaseSprite* member = findMember(memberId);
    const T_SKILL_EFFECT* row = anyEffect(rowId);
    if (member && row) member->addEffectExcess(row->kind, row->animationId, row->iconId);
}

void FightManager::pvpSubEffectExcess(int rowId, int memberId) {
    BaseSprite* member = findMember(memberId);
    const T_SKILL_EFFECT* row = anyEffect(rowId);
    // Removal goes by kind, so a different row of the same kind takes off the same icon.
    if (member && row) member->removeEffectExcess(row->kind);
}

// Turns mode 2 shares into plain numbers, pairing the lists by position up to the shorter one:
// properties "1,3" with values "1000,500", on a stored strength of 200 and agility of 90, give
// "20,5". In other modes the list is returned as it is.
std::string FightManager::getChanageValueStr(const BaseSprite& member, const T_SKILL_EFFECT& row) const {
    if (row.valueMode != 2) return row.valueList;
    const std::vector<int> properties = Utils::splitNumbers(row.propertyList),
                           values = Utils::splitNumbers(row.valueList);
    std::string text;
    for (std::size_t i = 0; i < properties.size() && i < values.size(); ++i) {
        if (i > 0) text += ",";
        const int base = member.baseOf(properties[i]);
        // baseOf answers 0 both for an unknown kind and for a stat that is 0, so the named kinds
        // are tested to tell them apart. An unknown kind adds no number but keeps its comma, as in
        // "20,,5", so later numbers hold their place.
        const bool known = base != 0 || properties[i] == kStrength || properties[i] == kIntelligence ||
                           properties[i] == kAgility || properties[i] == kStamina || properties[i] == kTotalHp ||
                           properties[i] == kTotalMp || properties[i] == kAttackSpeed || properties[i] == kMoveSpeed;
        if (known) text += std::to_string(ceilShare(base, values[i]));
    }
    return text;
}

}  // namespace world
