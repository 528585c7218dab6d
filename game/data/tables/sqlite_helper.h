// The open static database and the one statement walked at a time: select, step, read columns with NULL fallbacks.
// Each statement's text is compiled once and kept for the next select of the same text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/object.h"

struct sqlite3;
struct sqlite3_stmt;

// A value bound to a statement parameter. Statements never have values pasted into their text.
using SqlValue = std::variant<std::int64_t, double, std::string_view>;

class Sqlite3Helper : public engine::Object {
public:
    static Sqlite3Helper* createSqliteHellper();
    ~Sqlite3Helper() override;

    // Opens the file read-only and checks that it is a database; false, with the reason in lastError(), otherwise.
    bool openDataBase(const std::filesystem::path& path);
    void closeDataBase();
    bool isOpen() const { return database_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    const std::string& lastError() const { return error_; }

    // Ends the previous walk, runs the statement and leaves the cursor on the first row. False when the statement
    // cannot be prepared or run; then there is no current row and every read gives its NULL fallback.
    bool select(std::string_view sql, std::initializer_list<SqlValue> values = {}) {
        return select(sql, std::span<const SqlValue>(values.begin(), values.size()));
    }
    bool select(std::string_view sql, std::span<const SqlValue> values);

    // Runs a statement that returns no rows; the number of rows it changed, or -1.
    int sqliteExec(std::string_view sql, std::initializer_list<SqlValue> values = {});

    // Steps to the next row; true once the rows are exhausted.
    bool nextRowData();
    bool atEnd() const { return !hasRow_; }
    int columnCount() const;

    int getIntDataFromColumn(int column) const;
    std::int64_t getInt64DataFromColumn(int column) const;
    double getDoubleDataFromColumn(int column) const;
    std::string getDataFromColumn(int column) const;

    // The same, for the column at the cursor, which then moves on by one.
    int getIntDataFromColumn() { return getIntDataFromColumn(cursor_++); }
    std::int64_t getInt64DataFromColumn() { return getInt64DataFromColumn(cursor_++); }
    double getDoubleDataFromColumn() { return getDoubleDataFromColumn(cursor_++); }
    std::string getDataFromColumn() { return getDataFromColumn(cursor_++); }

    void resetColumn() { cursor_ = 0; }
    // Cursor to 0, and the statement finished (kept compiled for its next use).
    void resetStmt();
    // Statements compiled and kept.
    std::size_t keptStatements() const { return kept_.size(); }

private:
    bool prepare(std::string_view sql, std::span<const SqlValue> values);
    bool readable(int column) const;
    sqlite3_stmt* compiled(std::string_view sql);
    void finalizeKept();

    int cursor_ = 0;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> kept_;
    bool hasRow_ = false;
    std::filesystem::path path_;
    std::string error_;
};
