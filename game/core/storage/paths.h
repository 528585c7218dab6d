// The folders the game writes to: the engine's writable folder and the save folder of copied packages.
#pragma once

#include <string>

namespace Utils {

// With a trailing "/". The host names it ("getWritablePath" of the activity) unless it was set.
std::string getWritablePath();
void setWritablePath(std::string path);

}  // namespace Utils
