// The fight's registry: figures enter by id from their pools, are found by id and sprite type, and leave again.
#include "game/core/events/event_payloads.h"
#include "game/world/combat/fight_manager.h"

#include <algorithm>
#include <utility>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/legion.h"
#include "game/protocol/packet.h"

namespace world {

// Ownership passes to the caller as a raw pointer, so each caller wraps it in a unique_ptr at
// once. An empty pool gives null, and the caller then makes a new sprite.
template <class T>
T* FightManager::takeFromPool(std::vector<std::unique_ptr<T>>& pool) {
    if (pool.empty()) return nullptr;
    // The oldest spare first.
    T* sprite = pool.front().release();
    // The slot holds only a null pointer after the release, so erasing it destroys no sprite.
    pool.erase(pool.begin());
    return sprite;
}

// Moves the sprite out of its dictionary and strikes it from the team lists in one step. The
// caller becomes the owner and decides its fate: toPool keeps it for reuse, dropTeam destroys it.
// An unknown id gives null and leaves the team lists untouched.
template <class T>
std::unique_ptr<T> FightManager::takeOut(OrderedMap<int, std::unique_ptr<T>>& sprites, int id) {
    auto* entry = sprites.find(id);
    if (!entry) return nullptr;
    // The sprite is moved out before the erase, which would otherwise destroy it together with its
    // entry.
    std::unique_ptr<T> sprite = std::move(*entry);
    sprites.erase(id);
    unregisterTeam(id);
    return sprite;
}

// The sprite must not be null. Only its visibility changes here: it keeps its id in the pool,
// which is how removeMonster can still find a spare by id, and enterTeam or takeFollower calls
// reborn when it is taken again.
template <class T>
void FightManager::toPool(std::unique_ptr<T> sprite, std::vector<std::unique_ptr<T>>& pool) {
    // A spare is never seen.
    sprite->setVisible(false);
    pool.push_back(std::move(sprite));
}

// Takes ownership, so the team is destroyed on return. The members are removed before that, while
// the pointer they are matched against still names a living sprite, and they go to followerPool_.
void FightManager::dropTeam(std::unique_ptr<BaseSprite> team) {
    // Its members leave with it, so that no figure fights on for a team that is gone.
    for (Follower* member : followers()) {
        if (member->getHoster() == team.get()) removeFollower(member->getID());
    }
}

// The id must be set beforehand, since it is the key in teamIndex_. A team is its own team, hence
// the pointer to itself.
void FightManager::registerTeam(BaseSprite& team) {
    touchRegistry();
    team.fight = this;
    team.team = &team;
    team.setSkillBook(&book_);
    // An id already in the index is not pushed again, so registering the same sprite twice leaves
    // one entry in teams_.
    if (!teamIndex_.count(team.getID())) teams_.push_back(&team);
    teamIndex_[team.getID()] = &team;
}

void FightManager::unregisterTeam(int id) {
    touchRegistry();
    const auto it = teamIndex_.find(id);
    if (it == teamIndex_.end()) return;
    // The pointer to strike from teams_ is read from the index entry, so that entry has to be
    // erased last.
    std::erase(teams_, it->second);
    teamIndex_.erase(it);
}

// A sprite already present under the id is returned as it stands, without a reborn. Otherwise a
// spare or a new sprite is reset, given its id, stored and only then registered, because
// registerTeam reads the id.
template <class T>
T* FightManager::enterTeam(OrderedMap<int, std::unique_ptr<T>>& sprites, std::vector<std::unique_ptr<T>>& pool,
                           int id) {
    if (auto* present = sprites.find(id)) return present->get();
    std::unique_ptr<T> sprite(takeFromPool(pool));
    if (!sprite) sprite = std::make_unique<T>();
    sprite->reborn();
    sprite->setID(id);
    T* entered = sprites.insert(id, std::move(sprite)).get();
    registerTeam(*entered);
    return entered;
}

GeneralMonster* FightManager::getMonster(int id) {
    // Leaving early here means the sprite type is set on entry only, not on every lookup.
    if (GeneralMonster* present = getCurrentMonster(id)) return present;
    GeneralMonster* monster = enterTeam(monsters_, monsterPool_, id);
    // The pool is shared with the summons: a sprite takes the type of the dictionary it enters.
    monster->setSpriteType(kMonsterTeam);
    return monster;
}

GeneralMonster* FightManager::getMonsterCalledOut(int id) {
    if (GeneralMonster* present = getCurrentMonsterCalledOut(id)) return present;
    GeneralMonster* summon = enterTeam(calledOut_, monsterPool_, id);
    summon->setSpriteType(kSummonA);
    // A spare was hidden by toPool, so a summon has to be shown again.
    summon->setVisible(true);
    return summon;
}

OtherPlayer* FightManager::getOtherPlayer(int id) {
    return enterTeam(otherPlayers_, otherPlayerPool_, id);
}

OtherPlayer* FightManager::addOtherPlayer(std::unique_ptr<OtherPlayer> player) {
    if (!player) return nullptr;
    // The id is read before the move, after which player is null.
    const int id = player->getID();
    // A player announced twice stays as it came the first time.
    if (auto* present = otherPlayers_.find(id)) return present->get();
    OtherPlayer* sprite = otherPlayers_.insert(id, std::move(player)).get();
    registerTeam(*sprite);
    return sprite;
}

// Id 0 asks for a fresh number: with followerCounter_ at 7, the follower becomes 8. A follower
// already present is returned unchanged and keeps its own tap callback; the one passed in is
// discarded.
Follower* FightManager::takeFollower(int id, std::function<void(BaseSprite*)> tap) {
    if (id == 0) id = ++followerCounter_;
    if (auto* present = followers_.find(id)) return present->get();
    std::unique_ptr<Follower> follower(takeFromPool(followerPool_));
    if (!follower) follower = std::make_unique<Follower>();
    follower->reborn();
    // A spare answers a tap as the way it is taken now says, not as it did before.
    follower->touchCallback = std::move(tap);
    follower->setVisible(true);
    follower->setID(id);
    follower->team = nullptr;
    follower->fight = this;
    follower->setSkillBook(&book_);
    touchRegistry();
    follower->listed = true;
    follower->listedId = id;
    return followers_.insert(id, std::move(follower)).get();
}

Follower* FightManager::getFollower(int id) {
    // A tap on a fighter reaches the fight through the view that draws it.
    return takeFollower(id, nullptr);
}

Follower* FightManager::getMainPlayerWalk(int id) {
    // The callback captures this manager, so it may be called only while the manager lives.
    return takeFollower(id, [this](BaseSprite* sprite) { clickPlayerSpriteCallBack(sprite); });
}

void FightManager::clickPlayerSpriteCallBack(BaseSprite* sprite) {
    const auto* walker = dynamic_cast<const Follower*>(sprite);
    // The cast gives null for a null sprite as well as for one that is no Follower, and nothing is
    // sent then.
    if (!walker) return;
    Packets::CGPlayerMessage request;
    request.characterId = walker->getMainCharacterId();
    Packets::send(request);
}

// Creates the own player on the first call. It lives in player_, apart from otherPlayers_, and is
// not entered in the team lists here.
MyPlayer* FightManager::getCurrentPlayer() {
    if (!player_) {
        player_ = std::make_unique<MyPlayer>();
        player_->side = 0;
        player_->fight = this;
        player_->setSkillBook(&book_);
    }
    return player_.get();
}

// Looks up without creating. The own player is tested first, so it wins if another player has the
// same id.
BaseSprite* FightManager::getCurrentPlayer(int id) const {
    if (player_ && player_->getID() == id) return player_.get();
    const auto* other = otherPlayers_.find(id);
    return other ? other->get() : nullptr;
}

GeneralMonster* FightManager::getCurrentMonster(int id) const {
    const auto* monster = monsters_.find(id);
    return monster ? monster->get() : nullptr;
}

GeneralMonster* FightManager::getCurrentMonsterCalledOut(int id) const {
    const auto* monster = calledOut_.find(id);
    return monster ? monster->get() : nullptr;
}

Follower* FightManager::getCurrentFollower(int id) const {
    const auto* follower = followers_.find(id);
    return follower ? follower->get() : nullptr;
}

// Lists otherPlayers_ only; the own player is not among them.
std::vector<BaseSprite*> FightManager::getCurrentPlayers() const {
    std::vector<BaseSprite*> players;
    otherPlayers_.forEach([&](int, const std::unique_ptr<OtherPlayer>& p) { players.push_back(p.get()); });
    return players;
}

std::vector<GeneralMonster*> FightManager::getCurrentMonsters() const {
    std::vector<GeneralMonster*> monsters;
    monsters_.forEach([&](int, const std::unique_ptr<GeneralMonster>& m) { monsters.push_back(m.get()); });
    return monsters;
}

OtherPlayer* FightManager::getCurrentOtherPlayer() const {
    const int* first = otherPlayers_.firstKey();
    // The key has just come from the dictionary, so the find cannot miss.
    return first ? otherPlayers_.find(*first)->get() : nullptr;
}

GeneralMonster* FightManager::getNPC() const {
    for (GeneralMonster* monster : getCurrentMonsters()) {
        if (monster->getMonsterType() == 5 && !monster->IsDeath()) return monster;
    }
    return nullptr;
}

BaseSprite* FightManager::getTageSprite(int id, int type) const {
    switch (type) {
        case kPlayerTeam: return getCurrentPlayer(id);
        case kMonsterTeam:
        case kSummonA:
        case kSummonB:
            // All three types search both dictionaries, monsters_ first, so a summon is also found
            // when asked for as kMonsterTeam.
            if (GeneralMonster* monster = getCurrentMonster(id)) return monster;
            return getCurrentMonsterCalledOut(id);
        case kMember: return getCurrentFollower(id);
        default: return nullptr;
    }
}

// Passes on three types only. Both summon types give null here, though getTageSprite would resolve
// them.
BaseSprite* FightManager::getHoster(int id, int type) const {
    return type == kPlayerTeam || type == kMonsterTeam || type == kMember ? getTageSprite(id, type) : nullptr;
}

// Collects further targets beside the main one, whose id is left out. They come in dictionary
// order, not by distance, and a monster exactly at the radius is excluded.
std::vector<GeneralMonster*> FightManager::getOtherTagetEnemys(int id, engine::Vec2 point, float radius,
                                                               int count) const {
    std::vector<GeneralMonster*> found;
    for (GeneralMonster* monster : getCurrentMonsters()) {
        // The count includes the main target: 3 allows two others, 1 allows none. The cast keeps
        // the comparison signed, so that a count of 0, giving -1, also stops at once.
        if (static_cast<int>(found.size()) >= count - 1) break;
        if (monster->getID() == id || Utils::getTwoPointDistance(point, monster->position) >= radius) continue;
        found.push_back(monster);
    }
    return found;
}

std::vector<int> FightManager::getOtherPlayerIDs() const {
    return otherPlayers_.keys();
}

void FightManager::removeFollower(int id) {
    auto* entry = followers_.find(id);
    if (!entry) return;
    std::unique_ptr<Follower> follower = std::move(*entry);
    followers_.erase(id);
    follower->listed = false;
    ++removals_;
    touchRegistry();
    // Its team forgets a member that leaves standing. One that fell has already left the members when its dying
    // ended, and keeps its place in the team's order, which counts the whole line-up and brings it back there.
    if (BaseSprite* host = follower->getHoster(); host && host != follower.get() && host->memberById(id))
        host->removeFollwerForId(id);
    // Pooling comes last because the steps above still use the follower.
    toPool(std::move(follower), followerPool_);
}

void FightManager::removeSprite(int id, int type) {
    // A figure whose dying ends inside the step leaves once the step's deaths are all ended.
    if (endingDeaths_) {
        removing_.emplace_back(id, type);
        return;
    }
    switch (type) {
        case kPlayerTeam:
            if (auto player = takeOut(otherPlayers_, id)) toPool(std::move(player), otherPlayerPool_);
            break;
        case kMonsterTeam:
            if (GeneralMonster* monster = getCurrentMonster(id)) {
                // This runs while the monster is still registered, since its id and position are
                // needed for the goods.
                monsterFallsOut(*monster);
                // The woken monster's arrival may have changed the registry.
                if (auto gone = takeOut(monsters_, id)) toPool(std::move(gone), monsterPool_);
            }
            break;
        case kMember: removeFollower(id); break;
        case kSummonA:
        case kSummonB:
            // A summon leaves without monsterFallsOut, so it drops no goods and wakes no monster.
            if (auto summon = takeOut(calledOut_, id)) toPool(std::move(summon), monsterPool_);
            break;
        default: break;
    }
}

void FightManager::monsterFallsOut(GeneralMonster& monster) {
    // While the server runs the fight, it alone hands out goods and wakes monsters.
    const DataManager* data = DataManager::getInstance();
    if (monster.dropped || (data && data->getIsPVP())) return;
    // Set before the goods and the event, so that a second removal reached from either of them
    // does not drop again.
    monster.dropped = true;
    monsterDropGoods(monster.getID(), monster.position);
    if (monster.getTriggerMonsterID() <= 0) return;
    // The monster it wakes comes where the team was bound, or where it stands when it never walked.
    const engine::Vec2 target = monster.getTargetPoint();
    // A target of (0, 0) counts as none: a monster at (300, 120) then passes on its own position,
    // while a target of (0, 40) is used.
    const engine::Vec2 at = target.x != 0 || target.y != 0 ? target : monster.position;
    Events::raise(Events::MonsterTrigger{.monsterId = monster.getTriggerMonsterID(), .x = at.x, .y = at.y});
}

// Sends a team away together with its members but without goods. It happens at once, or waits in
// the queue while deaths are being ended.
void FightManager::letGo(int id, int type) {
    lettingGo_.emplace_back(id, type);
    if (!endingDeaths_) releaseLetGo();
}

void FightManager::releaseLetGo() {
    // Each queue is swapped for an empty one first, so entries added during the loop wait for the
    // next call. Removals go first: a monster in both queues drops its goods here, and the second
    // loop no longer finds it.
    for (const auto& [id, type] : std::exchange(removing_, {})) removeSprite(id, type);
    for (const auto& [id, type] : std::exchange(lettingGo_, {})) {
        BaseSprite* team = getTageSprite(id, type);
        // Followers and the own player are never let go this way.
        if (!team || type == kMember || team == player_.get()) continue;
        for (Follower* member : followers()) {
            if (member->getHoster() == team) removeFollower(member->getID());
        }
        if (type == kPlayerTeam) {
            if (auto player = takeOut(otherPlayers_, id)) toPool(std::move(player), otherPlayerPool_);
        } else if (auto monster = takeOut(monsters_, id)) {
            toPool(std::move(monster), monsterPool_);
        } else if (auto summon = takeOut(calledOut_, id)) {
            toPool(std::move(summon), monsterPool_);
        }
    }
}

void FightManager::removeMonster(int id) {
    // A negative id names a monster the scene made for itself: its spare sprite goes too.
    if (id < 0) {
        for (auto it = monsterPool_.begin(); it != monsterPool_.end();) {
            if ((*it)->getID() != id) {
                ++it;
                continue;
            }
            std::unique_ptr<GeneralMonster> spare = std::move(*it);
            // The erase returns the next position, so the iterator is not advanced again. Members
            // freed by dropTeam go to followerPool_, not into the pool being walked.
            it = monsterPool_.erase(it);
            dropTeam(std::move(spare));
        }
    }
    // The living monster is destroyed instead of pooled, and drops no goods.
    if (auto monster = takeOut(monsters_, id)) dropTeam(std::move(monster));
}

void FightManager::removeAllMonster() {
    for (int id : monsters_.keys()) dropTeam(takeOut(monsters_, id));
}

void FightManager::removeAllMonsterCache() {
    // The spares are moved to a local list, so monsterPool_ is already empty while they are
    // dropped.
    std::vector<std::unique_ptr<GeneralMonster>> spares = std::move(monsterPool_);
    monsterPool_.clear();
    for (auto& spare : spares) dropTeam(std::move(spare));
}

// Destroys the player and removes its members, whereas removeSprite keeps the sprite as a spare.
void FightManager::removeOtherPlayer(int id) {
    if (auto player = takeOut(otherPlayers_, id)) dropTeam(std::move(player));
}

void FightManager::removeAllOtherPlayer() {
    for (int id : otherPlayers_.keys()) removeOtherPlayer(id);
}

// Summons in calledOut_, the own player and the spare players stay. Monsters removed here are not
// pooled, so the monster cache emptied first is not refilled by the next step.
void FightManager::clean() {
    removeAllMonsterCache();
    removeAllMonster();
    removeAllOtherPlayer();
}

}  // namespace world
