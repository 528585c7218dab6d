// Settings files of one dictionary of texts, read and written through the engine's property lists.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Plist {

using Dictionary = std::map<std::string, std::string>;

// A file at a full path; nothing, silently, when it is not there.
std::optional<Dictionary> readFile(const std::string& path);
// A file found through the search paths; nothing, silently, when no folder holds it.
std::optional<Dictionary> readPackaged(const std::string& name);
// Atomic: a crash leaves the old file or the new one.
bool writeFile(const std::string& path, const Dictionary& dictionary);

}  // namespace Plist
