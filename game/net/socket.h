// A thin layer over POSIX sockets for the one non-blocking TCP connection to the game server.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <string>

class CInetAddress {
public:
    virtual ~CInetAddress() = default;

    // A numeric IPv4 or IPv6 address, or a name that is resolved; 0 on success, else the resolver's error, and the
    // address is then left unset.
    int SetIP(const char* host);
    void SetPorT(int port);
    int GetLength() const { return family_ == AF_INET ? sizeof(v4_) : sizeof(v6_); }
    const sockaddr* getSokaddr() const;
    int family() const { return family_; }
    bool isSet() const { return set_; }

private:
    int family_ = AF_INET;
    bool set_ = false;
    sockaddr_in v4_{};
    sockaddr_in6 v6_{};
};

// Numeric text of an IPv4 or IPv6 address; null, with "Unknown AF" in the buffer, for another family.
const char* get_ip_str(const sockaddr* address, char* buffer, std::size_t size);

class CSocket {
public:
    CSocket() = default;
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;
    virtual ~CSocket();

    // Non-blocking, with Nagle's algorithm off. False when the host cannot be resolved or the socket cannot be made.
    bool Create(const char* host);
    // True when the connect started.
    bool Connect(const char* host, int port);
    // -1 when no socket is open. Writing never raises SIGPIPE.
    long Read(void* buffer, std::size_t size);
    long Write(const void* bytes, std::size_t length);
    int Close();
    bool IsWritable() const;
    // 0 still connecting, 1 connected, -1 failed.
    int IsConnected() const;
    bool isValid() const { return fd_ >= 0; }
    int getSOCKET() const { return fd_; }
    // The port this end of the connection took; 0 when no socket is open or none is bound yet.
    int localPort() const;
    // The bytes that have come and wait to be read; 0 when no socket is open.
    long unreadBytes() const;

private:
    int fd_ = -1;
};

struct ConnectInfo {
    std::string host;
    int port = 0;
};

extern ConnectInfo g_ConnectInfo;

// Copies at most size - 1 characters of the host.
void getConnectAddress(char* buffer, std::size_t size, int& port);
