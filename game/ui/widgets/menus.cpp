/*
 * Passes a scroll view's touches on to the menus in it, and moves touch handlers out of the
 * director's order and back. A touch begins on the container if that is a menu; its later phases
 * go to those of the view's children that are tracking menus.
 */
#include "game/ui/widgets/menus.h"

#include <algorithm>
#include <utility>

CustomMenuView::CustomMenuView() {
    setTouchPriority(kPriority);
}

template <class F>
void CustomMenuView::eachTrackingMenu(F&& f) {
    // A copy, so that a menu's callback may add or remove children during the loop.
    const auto children = this->children();
    for (const engine::Ref<engine::Node>& child : children) {
        auto* menu = dynamic_cast<CustomMenu*>(child.get());
        if (menu && menu->state() == engine::Menu::State::Tracking) f(*menu);
    }
}

void CustomMenuView::onEnter() {
    ScrollView::onEnter();
    // The menu hears its touches through the view only.
    if (auto* menu = dynamic_cast<CustomMenu*>(container())) menu->setTouchEnabled(false);
}

bool CustomMenuView::onTouchBegan(const engine::Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    if (auto* menu = dynamic_cast<CustomMenu*>(container())) {
        // Repeated here for a container set after onEnter.
        menu->setTouchEnabled(false);
        // The menu's answer is not used: the view keeps the touch even when no item is hit, so
        // that it can still scroll.
        menu->onTouchBegan(touch);
    }
    return true;
}

void CustomMenuView::onTouchMoved(const engine::Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (!isTouchMoved()) return;
    eachTrackingMenu([&](CustomMenu& menu) { menu.onTouchCancelled(touch); });
}

void CustomMenuView::onTouchEnded(const engine::Touch& touch) {
    // Decided once before the menus run, so a callback that hides the view does not change the
    // outcome for the next menu.
    const bool cancel = !isVisible() || isTouchMoved();
    eachTrackingMenu([&](CustomMenu& menu) {
        if (cancel) {
            menu.onTouchCancelled(touch);
        } else {
            menu.onTouchEnded(touch);
        }
    });
    ScrollView::onTouchEnded(touch);
}

void CustomMenuView::onTouchCancelled(const engine::Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    eachTrackingMenu([&](CustomMenu& menu) { menu.onTouchCancelled(touch); });
}

void CustomTouchDispatcher::waitSortDelegate(engine::TouchHandler* handler) {
    if (!handler || !contains(handler)) return;
    // The handler stays registered here, where sortWaiting later reads its priority and
    // swallowing.
    engine::TouchDispatcher::instance().remove(handler);
    if (!isContainsFromAdd(handler)) toAdd_.push_back(handler);
}

bool CustomTouchDispatcher::isContainsFromAdd(const engine::TouchHandler* handler) const {
    return std::find(toAdd_.begin(), toAdd_.end(), handler) != toAdd_.end();
}

// The list is emptied before the loop, so a handler that starts waiting during it stays for the
// next call.
void CustomTouchDispatcher::sortWaiting() {
    // A handler destroyed while it waited has left this dispatcher too, and is passed over.
    for (engine::TouchHandler* handler : std::exchange(toAdd_, {})) {
        if (!contains(handler)) continue;
        engine::TouchDispatcher::instance().add(handler, priority(handler), swallows(handler));
    }
}
