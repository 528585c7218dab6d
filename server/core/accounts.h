// Gateway accounts: password hashes, channel identities, and the token and session that a gateway login issues.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/core/storage.h"

namespace server {

// Hex text of `bytes` random bytes from the system's generator.
std::string randomHex(std::size_t bytes);

// A password's hash takes 64 MiB for a fraction of a second, so only a few are made at once in the whole process and a
// few more wait their turn; one past those is refused at once with HashesBusy rather than held (the gateway answers
// 503).
inline constexpr std::size_t kHashesAtOnce = 2;
inline constexpr std::size_t kHashesWaiting = 4;
struct HashesBusy : std::runtime_error {
    HashesBusy() : std::runtime_error("every password hash is taken") {}
};
std::string hashPassword(std::string_view password);
bool verifyPassword(std::string_view hash, std::string_view password);
// What the hashes made from now on in the process cost: a fuzzer, which checks thousands of passwords, makes them at
// the least the library allows; a server never does.
enum class HashCost { Interactive, Least };
void setHashCost(HashCost cost);
// The hashes made and checked since the process began, and the most that ran at once.
struct HashCounts {
    std::size_t started = 0;
    std::size_t mostAtOnce = 0;
};
HashCounts hashCounts();

// Wrong passwords slow the next tries, at the account and from the address: a few go freely, then each try waits
// twice as long as the one before, up to a minute from the last, and a quiet quarter hour forgives them. A try counts
// as wrong from its start, so that many at once are slowed as one after the other are; a right one takes its count
// back and clears the account's.
class LoginThrottle {
public:
    static constexpr int kFreeTries = 5;
    static constexpr std::int64_t kFirstWaitMs = 1'000;
    static constexpr std::int64_t kLongestWaitMs = 60'000;
    static constexpr std::int64_t kForgivenMs = 15 * 60'000;

    // False, counting nothing, while the account or the address must wait.
    bool attempt(std::string_view account, std::string_view address, std::int64_t nowMs);
    // The try's end: a right password, or one that could not be checked at all, takes its count back.
    void passed(std::string_view account, std::string_view address);
    void unchecked(std::string_view account, std::string_view address);

private:
    struct Tries {
        int count = 0;
        std::int64_t lastMs = 0;
    };
    bool waits(const std::string& key, std::int64_t nowMs);
    void takeBack(const std::string& key);

    std::mutex mutex_;
    std::unordered_map<std::string, Tries> tries_;
};

struct Session {
    std::int64_t accountId = 0;
    std::string token;
    std::string sessionId;
};

// The functions that take a transaction work inside the caller's, so that a request's changes commit together; those
// that hash a password take the store and keep the hashing outside any transaction.
namespace Accounts {

enum class Refusal { None, BadInput, NameTaken, NoSuchAccount, WrongPassword, TooMany, Slowed };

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

// An account made from `address` (the caller's; empty when it is not known). The device's and the address's limits are
// checked before the password is hashed.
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
