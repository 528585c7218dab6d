// The parts of the goods, recruit, comment, shop and recharge popups, as the pack builds them: each stands where
// the popup's look needs it, inside its border and clear of its neighbours.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/data/model/data_manager.h"
#include "game/features/bag/bag_feature.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/recharge/recharge_feature.h"
#include "game/features/shop/shop_feature.h"
#include "game/ui/screen/layout_audit.h"
#include "game/ui/screen/ui_manager.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

// Searches depth first, a node before its children and the children in order, so of two nodes with
// one name the first met wins. Null means no match; the node passed in must not be null.
Node* named(Node* node, std::string_view name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children())
        if (Node* found = named(child.get(), name)) return found;
    return nullptr;
}

// The box in world units, from two opposite corners taken through every parent's transform, so
// frames of nodes under different parents can be compared. It holds for nodes that are not turned
// or mirrored: a mirrored one would give a negative width or height.
Rect frameOf(const Node* node) {
    const Vec2 low = node->convertToWorldSpace({0, 0});
    const Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Where a label's written text begins and ends across the screen, after its layout.
std::pair<float, float> textSpan(Label* label) {
    // One pen position for each character. The text must not be empty, since both ends of the list
    // are read.
    const auto& pens = label->characterPositions();
    const std::string& text = label->string();
    // A pen marks where a character starts, so the right end is the last pen plus that character's
    // advance: a pen at 90 with an advance of 12 ends at 102. The last byte is taken as the whole
    // character, which suits the plain English texts used here.
    const float right = pens.back().x + label->font()->metrics(static_cast<char32_t>(text.back())).advance;
    return {label->convertToWorldSpace({pens.front().x, 0}).x, label->convertToWorldSpace({right, 0}).x};
}

class PopupPartsTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        DataManager::purgeSharedDataManager();
        UIManager::clearLogicList();
        registerBagFeature();
        registerHeroesFeature();
        registerShopFeature();
        registerRechargeFeature();
    }
    void TearDown() override {
        // The audits hold the loaded trees, so they are dropped while what the base fixture set up
        // still stands.
        audits.clear();
        PackTest::TearDown();
    }
    Node* load(const std::string& layout) {
        // The audit is kept in the list because its root owns the tree: the plain pointers handed
        // out by load and part stay good until TearDown.
        audits.push_back(auditLayout("20130603/Files/" + layout + ".ccbi"));
        Node* root = audits.back().root.get();
        EXPECT_TRUE(root) << layout << ": " << audits.back().fault();
        return root;
    }
    // Passes a null root on as null, with a failure that names the part. A function that returns a
    // value cannot use ASSERT, so callers check the pointer themselves before they read it.
    Node* part(Node* root, std::string_view name) {
        Node* found = root ? named(root, name) : nullptr;
        EXPECT_TRUE(found) << name;
        return found;
    }
    std::vector<LayoutAudit> audits;
};

}  // namespace

TEST_F(PopupPartsTest, TheItemDetailsInnerFrameEndsAboveThePopupsBorder) {
    Node* popup = load("Package/UIItemInfo");
    Node* back = part(popup, "UIItemInfoBackNode");
    ASSERT_TRUE(popup && back);
    // The popup's own framed picture: the outermost nine-slice picture under its root.
    const Node* frame = back->parent();
    // Does not stop at the first nine-slice picture: each one met further up replaces the last,
    // which leaves the outermost below the popup. With none on the way, frame stays the plain
    // parent and the next check ends the test.
    for (const Node* up = frame; up && up != popup; up = up->parent())
        if (dynamic_cast<const NineSliceSprite*>(up)) frame = up;
    ASSERT_TRUE(dynamic_cast<const NineSliceSprite*>(frame));
    // World space is only the bridge here: the corners end in the frame's own units, so the margin
    // of 24 does not depend on how the popup is scaled.
    const Vec2 low = frame->convertToNodeSpace(back->convertToWorldSpace({0, 0}));
    const Vec2 high = frame->convertToNodeSpace(back->convertToWorldSpace({back->contentSize().width,
                                                                           back->contentSize().height}));
    EXPECT_GE(low.y, 24) << "above the wooden border at the popup's foot";
    EXPECT_LE(high.y, frame->contentSize().height - 24) << "below the border at its head";
}

TEST_F(PopupPartsTest, TheDrawnBoxStandsInTheRowOfDrawAgainClearOfTheRewards) {
    Node* popup = load("Member/UIGetMemberResult");
    Node* again = part(popup, "UIGetMemberResultAgainBtn");
    ASSERT_TRUE(again);
    const Rect row = frameOf(again);
    for (const char* name : {"UIGetMemberResultBrownBoxNode", "UIGetMemberResultGoldBoxNode",
                             "UIGetMemberResultBlueBoxNode"}) {
        SCOPED_TRACE(name);
        Node* node = part(popup, name);
        ASSERT_TRUE(node);
        const Rect drawn = frameOf(node);
        EXPECT_LT(drawn.maxX(), row.minX()) << "left of Draw again";
        // Only the middle of the box has to fall within the button's height, so a box taller than
        // the button still counts as in its row.
        EXPECT_GE((drawn.minY() + drawn.maxY()) / 2, row.minY());
        EXPECT_LE((drawn.minY() + drawn.maxY()) / 2, row.maxY());
        for (const char* reward : {"UIGetMemberResultGoodsIcon", "UIGetMemberResultAni2Icon1"})
            EXPECT_FALSE(drawn.intersects(frameOf(part(popup, reward)))) << reward;
    }
}

TEST_F(PopupPartsTest, ABoxsContentsTitleIsCentredInItsWindow) {
    Node* window = load("Member/UIBoxContent");
    ASSERT_TRUE(window);
    for (const char* name : {"UIBoxContentCoinNodeName", "UIBoxContentGoldNodeName", "UIBoxContentActivityNodeName"}) {
        SCOPED_TRACE(name);
        auto* title = dynamic_cast<Label*>(part(window, name));
        ASSERT_TRUE(title);
        const auto [left, right] = textSpan(title);
        // The written text is measured, not the label's box, which may be centred while its text
        // is not. A window from 0 to 400 has its middle at 200, so a text from 102 to 302 passes
        // and one from 110 to 310 fails.
        EXPECT_NEAR((left + right) / 2, (frameOf(window).minX() + frameOf(window).maxX()) / 2, 3);
    }
}

TEST_F(PopupPartsTest, ACommentsAuthorAndTextStartAtTheRowsLeft) {
    Node* row = load("Member/UICommentScroll");
    ASSERT_TRUE(row);
    for (const char* name : {"UICommentScrollName", "UICommentScrollText"}) {
        SCOPED_TRACE(name);
        auto* label = dynamic_cast<Label*>(part(row, name));
        ASSERT_TRUE(label);
        // Gives both labels the same known text, which textSpan needs to have characters to
        // measure.
        label->setString("Aldric");
        EXPECT_LE(textSpan(label).first - frameOf(row).minX(), 30) << "no blank where a portrait would be";
    }
}

TEST_F(PopupPartsTest, ALongOfferNameWrapsAboveItsPrice) {
    Node* offer = load("Shop/UIShopBar");
    auto* name = dynamic_cast<Label*>(part(offer, "UIShopBarName"));
    Node* price = part(offer, "UIShopBarSellNode");
    ASSERT_TRUE(name && price);
    name->setString("Grand Experience Potion");
    ASSERT_EQ(name->lineCount(), 2);
    // The half unit allows for rounding. The box's height counts, since a second line could
    // otherwise hang out of it and over the price.
    EXPECT_LE(name->lineCount() * name->font()->lineHeight(), name->contentSize().height + 0.5f)
        << "both lines inside the name's box";
    // World y grows upward, so the name's lower edge is compared with the price's upper edge;
    // touching is allowed.
    EXPECT_GE(frameOf(name).minY(), frameOf(price).maxY()) << "the name's box above the price";
}

TEST_F(PopupPartsTest, TheMonthCardsNameEndsInsideItsCard) {
    Node* card = load("Recharge/UIRechargeBar");
    auto* title = dynamic_cast<Label*>(part(card, "UIRechargeBarTitle"));
    ASSERT_TRUE(title);
    title->setString("Month Card");
    EXPECT_LE(textSpan(title).second, frameOf(card).maxX() - 16) << "clear of the card's rim";
}
