/*
 * Keeps named blobs in one SQLite database and groups changes into transactions. create() builds
 * an empty database beside its final place and then goes through open(), which checks the header
 * and the table before a Package owns the handle. add() and remove() open a transaction on demand,
 * and flush(), compact() or the destructor ends it. Public calls that touch the database take
 * mutex_, which is not recursive, so the private helpers expect it to be held already.
 */
#include "engine/assets/package.h"

#include <sqlite3.h>

#include <memory>

#include "engine/base/log.h"

namespace engine {

namespace {

// Marks a file as one of our packages, so that another SQLite file is refused rather than misread.
constexpr int packageMark = 0x42524d50;
// Compared for equality in open(), so a package with another number is refused, newer or older
// alike.
constexpr int formatVersion = 1;

// A prepared statement that finalises itself.
class Statement {
public:
    // A text that does not compile leaves a null statement, which the bool operator reports and
    // sqlite3_finalize accepts. Check it before binding or stepping.
    Statement(sqlite3* database, const char* text) {
        if (sqlite3_prepare_v2(database, text, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }

    // An empty view may have no data pointer, which SQLite would take for NULL.
    void bind(int index, std::string_view text) {
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the bound text
        // or blob must stay valid until the last step.
        sqlite3_bind_text(statement_, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
    void bindBlob(int index, std::string_view bytes) {
        sqlite3_bind_blob64(statement_, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC);
    }
    int step() { return sqlite3_step(statement_); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Gives the first column of the first row, for a plain SELECT as well. The -1 for failure equals
// neither the mark, the version nor the count that open() compares with.
int pragma(sqlite3* database, const char* name) {
    Statement statement(database, name);
    return statement && statement.step() == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : -1;
}

sqlite3* openDatabase(const std::filesystem::path& path, int flags) {
    sqlite3* database = nullptr;
    // SQLite usually hands back a handle even when opening fails; it carries the error text and
    // must still be closed. Closing a null one does nothing.
    if (sqlite3_open_v2(path.c_str(), &database, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        Log::error("cannot open package \"{}\": {}", path.string(),
                   database ? sqlite3_errmsg(database) : "out of memory");
        sqlite3_close(database);
        return nullptr;
    }
    // A package on a busy disk waits a little for a reader in another process rather than failing at once.
    sqlite3_busy_timeout(database, 2000);
    return database;
}

}  // namespace

Package::Package(std::filesystem::path path, Access access, sqlite3* database)
    : path_(std::move(path)), access_(access), database_(database) {}

Package::~Package() {
    {
        const std::lock_guard lock(mutex_);
        // The order matters: pending writes are committed while the connection is whole, and both
        // kept statements are finalised before sqlite3_close, which refuses a connection that
        // still has some.
        if (inTransaction_) commit();
        sqlite3_finalize(reading_);
        sqlite3_finalize(finding_);
    }
    sqlite3_close(database_);
}

std::shared_ptr<Package> Package::create(const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // Built under a temporary name and renamed, so that a reader never finds half a package.
    auto temporary = path;
    temporary += ".new";
    // A creation that was cut short may have left this file behind, and CREATE TABLE would fail if
    // the table were already in it.
    std::filesystem::remove(temporary, error);
    sqlite3* database = openDatabase(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!database) return nullptr;
    const auto schema = fmt::format(
        "PRAGMA application_id = {}; PRAGMA user_version = {};"
        "CREATE TABLE entries (name TEXT PRIMARY KEY NOT NULL, bytes BLOB NOT NULL);",
        packageMark, formatVersion);
    if (sqlite3_exec(database, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::error("cannot create package \"{}\": {}", path.string(), sqlite3_errmsg(database));
        sqlite3_close(database);
        std::filesystem::remove(temporary, error);
        return nullptr;
    }
    sqlite3_close(database);
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::error("cannot create package \"{}\": {}", path.string(), error.message());
        std::filesystem::remove(temporary, error);
        return nullptr;
    }
    return open(path, Access::ReadWrite);
}

std::shared_ptr<Package> Package::open(const std::filesystem::path& path, Access access) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::error("missing package \"{}\"", path.string());
        return nullptr;
    }
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    sqlite3* database = openDatabase(path, flags);
    if (!database) return nullptr;
    // An empty or foreign file opens without complaint; its header tells it apart.
    if (pragma(database, "PRAGMA application_id") != packageMark ||
        pragma(database, "PRAGMA user_version") != formatVersion ||
        pragma(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'") != 1) {
        Log::error("damaged package \"{}\": not a resource package", path.string());
        sqlite3_close(database);
        return nullptr;
    }
    // SQLite falls back to reading when the file may not be written, even if asked for both, so a
    // successful open alone does not prove write access.
    if (access == Access::ReadWrite && sqlite3_db_readonly(database, "main") == 1) {
        // A package installed read-only is no fault: the caller may well try again for reading.
        Log::warn("cannot open package \"{}\" for writing", path.string());
        sqlite3_close(database);
        return nullptr;
    }
    return std::shared_ptr<Package>(new Package(path, access, database));
}

// Call it right after the call that failed: sqlite3_errmsg tells of the latest one on this
// connection.
void Package::report(std::string_view action, std::string_view name) const {
    Log::error("package \"{}\": cannot {}{}{}: {}", path_.string(), action, name.empty() ? "" : " ", name,
               sqlite3_errmsg(database_));
}

bool Package::execute(const char* statement) const {
    return sqlite3_exec(database_, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* Package::kept(sqlite3_stmt*& statement, const char* text) const {
    // A failed compile leaves null in the caller's member, so the next call tries again.
    if (!statement && sqlite3_prepare_v2(database_, text, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return statement;
}

std::optional<std::string> Package::read(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = kept(reading_, "SELECT bytes FROM entries WHERE name = ?");
    if (!statement) {
        report("read", name);
        return std::nullopt;
    }
    // Reset at once, whatever the answer, so that no read lock outlasts the call.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> done(statement, sqlite3_reset);
    // A reset keeps the old binding, so each call must bind its own name before it steps.
    sqlite3_bind_text(statement, 1, name.empty() ? "" : name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) {
        report("read", name);
        return std::nullopt;
    }
    // The blob pointer is good only until the reset, which runs after the returned string has been
    // built. SQLite gives a null pointer for an empty blob, and the result is then an empty
    // string, not nothing.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

bool Package::contains(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = kept(finding_, "SELECT 1 FROM entries WHERE name = ?");
    if (!statement) return false;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> done(statement, sqlite3_reset);
    sqlite3_bind_text(statement, 1, name.empty() ? "" : name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    // A failed look-up counts as not held and is not logged.
    return sqlite3_step(statement) == SQLITE_ROW;
}

std::vector<std::string> Package::names() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> list;
    Statement statement(database_, "SELECT name FROM entries ORDER BY name");
    while (statement && statement.step() == SQLITE_ROW)
        list.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)),
                          static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0)));
    return list;
}

bool Package::beginWrite() {
    if (access_ != Access::ReadWrite) {
        Log::error("package \"{}\" is open for reading only", path_.string());
        return false;
    }
    // The first change opens the transaction and later ones join it, so three adds and a flush()
    // make one commit.
    if (inTransaction_) return true;
    // IMMEDIATE takes the write lock now, so a writer in another process is met here, after the
    // busy wait, and not in the middle of a batch.
    if (!execute("BEGIN IMMEDIATE")) {
        report("start writing");
        return false;
    }
    inTransaction_ = true;
    return true;
}

bool Package::commit() {
    // Nothing pending counts as success, so flush() may be called on a read-only package too.
    if (!inTransaction_) return true;
    if (!execute("COMMIT")) {
        // Reported before the rollback, which would replace the error text. The rollback drops the
        // changes made since the last commit.
        report("flush");
        // A failed commit leaves the transaction open; roll back so that the file keeps its last good state.
        execute("ROLLBACK");
        inTransaction_ = false;
        return false;
    }
    inTransaction_ = false;
    return true;
}

// True means that the entry is pending in the open transaction; it reaches the disk with the next
// commit, though read() on this object finds it already.
bool Package::add(std::string_view name, std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    if (!beginWrite()) return false;
    Statement statement(database_, "INSERT OR REPLACE INTO entries (name, bytes) VALUES (?, ?)");
    if (!statement) {
        report("add", name);
        return false;
    }
    statement.bind(1, name);
    statement.bindBlob(2, bytes);
    if (statement.step() != SQLITE_DONE) {
        report("add", name);
        return false;
    }
    return true;
}

bool Package::remove(std::string_view name) {
    const std::lock_guard lock(mutex_);
    if (!beginWrite()) return false;
    Statement statement(database_, "DELETE FROM entries WHERE name = ?");
    if (!statement) return false;
    statement.bind(1, name);
    if (statement.step() != SQLITE_DONE) {
        report("delete", name);
        return false;
    }
    // sqlite3_changes counts the rows of the latest completed change; the name is the primary key,
    // so that is 1 or 0.
    return sqlite3_changes(database_) > 0;
}

bool Package::flush() {
    const std::lock_guard lock(mutex_);
    return commit();
}

bool Package::compact() {
    const std::lock_guard lock(mutex_);
    // VACUUM cannot run inside a transaction, nor while another statement on the connection is
    // still active, which is one more reason for the resets in read() and contains().
    if (!commit()) return false;
    if (access_ != Access::ReadWrite) return true;
    if (!execute("VACUUM")) {
        report("compact");
        return false;
    }
    return true;
}

}  // namespace engine
