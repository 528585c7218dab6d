// The login gateway: every servlet under "/GameLoginGateway/" that the client calls, answering JSON.
#pragma once

#include <json/json.h>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/core/accounts.h"
#include "server/core/clock.h"
#include "server/core/directory.h"
#include "server/core/storage.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace server {

// A query value as the servlet sees it: missing keys read as empty.
using Query = std::function<std::string(const char* key)>;

class Gateway {
public:
    // The setting that keeps the server's own channel secret when none is given.
    static constexpr std::string_view kChannelSecretKey = "channel_secret";

    // Channel logins are proved with the secret (Accounts::channelProof); empty keeps one in the store.
    Gateway(Storage& storage, const Directory& directory, const ServerClock& clock, std::string channelSecret = {});
    const std::string& channelSecret() const { return channelSecret_; }

    void mount(httplib::Server& http);

    // The reply of one servlet, for the given query from the given address; null when there is no such servlet.
    Json::Value answer(const std::string& servlet, const Query& query, const std::string& gameHost,
                       const std::string& peer = {});

    // Tells whether an account is logged in on the game server (on the given server id; 0: on any). Until it is set,
    // nobody is.
    void setOnline(std::function<bool(std::int64_t account, std::int32_t serverId)> online) {
        online_ = std::move(online);
    }

    static std::string text(const Json::Value& reply);

    // Test control: the next call of the servlet ("QVPlayerLogin.qst") is refused with the code, as the gateway
    // refuses a login or a registration; calls after it are answered as usual.
    void refuseNext(const std::string& servlet, int code);

private:
    std::optional<int> takeRefusal(const std::string& servlet);

    // A password check that wrong ones at the account or from the address have not slowed.
    Accounts::Outcome checkPassword(const std::string& name, const std::string& peer,
                                    const std::function<Accounts::Outcome()>& check);
    Json::Value loggedIn(Storage::Transaction& db, std::int64_t account, const std::string& gameHost);
    Json::Value channelLogin(const std::string& kind, const std::string& externalId, const std::string& proof,
                             const std::string& gameHost);

    Storage& storage_;
    const Directory& directory_;
    const ServerClock& clock_;
    std::string channelSecret_;
    std::mutex refusalsMutex_;  // controls come from another thread than the HTTP answers
    std::map<std::string, std::deque<int>> refusals_;
    std::function<bool(std::int64_t, std::int32_t)> online_;
    LoginThrottle throttle_;
};

// The host that the server's addresses name: the address it is bound to, or, bound to every address, the one of its
// own that the request came in on. Never what the request says of itself.
std::string ownHost(const Directory& directory, const httplib::Request& request);

}  // namespace server
