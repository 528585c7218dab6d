#include "hosts/desktop/window_loop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "hosts/desktop/game_host.h"
#include "hosts/desktop/window_input.h"

namespace hosts {
namespace {

using Clock = std::chrono::steady_clock;

// A frame never claims more than this, so that a stall (a dragged window, a debugger) is not one giant step.
constexpr float kLongestFrame = 0.25f;

}  // namespace

void runWindow(GameHost& host) {
    WindowInput input(host);
    SDL_StopTextInput();
    auto last = Clock::now();
    for (;;) {
        SDL_Event event;
        // In the background nothing is drawn: wait for the window to come back.
        const bool waited = host.inBackground() ? SDL_WaitEventTimeout(&event, 100) : SDL_PollEvent(&event);
        if (waited) {
            if (input.handle(event) == Heard::Closed) return;
            while (SDL_PollEvent(&event)) {
                if (input.handle(event) == Heard::Closed) return;
            }
        }
        input.followFocus();
        if (host.restartRequested()) return;
        if (host.inBackground()) {
            last = Clock::now();
            continue;
        }

        const auto now = Clock::now();
        const float elapsed = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
        last = now;
        host.frame(elapsed);

        const auto next =
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(host.frameInterval()));
        std::this_thread::sleep_until(next);
    }
}

}  // namespace hosts
