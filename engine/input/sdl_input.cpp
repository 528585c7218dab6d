/*
 * Sorts SDL events by type and passes them to the touch dispatcher, the keypad dispatcher, the
 * scroll views or the text input, turning window positions into logical points on the way. The
 * result tells the host whether the event was taken as input, not whether a handler reacted. The
 * hook set by connectSdlTextInput() goes the other way, from a change of focus to SDL.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>

#include "engine/controls/scroll_view.h"
#include "engine/input/keypad.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

// SDL gives finger positions as fractions of the window, so they are scaled first: (0.5, 0.25) in
// an 800 by 600 window is (400, 150), which toLogical() then converts.
Vec2 fingerPoint(const SDL_TouchFingerEvent& finger, const Surface& surface) {
    int width = 0, height = 0;
    SDL_GetWindowSize(surface.window(), &width, &height);
    return surface.toLogical(Vec2(finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)));
}

bool dispatchKey(SDL_Keycode key) {
    TextInput& text = TextInput::instance();
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: KeypadDispatcher::instance().dispatch(Key::Back); return true;
        case SDLK_MENU: KeypadDispatcher::instance().dispatch(Key::Menu); return true;
        case SDLK_VOLUMEUP: KeypadDispatcher::instance().dispatch(Key::VolumeUp); return true;
        case SDLK_VOLUMEDOWN: KeypadDispatcher::instance().dispatch(Key::VolumeDown); return true;
        case SDLK_BACKSPACE:
            // Without a focused receiver the key is reported as unused, so the host may act on it.
            if (!text.focused()) return false;
            text.deleteBackward();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!text.focused()) return false;
            // SDL sends no text event for Return, so the line break is inserted here.
            text.insertText("\n");
            return true;
        default: return false;
    }
}

}  // namespace

bool dispatchSdlEvent(const SDL_Event& event, const Surface& surface) {
    TouchDispatcher& touches = TouchDispatcher::instance();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touch screens as a mouse; their finger events come separately.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            const Vec2 point = surface.toLogical(Vec2(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                touches.began(0, point);
            } else {
                touches.ended(0, point);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held; plain hovering is no touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return false;
            touches.moved(0, surface.toLogical(Vec2(event.motion.x, event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
            // Shifted by one because the mouse is touch 0: finger 0 becomes touch 1. The move and
            // the end must use the same shift, or they would not find their touch.
            touches.began(static_cast<int>(event.tfinger.fingerId) + 1, fingerPoint(event.tfinger, surface));
            return true;
        case SDL_FINGERMOTION:
            touches.moved(static_cast<int>(event.tfinger.fingerId) + 1, fingerPoint(event.tfinger, surface));
            return true;
        case SDL_FINGERUP:
            touches.ended(static_cast<int>(event.tfinger.fingerId) + 1, fingerPoint(event.tfinger, surface));
            return true;
        case SDL_MOUSEWHEEL: {
            // A touch pad's two-finger scroll comes as a wheel too; the list under the pointer takes it.
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return false;
            // A flipped wheel reports the opposite sign, so -2 becomes 2 and lists get one
            // convention. Purely sideways turns, with y 0, were dropped above.
            const int turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            const Vec2 point = surface.toLogical(Vec2(event.wheel.mouseX, event.wheel.mouseY));
            return ScrollView::wheelAt(point, static_cast<float>(turn));
        }
        case SDL_KEYDOWN: return dispatchKey(event.key.keysym.sym);
        case SDL_TEXTINPUT: TextInput::instance().insertText(event.text.text); return true;
        case SDL_TEXTEDITING: TextInput::instance().composition(event.edit.text); return true;
        default: return false;
    }
}

void connectSdlTextInput() {
    TextInput::instance().setKeyboardHook([](bool shown) {
        if (shown) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
}

}  // namespace engine
