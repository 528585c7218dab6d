/*
 * Runs the HTTP client against a real loopback server and checks when, on which thread and with
 * what result its answers arrive. A callback does not run when its request finishes but is posted,
 * so a test first waits on PendingWork and then calls MainThread::runPosted before it reads its
 * answers. Each test has its own server and client and gathers responses in a local vector that
 * the callbacks capture by reference.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/base/main_thread.h"
#include "engine/http/http_client.h"
#include "tests/support/log_capture.h"

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// A real server on a free port of the loopback interface.
class LocalServer {
public:
    // Binding comes before the thread starts, so port has its final value when the constructor
    // returns and url can be used at once.
    LocalServer() {
        server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("q") + "|" + request.get_header_value("X-Tag"), "text/plain");
        });
        server.Post("/post", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_content("got " + request.body, "text/plain");
        });
        // The delay lies between the read timeouts used below: 100 ms and 150 ms run out before
        // the answer, 5 s does not.
        server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(600ms);
            response.set_content("late", "text/plain");
        });
        // The first URL is plain HTTP and the forbidden scheme appears only in the redirect, so
        // checking just the requested URL would not catch it.
        server.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    // stop makes listen_after_bind return, which lets join finish. A std::thread that is still
    // joinable when destroyed ends the program.
    ~LocalServer() {
        server.stop();
        thread.join();
    }

    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Waits for the client's worker, then runs what it posted, as a host with a virtual clock does between frames.
std::vector<HttpResponse> collectAnswers(std::vector<HttpResponse>& answers, std::size_t count) {
    // After 10 s the loop gives up with whatever has arrived, so callers check the count before
    // they index the answers.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (answers.size() < count && std::chrono::steady_clock::now() < deadline) {
        // Waiting in slices of 100 ms lets early answers run while slower requests are still out.
        engine::PendingWork::waitUntilIdle(100ms);
        engine::MainThread::runPosted();
    }
    return answers;
}

}  // namespace

TEST(HttpClient, AnswersComeBackOnTheRenderingThreadOnlyWhenPostedWorkRuns) {
    LocalServer server;
    HttpClient client;
    std::vector<HttpResponse> answers;
    const auto renderingThread = std::this_thread::get_id();
    // No lock is needed around the vector, because callbacks run inside runPosted on the thread
    // that calls it.
    auto keep = [&](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), renderingThread);
        answers.push_back(response);
    };

    HttpRequest get;
    get.url = server.url("/echo?q=a%20b");
    get.headers = {{"X-Tag", "seven"}};
    get.tag = "echo";
    client.send(get, keep);
    HttpRequest post;
    post.method = HttpRequest::Method::Post;
    post.url = server.url("/post");
    // The length is given because a plain literal would end at the zero byte: 5 + 1 + 6 = 12 bytes
    // here, and 16 in the reply with "got " in front.
    post.body = std::string("bytes\0inside", 12);
    post.tag = "post";
    client.send(post, keep);
    HttpRequest missing;
    missing.url = server.url("/nothing-here");
    client.send(missing, keep);

    // Idle means the requests are finished, not that their callbacks have run: the vector stays
    // empty until runPosted.
    ASSERT_TRUE(engine::PendingWork::waitUntilIdle(10s));
    EXPECT_TRUE(answers.empty());
    engine::MainThread::runPosted();
    ASSERT_EQ(answers.size(), 3u);
    // The three requests may finish in any order, so sorting by code (200, 201, 404) gives each a
    // known index.
    std::sort(answers.begin(), answers.end(), [](auto& a, auto& b) { return a.code < b.code; });
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_EQ(answers[0].code, 200);
    EXPECT_EQ(answers[0].tag, "echo");
    EXPECT_EQ(answers[0].body, "a b|seven");
    EXPECT_TRUE(answers[1].succeeded);
    EXPECT_EQ(answers[1].code, 201);
    EXPECT_EQ(answers[1].body, std::string("got bytes\0inside", 16));
    // An error status still counts as a failure, yet it keeps its code, unlike a timeout, which
    // reports 0.
    EXPECT_FALSE(answers[2].succeeded);
    EXPECT_EQ(answers[2].code, 404);
    EXPECT_FALSE(answers[2].error.empty());
}

TEST(HttpClient, ASlowRequestHoldsBackNoOtherAndTimesOut) {
    LocalServer server;
    HttpClient client;
    std::vector<HttpResponse> answers;
    auto keep = [&](const HttpResponse& response) { answers.push_back(response); };

    HttpRequest impatient;
    impatient.url = server.url("/slow");
    impatient.tag = "impatient";
    impatient.readTimeout = 150ms;
    // The copy shares the URL, so only the timeout decides which of the two fails.
    HttpRequest patient = impatient;
    patient.tag = "patient";
    patient.readTimeout = 5s;
    HttpRequest quick;
    quick.url = server.url("/echo?q=quick");
    quick.tag = "quick";

    const auto start = std::chrono::steady_clock::now();
    // The slowest request goes first. If requests ran one after another, "quick" could not be the
    // first answer.
    client.send(patient, keep);
    client.send(impatient, keep);
    client.send(quick, keep);
    EXPECT_FALSE(engine::PendingWork::waitUntilIdle(50ms));
    collectAnswers(answers, 3);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].tag, "quick");
    EXPECT_EQ(answers[1].tag, "impatient");
    EXPECT_FALSE(answers[1].succeeded);
    EXPECT_EQ(answers[1].code, 0);
    EXPECT_FALSE(answers[1].error.empty());
    EXPECT_EQ(answers[2].tag, "patient");
    EXPECT_EQ(answers[2].body, "late");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);

    // Again over a connection kept from before.
    answers.clear();
    // The timeout must hold on a reused connection too. The limit of 500 ms is below the server's
    // 600 ms, so waiting for the late answer would fail here.
    const auto reused = std::chrono::steady_clock::now();
    client.send(impatient, keep);
    collectAnswers(answers, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_LT(std::chrono::steady_clock::now() - reused, 500ms);
}

TEST(HttpClient, OnlyHttpAndHttpsAreFetched) {
    LocalServer server;
    HttpClient client;
    std::vector<HttpResponse> answers;
    // Binding with port 0 lets the system pick a free port, getsockname reads which one, and ntohs
    // turns it into host byte order for the URL.
    const int closedPort = [] {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);  // nothing listens there now
        return ntohs(address.sin_port);
    }();
    for (const std::string& url :
         {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x"), std::string("gopher://127.0.0.1/"),
          server.url("/elsewhere"), fmt::format("http://127.0.0.1:{}/", closedPort)}) {
        HttpRequest request;
        request.url = url;
        request.tag = url;
        client.send(request, [&](const HttpResponse& response) { answers.push_back(response); });
    }
    collectAnswers(answers, 5);
    ASSERT_EQ(answers.size(), 5u);
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.tag);
        EXPECT_FALSE(answer.succeeded);
        EXPECT_TRUE(answer.body.empty());
        EXPECT_FALSE(answer.error.empty());
    }
}

// The answers live outside the inner block because the callback runs after the client is gone.
TEST(HttpClient, RequestsStillOutWhenTheClientStopsAreAnsweredAsFailed) {
    LocalServer server;
    std::vector<HttpResponse> answers;
    {
        HttpClient client;
        HttpRequest request;
        request.url = server.url("/slow");
        client.send(request, [&](const HttpResponse& response) { answers.push_back(response); });
        // Gives the request time to reach the server, while its answer is still about 500 ms away.
        std::this_thread::sleep_for(100ms);
    }
    // A wait of 0 ms succeeds only if destroying the client left nothing pending; the failed
    // answer is already posted by then.
    EXPECT_TRUE(engine::PendingWork::waitUntilIdle(0ms));
    engine::MainThread::runPosted();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeeded);
}

TEST(HttpClient, AFailureIsLoggedWithoutTheQueryThatMayHoldAPassword) {
    LocalServer server;
    HttpClient client;
    std::vector<HttpResponse> answers;
    HttpRequest login;
    login.url = server.url("/slow?user=ann&password=hunter2");
    login.readTimeout = 100ms;
    LogCapture log;
    client.send(login, [&](const HttpResponse& response) { answers.push_back(response); });
    collectAnswers(answers, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeeded);
    // With no lines the loop below would pass without checking anything, and back() would be
    // undefined.
    ASSERT_FALSE(log.lines.empty());
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    EXPECT_NE(log.lines.back().find("/slow"), std::string::npos);
}
