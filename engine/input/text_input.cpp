/*
 * Holds at most one focused receiver and forwards typed text to it, keeping a receiver that is an
 * Object alive during the call. Changes of focus also reach the host's keyboard hook.
 */
#include "engine/input/text_input.h"

#include "engine/base/object.h"

namespace engine {
namespace {

Ref<Object> keepAlive(TextReceiver* receiver) {
    return holdDuringCall(dynamic_cast<Object*>(receiver));
}

}  // namespace

TextReceiver::~TextReceiver() {
    TextInput::instance().forget(this);
}

void TextInput::forget(TextReceiver* receiver) {
    if (focused_ != receiver) return;
    focused_ = nullptr;
    if (hook_) hook_(false);
}

TextInput& TextInput::instance() {
    static auto& input = *new TextInput;
    return input;
}

void TextInput::focus(TextReceiver* receiver) {
    if (focused_ == receiver) return;
    // The focus moves before the old receiver hears of it, so a blur() from its onFocusLost does
    // nothing.
    if (TextReceiver* old = std::exchange(focused_, receiver)) {
        const Ref<Object> keep = keepAlive(old);
        old->onFocusLost();
    }
    // Reads focused_ again because onFocusLost may itself have moved the focus.
    if (hook_) hook_(focused_ != nullptr);
}

void TextInput::blur(TextReceiver* receiver) {
    if (receiver && focused_ == receiver) focus(nullptr);
}

void TextInput::insertText(std::string_view text) {
    if (!focused_ || text.empty()) return;
    const Ref<Object> keep = keepAlive(focused_);
    focused_->onInsertText(text);
}

void TextInput::deleteBackward() {
    if (!focused_) return;
    const Ref<Object> keep = keepAlive(focused_);
    focused_->onDeleteBackward();
}

void TextInput::composition(std::string_view text) {
    if (!focused_) return;
    const Ref<Object> keep = keepAlive(focused_);
    focused_->onComposition(text);
}

}  // namespace engine
