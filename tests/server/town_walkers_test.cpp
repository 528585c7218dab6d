#include <set>

#include <gmock/gmock.h>

#include "game/protocol/catalogue.h"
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

}  // namespace
}  // namespace server::testing
