// Where the engine finds its files: search paths over folders and mounted packages. Every loader reads through here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Package;
}

namespace engine::Files {

// Any thread may call these, also while another changes the search paths or the mounts; only the list that
// searchPaths() returns belongs to the rendering thread.

// Folders are searched in the order given; a relative name is tried under each, an absolute one as it stands.
// A relative folder lies under the resource root.
void setSearchPaths(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& searchPaths();

// The folder of the application's own files, "." until the host sets it.
void setResourceRoot(std::filesystem::path folder);
std::filesystem::path resourceRoot();

// The folder the game may write to; the host sets it, and it is created when set.
void setWritablePath(std::filesystem::path folder);
std::filesystem::path writablePath();

// The full path of the first match, or nothing. Names inside mounted packages are answered before folders; for them
// the answer is the name itself, which read() and exists() resolve to the package again.
std::optional<std::filesystem::path> locate(std::string_view name);

// The whole file, or nothing, with one log line that names the file and the folders searched.
std::optional<std::string> read(std::string_view name);

// Like read(), but silent when the file is missing: for files that may well not be there.
std::optional<std::string> tryRead(std::string_view name);

bool exists(std::string_view name);

// The whole file at this path as it stands, never searched for; nothing, and no log line, when it cannot be read.
std::optional<std::string> readAt(const std::filesystem::path& path);

// Writes through a temporary file beside `path` and a rename, so a reader sees the old file or the new one, never half
// of one. Creates missing parent folders; the file gets `mode`. False, with one log line, on failure.
bool writeAtomic(const std::filesystem::path& path, std::string_view bytes,
                 std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
// The temporaries that writes killed on their way left behind, below the folder: removed. The number removed.
std::size_t removeUnfinished(const std::filesystem::path& folder);
// Called with a write's file once its new bytes are on disk under the temporary name, just before the rename: a
// process ended there leaves what a kill in the middle of that write leaves. Empty to stop.
void setWriteWatch(std::function<void(const std::filesystem::path& file)> watch);

// Mounted packages are searched in the order they were mounted, before every folder. Mounting a package whose file is
// already mounted replaces that one in its place.
void mount(std::shared_ptr<Package> package);
void unmount(const std::filesystem::path& file);
void unmountAll();
// The mounted package of that file, or null.
std::shared_ptr<Package> mounted(const std::filesystem::path& file);

// Changes whenever a name may read other bytes than before: a mount or unmount, new search paths or root, a file
// written. A cache of what files hold is good while this stays the same.
std::uint64_t generation();

// Directory helpers for real folders; none of them logs.
// Creates the folder and every missing parent. True when it exists afterwards.
bool createFolders(const std::filesystem::path& folder);
// Every regular file below the folder, recursively, sorted; nothing when the folder cannot be read.
std::optional<std::vector<std::filesystem::path>> listFiles(const std::filesystem::path& folder);
// Removes everything inside the folder and keeps the folder. The number of files removed.
std::size_t removeContents(const std::filesystem::path& folder);
// True when the file was there and is gone.
bool removeFile(const std::filesystem::path& file);

}  // namespace engine::Files
