#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/scheduler.h"
#include "game/core/events/event_system.h"
#include "game/features/town/town_scroll.h"
#include "tests/ui/screen_fixture.h"

using namespace engine;
using engine::layout::Document;

namespace {

// Writes down each building event it hears, with the first integer of its block (-1 without one).
class Listener : public Object {
public:
    std::vector<std::pair<int, int>> heard;
    Events::EVENT_EXE on(Events::EventInfo& info) {
        heard.push_back({info.id, info.param ? info.param->i0 : -1});
        return Events::EVENT_EXE_DONE;
    }
};

TEST(TownStripTest, AReleaseIsATapAFlickOrNeither) {
    struct Case {
        int distance;
        std::uint32_t millis;
        TownStrip::Release release;
    };
    const Case cases[] = {
        {15, 3000, TownStrip::Release::Tap}, {-15, 10, TownStrip::Release::Tap},  {16, 499, TownStrip::Release::Flick},
        {-16, 0, TownStrip::Release::Flick}, {16, 500, TownStrip::Release::Stay}, {-400, 900, TownStrip::Release::Stay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TownStrip::classify(c.distance, c.millis), c.release) << c.distance << " px in " << c.millis;
    }
}

TEST(TownStripTest, TheStripStaysInItsRangeAndTheBackgroundFollowsInProportion) {
    TownStrip strip;
    strip.foregroundRange = 9600;
    strip.backgroundRange = 4760;
    EXPECT_EQ(strip.clamp(50), 0);
    EXPECT_EQ(strip.clamp(-20000), -9600);
    EXPECT_EQ(strip.clamp(-5400), -5400);
    EXPECT_FLOAT_EQ(strip.backgroundX(-9600), -4760);
    EXPECT_FLOAT_EQ(strip.backgroundX(-4800), -2380);
    // 100 px in 25 ms glides 100 / 5 * 20 = 400 px on, and never past either end.
    EXPECT_FLOAT_EQ(strip.glideTarget(-5400, 100, 25), -5000);
    EXPECT_EQ(strip.glideTarget(-100, 100, 25), 0);
    EXPECT_EQ(strip.glideTarget(-9500, -400, 4), -9600);

    TownStrip empty;
    empty.foregroundRange = 0;
    EXPECT_EQ(empty.backgroundX(-10), 0) << "a strip no wider than the screen keeps the background still";
    EXPECT_EQ(strip.glideTarget(-300, 50, 0), -300) << "a flick of no time does not glide";
}

// Two buildings whose boxes overlap, on a strip twice the screen wide.
class TownScrollTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        // The strip tells a flick from a drag by the time between touches: the clock moves a frame a frame.
        engine::Clock::setVirtual(engine::Clock::now());
        engine::Scheduler::instance().schedule(listener, "clock", 0, [](float seconds) {
            engine::Clock::advance(std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6f)));
        });
        CCBLoader::addFeature(registerTownScrollClasses);
        for (auto id : {Events::CE_ARENA_SHOW, Events::CE_MEMBER_LIST_REQUEST, Events::CE_SHOP_REQUEST}) {
            Events::EventInterface::PushCallbackEvent<Listener>(id, listener, &Listener::on);
        }
    }
    void TearDown() override {
        layer = nullptr;
        hud = nullptr;
        engine::Scheduler::instance().unscheduleAll(listener);
        listener = nullptr;
        engine::Clock::setReal();
        Events::EventInterface::Release();
        ScreenTest::TearDown();
    }

    // A building is a file of its own, nested in the strip's.
    template <class T>
    Ref<T> building(const char* member, const char* selector, Vec2 at, Vec2 anchor = {0, 0}) {
        Document document;
        document.root = node(T::kClass, "Layer", {}, {{"position", at}, {"contentSize", Size(400, 400)}});
        layout::Node hit = button(member, selector, {anchor.x * 400, anchor.y * 400}, {400, 400});
        hit.className = "CustomControlButton";
        hit.properties.push_back({"anchorPoint", anchor});
        document.root.children.push_back(hit);
        Ref<T> made(dynamic_cast<T*>(build(document, std::string("Main/") + T::kClass + ".ccbi")));
        EXPECT_TRUE(made && made->button) << T::kClass;
        return made;
    }

    // Camp is drawn over arena, but arena comes first in the test order. Buildings are placed by their centres.
    UIMainScroll* strip() {
        Document document;
        document.root = node("UIMainScroll", "Layer", {}, {{"contentSize", Size(2560, 720)}});
        auto* front = dynamic_cast<UIMainScroll*>(build(document, UIMainScroll::kLayout));
        front->arena =
            building<UIMainBuildingArena>("MainBuildingArenaButton", "onClickMainBuildingArenaButton:", {1300, 100});
        front->camp =
            building<UIMainBuildingCamp>("MainBuildingCampButton", "onClickMainFunctionCampButton:", {1500, 100});
        front->shop =
            building<UIMainBuildingShop>("MainBuildingShopButton", "onClickMainFunctionShopButton:", {2100, 100});
        front->addChild(front->arena);
        front->addChild(front->camp);
        front->addChild(front->shop);
        return front;
    }

    void open() {
        hud = create<Layer>();
        scene->addChild(hud);
        layer = UIMainScrollLayer::create();
        hud->addChild(layer, -1);
        UIMainScroll* front = strip();
        Node* back = create<Node>();
        back->setContentSize({1920, 720});
        layer->attach(front, back, hud);
        frame();
    }

    Ref<Listener> listener = makeRef<Listener>();
    std::vector<std::pair<int, int>>& heard = listener->heard;
    Ref<Layer> hud;
    Ref<UIMainScrollLayer> layer;
};

TEST_F(TownScrollTest, OpensAtItsLeftmostReachAndDragsBothLayersInProportion) {
    open();
    ASSERT_TRUE(layer->foreground() && layer->foreground()->arena && layer->foreground()->shop);
    EXPECT_FLOAT_EQ(layer->strip().foregroundRange, 1280);
    EXPECT_FLOAT_EQ(layer->strip().backgroundRange, 640);
    EXPECT_FLOAT_EQ(layer->foreground()->position().x, -1280) << "-5400 is past this short strip's end";
    drag({200, 360}, {700, 360}, 30);  // slow: it stays where it is left
    EXPECT_FLOAT_EQ(layer->foreground()->position().x, -780);
    EXPECT_FLOAT_EQ(layer->background()->position().x, -390);
    drag({200, 360}, {2000, 360}, 30);
    EXPECT_FLOAT_EQ(layer->foreground()->position().x, 0) << "never right of its start";
    EXPECT_TRUE(heard.empty()) << "a drag opens nothing";
}

TEST_F(TownScrollTest, ATapOpensTheFirstBuildingInTestOrderUnderIt) {
    open();
    layer->scroll(-1280);
    const Vec2 shared = layer->foreground()->convertToWorldSpace({1400, 300});  // inside arena and camp
    tap(shared);
    tap(layer->foreground()->convertToWorldSpace({2200, 300}));
    tap(layer->foreground()->convertToWorldSpace({1000, 300}));  // left of them all
    const std::vector<std::pair<int, int>> expected{{Events::CE_ARENA_SHOW, -1}, {Events::CE_SHOP_REQUEST, 201}};
    EXPECT_EQ(heard, expected);
}

// The town's layouts anchor a building's hit area at its centre: its lower half opens the building as well as its
// upper half, and the strip beside it opens nothing.
TEST_F(TownScrollTest, ATapAnywhereOnAButtonAnchoredAtItsCentreOpensItsBuilding) {
    open();
    layer->scroll(-1280);
    UIMainScroll* front = layer->foreground();
    front->removeChild(front->shop, true);
    front->shop = building<UIMainBuildingShop>("MainBuildingShopButton", "onClickMainFunctionShopButton:", {2100, 100},
                                               {0.5f, 0.5f});
    front->shop->button->setEnabled(false);
    front->addChild(front->shop);
    frame();
    tap(front->shop->convertToWorldSpace({20, 20}));    // the lower-left corner of its box
    tap(front->shop->convertToWorldSpace({380, 380}));  // the upper-right corner
    tap(front->shop->convertToWorldSpace({420, 150}));  // right of it
    const std::vector<std::pair<int, int>> expected{{Events::CE_SHOP_REQUEST, 201}, {Events::CE_SHOP_REQUEST, 201}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
