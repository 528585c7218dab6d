/*
 * Shows, places and binds the layers built from layout files. During a load, each named node and
 * each selector is offered to the layer, which runs the class's declare() with a Binder set up for
 * that one request. When the load ends, onNodeLoaded() runs declare() once more to list what
 * stayed unbound, logs it and lets the screen set itself up through onLoaded(). Showing and hiding
 * go through one free function that keeps CoverManager and UIManager informed.
 */
#include "game/ui/screen/base_layer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/controls/touch_target.h"
#include "engine/scene/director.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/text/icons.h"
#include "game/ui/screen/cover_manager.h"
#include "game/ui/screen/ui_manager.h"

int baseLayercount = 0;

void setIsClickAndVisible(engine::Node* node, bool show, bool manage) {
    if (!node) return;
    auto* layer = dynamic_cast<UIBaseLayer*>(node);
    // The cast gives null for a node that is not a UIBaseLayer, and CoverManager is told all the
    // same. A true result keeps the node from being added to UIManager below.
    const bool covered = CoverManager::onCover(layer, show);
    node->setVisible(show);
    // Showing sets the scale to exactly 1, so a scale given to the node earlier does not survive.
    node->setScale(show ? 1.f : 0.f);
    UIManager* manager = UIManager::getInstance();
    if (!show) {
        Utils::clearUIIcon();
        manager->removeUI(node, false);
    } else if (manage) {
        if (node->parent() && !covered) manager->addUI(node->parent(), node);
    } else {
        // Shown unmanaged, the node must not stay listed from an earlier managed showing.
        manager->removeUI(node, false);
    }
}

UIBaseLayer::UIBaseLayer() {
    ++baseLayercount;
}

UIBaseLayer::~UIBaseLayer() {
    --baseLayercount;
}

UIBaseLayer* UIBaseLayer::createLayer() {
    return engine::create<UIBaseLayer>();
}

// This base version only reports that an override is needed. UIBaseLogic::showScreen() calls it on
// the screens it opens, so their classes have to override it.
void UIBaseLayer::setUILogic(engine::Object* logic) {
    (void)logic;
    MyAssert(__FILE__, __LINE__, "setUILogic", "false", "not implement virtual function:setUILogic");
}

void UIBaseLayer::setBTouchPriority(int priority) {
    for (const engine::Ref<engine::Node>& child : children()) {
        if (auto* target = dynamic_cast<engine::TouchTarget*>(child.get())) target->setTouchPriority(priority);
    }
}

engine::Size UIBaseLayer::parentArea() const {
    return parent() ? parent()->contentSize() : engine::Director::instance().visibleSize();
}

void UIBaseLayer::centerToParentWindow() {
    setPosition(getCenterToWindow());
}

// A 400x300 layer in a 960x640 area gets (280, 170).
engine::Vec2 UIBaseLayer::getCenterToWindow() const {
    const engine::Size area = parentArea();
    return {area.width / 2 - contentSize().width / 2, area.height / 2 - contentSize().height / 2};
}

// Inside, the layer's right edge meets the area's centre line; outside, it sits just past the left
// edge. With a width of 400 in an area of 960, x is 80 or -400.
void UIBaseLayer::leftToParentWindow(bool outside) {
    const engine::Size area = parentArea();
    const float w = contentSize().width;
    setPosition(outside ? -w : area.width / 2 - w, area.height / 2 - contentSize().height / 2);
}

// Mirrors leftToParentWindow(): in an area 960 wide, x is 480 inside, with the left edge on the
// centre line, or 960 outside.
void UIBaseLayer::rightToParentWindow(bool outside) {
    const engine::Size area = parentArea();
    setPosition(outside ? area.width : area.width / 2, area.height / 2 - contentSize().height / 2);
}

void UIBaseLayer::rightUpToParentWindow() {
    const engine::Size area = parentArea();
    setPosition(area.width - contentSize().width, area.height - contentSize().height);
}

// Uses only the other node's size and not its position, so the result is centred on it when this
// layer is its child.
void UIBaseLayer::centerToParent(const engine::Node* other) {
    if (!other) return;
    const engine::Size area = other->contentSize();
    setPosition(area.width / 2 - contentSize().width / 2, area.height / 2 - contentSize().height / 2);
}

std::vector<Binder::Declared> UIBaseLayer::declaredBindings() {
    Binder list = Binder::forList(*this, &usedSelectors_);
    declare(list);
    return list.declared();
}

bool UIBaseLayer::bindMember(std::string_view name, engine::Node* node, const engine::layout::LoadInfo& info) {
    if (layoutPath_.empty()) layoutPath_ = info.path;
    Binder binder = Binder::forMember(*this, name, node);
    // declare() runs in full for every name offered, so an override must bear being repeated and
    // do nothing but declare.
    declare(binder);
    return binder.matched();
}

engine::ControlHandler UIBaseLayer::resolveControlSelector(std::string_view selector) {
    Binder binder = Binder::forSelector(*this, selector);
    declare(binder);
    engine::ControlHandler handler = binder.takeHandler();
    // Noted only when a handler was found; declaredBindings() hands this list to its Binder to
    // tell which selectors the load used.
    if (handler) usedSelectors_.emplace_back(selector);
    return handler;
}

std::function<void(engine::Node*)> UIBaseLayer::resolveTimelineCallback(std::string_view selector) {
    Binder binder = Binder::forTimeline(*this, selector);
    declare(binder);
    std::function<void(engine::Node*)> callback = binder.takeTimelineCallback();
    if (callback) usedSelectors_.emplace_back(selector);
    return callback;
}

void UIBaseLayer::onNodeLoaded(const engine::layout::LoadInfo& info) {
    layoutPath_ = info.path;
    unbound_.clear();
    if (info.root != this) {
        // Members bind to the root of their file: a class placed on an inner node gets none of its own.
        for (const Binder::Declared& entry : declaredBindings()) {
            if (entry.selector) continue;
            unbound_.push_back(entry.name);
            engine::Log::error("{}: {} is not the root of its file, so its member {} cannot bind; nest its layout",
                               layoutPath_, demangledName(typeid(*this)), entry.name);
        }
        // onLoaded() is not called on this path, so a screen placed on an inner node does not set
        // itself up.
        return;
    }
    for (const Binder::Declared& entry : declaredBindings()) {
        if (entry.bound) continue;
        unbound_.push_back(entry.name);
        engine::Log::error("{}: {} {} of {} is unbound", layoutPath_, entry.selector ? "selector" : "member",
                           entry.name, demangledName(typeid(*this)));
    }
    // Runs even when names stayed unbound, since those are only logged and recorded; an override
    // cannot take every member as bound.
    onLoaded();
}
