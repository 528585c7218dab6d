/*
 * Checks the pages a legion member uses: the member list, applications, player cards and the
 * message board. Each test builds a legion in the shared model with legionOf(), raises the event
 * that a server answer would raise, and then presses buttons by calling the controller's
 * callbacks. What a player may do follows from the post in the member record whose id matches the
 * player's own, so changing either one changes the buttons. Several pages open in two steps, a
 * request and then its answer, and the tests look between the two to see that nothing opens early.
 * Records are changed in the model before the event that makes the pages read them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/model/social_records.h"
#include "game/protocol/legion.h"
#include "game/protocol/legion_board.h"
#include "game/ui/screen/tips.h"
#include "tests/features/legion_fixture.h"

namespace {

using L = UILegionLogic;

class LegionMineTest : public LegionTest {
public:
    UILegionMine* page() const { return logic->minePage(); }
    // Asks the table's data source for the row, so the legion window must be open: page() is used
    // without a null check.
    UILegionMemberScrollView* memberRow(unsigned index) const {
        return row<UILegionMemberScrollView>(page()->list, index);
    }
};

TEST_F(LegionMineTest, TheButtonsFollowTheOwnPostAndTheMemberCount) {
    struct Case {
        int post;
        int others;
        std::int64_t nextGold;
        bool notice, approval, leave, upgrade;
    };
    // `others` leaves out the player, so the count shown is others + 1. A president may leave only
    // when alone, as in the first case against the second. A next cost of 0 turns the upgrade off
    // even for a president, and the other posts never get it.
    for (const Case& c : std::vector<Case>{{L::kPostPresident, 0, 5000, true, true, true, true},
                                           {L::kPostPresident, 1, 5000, true, true, false, true},
                                           {L::kPostPresident, 1, 0, true, true, false, false},
                                           {L::kPostVicePresident, 1, 5000, false, true, true, false},
                                           {L::kPostMember, 1, 5000, false, false, true, false}}) {
        legionOf(c.post, c.others);
        model()->setNextGold(c.nextGold);
        model()->setNextProsperity(200);
        open();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->changeDescBtn->isEnabled(), c.notice) << c.post << "/" << c.others;
        EXPECT_EQ(page()->approvalBtn->isEnabled(), c.approval) << c.post;
        EXPECT_EQ(page()->leaveBtn->isEnabled(), c.leave) << c.post << "/" << c.others;
        EXPECT_EQ(page()->upgradeBtn->isEnabled(), c.upgrade) << c.post << "/" << c.nextGold;
        EXPECT_EQ(page()->memberNum->string(), fmt::format("{}/30", c.others + 1));
        // Closes the window before the next case replaces the members, so each case starts from a
        // fresh open().
        logic->hideUILegion();
    }

    // Without an own record there are no rights at all, and leaving stays open.
    legionOf(L::kPostPresident, 2);
    // The president's record keeps the id kMe while the player becomes 4242, so no member matches
    // and no post is found.
    DataManager::getInstance()->getPlayerData(false)->setCharacterId(4242);
    open();
    EXPECT_FALSE(page()->changeDescBtn->isEnabled());
    EXPECT_FALSE(page()->approvalBtn->isEnabled());
    EXPECT_TRUE(page()->leaveBtn->isEnabled());
}

// The posts are drawn light, gold for officers and white for members, on a row of light parchment: each is edged
// dark, or its letters would be lost.
TEST_F(LegionMineTest, EachPostIsEdgedDarkOnTheParchment) {
    legionOf(L::kPostPresident, 2);
    // With this change the three members hold one post each, so every wording and colour is drawn
    // once.
    model()->members[1]->setMemberType(L::kPostVicePresident);
    open();
    frame();
    const engine::Image shot = draw();
    // Image pixels for each logical unit. The loops below step by 1 / scale, so they move one
    // image pixel at a time: at a scale of 2 the step is 0.5.
    const float scale = static_cast<float>(shot.width) / engine::kLogicalSize.width;
    std::vector<std::string> posts;
    for (const engine::Ref<engine::TableViewCell>& cell : page()->list->usedCells()) {
        auto* row = rowOf<UILegionMemberScrollView>(cell);
        ASSERT_NE(row, nullptr);
        engine::Label* post = row->post;
        // The label's two opposite corners in world space bound the search, so dark pixels
        // elsewhere on the row do not count.
        const engine::Vec2 low = post->convertToWorldSpace({0, 0});
        const engine::Vec2 high = post->convertToWorldSpace({post->contentSize().width, post->contentSize().height});
        int darkest = 255;
        for (float x = low.x; x < high.x; x += 1 / scale) {
            for (float y = low.y; y < high.y; y += 1 / scale) {
                const std::uint32_t p = pixelAt(shot, static_cast<int>(x * scale), static_cast<int>(y * scale));
                // Averages the three upper bytes of the pixel and leaves the lowest out. Bytes of
                // 30, 60 and 90 give 60, which passes the limit below; an average of 90 exactly
                // does not.
                darkest = std::min(darkest, static_cast<int>((p >> 24) + (p >> 16 & 0xff) + (p >> 8 & 0xff)) / 3);
            }
        }
        EXPECT_LT(darkest, 90) << post->string() << ": no dark edge around its letters";
        posts.push_back(post->string());
    }
    // Sorting frees the check from the order of the cells. It also fails if a post was not shown,
    // which the loop alone would let pass.
    std::ranges::sort(posts);
    EXPECT_EQ(posts, (std::vector<std::string>{"Member", "President", "Vice-President"}));
}

TEST_F(LegionMineTest, MemberRowsShowPostsAndOnlyOfficersOpenAnotherMembersSettings) {
    legionOf(L::kPostPresident, 2);
    // legionOf() puts the player at index 0 and gives the others ids from 8000, so index 1 is 8000
    // and index 2 is 8001.
    model()->members[1]->setMemberType(L::kPostVicePresident);
    model()->members[2]->setLastOnlineTime(0);
    open();
    struct Row {
        unsigned index;
        std::string post;
    };
    for (const Row& r : {Row{0, "President"}, Row{1, "Vice-President"}, Row{2, "Member"}}) {
        ASSERT_NE(memberRow(r.index), nullptr);
        EXPECT_EQ(memberRow(r.index)->post->string(), r.post);
        // A member row's button carries its row index, which the check callback uses to find the
        // member.
        EXPECT_EQ(memberRow(r.index)->checkBtn->tag(), int(r.index));
    }
    EXPECT_EQ(memberRow(2)->lastLogin->string(), "Not yet");

    logic->onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(memberRow(0)->checkBtn, {});
    EXPECT_EQ(logic->memberSetting(), nullptr) << "one's own row opens nothing";
    struct Title {
        unsigned index;
        std::string vice;
    };
    // One button serves both ways, and its title and the packet follow the member's present post.
    // No answer is raised here, so the model keeps its posts and both rows can be tried in turn.
    for (const Title& t : {Title{1, "Dismiss Vice-President"}, Title{2, "Make Vice-President"}}) {
        logic->onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(memberRow(t.index)->checkBtn, {});
        ASSERT_NE(logic->memberSetting(), nullptr);
        EXPECT_EQ(logic->memberSetting()->viceBtn->titleForState(engine::ControlState::Normal), t.vice);
        EXPECT_TRUE(logic->memberSetting()->seatBtn->isEnabled());
        logic->onClickButtonCallBack_UILegionMemberSetting2Btn(nullptr, {});
        EXPECT_EQ(logic->memberSetting(), nullptr);
    }
    const auto vice = sent.of<Packets::CGVicepresidentLegion>();
    ASSERT_EQ(vice.size(), 2u);
    EXPECT_EQ(vice[0].characterId, 8000);
    EXPECT_EQ(vice[0].appoint, 0) << "a vice-president is dismissed";
    EXPECT_EQ(vice[1].characterId, 8001);
    EXPECT_EQ(vice[1].appoint, 1);

    // Removal takes two steps: the third button opens the confirm, and the packet goes out from
    // oncallback_ok(). The settings stay open beneath the confirm.
    logic->onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(memberRow(2)->checkBtn, {});
    logic->onClickButtonCallBack_UILegionMemberSetting3Btn(nullptr, {});
    ASSERT_NE(UITips2::shown(), nullptr) << "removal asks first";
    EXPECT_NE(logic->memberSetting(), nullptr);
    logic->oncallback_ok(nullptr);
    ASSERT_EQ(sent.of<Packets::CGDeleteLegion>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGDeleteLegion>()[0].characterId, 8001);
    UITips2::hideUI();

    // The list fetched again while the confirm is open, in another order: the member chosen is expelled, and one
    // who left meanwhile is not replaced by whoever holds the row now.
    logic->onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(memberRow(2)->checkBtn, {});
    logic->onClickButtonCallBack_UILegionMemberSetting3Btn(nullptr, {});
    // Row 2 now holds 8000, yet the packet below must still name 8001. The choice is therefore
    // kept by the member and not by the row.
    std::swap(model()->members[1], model()->members[2]);
    logic->oncallback_ok(nullptr);
    ASSERT_EQ(sent.of<Packets::CGDeleteLegion>().size(), 2u);
    EXPECT_EQ(sent.of<Packets::CGDeleteLegion>()[1].characterId, 8001);
    UITips2::hideUI();
    // After the swap row 1 is 8001. Erasing that record moves 8000 into the row, and a choice kept
    // by row would wrongly seat 8000; instead nothing is sent and the settings close.
    logic->onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(memberRow(1)->checkBtn, {});
    model()->members.erase(model()->members.begin() + 1);
    logic->onClickButtonCallBack_UILegionMemberSetting1Btn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGSeatLegion>().empty());
    EXPECT_EQ(logic->memberSetting(), nullptr);

    // A vice-president may remove but not seat or appoint; an ordinary member opens nothing.
    struct Officer {
        int post;
        bool opens;
    };
    // legionOf() gives the other member the ordinary post, so row 1 is someone whom a
    // vice-president may act on.
    for (const Officer& o : {Officer{L::kPostVicePresident, true}, Officer{L::kPostMember, false}}) {
        logic->hideUILegion();
        legionOf(o.post, 1);
        open();
        logic->onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(memberRow(1)->checkBtn, {});
        ASSERT_EQ(logic->memberSetting() != nullptr, o.opens) << o.post;
        // An ordinary member has no settings popup, so the checks below would go through a null
        // pointer.
        if (!o.opens) continue;
        EXPECT_FALSE(logic->memberSetting()->seatBtn->isEnabled());
        EXPECT_FALSE(logic->memberSetting()->viceBtn->isEnabled());
        EXPECT_TRUE(logic->memberSetting()->removeBtn->isEnabled());
        logic->hideUILegionMemberSetting();
    }
}

// The officer's three choices for a member are written alike: none in smaller letters than the others.
TEST_F(LegionMineTest, AMembersChoicesShareOneLetterSize) {
    legionOf(L::kPostPresident, 2);
    open();
    logic->onClickButtonCallBack_UILegionMemberScrollViewCheckBtn(memberRow(1)->checkBtn, {});
    UILegionMemberSetting* setting = logic->memberSetting();
    ASSERT_NE(setting, nullptr);
    std::vector<float> sizes;
    // The order matters to the checks below: 0 is seat, 1 is vice and 2 is remove, the one both
    // others are measured against. get() gives the three one plain pointer type.
    for (engine::ControlButton* button : {setting->seatBtn.get(), setting->viceBtn.get(), setting->removeBtn.get()}) {
        // A button without a title label would be dereferenced on the next line, so the test stops
        // here.
        ASSERT_TRUE(button && button->titleLabel()) << "each choice is a button with its words";
        sizes.push_back(button->titleLabel()->fontSize());
    }
    EXPECT_EQ(sizes[0], sizes[2]) << "Make President beside Remove";
    EXPECT_EQ(sizes[1], sizes[2]) << "Make Vice-President beside Remove";
}

TEST_F(LegionMineTest, ApprovalsOpenWhenAskedAndAnAgreementFetchesTheLegionOnClosing) {
    legionOf(L::kPostPresident, 0);
    open();
    model()->applicants = {member(9001, 0, "Rowan"), member(9002, 0, "Thea")};
    // Nobody has asked for the popup yet, so the same event only brings the count on the badge up
    // to date.
    Events::raise(Events::CE_LEGION_APPLY_LIST_RECEIVED);
    EXPECT_EQ(logic->approval(), nullptr) << "the window's own request opens no popup";
    EXPECT_EQ(page()->approvalTip->number->string(), "2");

    logic->onClickButtonCallBack_UILegionMineApprovalBtn(nullptr, {});
    // The tap leaves a mark that the next list uses up. That mark is the whole difference between
    // this list and the one before, and once the popup is open it is cleared.
    EXPECT_TRUE(logic->approvalAsked());
    Events::raise(Events::CE_LEGION_APPLY_LIST_RECEIVED);
    UILegionApproval* popup = logic->approval();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(logic->approvalAsked());
    EXPECT_TRUE(popup->agreeAllBtn->isEnabled());
    auto* rowan = row<UILegionApprovalScrollView>(popup->list, 0);
    ASSERT_NE(rowan, nullptr);
    EXPECT_EQ(rowan->name->string(), "Rowan");
    // Here the tag is the applicant's character id, unlike the member rows, whose tag is the row
    // index.
    EXPECT_EQ(rowan->agreeBtn->tag(), 9001);

    // Refusing only asks for nothing on closing; agreeing does.
    logic->onClickButtonCallBack_UILegionApprovalScrollViewRefuseBtn(rowan->refuseBtn, {});
    logic->hideUILegionApproval();
    EXPECT_TRUE(sent.of<Packets::CGMyLegion>().empty());
    logic->onClickButtonCallBack_UILegionMineApprovalBtn(nullptr, {});
    Events::raise(Events::CE_LEGION_APPLY_LIST_RECEIVED);
    // An agreement may have added members, so closing the popup afterwards fetches the legion
    // once. A refusal leaves the member list as it was.
    logic->onClickButtonCallBack_UILegionApprovalAgreeAllBtn(nullptr, {});
    const auto answers = sent.of<Packets::CGApprovalLegion>();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].characterId, 9001);
    EXPECT_EQ(answers[0].agree, 0);
    // A character id of 0 means every applicant, so one packet answers the whole list.
    EXPECT_EQ(answers[1].characterId, 0) << "all at once";
    EXPECT_EQ(answers[1].agree, 1);
    model()->applicants.clear();
    // The applicants are cleared first because the open popup is refreshed from the model when the
    // result arrives.
    Events::raise(Events::CE_LEGION_APPROVAL_RESULT);
    EXPECT_FALSE(logic->approval()->agreeAllBtn->isEnabled()) << "an empty list";
    EXPECT_FALSE(logic->approval()->refuseAllBtn->isEnabled());
    logic->onClickButtonCallBack_UILegionApprovalCloseBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGMyLegion>().size(), 1u);
    EXPECT_FALSE(page()->approvalTip->isVisible()) << "no applications, no badge";

    // A logout with the popup open after an agreement closes it and asks for nothing.
    logic->onClickButtonCallBack_UILegionMineApprovalBtn(nullptr, {});
    Events::raise(Events::CE_LEGION_APPLY_LIST_RECEIVED);
    logic->onClickButtonCallBack_UILegionApprovalAgreeAllBtn(nullptr, {});
    // The count stays at the one request made by the earlier close, so this way of closing must
    // skip the fetch even though an agreement was given.
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->approval(), nullptr);
    EXPECT_EQ(sent.of<Packets::CGMyLegion>().size(), 1u);
}

TEST_F(LegionMineTest, ThePlayerCardShowsTheProfilesHeroesAndTheArenaAsksForOneAndClosesTheWindow) {
    legionOf(L::kPostMember, 1);
    open();
    // Asking for a card sends the request and closes the legion window at once; the card waits for
    // the profile.
    Events::raise(Events::PlayerMessageRequest{.characterId = 8000});
    ASSERT_EQ(sent.of<Packets::CGPlayerMessage>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGPlayerMessage>()[0].characterId, 8000);
    EXPECT_EQ(logic->frame(), nullptr);

    Ref<PlayerMessageData> profile = PlayerMessageData::create();
    profile->setName("Maren");
    profile->setHeadId(100005);
    profile->setFollowerNum(3);
    profile->setPower(6030);
    // The three lists run side by side, one place for each hero. Three heroes fill the first three
    // places of the card and the rest are hidden.
    profile->heroIds = {10005, 10006, 10007};
    profile->heroGrades = {25, 25, 24};
    profile->heroStars = {1, 2, 1};
    Events::raise(Events::PlayerMessageReceived{.card = profile});
    UILegionPlayerInfo* card = logic->playerCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->unbound().empty()) << card->unbound().front();
    EXPECT_EQ(card->playerName->string(), "Maren");
    EXPECT_EQ(card->power->string(), "6030");
    // The profile is given no login time and no legion, and the card puts words in both places
    // instead of leaving them blank.
    EXPECT_EQ(card->lastLogin->string(), "Not yet");
    EXPECT_EQ(card->legionName->string(), "(none)");
    for (std::size_t k = 0; k < card->heroes.size(); ++k) EXPECT_EQ(card->heroes[k]->isVisible(), k < 3) << k;

    // A head in a list asks for its player's card; stand-ins have negative ids.
    logic->callBackPlayerInfo1(engine::box(-101));
    EXPECT_EQ(sent.of<Packets::CGPlayerMessage>().back().characterId, -101);
}

// The card gives a player's arena place, and a player without one is called unranked, as legions are, not "0".
TEST_F(LegionMineTest, ThePlayerCardsArenaPlaceIsANumberOrUnranked) {
    legionOf(L::kPostMember, 1);
    open();
    // The first pair fixes the type of both, and the text is compared by content, as the label
    // gives a std::string. The second profile arrives with the card still open, so the old "12"
    // must be replaced.
    for (auto [code, shown] : {std::pair{12, "12"}, {0, "Unranked"}}) {
        Ref<PlayerMessageData> profile = PlayerMessageData::create();
        profile->setName("Maren");
        profile->setArenaCode(code);
        Events::raise(Events::PlayerMessageReceived{.card = profile});
        ASSERT_NE(logic->playerCard(), nullptr);
        EXPECT_EQ(logic->playerCard()->arenaCode->string(), shown) << code;
    }
}

TEST_F(LegionMineTest, TheBoardShowsWritersPostsAndPostsTheLabelsTextCutToItsBytes) {
    legionOf(L::kPostMember, 1);
    model()->members[1]->setMemberType(L::kPostVicePresident);
    // A message holds its writer's id but no post. The board finds the post among the members, so
    // 5555, who is not one of them, gets an empty text.
    auto message = [](int writer, const std::string& text) {
        Ref<LegionMessage> m = LegionMessage::create();
        m->setCharacterId(writer);
        m->setCharacterName("Someone");
        m->setHeadId(100005);
        m->setMsg(text);
        return m;
    };
    model()->messages = {message(8000, "Newest"), message(kMe, "Mine"), message(5555, "From one who left")};
    open();
    logic->onClickButtonCallBack_UILegionMessageBtn(nullptr, {});
    // The tap sends the request and nothing more; the page is made when the messages arrive.
    EXPECT_EQ(sent.of<Packets::CGMessageLegion>().size(), 1u);
    EXPECT_EQ(logic->messagePage(), nullptr) << "the page waits for the list";
    Events::raise(Events::CE_LEGION_MESSAGES_RECEIVED);
    UILegionMessage* board = logic->messagePage();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->unbound().empty()) << board->unbound().front();
    EXPECT_EQ(board->notice->string(), "(none)");
    EXPECT_EQ(board->name->string(), "Moorwardens");
    struct Row {
        unsigned index;
        std::string content, job;
    };
    for (const Row& r :
         {Row{0, "Newest", "Vice-President"}, Row{1, "Mine", "Member"}, Row{2, "From one who left", ""}}) {
        auto* shown = row<UILegionMessageScrollView>(board->list, r.index);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->content->string(), r.content);
        EXPECT_EQ(shown->job->string(), r.job) << r.index;
    }
    // A new list puts the leaver's post first: the row that showed the vice-president's post shows none.
    model()->messages = {message(5555, "From one who left"), message(8000, "Newest")};
    Events::raise(Events::CE_LEGION_MESSAGES_RECEIVED);
    // The second list refreshes the same page instead of making a new one, so a row may be filled
    // again and must clear what it showed before.
    ASSERT_EQ(logic->messagePage(), board);
    auto* first = row<UILegionMessageScrollView>(board->list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->content->string(), "From one who left");
    EXPECT_EQ(first->job->string(), "");

    logic->onClickButtonCallBack_UILegionMessagePublishBtn(nullptr, {});
    UILegionMessageInput* input = logic->messageInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->box->maxLength(), UILegionMessageInput::kMessageLength);
    logic->onClickButtonCallBack_UILegionMessageInputConfirmBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGSpeakLegion>().empty()) << "an empty message is not sent";
    ASSERT_FALSE(prompts->texts.empty());
    EXPECT_EQ(prompts->texts.back(), "Write something first.");
    EXPECT_NE(logic->messageInput(), nullptr);

    // 120 bytes stay whole; past them the text is cut by bytes, and a character the cut would split is left out.
    input->box->setMaxLength(0);
    struct Cut {
        std::string typed, kept;
    };
    const std::string whole(L::kMessageBytes, 'm');
    // The last character takes two bytes, so this text is 119 + 2 = 121 bytes long. A cut at 120
    // would fall inside the character, and 119 bytes are kept.
    const std::string split = std::string(L::kMessageBytes - 1, 'm') + "\xc3\xa9";
    for (const Cut& c :
         {Cut{whole, whole}, Cut{whole + "m", whole}, Cut{split, split.substr(0, L::kMessageBytes - 1)}}) {
        // Returning from editing moves the cut text to the label and empties the box, so each case
        // starts clean.
        input->box->setText(c.typed.c_str());
        input->box->delegate()->editBoxReturn(*input->box);
        EXPECT_EQ(input->text->string(), c.kept) << c.typed.size();
        EXPECT_EQ(input->box->text(), "");
    }
    // The label still holds the 119 letters of the last case. The text in the box goes out
    // instead, though no editing return was made.
    input->box->setText("Hello, moor!");
    logic->onClickButtonCallBack_UILegionMessageInputConfirmBtn(nullptr, {});
    const auto spoken = sent.of<Packets::CGSpeakLegion>();
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0].text, "Hello, moor!") << "typing still in the box counts";
    EXPECT_EQ(logic->messageInput(), nullptr);
    const std::string answer;
    // The answer's text is passed by address, so the string is a named local that lives through
    // the raise.
    Events::raise(Events::LegionSpeakResult{.text = &answer});
    EXPECT_EQ(sent.of<Packets::CGMessageLegion>().size(), 2u) << "the board is asked for again";

    // The player moves to the ranking before that answer: the late board keeps off the ranking page.
    logic->onClickButtonCallBack_UILegionRankingBtn(nullptr, {});
    // The ranking page, too, opens on its answer. Only then is the late board list raised, so it
    // arrives with another page in front.
    Events::raise(Events::LegionRankingReceived{.kind = Packets::LEGION_RANKING_POWER});
    ASSERT_NE(logic->rankingPage(), nullptr);
    Events::raise(Events::CE_LEGION_MESSAGES_RECEIVED);
    EXPECT_TRUE(logic->rankingPage()->isVisible());
    // The board is hidden and not destroyed, so the pointer taken earlier can still be asked.
    EXPECT_FALSE(board->isVisible());
}

}  // namespace
