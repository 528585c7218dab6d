// What the desktop window hears from SDL and hands the game: the mouse as the finger and its wheel, the keys, text
// and the window going to the background. The driver passes its wheel through here too, so that a script turns a
// list by the road the window's own wheel takes.
#pragma once

#include <SDL2/SDL.h>

#include "engine/base/geometry.h"

namespace hosts {

class GameHost;

enum class Heard {
    Taken,    // the game took the event
    Ignored,  // nothing of the game wanted it: a wheel off every list, another mouse button
    Closed,   // the window closes
};

class WindowInput {
public:
    explicit WindowInput(GameHost& host) : host_(host) {}

    Heard handle(const SDL_Event& event);

    // Shows or hides the input method as a text field takes or loses the focus.
    void followFocus();

private:
    void placeCandidates() const;
    engine::Vec2 logical(int x, int y) const;
    Heard key(const SDL_KeyboardEvent& event);
    Heard wheel(const SDL_MouseWheelEvent& event);

    GameHost& host_;
    bool typing_ = false;
};

// A turn of the wheel of `notches`, positive away from the user, with the pointer at a logical point of the host's
// window, as SDL reports it.
SDL_Event wheelEvent(const GameHost& host, engine::Vec2 point, int notches);

}  // namespace hosts
