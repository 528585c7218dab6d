/*
 * Tests how a layout becomes a screen: CCBLoader picks the class by the root's name, the bind list
 * connects members and selectors, and a controller supplies handlers and opens or closes the
 * result. Several tests hand an in-memory Document to build. Those that use openScreen or
 * auditLayout need files, so they encode documents into a temporary folder, point the search paths
 * there and clear them at the end. Test classes reach the registry through addFeature, before a
 * layout naming them is loaded.
 */
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/controls/control_button.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/core/diagnostics/assert.h"
#include "game/ui/screen/layout_audit.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/widget_classes.h"
#include "tests/engine/layout_writer.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"
#include "tests/ui/screen_fixture.h"

using namespace engine;
using engine::layout::Document;

namespace {

// Declared ahead because UITestPanel names its controller as a template argument. The body of bind
// comes after the controller, since it takes the address of a handler there.
class UITestLogic;

// A screen of every kind of binding: one member, a numbered row, a button for its controller, one for itself.
class UITestPanel : public Screen<UITestPanel, UITestLogic> {
public:
    // openScreen is given just the reference to fill, so the path comes from the type; the test
    // that opens this screen writes its file under the same path.
    static constexpr const char* kLayout = "Test/UITestPanel.ccbi";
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

    // create() subscribes what this table lists. The first entry is reached through
    // ExecuteCallbackEvent, the second through ExecuteCallbackEvent_Packet, and each handler
    // leaves its own number in heard.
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
    // The braces take numbers from 1, so items[0] is UITestItem1 and items[1] is UITestItem2.
    layout.members("UITestItem{}", items);
    // The class in the handler's type picks the receiver: a UITestLogic method runs on the
    // controller set on the screen, a UITestPanel method on the screen itself.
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
        // Runs before each test of this fixture, so the same function is added repeatedly within
        // one run, which addFeature has to tolerate.
        CCBLoader::addFeature(registerTestClasses);
    }

    // Tests change this tree by position: the title is child 0, and UITestItem2 with onClickHelp:
    // is last, so dropping the last child loses a member and a selector together. Keep that order
    // when adding nodes.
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
    // The controller arrives after the layout is built, so the Close button cannot have been tied
    // to it at load time.
    screen->setUILogic(logic);
    screen->setIsClickAndVisible(true, true);
    frame();
    tap(screen->items[0]->convertToWorldSpaceAR({}));
    tap(screen->items[1]->convertToWorldSpaceAR({}));
    EXPECT_EQ(logic->closes, 1);
    EXPECT_EQ(screen->selfClicks, 1);
    // A menu item naming the same selectors gets no callback.
    engine::layout::SelectorResolver& resolver = *screen;
    EXPECT_FALSE(resolver.resolveMenuSelector("onClickClose:"));
    EXPECT_FALSE(resolver.resolveMenuSelector("onClickHelp:"));
}

TEST_F(ScreenBaseTest, AMissingOrMistypedMemberStaysNullAndNamesItselfAndItsFile) {
    Document document = panel();
    document.root.children[0] = node("Sprite", "Sprite", "UITestTitle");  // a sprite where a label belongs
    document.root.children.pop_back();                                    // no UITestItem2, no onClickHelp:
    // Stands before the build because the errors are logged while the members are bound.
    LogCapture log;
    Ref<UITestPanel> screen(dynamic_cast<UITestPanel*>(build(document, "Test/UITestPanel.ccbi")));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->title);
    EXPECT_TRUE(screen->items[0]);
    EXPECT_FALSE(screen->items[1]);
    // A member of the wrong type counts as unbound just like an absent one. The names come in the
    // order of bind, members before buttons; onClickClose: is not listed since UITestItem1 still
    // uses it.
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
    // Clearing the reference is not enough while the pool may still hold one from create(); the
    // destructor has to run before the events are sent again.
    drainPool();
    EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTED), 0);
    EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent_Packet(10012), 0);
}

namespace {

class UIPulse : public Screen<UIPulse> {
public:
    int pulses = 0;
    void bind(Binder& layout) { layout.callback("onPulseDone:", &UIPulse::onPulseDone); }
    void onPulseDone(Node*) { ++pulses; }
};

void registerPulse(CCBLoader& classes) {
    classes.add<UIPulse>("UIPulse");
}

}  // namespace

TEST_F(ScreenTest, ATimelineCallbackReachesTheScreen) {
    CCBLoader::addFeature(registerPulse);
    Document document;
    document.root = node("UIPulse", "Layer");
    engine::layout::Timeline pulse;
    pulse.name = "pulse";
    pulse.duration = 0.5f;
    // Both keys sit at the very end of the 0.5 timeline, so a key at the final moment must still
    // fire, and just once. No binding exists for onOther:, which must not disturb the one that has
    // its handler.
    pulse.callbacks.push_back({0.5f, "onPulseDone:"});
    pulse.callbacks.push_back({0.5f, "onOther:"});
    document.timelines.push_back(pulse);
    document.autoplay = "pulse";
    Ref<UIPulse> screen(dynamic_cast<UIPulse*>(build(document)));
    ASSERT_TRUE(screen);
    scene->addChild(screen);
    frame(30);
    EXPECT_EQ(screen->pulses, 1);
}

TEST_F(ScreenTest, TheRegistryHoldsEachNameOnceAndRebuildsWhole) {
    const int reports = assertionReportCount();
    CCBLoader* first = CCBLoader::GetMe();
    EXPECT_EQ(assertionReportCount(), reports) << "no name of the tables is given twice";
    EXPECT_EQ(CCBLoader::GetMe(), first);
    ASSERT_TRUE(first->find("UICover"));
    EXPECT_EQ(first->find("UICover")->className, "UIDefaultPanel");
    EXPECT_TRUE(first->find("UITips1"));
    EXPECT_FALSE(first->find("UIMovie01-07")) << "no feature of this program registers it";
    EXPECT_FALSE(first->add<UIDefaultPanel>("UITips1"));
    EXPECT_EQ(assertionReportCount(), reports + 1) << "a name given twice is reported";
    EXPECT_EQ(first->find("UITips1")->className, "UITips1") << "and the first stays";
    CCBLoader::addFeature(registerPulse);
    CCBLoader::addFeature(registerWidgetClasses);
    EXPECT_EQ(assertionReportCount(), reports + 1) << "the framework's own parts are never added again";
    CCBLoader::Release();
    // A second release with nothing left must do no harm. From here on first is stale, so the test
    // continues with the pointer GetMe returns.
    CCBLoader::Release();
    CCBLoader* second = CCBLoader::GetMe();
    EXPECT_TRUE(second->find("UIPulse")) << "a new registry has the features again";
    EXPECT_TRUE(second->find("UICover"));
}

TEST_F(ScreenTest, ALayoutWithoutCodeOfItsOwnBindsNothingAndItsButtonsCallNothing) {
    Document document;
    document.root = node("UICover", "Layer");
    document.root.children.push_back(node("Sprite", "Sprite", "UICoverLogo"));
    document.root.children.push_back(button("UICoverStart", "onClickUICoverStart:", {100, 100}));
    Ref<Node> root = build(document, "20130603/Files/Cover/UICover.ccbi");
    auto* panel = dynamic_cast<UIDefaultPanel*>(root.get());
    ASSERT_TRUE(panel);
    // UIDefaultPanel declares no bindings, so there is nothing to miss; names in the layout that
    // no code claims, such as UICoverLogo, are not counted here.
    EXPECT_TRUE(panel->unbound().empty());
    EXPECT_FALSE(panel->resolveControlSelector("onClickUICoverStart:"));
    EXPECT_EQ(CCBLoader::GetMe()->GetNode("20130603/Files/Nowhere/UIMissing.ccbi", nullptr), nullptr);
}

namespace {

// A controller that opens its screen the one way every controller does.
class UIOpenerLogic : public Controller<UIOpenerLogic> {
public:
    Ref<UITestPanel> panel;
    int closes = 0;
    // The reference is also the state: when empty it is filled with a newly loaded screen, when
    // filled that screen is raised, and closeScreen empties it again.
    void open() { openScreen(panel); }
    void close() { closeScreen(panel); }
};

}  // namespace

TEST_F(ScreenBaseTest, AControllerOpensItsScreenOnTopAndClosingReleasesIt) {
    TempFolder folder;
    folder.write("Test/UITestPanel.ccbi", LayoutWriter::encode([] {
                     Document document = panel();
                     int next = 0;
                     number(document.root, next);
                     return document;
                 }()));
    Files::setSearchPaths({folder.path()});
    Ref<Node> gameLayer = create<Node>();
    // Opened screens are attached to the layer carrying this tag, so it has to be in the running
    // scene before open is called.
    scene->addChild(gameLayer, 0, UIBaseLogic::kGameLayerTag);
    Ref<UIOpenerLogic> logic = UIOpenerLogic::create();
    logic->open();
    ASSERT_TRUE(logic->panel);
    EXPECT_EQ(logic->panel->parent(), gameLayer) << "screens go on the game scene's layer";
    EXPECT_EQ(logic->panel->uiLogic(), logic.get());
    const int shown = logic->panel->zOrder();
    UITestPanel* first = logic->panel;
    logic->open();
    EXPECT_EQ(logic->panel, first) << "an open screen is raised, not loaded again";
    EXPECT_GT(logic->panel->zOrder(), shown);
    // A step between opening and closing shows that the flag is down beforehand, so its rise can
    // be put down to close.
    Director::instance().step(0);
    EXPECT_FALSE(Director::instance().givesBackFreePagesAfterThisStep());
    logic->close();
    EXPECT_FALSE(logic->panel);
    EXPECT_TRUE(Director::instance().givesBackFreePagesAfterThisStep())
        << "what the screen held goes back to the system after the frame";
    // Pooled references could otherwise keep the screen counted in baseLayercount.
    drainPool();
    EXPECT_EQ(baseLayercount, layers);
    Files::setSearchPaths({});
}

TEST_F(ScreenBaseTest, AScreenClassOnAnInnerNodeSaysItsMembersCannotBind) {
    Document document = panel();
    engine::layout::Node inner = node("UITestPanel", "Layer", "UITestInner");
    document.root.children.push_back(inner);
    LogCapture log;
    Ref<UITestPanel> screen(dynamic_cast<UITestPanel*>(build(document)));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->unbound().empty());
    auto* nested = dynamic_cast<UITestPanel*>(screen->children().back().get());
    ASSERT_TRUE(nested);
    // Names bind to the root of the layout, so the outer panel is complete while the nested one
    // gets none. The size is three and not five because the two button selectors are not listed
    // here.
    EXPECT_EQ(nested->unbound().size(), 3u) << "its title and two items";
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(ScreenBaseTest, TheAuditSaysWhatIsWrongWithALayout) {
    TempFolder folder;
    // Works on its own copy, since number changes the nodes it visits; the counter starts at 0 for
    // each file.
    auto write = [&](const std::string& name, Document document) {
        int next = 0;
        number(document.root, next);
        folder.write(name, LayoutWriter::encode(document));
    };
    write("good.ccbi", panel());
    Document lacking = panel();
    lacking.root.children.pop_back();
    write("lacking.ccbi", lacking);
    Document strange = panel();
    strange.root.children.push_back(node("UINobodyKnows", "Node"));
    write("strange.ccbi", strange);
    Document unlisted = panel();
    unlisted.root.className = "Layer";
    write("unlisted.ccbi", unlisted);
    Files::setSearchPaths({folder.path()});
    LogCapture log;

    EXPECT_TRUE(auditLayout("good.ccbi").ok()) << auditLayout("good.ccbi").fault();
    const LayoutAudit missing = auditLayout("lacking.ccbi");
    EXPECT_EQ(missing.unbound, (std::vector<std::string>{"UITestItem2", "onClickHelp:"}));
    EXPECT_NE(missing.fault().find("UITestItem2"), std::string::npos) << missing.fault();
    const LayoutAudit unknown = auditLayout("strange.ccbi");
    EXPECT_EQ(unknown.unknownNames, (std::vector<std::string>{"UINobodyKnows"}));
    EXPECT_FALSE(unknown.ok());
    EXPECT_NE(auditLayout("unlisted.ccbi").fault().find("no row"), std::string::npos) << "an engine class is no screen";
    EXPECT_FALSE(auditLayout("absent.ccbi").readable());
    Files::setSearchPaths({});
}

namespace {

// A screen that adds one member to UITestPanel's list.
class UITestPanelPlus : public Screen<UITestPanelPlus, UITestLogic, UITestPanel> {
public:
    Ref<Node> extra;
    // Lists just the added member and does not call UITestPanel::bind; naming UITestPanel as the
    // third argument of Screen is what brings in the base's list.
    void bind(Binder& layout) { layout.member("UITestExtra", extra); }
};

void registerPlus(CCBLoader& classes) {
    classes.add<UITestPanelPlus>("UITestPanelPlus");
}

}  // namespace

TEST_F(ScreenBaseTest, ASubclassBindsItsBasesMembersAndItsOwn) {
    CCBLoader::addFeature(registerPlus);
    Document document = panel();
    document.root.className = "UITestPanelPlus";
    document.root.children.push_back(node("Node", "Node", "UITestExtra"));
    Ref<UITestPanelPlus> screen(dynamic_cast<UITestPanelPlus*>(build(document)));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->unbound().empty());
    EXPECT_TRUE(screen->title);
    EXPECT_TRUE(screen->extra);
    // Five from UITestPanel, namely the title, two items and two buttons, plus UITestExtra.
    EXPECT_EQ(screen->declaredBindings().size(), 6u);
}
