/*
 * Starts, advances and ends the timed statuses of one figure. A start fills the block of its
 * status and sets its bit in armed_; the update walks only the set bits, adds the frame time and
 * calls the hooks that a derived figure implements. Attribute changes run the same way on their
 * own blocks and bits. Hooks may start or clear statuses in the middle of the walk, so blocks and
 * bits are read again after each hook. Times arrive in milliseconds and are kept in seconds.
 */
#include "game/world/combat/status_effects.h"

#include <algorithm>
#include <bit>

#include <cstdlib>

#include "game/core/utils/strings.h"

namespace world {
namespace {

using S = Status;
using Shape = StatusShape;

// Rows must stand in the order of the Status enum, because statusInfo uses the status as an index.
// The kinds need not be sorted: 46 follows 52 here.
constexpr std::array<StatusInfo, kStatusCount> kStatuses{{
    {S::Bleeding, 1, Shape::Periodic},
    {S::ManaBurning, 2, Shape::Periodic},
    {S::Bladestorm, 3, Shape::Control},
    {S::Dizzy, 4, Shape::Control},
    {S::Silence, 5, Shape::Control},
    {S::Fear, 6, Shape::Control},
    {S::Blindness, 7, Shape::Control},
    {S::Suckblood, 11, Shape::Timed},
    {S::BlueSmoke, 12, Shape::Timed},
    {S::RecoveryHP, 13, Shape::Periodic},
    {S::RecoveryMP, 14, Shape::Periodic},
    {S::Transfiguration, 15, Shape::Timed},
    {S::Larger, 16, Shape::Timed},
    {S::CalledOut, 18, Shape::Timed},
    {S::AddAttribute, 1918, Shape::Timed},
    {S::ReduceAttribute, 2018, Shape::Timed},
    {S::AddBaseAttribute, 1917, Shape::Timed},
    {S::ReduceBaseAttribute, 2017, Shape::Timed},
    {S::AvoidInjury, 21, Shape::Timed},
    {S::ReductionHurt, 22, Shape::Timed},
    {S::LightEcho, 23, Shape::Timed},
    {S::Redemption, 24, Shape::Timed},
    {S::Dedication, 25, Shape::Timed},
    {S::Selfless, 26, Shape::Timed},
    {S::Taunt, 27, Shape::Timed},
    {S::Reflex, 28, Shape::Timed},
    {S::SoulLink, 29, Shape::Timed},
    {S::Thorns, 30, Shape::Timed},
    {S::Immune, 36, Shape::Timed},
    {S::ManaShield, 37, Shape::TimedPast},
    {S::Signing, 39, Shape::Timed},
    {S::Boiling, 40, Shape::Timed},
    {S::EnslaveUndead, 41, Shape::Timed},
    {S::Exile, 43, Shape::Timed},
    {S::Rage, 44, Shape::Timed},
    {S::Burst, 45, Shape::Timed},
    {S::Feast, 48, Shape::Timed},
    {S::ContinuedLife, 52, Shape::Timed},
    {S::Resurrection, 46, Shape::Timed},
    {S::Protect, 55, Shape::Timed},
    {S::Shield, 60, Shape::Timed},
    {S::Inspire, 61, Shape::Timed},
    {S::EasyHurt, 65, Shape::Timed},
}};

// Attribute slots by property kind; the other four slots stay 0.
int slotIndex(int property) {
    // Packs the scattered property kinds into slots 0 to 7: kind 20 goes to 20 - 15 = 5 and kind
    // 23 to 23 - 16 = 7. The result -1 tells callers to pass over the kind.
    switch (property) {
        case 1:
        case 2:
        case 3:
        case 4: return property - 1;
        case 19:
        case 20: return property - 15;
        case 22:
        case 23: return property - 16;
        default: return -1;
    }
}

}  // namespace

// Takes real statuses only; Count lies one past the end of the table.
const StatusInfo& statusInfo(Status status) {
    return kStatuses[static_cast<int>(status)];
}

Status statusOfKind(int kind) {
    for (const StatusInfo& info : kStatuses) {
        if (info.kind == kind) return info.status;
    }
    return Status::Count;
}

int changeAttributeKind(int index) {
    static constexpr int kKinds[16] = {1913, 1914, 1915, 1916, 1911, 1912, 1909, 1910,
                                       2013, 2014, 2015, 2016, 2011, 2012, 2009, 2010};
    return index >= 0 && index < 16 ? kKinds[index] : 0;
}

// The common first step of a start. The writing block() arms the status, and the reset drops the
// old run with its elapsed time and absorbed amount, without an end hook. Callers set their own
// fields on the returned block afterwards, since anything set before would be wiped.
StatusBlock& SkillEffectAttribute::start(Status s, int durationMs) {
    StatusBlock& b = block(s);
    b = {};
    b.on = true;
    b.total = static_cast<float>(durationMs) / 1000.0f;
    return b;
}

void SkillEffectAttribute::startPeriodic(Status s, int durationMs, int intervalMs, int number) {
    StatusBlock& b = start(s, durationMs);
    // With a zero duration the block stays off though its bit is set; the next update finds it off
    // and clears the bit.
    b.on = durationMs != 0;
    b.interval = static_cast<float>(intervalMs) / 1000.0f;
    b.number = number;
}

// Clears all five controls before starting the new one, so the last one started wins. The end hook
// is called for each of the five, running or not, and must therefore bear the end of a status that
// was off.
void SkillEffectAttribute::startControl(Status s, int durationMs) {
    for (Status control : {S::Bladestorm, S::Dizzy, S::Silence, S::Fear, S::Blindness}) {
        block(control) = {};
        onEnd(control);
    }
    start(s, durationMs);
}

void SkillEffectAttribute::startNumbers(Status s, int durationMs, int number, int second) {
    StatusBlock& b = start(s, durationMs);
    b.number = number;
    b.second = second;
    // A summons without an id of at least 1 does not count as running; the other statuses start
    // with any number.
    b.on = s != S::CalledOut || number >= 1;
}

void SkillEffectAttribute::startFraction(Status s, int durationMs, int tenThousandths) {
    // 3000 is stored as 0.3. For reduced hurt the caller passes 10000 minus the reduction, so 2000
    // gives a factor of 0.8.
    start(s, durationMs).value = static_cast<float>(tenThousandths) / 10000.0f;
}

void SkillEffectAttribute::initTransfiguration(int durationMs, int id) {
    start(S::Transfiguration, durationMs).number = id;
    block(S::Transfiguration).on = id != 0;
    // The id is stored before the hook runs, so that the hook can read it from the block. Id 0
    // resets the block and calls no hook.
    if (id != 0) onStart(S::Transfiguration);
}

void SkillEffectAttribute::initLarger(int durationMs, float factor) {
    StatusBlock& b = start(S::Larger, durationMs);
    b.value = factor;
    b.on = factor > 0;
    if (b.on) onStart(S::Larger);
}

void SkillEffectAttribute::startAttributes(Status s, int durationMs, const std::string& types,
                                           const std::string& values) {
    auto& slots = s == S::AddAttribute ? add_ : reduce_;
    // Emptied first so that no amount of an earlier start survives when the new lists name fewer
    // properties.
    slots = {};
    const std::vector<int> kinds = Utils::splitNumbers(types), amounts = Utils::splitNumbers(values);
    // Pairs kinds and amounts by position and stops at the shorter list. "1,4" with "30,20" puts
    // 30 in slot 0 and 20 in slot 3; a kind given twice keeps its later amount.
    for (std::size_t i = 0; i < kinds.size() && i < amounts.size(); ++i) {
        if (const int at = slotIndex(kinds[i]); at >= 0) slots[at] = amounts[i];
    }
    start(s, durationMs);
}

void SkillEffectAttribute::startBase(Status s, int durationMs, const std::string& types, const std::string& values) {
    auto& slots = s == S::AddBaseAttribute ? addBase_ : reduceBase_;
    slots = {};
    start(s, durationMs);
    const std::vector<int> kinds = Utils::splitNumbers(types), amounts = Utils::splitNumbers(values);
    int slot = 0;
    // There are only two slots, so at most two pairs are read: kind 22 fills slot 0 and kind 23
    // slot 1.
    for (std::size_t i = 0; i < 2 && i < kinds.size() && i < amounts.size(); ++i) {
        if (kinds[i] == 22) slot = 0;
        if (kinds[i] == 23) slot = 1;
        slots[slot] = amounts[i];
    }
}

void SkillEffectAttribute::initChangeAttribute(int index, int durationMs, int value) {
    // The check also guards the shift below, which needs an index inside the 32 bits.
    if (index < 0 || index >= static_cast<int>(change_.size())) return;
    changesArmed_ |= std::uint32_t{1} << index;
    StatusBlock& entry = change_[index];
    entry = {};
    entry.total = static_cast<float>(durationMs) / 1000.0f;
    entry.number = value;
    // A value of 0 or less leaves the entry off, and whatever ran there before is gone without its
    // end hook.
    entry.on = value > 0;
}

void SkillEffectAttribute::initManaShield(int durationMs, int capacity, int share) {
    StatusBlock& b = start(S::ManaShield, durationMs);
    // number is the capacity, and second, reset to 0 by start, is the amount used up that
    // manaShieldToHurt subtracts.
    b.number = capacity;
    b.value = static_cast<float>(share) / 10000.0f;
}

void SkillEffectAttribute::initEnslaveUndead(int durationMs, int value, int totalValue) {
    StatusBlock& b = start(S::EnslaveUndead, durationMs);
    b.number = value;
    b.second = totalValue;
}

void SkillEffectAttribute::initRage(int durationMs, int fraction, int value) {
    StatusBlock& b = start(S::Rage, durationMs);
    b.value = static_cast<float>(fraction) / 10000.0f;
    b.number = value;
}

void SkillEffectAttribute::initResurrection(int durationMs, int hpFraction, int mpFraction) {
    StatusBlock& b = start(S::Resurrection, durationMs);
    b.value = static_cast<float>(hpFraction) / 10000.0f;
    // Kept as passed, unlike the HP fraction above, which is divided by 10000.
    b.number = mpFraction;
}

void SkillEffectAttribute::initShield(int durationMs, int capacity, int targetCount, int targetOrder) {
    StatusBlock& b = start(S::Shield, durationMs);
    // second starts at 0 and counts against this capacity; advance ends the shield once it reaches
    // it. A capacity of 0 therefore ends at the first update.
    b.number = capacity;
    b.third = targetCount;
    b.fourth = targetOrder;
}

void SkillEffectAttribute::initInspire(int durationMs, int lowerHp, int upperHp, std::vector<int> skillIds) {
    StatusBlock& b = start(S::Inspire, durationMs);
    b.number = lowerHp;
    b.second = upperHp;
    inspireSkills_ = std::move(skillIds);
}

// Ends a status silently. It writes to blocks_ directly, because block() would arm the status
// again. The slots must go too: addedOf and its like look at the armed bit, not at on, and the bit
// may outlast the block until the next update.
void SkillEffectAttribute::clean(Status s) {
    blocks_[static_cast<std::size_t>(s)] = {};
    if (s == S::AddAttribute) add_ = {};
    if (s == S::ReduceAttribute) reduce_ = {};
    if (s == S::AddBaseAttribute) addBase_ = {};
    if (s == S::ReduceBaseAttribute) reduceBase_ = {};
    if (s == S::Inspire) inspireSkills_.clear();
}

void SkillEffectAttribute::finish(Status s) {
    // These hooks read the block, so they run before it is cleared.
    if (s == S::Shield || s == S::Immune || s == S::Inspire) {
        onEnd(s);
        clean(s);
        return;
    }
    // Cleared before the hook, so that a hook may start the same status again without losing it.
    // In the three cases above, such a restart would be wiped by the clean that follows.
    clean(s);
    onEnd(s);
}

void SkillEffectAttribute::advance(Status s, float dt) {
    StatusBlock& b = blocks_[static_cast<std::size_t>(s)];
    if (!b.on) return;
    const StatusInfo& info = statusInfo(s);
    // The clock of a resurrection stands still while the revival is under way, so it cannot run
    // out halfway.
    if (s == S::Resurrection && b.busy) return;
    b.elapsed += dt;
    if (info.shape == Shape::Periodic) {
        b.intervalElapsed += dt;
        // At most one tick per update, and the time beyond the interval is dropped: with an
        // interval of 1 s and frames of 0.4 s, ticks come at 1.2 s and 2.4 s.
        if (b.intervalElapsed >= b.interval) {
            b.intervalElapsed = 0;
            onTick(s, b.number);
        }
        // on is checked again because the tick hook may have ended the status. The strict
        // comparison leaves room for a tick at the very end: 3 s with an interval of 1 s and
        // frames of 0.5 s ticks at 1, 2 and 3 s, then ends at 3.5 s.
        if (b.on && b.elapsed > b.total) finish(s);
        return;
    }
    if (s == S::Inspire) {
        // The two ends differ for the hook: when HP decides, it still finds the bounds and the
        // skill list; when time runs out, it finds both cleared.
        if (updataHpInspire(b.number, b.second)) {
            finish(s);
        } else if (b.elapsed >= b.total) {
            clean(s);
            onEnd(s);
        }
        return;
    }
    // At exactly 3.0 s of 3 s, a mana shield still stands while the other timed statuses end.
    const bool past = info.shape == Shape::TimedPast ? b.elapsed > b.total : b.elapsed >= b.total;
    if (past || (s == S::Shield && b.second >= b.number)) finish(s);
}

void SkillEffectAttribute::updataSkillEffectAttribute(float dt) {
    // In table order, as a walk of every block: a status that a hook starts further down the table advances in
    // this same update, and the attribute changes come right after the reduced base attributes.
    constexpr int kChangesAfter = static_cast<int>(S::ReduceBaseAttribute);
    if (armed_ == 0 && changesArmed_ == 0) return;
    bool changesPassed = false;
    const auto passChanges = [&] {
        changesPassed = true;
        if (changesArmed_ != 0) advanceChanges(dt);
    };
    for (int i = 0; i < kStatusCount; ++i) {
        // Read from armed_ again on each turn, so that bits set by hooks are seen. With bits 3 and
        // 30 set, the walk goes from 0 to 3, then from 4 jumps 26 places to 30.
        const std::uint64_t ahead = armed_ >> i;
        const int next = ahead != 0 ? i + std::countr_zero(ahead) : kStatusCount;
        // Covers the case where the reduced base attributes, index 17, are not armed. With nothing
        // left ahead, next is kStatusCount, so the changes still get their turn before the loop
        // ends.
        if (next > kChangesAfter && !changesPassed) passChanges();
        if (next >= kStatusCount) break;
        i = next;
        // A set bit only means the status may be on, since any writing access sets it.
        if (blocks_[static_cast<std::size_t>(i)].on) advance(static_cast<Status>(i), dt);
        // An end hook may start the status again, which arms it again.
        if (!blocks_[static_cast<std::size_t>(i)].on) armed_ &= ~(std::uint64_t{1} << i);
        if (i == kChangesAfter) passChanges();
    }
}

void SkillEffectAttribute::advanceChanges(float dt) {
    // In index order; an end hook may start a later entry, which then advances in this same walk.
    for (int index = 0; index < static_cast<int>(change_.size()); ++index) {
        const std::uint32_t ahead = changesArmed_ >> index;
        if (ahead == 0) break;
        // Jumps to the next set bit: with bits 2 and 9 set, the walk visits 2, then from 3 skips 6
        // places to 9.
        index += std::countr_zero(ahead);
        StatusBlock& entry = change_[index];
        if (entry.on) {
            entry.elapsed += dt;
            if (entry.elapsed >= entry.total) {
                // Emptied before the hook, so a change that the hook starts at this index
                // survives, and the check below keeps its bit.
                entry = {};
                onEndChange(index);
            }
        }
        if (!change_[index].on) changesArmed_ &= ~(std::uint32_t{1} << index);
    }
}

// Bits, blocks, slots and skill list go together, so that no bit is left pointing at old state.
// powerDead_ keeps its value.
void SkillEffectAttribute::reinit() {
    armed_ = 0;
    changesArmed_ = 0;
    blocks_ = {};
    add_ = reduce_ = {};
    addBase_ = reduceBase_ = {};
    change_ = {};
    inspireSkills_.clear();
}

int SkillEffectAttribute::manaShieldToHurt() const {
    const StatusBlock& b = block(S::ManaShield);
    // What the shield can still take: 500 with 120 used leaves 380, and an overdrawn shield gives
    // 0.
    return b.number - b.second > 0 ? b.number - b.second : 0;
}

int SkillEffectAttribute::slotOf(const std::array<int, 12>& slots, int property) {
    const int at = slotIndex(property);
    return at >= 0 ? slots[at] : 0;
}

}  // namespace world
