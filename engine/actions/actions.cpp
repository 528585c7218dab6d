/*
 * Applies progress to a node's position, scale, rotation, opacity, colour, visibility or sprite
 * frame, and offers short functions that build these actions. start records the node's present
 * value where one is needed, and update works out the new value from that record and the progress.
 * Relative moves and jumps add only the change since their last update, so they can share a node
 * with other movers. Callbacks and instant actions guard themselves with a flag, because a spawn
 * may send them update(1) many times.
 */
#include "engine/actions/actions.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

void MoveAction::start(Node* target) {
    FiniteAction::start(target);
    // Read at start and not at construction, so a move inside a sequence sets out from where the
    // part before it left the node.
    start_ = previous_ = target->position();
}

void MoveAction::update(float progress) {
    if (!target_) return;
    if (relative_) {
        // Adds only its own share, so that other movers of the node keep theirs.
        const Vec2 now = start_ + end_ * progress;
        // For an offset of 100, going from progress 0.3 to 0.5 adds 20 to wherever the node now
        // stands.
        target_->setPosition(target_->position() + (now - previous_));
        previous_ = now;
    } else {
        // Writes the position outright, so anything else that moved the node since the last update
        // is overwritten.
        target_->setPosition(start_ + (end_ - start_) * progress);
    }
}

void ScaleAction::start(Node* target) {
    FiniteAction::start(target);
    start_ = Vec2(target->scaleX(), target->scaleY());
}

void ScaleAction::update(float progress) {
    if (!target_) return;
    // A relative scale multiplies: a factor of 2 on a node at 1.5 ends at 3. Both forms then write
    // the scale from start_, so of two scales run at once the one stepped last shows.
    const Vec2 end = relative_ ? Vec2(start_.x * end_.x, start_.y * end_.y) : end_;
    target_->setScale(start_.x + (end.x - start_.x) * progress, start_.y + (end.y - start_.y) * progress);
}

void RotateAction::start(Node* target) {
    FiniteAction::start(target);
    start_ = target->rotation();
}

void RotateAction::update(float progress) {
    if (!target_) return;
    // A relative turn keeps its full amount, so 720 degrees makes two whole turns.
    float change = end_;
    if (!relative_) {
        // The short way round.
        change = std::fmod(end_ - std::fmod(start_, 360.f), 360.f);
        // The remainder lies between -360 and 360, so one correction is enough. From 10 to 350 the
        // change of 340 becomes -20.
        if (change > 180) change -= 360;
        // From 350 to 10 the change of -340 becomes 20, and the node ends at 370, not at 10.
        if (change < -180) change += 360;
    }
    target_->setRotation(start_ + change * progress);
}

void FadeAction::start(Node* target) {
    FiniteAction::start(target);
    start_ = target->opacity();
}

void FadeAction::update(float progress) {
    if (target_) target_->setOpacity(static_cast<std::uint8_t>(std::lround(start_ + (end_ - start_) * progress)));
}

void TintAction::start(Node* target) {
    FiniteAction::start(target);
    const Color color = target->color();
    start_[0] = color.r, start_[1] = color.g, start_[2] = color.b;
}

void TintAction::update(float progress) {
    if (!target_) return;
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const float end = relative_ ? start_[i] + end_[i] : end_[i];
        // Added components or an overshooting ease can leave the range. A red of 200 with 100
        // added heads for 300 and stays at 255 from progress 0.55 on.
        c[i] = std::clamp(static_cast<int>(std::lround(start_[i] + (end - start_[i]) * progress)), 0, 255);
    }
    // Alpha is taken from the node each time, so a change made to it during the tint survives.
    target_->setColor(Color(c[0], c[1], c[2], target_->color().a));
}

namespace {

Vec2 bezierAt(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    // The weights sum to 1. At t 0 the result is a, at 1 it is d, and at 0.5 the weights are 1/8,
    // 3/8, 3/8 and 1/8.
    return a * (u * u * u) + b * (3 * t * u * u) + c * (3 * t * t * u) + d * (t * t * t);
}

}  // namespace

void BezierAction::start(Node* target) {
    FiniteAction::start(target);
    start_ = previous_ = target->position();
}

void BezierAction::update(float progress) {
    if (!target_) return;
    if (relative_) {
        // The curve is worked out from the origin, which makes the points offsets, and then
        // shifted by start_.
        const Vec2 now = start_ + bezierAt(Vec2(), points_[0], points_[1], points_[2], progress);
        target_->setPosition(target_->position() + (now - previous_));
        previous_ = now;
    } else {
        target_->setPosition(bezierAt(start_, points_[0], points_[1], points_[2], progress));
    }
}

void JumpAction::start(Node* target) {
    FiniteAction::start(target);
    start_ = previous_ = target->position();
}

void JumpAction::update(float progress) {
    if (!target_) return;
    // Both forms become an offset here and are applied as differences, so even a jump to a
    // position lands off it if something else moves the node meanwhile.
    const Vec2 amount = relative_ ? end_ : end_ - start_;
    const float phase = std::fmod(progress * static_cast<float>(jumps_), 1.f);
    // 4 * phase * (1 - phase) is 0 at both ends of a hop and 1 in the middle: with 2 jumps,
    // progress 0.25 gives phase 0.5 and the full height. From progress 1 on there is no lift, so
    // an overshooting ease adds no further hop.
    const float lift = progress >= 1 ? 0 : height_ * 4 * phase * (1 - phase);
    const Vec2 now = start_ + amount * progress + Vec2(0, lift);
    target_->setPosition(target_->position() + (now - previous_));
    previous_ = now;
}

void CallFunction::start(Node* target) {
    FiniteAction::start(target);
    // Lets the function run once more in each round of a repeat.
    done_ = false;
}

void CallFunction::update(float) {
    if (done_ || !function_) return;
    // Set before the call, so an update that the function itself brings about cannot run it a
    // second time.
    done_ = true;
    const Ref<Node> keep = holdDuringCall(target_);
    function_();
}

void InstantAction::start(Node* target) {
    FiniteAction::start(target);
    done_ = false;
}

void InstantAction::update(float) {
    // Without the flag, a toggle inside a spawn would flip back on the next update(1).
    if (done_ || !target_) return;
    done_ = true;
    switch (kind_) {
        case Kind::Show: target_->setVisible(true); break;
        case Kind::Hide: target_->setVisible(false); break;
        case Kind::ToggleVisibility: target_->setVisible(!target_->isVisible()); break;
        case Kind::Place: target_->setPosition(place_); break;
        case Kind::RemoveSelf: {
            // Removal may drop the last other reference to the node while its own method is still
            // running.
            const Ref<Node> keep = holdDuringCall(target_);
            target_->removeFromParent(true);
            break;
        }
    }
}

namespace {

float animationLength(const Animation& animation) {
    return animation.delay * static_cast<float>(animation.frames.size());
}

}  // namespace

// The base is initialised before animation_, so the length is read before the parameter is moved
// from. Five frames at 0.1 seconds last 0.5.
Animate::Animate(Animation animation) : FiniteAction(animationLength(animation)), animation_(std::move(animation)) {}

void Animate::start(Node* target) {
    FiniteAction::start(target);
    // Matches no frame index, so the first update sets a frame even if it is frame 0.
    shown_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->spriteFrame() : nullptr;
}

void Animate::stop() {
    // Must come before FiniteAction::stop, which clears target_. The cast gives null for a null
    // target or a node that is not a sprite.
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && animation_.restoreOriginalFrame && original_) {
        sprite->setSpriteFrame(original_);
    }
    FiniteAction::stop();
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || animation_.frames.empty()) return;
    const int count = static_cast<int>(animation_.frames.size());
    // With 4 frames, progress 0.5 picks index 2; progress 1 would pick 4, so it is held at 3, the
    // last.
    const int index = std::min(count - 1, static_cast<int>(progress * static_cast<float>(count)));
    if (index != shown_) {
        shown_ = index;
        sprite->setSpriteFrame(animation_.frames[static_cast<std::size_t>(index)]);
    }
}

FiniteAction* moveTo(float seconds, Vec2 position) {
    return create<MoveAction>(seconds, position, false);
}
FiniteAction* moveBy(float seconds, Vec2 offset) {
    return create<MoveAction>(seconds, offset, true);
}
FiniteAction* scaleTo(float seconds, float scale) {
    return create<ScaleAction>(seconds, scale, scale, false);
}
FiniteAction* scaleTo(float seconds, float x, float y) {
    return create<ScaleAction>(seconds, x, y, false);
}
FiniteAction* scaleBy(float seconds, float factor) {
    return create<ScaleAction>(seconds, factor, factor, true);
}
FiniteAction* rotateTo(float seconds, float degrees) {
    return create<RotateAction>(seconds, degrees, false);
}
FiniteAction* rotateBy(float seconds, float degrees) {
    return create<RotateAction>(seconds, degrees, true);
}
FiniteAction* fadeTo(float seconds, std::uint8_t opacity) {
    return create<FadeAction>(seconds, static_cast<float>(opacity));
}
// Starts from the opacity the node has, so a node that is already opaque shows no change.
FiniteAction* fadeIn(float seconds) {
    return create<FadeAction>(seconds, 255.f);
}
FiniteAction* fadeOut(float seconds) {
    return create<FadeAction>(seconds, 0.f);
}
FiniteAction* tintTo(float seconds, Color color) {
    return create<TintAction>(seconds, color.r, color.g, color.b, false);
}
FiniteAction* tintBy(float seconds, int r, int g, int b) {
    return create<TintAction>(seconds, r, g, b, true);
}
FiniteAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return create<BezierAction>(seconds, control1, control2, end, false);
}
FiniteAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return create<BezierAction>(seconds, control1, control2, end, true);
}
FiniteAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return create<JumpAction>(seconds, position, height, jumps, false);
}
FiniteAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return create<JumpAction>(seconds, offset, height, jumps, true);
}
FiniteAction* delay(float seconds) {
    return create<Delay>(seconds);
}
FiniteAction* callFunction(std::function<void()> function) {
    return create<CallFunction>(std::move(function));
}
FiniteAction* show() {
    return create<InstantAction>(InstantAction::Kind::Show);
}
FiniteAction* hide() {
    return create<InstantAction>(InstantAction::Kind::Hide);
}
FiniteAction* removeSelf() {
    return create<InstantAction>(InstantAction::Kind::RemoveSelf);
}
FiniteAction* place(Vec2 position) {
    return create<InstantAction>(InstantAction::Kind::Place, position);
}
FiniteAction* animate(Animation animation) {
    return create<Animate>(std::move(animation));
}
// The parts are held through Ref, so they last as long as the sequence does and not just until the
// frame's pool lets go.
FiniteAction* sequence(std::initializer_list<FiniteAction*> parts) {
    return create<Sequence>(std::vector<Ref<FiniteAction>>(parts.begin(), parts.end()));
}
FiniteAction* spawn(std::initializer_list<FiniteAction*> parts) {
    return create<Spawn>(std::vector<Ref<FiniteAction>>(parts.begin(), parts.end()));
}
// Each round starts the same object again, so whatever state an action keeps must be reset in its
// start.
FiniteAction* repeat(FiniteAction* action, int times) {
    return create<Repeat>(action, times);
}
// Returns a plain Action: with no duration, it cannot be a part of a sequence, spawn, repeat or
// ease.
Action* forever(FiniteAction* action) {
    return create<RepeatForever>(action);
}
FiniteAction* ease(FiniteAction* action, Ease::Curve curve) {
    return create<Ease>(action, std::move(curve));
}

}  // namespace engine
