/*
 * Turns elapsed time into progress from 0 to 1 and passes it down a tree of actions.
 * FiniteAction::step adds up seconds and calls update; sequences, spawns, repeats and eases
 * convert that progress for the actions they hold, which are driven by update alone, so their own
 * elapsed time stays at 0. RepeatForever differs: it has no duration and calls step on its inner
 * action. start must come before update, as it sets the target and resets the counters. stop
 * clears the target, which the loops here take as the sign to quit.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void FiniteAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    stepped_ = false;
}

void FiniteAction::step(float seconds) {
    elapsed_ += seconds;
    // Keeps an action of duration 0 from counting as done before it has had its update(1).
    stepped_ = true;
    // elapsed_ itself is not capped, as RepeatForever needs the excess. With duration 0.5 and two
    // steps of 0.3, progress is 0.6 and then 1, while elapsed_ ends at 0.6.
    update(duration_ > 0 ? std::min(1.f, elapsed_ / duration_) : 1.f);
}

namespace {

float total(const std::vector<Ref<FiniteAction>>& parts) {
    float sum = 0;
    for (const auto& part : parts) sum += part->duration();
    return sum;
}

float longest(const std::vector<Ref<FiniteAction>>& parts) {
    float most = 0;
    for (const auto& part : parts) most = std::max(most, part->duration());
    return most;
}

}  // namespace

Sequence::Sequence(std::vector<Ref<FiniteAction>> parts) : FiniteAction(total(parts)), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
    float end = 0;
    // Running sums: parts of 0.2, 0 and 0.3 seconds end at 0.2, 0.2 and 0.5.
    for (const auto& part : parts_) ends_.push_back(end += part->duration());
}

void Sequence::start(Node* target) {
    FiniteAction::start(target);
    started_ = finished_ = 0;
}

void Sequence::stop() {
    // started_ is at most one ahead of finished_, so no more than one part is under way.
    if (started_ > finished_) parts_[finished_]->stop();
    FiniteAction::stop();
}

// With parts of 0.2 and 0.3 seconds, progress 0.6 means 0.3 seconds: the first part gets update(1)
// and stop, then the second starts and gets (0.3 - 0.2) / 0.3, a third. Finished parts are not
// revisited if progress falls back.
void Sequence::update(float progress) {
    const float now = progress * duration();
    Node* target = target_;
    // A part may stop the sequence (a callback that removes the node); then the target is gone.
    while (finished_ < parts_.size() && target_ == target) {
        FiniteAction& part = *parts_[finished_];
        const float begin = ends_[finished_] - part.duration();
        // An ease such as backIn can hand down negative progress, which must not start the first
        // part. At progress 1 the test is skipped, so rounding in the sums cannot leave a part
        // undone.
        if (now < begin && progress < 1) return;
        if (started_ == finished_) {
            part.start(target);
            ++started_;
        }
        if (now >= ends_[finished_] || progress >= 1) {
            part.update(1);
            part.stop();
            ++finished_;
            continue;
        }
        part.update(part.duration() > 0 ? (now - begin) / part.duration() : 1);
        return;
    }
}

Spawn::Spawn(std::vector<Ref<FiniteAction>> parts) : FiniteAction(longest(parts)), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
}

void Spawn::start(Node* target) {
    FiniteAction::start(target);
    for (const auto& part : parts_) part->start(target);
}

void Spawn::stop() {
    for (const auto& part : parts_) part->stop();
    FiniteAction::stop();
}

void Spawn::update(float progress) {
    const float now = progress * duration();
    for (const auto& part : parts_) {
        // A shorter part is held at 1 until the longest ends, so it gets update(1) again and
        // again. At 0.3 seconds, parts of 0.2 and 0.5 get 1 and 0.6.
        part->update(part->duration() > 0 ? std::min(1.f, now / part->duration()) : 1.f);
    }
}

Repeat::Repeat(FiniteAction* inner, int times)
    : FiniteAction(inner->duration() * std::max(times, 0)), inner_(inner), times_(std::max(times, 0)) {}

void Repeat::start(Node* target) {
    FiniteAction::start(target);
    completed_ = 0;
    if (times_ > 0) inner_->start(target);
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    FiniteAction::stop();
}

void Repeat::update(float progress) {
    const float cycles = progress * static_cast<float>(times_);
    Node* target = target_;
    // With 3 times, progress 0.5 is 1.5 cycles: one round is completed here and the next gets 0.5
    // below.
    while (completed_ < times_ && (static_cast<float>(completed_ + 1) <= cycles || progress >= 1)) {
        inner_->update(1);
        inner_->stop();
        // Starting again makes the inner action read the node afresh, so a relative move goes on
        // from where the last round ended.
        if (++completed_ < times_ && target_ == target) inner_->start(target);
        if (target_ != target) return;
    }
    if (completed_ < times_) inner_->update(cycles - static_cast<float>(completed_));
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float seconds) {
    inner_->step(seconds);
    // Carries the time past the end into the next round, so a loop keeps its pace whatever the frame rate.
    for (int rounds = 0; inner_->isDone() && target_ && rounds < 100; ++rounds) {
        // With duration 0.5, elapsed 0.4 and a step of 0.2, the surplus is 0.1 and the new round
        // opens at progress 0.2. It must be read before start sets elapsed to 0.
        const float surplus = inner_->elapsed() - inner_->duration();
        inner_->stop();
        inner_->start(target_);
        // An instant inner action would be done again after each step and use up all 100 rounds;
        // this holds it to one round a frame.
        if (inner_->duration() <= 0) break;
        inner_->step(surplus);
    }
}

Ease::Ease(FiniteAction* inner, Curve curve)
    : FiniteAction(inner->duration()), inner_(inner), curve_(std::move(curve)) {}

void Ease::start(Node* target) {
    FiniteAction::start(target);
    inner_->start(target);
}

void Ease::stop() {
    inner_->stop();
    FiniteAction::stop();
}

void Ease::update(float progress) {
    // The curve is passed over at the end so that the inner action lands on exactly 1;
    // exponentialIn, for one, gives 0.999 there.
    inner_->update(progress >= 1 ? 1.f : curve_(progress));
}

Ease::Curve Ease::in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Ease::Curve Ease::out(float rate) {
    return [rate](float t) { return std::pow(t, 1 / rate); };
}

Ease::Curve Ease::inOut(float rate) {
    return [rate](float t) {
        t *= 2;
        // The halves meet at 0.5. With rate 2, an input of 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    };
}

Ease::Curve Ease::sineIn() {
    return [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); };
}

Ease::Curve Ease::sineOut() {
    return [](float t) { return std::sin(t * std::numbers::pi_v<float> / 2); };
}

Ease::Curve Ease::sineInOut() {
    return [](float t) { return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1); };
}

Ease::Curve Ease::exponentialIn() {
    // 2^-10 is just under 0.001, so without the test the curve would give a slightly negative
    // value at 0.
    return [](float t) { return t == 0 ? 0.f : std::pow(2.f, 10 * (t - 1)) - 0.001f; };
}

Ease::Curve Ease::exponentialOut() {
    return [](float t) { return t == 1 ? 1.f : 1 - std::pow(2.f, -10 * t); };
}

Ease::Curve Ease::backIn() {
    // Negative until t is about 0.63: at 0.5 it gives about -0.088, so the inner action first
    // moves backwards.
    return [](float t) { return t * t * ((1.70158f + 1) * t - 1.70158f); };
}

Ease::Curve Ease::backOut() {
    return [](float t) {
        t -= 1;
        return t * t * ((1.70158f + 1) * t + 1.70158f) + 1;
    };
}

Ease::Curve Ease::bounceOut() {
    // Four parabolas that meet at 1. The added constants are the low points of the later three, so
    // the dips shrink from 0.25 to 0.0625 to about 0.016.
    return [](float t) {
        if (t < 1 / 2.75f) return 7.5625f * t * t;
        if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
        if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
        return t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f;
    };
}

Ease::Curve Ease::elasticOut(float period) {
    return [period](float t) {
        if (t == 0 || t == 1) return t;
        // A quarter period puts the sine at -1 when t is 0, so the swing sets out from 0; it then
        // overshoots 1 and dies away.
        const float shift = period / 4;
        return std::pow(2.f, -10 * t) * std::sin((t - shift) * std::numbers::pi_v<float> * 2 / period) + 1;
    };
}

}  // namespace engine
