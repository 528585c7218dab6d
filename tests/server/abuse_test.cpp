// The stand-in server under abuse: links that hold slots and give nothing, a process out of descriptors, strangers that
// make it hold memory, a flood that must not starve a quiet player, bodies and password hashes that would fill its
// memory, clients that never read, forged battle results and task progress, and texts meant to mislead other players.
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
#include "game/protocol/chapter.h"
#include "game/protocol/mail.h"
#include "game/protocol/task.h"
#include "server/core/descriptor_limit.h"
#include "server/core/game_server.h"
#include "server/rules/prompts.h"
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

// Lifts this process's soft limit of descriptors towards `wanted`, as far as the hard limit lets it, for as long as
// it lives. A desktop login session starts with a soft limit of 1024, less than a case that opens every link the
// server holds, and whose server ends of them live in the same process, needs.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t wanted) {
        getrlimit(RLIMIT_NOFILE, &original_);
        raiseDescriptorLimit(wanted);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &original_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

    static rlim_t current() {
        rlimit now{};
        getrlimit(RLIMIT_NOFILE, &now);
        return now.rlim_cur;
    }

private:
    rlimit original_{};
};

class Abuse : public ServerTest {
protected:
    bool alive(GameClient& client) {
        client.send(10001);
        return client.receive(10002).has_value();
    }

    // The gateway login of a channel account, which costs no password hash.
    GatewayLogin channelLogin(const std::string& user) {
        const Reply reply = gateway("QVPlayerLogin.qst?openid=" + user + "&openkey=" + proof(user) + "&channelid=11001&version=10001");
        EXPECT_EQ(reply.json["ret"].asInt(), 0) << reply.body;
        return {reply.json["accountid"].asInt(), reply.json["token"].asString(), reply.json["sessionid"].asString(),
                reply.json};
    }

    // Another server over the same state, with these options.
    void restartWith(const Options& options) {
        server.reset();
        server = std::make_unique<Server>(options);
        ASSERT_FALSE(server->start());
    }

    // The milliseconds a newcomer's gateway login takes; a refused one fails the test.
    double timedLogin() {
        const auto asked = std::chrono::steady_clock::now();
        const Reply login = gateway("QVPlayerLogin.qst?openid=newcomer&openkey=" + proof("newcomer") + "&channelid=1");
        EXPECT_EQ(login.json["ret"].asInt(), 0) << login.body;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    }

    // A logged-in link of a channel account.
    std::unique_ptr<GameClient> loggedIn(const std::string& user) {
        auto client = std::make_unique<GameClient>(server->gamePort());
        EXPECT_EQ(gameLogin(*client, channelLogin(user)), 1);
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

// A server started from a login session's soft limit of descriptors raises its own, so that it can hold every link
// it allows; under 1024 it ran out of descriptors before it reached its own limit of links.
TEST_F(Abuse, AServerStartedUnderASmallDescriptorLimitRaisesItsOwn) {
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    const rlim_t needed = GameServer::kMostLinks + HttpLimits{}.headlessLinks;
    if (original.rlim_max != RLIM_INFINITY && original.rlim_max <= needed) GTEST_SKIP() << "the hard limit is too low";
    rlimit small = original;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    TempFolder own;
    Server started(testOptions(own.path()));
    ASSERT_FALSE(started.start());
    rlimit now{};
    getrlimit(RLIMIT_NOFILE, &now);
    started.stop();
    setrlimit(RLIMIT_NOFILE, &original);
    EXPECT_GT(now.rlim_cur, needed);
}

// Silent links beyond the share of those that may wait for a login put the oldest of them off; a real client still
// gets in and plays.
TEST_F(Abuse, SilentLinksCannotLockPlayersOut) {
    // Each client's socket and the descriptors of its own event loop, the server's ends of the links it keeps, and
    // room for the rest of the process.
    const rlim_t needed = 4 * (GameServer::kMostLinks + 6) + GameServer::kMostUnloggedLinks + 256;
    const DescriptorLimit limit(needed);
    ASSERT_GE(DescriptorLimit::current(), needed) << "descriptors allowed by the hard limit; the case needs more";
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

// Raw links to the HTTP side, each from the loopback address given for it (every 127.x.y.z is this machine), with
// `start` sent on each. They are opened all at once, as a crowd opens them.
std::vector<int> httpLinks(const std::vector<std::string>& from, std::uint16_t port,
                           std::string_view start =
                               "GET /GameLoginGateway/Notice.qst?version=10001 HTTP/1.1\r\nX-Slow: ") {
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
    for (const int link : links) {
        pollfd entry{link, POLLOUT, 0};
        if (::poll(&entry, 1, 10'000) != 1) ADD_FAILURE() << "a link did not open";
        ::send(link, start.data(), start.size(), MSG_NOSIGNAL);
    }
    return links;
}

// `count` loopback addresses of their own, from 127.`block`.0.1 on.
std::vector<std::string> addresses(int block, int count) {
    std::vector<std::string> from;
    for (int i = 0; i < count; ++i) from.push_back(fmt::format("127.{}.{}.{}", block, i / 250, i % 250 + 1));
    return from;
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
    Options options = testOptions(state.path());
    options.http.requestDeadline = 3s;
    ASSERT_NO_FATAL_FAILURE(restartWith(options));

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
        loginMs.push_back(timedLogin());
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


// A request's answer on a raw link: its status line, or empty when none came in the time.
std::string statusOf(int link, std::chrono::milliseconds within) {
    const auto got = closedWith(link, within);
    ::close(link);
    return got ? got->substr(0, got->find("\r\n")) : std::string();
}

// A body is refused before it is read: a POST that announces 256 MiB has its 413 without sending a byte of it, and
// a crowd that pushes bodies of 8 MB as fast as it can leaves the server's memory where it was.
TEST_F(Abuse, ABodyIsRefusedBeforeItIsRead) {
    const auto asked = std::chrono::steady_clock::now();
    const int huge = httpLinks({"127.0.3.1"}, httpPort(),
                               "POST /GameLoginGateway/Notice.qst HTTP/1.1\r\nContent-Length: 268435456\r\n\r\n")
                         .front();
    EXPECT_EQ(statusOf(huge, 2s), "HTTP/1.1 413 Payload Too Large");
    const double refusedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    RecordProperty("refused_us", static_cast<int>(refusedMs * 1000));
    EXPECT_LT(refusedMs, 1000.0);

#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
    const long baseline = statusKb("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
    std::vector<std::string> crowd;
    for (const auto& address : addresses(3, 10)) crowd.insert(crowd.end(), 8, address);
    const std::vector<int> links = httpLinks(
        crowd, httpPort(), "POST /GameLoginGateway/Notice.qst HTTP/1.1\r\nContent-Length: 8000000\r\n\r\n");
    const std::string block(64 << 10, 'x');
    for (int round = 0; round < 125; ++round) {
        for (const int link : links) ::send(link, block.data(), block.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    // Each is closed unread: what the crowd sent past the head resets the link.
    std::size_t closed = 0;
    for (const int link : links) {
        closed += closedWith(link, 2s) ? 1 : 0;
        ::close(link);
    }
    const long peak = statusKb("VmHWM") - baseline;
    RecordProperty("peak_kb", static_cast<int>(peak));
    EXPECT_EQ(closed, links.size());
    EXPECT_LT(peak, 16 * 1024) << "kB at the peak";
#endif
    EXPECT_EQ(gateway("Notice.qst?version=10001").json["ret"].asInt(), 0);
}

// Wrong passwords at once from a few addresses hash a few at a time, are slowed per address and per account, and an
// honest login beside them is answered at once; a registration past its address's limit costs no hash.
TEST_F(Abuse, WrongPasswordsNeitherFillMemoryNorHoldAnHonestLogin) {
    registerAndLogIn("honest");
    registerAndLogIn("victim");
    // One login alone, to weigh a hash on this machine as loaded as it is now.
    const auto alone = std::chrono::steady_clock::now();
    logIn("honest");
    const double aloneMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - alone).count();
    const long baseline = statusKb("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
    const HashCounts before = hashCounts();
    // 200 at once, from four addresses, at one account and at names nobody has; an address past its share of links
    // is turned away before it is read.
    std::vector<std::string> from;
    std::vector<int> links;
    for (int i = 0; i < 200; ++i) {
        const std::string name = i % 2 == 0 ? "victim" : fmt::format("nobody{}", i);
        const std::string request = fmt::format(
            "GET /GameLoginGateway/PlayerLogin.qst?loginname={}&password=wrong{}&channelid=11001&version=10001 "
            "HTTP/1.1\r\nHost: x\r\n\r\n",
            name, i);
        links.push_back(httpLinks({fmt::format("127.0.4.{}", i % 4 + 1)}, httpPort(), request).front());
    }
    const auto asked = std::chrono::steady_clock::now();
    Reply honest;
    // A login refused as busy is asked again, as the client's next tap would.
    while (std::chrono::steady_clock::now() - asked < 5s) {
        honest = get(httpPort(), "/GameLoginGateway/PlayerLogin.qst?loginname=honest&password=secret1&channelid=11001"
                                 "&version=10001");
        if (honest.status != 503) break;
    }
    const double honestMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    std::map<std::string, int> answers;
    for (const int link : links) ++answers[statusOf(link, 10s)];
    const long peak = statusKb("VmHWM") - baseline;
    const HashCounts after = hashCounts();
    RecordProperty("honest_login_us", static_cast<int>(honestMs * 1000));
    RecordProperty("peak_kb", static_cast<int>(peak));
    RecordProperty("hashes", static_cast<int>(after.started - before.started));
    std::printf("200 wrong logins: honest login %.0f ms, peak %ld kB, %zu hashes, %d refused busy\n", honestMs, peak,
                after.started - before.started, answers["HTTP/1.1 503 Service Unavailable"]);
    for (const auto& [status, count] : answers) std::printf("  %d: %s\n", count, status.c_str());
    EXPECT_EQ(honest.json["ret"].asInt(), 0) << honest.body;
    // Under a second, or on a machine too loaded for that, no longer than the hashes ahead of it in the queue take.
    const double ahead = static_cast<double>(kHashesAtOnce + kHashesWaiting) / kHashesAtOnce + 1;
    EXPECT_LT(honestMs, std::max(1000.0, ahead * aloneMs)) << "ms, where one login alone takes " << aloneMs;
    EXPECT_LE(after.mostAtOnce, kHashesAtOnce);
    EXPECT_LE(after.started - before.started, 4 * static_cast<std::size_t>(LoginThrottle::kFreeTries) + 1);
#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBC__)
    EXPECT_LT(peak, 300 * 1024) << "kB at the peak";
#endif
    EXPECT_EQ(answers["HTTP/1.1 200 OK"] + answers["HTTP/1.1 503 Service Unavailable"], 200);

    // Slowed: past a few wrong passwords at the account (those refused as busy were never tried), the next try waits,
    // even with the right password, and costs no hash.
    for (int i = 0; i < LoginThrottle::kFreeTries; ++i) {
        if (gateway("PlayerLogin.qst?loginname=victim&password=wrong&channelid=11001").status == 503) --i;
    }
    const HashCounts slowed = hashCounts();
    EXPECT_NE(gateway("PlayerLogin.qst?loginname=victim&password=secret1&channelid=11001").json["ret"].asInt(), 0);
    EXPECT_EQ(hashCounts().started, slowed.started) << "even the right password waits";
    // The wait runs out: the right password opens the account again.
    server->moveClock(std::chrono::milliseconds(LoginThrottle::kLongestWaitMs));
    EXPECT_EQ(gateway("PlayerLogin.qst?loginname=victim&password=secret1&channelid=11001").json["ret"].asInt(), 0);

    // A registration past the address's limit is refused before its hash.
    server->storage().setSetting(Accounts::kAccountsPerAddressKey, "0");
    const HashCounts registering = hashCounts();
    EXPECT_NE(gateway("PlayerRegister.qst?deviceid=d2&channelid=11001&loginname=another&password=secret1")
                  .json["ret"]
                  .asInt(),
              0);
    EXPECT_EQ(hashCounts().started, registering.started);
}

// Slow links from many addresses hold no worker: only a whole request takes one. The links still without a whole
// request are bounded in all, the oldest put off for a new one, and a login beside them is answered at once.
TEST_F(Abuse, SlowLinksFromManyAddressesHoldNoWorker) {
    Options options = testOptions(state.path());
    options.http.workers = 16;
    options.http.headlessLinks = 200;
    ASSERT_NO_FATAL_FAILURE(restartWith(options));
    std::vector<std::string> from;
    for (const auto& address : addresses(5, 20)) from.insert(from.end(), 15, address);
    const std::vector<int> slow = httpLinks(from, httpPort());
    std::vector<double> loginMs;
    for (int i = 0; i < 6; ++i) {
        for (const int link : slow) ::send(link, "x", 1, MSG_NOSIGNAL);
        loginMs.push_back(timedLogin());
        std::this_thread::sleep_for(100ms);
    }
    const double slowest = *std::max_element(loginMs.begin(), loginMs.end());
    RecordProperty("slowest_login_us", static_cast<int>(slowest * 1000));
    EXPECT_LT(slowest, 1000.0) << "ms for a login beside " << slow.size() << " slow links";
    // The first hundred were put off for the later ones; the last ones are still waiting for their request.
    EXPECT_TRUE(closedWith(slow.front(), 1s));
    EXPECT_FALSE(closedWith(slow.back(), 100ms));
    for (const int link : slow) ::close(link);
}

// The whole flood, too long for every run: 3,000 slow links from 200 addresses, each opened again as soon as it is
// closed, beside a login every half second. Run it with
// --gtest_also_run_disabled_tests --gtest_filter='*LoginUnderThreeThousandSlowLinks*'.
TEST_F(Abuse, DISABLED_LoginUnderThreeThousandSlowLinks) {
    std::vector<std::string> from;
    for (const auto& address : addresses(6, 200)) from.insert(from.end(), 15, address);
    std::vector<int> slow = httpLinks(from, httpPort());
    std::vector<double> loginMs;
    std::size_t reopened = 0;
    const auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < 20s) {
        for (std::size_t i = 0; i < slow.size(); ++i) {
            char byte = 0;
            const bool closed = ::recv(slow[i], &byte, 1, MSG_DONTWAIT) == 0;
            if (!closed && ::send(slow[i], "x", 1, MSG_NOSIGNAL) == 1) continue;
            ::close(slow[i]);
            slow[i] = httpLinks({from[i]}, httpPort()).front();
            ++reopened;
        }
        loginMs.push_back(timedLogin());
        std::this_thread::sleep_for(500ms);
    }
    std::sort(loginMs.begin(), loginMs.end());
    std::printf("%zu slow links, %zu opened again: %zu logins, median %.1f ms, slowest %.1f ms\n", slow.size(),
                reopened, loginMs.size(), loginMs[loginMs.size() / 2], loginMs.back());
    EXPECT_LT(loginMs.back(), 1000.0);
    for (const int link : slow) ::close(link);
}

// Clients that ask and never read hold little of the server's memory: a link's requests wait while its answers do,
// and a quiet player's heartbeat is answered as before.
TEST_F(Abuse, ClientsThatNeverReadHoldLittle) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#endif
    // Fifty comments of forty wide characters make a long list to ask for.
    auto writer = enterAs("writer", "Writer");
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "\xF0\x9F\x8C\x99";
    for (int i = 0; i < 50; ++i) {
        server->moveClock(1min);
        Packets::CGComment post;
        post.followerId = 10001;
        post.text = wide;
        writer->sendRaw(frameOf(post));
        ASSERT_TRUE(alive(*writer));
    }
    Packets::CGCommentList ask;
    ask.followerId = 10001;
    const auto list = ServerTest::ask<Packets::GCCommentList>(*writer, ask);
    ASSERT_EQ(list.comments.size(), 50u);
    auto quiet = loggedIn("quiet");
    std::vector<std::unique_ptr<GameClient>> deaf;
    for (int i = 0; i < 40; ++i) {
        deaf.push_back(std::make_unique<GameClient>(gamePort()));
        createRole(*deaf.back(), channelLogin(fmt::format("deaf{}", i)), fmt::format("Deaf{:02}", i));
    }
    const long baseline = statusKb("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";
    Bytes asks;
    for (int i = 0; i < 1'000; ++i) {
        const Bytes one = frameOf(ask);
        asks.insert(asks.end(), one.begin(), one.end());
    }
    for (auto& client : deaf) client->sendRaw(asks);
    std::vector<double> beats;
    for (int i = 0; i < 60; ++i) {
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_TRUE(alive(*quiet));
        beats.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
        std::this_thread::sleep_for(50ms);
    }
    const long peak = statusKb("VmHWM") - baseline;
    std::sort(beats.begin(), beats.end());
    RecordProperty("peak_kb", static_cast<int>(peak));
    RecordProperty("p95_beat_us", static_cast<int>(percentile(beats, 0.95) * 1000));
    std::printf("40 clients that never read: peak %ld kB, heartbeat median %.2f ms, p95 %.2f ms\n", peak,
                percentile(beats, 0.5), percentile(beats, 0.95));
    EXPECT_LT(peak, 32 * 1024) << "kB at the peak";
    EXPECT_LT(percentile(beats, 0.95), 100.0 * kSlowdown);
    deaf.clear();
    for (int i = 0; i < 300 && server->linkCount() > 2; ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(1500ms);  // the server gives memory back on its next second
    EXPECT_LT(statusKb("VmRSS") - baseline, 16 * 1024) << "kB kept";
}

// A role that joined a battle a moment ago cannot report having fought it for an hour, nor for no time at all; a
// fight that took as long as the time since the join stands.
TEST_F(Abuse, ABattleWonFasterThanItCouldBeFoughtIsRefused) {
    const GatewayLogin login = channelLogin("forger");
    GameClient client(gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Forger"));
    LineupStrength lineup;
    lineup.read(decoded<Packets::GCRankSListArray>(client.receive(Packets::ID_GC_RANK_S_LIST_ARRAY)));
    const auto verdict = [&](std::int32_t seconds, std::chrono::seconds played) {
        Packets::CGChapterJoin join;
        join.chapterLine = 301;
        join.chapterId = 600001;
        const std::string key = ServerTest::ask<Packets::GCChapterJoin>(client, join).publicKey;
        server->moveClock(played);
        Packets::CGChapterEnd end;
        end.result = 1;
        end.fightTime = seconds;
        end.heroesLeft = 4;
        end.digest = digestOf(key, 1, seconds, lineup.strength);
        return ServerTest::ask<Packets::GCChapterEnd>(client, end).verdict;
    };
    EXPECT_EQ(verdict(3'600, 0s), Prompt::kResultRejected) << "an hour's fight sent at once";
    EXPECT_EQ(verdict(0, 0s), Prompt::kResultRejected) << "a fight of no time";
    EXPECT_EQ(verdict(60, 60s), Packets::VERDICT_WON);
}

// Task progress the server can count itself is its own: a role that holds no ore cannot claim a task of ore held by
// saying it holds it.
TEST_F(Abuse, ATaskOfGoodsHeldIsCountedFromTheBag) {
    auto client = enterAs("idler", "Idlers");
    const std::int64_t role = *server->findRole("Idlers");
    ASSERT_TRUE(server->grantGoods(role, 320002, -7));  // the starting kit's ore
    Packets::CGTaskSchedule report;
    report.taskId = 7200013;  // hold five iron ore
    report.target = "320002*5";
    report.digest = UtilMd5::hex(fmt::format("{}{}", report.taskId, kTaskSigningText));
    EXPECT_EQ(ServerTest::ask<Packets::GCTaskSchedule>(*client, report).taskId, 7200013);
    Packets::CGTaskReward claim;
    claim.taskId = 7200013;
    client->sendRaw(frameOf(claim));
    EXPECT_EQ(refusal(*client), Prompt::kTaskNotDone);
}

// Texts that other players see hold nothing that disguises them, checked the same way for role names and comments,
// and one role cannot fill a hero's comments alone.
TEST_F(Abuse, TextsOthersSeeAreCheckedAlikeAndCommentsPaced) {
    const GatewayLogin login = channelLogin("masker");
    GameClient client(gamePort());
    ASSERT_EQ(gameLogin(client, login), 1);
    const std::string_view disguised[] = {
        "Ab\xE2\x80\xAE" "cdef",   // a right-to-left override
        "Ab\xE2\x80\x8B" "cdef",   // a zero-width space
        "Abcd\xC2\x85" "ef",       // a C1 control
        "Abc\xE0\x80\xAF" "def",   // an overlong form
        "Abc\xED\xA0\x80" "def",   // a surrogate
        "Abc\xF4\x90\x80\x80" "d", // past U+10FFFF
    };
    for (const std::string_view name : disguised) {
        client.send(Packets::ID_CG_CREATE_ROLE, Writer().i32(10001).str(std::string(name)).i32(10001));
        EXPECT_EQ(decoded<Packets::GCCreateRole>(client.receive(Packets::GCCreateRole::kId)).result,
                  Prompt::kNameBadCharacters);
    }
    client.send(Packets::ID_CG_CREATE_ROLE, Writer().i32(10001).str("Masker").i32(10001));
    ASSERT_EQ(decoded<Packets::GCCreateRole>(client.receive(Packets::GCCreateRole::kId)).result, 0);
    client.receive(Packets::ID_GC_RANK_S_LIST_ARRAY);

    Packets::CGComment post;
    post.followerId = 10001;
    for (const std::string_view text : disguised) {
        post.text = std::string(text);
        client.sendRaw(frameOf(post));
        EXPECT_EQ(refusal(client), Prompt::kCommentLength);
    }
    // A hundred at once: a few go in, the rest wait their turn.
    for (int i = 0; i < 100; ++i) {
        post.text = fmt::format("comment {}", i);
        client.sendRaw(frameOf(post));
    }
    Packets::CGCommentList ask;
    ask.followerId = 10001;
    const auto list = ServerTest::ask<Packets::GCCommentList>(client, ask);
    EXPECT_EQ(list.comments.size(), 3u);
    server->moveClock(1min);
    post.text = "later";
    client.sendRaw(frameOf(post));
    EXPECT_EQ(ServerTest::ask<Packets::GCCommentList>(client, ask).comments.size(), 4u);
}

}  // namespace
}  // namespace server::testing
