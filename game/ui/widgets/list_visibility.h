// What the paged lists share: the rectangle of a node at a point, and the pass that lets only the buttons inside a
// list's visible rectangle take touches.
#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

// The node's box with its anchor at p: origin p - anchor * size. A node that ignores its anchor for positioning
// counts as anchored at (0, 0).
engine::Rect getItemRect(engine::Vec2 p, const engine::Node* node);

// The node's position, from its parent's space into the space of `view`.
engine::Vec2 positionInView(const engine::Node* node, const engine::Node* view);

// Each child of the node is placed in the view's space: a list button takes touches exactly while its rectangle
// meets `visible`; any other child is searched the same way. Stops at a node without a parent.
void setButtonState(engine::Node* node, const engine::Node* view, const engine::Rect& visible);
// The same test for one node: a button is switched, anything else has its children searched.
void setButtonStateOf(engine::Node* node, const engine::Node* view, const engine::Rect& visible);
