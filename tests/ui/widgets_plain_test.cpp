// The small widgets through the touch dispatcher: a sprite button clicks only strictly inside, the isolation layer
// blocks what lies below it, the older input box opens the keyboard on a tap, not on a drag, and never logs what is
// typed; the text field, the map's picture check, the dispatcher that re-sorts a handler and the node that is its own
// handler while on the scene.
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "game/ui/media/map_cliper.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/menus.h"
#include "game/ui/widgets/plain_widgets.h"
#include "game/ui/widgets/scene_touch.h"
#include "game/ui/widgets/text_field.h"
#include "tests/engine/controls_fixture.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"
#include "tests/ui/recording_audio.h"

using namespace engine;

namespace {

// Keeps each click's sender in order of arrival, so a test can count the clicks.
class Owner : public Object {
public:
    void onClick(Object* sender) { clicks.push_back(sender); }
    std::vector<Object*> clicks;
};

// Adds a recording audio and a click counter to the fixture that sends the touches.
class PlainTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        RecordingAudio::install();
        owner = makeRef<Owner>();
    }
    void TearDown() override {
        // The widgets leave the scene first, while the fixture and the recording audio they may
        // still use are in place.
        scene->removeAllChildren();
        ControlsTest::TearDown();
        CustomAudio::reset(nullptr);
    }
    // Holds the click target for the whole test, so it is there whenever a button calls back.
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
    // The button covers 100..200 on both axes. Its edge at 100 does not count as inside, but half
    // a point further in does.
    tap({100.5f, 150});
    EXPECT_EQ(owner->clicks.size(), 1u);

    auto* block = CustomBlockButton::create();
    block->setPreferredSize({50, 50});
    block->setPosition(400, 400);
    scene->addChild(block);
    record(block, "block");
    auto* isolation = engine::create<CustomIsolationLayer>();
    scene->addChild(isolation);
    // The middle of the sprite, which would click without the layer; the count staying at 1 shows
    // that the layer took the touch.
    tap({150, 150});
    EXPECT_EQ(owner->clicks.size(), 1u) << "the layer keeps touches from the sprite";
    tap({400, 400});
    EXPECT_FALSE(events.empty()) << "but the button above everything still takes its own";
    // The layer blocks only while it is on the scene, so the same tap gets through again after
    // this.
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
    // Touches are given in world points, so the text's position is converted from the box's space
    // first.
    const Vec2 onText = box->convertToWorldSpaceAR(box->textField()->position());
    // The drag starts on the text and moves only 6 points, so the start alone must not open the
    // keyboard.
    drag(onText, onText + Vec2(6, 0), 2);
    EXPECT_FALSE(box->isAttached()) << "a drag is no tap";
    tap(onText);
    EXPECT_TRUE(box->isAttached());
    // Starts after the box is attached, so it covers both the typing and the loss of focus.
    LogCapture log;
    box->onInsertText("secret");
    // A point far outside the 200 by 30 box. The tap takes the focus away but keeps the typed
    // text.
    tap({900, 600});
    EXPECT_FALSE(box->isAttached());
    EXPECT_EQ(box->getInputBoxValue(), "secret");
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // Called on the box directly, so it works here although the box is no longer attached.
    box->onDeleteBackward();
    EXPECT_EQ(box->getInputBoxValue(), "secre");
}

TEST_F(PlainTest, ATextFieldShowsItsPlaceholderUntilTypedAndTakesOffWholeCharacters) {
    CustomTextField* field = CustomTextField::createTextField({200, 30});
    ASSERT_TRUE(field);
    // string() is what is shown and text() what was typed. The two differ only while the
    // placeholder stands in for an empty text.
    EXPECT_EQ(field->string(), "Please Input");
    EXPECT_EQ(field->color(), CustomTextField::kPlaceholderColor);
    EXPECT_EQ(field->fontSize(), CustomTextField::kFontSize);
    scene->addChild(field);
    field->attachWithIME();
    ASSERT_TRUE(field->isAttached());
    TextInput::instance().insertText("Ash\xC3\xA9");  // "Ashé"
    EXPECT_EQ(field->text(), "Ash\xC3\xA9");
    EXPECT_EQ(field->string(), field->text());
    EXPECT_EQ(field->color(), Color(255, 255, 255));
    // In UTF-8 the last character is the byte pair C3 A9. Taking off one byte would leave half a
    // character behind, so 5 bytes become 3.
    TextInput::instance().deleteBackward();
    EXPECT_EQ(field->text(), "Ash") << "the two bytes of one character go together";
    // Clearing the text brings the placeholder back, the same as for a new field.
    field->setText("");
    EXPECT_EQ(field->string(), "Please Input");
    field->removeFromParent();
    EXPECT_FALSE(field->isAttached()) << "leaving the scene gives the focus back";
}

TEST_F(PlainTest, TheMapCheckAsksForEachGroupsGroundPictureInOrderAndStopsAtTheFirstMissing) {
    TempFolder folder;
    folder.write("maps/3.tmx", R"(<?xml version="1.0"?>
<map version="1.0" orientation="orthogonal" width="4" height="4">
  <layer name="ground"/>
  <objectgroup name="a"/>
  <objectgroup name="b"/>
</map>)");
    folder.write("maps/plain.tmx", R"(<map width="4" height="4"><layer name="ground"/></map>)");
    // Only group a has its picture at first, so the check passes a and fails at b.
    folder.write("tmap/3/a.jpg", "x");
    Files::setSearchPaths({folder.path()});
    EXPECT_EQ(CMapCliper::objectGroups("maps/3.tmx"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(CMapCliper::groupPicture(3, "b"), "tmap/3/b.jpg");
    EXPECT_FALSE(CMapCliper::fileIsExit("maps/3.tmx", 3)) << "b has no picture";
    folder.write("tmap/3/b.jpg", "x");
    EXPECT_TRUE(CMapCliper::fileIsExit("maps/3.tmx", 3));
    // The map file is the same, but scene 4 looks under tmap/4, where there are no pictures.
    EXPECT_FALSE(CMapCliper::fileIsExit("maps/3.tmx", 4)) << "the pictures are the scene's own";
    EXPECT_TRUE(CMapCliper::fileIsExit("maps/plain.tmx", 9)) << "no groups, nothing to miss";
    // A map that cannot be found fails, unlike one that is found and has no groups.
    EXPECT_FALSE(CMapCliper::fileIsExit("maps/none.tmx", 3));
    // The search paths are shared by the whole program, so the temporary folder is taken out
    // before it goes.
    Files::setSearchPaths({});
}

// The smallest handler that accepts a touch. The test below cares only about which object it is
// and where it stands in the order.
struct Finger : TouchHandler {
    bool onTouchBegan(const Touch&) override { return true; }
};

// The custom dispatcher is declared before the handlers, so they are destroyed first and it is
// still there when they go.
TEST_F(PlainTest, AHandlerWaitsOnceToBeSortedAgainAndComesBackAsTheLatestOfItsPriority) {
    CustomTouchDispatcher custom;
    Finger moved, other, stranger;
    dispatcher.add(&other, 5, false);
    dispatcher.add(&moved, 5, true);
    custom.add(&moved, 5, true);
    // The stranger was never added to the custom dispatcher, so the request is ignored.
    custom.waitSortDelegate(&stranger);
    EXPECT_TRUE(custom.waiting().empty()) << "only a handler of this dispatcher waits";
    custom.waitSortDelegate(&moved);
    custom.waitSortDelegate(&moved);
    EXPECT_EQ(custom.waiting(), std::vector<TouchHandler*>{&moved}) << "and only once";
    EXPECT_TRUE(custom.isContainsFromAdd(&moved));
    // Waiting takes the handler out of the shared dispatcher, while the custom one still counts it
    // as its own.
    EXPECT_FALSE(dispatcher.contains(&moved));
    // Joins while the other is waiting. A handler put back in its old place would now stand behind
    // this one, so the order checked below proves a fresh entry.
    dispatcher.add(&stranger, 5, false);
    custom.sortWaiting();
    EXPECT_TRUE(custom.waiting().empty());
    ASSERT_TRUE(dispatcher.contains(&moved));
    // The swallowing given when it was added survives being taken out and put back.
    EXPECT_TRUE(dispatcher.swallows(&moved));
    const auto order = dispatcher.handlers();
    EXPECT_LT(std::find(order.begin(), order.end(), &moved), std::find(order.begin(), order.end(), &stranger))
        << "the latest of priority 5 is asked first";
    {
        // The inner scope destroys this handler while it is still waiting to be sorted.
        Finger gone;
        custom.add(&gone, 1, false);
        custom.waitSortDelegate(&gone);
    }
    custom.sortWaiting();  // the destroyed handler left both dispatchers and is passed over
    EXPECT_EQ(dispatcher.handlers().size(), 3u);
    for (TouchHandler* handler : {static_cast<TouchHandler*>(&moved), static_cast<TouchHandler*>(&other),
                                  static_cast<TouchHandler*>(&stranger)}) {
        dispatcher.remove(handler);
    }
}

// A node that is its own handler, switched from outside.
class TouchNode : public SceneTouch<Node> {
public:
    // Accepts each touch. The using lines below let the test call the switches from outside the
    // class.
    bool onTouchBegan(const Touch&) override { return true; }
    using SceneTouch::setEntryTouchPriority;
    using SceneTouch::setSceneTouch;
};

TEST_F(PlainTest, ANodeIsItsOwnHandlerOnlyWhileOnTheSceneWithItsTouchOn) {
    // The name hides the dispatcher that the other tests use: a node joins the shared instance, so
    // that is the one to ask.
    TouchDispatcher& dispatcher = TouchDispatcher::instance();
    // The Ref keeps the node alive while it is off the scene, which happens several times below.
    Ref<TouchNode> node = makeRef<TouchNode>();
    node->setSceneTouch(true, 4, true);
    EXPECT_FALSE(dispatcher.contains(node.get())) << "off the scene it waits for its entry";
    scene->addChild(node.get());
    ASSERT_TRUE(node->touchJoined());
    EXPECT_EQ(dispatcher.priority(node.get()), 4);
    EXPECT_TRUE(dispatcher.swallows(node.get()));

    // On the scene a change takes effect at once, as the latest of its priority.
    Ref<TouchNode> other = makeRef<TouchNode>();
    other->setSceneTouch(true, 2, false);
    scene->addChild(other.get());
    // The other node is already registered at 2. This one joins that priority later and is
    // therefore asked before it.
    node->setSceneTouch(true, 2, false);
    EXPECT_EQ(dispatcher.priority(node.get()), 2);
    EXPECT_FALSE(dispatcher.swallows(node.get()));
    const auto order = dispatcher.handlers();
    EXPECT_LT(std::find(order.begin(), order.end(), node.get()), std::find(order.begin(), order.end(), other.get()));

    // A priority for the next entry leaves the registration of now alone.
    node->setEntryTouchPriority(7);
    EXPECT_EQ(dispatcher.priority(node.get()), 2);
    node->removeFromParent();
    EXPECT_FALSE(dispatcher.contains(node.get())) << "leaving the scene leaves the dispatcher";
    scene->addChild(node.get());
    EXPECT_EQ(dispatcher.priority(node.get()), 7);

    // Switching off takes the node out at once and is remembered, so entering again does not bring
    // it back.
    node->setSceneTouch(false, 7, false);
    EXPECT_FALSE(dispatcher.contains(node.get())) << "switched off on the scene";
    node->removeFromParent();
    scene->addChild(node.get());
    EXPECT_FALSE(dispatcher.contains(node.get())) << "and it stays off at the next entry";
    other->removeFromParent();
    EXPECT_FALSE(dispatcher.contains(other.get()));
}

}  // namespace
