/*
 * Holds a line of UTF-8 text and edits it while the box has the focus of the shared TextInput. A
 * tap calls beginEditing; typed text then comes in through onInsertText, is filtered by admit and
 * appended to text_, while text still being composed is kept apart in composing_. showText puts
 * both into the text label, or shows the placeholder when there is nothing. Editing ends in
 * onFocusLost, and the delegate hears of each of these steps if one is set.
 */
#include "engine/controls/edit_box.h"

#include <algorithm>

#include "engine/scene/clipping.h"
#include "engine/text/label.h"

namespace engine {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// The characters of UTF-8 text, each as its bytes.
std::vector<std::string_view> characters(std::string_view text) {
    // The step at text.size() closes the last character, and empty text gives an empty list. "aé"
    // is the bytes 61 C3 A9: "a" is closed at index 1, index 2 is a continuation, and "é" is
    // closed at 3. The views point into `text`, which must outlive them.
    std::vector<std::string_view> list;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || !isContinuation(text[i])) {
            list.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return list;
}

bool isDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

}  // namespace

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char b) { return !isContinuation(b); }));
}

EditBox::EditBox() {
    setZoomOnTouchDown(false);
    clip_ = engine::create<ScissorNode>();
    clip_->setAnchorPoint(Vec2());
    addChild(clip_, 1);
    textLabel_ = Label::create("", font_, fontSize_);
    placeholderLabel_ = Label::create("", font_, fontSize_);
    for (Label* label : {textLabel_.get(), placeholderLabel_.get()}) {
        if (label) clip_->addChild(label);
    }
    if (placeholderLabel_) placeholderLabel_->setColor(Color(160, 160, 160));
    addHandler(
        static_cast<ControlEvents>(ControlEvent::TouchUpInside),
        [](Object* sender, ControlEvent) { static_cast<EditBox*>(sender)->beginEditing(); }, this);
}

EditBox::~EditBox() = default;

EditBox* EditBox::create(Size size, Node* background) {
    auto* box = engine::create<EditBox>();
    box->initWithSize(size, background);
    return box;
}

void EditBox::initWithSize(Size size, Node* background) {
    if (background) setBackgroundSpriteForState(background, ControlState::Normal);
    setPreferredSize(size);
}

void EditBox::setText(std::string_view text) {
    // admit counts what text_ already holds against the maximum length, so without this the new
    // text would get just the room the old one left.
    text_.clear();
    text_ = admit(text, false);
    showText();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    showText();
}

void EditBox::setMaxLength(int length) {
    // Applies to text that comes in from now on; what the box already holds is not shortened.
    maxLength_ = length;
}

void EditBox::setInputFlag(InputFlag flag) {
    flag_ = flag;
    showText();
}

void EditBox::setLabelDirection(LabelAlignment alignment) {
    alignment_ = alignment;
    needsLayout();
}

void EditBox::setFont(std::string_view font, float size) {
    font_ = font;
    fontSize_ = size;
    for (Label* label : {textLabel_.get(), placeholderLabel_.get()}) {
        if (label) label->setFont(font, size);
    }
    needsLayout();
}

void EditBox::setFontColor(Color color) {
    if (textLabel_) textLabel_->setColor(color);
}

void EditBox::setPlaceholderFontColor(Color color) {
    if (placeholderLabel_) placeholderLabel_->setColor(color);
}

std::string EditBox::shownText() const {
    if (flag_ != InputFlag::Password) return text_ + composing_;
    // One asterisk for each character, not each byte, so "é" shows as one.
    return std::string(characterCount(text_) + characterCount(composing_), '*');
}

// The limit is tested before the mode, and characters the mode refuses use up no room. In decimal
// mode with "1.5" in the box and a maximum of 5, typing "2.78" takes "2", skips the second point,
// takes "7" and stops at "8", giving "27" and a cut. `cut` is set to true but not cleared, so the
// caller starts it at false.
std::string EditBox::admit(std::string_view typed, bool byMode, bool* cut) const {
    std::string taken;
    std::size_t count = characterCount(text_);
    bool point = text_.find('.') != std::string::npos;
    for (std::string_view c : characters(typed)) {
        if (maxLength_ > 0 && count >= static_cast<std::size_t>(maxLength_)) {
            if (cut) *cut = true;
            break;
        }
        bool allowed = true;
        switch (byMode ? mode_ : InputMode::Any) {
            case InputMode::Numeric: allowed = isDigit(c); break;
            case InputMode::Decimal:
                allowed = isDigit(c) || (c == "." && !point);
                point = point || c == ".";
                break;
            case InputMode::PhoneNumber:
                allowed = isDigit(c) || (c.size() == 1 && std::string_view("+*#-() ").find(c[0]) != std::string::npos);
                break;
            case InputMode::EmailAddress:
            case InputMode::Url: allowed = c != " "; break;
            case InputMode::Any:
            case InputMode::SingleLine: break;
        }
        if (byMode && (c == "\n" || c == "\r")) allowed = false;
        if (!allowed) continue;
        taken += c;
        ++count;
    }
    return taken;
}

void EditBox::beginEditing() {
    if (editing_) return;
    // Set before the calls below, so that a delegate calling beginEditing again returns at once.
    editing_ = true;
    TextInput::instance().focus(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::endEditing() {
    // Just gives up the focus; the flag, the composition and the delegate's message are dealt with
    // in onFocusLost.
    TextInput::instance().blur(this);
}

void EditBox::onInsertText(std::string_view text) {
    composing_.clear();
    // Text after the first line break is dropped: "ab\ncd" adds "ab" and then acts as the return
    // key. Without a break, substr takes the whole text.
    const std::size_t line = text.find_first_of("\r\n");
    bool cut = false;
    const std::string taken = admit(text.substr(0, line), true, &cut);
    if (!taken.empty()) {
        text_ += taken;
        showText();
        if (delegate_) delegate_->editBoxTextChanged(*this, text_);
    } else {
        // Nothing was added, but the composition cleared above must still leave the label.
        showText();
    }
    if (cut && delegate_) delegate_->editBoxTextCut(*this);
    if (line != std::string_view::npos) {
        // The delegate may remove the box in editBoxReturn; this keeps it alive for endEditing.
        const Ref<Object> keep = holdDuringCall<Object>(this);
        if (delegate_) delegate_->editBoxReturn(*this);
        endEditing();
    }
}

void EditBox::onDeleteBackward() {
    if (text_.empty()) return;
    // Steps back from the last byte to the one that begins its character, so that no partial
    // character is left: for "aé" it goes from index 2 to 1 and "a" remains.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && isContinuation(text_[cut])) --cut;
    text_.erase(cut);
    showText();
    if (delegate_) delegate_->editBoxTextChanged(*this, text_);
}

void EditBox::onComposition(std::string_view text) {
    composing_ = text;
    showText();
}

void EditBox::onFocusLost() {
    if (!editing_) return;
    editing_ = false;
    composing_.clear();
    showText();
    if (delegate_) delegate_->editBoxEditingDidEnd(*this);
}

void EditBox::onExit() {
    endEditing();
    ControlButton::onExit();
}

void EditBox::showText() {
    const std::string shown = shownText();
    if (textLabel_) {
        textLabel_->setString(shown);
        textLabel_->setVisible(!shown.empty());
    }
    if (placeholderLabel_) {
        placeholderLabel_->setString(placeholder_);
        placeholderLabel_->setVisible(shown.empty());
    }
}

void EditBox::setClipInsets(float left, float right) {
    clipLeft_ = left;
    clipRight_ = right;
    needsLayout();
}

void EditBox::setContentSize(Size size) {
    // Unlike the button's version this sets no preferred size, so needsLayout puts an existing
    // preferred size back.
    Node::setContentSize(size);
    needsLayout();
}

void EditBox::needsLayout() {
    // The box keeps its size; the background takes it.
    const Size size = preferredSize().isEmpty() ? contentSize() : preferredSize();
    Node::setContentSize(size);
    if (Node* background = showBackground(state())) {
        background->setContentSize(size);
        background->setPosition(size.center());
    }
    if (!clip_) return;
    clip_->setContentSize(Size(std::max(size.width - clipLeft_ - clipRight_, 0.f), size.height));
    clip_->setPosition(clipLeft_, 0);
    const float width = std::max(size.width - 2 * kPadding, 0.f);
    const float anchorX = alignment_ == LabelAlignment::Left ? 0.f : alignment_ == LabelAlignment::Center ? 0.5f : 1.f;
    for (Label* label : {textLabel_.get(), placeholderLabel_.get()}) {
        if (!label) continue;
        label->setAnchorPoint(Vec2(anchorX, 0.5f));
        // The labels are children of the clip, so its left inset is taken off to keep the text in
        // place. Centred in a box 200 wide, the text lies at 12 + 176 * 0.5 = 100; with a left
        // inset of 10 that is 90 within the clip.
        label->setPosition(kPadding + width * anchorX - clipLeft_, size.height / 2);
    }
    showText();
}

}  // namespace engine
