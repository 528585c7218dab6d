/*
 * Keeps raw handler pointers in the order they registered, without duplicates, and passes keys to
 * them from a copy of the list, so callbacks may change it.
 */
#include "engine/input/keypad.h"

#include <algorithm>

#include "engine/base/object.h"

namespace engine {

KeypadHandler::~KeypadHandler() {
    KeypadDispatcher::instance().remove(this);
}

KeypadDispatcher& KeypadDispatcher::instance() {
    // Never destroyed, so handlers that die during exit can still remove themselves.
    static auto& dispatcher = *new KeypadDispatcher;
    return dispatcher;
}

void KeypadDispatcher::add(KeypadHandler* handler) {
    if (handler && !contains(handler)) handlers_.push_back(handler);
}

void KeypadDispatcher::remove(KeypadHandler* handler) {
    std::erase(handlers_, handler);
}

bool KeypadDispatcher::contains(const KeypadHandler* handler) const {
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

void KeypadDispatcher::dispatch(Key key) {
    const auto snapshot = handlers_;
    for (KeypadHandler* handler : snapshot) {
        // An earlier callback may have destroyed this handler; the pointer is compared before it
        // is used.
        if (!contains(handler)) continue;
        auto* object = dynamic_cast<Object*>(handler);
        const Ref<Object> keep = holdDuringCall(object);
        handler->onKey(key);
    }
}

}  // namespace engine
