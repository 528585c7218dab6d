// The menu of every layout, the scroll view whose content is a menu, the application's keypad delegate, and a touch
// dispatcher that re-sorts a handler.
#pragma once

#include "engine/controls/menu.h"
#include "engine/controls/scroll_view.h"
#include "engine/input/keypad.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/layout/binding.h"

// Behaves as the engine's menu; the type lets the menu view find it.
class CustomMenu : public engine::Menu, public engine::layout::LoadedListener {
public:
    static CustomMenu* create() { return engine::create<CustomMenu>(); }
    void onNodeLoaded(const engine::layout::LoadInfo&) override {}
};

// A scroll view over a menu: its touches go to the menu too, so items inside a scrolling area can be pressed, and
// a drag cancels the press.
class CustomMenuView : public engine::ScrollView, public engine::layout::LoadedListener {
public:
    // One before the engine menu's priority.
    static constexpr int kPriority = -129;

    CustomMenuView();
    static CustomMenuView* create() { return engine::create<CustomMenuView>(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onEnter() override;
    void onNodeLoaded(const engine::layout::LoadInfo&) override {}

private:
    template <class F>
    void eachTrackingMenu(F&& f);
};

// The application's first keypad handler; it does nothing with any key, which the scenes and screens that act on
// a key handle themselves.
class CustomKeypadDelegate : public engine::Object, public engine::KeypadHandler {
public:
    void onKey(engine::Key) override {}
};

// A dispatcher of its own beside the director's, from which a handler can be moved to wait for a new place in the
// director's order: it leaves the director's dispatcher and stays on this one's list until taken back.
class CustomTouchDispatcher : public engine::TouchDispatcher {
public:
    // Nothing unless this dispatcher holds the handler; a handler already waiting is not listed twice.
    void waitSortDelegate(engine::TouchHandler* handler);
    bool isContainsFromAdd(const engine::TouchHandler* handler) const;
    // Registers every waiting handler with the director's dispatcher again, at its priority here, as the latest of
    // it; the list is then empty.
    void sortWaiting();
    const std::vector<engine::TouchHandler*>& waiting() const { return toAdd_; }

private:
    std::vector<engine::TouchHandler*> toAdd_;
};
