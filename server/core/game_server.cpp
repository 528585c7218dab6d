/*
 * Runs the game links: it accepts TCP clients, cuts what they send into frames, runs each frame's
 * rule in a storage transaction and queues the answers. Control goes from accept to read, serve,
 * handle and runRule, then through deliver and send to write; a link is read again only when its
 * buffered frames are done. Open links live in links_ until close removes them, and handlers still
 * pending then see the closed flag and stop. Nothing is locked, so outside calls must not overlap
 * the handlers running on io_.
 */
#include "server/core/game_server.h"

#include <algorithm>

#include "engine/base/log.h"

namespace server {
namespace {

constexpr std::int32_t kHeartbeat = 10001;
constexpr std::int32_t kIsConnection = 10003;
constexpr std::int32_t kLogin = 10011;
constexpr std::int32_t kReconnect = 10021;

// These may arrive on a link that has not logged in and are answered at once.
bool opensLink(std::int32_t id) {
    return id == kHeartbeat || id == kIsConnection || id == kLogin || id == kReconnect;
}

}  // namespace

// Pending reads and writes each hold a shared pointer to this, so the buffer and the queued frames
// outlive the operation that uses them, even after close has taken the link out of links_.
struct GameServer::Connection {
    explicit Connection(asio::ip::tcp::socket socket) : socket(std::move(socket)) {}

    asio::ip::tcp::socket socket;
    Link link;
    std::string peer;
    std::uint16_t peerPort = 0;
    std::uint64_t received = 0;  // bytes read from the client
    bool reading = false;        // every frame that came is handled, and the link waits for more
    bool waitingForWrites = false;  // too much of what it asked waits to be written: its frames wait for that
    FrameCutter cutter;
    std::array<std::uint8_t, 16'384> buffer{};
    std::deque<Bytes> queue;  // frames waiting to be written; the front one is being written
    std::size_t queuedBytes = 0;
    // True from the first async_write until write finds the queue empty. It keeps a second write
    // from starting and mixing its bytes into the first, and while it is false the queue is empty.
    bool writing = false;
    bool closing = false;  // write what is queued, then close
    std::string closeReason;
    bool closed = false;
    std::deque<Frame> held;  // requests that came before the login
    std::size_t heldBytes = 0;
    std::int64_t openedMs = 0;
    std::int64_t lastSeenMs = 0;  // when the last whole frame came
};

GameServer::GameServer(asio::io_context& io, Storage& storage, const Rules& rules, ServerClock& clock,
                       const Directory& directory, const GameData& data)
    : io_(io), storage_(storage), rules_(rules), clock_(clock), directory_(directory), data_(data), acceptRetry_(io) {}

GameServer::~GameServer() {
    shutDown();
}

std::optional<std::string> GameServer::listen(const std::string& address, std::uint16_t port) {
    asio::error_code error;
    const auto ip = asio::ip::make_address(address, error);
    if (error) return fmt::format("the address {} is not usable: {}", address, error.message());
    asio::ip::tcp::acceptor acceptor(io_);
    const asio::ip::tcp::endpoint endpoint(ip, port);
    acceptor.open(endpoint.protocol(), error);
    // Lets a restarted server bind the port while links of the previous run still linger in the
    // system. Each step runs only if the one before succeeded, so the first error is the one
    // reported.
    if (!error) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) return fmt::format("cannot listen for game clients on {}:{}: {}", address, port, error.message());
    // Asked of the socket rather than copied from `port`, because port 0 lets the system choose
    // one. acceptor_ is filled only after every step has worked.
    port_ = acceptor.local_endpoint().port();
    acceptor_.emplace(std::move(acceptor));
    accept();
    return std::nullopt;
}

// May run twice, as the destructor calls it too: the second time there is no acceptor and no link
// left. The acceptor goes first, so that no new link is taken in while the old ones close.
void GameServer::shutDown() {
    if (acceptor_) {
        asio::error_code ignored;
        acceptor_->close(ignored);
        acceptor_.reset();
    }
    acceptRetry_.cancel();
    // close erases from links_, which would break a loop over the map itself, so the loop walks a
    // copy. drop, push and expireIdle do the same.
    auto links = links_;
    for (auto& [id, connection] : links) close(connection, "the server goes down");
}

void GameServer::accept() {
    acceptor_->async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
        // An accept that had already succeeded when shutDown ran arrives without an error, so the
        // missing acceptor is checked as well.
        if (error == asio::error::operation_aborted || !acceptor_) return;
        if (error) {
            // Out of descriptors, most likely: trying again at once would only spin. The links already open go on.
            if (!acceptFailing_) {
                engine::Log::warn("game: cannot accept links ({}), {} are open; trying again every {} ms",
                                  error.message(), links_.size(), kAcceptRetry.count());
                acceptFailing_ = true;
            }
            acceptRetry_.expires_after(kAcceptRetry);
            acceptRetry_.async_wait([this](const asio::error_code& waited) {
                if (!waited && acceptor_) accept();
            });
            return;
        }
        if (acceptFailing_) {
            engine::Log::info("game: accepting links again");
            acceptFailing_ = false;
        }
        // Taking the link and closing it tells the client at once; left alone it would wait in the
        // system's backlog. Accepting goes on either way.
        if (links_.size() >= kMostLinks) {
            engine::Log::warn("game: a link refused, {} are open", links_.size());
            asio::error_code ignored;
            socket.close(ignored);
        } else {
            // Runs before the new link enters links_, so the newcomer is neither counted nor
            // picked as the one to go.
            admitUnlogged();
            auto connection = std::make_shared<Connection>(std::move(socket));
            connection->link.id = nextLink_++;
            asio::error_code ignored;
            const auto remote = connection->socket.remote_endpoint(ignored);
            connection->peer = fmt::format("{}:{}", remote.address().to_string(), remote.port());
            connection->peerPort = remote.port();
            connection->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            connection->openedMs = ServerClock::linkMilliseconds();
            connection->lastSeenMs = connection->openedMs;
            links_[connection->link.id] = connection;
            connection->reading = true;
            read(connection);
        }
        accept();
    });
}

// A link has one read under way at most. The first is started by accept, later ones by serve once
// the cutter holds no whole frame.
void GameServer::read(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(
        asio::buffer(connection->buffer), [this, connection](const asio::error_code& error, std::size_t count) {
            // close can run while a read is pending or its completion is already queued, so the
            // handler may still come for a closed link.
            if (connection->closed) return;
            connection->reading = false;
            if (error) {
                close(connection, error == asio::error::eof ? "the client closed the link" : error.message());
                return;
            }
            connection->received += count;
            connection->cutter.feed(std::span(connection->buffer).first(count));
            serve(connection);
        });
}

// A link is carried on by one thing at a time: a pending read, a posted turn, or waitingForWrites,
// which hands it to the write handler. Each way out of this function must leave exactly one of
// them or a link that is closed or closing; with none the link would hang, with two its frames
// would be served by two chains.
void GameServer::serve(const std::shared_ptr<Connection>& connection) {
    if (connection->queuedBytes > kServedWhileQueued) {
        connection->waitingForWrites = true;  // the writes serve it again once the client has read enough
        return;
    }
    for (int turn = 0; turn < kFramesPerTurn; ++turn) {
        auto frame = connection->cutter.next();
        if (!frame) {
            if (connection->cutter.broken()) {
                close(connection, fmt::format("a frame length of {} bytes", connection->cutter.badLength()));
            } else {
                connection->reading = true;
                read(connection);  // only now: a link that sends faster than it is served waits in its own socket
            }
            return;
        }
        // Only a whole frame counts as a sign of life: a byte now and then keeps no link open.
        connection->lastSeenMs = ServerClock::linkMilliseconds();
        handle(connection, *frame);
        // Frames still in the cutter are dropped once the link is on its way out.
        if (connection->closed || connection->closing) return;
    }
    // After kFramesPerTurn frames the rest is posted instead of looped over, so that other links
    // get their turn in between.
    asio::post(io_, [this, connection] {
        if (!connection->closed && !connection->closing) serve(connection);
    });
}

// Makes room for a new link by closing the one that has waited longest for a login, so links that
// never log in cannot use up every place. Links that are closing are not counted, since they leave
// by themselves.
void GameServer::admitUnlogged() {
    std::size_t unlogged = 0;
    std::shared_ptr<Connection> oldest;
    for (const auto& [id, connection] : links_) {
        if (connection->link.accountId != 0 || connection->closing) continue;
        ++unlogged;
        if (!oldest || connection->openedMs < oldest->openedMs) oldest = connection;
    }
    // With a limit above zero, reaching it means that at least one link was counted, so `oldest`
    // is set.
    if (unlogged >= kMostUnloggedLinks) close(oldest, fmt::format("{} links wait for a login", unlogged));
}

// The order of the checks matters: a withheld message is lost before anything else looks at it,
// the rule must be known before its name and access are used, and the login is checked before the
// role.
void GameServer::handle(const std::shared_ptr<Connection>& connection, const Frame& frame) {
    const Rule* rule = rules_.find(frame.id);
    Link& link = connection->link;
    // A withheld request is lost with its link, as one cut on its way.
    if (auto found = withheld_.find(frame.id); found != withheld_.end()) {
        // The count falls with each loss: with 2, the first request leaves 1 and the second erases
        // the entry. send counts down the same map, so an id is withheld in whichever direction it
        // passes.
        if (--found->second <= 0) withheld_.erase(found);
        close(connection, fmt::format("message {} withheld, and the link with it", frame.id));
        return;
    }
    // A known request without a rule only goes unanswered; an id without a name suggests a broken
    // stream and ends the link.
    if (!rule) {
        if (const auto name = requestName(frame.id)) {
            engine::Log::warn("link {}: no rule yet for {}; ignored", link.id, *name);
            return;
        }
        close(connection, fmt::format("a message id {} that no client sends", frame.id));
        return;
    }
    if (link.accountId == 0 && !opensLink(frame.id)) {
        // After a drop the client sends what it had queued, possibly before it reconnects; a reconnection runs them.
        if (connection->held.size() >= kHeldLimit || connection->heldBytes + frame.body.size() > kHeldBytes) {
            close(connection, fmt::format("too many requests before a login, the last {}", rule->name));
            return;
        }
        // Counts the bodies only, and close reports the sum to trim_ as freed memory.
        connection->heldBytes += frame.body.size();
        connection->held.push_back(frame);
        return;
    }
    if (rule->access == Access::Role && link.roleId == 0) {
        engine::Log::warn("link {}: {} needs a role, and the account has none; ignored", link.id, rule->name);
        return;
    }
    // Noted before the rule runs, because the rule itself may log the link in. Comparing before
    // and after finds the one request that did so.
    const bool wasLoggedIn = link.accountId != 0;
    if (!runRule(connection, *rule, frame)) return;
    if (!wasLoggedIn && link.accountId != 0 && !connection->held.empty()) {
        // Moved out first, so the loop below walks a list of its own. The replayed requests find
        // an account on the link and are run, not held again.
        auto held = std::move(connection->held);
        connection->held.clear();
        connection->heldBytes = 0;
        // Requests queued before a drop belong to the session that a reconnection continues; after
        // a fresh login they would act on a session they were not meant for.
        if (frame.id != kReconnect) {
            engine::Log::info("link {}: {} requests from before a fresh login dropped", link.id, held.size());
            return;
        }
        for (const auto& earlier : held) {
            if (connection->closed || connection->closing) return;
            handle(connection, earlier);
        }
    }
}

// Runs one rule so that storage, the link and the messages change together or not at all. False
// means that nothing took effect: after a malformed body the link is closed, after an exception it
// stays open.
bool GameServer::runRule(const std::shared_ptr<Connection>& connection, const Rule& rule, const Frame& frame) {
    // The rule writes to the link directly, which the storage transaction does not cover, so both
    // failure paths put this copy back.
    Link before = connection->link;
    std::vector<Outgoing> out;
    std::optional<std::string> closeAfter;
    std::int64_t takesRole = 0;
    try {
        Storage::Transaction transaction(storage_);
        Context context(transaction, connection->link, clock_, rules_, directory_, data_);
        Reader reader(frame.body);
        // The body must be used up exactly. For a rule that reads one four-byte number, a body of
        // three bytes is too short and one of five leaves a byte over; both count as malformed.
        if (!rule.handle(context, reader) || !reader.ok() || !reader.atEnd()) {
            connection->link = before;
            close(connection, fmt::format("a malformed {} of {} bytes", rule.name, frame.body.size()));
            return false;
        }
        transaction.commit();
        // Taken only after the commit: if that throws, no client hears of a change that was not
        // kept.
        out = std::move(context.out);
        closeAfter = context.closeReason;
        takesRole = context.takesRole;
    } catch (const std::exception& error) {
        connection->link = before;
        engine::Log::error("link {}: {} failed and changed nothing: {}", connection->link.id, rule.name, error.what());
        return false;
    }
    if (takesRole != 0) {
        for (auto& [id, other] : links_) {
            if (other != connection && other->link.roleId == takesRole) {
                send(other, showMsgFrame(kLoggedInElsewhere));
                // The old link may stay in links_ until its last frames are written. Without a
                // role and an account, push no longer picks it.
                other->link.roleId = 0;
                other->link.accountId = 0;
                finish(other, fmt::format("role {} logged in again on link {}", takesRole, connection->link.id));
            }
        }
    }
    // Comes after the takeover, so that messages addressed to the role reach the new link and not
    // the old one. The finish below follows it because a refusal still has to be written before
    // the link closes.
    deliver(connection, std::move(out));
    if (closeAfter) finish(connection, fmt::format("{} refused: {}", rule.name, *closeAfter));
    return true;
}

void GameServer::deliver(const std::shared_ptr<Connection>& connection, std::vector<Outgoing> out) {
    for (auto& message : out) {
        // Role 0 stands for the link that asked. A message for a role that nobody holds is
        // dropped.
        const auto target = message.role != 0 ? holderOf(message.role) : connection;
        if (target) send(target, std::move(message.frame));
    }
}

std::shared_ptr<GameServer::Connection> GameServer::holderOf(std::int64_t role) const {
    for (const auto& [id, connection] : links_) {
        if (connection->link.roleId == role && !connection->closing) return connection;
    }
    return nullptr;
}

void GameServer::send(const std::shared_ptr<Connection>& connection, Bytes bytes) {
    if (connection->closed || bytes.size() < kFrameHeader) return;
    // Bytes 2 to 5 of a frame hold its message id.
    Reader header(std::span<const std::uint8_t>(bytes).subspan(2, 4));
    const std::int32_t id = header.i32();
    if (auto found = withheld_.find(id); found != withheld_.end()) {
        engine::Log::info("link {}: message {} withheld", connection->link.id, id);
        if (--found->second <= 0) withheld_.erase(found);
        return;
    }
    // Both sums must fall by the same amount when a frame is written or its link closes; otherwise
    // queuedBytes_ would creep up and links would be closed for bytes that no longer wait.
    connection->queuedBytes += bytes.size();
    queuedBytes_ += bytes.size();
    connection->queue.push_back(std::move(bytes));
    if (connection->queuedBytes > kMostQueuedBytes) {
        close(connection, fmt::format("{} bytes wait for a client that does not read", connection->queuedBytes));
        return;
    }
    if (queuedBytes_ > kQueuedBudget) {
        // Over the common budget the link with the most waiting bytes goes, not necessarily the
        // one being sent to. On a tie it is this one, hence the check after the close.
        std::shared_ptr<Connection> most = connection;
        for (const auto& [id, other] : links_) {
            if (other->queuedBytes > most->queuedBytes) most = other;
        }
        close(most, fmt::format("{} bytes wait for a client that does not read, {} on every link", most->queuedBytes,
                                queuedBytes_));
        if (connection->closed) return;
    }
    if (!connection->writing) write(connection);
}

void GameServer::write(const std::shared_ptr<Connection>& connection) {
    if (connection->queue.empty()) {
        connection->writing = false;
        // finish leaves a link to be closed here, once its last frame has gone out.
        if (connection->closing) close(connection, connection->closeReason);
        return;
    }
    connection->writing = true;
    // What waits goes out in one write: a link that asks much costs the others less.
    const std::size_t count = std::min<std::size_t>(connection->queue.size(), 64);
    std::vector<asio::const_buffer> buffers;
    buffers.reserve(count);
    // The buffers point into the queue. send may append meanwhile, because push_back on a deque
    // leaves the existing elements in place, but none of these may be popped before the handler
    // runs.
    for (std::size_t i = 0; i < count; ++i) buffers.push_back(asio::buffer(connection->queue[i]));
    asio::async_write(connection->socket, buffers,
                      [this, connection, count](const asio::error_code& error, std::size_t) {
                          if (connection->closed) return;
                          if (error) {
                              close(connection, error.message());
                              return;
                          }
                          // `count` is the number handed over, not the queue's present length.
                          // With 100 frames waiting, 64 go out now, and the next write takes the
                          // other 36 with whatever has joined them.
                          for (std::size_t i = 0; i < count; ++i) {
                              connection->queuedBytes -= connection->queue.front().size();
                              queuedBytes_ -= connection->queue.front().size();
                              connection->queue.pop_front();
                          }
                          // May close the link when it was only waiting to drain, so the flags are
                          // checked again before it is served.
                          write(connection);
                          if (connection->waitingForWrites && !connection->closed && !connection->closing &&
                              connection->queuedBytes <= kServedWhileQueued) {
                              connection->waitingForWrites = false;
                              serve(connection);
                          }
                      });
}

// Closes a link once what it is owed has been written. With no write under way the queue is empty
// and it closes at once; otherwise write does it after the last frame.
void GameServer::finish(const std::shared_ptr<Connection>& connection, std::string why) {
    connection->closing = true;
    connection->closeReason = std::move(why);
    if (!connection->writing) close(connection, connection->closeReason);
}

// May be called repeatedly; the flag lets only the first call act. The queue itself is not
// cleared, because a write under way may still point into it; it goes with the last shared
// pointer.
void GameServer::close(const std::shared_ptr<Connection>& connection, std::string_view why) {
    if (connection->closed) return;
    connection->closed = true;
    engine::Log::info("link {} ({}) closed: {}", connection->link.id, connection->peer, why);
    asio::error_code ignored;
    connection->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    connection->socket.close(ignored);
    queuedBytes_ -= connection->queuedBytes;
    trim_.freed(connection->heldBytes + connection->cutter.capacity() + connection->queuedBytes);
    connection->queuedBytes = 0;
    links_.erase(connection->link.id);
    // settled looks here for links that are gone; the list is cut at kClosedPortsKept, oldest
    // first.
    closedPorts_.push_back(connection->peerPort);
    if (closedPorts_.size() > kClosedPortsKept) closedPorts_.pop_front();
}

bool GameServer::settled(std::uint16_t clientPort, std::uint64_t sentBytes, bool clientHasBytes) const {
    for (const auto& [id, connection] : links_) {
        if (connection->peerPort != clientPort) continue;
        // Quiet means that all the client sent has arrived and been handled, and that no answer is
        // still on its way, unless the client already has bytes to read. If it sent 300 bytes and
        // 280 have come, the answer is false.
        return connection->reading && connection->received >= sentBytes && (!connection->writing || clientHasBytes);
    }
    // A link closed here has nothing more to answer; one that is not known yet has not been accepted.
    return std::find(closedPorts_.begin(), closedPorts_.end(), clientPort) != closedPorts_.end();
}

void GameServer::drop(std::int64_t role) {
    auto links = links_;
    for (auto& [id, connection] : links) {
        // Role 0 drops every link, including those without a login.
        if (role == 0 || connection->link.roleId == role) close(connection, "dropped by a test");
    }
}

// Role 0 means every link with an account. True says that a link matched, not that the frame went
// out: send may still withhold it.
bool GameServer::push(std::int64_t role, std::int32_t id, const Bytes& body) {
    bool pushed = false;
    auto links = links_;
    for (auto& [linkId, connection] : links) {
        if ((role == 0 && connection->link.accountId != 0) || (role != 0 && connection->link.roleId == role)) {
            send(connection, frame(id, body));
            pushed = true;
        }
    }
    return pushed;
}

// Makes a change to a role whether or not it is online. For an offline role a temporary link
// carries only the role id and is forgotten afterwards; the messages are then not sent.
bool GameServer::apply(std::int64_t role, const std::function<bool(Context&)>& change) {
    auto holder = holderOf(role);
    Link offline;
    offline.roleId = role;
    Link& link = holder ? holder->link : offline;
    std::vector<Outgoing> out;
    try {
        Storage::Transaction transaction(storage_);
        Context context(transaction, link, clock_, rules_, directory_, data_);
        if (!change(context)) return false;
        // Runs before the commit, so that what it changes is kept or lost together with the change
        // itself.
        rules_.refresh(context);
        transaction.commit();
        out = std::move(context.out);
    } catch (const std::exception& error) {
        engine::Log::error("role {}: a test's change failed and changed nothing: {}", role, error.what());
        return false;
    }
    if (holder) deliver(holder, std::move(out));
    return true;
}

// Server 0 asks about any server. A link that is closing no longer counts.
bool GameServer::online(std::int64_t account, std::int32_t serverId) const {
    for (const auto& [id, connection] : links_) {
        if (connection->link.accountId == account && !connection->closing &&
            (serverId == 0 || connection->link.serverId == serverId)) {
            return true;
        }
    }
    return false;
}

void GameServer::expireIdle() {
    const std::int64_t now = ServerClock::linkMilliseconds();
    auto links = links_;
    for (auto& [id, connection] : links) {
        if (connection->link.accountId == 0) {
            // Measured from the opening, so heartbeats sent before a login do not extend the
            // deadline. After the login only the time since the last whole frame counts.
            if (now - connection->openedMs > kLoginDeadlineMs) close(connection, "no login in time");
        } else if (now - connection->lastSeenMs > kIdleMs) {
            close(connection, "silent for too long");
        }
    }
    // What strangers and clients that never read made the server hold goes back once they are gone.
    trim_.giveBack();
}

}  // namespace server
