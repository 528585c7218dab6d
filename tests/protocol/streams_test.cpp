/*
 * Pins down the byte layout of the streams and of the wire containers built on them. The stream
 * cases write or read single values and check the frame length, the failure flag and the hand-over
 * to the sender. The wire cases decode small bodies into records made up here, whose field lists
 * drive reading, writing and size alike, and look at hostile counts, dropped elements and leftover
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/net_io.h"
#include "game/protocol/wire.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the value's own bytes: the frame's first two are its length and are cut off.
template <class T>
Bytes written(const T& value) {
    CNetIO stream(true);
    stream << value;
    auto frame = stream.data()->frame();
    return {frame.begin() + 2, frame.end()};
}

TEST(Streams, EncodesEachWidthBigEndian) {
    EXPECT_EQ(written(std::string("abc")), (Bytes{0x00, 0x03, 0x61, 0x62, 0x63}));
    EXPECT_EQ(written(std::string()), (Bytes{0x00, 0x00}));
    // The two halves differ, so swapped 32-bit words would show.
    EXPECT_EQ(written(std::int64_t{(1LL << 32) | 2}), (Bytes{0, 0, 0, 1, 0, 0, 0, 2}));
    // As an IEEE 754 double, 1.0 has the biased exponent 1023 and an empty fraction, which gives
    // 3F F0 and six zero bytes.
    EXPECT_EQ(written(1.0), (Bytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(written(std::int16_t{-2}), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(written(std::int32_t{0x01020304}), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(written(true), (Bytes{1}));
    // The text ends at its first zero byte.
    EXPECT_EQ(written(std::string("a\0b", 3)), (Bytes{0x00, 0x01, 0x61}));
}

TEST(Streams, FrameLengthCountsItself) {
    SocketOutputStream stream;
    stream << std::int32_t{10001};
    auto frame = stream.data()->frame();
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), (Bytes{0x00, 0x06, 0x00, 0x00, 0x27, 0x11}));
}

TEST(Streams, ReadsAndStopsAtTheEnd) {
    Bytes body{0x02, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFE, 0x00};
    SocketInputStream stream(body.data(), body.size());
    bool two = true, one = false;
    // The starting values differ from the expected ones, so a read that leaves its target
    // untouched is noticed.
    std::string empty = "x";
    std::int32_t negative = 0;
    stream >> two >> one >> empty >> negative;
    EXPECT_FALSE(two);  // only the byte 1 is true
    EXPECT_TRUE(one);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(negative, -2);
    EXPECT_FALSE(stream.failed());
    std::int16_t past = 7;
    stream >> past;  // one byte left: nothing is read
    EXPECT_EQ(past, 0);
    EXPECT_TRUE(stream.failed());
    // The failed read gives up the last byte too, so nothing later can be read from the middle of
    // a value.
    EXPECT_EQ(stream.remaining(), 0u);
}

TEST(Streams, StringWithTopBitLengthFails) {
    // The length 0x8001 is negative as a signed 16-bit number and 32769 as an unsigned one, with a
    // single byte behind it.
    Bytes body{0x80, 0x01, 0x41};
    SocketInputStream stream(body.data(), body.size());
    std::string text;
    stream >> text;
    EXPECT_TRUE(stream.failed());
    EXPECT_EQ(text, "");
}

TEST(Streams, SendCommandHandsTheFrameToTheSender) {
    Bytes sent;
    auto previous = CNetIO::setSender([&](NetData& data) {
        auto frame = data.frame();
        sent.assign(frame.begin(), frame.end());
    });
    SocketOutputStream stream;
    // The last operand is a command, not a value: it passes the frame on. The length is 2 + 4 + 1
    // = 7.
    stream << std::int32_t{7} << std::uint8_t{9} << CNetIO::NETIO_MSG_SEND;
    CNetIO::setSender(previous);
    EXPECT_EQ(sent, (Bytes{0x00, 0x07, 0, 0, 0, 7, 9}));
}

struct Pair {
    std::int32_t a = 0;
    std::uint8_t b = 0;
    // Taking auto& lets one list serve a const record when writing and a mutable one when reading.
    static auto fields(auto& m) { return std::tie(m.a, m.b); }
};

struct Holder {
    std::int16_t head = 0;
    Wire::List<std::int32_t, Pair> pairs;
    Wire::Capped<std::uint8_t, std::int16_t, 2> capped;
    static auto fields(auto& m) { return std::tie(m.head, m.pairs, m.capped); }
};

TEST(Wire, ListsStopAtTheFirstReadPastTheBody) {
    // A count of two billion, with one whole element and half of the next behind it.
    Bytes body{0x00, 0x05, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 2, 0, 0};
    Holder holder;
    EXPECT_FALSE(Wire::decode(body, holder));
    // The first element takes five bytes; the two left over cannot fill the next one's four-byte
    // a, so that element is not kept.
    ASSERT_EQ(holder.pairs.size(), 1u);
    EXPECT_EQ(holder.pairs[0].a, 1);
    EXPECT_EQ(holder.pairs[0].b, 2);
    // Room must grow with the elements read: reserving for the count would ask for 2,147,483,647
    // of them.
    EXPECT_LT(holder.pairs.capacity(), 16u);
}

TEST(Wire, NegativeCountReadsNothing) {
    Bytes body{0x00, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    Holder holder;
    // The size counts the list as empty: four bytes of count, so the body is whole.
    EXPECT_TRUE(Wire::decode(body, holder));
    EXPECT_TRUE(holder.pairs.empty());
}

TEST(Wire, CappedListReadsAllAndKeepsItsShare) {
    Bytes body{0x00, 0x00, 0, 0, 0, 0, 0x03, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03};
    Holder holder;
    ASSERT_TRUE(Wire::decode(body, holder));
    EXPECT_EQ(holder.capped, (std::vector<std::int16_t>{1, 2}));
    // The size covers the dropped third element as well: 2 + 4 + 1 + 3 * 2 = 13. Without it a
    // whole body would not match its own size.
    EXPECT_EQ(Wire::size(holder), body.size());
}

TEST(Wire, RecordSizeAndEncodingFollowTheFieldList) {
    Holder holder;
    holder.head = 3;
    holder.pairs.push_back({0x0A0B0C0D, 0xEE});
    holder.capped = {4};
    auto bytes = Wire::encode(holder);
    // Head 2 bytes, count 4, pair 5 without padding, capped count 1 and its element 2: 14 in all.
    EXPECT_EQ(bytes, (Bytes{0, 3, 0, 0, 0, 1, 0x0A, 0x0B, 0x0C, 0x0D, 0xEE, 1, 0, 4}));
    EXPECT_EQ(Wire::size(holder), bytes.size());
    Holder back;
    ASSERT_TRUE(Wire::decode(bytes, back));
    EXPECT_EQ(Wire::encode(back), bytes);
}

TEST(Wire, ListPairReadsBothCountsFirst) {
    Wire::ListPair<std::int32_t, std::uint8_t, std::int16_t> pair;
    // Counts 2 and 1, then the bytes 7 and 8, then the two-byte 9.
    Bytes body{0, 0, 0, 2, 0, 0, 0, 1, 7, 8, 0, 9};
    ASSERT_TRUE(Wire::decode(body, pair));
    EXPECT_EQ(pair.first, (std::vector<std::uint8_t>{7, 8}));
    EXPECT_EQ(pair.second, (std::vector<std::int16_t>{9}));
    EXPECT_EQ(Wire::encode(pair), body);
}

TEST(Wire, ZBMsgSkipsTheBytesOfAZeroLead) {
    Bytes body{0, 5, 1, 2, 3, 0};
    Wire::ZBMsg message;
    ASSERT_TRUE(Wire::decode(body, message));
    // The leading 0 is stored alone and the next two places get no bytes from the body, so the 5
    // lands at index 3. Encoding leaves the same places out again.
    EXPECT_EQ(message.bytes[3], 5);
    EXPECT_EQ(message.bytes[4], 1);
    EXPECT_EQ(message.bytes[6], 3);
    EXPECT_EQ(message.bytes[7], 0);
    EXPECT_EQ(Wire::encode(message), body);
}

}  // namespace
