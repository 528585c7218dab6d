/*
 * Checks the reader of binary layout files, mostly on bytes that Writer builds in memory. One good
 * sample popup is read back value by value, cut at each length and damaged at random, while
 * smaller files carry one chosen fault each. A refused file must give no document and exactly one
 * error line, so each LogCapture covers a single read. The format has no field markers, so Writer
 * calls must come in the order in which the reader takes the fields.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "engine/assets/files.h"
#include "engine/layout/document.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace {

using namespace engine::layout;

// Writes the binary form, as the content builder does, so that tests can damage it byte by byte.
class Writer {
public:
    // The empty string takes index 0, so a 0 written where a string is expected means "no name".
    Writer() { index(""); }

    Writer& byte(int value) {
        body_ += static_cast<char>(value);
        return *this;
    }
    // Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes 0xac
    // 0x02.
    Writer& varint(std::uint32_t value) {
        while (value >= 0x80) {
            byte(static_cast<int>((value & 0x7f) | 0x80));
            value >>= 7;
        }
        return byte(static_cast<int>(value));
    }
    // The float's bits go out lowest byte first whatever the host's byte order: 1.0f is 00 00 80
    // 3f.
    Writer& real(float value) {
        auto bits = std::bit_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) byte(static_cast<int>((bits >> 8 * i) & 0xff));
        return *this;
    }
    // Writes only the string's index; the characters go into the table, once for each distinct
    // string.
    Writer& text(const std::string& value) { return varint(index(value)); }
    // Writes just the four strings that open a node. The caller must follow with the property,
    // selector and child counts, each directly before its items.
    Writer& node(const std::string& className, const std::string& kind, const std::string& member = "",
                 const std::string& nested = "") {
        return text(className).text(kind).text(member).text(nested);
    }

    // The table can be written only now, when its strings are known, yet it must stand before the
    // body that refers to it. The second Writer serves just for its varint encoding; its own
    // strings are not used.
    std::string bytes() const {
        std::string head = "BRLY";
        head += '\1';
        head += '\0';
        Writer table;
        table.body_.clear();
        table.varint(static_cast<std::uint32_t>(order_.size()));
        for (const std::string& value : order_) {
            table.varint(static_cast<std::uint32_t>(value.size()));
            table.body_ += value;
        }
        return head + table.body_ + body_;
    }

private:
    // An index is the string's position in order_, so entries must never be moved or removed once
    // handed out. emplace leaves a known string alone and returns its earlier index.
    std::uint32_t index(const std::string& value) {
        auto [at, added] = strings_.emplace(value, static_cast<std::uint32_t>(order_.size()));
        if (added) order_.push_back(value);
        return at->second;
    }

    std::string body_;
    std::map<std::string, std::uint32_t> strings_;
    std::vector<std::string> order_;
};

// A popup: a root layer holding the screen-sized modal button and a panel with a close button and a nested row.
std::string samplePopup() {
    // Nodes are numbered from 0 in the order they are written, parents before children: root 0,
    // modal button 1, panel 2, close button 3, nested row 4.
    Writer w;
    w.node("UIShop", "Layer");
    // A property is its name, a type byte and a value whose layout depends on that type; type 5 is
    // a size of two floats.
    w.varint(1).text("contentSize").byte(5).real(1280).real(720);
    w.varint(0);
    w.varint(2);
    {
        w.node("ControlButton", "ControlButton");
        w.varint(0).varint(0).varint(0);
    }
    {
        w.node("Scale9Sprite", "Scale9Sprite", "UIShopPanel");
        // The count must match the properties that follow, here one for each type byte from 0 to 8
        // except 5, which the root uses. Adding one without raising it would shift the fields
        // after it.
        w.varint(8);
        w.text("visible").byte(0).byte(1);
        w.text("tag").byte(1).varint(7 * 2 + 1);  // -8, zigzag
        w.text("rotation").byte(2).real(12.5f);
        w.text("font").byte(3).text("font.ttf");
        w.text("position").byte(4).real(640).real(360);
        w.text("color").byte(6).byte(255).byte(240).byte(200).byte(128);
        w.text("picture").byte(7).text("20130603/ResourcesNew/UI_Main_1.plist").text("UI_Window.png");
        w.text("insets").byte(8).real(40).real(30).real(40).real(60);
        w.varint(0);
        w.varint(2);
        w.node("ControlButton", "ControlButton", "UIShopCloseBtn");
        w.varint(0);
        w.varint(1).text("ccControl").text("onClickUIShopCloseBtn:").varint(32);
        w.varint(0);
        w.node("UIShopBar", "Layer", "UIShopBar1", "20130603/Files/Shop/UIShopBar.ccbi");
        w.varint(0).varint(0).varint(0);
    }
    // Timelines follow the whole tree, so tracks can refer to any node by number.
    w.varint(1);
    w.text("open").real(0.3f);
    // One track, on node 2 (the panel), animating "scale" with two keys. Each key holds a time, an
    // easing byte, a further float, a type byte and the value.
    w.varint(1).varint(2).text("scale").varint(2);
    w.real(0).byte(static_cast<int>(Easing::BackOut)).real(0).byte(4).real(0.8f).real(0.8f);
    w.real(0.3f).byte(static_cast<int>(Easing::Linear)).real(0).byte(4).real(1).real(1);
    // One callback at 0.3 s, the end of the timeline, and then the name of the timeline to start
    // by itself.
    w.varint(1).real(0.3f).text("onOpened:");
    w.text("open");
    return w.bytes();
}

TEST(LayoutDocument, ReadsTheTreeItsValuesSelectorsAndTimelines) {
    LogCapture log;
    std::optional<Document> document = read(samplePopup(), "Shop/UIShop.ccbi");
    ASSERT_TRUE(document);
    EXPECT_TRUE(log.lines.empty());

    const Node& root = document->root;
    EXPECT_EQ(root.className, "UIShop");
    EXPECT_EQ(root.kind, "Layer");
    // get returns a pointer, null when the property is absent or has another type, so it is
    // checked before it is dereferenced.
    ASSERT_NE(root.get<engine::Size>("contentSize"), nullptr);
    EXPECT_EQ(*root.get<engine::Size>("contentSize"), engine::Size(1280, 720));
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].kind, "ControlButton");

    const Node& panel = root.children[1];
    EXPECT_EQ(panel.id, 2);
    EXPECT_EQ(panel.member, "UIShopPanel");
    EXPECT_EQ(*panel.get<bool>("visible"), true);
    EXPECT_EQ(*panel.get<std::int32_t>("tag"), -8);
    EXPECT_EQ(*panel.get<float>("rotation"), 12.5f);
    EXPECT_EQ(*panel.get<std::string>("font"), "font.ttf");
    EXPECT_EQ(*panel.get<engine::Vec2>("position"), engine::Vec2(640, 360));
    EXPECT_EQ(*panel.get<engine::Color>("color"), engine::Color(255, 240, 200, 128));
    EXPECT_EQ(*panel.get<Picture>("picture"), (Picture{"20130603/ResourcesNew/UI_Main_1.plist", "UI_Window.png"}));
    EXPECT_EQ(*panel.get<Insets>("insets"), (Insets{40, 30, 40, 60}));
    EXPECT_EQ(panel.get<float>("visible"), nullptr) << "a property of another type is not converted";
    EXPECT_EQ(panel.property("missing"), nullptr);

    const Node& close = panel.children[0];
    ASSERT_EQ(close.selectors.size(), 1u);
    EXPECT_EQ(close.selectors[0].property, "ccControl");
    EXPECT_EQ(close.selectors[0].selector, "onClickUIShopCloseBtn:");
    EXPECT_EQ(close.selectors[0].events, 32u);
    EXPECT_EQ(panel.children[1].nested, "20130603/Files/Shop/UIShopBar.ccbi");
    // Comparing addresses shows that lookups give the node inside the tree, not a copy. Node 4 is
    // the last, so 5 gives null.
    EXPECT_EQ(document->node(4), &panel.children[1]);
    EXPECT_EQ(document->node(5), nullptr);
    EXPECT_EQ(document->member("UIShopCloseBtn"), &close);
    EXPECT_EQ(document->member("UIShopGone"), nullptr);
    // The root and the modal button have an empty member name, but an empty name must not find
    // them.
    EXPECT_EQ(document->member(""), nullptr);

    EXPECT_EQ(document->autoplay, "open");
    const Timeline* open = document->timeline("open");
    ASSERT_NE(open, nullptr);
    EXPECT_FLOAT_EQ(open->duration, 0.3f);
    ASSERT_EQ(open->tracks.size(), 1u);
    EXPECT_EQ(document->node(open->tracks[0].node), &panel);
    ASSERT_EQ(open->tracks[0].keys.size(), 2u);
    EXPECT_EQ(open->tracks[0].keys[0].easing, Easing::BackOut);
    EXPECT_EQ(std::get<engine::Vec2>(open->tracks[0].keys[1].value), engine::Vec2(1, 1));
    ASSERT_EQ(open->callbacks.size(), 1u);
    EXPECT_EQ(open->callbacks[0].selector, "onOpened:");
    EXPECT_EQ(document->timeline("close"), nullptr);
}

TEST(LayoutDocument, EveryCutOfAGoodFileIsRefusedWithOneLineNamingIt) {
    std::string good = samplePopup();
    // The bound is strict because the full length is the good file. Each shorter prefix lacks at
    // least the index of the timeline to start.
    for (std::size_t length = 0; length < good.size(); ++length) {
        LogCapture log;
        EXPECT_FALSE(read(std::string_view(good).substr(0, length), "Shop/UIShop.ccbi")) << length;
        ASSERT_EQ(log.errors.size(), 1u) << length;
        EXPECT_NE(log.errors[0].find("Shop/UIShop.ccbi"), std::string::npos);
    }
}

TEST(LayoutDocument, SurvivesRandomDamage) {
    // Flipped bytes either still read, or give nothing with exactly one log line; never a crash or a hang.
    std::string good = samplePopup();
    // A fixed seed repeats the same damage on each run, so a failing round number is enough to
    // reproduce it. Unsigned arithmetic wraps by definition.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        // One to four bytes are overwritten. A new value may equal the old one or land in harmless
        // data, which is why a successful read is accepted too.
        for (int flips = 1 + next() % 4; flips > 0; --flips) bytes[next() % bytes.size()] = static_cast<char>(next());
        LogCapture log;
        std::optional<Document> document = read(bytes, "random.ccbi");
        EXPECT_EQ(log.errors.size(), document ? 0u : 1u) << round;
    }
}

TEST(LayoutDocument, RefusesDamagedFiles) {
    auto replaced = [](std::string bytes, std::size_t at, char with) {
        bytes[at] = with;
        return bytes;
    };
    std::string good = samplePopup();
    // A file built this way starts with one table entry, the empty string, so the index 99 in
    // badIndex lies far outside it.
    auto oneNode = [](auto&& body) {
        Writer w;
        body(w);
        return w.bytes();
    };
    // A node with a string index beyond the table, an unknown value type, a track naming a node that does not exist,
    // keys going back in time, an unknown easing, and a root nested too deep.
    std::string badIndex = oneNode([](Writer& w) { w.varint(99).varint(0).varint(0).varint(0); });
    // The fields after the type byte are complete, so 42, a type not used in the sample, is what
    // should stop the reader.
    std::string badType = oneNode([](Writer& w) {
        w.node("Node", "Node").varint(1).text("x").byte(42).varint(0).varint(0).varint(0).varint(0).text("");
    });
    // The only node is 0 and the first key is at 0.5 s, so each argument can spoil one thing: node
    // 5 does not exist, a second key at 0.25 s goes back in time, and easing 99 is unknown.
    auto withTrack = [&](std::uint32_t node, float secondTime, int easing) {
        return oneNode([&](Writer& w) {
            w.node("Node", "Node").varint(0).varint(0).varint(0);
            w.varint(1).text("t").real(1).varint(1).varint(node).text("opacity").varint(2);
            w.real(0.5f).byte(easing).real(0).byte(1).varint(0);
            // Type 1 is a zigzag integer, with even codes for values from zero up: 510 stands for
            // 255, so opacity runs from 0 to 255.
            w.real(secondTime).byte(1).real(0).byte(1).varint(510);
            w.varint(0).text("");
        });
    };
    // Each of the 80 nodes announces one child and the next node is that child, so the last sits
    // 80 levels below the root.
    std::string deep = oneNode([](Writer& w) {
        for (int i = 0; i < 80; ++i) w.node("Node", "Node").varint(0).varint(0).varint(1);
        w.node("Node", "Node").varint(0).varint(0).varint(0);
        w.varint(0).text("");
    });
    // Announces 268435455 properties and then ends. A reader that reserved room before comparing
    // the count with the bytes left would ask for a huge block.
    std::string hugeCount = oneNode([](Writer& w) { w.node("Node", "Node").varint(0x0fffffff); });
    std::string unknownStart =
        oneNode([](Writer& w) { w.node("Node", "Node").varint(0).varint(0).varint(0).varint(0).text("x"); });

    // With valid arguments the same builder gives a readable file, so the three track cases below
    // fail because of the argument they change.
    ASSERT_TRUE(read(withTrack(0, 1, 1), "fine.ccbi")) << "the fixture itself must be good";
    const std::pair<std::string, std::string> cases[] = {
        {replaced(good, 0, 'X'), "wrong magic"},
        {replaced(good, 4, '\2'), "unknown version"},
        {good + '\0', "trailing bytes"},
        {badIndex, "string index"},
        {badType, "value type"},
        {withTrack(5, 1, 1), "track of a missing node"},
        {withTrack(0, 0.25f, 1), "keys out of order"},
        {withTrack(0, 1, 99), "unknown easing"},
        {deep, "nested too deep"},
        {hugeCount, "count beyond the end"},
        {unknownStart, "unknown timeline to start"},
    };
    for (const auto& [bytes, what] : cases) {
        LogCapture log;
        EXPECT_FALSE(read(bytes, "bad.ccbi")) << what;
        ASSERT_EQ(log.errors.size(), 1u) << what;
        EXPECT_NE(log.errors[0].find("bad.ccbi"), std::string::npos) << what;
    }
}

TEST(LayoutDocument, LoadsTheSamplePopupOfThePack) {
    engine::Files::setSearchPaths({contentFolder() / "high"});
    std::optional<Document> document = load("20130603/Files/Tips/UITips2.ccbi");
    ASSERT_TRUE(document) << "the content pack is built with the tests";
    const Node& root = document->root;
    EXPECT_EQ(root.className, "UITips2");
    ASSERT_FALSE(root.children.empty());
    // A popup is modal because its first child is a screen-sized button without a picture.
    const Node& shield = root.children[0];
    EXPECT_EQ(shield.kind, "ControlButton");
    EXPECT_EQ(*shield.get<engine::Size>("contentSize"), engine::Size(1280, 720));
    EXPECT_EQ(shield.property("normalPicture"), nullptr);

    std::vector<std::string> selectors;
    // The lambda takes itself as a parameter in order to recurse. The return type is spelled out
    // because it could not be deduced while the body is still calling itself.
    auto collect = [&](auto&& self, const Node& node) -> void {
        for (const Selector& selector : node.selectors) selectors.push_back(selector.selector);
        for (const Node& child : node.children) self(self, child);
    };
    collect(collect, root);
    EXPECT_NE(std::find(selectors.begin(), selectors.end(), "onClickUITips2ConfirmBtn:"), selectors.end());
    EXPECT_NE(document->timeline("open"), nullptr);

    // Capturing starts only after the good load, so the one error counted belongs to the file that
    // does not exist.
    LogCapture log;
    EXPECT_FALSE(load("20130603/Files/Tips/UINothing.ccbi"));
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
