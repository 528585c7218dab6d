/*
 * Turns the bytes of a layout file into a Document and answers lookups on it. Parser asks Reader
 * for values strictly in file order: header, string table, node tree, timelines, then the name of
 * the timeline to start. The order matters, because names are indices into the table and tracks
 * refer to ids given out while the tree is read. Damage found on the way throws Damaged, which
 * read() turns into a log line and an empty result, so no half-built tree gets out.
 */
#include "engine/layout/document.h"

#include <bit>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine::layout {
namespace {

constexpr std::string_view kMagic = "BRLY";
constexpr std::uint8_t kVersion = 1;
// The root is at depth 0, so 65 levels are allowed. The limit bounds the recursion of node() and
// thus its use of the stack.
constexpr int kMaxDepth = 64;
// Has to name the last enumerator of Easing, or timeline() would refuse files that use a later
// one.
constexpr std::uint8_t kLastEasing = static_cast<std::uint8_t>(Easing::SineInOut);

struct Damaged {
    std::string what;
};

// Every read checks the bytes left; a count can never ask for more items than bytes remain.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t byte() {
        need(1, "a byte");
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }

    // Seven bits a byte, lowest first, the top bit being set while more follow: 0xAC 0x02 gives 44
    // + (2 << 7) = 300.
    std::uint32_t varint() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            std::uint8_t part = byte();
            // The fifth byte starts at bit 28, so only its low four bits fit; the next three would
            // be shifted out and lost.
            if (shift == 28 && (part & 0x70) != 0) throw Damaged{"a number too large"};
            value |= static_cast<std::uint32_t>(part & 0x7f) << shift;
            if ((part & 0x80) == 0) return value;
        }
        throw Damaged{"a number too long"};
    }

    std::int32_t signedVarint() {
        std::uint32_t value = varint();
        // Undoes zigzag coding, where the lowest bit holds the sign: 3 gives 1 ^ 0xFFFFFFFF = -2,
        // and 4 gives 2 ^ 0 = 2.
        return static_cast<std::int32_t>((value >> 1) ^ (~(value & 1) + 1));
    }

    float real() {
        need(4, "a number");
        std::uint32_t bits = 0;
        // Joined by shifts, lowest byte first, so the machine's own byte order has no effect: 00
        // 00 80 3F gives 1.0.
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at_ + i])) << 8 * i;
        at_ += 4;
        return std::bit_cast<float>(bits);
    }

    // The view points into the input and lives no longer than it does; document() copies each
    // string into the table.
    std::string_view take(std::size_t length) {
        need(length, "a text");
        std::string_view part = bytes_.substr(at_, length);
        at_ += length;
        return part;
    }

    // A count of items each at least `smallest` bytes long.
    std::size_t count(std::size_t smallest = 1) {
        std::size_t value = varint();
        // Dividing avoids an overflow of value * smallest. With 10 bytes left and items of 3, a
        // count of 4 is refused, so callers may reserve by the result.
        if (value > (bytes_.size() - at_) / smallest) throw Damaged{"a count beyond the end"};
        return value;
    }

    bool atEnd() const { return at_ == bytes_.size(); }

private:
    void need(std::size_t length, const char* what) const {
        // at_ never passes the end, so the subtraction cannot wrap, while at_ + length might for a
        // huge length.
        if (bytes_.size() - at_ < length) throw Damaged{std::string("the end before ") + what};
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

class Parser {
public:
    explicit Parser(std::string_view bytes) : in_(bytes) {}

    Document document() {
        if (in_.take(kMagic.size()) != kMagic) throw Damaged{"not a layout"};
        if (std::uint8_t version = in_.byte(); version != kVersion) throw Damaged{"version " + std::to_string(version)};
        in_.byte();  // flags, none defined yet
        std::size_t count = in_.count();
        strings_.reserve(count);
        for (std::size_t i = 0; i < count; ++i) strings_.emplace_back(in_.take(in_.count()));
        // Makes index 0 a sure way to leave out an optional text such as member or nested.
        if (strings_.empty() || !strings_[0].empty()) throw Damaged{"a string table without the empty text first"};

        Document document;
        document.root = node(0);
        std::size_t timelines = in_.count(6);
        for (std::size_t i = 0; i < timelines; ++i) document.timelines.push_back(timeline());
        document.autoplay = text();
        if (!document.autoplay.empty() && !document.timeline(document.autoplay)) {
            throw Damaged{"an unknown timeline to start: " + document.autoplay};
        }
        if (!in_.atEnd()) throw Damaged{"bytes after the end"};
        return document;
    }

private:
    const std::string& text() {
        std::uint32_t index = in_.varint();
        if (index >= strings_.size()) throw Damaged{"a text index out of range"};
        return strings_[index];
    }

    Value value() {
        switch (std::uint8_t type = in_.byte()) {
            case 0: return in_.byte() != 0;
            case 1: return in_.signedVarint();
            case 2: return in_.real();
            case 3: return text();
            case 4: {
                // Read into a local first, because the order in which arguments are evaluated is
                // unspecified and two reads in one call could swap x and y.
                float x = in_.real();
                return Vec2(x, in_.real());
            }
            case 5: {
                float width = in_.real();
                return Size(width, in_.real());
            }
            case 6: {
                Color color;
                color.r = in_.byte();
                color.g = in_.byte();
                color.b = in_.byte();
                color.a = in_.byte();
                return color;
            }
            case 7: {
                Picture picture;
                picture.sheet = text();
                picture.frame = text();
                return picture;
            }
            case 8: {
                Insets insets;
                insets.left = in_.real();
                insets.bottom = in_.real();
                insets.right = in_.real();
                insets.top = in_.real();
                return insets;
            }
            default: throw Damaged{"an unknown value type " + std::to_string(type)};
        }
    }

    Node node(int depth) {
        if (depth > kMaxDepth) throw Damaged{"nodes nested too deep"};
        Node result;
        // Taken before the children are read, which gives depth-first order: if the root has
        // children A and B, and A has one child, they are 0, A 1, A's child 2 and B 3.
        result.id = nextId_++;
        result.className = text();
        result.kind = text();
        result.member = text();
        result.nested = text();
        if (result.className.empty()) throw Damaged{"a node without a class"};
        // A property takes at least three bytes: a name index, a type byte and one byte of value.
        std::size_t properties = in_.count(3);
        result.properties.reserve(properties);
        for (std::size_t i = 0; i < properties; ++i) {
            Property property;
            property.name = text();
            property.value = value();
            result.properties.push_back(std::move(property));
        }
        std::size_t selectors = in_.count(3);
        for (std::size_t i = 0; i < selectors; ++i) {
            Selector selector;
            selector.property = text();
            selector.selector = text();
            selector.events = in_.varint();
            result.selectors.push_back(std::move(selector));
        }
        std::size_t children = in_.count(6);
        result.children.reserve(children);
        for (std::size_t i = 0; i < children; ++i) result.children.push_back(node(depth + 1));
        return result;
    }

    Timeline timeline() {
        Timeline result;
        result.name = text();
        result.duration = in_.real();
        std::size_t tracks = in_.count(3);
        for (std::size_t i = 0; i < tracks; ++i) {
            Track track;
            std::uint32_t node = in_.varint();
            // The whole tree has been read by now, so nextId_ is the number of nodes: with 5 of
            // them, ids 0 to 4 pass.
            if (node >= static_cast<std::uint32_t>(nextId_)) throw Damaged{"a track of a node that does not exist"};
            track.node = static_cast<int>(node);
            track.property = text();
            std::size_t keys = in_.count(10);
            for (std::size_t k = 0; k < keys; ++k) {
                Keyframe key;
                key.time = in_.real();
                std::uint8_t easing = in_.byte();
                if (easing > kLastEasing) throw Damaged{"an unknown easing " + std::to_string(easing)};
                key.easing = static_cast<Easing>(easing);
                key.rate = in_.real();
                key.value = value();
                // Equal times are allowed, and such keys stay in file order.
                if (!track.keys.empty() && key.time < track.keys.back().time) throw Damaged{"keys out of order"};
                track.keys.push_back(std::move(key));
            }
            result.tracks.push_back(std::move(track));
        }
        std::size_t callbacks = in_.count(5);
        for (std::size_t i = 0; i < callbacks; ++i) {
            Callback callback;
            callback.time = in_.real();
            callback.selector = text();
            result.callbacks.push_back(std::move(callback));
        }
        return result;
    }

    Reader in_;
    std::vector<std::string> strings_;
    int nextId_ = 0;
};

// Depends on the ids that Parser gives out; in a tree numbered otherwise the early stop could miss
// a node.
const Node* findNode(const Node& node, int id) {
    if (node.id == id) return &node;
    for (const Node& child : node.children) {
        if (child.id > id) break;  // ids ascend in depth-first order
        if (const Node* found = findNode(child, id)) return found;
    }
    return nullptr;
}

const Node* findMember(const Node& node, std::string_view name) {
    if (node.member == name) return &node;
    for (const Node& child : node.children) {
        if (const Node* found = findMember(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

const Value* Node::property(std::string_view name) const {
    for (const Property& property : properties) {
        if (property.name == name) return &property.value;
    }
    return nullptr;
}

const Timeline* Document::timeline(std::string_view name) const {
    for (const Timeline& timeline : timelines) {
        if (timeline.name == name) return &timeline;
    }
    return nullptr;
}

const Node* Document::node(int id) const {
    return findNode(root, id);
}

const Node* Document::member(std::string_view name) const {
    // Nodes bound to no member carry an empty name, so a search for one would return the first of
    // those.
    return name.empty() ? nullptr : findMember(root, name);
}

std::optional<Document> read(std::string_view bytes, std::string_view name) {
    try {
        return Parser(bytes).document();
    } catch (const Damaged& damaged) {
        Log::error("layout {} is damaged: {}", name, damaged.what);
        return std::nullopt;
    }
}

std::optional<Document> load(std::string_view path) {
    std::optional<std::string> bytes = Files::read(path);
    if (!bytes) return std::nullopt;
    // The document holds copies of its text, so the buffer may go when this function returns.
    return read(*bytes, path);
}

}  // namespace engine::layout
