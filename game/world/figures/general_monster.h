// A monster team on the map: an invisible team sprite that owns its fighters by id, knows where it may wander, how
// far it notices and chases enemies, and which path an escort or path monster follows.
#pragma once

#include "game/data/model/arena_records.h"
#include "game/data/model/monster_data.h"
#include "game/world/figures/base_sprite.h"

namespace world {

// The square of 2r cells around a birth cell (a grid cell, its row counted from the bottom) where a monster team
// wanders, kept on a map of W x H cells.
engine::Rect walkAreaOf(engine::Vec2 birthCell, int radius, int mapWidth, int mapHeight);

class GeneralMonster : public BaseSprite {
    // The kind, which every step of the team reads, on one cache line: the record's when there is one.
    int kind_ = 0;
    Ref<MonsterData> record_;

    DATA_VALUE(int, MonsterId, 0)  // the monster team id
    DATA_VALUE(int, ModeID, 0)
    DATA_VALUE(bool, BianYi, false)
    DATA_VALUE(float, MoveTime, 0)
    DATA_VALUE(float, MoveTimeTotal, 0)
    DATA_VALUE(engine::Rect, WalkArea, {})  // map pixels
    DATA_VALUE(float, AttackArea, 0)        // pixels: the alert distance
    DATA_VALUE(float, PursuitArea, 0)       // pixels: the chase distance
    DATA_VALUE(float, TalkTime, 0)
    DATA_VALUE(int, NPCPathIndex, -1)
    DATA_VALUE(bool, NPCPathEnd, false)
    DATA_VALUE(bool, NPCMove, false)
    DATA_VALUE(float, NPCMoveTime, 0)
    DATA_VALUE(float, NPCMoveTimeTotal, 2.0f)

public:
    GeneralMonster();

    // Binds a placed monster record: id, team id, name, walk area and the alert and chase distances.
    void initGeneralMonster(MonsterData* record);
    // A ranking unit of the PvP map; no record is kept.
    void initGeneralMonster(PvpRankData* unit);
    bool initSpriteData() override;
    MonsterData* getMonsterData() const { return record_.get(); }

    void setHaemalStrand(float percent) { haemalStrand_ = percent; }
    float getHaemalStrand() const { return haemalStrand_; }
    // A new pause of 4 to 14 whole seconds before the next wander.
    void reSetMoveTimeTotal();
    void updateMoveTime(float dt) { setMoveTime(getMoveTime() + dt); }
    bool IsCanRandomMove() const { return getMoveTimeTotal() <= getMoveTime() && !getIsEnemy(); }
    engine::Rect WalkingArea() const { return getWalkArea(); }
    engine::Rect getAttackArea(engine::Vec2 p) const { return squareAround(p, getAttackArea()); }
    engine::Rect getPursuitArea(engine::Vec2 p) const { return squareAround(p, getPursuitArea()); }
    bool CanAutomaticSearch() const override { return CanMove() && !getIsEnemy(); }

    bool IsMoveNPC() const { return record_ && !record_->getPathPoint().empty(); }
    engine::Vec2 getNPCTagetPoint() const;
    void addNPCTagetIndex();
    // The path still to walk, in whole cells.
    int getNPCTagetPointDis() const;
    bool canNpcMove(float dt);
    void resNPCMoveTime() {
        setNPCMoveTime(0);
        setNPCMove(false);
    }

    // The record's kind, or the one given to a team without a record.
    int getMonsterType() const { return record_ ? record_->getType() : kind_; }
    void setMonsterType(int kind) { kind_ = kind; }
    int getMonsterOrder() const { return record_ ? record_->getOrder() : 1; }
    int getRevivificationType() const { return record_ ? record_->getRevivificationType() : 0; }
    int getTriggerMonsterID() const { return record_ ? record_->getTriggerMonster() : 0; }
    bool IsAutomatic() const { return getMonsterType() == 1; }
    bool IsDynamic() const { return getMonsterType() == 1 || getMonsterType() == 2; }
    bool IsTurret() const { return getMonsterType() == 3; }
    bool IsNPC() const { return getMonsterType() == 5; }
    bool IsNotPeace() const;
    // Asks for the line of the kind, for a walk over many teams.
    [[gnu::always_inline]] void prefetchKind() const { __builtin_prefetch(&kind_); }

    // Statuses and skill timers of the team sprite; it casts nothing itself.
    void updateSkill(float dt) override;
    // Puts a fighter of the record back into its formation slot; mode 2 reads hp and mp as ten-thousandths.
    void reviveFollower(int memberId, int hp, int mp, int mode) override;
    using BaseSprite::reviveFollower;
    void reborn() override;
    void endDeath(float dt) override;

    bool dropped = false;  // a fallen team has offered its drops

private:
    static engine::Rect squareAround(engine::Vec2 p, float a);

    float haemalStrand_ = 100;
};

}  // namespace world
