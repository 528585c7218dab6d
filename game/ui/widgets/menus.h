// The menu of every layout, the scroll view whose content is a menu, and the application's keypad delegate.
#pragma once

#include "engine/controls/menu.h"
#include "engine/controls/scroll_view.h"
#include "engine/input/keypad.h"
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
