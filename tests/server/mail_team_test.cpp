#include <algorithm>

#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// A new role in the town, with the mails and the rooms a newcomer finds.
class MailAndRooms : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("newcomer");
        client = std::make_unique<GameClient>(gamePort());
        createRole(*client, login, "Aldric");
        client->receive(ID_GC_RANK_S_LIST_ARRAY);
    }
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
    std::unique_ptr<GameClient> client;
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

    EXPECT_EQ(operate(welcome.id, MAIL_DELETE), Prompt::kAttachmentsNotTaken);
    CGEmailOperate take;
    take.mailId = welcome.id;
    take.operation = MAIL_TAKE_ATTACHMENTS;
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
    EXPECT_EQ(ask<GCEmailList>(page).list.totalNum, 2);
}

TEST_F(MailAndRooms, RoomsRefuseWhatTheLevelDoesNotReachAndStartWhenFull) {
    struct Case {
        std::int32_t instance;
        std::int16_t level;
        std::int32_t refusal;
    };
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
    EXPECT_EQ(rooms.rooms[0].players[0].name.size(), std::string("Maren").size() + 4) << "with the server's tag";

    join.roomId = 1;  // Maren and Tobin wait there
    const GCTeamJoinRoom full = ask<GCTeamJoinRoom>(join);
    EXPECT_EQ(full.result, 0);
    EXPECT_EQ(full.players.size(), 3u);
    EXPECT_EQ(decoded<GCPVPInstanceInto>(client->receive(ID_GC_PVP_INSTANCE_INTO)).instanceId, 710001);
    const GCTeamList after = ask<GCTeamList>(list);
    ASSERT_FALSE(after.rooms.empty());
    EXPECT_EQ(after.rooms[0].players.size(), 2u) << "the standing room waits again without the player";
}

}  // namespace
}  // namespace server::testing
