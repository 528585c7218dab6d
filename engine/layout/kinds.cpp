// The engine's node kinds and the properties that layout files give them.
#include <algorithm>
#include <array>

#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/menu.h"
#include "engine/controls/scroll_view.h"
#include "engine/layout/properties.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/clipping.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace engine::layout {

namespace {

using engine::Node;
using Rows = std::vector<std::pair<std::string, Setter>>;

// Points of the stroke that an outline colour alone asks for.
constexpr float kOutlineWidth = 2;

// Clamps before the cast, since converting a float that the type cannot hold is undefined. The
// fraction is cut off: 300 gives 255, -5 gives 0 and 127.9 gives 127.
std::uint8_t byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
}

// These rows serve every kind whose chain of bases reaches "Node", as applyProperty looks in a
// kind's own rows first and then follows its base. Names are matched exactly, so renaming a row
// makes the property UnknownName for files that use the old name.
Rows nodeRows() {
    return {
        {"position", setter<Node, Vec2>([](Node& n, Vec2 v) { n.setPosition(v); })},
        {"anchorPoint", setter<Node, Vec2>([](Node& n, Vec2 v) { n.setAnchorPoint(v); })},
        {"contentSize", setter<Node, Size>([](Node& n, Size v) { n.setContentSize(v); })},
        {"scale",
         [](Node& n, const Value& value) {
             // Takes two forms: a Vec2 scales each axis by itself, while a float or an integer
             // scales both alike, so the integer 2 doubles the node. Any other type returns false,
             // which applyProperty reports as WrongType.
             if (const auto* both = std::get_if<Vec2>(&value)) {
                 n.setScale(both->x, both->y);
                 return true;
             }
             const std::optional<float> one = number(value);
             if (one) n.setScale(*one);
             return one.has_value();
         }},
        {"rotation", setter<Node, float>([](Node& n, float v) { n.setRotation(v); })},
        {"skew", setter<Node, Vec2>([](Node& n, Vec2 v) { n.setSkew(v.x, v.y); })},
        {"visible", setter<Node, bool>([](Node& n, bool v) { n.setVisible(v); })},
        {"tag", setter<Node, std::int32_t>([](Node& n, std::int32_t v) { n.setTag(v); })},
        {"zOrder", setter<Node, std::int32_t>([](Node& n, std::int32_t v) { n.setZOrder(v); })},
        {"name", setter<Node, std::string>([](Node& n, const std::string& v) { n.setName(v); })},
        {"ignoreAnchorPointForPosition", setter<Node, bool>([](Node& n, bool v) { n.setIgnoreAnchorForPosition(v); })},
        {"color", setter<Node, Color>([](Node& n, Color v) {
             // The alpha becomes the node's opacity, so this row and "opacity" write the same
             // state and the one applied later wins. A colour with alpha 255 makes a faded node
             // opaque again.
             n.setColor(Color(v.r, v.g, v.b));
             n.setOpacity(v.a);
         })},
        {"opacity", setter<Node, float>([](Node& n, float v) { n.setOpacity(byte(v)); })},
    };
}

Rows spriteRows() {
    return {
        {"picture", setter<Sprite, Picture>([](Sprite& s, const Picture& p) {
             // frameOf gives null for an empty frame name or a picture that cannot be loaded, and
             // the sprite then keeps the frame it has.
             if (SpriteFrame* frame = frameOf(p)) s.setSpriteFrame(frame);
         })},
        {"flipX", setter<Sprite, bool>([](Sprite& s, bool v) { s.setFlippedX(v); })},
        {"flipY", setter<Sprite, bool>([](Sprite& s, bool v) { s.setFlippedY(v); })},
    };
}

Rows nineSliceRows() {
    return {
        {"picture", setter<NineSliceSprite, Picture>([](NineSliceSprite& s, const Picture& p) {
             if (SpriteFrame* frame = frameOf(p)) s.setSpriteFrame(frame);
         })},
        // Margins of the picture, which must come before them.
        {"insets", setter<NineSliceSprite, Insets>([](NineSliceSprite& s, const Insets& i) {
             // Turns the margins into the rectangle of the middle part. For a picture of 100 by 80
             // with left 10, bottom 20, right 30 and top 5, it starts at (10, 20) and is 60 wide
             // and 55 high. Margins that add up to more than the picture give a size of 0, not a
             // negative one.
             const Size whole = s.originalSize();
             s.setCapInsets(Rect(i.left, i.bottom, std::max(whole.width - i.left - i.right, 0.f),
                                 std::max(whole.height - i.bottom - i.top, 0.f)));
         })},
        {"preferedSize", setter<NineSliceSprite, Size>([](NineSliceSprite& s, Size v) { s.setContentSize(v); })},
    };
}

// Font and size arrive as separate properties, so "font" passes on the size the label already has
// and does not reset it.
Rows labelRows() {
    return {
        {"text", setter<Label, std::string>([](Label& l, const std::string& v) { l.setString(v); })},
        {"font", setter<Label, std::string>([](Label& l, const std::string& v) { l.setFont(v, l.fontSize()); })},
        {"fontSize", setter<Label, float>([](Label& l, float v) { l.setFontSize(v); })},
        {"dimensions", setter<Label, Size>([](Label& l, Size v) { l.setDimensions(v); })},
        {"horizontalAlignment", setter<Label, std::int32_t>([](Label& l, std::int32_t v) {
             // The file's integer is clamped before it becomes an enumerator: 7 is taken as 2 and
             // -1 as 0.
             l.setHorizontalAlignment(static_cast<HAlign>(std::clamp(v, 0, 2)));
         })},
        {"verticalAlignment", setter<Label, std::int32_t>([](Label& l, std::int32_t v) {
             l.setVerticalAlignment(static_cast<VAlign>(std::clamp(v, 0, 2)));
         })},
        {"outlineColor", setter<Label, Color>([](Label& l, Color v) { l.enableOutline(v, kOutlineWidth); })},
    };
}

Rows menuItemRows() {
    // Makes the row for one image slot from the member function that fills it. The pointer is
    // captured by value because the setter stays in the kind table after this function has
    // returned.
    auto image = [](void (MenuItemSprite::*set)(Node*)) {
        return setter<MenuItemSprite, Picture>([set](MenuItemSprite& item, const Picture& p) {
            if (SpriteFrame* frame = frameOf(p)) (item.*set)(Sprite::createWithFrame(frame));
        });
    };
    return {
        {"enabled", setter<MenuItem, bool>([](MenuItem& m, bool v) { m.setEnabled(v); })},
        {"normal", image(&MenuItemSprite::setNormalImage)},
        {"selected", image(&MenuItemSprite::setSelectedImage)},
        {"disabled", image(&MenuItemSprite::setDisabledImage)},
    };
}

// "|1" normal, "|2" highlighted, "|3" disabled, "|4" selected; and the states by name.
constexpr std::array kStates = {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled,
                                ControlState::Selected};
// Runs parallel to kStates: buttonRows pairs the two by index, so both must keep the same order
// and length.
constexpr std::array kStateNames = {"normal", "highlighted", "disabled", "selected"};

// Titles, fonts, colours and backgrounds can be reached by numbered names and by worded ones. Both
// end in the same calls on the button, so if a file uses both for one state, the one applied later
// wins. EditBox has ControlButton as its base and so takes these rows too.
Rows buttonRows() {
    using B = ControlButton;
    Rows rows = {
        {"enabled", setter<Control, bool>([](Control& c, bool v) { c.setEnabled(v); })},
        {"selected", setter<Control, bool>([](Control& c, bool v) { c.setSelected(v); })},
        {"zoomOnTouchDown", setter<B, bool>([](B& b, bool v) { b.setZoomOnTouchDown(v); })},
        {"preferedSize", setter<B, Size>([](B& b, Size v) { b.setPreferredSize(v); })},
        {"labelAnchorPoint", setter<B, Vec2>([](B& b, Vec2 v) { b.setLabelAnchorPoint(v); })},
        {"margins", setter<B, Vec2>([](B& b, Vec2 v) { b.setMargins(v.x, v.y); })},
    };
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        // Captured by value below, so each row keeps its own state once the loop has moved on.
        const ControlState state = kStates[i];
        // Numbers start at 1: i = 2 gives "|3", so "title|3" is the title for
        // ControlState::Disabled.
        const std::string suffix = "|" + std::to_string(i + 1);
        rows.emplace_back("title" + suffix, setter<B, std::string>(
                                                [state](B& b, const std::string& v) { b.setTitleForState(v, state); }));
        rows.emplace_back("titleTTF" + suffix, setter<B, std::string>([state](B& b, const std::string& v) {
                              b.setTitleFontForState(v, state);
                          }));
        rows.emplace_back("titleTTFSize" + suffix,
                          setter<B, float>([state](B& b, float v) { b.setTitleFontSizeForState(v, state); }));
        rows.emplace_back("titleColor" + suffix,
                          setter<B, Color>([state](B& b, Color v) { b.setTitleColorForState(v, state); }));
        // The result of frameOf is handed on even when it is null, unlike in the sprite rows, so
        // the button hears of a picture that was not found.
        rows.emplace_back("backgroundSpriteFrame" + suffix, setter<B, Picture>([state](B& b, const Picture& p) {
                              b.setBackgroundSpriteFrameForState(frameOf(p), state);
                          }));
    }
    // The same by name: "title", "titleFont", "titleFontSize" and "titleColor" for the normal state,
    // "titleColorDisabled" and the like for the others, and "normalPicture" and the like for the backgrounds.
    rows.emplace_back("title", setter<B, std::string>(
                                   [](B& b, const std::string& v) { b.setTitleForState(v, ControlState::Normal); }));
    rows.emplace_back("titleFont", setter<B, std::string>([](B& b, const std::string& v) {
                          b.setTitleFontForState(v, ControlState::Normal);
                      }));
    rows.emplace_back("titleFontSize",
                      setter<B, float>([](B& b, float v) { b.setTitleFontSizeForState(v, ControlState::Normal); }));
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        const ControlState state = kStates[i];
        // A copy, since it changes on the way: "disabled" first makes "disabledPicture" and only
        // then gets the capital for "titleColorDisabled".
        std::string name = kStateNames[i];
        rows.emplace_back(name + "Picture", setter<B, Picture>([state](B& b, const Picture& p) {
                              b.setBackgroundSpriteFrameForState(frameOf(p), state);
                          }));
        name[0] = static_cast<char>(std::toupper(name[0]));
        rows.emplace_back(i == 0 ? std::string("titleColor") : "titleColor" + name,
                          setter<B, Color>([state](B& b, Color v) { b.setTitleColorForState(v, state); }));
    }
    // One set of margins serves the backgrounds of all the states in kStates. It has to come after
    // the pictures, as it reaches only the backgrounds present when it is applied.
    rows.emplace_back("insets", setter<B, Insets>([](B& b, const Insets& i) {
                          for (ControlState state : kStates) {
                              auto* slices = dynamic_cast<NineSliceSprite*>(b.backgroundForState(state));
                              // The cast gives null for a missing background or one of another
                              // class, and that state is passed over.
                              if (!slices) continue;
                              // Read for each background, since pictures may differ in size:
                              // margins of 10 left and right leave 30 of a width of 50, but 60 of
                              // 80.
                              const Size whole = slices->originalSize();
                              slices->setCapInsets(Rect(i.left, i.bottom, std::max(whole.width - i.left - i.right, 0.f),
                                                        std::max(whole.height - i.bottom - i.top, 0.f)));
                          }
                          b.needsLayout();
                      }));
    return rows;
}

// The upper limits of the clamps have to follow the enumerations: an InputMode added with the
// value 7 would stay out of a file's reach until the limit of 6 is raised.
Rows editBoxRows() {
    using E = EditBox;
    return {
        {"text", setter<E, std::string>([](E& e, const std::string& v) { e.setText(v); })},
        {"placeholder", setter<E, std::string>([](E& e, const std::string& v) { e.setPlaceholder(v); })},
        {"maxLength", setter<E, std::int32_t>([](E& e, std::int32_t v) { e.setMaxLength(v); })},
        {"inputMode", setter<E, std::int32_t>(
                          [](E& e, std::int32_t v) { e.setInputMode(static_cast<InputMode>(std::clamp(v, 0, 6))); })},
        {"inputFlag", setter<E, std::int32_t>(
                          [](E& e, std::int32_t v) { e.setInputFlag(static_cast<InputFlag>(std::clamp(v, 0, 4))); })},
        {"returnType", setter<E, std::int32_t>([](E& e, std::int32_t v) {
             e.setReturnType(static_cast<ReturnType>(std::clamp(v, 0, 4)));
         })},
        {"labelAlignment", setter<E, std::int32_t>([](E& e, std::int32_t v) {
             e.setLabelDirection(static_cast<LabelAlignment>(std::clamp(v, 0, 2)));
         })},
        {"fontColor", setter<E, Color>([](E& e, Color v) { e.setFontColor(v); })},
        {"placeholderColor", setter<E, Color>([](E& e, Color v) { e.setPlaceholderFontColor(v); })},
    };
}

Rows scrollRows() {
    return {
        {"viewSize", setter<ScrollView, Size>([](ScrollView& s, Size v) { s.setViewSize(v); })},
        {"containerSize", setter<ScrollView, Size>([](ScrollView& s, Size v) { s.setContainerSize(v); })},
        {"direction", setter<ScrollView, std::int32_t>([](ScrollView& s, std::int32_t v) {
             s.setDirection(static_cast<ScrollDirection>(std::clamp(v, 0, 2)));
         })},
        {"bounces", setter<ScrollView, bool>([](ScrollView& s, bool v) { s.setBounceable(v); })},
        {"clipsToBounds", setter<ScrollView, bool>([](ScrollView& s, bool v) { s.setClipsToBounds(v); })},
    };
}

Rows progressRows() {
    using P = ProgressTimer;
    return {
        {"picture", setter<P, Picture>([](P& p, const Picture& picture) {
             // The picture belongs to the sprite inside the timer, so both the frame and that
             // sprite must exist; otherwise nothing changes.
             if (SpriteFrame* frame = frameOf(picture); frame && p.sprite()) {
                 p.sprite()->setSpriteFrame(frame);
                 // Comes after the new frame is set, so that the timer takes the size its sprite
                 // has with that picture.
                 p.setContentSize(p.sprite()->contentSize());
             }
         })},
        {"percentage", setter<P, float>([](P& p, float v) { p.setPercentage(v); })},
        {"type", setter<P, std::int32_t>([](P& p, std::int32_t v) { p.setKind(v ? P::Kind::Bar : P::Kind::Radial); })},
        {"midpoint", setter<P, Vec2>([](P& p, Vec2 v) { p.setMidpoint(v); })},
        {"barChangeRate", setter<P, Vec2>([](P& p, Vec2 v) { p.setBarChangeRate(v); })},
        {"reversed", setter<P, bool>([](P& p, bool v) { p.setReversed(v); })},
    };
}

// The emitter's set-up, one value a property; "texture" is a picture file of its own.
Rows particleRows() {
    using P = ParticleSystem;
    using C = ParticleConfig;
    // Hides the free function number() within this function. From a pointer to a float field of
    // the config it makes the row that writes that field; the two helpers after it do the same for
    // points and colours.
    const auto number = [](float C::*field) {
        return setter<P, float>([field](P& p, float v) { p.editConfig().*field = v; });
    };
    const auto point = [](Vec2 C::*field) {
        return setter<P, Vec2>([field](P& p, Vec2 v) { p.editConfig().*field = v; });
    };
    const auto colour = [](Color C::*field) {
        return setter<P, Color>([field](P& p, Color v) { p.editConfig().*field = v; });
    };
    // A negative "maxParticles" becomes 0. "additive" sets the blend either way, so false puts
    // kBlendNormal in place of whatever was there.
    return {
        {"texture",
         setter<P, std::string>([](P& p, const std::string& v) { p.setTexture(TextureCache::instance().get(v)); })},
        {"maxParticles",
         setter<P, std::int32_t>([](P& p, std::int32_t v) { p.editConfig().maxParticles = std::max(v, 0); })},
        {"emissionRate", number(&C::emissionRate)},
        {"duration", number(&C::duration)},
        {"life", number(&C::life)},
        {"lifeVariance", number(&C::lifeVariance)},
        {"angle", number(&C::angle)},
        {"angleVariance", number(&C::angleVariance)},
        {"speed", number(&C::speed)},
        {"speedVariance", number(&C::speedVariance)},
        {"radialAcceleration", number(&C::radialAcceleration)},
        {"tangentialAcceleration", number(&C::tangentialAcceleration)},
        {"startSize", number(&C::startSize)},
        {"startSizeVariance", number(&C::startSizeVariance)},
        {"endSize", number(&C::endSize)},
        {"startSpin", number(&C::startSpin)},
        {"endSpin", number(&C::endSpin)},
        {"gravity", point(&C::gravity)},
        {"positionVariance", point(&C::positionVariance)},
        {"startColor", colour(&C::startColor)},
        {"endColor", colour(&C::endColor)},
        {"additive", setter<P, bool>([](P& p, bool v) { p.editConfig().blend = v ? kBlendAdditive : kBlendNormal; })},
        {"freeParticles", setter<P, bool>([](P& p, bool v) { p.editConfig().freeParticles = v; })},
    };
}

}  // namespace

// kinds() in properties.cpp calls this while it first fills its table. Nothing here may call
// addKind, hasKind or applyProperty, since they would enter that initialisation again before it is
// finished.
std::vector<KindRows> builtInKinds() {
    // Bases are looked up by name when a property is applied, so the order of these entries does
    // not matter. A property of an EditBox is sought in EditBox, ControlButton and Node in turn.
    std::vector<KindRows> kinds;
    kinds.push_back({"Node", "", nodeRows()});
    // A kind without rows of its own still needs its entry: the search for a property would
    // otherwise stop here with UnknownName and not reach Node.
    kinds.push_back({"Layer", "Node", {}});
    kinds.push_back({"LayerColor", "Layer", {}});
    kinds.push_back({"Sprite", "Node", spriteRows()});
    kinds.push_back({"Scale9Sprite", "Node", nineSliceRows()});
    kinds.push_back({"Label", "Node", labelRows()});
    kinds.push_back({"Menu", "Layer", {{"enabled", setter<Menu, bool>([](Menu& m, bool v) { m.setEnabled(v); })}}});
    kinds.push_back({"MenuItemImage", "Node", menuItemRows()});
    kinds.push_back({"ControlButton", "Node", buttonRows()});
    kinds.push_back({"EditBox", "ControlButton", editBoxRows()});
    kinds.push_back({"ScrollView", "Node", scrollRows()});
    kinds.push_back({"ProgressTimer", "Node", progressRows()});
    kinds.push_back({"ParticleSystem", "Node", particleRows()});
    kinds.push_back({"ScissorNode",
                     "Node",
                     {{"clipping", setter<ScissorNode, bool>([](ScissorNode& s, bool v) { s.setClipping(v); })}}});
    return kinds;
}

}  // namespace engine::layout
