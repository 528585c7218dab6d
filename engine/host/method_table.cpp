#include "engine/host/method_table.h"

#include "engine/base/log.h"

namespace engine::Host {

namespace {

std::string methodKey(std::string_view className, std::string_view name, std::string_view signature) {
    return fmt::format("{}.{}{}", className, name, signature);
}

}  // namespace

bool MethodTable::addRaw(std::string_view className, std::string_view name, std::string_view signature,
                         Function function) {
    if (!Signature::parse(signature)) {
        Log::error("host method {}: the signature cannot be read", methodKey(className, name, signature));
        return false;
    }
    const std::lock_guard lock(mutex_);
    methods_[methodKey(className, name, signature)] = std::move(function);
    return true;
}

bool MethodTable::addChecked(std::string_view className, std::string_view name, std::string_view signature,
                             const Signature& own, Function function) {
    const auto declared = Signature::parse(signature);
    if (declared && *declared != own) {
        Log::error("host method {}: the function's types differ from the signature",
                   methodKey(className, name, signature));
        return false;
    }
    return addRaw(className, name, signature, std::move(function));
}

void MethodTable::remove(std::string_view className, std::string_view name, std::string_view signature) {
    const std::lock_guard lock(mutex_);
    methods_.erase(methodKey(className, name, signature));
}

MethodTable::Function MethodTable::find(const Method& method) {
    const std::lock_guard lock(mutex_);
    const auto found = methods_.find(methodKey(method.className, method.name, method.signature));
    return found == methods_.end() ? nullptr : found->second;
}

bool MethodTable::has(const Method& method, const Signature&) {
    return find(method) != nullptr;
}

std::optional<Value> MethodTable::call(const Method& method, const Signature&, std::span<const Value> arguments) {
    // Called outside the lock, so that a method may add or remove others.
    auto function = find(method);
    if (!function) return std::nullopt;
    return function(arguments);
}

}  // namespace engine::Host
