// The fight simulation: the registry of every figure on the map, and the combat step in which teams find targets,
// walk into range, cast their skills, and queued hits land after their delay.
// Same seed and inputs give the same fight: everything is walked in insertion order and drawn from one generator.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/tables/rows_heroes.h"
#include "game/world/combat/formulas.h"
#include "game/world/combat/team_cells.h"
#include "game/world/effects/fly_skills.h"
#include "game/world/effects/special_effects_manager.h"
#include "game/world/figures/base_sprite.h"
#include "game/world/figures/follower.h"
#include "game/world/figures/general_monster.h"
#include "game/world/figures/player.h"
#include "game/world/map/route_book.h"

class PvpUseSkillData;

namespace world {

// A hit waiting for its delay or projectile: the parallel target arrays of one cast on one team.
struct QueuedSkill {
    int skillId = 0;
    int casterId = 0;
    int casterType = kMember;
    float delay = 0;
    float elapsed = 0;
    int projectile = -1;  // the resource that flies to each target; none at or below 0
    std::vector<int> ids;
    std::vector<int> values;
    std::vector<int> effects;
    // The caster and the first targets as the cast had them at hand, at this registry stamp: while the stamp holds
    // they are what a lookup of their ids would answer. Null where the figure at hand was not the one listed there;
    // targets past the first five, a whole team, are looked up. Kept in place, so that a cast allocates nothing more.
    static constexpr std::size_t kSeenTargets = 5;
    unsigned seenAt = 0;
    BaseSprite* casterSeen = nullptr;
    std::array<BaseSprite*, kSeenTargets> targetsSeen{};
};

class FightManager {
public:
    FightManager();
    ~FightManager();
    FightManager(const FightManager&) = delete;
    FightManager& operator=(const FightManager&) = delete;
    static FightManager& getInstance();
    // At shutdown: the registry, the own team and the skill book are let go.
    static void purgeSharedFightManager();

    void addSkill(SkillDef skill) { book_.add(std::move(skill)); }
    // A member's skill by the book: active (trigger type 1) or passive; false when the skill is unknown.
    bool fileSkill(BaseSprite& member, int skillId, int grade) const;
    void addEffect(const T_SKILL_EFFECT& row) { effects_[row.id] = row; }
    const SkillDef* skill(int id) const { return book_.find(id); }
    const SkillBook& skillBook() const { return book_; }
    // Takes a skill, its grade's numbers and its effect rows from the static database; false without the rows.
    bool loadSkill(int skillId, int grade);
    const T_SKILL_EFFECT* effect(int id) const;
    // A loaded effect row, else the static database's.
    const T_SKILL_EFFECT* anyEffect(int id) const;
    // A one-shot effect on the world's map at a point in map pixels; nothing while the fight is off the map.
    void playMapEffect(int animationId, engine::Vec2 point) const;

    // The registry. Sprites are taken from their pool before new ones are made, and come back blank.
    GeneralMonster* getMonster(int id);
    GeneralMonster* getMonsterCalledOut(int id);
    OtherPlayer* getOtherPlayer(int id);
    // A team made elsewhere enters under its own id; one already there stays and the newcomer is let go.
    OtherPlayer* addOtherPlayer(std::unique_ptr<OtherPlayer> player);
    // Id 0 takes the next of 900001, 900002, ...
    Follower* getFollower(int id);
    // The same, for the walking figures of the town: a tap on one asks the server about its player.
    Follower* getMainPlayerWalk(int id);
    void clickPlayerSpriteCallBack(BaseSprite* sprite);
    MyPlayer* getCurrentPlayer();
    BaseSprite* getCurrentPlayer(int id) const;
    MyPlayer* getCurrentPlayerIfAny() const { return player_.get(); }
    GeneralMonster* getCurrentMonster(int id) const;
    GeneralMonster* getCurrentMonsterCalledOut(int id) const;
    Follower* getCurrentFollower(int id) const;
    std::vector<BaseSprite*> getCurrentPlayers() const;
    std::vector<GeneralMonster*> getCurrentMonsters() const;
    OtherPlayer* getCurrentOtherPlayer() const;
    // The arena's opponent: the first other player.
    OtherPlayer* getOtherPlayerArena() const { return getCurrentOtherPlayer(); }
    std::vector<int> getOtherPlayerIDs() const;
    // The first living escort (kind 5).
    GeneralMonster* getNPC() const;
    // Type 1 the own team or another player, 2, 5 and 6 a monster or a summon, 4 a member; null when gone.
    BaseSprite* getTageSprite(int id, int type) const;
    // The same for the types that host members (1, 2 and 4); null for a summon's.
    BaseSprite* getHoster(int id, int type) const;
    // Up to count - 1 monster teams nearer the point than the radius, never the one of the id, in the order they came.
    std::vector<GeneralMonster*> getOtherTagetEnemys(int id, engine::Vec2 point, float radius, int count) const;
    // Back to its pool, hidden; a monster first offers its drops and wakes the monster it triggers. While the fallen
    // are ending their dying, once they all have.
    void removeSprite(int id, int type);
    void removeFollower(int id);
    // A fallen team that nobody will revive goes back to its pool with its members, without dropping anything
    // again: at once, or, while the fallen are ending their dying, once they all have, so that the team raised in
    // its place in the meantime never takes up a sprite whose death is still being told.
    void letGo(int id, int type);
    // These take teams off for good: they are not kept as spares, and their members go back to their pool. A
    // negative monster id also takes that monster's spare.
    void removeMonster(int id);
    void removeAllMonster();
    void removeOtherPlayer(int id);
    void removeAllOtherPlayer();
    // The spare monsters.
    void removeAllMonsterCache();
    // The spare monsters, the monsters and the other players.
    void clean();
    int getNewMosterCalledOutId() { return calledOutCounter_++; }
    // The summons a figure called end; a new call replaces them, as a status replaces its earlier self.
    void endSummonsOf(int casterId, int casterType);

    // The team of an id; one already present is returned unchanged. The first player team is the own one.
    BaseSprite& addTeam(int id, int spriteType, int side, engine::Vec2 anchor);
    // A member standing at its formation slot; it takes the ordinary attack and the given active skills.
    Follower& addMember(BaseSprite& team, int id, int slot, std::vector<int> skillIds);
    // Every member in the registry, in the order it entered.
    std::vector<Follower*> followers() const;
    // Every team sprite in the order it entered.
    const std::vector<BaseSprite*>& teams() const { return teams_; }
    BaseSprite* teamById(int id) const;
    BaseSprite* findMember(int id) const;
    // Where the member of a slot stands when its team's anchor is at the team sprite: the formation place for the
    // leader's facing, or, before there is a leader, for the way its side faces.
    engine::Vec2 slotPoint(const BaseSprite& team, int slot) const;
    // Puts a team down at an anchor with every member standing at its place, as it enters the field.
    void placeTeam(BaseSprite& team, engine::Vec2 anchor);
    // With a grid, members walk their routes around what blocks them; without one, straight to their goals.
    void setWalkGrid(const WalkGrid* grid) {
        grid_ = grid;
        walks_.attach(grid);
    }
    // The members' routes: the world map's when this is the world's fight on it, else the fight's own.
    RouteBook& walks();
    engine::Size mapSize() const;
    void setRestraintPercent(float percent) { restraintPercent_ = percent; }
    // Empties the registry, the pools and the queue; the own team is given up but kept until the next reset.
    void reinitAI();

    // One frame: statuses, targets, movement, casts, then the queued hits.
    void updateAI(float dt);
    // The side whose teams alone still live; -1 while more than one side lives, and when none does.
    int winnerSide() const;
    // At most one side still stands.
    bool fightOver() const;
    const std::vector<QueuedSkill>& queued() const { return queue_; }

    // The own team is registered and stands. Without one the step waits, unless the field fights without it.
    bool isExistedMainPlayer() const;
    void setWithoutOwnTeam(bool without) { withoutOwnTeam_ = without; }
    // The step puts the map's view on the own team; a fight emptied for the next scene stops doing so.
    void setFollowOwnTeam(bool follow) { followOwnTeam_ = follow; }
    // Line-up: the members take their places around the team's anchor facing dir (-1: its target, or the way it
    // goes); once they stand, the formation step walks them to their places around the point.
    void LinedUpWalkFollower(BaseSprite& team, engine::Vec2 point, int dir);
    void LinedUpWalkFollower1(BaseSprite& team, engine::Vec2 point);
    void LinedUpAttackFollower(BaseSprite& team, engine::Vec2 point);
    void formationFollower2(BaseSprite& team, engine::Vec2 point, int dir);
    // The same, facing from the team's anchor towards the point.
    void formationFollower(BaseSprite& team, engine::Vec2 point);
    // The server moved another player: its team walks in formation to the net cell its path ends on. False when
    // there is no such team standing, or no grid to place the cell on.
    bool netOtherPlayerWalk(int id, engine::Vec2 netCell);
    void stopFollower(BaseSprite& member);
    // On the shared map, tells the server the own team's route once it has been lined up.
    void synchroMyPlayerPath();
    // A swipe on the battle map: the team charges along the vector.
    void SlidingScreen(engine::Vec2 vector, BaseSprite& team);
    int getWanderDirection() const { return wanderDirection_; }
    // A tap on a figure: in a fight the own team takes on its team; otherwise it speaks.
    void clickSpriteCallBack(BaseSprite* sprite);
    // Back from more than 300 s in the background counts as a lost link.
    void setEnterBackground(bool background);
    // Up to count more teams within the radius of the point, never the caster's team or the primary target.
    std::vector<BaseSprite*> selectAttackTage(engine::Vec2 point, float radius, int count, const BaseSprite& casterTeam,
                                              const BaseSprite* primary, bool help) const;
    std::vector<BaseSprite*> selectReplyTage(engine::Vec2 point, float radius, int count, const BaseSprite& casterTeam,
                                             const BaseSprite* primary) const;
    bool getVibration() const { return vibration_; }
    void setVibration(bool on) { vibration_ = on; }
    bool getAnolog() const { return analog_; }
    void setAnolog(bool on) { analog_ = on; }
    float getAutomaticRecoveryTime() const { return recoveryTime_; }
    void setAutomaticRecoveryTime(float t) { recoveryTime_ = t; }
    int getRefreshMonsterNum() const { return refreshMonsterNum_; }
    void setRefreshMonsterNum(int n) { refreshMonsterNum_ = n; }

    // Targeting: the nearest enemy team inside a rectangle (strictly nearer replaces), the target of a monster, and
    // taking a target.
    void searchEnemy(const BaseSprite& searcher, const engine::Rect& rect, int& outId, int& outType) const;
    BaseSprite* choiceMonsterTarget(engine::Vec2 point, const engine::Rect& rect) const;
    void setAttackTarget(BaseSprite& team, int id, int type);
    void EnemyCancel(BaseSprite& team);
    // Every member of every monster team that is not an escort or a summon dies.
    void setMonstersAllDeath();
    // The clock of the tutorial's end runs out: it stops, and the monsters fall.
    void delayForCall(float dt);
    // Seconds from the tutorial's combined skill to the fall of its monsters.
    static constexpr float kTutorialEndSeconds = 2.0f;
    void outCombatMonster(GeneralMonster& monster);
    int getNowMonsterOrder();
    bool getIsSkillName() const { return showSkillName_; }
    void setIsSkillName(bool show) { showSkillName_ = show; }
    bool getIsCamp() const { return camp_; }
    void setIsCamp(bool camp) { camp_ = camp; }

    // A cast by id and sprite type (a member, or a team sprite for its passives), searching for a target when asked.
    int casterSkill(int casterId, int casterType, int skillId, int grade, bool search);
    // Casts a skill of a figure on its team's target (attack) or its own team (help); returns the sum of the values.
    // An attack whose team has no living target looks for one within the skill's reach when asked to search.
    int casterSkill(BaseSprite& caster, int skillId, int grade, bool search = false);
    // A member's cast under its own id, as `casterSkill(id, kMember, ...)` casts it, without the lookup while the
    // registry lists the member under that id.
    int castOwnSkill(BaseSprite& member, int skillId, int grade, bool search);
    // Applies one stored value: light echo, reflection, shield, reduction, mana shield, soul link, thorns and the rest.
    void skillToTaget(BaseSprite& target, int value, int effect, int casterId, int casterType, const SkillDef& skill);
    // The same with the caster already found by its id and type (null when the registry has none).
    void skillToTaget(BaseSprite& target, int value, int effect, int casterId, BaseSprite* caster,
                      const SkillDef& skill);
    // A hit team without a target turns on its attacker: the own team is drawn onto a monster team it can reach.
    void counterTarget(BaseSprite& target, BaseSprite* caster);
    int soulLinkSprite(BaseSprite& target, int damage, int effect, int casterId);
    void dedicationSprite(BaseSprite& target, float amount);
    void selflessSprite(BaseSprite& target, float amount);
    void burstShield(BaseSprite& owner);

    // Effect rows: the members a row reaches, and the handler of its kind for one member.
    void activeSkillEffect(BaseSprite& caster, BaseSprite* target, const T_SKILL_EFFECT& row);
    void addSkillEffect(BaseSprite& member, const T_SKILL_EFFECT& row, BaseSprite& caster);
    static bool isNoImmune(int kind);
    // Every kind an effect row can name to some end, in increasing order.
    static std::vector<int> effectKinds();
    // On the shared map the server reports statuses: they show and go, and set no values.
    void pvpAddEffectExcess(int rowId, int memberId);
    void pvpSubEffectExcess(int rowId, int memberId);
    std::string getChanageValueStr(const BaseSprite& member, const T_SKILL_EFFECT& row) const;

    // Queues a skill with target arrays computed elsewhere; the PvP replay's values are 0.
    void activeSkill(int skillId, int casterId, std::vector<int> ids, std::vector<int> values,
                     std::vector<int> effects);
    // A skill the server says a member used: cast animation, delay and projectiles, no HP change.
    void activeSkill(const ::PvpUseSkillData& use);
    // Offers what a monster leaves behind to whoever shows drops.
    static void monsterDropGoods(int monsterId, engine::Vec2 point);
    // A monster team that falls or leaves offers its goods and, outside PvP, wakes the monster it triggers
    // (event 357); once a team.
    void monsterFallsOut(GeneralMonster& monster);

    int castCount() const { return casts_; }
    // What a lookup by id and sprite type answers stays the same while this does: it changes whenever a sprite
    // enters or leaves the registry, and at a frame that finds the own team changed (another sprite or another id);
    // never 0.
    unsigned registryStamp() const { return lookups_; }
    // A figure the caller had at hand at a registry stamp, or the lookup of its id and type once the stamp moved on.
    BaseSprite* seenOrFound(BaseSprite* seen, unsigned seenAt, int id, int type) const {
        return seen && seenAt == lookups_ ? seen : getTageSprite(id, type);
    }

    // Projectiles in flight, and where they are drawn.
    FlySkills& flySkills() { return flySkills_; }
    // Knock-backs, scatters and charges of a team's members.
    SpecialEffectsManager& specialEffects() { return specialEffects_; }
    const WalkGrid* walkGrid() const { return grid_; }
    // Hits as they land, newest last, for whoever shows their animations; cleared by that reader.
    struct LandedHit {
        int skillId = 0;
        int casterId = 0;
        int targetId = 0;
    };
    std::vector<LandedHit>& landedHits() { return landed_; }
    void noteLanded(int skillId, int casterId, int targetId) {
        if (keepLanded_) landed_.push_back({skillId, casterId, targetId});
    }
    // Casts as they are queued, for whoever plays the caster's animation; none in the camp war, whose crowd casts
    // too often to show each. Kept and cleared as the landed hits are.
    struct ShownCast {
        int skillId = 0;
        int casterId = 0;
    };
    std::vector<ShownCast>& castsToShow() { return shownCasts_; }
    // Nothing is kept while nobody reads them.
    void setKeepLandedHits(bool keep) { keepLanded_ = keep; }
    // The sounds of casts as they are made, for whoever plays them; kept and cleared as the landed hits are.
    std::vector<int>& castSounds() { return sounds_; }
    // The ordinary attack sounds one of these, drawn at every cast on a team.
    static constexpr std::array<int, 7> kOrdinaryAttackSounds = {1001, 1003, 1006, 1010, 1013, 1014, 1019};
    // A skill with effect rows sounds this too.
    static constexpr int kSpellSound = 1001;
    static constexpr int kHelpSound = 1006;     // a healing or helping cast
    static constexpr int kBlockedSound = 1021;  // a strike that a status turned away
    // Every sound that the casts of the members now in the fight can make, each once: the fixed ones and those of
    // their skills.
    std::vector<int> soundsOfCasts() const;

private:
    template <class T>
    T* takeFromPool(std::vector<std::unique_ptr<T>>& pool);
    // The team of an id: the one present, else a spare or a new sprite, blank, in the dictionary and the team list.
    template <class T>
    T* enterTeam(OrderedMap<int, std::unique_ptr<T>>& sprites, std::vector<std::unique_ptr<T>>& pool, int id);
    // Out of its dictionary and the team list; null when the id is not there.
    template <class T>
    std::unique_ptr<T> takeOut(OrderedMap<int, std::unique_ptr<T>>& sprites, int id);
    template <class T>
    static void toPool(std::unique_ptr<T> sprite, std::vector<std::unique_ptr<T>>& pool);
    void dropTeam(std::unique_ptr<BaseSprite> team);
    Follower* takeFollower(int id, std::function<void(BaseSprite*)> tap);
    void registerTeam(BaseSprite& team);
    void unregisterTeam(int id);
    BaseSprite* casterTeamOf(BaseSprite& caster) const;
    // A team's target while it lives; a fallen or vanished one is let go. True when the team keeps one.
    bool keepTarget(BaseSprite& team);
    // A team without a target looks for one, each kind its own way: true when the search found a team.
    bool lookForTarget(BaseSprite& team);
    // A team that no longer stands offers its drops and ends its dying once; true when it has fallen.
    bool endFallenTeam(BaseSprite& team, float dt);
    // What a team's step did: looked for a target and found one, or took its target again to chase it.
    struct Stepped {
        bool searched = false;
        bool found = false;
        bool retargeted = false;
    };
    // Timed: the team's search timer grows as it stands; the caller keeps it otherwise.
    Stepped stepTeam(BaseSprite& team, float dt, bool search, bool timed = true);
    void refreshUI(float dt);
    void endFallen(float dt);
    void endFallenMembersAndTeams(float dt);
    // The map's view follows the own team, when the scene asks for it.
    void moveHorizons(float dt);
    void refreshMainPlayer(float dt);
    void refreshOtherPlayer(float dt);
    void refreshMonster(float dt);
    void refreshCalledOutMonster(float dt);
    // Once the members stand after a line-up, they walk on to their places around the team's target point.
    void formationStep(BaseSprite& team);
    // A team with a target closes in on it in formation and, within six cells, stands and fights.
    // True at the moment it takes the target again, to walk on to where the target now stands.
    bool chase(BaseSprite& team, float dt, bool summoned);
    void wander(GeneralMonster& team, float dt);
    // An escort walks its path point by point, and tells when it has reached the end.
    void walkEscort(GeneralMonster& npc, float dt);
    // The map point of the path point an escort makes for.
    engine::Vec2 npcPathPoint(const GeneralMonster& npc) const;
    // The own team in automatic fight with nobody to fight: to the escort, else on in 64-px steps, turning at the
    // map's edge.
    void wanderOwnTeam();
    // Every team's anchor follows from its leader.
    void followLeaders();
    void setAnchor(BaseSprite& team, engine::Vec2 anchor);
    // A summon's time ends: its members fall.
    static void endSummon(GeneralMonster& summon);
    // A feared member standing in a team runs off to a random point: of the screen, or of its monsters' area.
    void runInFear(Follower& member);
    // This is the world's fight, walking on the loaded map's own grid.
    bool onWorldMap() const;
    void refreshFollower(float dt);
    // Within a step, the teams sorted into squares for the searches; null outside it, where they walk every team.
    const TeamCells* teamCells() const;
    // The resource a queued skill flies to its targets (at or below 0: none).
    static int projectileOf(const SkillDef& skill, const BaseSprite& caster);
    int castOnTeam(BaseSprite& caster, const SkillDef& skill, BaseSprite* target, bool primary);
    // A struck team turns on the caster's team as the skill is cast: a monster team that is not on it yet, and a
    // player team without a target that can strike back.
    void turnOnCaster(BaseSprite& target, BaseSprite& casterTeam, const SkillDef& skill);
    void refreshSkill(float dt);
    // An empty hit for a cast, with the room of one that has landed.
    QueuedSkill takeHit();

    SkillBook book_;
    std::map<int, T_SKILL_EFFECT> effects_;
    OrderedMap<int, std::unique_ptr<GeneralMonster>> monsters_, calledOut_;
    OrderedMap<int, std::unique_ptr<OtherPlayer>> otherPlayers_;
    OrderedMap<int, std::unique_ptr<Follower>> followers_;
    std::unique_ptr<MyPlayer> player_;
    std::unique_ptr<MyPlayer> retiredPlayer_;  // the outgoing scene may still show it
    std::vector<std::unique_ptr<GeneralMonster>> monsterPool_;
    std::vector<std::unique_ptr<OtherPlayer>> otherPlayerPool_;
    std::vector<std::unique_ptr<Follower>> followerPool_;
    std::vector<BaseSprite*> teams_;
    std::map<int, BaseSprite*> teamIndex_;
    mutable TeamCells teamCells_;
    bool stepping_ = false;
    mutable std::vector<int> nearby_;  // the teams around a skill's point
    std::vector<QueuedSkill> queue_;
    std::vector<QueuedSkill> landing_;  // this frame's hits, taken off the queue
    // Hits that have landed, emptied: a cast takes one of them, so that its lists keep their room from cast to cast
    // instead of going back to the heap every frame.
    std::vector<QueuedSkill> spareHits_;
    std::vector<std::vector<int>> spareNumbers_;  // the same for the numbers of the effect rows
    // The step's snapshots of the registries it walks, which keep their room from frame to frame: the ids of the
    // teams of one registry at a time, and the members.
    std::vector<int> teamWalk_;
    std::vector<Follower*> memberWalk_;
    const WalkGrid* grid_ = nullptr;
    RouteBook walks_;
    float restraintPercent_ = 0;
    float recoveryTime_ = 0;
    int casts_ = 0;
    int removals_ = 0;  // members taken off the registry, so that a walk can tell
    bool endingDeaths_ = false;
    // The last end of dying found no member dead and no team fallen, at this count of falls and of the registry.
    bool nobodyFallen_ = false;
    std::pair<unsigned, unsigned> nobodyFallenAt_;
    std::vector<std::pair<int, int>> lettingGo_;  // teams by id and sprite type, while the fallen end their dying
    std::vector<std::pair<int, int>> removing_;   // sprites by id and type, likewise
    void releaseLetGo();
    unsigned stamp_ = 1;
    unsigned roster_ = 0;  // changes with the registry only
    void nextStamp() { stamp_ = stamp_ + 1 == 0 ? 1 : stamp_ + 1; }
    unsigned lookups_ = 1;
    // The own team as the last frame found it: its sprite and its id, which answers lookups without the registry.
    std::pair<const BaseSprite*, int> ownTeamSeen_{nullptr, 0};
    void nextLookups() { lookups_ = lookups_ + 1 == 0 ? 1 : lookups_ + 1; }
    void touchRegistry() {
        ++roster_;
        nextStamp();
        nextLookups();
    }
    // The members in the order they entered, kept between changes of the registry: the walks of every frame read
    // this list instead of the dictionary's nodes.
    const std::vector<Follower*>& memberOrder() const;
    mutable std::vector<Follower*> memberOrder_;
    mutable unsigned memberOrderRoster_ = ~0u;
    int followerCounter_ = 900000;
    int calledOutCounter_ = 9999;
    int currentWave_ = 1;
    bool waveSeen_ = false;
    int refreshMonsterNum_ = -1;
    float monstersFallIn_ = -1;  // seconds; below 0 while nothing is due
    int wanderDirection_ = kRight;
    std::int32_t backgroundTime_ = 0;  // seconds; 0 while in the foreground
    bool showSkillName_ = true;
    FlySkills flySkills_;
    SpecialEffectsManager specialEffects_{*this};
    std::vector<LandedHit> landed_;
    std::vector<ShownCast> shownCasts_;
    std::vector<int> sounds_;
    bool keepLanded_ = false;
    bool camp_ = false;
    bool withoutOwnTeam_ = false;
    bool followOwnTeam_ = false;
    bool vibration_ = false, analog_ = false;
};

}  // namespace world
