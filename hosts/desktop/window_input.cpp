/*
 * Turns each SDL event into a call on the game host and answers whether the game took it, ignored
 * it or should close. The window loop passes its events to `handle`, then calls `followFocus` once
 * per pass, so SDL's text input follows the host's wish for text. That call also sets `typing_`,
 * which decides whether Backspace and Return count as editing. Mouse positions pass through the
 * surface's mapping to logical points before the host sees them.
 */
#include "hosts/desktop/window_input.h"

#include <cmath>

#include "engine/input/text_input.h"
#include "engine/render/surface.h"
#include "engine/scene/node.h"
#include "hosts/desktop/game_host.h"

namespace hosts {

Heard WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Heard::Closed;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) host_.enterBackground();
            // A minimised window can come back maximised, so either event ends the background;
            // until then the window loop draws no frames.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                host_.enterForeground();
            return Heard::Taken;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return Heard::Ignored;
            host_.touchBegan(logical(event.button.x, event.button.y));
            return Heard::Taken;
        case SDL_MOUSEMOTION:
            // Motion counts only between press and release; plain hovering is no touch.
            if (!host_.touching()) return Heard::Ignored;
            host_.touchMoved(logical(event.motion.x, event.motion.y));
            return Heard::Taken;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return Heard::Ignored;
            host_.touchEnded(logical(event.button.x, event.button.y));
            return Heard::Taken;
        case SDL_MOUSEWHEEL: return wheel(event.wheel);
        case SDL_KEYDOWN: return key(event.key);
        case SDL_TEXTINPUT: host_.insertText(event.text.text); return Heard::Taken;
        case SDL_TEXTEDITING: host_.composition(event.edit.text); return Heard::Taken;
        default: return Heard::Ignored;
    }
}

void WindowInput::followFocus() {
    const bool wanted = host_.wantsText();
    // Called on every pass of the loop, so SDL is told only of a change.
    if (wanted == typing_) return;
    typing_ = wanted;
    if (typing_) {
        placeCandidates();
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Puts the input method's candidate window under the field that has the focus.
void WindowInput::placeCandidates() const {
    const auto* field = dynamic_cast<const engine::Node*>(engine::TextInput::instance().focused());
    if (!field) return;
    const engine::Surface& surface = host_.surface();
    const engine::Rect box = field->nodeToWorldTransform().apply(engine::Rect({}, field->contentSize()));
    const engine::Rect shown = surface.viewport();
    const engine::Size drawable = surface.drawableSize();
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(surface.window(), &pointsWide, &pointsHigh);
    // Drawable pixels per window point: 2 for a drawable 2000 wide in a window 1000 wide. A width
    // of zero falls back to 1 rather than dividing by it.
    const float density = pointsWide > 0 ? drawable.width / pointsWide : 1;
    // Window points per logical unit. A viewport with twice as many pixels as logical units, at
    // density 2, gives 1.
    const float scale = shown.size.width / engine::kLogicalSize.width / density;
    SDL_Rect rect;
    rect.x = static_cast<int>(shown.minX() / density + box.minX() * scale);
    // The viewport and the box measure y upwards, SDL downwards from the top, so the box's upper
    // edge becomes the rectangle's y.
    rect.y = static_cast<int>((drawable.height - shown.minY()) / density - box.maxY() * scale);
    rect.w = static_cast<int>(box.size.width * scale);
    rect.h = static_cast<int>(box.size.height * scale);
    SDL_SetTextInputRect(&rect);
}

engine::Vec2 WindowInput::logical(int x, int y) const {
    return host_.surface().toLogical(engine::Vec2(x, y));
}

Heard WindowInput::key(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A held key repeats, but goes back only once.
            if (!event.repeat) host_.back();
            return Heard::Taken;
        case SDLK_BACKSPACE:
            if (!typing_) return Heard::Ignored;
            host_.deleteBackward();
            return Heard::Taken;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!typing_) return Heard::Ignored;
            // SDL sends no text event for Return, so the line break is inserted here.
            host_.insertText("\n");
            return Heard::Taken;
        default: return Heard::Ignored;
    }
}

Heard WindowInput::wheel(const SDL_MouseWheelEvent& event) {
    // A touch pad's two-finger scroll comes as a wheel too; the list under the pointer takes it. Sideways turns
    // move no list.
    if (event.which == SDL_TOUCH_MOUSEID || event.y == 0) return Heard::Ignored;
    // A flipped wheel reports the opposite sign: -2 becomes 2.
    const int turn = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    return host_.wheel(logical(event.mouseX, event.mouseY), static_cast<float>(turn)) ? Heard::Taken : Heard::Ignored;
}

SDL_Event wheelEvent(const GameHost& host, engine::Vec2 point, int notches) {
    const engine::Vec2 at = host.surface().toWindow(point);
    // Zeroed, so `which` is not the touch mouse that `wheel` turns away.
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(host.surface().window());
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = static_cast<Sint32>(std::lround(at.x));
    event.wheel.mouseY = static_cast<Sint32>(std::lround(at.y));
    return event;
}

}  // namespace hosts
