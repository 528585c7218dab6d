// The rich text label's mark-up: plain runs, colour runs, faces, heads, equipment and links; malformed mark-up of
// other players shows as plain text and ends; wrapping keeps whole characters; a link walks the team through the
// map's hooks.
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/widgets/click_label.h"
#include "game/ui/widgets/link_router.h"
#include "game/ui/widgets/progress_bar.h"
#include "game/ui/widgets/rich_text.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

// Feeds mark-up strings to CustomLabelTTFLink and checks the nodes it builds from them: their
// kinds and order, their colours, their places when a width is given, and what a click on a link
// does. The fixture adds the emoticon sheet before each test, and pieces() flattens a label's
// children into tagged strings, so that a whole label compares with one list. Links act through
// hooks set on CustomLabelLinkManage, not on a label, so the link test installs its own and the
// fixture empties them afterwards.
class RichTextTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/Emoticons_1.plist");
    }
    void TearDown() override {
        // The link test's hooks hold references to that test's local variables, so they must not
        // outlive it.
        CustomLabelLinkManage::setMapHooks({});
        PackTest::TearDown();
    }

    // What the label made, in order: "text:…", "face:n", "click:…".
    static std::vector<std::string> pieces(const CustomLabelTTFLink& label) {
        std::vector<std::string> found;
        for (const Ref<Node>& child : label.children()) {
            // The click label is asked for before Label: if it is a Label too, the last branch
            // would report it as plain text. A child of none of the three kinds is left out of the
            // list.
            if (auto* click = dynamic_cast<CustomClickLabelTTF*>(child.get())) {
                found.push_back("click:" + click->string());
            } else if (auto* face = dynamic_cast<SpriteFace*>(child.get())) {
                found.push_back("face:" + std::to_string(face->faceNumber()));
            } else if (auto* text = dynamic_cast<Label*>(child.get())) {
                found.push_back("text:" + text->string());
            }
        }
        return found;
    }
};

TEST_F(RichTextTest, TokensBecomePiecesAndMalformedMarkupShowsAsTextAndEnds) {
    using P = std::vector<std::string>;
    struct Case {
        const char* text;
        P made;
    };
    // A closed equipment token with nothing between its tags still gets a bracketed name, which is
    // not in the mark-up. An unclosed link written without its "&" shows with one put before it.
    const Case cases[] = {
        {"Hello", {"text:Hello"}},
        {"&5&07x", {"face:5", "face:7", "text:x"}},
        {"&99x", {"text:&99", "text:x"}},
        {"&ab", {"text:&", "text:ab"}},
        {"a&", {"text:a", "text:&"}},
        {"&head{Bram,77{/head} hi", {"click:Bram", "text: hi"}},
        {"go {link#scene:1001,x:12,y:30,npc:7}the well{/link}!", {"text:go ", "click:the well", "text:!"}},
        {"&equip{353102,0,0,0,3}{/equip}", {"click:[Knight's Blade]"}},
        // Unclosed tokens and broken colour tags: the rest as it stands, once.
        {"x&head{Bram,1 and more", {"text:x", "text:&head{Bram,1 and more"}},
        {"{link#scene:1 no end", {"text:&{link#scene:1 no end"}},
        {"&equip{1,2", {"text:&equip{1,2"}},
        {"a>b<font color=\"#ff0000\"</font>", {"text:a>b<font color=\"#ff0000\"</font>"}},
        {"<font size=3>x</font>", {"text:<font size=3>x</font>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CustomLabelTTFLink* label = CustomLabelTTFLink::create(c.text, "default", 19);
        EXPECT_EQ(pieces(*label), c.made);
    }
}

TEST_F(RichTextTest, AColourRunColoursItsTextAndGivesTheColourBack) {
    CustomLabelTTFLink* label = CustomLabelTTFLink::create("A<font color=\"#ff0000\">B</font>C", "default", 19);
    ASSERT_EQ(label->textPieces().size(), 3u);
    EXPECT_EQ(label->textPieces()[0]->color(), Color(255, 255, 255));
    EXPECT_EQ(label->textPieces()[1]->color(), Color(255, 0, 0));
    EXPECT_EQ(label->textPieces()[2]->color(), Color(255, 255, 255));
    // Setting the label's colour reaches every text piece, so the red of the colour run gives way
    // as well.
    label->setColor(Color(10, 20, 30));
    for (const auto& piece : label->textPieces()) EXPECT_EQ(piece->color(), Color(10, 20, 30));
}

TEST_F(RichTextTest, WrappingByTheEstimateKeepsWholeCharactersOfEveryLength) {
    // Font 19: 20 points a character, so five fit in 100.
    CustomLabelTTFLink* label = CustomLabelTTFLink::create("&5abcdefghij", "default", 19, Size(100, 0), HAlign::Left);
    const auto made = pieces(*label);
    ASSERT_GE(made.size(), 3u);
    // On its line a face takes up three quarters of its content width.
    const float face = label->children().front()->contentSize().width * 0.75f;
    // The cast drops the fraction: a face taking 30 points would leave 70, which is 3.5
    // characters, so "abc" would stand beside it and "defgh" on the next line.
    const auto first = static_cast<std::size_t>((100 - face) / 20);
    EXPECT_EQ(made[1], "text:" + std::string("abcdefghij").substr(0, first)) << "after the face, what fits";
    EXPECT_EQ(made[2], "text:" + std::string("abcdefghij").substr(first, 5)) << "then five a line";
    // Characters of two, three and four bytes, twice over, then a plain x: 7 characters in 19
    // bytes, so a count of bytes is no count of characters.
    const std::string mixed = "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80x";
    CustomLabelTTFLink* wide = CustomLabelTTFLink::create("&1" + mixed, "default", 19, Size(100, 0), HAlign::Left);
    std::string joined;
    ASSERT_TRUE(dynamic_cast<SpriteFace*>(wide->children().front().get()));
    for (const auto& piece : wide->textPieces()) {
        const std::string& text = piece->string();
        // Every piece is whole UTF-8: it ends on a character's last byte.
        ASSERT_FALSE(text.empty());
        // A piece cut straight after a lead byte fails here: 0xe2 & 0xc0 is 0xc0, not the 0x80 of
        // a continuation byte.
        const auto last = static_cast<unsigned char>(text.back());
        EXPECT_TRUE(last < 0x80 || (last & 0xc0) == 0x80) << text;
        joined += text;
    }
    // Joined again, the pieces give the input back, so no break drops or repeats a character.
    EXPECT_EQ(joined, mixed);
}

TEST_F(RichTextTest, AFaceStartsANewLineWhenItsWholeWidthOutgrowsTheRoomLeft) {
    CustomLabelTTFLink* probe = CustomLabelTTFLink::create("&5", "default", 19, Size(0, 0), HAlign::Left);
    ASSERT_TRUE(dynamic_cast<SpriteFace*>(probe->children().front().get()));
    const float face = probe->children().front()->contentSize().width;
    ASSERT_GT(face, 0);
    // The text is measured first so that the width can be set between the two sizes. With text of
    // 40 and a face of 30 the label is 67 wide: the 27 left would hold the 22.5 drawn, but not the
    // full 30.
    const float text = CustomLabelTTFLink::create("ab", "default", 19, Size(0, 0), HAlign::Left)->contentSize().width;
    // The room left after "ab" holds the face as drawn (0.75 of it) but not its whole width.
    CustomLabelTTFLink* label =
        CustomLabelTTFLink::create("ab&5", "default", 19, Size(text + face * 0.9f, 0), HAlign::Left);
    const SpriteFace* placed = nullptr;
    for (const auto& child : label->children()) {
        if (auto* found = dynamic_cast<SpriteFace*>(child.get())) placed = found;
    }
    ASSERT_TRUE(placed);
    EXPECT_FLOAT_EQ(placed->position().x, 0);
    // Heights grow upward, so a lower y means the line below.
    EXPECT_LT(placed->position().y, label->textPieces().front()->position().y);
}

TEST_F(RichTextTest, ALinkWalksTheTeamToItsCellAndFindsTheTownsfolkWhenTheWalkEnds) {
    std::vector<Vec2> walks;
    std::function<void()> walkEnded;
    std::vector<int> found;
    // The first hook names the scene the team is in, the same 1001 as in the link. The third only
    // stores the callback, so the test decides when the walk ends.
    CustomLabelLinkManage::setMapHooks({[] { return 1001; }, [&](Vec2 cell) { walks.push_back(cell); },
                                        [&](std::function<void()> f) { walkEnded = std::move(f); },
                                        [&](int npc) { found.push_back(npc); }});
    CustomLabelTTFLink* label =
        CustomLabelTTFLink::create("&{link#scene:1001,x:12,y:30,npc:7}the well{/link}", "default", 19);
    scene->addChild(label);
    frame();
    auto* link = dynamic_cast<CustomClickLabelTTF*>(label->children().front().get());
    ASSERT_TRUE(link);
    // The dispatcher takes world points, while the centre of the content is in the link's own
    // space.
    const Vec2 middle = link->convertToWorldSpace(link->contentSize().center());
    dispatcher.began(1, middle);
    dispatcher.ended(1, middle);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0], Vec2(12, 30));
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(walkEnded);
    walkEnded();
    EXPECT_EQ(found, std::vector<int>{7});

    // A link into another scene, and one of scene 0, walk nowhere.
    CustomLabelLinkManage::getInstance()->linkHandler("&{link#scene:2002,x:1,y:1,npc:0}x{/link}");
    CustomLabelLinkManage::getInstance()->linkHandler("&{link#scene:0,x:1,y:1,npc:0}x{/link}");
    EXPECT_EQ(walks.size(), 1u);
    // While a task run is under way the click only ends it.
    DataManager::getInstance()->setTaskRun(true);
    // This link names the current scene, so only the task run can be what keeps the team from
    // walking.
    CustomLabelLinkManage::getInstance()->linkHandler("&{link#scene:1001,x:2,y:2,npc:0}x{/link}");
    EXPECT_EQ(walks.size(), 1u);
    EXPECT_FALSE(DataManager::getInstance()->getTaskRun());
}

}  // namespace
