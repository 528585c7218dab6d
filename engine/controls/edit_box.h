// A field that takes typed text through the engine's text input when tapped.
#pragma once

#include <string>

#include "engine/controls/control_button.h"
#include "engine/input/text_input.h"

namespace engine {

class EditBox;
class ScissorNode;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox& box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox& box) { (void)box; }
    virtual void editBoxTextChanged(EditBox& box, const std::string& text) {
        (void)box;
        (void)text;
    }
    // The return key: editing ends after this.
    virtual void editBoxReturn(EditBox& box) { (void)box; }
    // Typed text that the box's maximum length left out, so that the page can say why.
    virtual void editBoxTextCut(EditBox& box) { (void)box; }
};

// What may be typed. Numeric takes digits; decimal digits and one point; phone digits and "+*#-() "; e-mail and
// URL take no spaces. A line break is the return key in every mode.
enum class InputMode { Any = 0, EmailAddress = 1, Numeric = 2, PhoneNumber = 3, Url = 4, Decimal = 5, SingleLine = 6 };
// Password masks the shown text; the others are hints for the keyboard.
enum class InputFlag { Password = 0, Sensitive = 1, InitialCapsWord = 2, InitialCapsSentence = 3, AllCaps = 4 };
enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };
// Where the shown text sits in the box.
enum class LabelAlignment { Left = 0, Center = 1, Right = 2 };

// A tap on the box takes the focus of the text input; the placeholder shows while the text is empty. The text sits
// kPadding points in from the box's sides and is clipped to the box less its clip insets: by default from the box's
// left edge to kClipShort points short of its right one.
class EditBox : public ControlButton, public TextReceiver {
public:
    static constexpr float kPadding = 12;
    static constexpr float kClipShort = 5;

    EditBox();
    ~EditBox() override;
    static EditBox* create(Size size, Node* background = nullptr);
    // Sizes the box and its background, which keeps that size.
    void initWithSize(Size size, Node* background = nullptr);

    const std::string& text() const { return text_; }
    // Cut to the maximum length, but not filtered by the mode; the delegate hears nothing.
    void setText(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view placeholder);
    // In characters; 0 or less for no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    InputMode inputMode() const { return mode_; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputFlag inputFlag() const { return flag_; }
    void setInputFlag(InputFlag flag);
    ReturnType returnType() const { return returnType_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    LabelAlignment labelDirection() const { return alignment_; }
    void setLabelDirection(LabelAlignment alignment);
    void setFont(std::string_view font, float size);
    void setFontColor(Color color);
    void setPlaceholderFontColor(Color color);
    // The clip runs from `left` points in from the box's left edge to `right` points short of its right edge; the
    // text keeps its place.
    void setClipInsets(float left, float right);
    EditBoxDelegate* delegate() const { return delegate_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    // The labels, and the clip that holds them.
    Label* textLabel() const { return textLabel_; }
    Label* placeholderLabel() const { return placeholderLabel_; }
    ScissorNode* textClip() const { return clip_; }
    // What the box shows for the text: masked in password mode, with the text still being composed.
    std::string shownText() const;

    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    void onInsertText(std::string_view text) override;
    void onDeleteBackward() override;
    void onComposition(std::string_view text) override;
    void onFocusLost() override;

    void onExit() override;
    // The box's size is its own, and the background takes it; a preferred size wins.
    void setContentSize(Size size) override;
    void needsLayout() override;

private:
    // The part of `typed` that fits in the maximum length and, by mode, that the mode lets in.
    std::string admit(std::string_view typed, bool byMode, bool* cut = nullptr) const;
    void showText();

    std::string text_;
    std::string placeholder_;
    std::string composing_;
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    InputFlag flag_ = InputFlag::AllCaps;
    ReturnType returnType_ = ReturnType::Default;
    LabelAlignment alignment_ = LabelAlignment::Left;
    std::string font_ = "default";
    float fontSize_ = 20;
    EditBoxDelegate* delegate_ = nullptr;
    float clipLeft_ = 0;
    float clipRight_ = kClipShort;
    Ref<ScissorNode> clip_;
    Ref<Label> textLabel_;
    Ref<Label> placeholderLabel_;
    bool editing_ = false;
};

// The number of characters of UTF-8 text.
std::size_t characterCount(std::string_view text);

}  // namespace engine
