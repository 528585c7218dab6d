/*
 * Three independent helpers: device shakes turned into events, a Bezier throw, and layouts or bone
 * animations with their timeline players. A shake goes from hostShook() through the main-thread
 * queue to start(), which schedules check(), and that raises the event. Bone animations come from
 * an installed source function and sit under a tagged holder node, through which they are later
 * replaced or stopped.
 */
#include "game/ui/screen/layout_animation.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/scheduler.h"
#include "game/core/events/event_payload.h"
#include "game/core/events/event_system.h"
#include "game/ui/screen/ccb_loader.h"

namespace {

engine::Ref<CCShakeInterface>& shakeInstance() {
    static engine::Ref<CCShakeInterface> instance;
    return instance;
}

constexpr const char* kShakeKey = "CCShakeInterface::check";

AnimationInterface::BoneSource& boneSource() {
    static AnimationInterface::BoneSource source;
    return source;
}

}  // namespace

CCShakeInterface* CCShakeInterface::shareInstance() {
    if (!shakeInstance()) shakeInstance() = new CCShakeInterface;
    return shakeInstance();
}

void CCShakeInterface::release() {
    shakeInstance() = nullptr;
}

void CCShakeInterface::hostShook() {
    // shareInstance() is called inside the posted lambda, so the host's thread doesn't touch the
    // instance, which is created without a lock.
    engine::MainThread::post([] { shareInstance()->start(); });
}

CCShakeInterface::~CCShakeInterface() {
    // The scheduled lambda holds a raw this, so a pending check must be removed before the object
    // goes.
    engine::Scheduler::instance().unscheduleAll(this);
    Events::EventInterface::DelCallbackEventByObject(this);
}

void CCShakeInterface::start() {
    // Scheduling again replaces the pending check, so shakes within one tick make one event.
    engine::Scheduler::instance().schedule(this, kShakeKey, kCheckSeconds, [this](float dt) { check(dt); });
}

void CCShakeInterface::check(float) {
    // Unscheduling makes the timer fire once. It comes before the event, because afterwards it
    // would also cancel a start() made while the event is being raised.
    engine::Scheduler::instance().unschedule(this, kShakeKey);
    Events::raise(Events::CE_DEVICE_SHAKE);
}

namespace ParabolaTo {

// The points lie at a quarter and a half of the horizontal way, raised by height plus cos(angle)
// times the distance covered. From (0, 0) to (100, 0) with height 50 and angle 60, they are about
// (25, 62.5) and (50, 75). The distance is absolute, so throws to the left and right rise alike;
// end.y plays no part here.
std::pair<engine::Vec2, engine::Vec2> controlPoints(engine::Vec2 start, engine::Vec2 end, float height, float angle) {
    const float radians = angle * 3.14159f / 180;
    const double c = std::cos(static_cast<double>(radians));
    const float d = std::fabs(end.x - start.x);
    const float top = start.y + height;
    const engine::Vec2 first(start.x + (end.x - start.x) * 0.25f, static_cast<float>(top + c * (d * 0.25f)));
    const engine::Vec2 second(start.x + (end.x - start.x) * 0.5f, static_cast<float>(top + c * (d * 0.5f)));
    return {first, second};
}

engine::FiniteAction* create(float seconds, engine::Vec2 start, engine::Vec2 end, float height, float angle) {
    const auto [first, second] = controlPoints(start, end, height, angle);
    return engine::bezierTo(seconds, first, second, end);
}

}  // namespace ParabolaTo

namespace AnimationInterface {

// The returned object itself is never null, even for a null path or a failed load, so callers test
// its node and player instead.
engine::Ref<CCBAnimationRet> GetCCBAnimation(const char* path, engine::Object* owner) {
    engine::Ref<CCBAnimationRet> result = engine::makeRef<CCBAnimationRet>();
    if (!path) return result;
    result->node = CCBLoader::GetMe()->GetNode(path, owner);
    if (!result->node) {
        engine::Log::error("{}:GetCCBAnimation:{}: {} gave no node", __FILE__, __LINE__, path);
        return result;
    }
    result->player = engine::layout::TimelinePlayer::of(result->node);
    if (!result->player) engine::Log::error("{}:GetCCBAnimation:{}: {} has no timelines", __FILE__, __LINE__, path);
    return result;
}

// Replaces the earlier source; an empty function makes runBoneAnimation() stop the old animation
// and start none.
void setBoneSource(BoneSource source) {
    boneSource() = std::move(source);
}

void stopBoneAnimation(engine::Node* node, int tag) {
    if (!node) return;
    engine::Node* holder = node->childByTag(tag);
    if (!holder) return;
    if (holder->childCount() == 1) {
        engine::Node* only = holder->children().front();
        // The tag set by runBoneAnimation() is reset before the removal, since removing the node
        // may free it. Detached from the holder, a node that someone else still holds can be given
        // a new parent.
        only->setTag(0);
        only->removeFromParent();
    }
    holder->removeFromParent();
}

void runBoneAnimation(engine::Node* node, int animationId, int tag, bool centre,
                      std::function<void(engine::Node*)> completion) {
    if (!node) return;
    // The old holder goes before the source is asked, so the earlier animation is stopped even
    // when the id yields nothing.
    stopBoneAnimation(node, tag);
    engine::Node* animation = boneSource() ? boneSource()(animationId) : nullptr;
    if (!animation) return;
    engine::layout::TimelinePlayer* player = engine::layout::TimelinePlayer::of(animation);
    if (!player) return;
    if (!player->autoplay().empty()) {
        auto* holder = engine::create<engine::Node>();
        holder->setTag(tag);
        holder->addChild(animation);
        // Moves the holder back by half the animation's size, so that the animation's middle falls
        // on the node's origin, or on the node's middle when centre is set. An animation of 100 by
        // 60 in a node of 300 by 200 gets (-50, -30), or (100, 70) when centred.
        const engine::Vec2 offset(-0.5f * animation->contentSize().width, -0.5f * animation->contentSize().height);
        holder->setPosition(
            centre ? offset + engine::Vec2(node->contentSize().width * 0.5f, node->contentSize().height * 0.5f)
                   : offset);
        node->addChild(holder);
        player->play(player->autoplay());
        animation->setTag(1);
    }
    // An empty function is not installed, since calling it would throw. The player also passes a
    // string, which the wrapper drops.
    if (completion) {
        player->setCompletion([completion](engine::Node* root, const std::string&) { completion(root); });
    }
}

}  // namespace AnimationInterface
