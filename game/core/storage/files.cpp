/*
 * Manages the game's files on the device: it builds folders, lists and clears them, reads zip
 * listings and digests, and decides at start whether downloaded resources may stay. Most paths
 * come from getSaveFilePath, which is empty without a storage root, and the functions that write
 * or delete there test for that first. deleteSdCardResource compares what is on disk with the
 * stage's version and hands over to wipeDownloadedResources when the two do not fit. Leaving the
 * game goes through an installable handler.
 */
#include "game/core/storage/files.h"

#include <sys/stat.h>
#include <unzip.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "game/core/host/device.h"
#include "game/core/storage/paths.h"
#include "game/core/storage/res_config.h"
#include "game/core/utils/md5.h"

namespace fs = std::filesystem;

namespace Utils {

namespace {

// An existing folder counts as success, so createFolder can walk over parents that are already
// there; a plain file of that name is a failure.
bool makeFolder(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    return mkdir(path.c_str(), 0777) == 0;
}

// Deletes files at every depth but leaves the folders themselves standing. The indent only shapes
// the printed listing.
void removeBelow(const fs::path& folder, int indent) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot open directory:%s\n", folder.c_str());
        return;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // A link to a folder is not entered: the link itself is removed and the files it points to
        // stay.
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            std::printf("%*s%s/\n", indent, "", name.c_str());
            removeBelow(entry.path(), indent + 4);
        } else {
            std::printf("%*s%s\n", indent, "", name.c_str());
            fs::remove(entry.path(), error);
        }
    }
}

}  // namespace

std::string getSaveFilePath() {
    // Without this test the result would be a relative path. Both strings must have been filled
    // earlier, since the host is not asked here.
    if (m_strSDcardPath.empty()) return "";
    return m_strSDcardPath + "Android/data/" + m_strPackageName + "/assets/";
}

int createFolder(const std::string& path) {
    if (path.size() > 255) return -1;
    // Makes the part before each separator, so "/a/b/c" creates "/a" and "/a/b" but not "c"; end
    // the path with "/" to get the last folder too. The search starts at 1 because a leading "/"
    // would otherwise ask for an empty name.
    for (std::size_t at = path.find_first_of("/\\", 1); at != std::string::npos;
         at = path.find_first_of("/\\", at + 1)) {
        if (!makeFolder(path.substr(0, at))) return -1;
    }
    return 0;
}

void repeatCreateDirWithPath(std::string path) {
    // The closing "/" makes createFolder include the last folder. An empty path becomes "/", for
    // which nothing is created.
    if (path.empty() || path.back() != '/') path += '/';
    createFolder(path);
}

void createDownloadedDir() {
    if (const std::string save = getSaveFilePath(); !save.empty()) repeatCreateDirWithPath(save);
}

bool isFileExist(const std::string& name) {
    return engine::Files::exists(name);
}

std::string getFullPath(const std::string& name) {
    // A name that cannot be located comes back unchanged, so a result does not prove that the file
    // exists.
    return engine::Files::locate(name).value_or(fs::path(name)).string();
}

std::string getFullPathWithUseZpack(const std::string& name) {
    return getFullPath(name);
}

std::string readFile(const std::string& name) {
    // A file that cannot be read and an empty file both give an empty string.
    return engine::Files::read(name).value_or("");
}

void copyFile(const std::string& from, const std::string& to) {
    // If the source cannot be read, the target is left untouched, and the caller is not told.
    if (const std::optional<std::string> bytes = engine::Files::read(from)) engine::Files::writeAtomic(to, *bytes);
}

bool F_WRITE(const void* data, std::size_t length, std::FILE* file) {
    if (!data || length == 0 || !file) return false;
    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < length) {
        // Writes in blocks of at most 1024 bytes: 2500 bytes go out as 1024, 1024 and 452. After a
        // failure the earlier blocks have already been handed to the file.
        const std::size_t block = std::min<std::size_t>(1024, length - written);
        if (std::fwrite(bytes + written, 1, block, file) != block) return false;
        written += block;
    }
    return true;
}

void removefile(const std::string& folder, int indent) {
    if (folder.empty()) return;
    removeBelow(folder, indent);
}

bool getDirFileName(std::string folder, std::vector<std::string>& list) {
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return false;
    for (const fs::directory_entry& entry : entries) {
        const std::string path = folder + "/" + entry.path().filename().string();
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            // Results are added to the same list, and a subfolder that cannot be opened is passed
            // over; only the top folder decides the return value.
            getDirFileName(path, list);
        } else {
            list.push_back(path);
        }
    }
    return true;
}

bool getZipContentName(const std::string& zipPath, std::vector<std::string>& list, const std::string& prefix) {
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip) return false;
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        char name[256] = {};
        unz_file_info info{};
        // An unreadable entry ends the walk, yet the function still returns true with the names
        // found so far. True therefore means only that the archive opened.
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        if (std::string_view(name).starts_with(prefix)) list.emplace_back(name);
    }
    unzClose(zip);
    return true;
}

std::string getFileMd5WithFile(const std::string& name) {
    std::optional<std::string> bytes = engine::Files::tryRead(name);
    return bytes ? UtilMd5::hex(*bytes) : "";
}

void wipeDownloadedResources() {
    const std::string save = getSaveFilePath();
    const std::string writable = getWritablePath();
    const std::string application = getApplicationPath();
    std::error_code error;
    // A first start has no save folder yet: there is nothing of it to wipe, and nothing to complain of.
    if (fs::is_directory(save, error)) removefile(save, 0);
    // The tests for empty matter: without them the bare file names would be resolved against the
    // current folder.
    if (!writable.empty()) fs::remove(writable + "res_config.plist", error);
    if (!application.empty()) fs::remove(application + "lib/libgame.so", error);
    // The store in memory would write the versions of what is gone back on its next save.
    PlistHandler::deletePlistContent();
}

void deleteSdCardResource() {
    const std::string save = getSaveFilePath();
    const std::string packages = save.empty() ? "" : save + "addres.db";
    const std::string writable = getWritablePath();
    const std::string config = writable.empty() ? "" : writable + "res_config.plist";
    std::error_code error;
    const bool hasPackages = !packages.empty() && fs::exists(packages, error);
    const bool hasConfig = !config.empty() && fs::exists(config, error);
    // One file without the other is reported and then falls through to the wipe at the end, as
    // does having neither.
    if (hasPackages && !hasConfig) downloadErrorCatch("res_config.plistNotExist", 88);
    if (!hasPackages && hasConfig) downloadErrorCatch("addres.apkNotExist", 77);
    if (hasPackages && hasConfig) {
        const std::string version = PlistHandler::sharedConfig()->getPath("current_assets_version_code");
        // Only an older version is wiped: 120 against a stage version of 130 goes, 130 or 140
        // stays. Text without a leading number counts as 0.
        if (std::atol(version.c_str()) < std::atol(getStageAssetsVersionCode().c_str())) wipeDownloadedResources();
        return;
    }
    wipeDownloadedResources();
}

namespace {
std::function<void()>& gameOffHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void setGameOffHandler(std::function<void()> handler) {
    gameOffHandler() = std::move(handler);
}

void gameOff() {
    // An installed handler replaces the default shutdown completely, so gameOff returns if the
    // handler does. Installing an empty function brings the default back.
    if (gameOffHandler()) return gameOffHandler()();
    endDirector();
    std::exit(0);
}

// Only writes a log line; it does not stop the caller, which carries on with its own handling.
void downloadErrorCatch(const std::string& text, int code, int second, int third) {
    engine::Log::warn("download problem: {} {} {} {}", text, code, second, third);
}

}  // namespace Utils
