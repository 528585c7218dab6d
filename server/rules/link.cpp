// The link's own requests: heartbeats, the connection check, the game login and the reconnection after a drop.
#include "game/protocol/login.h"
#include "server/core/accounts.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/recharge.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kHeartbeatSeconds = 5;

// Results of the game login: 1 tells the client that the account has no role on this server yet.
constexpr std::int32_t kLoginWithRole = 0;
constexpr std::int32_t kLoginWithoutRole = 1;
constexpr std::int32_t kLoginRefused = 2;

constexpr std::int32_t kReconnected = 0;
constexpr std::int32_t kReconnectRefused = 1;  // the client then offers to log in again

// The reply pairs the interval with the server's own clock in milliseconds. Nothing is read from
// the link, so it works before any login.
void heartbeat(Context& context, const CGHeartbeat&) {
    GCHeartbeat beat;
    beat.value = kHeartbeatSeconds;
    beat.serverTime = context.nowMs();
    context.send(beat);
}

void isConnection(Context& context, const CGIsConnection&) {
    context.send(GCIsConnection());
}

// Every check comes before the first write to the link. A link refused for a full server therefore
// still has account 0, passes the first check again and can log in elsewhere.
void login(Context& context, const CGLogin& request) {
    const auto refuse = [&](std::string_view text) {
        GCLogin answer;
        answer.result = kLoginRefused;
        answer.text = std::string(text);
        context.send(answer);
        context.closeAfterReplies(fmt::format("account {}: {}", request.accountId, text));
    };
    // Account 0 means nobody is logged in here. Both login and reconnect set it on success, so a
    // link accepts only one of them, once.
    if (context.link.accountId != 0) return refuse("This link is logged in already.");
    if (!Accounts::checkToken(context.db, request.accountId, request.token, request.sessionId)) {
        return refuse("Log in again, please.");
    }
    const Area* area = context.directory.find(request.serverId);
    if (!area) return refuse("That server does not exist.");
    if (area->full()) {
        // The link stays open: the player chooses another server on it, as the refusal asks.
        GCLogin answer;
        answer.result = kLoginRefused;
        answer.text = "That server is full. Choose another one, please.";
        return context.send(answer);
    }

    // The link is filled in before entry, because rules that run later take the account, server
    // and session from it rather than from the request.
    context.link.accountId = request.accountId;
    context.link.serverId = request.serverId;
    context.link.sessionId = request.sessionId;
    context.db.run("UPDATE accounts SET last_server = ? WHERE id = ?", request.serverId, request.accountId);
    const auto role = Roles::ofAccount(context.db, request.accountId, request.serverId);
    GCLogin answer;
    answer.result = role ? kLoginWithRole : kLoginWithoutRole;
    // The result goes out ahead of enterWorld or gameOpen, so what those send follows the login
    // answer.
    context.send(answer);
    if (role) {
        context.db.run("UPDATE roles SET session_id = ? WHERE id = ?", request.sessionId, role->id);
        enterWorld(context, *role);
    } else {
        Player::gameOpen(context);
    }
}

// Restores a dropped link from its session id alone, without a token. With a characterId of 0 only
// the account comes back; otherwise the role does too. It bypasses enterWorld, so the entry rules
// do not run again and only the balances are pushed.
void reconnect(Context& context, const CGReconnect& request) {
    const auto refuse = [&] {
        GCReconnect answer;
        answer.result = kReconnectRefused;
        context.send(answer);
        context.closeAfterReplies(fmt::format("role {} with a session id that is not its own", request.characterId));
    };
    if (context.link.accountId != 0) return refuse();
    const auto account = Accounts::bySessionId(context.db, request.sessionId);
    if (!account) return refuse();
    std::optional<Role> role;
    if (request.characterId != 0) {
        role = Roles::find(context.db, request.characterId);
        // The session id decides the account, and the requested role must belong to it.
        if (!role || role->accountId != *account) return refuse();
    }
    // A new session id, so that the old one cannot be replayed by someone who saw it.
    GCReconnect answer;
    answer.result = kReconnected;
    answer.sessionId = randomHex(16);
    // The new id has to reach the session row, the link, the role's row and the client alike; the
    // next reconnection looks the account up by it.
    context.db.run("UPDATE sessions SET session_id = ? WHERE account_id = ?", answer.sessionId, *account);
    context.link.accountId = *account;
    context.link.sessionId = answer.sessionId;
    if (role) {
        context.db.run("UPDATE roles SET session_id = ? WHERE id = ?", answer.sessionId, role->id);
        context.link.serverId = role->serverId;
        context.link.roleId = role->id;
        context.takesRole = role->id;
    }
    context.send(answer);
    if (role) Recharge::pushBalances(context, role->id);
}

}  // namespace

// The role must be on the link before the entry rules run, since rules such as the mail mark read
// it from there.
void enterWorld(Context& context, const Role& role) {
    context.link.roleId = role.id;
    context.takesRole = role.id;
    context.rules.enter(context);
}

// These requests are open to anyone because they arrive before a link has a role; login and
// reconnect check the link's state themselves.
void addLinkRules(Rules& rules) {
    rules.on<CGHeartbeat>(Access::Anyone, heartbeat);
    rules.on<CGIsConnection>(Access::Anyone, isConnection);
    rules.on<CGLogin>(Access::Anyone, login);
    rules.on<CGReconnect>(Access::Anyone, reconnect);
}

}  // namespace server
