/*
 * Builds layout documents in memory and checks what the layout reader makes of them: tree,
 * properties, member bindings, selectors, timelines, caching and failures. The fixture encodes
 * shop() and barFile() into a temporary folder before each of its tests, and the first nests the
 * second. Tests then either load by path, which goes through Files and its search paths, or change
 * a Document and hand it straight to build. Panel and Probe are the node classes the registry
 * creates; they record what the reader tells them, in their own fields and in the shared notices
 * list.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/files.h"
#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table_view.h"
#include "engine/layout/properties.h"
#include "engine/layout/reader.h"
#include "engine/layout/timeline_player.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "tests/engine/controls_fixture.h"
#include "tests/engine/gl_fixture.h"
#include "tests/engine/layout_writer.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

using namespace engine;
using namespace engine::layout;

namespace {

// Shared by all Panels and Probes, because the reader creates them and a test cannot hand them a
// list of its own. One list also shows the order of notices across nested files. SetUp clears it.
std::vector<std::string> notices;

// Hears its loaded notice, by the name its layout gives it.
class Probe : public engine::Node, public LoadedListener {
public:
    void onNodeLoaded(const LoadInfo&) override { notices.push_back(name()); }
};

// A screen root: takes every member, answers two selectors, and counts what they do.
class Panel : public Layer, public MemberBinder, public SelectorResolver, public LoadedListener {
public:
    // The reader must pass the root of the file the member belongs to, so a member of a nested
    // file arrives at the nested Panel and not at the outer one. A second node of the same name
    // would replace the first in the map.
    bool bindMember(std::string_view name, engine::Node* node, const LoadInfo& info) override {
        EXPECT_EQ(info.root, this);
        members[std::string(name)] = node;
        return true;
    }
    // An empty callback is the answer for a selector this root does not know. The comparison is
    // exact, colon and letter case included.
    MenuItem::Callback resolveMenuSelector(std::string_view selector) override {
        if (selector != "onMenu:") return {};
        return [this](Object*) { ++menus; };
    }
    ControlHandler resolveControlSelector(std::string_view selector) override {
        if (selector != "onClickClose:") return {};
        return [this](Object*, ControlEvent) { ++closes; };
    }
    // Notes the player's clock at the moment the callback runs, so the size of the list tells how
    // often it ran.
    std::function<void(engine::Node*)> resolveTimelineCallback(std::string_view selector) override {
        if (selector != "onOpened:") return {};
        return [this](engine::Node*) { opened.push_back(TimelinePlayer::of(this)->elapsed()); };
    }
    void onNodeLoaded(const LoadInfo& info) override {
        notices.push_back(name());
        owner = info.owner;
    }

    // Plain pointers that hold no reference: they are good only while the loaded tree is alive.
    std::map<std::string, engine::Node*> members;
    int closes = 0;
    int menus = 0;
    std::vector<float> opened;
    Object* owner = nullptr;
};

// A button whose class takes its own title, upper-cased.
class ShoutingButton : public ControlButton {
public:
    // Returning true claims the property; returning false leaves it to the setters of the node's
    // kind. So "title|1" ends here, while "title|2" still reaches the button's usual handling.
    bool loadProperty(const Property& property, const LoadInfo&) {
        if (property.name != "title|1") return false;
        std::string title = std::get<std::string>(property.value);
        // toupper is undefined for negative values, which a plain char may hold, hence the step
        // through unsigned char.
        for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        setTitleForState(title, ControlState::Normal);
        return true;
    }
};

// Describes one node: className picks the registered class to create, kind the set of properties
// it understands. The id is left for number() to fill in once the tree is complete.
layout::Node node(std::string className, std::string kind, std::vector<Property> properties = {},
                  std::vector<layout::Node> children = {}) {
    layout::Node made;
    made.className = std::move(className);
    made.kind = std::move(kind);
    made.properties = std::move(properties);
    made.children = std::move(children);
    return made;
}

// Gives a node the name under which its file's root will receive it. It takes and returns the node
// by value, so it can wrap a call to node().
layout::Node member(layout::Node made, std::string name) {
    made.member = std::move(name);
    return made;
}

Property named(std::string name) {
    return {"name", std::move(name)};
}

// Numbers the nodes depth first, as the file reader does.
int number(layout::Node& made, int next = 0) {
    made.id = next++;
    // Each call returns the next free id, so a sibling carries on after the whole subtree before
    // it. In shop() the root is 0, window 1, close 2, rows 3, list 4, its two rows 5 and 6, and
    // bar 7.
    for (layout::Node& child : made.children) next = number(child, next);
    return next;
}

// A popup: a close button, a list with two rows, a nested bar, and a timeline that scales the window in.
Document shop() {
    Document document;
    layout::Node close = member(node("ControlButton", "ControlButton",
                                     {{"title|1", std::string("Close")},
                                      {"title|2", std::string("Closing")},
                                      {"preferedSize", Size(100, 40)},
                                      {"position", Vec2(1100, 600)}}),
                                "close");
    close.selectors.push_back({"ccControl", "onClickClose:", 32});
    // The only child of the scroll view, which becomes its container. It has neither a member nor
    // a name property, so it ends up named by its class, and at 800 high it is taller than the 200
    // high view.
    layout::Node list = node("Node", "Node", {{"contentSize", Size(400, 800)}},
                             {node("Probe", "Node", {named("row0")}), node("Probe", "Node", {named("row1")})});
    // Integer properties are spelled std::int32_t so that the value holds its integer alternative.
    // Direction 1 is expected to read as vertical.
    layout::Node rows =
        member(node("ScrollView", "ScrollView", {{"viewSize", Size(400, 200)}, {"direction", std::int32_t(1)}}, {list}),
               "rows");
    // The size, anchor and position given here apply to the root of the nested file, and win over
    // the position (500, 500) which barFile() sets for itself.
    layout::Node bar =
        member(node("UIBar", "Layer",
                    {{"contentSize", Size(200, 60)}, {"anchorPoint", Vec2(0.5f, 0.5f)}, {"position", Vec2(10, 20)}}),
               "bar1");
    bar.nested = "Files/UIBar.ccbi";
    // The scale of 0.8 equals the first key of the "open" timeline, so the window looks the same
    // before playing and at time zero.
    layout::Node window = member(
        node("Probe", "Node", {named("window"), {"contentSize", Size(600, 400)}, {"scale", 0.8f}}, {close, rows}),
        "window");
    layout::Node item = member(
        node("MenuItemImage", "MenuItemImage", {{"contentSize", Size(100, 40)}, {"position", Vec2(200, 100)}}), "item");
    item.selectors.push_back({"block", "onMenu:", 0});
    // An alignment of 1 is expected to read as centred.
    layout::Node name = member(node("EditBox", "EditBox",
                                    {{"contentSize", Size(300, 40)},
                                     {"placeholder", std::string("Your name")},
                                     {"maxLength", std::int32_t(6)},
                                     {"labelAlignment", std::int32_t(1)}}),
                               "name");
    // Tests reach into this tree by index: children[0] is the window, whose own first child is the
    // close button, and children[1] is the nested bar. Keep that order when adding nodes.
    document.root = node("UIShop", "Layer", {named("shop")}, {window, bar, node("Menu", "Menu", {}, {item}), name});
    // Numbering has to wait until the tree is complete, and matters for documents passed straight
    // to build: tracks name their node by id. LayoutWriter does not store ids.
    number(document.root);

    // The callback sits at 0.3, the very end of the timeline, so the player must still run it in
    // the step that finishes the play.
    Timeline open{"open", 0.3f, {}, {{0.3f, "onOpened:"}}};
    open.tracks.push_back(
        {1, "scale", {{0, Easing::Linear, 0, Vec2(0.8f, 0.8f)}, {0.3f, Easing::Linear, 0, Vec2(1, 1)}}});
    // Both tracks move node 1, the window. This one has its first key at 0.1 rather than 0, which
    // leaves a stretch where the track must not touch the opacity.
    open.tracks.push_back({1, "opacity", {{0.1f, Easing::Linear, 0, 0.f}, {0.3f, Easing::Linear, 0, 255.f}}});
    document.timelines.push_back(open);
    return document;
}

Document barFile() {
    Document document;
    // The position is there to be overridden by the outer file; the outer bounds would show if it
    // were not.
    document.root = node("UIBar", "Layer", {named("bar"), {"position", Vec2(500, 500)}},
                         {member(node("Probe", "Node", {named("barTitle")}), "title")});
    number(document.root);
    // A timeline without tracks or callbacks: its name alone tells this file's player from the one
    // of the outer file.
    document.timelines.push_back({"glow", 1, {}, {}});
    return document;
}

// Holds a reader over a folder of freshly written layouts. Each test gets its own registry and
// reader, so nothing read by one test is remembered in the next.
class LayoutTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        notices.clear();
        // One class serves both names, so the outer and the nested root each bind their own
        // members and can be compared.
        registry.add<Panel>({"UIShop", "UIBar"});
        registry.add<Probe>("Probe");
        registry.add<ShoutingButton>("ShoutingButton");
        folder.write("Files/UIShop.ccbi", LayoutWriter::encode(shop()));
        folder.write("Files/UIBar.ccbi", LayoutWriter::encode(barFile()));
        Files::setSearchPaths({folder.path()});
    }
    void TearDown() override {
        // The search paths are static state and would otherwise still point at this test's folder
        // in the tests that follow.
        Files::setSearchPaths({});
        ControlsTest::TearDown();
    }

    // Null when the load fails or the root is no Panel. The plain pointer holds no reference; a
    // test that needs the tree after it has left the scene takes a Ref.
    Panel* loadShop(Object* owner = nullptr) { return dynamic_cast<Panel*>(reader.load("Files/UIShop.ccbi", owner)); }

    TempFolder folder;
    Registry registry;
    // Declared after the registry it is built from, since members are constructed in order and
    // destroyed in reverse.
    Reader reader{registry};
};

}  // namespace

TEST_F(LayoutTest, BuildsTheTreeWithItsPropertiesAndPutsAScrollViewsChildrenInItsContainer) {
    Panel* root = loadShop();
    ASSERT_TRUE(root);
    // at() throws when the member was not bound, which fails the test here instead of putting a
    // null entry into the map.
    auto* window = dynamic_cast<Probe*>(root->members.at("window"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parent(), root);
    EXPECT_EQ(window->contentSize(), Size(600, 400));
    EXPECT_FLOAT_EQ(window->scaleX(), 0.8f);
    auto* close = dynamic_cast<ControlButton*>(root->members.at("close"));
    ASSERT_TRUE(close);
    // The number after the bar in a title property picks the state: 1 is normal, 2 highlighted.
    EXPECT_EQ(close->titleForState(ControlState::Highlighted), "Closing");
    // The preferred size has become the content size.
    EXPECT_EQ(close->contentSize(), Size(100, 40));
    auto* rows = dynamic_cast<ScrollView*>(root->members.at("rows"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->viewSize(), Size(400, 200));
    EXPECT_EQ(rows->direction(), ScrollDirection::Vertical);
    EXPECT_EQ(rows->containerSize(), Size(400, 800)) << "the first child is the container";
    EXPECT_EQ(rows->container()->childCount(), 2u);
    EXPECT_EQ(rows->container()->children()[1]->name(), "row1");
    EXPECT_EQ(close->name(), "close") << "a node is named by its member";
    EXPECT_EQ(rows->container()->name(), "Node") << "or by its class";
    auto* name = dynamic_cast<EditBox*>(root->members.at("name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->contentSize(), Size(300, 40));
    EXPECT_EQ(name->placeholder(), "Your name");
    EXPECT_EQ(name->maxLength(), 6);
    EXPECT_EQ(name->labelDirection(), LabelAlignment::Center);
}

TEST_F(LayoutTest, MembersBindToTheRootOfTheirFileAndNoticesReachChildrenFirst) {
    // This Panel could bind members too, which is what makes its empty map meaningful: the load
    // only passes it on in LoadInfo.
    Panel owner;
    Panel* root = loadShop(&owner);
    ASSERT_TRUE(root);
    EXPECT_TRUE(owner.members.empty()) << "the owner given to the load binds nothing";
    EXPECT_EQ(root->owner, &owner);
    auto* bar = dynamic_cast<Panel*>(root->members.at("bar1"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), root);
    EXPECT_EQ(bar->position(), Vec2(10, 20)) << "the outer file places the nested root";
    // With a size of 200 by 60 and the anchor in the middle, the box runs from (-90, -10) to (110,
    // 50), so its centre is (10, 20).
    EXPECT_EQ(bar->boundingBox().center(), Vec2(10, 20)) << "by its anchor, though it is a layer";
    EXPECT_EQ(bar->members.size(), 1u);
    EXPECT_EQ(bar->members.at("title")->name(), "barTitle");
    EXPECT_FALSE(root->members.contains("title"));
    // The nested file is whole, notices and all, before the outer file's nodes hear theirs.
    EXPECT_EQ(notices, (std::vector<std::string>{"barTitle", "bar", "row0", "row1", "window", "shop"}));
    // Each file has its own player.
    ASSERT_TRUE(TimelinePlayer::of(root));
    ASSERT_TRUE(TimelinePlayer::of(bar));
    EXPECT_EQ(TimelinePlayer::of(bar)->names(), (std::vector<std::string>{"glow"}));
}

TEST_F(LayoutTest, SelectorsMatchByteForByteAndAButtonOfTheLayoutCallsItsRoot) {
    Document document = shop();
    // A second selector on the close button, differing from the first in one letter's case. The
    // root answers it with an empty callback, which costs one log line and leaves the first
    // selector working.
    document.root.children[0].children[0].selectors.push_back({"ccControl", "onclickClose:", 32});
    LogCapture log;
    Panel* root = dynamic_cast<Panel*>(reader.build(std::make_shared<Document>(document), "UIShop.ccbi"));
    ASSERT_TRUE(root);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("onclickClose:"), std::string::npos);
    scene->addChild(root);
    frame();
    // The button lies inside a scaled window, so its position is not a screen position. Converting
    // the zero vector relative to the anchor gives the point to tap.
    tap(root->members.at("close")->convertToWorldSpaceAR(Vec2()));
    EXPECT_EQ(root->closes, 1);
    tap(root->members.at("item")->convertToWorldSpaceAR(Vec2()));
    EXPECT_EQ(root->menus, 1);
}

TEST_F(LayoutTest, AClassLoaderMayTakeAPropertyBeforeItsKind) {
    Document document;
    // Each property takes a different path: the class claims the first, the kind sets the second,
    // and neither knows the third.
    document.root = node("ShoutingButton", "ControlButton",
                         {{"title|1", std::string("ok")}, {"title|2", std::string("ok!")}, {"bogus", 1.f}});
    LogCapture log;
    auto* button = dynamic_cast<ShoutingButton*>(reader.build(std::make_shared<Document>(document), "b.ccbi"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->titleForState(ControlState::Normal), "OK");
    EXPECT_EQ(button->titleForState(ControlState::Highlighted), "ok!");
    ASSERT_EQ(log.lines.size(), 1u) << "an unknown property is reported and skipped";
    EXPECT_NE(log.lines[0].find("bogus"), std::string::npos);
}

TEST_F(LayoutTest, ATimelinePlaysItsKeysAndCallbacksAndItsCompletionMayRemoveTheNode) {
    // Held by a Ref because its completion takes it out of the scene and the checks below still
    // read it. The second one is left without a holder on purpose.
    Ref<Panel> first = loadShop();
    Panel* second = loadShop();
    scene->addChild(first);
    scene->addChild(second);
    TimelinePlayer* player = TimelinePlayer::of(first);
    ASSERT_TRUE(player);
    EXPECT_NE(player, TimelinePlayer::of(second));
    engine::Node* window = first->members.at("window");
    // Different from the track's first key value of 0, so a write before that key's time would be
    // noticed.
    window->setOpacity(90);

    bool completed = false;
    player->setCompletion([&](engine::Node* root, const std::string& name) {
        EXPECT_EQ(name, "open");
        completed = true;
        root->removeFromParent();
    });
    ASSERT_TRUE(player->play("open"));
    // An unknown name returns false and leaves the running timeline alone, as the frames below
    // show.
    EXPECT_FALSE(player->play("close"));
    EXPECT_EQ(window->opacity(), 90) << "before its first key a track leaves the node alone";
    frame(3);  // 0.1 s
    // The scale goes from 0.8 to 1 in 0.3 s; after 0.1 s it has covered a third of the way, about
    // 0.867.
    EXPECT_NEAR(window->scaleX(), 0.8f + 0.2f / 3, 0.01f);
    frame(3);  // 0.2 s
    // At 0.2 s the opacity is halfway between its keys at 0.1 and 0.3, so about 127.5.
    EXPECT_NEAR(window->opacity(), 128, 2);
    EXPECT_EQ(TimelinePlayer::of(second)->elapsed(), 0) << "the other instance does not play";
    // Ten frames make 0.33 s, past the end at 0.3. The last step must land on the final key
    // values, run the callback and then the completion.
    frame(4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FLOAT_EQ(window->scaleX(), 1);
    EXPECT_EQ(first->opened.size(), 1u);
    EXPECT_FALSE(player->isPlaying());

    // Removed by its completion with nobody else holding it, the node and its player simply go.
    TimelinePlayer::of(second)->setCompletion([](engine::Node* root, const std::string&) { root->removeFromParent(); });
    TimelinePlayer::of(second)->play("open");
    // Twelve frames make 0.4 s, enough for the 0.3 s timeline to finish and run its completion.
    frame(12);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(LayoutTest, EasesStartAtZeroEndAtOneAndAutoplayStartsOnLoad) {
    // Walks the enum by number, so an easing added after SineInOut is not covered until the bound
    // is moved.
    for (int e = 0; e <= static_cast<int>(Easing::SineInOut); ++e) {
        const auto easing = static_cast<Easing>(e);
        EXPECT_NEAR(TimelinePlayer::ease(easing, 0, 1), 1, 1e-4) << e;
        // Instant is left out of the check at zero only; like the others it has to give 1 at the
        // end.
        if (easing != Easing::Instant) {
            EXPECT_NEAR(TimelinePlayer::ease(easing, 0, 0), 0, 1e-4) << e;
        }
    }
    // The rate is the exponent: 0.5 to the power of 2 is 0.25.
    EXPECT_NEAR(TimelinePlayer::ease(Easing::In, 2, 0.5f), 0.25f, 1e-5);
    EXPECT_GT(TimelinePlayer::ease(Easing::BackOut, 0, 0.7f), 1) << "overshoots";

    Document document = shop();
    // The player starts while the document is being built, with no call to play and before the
    // root joins a scene.
    document.autoplay = "open";
    Panel* root = dynamic_cast<Panel*>(reader.build(std::make_shared<Document>(document), "UIShop.ccbi"));
    ASSERT_TRUE(root);
    EXPECT_EQ(TimelinePlayer::of(root)->playing(), "open");
}

TEST_F(LayoutTest, AFileIsReadOnceAndReadAgainOnceTheFilesChange) {
    // Loads the file anew on each call, so the title shows whether the reader went to the disk or
    // to its memory.
    auto titleOf = [this] {
        auto* bar = dynamic_cast<Panel*>(reader.load("Files/UIBar.ccbi"));
        return bar ? bar->members.at("title")->name() : std::string("no bar");
    };
    auto renamed = [](std::string title) {
        Document document = barFile();
        // Replaces only the properties. The node keeps its member name "title", so titleOf() still
        // finds it while its node name changes.
        document.root.children[0].properties = {named(std::move(title))};
        return LayoutWriter::encode(document);
    };
    EXPECT_EQ(titleOf(), "barTitle");
    // Bytes changed behind the file layer's back are not read: the second copy is built from memory.
    folder.write("Files/UIBar.ccbi", renamed("behind"));
    EXPECT_EQ(titleOf(), "barTitle");
    auto* nested = dynamic_cast<Panel*>(loadShop()->members.at("bar1"));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->members.at("title")->name(), "barTitle") << "a nested file comes from memory too";
    // A write through it, or a mount, and the file is read again.
    ASSERT_TRUE(Files::writeAtomic(folder.path() / "Files/UIBar.ccbi", renamed("written")));
    EXPECT_EQ(titleOf(), "written");
    folder.write("Files/UIBar.ccbi", renamed("searched"));
    // The folder is the same as before: setting the paths is in itself enough to make the reader
    // forget what it read.
    Files::setSearchPaths({folder.path()});
    EXPECT_EQ(titleOf(), "searched");
}

TEST_F(LayoutTest, AMissingOrDamagedFileGivesNullAndOneLineNamingIt) {
    Document unknown;
    unknown.root = node("UIShop", "Layer", {}, {node("NoSuchClass", "Node")});
    Document loop;
    loop.root = node("UIShop", "Layer", {}, {node("UIShop", "Layer")});
    // The file nests itself, so the reader has to notice the circle instead of descending without
    // end.
    loop.root.children[0].nested = "Files/Loop.ccbi";
    Document missingNested = shop();
    missingNested.root.children[1].nested = "Files/Gone.ccbi";
    // Forty bytes end inside the text table, in the middle of the entry "Node", so not even the
    // first node can be read.
    folder.write("Files/Damaged.ccbi", LayoutWriter::encode(shop()).substr(0, 40));
    folder.write("Files/Unknown.ccbi", LayoutWriter::encode(unknown));
    folder.write("Files/Loop.ccbi", LayoutWriter::encode(loop));
    folder.write("Files/MissingNested.ccbi", LayoutWriter::encode(missingNested));

    // Pairs the path to load with the text its error must contain. For a broken nested file that
    // is the inner path, not the outer one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Files/Nowhere.ccbi", "Files/Nowhere.ccbi"},    {"Files/Damaged.ccbi", "Files/Damaged.ccbi"},
        {"Files/Unknown.ccbi", "NoSuchClass"},           {"Files/Loop.ccbi", "Files/Loop.ccbi"},
        {"Files/MissingNested.ccbi", "Files/Gone.ccbi"},
    };
    for (const auto& [path, named] : cases) {
        SCOPED_TRACE(path);
        // A new capture for each case, so that the count of errors belongs to this load alone.
        LogCapture log;
        EXPECT_EQ(reader.load(path), nullptr);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(named), std::string::npos) << log.errors[0];
    }
    LogCapture log;
    EXPECT_EQ(reader.load("Files/Nowhere.ccbi"), nullptr);
    EXPECT_NE(log.errors.at(0).find(folder.path().string()), std::string::npos) << "names the folders searched";
}

TEST(LayoutRegistry, KnowsTheEngineClassesAndKeepsTheFirstOfTwoRegistrations) {
    Registry registry;
    for (const char* name : {"Node", "Layer", "LayerColor", "Sprite", "Scale9Sprite", "Label", "Menu", "MenuItemImage",
                             "ControlButton", "EditBox", "ScrollView", "TableView", "ProgressTimer", "ScissorNode"}) {
        // Stops the test on a missing class, since the next line calls through the pointer.
        ASSERT_TRUE(registry.find(name)) << name;
        EXPECT_TRUE(registry.find(name)->create()) << name;
    }
    EXPECT_TRUE(dynamic_cast<EditBox*>(registry.find("EditBox")->create()));
    Loader* first = registry.find("Sprite");
    LogCapture log;
    EXPECT_FALSE(registry.add<Panel>("Sprite"));
    // The refused registration must leave the loader itself in place, not an equal one made anew.
    EXPECT_EQ(registry.find("Sprite"), first);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(registry.remove("Menu"));
    EXPECT_FALSE(registry.find("Menu"));
    // Removing a class frees its name, which is the way to replace an engine class.
    EXPECT_TRUE(registry.add<Menu>("Menu"));
    // There is no fixture here, so the test itself drains the pool of the nodes created above.
    drainPool();
}

TEST_F(GlTest, ThePacksLayoutsBuildWithEveryPropertyUnderstood) {
    // The game's own classes, stood in for by the engine's.
    Registry registry;
    registry.add<ControlButton>({"CCSpriteButton", "CustomControlButton"});
    registry.add<TableView>("CustomTableView");
    registry.add<ScrollView>("CustomScrollView");
    registry.add<Layer>({"UIShop", "UIShopBar", "UIItemClickSlider", "UINumTip", "UITips1", "UITips2"});
    // Captions named by a text id are the game's property; here they read as their ids.
    addKind("Label", "",
            {{"textId", setter<Label, std::int32_t>([](Label& l, int id) { l.setString(std::to_string(id)); })}});
    addKind("ControlButton", "", {{"titleId", setter<ControlButton, std::int32_t>([](ControlButton& b, int id) {
                                       b.setTitleForState(std::to_string(id), ControlState::Normal);
                                   })}});
    Files::setSearchPaths({contentFolder() / "high"});
    Reader reader(registry);
    for (const char* path : {"20130603/Files/Tips/UITips1.ccbi", "20130603/Files/Tips/UITips2.ccbi",
                             "20130603/Files/Shop/UIShop.ccbi", "20130603/Files/Shop/UIShopBar.ccbi"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        engine::Node* root = reader.load(path);
        ASSERT_TRUE(root) << "the content pack is built with the tests; " << (log.errors.empty() ? "" : log.errors.front());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        // An unknown property is logged but does not fail the load, so the lines have to be
        // searched for it.
        for (const std::string& line : log.lines) {
            EXPECT_EQ(line.find("property"), std::string::npos) << line;
        }
        ASSERT_TRUE(TimelinePlayer::of(root));
    }
    Files::setSearchPaths({});
}
