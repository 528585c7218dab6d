#include "engine/assets/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

bool writeAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        Log::error("cannot write \"{}\": {}", path.string(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; a saved file is as readable as any other.
    ::fchmod(descriptor, 0644);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const auto count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    // The data must be on disk before the rename makes it visible, or a crash could leave an empty file.
    const bool complete = written == bytes.size() && ::fsync(descriptor) == 0;
    const int savedErrno = errno;
    ::close(descriptor);
    if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::error("cannot write \"{}\": {}", path.string(), std::strerror(complete ? errno : savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine::Files
