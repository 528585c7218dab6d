/*
 * Gives popups their dark backdrop, maintains the stack of shown covers and finds the close button
 * that the back key presses. The stack belongs to UIManager and holds counted references, so a
 * cover lives at least as long as its entry. Closing a cover removes it, then drops dead entries
 * from the top until one can be made visible and clickable again. The back key doesn't consult the
 * stack: it walks the scene tree.
 */
#include "game/ui/screen/cover_manager.h"

#include <algorithm>

#include "engine/controls/control_button.h"
#include "engine/scene/director.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/ui_manager.h"

namespace CoverManager {

bool isCover(const UIBaseLayer* layer) {
    return layer && layer->isCover();
}

bool onCover(UIBaseLayer* layer, bool show) {
    return isCover(layer) ? setCoverVisible(layer, show) : false;
}

bool setCoverVisible(UIBaseLayer* layer, bool show) {
    // The tag lookup limits a layer to one backdrop however often it is shown. With show set, the
    // layer must not be null, which onCover() ensures through isCover().
    if (!show || layer->childByTag(kBackdropTag)) return false;
    auto* backdrop = engine::ColorLayer::create(engine::Color(17, 17, 17, 210), {kBackdropSide, kBackdropSide});
    backdrop->setIgnoreAnchorForPosition(false);
    // With the anchor in the middle, the position is the square's centre, from which it reaches
    // 1500 points to each side.
    backdrop->setAnchorPoint({0.5f, 0.5f});
    const engine::Size window = engine::Director::instance().visibleSize();
    backdrop->setPosition(window.width * 0.5f, window.height * 0.5f);
    layer->addChild(backdrop, kBackdropZOrder, kBackdropTag);
    return false;
}

void coverUIHandle(UIBaseLayer* layer, bool show) {
    auto& stack = UIManager::getInstance()->getUIList();
    auto found = std::find(stack.begin(), stack.end(), static_cast<engine::Node*>(layer));
    if (show) {
        // A cover already in the stack keeps its place; showing it again doesn't raise it.
        if (found == stack.end()) stack.emplace_back(layer);
        return;
    }
    // The entry may be the last reference to the layer, so the layer isn't used after this.
    if (found != stack.end()) stack.erase(found);
    while (!stack.empty()) {
        // This reference keeps the node alive through pop_back() and is one of the two counted
        // below; without it the limit would have to be 1.
        engine::Ref<engine::Node> last = stack.back();
        // The stack and `last` hold it: nobody else does, and it is off the scene.
        if (last->referenceCount() <= 2 && !last->parent()) {
            stack.pop_back();
            continue;
        }
        if (auto* screen = dynamic_cast<UIBaseLayer*>(last.get())) {
            screen->setIsClickAndVisible(true, true);
        } else {
            setIsClickAndVisible(last, true, true);
        }
        return;
    }
}

bool isContainLayer(const engine::Node* layer) {
    const auto& stack = UIManager::getInstance()->getUIList();
    return std::find(stack.begin(), stack.end(), layer) != stack.end();
}

namespace {

// In drawing order: the close button drawn last, forgotten when a cover, or a layer that holds the key, comes after.
void findTopClose(engine::Node* node, engine::Ref<engine::ControlButton>& close) {
    // A hidden node ends the walk for its whole subtree, so buttons in hidden windows are not
    // found.
    if (!node || !node->isVisible()) return;
    // Clearing comes before the children are visited, so the layer's own close button can still be
    // chosen.
    if (auto* layer = dynamic_cast<UIBaseLayer*>(node); layer && layer->holdsBackKey()) close = nullptr;
    if (node->tag() == kCloseButtonTag) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(node); button && button->isEnabled()) close = button;
    }
    // A later find overwrites an earlier one, so the children must be in drawing order before the
    // walk.
    node->sortChildren();
    for (const auto& child : node->children()) findTopClose(child, close);
}

}  // namespace

bool closeTopWindow(engine::Node* root) {
    // The counted reference keeps the button alive while its handler runs, even if that removes
    // the window.
    engine::Ref<engine::ControlButton> close;
    findTopClose(root, close);
    if (!close) return false;
    close->sendActionsForControlEvents(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpInside));
    return true;
}

}  // namespace CoverManager
