// The game's callback: a borrowed target and a one-argument member of it, dispatched on the target's own class.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/object.h"

// selector(&UIBagLogic::onClickItem) calls target->onClickItem(argument) when the target is a UIBagLogic; a
// virtual member dispatches on the target's own class. An empty selector calls nothing.
class Selector {
public:
    using Call = std::function<void(engine::Object* target, engine::Object* argument)>;

    Selector() = default;
    template <class T>
    Selector(void (T::*member)(engine::Object*)) {  // NOLINT(google-explicit-constructor)
        if (!member) return;
        call_ = [member](engine::Object* target, engine::Object* argument) {
            if (auto* typed = dynamic_cast<T*>(target)) (typed->*member)(argument);
        };
    }
    explicit Selector(Call call) : call_(std::move(call)) {}

    explicit operator bool() const { return bool(call_); }
    void operator()(engine::Object* target, engine::Object* argument) const {
        if (!call_ || !target) return;
        // The call may replace the selector that holds it, or drop the target's last owner.
        const Call call = call_;
        const engine::Ref<engine::Object> keepTarget = engine::holdDuringCall(target);
        const engine::Ref<engine::Object> keepArgument = engine::holdDuringCall(argument);
        call(target, argument);
    }

private:
    Call call_;
};

// A borrowed target with its selector, as the lists' callbacks keep them.
struct TargetSelector {
    engine::Object* target = nullptr;
    Selector selector;

    explicit operator bool() const { return target && selector; }
    void operator()(engine::Object* argument) const {
        if (*this) selector(target, argument);
    }
};
