// What the benchmarks share: a folder of their own for the files they make, and registrations made once.
#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string_view>

// A folder in the temporary directory for each benchmark and process, so that benchmarks run at once never write
// into each other's database.
inline std::filesystem::path benchFolder(std::string_view name) {
    return std::filesystem::temp_directory_path() / fmt::format("brenmoor-bench-{}-{}", name, getpid());
}

// Registers a feature once a process, however many benchmarks and repetitions set their stage up: a controller
// registered twice starts twice and answers every event twice.
template <auto Registration>
void registerOnce() {
    static std::once_flag done;
    std::call_once(done, Registration);
}
