// Every icon layout of the pack loads as its class with every member and selector bound, takes sample data from
// the pack's database, and draws. With BRENMOOR_ICON_PNGS=<folder> they are written on one sheet, filled and blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/ui/icons/battle_portrait.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/lineup_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/layout_audit.h"
#include "game/ui/widgets/widget_classes.h"
#include "tests/ui/pack_fixture.h"
#include "tests/ui/recording_audio.h"

using namespace engine;

namespace {

// Keeps its closing slash, because file names are appended to it directly.
constexpr const char* kFolder = "20130603/Files/Action/";
// Sample rows of the pack: a sword, a treasure, a hero, one of its skills, and its head portrait.
constexpr int kSword = 353102, kTreasure = 4, kHero = 10002, kSkill = 100011, kHead = 100003;

// Gives the icons a valid target and selector. Its click does nothing, as these tests check looks
// and not callbacks.
class Owner : public Object {
public:
    void onClick(Object*) {}
};

// Fills an icon the way its controller does; false for a class this test does not know.
bool fill(Node* node, Object* owner) {
    // The casts are tried from top to bottom and the first match returns, so a class derived from
    // another one here must come before its base. The form "call, true" runs the call, drops its
    // result and returns true.
    const Selector click = &Owner::onClick;
    if (auto* icon = dynamic_cast<UIItemClick*>(node)) return icon->initView(kSword, 1200, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UIItemClickSlider*>(node)) {
        icon->initViewOrnament(kTreasure, 3, 4, owner, click, nullptr);
        // The badge is optional, hence the check; 12 makes it draw two digits.
        if (icon->subscript) {
            icon->subscript->setVisible(true);
            icon->subscript->setNum(12);
        }
        return true;
    }
    if (auto* icon = dynamic_cast<UIItemClickSliderSignIn*>(node)) {
        icon->initView(kSword, 2, owner, click, nullptr);
        icon->setIsGet(true);
        return true;
    }
    if (auto* icon = dynamic_cast<UIEquipmentClick*>(node))
        return icon->initView(200101, 13, 40, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UIEquipmentClickSlider*>(node))
        return icon->initView(200100, 12, 20, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UISkillClickWar*>(node))
        return icon->initViewToSkill(kSkill, 12, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UISkillClickBattle*>(node))
        return icon->initViewToSkill(kSkill, 8, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UISkillClickWarSlider*>(node)) {
        icon->initViewToSkill(kSkill, 12, owner, click, nullptr);
        // Set after the data, so that the sheet shows a skill with its icon in the unavailable
        // state.
        icon->setAvailable(false);
        return true;
    }
    if (auto* icon = dynamic_cast<UISkillClickSlider*>(node))
        return icon->initViewToSkill(kSkill, 6, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UISkillClick*>(node))
        return icon->initViewToSkill(kSkill, 0, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UINumTip*>(node)) return icon->setNum(7), true;
    if (auto* icon = dynamic_cast<UILockClickGroup*>(node)) return icon->initTargetAction(owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UIChapterClick*>(node)) {
        icon->initViewToAI(200142, 5, owner, click, nullptr);
        icon->setLock(true);
        return true;
    }
    if (auto* icon = dynamic_cast<UIChapterClickSlider*>(node))
        return icon->initView(200141, 0, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UILegionFlagActionClick*>(node)) {
        icon->initView(200060, owner, click, nullptr);
        icon->setSelected(true);
        return true;
    }
    if (auto* icon = dynamic_cast<UICharacterClick*>(node)) {
        icon->initViewToAI(100003, 5, 42, 3, owner, click, nullptr);
        icon->setOccupation(1, true);
        return true;
    }
    if (auto* icon = dynamic_cast<UICharacterClickSlider*>(node))
        return icon->initViewToAI(100005, 3, 17, 2, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UICharacterClickSliderList*>(node)) {
        icon->initViewToAI(100003, 30, 4, 6, "1,3", owner, click, nullptr);
        icon->setKejihuo(true);
        return true;
    }
    if (auto* icon = dynamic_cast<UICharacterClickList*>(node))
        return icon->initViewToAI(100001, 4, 0, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UICharacterClickSliderInstance*>(node))
        return icon->initView(kHero, 25, 2, 1, true), true;
    if (auto* icon = dynamic_cast<UICharacterClickGroup*>(node))
        return icon->initView(100003, 7, 55, 5, 2, 12345, 3, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UICharacterClickGroupScroll*>(node)) {
        icon->initView(100005, 2, 9, 1, 3, 4, owner, click, nullptr);
        icon->setRanks("2,5");
        return true;
    }
    if (auto* icon = dynamic_cast<UICharacterClickWar*>(node)) {
        icon->initUI();
        // Eight hundredths is below the tenth at which the low-health mark appears, so the sheet
        // shows that mark on a portrait that is still alive.
        icon->setHpBar(0.08f);
        icon->initViewToAI(100003, 20, 3, 4, 1, 10, 0, 2, owner, click, nullptr);
        icon->setMpBar(0.5f);
        icon->setAttackSpeed(0);
        return true;
    }
    if (auto* icon = dynamic_cast<UIPlayerActionClick*>(node))
        return icon->initViewToAI(kHead, 33, 5, owner, click, nullptr, true), true;
    if (auto* icon = dynamic_cast<UICharacterActionClick1*>(node)) {
        icon->initViewToAI(kHead, 3, 21, owner, click, nullptr);
        icon->setVisibleForYueKa(true);
        return true;
    }
    if (auto* icon = dynamic_cast<UICharacterActionClick*>(node))
        return icon->initViewToAI(kHead, 0, 8, owner, click, nullptr), true;
    if (auto* icon = dynamic_cast<UICharacterActionClickMain*>(node))
        return icon->initViewToAI(kHead, 60, owner, click, nullptr), true;
    // Makes the sheet test fail for a layout whose class has no branch above; a new icon class
    // needs one.
    return false;
}

// Lists the layouts by reading the folder, so a new icon file joins the test without an edit here.
// The names come back relative to the "high" folder, as in
// "20130603/Files/Action/UIItemClick.ccbi". A missing folder makes the iterator throw, which fails
// the test.
std::vector<std::string> iconLayouts() {
    std::vector<std::string> found;
    const std::filesystem::path folder = contentFolder() / "high" / kFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".ccbi") found.push_back(kFolder + entry.path().filename().string());
    }
    // A directory is read in no set order; sorting gives each layout the same cell on every run
    // with the same files.
    std::sort(found.begin(), found.end());
    return found;
}

class IconsPackTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        RecordingAudio::install();
        // The loading scene loads every sheet; the heads' backgrounds and VIP marks are named by code only.
        SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/UI_n_VipLevel.plist");
        SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/UI_Main_i_1.plist");
        owner = makeRef<Owner>();
    }
    void TearDown() override {
        PackTest::TearDown();
        // The recorder stays in place through the base class's teardown and is dropped last.
        CustomAudio::reset(nullptr);
    }
    Ref<Owner> owner;
};

// Puts two copies of each layout on the scene, one with sample data and one blank below it, then
// draws them together. A failed expectation lets the loop go on to the other layouts, while a
// layout without a root ends the test.
TEST_F(IconsPackTest, EveryIconLayoutBindsWholeTakesItsDataAndDraws) {
    const std::vector<std::string> layouts = iconLayouts();
    // Without a floor on the count, an empty or thinned-out folder would let the loop pass with
    // little or nothing checked.
    ASSERT_GE(layouts.size(), 27u);
    // Null when the variable is not set; the icons are drawn all the same, but no file is written.
    const char* out = std::getenv("BRENMOOR_ICON_PNGS");
    constexpr int kColumns = 9;
    constexpr float kCell = 118;
    // Holds a reference to each root, as the audits that made them end with every turn of the
    // loop.
    std::vector<Ref<Node>> shown;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        SCOPED_TRACE(layouts[i]);
        LayoutAudit audit = auditLayout(layouts[i]);
        // Says which member or selector is unbound through the audit's own fault text.
        EXPECT_TRUE(audit.ok()) << audit.fault();
        ASSERT_TRUE(audit.root);
        EXPECT_TRUE(fill(audit.root, owner)) << "a class the sheet does not fill";
        // Fills the sheet by rows of nine, each row two cells high. Layout 10 falls in column 1 of
        // row 1: its filled icon stands at x 138 and 348 below the top, its blank one 118 lower.
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Positions then count from the icon's corner, so layouts with different anchors still
        // line up in the grid.
        audit.root->setIgnoreAnchorForPosition(true);
        audit.root->setPosition(20 + column * kCell, kLogicalSize.height - 112 - row * 2 * kCell);
        scene->addChild(audit.root);
        shown.push_back(audit.root);
        // Below each filled icon, the same class emptied: blank icons must show nothing stale.
        LayoutAudit blank = auditLayout(layouts[i]);
        ASSERT_TRUE(blank.root);
        blank.root->setIgnoreAnchorForPosition(true);
        blank.root->setPosition(20 + column * kCell, kLogicalSize.height - 112 - row * 2 * kCell - kCell);
        scene->addChild(blank.root);
        // Two classes have a form of their init without data, which is used here; the other blanks
        // are drawn just as the layout loads them.
        if (auto* icon = dynamic_cast<UIItemClick*>(blank.root.get())) icon->initView(owner, &Owner::onClick, nullptr);
        if (auto* icon = dynamic_cast<UICharacterClick*>(blank.root.get()))
            icon->initViewToAI(owner, &Owner::onClick, nullptr);
        shown.push_back(blank.root);
    }
    // Gives the new icons a few frames to settle before the picture is taken.
    frame(3);
    Image shot = draw();
    EXPECT_FALSE(shot.isEmpty());
    if (out) {
        std::filesystem::create_directories(out);
        EXPECT_TRUE(savePng(shot, std::filesystem::path(out) / "icons.png"));
    }
    // Takes the icons off the scene while the owner they were given still lives.
    for (const auto& node : shown) node->removeFromParent();
    UIManager::getInstance()->removeAllUI();
}

// The words of the labels shown under a node, every parent up to it shown too.
void shownTexts(Node* node, std::vector<std::string>& texts) {
    // A child keeps its own visible flag when its parent is hidden, so the walk has to stop here;
    // going on would report words that nobody sees.
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(node); label && !label->string().empty()) texts.push_back(label->string());
    for (const auto& child : node->children()) shownTexts(child.get(), texts);
}

// Collects the words that are really on view and expects the two numbers and nothing else. A
// leftover label from the layout, or a level drawn twice, would show up as an extra entry.
TEST_F(IconsPackTest, AHeroCardShowsItsLevelAndStarsOnceWithNoStaleLevelBeside) {
    for (const char* name : {"UICharacterClick.ccbi", "UICharacterClickSliderInstance.ccbi"}) {
        SCOPED_TRACE(name);
        LayoutAudit audit = auditLayout(std::string(kFolder) + name);
        ASSERT_TRUE(audit.root);
        if (auto* card = dynamic_cast<UICharacterClick*>(audit.root.get())) {
            card->initViewToAI(kHead, 5, 42, 3, owner, &Owner::onClick, nullptr);
            // A result popup hides the marks and shows them again.
            card->setGradeAndStartVisible(false);
            // Showing the marks again must not bring up a label that the init had hidden; such a
            // label would add a third text.
            card->setGradeAndStartVisible(true);
        } else if (auto* report = dynamic_cast<UICharacterClickSliderInstance*>(audit.root.get())) {
            report->initView(kHero, 42, 3, 1, false);
        }
        std::vector<std::string> texts;
        shownTexts(audit.root.get(), texts);
        // The walk gives the labels in tree order, which depends on the layout. Sorted as text,
        // "3" comes before "42".
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<std::string>{"3", "42"}));
    }
}

// A roster cell's "Recruited" stands under the cell, in the roster row's room, off the face and its level row.
TEST_F(IconsPackTest, ARosterCellsRecruitedMarkStandsUnderTheCell) {
    LayoutAudit audit = auditLayout(std::string(kFolder) + "UICharacterClickSliderList.ccbi");
    auto* cell = dynamic_cast<UICharacterClickSliderList*>(audit.root.get());
    ASSERT_NE(cell, nullptr);
    cell->initViewToAI(100003, 30, 4, 6, "1,3", owner, &Owner::onClick, nullptr);
    // The mark is turned on by this call; the line below makes sure of it before its box is
    // measured.
    cell->setActivateMask(true);
    ASSERT_TRUE(cell->active && cell->active->isVisible());
    // Turns two opposite corners into world points, so that nodes with different parents,
    // positions and scales can be compared. It takes the first corner as the lower left, which
    // holds for nodes that are neither turned nor mirrored.
    const auto box = [](const Node* node) {
        const Vec2 low = node->convertToWorldSpace({0, 0});
        const Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const Rect mark = box(cell->active);
    const Rect whole = box(cell);
    // World y grows upwards: the mark's top edge must be at or below the cell's lower edge, so
    // touching is allowed and overlapping is not.
    EXPECT_LE(mark.origin.y + mark.size.height, whole.origin.y) << "the mark's top against the cell's foot";
    EXPECT_GE(mark.origin.x, whole.origin.x);
    EXPECT_LE(mark.origin.x + mark.size.width, whole.origin.x + whole.size.width) << "within the cell's width";
}

// A line-up card's power stands at its top on a dark plate drawn under it, as the level and stars stand at its foot,
// so that the face beneath never blurs it.
TEST_F(IconsPackTest, ALineUpCardsPowerStandsOnAPlateAtItsTop) {
    // The audit holds the tree, so the card pointer is good as long as this local is.
    LayoutAudit audit = auditLayout(std::string(kFolder) + "UICharacterClickGroup.ccbi");
    auto* card = dynamic_cast<UICharacterClickGroup*>(audit.root.get());
    ASSERT_NE(card, nullptr);
    card->initView(kHead, 3, 12, 1, 1, 461, 1, owner, &Owner::onClick, nullptr);
    ASSERT_TRUE(card->power && card->power->isVisible());
    EXPECT_EQ(card->power->string(), "461");
    const auto box = [](const Node* node) {
        const Vec2 low = node->convertToWorldSpace({0, 0});
        const Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const Rect whole = box(card);
    const Vec2 middle = box(card->power).center();
    // On a card 100 high with its foot at 0, the middle of the number must be at 75 or above.
    EXPECT_GE(middle.y, whole.maxY() - whole.size.height / 4) << "the power stands in the card's top quarter";
    bool plated = false;
    for (const auto& child : card->children()) {
        // Just the children before the power count, since a plate that comes later in the list
        // would not lie under the number.
        if (child.get() == card->power.get()) break;
        // A plate has to be a nine-slice sprite that can be seen and lies behind the middle of the
        // number; a hidden or fully transparent one does not help the reader.
        if (dynamic_cast<NineSliceSprite*>(child.get()) && child->isVisible() && box(child.get()).contains(middle) &&
            child->opacity() > 0)
            plated = true;
    }
    EXPECT_TRUE(plated) << "the power stands bare on the face";
}

}  // namespace

// A count of five characters ("20.0K") ends inside the slot's frame, against its right edge as a single figure does.
TEST_F(IconsPackTest, ALongCountStaysInsideItsSlot) {
    // Measures the text itself and not the label's box: from the first character's pen position to
    // the last one's plus its advance, both turned into world x. The label must not be empty, as
    // front() and back() need an element, and the last byte is taken as a whole character, which
    // suits digits and "K".
    const auto textBox = [](const Label* label) {
        const auto& pens = label->characterPositions();
        const std::string& text = label->string();
        const float right = pens.back().x + label->font()->metrics(static_cast<char32_t>(text.back())).advance;
        const Vec2 low = label->convertToWorldSpace({pens.front().x, 0});
        const Vec2 high = label->convertToWorldSpace({right, 0});
        return std::pair{low.x, high.x};
    };
    for (const char* name : {"UIItemClick.ccbi", "UIItemClickSlider.ccbi", "UIItemClickSliderSignIn.ccbi"}) {
        SCOPED_TRACE(name);
        LayoutAudit audit = auditLayout(std::string(kFolder) + name);
        ASSERT_TRUE(audit.root);
        // The three slot classes each carry the same kind of look, so the checks below are written
        // once for it. If no cast matches, the pointer stays null and the test ends at the
        // assertion.
        Icons::ItemLook* look = nullptr;
        if (auto* slot = dynamic_cast<UIItemClick*>(audit.root.get())) look = &slot->look;
        if (auto* slot = dynamic_cast<UIItemClickSlider*>(audit.root.get())) look = &slot->look;
        if (auto* slot = dynamic_cast<UIItemClickSliderSignIn*>(audit.root.get())) look = &slot->look;
        ASSERT_TRUE(look && look->count && look->frame);
        // 20000 is shortened to "20.0K", the five-character case, which the next check confirms
        // before anything is measured.
        look->setNumber(20000);
        ASSERT_EQ(look->count->string(), "20.0K");
        const Vec2 frameLow = look->frame->convertToWorldSpace({0, 0});
        const Vec2 frameHigh = look->frame->convertToWorldSpace({look->frame->contentSize().width, 0});
        const auto [left, right] = textBox(look->count.get());
        EXPECT_GE(left, frameLow.x);
        // Leaves 4 units of world space at the right for the frame's rim.
        EXPECT_LE(right, frameHigh.x - 4) << "the count ends inside the frame's rim";
        look->setNumber(7);
        // Compares with the right edge measured for "20.0K": the count has to grow to the left
        // from a fixed right end. A centred label would move that edge inwards for a single digit
        // and fail.
        EXPECT_NEAR(textBox(look->count.get()).second, right, 1) << "a short count ends where a long one does";
    }
}
