// The game server's TCP side: accepts clients, cuts frames, runs each request's rule in a transaction of its own,
// and sends the answers only after the transaction has committed.
#pragma once

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/core/clock.h"
#include "server/core/memory_trim.h"
#include "server/core/rules.h"
#include "server/core/storage.h"

namespace server {

class GameServer {
public:
    GameServer(asio::io_context& io, Storage& storage, const Rules& rules, ServerClock& clock,
               const Directory& directory, const GameData& data);
    ~GameServer();

    // Binds and listens; the error text when the address is taken or unusable.
    std::optional<std::string> listen(const std::string& address, std::uint16_t port);
    std::uint16_t port() const { return port_; }
    // Stops accepting and closes every link.
    void shutDown();

    // Test controls; call on the io thread.
    void drop(std::int64_t role);  // 0: every link
    // The next `count` messages of the id are lost: a server message is not sent, and a client's request is not
    // handled and its link is cut.
    void withhold(std::int32_t id, int count) { withheld_[id] += count; }
    bool push(std::int64_t role, std::int32_t id, const Bytes& body);
    // Runs a change to a role as if it were a request of the link that holds the role (or of none, when the role is
    // offline), then the rules' refresh pushes; false, changing nothing, when `change` says so or throws.
    bool apply(std::int64_t role, const std::function<bool(Context&)>& change);
    // Closes links that have sent nothing for this long.
    void expireIdle();

    std::size_t linkCount() const { return links_.size(); }
    // The bytes of answers waiting to be written, on every link together.
    std::size_t queuedBytes() const { return queuedBytes_; }
    // Whether the link from this client port has read `sentBytes`, handled every frame among them and written
    // every answer, or is closed: a client on a virtual clock waits for this before its time moves on. A write still
    // going on counts as done when the client has bytes to read, since it only ends as the client reads.
    bool settled(std::uint16_t clientPort, std::uint64_t sentBytes, bool clientHasBytes) const;
    // Whether the account is logged in on a link, on the given server (0: on any).
    bool online(std::int64_t account, std::int32_t serverId) const;

    // A link that has not logged in holds at most this many requests, of at most this many bytes in all, for a
    // reconnection to run.
    static constexpr std::size_t kHeldLimit = 64;
    static constexpr std::size_t kHeldBytes = 64 << 10;
    // A logged-in link is silent when no whole frame has come for this long.
    static constexpr std::int64_t kIdleMs = 600'000;
    // A link that has not logged in holds a slot and gives nothing: it must log in this soon after it opened, and
    // such links hold only a share of the slots; a new one puts the oldest off when that share is full.
    static constexpr std::int64_t kLoginDeadlineMs = 15'000;
    // A client that reads nothing while this much waits for it is let go, and so is a link beyond the most links.
    static constexpr std::size_t kMostQueuedBytes = 4 << 20;
    // A link whose answers waiting to be written pass this has no more of its requests served until they are
    // written: a client that asks and never reads holds little more than this.
    static constexpr std::size_t kServedWhileQueued = 64 << 10;
    // The answers waiting on every link together; past it, the link with the most waiting is let go.
    static constexpr std::size_t kQueuedBudget = 32 << 20;
    static constexpr std::size_t kMostLinks = 1'024;
    static constexpr std::size_t kMostUnloggedLinks = kMostLinks / 8;
    // A link handles this many of the frames it sent before the other links get their turn.
    static constexpr int kFramesPerTurn = 1;
    // When a link cannot be accepted (no descriptors left, say), the server waits this long before it tries again.
    static constexpr std::chrono::milliseconds kAcceptRetry{200};
    // The client ports of the links closed last, so that a client that has not seen its link close yet is told that
    // nothing more comes.
    static constexpr std::size_t kClosedPortsKept = 64;

private:
    struct Connection;

    void accept();
    void read(const std::shared_ptr<Connection>& connection);
    // Handles a few of the frames that have come, then lets the other links have their turn.
    void serve(const std::shared_ptr<Connection>& connection);
    // Makes room for one more link that has not logged in.
    void admitUnlogged();
    void handle(const std::shared_ptr<Connection>& connection, const Frame& frame);
    bool runRule(const std::shared_ptr<Connection>& connection, const Rule& rule, const Frame& frame);
    void deliver(const std::shared_ptr<Connection>& connection, std::vector<Outgoing> out);
    void send(const std::shared_ptr<Connection>& connection, Bytes bytes);
    void write(const std::shared_ptr<Connection>& connection);
    // Sends what is queued, then closes.
    void finish(const std::shared_ptr<Connection>& connection, std::string why);
    void close(const std::shared_ptr<Connection>& connection, std::string_view why);
    std::shared_ptr<Connection> holderOf(std::int64_t role) const;

    asio::io_context& io_;
    Storage& storage_;
    const Rules& rules_;
    ServerClock& clock_;
    const Directory& directory_;
    const GameData& data_;
    std::optional<asio::ip::tcp::acceptor> acceptor_;
    std::uint16_t port_ = 0;
    std::uint64_t nextLink_ = 1;
    std::unordered_map<std::uint64_t, std::shared_ptr<Connection>> links_;
    std::map<std::int32_t, int> withheld_;
    asio::steady_timer acceptRetry_;
    bool acceptFailing_ = false;
    std::deque<std::uint16_t> closedPorts_;
    std::size_t queuedBytes_ = 0;
    MemoryTrim trim_;
};

}  // namespace server
