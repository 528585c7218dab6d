// What the feature tests share: the frames the client sends, a wait for answers that other threads post, and a host
// that fills the game's formatted texts.
#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/main_thread.h"
#include "engine/host/method_table.h"
#include "game/core/host/util_jni.h"
#include "game/core/utils/strings.h"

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

// A host's method table that fills the game's formatted texts as the desktop's does; a test adds what else its host
// answers, then installs it.
inline std::shared_ptr<engine::Host::MethodTable> hostFillingTexts() {
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add(UtilJNI::kBridgeClass, "getVsnprintf", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;",
               [](const std::string& format, const engine::Host::StringArray& texts) {
                   return Utils::fillPlaceholders(format, texts);
               });
    return table;
}
