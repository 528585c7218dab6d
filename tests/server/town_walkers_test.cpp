#include <set>
#include <string>

#include <gmock/gmock.h>

#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

class TownWalkers : public ServerTest {
protected:
    // A new role on server `area`, logged in on its own link.
    std::unique_ptr<GameClient> enter(const std::string& account, const std::string& role, std::int32_t area = 1) {
        const GatewayLogin login = registerAndLogIn(account);
        auto client = std::make_unique<GameClient>(server->gamePort());
        EXPECT_EQ(gameLogin(*client, login, area), 1);
        client->send(ID_CG_CREATE_ROLE, Writer().i32(10002).str(role).i32(10002));
        EXPECT_EQ(decoded<GCCreateRole>(client->receive(ID_GC_CREATE_ROLE)).result, 0);
        return client;
    }
};

TEST_F(TownWalkers, TheTownShowsThePlayersOfTheServerWithThePlayersOwnRoleFirst) {
    auto first = enter("ansel", "Anselm");
    auto second = enter("brida", "Bridan");
    auto elsewhere = enter("corvin", "Corvin", 2);
    first->send(ID_CG_PLAYER_ARENA_MAIN_WALK);
    const auto walk = decoded<GCPlayerArenaMainWalk>(first->receive(ID_GC_PLAYER_ARENA_MAIN_WALK));
    EXPECT_GT(walk.interval, 0);
    ASSERT_GE(walk.walkers.size(), 2u);
    EXPECT_EQ(walk.walkers[0].name, "Anselm");
    EXPECT_EQ(walk.walkers[1].name, "Bridan");
    for (const auto& walker : walk.walkers) {
        EXPECT_NE(walker.name, "Corvin") << "a role of another server does not walk here";
        EXPECT_GE(walker.level, 1) << "a level";
        EXPECT_GT(walker.headId, 0) << "a head";
    }
    EXPECT_EQ(walk.walkers.size(), 8u) << "townsfolk make up a crowd on a young server";
    std::set<std::int32_t> ids;
    for (const auto& walker : walk.walkers) ids.insert(walker.roleId);
    EXPECT_EQ(ids.size(), walk.walkers.size()) << "each walks once";
}

// A player may take the name of a townsperson: then only the player walks under it, and another of the townsfolk
// makes up the crowd.
TEST_F(TownWalkers, ATownspersonWhoseNameAPlayerTookStaysHome) {
    auto player = enter("tamsin", "Tamsin");
    player->send(ID_CG_PLAYER_ARENA_MAIN_WALK);
    const auto walk = decoded<GCPlayerArenaMainWalk>(player->receive(ID_GC_PLAYER_ARENA_MAIN_WALK));
    ASSERT_FALSE(walk.walkers.empty());
    EXPECT_EQ(walk.walkers[0].name, "Tamsin");
    std::multiset<std::string> names;
    for (const auto& walker : walk.walkers) names.insert(walker.name);
    EXPECT_EQ(names.count("Tamsin"), 1u) << "one Tamsin walks the town, the player";
    EXPECT_EQ(walk.walkers.size(), 8u) << "the crowd is as large";
}

// A tap on any figure of the town asks for its card: the townsfolk have theirs, with the face and level they walk
// with and the hero whose head they wear; an id beside theirs is nobody.
TEST_F(TownWalkers, TheTownsfolkHaveCardsAsTheyWalk) {
    auto player = enter("ansel", "Anselm");
    player->send(ID_CG_PLAYER_ARENA_MAIN_WALK);
    const auto walk = decoded<GCPlayerArenaMainWalk>(player->receive(ID_GC_PLAYER_ARENA_MAIN_WALK));
    ASSERT_GE(walk.walkers.size(), 3u);
    for (std::size_t i = 1; i < walk.walkers.size(); ++i) {
        const auto& walker = walk.walkers[i];
        CGPlayerMessage asked;
        asked.characterId = walker.roleId;
        player->sendRaw(frameOf(asked));
        const auto card = decoded<GCPlayerMessage>(player->receive(ID_GC_PLAYER_MESSAGE));
        EXPECT_EQ(card.name, walker.name);
        EXPECT_EQ(card.grade, walker.level) << walker.name;
        EXPECT_EQ(card.headId, walker.headId) << walker.name;
        ASSERT_EQ(card.heroes.size(), 1u) << walker.name;
        EXPECT_EQ(card.followerNum, 1);
        EXPECT_GT(card.power, 0);
    }
    CGPlayerMessage nobody;
    nobody.characterId = walk.walkers.back().roleId + 100;
    player->sendRaw(frameOf(nobody));
    EXPECT_EQ(decoded<GCShowMsg>(player->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kLegionNoSuchPlayer);
}

}  // namespace
}  // namespace server::testing
