// The progress timer of cooldown rings and bars, with a background picture behind it, the action that runs it, and
// the animated chat face.
#pragma once

#include "engine/actions/action.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/progress_timer.h"
#include "game/ui/widgets/fixed_touch.h"

// A progress timer that stands at touch priority kPriority without ever claiming a touch.
class CustomProgressBar : public engine::ProgressTimer, public engine::TouchHandler {
public:
    static constexpr int kPriority = -2;

    explicit CustomProgressBar(engine::Sprite* sprite) : ProgressTimer(sprite) {}
    // Null without a sprite.
    static CustomProgressBar* create(engine::Sprite* sprite);
    // The background, when both exist, lies behind the bar at z-order -1, centred on the foreground.
    static CustomProgressBar* createCustomProgressBar(engine::Sprite* foreground, engine::Sprite* background);
    // A missing background frame takes the foreground's; a missing foreground makes no bar.
    static CustomProgressBar* createCustomProgressBarForFrameName(const char* foregroundFrame,
                                                                  const char* backgroundFrame);

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool onTouchBegan(const engine::Touch&) override { return false; }
    void onEnter() override;
    void onExit() override;

private:
    FixedTouch fixed_{*this, kPriority, true};
    bool touchEnabled_ = false;
};

// Runs a progress timer's percentage from one value to another.
class ProgressFromTo : public engine::FiniteAction {
public:
    ProgressFromTo(float seconds, float from, float to) : FiniteAction(seconds), from_(from), to_(to) {}
    static ProgressFromTo* create(float seconds, float from, float to);
    void start(engine::Node* target) override;
    void update(float progress) override;

private:
    float from_;
    float to_;
    engine::ProgressTimer* timer_ = nullptr;
};

// A chat face: the frames "f%03d_%02d.png" of its number, looping at kFrameSeconds.
class SpriteFace : public engine::Sprite {
public:
    static constexpr float kFrameSeconds = 0.2f;

    // Null when the face's first frame is not in the frame cache.
    static SpriteFace* create(int faceNumber);
    bool initFrame(int faceNumber);
    void playerAnimation();

    int faceNumber() const { return number_; }
    std::size_t frameCount() const { return frames_.size(); }

private:
    int number_ = 0;
    std::vector<engine::Ref<engine::SpriteFrame>> frames_;
};

// The face frame's name, "f%03d_%02d.png".
std::string faceFrameName(int faceNumber, int frame);
