/*
 * Menu items with callbacks, and a menu that follows one touch at a time across them. A touch that
 * begins on an item moves the menu from Waiting to Tracking; moves carry the selection to
 * whichever item is under the finger, and the release activates the selected one. A scroll view
 * that takes the touch as a drag cancels the press. MenuItemSprite shows one of up to three images
 * to match its state.
 */
#include "engine/controls/menu.h"

#include "engine/controls/scroll_view.h"
#include "engine/render/surface.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

MenuItem* MenuItem::create(Callback callback) {
    auto* item = engine::create<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    const Ref<Object> keep = holdDuringCall<Object>(this);
    // The callback may give the item another callback, which would destroy the function while it
    // runs, so a copy is called.
    const Callback callback = callback_;
    callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = engine::create<MenuItemSprite>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::replace(Ref<Node>& slot, Node* image) {
    if (slot == image) return;
    if (slot) slot->removeFromParent();
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        addChild(image);
    }
    show();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(normal_, image);
    // The normal image alone sets the item's size, and with it the area that takes touches.
    if (image) setContentSize(image->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(disabled_, image);
}

void MenuItemSprite::show() {
    // The normal image stands in wherever the disabled or selected one is missing.
    Node* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    if (isEnabled() && isSelected() && selected_) shown = selected_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    show();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    show();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    show();
}

Menu::Menu() : TouchTarget(kDefaultPriority, true) {
    setContentSize(kLogicalSize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorForPosition(true);
}

Menu* Menu::create() {
    return engine::create<Menu>();
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& items = children();
    // Goes from the last child to the first, so the later of two overlapping items wins.
    for (auto child = items.rbegin(); child != items.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    // While one touch is tracked, a second finger is refused.
    if (state_ != State::Waiting || !enabled_ || !isVisibleOnScreen()) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item || isClippedAway(item, touch.location)) return false;
    selectedItem_ = item;
    item->selected();
    state_ = State::Tracking;
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (state_ != State::Tracking) return;
    const ScrollView* view = ScrollView::enclosing(this);
    if (view && view->isDragging(touch.id)) {
        onTouchCancelled(touch);
        return;
    }
    // Off all items this is null, but tracking goes on, so sliding back onto an item selects it
    // again.
    MenuItem* item = itemAt(touch.location);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(const Touch& touch) {
    if (state_ != State::Tracking) return;
    const ScrollView* view = ScrollView::enclosing(this);
    if (view && view->isDragging(touch.id)) {
        onTouchCancelled(touch);
        return;
    }
    // The menu is reset before the callback runs, since that may remove the menu or its items. The
    // local reference keeps the item alive, and no member is used after activate.
    state_ = State::Waiting;
    const Ref<MenuItem> item = std::exchange(selectedItem_, nullptr);
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch&) {
    if (state_ != State::Tracking) return;
    state_ = State::Waiting;
    if (const Ref<MenuItem> item = std::exchange(selectedItem_, nullptr)) item->unselected();
}

void Menu::onEnter() {
    Node::onEnter();
    attachTouch();
}

void Menu::onExit() {
    detachTouch();
    state_ = State::Waiting;
    // A menu that leaves in the middle of a press drops it without activating, so the item isn't
    // still selected when the menu returns.
    if (const Ref<MenuItem> item = std::exchange(selectedItem_, nullptr)) item->unselected();
    Node::onExit();
}

}  // namespace engine
