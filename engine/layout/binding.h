// What a layout's root class may implement to take the members, selectors and loaded notice of its file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/controls/control.h"
#include "engine/controls/menu.h"

namespace engine {
class Node;
class Object;
}  // namespace engine

namespace engine::layout {

// About the file being loaded.
struct LoadInfo {
    std::string path;
    engine::Node* root = nullptr;  // the root of the file that holds the node
    Object* owner = nullptr;       // what the caller passed to the load, for the classes that want it
};

// Members of a file bind to the root of that file, whoever asked for the load. A nested layout's members bind to
// its own root, and the node of the nested file binds, under the name the outer file gives it, to the outer root.
class MemberBinder {
public:
    virtual ~MemberBinder() = default;
    // True when the root took the node. Names are compared byte for byte.
    virtual bool bindMember(std::string_view name, engine::Node* node, const LoadInfo& info) = 0;
};

// Selectors are names that a root turns into functions; an empty function leaves the item or control without one.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual MenuItem::Callback resolveMenuSelector(std::string_view selector) {
        (void)selector;
        return {};
    }
    virtual ControlHandler resolveControlSelector(std::string_view selector) {
        (void)selector;
        return {};
    }
    // Callbacks of timelines, which receive the node that the timeline belongs to.
    virtual std::function<void(engine::Node*)> resolveTimelineCallback(std::string_view selector) {
        (void)selector;
        return {};
    }
};

// Told once the whole file is built and bound. Within a file the notice reaches children before their parents, so
// the root hears it last; a nested file has heard its own notices by then.
class LoadedListener {
public:
    virtual ~LoadedListener() = default;
    virtual void onNodeLoaded(const LoadInfo& info) = 0;
};

}  // namespace engine::layout
