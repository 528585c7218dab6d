/*
 * Tells a tap from a drag for nodes inside scrolling lists. The touch's beginning clears the moved
 * flag and notes the start in the node's space, moves measure the distance from there, and the end
 * clears the flag, so isMoved() must be read before ccTouchEndedEx. The display values are shared
 * by all nodes.
 */
#include "game/ui/widgets/touch_helpers.h"

#include <cmath>

#include "engine/controls/scroll_view.h"
#include "engine/controls/touch_target.h"
#include "engine/scene/node.h"
#include "game/ui/media/custom_audio.h"

namespace {

float dotsPerInch = 160;
float displayScale = 1;

}  // namespace

bool NodeStaticMethod::hasVisibleParents(const engine::Node* node) {
    return engine::hasVisibleParents(node);
}

void playButtonSound() {
    CustomAudio::getInstance()->playMusicEffect(CustomAudio::kButtonSound);
}

void ScrollViewNode::setDisplay(float dpi, float scale) {
    dotsPerInch = dpi;
    displayScale = scale;
}

bool ScrollViewNode::isTouchScrollViewInside(const engine::Touch& touch, const engine::Node* node) {
    for (const engine::Node* up = node ? node->parent() : nullptr; up; up = up->parent()) {
        if (!up->isVisible()) continue;
        if (const auto* view = dynamic_cast<const engine::ScrollView*>(up)) {
            // The view's box is in its parent's coordinates, so the touch is converted to those
            // first.
            const engine::Node* outer = view->parent();
            const engine::Vec2 point = outer ? outer->convertToNodeSpace(touch.location) : touch.location;
            return view->boundingBox().contains(point);
        }
    }
    return true;
}

bool ScrollViewNode::ccTouchBeganEx(const engine::Node* node, const engine::Touch& touch) {
    const bool inside = isTouchScrollViewInside(touch, node);
    moved_ = false;
    start_ = node->convertToNodeSpace(touch.location);
    return inside;
}

void ScrollViewNode::ccTouchMovedEx(const engine::Node* node, const engine::Touch& touch) {
    // Once a drag, the touch stays one, even if it returns to its start.
    if (moved_) return;
    const float distance = (node->convertToNodeSpace(touch.location) - start_).length();
    if (std::abs(distance * displayScale / dotsPerInch) < kDragInches) return;
    moved_ = true;
}

void ScrollViewNode::ccTouchEndedEx(const engine::Node*, const engine::Touch&) {
    moved_ = false;
}
