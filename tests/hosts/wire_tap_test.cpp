/*
 * Checks that a wire tap writes frames in both directions to a text file as hex, ">" for sent and
 * "<" for received, without keeping them from their receiver. Sent frames pass through the CNetIO
 * sender that was set before the tap opened; received ones come in through
 * SocketClient::decodePackage. The tap works for as long as its object lives.
 */
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "game/net/socket_client.h"
#include "game/protocol/net_io.h"
#include "hosts/driver/wire_tap.h"

TEST(WireTap, WritesEachFrameOnceWithItsLengthAndPassesItOn) {
    const auto file = std::filesystem::temp_directory_path() / "brenmoor-wire-tap-test.txt";
    std::vector<std::vector<std::uint8_t>> sent;
    CNetIO::setSender([&sent](NetData& frame) {
        const auto bytes = frame.frame();
        sent.emplace_back(bytes.begin(), bytes.end());
    });
    {
        std::string reason;
        auto tap = hosts::WireTap::open(file, reason);
        ASSERT_TRUE(tap) << reason;

        CNetIO out(true);
        // The end marker sends the frame: 2 length bytes, 4 for the id (10011 is 0x271B) and 2 for
        // the short make 8.
        out << std::int32_t{10011} << std::int16_t{7} << CNetIO::NETIO_MSG_SEND;
        // A frame of 8 bytes, its length counting itself, then message 10012 with a short.
        const std::uint8_t received[] = {0x00, 0x08, 0x00, 0x00, 0x27, 0x1C, 0x00, 0x2A};
        SocketClient::getInstance()->decodePackage(received, sizeof received);
    }
    EXPECT_EQ(engine::Files::readAt(file), "> 00080000271B0007\n< 00080000271C002A\n");
    ASSERT_EQ(sent.size(), 1u) << "the frame still reaches the sender behind the tap";
    EXPECT_EQ(sent[0], (std::vector<std::uint8_t>{0x00, 0x08, 0x00, 0x00, 0x27, 0x1B, 0x00, 0x07}));

    // Once the tap is gone, frames go to the sender alone.
    CNetIO again(true);
    again << std::int32_t{10013} << CNetIO::NETIO_MSG_SEND;
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(engine::Files::readAt(file), "> 00080000271B0007\n< 00080000271C002A\n");

    // The sender holds a reference to the local vector, so it must be unset before the test
    // returns.
    CNetIO::setSender(nullptr);
    SocketClient::purge();
    std::filesystem::remove(file);
}

TEST(WireTap, RefusesAFileItCannotWrite) {
    std::string reason;
    EXPECT_FALSE(hosts::WireTap::open("/nonexistent-folder/wire.txt", reason));
    EXPECT_NE(reason.find("cannot write /nonexistent-folder/wire.txt"), std::string::npos);
}
