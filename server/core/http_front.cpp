#include "server/core/http_front.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for the socket to be ready for `events` until the time; false at the time, or when it was closed on us.
bool ready(int socket, short events, Clock::time_point until) {
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{socket, events, 0};
        const int result = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1'000)));
        if (result > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        if (result < 0 && errno != EINTR) return false;
    }
}

// A link whose reads all end at one deadline, however slowly the bytes come; each write has a time of its own.
class LinkStream : public httplib::Stream {
public:
    LinkStream(int socket, std::chrono::seconds writeTimeout) : socket_(socket), writeTimeout_(writeTimeout) {}

    void readUntil(Clock::time_point deadline) { deadline_ = deadline; }
    bool buffered() const { return start_ < end_; }

    bool is_readable() const override { return buffered() || ready(socket_, POLLIN, deadline_); }
    bool is_writable() const override { return ready(socket_, POLLOUT, Clock::now() + writeTimeout_); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (!buffered()) {
            if (!ready(socket_, POLLIN, deadline_)) return -1;
            const ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
            if (got <= 0) return got;
            start_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, end_ - start_);
        std::memcpy(bytes, buffer_.data() + start_, count);
        start_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!is_writable()) return -1;
        return ::send(socket_, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { name(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { name(::getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void name(int (*of)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        ip.clear();
        port = 0;
        if (of(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (address.ss_family == AF_INET) {
            sockaddr_in four{};
            std::memcpy(&four, &address, sizeof(four));
            ::inet_ntop(AF_INET, &four.sin_addr, text.data(), text.size());
            port = ntohs(four.sin_port);
        } else if (address.ss_family == AF_INET6) {
            sockaddr_in6 six{};
            std::memcpy(&six, &address, sizeof(six));
            ::inet_ntop(AF_INET6, &six.sin6_addr, text.data(), text.size());
            port = ntohs(six.sin6_port);
        }
        ip = text.data();
    }

    int socket_;
    std::chrono::seconds writeTimeout_;
    Clock::time_point deadline_;
    std::array<char, 4096> buffer_{};
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

GrowingPool::~GrowingPool() {
    shutdown();
}

void GrowingPool::enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (jobs_.size() > idle_ && threads_.size() < bound_) threads_.emplace_back([this] { work(); });
    ready_.notify_one();
}

void GrowingPool::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

std::size_t GrowingPool::started() {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void GrowingPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

HttpFront::HttpFront(HttpLimits limits) : limits_(limits) {
    new_task_queue = [bound = std::max<std::size_t>(limits.workers, 1)] { return new GrowingPool(bound); };
}

bool HttpFront::answer(httplib::Stream& stream) {
    bool closed = false;
    return process_request(stream, true, closed, nullptr);
}

std::size_t HttpFront::linksOf(const std::string& address) {
    std::lock_guard lock(linksMutex_);
    const auto found = links_.find(address);
    return found == links_.end() ? 0 : found->second;
}

bool HttpFront::admit(const std::string& address) {
    std::lock_guard lock(linksMutex_);
    std::size_t& held = links_[address];
    if (held >= limits_.linksPerAddress) return false;
    ++held;
    return true;
}

void HttpFront::release(const std::string& address) {
    std::lock_guard lock(linksMutex_);
    if (auto found = links_.find(address); found != links_.end() && --found->second == 0) links_.erase(found);
}

bool HttpFront::process_and_close_socket(socket_t socket) {
    LinkStream stream(socket, std::chrono::seconds(std::max<time_t>(write_timeout_sec_, 1)));
    std::string address;
    int port = 0;
    stream.get_remote_ip_and_port(address, port);
    bool answered = false;
    if (admit(address)) {
        auto deadline = Clock::now() + limits_.requestDeadline;
        for (std::size_t left = std::max<std::size_t>(keep_alive_max_count_, 1); left > 0; --left) {
            stream.readUntil(deadline);
            bool closed = false;
            answered = process_request(stream, left == 1, closed, nullptr);
            if (!answered || closed) break;
            // A kept-alive link may wait a while for its next request; its deadline runs from the request's first byte.
            if (!stream.buffered() &&
                !ready(socket, POLLIN, Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_))) {
                break;
            }
            deadline = Clock::now() + limits_.requestDeadline;
        }
        release(address);
    } else {
        constexpr std::string_view kBusy =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(socket, kBusy.data(), kBusy.size(), MSG_NOSIGNAL);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
}

}  // namespace server
