// Static calls into the host by class path, method name and signature, as the Java host and the desktop answer them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace HostCall {

using Argument = std::variant<int, long long, double, bool, std::string, std::vector<std::string>>;
using Result = std::variant<std::monostate, int, long long, double, bool, std::string>;

// Nothing when the host has no such method; otherwise the method's answer (monostate for a void method).
using Backend = std::function<std::optional<Result>(std::string_view classPath, std::string_view method,
                                                    std::string_view signature, const std::vector<Argument>& args)>;

// The host installs its backend before the application starts; without one, every method counts as missing.
void setBackend(Backend backend);
bool hasBackend();

std::optional<Result> call(std::string_view classPath, std::string_view method, std::string_view signature,
                           std::vector<Argument> args = {});

// True when the method was there and ran.
template <class... Args>
bool callVoid(std::string_view classPath, std::string_view method, std::string_view signature, Args... args) {
    return call(classPath, method, signature, {Argument(std::move(args))...}).has_value();
}

// The answer, or the fallback when the method is missing or answered another type.
template <class R, class... Args>
R callOr(R fallback, std::string_view classPath, std::string_view method, std::string_view signature, Args... args) {
    std::optional<Result> result = call(classPath, method, signature, {Argument(std::move(args))...});
    if (!result) return fallback;
    if (const R* value = std::get_if<R>(&*result)) return *value;
    return fallback;
}

}  // namespace HostCall
