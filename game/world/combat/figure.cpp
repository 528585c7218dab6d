/*
 * Computes a figure's stats, lands damage and healing on it, and picks targets within a team.
 * Damage goes through hurt, which at 0 HP either leaves the figure hanging on, revives it or calls
 * setDeath. Running statuses come back in through onTick and onEnd, which use those same methods,
 * so a bleed obeys the rules of a direct hit. A death is also written to the team's tauntIds and
 * deadIds, which target choice and the fight read.
 */
#include "game/world/combat/figure.h"

#include <algorithm>
#include <cmath>

#include "game/core/utils/random.h"
#include "game/world/combat/fight_manager.h"

namespace world {

using S = Status;

// The eight stat getters share one index scheme: changeOf(i) raises a stat and changeOf(i + 8)
// lowers it, so strength uses 0 and 8, move speed 7 and 15.
int Fighter::getStrength() const {
    return getBaseStrength() + addedOf(kStrength) + changeOf(0) - changeOf(8) - reducedOf(kStrength);
}
int Fighter::getIntelligence() const {
    return getBaseIntelligence() + addedOf(kIntelligence) + changeOf(1) - changeOf(9) - reducedOf(kIntelligence);
}
int Fighter::getAgility() const {
    return getBaseAgility() + addedOf(kAgility) + changeOf(2) - changeOf(10) - reducedOf(kAgility);
}
int Fighter::getStamina() const {
    return getBaseStamina() + addedOf(kStamina) + changeOf(3) - changeOf(11) - reducedOf(kStamina);
}
int Fighter::getTotalHp() const {
    return getBaseTotalHp() + addedOf(kTotalHp) + changeOf(4) - changeOf(12) - reducedOf(kTotalHp);
}
int Fighter::getTotalMp() const {
    return getBaseTotalMp() + addedOf(kTotalMp) + changeOf(5) - changeOf(13) - reducedOf(kTotalMp);
}
// Both speeds take two further base terms. reducedBase is added, not subtracted, so its own sign
// decides the direction.
int Fighter::getAttackSpeed() const {
    return getBaseAttackSpeed() + addedOf(kAttackSpeed) + changeOf(6) - reducedOf(kAttackSpeed) - changeOf(14) +
           addedBase(0) + reducedBase(0);
}
int Fighter::getMoveSpeed() const {
    return getBaseMoveSpeed() + addedOf(kMoveSpeed) + changeOf(7) - changeOf(15) - reducedOf(kMoveSpeed) +
           addedBase(1) + reducedBase(1);
}

void Fighter::hurt(int damage, int effect, int attackerId, bool showNumber) {
    if (IsDeath() || is(S::Protect)) return;
    // The inner max keeps the upper bound from falling below 0 when reductions outweigh the total;
    // std::clamp is undefined with crossed bounds.
    const int hp = std::clamp(getHp() - damage, 0, std::max(getTotalHp(), 0));
    setHp(hp);
    // Shows the full damage, not the HP lost: 50 damage on 30 HP shows -50.
    if (showNumber) shownNumbers.push_back({-damage, effect});
    if (hp > 0) return;
    // The figure stays at 0 HP without being dead. onEnd settles it when the status runs out, so a
    // heal before then saves it.
    if (is(S::ContinuedLife)) return;
    if (is(S::Resurrection) && !block(S::Resurrection).busy) {
        // The revival: back on its feet with the stored shares once the clock has run.
        const StatusBlock& b = block(S::Resurrection);
        // Shares are taken of the totals as they stand before reinit. A total of 1000 with value
        // 0.25 gives 250 HP, and a number of 5000 gives half the MP. At least 1 HP is kept, and
        // since setDeath is skipped nobody is credited with a kill.
        setHp(std::max(1, static_cast<int>(std::ceil(static_cast<float>(getTotalHp()) * b.value))));
        setMp(static_cast<int>(std::ceil(static_cast<float>(getTotalMp()) * static_cast<float>(b.number) / 10000.0f)));
        reinit();
        return;
    }
    setDeath();
    if (fight) {
        if (Fighter* killer = fight->findMember(attackerId)) {
            ++killer->kills;
            killer->setPowerDead(killer->getPowerDead() + 1);
            if (killer->is(S::EnslaveUndead))
                killer->setEnslaveUndeadFrequency(killer->getEnslaveUndeadFrequency() + 1);
        }
    }
}

// Like hurt, it shows the whole amount even when the total cuts the heal short: 100 on a figure at
// 950 of 1000 shows 100 and adds 50.
void Fighter::recovery(int amount, int effect) {
    if (IsDeath()) return;
    setHp(std::clamp(getHp() + amount, 0, std::max(getTotalHp(), 0)));
    shownNumbers.push_back({amount, effect});
}

void Fighter::replyBlue(int amount, int effect) {
    (void)effect;
    if (IsDeath()) return;
    setMp(std::clamp(getMp() + amount, 0, std::max(getTotalMp(), 0)));
}

void Fighter::toManaBurning(int amount) {
    if (is(S::Protect)) return;
    setMp(amount <= getMp() ? getMp() - amount : 0);
}

bool Fighter::noSpecialEffects = false;

namespace {
// Instant kinds: a floating picture and nothing that stays.
bool isInstantKind(int kind) {
    static constexpr int kInstant[] = {9, 10, 17, 34, 35, 38, 42, 47, 49, 50, 51, 53, 54, 57, 58, 59, 62, 63, 64};
    return std::find(std::begin(kInstant), std::end(kInstant), kind) != std::end(kInstant);
}
// Removes one entry only, because two kinds may show the same icon id and the other kind's copy
// must stay.
void eraseFirst(std::vector<int>& list, int value) {
    if (const auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}
}  // namespace

void Fighter::addEffectExcess(int kind, int animationId, int iconId) {
    shownStatuses.push_back(kind);
    // The setting is tested only on adding, so nodes and icons already present stay until they are
    // removed.
    if (noSpecialEffects || isInstantKind(kind)) return;
    // A kind that is added again keeps the animation it already has.
    if (!effectNodes.count(kind) && animationId > 0) effectNodes[kind] = animationId;
    if (iconId >= 1) {
        // The kind's former icon goes first, or it would linger in buffIcons with no kind pointing
        // to it. The new one joins at the end, so a renewed status moves to the last place.
        if (const auto it = iconOfKind.find(kind); it != iconOfKind.end()) eraseFirst(buffIcons, it->second);
        iconOfKind[kind] = iconId;
        buffIcons.push_back(iconId);
    }
}

void Fighter::removeEffectExcess(int kind) {
    effectNodes.erase(kind);
    if (const auto it = iconOfKind.find(kind); it != iconOfKind.end()) {
        eraseFirst(buffIcons, it->second);
        iconOfKind.erase(it);
    }
}

// Leaves shownStatuses alone: floating pictures already due still appear.
void Fighter::removeAllEffectExcess() {
    effectNodes.clear();
    iconOfKind.clear();
    buffIcons.clear();
}

void Fighter::setDeath() {
    if (IsDeath()) return;
    // Set before the rest, so a repeated or nested call returns at the guard and deadIds gets the
    // id once per death.
    state = kDead;
    setHp(0);
    if (team) {
        team->removeTauntFollwerId(getID());
        team->deadIds.push_back(getID());
    }
    removeAllEffectExcess();
    reinit();
}

bool Fighter::getCanMove() const {
    return !is(S::Dizzy) && !is(S::Bladestorm) && !is(S::Fear);
}
// Silence stops skills but not the base skill, and Bladestorm stops movement but neither kind of
// skill.
bool Fighter::getCanSkill() const {
    return !is(S::Dizzy) && !is(S::Silence) && !is(S::Fear) && !is(S::Exile) && !is(S::Protect);
}
bool Fighter::getCanBaseSkill() const {
    return !is(S::Dizzy) && !is(S::Fear) && !is(S::Exile) && !is(S::Protect);
}

namespace {
// Helpful statuses, which a dispel takes away, and harmful ones, which a purify takes away.
constexpr S kHelpful[] = {
    S::RecoveryHP, S::RecoveryMP, S::AddAttribute, S::AddBaseAttribute, S::AvoidInjury, S::ReductionHurt,
    S::LightEcho,  S::Reflex,     S::Thorns,       S::Immune,           S::ManaShield,  S::Rage,
    S::Burst,      S::Feast,      S::Shield,       S::Signing,          S::Boiling};
// Array order is removal order in both lists. Statuses in neither, such as Protect, ContinuedLife
// and Resurrection, are untouched by setDispel and purify.
constexpr S kHarmful[] = {
    S::Bleeding,        S::ManaBurning,         S::Dizzy, S::Silence, S::Fear, S::Blindness, S::Bladestorm,
    S::ReduceAttribute, S::ReduceBaseAttribute, S::Exile, S::EasyHurt};
}  // namespace

// Statuses the figure lacks cost nothing. With a count of 2 on RecoveryHP, Rage and Shield, the
// first two go and Shield stays.
void Fighter::setDispel(int count) {
    for (S s : kHelpful) {
        if (count <= 0) return;
        if (is(s)) clean(s), --count;
    }
}

void Fighter::purify(int count) {
    for (S s : kHarmful) {
        if (count <= 0) return;
        if (is(s)) clean(s), --count;
    }
}

void Fighter::freedom() {
    for (S s : {S::Bladestorm, S::Dizzy, S::Silence, S::Fear, S::Blindness}) clean(s);
}

void Fighter::onTick(Status status, int number) {
    switch (status) {
        case S::Bleeding:
            // The test matters because hurt with a negative number would add HP. Attacker id 0
            // stands for no particular figure.
            if (number > 0) hurt(number, 0, 0, true);
            break;
        case S::ManaBurning: toManaBurning(number); break;
        case S::RecoveryHP: recovery(number, 0); break;
        case S::RecoveryMP: replyBlue(number, 0); break;
        default: break;
    }
}

void Fighter::onEnd(Status status) {
    removeEffectExcess(statusInfo(status).kind);
    switch (status) {
        case S::Taunt:
            if (team) team->removeTauntFollwerId(getID());
            break;
        case S::CalledOut:
            if (team) {
                // Ends the whole team, this figure included.
                for (auto& member : team->members) member->setDeath();
            }
            break;
        case S::ContinuedLife:
            if (getHp() <= 0) setDeath();
            break;
        case S::Shield:
            if (fight) fight->burstShield(*this);
            break;
        case S::Inspire:
            if (fight && !inspireSkills().empty() && getCanSkill()) {
                const auto& list = inspireSkills();
                // The index stays in range only as long as getRand leaves out its upper bound.
                fight->casterSkill(*this, list[Utils::getRand(0, static_cast<int>(list.size()))], 1);
            }
            break;
        default: break;
    }
}

// A cell is 16 pixels and the side is 2r cells. Birth x 10 with radius 4 starts at 96 and is 128
// wide; birth x 2 starts at 0 and is still 128 wide.
engine::Rect walkAreaOf(engine::Vec2 birth, int r, int w, int h) {
    const float x = 16.0f * std::min(static_cast<float>(w), std::max(birth.x - static_cast<float>(r), 0.0f));
    const float y = 16.0f * std::min(static_cast<float>(h), std::max(birth.y - static_cast<float>(r), 0.0f));
    return engine::Rect(engine::Vec2(x, y), engine::Size(32.0f * static_cast<float>(r), 32.0f * static_cast<float>(r)));
}

int Team::livingCount() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](auto& m) { return !m->IsDeath(); }));
}

// Dead members keep their places, so the result may be a dead figure. Order 2 with five members
// and i 0 takes index 4. Order 3 uses i only for the range check, so several calls can return the
// same member.
Fighter* Team::getAttackTarget(int order, int i) const {
    std::vector<Fighter*> bySlot;
    for (auto& m : members) bySlot.push_back(m.get());
    std::stable_sort(bySlot.begin(), bySlot.end(), [](Fighter* a, Fighter* b) { return a->slot < b->slot; });
    const int count = static_cast<int>(bySlot.size());
    if (i < 0 || i >= count) return nullptr;
    switch (order) {
        case 1: return bySlot[i];
        case 2: return bySlot[count - 1 - i];
        case 3: return bySlot[Utils::getRand(0, count)];
        case 4:
        case 5: {
            std::vector<Fighter*> ranked = bySlot;
            // Sorting a copy already in slot order with a stable sort lets equal HP or MP fall
            // back to the lower slot.
            std::stable_sort(ranked.begin(), ranked.end(), [order](Fighter* a, Fighter* b) {
                return order == 4 ? a->getHp() > b->getHp() : a->getMp() > b->getMp();
            });
            return ranked[i];
        }
        default: return bySlot[i];
    }
}

// The earliest taunter still alive wins; ids that match no member are passed over.
Fighter* Team::getTauntFollwer() const {
    for (int memberId : tauntIds) {
        Fighter* member = memberById(memberId);
        if (member && !member->IsDeath()) return member;
    }
    return nullptr;
}

Fighter* Team::memberById(int memberId) const {
    for (auto& m : members) {
        if (m->getID() == memberId) return m.get();
    }
    return nullptr;
}

// A member taunting again keeps its earlier place in the queue.
void Team::addTauntFollwerId(int memberId) {
    if (std::find(tauntIds.begin(), tauntIds.end(), memberId) == tauntIds.end()) tauntIds.push_back(memberId);
}

void Team::removeTauntFollwerId(int memberId) {
    tauntIds.erase(std::remove(tauntIds.begin(), tauntIds.end(), memberId), tauntIds.end());
}

}  // namespace world
