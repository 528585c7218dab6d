/*
 * Collects a text field's layout properties while the file loads and builds the engine's edit box
 * from them when loading ends. Until then the properties only sit in the fields, so their order in
 * the file does not matter. The final step sizes the box, applies text, font and colour, and
 * places it again at its old lower-left corner.
 */
#include "game/ui/widgets/edit_box.h"

#include <cmath>

#include "engine/layout/properties.h"
#include "engine/scene/nine_slice_sprite.h"

// The input flag and return key are not touched, so a box that came from a layout keeps the
// capitals and the go key set by its numeric start.
void CustomEditBox::initString(int maxLength, const char* placeholder) {
    setMaxLength(maxLength);
    if (placeholder) setPlaceholder(placeholder);
    setInputMode(engine::InputMode::Any);
}

void CustomEditBox::initNumber(int maxLength, const char* placeholder, bool masked) {
    setMaxLength(maxLength);
    if (placeholder) setPlaceholder(placeholder);
    setInputMode(engine::InputMode::Numeric);
    setInputFlag(masked ? engine::InputFlag::Password : engine::InputFlag::AllCaps);
    setReturnType(engine::ReturnType::Go);
}

// Most properties answer to two names. A known name with a value of the wrong type still counts as
// handled and leaves the field as it was; only an unknown name returns false. Font sizes lose
// their fraction, so 23.9 becomes 23.
bool CustomEditBox::loadProperty(const engine::layout::Property& property, const engine::layout::LoadInfo&) {
    const auto* text = std::get_if<std::string>(&property.value);
    const std::string& name = property.name;
    if (name == "title|1" || name == "title") {
        if (text) title_ = *text;
    } else if (name == "titleTTF|1" || name == "titleFont") {
        if (text) fontName_ = *text;
    } else if (name == "titleTTFSize|1" || name == "titleFontSize") {
        if (const auto* size = std::get_if<float>(&property.value)) fontSize_ = static_cast<int>(std::trunc(*size));
    } else if (name == "titleColor|1" || name == "titleColor") {
        if (const auto* color = std::get_if<engine::Color>(&property.value)) fontColor_ = *color;
    } else if (name == "backgroundSpriteFrame|1" || name == "normalPicture") {
        if (const auto* picture = std::get_if<engine::layout::Picture>(&property.value)) {
            if (engine::SpriteFrame* frame = engine::layout::frameOf(*picture)) frame_ = frame;
        }
    } else if (name == "preferedSize") {
        if (const auto* size = std::get_if<engine::Size>(&property.value)) preferredSize_ = *size;
    } else if (name == "labelAnchorPoint") {
        if (const auto* anchor = std::get_if<engine::Vec2>(&property.value)) labelAnchor_ = *anchor;
    } else {
        return false;
    }
    return true;
}

void CustomEditBox::onNodeLoaded(const engine::layout::LoadInfo&) {
    // The box keeps the place the layout gave it, whatever anchor its label asks for below: its lower-left corner.
    const engine::Size placed = contentSize();
    // Taken before the box is resized, because it needs the old size and anchor. A 100 by 40 node
    // at (200, 100) anchored in its middle has its corner at (150, 80); resized to 120 by 40 with
    // label anchor (0, 0.5), it ends at position (150, 100).
    const engine::Vec2 corner =
        position() - engine::Vec2(anchorPoint().x * placed.width, anchorPoint().y * placed.height);
    engine::Node* background = frame_ ? static_cast<engine::Node*>(engine::NineSliceSprite::createWithFrame(frame_))
                                      : engine::create<engine::NineSliceSprite>();
    // One dimension that is not positive is enough to fall back to the size from the layout.
    const bool sized = preferredSize_.width > 0 && preferredSize_.height > 0;
    initWithSize(sized ? preferredSize_ : placed, background);
    const engine::LabelAlignment alignment = labelAnchor_.x < 0.5f   ? engine::LabelAlignment::Left
                                             : labelAnchor_.x > 0.5f ? engine::LabelAlignment::Right
                                                                     : engine::LabelAlignment::Center;
    setLabelDirection(alignment);
    EditBox::setText(title_);
    if (fontSize_ > 0) setFont(fontName_.empty() ? "default" : fontName_, static_cast<float>(fontSize_));
    setFontColor(fontColor_);
    setAnchorPoint(labelAnchor_);
    const engine::Size size = contentSize();
    setPosition(corner + engine::Vec2(labelAnchor_.x * size.width, labelAnchor_.y * size.height));
    initNumber(kLoadedMaxLength, "", false);
    // Has to follow the numeric setup, whose empty placeholder would otherwise replace the title.
    setPlaceholder(title_);
    addCutLayer();
}
