// The login gateway as the login screens use it: request URLs, the shared reply rules and the saved account.
#pragma once

#include <json/value.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The own-account values of the current login; never logged.
extern std::string my_loginname;
extern std::string my_password;

namespace Gateway {

// Gateway codes the client turns into its own texts.
inline constexpr int kOk = 0;
inline constexpr int kWrongPassword = -2;
inline constexpr int kNameTaken = -3;

// Texts of the own-account screens.
inline constexpr int kTextNameTaken = 900455;
inline constexpr int kTextRefused = 900022;
inline constexpr int kTextAccountLost = 911076;
inline constexpr int kTextVisitorLost = 911077;

// The regional edition's "token": its fixed edition code; the platform's proof of the user travels after the user's id.
inline constexpr const char* kEditionCode = "jq";

// What the bridge puts in the pf-key slot when the player chose visitor mode on the publisher platform.
inline constexpr const char* kVisitorMarker = "guest";

// A format of ConfigData ("Login.qst?a=%s&b=%s") with each %s replaced, in order, by the percent-encoded value.
std::string fill(std::string_view format, std::initializer_list<std::string_view> values);
std::string percentEncode(std::string_view value);

// GET with 15 s time-outs and the network-wait layer, when `wait` says so. `done` runs on the main thread: `ok` says
// whether the transfer succeeded, and `body` is the parsed body (Utils::parseJsonObject), or null when it is not a
// JSON object.
using Reply = std::function<void(bool ok, const Json::Value& body)>;
void get(const std::string& url, const std::string& tag, bool wait, Reply done);

// The login-success block: the session globals and the server list, then CE_SERVER_LIST_RECEIVED.
void readLoginSuccess(const Json::Value& body);

// The account the bridge keeps, "name*password": split at the first "*" only, so a password may hold one.
struct SavedAccount {
    std::string name;
    std::string password;
    bool present = false;  // both parts are there
    bool lost = false;     // none, because the kept one can no longer be read
};
SavedAccount savedAccount();
SavedAccount splitAccount(std::string_view saved);
void saveAccount(const std::string& name, const std::string& password);

}  // namespace Gateway
