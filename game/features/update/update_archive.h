// Applying a downloaded update package: checked names, signed native libraries, and all of it or none of it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Package;
}

namespace UpdateArchive {

enum class Result {
    Applied,
    CannotRead,    // not a zip, or an entry that does not read whole
    BadName,       // an absolute name or one that climbs out with ".."
    BadSignature,  // a native library without a valid signature, or no key to check it with
    WriteFailed,   // the storage refused a file or the package its entries
};

// A library entry "x/libgame.so" travels with "x/libgame.so.sig": the 64-byte Ed25519 signature of its bytes.
inline constexpr std::string_view kSignatureSuffix = ".sig";

// Entries whose names hold these are plain files under the storage folder; the rest go into the package.
bool isPlainFile(std::string_view name);
bool isLibrary(std::string_view name);
// The part of an entry's name from its first "high/" on, or after it for package keys.
std::string plainPath(std::string_view name);
std::string packageKey(std::string_view name);
// Relative, no "..", no empty or "." parts, no backslashes or NULs.
bool isSafeName(std::string_view name);

// True when `signature` is the Ed25519 signature of `bytes` under the hex public key; false without a key.
bool verify(std::string_view bytes, std::string_view signature, std::string_view publicKeyHex);

struct Outcome {
    Result result = Result::CannotRead;
    std::string entry;                     // the entry that stopped it
    std::vector<std::string> plainFiles;   // written, relative to the storage folder (libraries left out)
    std::vector<std::string> packageKeys;  // entries the package took, by the names the game asks for
};

// Told while the entries are written: as entry i of n goes in, for i = 0, 100, 200 ..., the whole part of (i + 1) / n
// in percent.
using Unpacked = std::function<void(int percent)>;

// Reads and checks every entry before anything is written; plain files go under temporary names and are renamed
// once the package has taken its entries. On any failure nothing of the update is left in place.
Outcome apply(const std::filesystem::path& zip, const std::filesystem::path& storage, engine::Package& package,
              std::string_view publicKeyHex, const Unpacked& unpacked = {});

// As apply, on a copy of the package file that takes the place of the file only once the whole update is in: a
// failure anywhere leaves the package file as it was, whatever had gone into the copy. The package is created when
// there is none. The caller mounts the file again after a success.
Outcome applyToFile(const std::filesystem::path& zip, const std::filesystem::path& storage,
                    const std::filesystem::path& packageFile, std::string_view publicKeyHex,
                    const Unpacked& unpacked = {});

// Versions compare level by level ("10001.2" against "10001.10"), each level as a number; a missing level is 0.
int compareVersions(std::string_view a, std::string_view b);

}  // namespace UpdateArchive
