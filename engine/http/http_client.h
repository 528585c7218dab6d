// The HTTP client: requests run on a thread of their own and their answers come back on the rendering thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    // Only http and https, also for redirects.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent with Post
    // The caller's own mark, handed back with the response.
    std::string tag;
    std::chrono::milliseconds connectTimeout{15'000};
    // How long the answer may take once connected.
    std::chrono::milliseconds readTimeout{15'000};
};

struct HttpResponse {
    std::string tag;
    // The whole answer arrived and its code is 2xx.
    bool succeeded = false;
    // The HTTP status code, 0 when no answer arrived.
    long code = 0;
    std::string body;
    // Why it failed, for the log; empty on success.
    std::string error;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // The client the game shares; it stops with the process.
    static HttpClient& shared();

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Requests still out are answered as failed.
    ~HttpClient();

    // Any thread may send. `done` runs on the rendering thread (through MainThread::post), once, also for a refused
    // URL, and is destroyed there. Until the answer is posted, the request holds PendingWork.
    void send(HttpRequest request, Callback done);

    struct Transfer;

private:
    void run();

    void* multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
