/*
 * Wraps the SQLite C interface so that statements and transactions end with their objects, and a
 * failed prepare, step or exec becomes a std::runtime_error. Storage opens the file and applies
 * the schemas in one transaction. Reads and writes then go through a Transaction, which holds the
 * store's mutex from before BEGIN until it is destroyed, and which prepares Statements to be
 * bound, stepped and read.
 */
#include "server/core/storage.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace server {
namespace {

// Runs at every opening, so each statement must do no harm when repeated. IF NOT EXISTS also means
// that editing a table here does not change a file that already has it. The placeholder role sets
// the first id: SQLite gives a new row the largest id plus one, so after 100000 the first real
// role gets 100001.
const std::vector<std::string> coreSchema = {
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts ("
    " id INTEGER PRIMARY KEY, login_name TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL,"
    " channel TEXT NOT NULL DEFAULT '', device_id TEXT NOT NULL DEFAULT '', last_server INTEGER NOT NULL DEFAULT 0,"
    " created INTEGER NOT NULL)",
    // Accounts of a distribution channel, found by the channel's own user id.
    "CREATE TABLE IF NOT EXISTS channel_accounts ("
    " kind TEXT NOT NULL, external_id TEXT NOT NULL, account_id INTEGER NOT NULL,"
    " PRIMARY KEY (kind, external_id))",
    "CREATE TABLE IF NOT EXISTS sessions ("
    " account_id INTEGER PRIMARY KEY, token TEXT NOT NULL, session_id TEXT NOT NULL, issued INTEGER NOT NULL)",
    // Character ids start high so that they never meet hero or goods ids in a log.
    "CREATE TABLE IF NOT EXISTS roles ("
    " id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, server_id INTEGER NOT NULL,"
    " name TEXT NOT NULL UNIQUE COLLATE NOCASE, hero_id INTEGER NOT NULL, head_id INTEGER NOT NULL,"
    " created_ms INTEGER NOT NULL, session_id TEXT NOT NULL DEFAULT '',"
    " UNIQUE (account_id, server_id))",
    "INSERT OR IGNORE INTO roles (id, account_id, server_id, name, hero_id, head_id, created_ms)"
    " VALUES (100000, 0, 0, '', 0, 0, 0)",
    // Named whole numbers of a role: level, experience, currencies, stamina and the like.
    "CREATE TABLE IF NOT EXISTS role_values ("
    " role_id INTEGER NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (role_id, key))",
    "CREATE TABLE IF NOT EXISTS role_goods ("
    " role_id INTEGER NOT NULL, goods_id INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (role_id, goods_id))",
    // The address each account was made from, so that one address makes a bounded number a day.
    "CREATE TABLE IF NOT EXISTS account_addresses ("
    " account_id INTEGER PRIMARY KEY, address TEXT NOT NULL, created INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS account_addresses_by_address ON account_addresses (address, created)",
    "CREATE TABLE IF NOT EXISTS pay_orders ("
    " id TEXT PRIMARY KEY, account_id INTEGER NOT NULL, server_id INTEGER NOT NULL, classify TEXT NOT NULL,"
    " money INTEGER NOT NULL, created INTEGER NOT NULL)",
};

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed, so the view needs no closing zero. Only the first statement in the
    // text is compiled. On failure SQLite leaves the handle null, so the throw leaks nothing.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{} in: {}", sqlite3_errmsg(db), sql));
    }
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before step().
    sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, std::nullptr_t) {
    sqlite3_bind_null(statement_, index);
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Anything else is an error, including a lock still held by another connection after the busy
    // timeout.
    throw std::runtime_error(sqlite3_errmsg(db_));
}

void Statement::run() {
    // Rows are discarded; the loop goes on because a statement has finished only when step()
    // returns false.
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    // Columns count from 0, while bound parameters count from 1. A NULL reads as 0, so isNull() is
    // needed to tell them apart.
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its length, because the fetch may convert the value and the
    // length must be that of the converted text. Using the length also keeps zero bytes inside the
    // text.
    const auto* bytes = sqlite3_column_text(statement_, column);
    if (!bytes) return {};
    return std::string(reinterpret_cast<const char*>(bytes),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

bool Statement::isNull(int column) const {
    // Ask before integer() or text(), whose conversion can make the reported type unreliable.
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

// One transaction at a time: the recursive mutex lets the same thread in again, but SQLite refuses
// a BEGIN inside a transaction and exec() throws. This also covers calling setting() or
// setSetting() while holding one. IMMEDIATE takes the write lock now, so waiting for another
// connection happens here and not at the first write.
Storage::Transaction::Transaction(Storage& storage) : storage_(storage), lock_(storage.mutex_) {
    exec("BEGIN IMMEDIATE");
}

Storage::Transaction::~Transaction() {
    // The result is ignored because a destructor must not throw. The mutex is released after this
    // body, so the rollback still runs under it.
    if (open_) sqlite3_exec(storage_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Storage::Transaction::exec(std::string_view sql) {
    // sqlite3_exec needs a closing zero, which a string_view does not promise, hence the copy.
    storage_.check(sqlite3_exec(storage_.db_, std::string(sql).c_str(), nullptr, nullptr, nullptr), sql);
}

std::int64_t Storage::Transaction::lastId() const {
    // The id belongs to the connection's latest insert, so read it before inserting again; the
    // mutex keeps other threads from inserting in between.
    return sqlite3_last_insert_rowid(storage_.db_);
}

void Storage::Transaction::commit() {
    exec("COMMIT");
    // Cleared only after COMMIT succeeds; if that throws, the destructor still rolls back.
    open_ = false;
}

Storage::Storage(const std::filesystem::path& file, const std::vector<std::string>& featureSchemas) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), message));
    }
    // Waits up to five seconds for a lock held by another connection; threads sharing this object
    // queue on the mutex instead.
    sqlite3_busy_timeout(db_, 5'000);
    // FULL makes a commit durable before it returns, which is what lets a request be acknowledged after it.
    check(sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), "pragmas");
    // The core tables come first, so feature schemas can build on them. If one statement fails,
    // none of the schema changes stay.
    Transaction transaction(*this);
    for (const auto& sql : coreSchema) transaction.exec(sql);
    for (const auto& sql : featureSchemas) transaction.exec(sql);
    transaction.commit();
}

Storage::~Storage() {
    // SQLite refuses to close a connection with unfinished statements, so every Statement and
    // Transaction must be gone by now.
    sqlite3_close(db_);
}

std::optional<std::string> Storage::setting(std::string_view key) {
    Transaction transaction(*this);
    // A key that was never set gives nothing, while a stored empty text gives an empty string.
    return transaction.text("SELECT value FROM settings WHERE key = ?", key);
}

void Storage::setSetting(std::string_view key, std::string_view value) {
    Transaction transaction(*this);
    transaction.run("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", key, value);
    transaction.commit();
}

void Storage::check(int code, std::string_view what) const {
    // SQLite keeps only the latest error, so this must directly follow the call that returned
    // `code`.
    if (code != SQLITE_OK) throw std::runtime_error(fmt::format("{} in: {}", sqlite3_errmsg(db_), what));
}

}  // namespace server
