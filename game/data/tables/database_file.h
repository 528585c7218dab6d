// Where the static database lives: the packaged file under "high/", and the working copy in the save folder that is
// opened, refreshed whenever the built-in game version is newer than the one last installed.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kDatabaseName = "kx5_gamedata";
inline constexpr std::string_view kGameVersion = "10001";

struct DatabasePlace {
    std::string name{kDatabaseName};
    // The working copy is saveFolder / "high" / name.
    std::filesystem::path saveFolder;
    // The version last installed ("last_version" of the resource configuration store) and how to record a new one.
    std::function<std::string()> readVersion;
    std::function<void(const std::string&)> writeVersion;

    std::filesystem::path workingCopy() const { return saveFolder / "high" / name; }
};

// The decimal value of the text's leading digits (after an optional sign); 0 when there are none.
int versionNumber(std::string_view text);

// Copies the packaged "high/<name>" to the working copy through a temporary file, so that a failed read or write
// never leaves a cut-short copy behind. False, with a logged reason, when the copy was not made.
bool copyData(const DatabasePlace& place);

// Refreshes the working copy when the built-in version is newer (stamping the version only after a good copy), makes
// it when it is missing, and returns its path; nothing, with a logged reason, when there is none to open.
std::optional<std::filesystem::path> placeDatabase(const DatabasePlace& place);
