// A touch registration at a priority of its own, which the screen manager's priorities never move.
#pragma once

#include "engine/input/touch_dispatcher.h"

namespace engine {
class Node;
}

// Forwards the touches it receives to its owner's handlers; the owner attaches it on entering the scene and detaches
// it on leaving. The owner's own registration, if any, should be switched off.
class FixedTouch : public engine::TouchHandler {
public:
    FixedTouch(engine::TouchHandler& owner, int priority, bool swallows)
        : owner_(owner), priority_(priority), swallows_(swallows) {}
    ~FixedTouch() override { detach(); }

    void attach() {
        if (!engine::TouchDispatcher::instance().contains(this)) {
            engine::TouchDispatcher::instance().add(this, priority_, swallows_);
        }
    }
    void detach() { engine::TouchDispatcher::instance().remove(this); }
    bool attached() const { return engine::TouchDispatcher::instance().contains(this); }
    int priority() const { return priority_; }

    bool onTouchBegan(const engine::Touch& touch) override { return owner_.onTouchBegan(touch); }
    void onTouchMoved(const engine::Touch& touch) override { owner_.onTouchMoved(touch); }
    void onTouchEnded(const engine::Touch& touch) override { owner_.onTouchEnded(touch); }
    void onTouchCancelled(const engine::Touch& touch) override { owner_.onTouchCancelled(touch); }

private:
    engine::TouchHandler& owner_;
    int priority_;
    bool swallows_;
};

// A node that holds a swallowing touch of its own at Priority while it is on the running scene; the node answers the
// touches as their handler.
template <class NodeType, int Priority>
class TouchedWhileShown : public NodeType, public engine::TouchHandler {
public:
    static constexpr int kPriority = Priority;
    using NodeType::NodeType;

    void onEnter() override {
        NodeType::onEnter();
        fixed_.attach();
    }
    void onExit() override {
        fixed_.detach();
        NodeType::onExit();
    }

private:
    FixedTouch fixed_{*this, kPriority, true};
};
