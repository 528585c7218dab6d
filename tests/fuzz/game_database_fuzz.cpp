// The game database fuzzer, for the database an update may put in place. A first byte of 255 makes the rest the
// whole file; otherwise the bytes are edits of the pack's own database, each six bytes (table, row, column, value,
// and two bytes of a number), that give its rows values out of any range the game expects. The file is then checked
// as an update checks it, opened as the game opens it, and read through the game's queries with the ids the edits
// touched.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/data/tables/db_manager.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t kMostIdsRead = 24;

std::filesystem::path packDatabase() {
    const std::filesystem::path pack = fuzzing::gameData();
    if (pack.empty()) __builtin_trap();  // without the pack, the edits would meet no rows
    return pack;
}

struct Table {
    std::string name;
    std::vector<std::string> columns;
};

struct World {
    World() : folder(std::filesystem::temp_directory_path() / ("game_database_fuzz." + std::to_string(getpid()))) {
        std::ifstream in(packDatabase(), std::ios::binary);
        pack.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        sqlite3* db = nullptr;
        sqlite3_open_v2(packDatabase().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* names = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &names, nullptr);
        while (sqlite3_step(names) == SQLITE_ROW) {
            tables.push_back({reinterpret_cast<const char*>(sqlite3_column_text(names, 0)), {}});
        }
        sqlite3_finalize(names);
        for (auto& table : tables) {
            sqlite3_stmt* info = nullptr;
            sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table.name + "\")").c_str(), -1, &info, nullptr);
            while (sqlite3_step(info) == SQLITE_ROW) {
                table.columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
            }
            sqlite3_finalize(info);
        }
        sqlite3_close(db);
        DatabasePlace place;
        place.saveFolder = folder;
        place.readVersion = [] { return std::string(kGameVersion); };
        place.writeVersion = [](const std::string&) {};
        DBManager::setPlace(place);
    }
    ~World() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path file() const { return folder / "high" / std::string(kDatabaseName); }

    std::filesystem::path folder;
    std::string pack;
    std::vector<Table> tables;
};

World& world() {
    static World* made = [] {
        engine::Log::setSink([](engine::Log::Level, std::string_view) {});
        return new World;
    }();
    return *made;
}

// Binds one of the values a damaged or hostile row may hold.
void bindValue(sqlite3_stmt* statement, std::uint8_t kind, int number) {
    switch (kind % 10) {
        case 0: sqlite3_bind_null(statement, 1); break;
        case 1: sqlite3_bind_int64(statement, 1, number); break;
        case 2: sqlite3_bind_int64(statement, 1, -number); break;
        case 3: sqlite3_bind_int64(statement, 1, 2147483647LL + number); break;
        case 4: sqlite3_bind_int64(statement, 1, INT64_MIN + number); break;
        case 5: sqlite3_bind_double(statement, 1, number % 2 ? 1e300 : -0.5); break;
        case 6: sqlite3_bind_text(statement, 1, "", 0, SQLITE_STATIC); break;
        case 7: sqlite3_bind_text(statement, 1, ";,|:#-1;;x", -1, SQLITE_STATIC); break;
        case 8: sqlite3_bind_text(statement, 1, "99999999999999999999", -1, SQLITE_STATIC); break;
        default: {
            static const char blob[] = {'\xff', '\0', 'a', '\xc3'};
            sqlite3_bind_blob(statement, 1, blob, static_cast<int>(sizeof(blob)) - number % 4, SQLITE_STATIC);
            break;
        }
    }
}

void readThrough(DBManager& data, const std::vector<int>& ids) {
    for (const int id : ids) {
        data.queryNpc(id);
        data.queryCharacter(id);
        data.querySkill(id);
        data.querySkillEffect(id);
        data.queryGoodModel(id);
        data.queryTask(id);
        data.queryTaskSection(id);
        data.queryAchievement(id);
        data.queryAnimat(id);
        data.queryOrnament(id);
        data.queryEquipment(id);
        data.queryCharacterForHeadId(id);
        data.querySkillUpgrade(id, 1);
        data.queryGoodName(id);
        data.queryGoodDesc(id);
        data.queryNPCName(id);
        data.queryTaskName(id);
        DBManager::sectionRow(id);
        DBManager::instanceRow(id);
        DBManager::requiredExperience(id);
        data.querySceneMonsterForTeam(id);
        data.queryInstanceListForChapter(id, 1);
        data.querySkillCombine(id);
        data.querySkillPreview(id);
        data.querySkillPreviewHurt(id);
        data.querySceneName(id);
        data.queryChapterForInstanceId(id);
        data.queryQualityUp(id);
        data.queryEquipmentUpGrade(1, id);
        data.queryVipDesc(id);
        data.queryVipGold(id);
        data.queryHorseModel(id);
        data.queryLoadingTips(id);
        data.queryGoodsEffect(id);
        data.queryLegionRule(id);
    }
    data.querySectionMaxPage();
    data.queryAnswerbookCount();
    data.queryLoadingCharacter();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    World& here = world();
    std::error_code ignored;
    std::filesystem::create_directories(here.file().parent_path(), ignored);
    std::vector<int> ids = {-1, 0, 1, 2, 101, 1001, 10001};
    if (size > 0 && bytes[0] == 255) {
        std::ofstream(here.file(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes + 1), static_cast<std::streamsize>(size - 1));
    } else {
        std::ofstream(here.file(), std::ios::binary | std::ios::trunc)
            .write(here.pack.data(), static_cast<std::streamsize>(here.pack.size()));
        sqlite3* db = nullptr;
        sqlite3_open(here.file().c_str(), &db);
        // The edits need not outlive a crash: waiting for the disk at each commit was most of a run's time.
        sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (std::size_t at = 0; at + 6 <= size; at += 6) {
            const Table& table = here.tables[bytes[at] % here.tables.size()];
            if (table.columns.empty()) continue;
            const std::string& column = table.columns[bytes[at + 2] % table.columns.size()];
            const int number = bytes[at + 4] << 8 | bytes[at + 5];
            const std::string sql = "UPDATE \"" + table.name + "\" SET \"" + column + "\" = ?1 WHERE rowid = (SELECT rowid FROM \"" +
                                    table.name + "\" LIMIT 1 OFFSET " + std::to_string(bytes[at + 1]) + ")";
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
                bindValue(statement, bytes[at + 3], number);
                sqlite3_step(statement);
            }
            sqlite3_finalize(statement);
            ids.push_back(number);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A few distinct ids cover the queries as well as hundreds: reading through each was most of a long input's time.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.size() > kMostIdsRead) ids.resize(kMostIdsRead);
    DBManager::isUsable(here.file());
    DBManager::purgeSharedDBManager();
    if (DBManager* data = DBManager::getInstance()) readThrough(*data, ids);
    DBManager::purgeSharedDBManager();
    return 0;
}
