// A player's team on the map: the own team (`MyPlayer`) or another player's (`OtherPlayer`), an invisible team
// sprite that owns its heroes by id, casts the team's passive skills and brings heroes back into formation.
#pragma once

#include "game/data/model/arena_records.h"
#include "game/data/model/player_data.h"
#include "game/data/model/social_records.h"
#include "game/world/figures/base_sprite.h"

namespace world {

class Follower;

class Player : public BaseSprite {
public:
    Player();

    bool getIsMyPlayer() const { return isMyPlayer_; }
    void setIsMyPlayer(bool mine) { isMyPlayer_ = mine; }
    // After an action the team stands again.
    virtual void actionForCallback();
    // The team's passive skills, cast within 6 cells of its enemy.
    void updateSkill(float dt) override;
    // Active and passive skills of the list; combination skills are left out.
    void addSkills(const RefList<SkillData>& skills);
    bool initSpriteData() override;
    void endDeath(float dt) override;
    using BaseSprite::reviveFollower;

protected:
    // Binds one hero of the list to its follower, in its slot of the formation around the team's cell.
    Follower* placeHero(FollowerData* hero, int memberId, int slot, int heroCount, bool isOther);

private:
    bool isMyPlayer_ = false;
};

class MyPlayer : public Player {
public:
    MyPlayer();

    int getYunID() const { return yunId_; }
    void setYunID(int id) { yunId_ = id; }
    void initPlayer(PlayerData* data, bool unused = false);
    PlayerData* getPlayerData() const { return data_; }
    // A hero of the current line-up back on the map, while the team has its record and a leader; the HUD is told
    // once. A team that has fallen whole takes none back.
    void reviveFollower(int memberId, int hp, int mp, int mode) override;
    using BaseSprite::reviveFollower;
    // The heroes a revival reads: the current line-up unless set.
    void setHeroes(RefList<FollowerData> heroes) { heroes_ = std::move(heroes); }

private:
    int yunId_ = 0;
    PlayerData* data_ = nullptr;  // the model's own record, not retained
    RefList<FollowerData> heroes_;
};

class OtherPlayer : public Player {
public:
    OtherPlayer();

    bool getTouch() const { return touch_; }
    void setTouch(bool touch) { touch_ = touch; }
    void initPlayer(OtherPlayerData* data);
    void initPlayer(PvpRankData* unit);
    void actionForCallback() override;
    void reviveFollower(int memberId, int hp, int mp, int mode) override;
    using BaseSprite::reviveFollower;
    OtherPlayerData* getOtherPlayerData() const { return data_.get(); }
    void reborn() override;

private:
    bool touch_ = true;
    Ref<OtherPlayerData> data_;
    Ref<PvpRankData> unit_;
};

}  // namespace world
