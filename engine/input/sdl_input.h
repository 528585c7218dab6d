// Turns SDL's events into the engine's touches, keys and typed text, for desktop hosts.
#pragma once

union SDL_Event;

namespace engine {

class Surface;

// True when the event was input and went to a dispatcher. The left mouse button is touch 0, a touch screen's fingers
// are touches 1 and up; Escape and the Android back key are the back key; Backspace and Return reach the focused
// text receiver while one has the focus.
bool dispatchSdlEvent(const SDL_Event& event, const Surface& surface);

// Lets the focus of text receivers start and stop SDL's text input, so that an input method shows while one types.
void connectSdlTextInput();

}  // namespace engine
