// What a feature's rules see: the request being handled, its link and role, the store, and the way to answer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/protocol/packet.h"
#include "game/protocol/wire.h"
#include "server/core/clock.h"
#include "server/core/directory.h"
#include "server/core/game_data.h"
#include "server/core/storage.h"
#include "server/core/wire.h"

namespace server {

class Context;

// A message's whole frame, written by the protocol's own field lists: length, id, fields.
template <class M>
Bytes frameOf(const M& message) {
    return frame(M::kId, Wire::encode(message));
}

// ShowMsg ids with a meaning of their own to the client.
constexpr std::int32_t kLoggedInElsewhere = 2000;
constexpr std::int32_t kShowMsgId = 22222;

// The server's tip: a ShowMsg id and the texts that fill its blanks.
Bytes showMsgFrame(std::int32_t msgId, const std::vector<std::string>& arguments = {});

// Who may send a request: anybody, a logged-in account (with or without a role), or a role.
enum class Access { Anyone, Account, Role };

// What the server knows of one client connection.
struct Link {
    std::uint64_t id = 0;
    std::int64_t accountId = 0;  // 0 until a login is accepted
    std::int32_t serverId = 0;
    std::int64_t roleId = 0;  // 0 until the account has a role on this server
    std::string sessionId;
};

struct Outgoing {
    std::int64_t role = 0;  // 0: the link of the request; else whichever link holds this role
    Bytes frame;
};

class Rules;

class Context {
public:
    Context(Storage::Transaction& db, Link& link, const ServerClock& clock, const Rules& rules,
            const Directory& directory, const GameData& data)
        : db(db), link(link), rules(rules), directory(directory), data(data), clock_(clock) {}

    Storage::Transaction& db;
    Link& link;
    const Rules& rules;
    const Directory& directory;
    const GameData& data;

    std::int64_t nowMs() const { return clock_.milliseconds(); }

    // A message to the link of the request, sent once the request's changes are stored.
    template <class M>
    void send(const M& message) {
        out.push_back({0, frameOf(message)});
    }
    template <class M>
    void sendToRole(std::int64_t role, const M& message) {
        out.push_back({role, frameOf(message)});
    }
    // The server's tip of a ShowMsg id, the refusal of requests whose answer has no result field.
    void showMsg(std::int32_t msgId, const std::vector<std::string>& arguments = {});
    // Answer, then end the link; the reason goes to the log line of its end.
    void closeAfterReplies(std::string why) { closeReason = std::move(why); }

    std::vector<Outgoing> out;
    std::optional<std::string> closeReason;
    // Asks the game server to move a role's earlier link off before this one takes the role.
    std::int64_t takesRole = 0;

private:
    const ServerClock& clock_;
};

// Reads the request's fields; false when they do not fit the body, which refuses the request.
using Handler = std::function<bool(Context&, Reader&)>;

struct Rule {
    std::string name;
    Access access = Access::Role;
    Handler handle;
};

// The rules of every feature, and the steps a login runs in order.
class Rules {
public:
    void on(std::int32_t id, std::string name, Access access, Handler handle) {
        rules_[id] = Rule{std::move(name), access, std::move(handle)};
    }
    // The rule of a request message; a body that does not decode into it is refused before the rule runs.
    template <class M>
    void on(Access access, std::function<void(Context&, const M&)> rule) {
        on(M::kId, std::string(Packets::typeName<M>()), access, [rule = std::move(rule)](Context& context, Reader& in) {
            M message;
            if (!Wire::decode(in.rest(), message)) return false;
            rule(context, message);
            return true;
        });
    }
    const Rule* find(std::int32_t id) const {
        const auto found = rules_.find(id);
        return found == rules_.end() ? nullptr : &found->second;
    }

    // Pushes that follow a login with a role, in ascending order of `position`.
    using Push = std::function<void(Context&)>;
    void onEnter(int position, Push push) { enter_.emplace(position, std::move(push)); }
    void enter(Context& context) const {
        for (const auto& [position, push] : enter_) push(context);
    }

    // Runs when a role is created, before its first entry: starting heroes, goods and currency.
    void onCreate(Push push) { create_.push_back(std::move(push)); }
    void created(Context& context) const {
        for (const auto& push : create_) push(context);
    }

    // Pushes that bring the client up to date after its role was changed from outside a request.
    void onRefresh(Push push) { refresh_.push_back(std::move(push)); }
    void refresh(Context& context) const {
        for (const auto& push : refresh_) push(context);
    }

    void addSchema(std::string sql) { schemas_.push_back(std::move(sql)); }
    const std::vector<std::string>& schemas() const { return schemas_; }

private:
    std::unordered_map<std::int32_t, Rule> rules_;
    std::multimap<int, Push> enter_;
    std::vector<Push> create_;
    std::vector<Push> refresh_;
    std::vector<std::string> schemas_;
};

// Every feature's rules; the list lives with the rules.
void installRules(Rules& rules);

// The class name of a message the client may send, or nothing for an id that is not one.
std::optional<std::string_view> requestName(std::int32_t id);
// The id of a message of the catalogue by its class name, such as "GCLogin".
std::optional<std::int32_t> messageId(std::string_view name);

}  // namespace server
