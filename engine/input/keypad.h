// The keys a phone has besides its screen: back, menu and volume, and the handlers that hear them.
#pragma once

#include <vector>

namespace engine {

enum class Key { Back, Menu, VolumeUp, VolumeDown };

// Destroying a handler takes it off the dispatcher.
class KeypadHandler {
public:
    KeypadHandler() = default;
    KeypadHandler(const KeypadHandler&) = delete;
    KeypadHandler& operator=(const KeypadHandler&) = delete;
    virtual ~KeypadHandler();

    virtual void onKey(Key key) = 0;
};

// Every registered handler hears every key, in the order they registered. A handler that is an engine Object is kept
// alive while it is called; handlers added or removed during a dispatch take part from the next key on.
class KeypadDispatcher {
public:
    static KeypadDispatcher& instance();

    void add(KeypadHandler* handler);
    void remove(KeypadHandler* handler);
    bool contains(const KeypadHandler* handler) const;
    void dispatch(Key key);
    void clear() { handlers_.clear(); }

private:
    KeypadDispatcher() = default;
    std::vector<KeypadHandler*> handlers_;
};

}  // namespace engine
