/*
 * Plays a newcomer's mail and team battles against the server and checks that rewards are paid
 * once. SetUp logs a role in and keeps its line-up's strength, which goes into the digest of every
 * battle report. `ask` does one typed round trip, and the mail tests use `operate` on top of it.
 * The battle tests call `startBattle` for a key and pass it to `report`, which builds the signed
 * result. A key is good for one open battle, so a second report, or one after the battle was left,
 * is refused.
 */
#include <algorithm>

#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"
#include "tests/server/signed_results.h"

namespace server::testing {
namespace {

using namespace Packets;

// A new role in the town, with the mails and the rooms a newcomer finds.
class MailAndRooms : public ServerTest {
protected:
    // The base fixture comes first because it provides the server. The line-up list is pushed once
    // the role is created, and must be read before a report can be signed.
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("newcomer");
        client = std::make_unique<GameClient>(gamePort());
        createRole(*client, login, "Aldric");
        lineup.read(decoded<GCRankSListArray>(client->receive(ID_GC_RANK_S_LIST_ARRAY)));
    }
    // The caller names the answer's type and the request's is deduced. The answer's own kId tells
    // which message to wait for.
    template <class Answer, class Request>
    Answer ask(const Request& request) {
        client->sendRaw(frameOf(request));
        return decoded<Answer>(client->receive(Answer::kId));
    }
    std::int32_t operate(std::int32_t mail, std::uint8_t operation) {
        CGEmailOperate request;
        request.mailId = mail;
        request.operation = operation;
        return ask<GCEmailOperate>(request).result;
    }
    // Joins Maren's room, which fills it; returns the team battle's key that comes with the start.
    std::string startBattle() {
        // Two are waiting in room 1, so the player is the third and the battle starts at once,
        // with the scene's key ahead of the instance's entry.
        CGTeamJoinRoom join;
        join.roomId = 1;
        client->sendRaw(frameOf(join));
        const GCGameScene key = decoded<GCGameScene>(client->receive(ID_GC_GAME_SCENE));
        EXPECT_EQ(key.instanceId, 710001);
        EXPECT_EQ(key.instanceType, 0) << "the shared entry sets the scene's kind";
        EXPECT_EQ(decoded<GCPVPInstanceInto>(client->receive(ID_GC_PVP_INSTANCE_INTO)).instanceId, 710001);
        return key.publicKey;
    }
    // `result` is 1 for a win and 0 for a loss. The digest covers the key, the result, the seconds
    // and the line-up's strength, so a change to one of them after signing would no longer match
    // it.
    CGChapterEnd report(const std::string& key, std::uint8_t result, std::int32_t seconds) {
        CGChapterEnd end;
        end.result = result;
        end.fightTime = seconds;
        end.digest = digestOf(key, result, seconds, lineup.strength);
        // Comes before the report is returned, and so before it is sent.
        fought(seconds);
        return end;
    }
    std::unique_ptr<GameClient> client;
    LineupStrength lineup;
};

TEST_F(MailAndRooms, AMailsGoodsAreTakenOnceAndItGoesOnlyWhenEmpty) {
    CGEmailList page;
    page.page = 1;
    const GCEmailList mails = ask<GCEmailList>(page);
    ASSERT_EQ(mails.list.totalNum, 3);
    ASSERT_EQ(mails.list.bars.size(), 3u);
    const auto& welcome = mails.list.bars[0];
    EXPECT_EQ(welcome.secondText, "Old Maren");
    EXPECT_EQ(welcome.hasAttachments, 1);
    EXPECT_EQ(welcome.attachmentsTaken, 0);
    EXPECT_EQ(mails.list.bars[1].attachmentsTaken, 1) << "a mail with nothing in it counts as taken";

    CGEmailRead read;
    read.mailId = welcome.id;
    const GCEmailRead opened = ask<GCEmailRead>(read);
    EXPECT_EQ(opened.mail.heading, "Welcome to Brenmoor");
    EXPECT_EQ(opened.mail.values[2], 50);
    EXPECT_EQ(opened.mail.values[3], 120);
    ASSERT_EQ(opened.mail.goods.goods.size(), 2u);

    // A mail with goods left in it can't be deleted; the same call succeeds further down, once
    // they are taken.
    EXPECT_EQ(operate(welcome.id, MAIL_DELETE), Prompt::kAttachmentsNotTaken);
    CGEmailOperate take;
    take.mailId = welcome.id;
    take.operation = MAIL_TAKE_ATTACHMENTS;
    // Sent by hand instead of through `operate`, because the test wants both messages that follow:
    // the bag with the new goods, then the result.
    client->sendRaw(frameOf(take));
    const auto bag = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    const auto potions = std::ranges::find_if(bag.stacks, [](const auto& g) { return g.goodsId == 330001; });
    ASSERT_NE(potions, bag.stacks.end());
    EXPECT_EQ(potions->amount, 3);
    EXPECT_EQ(decoded<GCEmailOperate>(client->receive(ID_GC_EMAIL_OPERATE)).result, 0);
    EXPECT_EQ(operate(welcome.id, MAIL_TAKE_ATTACHMENTS), Prompt::kAttachmentsTaken) << "taken once only";
    EXPECT_EQ(operate(mails.list.bars[1].id, MAIL_TAKE_ATTACHMENTS), Prompt::kNoAttachments);
    EXPECT_EQ(operate(welcome.id, MAIL_DELETE), 0);
    EXPECT_EQ(operate(welcome.id, MAIL_DELETE), Prompt::kNoSuchMail);
    EXPECT_EQ(operate(9999, MAIL_TAKE_ATTACHMENTS), Prompt::kNoSuchMail) << "another role's or nobody's mail";
    // Three mails less the deleted one. The refused operations must not have removed another.
    EXPECT_EQ(ask<GCEmailList>(page).list.totalNum, 2);
}

// The town's mail mark counts the mails whose goods wait: a newcomer's two at entry, one once a mail's are taken.
TEST_F(MailAndRooms, TheMailMarkCountsTheMailsWhoseGoodsWait) {
    // A second role is entered here so that its mark can be read straight from the entry; the rest
    // of the test goes on with the first role.
    const GatewayLogin login = registerAndLogIn("second");
    GameClient other(gamePort());
    createRole(other, login, "Brenna");
    const auto entered = other.receive(ID_GC_EMAIL_UNREAD_NUMBER);
    ASSERT_TRUE(entered) << "the mark comes with the entry";
    EXPECT_EQ(decoded<GCEmailUnreadNumber>(entered).number, 2) << "Maren's and Isolde's; Tobin's brings nothing";

    CGEmailList page;
    page.page = 1;
    // Taking goods leaves a mail in the list, so the ids of this one page serve both steps: bars 0
    // and 2 have goods, and the mark falls from 2 to 1 to 0.
    const GCEmailList mails = ask<GCEmailList>(page);
    ASSERT_EQ(mails.list.bars.size(), 3u);
    EXPECT_EQ(operate(mails.list.bars[0].id, MAIL_TAKE_ATTACHMENTS), 0);
    EXPECT_EQ(decoded<GCEmailUnreadNumber>(client->receive(ID_GC_EMAIL_UNREAD_NUMBER)).number, 1);
    EXPECT_EQ(operate(mails.list.bars[2].id, MAIL_TAKE_ATTACHMENTS), 0);
    EXPECT_EQ(decoded<GCEmailUnreadNumber>(client->receive(ID_GC_EMAIL_UNREAD_NUMBER)).number, 0);
}

TEST_F(MailAndRooms, RoomsRefuseWhatTheLevelDoesNotReachAndStartWhenFull) {
    struct Case {
        std::int32_t instance;
        std::int16_t level;
        std::int32_t refusal;
    };
    // The rows fail for different reasons: a room level outside the instance's range, an instance
    // beyond the role's own level, and an instance that isn't a team battle. A refused creation is
    // answered as a join is.
    for (const Case& c : std::vector<Case>{{710001, 2, Prompt::kRoomLevelOutOfRange},
                                           {710002, 10, Prompt::kLevelTooLow},
                                           {700101, 1, Prompt::kNotTeamBattle}}) {
        CGTeamCreateRoom create;
        create.instanceId = c.instance;
        create.number = c.level;
        EXPECT_EQ(ask<GCTeamJoinRoom>(create).result, c.refusal) << c.instance;
    }
    CGTeamJoinRoom join;
    join.roomId = 4;  // Edric's room asks for level 10
    EXPECT_EQ(ask<GCTeamJoinRoom>(join).result, Prompt::kLevelTooLow);

    CGTeamList list;
    list.groupId = 800011;
    const GCTeamList rooms = ask<GCTeamList>(list);
    ASSERT_FALSE(rooms.rooms.empty());
    // "Maren" has five letters, so the name in the list has 5 + 4 = 9 bytes.
    EXPECT_EQ(rooms.rooms[0].players[0].name.size(), std::string("Maren").size() + 4) << "with the server's tag";

    join.roomId = 1;  // Maren and Tobin wait there
    // The answer lists the two who waited and the player, three in all. The room then shows two
    // again, so it can be joined for another battle.
    const GCTeamJoinRoom full = ask<GCTeamJoinRoom>(join);
    EXPECT_EQ(full.result, 0);
    EXPECT_EQ(full.players.size(), 3u);
    EXPECT_EQ(decoded<GCPVPInstanceInto>(client->receive(ID_GC_PVP_INSTANCE_INTO)).instanceId, 710001);
    const GCTeamList after = ask<GCTeamList>(list);
    ASSERT_FALSE(after.rooms.empty());
    EXPECT_EQ(after.rooms[0].players.size(), 2u) << "the standing room waits again without the player";
}

TEST_F(MailAndRooms, ATeamBattlesSignedWinPaysItsRewardOnce) {
    const std::string key = startBattle();
    ASSERT_FALSE(key.empty());
    // The report is built, and `fought` run, before `ask` sends it, as arguments are evaluated
    // before the call.
    const GCChapterEnd won = ask<GCChapterEnd>(report(key, 1, 50));
    EXPECT_EQ(won.verdict, VERDICT_WON);
    EXPECT_EQ(won.chapterFlag, 0) << "an instance's result, not a chapter's";
    EXPECT_EQ(won.id, 710001);
    EXPECT_EQ(won.star, 3) << "within the instance's fastest time";
    // The reward row's 5 diamonds lead its goods, since the victory marks only silver and experience.
    ASSERT_EQ(won.rewards.size(), 3u);
    EXPECT_EQ(won.rewards[0].goodsId, 301001);
    EXPECT_EQ(won.rewards[0].count, 5);
    EXPECT_EQ(won.rewards[1].goodsId, 330001);
    EXPECT_EQ(won.rewards[1].count, 3);
    const auto bag = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    const auto potions = std::ranges::find_if(bag.stacks, [](const auto& g) { return g.goodsId == 330001; });
    ASSERT_NE(potions, bag.stacks.end());
    // What the bag holds after the first payment is the measure for the second report, whatever
    // the role owned before the battle.
    const std::int32_t held = potions->amount;

    // The same report again finds no battle open: it is refused and pays nothing.
    EXPECT_EQ(ask<GCChapterEnd>(report(key, 1, 50)).verdict, Prompt::kResultRejected);
    // The bag is asked for explicitly, since a refused report gives no reason to push one.
    CGPackage look;
    client->sendRaw(frameOf(look));
    const auto after = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    const auto still = std::ranges::find_if(after.stacks, [](const auto& g) { return g.goodsId == 330001; });
    ASSERT_NE(still, after.stacks.end());
    EXPECT_EQ(still->amount, held);
}

TEST_F(MailAndRooms, ATeamBattleLostOrLeftEndsItsKeyWithoutPay) {
    struct Case {
        const char* what;
        bool leave;  // by the shared battle's exit, else by a lost report
        std::int32_t verdict;
    };
    // Both turns start their own battle in the same room, so the second also shows that an ended
    // battle doesn't block the next.
    for (const Case& c : {Case{"lost", false, VERDICT_LOST}, Case{"left", true, VERDICT_GO_HOME}}) {
        const std::string key = startBattle();
        // Leaving and reporting a loss are both answered by GCChapterEnd; only the verdict tells
        // them apart.
        const GCChapterEnd ended = c.leave ? ask<GCChapterEnd>(CGPVPExit{}) : ask<GCChapterEnd>(report(key, 0, 180));
        EXPECT_EQ(ended.verdict, c.verdict) << c.what;
        EXPECT_TRUE(ended.rewards.empty()) << c.what;
        // The digest is valid for a win, so the refusal comes from the battle being over and not
        // from a bad signature.
        EXPECT_EQ(ask<GCChapterEnd>(report(key, 1, 50)).verdict, Prompt::kResultRejected)
            << c.what << ": a win signed with the ended battle's key";
    }
}

TEST_F(MailAndRooms, AChapterEnteredAfterATeamBattleIsEndedByItsOwnReport) {
    // The key is dropped on purpose: the team battle stays unreported when the chapter begins.
    startBattle();
    CGChapterJoin join;
    join.chapterLine = 301;
    join.chapterId = 600001;
    client->sendRaw(frameOf(join));
    const std::string key = decoded<GCChapterJoin>(client->receive(ID_GC_CHAPTER_JOIN)).publicKey;
    // Signed with the chapter's key. The flag and the id in the answer show which of the two
    // battles the server ended.
    const GCChapterEnd won = ask<GCChapterEnd>(report(key, 1, 50));
    EXPECT_EQ(won.verdict, VERDICT_WON);
    EXPECT_EQ(won.chapterFlag, 1) << "the chapter's result, not the team battle's";
    EXPECT_EQ(won.id, 600001);
}

}  // namespace
}  // namespace server::testing
