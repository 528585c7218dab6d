// The base of every fighting figure and of the sprites that lead a team of figures: stats, statuses and skills, the
// facing and state its frames follow, the team structure, the current enemy, and how hits and heals land on it.
// The fight never draws: views read these values.
#pragma once

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/data/model/record.h"
#include "game/world/combat/attributes.h"
#include "game/world/combat/status_effects.h"
#include "game/world/figures/ordered_map.h"
#include "game/world/figures/skill.h"

class DataManager;

namespace world {

class FightManager;

enum SpriteType { kPlayerTeam = 1, kMonsterTeam = 2, kMember = 4, kSummonA = 5, kSummonB = 6 };
enum FigureState { kDead = 0, kStanding = 4, kWalking = 5, kAttacking = 6 };
// Facings run clockwise from up; 8 means dead. Facings 5-7 show the frames of 3-1 mirrored.
enum Direction { kUp = 0, kUpRight = 1, kRight = 2, kDownRight = 3, kDown = 4, kDownLeft = 5, kLeft = 6, kUpLeft = 7 };
inline constexpr int kDirectionDead = 8;

// The facing of an angle in degrees (clockwise from +x, 90 down the screen) for art of 2, 4, 5 or 8 facings.
int computeDirection(float angle, int count);

class BaseSprite : public BaseAttribute, public SkillControl, public SkillEffectAttribute {
    // What the step reads of every figure in every frame comes first and together, so that a crowd of figures
    // costs few cache lines each.
    DATA_VALUE(int, PositionId, 0)  // formation slot 0-9
    DATA_VALUE(int, EnemyId, -1)
    DATA_VALUE(int, EnemyType, -1)
    DATA_VALUE(bool, Charge, false)
    DATA_VALUE(bool, BreakUp, false)
    DATA_VALUE(bool, Blink, false)
    DATA_VALUE(int, SpriteType, kMember)
    DATA_VALUE(int, HostId, 0)
    DATA_VALUE(bool, IsFormation, false)
    DATA_VALUE(bool, ISFighting, false)
    DATA_VALUE(float, PursuitTime, 0)
    DATA_VALUE(bool, IsCamp, false)
    DATA_VALUE(bool, ResourcesLoadComplete, false)
    DATA_VALUE(bool, IsOther, false)
    DATA_VALUE(bool, KnockedBack, false)
    DATA_VALUE(float, AutomaticSearchTime, 0)

public:
    int state = kWalking;
    int side = 0;  // teams of one side never fight each other
    int kills = 0;
    int hitsTaken = 0;        // hits of 1 or more that landed, each of which shakes the body
    bool deathEnded = false;  // the fight has run the end of dying
    // The manager of knock-backs, scatters and charges may hold a motion of this figure; it looks its motions up
    // only for the figures marked so.
    bool inMotion = false;
    // Whether the registry holds the figure among its members, and under which id: a member's lookup by id answers
    // this figure exactly when it is listed under that id, so a figure at hand needs no lookup to know it.
    bool listed = false;
    int listedId = 0;
    bool listedAs(int id) const { return listed && listedId == id; }
    engine::Vec2 position;       // map pixels; a team sprite stands at its formation anchor
    BaseSprite* team = nullptr;  // the host team sprite; a team sprite is its own host
    FightManager* fight = nullptr;

private:
    int direction_ = kDown;
    float searchInterval_ = 1.0f;
    float reviveLeft_ = 0;
    float talkLeft_ = 0;
    // The first of the members, kept on the line of the figure's place: every test of a team being alive reads it,
    // and the list itself lies elsewhere.
    BaseSprite* leader_ = nullptr;
    std::vector<BaseSprite*> members_;
    mutable BaseSprite* enemyCache_ = nullptr;
    mutable unsigned enemyStamp_ = 0;  // 0: not remembered

    DATA_VALUE(bool, ShowFigure, true)
    DATA_VALUE(bool, DeathAnimation, true)
    DATA_VALUE(bool, IsFollower, true)
    DATA_VALUE(int, DirectionNumTotal, 4)
    DATA_VALUE(engine::Size, SearchAttackSize, {})
    DATA_VALUE(int, AvatarId, 0)
    DATA_VALUE(int, Quality, 0)
    DATA_VALUE(int, Occupation, 0)
    DATA_VALUE(int, StartGrade, 0)
    DATA_VALUE(int, IconID, 0)
    DATA_VALUE(int, CharacterSetupId, 0)
    DATA_VALUE(int, HostType, 0)
    DATA_VALUE(engine::Vec2, TargetPoint, {})
    DATA_VALUE(int, CampSkillCount, 0)
    DATA_VALUE(bool, IsReset, false)
    DATA_VALUE(int, HurtHp, 0)    // fixed damage taken
    DATA_VALUE(int, AttackHp, 0)  // ten-thousandths of the target's total HP
    DATA_VALUE(engine::Vec2, DeathPoint, {})
    DATA_VALUE(int, ScriptMonsterFollowerId, 0)
    DATA_VALUE(bool, IsLead, false)
    DATA_VALUE(int, AttributeType, 0)
    DATA_VALUE(int, HurtValueAll, 0)
    DATA_VALUE(bool, Visible, true)
    DATA_VALUE(float, Scale, 1.0f)
    DATA_VALUE(bool, VisibleTop, true)        // name and HP bar above the head; a hero hides them
    DATA_VALUE(bool, WalkingOwnSide, false)   // the ring under the feet: own side or the other
    DATA_VALUE(bool, IsActionOpacity, false)  // stands under cover: drawn translucent

public:
    BaseSprite() = default;
    BaseSprite(const BaseSprite&) = delete;
    BaseSprite& operator=(const BaseSprite&) = delete;
    ~BaseSprite() override = default;

    int getStrength() const override;
    int getIntelligence() const override;
    int getAgility() const override;
    int getStamina() const override;
    int getTotalHp() const override;
    int getTotalMp() const override;
    int getAttackSpeed() const override;
    int getMoveSpeed() const override;

    // Frames, facing and state.
    virtual bool initSpriteData() { return true; }
    int getState() const { return state; }
    void setState(int s);
    int getDirection() const { return direction_; }
    void setDirection(int d);
    void setDirection(engine::Vec2 from, engine::Vec2 to);
    int getDirection(engine::Vec2 vector) const;
    // The facing whose frames show, and whether they are mirrored.
    int frameDirection() const { return direction_ >= 5 && direction_ <= 7 ? 8 - direction_ : direction_; }
    bool frameMirrored() const { return direction_ >= 5 && direction_ <= 7; }
    // Faces towards the point and stands there at once; false when already there.
    bool setWalk(engine::Vec2 point);
    // A team under cover is drawn translucent, as its members are.
    void setPlayerOpacity(bool dim) { setIsActionOpacity(dim); }
    void showTop() { setVisibleTop(true); }
    void hideTop() { setVisibleTop(false); }
    void setWalkingSP(bool ownSide) { setWalkingOwnSide(ownSide); }
    // The ring under the feet shows unless a team's kind hides it.
    void setWalkingBg(bool shown) { walkingBg_ = shown; }
    bool walkingBg() const { return walkingBg_; }
    // The mark over the head of a summoned fighter, in its side's colour.
    void showZhaoHuan(bool visible, bool ownSide) {
        summonShown_ = visible;
        summonOwnSide_ = ownSide;
    }
    bool summonShown() const { return summonShown_; }
    // A treasure box's figure opens once: its view plays the opening, and the figure falls when that ends.
    void showOpenBox() {
        if (!openingBox_ && !IsDeath()) openingBox_ = true;
    }
    bool openingBox() const { return openingBox_; }
    void endOpenBox() {
        openingBox_ = false;
        setDeath();
    }
    bool summonOwnSide() const { return summonOwnSide_; }
    // The bubble over the head: ignored until the frames are built; it closes after 2 s.
    virtual void talk(const std::string& text);
    const std::string& talkText() const { return talk_; }
    float talkLeft() const { return talkLeft_; }
    engine::Vec2 getActualPosition() const { return position + engine::Vec2(0, 25); }
    engine::Vec2 getReverseDedication() const;

    // Damage: nothing on a dead figure, nor under Protect when the hit asks for that check; HP stays within 0 and the
    // total. The killer gains a kill, and the hit shows as its attack effect gives.
    void hurt(int damage, int effect, int attackerId, bool checkProtect);
    void recovery(int amount, int effect);
    void replyBlue(int amount, int effect);
    void toManaBurning(int amount);
    void setResetHPAndMp();
    virtual void setDeath();
    bool IsDeath() const { return state == kDead; }
    // How many times any figure has fallen, in every fight: a walk that found nobody fallen knows, while this stays
    // the same, that nobody has fallen since.
    static unsigned falls() { return falls_.load(std::memory_order_relaxed); }
    // A revival in progress: down for a second, then standing with the stored shares.
    bool isReviving() const { return reviveLeft_ > 0; }
    void resurrection();
    // Runs the revival's clock and the bubble's; the fight calls it every frame.
    void updateTimers(float dt);
    // The fight calls it once the death has been seen; the actors remove the figure.
    virtual void endDeath(float dt) { (void)dt; }
    // A pooled figure comes back blank.
    virtual void reborn();
    virtual bool CanAutomaticSearch() const;
    bool CanMove() const { return !getKnockedBack() && !getCharge() && !getBreakUp() && !getBlink(); }
    // The end of a blink: the figure shows again and may move.
    void BlinkCallback() {
        setVisible(true);
        setBlink(false);
    }
    bool getBeatBacked() const { return getKnockedBack() || state == kWalking; }
    // Asks for the cache lines that a step reads of every figure (its stats and skill clocks, its statuses' bits and
    // its state) before they are needed, for a caller that walks many figures.
    [[gnu::always_inline]] void prefetch() const {
        __builtin_prefetch(static_cast<const BaseAttribute*>(this));
        prefetchBits();
        __builtin_prefetch(&state);
        // Its place, team and leader, on one line; the team's structure and the enemy remembered, which every test of
        // being alive and every chase reads.
        __builtin_prefetch(&leader_);
        __builtin_prefetch(&members_);
        __builtin_prefetch(&enemyStamp_);
    }
    // What a walk over teams reads of a team and of its leader, which every test of being alive and every line-up
    // reads: the state, the place and the leader, on two lines.
    [[gnu::always_inline]] void prefetchPlace() const {
        __builtin_prefetch(&state);
        __builtin_prefetch(&leader_);
    }
    // Once the team's lines are in: its leader's.
    [[gnu::always_inline]] void prefetchLeaderPlace() const {
        if (leader_) leader_->prefetchPlace();
    }
    // Once the team's lines are in, for a member whose attack comes due: the lines of the enemy's members that the
    // cast weighs, their stats and state. The enemy is read only while the registry holds what it held when the team
    // remembered it (`stamp` is the registry's stamp now).
    [[gnu::always_inline]] void prefetchTargetsOf(unsigned stamp) const {
        if (!team || team->enemyStamp_ != stamp || !team->enemyCache_) return;
        for (const BaseSprite* member : team->enemyCache_->members_) {
            __builtin_prefetch(static_cast<const BaseAttribute*>(member));
            __builtin_prefetch(&member->state);
        }
        // And the enemy's taunters, which every choice of a target asks first.
        __builtin_prefetch(&team->enemyCache_->taunters_);
    }
    // Once a team's enemy's lines are in: the state of the enemy's leader, which the test of the enemy being alive
    // reads. Read only while the registry's stamp holds, as above.
    [[gnu::always_inline]] void prefetchEnemyLeader(unsigned stamp) const {
        if (enemyStamp_ != stamp || !enemyCache_) return;
        if (const BaseSprite* lead = enemyCache_->leader_) __builtin_prefetch(&lead->state);
    }
    // The same for the member about to step, whose team's enemy its step tests.
    [[gnu::always_inline]] void prefetchEnemyLeaderOf(unsigned stamp) const {
        if (team) team->prefetchEnemyLeader(stamp);
    }
    // Once the team's lines are in: the place of the enemy it remembers, which its chase reads. Only asked for, never
    // read: a remembered enemy may have gone since.
    [[gnu::always_inline]] void prefetchEnemyPlace() const {
        if (enemyCache_) enemyCache_->prefetchPlace();
    }
    // Once the figure's own lines are in: its statuses' blocks, and the lines of its team that the step tests.
    [[gnu::always_inline]] void prefetchStatusesAndTeam() const {
        prefetchArmed();
        if (team && team != this) team->prefetch();
    }
    // Once the team's lines are in: its leader's place, which every test of the team being alive reads, and the
    // lines of the enemy it remembers, whose being alive and place every member's step reads. The enemy is only
    // asked for, never read here: a remembered enemy may have gone since.
    [[gnu::always_inline]] void prefetchTeamEnemy() const {
        if (!team) return;
        team->prefetchLeaderPlace();
        const BaseSprite* enemy = team->enemyCache_;
        if (!enemy) return;
        __builtin_prefetch(&enemy->state);
        __builtin_prefetch(&enemy->leader_);
    }
    void stopEffects();
    bool getCanMove() const;
    bool getCanSkill() const;
    bool getCanBaseSkill() const;
    // Whether a skill's effects may come from the figure: not while dizzy, silenced, feared, blind or exiled.
    bool getCanSkillEffect() const;
    void setDispel(int count);
    void purify(int count);
    void freedom();
    void toSuckblood(int amount);
    void toBlueSmoke(int amount);
    // Camp war: the normal attack counts 1, other skills 2; above 4 the figure falls.
    void addSkillCount(int skillId);
    void addScriptSkillCount(int skillId) { ++scriptSkillCount(skillId); }
    int getScriptSkillCount(int skillId) const;
    void setScriptSkillCount(int skillId, int n) { scriptSkillCount(skillId) = n; }

    // The status registry: an effect node and an icon by kind, and the icons in the order shown. With special
    // effects off, or for instant kinds, only the floating picture shows (`shownStatuses`).
    void addEffectExcess(int kind, int animationId, int iconId);
    void removeEffectExcess(int kind);
    void removeAllEffectExcess();
    bool isExistenceBuff(int kind) const { return effectNodes.count(kind) != 0; }
    // The avatar a transfiguration gives the figure while it lasts, else 0.
    int transfiguredAs() const {
        return is(Status::Transfiguration) ? std::max(block(Status::Transfiguration).number, 0) : 0;
    }
    // The n-th icon shown, 0 past the end.
    int getBuffIcon(std::size_t n) const { return n < buffIcons.size() ? buffIcons[n] : 0; }
    std::map<int, int> effectNodes;  // kind -> animation id playing on the figure
    std::map<int, int> iconOfKind;
    std::vector<int> buffIcons;
    std::vector<int> shownStatuses;  // kinds whose floating picture is due, newest last

    // Team: a team sprite lists its members in joining order (the first leads) and its formation by slot. A member
    // that joins with an order below 0 also takes a place in the order the battle HUD shows; a revived one (order
    // its slot) keeps the place it had.
    void addFollwerForId(BaseSprite* member, int type, int slot, int order);
    void addFollowerIconQuaOccId(int icon, int quality, int occupation, int grade, int starGrade, int attributeType,
                                 int slot);
    void removeFollwerForId(int memberId);
    // A member died: it leaves the lists and is remembered once; with none left the team falls.
    void removeFollwerForId2(int memberId);
    virtual void reviveFollower(int memberId);
    // A fallen member back with hp and mp (mode 2: ten-thousandths of its base totals). The actors place theirs anew
    // from their records; a team without one can only stand up a member that the fight still holds.
    virtual void reviveFollower(int memberId, int hp, int mp, int mode);
    static void applyRevivalShares(BaseSprite& member, int hp, int mp, int mode);
    const std::vector<BaseSprite*>& members() const { return members_; }
    const std::vector<int>& getFollwerIDs() const { return orderedIds_; }
    int getFollwerTotal() const { return static_cast<int>(orderedIds_.size()); }
    const OrderedMap<int, int>& getFollwerIdAndType() const { return memberTypes_; }
    BaseSprite* GetFollowerId(int slot) const;
    const std::vector<int>& removedMembers() const { return removed_; }
    BaseSprite* getLeader() const { return leader_; }
    BaseSprite* leader() const { return getLeader(); }
    BaseSprite* getHoster() const { return team; }
    // A summon's caller (the CalledOut status's id and type) from the registry, and the caller's team unless dead.
    BaseSprite* getCalledOuter() const;
    BaseSprite* getHostCalledOuter() const;
    // A team stands while its sprite does and its leader lives or is reviving.
    bool alive() const;
    int livingCount() const;
    engine::Vec2 getRanksPoint() const;
    engine::Size getRanksSize() const;
    bool isFormationEnd() const;
    void setVisibleAndFollower(bool visible);
    // The member an order picks for the i-th target: 1 by slot, 2 from the last slot, 3 at random, 4 and 5 the
    // i-th largest HP or MP (the later member first among equals); any other order the i-th slot.
    BaseSprite* getAttackTarget(int order, int i) const;
    int getMinHpForIndex(int i) const;
    int getMinMpForIndex(int i) const;
    // The member an enemy aiming at a slot 0-9 meets: the front slot first, then its neighbours in the row.
    BaseSprite* getAttackTargetForComm(int slot) const;
    BaseSprite* getTauntFollwer() const;
    BaseSprite* memberById(int memberId) const;
    void addTauntFollwerId(int memberId, int type = kMember);
    void removeTauntFollwerId(int memberId);
    // Every member keeps or loses its combination skills so that one holds each shared skill.
    void updateCombinationSkill();
    void setTeamPassivityCommCD();

    void setEnemy(int id, int type);
    void cleanEnemy();
    bool getIsEnemy() const { return getEnemyId() != -1 && getEnemyType() != -1; }
    // The registry's sprite for the enemy id and type; remembered until the registry or the enemy changes.
    BaseSprite* getEnemy() const;
    void addAutomaticSearchTime(float dt);
    bool canAttack() const { return getAutomaticSearchTime() >= searchInterval_; }
    void addPursuitTime(float dt) { setPursuitTime(getPursuitTime() + dt); }

    // The last hits, heals and mana it took, each with the kind of combat text it shows as, newest last; cleared by
    // whoever reads them (combat text).
    struct ShownNumber {
        int value;
        int type;
        bool operator==(const ShownNumber&) const = default;
    };
    std::vector<ShownNumber> shownNumbers;
    // Lists a number to show; only the newest few wait for a view.
    void showNumber(ShownNumber shown);

protected:
    void onStart(Status status) override;
    void onTick(Status status, int number) override;
    void onEnd(Status status) override;
    void onEndChange(int index) override { removeEffectExcess(changeAttributeKind(index)); }
    bool updataHpInspire(int lower, int upper) override { return lower <= getHp() && getHp() <= upper; }
    void scriptedHurt(DataManager& data, int damage);
    // The members of the registry (type 4) that an index rule ranks.
    int rankedIndex(int i, bool byHp) const;

private:
    static inline std::atomic<unsigned> falls_{0};
    static void fell() { falls_.fetch_add(1, std::memory_order_relaxed); }
    int hitCount_ = 0;  // hits taken in the scripted first fight
    std::string talk_;
    bool walkingBg_ = true;
    bool summonShown_ = false, summonOwnSide_ = false;
    bool openingBox_ = false;
    OrderedMap<int, int> memberTypes_;
    // Slot -> member id, kept sorted by slot: the target rules pick the i-th slot of a team several times a cast,
    // and a few pairs side by side are found and counted without walking a tree's nodes.
    std::vector<std::pair<int, int>> formation_;
    std::vector<int> removed_;
    std::vector<int> orderedIds_;
    std::map<int, std::array<int, 6>> cards_;  // slot -> icon, quality, occupation, grade, star grade, element
    OrderedMap<int, int> taunters_;            // id -> sprite type
    // Skill id -> casts, kept sorted by id: every cast counts one on its team, and a handful of ids side by side is
    // found on one or two lines where a tree would take a line a level.
    std::vector<std::pair<int, int>> scriptSkillCounts_;
    int& scriptSkillCount(int skillId);
};

}  // namespace world
