/*
 * Keeps a comma-separated list of file names in the save folder and finds which of those files are
 * gone. Each change reads the whole list, alters it in memory and writes it back through a sorted
 * set. Nothing is cached between calls, so the file on disk is the only state.
 */
#include "game/features/update/file_list.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/assets/files.h"
#include "game/features/update/update_archive.h"

namespace FileList {
namespace {

bool write(const std::filesystem::path& saveFolder, const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return engine::Files::writeAtomic(saveFolder / kFileName, text);
}

}  // namespace

std::vector<std::string> read(const std::filesystem::path& saveFolder) {
    // A list that cannot be read counts as empty.
    std::string text = engine::Files::readAt(saveFolder / kFileName).value_or("");
    if (!text.empty() && text.back() == ',') text.pop_back();
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        // The last name has no comma after it, so its end is the text's end; start then passes the
        // size and the loop stops. "a,b" gives "a" and "b".
        const auto end = std::min(text.find(',', start), text.size());
        std::string name = text.substr(start, end - start);
        std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
        if (!name.empty()) names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

bool merge(const std::filesystem::path& saveFolder, const std::vector<std::string>& names) {
    std::set<std::string> all;
    for (std::string& name : read(saveFolder)) all.insert(std::move(name));
    all.insert(names.begin(), names.end());
    return write(saveFolder, all);
}

bool forget(const std::filesystem::path& saveFolder, const std::string& name) {
    std::vector<std::string> listed = read(saveFolder);
    // Removes every copy of the name; when there is none, the list is still written again.
    std::erase(listed, name);
    return write(saveFolder, std::set<std::string>(listed.begin(), listed.end()));
}

std::vector<std::string> pending(const std::filesystem::path& saveFolder) {
    std::vector<std::string> missing;
    for (const std::string& name : read(saveFolder)) {
        if (!UpdateArchive::isSafeName(name)) continue;
        std::error_code error;
        // Only existence is tested, not size or content. A check that fails with an error also
        // counts as missing.
        if (!std::filesystem::exists(saveFolder / name, error)) missing.push_back(name);
    }
    return missing;
}

std::vector<std::string> fetchPending(
    const std::filesystem::path& saveFolder,
    const std::function<bool(const std::string& name, const std::filesystem::path& target)>& fetch) {
    // Worked out once, before the first fetch. The loop stops at the first failure, so the names
    // behind it come back untried; an empty result means that each fetch reported success.
    std::vector<std::string> missing = pending(saveFolder);
    while (!missing.empty() && fetch(missing.front(), saveFolder / missing.front())) missing.erase(missing.begin());
    return missing;
}

}  // namespace FileList
