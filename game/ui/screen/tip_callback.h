// A button's callback in a shared dialog: a borrowed target, its member, and a user object held while stored.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/object.h"

class TipCallback {
public:
    TipCallback() = default;
    template <class T>
    TipCallback(T* target, void (T::*function)(engine::Object*), engine::Object* user = nullptr) : user_(user) {
        if (target && function) call_ = [target, function](engine::Object* object) { (target->*function)(object); };
    }
    // Any function of the user object, for callers without a member of their own.
    TipCallback(std::function<void(engine::Object*)> function, engine::Object* user = nullptr)
        : call_(std::move(function)), user_(user) {}

    explicit operator bool() const { return bool(call_); }
    engine::Object* user() const { return user_; }
    // Calls with the user object; the callback may replace or drop itself meanwhile.
    void operator()() const {
        if (!call_) return;
        auto call = call_;
        engine::Ref<engine::Object> user = user_;
        call(user);
    }

private:
    std::function<void(engine::Object*)> call_;
    engine::Ref<engine::Object> user_;
};
