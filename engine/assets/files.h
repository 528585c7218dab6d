// Where the engine finds its files: search paths over folders and mounted packages. Every loader reads through here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

// Folders are searched in the order given; a relative name is tried under each, an absolute one as it stands.
void setSearchPaths(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& searchPaths();

// The full path of the first match, or nothing. Names inside mounted packages are answered before folders.
std::optional<std::filesystem::path> locate(std::string_view name);

// The whole file, or nothing, with one log line that names the file and the folders searched.
std::optional<std::string> read(std::string_view name);

// Like read(), but silent when the file is missing: for files that may well not be there.
std::optional<std::string> tryRead(std::string_view name);

bool exists(std::string_view name);

// Writes through a temporary file beside `path` and a rename, so a reader sees the old file or the new one, never half
// of one. Creates missing parent folders. False, with one log line, on failure.
bool writeAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine::Files
