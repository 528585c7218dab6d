/*
 * Drives a role's line-ups over a real client link: which line-ups and slots a new role gets,
 * which saves are refused, and how another line-up takes the lead. Each test logs in through
 * `enter`, which also returns the open slot count, then sends requests and reads the answers in
 * the order the server pushes them. `save` and `teams` do one round trip each, and `teamOf` picks
 * a line-up by its id from a decoded list. The server's own list is asked for again after a
 * change, so the tests check its state and not only its answers.
 */
#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

class LineUps : public ServerTest {
protected:
    // A new role of the hero 10001; the open slot count and the line-ups as the login pushes them.
    GCRankSListArray enter(GameClient& client, const std::string& account, std::int32_t* openSlots) {
        const GatewayLogin login = registerAndLogIn(account);
        createRole(client, login, "Eluned");
        *openSlots = decoded<GCPlayerAttribute>(client.receive(ID_GC_PLAYER_ATTRIBUTE)).openLatticeNum;
        return decoded<GCRankSListArray>(client.receive(ID_GC_RANK_S_LIST_ARRAY));
    }

    // Takes the next frame whatever its id, because a save is answered by GCRankLined when
    // accepted and by GCShowMsg when refused; the caller decodes the one it expects.
    static Frame save(GameClient& client, std::uint8_t teamId, std::vector<std::pair<std::int32_t, int>> members) {
        CGRankLined request;
        request.teamId = teamId;
        for (const auto& [hero, slot] : members) request.members.push_back({hero, static_cast<std::uint8_t>(slot)});
        client.sendRaw(frameOf(request));
        return *client.receive();
    }

    static GCRankSListArray teams(GameClient& client) {
        client.send(ID_CG_RANK_S_LIST);
        return decoded<GCRankSListArray>(client.receive(ID_GC_RANK_S_LIST_ARRAY));
    }

    // The result refers into `all`, so the list must outlive it. A temporary list will do only
    // within a single expression.
    static const Team& teamOf(const GCRankSListArray& all, int id) {
        for (const Team& team : all.teams)
            if (team.id == id) return team;
        throw std::runtime_error("no such line-up");
    }
};

TEST_F(LineUps, ANewRoleHasThreeLineUpsAndTheSlotsItsStartersStandOn) {
    GameClient client(server->gamePort());
    std::int32_t open = 0;
    const GCRankSListArray all = enter(client, "eluned", &open);
    EXPECT_EQ(all.teamOpenNum, 3);
    ASSERT_EQ(all.teams.size(), 3u);
    EXPECT_EQ(teamOf(all, 1).type, 1);
    EXPECT_EQ(teamOf(all, 2).type, 0);
    EXPECT_TRUE(teamOf(all, 3).members.empty());
    // The four starters stand on the front row, screen slots 0, 2, 4 and 6: seven slots are open.
    std::int32_t last = 0;
    // With starters on 0, 2, 4 and 6 the highest slot is 6, and the count of open slots is 6 + 1 =
    // 7.
    for (const auto& member : teamOf(all, 1).members) last = std::max<std::int32_t>(last, member.screenSlot);
    EXPECT_EQ(last, 6);
    EXPECT_EQ(open, last + 1);
}

TEST_F(LineUps, EveryLineUpIsSavedWithinTheOpenSlotsAndTheRestIsRefused) {
    GameClient client(server->gamePort());
    std::int32_t open = 0;
    enter(client, "gwenllian", &open);
    ASSERT_EQ(open, 7);
    struct Refused {
        std::uint8_t team;
        std::vector<std::pair<std::int32_t, int>> members;
        const char* why;
    };
    // With seven slots open, 6 is the last usable one and 7 the first closed one. Line-up 2 is
    // empty at the start and must still be empty after every refusal, which the list that follows
    // the message shows.
    for (const Refused& c : {Refused{2, {{10001, 7}}, "a closed slot"}, Refused{4, {{10001, 0}}, "no such line-up"},
                             Refused{2, {{10001, 0}, {10001, 1}}, "a hero twice"},
                             Refused{2, {{10099, 0}}, "a hero the role lacks"}, Refused{2, {}, "no one"}}) {
        const Frame refusal = save(client, c.team, c.members);
        EXPECT_EQ(decoded<GCShowMsg>(refusal).showMsgId, Prompt::kLineUpRefused) << c.why;
        EXPECT_TRUE(teamOf(decoded<GCRankSListArray>(client.receive(ID_GC_RANK_S_LIST_ARRAY)), 2).members.empty())
            << c.why;
    }
    EXPECT_EQ(decoded<GCRankLined>(save(client, 2, {{10003, 0}, {10001, 6}})).teamId, 2);
    const GCRankSListArray all = teams(client);
    const Team& second = teamOf(all, 2);
    ASSERT_EQ(second.members.size(), 2u);
    // Keyed by hero, so the comparison doesn't depend on the order in which the server lists the
    // members.
    std::map<std::int32_t, int> slots;
    for (const auto& member : second.members) slots[member.followerId] = member.screenSlot;
    EXPECT_EQ(slots, (std::map<std::int32_t, int>{{10001, 6}, {10003, 0}}));
    // A hero in two line-ups carries both ids.
    for (const auto& member : second.members) {
        if (member.followerId == 10001) {
            EXPECT_EQ(member.teamIds, "1,2");
        }
    }
    EXPECT_EQ(teamOf(all, 1).members.size(), 4u) << "the main line-up is untouched";
}

TEST_F(LineUps, TheDefaultMakesAnotherLineUpTheOneThatFights) {
    GameClient client(server->gamePort());
    std::int32_t open = 0;
    enter(client, "angharad", &open);
    CGRankDefault empty;
    // Line-up 3 has no members on a new role, so it can't lead.
    empty.teamId = 3;
    client.sendRaw(frameOf(empty));
    EXPECT_EQ(decoded<GCShowMsg>(client.receive()).showMsgId, Prompt::kLineUpCannotLead);

    ASSERT_EQ(decoded<GCRankLined>(save(client, 2, {{10002, 0}})).teamId, 2);
    CGRankDefault second;
    second.teamId = 2;
    client.sendRaw(frameOf(second));
    EXPECT_EQ(decoded<GCRankDefault>(client.receive()).teamId, 2);
    // These reads take whatever frame comes next, so they also fix the order: first the answer,
    // then the line-up with its new type.
    const auto pushed = decoded<GCRankSList>(client.receive());
    EXPECT_EQ(pushed.team.id, 2);
    EXPECT_EQ(pushed.team.type, 1);
    const GCRankSListArray all = teams(client);
    EXPECT_EQ(teamOf(all, 2).type, 1);
    EXPECT_EQ(teamOf(all, 1).type, 0);
}

}  // namespace
}  // namespace server::testing
