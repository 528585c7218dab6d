// A stand-in server on free loopback ports over a temporary state folder, and plain clients of its HTTP and TCP sides.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>

#include <asio.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/protocol/hero.h"
#include "game/protocol/lineup.h"
#include "game/protocol/login.h"
#include "game/protocol/system.h"
#include "game/protocol/wire.h"
#include "server/core/accounts.h"
#include "server/core/channel_proof.h"
#include "server/core/rules.h"
#include "server/core/server.h"
#include "server/core/storage.h"
#include "server/core/wire.h"
#include "tests/server/signed_results.h"
#include "tests/support/folders.h"

namespace server::testing {

using namespace std::chrono_literals;

struct Reply {
    int status = 0;
    std::string body;
    Json::Value json;
};

inline Reply get(std::uint16_t port, const std::string& path, const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5s);
    client.set_read_timeout(5s);
    Reply reply;
    if (auto response = client.Get(path, headers)) {
        reply.status = response->status;
        reply.body = response->body;
        Json::Reader().parse(reply.body, reply.json);
    }
    return reply;
}

// A game client that speaks frames and waits for answers with a deadline.
class GameClient {
public:
    explicit GameClient(std::uint16_t port) : socket_(io_) {
        socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    }

    void sendRaw(const Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    std::uint16_t localPort() const { return socket_.local_endpoint().port(); }
    void send(std::int32_t id, const Writer& body = Writer()) { sendRaw(frame(id, body.bytes())); }

    // The next frame, or nothing when none comes in time or the server closed the link.
    std::optional<Frame> receive(std::chrono::milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            if (auto next = cutter_.next()) return next;
            if (closed_ || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            std::array<std::uint8_t, 4096> buffer{};
            bool done = false;
            socket_.async_read_some(asio::buffer(buffer), [&](const asio::error_code& error, std::size_t count) {
                done = true;
                if (error == asio::error::operation_aborted) return;
                if (error) {
                    closed_ = true;
                    return;
                }
                cutter_.feed(std::span(buffer).first(count));
            });
            io_.restart();
            io_.run_until(deadline);
            if (!done) {
                socket_.cancel();
                io_.restart();
                io_.run();
                return cutter_.next();
            }
        }
    }

    // The next frame with this id, skipping others; nothing when it does not come.
    std::optional<Frame> receive(std::int32_t id, std::chrono::milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            auto next = receive(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
            if (!next) return std::nullopt;
            if (next->id == id) return next;
        }
        return std::nullopt;
    }

    // True when the server has closed the link within the time, reading and dropping whatever came before.
    bool closedByServer(std::chrono::milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!closed_ && std::chrono::steady_clock::now() < deadline) {
            receive(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
        }
        return closed_;
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    FrameCutter cutter_;
    bool closed_ = false;
};

// A frame's body as a message of the protocol; fails the test when it does not fit.
template <class M>
M decoded(const std::optional<Frame>& frame) {
    M message;
    EXPECT_TRUE(frame.has_value()) << "no " << Packets::typeName<M>();
    if (frame) {
        EXPECT_EQ(frame->id, M::kId);
        EXPECT_TRUE(Wire::decode(frame->body, message)) << Packets::typeName<M>() << " does not decode";
    }
    return message;
}

// The main line-up's strength as the client sums it to sign a battle's result: each member's six base attributes
// and their treasure bonuses, kept up to date as the server pushes heroes that rose.
struct LineupStrength {
    std::int64_t strength = 0;
    std::map<std::int32_t, std::int64_t> heroStrength;  // of each member of the main line-up

    // The line-ups: the sums start over from the main one.
    void read(const Packets::GCRankSListArray& lineups) {
        strength = 0;
        heroStrength.clear();
        for (const auto& team : lineups.teams) {
            if (team.type != 1) continue;
            for (const auto& m : team.members) {
                const std::int64_t sum = std::int64_t{m.strength} + m.ornamentStrength + m.intelligence +
                                         m.ornamentIntelligence + m.agility + m.ornamentAgility + m.stamina +
                                         m.ornamentStamina + m.maxHp + m.ornamentHp + m.maxMp + m.ornamentMp;
                heroStrength[m.followerId] = sum;
                strength += sum;
            }
        }
    }
    // A hero's new values; false, changing nothing, for a hero outside the main line-up.
    bool read(const Packets::GCFollowerList& hero) {
        const auto member = heroStrength.find(hero.followerId);
        if (member == heroStrength.end()) return false;
        const std::int64_t sum = std::int64_t{hero.strength} + hero.intelligence + hero.agility + hero.stamina +
                                 hero.maxHp + hero.maxMp;
        strength += sum - member->second;
        member->second = sum;
        return true;
    }
};

inline std::filesystem::path gameDatabase() {
    return contentFolder() / "high/kx5_gamedata";
}

inline Options testOptions(const std::filesystem::path& state) {
    Options options;
    options.state = state;
    options.httpPort = 0;
    options.gamePort = 0;
    options.gameData = gameDatabase();
    return options;
}

// A server in a process of its own, so that a test can kill it as abruptly as a crash would.
class ChildServer {
public:
    explicit ChildServer(const std::filesystem::path& state) {
        int ends[2];
        if (pipe(ends) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            Server own(testOptions(state));
            if (own.start()) _exit(1);
            const std::uint16_t ports[2] = {own.httpPort(), own.gamePort()};
            if (write(ends[1], ports, sizeof(ports)) != sizeof(ports)) _exit(1);
            pause();
            _exit(0);
        }
        close(ends[1]);
        if (read(ends[0], ports_, sizeof(ports_)) != static_cast<ssize_t>(sizeof(ports_))) ports_[0] = ports_[1] = 0;
        close(ends[0]);
    }
    ~ChildServer() { kill9(); }

    std::uint16_t httpPort() const { return ports_[0]; }
    std::uint16_t gamePort() const { return ports_[1]; }
    void kill9() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    std::uint16_t ports_[2] = {};
};

struct GatewayLogin {
    std::int32_t accountId = 0;
    std::string token;
    std::string sessionId;
    Json::Value reply;
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start() {
        server = std::make_unique<Server>(testOptions(state.path()));
        auto error = server->start();
        ASSERT_FALSE(error) << *error;
    }

    // Stops the server as a kill would, and starts another over the same state.
    void restart() {
        server.reset();
        start();
    }

    Reply gateway(const std::string& servletAndQuery) {
        return get(httpPort(), "/GameLoginGateway/" + servletAndQuery);
    }

    // The ports of the server in this process, or of a child server while there is one.
    std::uint16_t httpPort() const { return child ? child->httpPort() : server->httpPort(); }
    std::uint16_t gamePort() const { return child ? child->gamePort() : server->gamePort(); }

    // The stand-in publisher's proof for a channel's user, as the host's bridge gives it.
    std::string proof(const std::string& user) const { return channelProof(server->channelSecret(), user); }

    // A pay order's query for the login's account, with the login's token and session.
    static std::string payOrder(const GatewayLogin& login, const std::string& classify, std::int64_t money,
                                std::int32_t area = 1) {
        return fmt::format(
            "YeePayOrderRequestServlet.qst?accountid={}&channelid=11001&rechargeclassify={}&money={}&version=10001&"
            "areaid={}&token={}&sessionid={}",
            login.accountId, classify, money, area, login.token, login.sessionId);
    }

    GatewayLogin registerAndLogIn(const std::string& name, const std::string& password = "secret1") {
        const Reply registered = gateway(
            "PlayerRegister.qst?deviceid=d&deviceinfo=no&channelid=11001&loginname=" + name + "&password=" + password);
        EXPECT_EQ(registered.json["ret"].asInt(), 0) << registered.body;
        return logIn(name, password);
    }

    GatewayLogin logIn(const std::string& name, const std::string& password = "secret1") {
        const Reply reply =
            gateway("PlayerLogin.qst?loginname=" + name + "&password=" + password + "&channelid=11001&version=10001");
        EXPECT_EQ(reply.json["ret"].asInt(), 0) << reply.body;
        return {reply.json["accountid"].asInt(), reply.json["token"].asString(), reply.json["sessionid"].asString(),
                reply.json};
    }

    static Writer loginBody(const GatewayLogin& login, std::int32_t area = 1) {
        Writer body;
        body.str("10001")
            .i32(login.accountId)
            .str("11001")
            .str(login.token)
            .i32(area)
            .str(login.sessionId)
            .str("11001");
        return body;
    }

    // The result of a game login over a new link.
    static std::int32_t gameLogin(GameClient& client, const GatewayLogin& login, std::int32_t area = 1) {
        client.send(10011, loginBody(login, area));
        auto answer = client.receive(10012);
        if (!answer) return -1;
        Reader reader(answer->body);
        return reader.i32();
    }

    // Logs a link into the game with the account's login and creates its role, with the hero that is also its head;
    // fails when either is refused.
    static void createRole(GameClient& client, const GatewayLogin& login, const std::string& name,
                           std::int32_t hero = 10001) {
        ASSERT_EQ(gameLogin(client, login), 1);
        client.send(Packets::ID_CG_CREATE_ROLE, Writer().i32(hero).str(name).i32(hero));
        ASSERT_EQ(decoded<Packets::GCCreateRole>(client.receive(Packets::GCCreateRole::kId)).result, 0);
    }

    // A role of its own in the town, on a link of its own, past the pushes of its entry.
    std::unique_ptr<GameClient> enterAs(const std::string& account, const std::string& name) {
        const GatewayLogin login = registerAndLogIn(account);
        auto client = std::make_unique<GameClient>(gamePort());
        createRole(*client, login, name);
        client->receive(Packets::ID_GC_RANK_S_LIST_ARRAY);
        return client;
    }

    // Lets a fight of that many seconds go by on the server's clock since its battle opened, as a played one would;
    // a server in a child process keeps its own time, so a test of one reports fights of a few seconds.
    void fought(std::int32_t seconds) {
        if (server && !child) server->moveClock(std::chrono::seconds(seconds));
    }

    // Sends a request and waits for its answer.
    template <class Answer, class Request>
    static Answer ask(GameClient& client, const Request& request) {
        client.sendRaw(frameOf(request));
        return decoded<Answer>(client.receive(Answer::kId));
    }

    // The prompt that the next refusal shows.
    static std::int32_t refusal(GameClient& client) {
        return decoded<Packets::GCShowMsg>(client.receive(Packets::ID_GC_SHOW_MSG)).showMsgId;
    }

    TempFolder state;
    std::unique_ptr<Server> server;
    std::unique_ptr<ChildServer> child;
};

}  // namespace server::testing
