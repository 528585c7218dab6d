/*
 * Turns the touches on a control into control events and calls the handlers registered for them. A
 * press starts in onTouchBegan, which sets the pushed flag; moves, release and cancellation do
 * nothing without it. The highlight follows the finger during a press and also records whether the
 * last move was inside. A scroll view that starts dragging with the same touch turns the press
 * into a cancellation.
 */
#include "engine/controls/control.h"

#include "engine/controls/scroll_view.h"

namespace engine {

Control::Control() : TouchTarget(0, true) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

void Control::addHandler(ControlEvents events, ControlHandler handler, const void* key) {
    if (events && handler) handlers_.push_back({events, std::move(handler), key});
}

void Control::removeHandlers(const void* key) {
    // Handlers added with a null key cannot be removed by key, so a null here matches nothing.
    if (key) std::erase_if(handlers_, [key](const Entry& entry) { return entry.key == key; });
}

void Control::removeHandlersOf(ControlEvents events) {
    // An entry registered for several events loses just the given bits, and goes once none are
    // left.
    for (Entry& entry : handlers_) entry.events &= ~events;
    std::erase_if(handlers_, [](const Entry& entry) { return entry.events == 0; });
}

bool Control::hasHandlers(ControlEvents events) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [events](const Entry& e) { return e.events & events; });
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    // The touch methods send as their last step, because the control may be gone once this hold
    // ends.
    const Ref<Object> keep = holdDuringCall<Object>(this);
    // Events go out one at a time from the lowest bit, so a handler registered for two of the sent
    // events runs twice.
    for (std::uint32_t bit = 1; bit <= kAllControlEvents; bit <<= 1) {
        if (!(events & bit)) continue;
        // A handler may add or remove handlers, or remove the control.
        const auto handlers = handlers_;
        // The copy is taken anew for each event: a handler removed by an earlier one still runs
        // for this event, but not for the next.
        for (const Entry& entry : handlers) {
            if (entry.events & bit) entry.handler(this, static_cast<ControlEvent>(bit));
        }
    }
}

ControlState Control::state() const {
    // The order decides when several flags are set: a selected control that is pressed shows as
    // Highlighted, and a disabled one as Disabled.
    if (!enabled_) return ControlState::Disabled;
    if (highlighted_) return ControlState::Highlighted;
    if (selected_) return ControlState::Selected;
    return ControlState::Normal;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

bool Control::isTouchInside(const Touch& touch) const {
    return containsWorldPoint(touch.location);
}

bool Control::isDraggedAway(const Touch& touch) const {
    const ScrollView* view = ScrollView::enclosing(this);
    return view && view->isDragging(touch.id);
}

bool Control::onTouchBegan(const Touch& touch) {
    if (!isTouchInside(touch) || !enabled_ || !isVisible() || !hasVisibleParents(this)) return false;
    if (isClippedAway(this, touch.location)) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(static_cast<ControlEvents>(ControlEvent::TouchDown));
    return true;
}

void Control::onTouchMoved(const Touch& touch) {
    if (!pushed_) return;
    if (isDraggedAway(touch)) {
        onTouchCancelled(touch);
        return;
    }
    // A control disabled or selected in mid-press loses its highlight and sends no drag events.
    if (!enabled_ || selected_) {
        if (highlighted_) setHighlighted(false);
        return;
    }
    const bool inside = holdsPress(touch);
    // Sliding out, moving on and coming back sends DragExit, DragOutside, then DragEnter.
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(static_cast<ControlEvents>(ControlEvent::DragEnter));
    } else if (inside) {
        sendActionsForControlEvents(static_cast<ControlEvents>(ControlEvent::DragInside));
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(static_cast<ControlEvents>(ControlEvent::DragExit));
    } else {
        sendActionsForControlEvents(static_cast<ControlEvents>(ControlEvent::DragOutside));
    }
}

void Control::onTouchEnded(const Touch& touch) {
    if (!pushed_) return;
    if (isDraggedAway(touch)) {
        onTouchCancelled(touch);
        return;
    }
    pushed_ = false;
    // The look is back to normal before a handler runs, so a handler that hides or reuses the control finds it so.
    setHighlighted(false);
    const ControlEvent event = holdsPress(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside;
    sendActionsForControlEvents(static_cast<ControlEvents>(event));
}

void Control::onTouchCancelled(const Touch&) {
    // A second cancellation, or one after the release, sends nothing.
    if (!pushed_) return;
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(static_cast<ControlEvents>(ControlEvent::TouchCancel));
}

void Control::onEnter() {
    Node::onEnter();
    attachTouch();
}

void Control::onExit() {
    detachTouch();
    // Leaving the scene in mid-press resets the control without sending TouchCancel, so no handler
    // runs during the exit.
    if (pushed_) {
        pushed_ = false;
        setHighlighted(false);
    }
    Node::onExit();
}

}  // namespace engine
