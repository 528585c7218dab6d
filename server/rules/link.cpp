// The link's own requests: heartbeats, the connection check, the game login and the reconnection after a drop.
#include "server/core/accounts.h"
#include "server/core/log.h"
#include "server/core/roles.h"
#include "server/rules/features.h"

namespace server {
namespace {

constexpr std::int32_t kHeartbeatSeconds = 5;

// Results of the game login: 1 tells the client that the account has no role on this server yet.
constexpr std::int32_t kLoginWithRole = 0;
constexpr std::int32_t kLoginWithoutRole = 1;
constexpr std::int32_t kLoginRefused = 2;

constexpr std::int32_t kReconnected = 0;
constexpr std::int32_t kReconnectRefused = 1;  // the client then offers to log in again

bool heartbeat(Context& context, Reader&) {
    context.reply(10002, Writer().i32(kHeartbeatSeconds).i64(context.nowMs()));
    return true;
}

bool isConnection(Context& context, Reader&) {
    context.reply(10004, Writer());
    return true;
}

// The role's pushes after a login or a creation; the client leaves the login scene when they have come.
void enter(Context& context, const Role& role) {
    context.link.roleId = role.id;
    context.takesRole = role.id;
    context.rules.enter(context);
}

bool login(Context& context, Reader& in) {
    const std::string version = in.str();
    const std::int32_t account = in.i32();
    const std::string channel = in.str();
    const std::string token = in.str();
    const std::int32_t area = in.i32();
    const std::string sessionId = in.str();
    const std::string rechargeChannel = in.str();
    if (!in.ok() || !in.atEnd()) return false;

    const auto refuse = [&](std::string_view text) {
        Log::warn("link {}: login of account {} refused: {}", context.link.id, account, text);
        context.reply(10012, Writer().i32(kLoginRefused).str(text));
        context.closeAfterReplies();
        return true;
    };
    if (context.link.accountId != 0) return refuse("This link is logged in already.");
    if (!Accounts::checkToken(context.db, account, token, sessionId)) return refuse("Log in again, please.");
    if (!context.directory.has(area)) return refuse("That server does not exist.");

    context.link.accountId = account;
    context.link.serverId = area;
    context.link.sessionId = sessionId;
    context.db.run("UPDATE accounts SET last_server = ? WHERE id = ?", area, account);
    const auto role = Roles::ofAccount(context.db, account, area);
    context.reply(10012, Writer().i32(role ? kLoginWithRole : kLoginWithoutRole).str(""));
    if (role) {
        context.db.run("UPDATE roles SET session_id = ? WHERE id = ?", sessionId, role->id);
        enter(context, *role);
    }
    return true;
}

bool reconnect(Context& context, Reader& in) {
    const std::int32_t character = in.i32();
    const std::string sessionId = in.str();
    if (!in.ok() || !in.atEnd()) return false;

    const auto refuse = [&] {
        Log::warn("link {}: reconnection of role {} refused", context.link.id, character);
        context.reply(10022, Writer().i32(kReconnectRefused).str(""));
        context.closeAfterReplies();
        return true;
    };
    if (context.link.accountId != 0) return refuse();
    const auto account = Accounts::bySessionId(context.db, sessionId);
    if (!account) return refuse();
    std::optional<Role> role;
    if (character != 0) {
        role = Roles::find(context.db, character);
        if (!role || role->accountId != *account) return refuse();
    }
    // A new session id, so that the old one cannot be replayed by someone who saw it.
    const std::string fresh = randomHex(16);
    context.db.run("UPDATE sessions SET session_id = ? WHERE account_id = ?", fresh, *account);
    context.link.accountId = *account;
    context.link.sessionId = fresh;
    if (role) {
        context.db.run("UPDATE roles SET session_id = ? WHERE id = ?", fresh, role->id);
        context.link.serverId = role->serverId;
        context.link.roleId = role->id;
        context.takesRole = role->id;
    }
    context.reply(10022, Writer().i32(kReconnected).str(fresh));
    return true;
}

}  // namespace

void addLinkRules(Rules& rules) {
    rules.on(10001, "CGHeartbeat", Access::Anyone, heartbeat);
    rules.on(10003, "CGIsConnection", Access::Anyone, isConnection);
    rules.on(10011, "CGLogin", Access::Anyone, login);
    rules.on(10021, "CGReconnect", Access::Anyone, reconnect);
}

}  // namespace server
