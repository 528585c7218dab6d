// Property lists of one dictionary of texts, as the settings files keep them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Plist {

using Dictionary = std::map<std::string, std::string>;

// Nothing when the text is not a property list whose top is a dictionary. Numbers and booleans read as their text.
std::optional<Dictionary> parse(std::string_view text);
std::string write(const Dictionary& dictionary);

std::optional<Dictionary> readFile(const std::string& path);
// Written whole to a neighbour, then renamed over the file, so that a crash leaves the old or the new file.
bool writeFile(const std::string& path, const Dictionary& dictionary);

}  // namespace Plist
