// The HTTP side's listener: the library's server with links that cannot hold it. One thread reads every link's
// request until it is whole, within a deadline and a few KiB, and only a whole request takes a worker to answer it.
// One address holds a few links at most, and the links still without a whole request are bounded in all. A link
// carries one request: kept open between requests, it would hold a place, and stopping would wait for it.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/core/http_limits.h"
#include "server/core/memory_trim.h"

namespace server {

// Workers that the queue starts only when every started one is busy, up to a bound.
class GrowingPool : public httplib::TaskQueue {
public:
    explicit GrowingPool(std::size_t bound) : bound_(bound) {}
    ~GrowingPool() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;
    std::size_t started();

private:
    void work();

    std::size_t bound_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

class HttpFront : public httplib::Server {
public:
    explicit HttpFront(HttpLimits limits);
    ~HttpFront() override;

    // Reads one request from the stream and answers it there, as a link's request is answered; for tests of the
    // handlers without a socket.
    bool answer(httplib::Stream& stream);

    // Binds to the address and the port (0: any free one), with room for a crowd of links waiting to be taken in; the
    // port, or nothing.
    std::optional<std::uint16_t> bindTo(const std::string& address, std::uint16_t port);

    // Links held now by the address.
    std::size_t linksOf(const std::string& address);

private:
    using Clock = std::chrono::steady_clock;

    // A link whose request is still coming.
    struct Coming {
        int socket = -1;
        std::string address;
        Clock::time_point deadline;
        std::string bytes;
    };

    // The library's worker hands the link to the reader at once.
    bool process_and_close_socket(socket_t socket) override;
    void readRequests();
    void take(int socket);
    void readFrom(std::uint64_t order);
    // Closes a link that is not answered by a worker, with the few bytes of a refusal when there is one.
    void drop(std::uint64_t order, std::string_view refusal = {});
    void serve(Coming link);
    bool admit(const std::string& address);
    void release(const std::string& address);

    HttpLimits limits_;
    std::mutex linksMutex_;
    std::map<std::string, std::size_t> links_;

    int listening_ = -1;
    int poller_ = -1;
    int wake_ = -1;
    std::atomic<bool> stopping_ = false;
    std::mutex incomingMutex_;
    std::vector<int> incoming_;
    std::uint64_t nextOrder_ = 1;
    std::map<std::uint64_t, Coming> coming_;  // by the order they came in, the oldest first
    MemoryTrim trim_;
    GrowingPool answering_;
    std::thread reader_;
};

}  // namespace server
