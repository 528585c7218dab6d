/*
 * Puts the packaged static database into the save folder and returns the path to open. Versions
 * are compared as numbers, and a file that is already there is still used when refreshing it
 * fails.
 */
#include "game/data/tables/database_file.h"

#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "game/core/storage/files.h"

namespace fs = std::filesystem;

int versionNumber(std::string_view text) {
    // std::from_chars does not skip white space itself, so " 10001" would otherwise read as 0.
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    (void)end;
    // Text without digits and a number too large for int both give 0, so an empty stored version
    // counts as older than 10001 and leads to a copy.
    return error == std::errc() ? value : 0;
}

bool copyData(const DatabasePlace& place) {
    const std::string packaged = "high/" + place.name;
    const std::optional<std::string> bytes = engine::Files::read(packaged);
    if (!bytes) {
        engine::Log::error("the packaged static database {} cannot be read", packaged);
        return false;
    }
    const fs::path target = place.workingCopy();
    if (Utils::createFolder(target) != 0) return false;
    if (!engine::Files::writeAtomic(target, *bytes)) {
        engine::Log::error("cannot put the static database in place at {}", target.string());
        return false;
    }
    return true;
}

std::optional<fs::path> placeDatabase(const DatabasePlace& place) {
    if (place.saveFolder.empty()) {
        engine::Log::error("the static database has no save folder to live in");
        return std::nullopt;
    }
    const std::string installed = place.readVersion ? place.readVersion() : std::string();
    // The order of the conditions matters: a failed copy stops before the version is written, so
    // the next start tries the refresh again.
    if (versionNumber(kGameVersion) > versionNumber(installed) && copyData(place) && place.writeVersion) {
        place.writeVersion(std::string(kGameVersion));
    }
    const fs::path working = place.workingCopy();
    std::error_code error;
    if (!fs::exists(working, error) && !copyData(place)) return std::nullopt;
    return working;
}
