// The one connection to the game server, polled on the rendering thread: connect, read and cut frames, write.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/base/object.h"
#include "game/net/socket.h"
#include "game/protocol/net_data.h"

class SocketClient : public engine::Object {
public:
    enum State { STATE_IDLE = 1, STATE_CONNECTING = 2, STATE_CONNECTED = 3, STATE_CLOSED = 6 };

    // Four frames at 30 frames a second.
    static constexpr float kPollPeriod = 0.13333334f;
    static constexpr std::size_t BUF_MAX_SIZE = NetData::kMaxAccepted;
    static constexpr int kConnectTimeoutSeconds = 9;

    // Created on first use, and its poll scheduled for the whole run.
    static SocketClient* getInstance();
    static void purge();
    // Whether the one connection is up, without making it.
    static bool connected();

    // A new attempt to reach g_ConnectInfo.
    void beginConnServer();
    void InitConnectServer();
    // Dropped when the socket is closed or there are no bytes.
    void addDataSendQueue(const std::uint8_t* bytes, std::size_t length);
    void dispatchRecvCallback(float dt);
    // The socket closes; queued frames stay and go out first, each from its first byte, on the next connection.
    void close();
    // A deliberate disconnect: the socket closes and the queue is emptied, so that no request of this session
    // reaches the next one.
    void Release();

    // Cuts frames out of received bytes. False when a length was out of bounds: the framing is lost, the rest is
    // dropped, and the poll takes the link as lost.
    bool decodePackage(const std::uint8_t* bytes, std::size_t count);

    // The start of the current attempt, or the moment of the last completed reconnection.
    std::chrono::microseconds connectTime() const { return timeStamp_; }
    int state() const { return state_; }
    std::size_t queuedFrames() const { return queue_.size(); }
    // The port of this end of the connection (0 when none is open), and the bytes written on it so far: what the
    // other end has to have read before it has seen everything sent.
    int localPort() const { return socket_.localPort(); }
    std::uint64_t sentBytes() const { return sentBytes_; }
    // Whether bytes have come that the poll has not read yet.
    bool hasBytesToRead() const { return socket_.unreadBytes() > 0; }

    // Receives each frame body (the bytes after the length); the receive dispatch by default.
    using FrameSink = std::function<void(const std::uint8_t* body, std::size_t length)>;
    void setFrameSink(FrameSink sink) { sink_ = std::move(sink); }
    // Whether a completed connection is a reconnection (the data model knows); a first connection until installed.
    void setReconnectQuery(std::function<bool()> query) { isReconnect_ = std::move(query); }
    // Runs on every completed connection, before its event.
    void setConnectedHook(std::function<void()> hook) { onConnectedHook_ = std::move(hook); }

    SocketClient();
    ~SocketClient() override;

private:
    struct SendBuffer {
        std::vector<std::uint8_t> bytes;
        std::size_t sent = 0;
    };

    void pollConnecting();
    void waitPacket();
    bool fill();
    bool flush();
    void onConnected();
    void linkLost();
    void clearReassembly();

    CSocket socket_;
    int state_ = STATE_IDLE;
    bool attempting_ = false;
    std::chrono::microseconds timeStamp_{0};
    std::vector<std::uint8_t> receive_;
    // Reassembly: the body so far, the announced frame length (0 when none is in progress) and a staged length byte.
    std::vector<std::uint8_t> frame_;
    std::size_t frameLength_ = 0;
    int staged_ = -1;
    // Changes with every attempt and close, so that a dispatch that reconnects stops the cutting of an old read.
    unsigned generation_ = 0;
    std::uint64_t sentBytes_ = 0;
    std::deque<SendBuffer> queue_;
    FrameSink sink_;
    std::function<bool()> isReconnect_;
    std::function<void()> onConnectedHook_;
};
