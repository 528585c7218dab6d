// The game server under abuse: links that hold slots and give nothing, a process out of descriptors, strangers that
// make it hold memory, and a flood that must not starve a quiet player.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/base/clock.h"
#include "server/core/game_server.h"
#include "tests/server/harness.h"
#include "tests/support/log_capture.h"

namespace server::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers slow every request down several times over.
constexpr double kSlowdown = 4;
#else
constexpr double kSlowdown = 1;
#endif

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class Abuse : public ServerTest {
protected:
    bool alive(GameClient& client) {
        client.send(10001);
        return client.receive(10002).has_value();
    }

    // A logged-in link of a channel account, whose login costs no password hash.
    std::unique_ptr<GameClient> loggedIn(const std::string& user) {
        const Reply reply = gateway("QVPlayerLogin.qst?openid=" + user + "&openkey=" + proof(user) + "&channelid=11001&version=10001");
        EXPECT_EQ(reply.json["ret"].asInt(), 0) << reply.body;
        const GatewayLogin login{reply.json["accountid"].asInt(), reply.json["token"].asString(),
                                 reply.json["sessionid"].asString(), reply.json};
        auto client = std::make_unique<GameClient>(server->gamePort());
        EXPECT_EQ(gameLogin(*client, login), 1);
        return client;
    }

    // The quiet link's heartbeat round trips, in milliseconds and sorted, while `links` logged-in links send `beats`
    // heartbeats each as fast as the server takes them; `floodMs` is how long the server took for them.
    std::vector<double> quietLatencies(int links, int beats, double& floodMs) {
        auto quiet = loggedIn("quiet");
        std::vector<std::unique_ptr<GameClient>> busy;
        for (int i = 0; i < links; ++i) busy.push_back(loggedIn("busy" + std::to_string(i)));
        Bytes flood;
        for (int i = 0; i < beats; ++i) {
            const Bytes beat = frame(10001, {});
            flood.insert(flood.end(), beat.begin(), beat.end());
        }
        const Bytes marker = frame(10003, {});
        flood.insert(flood.end(), marker.begin(), marker.end());
        std::atomic<int> done = 0;
        const auto started = std::chrono::steady_clock::now();
        std::thread writer([&] {
            for (auto& client : busy) client->sendRaw(flood);
        });
        std::thread drain([&] {
            for (auto& client : busy) {
                EXPECT_TRUE(client->receive(10004, 120s));
                ++done;
            }
        });
        // The quiet link beats on a schedule of its own, whatever the answers do, so that a stall counts for every
        // beat it holds up; fifty a second is still far below a fair share of the server.
        std::vector<double> latencies;
        std::deque<std::chrono::steady_clock::time_point> waiting;
        auto next = std::chrono::steady_clock::now();
        while (true) {
            auto now = std::chrono::steady_clock::now();
            if (done < links && now >= next) {
                quiet->send(10001);
                waiting.push_back(now);
                next += 20ms;
            }
            if (done >= links && waiting.empty()) break;
            const auto wait = done < links
                                  ? std::max(std::chrono::duration_cast<std::chrono::milliseconds>(next - now), 1ms)
                                  : std::chrono::milliseconds(5s);
            const auto answer = quiet->receive(10002, wait);
            now = std::chrono::steady_clock::now();
            if (answer && !waiting.empty()) {
                latencies.push_back(std::chrono::duration<double, std::milli>(now - waiting.front()).count());
                waiting.pop_front();
            } else if (!answer && wait >= 5s) {
                ADD_FAILURE() << waiting.size() << " beats of the quiet link unanswered";
                break;
            }
        }
        writer.join();
        drain.join();
        floodMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::sort(latencies.begin(), latencies.end());
        return latencies;
    }

    static double percentile(const std::vector<double>& sorted, double share) {
        return sorted.empty() ? 1e9
                              : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
    }
};

// Silent links beyond the share of those that may wait for a login put the oldest of them off; a real client still
// gets in and plays.
TEST_F(Abuse, SilentLinksCannotLockPlayersOut) {
    std::vector<std::unique_ptr<GameClient>> silent;
    for (std::size_t i = 0; i < GameServer::kMostLinks + 6; ++i) {
        silent.push_back(std::make_unique<GameClient>(server->gamePort()));
    }
    for (int i = 0; i < 200 && server->linkCount() > GameServer::kMostUnloggedLinks; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_LE(server->linkCount(), GameServer::kMostUnloggedLinks);
    auto player = loggedIn("arwel");
    EXPECT_TRUE(alive(*player));
    EXPECT_TRUE(silent.front()->closedByServer(1s));
    EXPECT_FALSE(silent.back()->closedByServer(0s));
}

// Bytes that never make a whole frame keep no link open, and a link must log in soon after it opens.
TEST_F(Abuse, ATrickleOfBytesKeepsNoLinkOpen) {
    auto player = loggedIn("bethan");
    GameClient trickling(server->gamePort());
    GameClient beating(server->gamePort());  // whole frames, but no login
    for (int i = 0; i < 100 && server->linkCount() < 3; ++i) std::this_thread::sleep_for(10ms);
    engine::Clock::setVirtual(engine::Clock::now());
    const auto step = std::chrono::milliseconds(GameServer::kLoginDeadlineMs / 3);
    // The start of a frame of the longest length, a byte at a time: it never comes whole.
    const Bytes longFrame = {0xC8, 0x00, 0x00, 0x00, 0x27, 0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (std::size_t i = 0; i < 4; ++i) {
        trickling.sendRaw({longFrame[i]});
        beating.send(10001);
        player->sendRaw({longFrame[i]});
        engine::Clock::advance(step);
        std::this_thread::sleep_for(1100ms);
    }
    EXPECT_TRUE(trickling.closedByServer(2s));
    EXPECT_TRUE(beating.closedByServer(2s));
    EXPECT_FALSE(player->closedByServer(0s));
    for (std::size_t i = 4; i < longFrame.size(); ++i) {
        player->sendRaw({longFrame[i]});
        engine::Clock::advance(std::chrono::milliseconds(GameServer::kIdleMs / 8));
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(player->closedByServer(3s));
    engine::Clock::setReal();
}

// Raw links to the HTTP side, each from the loopback address given for it (every 127.x.y.z is this machine), with the
// start of a request on each. They are opened all at once, as a crowd opens them.
std::vector<int> httpLinks(const std::vector<std::string>& from, std::uint16_t port) {
    std::vector<int> links;
    for (const std::string& address : from) {
        const int link = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in own{};
        own.sin_family = AF_INET;
        inet_pton(AF_INET, address.c_str(), &own.sin_addr);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (::bind(link, reinterpret_cast<sockaddr*>(&own), sizeof(own)) != 0) ADD_FAILURE() << "no link from " << address;
        ::connect(link, reinterpret_cast<sockaddr*>(&server), sizeof(server));
        links.push_back(link);
    }
    constexpr std::string_view kStart = "GET /GameLoginGateway/Notice.qst?version=10001 HTTP/1.1\r\nX-Slow: ";
    for (const int link : links) {
        pollfd entry{link, POLLOUT, 0};
        if (::poll(&entry, 1, 10'000) != 1) ADD_FAILURE() << "a link did not open";
        ::send(link, kStart.data(), kStart.size(), MSG_NOSIGNAL);
    }
    return links;
}

// What the server sends on the link within the time, up to its close: empty when it sent nothing or did not close.
std::optional<std::string> closedWith(int link, std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    std::string got;
    char buffer[512];
    while (std::chrono::steady_clock::now() < until) {
        pollfd entry{link, POLLIN, 0};
        if (::poll(&entry, 1, 50) <= 0) continue;
        const ssize_t count = ::recv(link, buffer, sizeof(buffer), 0);
        if (count <= 0) return got;
        got.append(buffer, static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

// Slow links, each a byte at a time, hold the HTTP side no longer than a request's deadline, and no address holds
// more than its share of links; a new player's login is answered at once all the while.
TEST_F(Abuse, SlowHttpLinksLeaveTheGatewayAnswering) {
    server.reset();
    Options options = testOptions(state.path());
    options.http.requestDeadline = 3s;
    server = std::make_unique<Server>(options);
    ASSERT_FALSE(server->start());

    // 300 slow links from 20 addresses, within each address's share.
    std::vector<std::string> addresses;
    for (int address = 1; address <= 20; ++address) {
        addresses.insert(addresses.end(), options.http.linksPerAddress - 1, fmt::format("127.0.1.{}", address));
    }
    const std::vector<int> slow = httpLinks(addresses, httpPort());
    const auto trickle = [&] {
        for (const int link : slow) ::send(link, "x", 1, MSG_NOSIGNAL);
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<double> loginMs;
    while (std::chrono::steady_clock::now() - start < 2s) {
        trickle();
        const auto asked = std::chrono::steady_clock::now();
        const Reply login = gateway("QVPlayerLogin.qst?openid=newcomer&openkey=" + proof("newcomer") + "&channelid=1");
        loginMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
        EXPECT_EQ(login.json["ret"].asInt(), 0) << login.body;
        std::this_thread::sleep_for(250ms);
    }
    const double slowest = *std::max_element(loginMs.begin(), loginMs.end());
    RecordProperty("slowest_login_us", static_cast<int>(slowest * 1000));
    // Well under the deadline that a held gateway would make a login wait for, with room for a machine under load.
    const double bound = std::min(1500.0 * kSlowdown, 2500.0);
    EXPECT_LT(slowest, bound) << "ms for a login beside " << slow.size() << " slow links";

    // One address more than its share: the link past it is turned away at once.
    const std::vector<int> crowd =
        httpLinks(std::vector<std::string>(options.http.linksPerAddress, "127.0.2.1"), httpPort());
    std::this_thread::sleep_for(300ms);  // for the server to take them all in
    const int past = httpLinks({"127.0.2.1"}, httpPort()).front();
    const auto refused = closedWith(past, 2s);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->starts_with("HTTP/1.1 503")) << *refused;
    EXPECT_FALSE(closedWith(crowd.front(), 200ms)) << "the links within the share stay";

    // However the bytes trickle, no request stays open past its deadline.
    for (int i = 0; i < 8; ++i) {
        trickle();
        std::this_thread::sleep_for(250ms);
    }
    std::size_t closed = 0;
    for (const int link : slow) closed += closedWith(link, 1s) ? 1 : 0;
    EXPECT_EQ(closed, slow.size());
    for (const int link : slow) ::close(link);
    for (const int link : crowd) ::close(link);
    ::close(past);
}

// Out of descriptors, the accept loop waits instead of spinning, says so once, and the open links go on.
TEST_F(Abuse, RunningOutOfDescriptorsNeitherSpinsNorStopsTheOpenLinks) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks need descriptors, which this case takes away";
#endif
    auto player = loggedIn("carys");
    // Sockets made while there are descriptors, to connect once there are none.
    std::vector<int> waiting;
    for (int i = 0; i < 8; ++i) waiting.push_back(::socket(AF_INET, SOCK_STREAM, 0));
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit none = original;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    LogCapture log;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server->gamePort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (const int socket : waiting) {
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    std::this_thread::sleep_for(300ms);
    const double before = cpuSeconds();
    std::this_thread::sleep_for(1s);
    const double spent = cpuSeconds() - before;
    EXPECT_TRUE(alive(*player));
    setrlimit(RLIMIT_NOFILE, &original);
    for (const int socket : waiting) ::close(socket);
    RecordProperty("cpu_ms_per_s", static_cast<int>(spent * 1000));
    EXPECT_LT(spent, 0.2) << "s of CPU in a second";
    const auto logged = [&log](const char* text) {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    for (int i = 0; i < 100 && logged("accepting links again") == 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(logged("cannot accept links"), 1);
    EXPECT_EQ(logged("accepting links again"), 1);
    EXPECT_TRUE(alive(*std::make_unique<GameClient>(server->gamePort())));
}

// Requests held before a login are bounded by their bytes, and what strangers made the server hold goes back.
TEST_F(Abuse, StrangersHoldLittleMemoryAndGiveItBack) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#endif
    const long baseline = statusKb("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on
    const long peakBefore = statusKb("VmHWM");
    const Bytes request = frame(10007, Bytes(51'192, 0x41));
    {
        std::vector<std::unique_ptr<GameClient>> strangers;
        for (int i = 0; i < 100; ++i) strangers.push_back(std::make_unique<GameClient>(server->gamePort()));
        for (int frames = 0; frames < 63; ++frames) {
            for (auto& stranger : strangers) {
                try {
                    stranger->sendRaw(request);
                } catch (const std::system_error&) {
                }
            }
        }
        for (int i = 0; i < 300 && server->linkCount() > 0; ++i) std::this_thread::sleep_for(10ms);
        const long held = statusKb("VmHWM") - std::max(peakBefore, baseline);
        RecordProperty("peak_kb", static_cast<int>(held));
        EXPECT_LT(held, 48 * 1024) << "kB at the peak";
    }
    for (int i = 0; i < 300 && server->linkCount() > 0; ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(1500ms);  // the server gives memory back on its next second
    const long kept = statusKb("VmRSS") - baseline;
    RecordProperty("kept_kb", static_cast<int>(kept));
    EXPECT_LT(kept, 16 * 1024) << "kB kept";
}

// A few busy links must not starve a quiet one. A starved link waits for a good part of the whole flood; on a machine
// so busy that the flood itself takes long, a twentieth of it still tells the two apart.
TEST_F(Abuse, AFloodLeavesAQuietLinkItsTurn) {
    double floodMs = 0;
    const auto latencies = quietLatencies(50, 3'000, floodMs);
    ASSERT_GE(latencies.size(), 5u);
    const double p95 = percentile(latencies, 0.95);
    RecordProperty("p95_us", static_cast<int>(p95 * 1000));
    RecordProperty("worst_us", static_cast<int>(latencies.back() * 1000));
    RecordProperty("flood_ms", static_cast<int>(floodMs));
    EXPECT_LT(p95, std::max(25.0 * kSlowdown, floodMs / 20))
        << "ms at the 95th percentile of " << latencies.size() << ", in a flood of " << floodMs << " ms";
}

// The whole flood, too long for every run: 200 links of 5,000 heartbeats each. Run it with
// --gtest_also_run_disabled_tests --gtest_filter='*QuietLinkUnderTheWholeFlood*'.
TEST_F(Abuse, DISABLED_QuietLinkUnderTheWholeFlood) {
    double floodMs = 0;
    const auto latencies = quietLatencies(200, 5'000, floodMs);
    ASSERT_GE(latencies.size(), 5u);
    const double p95 = percentile(latencies, 0.95);
    std::printf("quiet link: %zu answers over %.1f s, median %.2f ms, p95 %.2f ms, worst %.2f ms\n", latencies.size(),
                floodMs / 1000, percentile(latencies, 0.5), p95, latencies.back());
    EXPECT_LT(p95, 20.0);
}

}  // namespace
}  // namespace server::testing
