// A fighting figure and the team it belongs to: stats, statuses, skills, and how hits and heals land on it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "game/world/combat/attributes.h"
#include "game/world/combat/status_effects.h"

namespace world {

class FightManager;
class Team;

enum SpriteType { kPlayerTeam = 1, kMonsterTeam = 2, kMember = 4, kSummonA = 5, kSummonB = 6 };
enum FigureState { kDead = 0, kStanding = 4, kWalking = 5, kAttacking = 6 };

struct SkillSlot {
    int skillId = 0;
    int grade = 1;
    float cooldownLeft = 0;  // seconds
};

class Fighter : public BaseAttribute, public SkillEffectAttribute {
public:
    int getStrength() const override;
    int getIntelligence() const override;
    int getAgility() const override;
    int getStamina() const override;
    int getTotalHp() const override;
    int getTotalMp() const override;
    int getAttackSpeed() const override;
    int getMoveSpeed() const override;

    // Damage: nothing on a dead figure or while protected; HP stays within 0 and the total. The killer gains a kill.
    void hurt(int damage, int effect, int attackerId, bool showNumber);
    void recovery(int amount, int effect);
    void replyBlue(int amount, int effect);
    void toManaBurning(int amount);
    void setDeath();
    bool IsDeath() const { return state == kDead; }
    bool getCanMove() const;
    bool getCanSkill() const;
    bool getCanBaseSkill() const;
    void setDispel(int count);
    void purify(int count);
    void freedom();

    // The status registry: an effect node and an icon by kind, and the icons in the order shown. With special
    // effects off, or for instant kinds, only the floating picture shows (`shownStatuses`).
    void addEffectExcess(int kind, int animationId, int iconId);
    void removeEffectExcess(int kind);
    void removeAllEffectExcess();
    bool isExistenceBuff(int kind) const { return effectNodes.count(kind) != 0; }
    // The n-th icon shown, 0 past the end.
    int getBuffIcon(std::size_t n) const { return n < buffIcons.size() ? buffIcons[n] : 0; }
    std::map<int, int> effectNodes;  // kind -> animation id playing on the figure
    std::map<int, int> iconOfKind;
    std::vector<int> buffIcons;
    std::vector<int> shownStatuses;  // kinds whose floating picture is due, newest last
    static bool noSpecialEffects;    // the player's setting: no effect nodes and no icons

    int spriteType = kMember;
    int state = kStanding;
    int slot = 0;  // formation slot 0-9
    int attributeType = 0;
    int attackHp = 0;  // ten-thousandths of the target's total HP
    int hurtHp = 0;    // fixed damage taken
    int kills = 0;
    engine::Vec2 position;
    Team* team = nullptr;
    FightManager* fight = nullptr;
    std::vector<SkillSlot> skills;
    // The last hits (negative) and heals it took with their attack effect, newest last; cleared by whoever reads
    // them (combat text).
    struct ShownNumber {
        int value;
        int effect;
        bool operator==(const ShownNumber&) const = default;
    };
    std::vector<ShownNumber> shownNumbers;

protected:
    void onTick(Status status, int number) override;
    void onEnd(Status status) override;
    void onEndChange(int index) override { removeEffectExcess(changeAttributeKind(index)); }
    bool updataHpInspire(int lower, int upper) override { return lower <= getHp() && getHp() <= upper; }
};

// The square of 2r cells around a birth cell (net cells, as the tables give it) where a monster team wanders, kept
// on a map of W x H cells.
engine::Rect walkAreaOf(engine::Vec2 birthCell, int radius, int mapWidth, int mapHeight);

// A team on the map: its anchor, its members in joining order (the first leads), and the team it fights.
class Team {
public:
    int id = 0;
    int spriteType = kPlayerTeam;
    int side = 0;  // teams of one side never fight each other
    int monsterKind = 0;
    engine::Vec2 anchor;
    int enemyId = 0;
    int enemyType = 0;
    std::vector<std::unique_ptr<Fighter>> members;
    std::vector<int> tauntIds;
    std::vector<int> deadIds;  // in order of death
    bool dropped = false;      // a fallen monster team has offered its drops
    // Monster teams wander inside their walk area between pauses, and notice enemies within their alert distance.
    engine::Rect walkArea;    // map pixels; empty: no wandering
    float alertDistance = 0;  // pixels; 0 notices enemies anywhere
    float moveTime = 0;       // seconds since the last wander began
    float moveTimeTotal = 0;  // the pause before the next
    bool wandering = false;
    engine::Vec2 wanderGoal;

    Fighter* leader() const { return members.empty() ? nullptr : members.front().get(); }
    bool alive() const { return leader() && !leader()->IsDeath(); }
    int livingCount() const;
    // The member an order picks for the i-th target: 1 by slot, 2 from the last slot, 3 at random, 4 and 5 the
    // i-th largest HP or MP; any other order the i-th slot. Null past the members.
    Fighter* getAttackTarget(int order, int i) const;
    Fighter* getTauntFollwer() const;
    Fighter* memberById(int memberId) const;
    void addTauntFollwerId(int memberId);
    void removeTauntFollwerId(int memberId);
};

}  // namespace world
