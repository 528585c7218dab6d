// Finding nodes of the running scene the way scripts name them, and describing what the scene shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace hosts {

// "NAME" or "NAME#N": the Nth visible node, in drawing order, whose member name or class name is NAME.
struct Selector {
    std::string name;
    int index = 1;

    // Nothing when the text is no selector ("#0", "a#x").
    static std::optional<Selector> parse(std::string_view text);
};

// The class of the object as its source names it, without namespaces.
std::string className(const engine::Node& node);

// Searches only what is visible: a hidden node hides its children.
engine::Node* find(engine::Node* root, const Selector& selector);
int count(engine::Node* root, const Selector& selector);

// A label's text, or else the text of the first visible label inside the node; nothing when there is none.
std::optional<std::string> textOf(engine::Node* node);

// The node's box on the screen, in logical points.
engine::Rect worldBox(const engine::Node& node);

// One line for each visible node, indented by depth: class, name, box and text.
std::string describeTree(engine::Node* root);

}  // namespace hosts
