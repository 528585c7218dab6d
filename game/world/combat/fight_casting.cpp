// Casting: a skill becomes queued hits on the members its rules pick, and landed hits pass the target's statuses.
#include "game/core/events/event_payloads.h"
#include "game/world/combat/fight_manager.h"

#include <algorithm>
#include <cmath>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"

namespace world {
namespace {

// How many landing hits ahead of the one landed their figures are fetched.
constexpr std::size_t kHitsAhead = 4;

}  // namespace

BaseSprite* FightManager::casterTeamOf(BaseSprite& caster) const {
    return caster.getHoster();
}

int FightManager::projectileOf(const SkillDef& skill, const BaseSprite& caster) {
    // The ordinary attack flies the caster's own attack effect when it has one.
    const int common = caster.getCommonAttackEffect();
    return skill.id == kOrdinaryAttack && common > 0 ? common : skill.startResource;
}

int FightManager::casterSkill(int casterId, int casterType, int skillId, int grade, bool search) {
    BaseSprite* caster = getTageSprite(casterId, casterType);
    if (!caster || caster->IsDeath() || !caster->getHoster()) return 0;
    return casterSkill(*caster, skillId, grade, search);
}

int FightManager::castOwnSkill(BaseSprite& member, int skillId, int grade, bool search) {
    if (!member.listedAs(member.getID())) return casterSkill(member.getID(), kMember, skillId, grade, search);
    if (member.IsDeath() || !member.getHoster()) return 0;
    return casterSkill(member, skillId, grade, search);
}

int FightManager::casterSkill(BaseSprite& caster, int skillId, int grade, bool search) {
    (void)grade;
    const SkillDef* def = skill(skillId);
    BaseSprite* team = casterTeamOf(caster);
    if (!def || !team || caster.IsDeath() || !team->alive()) return 0;
    ++casts_;
    if (caster.getIsCamp()) caster.addSkillCount(skillId);
    team->addScriptSkillCount(skillId);
    DataManager* data = DataManager::getInstance();
    if (def->combine && data && data->getFirstInstanceFight()) {
        // The tutorial's combined skill ends its fight: the cast shows, and the monsters fall two seconds later.
        castOnTeam(caster, *def, nullptr, true);
        data->AddStatisticsHurtData(caster.getID(), def->id, def->combine, def->type, 0);
        monstersFallIn_ = kTutorialEndSeconds;
        return 0;
    }
    const bool help = def->helps();
    BaseSprite* target = help ? team : team->getEnemy();
    if (!help && search && (!target || !target->alive())) {
        // Without a living target, a searching attack looks only as far as the skill reaches from the caster.
        int id = -1, type = 0;
        searchEnemy(*team, Skill::create(def->id, def).getAttackRect(caster.position), id, type);
        if (id <= 0 || type <= 0) {
            castOnTeam(caster, *def, nullptr, true);
            if (data) data->AddStatisticsHurtData(caster.getID(), def->id, def->combine, def->type, 0);
            return 0;
        }
        team->setEnemy(id, type);
        target = team->getEnemy();
    }
    int total = castOnTeam(caster, *def, target, !help);
    if (def->teamCount > 1) {
        const float radius = static_cast<float>(def->distance);
        const std::vector<BaseSprite*> more =
            help ? selectReplyTage(team->position, radius, def->teamCount - 1, *team, target)
                 : selectAttackTage(team->position, radius, def->teamCount - 1, *team, target, false);
        for (BaseSprite* other : more) total += castOnTeam(caster, *def, other, false);
    }
    // Only the line-up's fighters have statistics; the battle report reads them.
    if (data) data->AddStatisticsHurtData(caster.getID(), def->id, def->combine, def->type, total);
    // The effect rows of a skill act off the camp's field only.
    if (def->id == kOrdinaryAttack || def->id <= 0 || camp_) return total;
    for (int effectId : def->effectIds) {
        const T_SKILL_EFFECT* row = effect(effectId);
        if (!row) continue;  // a missing row: the effect is skipped
        const bool ownSide = row->side == 1 || row->side == 3;
        BaseSprite* effectTarget = ownSide ? team : team->getEnemy();
        activeSkillEffect(caster, effectTarget, *row);
        if (row->teamCount < 2 || !effectTarget) continue;
        // The effect reaches more teams within the skill's distance, never the first one twice.
        const float radius = std::trunc(static_cast<float>(def->distance));
        const std::vector<BaseSprite*> more =
            ownSide ? selectReplyTage(team->position, radius, row->teamCount - 1, *team, effectTarget)
                    : selectAttackTage(team->position, radius, row->teamCount - 1, *team, effectTarget, false);
        for (BaseSprite* other : more) activeSkillEffect(caster, other, *row);
    }
    if (keepLanded_ && !def->effectIds.empty()) sounds_.push_back(kSpellSound);
    return total;
}

std::vector<int> FightManager::soundsOfCasts() const {
    std::vector<int> sounds(kOrdinaryAttackSounds.begin(), kOrdinaryAttackSounds.end());
    sounds.insert(sounds.end(), {kSpellSound, kHelpSound, kBlockedSound});
    for (const Follower* member : memberOrder()) {
        const std::vector<int> own = member->getSkillAllSoundIDs();
        sounds.insert(sounds.end(), own.begin(), own.end());
    }
    std::sort(sounds.begin(), sounds.end());
    sounds.erase(std::unique(sounds.begin(), sounds.end()), sounds.end());
    return sounds;
}

QueuedSkill FightManager::takeHit() {
    if (spareHits_.empty()) return {};
    QueuedSkill hit = std::move(spareHits_.back());
    spareHits_.pop_back();
    // The spares were put back at the end of the last step, so the walk since has pushed them out of the nearer
    // caches: the next cast's record is asked for now.
    if (!spareHits_.empty()) {
        const char* next = reinterpret_cast<const char*>(&spareHits_.back());
        for (std::size_t at = 0; at < sizeof(QueuedSkill); at += 64) __builtin_prefetch(next + at);
    }
    return hit;
}

int FightManager::castOnTeam(BaseSprite& caster, const SkillDef& def, BaseSprite* target, bool primary) {
    QueuedSkill queued = takeHit();
    // Taken before anything of the cast can change the registry, so that such a change lets go of what it saw.
    queued.seenAt = registryStamp();
    queued.skillId = def.id;
    queued.casterId = caster.getID();
    queued.casterType = caster.getSpriteType();
    queued.delay = static_cast<float>(def.lagMs) / 1000.0f;
    queued.projectile = projectileOf(def, caster);
    BaseSprite* casterTeam = caster.getHoster();
    // An escort under attack stops where it is, and walks on once its pause has run out.
    if (auto* npc = dynamic_cast<GeneralMonster*>(target); npc && npc->IsNPC() && npc->getNPCMove()) {
        npc->resNPCMoveTime();
        walks().setStopAI(*npc);
    }
    if (target && target->alive() && !caster.IsDeath()) {
        if (primary && casterTeam && casterTeam != target) {
            // The caster's team turns to the team it strikes, unless it is on its way somewhere in formation.
            const int dir = Utils::getPointForDir(target->position - casterTeam->position);
            if (dir != caster.getDirection() && (!casterTeam->getIsFormation() || casterTeam->isFormationEnd()))
                LinedUpWalkFollower(*casterTeam, casterTeam->position, dir);
        }
        if (casterTeam && casterTeam != target) turnOnCaster(*target, *casterTeam, def);
        // The draw is made whoever listens, so that a fight plays the same with and without its sounds.
        const int sound = def.id == kOrdinaryAttack
                              ? kOrdinaryAttackSounds[static_cast<std::size_t>(Utils::getRand(1, 8) - 1)]
                              : def.soundId;
        if (keepLanded_ && sound > 0) sounds_.push_back(sound);
        if (keepLanded_ && def.helps()) sounds_.push_back(kHelpSound);
        CasterStats stats = casterStatsOf(caster);
        if (def.combine) {
            DBManager* db = DBManager::getInstance();
            if (db) combineStats(caster, db->querySkillCombineForFollower(def.id), stats);
        }
        const SkillNumbers numbers{def.id, def.ratio, def.flat, def.targetKind == 3};
        const bool help = def.helps();
        BaseSprite* pool = def.targetKind == 1 ? casterTeam : target;
        // An attack on the target team's members reaches as far as the skill does, from anchor to anchor, and
        // needs the caster's team led by a living leader; the camp's field has no such reach.
        const BaseSprite* leader = casterTeam ? casterTeam->getLeader() : nullptr;
        const bool reaches = help || def.targetKind != 2 ||
                             (leader && !leader->IsDeath() &&
                              (camp_ || Utils::getTwoPointDistance(casterTeam->position, target->position) <=
                                            static_cast<float>(def.distance)));
        const int picks = !reaches ? 0 : def.targetKind == 3 ? 1 : std::max(def.useLimit, 0);
        for (auto* list : {&queued.ids, &queued.values, &queued.effects})
            list->reserve(static_cast<std::size_t>(picks));
        for (int i = 0; i < picks && pool; ++i) {
            BaseSprite* member = nullptr;
            BaseSprite* recorded = nullptr;
            if (def.targetKind == 3) {
                // One entry, under the caster's own id; an attack is weighed against the target team's taunter,
                // or without one against the caster itself.
                member = help ? nullptr : target->getTauntFollwer();
                if (!member) member = &caster;
                recorded = &caster;
            } else if (!help) {
                // A taunter draws every strike; the ordinary attack meets the enemy facing the caster's slot.
                member = pool->getTauntFollwer();
                if (!member) {
                    member = def.id == kOrdinaryAttack ? pool->getAttackTargetForComm(caster.getPositionId())
                                                       : pool->getAttackTarget(def.order, i);
                }
            } else {
                member = pool->getAttackTarget(def.order, i);
            }
            if (!member || member->IsDeath()) continue;
            const HitValue hit = help ? helpValue(caster, stats, numbers)
                                      : attackValue(caster, stats, *member, numbers, restraintPercent_);
            if (keepLanded_ && !help && hit.effect == kEffectNone) sounds_.push_back(kBlockedSound);
            BaseSprite* struck = recorded ? recorded : member;
            if (queued.ids.size() < QueuedSkill::kSeenTargets && struck->listedAs(struck->getID()))
                queued.targetsSeen[queued.ids.size()] = struck;
            queued.ids.push_back(struck->getID());
            queued.values.push_back(hit.value);
            queued.effects.push_back(hit.effect);
        }
        // A projectile carries its own time; a speed alone only lengthens the delay.
        if (def.flySpeed > 0 && queued.projectile <= 0) {
            queued.delay +=
                Utils::getTwoPointDistance(caster.position, target->position) / static_cast<float>(def.flySpeed);
        }
    }
    int total = 0;
    for (int v : queued.values) total += v;
    if (keepLanded_ && !camp_) shownCasts_.push_back({def.id, caster.getID()});
    if (queued.casterType == kMember && caster.listedAs(queued.casterId)) queued.casterSeen = &caster;
    queue_.push_back(std::move(queued));
    return total;
}

void FightManager::turnOnCaster(BaseSprite& target, BaseSprite& casterTeam, const SkillDef& skill) {
    // A help skill turns nobody: a healed team does not take on its healer.
    if (skill.helps()) return;
    const int teamId = casterTeam.getID(), teamType = casterTeam.getSpriteType();
    if (auto* monster = dynamic_cast<GeneralMonster*>(&target); monster && target.getSpriteType() == kMonsterTeam) {
        // Boxes, escorts and harmless monsters never turn. A monster keeps the foe it fights: struck in turn by a
        // team and by its summon, it would turn at every hit and line up again instead of fighting.
        const int kind = monster->getMonsterType();
        if (kind != 4 && kind != 5 && kind != 6 && !target.getIsEnemy()) setAttackTarget(target, teamId, teamType);
    }
    if (target.getSpriteType() != kPlayerTeam || target.getIsEnemy() || !target.canAttack()) return;
    setAttackTarget(target, teamId, teamType);
    if (&target == player_.get())
        Events::raise(Events::AttackTargetChanged{.targetId = teamId, .targetType = teamType});
}

void FightManager::refreshSkill(float dt) {
    // Hits may queue more skills (inspire) and kill casters, so the landed ones are taken out first and walked after.
    // The waiting ones close up in place, and both lists keep their room from frame to frame, as do the lists of
    // last frame's hits, which the next casts take up.
    for (QueuedSkill& landed : landing_) {
        for (auto* list : {&landed.ids, &landed.values, &landed.effects}) list->clear();
        QueuedSkill& spare = spareHits_.emplace_back();
        spare.ids = std::move(landed.ids);
        spare.values = std::move(landed.values);
        spare.effects = std::move(landed.effects);
    }
    landing_.clear();
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        QueuedSkill& queued = queue_[i];
        queued.elapsed += dt;
        if (queued.elapsed >= queued.delay) {
            landing_.push_back(std::move(queued));
        } else {
            if (i != waiting) queue_[waiting] = std::move(queued);
            ++waiting;
        }
    }
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(waiting), queue_.end());
    for (std::size_t n = 0; n < landing_.size(); ++n) {
        // The hits land on figures all over the field: those of a hit a few on are fetched while this one lands.
        // Only asked for, never read: a figure a hit saw may have gone since.
        if (n + kHitsAhead < landing_.size()) {
            const QueuedSkill& ahead = landing_[n + kHitsAhead];
            for (const BaseSprite* seen : ahead.targetsSeen) {
                if (seen) seen->prefetch();
            }
            if (ahead.casterSeen) ahead.casterSeen->prefetch();
        }
        const QueuedSkill& queued = landing_[n];
        const SkillDef* def = skill(queued.skillId);
        if (!def) continue;
        // A hit whose projectile cannot be made lands at once. Projectiles fly faster in the camp war's battlefield.
        const float bonus = getIsCamp() ? 100.0f : 0;
        if (queued.projectile > 0 && flySkills_.launch(*this, queued, *def, bonus)) continue;
        // What the cast had at hand stands for the lookups until a landed hit changes the registry.
        for (std::size_t i = 0; i < queued.ids.size(); ++i) {
            BaseSprite* seen = i < queued.targetsSeen.size() ? queued.targetsSeen[i] : nullptr;
            BaseSprite* member = seenOrFound(seen, queued.seenAt, queued.ids[i], kMember);
            if (member && !member->IsDeath()) {
                BaseSprite* caster = seenOrFound(queued.casterSeen, queued.seenAt, queued.casterId, queued.casterType);
                skillToTaget(*member, queued.values[i], queued.effects[i], queued.casterId, caster, *def);
                noteLanded(queued.skillId, queued.casterId, queued.ids[i]);
            }
        }
    }
}

void FightManager::skillToTaget(BaseSprite& target, int v, int effect, int casterId, int casterType,
                                const SkillDef& def) {
    if (target.IsDeath()) return;
    skillToTaget(target, v, effect, casterId, getTageSprite(casterId, casterType), def);
}

void FightManager::skillToTaget(BaseSprite& target, int v, int effect, int casterId, BaseSprite* caster,
                                const SkillDef& def) {
    if (target.IsDeath()) return;
    if (camp_) target.addSkillCount(def.id);
    const auto share = [](int amount, float fraction) {
        return static_cast<int>(static_cast<float>(amount) * fraction);
    };
    if (!def.helps()) {
        if (target.is(Status::LightEcho)) {
            target.recovery(share(v, target.valueOf(Status::LightEcho)), 0);
        } else if (target.is(Status::Reflex)) {
            if (caster) caster->hurt(share(v, target.valueOf(Status::Reflex)), 0, target.getID(), true);
        } else if (v > 0) {
            int d = v;
            if (target.is(Status::Shield)) {
                StatusBlock& shield = target.block(Status::Shield);
                const int absorbed = std::min(v, shield.number - shield.second);
                shield.second += absorbed;
                d = v - absorbed;
            }
            // From the incoming value, not from what the shield left.
            if (target.is(Status::ReductionHurt)) d = share(v, target.reductionFactor());
            if (target.is(Status::ManaShield)) {
                const int m = std::min({target.manaShieldToHurt(), target.getMp(), d});
                target.toManaBurning(m);
                target.block(Status::ManaShield).second += m;
                d = static_cast<int>(static_cast<float>(d) -
                                     std::ceil(static_cast<float>(m) * target.block(Status::ManaShield).value));
            }
            if (target.is(Status::SoulLink)) {
                d = soulLinkSprite(target, d, effect, casterId);
            } else {
                target.hurt(d, effect, casterId, true);
            }
            if (target.is(Status::Thorns) && caster)
                caster->hurt(share(d, target.valueOf(Status::Thorns)), 0, target.getID(), true);
            if (target.is(Status::Redemption)) target.replyBlue(share(d, target.valueOf(Status::Redemption)), 0);
            if (target.is(Status::Dedication))
                dedicationSprite(target, static_cast<float>(d) * target.valueOf(Status::Dedication));
            if (target.is(Status::Selfless))
                selflessSprite(target, static_cast<float>(d) * target.valueOf(Status::Selfless));
            if (caster) {
                caster->toSuckblood(d);
                caster->toBlueSmoke(d);
            }
        }
    } else if (v > 0) {
        target.recovery(v, effect);
        if (caster) {
            caster->toSuckblood(v);
            caster->toBlueSmoke(v);
        }
    }
    counterTarget(target, caster);
}

void FightManager::counterTarget(BaseSprite& target, BaseSprite* caster) {
    BaseSprite* casterTeam = caster ? caster->getHoster() : nullptr;
    BaseSprite* targetTeam = target.getHoster();
    if (!casterTeam || !targetTeam || targetTeam == casterTeam || targetTeam->getIsEnemy()) return;
    if (targetTeam->getEnemyId() == casterTeam->getID()) return;
    const auto tellHud = [](const BaseSprite& team) {
        Events::raise(Events::AttackTargetChanged{.targetId = team.getID(), .targetType = team.getSpriteType()});
    };
    if (auto* monster = dynamic_cast<GeneralMonster*>(targetTeam)) {
        // A hit monster team draws the own team onto it, unless it is a box, an escort or harmless.
        const int kind = monster->getMonsterType();
        if (!player_ || !player_->canAttack() || kind == 4 || kind == 5 || kind == 6) return;
        setAttackTarget(*player_, monster->getID(), monster->getSpriteType());
        tellHud(*monster);
    } else if (targetTeam == player_.get()) {
        if (!player_->canAttack()) return;
        setAttackTarget(*player_, casterTeam->getID(), casterTeam->getSpriteType());
        tellHud(*casterTeam);
    } else {
        setAttackTarget(*targetTeam, casterTeam->getID(), casterTeam->getSpriteType());
    }
}

int FightManager::soulLinkSprite(BaseSprite& target, int d, int effect, int casterId) {
    BaseSprite* team = target.getHoster();
    if (!team || team->members().empty()) return d;
    const int n = static_cast<int>(team->members().size());
    const int share = static_cast<int>(std::ceil(static_cast<float>(d) / static_cast<float>(n)));
    for (int i = 0; i < n; ++i) {
        if (BaseSprite* member = team->getAttackTarget(1, i))
            member->hurt(share, member == &target ? effect : 0, casterId, true);
    }
    return share;
}

void FightManager::dedicationSprite(BaseSprite& target, float amount) {
    BaseSprite* team = target.getHoster();
    if (!team || team->members().empty()) return;
    const float n = static_cast<float>(team->members().size());
    const std::vector<BaseSprite*> members = team->members();
    for (BaseSprite* member : members) member->recovery(static_cast<int>(std::ceil(amount / n)), 0);
}

void FightManager::selflessSprite(BaseSprite& target, float amount) {
    BaseSprite* team = target.getHoster();
    if (!team || team->members().empty()) return;
    const float n = static_cast<float>(team->members().size());
    const std::vector<BaseSprite*> members = team->members();
    for (BaseSprite* member : members) member->replyBlue(static_cast<int>(std::ceil(amount / n)), 0);
}

void FightManager::burstShield(BaseSprite& owner) {
    BaseSprite* team = owner.getHoster();
    if (!team || !team->alive()) return;
    BaseSprite* enemy = team->getEnemy();
    if (!enemy) return;
    const StatusBlock& shield = owner.block(Status::Shield);
    const int n = std::min(shield.third, static_cast<int>(enemy->members().size()));
    if (n <= 0) return;
    const int damage = static_cast<int>(std::ceil(static_cast<float>(shield.number) / static_cast<float>(n)));
    for (int i = 0; i < n; ++i) {
        if (BaseSprite* member = enemy->getAttackTarget(shield.fourth, i)) member->hurt(damage, 0, owner.getID(), true);
    }
}

void FightManager::activeSkill(int skillId, int casterId, std::vector<int> ids, std::vector<int> values,
                               std::vector<int> effects) {
    const SkillDef* def = skill(skillId);
    BaseSprite* caster = findMember(casterId);
    if (!def || !caster) return;
    QueuedSkill queued;
    queued.skillId = skillId;
    queued.casterId = casterId;
    queued.delay = static_cast<float>(def->lagMs) / 1000.0f;
    queued.projectile = projectileOf(*def, *caster);
    const std::size_t n = std::min({ids.size(), values.size(), effects.size()});
    ids.resize(n), values.resize(n), effects.resize(n);
    if (def->flySpeed > 0 && queued.projectile <= 0 && n > 0) {
        if (BaseSprite* first = findMember(ids[0])) {
            queued.delay +=
                Utils::getTwoPointDistance(caster->position, first->position) / static_cast<float>(def->flySpeed);
        }
    }
    queued.ids = std::move(ids);
    queued.values = std::move(values);
    queued.effects = std::move(effects);
    if (keepLanded_ && !camp_) shownCasts_.push_back({skillId, casterId});
    queue_.push_back(std::move(queued));
}

void FightManager::activeSkill(const ::PvpUseSkillData& use) {
    BaseSprite* caster = findMember(use.getFollowerId());
    if (!caster || caster->IsDeath()) return;
    if (player_ && caster->getHoster() == player_.get()) {
        Events::raise(Events::PvpSkillUpdate{.skillId = static_cast<float>(use.getSkillId())});
    }
    const std::size_t entries = std::min(static_cast<std::size_t>(std::max(use.getLen(), 0)), use.targets.size());
    for (std::size_t e = 0; e < entries; ++e) {
        const std::vector<int>& ids = use.targets[e].values;
        activeSkill(use.getSkillId(), use.getFollowerId(), ids, std::vector<int>(ids.size(), 0),
                    std::vector<int>(ids.size(), 0));
    }
}

}  // namespace world
