#include "hosts/driver/wire_tap.h"

#include <fmt/format.h>

#include <utility>

#include "game/net/net_data_center.h"
#include "game/net/socket_client.h"
#include "game/protocol/net_data.h"
#include "game/protocol/net_io.h"

namespace hosts {
namespace {

// The sender that the tap stands in front of.
CNetIO::Sender& forwarded() {
    static auto* sender = new CNetIO::Sender;
    return *sender;
}

void dispatch(const std::uint8_t* body, std::size_t length) {
    CCNetDataCenter::getInstance()->analyticalData(body, length);
}

}  // namespace

std::unique_ptr<WireTap> WireTap::open(const std::filesystem::path& file, std::string& reason) {
    std::unique_ptr<WireTap> tap(new WireTap);
    tap->file_ = std::fopen(file.c_str(), "w");
    if (!tap->file_) {
        reason = "cannot write " + file.string();
        return nullptr;
    }
    WireTap* self = tap.get();
    // Outgoing frames as the streams hand them on, length prefix included.
    forwarded() = CNetIO::setSender([self](NetData& frame) {
        const auto bytes = frame.frame();
        self->write('>', bytes.data(), bytes.size(), false);
        if (forwarded()) forwarded()(frame);
    });
    // Incoming frames as the connection cuts them, before the receive dispatch reads them.
    SocketClient::getInstance()->setFrameSink([self](const std::uint8_t* body, std::size_t length) {
        self->write('<', body, length, true);
        dispatch(body, length);
    });
    tap->installed_ = true;
    return tap;
}

WireTap::~WireTap() {
    if (installed_) {
        CNetIO::setSender(std::exchange(forwarded(), nullptr));
        SocketClient::getInstance()->setFrameSink(dispatch);
    }
    if (file_) std::fclose(file_);
}

void WireTap::write(char direction, const unsigned char* bytes, std::size_t length, bool prefixLength) {
    std::string line = fmt::format("{} ", direction);
    // A received body comes without its prefix: put back the 2-byte length that counts itself.
    if (prefixLength) line += fmt::format("{:04X}", (length + NetData::kPrefix) & 0xFFFF);
    for (std::size_t i = 0; i < length; ++i) line += fmt::format("{:02X}", bytes[i]);
    line += '\n';
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
}

}  // namespace hosts
