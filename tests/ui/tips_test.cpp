/*
 * Drives the game's message boxes, the wait box and the scrolling announcement on a running scene.
 * Each class tells through shown() which instance is up, and the fixture hides them all before the
 * base is torn down. A tap goes from a screen position to a button, from there to the callback
 * given at showing, and ends as a line in the answers object. Sounds go to a recorder. The last
 * test compares text and button rectangles in world space.
 */
#include <gtest/gtest.h>

#include "engine/controls/control_button.h"
#include "engine/scene/clipping.h"
#include "engine/text/label.h"
#include "game/core/text/language.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/tips.h"
#include "tests/ui/pack_fixture.h"
#include "tests/ui/recording_audio.h"

using namespace engine;

namespace {

struct Answers : Object {
    std::vector<std::string> heard;
    void onConfirm(Object* user) { heard.push_back("confirm " + text(user)); }
    void onCancel(Object* user) { heard.push_back("cancel " + text(user)); }
    // When unbox finds no string the line ends in "-", so a callback without its user object still
    // leaves a trace.
    static std::string text(Object* user) {
        const std::string* value = unbox<std::string>(user);
        return value ? *value : "-";
    }
};

class TipsTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        sounds = RecordingAudio::install();
    }
    void TearDown() override {
        UITips1::hideUI();
        UITips2::hideUI();
        UITips4::hideUI();
        UITipsWaiting::hideUI();
        UITipsAnnouncement::hideUI();
        CustomAudio::reset(nullptr);
        PackTest::TearDown();
    }

    void press(ControlButton* button) {
        ASSERT_TRUE(button);
        // The tap goes to the button's place on the screen and not to the button itself, so a
        // press has no effect if something above takes the touch.
        tap(button->convertToWorldSpaceAR({}));
    }

    Ref<Answers> answers = makeRef<Answers>();
    RecordingAudio* sounds = nullptr;
};

}  // namespace

TEST_F(TipsTest, ASecondNoticeReplacesTheFirstWhoseCallbackIsNeverCalled) {
    UITips1::createAndShow("first", answers.get(), &Answers::onConfirm, box(std::string("one")));
    UITips1* first = UITips1::shown();
    ASSERT_TRUE(first) << "the notice layout loads";
    UITips1::createAndShow("second", answers.get(), &Answers::onConfirm, box(std::string("two")));
    frame();
    UITips1* second = UITips1::shown();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->text->string(), "second");
    EXPECT_EQ(second->confirmButton->titleForState(ControlState::Highlighted), "OK") << "titled from the texts";
    int boxes = 0;
    // Counts by type among the scene's children, which shows that the first box left the scene and
    // not just that shown() moved on.
    for (const auto& child : scene->children()) boxes += dynamic_cast<UITips1*>(child.get()) != nullptr;
    EXPECT_EQ(boxes, 1);
    ASSERT_TRUE(second->childByTag(9999)) << "a full-screen popup has its backdrop";
    press(second->confirmButton);
    EXPECT_EQ(answers->heard, (std::vector<std::string>{"confirm two"}));
    EXPECT_FALSE(UITips1::shown());
}

TEST_F(TipsTest, TheConfirmBoxIsReusedAndOnlyTheLastCallbacksAnswer) {
    UITips2::createAndShow("first?", answers.get(), &Answers::onConfirm, box(std::string("one")), &Answers::onCancel,
                           box(std::string("no one")));
    UITips2* box1 = UITips2::shown();
    UITips2::createAndShow("second?", answers.get(), &Answers::onConfirm, box(std::string("two")));
    frame();
    ASSERT_TRUE(box1);
    // Unlike the notice, this class keeps one instance and overwrites its text and callbacks, so
    // the earlier cancel function must not survive a call that gives none.
    EXPECT_EQ(UITips2::shown(), box1);
    EXPECT_EQ(box1->text->string(), "second?");
    bool shownAsItSounds = false;
    // Runs while the effect is being played, which lets the test see whether the box is still up
    // at that moment.
    sounds->onEffect = [&] { shownAsItSounds = UITips2::shown() != nullptr; };
    press(box1->cancelButton);
    // The function refers to a local variable, so it is taken out before that variable ends and a
    // later sound writes to it.
    sounds->onEffect = nullptr;
    EXPECT_TRUE(answers->heard.empty()) << "the second call gave no cancel function";
    EXPECT_EQ(std::count(sounds->effects.begin(), sounds->effects.end(), "radio/sound/s1005.ogg"), 1)
        << "cancel still sounds";
    EXPECT_TRUE(shownAsItSounds) << "the cancel sounds before the box goes";
    EXPECT_FALSE(UITips2::shown());
}

// A box raised from the callback of its own class stays on screen, and the box that called is held meanwhile.
TEST_F(TipsTest, ABoxRaisedFromTheCallbackOfItsOwnClassStays) {
    // Raises a further box on the first call only. On the second call step is 2 and nothing is
    // raised, so the chain ends.
    struct Chain : Object {
        int step = 0;
        void again(Object*) {
            if (++step == 1) UITips1::createAndShow("next", this, &Chain::again);
        }
        void ask(Object*) {
            if (++step == 1) UITips2::createAndShow("sure?", this, &Chain::ask);
        }
    };
    Ref<Chain> chain = makeRef<Chain>();
    UITips1::createAndShow("first", chain.get(), &Chain::again);
    frame();
    // The callback runs during this press and raises a new notice while the old one is still
    // handling its touch; closing the old one must not take the new one along.
    press(UITips1::shown()->confirmButton);
    ASSERT_TRUE(UITips1::shown()) << "the notice raised by the callback";
    EXPECT_EQ(UITips1::shown()->text->string(), "next");
    EXPECT_TRUE(UITips1::shown()->isVisible());

    chain->step = 0;
    UITips2::createAndShow("first?", chain.get(), &Chain::ask);
    frame();
    press(UITips2::shown()->confirmButton);
    ASSERT_TRUE(UITips2::shown());
    EXPECT_EQ(UITips2::shown()->text->string(), "sure?");
    press(UITips2::shown()->confirmButton);
    EXPECT_FALSE(UITips2::shown());
}

TEST_F(TipsTest, APopupBlocksWhatLiesUnderIt) {
    // A screen with a button in the middle, shown first.
    Ref<UIBaseLayer> under = UIBaseLayer::createLayer();
    Ref<ControlButton> button = ControlButton::create("Under");
    button->setPosition(kLogicalSize.width / 2, 120);
    int clicks = 0;
    button->addHandler(static_cast<ControlEvents>(ControlEvent::TouchUpInside),
                       [&](Object*, ControlEvent) { ++clicks; });
    under->addChild(button);
    scene->addChild(under);
    under->setIsClickAndVisible(true, true);
    frame();
    tap(button->convertToWorldSpaceAR({}));
    ASSERT_EQ(clicks, 1);

    UITips1::createAndShow("blocking", answers.get(), &Answers::onConfirm);
    frame();
    // The same tap is made three times: it clicks before the popup, not under it, and again once
    // the popup is hidden, so the popup alone accounts for the missing click.
    tap(button->convertToWorldSpaceAR({}));
    EXPECT_EQ(clicks, 1) << "the popup takes the touch";
    EXPECT_TRUE(UITips1::shown());
    UITips1::hideUI();
    frame();
    tap(button->convertToWorldSpaceAR({}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(TipsTest, TheWaitHidesAfterItsTimeOutCountedFromTheLastShowing) {
    UITipsWaiting::showUI(15);
    ASSERT_TRUE(UITipsWaiting::shown());
    frame(10 * 30);
    UITipsWaiting::showUI(15);
    // At 30 frames a second this is 24 seconds after the first showing but 14 after the second, so
    // the wait of 15 is still up; two more seconds make 16 and it goes.
    frame(14 * 30);
    EXPECT_TRUE(UITipsWaiting::shown());
    frame(2 * 30);
    EXPECT_FALSE(UITipsWaiting::shown());
}

TEST_F(TipsTest, AnAnnouncementScrollsThroughItsBarAtItsSpeedAndThenGoes) {
    UITipsAnnouncement::showUI("An earlier word.");
    frame(30);
    UITipsAnnouncement::showUI("The moor gates open at dusk.");
    UITipsAnnouncement* bar = UITipsAnnouncement::shown();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->position().y, 720 * 0.67f);
    const float width = bar->contentSize().width;
    // The label travels from just past the right end until its own right edge passes the left end,
    // so the way is its width plus the bar's.
    const float distance = bar->label->contentSize().width + width;
    EXPECT_FLOAT_EQ(bar->label->position().x, width) << "it starts beyond the right end";
    EXPECT_EQ(bar->label->runningActionCount(), 1);
    int clips = 0;
    for (const auto& child : bar->children()) clips += dynamic_cast<ScissorNode*>(child.get()) != nullptr;
    EXPECT_EQ(clips, 1) << "a second announcement starts over in one clip";
    // Distance over speed gives seconds, and 30 frames make one. A distance of ten times the speed
    // would take 300 frames: the bar is checked at 298, where it still shows, and at 302, where it
    // is gone.
    frame(static_cast<int>(distance / UITipsAnnouncement::kSpeed * 30) - 2);
    EXPECT_TRUE(UITipsAnnouncement::isShow());
    frame(4);
    EXPECT_FALSE(UITipsAnnouncement::isShow());
}

namespace {

// Built from two opposite corners, so scaling of the parents is included; a rotated node would not
// be described by it.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The text's lines all fit its box, and the box keeps clear of every answer.
void expectClear(const engine::Label* text, std::initializer_list<const ControlButton*> buttons, const char* box) {
    ASSERT_TRUE(text) << box;
    EXPECT_GE(text->lineCount(), 2) << box << ": the text wraps";
    // Half a point is allowed for rounding: three lines of 30 need a box at least 89.5 high.
    EXPECT_LE(text->lineCount() * text->font()->lineHeight(), text->contentSize().height + 0.5f)
        << box << ": every line inside the text's box";
    const engine::Rect words = worldBox(text);
    for (const ControlButton* button : buttons) {
        ASSERT_TRUE(button) << box;
        const engine::Rect answer = worldBox(button);
        EXPECT_GT(words.minY(), answer.maxY()) << box << ": the text stands above " << button->name();
    }
}

}  // namespace

TEST_F(TipsTest, EveryBoxKeepsItsLongestTextAboveItsAnswers) {
    // Three lines at the notice's width, as long as any notice of the game.
    const std::string notice =
        "The server could not be reached. Check the connection of this device and try again in a moment; "
        "your progress is kept.";
    UITips1::createAndShow(notice, answers.get(), &Answers::onConfirm);
    // The three boxes are of different classes, so they can be up together without replacing one
    // another.
    UITips2::createAndShow(notice, answers.get(), &Answers::onConfirm);
    UITips4::createAndShow(Language::GetText(911047), {}, {}, {});
    frame();
    ASSERT_TRUE(UITips1::shown() && UITips2::shown() && UITips4::shown());
    expectClear(UITips1::shown()->text, {UITips1::shown()->confirmButton}, "notice");
    expectClear(UITips2::shown()->text, {UITips2::shown()->cancelButton, UITips2::shown()->confirmButton}, "confirm");
    UITips4* visitor = UITips4::shown();
    expectClear(visitor->text, {visitor->cancelButton, visitor->bindButton, visitor->confirmButton}, "visitor");
}
