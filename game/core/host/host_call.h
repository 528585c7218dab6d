// Static calls into the host through the engine's bridge, in the two shapes the game uses.
#pragma once

#include <string_view>

#include "engine/host/host_bridge.h"

namespace HostCall {

// True when the method was there and ran.
template <class... Args>
bool callVoid(std::string_view classPath, std::string_view method, std::string_view signature, Args&&... args) {
    return engine::Host::callStatic(classPath, method, signature, std::forward<Args>(args)...).has_value();
}

// The answer, or the fallback when the method is missing.
using engine::Host::callOr;

}  // namespace HostCall
