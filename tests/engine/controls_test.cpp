#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/controls/control_button.h"
#include "engine/controls/menu.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "tests/engine/controls_fixture.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

ControlButton* button(Node* parent, Vec2 centre, Size size, int priority) {
    ControlButton* made = ControlButton::create(ColorLayer::create(Color(40, 40, 40), size));
    made->setPreferredSize(size);
    made->setPosition(centre);
    made->setTouchPriority(priority);
    parent->addChild(made);
    return made;
}

// A vertical list of 20 rows of 60 points in a view of 300, each row a button across the view.
struct List {
    ScrollView* view;
    std::vector<ControlButton*> rows;
};

List list(Node* parent) {
    List made{ScrollView::create(Size(400, 300)), {}};
    made.view->setDirection(ScrollDirection::Vertical);
    made.view->setPosition(100, 100);
    made.view->setContainerSize(Size(400, 20 * 60));
    made.view->setTouchPriority(-1);
    for (int i = 0; i < 20; ++i) {
        made.rows.push_back(button(made.view->container(), Vec2(200, 1200 - 30 - 60 * i), Size(400, 60), 0));
    }
    parent->addChild(made.view);
    made.view->setContentOffset(made.view->minContainerOffset());  // the first row at the top
    return made;
}

}  // namespace

TEST_F(ControlsTest, AButtonReportsEachStepOfAPressAndSwallowsEvenWithoutHandlers) {
    struct Case {
        const char* what;
        std::function<void(ControlsTest&)> gesture;
        Events expected;
    };
    const std::vector<Case> cases = {
        {"tap", [](ControlsTest& t) { t.tap(Vec2(640, 360)); }, {"ok down", "ok up inside"}},
        {"out and lift outside",
         [](ControlsTest& t) { t.drag(Vec2(640, 360), Vec2(900, 360), 2); },
         {"ok down", "ok drag exit", "ok drag outside", "ok up outside"}},
        {"out and back in",
         [](ControlsTest& t) {
             t.dispatcher.began(1, Vec2(640, 360));
             t.dispatcher.moved(1, Vec2(900, 360));
             t.dispatcher.moved(1, Vec2(950, 360));
             t.dispatcher.moved(1, Vec2(650, 360));
             t.dispatcher.ended(1, Vec2(650, 360));
         },
         {"ok down", "ok drag exit", "ok drag outside", "ok drag enter", "ok up inside"}},
        {"cancelled",
         [](ControlsTest& t) {
             t.dispatcher.began(1, Vec2(640, 360));
             t.dispatcher.cancelAll();
         },
         {"ok down", "ok cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Node* screen = create<Node>();
        scene->addChild(screen);
        ControlButton* below = button(screen, Vec2(640, 360), Size(200, 100), 5);
        record(below, "below");
        ControlButton* ok = button(screen, Vec2(640, 360), Size(200, 100), 0);
        record(ok, "ok");
        c.gesture(*this);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(ok->isHighlighted());
        screen->removeFromParent();
    }

    // A button with no handlers still keeps the touch from what lies below it.
    events.clear();
    ControlButton* below = button(scene, Vec2(640, 360), Size(200, 100), 5);
    record(below, "below");
    button(scene, Vec2(640, 360), Size(200, 100), 0);
    tap(Vec2(640, 360));
    EXPECT_TRUE(events.empty());
}

TEST_F(ControlsTest, AButtonRefusesTouchesWhenDisabledHiddenUnderAHiddenParentOrAtScaleZero) {
    const std::vector<std::pair<const char*, std::function<void(ControlButton*, Node*)>>> cases = {
        {"disabled", [](ControlButton* b, Node*) { b->setEnabled(false); }},
        {"hidden", [](ControlButton* b, Node*) { b->setVisible(false); }},
        {"hidden parent", [](ControlButton*, Node* parent) { parent->setVisible(false); }},
        {"scale zero", [](ControlButton* b, Node*) { b->setScale(0); }},
        {"off the scene", [](ControlButton*, Node* parent) { parent->removeFromParent(); }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        events.clear();
        const Ref<Node> parent = create<Node>();
        scene->addChild(parent);
        ControlButton* b = button(parent, Vec2(640, 360), Size(200, 100), 0);
        record(b, "b");
        change(b, parent);
        tap(Vec2(640, 360));
        EXPECT_TRUE(events.empty());
        parent->removeFromParent();
    }
}

TEST_F(ControlsTest, AButtonIsBackToNormalWhenItsHandlerRunsAndMayRemoveItsOwnScreen) {
    Node* screen = create<Node>();
    scene->addChild(screen);
    ControlButton* close = button(screen, Vec2(640, 360), Size(200, 100), 0);
    close->setTitleForState("Close", ControlState::Normal);
    close->setTitleForState("Closing", ControlState::Highlighted);
    std::vector<std::string> seen;
    close->addHandler(static_cast<ControlEvents>(ControlEvent::TouchDown), [&](Object* sender, ControlEvent) {
        seen.push_back(static_cast<ControlButton*>(sender)->currentTitle());
    });
    close->addHandler(static_cast<ControlEvents>(ControlEvent::TouchUpInside), [&](Object* sender, ControlEvent) {
        auto* self = static_cast<ControlButton*>(sender);
        seen.push_back(self->currentTitle());
        EXPECT_EQ(self->state(), ControlState::Normal);
        screen->removeFromParent();
        // The sender outlives its screen for the rest of the call.
        EXPECT_EQ(self->titleLabel()->string(), "Close");
    });
    tap(Vec2(640, 360));
    EXPECT_EQ(seen, (std::vector<std::string>{"Closing", "Close"}));
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(ControlsTest, APopupBlocksWhatLiesUnderIt) {
    ControlButton* under = button(scene, Vec2(300, 300), Size(200, 100), 0);
    record(under, "under");
    // The popup's screen is asked first: a screen-sized button with no handler, and a window with a close button.
    button(scene, Vec2(640, 360), Size(1280, 720), -10);
    ControlButton* close = button(scene, Vec2(640, 500), Size(100, 60), -11);
    record(close, "close");
    tap(Vec2(300, 300));
    drag(Vec2(300, 300), Vec2(900, 100));
    tap(Vec2(640, 500));
    EXPECT_EQ(events, (Events{"close down", "close up inside"}));
}

// A window that pops open from 0.86 of its size, as the layouts' opening does, with a button near its lower right
// corner: a finger that presses the button as the window shows and stays put until it has opened clicks it, at any
// frame rate, while a finger that slides off still lifts outside.
TEST_F(ControlsTest, AStillFingerClicksAButtonThatAnOpeningWindowCarriesFromUnderIt) {
    struct Case {
        float frameSeconds;
        Vec2 lift;  // from the press
        const char* expected;
    };
    const Case cases[] = {
        {1.f / 15, {0, 0}, "ok up inside"},  {1.f / 30, {0, 0}, "ok up inside"},    {1.f / 60, {0, 0}, "ok up inside"},
        {1.f / 15, {3, -3}, "ok up inside"}, {1.f / 15, {-80, 0}, "ok up outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameSeconds << " s, lifted " << c.lift.x << ", " << c.lift.y);
        events.clear();
        Node* window = create<Node>();
        window->setPosition(640, 360);
        window->setScale(0.86f);
        scene->addChild(window);
        ControlButton* ok = button(window, Vec2(300, -250), Size(120, 52), 0);
        record(ok, "ok");
        window->runAction(ease(scaleTo(0.25f, 1), Ease::backOut()));
        const Vec2 press = ok->convertToWorldSpace(ok->contentSize().center());
        dispatcher.began(1, press);
        for (float held = 0; held < 0.3f; held += c.frameSeconds) director.step(c.frameSeconds);
        ASSERT_FALSE(ok->containsWorldPoint(press)) << "the window has carried the button away";
        dispatcher.ended(1, press + c.lift);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events.back(), c.expected);
        window->removeFromParent();
    }
}

TEST_F(ControlsTest, ADragOnAListNeverClicksItsButtonsAndATapDoes) {
    List rows = list(scene);
    for (int i = 0; i < 20; ++i) record(rows.rows[i], "row" + std::to_string(i));
    // Row 0 lies at the top of the view: y 340 to 400.
    tap(Vec2(300, 370));
    EXPECT_EQ(events, (Events{"row0 down", "row0 up inside"}));

    events.clear();
    const float before = rows.view->contentOffset().y;
    // Row 4 lies at y 100 to 160; the finger takes it up to the top of the view.
    drag(Vec2(300, 130), Vec2(300, 390));
    EXPECT_GT(rows.view->contentOffset().y, before + 200) << "the list followed the finger";
    EXPECT_EQ(events, (Events{"row4 down", "row4 cancel"}));

    // Scrolled up by one row, row 0 lies just above the view, clipped away: a tap there does not reach it.
    events.clear();
    frame(60);
    rows.view->setContentOffset(rows.view->minContainerOffset() + Vec2(0, 60));
    tap(Vec2(300, 430));
    EXPECT_TRUE(events.empty());

    // A small wobble is still a tap.
    events.clear();
    frame(60);
    rows.view->setContentOffset(rows.view->minContainerOffset());
    drag(Vec2(300, 370), Vec2(303, 372), 3);
    EXPECT_EQ(events,
              (Events{"row0 down", "row0 drag inside", "row0 drag inside", "row0 drag inside", "row0 up inside"}));
}

TEST_F(ControlsTest, MenusActivateATappedItemAndNotADraggedOne) {
    int activated = 0;
    Menu* menu = Menu::create();
    MenuItemSprite* item = MenuItemSprite::create(ColorLayer::create(kWhite, Size(100, 50)),
                                                  ColorLayer::create(Color(200, 0, 0), Size(100, 50)));
    item->setCallback([&](Object*) { ++activated; });
    item->setPosition(640, 360);
    menu->addChild(item);
    scene->addChild(menu);

    tap(Vec2(640, 360));
    EXPECT_EQ(activated, 1);
    // Pressed, slid off and lifted outside: nothing. Pressed while disabled: the touch is not taken.
    drag(Vec2(640, 360), Vec2(900, 360), 3);
    EXPECT_EQ(activated, 1);
    item->setEnabled(false);
    dispatcher.began(1, Vec2(640, 360));
    EXPECT_EQ(menu->state(), Menu::State::Waiting);
    dispatcher.ended(1, Vec2(640, 360));

    // Inside a scroll view, a drag cancels the press; a tap still activates.
    item->setEnabled(true);
    const Ref<Menu> keep(menu);
    menu->removeFromParent();
    ScrollView* view = ScrollView::create(Size(1280, 720));
    view->setContainerSize(Size(1280, 2000));
    view->setDirection(ScrollDirection::Vertical);
    view->container()->addChild(menu);
    view->setTouchPriority(-200);
    scene->addChild(view);
    drag(Vec2(640, 360), Vec2(640, 300), 6);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(menu->state(), Menu::State::Waiting);
    view->setContentOffset(Vec2());
    tap(Vec2(640, 360));
    EXPECT_EQ(activated, 2);
}

TEST_F(ControlsTest, AButtonShowsTheLookOfItsStateAndFallsBackToTheNormalOne) {
    ControlButton* b = ControlButton::create("Buy", "default", 20);
    Node* normal = ColorLayer::create(kWhite, Size(10, 10));
    Node* pressed = ColorLayer::create(kBlack, Size(10, 10));
    b->setBackgroundSpriteForState(normal, ControlState::Normal);
    b->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    b->setTitleColorForState(Color(200, 0, 0), ControlState::Disabled);
    b->setPosition(640, 360);
    scene->addChild(b);

    // No preferred size: the background takes the title plus the margins, and the button their union.
    const Size title = b->titleLabel()->contentSize();
    EXPECT_EQ(normal->contentSize(), Size(title.width + 16, title.height + 4));
    EXPECT_EQ(b->contentSize(), normal->contentSize());
    // Not adjusted: a background of its own size keeps it, and one of no size in a direction takes the title's.
    {
        ControlButton* plain = ControlButton::create("Buy", "default", 20);
        plain->setAdjustBackground(false);
        Node* sized = ColorLayer::create(kWhite, Size(10, 10));
        Node* flat = ColorLayer::create(kWhite, Size(0, 30));
        plain->setBackgroundSpriteForState(sized, ControlState::Normal);
        EXPECT_EQ(sized->contentSize(), Size(10, 10));
        plain->setBackgroundSpriteForState(flat, ControlState::Normal);
        EXPECT_EQ(flat->contentSize(), Size(title.width, 30));
    }

    struct Look {
        const char* what;
        std::function<void()> into;
        Node* background;
        Color color;
    };
    const std::vector<Look> looks = {
        {"normal", [] {}, normal, kWhite},
        {"highlighted", [&] { b->setHighlighted(true); }, pressed, kWhite},
        {"disabled", [&] { b->setEnabled(false); }, normal, Color(200, 0, 0)},
        {"selected", [&] { b->setSelected(true); }, normal, kWhite},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        b->setHighlighted(false);
        b->setEnabled(true);
        b->setSelected(false);
        look.into();
        EXPECT_EQ(b->background(), look.background);
        EXPECT_TRUE(look.background->isVisible());
        EXPECT_EQ(b->titleLabel()->color(), look.color);
        EXPECT_EQ(b->titleLabel()->string(), "Buy");
    }

    // A preferred size, or a content size, fixes every background and the button.
    b->setEnabled(true);
    b->setSelected(false);
    b->setHighlighted(false);
    b->setContentSize(Size(240, 80));
    EXPECT_EQ(normal->contentSize(), Size(240, 80));
    EXPECT_EQ(pressed->contentSize(), Size(240, 80));
    EXPECT_EQ(b->contentSize(), Size(240, 80));
    EXPECT_FLOAT_EQ(b->titleLabel()->scale(), 1);
    // A title wider than the button shrinks to fit inside its margins, and grows back when it is short again.
    b->setTitleForState("A title far too long for the button that holds it", ControlState::Normal);
    EXPECT_FLOAT_EQ(b->titleLabel()->boundingBox().size.width, 240 - 2 * b->horizontalMargin());
    EXPECT_EQ(b->contentSize(), Size(240, 80));
    b->setTitleForState("Buy", ControlState::Normal);
    EXPECT_FLOAT_EQ(b->titleLabel()->scale(), 1);

    // A press zooms in over 0.05 s and the release zooms back; a selected button does not zoom.
    dispatcher.began(1, Vec2(640, 360));
    frame(3);
    EXPECT_FLOAT_EQ(b->scaleX(), ControlButton::kZoomScale);
    dispatcher.ended(1, Vec2(640, 360));
    frame(3);
    EXPECT_FLOAT_EQ(b->scaleX(), 1);
    b->setSelected(true);
    dispatcher.began(1, Vec2(640, 360));
    frame(3);
    EXPECT_FLOAT_EQ(b->scaleX(), 1);
    dispatcher.ended(1, Vec2(640, 360));
}

TEST_F(ControlsTest, HandlersGoByTheirKeyOrByTheirEvents) {
    ControlButton* b = button(scene, Vec2(640, 360), Size(200, 100), 0);
    int keyed = 0, both = 0;
    const int key = 0;
    b->addHandler(
        kAllControlEvents, [&](Object*, ControlEvent) { ++keyed; }, &key);
    b->addHandler(ControlEvent::TouchDown | ControlEvent::TouchUpInside, [&](Object*, ControlEvent) { ++both; });
    tap(Vec2(640, 360));
    EXPECT_EQ(keyed, 2);
    EXPECT_EQ(both, 2);
    b->removeHandlers(&key);
    b->removeHandlersOf(static_cast<ControlEvents>(ControlEvent::TouchDown));
    EXPECT_TRUE(b->hasHandlers(static_cast<ControlEvents>(ControlEvent::TouchUpInside)));
    EXPECT_FALSE(b->hasHandlers(static_cast<ControlEvents>(ControlEvent::TouchDown)));
    tap(Vec2(640, 360));
    EXPECT_EQ(keyed, 2);
    EXPECT_EQ(both, 3);
}
