/*
 * Holds the rules of one figure, which may be a single fighter or the team sprite that other
 * figures belong to. Damage, healing and status ticks change HP and MP here, and a figure at 0 HP
 * either holds on, starts a timed revival or falls. Status blocks report back through onStart,
 * onTick and onEnd, which pass effects on to team members or to the fight. A team keeps its
 * members in several parallel lists (order of joining, slots, types, removed ids) that the add and
 * remove methods have to change together. Target choice and the enemy lookup rest on those lists
 * and on the fight's registry.
 */
#include "game/world/figures/base_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/combat_text.h"

namespace world {

using S = Status;

constexpr int kFallEffect = 100303;  // the puff where a fighter falls
constexpr int kScriptedHitsBeforeCounting = 20;
constexpr int kScriptedHurtToCall = 450;
constexpr int kScriptedLastHp = 20;

// The totals share one pattern: base plus additions, plus the raising change at index n, minus the
// lowering one at n + 8, minus reductions. Strength uses 0 and 8, total MP 5 and 13.
int BaseSprite::getStrength() const {
    return getBaseStrength() + addedOf(kStrength) + changeOf(0) - changeOf(8) - reducedOf(kStrength);
}
int BaseSprite::getIntelligence() const {
    return getBaseIntelligence() + addedOf(kIntelligence) + changeOf(1) - changeOf(9) - reducedOf(kIntelligence);
}
int BaseSprite::getAgility() const {
    return getBaseAgility() + addedOf(kAgility) + changeOf(2) - changeOf(10) - reducedOf(kAgility);
}
int BaseSprite::getStamina() const {
    return getBaseStamina() + addedOf(kStamina) + changeOf(3) - changeOf(11) - reducedOf(kStamina);
}
int BaseSprite::getTotalHp() const {
    return getBaseTotalHp() + addedOf(kTotalHp) + changeOf(4) - changeOf(12) - reducedOf(kTotalHp);
}
int BaseSprite::getTotalMp() const {
    return getBaseTotalMp() + addedOf(kTotalMp) + changeOf(5) - changeOf(13) - reducedOf(kTotalMp);
}
int BaseSprite::getAttackSpeed() const {
    return getBaseAttackSpeed() + addedOf(kAttackSpeed) + changeOf(6) - reducedOf(kAttackSpeed) - changeOf(14) +
           addedBase(0) + reducedBase(0);
}
int BaseSprite::getMoveSpeed() const {
    // A figure whose frames are not built yet stands still.
    if (!getResourcesLoadComplete()) return 0;
    return getBaseMoveSpeed() + addedOf(kMoveSpeed) + changeOf(7) - changeOf(15) - reducedOf(kMoveSpeed) +
           addedBase(1) + reducedBase(1);
}

void BaseSprite::hurt(int damage, int effect, int attackerId, bool checkProtect) {
    // Protect is honoured only when the caller asks for it; a figure already dead takes nothing,
    // so its death is not counted again.
    if (IsDeath() || (checkProtect && is(S::Protect))) return;
    if (damage >= 1) ++hitsTaken;
    const int shown = hitTextType(damage, effect);
    DataManager* data = DataManager::getInstance();
    // Reports the full damage, before HP is clamped: a hit of 500 on a figure with 30 HP is
    // reported as 500.
    if (data) data->AcceptHurt(getID(), damage);
    if (data && data->getFirstInstanceFight()) {
        if (shown >= 0) showNumber({damage, shown});
        return scriptedHurt(*data, damage);
    }
    // The upper bound is kept at 0 or more because std::clamp is undefined when its upper bound
    // lies below its lower one, which reductions could cause.
    const int hp = std::clamp(getHp() - damage, 0, std::max(getTotalHp(), 0));
    setHp(hp);
    if (shown >= 0) showNumber({damage, shown});
    if (hp > 0) return;
    // The figure stays at 0 HP without falling; onEnd settles its fate when the status runs out.
    if (is(S::ContinuedLife)) return;
    // busy is set when a revival starts, so the same block cannot start another. Neither this way
    // out nor the one above credits a kill.
    if (is(S::Resurrection) && !block(S::Resurrection).busy) return resurrection();
    setDeath();
    if (fight) {
        if (BaseSprite* killer = fight->findMember(attackerId)) {
            ++killer->kills;
            killer->setPowerDead(killer->getPowerDead() + 1);
            killer->setEnslaveUndeadFrequency(killer->getEnslaveUndeadFrequency() + 1);
        }
    }
}

// The scripted first fight takes no HP: its hits only count, until the main hero has taken enough (or a hit that
// would fell it) to call in the two who join the fight and open the prologue's next words.
void BaseSprite::scriptedHurt(DataManager& data, int damage) {
    ++hitCount_;
    // No HP is taken here, so this asks whether the hit would have felled the figure from its
    // present HP.
    const bool lethal = getHp() - damage <= 0;
    const PlayerData* player = data.getPlayerData(true);
    const bool mainHero = player && getCharacterSetupId() == player->getFollowerId();
    // Any figure other than the main hero adds to its sum only from its 21st hit on.
    if (mainHero || hitCount_ > kScriptedHitsBeforeCounting) {
        setHurtValueAll(getHurtValueAll() + damage);
        // With 430 gathered, a hit of 25 makes 455, which is over 450 and makes the call. The flag
        // in the data lets this happen once for all figures, until something resets it.
        if ((lethal || getHurtValueAll() > kScriptedHurtToCall) && !data.getCallLVBUandDIAOCHAN()) {
            setHurtValueAll(0);
            if (lethal) setHp(kScriptedLastHp);
            data.setCallLVBUandDIAOCHAN(true);
            data.setCanEnterStartDialog(true);
        }
        return;
    }
    // The two who join hold on at their last HP.
    const int setup = getCharacterSetupId();
    if ((setup == 10094 || setup == 10227) && lethal && getHp() <= 0) setHp(kScriptedLastHp);
}

void BaseSprite::recovery(int amount, int effect) {
    if (IsDeath()) return;
    if (DataManager* data = DataManager::getInstance()) data->AcceptCure(getID(), amount);
    // HP stops at the total, while the report above and the number shown below carry the full
    // amount: 80 healed at 950 of 1000 gives 1000 and shows 80.
    setHp(std::clamp(getHp() + amount, 0, std::max(getTotalHp(), 0)));
    (void)effect;
    showNumber({amount, FIGURE_HEAL});
}

void BaseSprite::replyBlue(int amount, int effect) {
    (void)effect;
    if (IsDeath()) return;
    setMp(std::clamp(getMp() + amount, 0, std::max(getTotalMp(), 0)));
    showNumber({amount, FIGURE_MANA});
}

void BaseSprite::toManaBurning(int amount) {
    if (is(S::Protect)) return;
    // Takes what there is when the amount is larger, so MP does not go below 0 for an amount of 0
    // or more.
    setMp(amount <= getMp() ? getMp() - amount : 0);
}

namespace {
// Instant kinds: a floating picture and nothing that stays.
bool isInstantKind(int kind) {
    static constexpr int kInstant[] = {9, 10, 17, 34, 35, 38, 42, 47, 49, 50, 51, 53, 54, 57, 58, 59, 62, 63, 64};
    return std::find(std::begin(kInstant), std::end(kInstant), kind) != std::end(kInstant);
}
void eraseFirst(std::vector<int>& list, int value) {
    // Removes one entry only: two kinds may show the same icon, and ending one must leave the
    // other's icon.
    if (const auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}
// What no view has drained yet: only the newest, so that a figure no view shows, as in a fight nobody watches, keeps
// short lists. A view drains them every frame, long before they fill.
template <class Shown>
void keepNewest(std::vector<Shown>& list, Shown shown) {
    constexpr std::size_t kAtMost = 32;
    // Dropping the oldest before adding keeps the list at 32 entries at most.
    if (list.size() >= kAtMost) list.erase(list.begin());
    list.push_back(shown);
}
}  // namespace

void BaseSprite::showNumber(ShownNumber shown) {
    keepNewest(shownNumbers, shown);
}

// The kind is noted for the view in every case. The lasting parts, animation and icon, are added
// only when special effects are on and the kind is not an instant one. While a kind holds an
// animation, applying it again does not change that animation.
void BaseSprite::addEffectExcess(int kind, int animationId, int iconId) {
    keepNewest(shownStatuses, kind);
    if (DataManager::getInstance()->getNoSpecialEffects() || isInstantKind(kind)) return;
    // An animation the resource table does not know plays nothing, so the kind holds no node.
    if (!effectNodes.count(kind) && animationId > 0 && CBoneAnimatManager::row(animationId))
        effectNodes[kind] = animationId;
    if (iconId >= 1) {
        // A kind shows one icon: applying it again takes out its former icon and puts the new one
        // at the end of the row.
        if (const auto it = iconOfKind.find(kind); it != iconOfKind.end()) eraseFirst(buffIcons, it->second);
        iconOfKind[kind] = iconId;
        buffIcons.push_back(iconId);
    }
}

void BaseSprite::removeEffectExcess(int kind) {
    effectNodes.erase(kind);
    if (const auto it = iconOfKind.find(kind); it != iconOfKind.end()) {
        eraseFirst(buffIcons, it->second);
        iconOfKind.erase(it);
    }
}

void BaseSprite::removeAllEffectExcess() {
    effectNodes.clear();
    iconOfKind.clear();
    buffIcons.clear();
}

// Ends the figure for good, unlike resurrection, which only lays it down for a second. The guard
// at the top makes a repeated call do nothing. The dead facing goes through setDirection, which
// marks the state and calls fell() again when the facing changes, so fell() has to bear two calls
// in a row.
void BaseSprite::setDeath() {
    if (IsDeath()) return;
    state = kDead;
    fell();
    setHp(0);
    setDirection(kDirectionDead);
    // The dead can no longer draw attacks for their team.
    if (team && team != this) team->removeTauntFollwerId(getID());
    removeAllEffectExcess();
    reinit();
    // Only a member of another sprite's team gets the puff; a team sprite falls without one.
    if (getDeathAnimation() && team && team != this && fight)
        fight->playMapEffect(kFallEffect, position + engine::Vec2(0, 25));
}

bool BaseSprite::getCanMove() const {
    return !getKnockedBack() && !is(S::Dizzy) && !is(S::Bladestorm) && !is(S::Fear);
}
// The skill checks differ on purpose-built lists: Silence stops skills but not base skills, and
// Blindness stops only the skill effect, which Protect in turn does not stop.
bool BaseSprite::getCanSkill() const {
    return !is(S::Dizzy) && !is(S::Silence) && !is(S::Fear) && !is(S::Exile) && !is(S::Protect);
}
bool BaseSprite::getCanBaseSkill() const {
    return !is(S::Dizzy) && !is(S::Fear) && !is(S::Exile) && !is(S::Protect);
}
bool BaseSprite::getCanSkillEffect() const {
    return !is(S::Dizzy) && !is(S::Silence) && !is(S::Fear) && !is(S::Blindness) && !is(S::Exile);
}

namespace {
// A status to bring to its end: a block, or an entry of the attribute changes.
struct Ending {
    Status status = Status::Count;
    int change = -1;
};

// Keeps `count` of the candidates, dropping uniformly random ones, and brings those kept to their end.
void endSome(BaseSprite& figure, std::vector<Ending> candidates, int count) {
    // With five candidates and a count of 2, three are struck out at random and the two left are
    // ended. A count above the number of candidates ends them all, and one of 0 or less ends none.
    if (count <= 0) return;
    while (static_cast<int>(candidates.size()) > count)
        candidates.erase(candidates.begin() + Utils::getRand(0, static_cast<int>(candidates.size())));
    for (const Ending& e : candidates) {
        if (e.change >= 0) {
            figure.endChangeSoon(e.change);
        } else {
            figure.endSoon(e.status);
        }
    }
}

void addStatuses(const BaseSprite& figure, std::vector<Ending>& list, std::initializer_list<int> kinds) {
    for (int kind : kinds) {
        const Status s = statusOfKind(kind);
        // Skips kinds that map to no status and statuses the figure does not have, so the list
        // holds only what can really be ended.
        if (s != Status::Count && figure.is(s)) list.push_back({s, -1});
    }
}
}  // namespace

// Gathers everything that may be dispelled before drawing, so each status or entry has the same
// chance whatever group it comes from.
void BaseSprite::setDispel(int count) {
    std::vector<Ending> candidates;
    addStatuses(*this, candidates, {1918});
    // The raising entries of the attribute changes, 0 to 7, with a value above 0.
    for (int index = 0; index < 8; ++index) {
        if (changeOn(index) && changeOf(index) > 0) candidates.push_back({Status::Count, index});
    }
    addStatuses(*this, candidates,
                {11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 36, 37, 39, 40, 44, 45, 46, 48, 52, 55, 60, 61});
    endSome(*this, std::move(candidates), count);
}

void BaseSprite::purify(int count) {
    // These two end in any case and do not use up the count.
    endSoon(S::Transfiguration);
    endSoon(S::Larger);
    std::vector<Ending> candidates;
    // Bleeding and mana burning qualify only with a total time above 0; others of them stay.
    if (is(S::Bleeding) && block(S::Bleeding).total > 0) candidates.push_back({S::Bleeding, -1});
    if (is(S::ManaBurning) && block(S::ManaBurning).total > 0) candidates.push_back({S::ManaBurning, -1});
    addStatuses(*this, candidates, {2018});
    // The lowering entries, 8 to 15, of at least 1.
    for (int index = 8; index < 16; ++index) {
        if (changeOn(index) && changeOf(index) >= 1) candidates.push_back({Status::Count, index});
    }
    addStatuses(*this, candidates, {65});
    endSome(*this, std::move(candidates), count);
}

void BaseSprite::freedom() {
    // No count and no draw: all six are told to end.
    for (S s : {S::Silence, S::Blindness, S::Bladestorm, S::Fear, S::Dizzy, S::Exile}) endSoon(s);
}

void BaseSprite::onTick(Status status, int number) {
    switch (status) {
        case S::Bleeding:
            // Goes through hurt with attacker 0 and the protection check on, so a protected figure
            // does not bleed and a tick can fell an unprotected one.
            if (number > 0) hurt(number, 0, 0, true);
            break;
        case S::ManaBurning: toManaBurning(number); break;
        case S::RecoveryHP: recovery(number, 0); break;
        case S::RecoveryMP: replyBlue(number, 0); break;
        default: break;
    }
}

void BaseSprite::onStart(Status status) {
    // A team sprite transfigured takes its members with it, for as long as it lasts itself.
    if (status != S::Transfiguration || team != this) return;
    const StatusBlock& own = block(S::Transfiguration);
    // The members get only the time that is left: a total of 5 seconds with 1.5 elapsed gives 3500
    // milliseconds, so they change back together with the team sprite.
    const int leftMs = static_cast<int>((own.total - own.elapsed) * 1000.0f);
    for (BaseSprite* member : members()) {
        if (member != this && !member->IsDeath()) member->initTransfiguration(leftMs, own.number);
    }
}

void BaseSprite::onEnd(Status status) {
    // Done for every status first, before a case below can start a revival or a death.
    removeEffectExcess(statusInfo(status).kind);
    switch (status) {
        case S::Transfiguration:
            // The members of a team sprite come back to their own looks with it.
            if (team == this) {
                for (BaseSprite* member : members()) {
                    if (member != this && member->is(S::Transfiguration)) member->endSoon(S::Transfiguration);
                }
            }
            break;
        case S::Taunt:
            if (team) team->removeTauntFollwerId(getID());
            break;
        case S::CalledOut:
            // A summoned team falls when its time is up; a summoner's own clock only carried its icon.
            if (team == this) {
                // A copy, so that the walk stays valid even if a death changes the team's own
                // list.
                const std::vector<BaseSprite*> members = team->members();
                for (BaseSprite* member : members) member->setDeath();
            }
            break;
        case S::Fear:
            // The run ends: a feared member stands where it got to.
            if (fight) fight->walks().setStopAI(*this);
            break;
        case S::ContinuedLife:
            // The life it held at 0 HP runs out: a revival it carries starts, else it falls.
            if (getHp() > 0) break;
            if (is(S::Resurrection) && !block(S::Resurrection).busy) {
                resurrection();
            } else {
                setDeath();
            }
            break;
        case S::Shield:
            if (fight) fight->burstShield(*this);
            break;
        case S::Inspire:
            // Picks one of the skills at random; a figure that cannot use skills at that moment
            // loses the chance.
            if (fight && !inspireSkills().empty() && getCanSkill()) {
                const auto& list = inspireSkills();
                fight->casterSkill(*this, list[Utils::getRand(0, static_cast<int>(list.size()))], 1);
            }
            break;
        default: break;
    }
}

// Turns an angle in degrees into a facing for a figure drawn with the given number of directions.
// The fraction is cut off, a negative angle counts as 0, and 360 or more wraps round, so 450 is
// treated as 90. An unknown number of directions gives 0.
int computeDirection(float angle, int count) {
    int a = static_cast<int>(angle);
    a = a < 0 ? 0 : a % 360;
    switch (count) {
        case 8: {
            static constexpr int kFrom[] = {23, 68, 113, 158, 202, 247, 292, 337};
            static constexpr int kFacing[] = {3, 4, 5, 6, 7, 0, 1, 2};
            int facing = 2;
            for (int i = 0; i < 8; ++i) {
                // The last start not above the angle wins: 100 passes 23 and 68 but not 113, so
                // the facing is 4. Below 23 and from 337 on it is 2, the sector that spans 0.
                if (a >= kFrom[i]) facing = kFacing[i];
            }
            return facing;
        }
        // The sectors are uneven: facings 4 and 0 get 60 degrees each, 6 and 2 get 120 each.
        case 4: return a >= 60 && a < 120 ? 4 : a >= 120 && a < 240 ? 6 : a >= 240 && a < 300 ? 0 : 2;
        case 5: return a < 68 ? 3 : a < 113 ? 4 : a < 180 ? 5 : a < 270 ? 7 : 1;
        case 2: return a < 180 ? 6 : 2;
        default: return 0;
    }
}

// Entering the dead state also turns the facing to the dead one, and setDirection does the
// reverse, so either call leaves both in agreement. Leaving death is not symmetrical: a new state
// does not restore the facing, nor a new facing the state, so a revival has to set both.
void BaseSprite::setState(int s) {
    if (s == state) return;
    state = s;
    if (s == kDead) {
        direction_ = kDirectionDead;
        fell();
    }
}

void BaseSprite::setDirection(int d) {
    if (d == direction_) return;
    direction_ = d;
    if (d == kDirectionDead) {
        state = kDead;
        fell();
    }
}

void BaseSprite::setDirection(engine::Vec2 from, engine::Vec2 to) {
    // Without movement there is no angle, so the old facing stays.
    if (from.x == to.x && from.y == to.y) return;
    setDirection(getDirection(to - from));
}

int BaseSprite::getDirection(engine::Vec2 vector) const {
    return computeDirection(Utils::getPointForDegree(vector), getDirectionNumTotal());
}

// Steps straight to the point and turns the figure that way. False means that it stood there
// already.
bool BaseSprite::setWalk(engine::Vec2 point) {
    if (point.x == position.x && point.y == position.y) return false;
    setDirection(position, point);
    position = point;
    return true;
}

void BaseSprite::talk(const std::string& text) {
    if (!getResourcesLoadComplete()) return;
    talk_ = text;
    // Seconds the words stay; talking again replaces the text and starts the time anew.
    talkLeft_ = 2.0f;
}

engine::Vec2 BaseSprite::getReverseDedication() const {
    switch (direction_) {
        case kRight: return {1, 0};
        case kDown: return {0, 1};
        case kLeft: return {-1, 0};
        // Every other facing ends here, so the result is never the zero vector and can stand in
        // where two positions coincide.
        default: return {0, -1};
    }
}

void BaseSprite::setResetHPAndMp() {
    setHp(getTotalHp());
    setMp(getTotalMp());
}

// Lays the figure down for one second, after which updateTimers stands it up. It does not call
// reinit(), since updateTimers still needs the share of HP and MP kept in the Resurrection block.
void BaseSprite::resurrection() {
    state = kDead;
    fell();
    if (team && team != this) team->removeTauntFollwerId(getID());
    removeAllEffectExcess();
    setIsFormation(false);
    setISFighting(false);
    setPursuitTime(0);
    setKnockedBack(false);
    cleanEnemy();
    setIsReset(false);
    setHurtHp(0);
    setAttackHp(0);
    // Scaled to nothing while it waits; updateTimers brings the size back.
    setScale(0);
    block(S::Resurrection).busy = true;
    reviveLeft_ = 1.0f;
}

void BaseSprite::updateTimers(float dt) {
    if (talkLeft_ > 0 && (talkLeft_ -= dt) <= 0) talkLeft_ = 0;
    // Goes on only in the frame in which the wait runs out; with no revival pending the method
    // ends here.
    if (reviveLeft_ <= 0 || (reviveLeft_ -= dt) > 0) return;
    reviveLeft_ = 0;
    const StatusBlock& b = block(S::Resurrection);
    setScale(1.0f);
    state = kStanding;
    direction_ = kDown;
    // Shares are taken of the base totals and rounded up: 1001 HP with a value of 0.3 gives 301,
    // and never less than 1, so the revived figure is not at 0 HP. The MP share is in
    // ten-thousandths: 2500 of 500 MP gives 125.
    setHp(std::max(1, static_cast<int>(std::ceil(static_cast<float>(getBaseTotalHp()) * b.value))));
    setMp(static_cast<int>(std::ceil(static_cast<float>(getBaseTotalMp()) * static_cast<float>(b.number) / 10000.0f)));
    // Comes last because b refers to the block whose value and number the lines above read.
    reinit();
}

// Brings a used figure back to a blank one for its next use. The lists of members are emptied
// without touching the members themselves, whose own team pointers stay as they were. The figure
// also counts as not loaded again, so its move speed is 0 until its resources are marked complete.
// A new field that lasts beyond one use needs its reset here.
void BaseSprite::reborn() {
    setIconID(0);
    direction_ = kUp;
    state = kStanding;
    setIsOther(false);
    members_.clear();
    leader_ = nullptr;
    memberTypes_.clear();
    formation_.clear();
    orderedIds_.clear();
    cards_.clear();
    removeAllEffectExcess();
    reinit();
    taunters_.clear();
    setVisible(true);
    setIsActionOpacity(false);
    setScale(1.0f);
    removeAllSkills();
    setIsFormation(false);
    setISFighting(false);
    setPursuitTime(0);
    setKnockedBack(false);
    talk_.clear();
    talkLeft_ = 0;
    walkingBg_ = true;
    summonShown_ = summonOwnSide_ = false;
    openingBox_ = false;
    cleanEnemy();
    setIsCamp(false);
    setCampSkillCount(0);
    setResourcesLoadComplete(false);
    setIsReset(false);
    setHurtHp(0);
    setAttackHp(0);
    setDeathAnimation(true);
    setHostId(0);
    setHostType(0);
    team = nullptr;
    removed_.clear();
    setCharge(false);
    setBreakUp(false);
    setBlink(false);
    setScriptMonsterFollowerId(0);
    scriptSkillCounts_.clear();
    setIsLead(false);
    reviveLeft_ = 0;
    hitCount_ = 0;
    setHurtValueAll(0);
    kills = 0;
    hitsTaken = 0;
    deathEnded = false;
    shownNumbers.clear();
    shownStatuses.clear();
}

bool BaseSprite::CanAutomaticSearch() const {
    return CanMove() && state == kStanding && canAttack();
}

void BaseSprite::stopEffects() {
    setVisible(true);
    setKnockedBack(false);
    if (team && team != this) team->setKnockedBack(false);
    setCharge(false);
    setBreakUp(false);
    setBlink(false);
}

void BaseSprite::toSuckblood(int amount) {
    if (!is(S::Suckblood)) return;
    const StatusBlock& b = block(S::Suckblood);
    // When second is 2, number is a share of the amount in ten-thousandths, rounded up: 333 with
    // 1500 gives 49.95, so 50. Otherwise number is the flat amount. The product is made in double,
    // as large damage times 10000 would overflow an int.
    recovery(b.second == 2 ? static_cast<int>(std::ceil(static_cast<double>(amount) * b.number / 10000.0)) : b.number,
             0);
}

void BaseSprite::toBlueSmoke(int amount) {
    if (!is(S::BlueSmoke)) return;
    const StatusBlock& b = block(S::BlueSmoke);
    replyBlue(b.second == 2 ? static_cast<int>(std::ceil(static_cast<double>(amount) * b.number / 10000.0)) : b.number,
              0);
}

void BaseSprite::addSkillCount(int skillId) {
    setCampSkillCount(getCampSkillCount() + (skillId == kOrdinaryAttack ? 1 : 2));
    // An ordinary attack counts 1 and another skill 2, and the figure falls once the sum passes 4:
    // at the fifth ordinary attack, or at the third other skill with 6.
    if (getCampSkillCount() > 4) setDeath();
}

namespace {
template <class Counts>
auto countOf(Counts& counts, int skillId) {
    // The list is sorted by skill id. The result may be the end or the entry of a larger id, so
    // callers compare the id before they use it.
    return std::lower_bound(counts.begin(), counts.end(), skillId,
                            [](const std::pair<int, int>& entry, int id) { return entry.first < id; });
}
}  // namespace

int BaseSprite::getScriptSkillCount(int skillId) const {
    const auto it = countOf(scriptSkillCounts_, skillId);
    return it != scriptSkillCounts_.end() && it->first == skillId ? it->second : 0;
}

int& BaseSprite::scriptSkillCount(int skillId) {
    auto it = countOf(scriptSkillCounts_, skillId);
    // Inserts at the place found, which keeps the order the search depends on. The reference
    // returned holds only until the next insertion, which may move the entries.
    if (it == scriptSkillCounts_.end() || it->first != skillId) it = scriptSkillCounts_.insert(it, {skillId, 0});
    return it->second;
}

// Enters the member in each of the team's lists. Nothing here checks whether it is already among
// the members, so the caller has to, as reviveFollower does. The leader is whoever stands first in
// the list.
void BaseSprite::addFollwerForId(BaseSprite* member, int type, int slot, int order) {
    if (!member) return;
    const int id = member->getID();
    memberTypes_.insert(id, type);
    members_.push_back(member);
    leader_ = members_.front();
    const auto at = std::lower_bound(formation_.begin(), formation_.end(), slot,
                                     [](const std::pair<int, int>& entry, int s) { return entry.first < s; });
    if (at != formation_.end() && at->first == slot) {
        // A slot holds one id: a newcomer takes it over, and the former holder stays a member
        // without a slot.
        at->second = id;
    } else {
        formation_.insert(at, {slot, id});
    }
    // Only a negative order puts the id into the ordered list; callers that pass a position of 0
    // or more leave it out.
    if (order < 0) orderedIds_.push_back(id);
}

void BaseSprite::addFollowerIconQuaOccId(int icon, int quality, int occupation, int grade, int starGrade,
                                         int attributeType, int slot) {
    // Negative slots are filed under 0, and a card already in the slot is replaced.
    cards_[slot < 0 ? 0 : slot] = {icon, quality, occupation, grade, starGrade, attributeType};
}

namespace {
void eraseSlotOf(std::vector<std::pair<int, int>>& formation, int memberId) {
    std::erase_if(formation, [memberId](const std::pair<int, int>& entry) { return entry.second == memberId; });
}
}  // namespace

void BaseSprite::removeFollwerForId(int memberId) {
    // By id in every list: the ordered ids need not keep the member list's order.
    memberTypes_.erase(memberId);
    if (auto it = std::find_if(members_.begin(), members_.end(), [&](BaseSprite* m) { return m->getID() == memberId; });
        it != members_.end()) {
        members_.erase(it);
        leader_ = members_.empty() ? nullptr : members_.front();
    }
    if (auto it = std::find(orderedIds_.begin(), orderedIds_.end(), memberId); it != orderedIds_.end())
        orderedIds_.erase(it);
    eraseSlotOf(formation_, memberId);
}

// The way a fallen member leaves. Unlike removeFollwerForId it remembers the id among the removed,
// leaves the ordered ids alone, and lets the team fall when nobody is left.
void BaseSprite::removeFollwerForId2(int memberId) {
    // Asked before the erase below, so that only ids that belonged to the team are noted as
    // removed.
    const bool known = memberTypes_.contains(memberId);
    memberTypes_.erase(memberId);
    std::erase_if(members_, [&](BaseSprite* m) { return m->getID() == memberId; });
    leader_ = members_.empty() ? nullptr : members_.front();
    if (known && std::find(removed_.begin(), removed_.end(), memberId) == removed_.end()) removed_.push_back(memberId);
    eraseSlotOf(formation_, memberId);
    if (members_.empty()) {
        setDeath();
    } else if (getIsOther() || std::ranges::any_of(members_, [](BaseSprite* m) { return m->getIsOther(); })) {
        // A team whose members cast by themselves lets go of the combinations that needed the fallen.
        updateCombinationSkill();
    }
}

void BaseSprite::reviveFollower(int memberId) {
    if (auto it = std::find(removed_.begin(), removed_.end(), memberId); it != removed_.end()) removed_.erase(it);
}

void BaseSprite::reviveFollower(int memberId, int hp, int mp, int mode) {
    reviveFollower(memberId);
    BaseSprite* member = fight ? fight->findMember(memberId) : nullptr;
    // Only a dead member of this very team is revived; for anyone else just the removed mark is
    // lifted.
    if (!member || member->getHoster() != this || !member->IsDeath()) return;
    // A member that had left the list joins again at its end, in its old slot, so a former leader
    // does not lead again while others are there.
    if (!memberById(memberId)) addFollwerForId(member, kMember, member->getPositionId(), member->getPositionId());
    member->deathEnded = false;
    member->setState(kStanding);
    member->setDirection(kDown);
    applyRevivalShares(*member, hp, mp, mode);
}

void BaseSprite::applyRevivalShares(BaseSprite& member, int hp, int mp, int mode) {
    if (mode == 2) {
        // In mode 2 the values are ten-thousandths of the base totals: 2500 of 2000 HP gives 500.
        // In other modes they are the HP and MP themselves.
        member.setHp(static_cast<int>(static_cast<float>(member.getBaseTotalHp()) / 10000.0f * hp));
        member.setMp(static_cast<int>(static_cast<float>(member.getBaseTotalMp()) / 10000.0f * mp));
    } else {
        member.setHp(hp);
        member.setMp(mp);
    }
}

BaseSprite* BaseSprite::GetFollowerId(int slot) const {
    for (const auto& [at, id] : formation_) {
        if (at == slot) return memberById(id);
    }
    return nullptr;
}

BaseSprite* BaseSprite::getCalledOuter() const {
    const StatusBlock& called = block(S::CalledOut);
    // For a summoned figure the CalledOut block keeps the caller's id in number and its type in
    // second.
    return fight ? fight->getTageSprite(called.number, called.second) : nullptr;
}

BaseSprite* BaseSprite::getHostCalledOuter() const {
    const BaseSprite* caller = getCalledOuter();
    BaseSprite* host = caller ? caller->getHoster() : nullptr;
    return host && !host->IsDeath() ? host : nullptr;
}

bool BaseSprite::alive() const {
    const BaseSprite* lead = getLeader();
    // A team whose leader is down still counts as alive while that leader is reviving.
    return !IsDeath() && lead && (!lead->IsDeath() || lead->isReviving());
}

int BaseSprite::livingCount() const {
    return static_cast<int>(std::count_if(members_.begin(), members_.end(), [](auto* m) { return !m->IsDeath(); }));
}

engine::Vec2 BaseSprite::getRanksPoint() const {
    const BaseSprite* lead = getLeader();
    if (!lead) return {};
    const int k = lead->getPositionId();
    static constexpr float kRowOffset[] = {-120, -60, 0, 60, 120};
    engine::Vec2 p = lead->position;
    // The leader's slot modulo 5 picks the shift: slot 0 gives -120, slot 2 gives 0, slot 9 gives
    // 120. Adding 5 and taking the remainder again keeps a negative slot inside the table, so -1
    // reads index 4.
    p.y += kRowOffset[((k % 5) + 5) % 5];
    // Slots 5 to 9 also shift by 60 sideways, to the right for facings 0 to 3 and else to the
    // left.
    if (k >= 5 && k <= 9) p.x += lead->getDirection() <= 3 ? 60.0f : -60.0f;
    if (!fight) return p;
    const engine::Size map = fight->mapSize();
    return {std::clamp(p.x, 0.0f, map.width), std::clamp(p.y, 0.0f, map.height)};
}

engine::Size BaseSprite::getRanksSize() const {
    const BaseSprite* lead = getLeader();
    return Utils::getRanksSize(static_cast<int>(members_.size()), lead ? lead->getDirection() : kDown);
}

// True once formation is on and none of the members checked is walking; a team without members
// passes too.
bool BaseSprite::isFormationEnd() const {
    if (!getIsFormation()) return false;
    const std::size_t n = std::min(members_.size(), memberTypes_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (members_[i]->state == kWalking) return false;
    }
    return true;
}

void BaseSprite::setVisibleAndFollower(bool visible) {
    for (BaseSprite* m : members_) m->setVisible(visible);
}

BaseSprite* BaseSprite::memberById(int memberId) const {
    for (BaseSprite* m : members_) {
        if (m->getID() == memberId) return m;
    }
    return nullptr;
}

// Gives the index in members_ of the figure at rank i, not its value. Rank 0 is the highest, as
// the ascending order is read from its end: HP of 300, 100 and 200 sorts to the indices 1, 2, 0,
// so rank 0 gives 0 and rank 2 gives 1. An impossible rank also answers 0, so callers check the
// range first.
int BaseSprite::rankedIndex(int i, bool byHp) const {
    const std::size_t size = members_.size();
    if (i < 0 || i >= static_cast<int>(size)) return 0;
    // A team's few members are ranked in place on the stack; a larger registry takes a buffer.
    constexpr std::size_t kOnStack = 16;
    std::array<int, kOnStack> local{};
    std::vector<int> heap(size > kOnStack ? size : 0);
    int* const order = size > kOnStack ? heap.data() : local.data();
    const auto value = [&](int n) { return byHp ? members_[n]->getHp() : members_[n]->getMp(); };
    // Ascending and stable, so that among equal values the later member stands nearer the end: an insertion that
    // moves a member only past larger values.
    for (std::size_t n = 0; n < size; ++n) {
        const int v = value(static_cast<int>(n));
        std::size_t at = n;
        for (; at > 0 && v < value(order[at - 1]); --at) order[at] = order[at - 1];
        order[at] = static_cast<int>(n);
    }
    return order[size - 1 - static_cast<std::size_t>(i)];
}

int BaseSprite::getMinHpForIndex(int i) const {
    return rankedIndex(i, true);
}
int BaseSprite::getMinMpForIndex(int i) const {
    return rankedIndex(i, false);
}

BaseSprite* BaseSprite::getAttackTarget(int order, int i) const {
    const int count = static_cast<int>(formation_.size());
    // i counts occupied slots, not slot numbers: with slots 0, 3 and 7 taken, i = 1 means slot 3.
    if (i < 0 || i >= count) return nullptr;
    // The member standing in the n-th occupied slot, in the order of the slots.
    const auto inSlot = [this](int n) { return memberById(formation_[static_cast<std::size_t>(n)].second); };
    switch (order) {
        case 1: return inSlot(i);
        // Counts from the last occupied slot: of three, i = 0 takes the third.
        case 2: return inSlot(count - 1 - i);
        case 3: return inSlot(Utils::getRand(0, count));
        // The ranked member itself, not the slot at its index.
        case 4: return i < static_cast<int>(members_.size()) ? members_[getMinHpForIndex(i)] : nullptr;
        case 5: return i < static_cast<int>(members_.size()) ? members_[getMinMpForIndex(i)] : nullptr;
        default: return inSlot(i);
    }
}

// Searches the front row, slots 0 to 4, before the rear one, 5 to 9, whichever row the given slot
// is in, and starts in its column each time. For slot 7 the order is 2, 1, 3, 0, 4 and then 7, 6,
// 8, 5, 9. Null when no slot has a member, or for a slot outside 0 to 9.
BaseSprite* BaseSprite::getAttackTargetForComm(int slot) const {
    if (slot < 0 || slot > 9) return nullptr;
    const auto nearest = [this](int at, int rowStart) -> BaseSprite* {
        for (int d = 1; d <= 4; ++d) {
            for (int s : {at - d, at + d}) {
                // Keeps the search in its row: one step on from slot 4 is slot 5, which belongs to
                // the rear.
                if (s >= rowStart && s < rowStart + 5) {
                    if (BaseSprite* m = GetFollowerId(s)) return m;
                }
            }
        }
        return nullptr;
    };
    const bool back = slot >= 5;
    const int front = back ? slot - 5 : slot, rear = front + 5;
    const int first = back ? front : slot;
    if (BaseSprite* m = GetFollowerId(first)) return m;
    if (BaseSprite* m = nearest(first, 0)) return m;
    if (BaseSprite* m = GetFollowerId(rear)) return m;
    return nearest(rear, 5);
}

BaseSprite* BaseSprite::getTauntFollwer() const {
    for (int memberId : taunters_.order()) {
        // Ids that are no longer members or belong to the dead are passed over, and the earliest
        // taunter still alive wins.
        BaseSprite* member = memberById(memberId);
        if (member && !member->IsDeath()) return member;
    }
    return nullptr;
}

void BaseSprite::addTauntFollwerId(int memberId, int type) {
    // A repeated taunt keeps its first place and type.
    if (!taunters_.contains(memberId)) taunters_.insert(memberId, type);
}

void BaseSprite::removeTauntFollwerId(int memberId) {
    taunters_.erase(memberId);
}

// Checks each held combination against the characters it needs. If one is absent the holder loses
// its combinations; those present other than the holder lose theirs, so that the holder alone
// keeps the skill. Without a database nothing counts as needed and all stays.
void BaseSprite::updateCombinationSkill() {
    DBManager* db = DBManager::getInstance();
    for (BaseSprite* holder : std::vector<BaseSprite*>(members_)) {
        for (int skillId : holder->combinedSkills().keys()) {
            // The holder's combinations may have been cleaned in the round before, so each id is
            // checked again and the walk stops when it is gone.
            if (!holder->combinedSkills().contains(skillId)) break;
            const std::vector<int> needed = db ? db->querySkillCombineForFollower(skillId) : std::vector<int>{};
            for (int characterId : needed) {
                BaseSprite* present = nullptr;
                for (BaseSprite* m : members_) {
                    if (m->getCharacterSetupId() == characterId) present = m;
                }
                if (!present) {
                    holder->cleanCombinedSkillId();
                    break;
                }
                if (present != holder) present->cleanCombinedSkillId();
            }
            if (holder->combinedSkills().contains(skillId)) engine::Log::debug("isconmmm {} ", skillId);
        }
    }
}

void BaseSprite::setTeamPassivityCommCD() {
    for (BaseSprite* m : members_) m->setPassivityCommCD();
}

void BaseSprite::setEnemy(int id, int type) {
    // A figure cannot take itself as its enemy; the former target then stays.
    if (id == getID() && type == getSpriteType()) return;
    setEnemyId(id);
    setEnemyType(type);
    // Resets the stamp so that getEnemy does not answer with the cached pointer of the former
    // target.
    enemyStamp_ = 0;
}

void BaseSprite::cleanEnemy() {
    setEnemyId(-1);
    setEnemyType(-1);
    setISFighting(false);
    enemyStamp_ = 0;
}

BaseSprite* BaseSprite::getEnemy() const {
    if (!fight || !getIsEnemy()) return nullptr;
    // The pointer is looked up again only when the fight's registry stamp has changed, which
    // spares a search on each call. A lookup that found nothing is kept in the same way.
    if (enemyStamp_ != fight->registryStamp()) {
        enemyCache_ = fight->getTageSprite(getEnemyId(), getEnemyType());
        enemyStamp_ = fight->registryStamp();
    }
    return enemyCache_;
}

void BaseSprite::addAutomaticSearchTime(float dt) {
    const BaseSprite* lead = getLeader();
    // The time grows only while neither the figure nor its leader walks; walking pauses it without
    // setting it back.
    if (lead && state != kWalking && lead->state != kWalking) setAutomaticSearchTime(getAutomaticSearchTime() + dt);
}

}  // namespace world
