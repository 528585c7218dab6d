// Typed properties of layout files applied to nodes, by node kind. A kind takes the properties of its base kind too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/layout/document.h"

namespace engine {
class Node;
class SpriteFrame;
}  // namespace engine

namespace engine::layout {

// The kinds the engine knows, with their properties. Numbers may be given as int or float; a colour's alpha is the
// opacity. Picture values name a frame of a sheet, or a picture file when the sheet is empty.
//   Node:          position, anchorPoint, contentSize, scale (point, or one number), rotation, skew (point),
//                  visible, tag, zOrder, name, ignoreAnchorPointForPosition, color, opacity
//   Layer:         Node's
//   LayerColor:    Layer's
//   Sprite:        Node's, picture, flipX, flipY
//   Scale9Sprite:  Node's, picture, insets, preferedSize
//   Label:         Node's, text, font, fontSize, dimensions, horizontalAlignment (0 left, 1 centre, 2 right),
//                  verticalAlignment (0 top, 1 centre, 2 bottom), outlineColor
//   Menu:          Layer's, enabled
//   MenuItemImage: Node's, enabled, normal, selected, disabled (pictures)
//   ControlButton: Node's (contentSize fixes the size, as preferedSize does), enabled, selected, zoomOnTouchDown,
//                  preferedSize, labelAnchorPoint, insets (of the backgrounds, after them), margins (point:
//                  horizontal, vertical); for each state N of 1 normal, 2 highlighted, 3 disabled, 4 selected:
//                  "title|N", "titleTTF|N", "titleTTFSize|N", "titleColor|N", "backgroundSpriteFrame|N"; and by
//                  name: title, titleFont, titleFontSize, titleColor (normal), titleColorHighlighted,
//                  titleColorDisabled, titleColorSelected, normalPicture, highlightedPicture, disabledPicture,
//                  selectedPicture
//   EditBox:       ControlButton's, text, placeholder, maxLength, inputMode, inputFlag, returnType, labelAlignment,
//                  fontColor, placeholderColor
//   ScrollView:    Node's (contentSize is the view size), viewSize, containerSize, direction (0 horizontal,
//                  1 vertical, 2 both), bounces, clipsToBounds; its first child is its container, and any others
//                  are its own
//   ProgressTimer: Node's, picture, percentage, type (0 radial, 1 bar), midpoint, barChangeRate, reversed
//   ScissorNode:   Node's, clipping
using Setter = std::function<bool(engine::Node& node, const Value& value)>;

enum class Applied { Done, UnknownName, WrongType };

// A kind as the engine lists its own: its name, its base and its setters.
struct KindRows {
    std::string kind;
    std::string base;
    std::vector<std::pair<std::string, Setter>> setters;
};
// The engine's own kinds, which the table starts with.
std::vector<KindRows> builtInKinds();

// Adds a kind, or more properties to one. A kind without a base takes only its own.
void addKind(std::string_view kind, std::string_view base, std::vector<std::pair<std::string, Setter>> setters);
bool hasKind(std::string_view kind);
// Looks the name up in the kind and then in its bases.
Applied applyProperty(std::string_view kind, engine::Node& node, std::string_view name, const Value& value);

// A number given as int or float.
std::optional<float> number(const Value& value);
// The frame of a picture, loading its sheet when needed; null (with one log line) when it is missing, and null
// without one when the picture is empty.
SpriteFrame* frameOf(const Picture& picture);

// A setter for nodes of class N and values of type V; a float V accepts ints too.
template <class N, class V, class F>
Setter setter(F apply) {
    return [apply](engine::Node& node, const Value& value) -> bool {
        auto* target = dynamic_cast<N*>(&node);
        if (!target) return false;
        if constexpr (std::is_same_v<V, float>) {
            const std::optional<float> x = number(value);
            if (!x) return false;
            apply(*target, *x);
        } else {
            const V* x = std::get_if<V>(&value);
            if (!x) return false;
            apply(*target, *x);
        }
        return true;
    };
}

}  // namespace engine::layout
