// The save folder's file list "plist.txt": the plain files that updates have written there, which the start checks
// for and fetches again when one has gone.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace FileList {

inline constexpr const char* kFileName = "plist.txt";

// The names of the list, as written: split at ",", one trailing "," dropped, line breaks taken out of each name.
std::vector<std::string> read(const std::filesystem::path& saveFolder);
// Adds the names to the list, sorted and without doubles, and writes it whole under a temporary name first. False
// when it could not be written; the list on disk is then the one before.
bool merge(const std::filesystem::path& saveFolder, const std::vector<std::string>& names);
// Takes the name out of the list, which is written whole as by merge().
bool forget(const std::filesystem::path& saveFolder, const std::string& name);
// The listed names whose files are missing from the save folder, in the list's order. A name that is absolute or
// climbs out with ".." names nothing of the save folder and is skipped.
std::vector<std::string> pending(const std::filesystem::path& saveFolder);

// Fetches each pending file in turn: `fetch` gets the name and its place in the save folder and says whether it
// arrived. The names still missing come back, the one that failed first.
std::vector<std::string> fetchPending(
    const std::filesystem::path& saveFolder,
    const std::function<bool(const std::string& name, const std::filesystem::path& target)>& fetch);

}  // namespace FileList
