/*
 * Checks finding a node from a point, getting a node's start point, and looking nodes up by name.
 * Small trees of boxes with known corners make the hits easy to work out, and null or unknown
 * input is tried beside the ordinary cases.
 */
#include <gtest/gtest.h>

#include "engine/controls/control_button.h"
#include "engine/scene/layer.h"
#include "game/ui/screen/node_inspection.h"

using namespace engine;

namespace {

Node* box(Node* parent, Vec2 at, Size size, int z = 0) {
    Node* node = create<Node>();
    node->setContentSize(size);
    node->setPosition(at);
    parent->addChild(node, z);
    return node;
}

}  // namespace

TEST(NodeInspection, TheNodeUnderAPointIsFoundBehindFirstSkippingTheBackButton) {
    Ref<Node> root = create<Node>();
    root->setContentSize({1280, 720});
    ControlButton* back = ControlButton::create("Back");
    back->setPreferredSize({1280, 720});
    back->setPosition(640, 360);
    root->addChild(back);
    // Both boxes cover 100 to 500 on each axis, and inner covers 150 to 170 within behind. So 160
    // falls in all three, 300 in the two boxes, and (900, 600) in no child but the button.
    Node* front = box(root, {100, 100}, {400, 400}, 1);
    Node* behind = box(root, {100, 100}, {400, 400}, -1);
    Node* inner = box(behind, {50, 50}, {20, 20});
    EXPECT_EQ(GetNodeByMouse(root, {160, 160}), inner);
    EXPECT_EQ(GetNodeByMouse(root, {300, 300}), behind) << "the children behind are tried first";
    EXPECT_EQ(GetNodeByMouse(root, {900, 600}), back) << "once sorted, the button is not the first";
    (void)front;
    Ref<Node> screen = create<Node>();
    screen->setContentSize({1280, 720});
    ControlButton* close = ControlButton::create("Back");
    close->setPreferredSize({1280, 720});
    close->setPosition(640, 360);
    // As the sole child the button is also the first, so it is passed over and the search falls
    // back to the parent.
    screen->addChild(close);
    EXPECT_EQ(GetNodeByMouse(screen, {900, 600}), screen) << "the back button is skipped";
    EXPECT_EQ(GetNodeStartPoint(inner), Vec2(150, 150));
    EXPECT_EQ(GetNodeStartPoint(nullptr), Vec2());
}

TEST(NodeInspection, NamesPointBothWays) {
    Ref<Node> a = create<Node>(), b = create<Node>();
    UINameMgr* names = UINameMgr::GetMe();
    names->Insert("first", a);
    names->Insert("second", a);
    EXPECT_EQ(names->GetNode("first"), a.get()) << "the old name still points at it";
    EXPECT_EQ(names->GetName(a), "second");
    EXPECT_EQ(names->GetName(b), "");
    EXPECT_EQ(names->GetNode("none"), nullptr);
    UINameMgr::Release();
}
