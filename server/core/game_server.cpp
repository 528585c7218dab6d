#include "server/core/game_server.h"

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

struct GameServer::Connection {
    explicit Connection(asio::ip::tcp::socket socket) : socket(std::move(socket)) {}

    asio::ip::tcp::socket socket;
    Link link;
    std::string peer;
    FrameCutter cutter;
    std::array<std::uint8_t, 16'384> buffer{};
    std::deque<Bytes> queue;  // frames waiting to be written; the front one is being written
    std::size_t queuedBytes = 0;
    bool writing = false;
    bool closing = false;  // write what is queued, then close
    std::string closeReason;
    bool closed = false;
    std::deque<Frame> held;  // requests that came before the login
    std::int64_t lastSeenMs = 0;
};

GameServer::GameServer(asio::io_context& io, Storage& storage, const Rules& rules, ServerClock& clock,
                       const Directory& directory, const GameData& data)
    : io_(io), storage_(storage), rules_(rules), clock_(clock), directory_(directory), data_(data) {}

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
    if (!error) acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) return fmt::format("cannot listen for game clients on {}:{}: {}", address, port, error.message());
    port_ = acceptor.local_endpoint().port();
    acceptor_.emplace(std::move(acceptor));
    accept();
    return std::nullopt;
}

void GameServer::shutDown() {
    if (acceptor_) {
        asio::error_code ignored;
        acceptor_->close(ignored);
        acceptor_.reset();
    }
    auto links = links_;
    for (auto& [id, connection] : links) close(connection, "the server goes down");
}

void GameServer::accept() {
    acceptor_->async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
        if (error == asio::error::operation_aborted || !acceptor_) return;
        if (!error && links_.size() >= kMostLinks) {
            engine::Log::warn("game: a link refused, {} are open", links_.size());
            asio::error_code ignored;
            socket.close(ignored);
        } else if (!error) {
            auto connection = std::make_shared<Connection>(std::move(socket));
            connection->link.id = nextLink_++;
            asio::error_code ignored;
            const auto remote = connection->socket.remote_endpoint(ignored);
            connection->peer = fmt::format("{}:{}", remote.address().to_string(), remote.port());
            connection->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            connection->lastSeenMs = ServerClock::linkMilliseconds();
            links_[connection->link.id] = connection;
            read(connection);
        }
        accept();
    });
}

void GameServer::read(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(
        asio::buffer(connection->buffer), [this, connection](const asio::error_code& error, std::size_t count) {
            if (connection->closed) return;
            if (error) {
                close(connection, error == asio::error::eof ? "the client closed the link" : error.message());
                return;
            }
            connection->lastSeenMs = ServerClock::linkMilliseconds();
            connection->cutter.feed(std::span(connection->buffer).first(count));
            while (auto frame = connection->cutter.next()) {
                handle(connection, *frame);
                if (connection->closed || connection->closing) return;
            }
            if (connection->cutter.broken()) {
                close(connection, fmt::format("a frame length of {} bytes", connection->cutter.badLength()));
                return;
            }
            read(connection);
        });
}

void GameServer::handle(const std::shared_ptr<Connection>& connection, const Frame& frame) {
    const Rule* rule = rules_.find(frame.id);
    Link& link = connection->link;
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
        if (connection->held.size() >= kHeldLimit) {
            close(connection, fmt::format("too many requests before a login, the last {}", rule->name));
            return;
        }
        connection->held.push_back(frame);
        return;
    }
    if (rule->access == Access::Role && link.roleId == 0) {
        engine::Log::warn("link {}: {} needs a role, and the account has none; ignored", link.id, rule->name);
        return;
    }
    const bool wasLoggedIn = link.accountId != 0;
    if (!runRule(connection, *rule, frame)) return;
    if (!wasLoggedIn && link.accountId != 0 && !connection->held.empty()) {
        auto held = std::move(connection->held);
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

bool GameServer::runRule(const std::shared_ptr<Connection>& connection, const Rule& rule, const Frame& frame) {
    Link before = connection->link;
    std::vector<Outgoing> out;
    std::optional<std::string> closeAfter;
    std::int64_t takesRole = 0;
    try {
        Storage::Transaction transaction(storage_);
        Context context(transaction, connection->link, clock_, rules_, directory_, data_);
        Reader reader(frame.body);
        if (!rule.handle(context, reader) || !reader.ok() || !reader.atEnd()) {
            connection->link = before;
            close(connection, fmt::format("a malformed {} of {} bytes", rule.name, frame.body.size()));
            return false;
        }
        transaction.commit();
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
                other->link.roleId = 0;
                other->link.accountId = 0;
                finish(other, fmt::format("role {} logged in again on link {}", takesRole, connection->link.id));
            }
        }
    }
    deliver(connection, std::move(out));
    if (closeAfter) finish(connection, fmt::format("{} refused: {}", rule.name, *closeAfter));
    return true;
}

void GameServer::deliver(const std::shared_ptr<Connection>& connection, std::vector<Outgoing> out) {
    for (auto& message : out) {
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
    Reader header(std::span<const std::uint8_t>(bytes).subspan(2, 4));
    const std::int32_t id = header.i32();
    if (auto found = withheld_.find(id); found != withheld_.end()) {
        engine::Log::info("link {}: message {} withheld", connection->link.id, id);
        if (--found->second <= 0) withheld_.erase(found);
        return;
    }
    connection->queuedBytes += bytes.size();
    connection->queue.push_back(std::move(bytes));
    if (connection->queuedBytes > kMostQueuedBytes) {
        close(connection, fmt::format("{} bytes wait for a client that does not read", connection->queuedBytes));
        return;
    }
    if (!connection->writing) write(connection);
}

void GameServer::write(const std::shared_ptr<Connection>& connection) {
    if (connection->queue.empty()) {
        connection->writing = false;
        if (connection->closing) close(connection, connection->closeReason);
        return;
    }
    connection->writing = true;
    asio::async_write(connection->socket, asio::buffer(connection->queue.front()),
                      [this, connection](const asio::error_code& error, std::size_t) {
                          if (connection->closed) return;
                          if (error) {
                              close(connection, error.message());
                              return;
                          }
                          connection->queuedBytes -= connection->queue.front().size();
                          connection->queue.pop_front();
                          write(connection);
                      });
}

void GameServer::finish(const std::shared_ptr<Connection>& connection, std::string why) {
    connection->closing = true;
    connection->closeReason = std::move(why);
    if (!connection->writing) close(connection, connection->closeReason);
}

void GameServer::close(const std::shared_ptr<Connection>& connection, std::string_view why) {
    if (connection->closed) return;
    connection->closed = true;
    engine::Log::info("link {} ({}) closed: {}", connection->link.id, connection->peer, why);
    asio::error_code ignored;
    connection->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    connection->socket.close(ignored);
    links_.erase(connection->link.id);
}

void GameServer::drop(std::int64_t role) {
    auto links = links_;
    for (auto& [id, connection] : links) {
        if (role == 0 || connection->link.roleId == role) close(connection, "dropped by a test");
    }
}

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

void GameServer::expireIdle() {
    const std::int64_t now = ServerClock::linkMilliseconds();
    auto links = links_;
    for (auto& [id, connection] : links) {
        const std::int64_t allowed = connection->link.accountId != 0 ? kIdleMs : kIdleBeforeLoginMs;
        if (now - connection->lastSeenMs > allowed) close(connection, "silent for too long");
    }
}

}  // namespace server
