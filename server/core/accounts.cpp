/*
 * Makes accounts, checks passwords and channel proofs, and keeps the session tokens of those who
 * are logged in. Password work passes through a process-wide set of slots that bounds how many
 * hashes run and wait at once. Functions that take a Storage open and commit their own
 * transactions and hash outside them; those that take a Transaction work inside the caller's,
 * which has to commit. LoginThrottle stands apart: attempt() comes before a password check, then
 * passed() or unchecked() corrects the count, and a wrong password needs no further call.
 */
#include "server/core/accounts.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <stdexcept>

#include "game/core/text/account_rules.h"
#include "server/core/channel_proof.h"

namespace server {
namespace {

void ensureSodium() {
    // Runs once, even with several threads at the door. A failure is remembered too, so each later
    // call throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium cannot start");
}

// The hash of a password that nobody knows, made at the cost of hashPassword: a login checks against it when there is
// no hash to check, so that a wrong name costs what a wrong password costs and tells nobody who has an account.
constexpr const char* kNobodysHash =
    "$argon2id$v=19$m=65536,t=2,p=1$juIUGK+d7okURye9kc+Jug$/08Dch6zQTsDDE5FeTDa3s6RgFNAjq2+QkVRpWNEljI";

// Affects only hashes made from now on: a stored hash carries its own cost, and verification
// follows that.
std::atomic<bool> leastCost = false;

// Nobody's hash at the cost of the hashes made now.
std::string nobodysHash() {
    if (!leastCost) return kNobodysHash;
    // Made on first use. hashPassword() takes a slot and gives it back before the caller's
    // verifyPassword() takes its own, so no thread holds one slot while it waits for another.
    static const std::string least = hashPassword("nobody knows this");
    return least;
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
    // Lengths are compared first because sodium_memcmp reads the same number of bytes from both.
    // Two empty strings count as equal, so a caller for whom empty means "none" must rule that out
    // itself.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The process's hashing slots; a Slot holds one for its scope.
class HashSlots {
public:
    void enter() {
        std::unique_lock lock(mutex_);
        if (running_ >= kHashesAtOnce) {
            // Thrown before any counter changes. The Slot under construction then never existed,
            // its destructor does not run, and no leave() goes unmatched.
            if (waiting_ >= kHashesWaiting) throw HashesBusy();
            ++waiting_;
            // The condition is tested again on waking, as a newcomer may have taken the freed slot
            // first.
            free_.wait(lock, [this] { return running_ < kHashesAtOnce; });
            --waiting_;
        }
        ++running_;
        ++counts_.started;
        counts_.mostAtOnce = std::max(counts_.mostAtOnce, running_);
    }
    void leave() {
        {
            std::lock_guard lock(mutex_);
            --running_;
        }
        // Notified after the lock is released, so the woken thread does not run straight into a
        // held mutex.
        free_.notify_one();
    }
    HashCounts counts() {
        std::lock_guard lock(mutex_);
        return counts_;
    }

private:
    std::mutex mutex_;
    std::condition_variable free_;
    std::size_t running_ = 0;
    std::size_t waiting_ = 0;
    HashCounts counts_;
};

HashSlots& hashSlots() {
    static HashSlots slots;
    return slots;
}

struct Slot {
    Slot() { hashSlots().enter(); }
    ~Slot() { hashSlots().leave(); }
    // A copy would call leave() a second time for one enter().
    Slot(const Slot&) = delete;
};

}  // namespace

std::string randomHex(std::size_t bytes) {
    ensureSodium();
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    // sodium_bin2hex also writes a terminating zero: 16 bytes need 33 characters, and 32 remain
    // once it is popped.
    std::string text(bytes * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), buffer.data(), buffer.size());
    text.pop_back();
    return text;
}

std::string hashPassword(std::string_view password) {
    ensureSodium();
    const Slot slot;
    char hash[crypto_pwhash_STRBYTES];
    // Interactive cost: a login costs a fraction of a second, an offline guess as much.
    const bool least = leastCost;
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    // The string holds the salt and the cost beside the hash, so it is all that verifyPassword()
    // needs. The salt is random: hashing the same password twice gives different strings, which
    // cannot be compared directly.
    return hash;
}

bool verifyPassword(std::string_view hash, std::string_view password) {
    ensureSodium();
    // libsodium wants a zero-terminated string, which a string_view does not promise.
    const std::string terminated(hash);
    const Slot slot;
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

void setHashCost(HashCost cost) {
    leastCost = cost == HashCost::Least;
}

HashCounts hashCounts() {
    return hashSlots().counts();
}

// The caller must hold mutex_. Drops the entry when it has been quiet for kForgivenMs, so counting
// starts afresh.
bool LoginThrottle::waits(const std::string& key, std::int64_t nowMs) {
    const auto found = tries_.find(key);
    if (found == tries_.end()) return false;
    const Tries& tries = found->second;
    if (nowMs - tries.lastMs >= kForgivenMs) {
        tries_.erase(found);
        return false;
    }
    if (tries.count < kFreeTries) return false;
    // At kFreeTries the wait is kFirstWaitMs and each further try doubles it: three more make it
    // eight times as long. The cap of 16 keeps the shift in range however large the count grows.
    const int doublings = std::min(tries.count - kFreeTries, 16);
    return nowMs - tries.lastMs < std::min(kLongestWaitMs, kFirstWaitMs << doublings);
}

bool LoginThrottle::attempt(std::string_view account, std::string_view address, std::int64_t nowMs) {
    // Both kinds share one map; the prefixes keep an account named like an address apart from that
    // address.
    const std::string keys[] = {"account " + std::string(account), "address " + std::string(address)};
    std::lock_guard lock(mutex_);
    // A refused try returns before it is counted, so asking again during a wait does not lengthen
    // it.
    if (waits(keys[0], nowMs) || waits(keys[1], nowMs)) return false;
    // Those forgiven go, so that a crowd of names leaves no lasting trace.
    if (tries_.size() > 100'000) {
        std::erase_if(tries_, [nowMs](const auto& entry) { return nowMs - entry.second.lastMs >= kForgivenMs; });
    }
    for (const std::string& key : keys) {
        Tries& tries = tries_[key];
        // Counted before the password is checked, so tries that run side by side see each other.
        ++tries.count;
        tries.lastMs = nowMs;
    }
    return true;
}

// Takes back one try and removes the entry when none is left. The caller must hold mutex_. The
// time of the last try stays as it was.
void LoginThrottle::takeBack(const std::string& key) {
    if (auto found = tries_.find(key); found != tries_.end() && --found->second.count <= 0) tries_.erase(found);
}

void LoginThrottle::passed(std::string_view account, std::string_view address) {
    std::lock_guard lock(mutex_);
    // The account starts clean, but the address gets back only this one try: its failures on other
    // accounts still count.
    tries_.erase("account " + std::string(account));
    takeBack("address " + std::string(address));
}

// Undoes one attempt() on both keys, for a try that ended without a verdict on the password.
// Unlike passed(), it leaves the account's earlier failures standing.
void LoginThrottle::unchecked(std::string_view account, std::string_view address) {
    std::lock_guard lock(mutex_);
    takeBack("account " + std::string(account));
    takeBack("address " + std::string(address));
}

namespace Accounts {

bool validName(std::string_view name) {
    if (name.size() < 3 || name.size() > 40) return false;
    // The limits above are in bytes, not characters. The cast matters where char is signed: bytes
    // of 0x80 and up in UTF-8 text would be negative and count as blanks.
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool validPassword(std::string_view password) {
    return AccountRules::passwordFits(password);
}

// Hashing takes a fraction of a second by design, so it happens outside the transactions: the store is shared with
// the game, whose requests must not wait for it. The limits are checked before it, so that a refused registration
// costs no hash, and again in the transaction that makes the account.
Outcome create(Storage& storage, std::string_view name, std::string_view password, std::string_view channel,
               std::string_view device, std::string_view address, std::int64_t now) {
    if (!validName(name) || !validPassword(password)) return {Refusal::BadInput};
    const auto setting = storage.setting(kAccountsPerAddressKey);
    // atoll gives 0 for text that is no number, and 0 refuses every registration that comes with
    // an address, since a count of 0 already reaches it.
    const std::int64_t perAddress = setting ? std::atoll(setting->c_str()) : kAccountsPerAddress;
    const auto refused = [&](Storage::Transaction& db) -> std::optional<Refusal> {
        if (db.integer("SELECT id FROM accounts WHERE login_name = ?", name)) return Refusal::NameTaken;
        // One device may make a few accounts, not an unbounded number.
        if (!device.empty() &&
            db.integer("SELECT count(*) FROM accounts WHERE device_id = ?", device).value_or(0) >= kAccountsPerDevice) {
            return Refusal::TooMany;
        }
        // Nor may one address, which makes up a new device each time as easily as it asks.
        constexpr std::int64_t kDay = 24 * 60 * 60;
        // Times are in seconds and the window slides: an account made exactly a day ago no longer
        // counts. An empty address or device skips its limit.
        if (!address.empty() &&
            db.integer("SELECT count(*) FROM account_addresses WHERE address = ? AND created > ?", address, now - kDay)
                    .value_or(0) >= perAddress) {
            return Refusal::TooMany;
        }
        return std::nullopt;
    };
    {
        Storage::Transaction db(storage);
        if (const auto refusal = refused(db)) return {*refusal};
    }
    const std::string hash = hashPassword(password);
    Storage::Transaction db(storage);
    // Another registration may have taken the name or used up a limit while the hash was being
    // made.
    if (const auto refusal = refused(db)) return {*refusal};
    db.run("INSERT INTO accounts (login_name, password_hash, channel, device_id, created) VALUES (?, ?, ?, ?, ?)", name,
           hash, channel, device, now);
    // The id is read before the next insert, which would put its own row in its place.
    const Outcome made{Refusal::None, db.lastId()};
    if (!address.empty()) {
        db.run("INSERT INTO account_addresses (account_id, address, created) VALUES (?, ?, ?)", made.accountId, address,
               now);
    }
    db.commit();
    return made;
}

// Copies the row out and closes the transaction before the slow check, so the store is free
// meanwhile.
Outcome login(Storage& storage, std::string_view name, std::string_view password) {
    std::int64_t id = 0;
    std::string hash;
    {
        Storage::Transaction db(storage);
        auto statement = db.prepare("SELECT id, password_hash FROM accounts WHERE login_name = ?");
        statement.bindAll(name);
        if (statement.step()) {
            id = statement.integer(0);
            hash = statement.text(1);
        }
    }
    // A channel account's stand-in is no hash either.
    const bool known = hash.rfind("$argon2", 0) == 0;
    // Must stay ahead of the returns below: leaving early for an unknown name would make that
    // answer measurably faster.
    const bool matches = verifyPassword(known ? hash : nobodysHash(), password);
    if (id == 0) return {Refusal::NoSuchAccount};
    if (!known || !matches) return {Refusal::WrongPassword};
    return {Refusal::None, id};
}

Outcome changePassword(Storage& storage, std::string_view name, std::string_view oldPassword,
                       std::string_view newPassword, std::string_view newName) {
    // The old password is proved first, so bad input or a taken name is reported only to someone
    // who knows it.
    const Outcome old = login(storage, name, oldPassword);
    if (old.refusal != Refusal::None) return old;
    if (!validPassword(newPassword) || (!newName.empty() && !validName(newName))) return {Refusal::BadInput};
    const std::string hash = hashPassword(newPassword);
    Storage::Transaction db(storage);
    if (!newName.empty()) {
        const auto holder = db.integer("SELECT id FROM accounts WHERE login_name = ?", newName);
        // Keeping one's own name is allowed. The return comes before any update, so a taken name
        // leaves the password unchanged as well.
        if (holder && *holder != old.accountId) return {Refusal::NameTaken};
        db.run("UPDATE accounts SET login_name = ? WHERE id = ?", newName, old.accountId);
    }
    db.run("UPDATE accounts SET password_hash = ? WHERE id = ?", hash, old.accountId);
    db.commit();
    return old;
}

bool checkChannelProof(std::string_view secret, std::string_view externalId, std::string_view proof) {
    // An empty secret or id is refused before any proof is computed, so a channel without a secret
    // accepts nobody.
    return !secret.empty() && !externalId.empty() && equalInConstantTime(channelProof(secret, externalId), proof);
}

// Finds the account linked to a channel's user or makes one on first sight. Both inserts belong to
// the caller's transaction, so the account and its link are kept or lost together.
std::int64_t forChannel(Storage::Transaction& db, std::string_view kind, std::string_view externalId,
                        std::int64_t now) {
    if (auto id = db.integer("SELECT account_id FROM channel_accounts WHERE kind = ? AND external_id = ?", kind,
                             externalId)) {
        return *id;
    }
    // A channel account has no password of ours: what stands for its hash is no hash, so no password opens it.
    const std::string name = fmt::format("{}:{}", kind, externalId.substr(0, 32));
    db.run("INSERT INTO accounts (login_name, password_hash, channel, created) VALUES (?, ?, ?, ?)",
           name + ":" + randomHex(4), "-", kind, now);
    const std::int64_t account = db.lastId();
    db.run("INSERT INTO channel_accounts (kind, external_id, account_id) VALUES (?, ?, ?)", kind, externalId, account);
    return account;
}

// Links a channel's user to an existing account whose name and password are given. An earlier link
// of that user is replaced, so forChannel() then answers with this account; the one it led to
// before is not deleted.
Outcome bind(Storage& storage, std::string_view kind, std::string_view externalId, std::string_view name,
             std::string_view password) {
    const Outcome own = login(storage, name, password);
    if (own.refusal != Refusal::None) return own;
    Storage::Transaction db(storage);
    db.run("INSERT OR REPLACE INTO channel_accounts (kind, external_id, account_id) VALUES (?, ?, ?)", kind, externalId,
           own.accountId);
    db.commit();
    return own;
}

// Token and session id are 16 random bytes each, 32 hex digits. The new row takes the place of the
// account's earlier session, whose token then no longer passes checkToken().
Session issue(Storage::Transaction& db, std::int64_t accountId, std::int64_t now) {
    Session session{accountId, randomHex(16), randomHex(16)};
    db.run("INSERT OR REPLACE INTO sessions (account_id, token, session_id, issued) VALUES (?, ?, ?, ?)", accountId,
           session.token, session.sessionId, now);
    return session;
}

std::optional<Session> session(Storage::Transaction& db, std::int64_t accountId) {
    auto statement = db.prepare("SELECT token, session_id FROM sessions WHERE account_id = ?");
    statement.bindAll(accountId);
    if (!statement.step()) return std::nullopt;
    return Session{accountId, statement.text(0), statement.text(1)};
}

std::optional<std::int64_t> bySessionId(Storage::Transaction& db, std::string_view sessionId) {
    // An empty id means no session, and is answered without asking the store.
    if (sessionId.empty()) return std::nullopt;
    return db.integer("SELECT account_id FROM sessions WHERE session_id = ?", sessionId);
}

bool checkToken(Storage::Transaction& db, std::int64_t accountId, std::string_view token, std::string_view sessionId) {
    const auto current = session(db, accountId);
    // Both values must belong to the account's current session; an account without one fails
    // before anything is compared.
    return current && equalInConstantTime(current->token, token) && equalInConstantTime(current->sessionId, sessionId);
}

}  // namespace Accounts
}  // namespace server
