// The server's hero rules: star-up and activation check what they take and spend it, and comments are shared by
// every role, liked once per role and kept only in their bounds.
#include "server/rules/heroes.h"
#include "game/protocol/bag.h"
#include "game/protocol/catalogue.h"
#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/legion_board.h"
#include "game/protocol/mail.h"
#include "game/protocol/system.h"
#include "server/rules/prompts.h"
#include "server/rules/plain_text.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kCorin = 10002;  // a starting hero of quality 1: its first star takes 10 stones, 1000 silver
constexpr std::int32_t kCorinStone = 300002;
constexpr std::int32_t kIvo = 10005;  // not a starting hero: 10 of its stones call it
constexpr std::int32_t kIvoStone = 300005;
// These fill up what a hero's own stones lack for a star, but cannot call a hero.
constexpr std::int32_t kUniversal = 340001;

// `silver` is read once on entering, and `bag` again after each grant. A star-up or a call changes
// neither field, so the tests read what was spent from the frames that follow.
class Heroes : public ServerTest {
protected:
    void enterAs(const std::string& account, const std::string& name) {
        const GatewayLogin login = registerAndLogIn(account);
        client = std::make_unique<GameClient>(gamePort());
        // A fatal assertion inside createRole() would only leave that function; this wrapper ends
        // enterAs() as well, before it reads frames that will not come.
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, name));
        silver = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).silver;
        bag = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
        role = *server->findRole(name);
    }
    // A test grant, and the purse and bag it pushes.
    void grant(std::int32_t goods, std::int64_t count) {
        ASSERT_TRUE(server->grantGoods(role, goods, count));
        // The push is read here so that it cannot be taken for the bag that a later request sends.
        bag = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    }
    // Looks in the bag it is given, so that a state before and one after can be compared; goods
    // not listed count as 0.
    std::int32_t held(const GCPackage& in, std::int32_t goods) const {
        for (const auto& stack : in.stacks)
            if (stack.goodsId == goods) return stack.amount;
        return 0;
    }
    template <class M>
    void send(const M& message) {
        client->sendRaw(frameOf(message));
    }
    void starUp(std::int32_t hero) {
        CGFollowerStartUpdate request;
        request.followerId = hero;
        send(request);
    }
    std::int32_t refusal() { return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId; }
    // The next frame's id, whatever it is.
    std::int32_t next() {
        // Asking for a given id would not show what came first. Taking the very next frame lets a
        // test pin the order; 0 means that none came.
        const auto frame = client->receive();
        return frame ? frame->id : 0;
    }

    std::unique_ptr<GameClient> client;
    GCPackage bag;
    std::int32_t silver = 0;
    std::int64_t role = 0;
};

TEST_F(Heroes, AStarTakesTheHerosStonesThenUniversalOnesAndSilverAndEveryRefusalStillEndsTheWait) {
    enterAs("bryn", "Brynna");
    // The kit's amounts are kept because the sums below are built from them and not from fixed
    // numbers.
    const std::int32_t own = held(bag, kCorinStone), universal = held(bag, kUniversal);
    ASSERT_LT(own + universal, 10) << "the kit alone does not pay the first star";

    starUp(kIvo);  // not the role's
    // A refused star-up still sends the star-up items after its message, naming the hero asked
    // for, so a client waiting for that frame is released.
    EXPECT_EQ(refusal(), Prompt::kHeroNotOwned);
    EXPECT_EQ(decoded<GCFollowerStarUpItems>(client->receive(ID_GC_FOLLOWER_STAR_UP_ITEMS)).followerId, kIvo);
    starUp(kCorin);
    EXPECT_EQ(refusal(), Prompt::kNotEnoughSoulStones);
    EXPECT_EQ(decoded<GCFollowerStarUpItems>(client->receive(ID_GC_FOLLOWER_STAR_UP_ITEMS)).followerId, kCorin);

    CGFollowerList askValues;
    askValues.ids.push_back(kCorin);
    send(askValues);
    // The values before the star, since the test checks what the star adds and not totals.
    const auto was = decoded<GCFollowerList>(client->receive(ID_GC_FOLLOWER_LIST));

    grant(kUniversal, 10);
    starUp(kCorin);
    EXPECT_EQ(decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).silver, silver - 1000);
    const auto after = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    EXPECT_EQ(held(after, kCorinStone), 0) << "the hero's own stones go first";
    // Universal stones pay only the rest. With 4 own and 3 universal in the kit, 10 - 4 = 6 are
    // taken from 3 + 10, which leaves 7.
    EXPECT_EQ(held(after, kUniversal), universal + 10 - (10 - own));
    const auto now = decoded<GCFollowerList>(client->receive(ID_GC_FOLLOWER_LIST));
    EXPECT_EQ(next(), ID_GC_FOLLOWER_STAR_UP_ITEMS) << "the new values come before the star-up items";

    // The star adds Corin's growth (11, 9, 9, 11) to each of the four attributes the result compares, and the power
    // follows: twice each attribute point and 20 for the star.
    EXPECT_EQ(now.starLevel, 1);
    EXPECT_EQ(now.grade, was.grade);
    EXPECT_EQ(now.strength, was.strength + 11);
    EXPECT_EQ(now.intelligence, was.intelligence + 9);
    EXPECT_EQ(now.agility, was.agility + 9);
    EXPECT_EQ(now.stamina, was.stamina + 11);
    // The four attributes gain 40 points together, so the power rises by 2 * 40 + 20 = 100.
    EXPECT_EQ(now.zhanDouLi, was.zhanDouLi + 2 * (11 + 9 + 9 + 11) + 20);
    // Asks afresh, to show that the new values were stored and not just pushed.
    send(askValues);
    EXPECT_EQ(decoded<GCFollowerList>(client->receive(ID_GC_FOLLOWER_LIST)).strength, now.strength) << "kept";

    CGFollowerListForLead ask;
    ask.followerIds.push_back(kCorin);
    ask.followerIds.push_back(kIvo);
    send(ask);
    const auto listed = decoded<GCFollowerListForLead>(client->receive(ID_GC_FOLLOWER_LIST_FOR_LEAD));
    ASSERT_EQ(listed.entries.size(), 2u) << "owned or not";
    EXPECT_EQ(listed.entries[0].starLevel, 1);
    // Grade 0 is how this list marks a hero that the role does not own; the entry is there all the
    // same.
    EXPECT_EQ(listed.entries[1].grade, 0);

    // The next star costs 20 stones: universal ones cannot pay it all now.
    starUp(kCorin);
    // What is left in universal stones equals the kit's own and universal ones together, which was
    // asserted to be under 10.
    EXPECT_EQ(refusal(), Prompt::kNotEnoughSoulStones);
}

TEST_F(Heroes, AHeroIsCalledByItsOwnStonesOnceAndComesNew) {
    enterAs("wynn", "Wynnie");
    // Five times the price, so the refusal can only be about the kind of stone.
    grant(kUniversal, 50);
    CGFollowerActivation call;
    call.followerId = kIvo;
    send(call);
    EXPECT_EQ(refusal(), Prompt::kNotEnoughSoulStones) << "universal stones raise stars only";

    // Tops the kit up to exactly 10, so that the call must leave none.
    grant(kIvoStone, 10 - held(bag, kIvoStone));
    send(call);
    // A call answers with four frames, read here in turn: the bag, the hero's values, the list of
    // activations and the activation itself.
    EXPECT_EQ(held(decoded<GCPackage>(client->receive(ID_GC_PACKAGE)), kIvoStone), 0);
    const auto values = decoded<GCFollowerListForLead>(client->receive(ID_GC_FOLLOWER_LIST_FOR_LEAD));
    ASSERT_EQ(values.entries.size(), 1u);
    EXPECT_EQ(values.entries[0].grade, 1);
    EXPECT_EQ(values.entries[0].isNew, 1);
    EXPECT_EQ(decoded<GCFollowerListActivation>(client->receive(ID_GC_FOLLOWER_LIST_ACTIVATION)).entries.size(), 1u);
    EXPECT_EQ(decoded<GCFollowerActivation>(client->receive(ID_GC_FOLLOWER_ACTIVATION)).followerId, kIvo);

    send(call);
    // The stones are gone by now, yet the answer is that the hero is owned: ownership is checked
    // before the price.
    EXPECT_EQ(refusal(), Prompt::kHeroOwned);

    // No legion yet: asking it for stones is refused with a prompt the client shows.
    CGIssuedDonattonLegion ask;
    ask.goodsId = kIvoStone;
    send(ask);
    // Here the prompt travels in the answer's own result field and not in a separate message.
    EXPECT_EQ(decoded<GCIssuedDonattonLegion>(client->receive(ID_GC_ISSUED_DONATTON_LEGION)).result, Prompt::kNoLegion);

    // Looked at: the page list no longer marks it.
    CGSetFollowerOld seen;
    seen.followerId = kIvo;
    send(seen);
    send(CGFollowerListForPage{});
    // Ivo came with isNew at 1, so the request just sent must have cleared it.
    for (const auto& entry : decoded<GCFollowerListForPage>(client->receive(ID_GC_FOLLOWER_LIST_FOR_PAGE)).entries) {
        EXPECT_EQ(entry.isNew, 0) << entry.followerId;
    }
}

TEST_F(Heroes, CommentsAreSharedLikedOncePerRoleAndKeptOnlyInTheirBounds) {
    enterAs("cai", "Caiden");
    struct Case {
        std::string text;
        bool kept;
    };
    const std::string forty(40, 'a');
    // The bounds are 2 and 40, both included, and they count characters: the two wide ones take
    // six bytes. A line break or a broken sequence is refused with the same prompt as a wrong
    // length.
    for (const Case& c : {Case{"a", false}, Case{"ab", true}, Case{forty, true}, Case{forty + "a", false},
                          Case{"\xC3\xA9\xC3", false},             // a cut character
                          Case{"\xE6\x9C\x88\xE5\xA4\x9C", true},  // two wide characters
                          Case{"line\nbreak", false}, Case{"it's \"quoted\"); --", true}}) {
        CGComment post;
        post.followerId = kCorin;
        post.text = c.text;
        // Without this step the posts would follow each other too fast, and the pace could refuse
        // a text that its length allows.
        server->moveClock(1min);  // past the pace of a role's comments
        send(post);
        if (!c.kept) {
            EXPECT_EQ(refusal(), Prompt::kCommentLength) << c.text;
        }
    }
    CGCommentList ask;
    ask.followerId = kCorin;
    send(ask);
    const auto list = decoded<GCCommentList>(client->receive(ID_GC_COMMENT_LIST));
    // Accepted posts are not checked in the loop; this count does it: "ab", the forty letters, the
    // wide pair and the quoted line.
    ASSERT_EQ(list.comments.size(), 4u);
    // The quotes, bracket and dashes mean something in SQL, and must come back as plain text.
    EXPECT_EQ(list.comments[0].msg, "it's \"quoted\"); --") << "newest first, as written";
    EXPECT_EQ(list.comments[0].name, "Caiden");

    CGCommentFabulous like;
    like.commentId = list.comments[0].id;
    send(like);
    EXPECT_EQ(decoded<GCCommentFabulous>(client->receive(ID_GC_COMMENT_FABULOUS)).isGood, 1);
    send(ask);
    EXPECT_EQ(decoded<GCCommentList>(client->receive(ID_GC_COMMENT_LIST)).comments[0].goodNum, 1);
    // A second like from the same role takes the first back, so isGood goes from 1 to 0 and the
    // shared count returns to 0.
    send(like);
    EXPECT_EQ(decoded<GCCommentFabulous>(client->receive(ID_GC_COMMENT_FABULOUS)).isGood, 0) << "the same button";
    send(ask);
    EXPECT_EQ(decoded<GCCommentList>(client->receive(ID_GC_COMMENT_LIST)).comments[0].goodNum, 0);
    like.commentId = 999999;
    send(like);
    EXPECT_EQ(refusal(), Prompt::kNoSuchComment);
}

// One check for every text that other players see.
TEST(PlainText, CountsCharactersOfPlainUtf8Only) {
    using server::PlainText::characters;
    // The result compares with a count when the text is accepted and tests false when it is
    // refused.
    EXPECT_EQ(characters("ab"), 2u);
    // Nine bytes but six characters: the moon takes four bytes, then come a space and four
    // letters.
    EXPECT_EQ(characters("\xF0\x9F\x8C\x99 moon"), 6u);
    EXPECT_EQ(characters("caf\xC3\xA9"), 4u);
    // Some literals are split, as in "\xAE" "cd", because a hex escape takes in every hex digit
    // after it; joined, the c and d would become part of the number.
    const struct {
        const char* what;
        std::string_view text;
    } refused[] = {
        {"an overlong form", "\xC0\xAF"},
        {"an overlong form of three bytes", "a\xE0\x80\xAF"},
        {"a surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"a lone continuation byte", "\x80"},
        {"a cut sequence", "ab\xE2\x82"},
        {"a tab", "a\tb"},
        {"DEL", "a\x7F"},
        {"a C1 control", "a\xC2\x85"},
        {"a right-to-left override", "ab\xE2\x80\xAE" "cd"},
        {"a right-to-left mark", "ab\xE2\x80\x8F"},
        {"an isolate", "\xE2\x81\xA7" "ab"},
        {"a zero-width space", "a\xE2\x80\x8B" "b"},
        {"a zero-width joiner", "a\xE2\x80\x8D" "b"},
        {"a byte order mark", "\xEF\xBB\xBF" "ab"},
        {"a word joiner", "a\xE2\x81\xA0" "b"},
    };
    // One bad sequence refuses the whole text, even after good characters: the "ab" before the cut
    // sequence is not counted as 2.
    for (const auto& text : refused) EXPECT_FALSE(characters(text.text)) << text.what;
}

}  // namespace
}  // namespace server::testing
