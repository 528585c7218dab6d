// What the feature tests share: the frames the client sends, and a wait for answers that other threads post.
#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "engine/base/main_thread.h"

#include "game/protocol/net_io.h"
#include "game/protocol/wire.h"

// Every frame the client sends, kept as its id and the body after it.
struct SentFrames {
    struct Frame {
        int id = 0;
        std::vector<std::uint8_t> body;
    };
    std::vector<Frame> frames;
    CNetIO::Sender previous;

    SentFrames() {
        previous = CNetIO::setSender([this](NetData& data) {
            std::span<const std::uint8_t> bytes = data.frame();
            SocketInputStream in(bytes.data() + 2, bytes.size() - 2);
            Frame frame;
            in >> frame.id;
            frame.body.assign(bytes.begin() + 2 + 4, bytes.end());
            frames.push_back(std::move(frame));
        });
    }
    ~SentFrames() { CNetIO::setSender(previous); }

    template <class M>
    std::vector<M> of() const {
        std::vector<M> found;
        for (const Frame& frame : frames) {
            if (frame.id != M::kId) continue;
            SocketInputStream in(frame.body.data(), frame.body.size());
            M message;
            Wire::read(in, message);
            found.push_back(message);
        }
        return found;
    }
};

// Runs `step` (a frame, or the timers), then lets the HTTP client's answers reach the main thread, until `done` says
// so or 200 rounds have passed.
template <class Step, class Done>
void settleUntil(Step step, Done done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        step();
        engine::PendingWork::waitUntilIdle(std::chrono::milliseconds(50));
        engine::MainThread::runPosted();
    }
}
