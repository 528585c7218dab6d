/*
 * Keeps one replaceable backend for static host calls: call passes it the class path, method,
 * signature and arguments, and answers nullopt while none is installed.
 */
#include "game/core/host/host_call.h"

namespace HostCall {

namespace {

Backend& backend() {
    static Backend installed;
    return installed;
}

}  // namespace

void setBackend(Backend installed) {
    backend() = std::move(installed);
}

bool hasBackend() {
    return static_cast<bool>(backend());
}

std::optional<Result> call(std::string_view classPath, std::string_view method, std::string_view signature,
                           std::vector<Argument> args) {
    if (!backend()) return std::nullopt;
    return backend()(classPath, method, signature, args);
}

}  // namespace HostCall
