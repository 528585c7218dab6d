// The engine's writable folder as the game's paths use it: a text with a trailing "/".
#pragma once

#include <string>

namespace Utils {

// Empty when the host has set none.
std::string getWritablePath();

}  // namespace Utils
