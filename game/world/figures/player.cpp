/*
 * Runs the player teams, the own one and those of other players: casts team passives at a near
 * enemy, sorts skills into active and passive, and puts revived heroes back in formation. Heroes
 * are fighters the fight manager already holds; placeHero rebinds one to its record and to this
 * team, and both reviveFollower methods go through it before they tell the base class. A placed
 * hero's skills also join the team's own set, from which updateSkill casts at most one passive a
 * step.
 */
#include "game/world/figures/player.h"

#include "game/core/events/event_ids.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/rank_data.h"
#include "game/data/tables/db_manager.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/follower.h"

namespace world {

Player::Player() {
    setSpriteType(kPlayerTeam);
    team = this;
    state = kStanding;
}

bool Player::initSpriteData() {
    setSearchAttackSize({1280, 720});
    setResourcesLoadComplete(true);
    setState(kStanding);
    return true;
}

// Only state 1 and attacking fall back to standing; a callback that arrives in another state
// changes nothing.
void Player::actionForCallback() {
    if (state == 1 || state == kAttacking) setState(kStanding);
}

void Player::updateSkill(float dt) {
    updataSkillEffectAttribute(dt);
    SkillControl::updateSkill(dt);
    BaseSprite* enemy = getEnemy();
    // The ready list is emptied here too, so passives that came ready without a living enemy are
    // not carried over to the next target.
    if (IsDeath() || !enemy || enemy->IsDeath()) {
        cleanEnemy();
        readyPassives().clear();
        return;
    }
    // Cut to whole cells, so 111 pixels is 6 and in reach, while 112 is 7 and out. Out of reach no
    // passive is tried, yet the ready list is still emptied below.
    const int cells = static_cast<int>(Utils::getTwoPointDistance(position, enemy->position) / 16.0f);
    bool decided = false;
    const std::vector<int> ready = readyPassives();
    for (int id : ready) {
        if (decided || cells > 6) break;
        Skill* skill = passiveSkills().find(id);
        if (!skill) continue;
        std::vector<int>& list = passiveList();
        // A tried passive goes to the back of the list whether or not it casts, so the others get
        // their turn: 1, 2, 3 with 1 tried becomes 2, 3, 1.
        if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) {
            list.erase(it);
            list.push_back(id);
        }
        // The cost is checked only once the chance has passed. The first passive to pass both ends
        // the loop; after a failure the next one is tried, and in either case the tried skill's
        // time is set to 0.
        if (skill->CanPlayForProbability() && skill->CanPlayForConsume(this, true)) {
            decided = true;
            // A silenced team decides all the same, and casts nothing.
            if (getCanSkill()) fight->casterSkill(getID(), kPlayerTeam, id, skill->getGrade(), false);
        }
        skill->setCDTime(0);
    }
    // Holds for a silenced team as well, since the decision is made before the silence test: it
    // uses up its turn without a cast.
    if (decided) {
        setAutomaticSearchTime(0);
        setPassivityCommCD();
    }
    readyPassives().clear();
}

void Player::addSkills(const RefList<SkillData>& skills) {
    DBManager* db = DBManager::getInstance();
    for (const Ref<SkillData>& skill : skills) {
        if (!skill || skill->getLevel() <= 0) continue;
        // The skill book answers first, and the database is queried only when the book has no
        // entry. A skill known to neither is left out.
        const SkillDef* def = skillBook() ? skillBook()->find(skill->getId()) : nullptr;
        const T_SKILL* row = def || !db ? nullptr : db->querySkill(skill->getId());
        if (!def && !row) continue;
        if (def ? def->combine : row->combine == 1) continue;
        if ((def ? def->triggerType : row->triggerType) == 1) {
            addInitiativeSkill(skill->getId(), skill->getLevel());
        } else {
            addPassivitySkill(skill->getId(), skill->getLevel());
        }
    }
}

void Player::endDeath(float dt) {
    BaseSprite::endDeath(dt);
    Events::raise(Events::SpriteDeath{.spriteId = getID(), .spriteType = kPlayerTeam});
}

// Returns null before changing anything when the fight has no fighter for the id or there is no
// hero record. The fighter is reused, not created, so it is bound to the record first and then
// given its host, side and slot.
Follower* Player::placeHero(FollowerData* hero, int memberId, int slot, int heroCount, bool isOther) {
    (void)heroCount;
    BaseSprite* lead = getLeader();
    Follower* follower = fight ? fight->getFollower(memberId) : nullptr;
    if (!follower || !hero) return nullptr;
    follower->initFollower(hero, isOther);
    follower->setHostId(getID());
    follower->setHostType(kPlayerTeam);
    follower->team = this;
    follower->side = side;
    follower->setWalkingSP(!isOther);
    follower->setIsLead(false);
    follower->setPositionId(slot);
    follower->position = fight->slotPoint(*this, slot);
    if (lead) follower->setDirection(lead->getDirection());
    addSkills(hero->getSkills());
    addFollwerForId(follower, kMember, slot, slot);
    return follower;
}

MyPlayer::MyPlayer() {
    setIsMyPlayer(true);
}

void MyPlayer::initPlayer(PlayerData* data, bool) {
    // A null record clears the binding but keeps the id and name, and the sprite data is still set
    // up.
    data_ = data;
    if (data) {
        setID(data->getCharacterId());
        setName(data->getName());
    }
    initSpriteData();
}

void MyPlayer::reviveFollower(int memberId, int hp, int mp, int mode) {
    bool placed = false;
    // A hero comes back only to a team that has its record and still stands by a leader.
    if (data_ && getLeader()) {
        RefList<FollowerData> heroes = heroes_;
        int teamId = 1;
        // With no heroes of its own the team takes those of rank entry -1, and that entry's id
        // then replaces 1 in choosing the formation slot.
        if (heroes.empty()) {
            DataManager* model = DataManager::getInstance();
            if (RankData* rank = model ? model->getRankData(-1) : nullptr) {
                heroes = rank->Followers;
                teamId = rank->getID();
            }
        }
        // A hero comes back casting as the team it rejoins does: in a battle the own heroes cast by themselves.
        const bool castsByItself = getLeader()->getIsOther();
        for (const Ref<FollowerData>& hero : heroes) {
            if (!hero || hero->getFollowerId() != memberId) continue;
            Follower* follower = placeHero(hero.get(), memberId, hero->getIndexId(teamId, false),
                                           static_cast<int>(heroes.size()), castsByItself);
            if (!follower) continue;
            applyRevivalShares(*follower, hp, mp, mode);
            placed = true;
            Events::raise(Events::CE_RE_SKILL_UPDATE);
            break;
        }
    }
    // A placed hero has had its hp and mp applied, so the base class needs only the id; otherwise
    // it gets the values and revives the hero itself.
    if (placed)
        BaseSprite::reviveFollower(memberId);
    else
        BaseSprite::reviveFollower(memberId, hp, mp, mode);
}

OtherPlayer::OtherPlayer() {
    setIsMyPlayer(false);
}

void OtherPlayer::initPlayer(OtherPlayerData* data) {
    data_ = data;
    if (!data) return;
    setID(data->getId());
    setName(data->getName());
    initSpriteData();
    // Must follow initSpriteData, which sets the search size to 1280 x 720 and would overwrite
    // this one.
    setSearchAttackSize({2560, 1440});
}

// Does not touch data_, so a team bound only to a ranking unit has no heroes to place, and
// reviveFollower hands the work to the base class.
void OtherPlayer::initPlayer(PvpRankData* unit) {
    unit_ = unit;
    if (!unit) return;
    setID(unit->getId());
    setName(unit->getName());
    setState(kStanding);
}

void OtherPlayer::actionForCallback() {
    if (state == 1 || state == kAttacking) setState(kStanding);
}

void OtherPlayer::reviveFollower(int memberId, int hp, int mp, int mode) {
    bool placed = false;
    if (data_ && getLeader()) {
        const RefList<FollowerData>& heroes = data_->heroes;
        for (const Ref<FollowerData>& hero : heroes) {
            if (!hero || hero->getFollowerId() != memberId) continue;
            Follower* follower =
                placeHero(hero.get(), memberId, hero->getIndexId(1, false), static_cast<int>(heroes.size()), true);
            if (!follower) continue;
            applyRevivalShares(*follower, hp, mp, mode);
            placed = true;
            // Comes after placeHero, which by then has added the hero and its skills to the team.
            updateCombinationSkill();
        }
    }
    if (placed)
        BaseSprite::reviveFollower(memberId);
    else
        BaseSprite::reviveFollower(memberId, hp, mp, mode);
}

// Drops both bindings, so reviveFollower can place no hero until initPlayer binds a player record
// again. State and team are set after the base call, so that these values are the ones that
// remain.
void OtherPlayer::reborn() {
    BaseSprite::reborn();
    data_ = nullptr;
    unit_ = nullptr;
    touch_ = true;
    state = kStanding;
    team = this;
}

}  // namespace world
