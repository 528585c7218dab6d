/*
 * Finds and opens the static SQLite database and builds the queries that the row templates in the
 * header step through. One mutex guards the handle: firstColumn takes it itself, while prepare
 * expects its caller to hold it until the statement is finalized. The mutex is not recursive, so
 * byId must finish firstColumn before all locks it again.
 */
#include "server/core/game_data.h"

#include <unistd.h>

#include "engine/base/log.h"

namespace server {

GameData::GameData(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        engine::Log::warn("server: no static game database at \"{}\"; rules that need its tables refuse",
                          file.string());
        return;
    }
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        engine::Log::warn("server: cannot open the static game database {}: {}", file.string(), sqlite3_errmsg(db_));
        // SQLite usually hands out a handle even when opening fails, so it is closed here, after
        // its error text was read. The null then makes loaded() false.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

GameData::~GameData() {
    sqlite3_close(db_);
}

std::filesystem::path GameData::besideProgram() {
    std::error_code error;
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return {};
    for (const auto* name : {"content/kx5_gamedata", "content/high/kx5_gamedata"}) {
        // Two levels up from the program: /opt/game/bin/server looks for
        // /opt/game/content/kx5_gamedata.
        const auto candidate = program.parent_path().parent_path() / name;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

std::string GameData::firstColumn(const std::string& table) const {
    const std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = nullptr;
    std::string name;
    const std::string sql = "SELECT name FROM pragma_table_info(?) ORDER BY cid LIMIT 1";
    if (db_ && sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    // Without a database or such a table the filter falls back to rowid, and prepare then answers
    // null.
    return name.empty() ? "rowid" : "\"" + name + "\"";
}

// A table name cannot be bound as a parameter, so it is quoted into the text; `where` goes in as
// it stands.
sqlite3_stmt* GameData::prepare(const std::string& table, std::string_view where) const {
    if (!db_) return nullptr;
    std::string sql = "SELECT * FROM \"" + table + "\"";
    if (!where.empty()) sql += " WHERE " + std::string(where);
    sql += " ORDER BY rowid";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

}  // namespace server
