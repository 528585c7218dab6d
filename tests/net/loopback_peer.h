// The game server's end of a loopback connection, for the connection's tests.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A listening socket on loopback and the connection it accepted.
class Peer {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. Once
    // listen has run, a client can finish connecting before accept is called.
    Peer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Peer() {
        hangUp();
        close(listener_);
    }
    int port() const { return port_; }
    // Blocks until a client has connected, and closes the former connection first.
    void accept() {
        hangUp();
        connection_ = ::accept(listener_, nullptr, nullptr);
    }
    // The -1 makes a second call harmless. The listener stays open, so a client can connect again.
    void hangUp() {
        if (connection_ >= 0) close(connection_);
        connection_ = -1;
    }
    void send(const Bytes& bytes) const { ASSERT_EQ(::send(connection_, bytes.data(), bytes.size(), 0), bytes.size()); }
    // Everything that arrives within the time.
    Bytes receive(int milliseconds = 200) const {
        Bytes bytes;
        pollfd ready{connection_, POLLIN, 0};
        std::uint8_t buffer[65536];
        // The wait starts afresh after each read, so the time limits the silence between arrivals,
        // not the whole call. An end of stream or an error stops it at once.
        while (poll(&ready, 1, milliseconds) > 0) {
            const long count = recv(connection_, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            bytes.insert(bytes.end(), buffer, buffer + count);
        }
        return bytes;
    }

private:
    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
};

}  // namespace
