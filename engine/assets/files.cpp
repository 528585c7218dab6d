/*
 * Turns names into file contents and puts new contents on disk whole. A relative name is asked of
 * the mounted packages in order, then of the search folders and the resource root; an absolute
 * name goes straight to the disk. The settings sit in one State behind a shared mutex, which
 * look-ups share and setters take alone. A separate counter moves with a mount, an unmount, a new
 * search path or root and a finished write, and generation() hands it to caches.
 */
#include "engine/assets/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <shared_mutex>
#include <sstream>

#include "engine/assets/package.h"
#include "engine/base/log.h"

namespace engine::Files {

namespace {

struct State {
    std::shared_mutex mutex;
    std::vector<std::filesystem::path> folders;
    std::filesystem::path root = ".";
    std::filesystem::path writable = ".";
    std::vector<std::shared_ptr<Package>> packages;
    std::function<void(const std::filesystem::path&)> writeWatch;
};

// A write's temporary is its file's name, this mark and the six characters that mkstemp chooses.
constexpr std::string_view kUnfinished = ".unfinished-";
constexpr std::size_t kUniqueLength = 6;

// The instance is allocated once and never destroyed, so code that still runs while the process
// exits can use it.
State& state() {
    static auto& instance = *new State;
    return instance;
}

// Kept outside the mutex so that generation() needs no lock. The release in changed() and the
// acquire in generation() mean that whoever sees the new number also sees what was changed before
// it.
std::atomic<std::uint64_t> changes{0};

void changed() {
    changes.fetch_add(1, std::memory_order_acq_rel);
}

// The folders a relative name is tried under: the search paths, then the resource root itself.
std::vector<std::filesystem::path> searchedFolders() {
    // A copy of the list leaves this function, so no lock is held while the disk is searched. The
    // mutex is not recursive: callers must not hold it already.
    const std::shared_lock lock(state().mutex);
    std::vector<std::filesystem::path> list;
    for (const auto& folder : state().folders) list.push_back(folder.is_absolute() ? folder : state().root / folder);
    // With root "/app" and folders "mods" and "/data" the list is "/app/mods", "/data", "/app".
    // The root is not added again when a search path already spells it the same way.
    if (std::find(list.begin(), list.end(), state().root) == list.end()) list.push_back(state().root);
    return list;
}

std::shared_ptr<Package> packageHolding(std::string_view name) {
    const std::shared_lock lock(state().mutex);
    for (const auto& package : state().packages)
        if (package->contains(name)) return package;
    return nullptr;
}

std::optional<std::filesystem::path> locateInFolders(const std::filesystem::path& relative) {
    std::error_code error;
    for (const auto& folder : searchedFolders()) {
        auto candidate = folder / relative;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

void setSearchPaths(std::vector<std::filesystem::path> list) {
    const std::unique_lock lock(state().mutex);
    state().folders = std::move(list);
    changed();
}

const std::vector<std::filesystem::path>& searchPaths() {
    return state().folders;
}

void setResourceRoot(std::filesystem::path folder) {
    const std::unique_lock lock(state().mutex);
    state().root = std::move(folder);
    changed();
}

std::filesystem::path resourceRoot() {
    const std::shared_lock lock(state().mutex);
    return state().root;
}

void setWritablePath(std::filesystem::path folder) {
    createFolders(folder);
    const std::unique_lock lock(state().mutex);
    state().writable = std::move(folder);
}

std::filesystem::path writablePath() {
    const std::shared_lock lock(state().mutex);
    return state().writable;
}

std::optional<std::filesystem::path> locate(std::string_view name) {
    std::filesystem::path relative(name);
    if (relative.is_absolute()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(relative, error)) return relative;
        return std::nullopt;
    }
    if (packageHolding(name)) return relative;
    return locateInFolders(relative);
}

std::optional<std::string> tryRead(std::string_view name) {
    if (!std::filesystem::path(name).is_absolute()) {
        // One look-up a package: a read that finds nothing says so as well as asking first would.
        std::vector<std::shared_ptr<Package>> packages;
        {
            // The copied pointers keep a package alive if another thread unmounts it during the
            // read, and the lock is free again before any blob is fetched.
            const std::shared_lock lock(state().mutex);
            packages = state().packages;
        }
        for (const auto& package : packages)
            if (auto bytes = package->read(name)) return bytes;
    }
    auto path = locate(name);
    return path ? readAt(*path) : std::nullopt;
}

std::optional<std::string> read(std::string_view name) {
    if (auto bytes = tryRead(name)) return bytes;
    std::string searched;
    if (!std::filesystem::path(name).is_absolute()) {
        {
            // This lock ends with its block because searchedFolders() takes the same mutex again.
            const std::shared_lock lock(state().mutex);
            for (const auto& package : state().packages)
                searched += (searched.empty() ? "" : ", ") + package->path().string();
        }
        for (const auto& folder : searchedFolders()) searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    if (searched.empty())
        Log::error("missing file \"{}\"", name);
    else
        Log::error("missing file \"{}\" (searched: {})", name, searched);
    return std::nullopt;
}

bool exists(std::string_view name) {
    return locate(name).has_value();
}

std::optional<std::string> readAt(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeAtomic(const std::filesystem::path& path, std::string_view bytes, std::filesystem::perms mode) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // The temporary lies in the same folder because a rename is atomic only within one file
    // system. mkstemp replaces the six X in this very string, so the rename and unlink below use
    // the real name.
    std::string temporary = path.string() + std::string(kUnfinished) + std::string(kUniqueLength, 'X');
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        Log::error("cannot write \"{}\": {}", path.string(), std::strerror(errno));
        return false;
    }
    // mkstemp makes the file private; most saved files are as readable as any other.
    ::fchmod(descriptor, static_cast<mode_t>(mode));
    std::size_t written = 0;
    // write() may take fewer bytes than offered: of 10000 it might take 4096, and the next turn
    // offers 5904 from offset 4096. An interrupted call is tried again; another failure, or no
    // progress, ends the loop with the count short.
    while (written < bytes.size()) {
        const auto count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    // The data must be on disk before the rename makes it visible, or a crash could leave an empty file.
    const bool complete = written == bytes.size() && ::fsync(descriptor) == 0;
    // Saved here because close() may overwrite errno before the failure is logged.
    const int savedErrno = errno;
    ::close(descriptor);
    if (complete) {
        std::function<void(const std::filesystem::path&)> watch;
        {
            const std::shared_lock lock(state().mutex);
            // The watch is copied and then called with the mutex free, so it may itself call
            // setWriteWatch() or look up files without a deadlock.
            watch = state().writeWatch;
        }
        if (watch) watch(path);
    }
    if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::error("cannot write \"{}\": {}", path.string(), std::strerror(complete ? errno : savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Counted only once the rename has put the new bytes in place; after a failed write the old
    // file still stands and caches stay good.
    changed();
    return true;
}

// Run this while no write is under way below the folder, since a live temporary looks the same as
// an abandoned one.
std::size_t removeUnfinished(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    for (const auto& file : listFiles(folder).value_or(std::vector<std::filesystem::path>())) {
        const std::string name = file.filename().string();
        const auto mark = name.rfind(kUnfinished);
        // For "save.plist.unfinished-a1B2c3" the mark starts at 10, and 10 + 12 + 6 is the full
        // length of 28. The length must fit exactly and something must stand before the mark, so a
        // file that merely contains the mark is left alone.
        if (mark != std::string::npos && mark > 0 && name.size() == mark + kUnfinished.size() + kUniqueLength)
            removed += removeFile(file) ? 1 : 0;
    }
    return removed;
}

void setWriteWatch(std::function<void(const std::filesystem::path& file)> watch) {
    const std::unique_lock lock(state().mutex);
    state().writeWatch = std::move(watch);
}

void mount(std::shared_ptr<Package> package) {
    if (!package) return;
    const std::unique_lock lock(state().mutex);
    auto& packages = state().packages;
    auto same = std::find_if(packages.begin(), packages.end(),
                             [&](const auto& other) { return other->path() == package->path(); });
    if (same != packages.end())
        *same = std::move(package);
    else
        packages.push_back(std::move(package));
    changed();
}

void unmount(const std::filesystem::path& file) {
    const std::unique_lock lock(state().mutex);
    // If this was the last reference, the package closes here and commits its pending writes; a
    // holder of another reference can go on using it.
    std::erase_if(state().packages, [&](const auto& package) { return package->path() == file; });
    changed();
}

void unmountAll() {
    const std::unique_lock lock(state().mutex);
    state().packages.clear();
    changed();
}

std::shared_ptr<Package> mounted(const std::filesystem::path& file) {
    const std::shared_lock lock(state().mutex);
    for (const auto& package : state().packages)
        if (package->path() == file) return package;
    return nullptr;
}

// Take the number before reading a file, not after: a change that lands during the read then
// leaves the cached copy with an old number.
std::uint64_t generation() {
    return changes.load(std::memory_order_acquire);
}

bool createFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Asked of the disk, because create_directories also returns false when the folder was already
    // there.
    return std::filesystem::is_directory(folder, error);
}

std::optional<std::vector<std::filesystem::path>> listFiles(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(folder, error);
    if (error) return std::nullopt;
    std::vector<std::filesystem::path> files;
    for (auto end = std::filesystem::recursive_directory_iterator(); walk != end; walk.increment(error)) {
        if (error) return std::nullopt;
        if (walk->is_regular_file(error)) files.push_back(walk->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t removeContents(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    if (auto files = listFiles(folder)) removed = files->size();
    std::error_code error;
    // The entries are gathered first, because deleting during the walk leaves it unspecified what
    // the iterator still visits.
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator walk(folder, error), end; !error && walk != end; walk.increment(error))
        entries.push_back(walk->path());
    for (const auto& entry : entries) std::filesystem::remove_all(entry, error);
    return removed;
}

bool removeFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::remove(file, error);
}

}  // namespace engine::Files
