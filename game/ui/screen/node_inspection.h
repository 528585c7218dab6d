// Finding nodes by name and under a point, for tools that drive or inspect the screens.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// Names given to nodes by hand, both ways. Pointers are borrowed: a node that goes must be taken out by its owner.
class UINameMgr {
public:
    static UINameMgr* GetMe();
    static void Release();

    // A pointer named again keeps its old name pointing at it too.
    bool Insert(const std::string& name, engine::Node* node);
    engine::Node* GetNode(std::string_view name) const;
    std::string GetName(const engine::Node* node) const;

private:
    std::map<const engine::Node*, std::string> names_;
    std::map<std::string, engine::Node*, std::less<>> nodes_;
};

// The point, in world space, lies inside the node's own box.
bool IsEnterNodeSpace(const engine::Node* node, engine::Vec2 world);
// The first child of a screen may be its back button, which a search skips.
bool IsBackButton(const engine::Node* node, int index);
// The deepest node under the point: at each level the children behind (negative z-order) are tried first, then the
// rest, each in drawing order; the node itself when no child holds the point.
engine::Node* GetNodeByMouse(engine::Node* root, engine::Vec2 world);
// The world position of the node's lower-left corner; (0, 0) for null.
engine::Vec2 GetNodeStartPoint(const engine::Node* node);
