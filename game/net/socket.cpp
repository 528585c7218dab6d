/*
 * Wraps address parsing and one non-blocking TCP descriptor. A connection is made by Create, which
 * picks the address family and sets the options, then Connect, which starts the handshake, and
 * then repeated IsConnected calls until the outcome is known. With no descriptor open, the calls
 * return a neutral or failure value instead of reaching the system.
 */
#include "game/net/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "game/core/build_settings.h"

// Starts with the build's server and is read again at each connection attempt, so a change takes
// effect at the next one.
ConnectInfo g_ConnectInfo{BuildSettings::kGameServerHost, BuildSettings::kGameServerPort};

// Tries the text as IPv4, then as IPv6, and then asks the resolver, which can block the calling
// thread. Only the first resolved address is used. Its numeric text goes through SetIP again,
// where it parses as a literal, so the recursion is one level deep.
int CInetAddress::SetIP(const char* host) {
    if (!host) return EAI_NONAME;
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, host, &v4) == 1) {
        family_ = AF_INET;
        v4_.sin_family = AF_INET;
        v4_.sin_addr = v4;
        set_ = true;
        return 0;
    }
    if (inet_pton(AF_INET6, host, &v6) == 1) {
        family_ = AF_INET6;
        v6_.sin6_family = AF_INET6;
        v6_.sin6_addr = v6;
        set_ = true;
        return 0;
    }
    addrinfo* results = nullptr;
    if (int error = getaddrinfo(host, nullptr, nullptr, &results); error != 0) return error;
    char text[INET6_ADDRSTRLEN] = {};
    // Has to happen before freeaddrinfo, because ai_addr points into the result list.
    const char* numeric = get_ip_str(results->ai_addr, text, sizeof text);
    freeaddrinfo(results);
    return numeric ? SetIP(numeric) : EAI_FAMILY;
}

// Call after SetIP: the family decides which structure receives the port, and before that it is
// IPv4 by default.
void CInetAddress::SetPorT(int port) {
    const auto networkPort = htons(static_cast<std::uint16_t>(port));
    if (family_ == AF_INET) {
        v4_.sin_port = networkPort;
    } else {
        v6_.sin6_port = networkPort;
    }
}

const sockaddr* CInetAddress::getSokaddr() const {
    return family_ == AF_INET ? reinterpret_cast<const sockaddr*>(&v4_) : reinterpret_cast<const sockaddr*>(&v6_);
}

const char* get_ip_str(const sockaddr* address, char* buffer, std::size_t size) {
    switch (address->sa_family) {
        case AF_INET: return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, buffer, size);
        case AF_INET6:
            return inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, buffer, size);
        default:
            std::strncpy(buffer, "Unknown AF", size);
            if (size) buffer[size - 1] = 0;
            return nullptr;
    }
}

CSocket::~CSocket() {
    Close();
}

bool CSocket::Create(const char* host) {
    Close();
    CInetAddress address;
    if (address.SetIP(host) != 0) return false;
    // The host is resolved here just for its family; Connect builds the address itself.
    fd_ = socket(address.family() == AF_INET ? AF_INET : AF_INET6, SOCK_STREAM, 0);
    if (fd_ < 0) return false;
    const int flags = fcntl(fd_, F_GETFL, 0);
    const int noDelay = 1;
    // O_NONBLOCK is added to the flags already set. If any step fails the socket is closed, so a
    // half-configured one never stays open.
    if (flags < 0 || fcntl(fd_, F_SETFL, flags | O_NONBLOCK) < 0 ||
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay) < 0) {
        Close();
        return false;
    }
    return true;
}

bool CSocket::Connect(const char* host, int port) {
    if (!host || fd_ < 0) return false;
    CInetAddress address;
    if (address.SetIP(host) != 0) return false;
    address.SetPorT(port);
    if (connect(fd_, address.getSokaddr(), address.GetLength()) == 0) return true;
    // A non-blocking connect normally ends here with EINPROGRESS: the handshake continues and
    // IsConnected tells its result.
    return errno == EINPROGRESS;
}

long CSocket::Read(void* buffer, std::size_t size) {
    if (fd_ < 0) return -1;
    return recv(fd_, buffer, size, 0);
}

long CSocket::Write(const void* bytes, std::size_t length) {
    if (fd_ < 0) return -1;
    // May take fewer bytes than given; the caller must go on from the returned count.
    return send(fd_, bytes, length, MSG_NOSIGNAL);
}

int CSocket::Close() {
    if (fd_ < 0) return -1;
    const int result = close(fd_);
    // Marks the socket as closed, so a second Close or the destructor cannot close a descriptor
    // number the system has since given to something else.
    fd_ = -1;
    return result;
}

int CSocket::localPort() const {
    if (fd_ < 0) return 0;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) < 0) return 0;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    return 0;
}

long CSocket::unreadBytes() const {
    int count = 0;
    if (fd_ < 0 || ioctl(fd_, FIONREAD, &count) < 0) return 0;
    return count;
}

bool CSocket::IsWritable() const {
    if (fd_ < 0) return false;
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(fd_, &writable);
    // A zero timeout makes select a pure poll that returns at once.
    timeval none{};
    return select(fd_ + 1, nullptr, &writable, nullptr, &none) > 0 && FD_ISSET(fd_, &writable);
}

// A socket becomes writable when its connect fails as well as when it succeeds, so SO_ERROR has to
// tell the two apart. Reading that option also clears it, so the caller should act on the first
// -1.
int CSocket::IsConnected() const {
    if (!IsWritable()) return 0;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) < 0 || error != 0) return -1;
    return 1;
}

void getConnectAddress(char* buffer, std::size_t size, int& port) {
    if (size == 0) return;
    std::strncpy(buffer, g_ConnectInfo.host.c_str(), size - 1);
    // strncpy adds no terminator when the host fills the space.
    buffer[size - 1] = 0;
    port = g_ConnectInfo.port;
}
