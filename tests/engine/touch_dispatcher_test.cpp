/*
 * Sends touches, keys and typed text through the input singletons and compares what each handler
 * heard with an exact list. Pads record every call, and their own destruction, in a log owned by
 * the fixture, so one comparison covers order, claims and lifetime. A touch is offered by priority
 * when it begins; only handlers that claimed it hear the rest. Because the dispatchers outlive a
 * single test, handlers and hooks have to be taken out again before the objects they refer to go
 * away.
 */
#include <gtest/gtest.h>

#include "engine/input/keypad.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"

using namespace engine;

namespace {

// A node that takes touches inside its box and writes down what it heard.
class Pad : public Node, public TouchHandler {
public:
    // The log must outlive the pad, since the destructor still writes to it.
    Pad(std::string name, std::vector<std::string>* log) : log_(log) {
        setName(name);
        setContentSize(Size(100, 100));
    }
    ~Pad() override { log_->push_back("destroyed " + name()); }

    // A miss returns before anything is logged, so "began" in the log means the pad was hit, not
    // that it claimed the touch. onBegan runs before claims is read and may still change the
    // answer.
    bool onTouchBegan(const Touch& touch) override {
        if (!containsWorldPoint(touch.location)) return false;
        log_->push_back("began " + name());
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(const Touch&) override { log_->push_back("moved " + name()); }
    void onTouchEnded(const Touch&) override {
        log_->push_back("ended " + name());
        if (onEnded) onEnded();
    }
    void onTouchCancelled(const Touch&) override { log_->push_back("cancelled " + name()); }

    bool claims = true;
    std::function<void()> onBegan, onEnded;

private:
    std::vector<std::string>* log_;
};

class TouchTest : public testing::Test {
protected:
    // Pads in the pool write to the log as they die: before it goes.
    void TearDown() override {
        drainPool();
        dispatcher.clear();
    }

    // The returned pointer is owned by the pool alone. A test that drains the pool, or wants the
    // pad to last, must keep a Ref.
    Pad* pad(std::string name, int priority, bool swallows) {
        Pad* made = create<Pad>(std::move(name), &log);
        dispatcher.add(made, priority, swallows);
        return made;
    }

    // Both calls carry the same touch id, which ties the end to the claims made at the beginning.
    void tap(Vec2 where = Vec2(50, 50)) {
        dispatcher.began(1, where);
        dispatcher.ended(1, where);
    }

    TouchDispatcher& dispatcher = TouchDispatcher::instance();
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TouchTest, LowestPriorityFirstAndTheLatestAmongEquals) {
    Ref<Pad> late = pad("late", 0, false);
    Ref<Pad> high = pad("high", 5, false);
    Ref<Pad> low = pad("low", -5, false);
    Ref<Pad> latest = pad("latest", 0, false);
    dispatcher.began(1, Vec2(50, 50));
    // Lower numbers go first: -5, then the two at 0 with the later registration ahead, then 5.
    // None of them swallows, so all four hear the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"began low", "began latest", "began late", "began high"}));
}

TEST_F(TouchTest, ASwallowingClaimStopsTheTouchAndARefusalPassesIt) {
    Ref<Pad> first = pad("first", -10, true);
    Ref<Pad> second = pad("second", 0, true);
    Ref<Pad> third = pad("third", 10, false);
    // Swallowing takes effect only with a claim: first refuses and the touch goes on to second,
    // which claims it and keeps it from third.
    first->claims = false;
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"began first", "began second", "ended second"}));

    log.clear();
    // A pad scaled to nothing contains no point, so it neither logs nor swallows and the touch
    // reaches third.
    second->setScale(0);  // never hit
    dispatcher.began(2, Vec2(50, 50));
    dispatcher.moved(2, Vec2(60, 60));
    dispatcher.cancelled(2, Vec2(60, 60));
    EXPECT_EQ(log, (std::vector<std::string>{"began first", "began third", "moved third", "cancelled third"}));
}

TEST_F(TouchTest, APriorityChangeRegistersAgainAlsoDuringADispatch) {
    Ref<Pad> a = pad("a", 0, false);
    Ref<Pad> b = pad("b", 0, false);
    // b goes first; as it begins, it sends itself behind a, as a screen shown on a tap would.
    b->onBegan = [&] { dispatcher.setPriority(b, 0); };
    dispatcher.began(1, Vec2(50, 50));
    dispatcher.ended(1, Vec2(50, 50));
    // Registering again in the middle of a dispatch neither repeats b nor skips a, and both keep
    // their claims for the end of the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"began b", "began a", "ended b", "ended a"}));
    log.clear();
    b->onBegan = nullptr;
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"began b", "began a", "ended b", "ended a"}));

    log.clear();
    // Setting the same priority still counts as a new registration. It makes a the latest among
    // equals, so a now goes ahead of b.
    dispatcher.setPriority(a, 0);
    dispatcher.began(2, Vec2(50, 50));
    EXPECT_EQ(log, (std::vector<std::string>{"began a", "began b"}));
    EXPECT_EQ(dispatcher.handlers(), (std::vector<TouchHandler*>{a.get(), b.get()}));
}

TEST_F(TouchTest, TheSenderStaysAliveWhileItsCallbackRemovesItsScreen) {
    Ref<Layer> screen = makeRef<Layer>();
    Pad* button = create<Pad>("button", &log);
    screen->addChild(button);
    dispatcher.add(button, 0, true);
    // After this the screen is the button's only owner, so dropping the screen would destroy the
    // button at once if nothing else held it.
    drainPool();
    Pad* behind = create<Pad>("behind", &log);
    Ref<Pad> keepBehind(behind);
    dispatcher.add(behind, 1, false);

    button->onEnded = [&] {
        screen.reset();
        // The one remaining owner is the dispatcher, which holds the button for the length of the
        // call. "destroyed" is therefore logged after this line, once the callback has returned.
        log.push_back(fmt::format("alive with {} owners", button->referenceCount()));
    };
    tap();
    EXPECT_EQ(log,
              (std::vector<std::string>{"began button", "ended button", "alive with 1 owners", "destroyed button"}));
    EXPECT_FALSE(dispatcher.contains(button));
    log.clear();
    // The button swallowed the first tap. With it gone, the same tap reaches the pad behind.
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"began behind", "ended behind"}));
}

TEST_F(TouchTest, AHandlerDestroyedDuringADispatchIsNotCalled) {
    Ref<Pad> first = pad("first", 0, false);
    Ref<Pad> second = pad("second", 1, false);
    // Leaves each Ref as sole owner, so that the reset in the callback destroys the second pad
    // while the touch is still being handed round.
    drainPool();
    first->onBegan = [&] { second.reset(); };
    dispatcher.began(1, Vec2(50, 50));
    EXPECT_EQ(log, (std::vector<std::string>{"began first", "destroyed second"}));
}

TEST(Keypad, EveryHandlerHearsTheKeyInRegistrationOrder) {
    struct Listener : Object, KeypadHandler {
        std::vector<Key>* heard;
        explicit Listener(std::vector<Key>* heard) : heard(heard) {}
        void onKey(Key key) override { heard->push_back(key); }
    };
    std::vector<Key> first, second;
    Ref<Listener> a = makeRef<Listener>(&first);
    {
        // This listener lives on the stack and ends with the block. It must leave the dispatcher
        // as it dies, so VolumeUp reaches only the other one.
        Listener b(&second);
        KeypadDispatcher::instance().add(a);
        KeypadDispatcher::instance().add(&b);
        KeypadDispatcher::instance().dispatch(Key::Back);
    }
    KeypadDispatcher::instance().dispatch(Key::VolumeUp);
    EXPECT_EQ(first, (std::vector<Key>{Key::Back, Key::VolumeUp}));
    EXPECT_EQ(second, (std::vector<Key>{Key::Back}));
    KeypadDispatcher::instance().clear();
}

TEST(TextInput, OnlyTheFocusedReceiverGetsTextAndTheKeyboardFollowsTheFocus) {
    struct Field : TextReceiver {
        std::string text;
        bool lost = false;
        void onInsertText(std::string_view typed) override { text += typed; }
        void onDeleteBackward() override {
            if (!text.empty()) text.pop_back();
        }
        void onFocusLost() override { lost = true; }
    };
    std::vector<bool> keyboard;
    TextInput& input = TextInput::instance();
    input.setKeyboardHook([&](bool shown) { keyboard.push_back(shown); });
    Field first;
    // Nobody has the focus yet, so this text is dropped.
    input.insertText("lost");
    input.focus(&first);
    input.insertText("ab");
    input.deleteBackward();
    // One character of three UTF-8 bytes, which has to arrive whole.
    input.insertText("\xe6\x97\xa5");
    {
        Field second;
        input.focus(&second);
        input.insertText("x");
        EXPECT_TRUE(first.lost);
        EXPECT_EQ(second.text, "x");
    }
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(first.text, "a\xe6\x97\xa5");
    // One true for each focus call and one false when the focused field is destroyed. Moving from
    // one field to the next does not hide the keyboard in between.
    EXPECT_EQ(keyboard, (std::vector<bool>{true, true, false}));
    // The hook refers to a local vector, so it must be removed before the test returns.
    input.setKeyboardHook(nullptr);
}

TEST_F(TouchTest, ATouchThatBeginsAgainWithoutEndingIsClaimedAfresh) {
    Ref<Pad> first = pad("first", 0, true);
    Ref<Pad> second = pad("second", 1, true);
    dispatcher.began(1, Vec2(50, 50));
    first->claims = false;
    dispatcher.began(1, Vec2(50, 50));  // the end of the first went missing
    dispatcher.moved(1, Vec2(60, 60));
    // The second beginning replaces the claims of the first under the same id: the move goes to
    // second alone, and first hears no cancel.
    EXPECT_EQ(log, (std::vector<std::string>{"began first", "began first", "began second", "moved second"}));
}
