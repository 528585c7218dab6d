/*
 * Walks the nodes under a list and tells each list button whether its rectangle meets the visible
 * one, with both in the view's space. The two state functions call each other to go down the tree,
 * and a button ends its branch.
 */
#include "game/ui/widgets/list_visibility.h"

#include "engine/scene/node.h"
#include "game/ui/widgets/buttons.h"

engine::Rect getItemRect(engine::Vec2 p, const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Vec2 anchor = node->ignoresAnchorForPosition() ? engine::Vec2() : node->anchorPoint();
    // With p (50, 40), size 20 by 10 and anchor (0.5, 0.5), the origin is (40, 35).
    return {engine::Vec2(p.x - anchor.x * size.width, p.y - anchor.y * size.height), size};
}

engine::Vec2 positionInView(const engine::Node* node, const engine::Node* view) {
    const engine::Node* parent = node->parent();
    // A position is given in the parent's space, so the parent converts it; without a parent it is
    // taken as a world position.
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(node->position()) : node->position();
    return view->convertToNodeSpace(world);
}

void setButtonStateOf(engine::Node* node, const engine::Node* view, const engine::Rect& visible) {
    if (auto* button = dynamic_cast<InsideShowButton<engine::ControlButton>*>(node)) {
        button->setIsInsideShow(visible.intersects(getItemRect(positionInView(node, view), node)));
        return;
    }
    setButtonState(node, view, visible);
}

void setButtonState(engine::Node* node, const engine::Node* view, const engine::Rect& visible) {
    // A button may leave its row while the pass runs.
    const auto children = node->children();
    for (const engine::Ref<engine::Node>& child : children) {
        if (!child || !child->parent()) return;
        setButtonStateOf(child, view, visible);
    }
}
