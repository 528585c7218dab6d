/*
 * Keeps a two-way map between nodes and names given by hand, and answers geometric questions about
 * the node tree. The map lives in one manager that is made on first use and dropped by Release(),
 * after which GetMe() starts an empty one. The search under a point does not use the names: it
 * walks down level by level, testing boxes in each node's own space.
 */
#include "game/ui/screen/node_inspection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/controls/control_button.h"

namespace {

std::unique_ptr<UINameMgr>& names() {
    static std::unique_ptr<UINameMgr> manager;
    return manager;
}

}  // namespace

UINameMgr* UINameMgr::GetMe() {
    if (!names()) names() = std::make_unique<UINameMgr>();
    return names().get();
}

void UINameMgr::Release() {
    names().reset();
}

bool UINameMgr::Insert(const std::string& name, engine::Node* node) {
    // A name given to a second node moves to it, while GetName() of the first node still answers
    // with that name.
    names_[node] = name;
    nodes_[name] = node;
    return true;
}

engine::Node* UINameMgr::GetNode(std::string_view name) const {
    const auto found = nodes_.find(name);
    return found == nodes_.end() ? nullptr : found->second;
}

std::string UINameMgr::GetName(const engine::Node* node) const {
    const auto found = names_.find(node);
    return found == names_.end() ? std::string() : found->second;
}

bool IsEnterNodeSpace(const engine::Node* node, engine::Vec2 world) {
    if (!node) return false;
    // In local space the box starts at (0, 0), so two comparisons per axis are enough. Points on
    // the edges count as inside.
    const engine::Vec2 local = node->convertToNodeSpace(world);
    const engine::Size size = node->contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool IsBackButton(const engine::Node* node, int index) {
    return index == 0 && dynamic_cast<const engine::ControlButton*>(node) != nullptr;
}

engine::Node* GetNodeByMouse(engine::Node* root, engine::Vec2 world) {
    // The root itself is not tested, so a point outside every child gives the root.
    engine::Node* current = root;
    while (current) {
        std::vector<engine::Node*> children;
        for (const auto& child : current->children()) children.push_back(child);
        // The stable sort keeps siblings of equal z-order in child order. The index passed to
        // IsBackButton() counts in this sorted list.
        std::stable_sort(children.begin(), children.end(),
                         [](const engine::Node* a, const engine::Node* b) { return a->zOrder() < b->zOrder(); });
        engine::Node* next = nullptr;
        for (bool behind : {true, false}) {
            for (std::size_t i = 0; i < children.size() && !next; ++i) {
                engine::Node* child = children[i];
                if ((child->zOrder() < 0) != behind || IsBackButton(child, static_cast<int>(i))) continue;
                // The first hit is final, with no way back up: of two overlapping siblings at
                // z-order 0 and 1, the search goes into the one at 0 unless it is skipped as a
                // back button.
                if (IsEnterNodeSpace(child, world)) next = child;
            }
        }
        if (!next) return current;
        current = next;
    }
    return nullptr;
}

engine::Vec2 GetNodeStartPoint(const engine::Node* node) {
    if (!node) return {};
    const engine::Vec2 at = node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
    if (at == engine::Vec2()) return at;
    // A node that ignores its anchor is already placed by its corner, so nothing is subtracted.
    // Otherwise a node at (200, 100), sized 100 by 40 with anchor (0.5, 0.5), gives (150, 80).
    const engine::Vec2 anchor = node->ignoresAnchorForPosition() ? engine::Vec2() : node->anchorPoint();
    return {at.x - anchor.x * node->contentSize().width, at.y - anchor.y * node->contentSize().height};
}
