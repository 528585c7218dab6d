// A resource package: one SQLite file of named blobs, so that a batch of writes lands whole or not at all.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The file format, for tools that build packages: an SQLite database with application_id 0x42524d50 and user_version 1,
// holding one table "entries (name TEXT PRIMARY KEY NOT NULL, bytes BLOB NOT NULL)". A name is the path of the file as
// the game asks for it, relative to a search folder ("images/ai/10000_1.png").
//
// Any thread may use a package; calls are serialised. Writes collect in one transaction that flush() commits, so a
// crash in the middle of an update leaves the package as it was at the last flush.
class Package {
public:
    enum class Access { ReadOnly, ReadWrite };

    // A new, empty package at `path`, replacing any file there. Null, with one log line, on failure.
    static std::shared_ptr<Package> create(const std::filesystem::path& path);

    // Null, with one log line naming the file, when it is missing, is no package or cannot be opened for `access`.
    static std::shared_ptr<Package> open(const std::filesystem::path& path, Access access);

    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    // Commits what has not been flushed.
    ~Package();

    const std::filesystem::path& path() const { return path_; }
    bool writable() const { return access_ == Access::ReadWrite; }

    // Nothing when the name is not held; a damaged entry also logs a line.
    std::optional<std::string> read(std::string_view name) const;
    bool contains(std::string_view name) const;
    // Every name, sorted bytewise.
    std::vector<std::string> names() const;

    // Adds or replaces an entry. False, with a log line, on a read-only or damaged package.
    bool add(std::string_view name, std::string_view bytes);
    // True when the name was held.
    bool remove(std::string_view name);
    // Commits the pending writes. True when they are on disk.
    bool flush();
    // Flushes, then gives the room of removed entries back to the file system.
    bool compact();

private:
    Package(std::filesystem::path path, Access access, sqlite3* database);

    bool execute(const char* statement) const;
    bool beginWrite();
    bool commit();
    void report(std::string_view action, std::string_view name = {}) const;
    // The statement of that text, compiled at its first use and kept; null when it does not compile.
    sqlite3_stmt* kept(sqlite3_stmt*& statement, const char* text) const;

    std::filesystem::path path_;
    Access access_;
    sqlite3* database_;
    bool inTransaction_ = false;
    mutable std::mutex mutex_;
    mutable sqlite3_stmt* reading_ = nullptr;
    mutable sqlite3_stmt* finding_ = nullptr;
};

}  // namespace engine
