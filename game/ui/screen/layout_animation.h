// Small services beside the screens: the device-shake relay, the parabolic throw and layouts with their timelines.
#pragma once

#include <functional>
#include <string_view>

#include "engine/actions/action.h"
#include "engine/base/object.h"
#include "engine/layout/timeline_player.h"
#include "engine/scene/node.h"

// A shake reported by the host, on any thread, becomes one CE_DEVICE_SHAKE at the next tick of the rendering thread.
class CCShakeInterface : public engine::Object {
public:
    static constexpr float kCheckSeconds = 1.0f / 30;

    static CCShakeInterface* shareInstance();
    static void release();
    // Safe from any thread: the check is posted to the rendering thread.
    static void hostShook();

    void start();
    void doShake() { start(); }
    void check(float seconds);
    ~CCShakeInterface() override;
};

// A jump to `end` over a cubic curve whose control points lie `height` above the start, shaped by `angle` degrees.
namespace ParabolaTo {
engine::FiniteAction* create(float seconds, engine::Vec2 start, engine::Vec2 end, float height, float angle);
// The control points create() uses, for who wants to draw the curve.
std::pair<engine::Vec2, engine::Vec2> controlPoints(engine::Vec2 start, engine::Vec2 end, float height, float angle);
}  // namespace ParabolaTo

namespace AnimationInterface {

// A loaded layout and its timeline player; either may be null.
struct CCBAnimationRet : engine::Object {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::layout::TimelinePlayer> player;
};

engine::Ref<CCBAnimationRet> GetCCBAnimation(const char* path, engine::Object* owner);

// Bone animations are the world's; the application installs how one is built from its id.
using BoneSource = std::function<engine::Node*(int animationId)>;
void setBoneSource(BoneSource source);

// Plays the bone animation under the node in a holder with the tag, in place of any it held under that tag; the
// completion, when given, hears the end of its timeline.
void runBoneAnimation(engine::Node* node, int animationId, int tag, bool centre,
                      std::function<void(engine::Node*)> completion = {});
void stopBoneAnimation(engine::Node* node, int tag);

}  // namespace AnimationInterface
