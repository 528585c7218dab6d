/*
 * Checks how nodes are looked up by a selector, a name with an index counted from 1, and how text
 * is read out of a node tree. Parsing is tested on plain strings, while the search tests hand
 * their selectors over ready-made. Those build small trees with hidden nodes and unequal z orders,
 * then compare the pointers found with the ones they added.
 */
#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "hosts/driver/scene_query.h"

using namespace engine;
using hosts::Selector;

namespace {

namespace inner {
// Nested in two namespaces so that className must drop the qualifiers to give "Marker".
struct Marker : Node {};
}  // namespace inner

Node* add(Node* parent, Node* child, std::string_view name) {
    child->setName(name);
    parent->addChild(child);
    return child;
}

}  // namespace

TEST(Selector, ReadsNameAndIndex) {
    const struct {
        const char* text;
        // Empty where parsing must refuse. A bare name gets index 1, and "A#B#2" is cut at its
        // last hash.
        std::optional<std::pair<std::string, int>> parsed;
    } cases[] = {
        {"Title", std::pair<std::string, int>{"Title", 1}},
        {"SampleRow#12", std::pair<std::string, int>{"SampleRow", 12}},
        {"A#B#2", std::pair<std::string, int>{"A#B", 2}},
        {"Row#0", std::nullopt},
        {"Row#x", std::nullopt},
        {"Row#", std::nullopt},
        {"#2", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto selector = Selector::parse(c.text);
        ASSERT_EQ(selector.has_value(), c.parsed.has_value()) << c.text;
        if (selector) {
            EXPECT_EQ(selector->name, c.parsed->first);
            EXPECT_EQ(selector->index, c.parsed->second);
        }
    }
}

TEST(SceneQuery, FindsTheNthVisibleMatchByNameOrClassInDrawingOrder) {
    Ref<Scene> scene = makeRef<Scene>();
    Node* hidden = add(scene, create<Node>(), "Panel");
    add(hidden, create<inner::Marker>(), "Row");
    // This row was added first, so counting hidden branches would make it match number 1.
    hidden->setVisible(false);
    Node* front = add(scene, create<Node>(), "Front");
    front->setZOrder(5);
    Node* back = add(scene, create<Node>(), "Back");
    Node* first = add(back, create<inner::Marker>(), "Row");
    Node* second = add(front, create<inner::Marker>(), "Row");

    // Drawing order puts Back (z 0) before Front (z 5); the hidden panel's row is not counted.
    EXPECT_EQ(hosts::find(scene, {"Row", 1}), first);
    EXPECT_EQ(hosts::find(scene, {"Row", 2}), second);
    EXPECT_EQ(hosts::find(scene, {"Row", 3}), nullptr);
    // The count ignores the selector's index: 1 is asked for, yet both visible rows count.
    EXPECT_EQ(hosts::count(scene, {"Row", 1}), 2);
    // No node is named "Marker", so this match can come from the class alone.
    EXPECT_EQ(hosts::find(scene, {"Marker", 2}), second);
    EXPECT_EQ(hosts::className(*first), "Marker");
    EXPECT_EQ(hosts::className(*scene), "Scene");
}

TEST(SceneQuery, TextIsTheLabelsOrTheFirstVisibleLabelInside) {
    Ref<Node> box = makeRef<Node>();
    EXPECT_FALSE(hosts::textOf(box));
    Label* hiddenLabel = Label::create("hidden", "sans", 20);
    ASSERT_NE(hiddenLabel, nullptr) << "the default font is missing";
    hiddenLabel->setVisible(false);
    box->addChild(hiddenLabel);
    Label* shown = Label::create("shown", "sans", 20);
    box->addChild(shown);
    EXPECT_EQ(hosts::textOf(box), "shown");
    EXPECT_EQ(hosts::textOf(shown), "shown");
}
