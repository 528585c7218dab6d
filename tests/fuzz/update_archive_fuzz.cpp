// The update archive fuzzer: the bytes as a downloaded update, applied to an empty storage folder and package under a
// small unpacking limit. Whatever the archive, the update is applied or refused, and never takes more than the limit.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/assets/package.h"
#include "engine/base/log.h"
#include "game/features/update/update_archive.h"

namespace {

// Any well-formed key: no signature the fuzzer makes will pass it, so libraries go as far as their check.
constexpr std::string_view kKey = "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a";
constexpr std::uint64_t kLimit = 4u << 20;

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        engine::Log::setSink([](engine::Log::Level, std::string_view) {});
        // In memory where there is such a folder: the package's commits wait for the disk otherwise.
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto path = base / ("update_archive_fuzz." + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::filesystem::path zip = folder() / "update.zip";
    const std::filesystem::path storage = folder() / "storage";
    std::ofstream(zip, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    const UpdateArchive::Outcome outcome =
        UpdateArchive::applyToFile(zip, storage, folder() / "addres.db", kKey, {kLimit, {}});
    std::uintmax_t written = 0;
    std::error_code error;
    if (std::filesystem::exists(storage, error)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(storage, error)) {
            if (entry.is_regular_file(error)) written += entry.file_size(error);
        }
    }
    // Nothing is left of a refused update; an applied one stays within the limit.
    if (outcome.result != UpdateArchive::Result::Applied && written > 0) __builtin_trap();
    if (written > kLimit) __builtin_trap();
    std::filesystem::remove_all(storage, error);
    std::filesystem::remove(folder() / "addres.db", error);
    return 0;
}
