/*
 * Answers the client's account calls over HTTP with JSON: registration, password and channel
 * logins, password change, binding, reconnection, the notice and payment orders. A request enters
 * through the handler that mount sets, which turns it into a servlet name, a query lookup and two
 * addresses and passes them to answer. Password checks go through checkPassword, which asks the
 * shared throttle first, while channel users are checked against the channel secret. Successful
 * logins end in loggedIn, which issues a session and lists the areas inside a transaction that its
 * caller must commit before replying. Refusals are ordinary replies with a nonzero "ret"; HTTP
 * error codes are kept for busy hashing, exceptions and unknown servlets.
 */
#include "server/core/gateway.h"
#include "server/core/recharge_catalogue.h"

#include <httplib.h>

#include <algorithm>

#include "engine/base/log.h"
#include "server/core/accounts.h"
#include "server/core/notice.h"
#include "server/core/roles.h"

namespace server {
namespace {

// Codes the client turns into its own texts: -3 on a registration is "that name is taken".
constexpr int kOk = 0;
constexpr int kRefused = 1;
constexpr int kWrongPassword = -2;
// A password change answers with this code too, there meaning that the account does not exist.
constexpr int kTaken = -3;

Json::Value refusal(int code, std::string_view message) {
    Json::Value reply;
    reply["ret"] = code;
    reply["loginmsg"] = std::string(message);
    return reply;
}

// TooMany shares the code of a taken name; the remaining refusals become the general 1.
int registrationCode(Accounts::Refusal refusal) {
    return refusal == Accounts::Refusal::NameTaken || refusal == Accounts::Refusal::TooMany ? kTaken : kRefused;
}

// An unknown name and a wrong password share one text, so the message does not tell which of the
// two was at fault.
std::string loginMessage(Accounts::Refusal refusal) {
    switch (refusal) {
        case Accounts::Refusal::NoSuchAccount:
        case Accounts::Refusal::WrongPassword: return "The account name or the password is wrong.";
        case Accounts::Refusal::BadInput: return "An account name has 3 to 40 letters and a password 4 to 12 letters.";
        case Accounts::Refusal::Slowed: return "Too many wrong passwords; wait a minute and try again.";
        default: return "The login was refused.";
    }
}

// A decimal number of at most nine digits, and nothing else.
std::optional<std::int64_t> plainNumber(const std::string& text) {
    // all_of is true for an empty string, so emptiness is tested apart. Signs, spaces and points
    // fail the digit test: "12" gives 12, while "-12" and "1.5" give nothing. Nine digits reach
    // 999999999 at most, so the value also fits the 32-bit server id it is later cast to.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
    return std::atoll(text.c_str());
}

// A channel login names its user in one query value, and carries the publisher's proof for that user in another;
// some channels qualify the user with a third. A channel without a value for the proof carries it after the user's
// id, past its last '.': so does the regional edition, whose "token" is the fixed edition code "jq".
struct ChannelServlet {
    std::string_view servlet;
    std::string_view kind;
    const char* userKey;
    // Null sends channelUser to the text after the user's last '.' for the proof.
    const char* proofKey;
    const char* qualifierKey;
};

// A new channel needs only a row here, but its servlet name must be letters followed by ".qst", or
// the route in mount does not match it. The kind becomes part of the key under which the account
// is looked up, so changing one parts existing users from their accounts.
constexpr ChannelServlet kChannelServlets[] = {
    {"QVPlayerLogin.qst", "qv", "openid", "openkey", nullptr},
    {"QVVSDKPlayerLogin.qst", "qv", "openid", "openkey", nullptr},
    {"VanToPlayerLogin.qst", "vanto", "username", nullptr, nullptr},
    {"RavsdkPlayerLoginServlet.qst", "ravsdk", "accountid", "token", nullptr},
    {"FBGooglePlayerLogin.qst", "jq", "loginid", nullptr, nullptr},
    {"OneSDKLogin.qst", "onesdk", "loginid", "sess", "sdk"},
};

constexpr std::string_view kNoProof = "The platform could not confirm the login; log in on the platform again.";

// A user's id and the proof carried after it.
std::pair<std::string, std::string> provedUser(const std::string& user) {
    // The last '.' is the one that counts, since the id may hold dots itself: "a.b.c" gives the
    // user "a.b" and the proof "c". Without a dot the proof is empty.
    const auto dot = user.rfind('.');
    if (dot == std::string::npos) return {user, ""};
    return {user.substr(0, dot), user.substr(dot + 1)};
}

// The user and the proof of a channel login.
std::pair<std::string, std::string> channelUser(const ChannelServlet& channel, const Query& query) {
    std::string user = query(channel.userKey);
    // With a key of its own for the proof, the user is taken whole, dots included.
    if (channel.proofKey) return {user, query(channel.proofKey)};
    return provedUser(user);
}

}  // namespace

// Keeps references to the storage, directory and clock, so they must outlive the gateway. A secret
// that is passed in is used as it is and not written to the store.
Gateway::Gateway(Storage& storage, const Directory& directory, const ServerClock& clock, std::string channelSecret)
    : storage_(storage), directory_(directory), clock_(clock), channelSecret_(std::move(channelSecret)) {
    if (!channelSecret_.empty()) return;
    // Without one given, the server keeps one of its own, so that the proofs it issued hold after a restart.
    channelSecret_ = storage_.setting(kChannelSecretKey).value_or("");
    // Reached with an empty secret only when the store holds none; the new one is saved at once,
    // and later starts read it back. Replacing the stored value makes proofs issued under the old
    // one fail.
    if (channelSecret_.empty()) {
        channelSecret_ = randomHex(32);
        storage_.setSetting(kChannelSecretKey, channelSecret_);
    }
}

std::string Gateway::text(const Json::Value& reply) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer put the whole reply on one line.
    builder["indentation"] = "";
    return Json::writeString(builder, reply);
}

// A specific bound address is returned unchanged; only the two wildcard forms fall through to the
// address of the request's own socket, since a client cannot connect to a wildcard. Loopback is
// the last resort when the socket gives no address.
std::string ownHost(const Directory& directory, const httplib::Request& request) {
    const bool anyAddress = directory.gameHost == "0.0.0.0" || directory.gameHost == "::";
    if (!anyAddress) return directory.gameHost;
    std::string local = request.local_addr;
    // The prefix is seven characters long; cutting it leaves the plain dotted form.
    if (local.rfind("::ffff:", 0) == 0) local.erase(0, 7);  // an IPv4 client of an IPv6 socket
    return local.empty() ? "127.0.0.1" : local;
}

void Gateway::mount(httplib::Server& http) {
    // The handler keeps a pointer to this gateway, so the gateway must live as long as the HTTP
    // server can call it. Paths with other characters in the servlet name do not match and never
    // reach answer.
    http.Get(R"(/GameLoginGateway/([A-Za-z]+\.qst))",
             [this](const httplib::Request& request, httplib::Response& response) {
                 const std::string servlet = request.matches[1];
                 // Holds the request by reference, so it is good only while this handler runs. A
                 // missing key reads as empty, which the servlets rely on to tell absent values.
                 const Query query = [&request](const char* key) { return request.get_param_value(key); };
                 const std::string host = ownHost(directory_, request);
                 Json::Value reply;
                 try {
                     reply = answer(servlet, query, host, request.remote_addr);
                 } catch (const HashesBusy&) {
                     // Too many password hashes at once is a passing state and not a failure: the
                     // client is told to come back in a second, and nothing is logged as an error.
                     response.status = 503;
                     response.set_header("Retry-After", "1");
                     return;
                 } catch (const std::exception& error) {
                     engine::Log::error("gateway: {} failed and changed nothing: {}", servlet, error.what());
                     response.status = 500;
                     return;
                 }
                 // answer returns a null value only when no servlet matched; its refusals are
                 // objects and go out with the usual status.
                 if (reply.isNull()) {
                     engine::Log::warn("gateway: no servlet {}", servlet);
                     response.status = 404;
                     return;
                 }
                 response.set_content(text(reply), "application/json");
             });
}

// Codes queue up per servlet: after calls with -3 and then 1, the next two requests are refused
// with -3 and 1 in that order.
void Gateway::refuseNext(const std::string& servlet, int code) {
    std::lock_guard lock(refusalsMutex_);
    refusals_[servlet].push_back(code);
}

std::optional<int> Gateway::takeRefusal(const std::string& servlet) {
    // HTTP handlers can run on several threads, so finding and removing the code happen under one
    // lock; otherwise two requests could take the same one.
    std::lock_guard lock(refusalsMutex_);
    auto found = refusals_.find(servlet);
    if (found == refusals_.end() || found->second.empty()) return std::nullopt;
    const int code = found->second.front();
    found->second.pop_front();
    return code;
}

Json::Value Gateway::answer(const std::string& servlet, const Query& query, const std::string& gameHost,
                            const std::string& peer) {
    // A registration's refusal says nothing: the client names it by its code.
    if (const auto code = takeRefusal(servlet)) {
        // The forced refusal comes before any servlet's work, so it touches neither accounts nor
        // the throttle.
        const bool registration = servlet == "AutoRegister.qst" || servlet == "PlayerRegister.qst";
        return refusal(*code, registration ? "" : "The login service is busy; try again.");
    }
    const std::int64_t now = clock_.seconds();
    if (servlet == "AutoRegister.qst" || servlet == "PlayerRegister.qst") {
        // Both registrations share one path; the automatic one makes up the name and password and
        // ignores any the query carries.
        const bool automatic = servlet == "AutoRegister.qst";
        const std::string name = automatic ? "guest" + randomHex(4) : query("loginname");
        const std::string password = automatic ? randomHex(4) : query("password");
        // Without a device, the address it comes from stands for one, and is limited the same way.
        std::string device = query("deviceid");
        if (device.empty()) device = "address " + peer;
        const auto outcome = Accounts::create(storage_, name, password, query("channelid"), device, peer, now);
        if (outcome.refusal != Accounts::Refusal::None) return refusal(registrationCode(outcome.refusal), "");
        Json::Value reply;
        reply["ret"] = kOk;
        // For an automatic registration this reply is how the client learns the name and password
        // it has to log in with later.
        reply["loginname"] = name;
        reply["password"] = password;
        return reply;
    }
    if (servlet == "PlayerLogin.qst") {
        // The channels' generic form carries its user in parameter0 and has no password of ours.
        if (query("loginname").empty() && !query("parameter0").empty()) {
            // The fixed kind "other" keeps these users apart from those of the named channels. A
            // request that also has a loginname is treated as a password login.
            return channelLogin("other", query("parameter0"), query("parameter1"), gameHost);
        }
        const std::string name = query("loginname");
        const auto outcome =
            checkPassword(name, peer, [&] { return Accounts::login(storage_, name, query("password")); });
        // Here each refusal has the same code, and only the message differs.
        if (outcome.refusal != Accounts::Refusal::None) return refusal(kRefused, loginMessage(outcome.refusal));
        // The password check works on the storage itself and is over before this transaction opens
        // for the session.
        Storage::Transaction db(storage_);
        Json::Value reply = loggedIn(db, outcome.accountId, gameHost);
        db.commit();
        return reply;
    }
    if (servlet == "PlayerModifyPassword.qst") {
        const std::string name = query("loginname");
        const auto outcome = checkPassword(name, peer, [&] {
            return Accounts::changePassword(storage_, name, query("oldpassword"), query("newpassword"),
                                            query("newloginname"));
        });
        // Unlike a login, a password change tells its refusals apart by code: -3 for an unknown
        // account, -2 for a wrong old password, 1 for the rest.
        switch (outcome.refusal) {
            case Accounts::Refusal::None: break;
            case Accounts::Refusal::NoSuchAccount: return refusal(kTaken, loginMessage(outcome.refusal));
            case Accounts::Refusal::WrongPassword: return refusal(kWrongPassword, loginMessage(outcome.refusal));
            default: return refusal(kRefused, loginMessage(outcome.refusal));
        }
        Json::Value reply;
        reply["ret"] = kOk;
        return reply;
    }
    for (const auto& channel : kChannelServlets) {
        if (servlet != channel.servlet) continue;
        std::string kind(channel.kind);
        // The qualifier becomes part of the kind: with "sdk" set to "abc" it is "onesdk:abc", so
        // equal user ids from two such platforms stay two users.
        if (channel.qualifierKey) kind += ":" + query(channel.qualifierKey);
        const auto [user, proof] = channelUser(channel, query);
        return channelLogin(kind, user, proof, gameHost);
    }
    if (servlet == "BindAccount.qst") {
        // Named apart, since a lambda below takes the user.
        const auto proved = provedUser(query("bindloginname"));
        const std::string& user = proved.first;
        const std::string& proof = proved.second;
        if (user.empty()) return refusal(kRefused, "No account to bind.");
        // A channel's user is tied to an account only by whoever the publisher confirms as that user.
        if (!Accounts::checkChannelProof(channelSecret_, user, proof)) return refusal(kRefused, kNoProof);
        const std::string name = query("oldloginname");
        // The kind "jq" is that of FBGooglePlayerLogin.qst in the table above; the two must stay
        // equal for that login to find the bound user.
        const auto outcome = checkPassword(
            name, peer, [&] { return Accounts::bind(storage_, "jq", user, name, query("oldpassword")); });
        if (outcome.refusal != Accounts::Refusal::None) return refusal(kRefused, loginMessage(outcome.refusal));
        Storage::Transaction db(storage_);
        Json::Value reply = loggedIn(db, outcome.accountId, gameHost);
        db.commit();
        return reply;
    }
    // The session id stands in for the password here, so the throttle is not asked. loggedIn
    // issues a session again, and the client must go on with the values of this reply.
    if (servlet == "Reconnect.qst") {
        Storage::Transaction db(storage_);
        const auto account = Accounts::bySessionId(db, query("sessionid"));
        if (!account) return refusal(kRefused, "The session has ended; log in again.");
        Json::Value reply = loggedIn(db, *account, gameHost);
        db.commit();
        return reply;
    }
    if (servlet == "Notice.qst") {
        Json::Value reply;
        reply["ret"] = kOk;
        Storage::Transaction db(storage_);
        const Notice notice = currentNotice(db);
        reply["title"] = notice.title;
        reply["content"] = notice.content;
        // This is the time of the answer, not the time at which the notice was last changed.
        reply["updatetime"] = static_cast<Json::Int64>(now);
        return reply;
    }
    // Acknowledged without reading the query or storing anything.
    if (servlet == "SVLPostServlet.qst") {
        Json::Value reply;
        reply["ret"] = kOk;
        return reply;
    }
    if (servlet == "YeePayOrderRequestServlet.qst") {
        // An order belongs to an account that is logged in on the server it pays for, asked for with the token and
        // session of that login, and buys what the catalogue offers at the catalogue's price.
        const auto account = plainNumber(query("accountid"));
        const auto money = plainNumber(query("money"));
        const auto area = plainNumber(query("areaid"));
        const std::string classify = query("rechargeclassify");
        const auto product = RechargeCatalogue::byCode(classify);
        // The client's price must equal the catalogue's exactly: for a product priced at 30, both
        // 29 and 31 are refused. The optionals are tested first, since the last comparison reads
        // two of them.
        if (!account || !money || !area || !product || *money != product->price) {
            return refusal(kRefused, "");
        }
        // With no online check set, orders are refused. This test and the ones before it need no
        // transaction, so one is opened only for the token.
        if (!online_ || !online_(*account, static_cast<std::int32_t>(*area))) return refusal(kRefused, "");
        Storage::Transaction db(storage_);
        if (!Accounts::checkToken(db, *account, query("token"), query("sessionid"))) return refusal(kRefused, "");
        Json::Value reply;
        reply["ret"] = kOk;
        reply["orderID"] = randomHex(12);
        // The reply carries milliseconds, while the stored row has the time in seconds.
        reply["timestamp"] = static_cast<Json::Int64>(clock_.milliseconds());
        db.run("INSERT INTO pay_orders (id, account_id, server_id, classify, money, created) VALUES (?, ?, ?, ?, ?, ?)",
               reply["orderID"].asString(), *account, *area, classify, *money, now);
        // The order is committed before its id goes out, so the client is not given an id that the
        // store does not hold.
        db.commit();
        return reply;
    }
    return Json::Value();
}

// Wraps a check in the throttle. The attempt is entered before the check runs, and the outcome
// then settles it: success reports passed, a wrong password or unknown account lets the attempt
// stand, and anything else reports unchecked. A slowed caller is turned away without running the
// check at all.
Accounts::Outcome Gateway::checkPassword(const std::string& name, const std::string& peer,
                                         const std::function<Accounts::Outcome()>& check) {
    if (!throttle_.attempt(name, peer, clock_.milliseconds())) return {Accounts::Refusal::Slowed};
    Accounts::Outcome outcome;
    try {
        outcome = check();
    } catch (...) {
        // A check that threw proved nothing about the password, so it must not count against the
        // name or address. The exception goes on to the handler in mount, which picks the HTTP
        // status.
        throttle_.unchecked(name, peer);
        throw;
    }
    // An unknown name counts as a wrong password, so trying many names is slowed as well.
    const bool wrong =
        outcome.refusal == Accounts::Refusal::WrongPassword || outcome.refusal == Accounts::Refusal::NoSuchAccount;
    if (outcome.refusal == Accounts::Refusal::None) {
        throttle_.passed(name, peer);
    } else if (!wrong) {
        throttle_.unchecked(name, peer);
    }
    return outcome;
}

Json::Value Gateway::channelLogin(const std::string& kind, const std::string& externalId, const std::string& proof,
                                  const std::string& gameHost) {
    if (externalId.empty()) return refusal(kRefused, "The channel gave no user.");
    // Without this check, knowing a user's id would be enough to log in as that user. It stands
    // before the transaction, so a refused login writes nothing.
    if (!Accounts::checkChannelProof(channelSecret_, externalId, proof)) return refusal(kRefused, kNoProof);
    Storage::Transaction db(storage_);
    // The account and its session share one transaction and are committed together.
    const std::int64_t account = Accounts::forChannel(db, kind, externalId, clock_.seconds());
    Json::Value reply = loggedIn(db, account, gameHost);
    db.commit();
    return reply;
}

// Writes the session through the caller's transaction and leaves the commit to the caller; a reply
// sent without it would carry a token that was never stored.
Json::Value Gateway::loggedIn(Storage::Transaction& db, std::int64_t account, const std::string& gameHost) {
    const Session session = Accounts::issue(db, account, clock_.seconds());
    Json::Value reply;
    reply["ret"] = kOk;
    reply["token"] = session.token;
    reply["accountid"] = static_cast<Json::Int64>(account);
    reply["sessionid"] = session.sessionId;
    reply["lastAreaId"] =
        static_cast<Json::Int64>(db.integer("SELECT last_server FROM accounts WHERE id = ?", account).value_or(0));
    // Made an array from the start, so that a directory without areas gives [] and not null.
    Json::Value list(Json::arrayValue);
    for (const auto& area : directory_.areas) {
        Json::Value entry;
        entry["areaId"] = area.id;
        entry["areaName"] = area.name;
        entry["status"] = area.status;
        entry["type"] = area.type;
        // All areas share one host and port; the area id is what tells them apart.
        entry["ip"] = gameHost;
        entry["port"] = directory_.gamePort;
        const auto role = Roles::ofAccount(db, account, area.id);
        // An account without a role in the area gets zeros and an empty name.
        entry["headIconId"] = role ? role->headId : 0;
        entry["grade"] = role ? static_cast<Json::Int64>(Roles::value(db, role->id, Value::kLevel, 1)) : 0;
        entry["characterName"] = role ? role->name : "";
        entry["occupation"] = role ? static_cast<Json::Int64>(Roles::value(db, role->id, "occupation")) : 0;
        list.append(entry);
    }
    reply["areaList"] = list;
    // The number of areas to a page, not the length of the list.
    reply["areaListNum"] = directory_.perPage;
    reply["showServerList"] = 1;
    return reply;
}

}  // namespace server
