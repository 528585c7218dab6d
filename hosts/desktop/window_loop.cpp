#include "hosts/desktop/window_loop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/text_input.h"
#include "engine/render/surface.h"
#include "engine/scene/node.h"
#include "hosts/desktop/game_host.h"

namespace hosts {
namespace {

using Clock = std::chrono::steady_clock;

// A frame never claims more than this, so that a stall (a dragged window, a debugger) is not one giant step.
constexpr float kLongestFrame = 0.25f;

class WindowInput {
public:
    explicit WindowInput(GameHost& host) : host_(host) {}

    // False when the window closes.
    bool handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) host_.enterBackground();
                if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    host_.enterForeground();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) host_.touchBegan(logical(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (host_.touching()) host_.touchMoved(logical(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) host_.touchEnded(logical(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN: key(event.key); break;
            case SDL_TEXTINPUT: host_.insertText(event.text.text); break;
            case SDL_TEXTEDITING: host_.composition(event.edit.text); break;
            default: break;
        }
        return true;
    }

    // Shows or hides the input method as a text field takes or loses the focus.
    void followFocus() {
        const bool wanted = host_.wantsText();
        if (wanted == typing_) return;
        typing_ = wanted;
        if (typing_) {
            placeCandidates();
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

private:
    // Puts the input method's candidate window under the field that has the focus.
    void placeCandidates() const {
        const auto* field = dynamic_cast<const engine::Node*>(engine::TextInput::instance().focused());
        if (!field) return;
        const engine::Surface& surface = host_.surface();
        const engine::Rect box = field->nodeToWorldTransform().apply(engine::Rect({}, field->contentSize()));
        const engine::Rect shown = surface.viewport();
        const engine::Size drawable = surface.drawableSize();
        int pointsWide = 0, pointsHigh = 0;
        SDL_GetWindowSize(surface.window(), &pointsWide, &pointsHigh);
        const float density = pointsWide > 0 ? drawable.width / pointsWide : 1;
        const float scale = shown.size.width / engine::kLogicalSize.width / density;
        SDL_Rect rect;
        rect.x = static_cast<int>(shown.minX() / density + box.minX() * scale);
        rect.y = static_cast<int>((drawable.height - shown.minY()) / density - box.maxY() * scale);
        rect.w = static_cast<int>(box.size.width * scale);
        rect.h = static_cast<int>(box.size.height * scale);
        SDL_SetTextInputRect(&rect);
    }

    engine::Vec2 logical(int x, int y) const { return host_.surface().toLogical(engine::Vec2(x, y)); }

    void key(const SDL_KeyboardEvent& event) {
        switch (event.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                if (!event.repeat) host_.back();
                break;
            case SDLK_BACKSPACE:
                if (typing_) host_.deleteBackward();
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                if (typing_) host_.insertText("\n");
                break;
            default: break;
        }
    }

    GameHost& host_;
    bool typing_ = false;
};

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
            if (!input.handle(event)) return;
            while (SDL_PollEvent(&event)) {
                if (!input.handle(event)) return;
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
