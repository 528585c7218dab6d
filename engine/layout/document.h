// The plain tree of a layout file (".ccbi"), read from the pack's binary form; nodes are made from it elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/geometry.h"

namespace engine::layout {

// A picture: a frame of a sprite sheet, or a whole picture file when the sheet is empty.
struct Picture {
    std::string sheet;
    std::string frame;

    bool operator==(const Picture&) const = default;
};

// Left, bottom, right and top margins in points, such as the fixed edges of a nine-slice picture.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Insets&) const = default;
};

// The kinds in the order of their type byte in the file.
using Value = std::variant<bool, std::int32_t, float, std::string, Vec2, Size, Color, Picture, Insets>;

struct Property {
    std::string name;
    Value value;
};

// A callback that a node's property names: a menu item's "block" or a control's "ccControl". The selector is matched
// byte for byte; `events` is the control-event mask it answers (0 for menu items).
struct Selector {
    std::string property;
    std::string selector;
    std::uint32_t events = 0;
};

struct Node {
    int id = 0;             // the node's place in depth-first order, the root being 0; timelines name nodes by it
    std::string className;  // the registered class that the loader makes
    std::string kind;       // the engine node kind whose properties the node carries
    std::string member;     // empty when the node binds to no member
    std::string nested;     // path of a nested layout file, or empty
    std::vector<Property> properties;
    std::vector<Selector> selectors;
    std::vector<Node> children;

    // The first property of that name, or null.
    const Value* property(std::string_view name) const;
    template <class T>
    const T* get(std::string_view name) const {
        const Value* found = property(name);
        return found ? std::get_if<T>(found) : nullptr;
    }
};

enum class Easing : std::uint8_t {
    Instant,
    Linear,
    In,
    Out,
    InOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    SineIn,
    SineOut,
    SineInOut,
};

struct Keyframe {
    float time = 0;                  // seconds from the timeline's start
    Easing easing = Easing::Linear;  // of the way from this key to the next
    float rate = 0;                  // the easing's parameter: power of In/Out, period of the elastic ones
    Value value;
};

struct Track {
    int node = 0;  // Node::id
    std::string property;
    std::vector<Keyframe> keys;
};

struct Callback {
    float time = 0;
    std::string selector;
};

struct Timeline {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    std::vector<Callback> callbacks;
};

struct Document {
    Node root;
    std::vector<Timeline> timelines;
    std::string autoplay;  // the timeline that starts when the layout is loaded, or empty

    const Timeline* timeline(std::string_view name) const;
    // The node with that depth-first id, or null.
    const Node* node(int id) const;
    // The first node, depth first, bound to that member name, or null.
    const Node* member(std::string_view name) const;
};

// Reads the bytes of a layout. Damaged input gives nothing and one log line that names the file.
std::optional<Document> read(std::string_view bytes, std::string_view name);

// Reads a layout through the search paths; a missing file is logged by the file layer.
std::optional<Document> load(std::string_view path);

}  // namespace engine::layout
