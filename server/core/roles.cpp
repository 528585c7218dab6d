/*
 * Keeps a role in three tables: its row in roles, its named numbers in role_values and its goods
 * in role_goods. Lookups of a role go through query and read, which turn at most one row into a
 * Role. Numbers and goods without a row read as a fallback or as zero, so a new role needs no rows
 * there. Changes read first and write after, and rely on the caller's transaction to hold the two
 * together.
 */
#include "server/core/roles.h"

namespace server::Roles {
namespace {

// The order matters: read takes the columns by position, 0 to 6.
constexpr std::string_view kColumns = "id, account_id, server_id, name, hero_id, head_id, created_ms";

std::optional<Role> read(Statement& statement) {
    if (!statement.step()) return std::nullopt;
    return Role{statement.integer(0),
                statement.integer(1),
                static_cast<std::int32_t>(statement.integer(2)),
                statement.text(3),
                static_cast<std::int32_t>(statement.integer(4)),
                static_cast<std::int32_t>(statement.integer(5)),
                statement.integer(6)};
}

// `where` becomes part of the SQL, so pass fixed text only and give values as `args` for its
// placeholders. Rows with account 0 are left out of every lookup made here.
template <class... Args>
std::optional<Role> query(Storage::Transaction& db, std::string_view where, const Args&... args) {
    auto statement = db.prepare(fmt::format("SELECT {} FROM roles WHERE account_id != 0 AND {}", kColumns, where));
    statement.bindAll(args...);
    return read(statement);
}

}  // namespace

std::optional<Role> find(Storage::Transaction& db, std::int64_t role) {
    return query(db, "id = ?", role);
}

std::optional<Role> ofAccount(Storage::Transaction& db, std::int64_t account, std::int32_t server) {
    return query(db, "account_id = ? AND server_id = ?", account, server);
}

std::optional<Role> byName(Storage::Transaction& db, std::string_view name) {
    return query(db, "name = ?", name);
}

// Asks without the account filter, so a name held by a row of account 0 is taken although byName
// does not find it.
bool nameTaken(Storage::Transaction& db, std::string_view name) {
    return db.integer("SELECT id FROM roles WHERE name = ?", name).has_value();
}

Role create(Storage::Transaction& db, std::int64_t account, std::int32_t server, std::string_view name,
            std::int32_t hero, std::int32_t head, std::int64_t nowMs) {
    db.run("INSERT INTO roles (account_id, server_id, name, hero_id, head_id, created_ms) VALUES (?, ?, ?, ?, ?, ?)",
           account, server, name, hero, head, nowMs);
    // The id is that of the insert just above, so no other insert may come between.
    return Role{db.lastId(), account, server, std::string(name), hero, head, nowMs};
}

std::int64_t value(Storage::Transaction& db, std::int64_t role, std::string_view key, std::int64_t fallback) {
    return db.integer("SELECT value FROM role_values WHERE role_id = ? AND key = ?", role, key).value_or(fallback);
}

void setValue(Storage::Transaction& db, std::int64_t role, std::string_view key, std::int64_t value) {
    db.run("INSERT OR REPLACE INTO role_values (role_id, key, value) VALUES (?, ?, ?)", role, key, value);
}

// A missing value counts as 0. The sum has no floor: 5 with an amount of -8 is stored as -3.
std::int64_t addValue(Storage::Transaction& db, std::int64_t role, std::string_view key, std::int64_t amount) {
    const std::int64_t result = value(db, role, key) + amount;
    setValue(db, role, key, result);
    return result;
}

std::int64_t goods(Storage::Transaction& db, std::int64_t role, std::int32_t goodsId) {
    return db.integer("SELECT count FROM role_goods WHERE role_id = ? AND goods_id = ?", role, goodsId).value_or(0);
}

bool addGoods(Storage::Transaction& db, std::int64_t role, std::int32_t goodsId, std::int64_t count) {
    const std::int64_t result = goods(db, role, goodsId) + count;
    if (result < 0) return false;
    // With 3 held, taking 3 removes the row and taking 4 returns false above, so allGoods lists no
    // goods used up through here.
    if (result == 0) {
        db.run("DELETE FROM role_goods WHERE role_id = ? AND goods_id = ?", role, goodsId);
    } else {
        db.run("INSERT OR REPLACE INTO role_goods (role_id, goods_id, count) VALUES (?, ?, ?)", role, goodsId, result);
    }
    return true;
}

std::vector<std::pair<std::int32_t, std::int64_t>> allGoods(Storage::Transaction& db, std::int64_t role) {
    std::vector<std::pair<std::int32_t, std::int64_t>> list;
    auto statement = db.prepare("SELECT goods_id, count FROM role_goods WHERE role_id = ? ORDER BY goods_id");
    statement.bindAll(role);
    while (statement.step()) list.emplace_back(static_cast<std::int32_t>(statement.integer(0)), statement.integer(1));
    return list;
}

}  // namespace server::Roles
