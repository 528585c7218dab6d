// Applying a downloaded update package: checked names, signed native libraries, and all of it or none of it.
#pragma once

#include <cstdint>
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
    CannotRead,    // not a zip, or an entry that does not read whole or not to the length it declares
    BadName,       // an absolute name, one that climbs out with "..", one too long, or two that clash
    BadSignature,  // a native library without a valid signature, or no key to check it with
    WriteFailed,   // the storage refused a file or the package its entries
    TooLarge,      // the entries unpack to more than the update may
    Damaged,       // a file the check of `Limits` refused
};

// An entry name longer than this is refused.
inline constexpr std::size_t kLongestName = 1023;

// What an update may unpack to, a last look at each plain file before it takes its place, and how far it has come.
struct Limits {
    // All entries' bytes together, whatever sizes the archive declares.
    std::uint64_t mostBytes = std::uint64_t(1) << 30;
    // Given the plain file's path under the storage folder and the file as written; false keeps the old one.
    std::function<bool(const std::string& path, const std::filesystem::path& written)> accept;
    // Told while the entries are written: as entry i of n goes in, for i = 0, 100, 200 ..., the whole part of
    // (i + 1) / n in percent.
    std::function<void(int percent)> unpacked;
};

// The most an update announced at `declaredBytes` (the download's size) may unpack to: a resource pack is mostly
// pictures and sounds, already compressed, so a few times its size with a margin for small files is plenty.
std::uint64_t unpackedLimit(std::uint64_t declaredBytes);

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

// Checks every name and signature before anything is written, then reads the entries in pieces, never trusting a
// declared size; plain files go under temporary names and take their places, all or none, once the package has taken
// its entries. On any failure nothing of the update is left in place.
Outcome apply(const std::filesystem::path& zip, const std::filesystem::path& storage, engine::Package& package,
              std::string_view publicKeyHex, const Limits& limits = {});

// As apply, on a copy of the package file that takes the place of the file only once the whole update is in: a
// failure anywhere leaves the package file as it was, whatever had gone into the copy. The package is created when
// there is none. The caller mounts the file again after a success.
Outcome applyToFile(const std::filesystem::path& zip, const std::filesystem::path& storage,
                    const std::filesystem::path& packageFile, std::string_view publicKeyHex, const Limits& limits = {});

// Versions compare level by level ("10001.2" against "10001.10"), each level as a number; a missing level is 0.
int compareVersions(std::string_view a, std::string_view b);

}  // namespace UpdateArchive
