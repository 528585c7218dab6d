// The server's quality-up rule: the grade and star of the rule are checked, and the new hero takes the old one's
// grade, stars and line-up places while the old one leaves the roster.
#include "game/protocol/catalogue.h"
#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/lineup.h"
#include "game/protocol/system.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kAldric = 10001, kVera = 10022;  // grade 10 and one star make Aldric into Vera

class QualityUpRules : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("quin");
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, "Quinta"));
        role = *server->findRole("Quinta");
    }
    void setHero(std::int32_t hero, int grade, int star) {
        Storage::Transaction db(server->storage());
        db.run("INSERT OR IGNORE INTO role_heroes (role_id, hero_id, grade, exp, star) VALUES (?, ?, 1, 0, 0)", role,
               hero);
        db.run("UPDATE role_heroes SET grade = ?, star = ? WHERE role_id = ? AND hero_id = ?", grade, star, role, hero);
        db.run("INSERT OR REPLACE INTO role_teams (role_id, team_id, slot, hero_id) VALUES (?, 1, 4, ?)", role, hero);
        db.commit();
    }
    void raise(std::int32_t hero) {
        CGReincarnation request;
        request.followerId = hero;
        client->sendRaw(frameOf(request));
    }
    std::int32_t refusal() { return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId; }

    std::unique_ptr<GameClient> client;
    std::int64_t role = 0;
};

TEST_F(QualityUpRules, TheRuleGatesTheChangeAndTheNewHeroKeepsGradeStarsAndPlace) {
    setHero(kAldric, 10, 0);
    raise(kAldric);
    EXPECT_EQ(refusal(), Prompt::kQualityUpNeeds) << "one star short";
    raise(kVera);
    EXPECT_EQ(refusal(), Prompt::kHeroNotOwned);

    setHero(kAldric, 10, 1);
    raise(kAldric);
    const auto answer = decoded<GCReincarnation>(client->receive(ID_GC_REINCARNATION));
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.oldFollowerId, kAldric);
    EXPECT_EQ(answer.newFollowerId, kVera);
    const auto values = decoded<GCFollowerListForLead>(client->receive(ID_GC_FOLLOWER_LIST_FOR_LEAD));
    ASSERT_EQ(values.entries.size(), 1u);
    EXPECT_EQ(values.entries[0].followerId, kVera);
    EXPECT_EQ(values.entries[0].grade, 10);
    EXPECT_EQ(values.entries[0].starLevel, 1);
    // Each line-up that held the old hero comes as one line-up push, holding the new one.
    const auto team = decoded<GCRankSList>(client->receive(ID_GC_RANK_S_LIST));
    bool placed = false;
    for (const auto& member : team.team.members) placed = placed || member.followerId == kVera;
    EXPECT_TRUE(placed) << "the line-up holds the new hero";

    raise(kAldric);
    EXPECT_EQ(refusal(), Prompt::kHeroNotOwned) << "the old hero is gone";
}

}  // namespace
}  // namespace server::testing
