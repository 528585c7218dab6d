/*
 * Takes clients through registration, the game login and the making of a role, and checks the
 * frames that the server pushes on entry. A test logs in at the gateway, carries that login to the
 * game port, creates a role, and then collects frames up to the line-ups, which close the entry.
 * What a client changes on one link is checked by logging in again on another. The control for
 * starting steps and the choice of head are tested in the same way, by making new roles and
 * reading what they were given.
 */
#include <gmock/gmock.h>

#include "game/protocol/catalogue.h"
#include "server/core/controls.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// Adds to the server fixture the two helpers that the entry tests share: one collects the pushed
// frames, the other judges them.
class Entry : public ServerTest {
protected:
    // Every frame up to and including the line-ups, which end the login on the client.
    static std::vector<Frame> untilLineUps(GameClient& client) {
        std::vector<Frame> frames;
        // The loop also ends when nothing more arrives; the frames then lack the line-ups at their
        // end, which expectClientOrder reports.
        while (auto next = client.receive()) {
            frames.push_back(*next);
            if (next->id == ID_GC_RANK_S_LIST_ARRAY) break;
        }
        return frames;
    }

    // A failed ASSERT in here leaves only this helper, so the calling test goes on with its own
    // checks.
    static void expectClientOrder(const std::vector<Frame>& frames) {
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front().id, ID_GC_GAME_OPEN);
        EXPECT_EQ(frames.back().id, ID_GC_RANK_S_LIST_ARRAY);
        std::map<std::int32_t, std::size_t> first;
        // emplace keeps the entry that is already there, so a message sent twice counts by its
        // first place.
        for (std::size_t i = 0; i < frames.size(); ++i) first.emplace(frames[i].id, i);
        for (const PacketID id : std::initializer_list<PacketID>{
                 ID_GC_GAME_UI_OPEN, ID_GC_PLAYER_ATTRIBUTE, ID_GC_FOLLOWER_LIST_FOR_PAGE, ID_GC_PACKAGE,
                 ID_GC_ALL_ORNAMENT_INFO, ID_GC_NOVICE_BOOT_LIST, ID_GC_GAME_SET, ID_GC_CHAPTER}) {
            // This must come before the comparison below: first[id] adds a missing id with place
            // 0, which would pass as an early frame.
            EXPECT_TRUE(first.contains(id)) << id;
        }
        EXPECT_LT(first[ID_GC_CHAPTER], first[ID_GC_RANK_S_LIST_ARRAY]);
        // Every frame is a whole message of its class.
        std::map<std::int32_t, bool> decodes;
        // Each frame is tried against the message class with its id, and the id is marked once a
        // class has been found for it.
        Packets::AllMessages::forEach([&]<class M>() {
            for (const auto& frame : frames) {
                if (frame.id != M::kId) continue;
                M message;
                EXPECT_TRUE(Wire::decode(frame.body, message)) << Packets::typeName<M>();
                decodes[frame.id] = true;
            }
        });
        // An id that belongs to no class was never marked, so the lookup yields false and the
        // frame is reported.
        for (const auto& frame : frames) EXPECT_TRUE(decodes[frame.id]) << frame.id;
    }
};

TEST_F(Entry, ANewRoleIsPushedIntoTheTownInTheClientsOrder) {
    const GatewayLogin login = registerAndLogIn("rhys");
    GameClient client(server->gamePort());
    // createRole makes its own fatal checks, which would end only that helper; the wrapper ends
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(createRole(client, login, "Rhysen", 10003));
    const auto frames = untilLineUps(client);
    expectClientOrder(frames);

    const auto teams = decoded<GCRankSListArray>(frames.back());
    ASSERT_EQ(std::count_if(teams.teams.begin(), teams.teams.end(), [](const Team& team) { return team.type == 1; }),
              1);
    const Team& main = teams.teams.front();
    ASSERT_EQ(main.members.size(), 4u);
    EXPECT_EQ(main.members[0].followerId, 10003);
    EXPECT_EQ(main.members[0].isMaster, 1);
    // The four members stand in slots 0, 2, 4 and 6.
    for (std::size_t i = 0; i < main.members.size(); ++i)
        EXPECT_EQ(main.members[i].screenSlot, 2 * i);  // the front row
    for (const auto& member : main.members) {
        EXPECT_GT(member.strength, 0);
        // Accepts one or more ids, each followed by *1 and joined by commas, such as
        // 20001*1,20002*1; an empty text fails.
        EXPECT_THAT(member.skills, ::testing::MatchesRegex("[0-9]+\\*1(,[0-9]+\\*1)*")) << member.followerId;
    }

    const auto player = decoded<GCPlayerAttribute>(
        *std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == ID_GC_PLAYER_ATTRIBUTE; }));
    EXPECT_EQ(player.name, "Rhysen");
    EXPECT_EQ(player.grade, 1);
    EXPECT_GT(player.silver, 0);
    EXPECT_GT(player.nowSp, 0);
    EXPECT_EQ(player.followerId, 10003);
    // The flag is 1 until the client sends ID_CG_SHARE below; the second login then reads 0.
    EXPECT_EQ(player.isFistShare, 1);
    const auto chapters = decoded<GCChapter>(
        *std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.id == ID_GC_CHAPTER; }));
    EXPECT_GT(chapters.openChapterId, 0);
    // The first chapter of each difficulty: normal and hard climb apart.
    ASSERT_EQ(chapters.chapters.size(), 2u);
    EXPECT_EQ(chapters.chapters[0].id, chapters.openChapterId);
    EXPECT_NE(chapters.chapters[0].type, chapters.chapters[1].type);

    // Tutorial steps and settings are kept for the next login.
    CGNoviceBoot guide;
    guide.guideId = 213;
    client.sendRaw(frameOf(guide));
    EXPECT_EQ(decoded<GCNoviceBoot>(client.receive(ID_GC_NOVICE_BOOT)).result, 0);
    // A step of -1 is answered with 1 and is not stored: the later list holds 213 alone.
    guide.guideId = -1;
    client.sendRaw(frameOf(guide));
    EXPECT_EQ(decoded<GCNoviceBoot>(client.receive(ID_GC_NOVICE_BOOT)).result, 1);
    CGGameSet set;
    set.music = 0;
    set.effects = 1;
    set.skillNames = 1;
    // No answer to the settings is awaited. The share and heartbeat answers asked for after them
    // on the same link are, before the second login starts.
    client.sendRaw(frameOf(set));
    client.send(ID_CG_SHARE);
    ASSERT_TRUE(client.receive(ID_GC_SHARE));
    client.send(ID_CG_HEARTBEAT);
    ASSERT_TRUE(client.receive(ID_GC_HEARTBEAT));

    // A later login pushes the same way.
    GameClient again(server->gamePort());
    // gameLogin gives 0 for an account that has a role and 1 for one that still has to create it.
    ASSERT_EQ(gameLogin(again, logIn("rhys")), 0);
    const auto later = untilLineUps(again);
    expectClientOrder(later);
    // The result is dereferenced without a check for the end, so use this only for messages that
    // expectClientOrder has looked for.
    const auto find = [&](PacketID id) {
        return *std::find_if(later.begin(), later.end(), [&](const Frame& f) { return f.id == id; });
    };
    EXPECT_EQ(decoded<GCNoviceBootList>(find(ID_GC_NOVICE_BOOT_LIST)).guideIds,
              (Wire::List<std::int32_t, std::int32_t>{213}));
    EXPECT_EQ(decoded<GCPlayerAttribute>(find(ID_GC_PLAYER_ATTRIBUTE)).isFistShare, 0);
    const auto settings = decoded<GCGameSet>(find(ID_GC_GAME_SET));
    EXPECT_EQ(settings.music, 0);
    EXPECT_EQ(settings.effects, 1);
}

TEST_F(Entry, TheStartingStepsControlMarksTheStepsOfEveryRoleMadeAfterItAndRefusesWhatIsNoStep) {
    const auto createdWithSteps = [&](const std::string& account) {
        GameClient client(server->gamePort());
        // The checks in here are EXPECTs because the lambda returns a value, and a fatal ASSERT
        // needs a function that returns void.
        EXPECT_EQ(gameLogin(client, registerAndLogIn(account)), 1);
        // The body holds the hero, the name and the head asked for. The name is built from the
        // account, so each call makes a role with a name of its own.
        client.send(ID_CG_CREATE_ROLE, Writer().i32(10003).str(account + "r").i32(10003));
        EXPECT_EQ(decoded<GCCreateRole>(client.receive(ID_GC_CREATE_ROLE)).result, 0);
        const auto frames = untilLineUps(client);
        const auto list = std::find_if(frames.begin(), frames.end(),
                                       [](const Frame& f) { return f.id == ID_GC_NOVICE_BOOT_LIST; });
        EXPECT_NE(list, frames.end());
        const auto ids = decoded<GCNoviceBootList>(*list).guideIds;
        return std::vector<std::int32_t>(ids.begin(), ids.end());
    };
    EXPECT_TRUE(createdWithSteps("ansel").empty()) << "a new role starts with no step done";
    // A single wrong word refuses the whole command: "1 x" and "1 0" both begin with a good step,
    // yet the role made next has none.
    for (const char* wrong : {"new-role-guides", "new-role-guides 1 x", "new-role-guides 1 0", "new-role-guides -3"})
        EXPECT_FALSE(runControl(*server, wrong).ok) << wrong;
    EXPECT_TRUE(createdWithSteps("bryce").empty()) << "a refused control changes nothing";
    ASSERT_TRUE(runControl(*server, "new-role-guides 8 1 3").ok);
    // The steps were given as 8 1 3 and come back in ascending order.
    EXPECT_EQ(createdWithSteps("cadel"), (std::vector<std::int32_t>{1, 3, 8}));
}

TEST_F(Entry, AnAccountWithoutARoleReadsTheCatalogueAndItsNewRoleWearsALeadersHeadOrItsHerosOwn) {
    // Heads of the pack: the leader's, free to all, and that of a hero the new role does not start with.
    constexpr std::int32_t kLeaderHead = 100001, kArcanistHead = 100005, kStrikerHead = 100003;
    // Marenn asks for the leader's head and wears it. Tobinn asks for the head of a hero that is
    // not his and gets his own hero's, as does Wylaaa, who asks for none with 0.
    const struct {
        const char* account;
        const char* name;
        std::int32_t hero;
        std::int32_t asked;
        std::int32_t worn;
    } cases[] = {{"maren", "Marenn", 10003, kLeaderHead, kLeaderHead},
                 {"tobin", "Tobinn", 10002, kArcanistHead, kStrikerHead},
                 {"wyla", "Wylaaa", 10002, 0, kStrikerHead}};
    for (const auto& c : cases) {
        GameClient client(server->gamePort());
        ASSERT_EQ(gameLogin(client, registerAndLogIn(c.account)), 1) << c.account;
        // The catalogue has to be the very first frame after the login, so it is taken with a
        // plain receive that does not look for an id.
        const auto open = client.receive();
        ASSERT_TRUE(open);
        ASSERT_EQ(open->id, ID_GC_GAME_OPEN) << c.account;
        // Only these four heroes are required; the catalogue may offer more.
        EXPECT_THAT(decoded<GCGameOpen>(*open).heroIds, ::testing::IsSupersetOf({10001, 10002, 10003, 10004}));
        client.send(ID_CG_CREATE_ROLE, Writer().i32(c.hero).str(c.name).i32(c.asked));
        ASSERT_EQ(decoded<GCCreateRole>(client.receive(ID_GC_CREATE_ROLE)).result, 0) << c.account;
        // The head is read where the account page shows it, in the area list of a new gateway
        // login, while the game link is still open.
        EXPECT_EQ(logIn(c.account).reply["areaList"][0]["headIconId"].asInt(), c.worn) << c.account;
    }
}

}  // namespace
}  // namespace server::testing
