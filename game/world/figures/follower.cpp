/*
 * Fills a fight member from its hero record and drives what it casts, frame by frame. Skills are
 * sorted at setup into combined, active and passive sets, and updateSkill walks these in a fixed
 * order: ready passives, the normal attack, active and combined skills, then the timed script
 * steps. Casts go out through the fight's castOwnSkill, and as a cast may leave the caster dead,
 * death is tested again between the stages. Reach and target belong to the host team, not to the
 * member, so a member without a host, or whose host has no leader, casts nothing.
 */
#include "game/world/figures/follower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/strings.h"
#include "game/data/model/battle_records.h"
#include "game/data/tables/db_manager.h"
#include "game/world/combat/fight_manager.h"

namespace world {

Follower::Follower() {
    setSpriteType(kMember);
    reborn();
}

// With null data only data_ is set and the call ends, so the member keeps the values it had. The
// skills and the script go in here too, so the record must be complete before this call.
void Follower::initFollower(FollowerData* data, bool isOther) {
    data_ = data;
    if (!data) return;
    setGrade(data->getGrade());
    setStartGrade(data->getStarLevel());
    // What the worn treasures add counts in battle as it does on the hero's screens.
    setTotalHp(data->getMaxHp() + data->ornamentHp);
    setHp(data->getMaxHp() + data->ornamentHp);
    setTotalMp(data->getMaxMp() + data->ornamentMp);
    setMp(data->getMaxMp() + data->ornamentMp);
    setAttributeType(data->getAttribute());
    setStrength(data->getStrength() + data->ornamentStrength);
    setIntelligence(data->getIntelligence() + data->ornamentIntelligence);
    setAgility(data->getAgility() + data->ornamentAgility);
    setStamina(data->getStamina() + data->ornamentStamina);
    setAttack(data->getAttack());
    setDefence(data->getDefend());
    setCrt(data->getCrt());
    setTough(data->getTough());
    setHit(data->getHit());
    setGuardBreak(data->getGuardBreak());
    setPenetrate(data->getPenetrate());
    setAttackSpeed(data->getAttackSpeed());
    setDodge(data->getDodge());
    // The team's pace when the line-up gives one, else the hero's own; a hero whose records give none walks at
    // 120 px a second.
    const int pace = data->getMoveSpeeds() > 0 ? data->getMoveSpeeds() : data->getMoveSpeed();
    setMoveSpeed(pace > 0 ? pace : 120);
    setCommonAttackEffect(data->getCommonAttackEffect());
    addSkills(data->getSkills(), isOther);
    addPassivitySkill(data->getSkillId());
    addScript(data->getScript());
    setIsReset(data->getIsReset() == 1);
    setHurtHp(data->getHurtHp());
    setAttackHp(data->getAttackHp());
    setAvatarId(data->getAvatar());
    setIconID(data->getIcon());
    setQuality(data->getQuality());
    setOccupation(data->getOccupation());
    setCharacterSetupId(data->getCharacterSetupId());
    setIsFollower(true);
    // A record's default multiple of 10 draws the figure at 1.5.
    setScale(static_cast<float>(data->getMultiple()) * 1.5f / 10.0f);
    setName(data->getName());
    initSpriteData();
    setIsUI(false);
}

// A figure with a look and nothing else: no record, stats or skills are set.
void Follower::initFollower(int avatarId) {
    setAvatarId(avatarId);
    initSpriteData();
}

// Skills of level 0 or below are left out. The combine flag is looked at first, so a combined
// skill with trigger type 1 still lands among the combined ones; of the rest, trigger type 1 is
// active and every other value passive.
void Follower::addSkills(const RefList<SkillData>& skills, bool isOther) {
    // updateSkill reads this flag: only a member with it set casts active and combined skills by
    // itself there, and goes on without a living enemy.
    setIsOther(isOther);
    DBManager* db = DBManager::getInstance();
    for (const Ref<SkillData>& skill : skills) {
        if (!skill || skill->getLevel() <= 0) continue;
        const int id = skill->getId(), grade = skill->getLevel();
        // The fight's own book first; the static database for skills it has not loaded.
        const SkillDef* def = skillBook() ? skillBook()->find(id) : nullptr;
        const T_SKILL* row = def || !db ? nullptr : db->querySkill(id);
        if (!def && !row) continue;  // no row: the skill is left out
        const bool combine = def ? def->combine : row->combine == 1;
        const int trigger = def ? def->triggerType : row->triggerType;
        if (combine) {
            addCombinedSkill(id, grade);
        } else if (trigger == 1) {
            addInitiativeSkill(id, grade);
        } else {
            addPassivitySkill(id, grade);
        }
    }
}

bool Follower::initSpriteData() {
    setDirectionNumTotal(4);
    setResourcesLoadComplete(true);
    setState(kWalking);
    setDirection(kDown);
    hideTop();
    return true;
}

// Distance between the two teams in whole cells of 16 px, the fraction dropped: 111 px gives 6 and
// is in reach, 112 px gives 7 and is not.
bool Follower::inRange(const BaseSprite& host, const BaseSprite& enemy) {
    const float d = Utils::getTwoPointDistance(host.position, enemy.position);
    return static_cast<int>(d / 16.0f) <= 6;
}

// The status effects and the base update run first, even for a member without a host; they may
// kill it, hence the second death test before any cast.
void Follower::updateSkill(float dt) {
    if (IsDeath()) return;
    updataSkillEffectAttribute(dt);
    SkillControl::updateSkill(dt);
    BaseSprite* host = getHoster();
    if (!host || IsDeath() || host->IsDeath() || !host->getLeader() || !fight) return;
    BaseSprite* enemy = host->getEnemy();
    const bool enemyAlive = enemy && enemy->alive();
    // Without a living enemy the passives that had become ready are dropped, not saved for the
    // next enemy. A member with the other flag goes on, since its type 2 skills and its script
    // need no enemy in reach.
    if (!enemyAlive && !getIsOther()) {
        readyPassives().clear();
        return;
    }
    const bool inReach = enemyAlive && inRange(*host, *enemy);
    const bool camp = getIsCamp();
    const int speed = getAttackSpeed();

    // Ready passive skills: the first that passes fires; each one looked at goes to the end of the list.
    if (camp || (inReach && getCanSkill())) {
        bool fired = false;
        // Walked as a copy, so that a cast which changes the ready list cannot upset the loop.
        const std::vector<int> ready = readyPassives();
        for (int id : ready) {
            if (fired) break;
            Skill* skill = passiveSkills().find(id);
            if (!skill) continue;
            skill->setAttackSpeed(speed);
            std::vector<int>& list = passiveList();
            if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) {
                list.erase(it);
                list.push_back(id);
            }
            // On the camp war's field neither the roll nor the cost is asked. Elsewhere the cost
            // is asked only after the roll has passed.
            if (camp || (skill->CanPlayForProbability() && skill->CanPlayForConsume(this, true))) {
                fight->castOwnSkill(*this, id, skill->getGrade(), false);
                fired = true;
                // An ordinary attack that a monster lists among its skills goes unannounced.
                if (!camp && fight->getIsSkillName() && id != kOrdinaryAttack) talk(skill->getNameExc());
            }
            // Reset after a failed roll as well as after a cast. Skills behind the one that fired
            // are not reached and keep their time.
            skill->setCDTime(0);
        }
        if (fired) {
            setAutomaticSearchTime(0);
            host->setTeamPassivityCommCD();
        }
    }
    readyPassives().clear();
    if (IsDeath()) return;

    // The normal attack.
    Skill& attack = normalAttack();
    // Reach is needed here even on the camp war's field, where the passives above go without it.
    if (inReach && getCanBaseSkill()) {
        attack.setAttackSpeed(speed);
        if (attack.CanUse() && (camp || (attack.CanPlayForProbability() && attack.CanPlayForConsume(this, true)))) {
            if (state == kStanding) {
                // From where the member itself stands: a member beyond the enemy's point turns back to it.
                const int facing = Utils::getPointForDir(enemy->position - position);
                if (facing != getDirection()) setDirection(facing);
            }
            if (is(Status::Signing)) ++block(Status::Signing).third;
            fight->castOwnSkill(*this, kOrdinaryAttack, attack.getGrade(), attack.getGrade() != 0);
            attack.setCDTime(0);
        }
    }
    if (IsDeath()) return;

    // Its own active skills, one a frame, then every ready combination skill.
    if (getIsOther() && getCanSkill()) {
        // Casting never changes the caster's own skill set, so the dictionaries are walked in place.
        for (std::size_t i = 0; i < initiativeSkills().size(); ++i) {
            Skill* skill = &initiativeSkills().valueAt(i);
            const int id = skill->getID();
            skill->setAttackSpeed(speed);
            // Type 2 skills may go with no enemy in reach; the others wait for one.
            if (!(inReach || skill->getType() == 2) || !skill->CanUse()) continue;
            if (!camp && !(skill->CanPlayForProbability() && skill->CanPlayForConsume(this, true))) continue;
            fight->castOwnSkill(*this, id, skill->getGrade(), false);
            skill->setCDTime(0);
            setInitiativeCommCD();
            // One member's active skill starts the common wait for its whole team, so that the
            // members do not all cast at once.
            for (BaseSprite* member : host->members()) member->setInitiativeCommCD();
            break;
        }
        for (std::size_t i = 0; i < combinedSkills().size(); ++i) {
            Skill* skill = &combinedSkills().valueAt(i);
            const int id = skill->getID();
            if (IsDeath()) break;
            skill->setAttackSpeed(speed);
            if (!(inReach || skill->getType() == 2) || !skill->CanUse()) continue;
            // A combined skill is put to the roll but not to the cost test that the active ones
            // pass through.
            if (!camp && !skill->CanPlayForProbability()) continue;
            fight->castOwnSkill(*this, id, skill->getGrade(), true);
            skill->setCDTime(0);
        }
    }
    updateScript(dt);
}

// The fight's own player team first, then the other players' teams; a team without a leader is
// left out.
std::vector<BaseSprite*> Follower::playerTeams() const {
    std::vector<BaseSprite*> teams;
    if (!fight) return teams;
    if (BaseSprite* own = fight->getCurrentPlayerIfAny(); own && own->getLeader()) teams.push_back(own);
    for (BaseSprite* other : fight->getCurrentPlayers()) {
        if (other->getLeader()) teams.push_back(other);
    }
    return teams;
}

// Tells whether a step's condition holds now. With `rearm` set, updateScript clears the step's
// completed flag once the condition stops holding, so it can trigger again. Some cases also use up
// what they read, so call this once per check.
bool Follower::scriptMet(ScriptData& step, bool& rearm) {
    const int v = step.getConditionValue(), t = step.getConditionValueType();
    BaseSprite* host = getHoster();
    const auto anyMember = [&](const std::vector<BaseSprite*>& teams, auto test) {
        for (BaseSprite* team : teams) {
            for (BaseSprite* member : team->members()) {
                if (test(*member)) return true;
            }
        }
        return false;
    };
    // Type 1 compares with v itself, type 2 with v ten-thousandths of the total: v 3000 of 5000 HP
    // holds at 1500 or less. Other types never hold.
    const auto belowShare = [&](int value, int total) {
        if (t == 1) return value <= v;
        if (t == 2) return static_cast<double>(value) <= static_cast<double>(total) * v / 10000.0;
        return false;
    };
    switch (step.getType()) {
        case 1: rearm = t == 1 || t == 2; return belowShare(getHp(), getTotalHp());
        case 2: rearm = t == 1 || t == 2; return belowShare(getMp(), getTotalMp());
        case 3: rearm = true; return host && static_cast<int>(host->members().size()) <= v;
        case 4: {
            // Holds when no player team is within v cells, v 5 being 80 px. A team that is near
            // clears the completed flag, so the step can trigger again after it has gone.
            bool near = false;
            for (BaseSprite* team : playerTeams()) {
                if (Utils::getTwoPointDistance(team->position, position) <= static_cast<float>(v) * 16.0f) {
                    near = true;
                    step.setIsComplete(false);
                }
            }
            return !near;
        }
        case 5: {
            const auto left = Events::ask(Events::QueryBattleTimeLeft{});
            return left && left->seconds >= 1 && left->seconds >= v;
        }
        case 6:
            rearm = true;
            return anyMember(playerTeams(), [&](BaseSprite& m) { return m.getCharacterSetupId() == v; });
        case 7: {
            if (!host) return false;
            const bool met = !step.getIsComplete() && host->getScriptMonsterFollowerId() == v;
            // Cleared whether it matched or not, so one report serves a single check.
            host->setScriptMonsterFollowerId(0);
            return met;
        }
        case 8: {
            bool met = false;
            // Goes through every team even after a match, so that no team keeps an old id.
            for (BaseSprite* team : playerTeams()) {
                met = met || team->getScriptMonsterFollowerId() == v;
                team->setScriptMonsterFollowerId(0);
            }
            return met;
        }
        case 9: {
            // The count must equal v exactly; a match sets it back to 0 and the counting starts
            // over.
            if (!host || host->getScriptSkillCount(t) != v) return false;
            host->setScriptSkillCount(t, 0);
            return true;
        }
        case 10:
            // Stops at the first team that matches, and only that team's count starts over.
            for (BaseSprite* team : playerTeams()) {
                if (team->getScriptSkillCount(t) == v) {
                    team->setScriptSkillCount(t, 0);
                    return true;
                }
            }
            return false;
        case 11:
            return anyMember(playerTeams(), [&](BaseSprite& m) { return m.getIsLead() && m.getOccupation() == v; });
        case 12: return host && anyMember({host}, [&](BaseSprite& m) { return m.isExistenceBuff(v); });
        case 13: return anyMember(playerTeams(), [&](BaseSprite& m) { return m.isExistenceBuff(v); });
        default: return false;
    }
}

// Each step first waits out its repeat time, then triggers when its condition holds, and casts
// after its trigger delay. A delay record above 0 means the delay is running, and meanwhile the
// condition is not looked at.
void Follower::updateScript(float dt) {
    if (scripts().empty()) return;
    for (int id : scripts().keys()) {
        engine::Ref<ScriptData>* entry = scripts().find(id);
        if (!entry || !*entry) continue;
        ScriptData& step = **entry;
        // The repeat interval serves as a limit on the number of triggers, 0 meaning no limit. A
        // delay already running still ends in its cast after the limit is reached.
        const bool exhausted =
            step.getRepeatInterval() != 0 && step.getRecordRepeatInterval() >= step.getRepeatInterval();
        if (!exhausted) {
            step.setRecordRepeatTime(step.getRecordRepeatTime() + dt);
            if (step.getRecordRepeatTime() > step.getRepeatTime() && step.getRecordTrrigerDelay() <= 0) {
                bool rearm = false;
                if (scriptMet(step, rearm)) {
                    if (!step.getIsComplete()) {
                        step.setIsComplete(true);
                        // Starting at dt rather than 0 marks the delay as running. The same frame
                        // adds dt again below: with dt 0.02 and a delay of 0.05 the record is 0.04
                        // now and 0.06 on the next frame, when the skill goes.
                        step.setRecordTrrigerDelay(dt);
                        // Counted when the step triggers, so a cast refused later still uses up
                        // one repeat.
                        step.setRecordRepeatInterval(step.getRecordRepeatInterval() + 1);
                    }
                } else if (rearm) {
                    step.setIsComplete(false);
                }
            }
        }
        if (step.getRecordTrrigerDelay() <= 0) continue;
        step.setRecordTrrigerDelay(step.getRecordTrrigerDelay() + dt);
        if (step.getRecordTrrigerDelay() <= step.getTrrigerDelay()) continue;
        // Cleared before the tests below, so a malformed skill text or a refused cast drops this
        // trigger instead of trying again each frame.
        step.setRecordTrrigerDelay(0);
        std::vector<std::string> parts;
        Utils::split(step.getTrrigerSkill(), "*", parts);
        if (parts.size() < 2 || !fight) continue;
        // The text is skill id and grade around a star: "1203*2" is skill 1203 at grade 2.
        const int skillId = std::atoi(parts[0].c_str()), grade = std::atoi(parts[1].c_str());
        Skill skill = Skill::create(skillId, skillBook() ? skillBook()->find(skillId) : nullptr);
        skill.setGrade(grade);
        if (!skill.def() || !getCanSkill() || !skill.CanPlayForConsume(this, true)) continue;
        // The skill lives on this stack frame, so the pointer is lent for the cast only and must
        // be taken back before the loop goes on.
        setScriptSkill(&skill);
        fight->castOwnSkill(*this, skillId, grade, false);
        setScriptSkill(nullptr);
        if (IsDeath()) return;
    }
}

// Does nothing unless `tick` is set. HP and MP stop at their totals, and the dead regain nothing.
void Follower::recovery(bool tick) {
    if (!tick || IsDeath()) return;
    setHp(std::min(getTotalHp(), getHp() + getHpRegen()));
    setMp(std::min(getTotalMp(), getMp() + getMpRegen()));
}

void Follower::endDeath(float dt) {
    BaseSprite::endDeath(dt);
    BaseSprite* host = getHoster();
    if (host) {
        // The team gets the place of death before it lets the member go, and the events come last,
        // so their listeners find a team already without it.
        host->setDeathPoint(position);
        // The team forgets a fallen member at once, so that the next one leads.
        host->removeFollwerForId2(getID());
    }
    if (getIsCamp()) Events::raise(Events::FollowerDeath{.spriteId = getID(), .spriteType = kMember});
    Events::raise(Events::SpriteDeath{.spriteId = getID(), .spriteType = kMember});
}

// The constructor runs this too, so a new member and a reused one start alike. The record is
// forgotten, so initFollower has to follow.
void Follower::reborn() {
    BaseSprite::reborn();
    data_ = nullptr;
    isUI_ = false;
    mainCharacterId_ = 0;
}

bool Follower::touchBegan(engine::Vec2 point) {
    if (!getVisible()) return false;
    // The body's box is 50 x 50 around the feet, raised by 25.
    const engine::Vec2 local = point - getActualPosition();
    // Half sizes: the box reaches 25 px each way on the field and 50 px on a UI screen. A point
    // exactly on the edge misses.
    const float w = isUI_ ? 50.0f : 25.0f, h = isUI_ ? 50.0f : 25.0f;
    if (!(local.x > -w && local.x < w && local.y > -h && local.y < h)) return false;
    if (touchCallback) touchCallback(this);
    // A hit counts as taken even when no callback is set.
    return true;
}

}  // namespace world
