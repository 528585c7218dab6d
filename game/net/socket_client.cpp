/*
 * Runs the game connection from a scheduled poll that never waits. While connecting, a poll checks
 * the handshake and its time limit; once connected, it reads once, cuts the bytes into frames for
 * the sink, and then writes from the front of the send queue. Handlers run inside the poll and may
 * close or restart the connection, so a generation counter tells the running code that its
 * connection is gone. Queued frames survive a dropped link and are discarded only by Release.
 */
#include "game/net/socket_client.h"

#include <sys/select.h>

#include <cerrno>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_system.h"
#include "game/core/host/device.h"
#include "game/net/net_data_center.h"

namespace {

engine::Ref<SocketClient>& instance() {
    static engine::Ref<SocketClient> client;
    return client;
}

// A call that was interrupted or would block has lost nothing.
bool transient() {
    // Call directly after the failed call, before anything else can change errno.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

void raise(Events::CallbackEventID id) {
    Events::EventInterface::ExecuteCallbackEvent(id);
}

}  // namespace

SocketClient* SocketClient::getInstance() {
    if (!instance()) {
        instance() = engine::makeRef<SocketClient>();
        SocketClient* client = instance();
        // The poll holds a raw pointer to the client, so it must be unscheduled before the client
        // goes, as purge does.
        engine::Scheduler::instance().schedule(client, "poll", kPollPeriod,
                                               [client](float dt) { client->dispatchRecvCallback(dt); });
    }
    return instance();
}

bool SocketClient::connected() {
    return instance() && instance()->state() == STATE_CONNECTED;
}

void SocketClient::purge() {
    if (instance()) engine::Scheduler::instance().unscheduleAll(instance());
    instance() = nullptr;
}

// The buffer bounds one read, not one frame: a read may hold several frames or a piece of one. The
// default sink looks up the data center at each frame, so it keeps working after that object is
// purged.
SocketClient::SocketClient() : receive_(BUF_MAX_SIZE) {
    sink_ = [](const std::uint8_t* body, std::size_t length) {
        CCNetDataCenter::getInstance()->analyticalData(body, length);
    };
}

SocketClient::~SocketClient() {
    Release();
}

// Returns to waiting for a length prefix: frameLength_ 0 means that no prefix is known yet, and
// staged_ -1 that no first half of one is held.
void SocketClient::clearReassembly() {
    frame_.clear();
    frame_.shrink_to_fit();
    frameLength_ = 0;
    staged_ = -1;
}

void SocketClient::beginConnServer() {
    // Bytes of an earlier connection must never begin a frame of this one.
    clearReassembly();
    // Tested before close(), which resets attempting_; a restart during a running attempt
    // therefore does not log the address again.
    if (!attempting_) engine::Log::info("ip:{},port:{}", g_ConnectInfo.host, g_ConnectInfo.port);
    close();
    char host[128];
    int port = 0;
    getConnectAddress(host, sizeof host, port);
    // Must follow close(), which sets the closed state. The early returns below leave the state at
    // connecting with no socket, so such a failure is announced by the timeout in pollConnecting.
    InitConnectServer();
    if (port == 0) return;
    if (!socket_.Create(host)) return;
    sentBytes_ = 0;
    engine::Log::info("Connect(szHost, nPort) : {},{}", host, port);
    if (!socket_.Connect(host, port)) {
        socket_.Close();
        return;
    }
    attempting_ = true;
}

void SocketClient::InitConnectServer() {
    state_ = STATE_CONNECTING;
    timeStamp_ = engine::Clock::now();
    engine::Log::info("onCreate");
}

// Copies the bytes. They are accepted as soon as a socket exists, even during the handshake, but
// go out only after the connection stands, since flush runs from waitPacket. Without a socket they
// are dropped.
void SocketClient::addDataSendQueue(const std::uint8_t* bytes, std::size_t length) {
    if (length == 0 || !bytes || !socket_.isValid()) return;
    queue_.push_back({std::vector<std::uint8_t>(bytes, bytes + length), 0});
}

// Ends the connection but keeps the queue for the next one.
void SocketClient::close() {
    socket_.Close();
    state_ = STATE_CLOSED;
    attempting_ = false;
    // Tells a waitPacket or decodePackage still on the stack that the connection it began with has
    // ended.
    ++generation_;
    // A frame cut short by the drop goes out again whole.
    if (!queue_.empty()) queue_.front().sent = 0;
}

void SocketClient::Release() {
    close();
    queue_.clear();
    clearReassembly();
}

// In the closed state a poll does nothing; beginConnServer has to start the next attempt.
void SocketClient::dispatchRecvCallback(float) {
    if (state_ == STATE_CONNECTING) {
        pollConnecting();
    } else if (state_ == STATE_CONNECTED) {
        waitPacket();
    }
}

void SocketClient::pollConnecting() {
    const bool writable = socket_.IsWritable();
    const int connected = writable ? socket_.IsConnected() : 0;
    if (connected == 1) {
        state_ = STATE_CONNECTED;
        onConnected();
    } else if (connected == -1) {
        // Closed before the event is raised, so that a listener may start a new connection without
        // having it torn down here.
        close();
        engine::Log::info("onConnectError");
        raise(Events::CE_NET_DISCONNECTED);
    } else if ((engine::Clock::now() - timeStamp_) / std::chrono::seconds(1) > kConnectTimeoutSeconds) {
        close();
        engine::Log::info("onConnectTimeout");
        raise(Events::CE_NET_DISCONNECTED);
    }
}

void SocketClient::onConnected() {
    // Runs before the events: the manager's hook clears its broken mark, so a listener's frames go
    // straight to the queue instead of the pending list.
    if (onConnectedHook_) onConnectedHook_();
    engine::Log::info("onConnected");
    if (isReconnect_ && isReconnect_()) {
        timeStamp_ = engine::Clock::now();
        raise(Events::CE_NET_RECONNECTED);
    } else {
        raise(Events::CE_NET_CONNECTED);
    }
}

void SocketClient::linkLost() {
    close();
    raise(Events::CE_NET_DISCONNECTED);
}

void SocketClient::waitPacket() {
    if (!socket_.isValid()) return;
    if (!Utils::IsNetworkAvailable()) return linkLost();
    const int fd = socket_.getSOCKET();
    fd_set readable, writable, failed;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(fd, &readable);
    FD_SET(fd, &writable);
    FD_SET(fd, &failed);
    timeval none{};
    const int ready = select(fd + 1, &readable, &writable, &failed, &none);
    if (ready < 0) {
        // An interrupted select says nothing about the link; the next poll tries again.
        if (!transient()) linkLost();
        return;
    }
    if (FD_ISSET(fd, &failed)) return linkLost();
    // Remembered before reading, because fill runs the message handlers.
    const unsigned generation = generation_;
    if (FD_ISSET(fd, &readable) && !fill()) return linkLost();
    // A handler of what was read may have closed or replaced the connection.
    if (generation != generation_ || !socket_.isValid()) return;
    if (FD_ISSET(fd, &writable) && !flush()) return linkLost();
}

bool SocketClient::fill() {
    const long count = socket_.Read(receive_.data(), receive_.size());
    // A read that found nothing or was interrupted leaves the link up; other errors count as its
    // loss.
    if (count < 0) return transient();
    // Zero bytes means that the server closed its side.
    if (count == 0) return false;
    if (!decodePackage(receive_.data(), static_cast<std::size_t>(count))) {
        MY_ASSERT("false", "fill: the framing is lost");
        return false;
    }
    return true;
}

// Makes at most one write per poll. If 600 of 1000 bytes are taken, sent becomes 600 and the next
// poll offers the other 400; the frame leaves the queue when all of it has gone.
bool SocketClient::flush() {
    if (!socket_.isValid() || queue_.empty()) return true;
    SendBuffer& front = queue_.front();
    const long sent = socket_.Write(front.bytes.data() + front.sent, front.bytes.size() - front.sent);
    if (sent < 0) return transient();
    front.sent += static_cast<std::size_t>(sent);
    sentBytes_ += static_cast<std::uint64_t>(sent);
    if (front.sent >= front.bytes.size()) queue_.pop_front();
    return true;
}

// Cuts the stream into frames, each a two-byte big-endian length that counts itself, followed by
// the body: 00 07 announces five body bytes. Partial frames stay in the members between calls.
// False means the length was out of bounds.
bool SocketClient::decodePackage(const std::uint8_t* bytes, std::size_t count) {
    const unsigned generation = generation_;
    std::size_t at = 0;
    while (at < count) {
        if (frameLength_ == 0) {
            if (staged_ < 0 && count - at < 2) {
                // Just half of the prefix has come. If 01 ends this read and 04 begins the next,
                // the length is 260.
                staged_ = bytes[at];
                return true;
            }
            std::size_t length;
            if (staged_ >= 0) {
                length = static_cast<std::size_t>(staged_) << 8 | bytes[at];
                staged_ = -1;
                at += 1;
            } else {
                length = static_cast<std::size_t>(bytes[at]) << 8 | bytes[at + 1];
                at += 2;
            }
            // A length out of bounds means the framing is lost: nothing after it can be told apart from frames,
            // so the stream is not trusted any further and the link counts as lost.
            if (length > BUF_MAX_SIZE) {
                MY_ASSERT("false", "m_nPackageSize:%d > BUF_MAX_SIZE:%d", static_cast<int>(length),
                          static_cast<int>(BUF_MAX_SIZE));
                clearReassembly();
                return false;
            }
            // A length below its own two bytes would make the subtraction of 2 below wrap around
            // to a huge unsigned value.
            if (length < 2) {
                MY_ASSERT("false", "m_nPackageSize:%d < 2", static_cast<int>(length));
                clearReassembly();
                return false;
            }
            frameLength_ = length;
            frame_.clear();
            frame_.reserve(length - 2);
        }
        // With a length of 100 and 40 bytes at hand, 40 of the wanted 98 are taken and 58 remain
        // for later reads. A length of 2 wants nothing, and its empty body is delivered in this
        // same pass.
        const std::size_t wanted = frameLength_ - 2 - frame_.size();
        const std::size_t taken = std::min(wanted, count - at);
        frame_.insert(frame_.end(), bytes + at, bytes + at + taken);
        at += taken;
        if (frame_.size() == frameLength_ - 2) {
            // The body is moved to a local and the state reset before the sink runs, so a handler
            // that restarts the connection cannot destroy the bytes it is reading.
            std::vector<std::uint8_t> body = std::move(frame_);
            frame_.clear();
            frameLength_ = 0;
            if (sink_) sink_(body.data(), body.size());
            // The remaining bytes belong to a connection that the handler ended, so they are
            // dropped. The result is still true, or the caller would report a lost link and close
            // the new connection.
            if (generation != generation_) return true;
        }
    }
    return true;
}
