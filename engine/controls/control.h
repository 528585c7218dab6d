// The base of buttons and other controls: states, control events, and handlers for them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/controls/touch_target.h"
#include "engine/scene/node.h"

namespace engine {

// A control is in one state at a time; the values are bits so that tables may be keyed by several.
enum class ControlState : std::uint32_t { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

// Events are bits of a mask: a handler may answer several.
enum class ControlEvent : std::uint32_t {
    TouchDown = 1,
    DragInside = 2,
    DragOutside = 4,
    DragEnter = 8,
    DragExit = 16,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
};
using ControlEvents = std::uint32_t;
constexpr ControlEvents operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvents>(a) | static_cast<ControlEvents>(b);
}
constexpr ControlEvents operator|(ControlEvents a, ControlEvent b) {
    return a | static_cast<ControlEvents>(b);
}
inline constexpr ControlEvents kAllControlEvents = 255;

// Receives the control that sent the event, which stays alive for the call even when the handler removes it.
using ControlHandler = std::function<void(Object* sender, ControlEvent event)>;

// Takes touches that begin inside its box while it and its ancestors are visible and it is enabled, and not where a
// clipping ancestor hides it. It swallows what it takes, with or without handlers. A press that the scroll view
// around it turns into a drag is cancelled.
class Control : public Node, public TouchTarget {
public:
    Control();

    // `key` lets the handlers be removed together later; null keys are never removed by key.
    void addHandler(ControlEvents events, ControlHandler handler, const void* key = nullptr);
    void removeHandlers(const void* key);
    // Takes the events off every handler; a handler left with none goes.
    void removeHandlersOf(ControlEvents events);
    bool hasHandlers(ControlEvents events) const;
    // Calls the handlers of each event of the mask, in the order of the bits and then of adding.
    void sendActionsForControlEvents(ControlEvents events);

    ControlState state() const;
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // A touch is being tracked.
    bool isPushed() const { return pushed_; }

    bool isTouchInside(const Touch& touch) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onEnter() override;
    void onExit() override;

protected:
    // Called when the state changes, for the look to follow it.
    virtual void needsLayout() {}
    void setPushed(bool pushed) { pushed_ = pushed; }
    // True when a scroll view around the control has taken this touch as a drag.
    bool isDraggedAway(const Touch& touch) const;
    // A pressed touch is still on the control: inside it, or a finger that has stayed where it pressed.
    bool holdsPress(const Touch& touch) const { return touch.stayed() || isTouchInside(touch); }

private:
    struct Entry {
        ControlEvents events;
        ControlHandler handler;
        const void* key;
    };

    std::vector<Entry> handlers_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pushed_ = false;
};

}  // namespace engine
