// The game's files on the device: the save folder, folders, listing and wiping, zip entry names and file digests.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Utils {

// The storage root + "Android/data/<package>/assets/"; empty while the host has named no storage root.
std::string getSaveFilePath();
// Creates every missing folder up to the last "/" or "\"; the part after it is a file name. 0, or -1 at the first
// folder that cannot be made. Paths are limited to 255 bytes.
int createFolder(const std::string& path);
void repeatCreateDirWithPath(std::string path);
void createDownloadedDir();
bool isFileExist(const std::string& name);
std::string getFullPath(const std::string& name);
std::string getFullPathWithUseZpack(const std::string& name);
std::string readFile(const std::string& name);
void copyFile(const std::string& from, const std::string& to);
bool F_WRITE(const void* data, std::size_t length, std::FILE* file);
// Deletes every file below the folder and keeps the folders, printing each name with the indent. Links are removed
// as links and never followed; an empty folder name deletes nothing.
void removefile(const std::string& folder, int indent);
bool getDirFileName(std::string folder, std::vector<std::string>& list);
bool getZipContentName(const std::string& zipPath, std::vector<std::string>& list, const std::string& prefix);
// Empty when the file cannot be read.
std::string getFileMd5WithFile(const std::string& name);
// Everything downloaded goes: the save folder's files, the recorded resource versions and a downloaded library, so
// that the next update check fetches it all again.
void wipeDownloadedResources();
// Wipes downloaded resources that are older than the installed package, or half there.
void deleteSdCardResource();
inline std::string switchPath(const std::string& path) {
    return path;
}
// Ends the game and the process, or, with a handler set, only calls it: a host that runs the game from a script
// decides itself what the game's own end means.
void gameOff();
void setGameOffHandler(std::function<void()> handler);
inline bool judgeJumpMapResLevelRank(int = 0) {
    return true;
}
inline bool judgeJumpMapResLevelRankOnlyConfirm(int = 0) {
    return true;
}
// Where download and copy problems are reported: the log.
void downloadErrorCatch(const std::string& text, int code, int second = 0, int third = 0);
inline void LOG(const std::string&) {}

}  // namespace Utils
