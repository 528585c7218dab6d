// A host bridge made of C++ functions in a table: what an in-process host installs.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/host/host_bridge.h"

namespace engine::Host {

class MethodTable final : public Bridge {
public:
    using Function = std::function<Value(std::span<const Value>)>;

    // `function` takes and returns host types, such as [](std::int32_t id) { return std::string(...); }. Its own
    // types must be those of `signature`; when they are not, the method is refused with an error line and false.
    template <class F>
    bool add(std::string_view className, std::string_view name, std::string_view signature, F function) {
        return addChecked(className, name, signature, signatureOf<F>(),
                          [function = std::move(function)](std::span<const Value> arguments) mutable {
                              return invokeWith(function, arguments);
                          });
    }

    // The untyped form, for functions that read their arguments themselves.
    bool addRaw(std::string_view className, std::string_view name, std::string_view signature, Function function);

    void remove(std::string_view className, std::string_view name, std::string_view signature);

    bool has(const Method& method, const Signature& signature) override;
    std::optional<Value> call(const Method& method, const Signature& signature,
                              std::span<const Value> arguments) override;

private:
    bool addChecked(std::string_view className, std::string_view name, std::string_view signature, const Signature& own,
                    Function function);
    Function find(const Method& method);

    std::mutex mutex_;
    std::map<std::string, Function, std::less<>> methods_;
};

}  // namespace engine::Host
