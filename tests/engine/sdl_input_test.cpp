/*
 * Feeds hand-built SDL events through dispatchSdlEvent and compares what a single recorder heard
 * with one ordered list of strings. The recorder is registered for touches and keys from the start
 * but holds the text focus only for part of the test, so the same backspace is first refused and
 * later delivered as a deletion.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/keypad.h"
#include "engine/input/sdl_input.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_dispatcher.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

// One object takes touches, keys and text, so the list also proves the order across the three
// kinds. Only a touch's beginning records its id and y.
struct Recorder : TouchHandler, KeypadHandler, TextReceiver {
    std::vector<std::string> heard;
    bool onTouchBegan(const Touch& touch) override {
        heard.push_back(fmt::format("began {} {},{}", touch.id, touch.location.x, touch.location.y));
        return true;
    }
    void onTouchMoved(const Touch& touch) override { heard.push_back(fmt::format("moved {}", touch.location.x)); }
    void onTouchEnded(const Touch& touch) override { heard.push_back(fmt::format("ended {}", touch.location.x)); }
    void onKey(Key key) override { heard.push_back(fmt::format("key {}", static_cast<int>(key))); }
    void onInsertText(std::string_view text) override { heard.push_back(fmt::format("text {}", text)); }
    void onDeleteBackward() override { heard.push_back("delete"); }
};

// SDL_Event is a union: motion and button events keep their coordinates in different members, so
// the type decides which one is filled. Motion carries a mask of held buttons, a press or release
// the one button that changed.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x, event.motion.y = y, event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.x = x, event.button.y = y, event.button.button = SDL_BUTTON_LEFT;
    }
    return event;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

}  // namespace

TEST_F(GlTest, SdlEventsBecomeTouchesKeysAndTextInLogicalPoints) {
    Recorder recorder;
    TouchDispatcher::instance().add(&recorder, 0, true);
    KeypadDispatcher::instance().add(&recorder);

    // The window is as large as the logical space; SDL counts y from the top.
    EXPECT_TRUE(dispatchSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 100, 20), *surface));
    EXPECT_TRUE(dispatchSdlEvent(mouse(SDL_MOUSEMOTION, 110, 20), *surface));
    EXPECT_TRUE(dispatchSdlEvent(mouse(SDL_MOUSEBUTTONUP, 120, 20), *surface));
    EXPECT_TRUE(dispatchSdlEvent(key(SDLK_ESCAPE), *surface));
    EXPECT_FALSE(dispatchSdlEvent(key(SDLK_BACKSPACE), *surface));  // nobody types
    TextInput::instance().focus(&recorder);
    EXPECT_TRUE(dispatchSdlEvent(key(SDLK_BACKSPACE), *surface));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // One character of three UTF-8 bytes, which must arrive whole in a single insertion.
    std::strcpy(typed.text.text, "\xe5\xb8\x83");
    EXPECT_TRUE(dispatchSdlEvent(typed, *surface));
    TextInput::instance().blur(&recorder);

    // The press at y 20 is heard as 700, which is 720 - 20.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"began 0 100,700", "moved 110", "ended 120", "key 0", "delete",
                                                        "text \xe5\xb8\x83"}));
    // The dispatcher outlives this test but the recorder is a local, so it must not stay
    // registered.
    KeypadDispatcher::instance().clear();
}
