// The server's frame reader fuzzer: the bytes as a client's stream, cut into frames whole and again in pieces of
// changing sizes. Both cuts give the same frames; the frames spell out the stream's start again; a stream stops at
// a length that cannot be a frame's and at nothing else; and no field read of a body goes past its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "server/core/wire.h"

namespace {

struct Cut {
    std::vector<server::Frame> frames;
    bool broken = false;
};

Cut cut(std::span<const std::uint8_t> bytes, bool inPieces) {
    Cut result;
    server::FrameCutter cutter;
    std::size_t at = 0;
    std::size_t piece = 1;
    while (at < bytes.size()) {
        const std::size_t count = inPieces ? std::min(piece, bytes.size() - at) : bytes.size();
        cutter.feed(bytes.subspan(at, count));
        at += count;
        piece = piece % 23 + 1;
        while (auto frame = cutter.next()) result.frames.push_back(std::move(*frame));
    }
    result.broken = cutter.broken();
    return result;
}

// Reads a body as fields chosen by its own bytes; the reader must stay inside it.
void readFields(const server::Bytes& body) {
    server::Reader reader(body);
    for (std::size_t i = 0; i < body.size() && i < 32; ++i) {
        const std::size_t before = reader.remaining();
        const bool failed = !reader.ok();
        switch (body[i] % 7) {
            case 0: reader.u8(); break;
            case 1: reader.i16(); break;
            case 2: reader.i32(); break;
            case 3: reader.i64(); break;
            case 4: {
                const std::string text = reader.str();
                if (text.size() > before) __builtin_trap();
                break;
            }
            case 5: reader.bits(body[i] % 9); break;
            default: reader.rest(); break;
        }
        if (reader.remaining() > before || reader.remaining() > body.size()) __builtin_trap();
        // Once a read has run over, no field reads anything more.
        if (failed && (reader.ok() || (body[i] % 7 != 6 && reader.remaining() != before))) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const Cut whole = cut(bytes, false);
    const Cut pieces = cut(bytes, true);
    if (whole.broken != pieces.broken || whole.frames.size() != pieces.frames.size()) __builtin_trap();
    std::size_t at = 0;
    for (std::size_t i = 0; i < whole.frames.size(); ++i) {
        const auto& frame = whole.frames[i];
        if (frame.id != pieces.frames[i].id || frame.body != pieces.frames[i].body) __builtin_trap();
        const server::Bytes again = server::frame(frame.id, frame.body);
        if (again.size() > server::kMaxFrame || at + again.size() > size) __builtin_trap();
        if (!std::equal(again.begin(), again.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at))) __builtin_trap();
        at += again.size();
        readFields(frame.body);
    }
    // What is left is a frame not yet whole, or, when the stream broke, starts with a length no frame can have.
    const std::size_t left = size - at;
    if (left >= 2) {
        const std::size_t length = (std::size_t{bytes[at]} << 8) | bytes[at + 1];
        const bool impossible = length < server::kFrameHeader || length > server::kMaxFrame;
        if (impossible != whole.broken) __builtin_trap();
        if (!impossible && left >= length) __builtin_trap();
    } else if (whole.broken) {
        __builtin_trap();
    }
    return 0;
}
