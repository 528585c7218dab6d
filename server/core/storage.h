// The server's state in one SQLite file: accounts, sessions, roles and what each feature keeps for a role.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    ~Statement();

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, std::nullptr_t);
    template <class... Args>
    Statement& bindAll(const Args&... args) {
        int index = 1;
        (bindOne(index++, args), ...);
        return *this;
    }

    // True while a row is available.
    bool step();
    void run();  // steps to the end

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    template <class T>
    void bindOne(int index, const T& value) {
        if constexpr (std::is_integral_v<T>) {
            bind(index, static_cast<std::int64_t>(value));
        } else {
            bind(index, std::string_view(value));
        }
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// All work goes through a transaction, which holds the store for its thread until it ends. A transaction that is not
// committed rolls back, so a request that fails half-way leaves nothing behind.
class Storage {
public:
    class Transaction {
    public:
        explicit Transaction(Storage& storage);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        Statement prepare(std::string_view sql) { return Statement(storage_.db_, sql); }
        void exec(std::string_view sql);
        std::int64_t lastId() const;
        // Durable on return: the caller may then acknowledge.
        void commit();

        template <class... Args>
        void run(std::string_view sql, const Args&... args) {
            prepare(sql).bindAll(args...).run();
        }
        template <class... Args>
        std::optional<std::int64_t> integer(std::string_view sql, const Args&... args) {
            auto statement = prepare(sql);
            statement.bindAll(args...);
            if (!statement.step() || statement.isNull(0)) return std::nullopt;
            return statement.integer(0);
        }
        template <class... Args>
        std::optional<std::string> text(std::string_view sql, const Args&... args) {
            auto statement = prepare(sql);
            statement.bindAll(args...);
            if (!statement.step() || statement.isNull(0)) return std::nullopt;
            return statement.text(0);
        }

    private:
        Storage& storage_;
        std::unique_lock<std::recursive_mutex> lock_;
        bool open_ = true;
    };

    // Opens or creates the file and runs the core's and the features' schema statements, which must be idempotent.
    // Throws std::runtime_error with SQLite's message when it cannot.
    Storage(const std::filesystem::path& file, const std::vector<std::string>& featureSchemas);
    Storage(const Storage&) = delete;
    ~Storage();

    // A small key/value table for settings that survive a restart.
    std::optional<std::string> setting(std::string_view key);
    void setSetting(std::string_view key, std::string_view value);

private:
    void check(int code, std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
};

}  // namespace server
