#include <gtest/gtest.h>

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/screen/screen.h"
#include "tests/support/log_capture.h"
#include "tests/ui/screen_fixture.h"

using namespace engine;
using engine::layout::Document;

namespace {

class UITestLogic;

// A screen of every kind of binding: one member, a numbered row, a button for its controller, one for itself.
class UITestPanel : public Screen<UITestPanel, UITestLogic> {
public:
    Ref<Label> title;
    std::array<Ref<ControlButton>, 2> items;
    int selfClicks = 0;

    void bind(Binder& layout);
    void onClickButtonCallBack_Help(Object*, ControlEvent) { ++selfClicks; }
};

class UITestLogic : public Controller<UITestLogic> {
public:
    int closes = 0;
    std::vector<int> heard;

    static constexpr auto events() {
        return eventTable(onEvent(Events::CE_NET_CONNECTED, &UITestLogic::onConnected),
                          onPacket(10012, &UITestLogic::onLogin));
    }
    Events::EVENT_EXE onConnected(Events::EventInfo&) {
        heard.push_back(1);
        return Events::EVENT_EXE_DONE;
    }
    Events::EVENT_EXE onLogin(Events::EventInfo&) {
        heard.push_back(2);
        return Events::EVENT_EXE_DONE;
    }
    void onClickButtonCallBack_Close(Object*, ControlEvent) { ++closes; }
};

void UITestPanel::bind(Binder& layout) {
    layout.member("UITestTitle", title);
    layout.members("UITestItem{}", items);
    layout.button("onClickClose:", &UITestLogic::onClickButtonCallBack_Close);
    layout.button("onClickHelp:", &UITestPanel::onClickButtonCallBack_Help);
}

void registerTestClasses(CCBLoader& classes) {
    classes.add<UITestPanel>("UITestPanel");
}

class ScreenBaseTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        CCBLoader::addFeature(registerTestClasses);
    }

    static Document panel() {
        Document document;
        document.root = node("UITestPanel", "Layer", {}, {{"contentSize", Size(400, 300)}});
        document.root.children.push_back(node("Label", "Label", "UITestTitle", {{"text", std::string("Hello")}}));
        document.root.children.push_back(button("UITestItem1", "onClickClose:", {100, 100}));
        document.root.children.push_back(button("UITestItem2", "onClickHelp:", {300, 100}));
        return document;
    }
};

}  // namespace

TEST_F(ScreenBaseTest, BindsMembersByNameAndButtonsGoToTheControllerOrTheScreen) {
    Ref<UITestLogic> logic = UITestLogic::create();
    Ref<UITestPanel> screen(dynamic_cast<UITestPanel*>(build(panel())));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->unbound().empty());
    ASSERT_TRUE(screen->title);
    EXPECT_EQ(screen->title->string(), "Hello");
    ASSERT_TRUE(screen->items[0] && screen->items[1]);
    EXPECT_NE(screen->items[0], screen->items[1]);

    scene->addChild(screen);
    screen->setUILogic(logic);
    screen->setIsClickAndVisible(true, true);
    frame();
    tap(screen->items[0]->convertToWorldSpaceAR({}));
    tap(screen->items[1]->convertToWorldSpaceAR({}));
    EXPECT_EQ(logic->closes, 1);
    EXPECT_EQ(screen->selfClicks, 1);
}

TEST_F(ScreenBaseTest, AMissingOrMistypedMemberStaysNullAndNamesItselfAndItsFile) {
    Document document = panel();
    document.root.children[0] = node("Sprite", "Sprite", "UITestTitle");  // a sprite where a label belongs
    document.root.children.pop_back();                                    // no UITestItem2, no onClickHelp:
    LogCapture log;
    Ref<UITestPanel> screen(dynamic_cast<UITestPanel*>(build(document, "Test/UITestPanel.ccbi")));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->title);
    EXPECT_TRUE(screen->items[0]);
    EXPECT_FALSE(screen->items[1]);
    EXPECT_EQ(screen->unbound(), (std::vector<std::string>{"UITestTitle", "UITestItem2", "onClickHelp:"}));
    std::string wrong;
    for (const std::string& line : log.errors) {
        if (wrong.empty() && line.find("UITestTitle") != std::string::npos) wrong = line;
    }
    EXPECT_NE(wrong.find("Test/UITestPanel.ccbi"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("engine::Sprite"), std::string::npos) << "names what it found: " << wrong;
    EXPECT_NE(wrong.find("UITestPanel"), std::string::npos) << "and the class: " << wrong;
}

TEST_F(ScreenBaseTest, TheEventTableSubscribesAtInitAndTheDestructorDropsEverything) {
    Ref<UITestLogic> logic = UITestLogic::create();
    ASSERT_TRUE(logic);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTED);
    Events::EventInterface::ExecuteCallbackEvent_Packet(10012);
    EXPECT_EQ(logic->heard, (std::vector<int>{1, 2}));
    logic = nullptr;
    drainPool();
    EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTED), 0);
    EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent_Packet(10012), 0);
}
