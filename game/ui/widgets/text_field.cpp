/*
 * Keeps the typed text and the placeholder apart from the string the label draws; a change of
 * either, or of the text colour, ends in show(), which chooses between them. Typing arrives
 * through the text input's focus, taken by attachWithIME and given up when the field leaves the
 * scene.
 */
#include "game/ui/widgets/text_field.h"

#include "game/ui/widgets/label_maker.h"

CustomTextField* CustomTextField::createTextField(engine::Size size) {
    return createTextField(kPlaceholder, size, engine::HAlign::Left, "", kFontSize);
}

CustomTextField* CustomTextField::createTextField(const char* placeholder, engine::Size size, engine::HAlign alignment,
                                                  const char* font, float fontSize) {
    // A null and an empty font name both fall back to the face "default".
    const std::string_view face = font && *font ? std::string_view(font) : std::string_view("default");
    auto* field = makeLabel<CustomTextField>("", face, fontSize, size, alignment, engine::VAlign::Top);
    if (!field) return nullptr;
    field->placeholder_ = placeholder ? placeholder : "";
    field->show();
    return field;
}

void CustomTextField::setText(std::string_view text) {
    text_ = text;
    show();
}

void CustomTextField::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    show();
}

void CustomTextField::setTextColor(engine::Color color) {
    textColor_ = color;
    show();
}

void CustomTextField::attachWithIME() {
    engine::TextInput::instance().focus(this);
}

void CustomTextField::detachWithIME() {
    engine::TextInput::instance().blur(this);
}

void CustomTextField::onInsertText(std::string_view text) {
    text_ += text;
    show();
}

// Takes off the last whole character, whatever its length in bytes.
void CustomTextField::onDeleteBackward() {
    while (!text_.empty()) {
        const auto last = static_cast<unsigned char>(text_.back());
        text_.pop_back();
        // In UTF-8 a continuation byte has the form 10xxxxxx, so the loop goes on past those and
        // stops after the lead byte: for C3 A9 it drops A9, then C3, then breaks.
        if ((last & 0xC0) != 0x80) break;
    }
    show();
}

void CustomTextField::onExit() {
    detachWithIME();
    Label::onExit();
}

void CustomTextField::show() {
    const bool empty = text_.empty();
    setString(empty ? placeholder_ : text_);
    setColor(empty ? kPlaceholderColor : textColor_);
}
