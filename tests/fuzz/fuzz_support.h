// What the fuzzers that need the build's pack or the server's store share.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "server/core/battles.h"
#include "server/core/rules.h"

namespace fuzzing {

// The static game database: BRENMOOR_GAME_DATA, else the pack of the build the program lies in, or of the release
// build beside it; empty when there is none.
inline std::filesystem::path gameData() {
    if (const char* named = std::getenv("BRENMOOR_GAME_DATA")) return named;
    const std::filesystem::path pack = std::filesystem::path("content") / "high" / "kx5_gamedata";
    for (auto folder = std::filesystem::canonical("/proc/self/exe").parent_path(); folder != folder.root_path();
         folder = folder.parent_path()) {
        // The fuzz build makes its own pack below the tree's build folder, "brenmoor".
        for (const auto& candidate :
             {folder / pack, folder / "brenmoor" / pack, folder / "build" / "release" / pack}) {
            if (std::filesystem::exists(candidate)) return candidate;
        }
    }
    return {};
}

// Every rule's tables, for a store of the server's.
inline const std::vector<std::string>& schemas(server::Rules& rules) {
    rules.addSchema(std::string(server::Battles::kSchema));
    server::installRules(rules);
    return rules.schemas();
}

// A folder of this process below the temporary folder, made at once and removed with the object.
struct Scratch {
    explicit Scratch(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "." + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace fuzzing
