// A label that takes typed text while it has the text input's focus, showing a placeholder while it is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/text_input.h"
#include "engine/text/label.h"

// It takes no touches of its own: whoever shows it gives it the focus (attachWithIME) and takes it back.
class CustomTextField : public engine::Label, public engine::TextReceiver {
public:
    static constexpr const char* kPlaceholder = "Please Input";
    static constexpr float kFontSize = 18;
    static constexpr engine::Color kPlaceholderColor{160, 160, 160};

    explicit CustomTextField(engine::Font* font) : Label(font) {}
    // The placeholder kPlaceholder, left aligned, the default font at kFontSize.
    static CustomTextField* createTextField(engine::Size size);
    // Null when the font is missing.
    static CustomTextField* createTextField(const char* placeholder, engine::Size size, engine::HAlign alignment,
                                            const char* font, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view placeholder);
    // The colour of typed text; the placeholder shows in kPlaceholderColor.
    void setTextColor(engine::Color color);

    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return engine::TextInput::instance().focused() == this; }

    void onInsertText(std::string_view text) override;
    void onDeleteBackward() override;
    void onExit() override;

private:
    void show();

    std::string text_;
    std::string placeholder_;
    engine::Color textColor_{255, 255, 255};
};
