// Typed text, from a keyboard or an input method, for the one receiver that has the focus.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Destroying a receiver takes the focus away from it.
class TextReceiver {
public:
    TextReceiver() = default;
    TextReceiver(const TextReceiver&) = delete;
    TextReceiver& operator=(const TextReceiver&) = delete;
    virtual ~TextReceiver();

    // Whole characters, UTF-8; a line break arrives as "\n".
    virtual void onInsertText(std::string_view text) = 0;
    virtual void onDeleteBackward() = 0;
    // Text that the input method is still composing; empty when it is done or given up.
    virtual void onComposition(std::string_view text) { (void)text; }
    virtual void onFocusLost() {}
};

class TextInput {
public:
    static TextInput& instance();

    // Takes the focus from the receiver that has it, which hears onFocusLost.
    void focus(TextReceiver* receiver);
    // Nothing unless the receiver has the focus.
    void blur(TextReceiver* receiver);
    TextReceiver* focused() const { return focused_; }

    // What the host reports.
    void insertText(std::string_view text);
    void deleteBackward();
    void composition(std::string_view text);

    // Told true when a receiver takes the focus and false when none has it, so the host can show its keyboard.
    void setKeyboardHook(std::function<void(bool shown)> hook) { hook_ = std::move(hook); }

private:
    friend class TextReceiver;
    TextInput() = default;
    // A receiver that is being destroyed can no longer hear that it lost the focus.
    void forget(TextReceiver* receiver);

    TextReceiver* focused_ = nullptr;
    std::function<void(bool)> hook_;
};

}  // namespace engine
