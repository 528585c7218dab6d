// Projectiles of skills that fly: one for each target of a cast, carrying the hit that lands when it arrives. The
// flight is worked out on the records, so a fight plays the same drawn or not; a layer, when given, shows each
// projectile as a sprite that follows its record.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace world {

class BaseSprite;
class FightManager;
struct QueuedSkill;
struct SkillDef;

class FlySkillData : public engine::Object {
public:
    static FlySkillData* create() { return engine::create<FlySkillData>(); }

    engine::Vec2 getTargetPoint() const { return targetPoint_; }
    void setTargetPoint(engine::Vec2 point) { targetPoint_ = point; }
    int getKillSpeed() const { return killSpeed_; }
    void setKillSpeed(int speed) { killSpeed_ = speed; }
    int getSkillId() const { return skillId_; }
    void setSkillId(int id) { skillId_ = id; }
    int getCasterID() const { return casterId_; }
    void setCasterID(int id) { casterId_ = id; }
    int getCasterType() const { return casterType_; }
    void setCasterType(int type) { casterType_ = type; }
    int getTargetID() const { return targetId_; }
    void setTargetID(int id) { targetId_ = id; }
    int getTargetType() const { return targetType_; }
    void setTargetType(int type) { targetType_ = type; }
    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }
    int getEffectType() const { return effectType_; }
    void setEffectType(int type) { effectType_ = type; }
    bool getParabola() const { return parabola_; }
    void setParabola(bool parabola) { parabola_ = parabola; }

    // Where the projectile is, in map pixels, and where its launch motion takes it.
    engine::Vec2 position;
    float rotation = 0;  // degrees, clockwise
    engine::Vec2 launchFrom, launchTo;
    float launchTime = 0, launchElapsed = 0;  // seconds; the rise waits a while at its top
    int flyType = 0;
    // Set once it has arrived: the frame's walk then takes it off the list.
    bool landed = false;
    // The target as the launch had it at hand, at this registry stamp (see FightManager::seenOrFound).
    BaseSprite* targetSeen = nullptr;
    unsigned seenAt = 0;

private:
    engine::Vec2 targetPoint_;
    int killSpeed_ = 0;
    int skillId_ = 0;
    int casterId_ = 0;
    int casterType_ = 0;
    int targetId_ = 0;
    int targetType_ = 0;
    int value_ = 0;
    int effectType_ = 0;
    bool parabola_ = false;
};

class FlySkills {
public:
    static constexpr float kArrival = 16;        // pixels
    static constexpr float kLongestStep = 0.1f;  // seconds a frame moves a projectile at most
    static constexpr const char* kSheet = "20130323/effectResources/NewBiuBiu_1.plist";

    // "NewBiuBiu0" + the eight letters from the sixth of the resource's name + ".png"; empty for a short name.
    static std::string frameNameOf(const std::string& resourceName);
    // The same into a text the caller keeps.
    static void frameNameOf(const std::string& resourceName, std::string& name);

    // Projectile sprites go under the layer; without one nothing is drawn.
    void setLayer(engine::Node* layer) { layer_ = layer; }
    engine::Node* layer() const { return layer_; }
    // One projectile for each living target of the hit; none, and no hit, when the caster has fallen. False when
    // none can be made (no resource row, or a layer and no frame): the caller then lands the hit at once.
    bool launch(FightManager& fight, const QueuedSkill& hit, const SkillDef& skill, float speedBonus);
    // Moves every projectile on and lands those that arrived, in launch order.
    void refreshFlySkillEffect(FightManager& fight, float dt);
    // The end of a launch motion.
    static void removeBezierForSkill(FlySkillData& record) { record.setParabola(false); }
    // Takes the sprites off the layer; the records fly on undrawn until the fight is emptied.
    void removeFlySkillFromMap();
    void clear();

    struct Flying {
        engine::Ref<FlySkillData> record;
        engine::Ref<engine::Sprite> sprite;  // null when undrawn
    };
    const std::vector<Flying>& flying() const { return flying_; }

private:
    void advanceLaunch(FlySkillData& record, float dt);
    void show(const Flying& flying);

    std::vector<Flying> flying_;
    engine::Ref<engine::Node> layer_;
    // What each frame's walk and each launch build, kept for their room: the projectiles flying when the walk
    // began, and the name of the frame a projectile shows.
    std::vector<Flying> snapshot_;
    std::string frameName_;
};

}  // namespace world
