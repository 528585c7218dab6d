// What the benchmarks share: one surface, and a stage on the built pack that each benchmark sets up and takes down.
#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/render/surface.h"
#include "engine/scene/director.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/database_file.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/screen/ui_manager.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"

// The one hidden off-screen surface of the process, opened by the first benchmark that draws and kept to the end, so
// that its GL context stays current whatever order the benchmarks run in: a benchmark never opens or closes its own.
// Null when there is no GL ES 2.0.
inline engine::Surface* benchSurface() {
    static const std::unique_ptr<engine::Surface> surface = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return engine::Surface::open({.title = "bench", .resizable = false, .hidden = true});
    }();
    return surface.get();
}

// A folder in the temporary directory for each benchmark and process, so that benchmarks run at once never write
// into each other's database.
inline std::filesystem::path benchFolder(std::string_view name) {
    return std::filesystem::temp_directory_path() / fmt::format("brenmoor-bench-{}-{}", name, getpid());
}

// The built content pack beside the programs, its files found by their names and its database by the packaged
// "high/" path, as the game finds them, and the static database copied into a folder of the benchmark's own. Its end
// takes down everything a benchmark of the pack sets up (the scene, the screens, the map, the fight, the player's
// records and the database), so that the next benchmark, whichever it is, starts as this one did.
class PackStage {
public:
    explicit PackStage(std::string_view name) : save_(benchFolder(name)) {
        const std::filesystem::path pack =
            std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content" / "high";
        std::filesystem::create_directories(save_);
        engine::Files::setSearchPaths({pack, pack.parent_path()});
        DatabasePlace place;
        place.saveFolder = save_;
        place.readVersion = [this] { return version_; };
        place.writeVersion = [this](const std::string& v) { version_ = v; };
        DBManager::setPlace(place);
        DBManager::getInstance();
    }
    PackStage(const PackStage&) = delete;
    ~PackStage() {
        engine::Director::instance().end();
        UIManager::purgeSharedUIManager();
        // The controllers that the benchmark registered: the next one registers its own.
        UIManager::clearLogicList();
        world::GameMap::purgeSharedGameMap();
        world::FightManager::purgeSharedFightManager();
        DataManager::purgeSharedDataManager();
        DBManager::purgeSharedDBManager();
        DBManager::setPlace(DatabasePlace{});
        std::error_code ignored;
        std::filesystem::remove_all(save_, ignored);
    }

private:
    std::filesystem::path save_;
    std::string version_;
};
