// The HTTP side's listener: the library's server with links that cannot hold it. A request must arrive whole within
// a deadline, one address holds a few links at most, and workers are started as links need them, up to a bound high
// enough that a thousand slow links leave room for the next player.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/core/http_limits.h"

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

    // Reads one request from the stream and answers it there, as a link's request is answered; for tests of the
    // handlers without a socket.
    bool answer(httplib::Stream& stream);

    // Links held now by the address.
    std::size_t linksOf(const std::string& address);

private:
    bool process_and_close_socket(socket_t socket) override;
    bool admit(const std::string& address);
    void release(const std::string& address);

    HttpLimits limits_;
    std::mutex linksMutex_;
    std::map<std::string, std::size_t> links_;
};

}  // namespace server
