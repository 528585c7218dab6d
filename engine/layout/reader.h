// Builds the nodes of a layout file through the registry, binds its members and selectors, and gives it a player.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/registry.h"

namespace engine::layout {

// A file places each node by its anchor point (unless it says ignoreAnchorPointForPosition), layers included, and
// names it by its member, or else by its class, unless it gives a name of its own.
// For each file, nested ones included, in this order: its nodes are made by the loaders of their classes and given
// their properties (the loader first, then the kind); a scroll view's first child becomes its container; members
// and selectors bind to the file's root; a TimelinePlayer becomes the root's user object; the loaded notice reaches
// children before parents; the file's autoplay timeline starts. A missing or damaged file, a nested one included,
// or a class that is not registered gives null, with one log line that names the file.
class Reader {
public:
    explicit Reader(const Registry& registry = Registry::shared()) : registry_(registry) {}

    // The root, held by the frame's pool, or null.
    engine::Node* load(std::string_view path, Object* owner = nullptr);
    engine::Node* build(std::shared_ptr<const Document> document, std::string_view path, Object* owner = nullptr);

private:
    struct File;
    engine::Node* makeNode(File& file, const Node& node);
    void bind(File& file, const Node& node);
    void notify(File& file, const Node& node);

    const Registry& registry_;
    std::vector<std::string> opening_;  // the files being built, outermost first
};

// Loads through the shared registry.
engine::Node* loadLayout(std::string_view path, Object* owner = nullptr);

}  // namespace engine::layout
