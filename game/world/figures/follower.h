// One visible fighter on the map: a hero of a team, or a member of a monster team. It is built from a hero record,
// decides each frame which of its skills to cast, runs its battle-script conditions, regenerates and tells of its
// death.
#pragma once

#include <functional>

#include "game/data/model/follower_data.h"
#include "game/world/figures/base_sprite.h"

namespace world {

class Follower : public BaseSprite {
public:
    Follower();

    // Binds a hero record and copies it into the stats and the skill set.
    void initFollower(FollowerData* data, bool isOther);
    // Only an avatar: a walking figure without stats or skills.
    void initFollower(int avatarId);
    // Combination skills, active skills (trigger type 1) and passive skills of the list, grade above 0.
    void addSkills(const RefList<SkillData>& skills, bool isOther);
    bool initSpriteData() override;
    FollowerData* getFollowerData() const { return data_.get(); }

    bool getIsUI() const { return isUI_; }
    void setIsUI(bool ui) { isUI_ = ui; }
    int getMainCharacterId() const { return mainCharacterId_; }
    void setMainCharacterId(int id) { mainCharacterId_ = id; }

    // The step of a living follower: statuses, cooldowns, passive skills, the normal attack, its own active and
    // combination skills, then its script.
    void updateSkill(float dt) override;
    void updateScript(float dt) override;
    using BaseSprite::recovery;
    // A regeneration tick when the flag is set.
    void recovery(bool tick);
    int getHpRegen() const { return data_ ? data_->getHpRegen() : 0; }
    int getMpRegen() const { return data_ ? data_->getMpRegen() : 0; }
    void endDeath(float dt) override;
    void reborn() override;

    // A tap at a map point; a screen figure takes one twice as wide. Calls the touch callback when taken.
    bool touchBegan(engine::Vec2 point);
    std::function<void(BaseSprite*)> touchCallback;

    // Whole cells between the formation points of two teams, truncated; at most 6 is in range.
    static bool inRange(const BaseSprite& host, const BaseSprite& enemy);

private:
    bool scriptMet(ScriptData& step, bool& rearm);
    // Every team a script condition looks at besides the host: the own team and every other player's.
    std::vector<BaseSprite*> playerTeams() const;

    Ref<FollowerData> data_;
    bool isUI_ = false;
    int mainCharacterId_ = 0;
};

}  // namespace world
