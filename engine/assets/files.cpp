#include "engine/assets/files.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace engine::Files {

namespace {

std::vector<std::filesystem::path>& folders() {
    static std::vector<std::filesystem::path> list;
    return list;
}

std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

void setSearchPaths(std::vector<std::filesystem::path> list) {
    folders() = std::move(list);
}

const std::vector<std::filesystem::path>& searchPaths() {
    return folders();
}

std::optional<std::filesystem::path> locate(std::string_view name) {
    std::filesystem::path relative(name);
    std::error_code error;
    if (relative.is_absolute()) {
        if (std::filesystem::is_regular_file(relative, error)) return relative;
        return std::nullopt;
    }
    for (const auto& folder : folders()) {
        auto candidate = folder / relative;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> tryRead(std::string_view name) {
    auto path = locate(name);
    return path ? readWhole(*path) : std::nullopt;
}

std::optional<std::string> read(std::string_view name) {
    if (auto bytes = tryRead(name)) return bytes;
    std::string searched;
    for (const auto& folder : folders()) searched += (searched.empty() ? "" : ", ") + folder.string();
    Log::error("missing file \"{}\" (searched: {})", name, searched.empty() ? "no folders" : searched);
    return std::nullopt;
}

bool exists(std::string_view name) {
    return locate(name).has_value();
}

}  // namespace engine::Files
