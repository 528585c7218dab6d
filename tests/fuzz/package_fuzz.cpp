// The package fuzzer: the bytes as a package file, opened for reading and read whole, then opened for writing and
// given an entry. A damaged file is refused or read as far as it goes, never a fault.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/assets/package.h"
#include "engine/base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const std::filesystem::path file = [] {
        engine::Log::setSink([](engine::Log::Level, std::string_view) {});
        return std::filesystem::temp_directory_path() / ("package_fuzz." + std::to_string(getpid()) + ".db");
    }();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    if (auto package = engine::Package::open(file, engine::Package::Access::ReadOnly)) {
        for (const std::string& name : package->names()) {
            package->contains(name);
            package->read(name);
        }
        package->read("images/missing.png");
    }
    if (auto package = engine::Package::open(file, engine::Package::Access::ReadWrite)) {
        package->add("fuzz/added.txt", "added");
        package->remove("fuzz/added.txt");
        package->flush();
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix, ignored);
    }
    return 0;
}
