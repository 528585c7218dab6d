#include "engine/base/scheduler.h"

namespace engine {
namespace {

// Frame times that add up to an interval must reach it, whatever their rounding.
constexpr float kRoundingSlack = 1e-5f;
// A hitch of many intervals (a timer of a tiny interval, a long stall) fires no more than this in one frame.
constexpr int kMostFiringsAFrame = 100;

}  // namespace

Scheduler& Scheduler::instance() {
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::schedule(Object* target, std::string_view key, float interval, Callback callback) {
    if (Timer* timer = find(target, key)) {
        timer->interval = interval;
        return;
    }
    add({target, std::string(key), std::move(callback), interval, false});
}

void Scheduler::scheduleOnce(Object* target, std::string_view key, float delay, std::function<void()> callback) {
    unschedule(target, key);
    add({target, std::string(key), [callback = std::move(callback)](float) { callback(); }, delay, true});
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unschedule(const Object* target, std::string_view key) {
    Timer* timer = find(target, key);
    if (!timer) return;
    timer->target = nullptr;
    std::erase(byTarget_[target], timer);
}

void Scheduler::unscheduleAll(const Object* target) {
    auto entry = byTarget_.extract(target);
    if (!entry) return;
    for (Timer* timer : entry.mapped()) timer->target = nullptr;
}

void Scheduler::setPaused(const Object* target, bool paused) {
    if (!target->hasTimers_) return;
    if (auto entry = byTarget_.find(target); entry != byTarget_.end()) {
        for (Timer* timer : entry->second) timer->paused = paused;
    }
}

void Scheduler::update(float seconds) {
    auto timer = timers_.begin();
    for (std::size_t left = timers_.size(); left > 0; --left) {
        if (timer->target && !timer->paused) {
            timer->elapsed += seconds;
            if (timer->interval <= 0) {
                fire(*timer, std::exchange(timer->elapsed, 0.f));
            } else {
                // The time past the interval counts toward the next firing, and a frame that spans several
                // intervals fires once for each: a timer keeps its pace whatever the frame rate.
                for (int owed = 0;
                     timer->target && !timer->paused && timer->elapsed + kRoundingSlack >= timer->interval; ++owed) {
                    if (owed == kMostFiringsAFrame) {
                        timer->elapsed = 0;
                        break;
                    }
                    timer->elapsed -= timer->interval;
                    fire(*timer, timer->interval);
                }
            }
        }
        timer = timer->target ? std::next(timer) : timers_.erase(timer);
    }
}

void Scheduler::clear() {
    byTarget_.clear();
    std::exchange(timers_, {});
    timeScale_ = 1;
}

Scheduler::Timer* Scheduler::find(const Object* target, std::string_view key) const {
    if (auto entry = byTarget_.find(target); entry != byTarget_.end()) {
        for (Timer* timer : entry->second) {
            if (timer->key == key) return timer;
        }
    }
    return nullptr;
}

void Scheduler::add(Timer timer) {
    timer.target->hasTimers_ = true;
    Timer& added = timers_.emplace_back(std::move(timer));
    byTarget_[added.target].push_back(&added);
}

void Scheduler::fire(Timer& timer, float seconds) {
    // The callback may drop the last reference to its target. A target that nobody counts is not ours to destroy.
    const Ref<Object> keep = holdDuringCall(timer.target);
    if (timer.once) unschedule(timer.target, timer.key);
    timer.callback(seconds);
}

}  // namespace engine
