/*
 * Takes accepted links off the library's workers, reads each one's request on a single epoll
 * thread and has a pool of workers answer the whole ones. A socket passes from
 * process_and_close_socket through incoming_ to take, which counts it against its address and puts
 * it in coming_; readFrom collects its bytes until requestHead calls them whole, then serve
 * answers through a LinkStream. An admitted link ends in either drop or serve, and both release
 * its address's place and close it. While the reader thread runs, only it touches coming_, so that
 * map has no lock; incoming_ and links_ have one each.
 */
#include "server/core/http_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include <fmt/format.h>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for the socket to be ready for `events` until the time; false at the time, or when it was closed on us.
bool ready(int socket, short events, Clock::time_point until) {
    while (true) {
        // The cast cuts fractions off, so less than a millisecond left already counts as the time
        // being up.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{socket, events, 0};
        // Waits in slices of a second at most; a slice that ends with nothing goes round and
        // measures the time left again.
        const int result = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1'000)));
        // A hang-up or an error counts as ready too, so that the recv or send that follows reports
        // it instead of waiting out the time.
        if (result > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        if (result < 0 && errno != EINTR) return false;
    }
}

// The address and port at either end of a socket: `of` is getpeername or getsockname.
void nameOf(int (*of)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    // Large enough for either family. On failure, or for another family, the caller gets an empty
    // address and port 0.
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    ip.clear();
    port = 0;
    if (of(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        sockaddr_in four{};
        // Copied rather than cast, so the bytes are not read through a pointer to an unrelated
        // type.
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

void peerOf(int socket, std::string& ip, int& port) {
    nameOf(::getpeername, socket, ip, port);
}

// A refusal of a few bytes, sent without waiting: a link that does not take it loses it.
void sendRefusal(int socket, std::string_view status) {
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
    ::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// How far a request has come: whole (its head and the body its head announces), still coming, or refused with a
// status.
struct Head {
    // Neither whole nor refused means that more bytes must come; `refusal` is a status line's code
    // and words, and empty when there is none.
    bool whole = false;
    std::string_view refusal;
};

bool sameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Judges all the bytes received so far, from the start each time, so it keeps no state between
// calls.
Head requestHead(std::string_view bytes, const HttpLimits& limits) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos) {
        // Without an end in sight the head is already longer than this, so waiting for more could
        // not make it fit.
        if (bytes.size() > limits.mostHeadBytes) return {false, "431 Request Header Fields Too Large"};
        return {};
    }
    if (end + 4 > limits.mostHeadBytes) return {false, "431 Request Header Fields Too Large"};
    // Keeps the line break of the last header, so every line in the loop below ends in one and
    // find always succeeds.
    std::string_view lines = bytes.substr(0, end + 2);
    std::size_t body = 0;
    lines.remove_prefix(std::min(lines.size(), lines.find("\r\n") + 2));  // the request line
    while (!lines.empty()) {
        const std::size_t eol = lines.find("\r\n");
        const std::string_view line = lines.substr(0, eol);
        lines.remove_prefix(std::min(lines.size(), eol + 2));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        // A body of no announced length could be any length.
        if (sameWord(name, "Transfer-Encoding")) return {false, "411 Length Required"};
        if (!sameWord(name, "Content-Length")) continue;
        // Eighteen digits stay below 2^64, so stoull cannot overflow and throw; the size limit is
        // checked on the number afterwards.
        if (value.empty() || value.size() > 18 ||
            !std::all_of(value.begin(), value.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return {false, "400 Bad Request"};
        body = std::stoull(std::string(value));
        if (body > limits.mostBodyBytes) return {false, "413 Payload Too Large"};
    }
    // With the blank line found at 100 and a body of 20, the request is whole from 124 bytes on
    // (100 + 4 + 20).
    return {bytes.size() >= end + 4 + body, {}};
}

// A link's request, read whole before a worker took it, and its answer: each write has a time of its own. Reads past
// the request end at the request's deadline.
class LinkStream : public httplib::Stream {
public:
    LinkStream(int socket, std::chrono::seconds writeTimeout, std::string request)
        : socket_(socket), writeTimeout_(writeTimeout), buffer_(std::move(request)) {}

    void readUntil(Clock::time_point deadline) { deadline_ = deadline; }
    bool buffered() const { return start_ < buffer_.size(); }

    bool is_readable() const override { return buffered() || ready(socket_, POLLIN, deadline_); }
    // The time is counted afresh at each call, so a long answer may take longer in all as long as
    // each piece gets through.
    bool is_writable() const override { return ready(socket_, POLLOUT, Clock::now() + writeTimeout_); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (!buffered()) {
            while (true) {
                if (!ready(socket_, POLLIN, deadline_)) return -1;
                buffer_.resize(4096);
                const ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
                // The socket does not block, and poll can report it ready with nothing to read, so
                // this goes back to waiting until the deadline.
                if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
                if (got <= 0) return got;
                buffer_.resize(static_cast<std::size_t>(got));
                start_ = 0;
                break;
            }
        }
        const std::size_t count = std::min(size, buffer_.size() - start_);
        std::memcpy(bytes, buffer_.data() + start_, count);
        start_ += count;
        return static_cast<ssize_t>(count);
    }

    // May send less than `size`: the returned count tells the caller how much went out.
    ssize_t write(const char* bytes, std::size_t size) override {
        while (true) {
            if (!is_writable()) return -1;
            const ssize_t sent = ::send(socket_, bytes, size, MSG_NOSIGNAL);
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { peerOf(socket_, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { nameOf(::getsockname, socket_, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    std::chrono::seconds writeTimeout_;
    // Until readUntil sets it this is the clock's epoch, so set it before reading past the
    // buffered request.
    Clock::time_point deadline_;
    std::string buffer_;
    std::size_t start_ = 0;
};

}  // namespace

GrowingPool::~GrowingPool() {
    shutdown();
}

// Starts a thread when more jobs wait than workers idle. A woken worker counts as idle until it
// runs, so the queue's length is compared: with one idle, the first job starts nothing (1 > 1 is
// false), and a second one queued before it wakes starts a thread (2 > 1). At the bound, jobs wait
// in the queue.
void GrowingPool::enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (jobs_.size() > idle_ && threads_.size() < bound_) threads_.emplace_back([this] { work(); });
    ready_.notify_one();
}

// Returns once the queued jobs have run and the workers have ended. The lock is let go before
// joining, because the workers need it to finish. A second call finds nothing joinable, so the
// destructor may repeat it.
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

// The lock is held except while a job runs, which keeps idle_ and jobs_ in step for enqueue.
void GrowingPool::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        // An empty queue here means stopping: jobs still queued at shutdown are run first.
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

HttpFront::HttpFront(HttpLimits limits)
    : limits_(limits), answering_(std::max<std::size_t>(limits.workers, 1)) {
    // The library's workers only hand links over, so a few of them serve every link.
    new_task_queue = [] { return new GrowingPool(8); };
    // The library applies this limit itself, so it also covers streams given to answer, which
    // requestHead does not see.
    set_payload_max_length(limits_.mostBodyBytes);
    // Takes the place of the library's own socket options, and remembers the socket so that bindTo
    // can call listen on it again.
    set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listening_ = socket;
    });
    poller_ = ::epoll_create1(EPOLL_CLOEXEC);
    // Many writes before a read add up to one wake-up, which is why the reader empties the whole
    // of incoming_ at once.
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event event{};
    event.events = EPOLLIN;
    // Zero marks the wake-up; links are numbered from 1, so none can be mistaken for it.
    event.data.u64 = 0;
    ::epoll_ctl(poller_, EPOLL_CTL_ADD, wake_, &event);
    // Started last, as the thread uses the poller and the wake-up at once.
    reader_ = std::thread([this] { readRequests(); });
}

// The reader is joined first: after that coming_ can be emptied from this thread and nothing more
// is enqueued. Whole requests already queued are still answered before the descriptors close.
HttpFront::~HttpFront() {
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto woken = ::write(wake_, &one, sizeof(one));
    if (reader_.joinable()) reader_.join();
    while (!coming_.empty()) drop(coming_.begin()->first);
    // These were not admitted yet, so there is no place to release.
    for (const int socket : incoming_) ::close(socket);
    answering_.shutdown();
    ::close(wake_);
    ::close(poller_);
}

std::optional<std::uint16_t> HttpFront::bindTo(const std::string& address, std::uint16_t port) {
    int bound = port;
    if (port == 0) {
        bound = bind_to_any_port(address);
    } else if (!bind_to_port(address, port)) {
        bound = 0;
    }
    if (bound <= 0) return std::nullopt;
    // The library listens with room for five links waiting to be accepted: a crowd's next links would wait a second
    // for their connection to be tried again.
    ::listen(listening_, SOMAXCONN);
    return static_cast<std::uint16_t>(bound);
}

// Goes straight to the library's handling, with no deadline, admission or head check of this
// class.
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
    // An address's last link takes its entry along, so the map does not grow with each address
    // ever seen.
    if (auto found = links_.find(address); found != links_.end() && --found->second == 0) links_.erase(found);
}

// The socket is the reader's from here on. It is queued before the wake-up is written, so the
// woken reader finds it.
bool HttpFront::process_and_close_socket(socket_t socket) {
    {
        std::lock_guard lock(incomingMutex_);
        incoming_.push_back(socket);
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto woken = ::write(wake_, &one, sizeof(one));
    return true;
}

void HttpFront::readRequests() {
    std::array<epoll_event, 256> events{};
    while (!stopping_) {
        int wait = 1'000;
        if (!coming_.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                coming_.begin()->second.deadline - Clock::now());
            // The one added millisecond makes up for the cut fraction: with 0.4 ms left the wait
            // is 1, not 0, which would spin until the deadline. The cap of a second bounds the
            // wait when nothing comes.
            wait = static_cast<int>(std::clamp<long long>(left.count() + 1, 0, 1'000));
        }
        const int count = ::epoll_wait(poller_, events.data(), static_cast<int>(events.size()), wait);
        for (int i = 0; i < count; ++i) {
            const std::uint64_t order = events[static_cast<std::size_t>(i)].data.u64;
            if (order != 0) {
                readFrom(order);
                continue;
            }
            std::uint64_t ignored = 0;
            [[maybe_unused]] const auto read = ::read(wake_, &ignored, sizeof(ignored));
            std::vector<int> taken;
            {
                std::lock_guard lock(incomingMutex_);
                taken.swap(incoming_);
            }
            for (const int socket : taken) take(socket);
        }
        // However the bytes trickle, no request stays open past its deadline.
        const auto now = Clock::now();
        while (!coming_.empty() && coming_.begin()->second.deadline <= now) drop(coming_.begin()->first);
        trim_.giveBack();
    }
}

void HttpFront::take(int socket) {
    Coming link;
    link.socket = socket;
    int port = 0;
    peerOf(socket, link.address, port);
    // Comes before the check for room, so a refused link does not push out another that is
    // waiting.
    if (!admit(link.address)) {
        sendRefusal(socket, "503 Service Unavailable");
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return;
    }
    if (coming_.size() >= std::max<std::size_t>(limits_.headlessLinks, 1)) drop(coming_.begin()->first);
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    link.deadline = Clock::now() + limits_.requestDeadline;
    // Events carry this number, not the socket: the system reuses descriptors, and a late event
    // must not reach a newer link.
    const std::uint64_t order = nextOrder_++;
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.u64 = order;
    coming_.emplace(order, std::move(link));
    // The link is in coming_ already, so drop can undo all of it when the poller does not accept
    // the socket.
    if (::epoll_ctl(poller_, EPOLL_CTL_ADD, socket, &event) != 0) drop(order);
}

void HttpFront::readFrom(std::uint64_t order) {
    const auto found = coming_.find(order);
    // An earlier event of the same batch may have dropped this link, for instance to make room in
    // take.
    if (found == coming_.end()) return;
    Coming& link = found->second;
    const std::size_t most = limits_.mostHeadBytes + limits_.mostBodyBytes;
    std::array<char, 4096> buffer{};
    while (true) {
        const ssize_t got = ::recv(link.socket, buffer.data(), buffer.size(), 0);
        if (got == 0) return drop(order);
        if (got < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            return drop(order);
        }
        link.bytes.append(buffer.data(), static_cast<std::size_t>(got));
        // Past this sum requestHead has a verdict: with limits of 8192 and 4096, 12289 bytes hold
        // either a head that is too long or a whole request, unless it is refused for another
        // reason.
        if (link.bytes.size() > most) break;
    }
    const auto head = requestHead(link.bytes, limits_);
    if (!head.refusal.empty()) return drop(order, head.refusal);
    if (!head.whole) return;
    ::epoll_ctl(poller_, EPOLL_CTL_DEL, link.socket, nullptr);
    // Moves the socket and its place to the worker, which must release both; `link` points into
    // the map and is gone after the erase.
    Coming whole = std::move(link);
    coming_.erase(found);
    answering_.enqueue([this, whole = std::move(whole)]() mutable { serve(std::move(whole)); });
}

void HttpFront::drop(std::uint64_t order, std::string_view refusal) {
    const auto found = coming_.find(order);
    if (found == coming_.end()) return;
    Coming& link = found->second;
    if (!refusal.empty()) sendRefusal(link.socket, refusal);
    ::epoll_ctl(poller_, EPOLL_CTL_DEL, link.socket, nullptr);
    ::shutdown(link.socket, SHUT_RDWR);
    ::close(link.socket);
    release(link.address);
    // Counts towards the amount at which the reader's next giveBack returns memory to the system.
    trim_.freed(link.bytes.capacity());
    coming_.erase(found);
}

void HttpFront::serve(Coming link) {
    {
        // At least a second, since a time of zero would make every write fail.
        LinkStream stream(link.socket, std::chrono::seconds(std::max<time_t>(write_timeout_sec_, 1)),
                          std::move(link.bytes));
        stream.readUntil(link.deadline);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
    // Released before the close, so a client that connects again on seeing the link end is not
    // counted twice.
    release(link.address);
    ::shutdown(link.socket, SHUT_RDWR);
    ::close(link.socket);
}

}  // namespace server
