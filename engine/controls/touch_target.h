// A node's registration with the touch dispatcher, kept while the node is on the running scene.
#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {

class Node;

// A mix-in for nodes that take touches. The node calls attachTouch() from onEnter and detachTouch() from onExit; the
// registration then follows the enabled flag and the priority, whenever they change.
class TouchTarget : public TouchHandler {
public:
    int touchPriority() const { return priority_; }
    // Registers again, as the latest of the new priority, when registered.
    void setTouchPriority(int priority);
    bool swallowsTouches() const { return swallows_; }
    void setSwallowsTouches(bool swallows);
    bool isTouchEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled);
    bool isTouchRegistered() const { return TouchDispatcher::instance().contains(this); }

protected:
    TouchTarget(int priority, bool swallows) : priority_(priority), swallows_(swallows) {}

    void attachTouch();
    void detachTouch();
    // The registration itself; a subclass may register otherwise, for instance at a fixed priority.
    virtual void registerTouch();

private:
    void refresh();

    int priority_;
    bool swallows_;
    bool enabled_ = true;
    bool attached_ = false;
};

// True when every ancestor of the node up to the root is visible; the node itself is not looked at.
bool hasVisibleParents(const Node* node);

// True when a clipping ancestor of the node (a scroll view that clips, or a scissor node) hides the world point, so
// that a touch there cannot reach what the node shows.
bool isClippedAway(const Node* node, Vec2 world);

}  // namespace engine
