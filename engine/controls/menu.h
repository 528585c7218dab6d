// Menus: a layer of tap targets that swallow the touches they take, and the items in it.
#pragma once

#include <functional>

#include "engine/controls/touch_target.h"
#include "engine/scene/node.h"

namespace engine {

// An item of a menu. Its callback receives the item, which stays alive for the call.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Object* sender)>;

    MenuItem();
    static MenuItem* create(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return bool(callback_); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// An item that shows one node when normal, another while pressed and a third when disabled; a missing one falls back
// to the normal node. The item takes the size of the normal node.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = {});

    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replace(Ref<Node>& slot, Node* image);
    void show();

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

// Spans the screen, takes a touch that begins on one of its enabled, visible items, highlights the item under the
// finger and activates it when the finger lifts on it. It swallows what it takes. A scroll view around it that takes
// the touch as a drag cancels the press.
class Menu : public Node, public TouchTarget {
public:
    static constexpr int kDefaultPriority = -128;
    enum class State { Waiting, Tracking };

    Menu();
    static Menu* create();

    State state() const { return state_; }
    MenuItem* selectedItem() const { return selectedItem_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The topmost enabled, visible item under the world point, or null.
    MenuItem* itemAt(Vec2 world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onEnter() override;
    void onExit() override;

private:
    State state_ = State::Waiting;
    Ref<MenuItem> selectedItem_;
    bool enabled_ = true;
};

}  // namespace engine
