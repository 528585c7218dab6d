// Gateway accounts: password hashes, channel identities, and the token and session that a gateway login issues.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/storage.h"

namespace server {

// Hex text of `bytes` random bytes from the system's generator.
std::string randomHex(std::size_t bytes);

std::string hashPassword(std::string_view password);
bool verifyPassword(std::string_view hash, std::string_view password);

struct Session {
    std::int64_t accountId = 0;
    std::string token;
    std::string sessionId;
};

// The functions that take a transaction work inside the caller's, so that a request's changes commit together; those
// that hash a password take the store and keep the hashing outside any transaction.
namespace Accounts {

enum class Refusal { None, BadInput, NameTaken, NoSuchAccount, WrongPassword, TooMany };

struct Outcome {
    Refusal refusal = Refusal::None;
    std::int64_t accountId = 0;
};

// A login name of 3 to 40 bytes without spaces or controls, and a password that the game's pages take too (4 to 12
// bytes, AccountRules).
bool validName(std::string_view name);
bool validPassword(std::string_view password);

// Accounts one device may make, and one address within a day unless the setting kAccountsPerAddressKey says
// otherwise.
inline constexpr std::int64_t kAccountsPerDevice = 20;
inline constexpr std::int64_t kAccountsPerAddress = 50;
inline constexpr std::string_view kAccountsPerAddressKey = "accounts_per_address";

// An account made from `address` (the caller's; empty when it is not known).
Outcome create(Storage& storage, std::string_view name, std::string_view password, std::string_view channel,
               std::string_view device, std::string_view address, std::int64_t now);
Outcome login(Storage& storage, std::string_view name, std::string_view password);
Outcome changePassword(Storage& storage, std::string_view name, std::string_view oldPassword,
                       std::string_view newPassword, std::string_view newName);

// Whether the proof is the stand-in publisher's for the channel's user (channelProof); a login of a channel user
// carries it, and nothing else opens the user's account.
bool checkChannelProof(std::string_view secret, std::string_view externalId, std::string_view proof);

// A channel's user whose proof has been checked; the account is made on first sight.
std::int64_t forChannel(Storage::Transaction& db, std::string_view kind, std::string_view externalId, std::int64_t now);
// Ties a channel's user to an existing own account.
Outcome bind(Storage& storage, std::string_view kind, std::string_view externalId, std::string_view name,
             std::string_view password);

// A new token and session id for the account, replacing any earlier ones.
Session issue(Storage::Transaction& db, std::int64_t accountId, std::int64_t now);
std::optional<Session> session(Storage::Transaction& db, std::int64_t accountId);
// The account whose current session id this is.
std::optional<std::int64_t> bySessionId(Storage::Transaction& db, std::string_view sessionId);
bool checkToken(Storage::Transaction& db, std::int64_t accountId, std::string_view token, std::string_view sessionId);

}  // namespace Accounts
}  // namespace server
