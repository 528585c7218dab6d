/*
 * Checks how bytes are turned into frames and frames into values. FrameCutter is fed pieces of a
 * stream and hands out whole frames through next(), however the pieces fall; a length out of range
 * breaks it. Reader takes a frame's body apart and is no longer ok once the bytes run out.
 */
#include "server/core/wire.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(FrameCutter, CutsFramesHoweverTheBytesArrive) {
    Bytes stream = frame(10002, Writer().i32(5).i64(-2).bytes());
    const Bytes second = frame(22222, Writer().str("abc").bytes());
    stream.insert(stream.end(), second.begin(), second.end());

    // All at once, and one byte at a time (which splits the length itself).
    for (const std::size_t step : {stream.size(), std::size_t{1}, std::size_t{7}}) {
        FrameCutter cutter;
        std::vector<Frame> frames;
        for (std::size_t i = 0; i < stream.size(); i += step) {
            // The last piece is cut short at the stream's end. One piece may complete several
            // frames, so next() is asked until it has none.
            cutter.feed(std::span(stream).subspan(i, std::min(step, stream.size() - i)));
            while (auto next = cutter.next()) frames.push_back(*next);
        }
        ASSERT_EQ(frames.size(), 2u) << "step " << step;
        EXPECT_EQ(frames[0].id, 10002);
        Reader first(frames[0].body);
        EXPECT_EQ(first.i32(), 5);
        EXPECT_EQ(first.i64(), -2);
        EXPECT_TRUE(first.ok() && first.atEnd());
        EXPECT_EQ(frames[1].id, 22222);
        EXPECT_EQ(Reader(frames[1].body).str(), "abc");
        EXPECT_FALSE(cutter.broken());
    }
}

TEST(FrameCutter, ALengthThatCannotBeAFrameBreaksTheStream) {
    for (const std::uint16_t length : {0, 1, 5, 51'201, 65'535}) {
        FrameCutter cutter;
        // The length stands high byte first: 51'201 goes in as 200, 1.
        const Bytes bytes = {static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), 0, 0, 0, 1};
        cutter.feed(bytes);
        EXPECT_FALSE(cutter.next()) << length;
        EXPECT_TRUE(cutter.broken()) << length;
        EXPECT_EQ(cutter.badLength(), length);
    }
    FrameCutter largest;
    // The largest frame allowed is still cut, so the limit itself is in range.
    Bytes body(kMaxFrame - kFrameHeader, 7);
    largest.feed(frame(1, body));
    ASSERT_TRUE(largest.next());
}

TEST(Reader, ReadingPastTheEndFailsInsteadOfInventingValues) {
    const Bytes bytes = Writer().i16(3).u8('a').bytes();  // a string that claims three bytes and has one
    Reader reader(bytes);
    EXPECT_EQ(reader.str(), "");
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.i32(), 0);
}

}  // namespace
}  // namespace server
