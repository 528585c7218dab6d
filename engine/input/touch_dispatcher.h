// Hands touches to handlers by priority, lowest first, whatever the drawing order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct Touch {
    static constexpr float kStillSlop = 5;  // points a finger may stray and still be where it pressed

    int id = 0;
    Vec2 location;  // logical points, y up
    Vec2 previous;  // where the last event of this touch was
    Vec2 start;     // where it began

    // The finger is where it pressed. What it pressed stays pressed though an opening popup or a press zoom has
    // carried it from under the finger: how far those go between press and release depends on the length of the
    // frames in between, and the box alone would make a tap's result depend on the frame rate.
    bool stayed() const { return location.distanceTo(start) <= kStillSlop; }
};

// Implemented by whatever takes touches, usually a node. Destroying a handler takes it off the dispatcher.
class TouchHandler {
public:
    TouchHandler() = default;
    TouchHandler(const TouchHandler&) = delete;
    TouchHandler& operator=(const TouchHandler&) = delete;
    virtual ~TouchHandler();

    // True claims the touch: its moves and its end then come here too.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) { (void)touch; }
    virtual void onTouchEnded(const Touch& touch) { (void)touch; }
    virtual void onTouchCancelled(const Touch& touch) { (void)touch; }
};

// Rules: a lower priority is asked first; among equal priorities the latest registered is asked first. A handler
// that swallows and claims a touch keeps it from everyone after it; one that does not swallow shares it. Changing a
// priority registers the handler again, as the latest of its new priority, and that holds during a dispatch too:
// handlers added, moved or removed during a dispatch take part from the next touch event on. A handler that is an
// engine Object is kept alive while it is being called, so a callback may remove its own screen.
class TouchDispatcher {
public:
    // The director's dispatcher, which the host's touches reach.
    static TouchDispatcher& instance();
    // Another dispatcher, which only its owner feeds. A destroyed handler leaves every dispatcher.
    TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    virtual ~TouchDispatcher();

    void add(TouchHandler* handler, int priority, bool swallows);
    void remove(TouchHandler* handler);
    bool contains(const TouchHandler* handler) const;
    // Registers again at the new priority. Nothing for a handler that is not registered.
    void setPriority(TouchHandler* handler, int priority);
    int priority(const TouchHandler* handler) const;
    void setSwallows(TouchHandler* handler, bool swallows);
    // False for a handler that is not registered.
    bool swallows(const TouchHandler* handler) const;

    // While disabled, new touches are ignored.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // What the host reports, in logical points.
    void began(int id, Vec2 location);
    void moved(int id, Vec2 location);
    void ended(int id, Vec2 location);
    void cancelled(int id, Vec2 location);
    // Cancels every touch in progress, as when the game goes to the background.
    void cancelAll();

    // Handlers in the order a new touch would ask them.
    std::vector<TouchHandler*> handlers() const;
    void clear();

private:
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        std::uint64_t order;
        std::vector<int> claimed;  // touch ids
        bool removed = false;
    };
    enum class Phase { Moved, Ended, Cancelled };

    friend class TouchHandler;
    // Every dispatcher alive, the director's first.
    static std::vector<TouchDispatcher*>& all();

    std::shared_ptr<Entry> find(const TouchHandler* handler) const;
    void sort();
    void follow(Phase phase, int id, Vec2 location);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<Touch> touches_;
    std::uint64_t nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
