/*
 * Throws a queued skill as projectiles, one for each living target, and deals each hit when its
 * projectile arrives. launch fills a record with the path, the target and the hit's value and puts
 * it in flying_. refreshFlySkillEffect moves the records frame by frame, first along an arc or a
 * rise if the skill has one, otherwise straight after the target, and calls the fight when one
 * lands. Sprites are made only when there is a layer; the flight itself runs the same without
 * them.
 */
#include "game/world/effects/fly_skills.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_frame_cache.h"
#include "game/core/utils/geometry.h"
#include "game/data/tables/rows_heroes.h"
#include "game/ui/screen/layout_animation.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"

namespace world {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRise = 75;           // pixels
constexpr float kRiseSeconds = 0.3f;  // then it waits at the top
constexpr float kRiseWait = 0.2f;
constexpr float kArcAngle = 30;  // degrees
// How many projectiles ahead of the one flown their targets are fetched; their records twice as far.
constexpr std::size_t kAhead = 4;

// Cubic curve from a at t = 0 to d at t = 1, with b and c pulling it aside; at t = 0.5 the weights
// are 1/8, 3/8, 3/8 and 1/8.
engine::Vec2 bezier(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

}  // namespace

std::string FlySkills::frameNameOf(const std::string& resourceName) {
    std::string name;
    frameNameOf(resourceName, name);
    return name;
}

// Takes the eight characters from the seventh on: "abcdef12345678.ccbi" gives
// "NewBiuBiu012345678.png". A name shorter than 14 gives an empty result. The output is cleared
// first, so it must not be the same string as the input.
void FlySkills::frameNameOf(const std::string& resourceName, std::string& name) {
    name.clear();
    if (resourceName.size() >= 14) name.append("NewBiuBiu0").append(resourceName, 6, 8).append(".png");
}

// False means that nothing was thrown: no row, no usable picture or no living target. A fallen
// caster answers true although nothing flies.
bool FlySkills::launch(FightManager& fight, const QueuedSkill& hit, const SkillDef& skill, float speedBonus) {
    const T_RESOURCE* row = CBoneAnimatManager::row(hit.projectile);
    if (!row) return false;
    std::string& frameName = frameName_;
    frameNameOf(row->name, frameName);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
    // Without a layer the picture itself may be missing, but its name must still be long enough to
    // form.
    if (frameName.empty() || (layer_ && !frame)) return false;
    // A caster that fell while its skill waited throws nothing, and nothing lands.
    BaseSprite* caster = fight.getTageSprite(hit.casterId, hit.casterType);
    if (!caster || caster->IsDeath()) return true;
    // From the caster's body (raised over its feet), moved by the row's offset and 25 more.
    const engine::Vec2 from = caster->getActualPosition();
    const engine::Vec2 offset(static_cast<float>(row->offsetX), static_cast<float>(row->offsetY) + 25);
    const engine::Vec2 start = from + offset;
    const engine::Size size = frame ? frame->originalSize() : engine::Size();
    // 300 px a second where the skill names no speed of its own.
    const int speed = static_cast<int>(static_cast<float>(skill.flySpeed > 0 ? skill.flySpeed : 300) + speedBonus);
    bool launched = false;
    // The three lists run in parallel, one entry for each target; the shortest sets the end.
    for (std::size_t i = 0; i < hit.ids.size() && i < hit.values.size() && i < hit.effects.size(); ++i) {
        BaseSprite* target = fight.getTageSprite(hit.ids[i], kMember);
        if (!target || target->IsDeath()) continue;
        const float angle = Utils::getPointForDegree(target->position - from);
        const float radians = angle * kPi / 180.0f;
        // The aim lies off the target by the picture's size along the angle: at 90 degrees a
        // picture 40 wide aims 40 pixels to the right.
        const engine::Vec2 aim(target->position.x + std::sin(radians) * size.width,
                               target->position.y + std::cos(radians) * size.height);
        engine::Ref<FlySkillData> record(FlySkillData::create());
        record->setTargetPoint(aim);
        record->setKillSpeed(speed);
        record->setSkillId(skill.id);
        record->setCasterID(hit.casterId);
        record->setCasterType(hit.casterType);
        record->setTargetID(hit.ids[i]);
        record->setTargetType(kMember);
        // The pointer is kept with the registry's stamp of this moment, and the id and type beside
        // them, because the target may leave before the projectile lands; seenOrFound gets all
        // four.
        record->targetSeen = target;
        record->seenAt = fight.registryStamp();
        record->setValue(hit.values[i]);
        record->setEffectType(hit.effects[i]);
        record->position = start;
        record->rotation = angle;
        record->flyType = skill.flyType;
        record->launchFrom = start;
        // The speed test guards the division below. Without a positive speed the record gets no
        // arc.
        if (skill.flyType == 1 && speed > 0) {
            record->setParabola(true);
            record->launchTo = aim;
            // Timed along the straight line: 600 pixels at speed 300 take 2 seconds, however far
            // the arc bends.
            record->launchTime = start.distanceTo(aim) / static_cast<float>(speed);
        } else if (skill.flyType == 2) {
            record->setParabola(true);
            record->launchTo = start + engine::Vec2(0, kRise);
            record->launchTime = kRiseSeconds + kRiseWait;
        }
        Flying flying{record, nullptr};
        if (layer_) {
            flying.sprite = engine::Sprite::createWithFrame(frame);
            layer_->addChild(flying.sprite.get(), 100000);
            show(flying);
        }
        flying_.push_back(std::move(flying));
        launched = true;
    }
    return launched;
}

// Moves a record along its launch path by elapsed time, not by speed. A launch time of 0 counts as
// finished at once.
void FlySkills::advanceLaunch(FlySkillData& record, float dt) {
    record.launchElapsed += dt;
    const float t = record.launchTime > 0 ? std::min(record.launchElapsed / record.launchTime, 1.0f) : 1.0f;
    if (record.flyType == 1) {
        const auto [first, second] = ParabolaTo::controlPoints(record.launchFrom, record.launchTo, 0, kArcAngle);
        record.position = bezier(record.launchFrom, first, second, record.launchTo, t);
    } else {
        // The rise is timed apart from t, which also covers the wait: at 0.4 seconds the
        // projectile is already at the top while t is only 0.8.
        const float rise = std::min(record.launchElapsed / kRiseSeconds, 1.0f);
        record.position = record.launchFrom + (record.launchTo - record.launchFrom) * rise;
    }
    if (t >= 1.0f) removeBezierForSkill(record);
}

void FlySkills::show(const Flying& flying) {
    if (!flying.sprite) return;
    flying.sprite->setPosition(flying.record->position);
    flying.sprite->setRotation(flying.record->rotation);
}

void FlySkills::refreshFlySkillEffect(FightManager& fight, float dt) {
    // A long frame is cut short, so that a stall does not carry projectiles far in one step.
    const float step = std::min(dt, kLongestStep);
    // Landing a hit may kill, queue or launch more; the walk goes over the projectiles flying when it began.
    // Both lists keep their room from frame to frame.
    std::vector<Flying>& snapshot = snapshot_;
    // The copies hold the records, so flying_ may grow or be emptied during the walk. The list is
    // a member, so nothing a landing sets off may call this method again before the walk ends.
    snapshot.assign(flying_.begin(), flying_.end());
    for (std::size_t n = 0; n < snapshot.size(); ++n) {
        // Projectiles and their targets lie all over memory: those a few on are fetched while this one flies. The
        // target is only asked for, never read: it may have gone since.
        if (n + kAhead < snapshot.size()) {
            const FlySkillData& ahead = *snapshot[n + kAhead].record;
            if (ahead.targetSeen) ahead.targetSeen->prefetchPlace();
        }
        if (n + 2 * kAhead < snapshot.size()) __builtin_prefetch(snapshot[n + 2 * kAhead].record.get());
        const Flying& flying = snapshot[n];
        FlySkillData& record = *flying.record;
        BaseSprite* target =
            fight.seenOrFound(record.targetSeen, record.seenAt, record.getTargetID(), record.getTargetType());
        // Follows a living target; once it is dead or gone, the projectile flies on to the last
        // point stored.
        const engine::Vec2 aim = target && !target->IsDeath() ? target->position : record.getTargetPoint();
        const engine::Vec2 before = record.position;
        if (record.getParabola()) {
            advanceLaunch(record, step);
            // The angle is taken backwards, from the target to the projectile, and turned by half
            // a circle: 270 becomes 450, then 90.
            record.rotation =
                std::fmod(Utils::getPointForDegree(record.position - record.getTargetPoint()) + 180, 360.0f);
            show(flying);
            // An arc ends at the point fixed at launch, even if the target has walked on since.
            if (record.position.distanceTo(record.getTargetPoint()) > kArrival) continue;
            record.setParabola(false);
        } else {
            record.setTargetPoint(aim);
            record.position = Utils::getLinePoint(before, aim, step * static_cast<float>(record.getKillSpeed()), true);
            record.rotation = std::fmod(Utils::getPointForDegree(before - aim) + 180, 360.0f);
            show(flying);
            // Tests the place before this frame's step, so a projectile that comes within reach
            // now lands in the next frame.
            if (before.distanceTo(aim) > kArrival) continue;
        }
        if (flying.sprite) flying.sprite->removeFromParent(true);
        // Set before the target is checked, so a projectile whose target is gone is removed as
        // well, without a hit.
        record.landed = true;
        if (!target) continue;
        if (const SkillDef* skill = fight.skill(record.getSkillId())) {
            fight.skillToTaget(*target, record.getValue(), record.getEffectType(), record.getCasterID(),
                               record.getCasterType(), *skill);
            fight.noteLanded(record.getSkillId(), record.getCasterID(), record.getTargetID());
        }
    }
    // Goes by the flag and not by the place in the snapshot, since flying_ may have changed during
    // the walk.
    std::erase_if(flying_, [](const Flying& flying) { return flying.record->landed; });
    // The landed ones go now, not with the next frame's snapshot.
    snapshot.clear();
}

// Removes only the sprites. The records stay in flying_ and still land their hits, unseen.
void FlySkills::removeFlySkillFromMap() {
    for (Flying& flying : flying_) {
        if (flying.sprite) flying.sprite->removeFromParent(true);
        flying.sprite = nullptr;
    }
}

// Drops the records too, so hits still in the air never land.
void FlySkills::clear() {
    removeFlySkillFromMap();
    flying_.clear();
}

}  // namespace world
