// The client's static game database, read-only, through the same row structs as the client: a row's field list gives
// the order of its columns.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace server {

class GameData {
public:
    // An empty path, or a file that is not there, gives a server without static data: rules that need it refuse.
    explicit GameData(const std::filesystem::path& file);
    GameData(const GameData&) = delete;
    ~GameData();

    bool loaded() const { return db_ != nullptr; }

    // Every row of the row type's table, in the table's order; empty when the table is missing.
    template <class Row>
    std::vector<Row> all(std::string_view where = {}) const {
        std::vector<Row> rows;
        const std::lock_guard lock(mutex_);
        sqlite3_stmt* statement = prepare(std::string(Row::table), where);
        if (!statement) return rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row{};
            int column = 0;
            std::apply([&](auto&... field) { (read(statement, column++, field), ...); }, Row::fields(row));
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

    // The row whose first column is `id`.
    template <class Row>
    std::optional<Row> byId(long long id) const {
        auto rows = all<Row>(idFilter<Row>(id));
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    // Where the pack that the build makes keeps the database, seen from the running program.
    static std::filesystem::path besideProgram();

private:
    template <class Row>
    std::string idFilter(long long id) const {
        return firstColumn(std::string(Row::table)) + " = " + std::to_string(id);
    }
    std::string firstColumn(const std::string& table) const;
    sqlite3_stmt* prepare(const std::string& table, std::string_view where) const;

    template <class T>
    static void read(sqlite3_stmt* statement, int column, T& field) {
        // Rows may carry fields that the client fills itself, past the table's columns.
        if (column >= sqlite3_column_count(statement)) return;
        if constexpr (std::is_same_v<T, std::string>) {
            const auto* text = sqlite3_column_text(statement, column);
            field = text ? reinterpret_cast<const char*>(text) : "";
        } else if constexpr (std::is_floating_point_v<T>) {
            field = static_cast<T>(sqlite3_column_double(statement, column));
        } else if constexpr (std::is_integral_v<T>) {
            field = static_cast<T>(sqlite3_column_int64(statement, column));
        }
    }

    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
};

}  // namespace server
