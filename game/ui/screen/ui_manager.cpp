/*
 * Starts the feature controllers and stacks the shown nodes with one counter, showPriority_.
 * Factories and the start order live in statics outside the manager, so they can be filled before
 * it exists and survive a purge; the first getInstance() sorts the factories and runs them.
 * Showing a node takes the next counter value as its drawing order and then spreads a touch
 * priority derived from the same value over its subtree, so the two orders agree. The managed list
 * and topLayer_ let one layer be lifted again after other nodes are shown.
 */
#include "game/ui/screen/ui_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/controls/control.h"
#include "engine/controls/menu.h"
#include "engine/controls/touch_target.h"
#include "game/core/diagnostics/assert.h"
#include "game/ui/widgets/click_label.h"
#include "game/ui/widgets/distort_tab.h"

namespace {

struct LogicFactory {
    std::string name;
    std::function<UIBaseLogic*()> make;
};

std::vector<LogicFactory>& logicList() {
    static std::vector<LogicFactory> list;
    return list;
}

std::vector<std::string>& startOrder() {
    static std::vector<std::string> names;
    return names;
}

engine::Ref<UIManager>& singleton() {
    static engine::Ref<UIManager> manager;
    return manager;
}

template <class List>
void erase(List& list, const engine::Node* node) {
    list.erase(std::remove(list.begin(), list.end(), node), list.end());
}

}  // namespace

// The static is set before init() runs, so a controller that calls getInstance() while it is being
// made gets this same manager instead of starting a second one.
UIManager* UIManager::getInstance() {
    engine::Ref<UIManager>& manager = singleton();
    if (!manager) {
        manager = new UIManager;
        if (!manager->init()) manager = nullptr;
    }
    return manager;
}

// Drops the static reference only. The factories and the start order stay, so a later
// getInstance() makes new controllers from them.
void UIManager::purgeSharedUIManager() {
    singleton() = nullptr;
}

void UIManager::addLogic(std::string_view name, std::function<UIBaseLogic*()> make) {
    logicList().push_back({std::string(name), std::move(make)});
    // A controller added after the start still starts, after the others.
    if (UIManager* manager = singleton()) {
        if (UIBaseLogic* logic = logicList().back().make()) {
            manager->controllers_.emplace_back(logic);
        } else {
            MyAssert(__FILE__, __LINE__, "addLogic", "logic", "controller failed to start:%s", std::string(name));
        }
    }
}

bool UIManager::hasLogic(std::string_view name) {
    const auto& list = logicList();
    return std::any_of(list.begin(), list.end(), [&](const LogicFactory& factory) { return factory.name == name; });
}

void UIManager::clearLogicList() {
    logicList().clear();
}

// Read only when a manager starts; controllers already running keep their places.
void UIManager::setStartOrder(std::vector<std::string> names) {
    startOrder() = std::move(names);
}

bool UIManager::init() {
    initUILogic();
    return true;
}

void UIManager::initUILogic() {
    const std::vector<std::string>& order = startOrder();
    const auto rank = [&order](const LogicFactory& factory) {
        // A name missing from the order finds end(), so its rank is order.size(). With the order
        // {A, B}, A ranks 0, B 1 and the rest 2; the stable sort then leaves those ties as they
        // were added.
        return std::find(order.begin(), order.end(), factory.name) - order.begin();
    };
    // The loop runs on a copy because a controller being made may itself call addLogic(), which
    // grows the shared list and starts the newcomer at once.
    std::vector<LogicFactory> factories = logicList();
    std::stable_sort(factories.begin(), factories.end(),
                     [&rank](const LogicFactory& a, const LogicFactory& b) { return rank(a) < rank(b); });
    for (const LogicFactory& factory : factories) {
        if (UIBaseLogic* logic = factory.make()) {
            controllers_.emplace_back(logic);
        } else {
            MyAssert(__FILE__, __LINE__, "initUILogic", "logic", "controller failed to start:%s", factory.name);
        }
    }
}

void UIManager::addUI(engine::Node* parent, engine::Node* node) {
    if (!parent || !node) engine::Log::error("{}:addUI:{}: a null {}", __FILE__, __LINE__, parent ? "node" : "parent");
    updateUI(parent, node);
}

// Also serves a node that is already shown: under the same parent it is only reordered to the top,
// under another it is moved over. A null node or parent leaves the counter untouched.
void UIManager::updateUI(engine::Node* parent, engine::Node* node) {
    if (!node || !parent) return;
    const int priority = ++showPriority_;
    if (node->parent() == parent) {
        parent->reorderChild(node, priority);
    } else {
        if (node->parent()) node->removeFromParent(false);
        parent->addChild(node, priority);
    }
    if (priority >= kRenumberAt) return renumber(parent, node);
    setTouchPriority(node);
    // The last managed layer takes one more number so that it stays above the node just shown.
    // From a counter of 10, the node gets 11 and that layer 12. The node's own touch priority must
    // be set before this, since setTouchPriority() reads the current counter.
    if (topLayer_ && !managed_.empty()) {
        engine::Node* last = managed_.back();
        if (last->parent()) last->parent()->reorderChild(last, ++showPriority_);
        setTouchPriority(last);
    }
}

// Renumbering keeps the order: the siblings that the manager numbered, then the managed layers elsewhere, take
// kFirstPriority + 1 ... in their present order, and the node just shown comes last, above them all.
void UIManager::renumber(engine::Node* parent, engine::Node* added) {
    // The references keep the layers alive while they are being reordered.
    std::vector<engine::Ref<engine::Node>> order;
    for (const auto& child : parent->children()) {
        if (child != added && child->zOrder() > kFirstPriority) order.push_back(child);
    }
    for (const auto& layer : managed_) {
        if (layer != added && layer->parent() && layer->parent() != parent) order.push_back(layer);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a->zOrder() < b->zOrder(); });
    order.emplace_back(added);
    showPriority_ = kFirstPriority;
    for (const auto& layer : order) {
        layer->parent()->reorderChild(layer, ++showPriority_);
        // Layers at 400 and 999999 become 11 and 12, and the added node 13. A hidden layer gets
        // its new drawing order here, but its touch priority is left alone.
        if (layer->isVisible() || layer == added) setTouchPriority(layer);
    }
}

void UIManager::removeUI(engine::Node* node, bool detach) {
    if (!node) return;
    // The managed list may hold the last other reference, and the node is still used after the
    // erase.
    engine::Ref<engine::Node> hold(node);
    erase(managed_, node);
    if (detach) node->removeFromParent();
    if (node == topLayer_) topLayer_ = nullptr;
}

void UIManager::addUITop(engine::Node* parent, engine::Node* node, bool top) {
    if (!parent || !node) return;
    // Set before addUI(), so that updateUI() already sees a top layer in this same call. This does
    // not put the node in the managed list; manage() does that.
    if (top) topLayer_ = node;
    addUI(parent, node);
}

void UIManager::removeUITop(engine::Node* node, bool detach, bool clearTop) {
    // Clears the top layer whichever node it is, and even when the node passed is null.
    if (clearTop) topLayer_ = nullptr;
    removeUI(node, detach);
}

// A node already in the list keeps its place. The top layer, once last, stays last, because
// updateUI() lifts whatever is at the back.
void UIManager::manage(engine::Node* node) {
    if (!node || std::find(managed_.begin(), managed_.end(), node) != managed_.end()) return;
    if (topLayer_ && !managed_.empty() && managed_.back() == topLayer_) {
        managed_.insert(managed_.end() - 1, engine::Ref<engine::Node>(node));
    } else {
        managed_.emplace_back(node);
    }
}

// Only lets go of the references: nodes are not detached from their parents, and the counter and
// controllers stay as they are.
void UIManager::removeAllUI() {
    managed_.clear();
    uiList_.clear();
    uiListCache_.clear();
    topLayer_ = nullptr;
}

void UIManager::setTouchPriority(engine::Node* node) {
    setTouchPriority(node, showPriority_);
}

void UIManager::setTouchPriority(engine::Node* node, int priority) {
    // setNodeTouchPriority() reads its number from the counter, so the counter is lent to it for
    // the walk and put back afterwards. The whole subtree gets the same number; the node must not
    // be null.
    const int saved = showPriority_;
    showPriority_ = priority;
    setNodeTouchPriority(node);
    for (const auto& child : node->children()) setTouchPriority(child, priority);
    showPriority_ = saved;
}

bool UIManager::setNodeTouchPriority(engine::Node* node) {
    // Controls are tested first, so one that also matches a later type still gets 1 - P. At a
    // counter of 12 a control gets -11 and another touch taker -12; the lower value is asked
    // first.
    if (auto* control = dynamic_cast<engine::Control*>(node)) {
        control->setTouchPriority(1 - showPriority_);
        return true;
    }
    if (auto* target = dynamic_cast<engine::TouchTarget*>(node)) {
        target->setTouchPriority(-showPriority_);
        return true;
    }
    // Clickable labels (rich-text links among them) and distorted tabs keep their own registration.
    if (auto* label = dynamic_cast<CustomClickLabelTTF*>(node)) {
        label->setTouchPriority(-showPriority_);
        return true;
    }
    if (auto* tab = dynamic_cast<DistortNode*>(node)) {
        tab->setTouchPriority(-showPriority_);
        return true;
    }
    return false;
}

namespace UITouchManager {

bool isUpdateTouchDispatcher(engine::Node* layer) {
    auto* menu = dynamic_cast<engine::Menu*>(layer);
    return menu && menu->isTouchEnabled();
}

void relocateTouchDispatcher(engine::Node* node, bool enable) {
    if (!node) {
        engine::Log::error("{}:relocateTouchDispatcher:{}: a null node", __FILE__, __LINE__);
        return;
    }
    if (!isUpdateTouchDispatcher(node)) return;
    auto* menu = dynamic_cast<engine::Menu*>(node);
    // Switching touch off and on makes the menu register again. Without enable it stays off.
    menu->setTouchEnabled(false);
    if (enable) menu->setTouchEnabled(true);
}

// Children are handled before their parent. With enable false nothing happens, unlike in
// relocateTouchDispatcher(), which would switch the menu off.
void updateTouchDispatcher(engine::Node* node, bool enable) {
    if (!enable || !node) return;
    for (const auto& child : node->children()) {
        if (!child) break;
        updateTouchDispatcher(child, true);
    }
    relocateTouchDispatcher(node, true);
}

}  // namespace UITouchManager
