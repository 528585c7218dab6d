// The timed statuses a figure carries: one block per status, advanced each frame in a fixed order, over a few shapes.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace world {

// In the order in which they advance. The kind is the number of the skill-effect row that starts the status.
enum class Status {
    Bleeding,
    ManaBurning,
    Bladestorm,
    Dizzy,
    Silence,
    Fear,
    Blindness,
    Suckblood,
    BlueSmoke,
    RecoveryHP,
    RecoveryMP,
    Transfiguration,
    Larger,
    CalledOut,
    AddAttribute,
    ReduceAttribute,
    AddBaseAttribute,
    ReduceBaseAttribute,
    AvoidInjury,
    ReductionHurt,
    LightEcho,
    Redemption,
    Dedication,
    Selfless,
    Taunt,
    Reflex,
    SoulLink,
    Thorns,
    Immune,
    ManaShield,
    Signing,
    Boiling,
    EnslaveUndead,
    Exile,
    Rage,
    Burst,
    Feast,
    ContinuedLife,
    Resurrection,
    Protect,
    Shield,
    Inspire,
    EasyHurt,
    Count
};
inline constexpr int kStatusCount = static_cast<int>(Status::Count);

// Periodic: ticks its number each interval and ends once elapsed exceeds the total; a zero duration never starts.
// Control: one of five that exclude each other. Timed: ends once elapsed reaches the total.
enum class StatusShape { Periodic, Control, Timed, TimedPast };

struct StatusInfo {
    Status status;
    int kind;
    StatusShape shape;
};
const StatusInfo& statusInfo(Status status);
// The status a row kind starts, or Count for instant kinds and kinds without a block.
Status statusOfKind(int kind);

// Durations are seconds; fractions are ten-thousandths / 10000.
struct StatusBlock {
    bool on = false;
    float total = 0;
    float elapsed = 0;
    float interval = 0;
    float intervalElapsed = 0;
    float value = 0;    // the fraction of the status, where it has one
    int number = 0;     // tick amount, capacity, id
    int second = 0;     // type, absorbed so far, total value
    int third = 0;      // target count, frequency
    int fourth = 0;     // target order
    bool busy = false;  // a revival in progress
};

class SkillEffectAttribute {
public:
    virtual ~SkillEffectAttribute() = default;

    const StatusBlock& block(Status s) const { return blocks_[static_cast<int>(s)]; }
    // Ask for the bits every update reads first, for a caller that walks many figures.
    [[gnu::always_inline]] void prefetchBits() const {
        __builtin_prefetch(&changesArmed_);
        __builtin_prefetch(&armed_);
    }
    // Once the bits are in: ask for the blocks of the statuses and attribute changes they arm, and for the slots of
    // the attribute statuses, which the update reads next.
    [[gnu::always_inline]] void prefetchArmed() const {
        for (std::uint64_t bits = armed_; bits != 0; bits &= bits - 1)
            __builtin_prefetch(&blocks_[static_cast<std::size_t>(std::countr_zero(bits))]);
        for (std::uint32_t bits = changesArmed_; bits != 0; bits &= bits - 1)
            __builtin_prefetch(&change_[static_cast<std::size_t>(std::countr_zero(bits))]);
        if (armedFor(Status::AddAttribute)) __builtin_prefetch(&add_);
        if (armedFor(Status::ReduceAttribute)) __builtin_prefetch(&reduce_);
    }
    // Writing access arms the update of that status; the update passes over the others.
    StatusBlock& block(Status s) {
        armed_ |= std::uint64_t{1} << static_cast<int>(s);
        return blocks_[static_cast<int>(s)];
    }
    // A status that was never armed is off, and its block is not read: the crowd's checks stay on one word.
    bool is(Status s) const { return armedFor(s) && block(s).on; }
    float valueOf(Status s) const { return is(s) ? block(s).value : 0.0f; }

    void initBleeding(int durationMs, int intervalMs, int number) {
        startPeriodic(Status::Bleeding, durationMs, intervalMs, number);
    }
    void initManaBurning(int durationMs, int intervalMs, int number) {
        startPeriodic(Status::ManaBurning, durationMs, intervalMs, number);
    }
    void initRecoveryHP(int durationMs, int intervalMs, int number) {
        startPeriodic(Status::RecoveryHP, durationMs, intervalMs, number);
    }
    void initRecoveryMP(int durationMs, int intervalMs, int number) {
        startPeriodic(Status::RecoveryMP, durationMs, intervalMs, number);
    }
    void initBladestorm(int durationMs) { startControl(Status::Bladestorm, durationMs); }
    void initDizzy(int durationMs) { startControl(Status::Dizzy, durationMs); }
    void initSilence(int durationMs) { startControl(Status::Silence, durationMs); }
    void initFear(int durationMs) { startControl(Status::Fear, durationMs); }
    void initBlindness(int durationMs) { startControl(Status::Blindness, durationMs); }
    void initSuckblood(int durationMs, int value, int type) {
        startNumbers(Status::Suckblood, durationMs, value, type);
    }
    void initBlueSmoke(int durationMs, int value, int type) {
        startNumbers(Status::BlueSmoke, durationMs, value, type);
    }
    void initTransfiguration(int durationMs, int id);
    void initLarger(int durationMs, float factor);
    void initCalledOut(int durationMs, int summonedId, int summonedType) {
        startNumbers(Status::CalledOut, durationMs, summonedId, summonedType);
    }
    void initAddAttribute(int durationMs, const std::string& types, const std::string& values) {
        startAttributes(Status::AddAttribute, durationMs, types, values);
    }
    void initReduceAttribute(int durationMs, const std::string& types, const std::string& values) {
        startAttributes(Status::ReduceAttribute, durationMs, types, values);
    }
    void initAddBaseAttribute(int durationMs, const std::string& types, const std::string& values) {
        startBase(Status::AddBaseAttribute, durationMs, types, values);
    }
    void initReduceBaseAttribute(int durationMs, const std::string& types, const std::string& values) {
        startBase(Status::ReduceBaseAttribute, durationMs, types, values);
    }
    void initChangeAttribute(int index, int durationMs, int value);
    void initAvoidInjury(int durationMs) { start(Status::AvoidInjury, durationMs); }
    void initReductionHurt(int durationMs, int reduction) {
        startFraction(Status::ReductionHurt, durationMs, 10000 - reduction);
    }
    void initLightEcho(int durationMs, int v) { startFraction(Status::LightEcho, durationMs, v); }
    void initRedemption(int durationMs, int v) { startFraction(Status::Redemption, durationMs, v); }
    void initDedication(int durationMs, int v) { startFraction(Status::Dedication, durationMs, v); }
    void initSelfless(int durationMs, int v) { startFraction(Status::Selfless, durationMs, v); }
    void initTaunt(int durationMs) { start(Status::Taunt, durationMs); }
    void initReflex(int durationMs, int v) { startFraction(Status::Reflex, durationMs, v); }
    void initSoulLink(int durationMs) { start(Status::SoulLink, durationMs); }
    void initThorns(int durationMs, int v) { startFraction(Status::Thorns, durationMs, v); }
    void initImmune(int durationMs) { start(Status::Immune, durationMs); }
    void initManaShield(int durationMs, int capacity, int share);
    void initSigning(int durationMs, int value) { startNumbers(Status::Signing, durationMs, value, 0); }
    void initBoiling(int durationMs, int v) { startFraction(Status::Boiling, durationMs, v); }
    void initEnslaveUndead(int durationMs, int value, int totalValue);
    void initExile(int durationMs, int v) { startFraction(Status::Exile, durationMs, v); }
    // By position: the fraction's ten-thousandths, then the integer value.
    void initRage(int durationMs, int fraction, int value);
    void initBurst(int durationMs, int v) { startFraction(Status::Burst, durationMs, v); }
    void initFeast(int durationMs, int v) { startFraction(Status::Feast, durationMs, v); }
    void initContinuedLife(int durationMs) { start(Status::ContinuedLife, durationMs); }
    void initResurrection(int durationMs, int hpFraction, int mpFraction);
    void initProtect(int durationMs) { start(Status::Protect, durationMs); }
    void initShield(int durationMs, int capacity, int targetCount, int targetOrder);
    void initInspire(int durationMs, int lowerHp, int upperHp, std::vector<int> skillIds);
    void initEasyHurt(int durationMs, int v) { startFraction(Status::EasyHurt, durationMs, v); }

    void clean(Status s);
    // Brings a status (or an entry of the attribute changes) to its end, which comes with its end hook at the next
    // update.
    void endSoon(Status s) {
        if (is(s)) block(s).elapsed = block(s).total;
    }
    void endChangeSoon(int index) {
        changesArmed_ |= std::uint32_t{1} << index;
        if (change_[index].on) change_[index].elapsed = change_[index].total;
    }
    bool changeOn(int index) const { return changeArmed(index) && change_[index].on; }
    void cleanChangeAttribute(int index) { change_[index] = {}; }
    // Advances every status once, in table order.
    void updataSkillEffectAttribute(float dt);
    // Clears every block without end hooks.
    void reinit();

    int manaShieldToHurt() const;
    // Attribute slot of a property kind (AddAttribute and ReduceAttribute).
    int addedOf(int property) const { return armedFor(Status::AddAttribute) ? slotOf(add_, property) : 0; }
    int reducedOf(int property) const { return armedFor(Status::ReduceAttribute) ? slotOf(reduce_, property) : 0; }
    // 0 attack speed, 1 move speed.
    int addedBase(int slot) const { return armedFor(Status::AddBaseAttribute) ? addBase_[slot] : 0; }
    int reducedBase(int slot) const { return armedFor(Status::ReduceBaseAttribute) ? reduceBase_[slot] : 0; }
    int changeOf(int index) const { return changeOn(index) ? change_[index].number : 0; }
    const std::vector<int>& inspireSkills() const { return inspireSkills_; }
    float reductionFactor() const { return is(Status::ReductionHurt) ? block(Status::ReductionHurt).value : 1.0f; }

    int getPowerDead() const { return powerDead_; }
    void setPowerDead(int n) { powerDead_ = n; }
    int getEnslaveUndeadFrequency() const { return block(Status::EnslaveUndead).third; }
    void setEnslaveUndeadFrequency(int n) { block(Status::EnslaveUndead).third = n; }

protected:
    // Hooks the figure implements: a periodic tick, the start of a look change, and the end of a status.
    virtual void onTick(Status, int) {}
    virtual void onStart(Status) {}
    virtual void onEnd(Status) {}
    virtual void onEndChange(int) {}
    // Inspire ends early when HP lies within the bounds.
    virtual bool updataHpInspire(int lower, int upper) {
        (void)lower, (void)upper;
        return false;
    }

private:
    StatusBlock& start(Status s, int durationMs);
    void startPeriodic(Status s, int durationMs, int intervalMs, int number);
    void startControl(Status s, int durationMs);
    void startNumbers(Status s, int durationMs, int number, int second);
    void startFraction(Status s, int durationMs, int tenThousandths);
    void startAttributes(Status s, int durationMs, const std::string& types, const std::string& values);
    void startBase(Status s, int durationMs, const std::string& types, const std::string& values);
    static int slotOf(const std::array<int, 12>& slots, int property);
    void advance(Status s, float dt);
    void finish(Status s);
    void advanceChanges(float dt);

    bool armedFor(Status s) const { return (armed_ >> static_cast<int>(s) & 1) != 0; }
    bool changeArmed(int index) const { return (changesArmed_ >> index & 1) != 0; }

    std::array<StatusBlock, kStatusCount> blocks_{};
    std::array<int, 12> add_{}, reduce_{};
    std::array<int, 2> addBase_{}, reduceBase_{};
    std::array<StatusBlock, 24> change_{};
    std::vector<int> inspireSkills_;
    int powerDead_ = 0;
    // A bit for each status and each attribute change that may be on, set by every writing access and cleared by
    // the update once it finds the block off; the slots of the attribute statuses are 0 while theirs is clear.
    // A crowd of figures carries few statuses each, and the update reads only their blocks. The bits come last,
    // beside the figure's own state, which the same checks read, and on its cache line.
    std::uint64_t armed_ = 0;
    std::uint32_t changesArmed_ = 0;
    static_assert(kStatusCount <= 64 && std::tuple_size_v<decltype(change_)> <= 32);
};

// The kind an entry of the attribute changes removes when it ends; 0 for entries 16-23.
int changeAttributeKind(int index);

}  // namespace world
