/*
 * Resolves selectors against the visible part of the scene tree and prints that part as text.
 * Searching, counting, text lookup and the dump all run on walk(), which gives them one shared
 * order, so the Nth match for find() is the Nth that count() counts. Nothing is kept between
 * calls: each one walks the tree as it stands and sorts children on the way down.
 */
#include "hosts/driver/scene_query.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace hosts {
namespace {

// Visits visible nodes in drawing order, pre-order; the visitor answers false to stop.
bool walk(engine::Node* node, int depth, const std::function<bool(engine::Node*, int)>& visitor) {
    // A null or hidden node answers true, not false: its subtree is skipped, but the walk goes on
    // to its siblings.
    if (!node || !node->isVisible()) return true;
    if (!visitor(node, depth)) return false;
    node->sortChildren();
    for (const auto& child : node->children()) {
        if (!walk(child, depth + 1, visitor)) return false;
    }
    return true;
}

bool matches(engine::Node& node, std::string_view name) {
    return node.name() == name || className(node) == name;
}

}  // namespace

std::optional<Selector> Selector::parse(std::string_view text) {
    Selector selector;
    const auto hash = text.rfind('#');
    selector.name = std::string(text.substr(0, hash));
    if (hash != std::string_view::npos) {
        const std::string_view digits = text.substr(hash + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), selector.index);
        // The whole tail must be a number from 1 up that fits an int: "a#2x" stops before the end,
        // "a#" has no digits and "a#0" is too small. Only the last "#" splits, so "a#b#3" asks for
        // the third "a#b".
        if (error != std::errc{} || end != digits.data() + digits.size() || selector.index < 1) return std::nullopt;
    }
    if (selector.name.empty()) return std::nullopt;
    return selector;
}

std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // Template arguments may hold "::" of their own: cut at the last one outside them.
    int angle = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++angle;
        if (name[i] == '>') --angle;
        // In "engine::Holder<game::Item>" the cut is set to 8 and stays there, since the second
        // "::" comes at angle 1: the result is "Holder<game::Item>".
        if (angle == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

engine::Node* find(engine::Node* root, const Selector& selector) {
    engine::Node* found = nullptr;
    int seen = 0;
    walk(root, 0, [&](engine::Node* node, int) {
        if (matches(*node, selector.name) && ++seen == selector.index) found = node;
        return found == nullptr;
    });
    return found;
}

int count(engine::Node* root, const Selector& selector) {
    int seen = 0;
    walk(root, 0, [&](engine::Node* node, int) {
        if (matches(*node, selector.name)) ++seen;
        return true;
    });
    return seen;
}

std::optional<std::string> textOf(engine::Node* node) {
    std::optional<std::string> text;
    walk(node, 0, [&](engine::Node* visited, int) {
        if (auto* label = dynamic_cast<engine::Label*>(visited)) text = label->string();
        // Tests for a text, not for a non-empty one: a visible label with an empty string ends the
        // search too.
        return !text;
    });
    return text;
}

engine::Rect worldBox(const engine::Node& node) {
    return node.nodeToWorldTransform().apply(engine::Rect({}, node.contentSize()));
}

std::string describeTree(engine::Node* root) {
    std::string out;
    walk(root, 0, [&](engine::Node* node, int depth) {
        const engine::Rect box = worldBox(*node);
        // An empty string padded to twice the depth: a node at depth 3 starts after six blanks.
        out += fmt::format("{:{}}{}", "", depth * 2, className(*node));
        if (!node->name().empty()) out += fmt::format(" \"{}\"", node->name());
        out += fmt::format(" [{:.0f} {:.0f} {:.0f} {:.0f}]", box.minX(), box.minY(), box.size.width, box.size.height);
        if (auto* label = dynamic_cast<engine::Label*>(node)) out += fmt::format(" text=\"{}\"", label->string());
        out += '\n';
        return true;
    });
    return out;
}

}  // namespace hosts
