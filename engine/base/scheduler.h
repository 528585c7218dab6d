// Timers for any object, driven by the director's frames.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"

namespace engine {

// A timer is known by its target and a key. It does not own its target and ends when the target is destroyed; it
// outlives a change of scene. Timers fire in the order in which they were made, first in the frame after that, and a
// callback may schedule or unschedule anything, itself included.
class Scheduler {
public:
    // Receives the seconds since the timer last fired: the frame's time for an interval of 0, else the interval.
    using Callback = std::function<void(float)>;

    static Scheduler& instance();

    // An interval of 0 fires every frame; a longer one fires once for each interval that passes, several times in a
    // frame longer than the interval. For a timer that exists, only the interval changes.
    void schedule(Object* target, std::string_view key, float interval, Callback callback);
    // For a timer that exists, the delay starts again.
    void scheduleOnce(Object* target, std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(const Object* target, std::string_view key) const;
    void unschedule(const Object* target, std::string_view key);
    void unscheduleAll(const Object* target);
    // Holds or releases the timers that the target has now.
    void setPaused(const Object* target, bool paused);

    // Multiplies the frame time that timers and actions see.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float seconds);
    void clear();

private:
    struct Timer {
        Object* target;  // null once unscheduled
        std::string key;
        Callback callback;
        float interval;
        bool once;
        float elapsed = 0;
        bool paused = false;
    };

    Timer* find(const Object* target, std::string_view key) const;
    void add(Timer timer);
    void fire(Timer& timer, float seconds);

    std::list<Timer> timers_;
    std::unordered_map<const Object*, std::vector<Timer*>> byTarget_;
    float timeScale_ = 1;
};

}  // namespace engine
