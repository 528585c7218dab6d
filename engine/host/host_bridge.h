// The host bridge: the game calls static methods of its host by class, name and signature, and the host posts calls
// into the game. The host installs the implementation; a method it lacks is reported absent, never an error.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host_value.h"

namespace engine::Host {

struct Method {
    std::string_view className;  // slash-separated: "com/x/Y"
    std::string_view name;
    std::string_view signature;  // "(I)Ljava/lang/String;"
};

// What a host provides. Calls come on the rendering thread, with arguments that match the parsed signature.
class Bridge {
public:
    virtual ~Bridge() = default;
    virtual bool has(const Method& method, const Signature& signature) = 0;
    // The result, of the signature's result type (an empty Value for void), or nothing when the method is absent.
    virtual std::optional<Value> call(const Method& method, const Signature& signature,
                                      std::span<const Value> arguments) = 0;
};

// Null removes the bridge; with none installed every method is absent.
void install(std::shared_ptr<Bridge> bridge);
std::shared_ptr<Bridge> installed();

// Whether the host has the method: the lookup alone, without calling.
bool has(const Method& method);

// Nothing when the method is absent. A signature that cannot be parsed, arguments that do not match it, or a result of
// the wrong type are the caller's or the host's defect: one error line, and the method counts as absent.
std::optional<Value> call(const Method& method, std::vector<Value> arguments);

template <class... Args>
std::optional<Value> callStatic(std::string_view className, std::string_view name, std::string_view signature,
                                Args&&... arguments) {
    std::vector<Value> values;
    values.reserve(sizeof...(Args));
    (values.push_back(toValue(std::forward<Args>(arguments))), ...);
    return call(Method{className, name, signature}, std::move(values));
}

// The typed result, or `fallback` when the method is absent: the common shape of a getter with a default.
template <class R, class... Args>
R callOr(R fallback, std::string_view className, std::string_view name, std::string_view signature,
         Args&&... arguments) {
    auto result = callStatic(className, name, signature, std::forward<Args>(arguments)...);
    if (!result) return fallback;
    if (auto* value = std::get_if<R>(&*result)) return std::move(*value);
    return fallback;
}

// Entries of the game that the host may call. `entry` takes its arguments typed, such as
// [](const std::string& result) {...}; the posted arguments must match its parameters.
using Entry = std::function<void(std::span<const Value>)>;

void registerEntry(std::string_view className, std::string_view name, Signature parameters, Entry entry);

template <class F>
void registerEntry(std::string_view className, std::string_view name, F entry) {
    registerEntry(
        className, name, signatureOf<F>(),
        [entry = std::move(entry)](std::span<const Value> arguments) mutable { invokeWith(entry, arguments); });
}

void unregisterEntry(std::string_view className, std::string_view name);

// Any thread. The entry runs on the rendering thread at the start of the next frame; one that is not registered by
// then, or whose parameters do not match, gets a log line and does not run.
void post(std::string_view className, std::string_view name, std::vector<Value> arguments);

}  // namespace engine::Host
