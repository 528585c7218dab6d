/*
 * Runs SQL on a read-only SQLite database and walks one result at a time. Both select and
 * sqliteExec go through prepare, which ends the previous walk, takes the compiled statement from
 * the store and binds the values; the column reads then work on the current row until nextRowData
 * finds no more. The store owns the statements and the walk only borrows one, so a walk has to end
 * before the store is emptied, and the store before the connection closes.
 */
#include "game/data/tables/sqlite_helper.h"

#include <sqlite3.h>

#include "engine/base/log.h"

namespace {

// Texts are the code's own, so they are few; a store this full is emptied rather than let grow.
constexpr std::size_t kMaxKept = 512;

}  // namespace

Sqlite3Helper* Sqlite3Helper::createSqliteHellper() {
    return engine::create<Sqlite3Helper>();
}

Sqlite3Helper::~Sqlite3Helper() {
    closeDataBase();
}

bool Sqlite3Helper::openDataBase(const std::filesystem::path& path) {
    closeDataBase();
    path_ = path;
    if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error_ = database_ ? sqlite3_errmsg(database_) : "out of memory";
        closeDataBase();
        return false;
    }
    // Nothing writes the file in place (a new one is renamed over it, and this connection keeps the old one), so the
    // read lock is taken once and kept: a statement then neither locks nor looks whether the file changed.
    if (sqlite3_exec(database_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(database_);
        closeDataBase();
        return false;
    }
    // The open is lazy: a damaged or foreign file shows itself at the first statement.
    if (!select("SELECT count(*) FROM sqlite_master")) {
        const std::string reason = error_;
        closeDataBase();
        error_ = reason;
        return false;
    }
    // Ends the probe's walk, so atEnd() is true after opening; its statement stays in the store.
    resetStmt();
    return true;
}

void Sqlite3Helper::closeDataBase() {
    // Must come before finalizeKept, which frees the statement that statement_ may still point to.
    // sqlite3_close in turn refuses while statements are unfinalized.
    resetStmt();
    finalizeKept();
    if (database_) sqlite3_close(database_);
    database_ = nullptr;
}

bool Sqlite3Helper::prepare(std::string_view sql, std::span<const SqlValue> values) {
    // Needed before compiled(): the same text returns the same statement, which cannot be bound in
    // mid-walk, and a full store would free it.
    resetStmt();
    if (!database_) {
        error_ = "the database is not open";
        return false;
    }
    statement_ = compiled(sql);
    if (!statement_) {
        error_ = sqlite3_errmsg(database_);
        return false;
    }
    // Parameters count from 1, columns from 0. Parameters without a value stay NULL; a value too
    // many fails the bind.
    int index = 1;
    for (const SqlValue& value : values) {
        int result = SQLITE_OK;
        if (auto* number = std::get_if<std::int64_t>(&value)) {
            result = sqlite3_bind_int64(statement_, index, *number);
        } else if (auto* real = std::get_if<double>(&value)) {
            result = sqlite3_bind_double(statement_, index, *real);
        } else {
            const auto text = std::get<std::string_view>(value);
            // SQLite copies the text, because nextRowData steps on after the caller's string may
            // be gone.
            result = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (result != SQLITE_OK) {
            error_ = sqlite3_errmsg(database_);
            resetStmt();
            return false;
        }
        ++index;
    }
    return true;
}

bool Sqlite3Helper::select(std::string_view sql, std::span<const SqlValue> values) {
    if (!prepare(sql, values)) return false;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        hasRow_ = true;
        return true;
    }
    // No rows is a success; the caller tells it by atEnd().
    if (result == SQLITE_DONE) return true;
    error_ = sqlite3_errmsg(database_);
    resetStmt();
    return false;
}

int Sqlite3Helper::sqliteExec(std::string_view sql, std::initializer_list<SqlValue> values) {
    if (!prepare(sql, std::span<const SqlValue>(values.begin(), values.size()))) return -1;
    const int result = sqlite3_step(statement_);
    resetStmt();
    if (result != SQLITE_DONE && result != SQLITE_ROW) {
        error_ = sqlite3_errmsg(database_);
        return -1;
    }
    return sqlite3_changes(database_);
}

bool Sqlite3Helper::nextRowData() {
    cursor_ = 0;
    // Stepping a finished statement would start it again from the first row. With three rows, two
    // calls return false and the third true.
    if (!hasRow_) return true;
    hasRow_ = sqlite3_step(statement_) == SQLITE_ROW;
    return !hasRow_;
}

int Sqlite3Helper::columnCount() const {
    return statement_ ? sqlite3_column_count(statement_) : 0;
}

bool Sqlite3Helper::readable(int column) const {
    // hasRow_ is tested first because statement_ is null after a reset.
    return hasRow_ && column >= 0 && column < sqlite3_column_count(statement_) &&
           sqlite3_column_type(statement_, column) != SQLITE_NULL;
}

int Sqlite3Helper::getIntDataFromColumn(int column) const {
    // Keeps the low 32 bits only: 4294967297 reads as 1, so larger numbers need the int64 read.
    return readable(column) ? sqlite3_column_int(statement_, column) : 0;
}

std::int64_t Sqlite3Helper::getInt64DataFromColumn(int column) const {
    return readable(column) ? sqlite3_column_int64(statement_, column) : 0;
}

double Sqlite3Helper::getDoubleDataFromColumn(int column) const {
    return readable(column) ? sqlite3_column_double(statement_, column) : 0.0;
}

std::string Sqlite3Helper::getDataFromColumn(int column) const {
    if (!readable(column)) return {};
    // Fetched before the byte count, since this call may convert the value and the count must
    // match the converted text.
    const auto* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column))
                : std::string();
}

sqlite3_stmt* Sqlite3Helper::compiled(std::string_view sql) {
    if (const auto found = kept_.find(sql); found != kept_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    // Emptied before the new statement goes in, so that one survives: the 513th text leaves a
    // store of one.
    if (kept_.size() >= kMaxKept) finalizeKept();
    kept_.emplace(std::string(sql), statement);
    return statement;
}

void Sqlite3Helper::finalizeKept() {
    for (const auto& [sql, statement] : kept_) sqlite3_finalize(statement);
    kept_.clear();
}

void Sqlite3Helper::resetStmt() {
    cursor_ = 0;
    hasRow_ = false;
    // The walk ends and the values go, so that the next select of this text starts afresh and holds no read lock.
    if (statement_) {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    // Only lets go of the statement; kept_ still owns it.
    statement_ = nullptr;
}
