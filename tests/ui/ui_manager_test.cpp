/*
 * Tests how the UI manager orders screens. Showing a layer that has a parent draws a new number
 * from one counter; the layer is raised by it, and its controls get a touch priority with the
 * opposite sign, so what is drawn on top is also asked first for a touch. The screens share that
 * counter, which several tests read or set. The top layer and the back key are checked against the
 * same order, with small screen types defined here.
 */
#include <gtest/gtest.h>

#include "engine/controls/control_button.h"
#include "engine/controls/scroll_view.h"
#include "game/core/diagnostics/assert.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/cover_manager.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/click_label.h"
#include "tests/ui/screen_fixture.h"

using namespace engine;

namespace {

// A screen with one button, and a full-screen popup.
class UIPlain : public Screen<UIPlain> {
public:
    Ref<ControlButton> button;
    void bind(Binder&) {}
    bool init() {
        button = ControlButton::create("Go");
        button->setPosition(200, 200);
        addChild(button);
        return true;
    }
};
class UIFull : public Screen<UIFull> {
public:
    static constexpr bool kCover = true;
    void bind(Binder&) {}
};
// Its Screen base is still Screen<UIFull>, so it counts as a cover only through what it inherits.
class UIFullerStill : public UIFull {};
// Not a cover, but a layer that keeps the back key, as a tutorial step does.
class UIHoldsBack : public Screen<UIHoldsBack> {
public:
    void bind(Binder&) {}
    bool holdsBackKey() const override { return true; }
};

struct UIStartsLogic : Controller<UIStartsLogic> {};
struct UIFailsLogic : Controller<UIFailsLogic> {
    bool init() override { return false; }
};

class UIManagerTest : public ScreenTest {
public:
    template <class T>
    T* show() {
        T* screen = engine::create<T>();
        // The screen is added before it is shown, because without a parent it would not be raised.
        // The scene then holds it, and the returned pointer is good as long as it stays there.
        scene->addChild(screen);
        screen->setIsClickAndVisible(true, true);
        return screen;
    }
};

}  // namespace

TEST_F(UIManagerTest, EachShowingRaisesTheScreenAndGivesItTheNewestTouchPriority) {
    UIPlain* a = show<UIPlain>();
    EXPECT_EQ(a->zOrder(), 11);
    // With the counter P at 11 after this showing, the control gets 1 - 11 = -10.
    EXPECT_EQ(a->button->touchPriority(), -10) << "controls get 1 - P";
    UIPlain* b = show<UIPlain>();
    a->setIsClickAndVisible(true, true);
    EXPECT_GT(a->zOrder(), b->zOrder());
    EXPECT_LT(a->button->touchPriority(), b->button->touchPriority());

    a->setIsClickAndVisible(false, true);
    EXPECT_EQ(a->parent(), scene) << "hiding leaves the screen in its parent";
    // Hiding also squeezes the layer to no width; as it remains a child, it can be shown again
    // without being added anew.
    EXPECT_FLOAT_EQ(a->scaleX(), 0);
    EXPECT_FALSE(a->isVisible());

    Ref<UIPlain> loose = UIPlain::create();
    const int counter = UIManager::getInstance()->getTouchAndShowPriority();
    loose->setIsClickAndVisible(true, true);
    EXPECT_TRUE(loose->isVisible());
    EXPECT_EQ(UIManager::getInstance()->getTouchAndShowPriority(), counter) << "without a parent nothing is raised";
}

TEST_F(UIManagerTest, RenumberingKeepsTheOrderOfWhatIsShown) {
    // Three short of the limit: a and b stay under it and c reaches it, which makes the manager
    // start again from small numbers, here below 100.
    UIManager::getInstance()->setTouchAndShowPriority(UIManager::kRenumberAt - 3);
    UIPlain* a = show<UIPlain>();
    UIPlain* b = show<UIPlain>();
    UIPlain* c = show<UIPlain>();  // reaches the limit
    EXPECT_LT(UIManager::getInstance()->getTouchAndShowPriority(), 100);
    EXPECT_LT(a->zOrder(), b->zOrder());
    EXPECT_LT(b->zOrder(), c->zOrder());
    EXPECT_LT(c->button->touchPriority(), b->button->touchPriority()) << "the newest is still asked first";
    UIPlain* d = show<UIPlain>();
    EXPECT_GT(d->zOrder(), c->zOrder());
}

TEST_F(UIManagerTest, ControllersStartInTheirOrderAndOneThatFailsIsReported) {
    // The controllers start when the manager is created, so the old manager goes first and the
    // list is filled before getInstance makes a new one.
    UIManager::purgeSharedUIManager();
    UIManager::clearLogicList();
    UIManager::addLogic<UIStartsLogic>("UIStartsLogic");
    UIManager::addLogic<UIFailsLogic>("UIFailsLogic");
    UIManager::addLogic<UIStartsLogic>("UIStartsLogic");
    const int reports = assertionReportCount();
    UIManager* manager = UIManager::getInstance();
    EXPECT_EQ(assertionReportCount(), reports + 1);
    // Three entries less the one whose init returned false; the class added twice gives two
    // separate objects.
    ASSERT_EQ(manager->controllers().size(), 2u) << "no null among the controllers";
    EXPECT_NE(manager->controllers()[0], manager->controllers()[1]);
    EXPECT_TRUE(manager->logic<UIStartsLogic>());
    // The list is not part of the instance and outlives it, so it is emptied to keep these
    // controllers out of the next manager.
    UIManager::clearLogicList();
}

TEST_F(UIManagerTest, AFullScreenPopupGetsOneBackdropAtItsFirstShowing) {
    UIFull* popup = show<UIFull>();
    popup->setIsClickAndVisible(false, true);
    popup->setIsClickAndVisible(true, true);
    int backdrops = 0;
    for (const auto& child : popup->children()) backdrops += child->tag() == CoverManager::kBackdropTag;
    EXPECT_EQ(backdrops, 1);
    EXPECT_EQ(popup->childByTag(CoverManager::kBackdropTag)->zOrder(), CoverManager::kBackdropZOrder);
    EXPECT_TRUE(show<UIFullerStill>()->childByTag(CoverManager::kBackdropTag)) << "a subclass is a cover too";
    EXPECT_FALSE(show<UIPlain>()->childByTag(CoverManager::kBackdropTag));
}

TEST_F(UIManagerTest, ThePlacementHelpersUseTheParentsArea) {
    Ref<UIBaseLayer> layer = UIBaseLayer::createLayer();
    layer->setContentSize({300, 200});
    // Without a parent the area is 1280 by 720: the layer of 300 by 200 is centred at y (720 -
    // 200) / 2 = 260 and lies just off the left edge at x -300.
    layer->leftToParentWindow(true);
    EXPECT_EQ(layer->position(), Vec2(-300, 260));
    layer->rightToParentWindow(false);
    EXPECT_EQ(layer->position(), Vec2(640, 260));
    layer->rightUpToParentWindow();
    // The upper right corner of the same area: 1280 - 300 = 980 and 720 - 200 = 520.
    EXPECT_EQ(layer->position(), Vec2(980, 520));
    Ref<Node> box = create<Node>();
    box->setContentSize({500, 400});
    box->addChild(layer);
    // Now the parent's 500 by 400 counts: (500 - 300) / 2 and (400 - 200) / 2 are both 100.
    layer->centerToParentWindow();
    EXPECT_EQ(layer->position(), Vec2(100, 100));
}

// A list of buttons in a scroll view, on a shown screen: a drag scrolls and clicks nothing; a tap clicks. The rows are
// the engine's buttons and the game's list buttons, which share their touches with the list.
TEST_F(UIManagerTest, ADragOnAListNeverClicksItsButtonsAndATapDoes) {
    const std::vector<std::pair<std::string, std::function<ControlButton*()>>> kinds = {
        {"engine button", [] { return ControlButton::create("Row"); }},
        {"list button",
         []() -> ControlButton* {
             CustomSpriteButton* button = CustomSpriteButton::create();
             setTitleForAllStates(button, "Row");
             return button;
         }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        UIPlain* screen = show<UIPlain>();
        ScrollView* list = ScrollView::create({300, 200});
        list->setDirection(ScrollDirection::Vertical);
        list->setContainerSize({300, 600});
        list->setPosition(500, 200);
        std::vector<int> clicks(5, 0);
        std::vector<ControlButton*> rows;
        for (int i = 0; i < 5; ++i) {
            ControlButton* row = make();
            row->setPreferredSize({280, 100});
            // Rows 100 high stand 110 apart, with centres at 550, 440, 330, 220 and 110 in the
            // container's 600, which leaves gaps of 10.
            row->setPosition(150, 550 - i * 110);
            row->addHandler(static_cast<ControlEvents>(ControlEvent::TouchUpInside),
                            [&clicks, i](Object*, ControlEvent) { ++clicks[i]; });
            list->container()->addChild(row);
            rows.push_back(row);
        }
        screen->addChild(list);
        // Shown a second time so that the list and its rows, added since the first showing, get
        // their touch priorities.
        screen->setIsClickAndVisible(true, true);
        frame();
        EXPECT_EQ(list->touchPriority(), -UIManager::getInstance()->getTouchAndShowPriority());

        const Vec2 start = list->convertToWorldSpace({150, 100});
        drag(start, start + Vec2(0, 120));
        EXPECT_EQ(clicks, std::vector<int>(5, 0)) << "the drag clicked a row";
        // 200 - 600 = -400 is the offset at which the container's top meets the top of the view.
        EXPECT_NE(list->contentOffset(), Vec2(0, 200 - 600)) << "and it scrolled";

        // The list may still be gliding after the release, so it gets 60 frames to come to rest
        // before positions are read.
        frame(60);
        for (ControlButton* row : rows) {
            const Vec2 at = row->convertToWorldSpaceAR({});
            const Vec2 local = list->convertToNodeSpace(at);
            // Only a row whose middle lies more than 20 inside the view of 200 is tapped, and the
            // loop stops after one, so exactly one counter may reach 1.
            if (local.y > 20 && local.y < 180) {
                tap(at);
                break;
            }
        }
        EXPECT_EQ(std::count(clicks.begin(), clicks.end(), 1), 1) << "a tap clicks the row under it";
        // The handlers write to this pass's clicks, so the screen goes before that vector does.
        screen->removeFromParent();
        frame();
    }
}

// A clickable label (a rich-text link) takes the priority of the screen it is on: in a popup over another screen's
// button, a tap on it reaches the link and not the button below.
TEST_F(UIManagerTest, ALinkInAPopupIsAskedBeforeTheControlsOfTheScreensBelow) {
    UIPlain* below = show<UIPlain>();
    int pressed = 0;
    below->button->addHandler(static_cast<ControlEvents>(ControlEvent::TouchUpInside),
                              [&pressed](Object*, ControlEvent) { ++pressed; });
    struct Clicks : Object {
        int count = 0;
        void onClick(Object*) { ++count; }
    };
    Ref<Clicks> clicks = makeRef<Clicks>();
    Ref<UIPlain> popup = UIPlain::create();
    // The popup's own button sits at the same place as the link and would compete for the tap.
    popup->button->setVisible(false);
    CustomClickLabelTTF* link = CustomClickLabelTTF::create("the well", "default", 30);
    link->setClickCallBack(clicks.get(), &Clicks::onClick);
    link->setClickContent("well");
    link->setPosition(200, 200);
    popup->addChild(link);
    scene->addChild(popup.get());
    popup->setIsClickAndVisible(true, true);
    frame();
    // The link gets -P where a screen's buttons get 1 - P, so it is asked ahead of its own popup's
    // buttons too.
    EXPECT_EQ(link->touchPriority(), -UIManager::getInstance()->getTouchAndShowPriority());
    tap(link->convertToWorldSpace(link->contentSize().center()));
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(pressed, 0);
    popup->removeFromParent();
}

TEST_F(UIManagerTest, ATopLayerStaysAboveWhatIsShownAfterIt) {
    UIManager* manager = UIManager::getInstance();
    UIPlain* top = engine::create<UIPlain>();
    scene->addChild(top);
    manager->manage(top);
    manager->addUITop(scene, top, true);
    // Shown last, so by the ordinary rule it would come out on top; the top layer has to end up
    // above it all the same.
    UIPlain* later = show<UIPlain>();
    EXPECT_GT(top->zOrder(), later->zOrder());
    EXPECT_LT(top->button->touchPriority(), later->button->touchPriority());
    UIPlain* other = engine::create<UIPlain>();
    scene->addChild(other);
    manager->manage(other);
    EXPECT_EQ(manager->managed().back(), top) << "a layer managed later goes below the top layer";
    manager->removeUITop(top, false, true);
    EXPECT_FALSE(manager->topLayer());
    UIPlain* last = show<UIPlain>();
    EXPECT_GT(last->zOrder(), top->zOrder());
}

// The back key presses the close button of the window drawn on top: one shown later, or raised again, comes first; a
// layer without a close button above it changes nothing unless it is a cover or holds the key, which keeps the key
// from the windows under it.
TEST_F(UIManagerTest, TheBackKeyPressesTheCloseButtonOfTheWindowOnTop) {
    std::vector<std::string> pressed;
    const auto closable = [&](UIPlain* screen, const std::string& name) {
        // The tag marks the button that the back key presses. The handler only records the name
        // and closes nothing, so the next call can press the same window again.
        screen->button->setTag(CoverManager::kCloseButtonTag);
        screen->button->addHandler(static_cast<ControlEvents>(ControlEvent::TouchUpInside),
                                   [&pressed, name](Object*, ControlEvent) { pressed.push_back(name); });
        return screen;
    };
    EXPECT_FALSE(CoverManager::closeTopWindow(scene)) << "no window";
    UIPlain* first = closable(show<UIPlain>(), "first");
    UIPlain* second = closable(show<UIPlain>(), "second");
    EXPECT_TRUE(CoverManager::closeTopWindow(scene));
    first->setIsClickAndVisible(true, true);
    EXPECT_TRUE(CoverManager::closeTopWindow(scene));
    EXPECT_EQ(pressed, (std::vector<std::string>{"second", "first"}));

    show<UIPlain>();  // no close button of its own, and no cover: the window under it still closes
    EXPECT_TRUE(CoverManager::closeTopWindow(scene));
    first->setIsClickAndVisible(false, true);
    // With first hidden, second is the next window down that has a close button.
    EXPECT_TRUE(CoverManager::closeTopWindow(scene));
    second->button->setEnabled(false);
    EXPECT_FALSE(CoverManager::closeTopWindow(scene)) << "hidden, or not to be pressed";
    EXPECT_EQ(pressed, (std::vector<std::string>{"second", "first", "first", "second"}));

    second->button->setEnabled(true);
    UIFull* question = show<UIFull>();
    EXPECT_FALSE(CoverManager::closeTopWindow(scene)) << "a cover without a close button is answered first";
    // Hiding the cover is enough to free the key; second, enabled again, is pressed as the fifth.
    question->setIsClickAndVisible(false, true);
    EXPECT_TRUE(CoverManager::closeTopWindow(scene));
    EXPECT_EQ(pressed.size(), 5u);

    UIHoldsBack* step = show<UIHoldsBack>();
    EXPECT_FALSE(CoverManager::closeTopWindow(scene)) << "a tutorial step waits for its own button";
    step->setIsClickAndVisible(false, true);
    EXPECT_TRUE(CoverManager::closeTopWindow(scene));
    EXPECT_EQ(pressed.size(), 6u);
}
