#include "engine/controls/touch_target.h"

#include "engine/controls/scroll_view.h"
#include "engine/scene/clipping.h"
#include "engine/scene/node.h"

namespace engine {

void TouchTarget::setTouchPriority(int priority) {
    priority_ = priority;
    if (isTouchRegistered()) TouchDispatcher::instance().setPriority(this, priority);
}

void TouchTarget::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (isTouchRegistered()) TouchDispatcher::instance().setSwallows(this, swallows);
}

void TouchTarget::setTouchEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refresh();
}

void TouchTarget::attachTouch() {
    attached_ = true;
    refresh();
}

void TouchTarget::detachTouch() {
    attached_ = false;
    refresh();
}

void TouchTarget::registerTouch() {
    TouchDispatcher::instance().add(this, priority_, swallows_);
}

void TouchTarget::refresh() {
    if (attached_ && enabled_) {
        if (!isTouchRegistered()) registerTouch();
    } else {
        TouchDispatcher::instance().remove(this);
    }
}

bool hasVisibleParents(const Node* node) {
    for (const Node* up = node ? node->parent() : nullptr; up; up = up->parent()) {
        if (!up->isVisible()) return false;
    }
    return true;
}

}  // namespace engine

namespace engine {

bool isClippedAway(const Node* node, Vec2 world) {
    for (const Node* up = node ? node->parent() : nullptr; up; up = up->parent()) {
        bool clips = false;
        if (const auto* view = dynamic_cast<const ScrollView*>(up)) clips = view->clipsToBounds();
        if (const auto* scissor = dynamic_cast<const ScissorNode*>(up)) clips = scissor->isClipping();
        if (clips && !up->containsWorldPoint(world)) return true;
    }
    return false;
}

}  // namespace engine
