// The small widgets through the touch dispatcher: a sprite button clicks only strictly inside, the isolation layer
// blocks what lies below it, and the older input box opens the keyboard on a tap, not on a drag, and never logs
// what is typed.
#include <gtest/gtest.h>

#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/plain_widgets.h"
#include "tests/engine/controls_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/ui/recording_audio.h"

using namespace engine;

namespace {

class Owner : public Object {
public:
    void onClick(Object* sender) { clicks.push_back(sender); }
    std::vector<Object*> clicks;
};

class PlainTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        RecordingAudio::install();
        owner = makeRef<Owner>();
    }
    void TearDown() override {
        scene->removeAllChildren();
        ControlsTest::TearDown();
        CustomAudio::reset(nullptr);
    }
    Ref<Owner> owner;
};

TEST_F(PlainTest, ASpriteButtonClicksStrictlyInsideAndTheIsolationLayerBlocksEverythingBelow) {
    auto* sprite = engine::create<SpriteButton>();
    sprite->setContentSize({100, 100});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    tap({100, 150});
    EXPECT_TRUE(owner->clicks.empty()) << "without a callback nothing";
    sprite->setOnClickItemCallback(owner, &Owner::onClick);
    tap({100, 150});
    EXPECT_TRUE(owner->clicks.empty()) << "the left edge is outside";
    tap({100.5f, 150});
    EXPECT_EQ(owner->clicks.size(), 1u);

    auto* block = CustomBlockButton::create();
    block->setPreferredSize({50, 50});
    block->setPosition(400, 400);
    scene->addChild(block);
    record(block, "block");
    auto* isolation = engine::create<CustomIsolationLayer>();
    scene->addChild(isolation);
    tap({150, 150});
    EXPECT_EQ(owner->clicks.size(), 1u) << "the layer keeps touches from the sprite";
    tap({400, 400});
    EXPECT_FALSE(events.empty()) << "but the button above everything still takes its own";
    isolation->removeFromParent();
    tap({150, 150});
    EXPECT_EQ(owner->clicks.size(), 2u);
}

TEST_F(PlainTest, TheInputBoxOpensTheKeyboardOnATapOfItsTextAndNeverLogsWhatIsTyped) {
    CustomBlockInputBox* box = CustomBlockInputBox::createInputBox("Name", {200, 30}, HAlign::Left, "default", 18);
    ASSERT_TRUE(box);
    box->setAnchorPoint({0, 0});
    box->setPosition(100, 100);
    scene->addChild(box);
    frame();
    const Vec2 onText = box->convertToWorldSpaceAR(box->textField()->position());
    drag(onText, onText + Vec2(6, 0), 2);
    EXPECT_FALSE(box->isAttached()) << "a drag is no tap";
    tap(onText);
    EXPECT_TRUE(box->isAttached());
    LogCapture log;
    box->onInsertText("secret");
    tap({900, 600});
    EXPECT_FALSE(box->isAttached());
    EXPECT_EQ(box->getInputBoxValue(), "secret");
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    box->onDeleteBackward();
    EXPECT_EQ(box->getInputBoxValue(), "secre");
}

}  // namespace
