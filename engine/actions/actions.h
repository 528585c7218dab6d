// The actions that change a node, and short functions that make them: node->runAction(sequence(fadeIn(0.2f), ...)).
// Each function returns an action that the frame's pool owns until a node runs it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

class SpriteFrame;

// Moves, scales, turns, fades and tints, to a value or by an amount. A "to" action reads the start value when it
// starts; a "by" action adds to whatever the node has as it goes, so two can run at once.
class MoveAction : public FiniteAction {
public:
    MoveAction(float duration, Vec2 amount, bool relative)
        : FiniteAction(duration), end_(amount), relative_(relative) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    Vec2 end_, start_, previous_;
    bool relative_;
};

class ScaleAction : public FiniteAction {
public:
    ScaleAction(float duration, float x, float y, bool relative)
        : FiniteAction(duration), end_(x, y), relative_(relative) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    Vec2 end_, start_;
    bool relative_;
};

class RotateAction : public FiniteAction {
public:
    RotateAction(float duration, float degrees, bool relative)
        : FiniteAction(duration), end_(degrees), relative_(relative) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    float end_, start_ = 0;
    bool relative_;
};

class FadeAction : public FiniteAction {
public:
    FadeAction(float duration, float opacity) : FiniteAction(duration), end_(opacity) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    float end_, start_ = 0;
};

class TintAction : public FiniteAction {
public:
    // `by` adds the components, which may be negative; otherwise the colour goes to (r, g, b).
    TintAction(float duration, int r, int g, int b, bool relative)
        : FiniteAction(duration), end_{float(r), float(g), float(b)}, relative_(relative) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    float end_[3], start_[3] = {};
    bool relative_;
};

// A cubic Bézier from the start through two control points to the end; relative ones count from the start.
class BezierAction : public FiniteAction {
public:
    BezierAction(float duration, Vec2 control1, Vec2 control2, Vec2 end, bool relative)
        : FiniteAction(duration), points_{control1, control2, end}, relative_(relative) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    Vec2 points_[3], start_, previous_;
    bool relative_;
};

// Hops along a straight line: `jumps` arcs of `height` points.
class JumpAction : public FiniteAction {
public:
    JumpAction(float duration, Vec2 amount, float height, int jumps, bool relative)
        : FiniteAction(duration), end_(amount), height_(height), jumps_(jumps), relative_(relative) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    Vec2 end_, start_, previous_;
    float height_;
    int jumps_;
    bool relative_;
};

class Delay : public FiniteAction {
public:
    explicit Delay(float duration) : FiniteAction(duration) {}
    void update(float) override {}
};

// Runs a function once, when reached. The node stays alive while it runs, whatever the function removes.
class CallFunction : public FiniteAction {
public:
    explicit CallFunction(std::function<void()> function) : FiniteAction(0), function_(std::move(function)) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    std::function<void()> function_;
    bool done_ = false;
};

// Shows, hides, places or removes the node at once.
class InstantAction : public FiniteAction {
public:
    enum class Kind { Show, Hide, ToggleVisibility, RemoveSelf, Place };
    explicit InstantAction(Kind kind, Vec2 place = {}) : FiniteAction(0), kind_(kind), place_(place) {}
    void start(Node* target) override;
    void update(float progress) override;

private:
    Kind kind_;
    Vec2 place_;
    bool done_ = false;
};

// Frames of a flip-book: each shows for `delay` seconds. A sprite target only.
struct Animation {
    std::vector<Ref<SpriteFrame>> frames;
    float delay = 0.1f;
    bool restoreOriginalFrame = false;
};

class Animate : public FiniteAction {
public:
    explicit Animate(Animation animation);
    void start(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Animation animation_;
    Ref<SpriteFrame> original_;
    int shown_ = -1;
};

FiniteAction* moveTo(float seconds, Vec2 position);
FiniteAction* moveBy(float seconds, Vec2 offset);
FiniteAction* scaleTo(float seconds, float scale);
FiniteAction* scaleTo(float seconds, float x, float y);
FiniteAction* scaleBy(float seconds, float factor);
FiniteAction* rotateTo(float seconds, float degrees);
FiniteAction* rotateBy(float seconds, float degrees);
FiniteAction* fadeTo(float seconds, std::uint8_t opacity);
FiniteAction* fadeIn(float seconds);
FiniteAction* fadeOut(float seconds);
FiniteAction* tintTo(float seconds, Color color);
FiniteAction* tintBy(float seconds, int r, int g, int b);
FiniteAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
FiniteAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
FiniteAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
FiniteAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
FiniteAction* delay(float seconds);
FiniteAction* callFunction(std::function<void()> function);
FiniteAction* show();
FiniteAction* hide();
FiniteAction* removeSelf();
FiniteAction* place(Vec2 position);
FiniteAction* animate(Animation animation);
FiniteAction* sequence(std::initializer_list<FiniteAction*> parts);
FiniteAction* spawn(std::initializer_list<FiniteAction*> parts);
FiniteAction* repeat(FiniteAction* action, int times);
Action* forever(FiniteAction* action);
FiniteAction* ease(FiniteAction* action, Ease::Curve curve);

}  // namespace engine
