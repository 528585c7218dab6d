// A node that is its own touch handler, registered with the director's dispatcher while it hangs under the running
// scene and its touch is on.
#pragma once

#include "engine/input/touch_dispatcher.h"

// The node joins the dispatcher at each entry, after the node's own entry, and leaves it at each exit, before the
// node's own exit; destroying it takes it out of every dispatcher. The touch starts off.
template <class Base>
class SceneTouch : public Base, public engine::TouchHandler {
public:
    using Base::Base;

    int touchPriority() const { return touchPriority_; }
    // Whether the node is with the dispatcher now.
    bool touchJoined() const { return touchOn_ && this->isRunning(); }

    void onEnter() override {
        Base::onEnter();
        if (touchOn_) engine::TouchDispatcher::instance().add(this, touchPriority_, swallows_);
    }

    void onExit() override {
        engine::TouchDispatcher::instance().remove(this);
        Base::onExit();
    }

protected:
    // The touch on or off at a priority, swallowing what it claims or sharing it; on the running scene this takes
    // effect at once, as the latest handler of its priority.
    void setSceneTouch(bool on, int priority, bool swallows) {
        const bool joined = touchJoined();
        touchOn_ = on;
        touchPriority_ = priority;
        swallows_ = swallows;
        auto& dispatcher = engine::TouchDispatcher::instance();
        if (joined) dispatcher.remove(this);
        if (touchJoined()) dispatcher.add(this, priority, swallows);
    }

    // The priority of the next entry; a registration of now stays as it is.
    void setEntryTouchPriority(int priority) { touchPriority_ = priority; }

private:
    bool touchOn_ = false;
    bool swallows_ = false;
    int touchPriority_ = 0;
};
