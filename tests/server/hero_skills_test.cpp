// Skill levels on request and a skill's rise: every gate refuses with its prompt and spends nothing, a rise spends
// the row's silver and materials and is kept.
#include <gtest/gtest.h>

#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kAldric = 10001;
constexpr std::int32_t kStrike = 100011;      // level L costs L of Aldric's soul stones and 500 L silver
constexpr std::int32_t kTwinBlades = 20001;   // Aldric's combination skill: five levels that cost nothing
constexpr std::int32_t kCorinsStrike = 100021;  // not Aldric's
constexpr std::int32_t kAldricStone = 300001;

class HeroSkills : public ServerTest {
protected:
    std::int64_t enter(GameClient& client, const std::string& name) {
        EXPECT_EQ(gameLogin(client, registerAndLogIn(name)), 1);
        client.send(ID_CG_CREATE_ROLE, Writer().i32(10001).str(name).i32(10001));
        EXPECT_EQ(decoded<GCCreateRole>(client.receive(ID_GC_CREATE_ROLE)).result, 0);
        EXPECT_TRUE(client.receive(ID_GC_RANK_S_LIST_ARRAY));
        const std::int64_t role = *server->findRole(name);
        answers(client);
        return role;
    }
    static std::vector<Frame> answers(GameClient& client) {
        std::vector<Frame> frames;
        // A second of quiet: a loaded machine can hold a rule's pushes back for some hundred milliseconds.
        while (auto next = client.receive(std::chrono::milliseconds(1000))) frames.push_back(*next);
        return frames;
    }
    static std::int32_t refusalIn(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames)
            if (frame.id == ID_GC_SHOW_MSG) return decoded<GCShowMsg>(frame).showMsgId;
        return 0;
    }
    static std::vector<int> idsOf(const std::vector<Frame>& frames) {
        std::vector<int> ids;
        for (const Frame& frame : frames) ids.push_back(frame.id);
        return ids;
    }
    static std::vector<Frame> upgrade(GameClient& client, std::int32_t hero, std::int32_t skill) {
        CGSkillUpgrade request;
        request.followerId = hero;
        request.skillId = skill;
        client.sendRaw(frameOf(request));
        return answers(client);
    }
    // The hero's level of a skill as the skill list reports it, 0 when it is not listed.
    static int levelOf(GameClient& client, std::int32_t hero, std::int32_t skill) {
        CGSkillList request;
        request.kind = 1;
        request.id = hero;
        client.sendRaw(frameOf(request));
        for (const Frame& frame : answers(client)) {
            if (frame.id != ID_GC_SKILL_LIST) continue;
            for (const auto& entry : decoded<GCSkillList>(frame).skills)
                if (entry.skillId == skill) return entry.level;
        }
        return 0;
    }
};

TEST_F(HeroSkills, TheListNamesTheHerosSkillsAndAnotherHeroHasNone) {
    GameClient client(server->gamePort());
    enter(client, "Tegwen");
    EXPECT_EQ(levelOf(client, kAldric, kStrike), 1);
    EXPECT_EQ(levelOf(client, kAldric, kCorinsStrike), 0);
    EXPECT_EQ(levelOf(client, 10030, kStrike), 0) << "a hero the role does not have";
}

TEST_F(HeroSkills, EachGateRefusesWithItsPromptAndSpendsNothing) {
    GameClient client(server->gamePort());
    const std::int64_t role = enter(client, "Rhodri");
    struct Case {
        const char* name;
        std::int32_t hero, skill, grade, stones, prompt;
    };
    // In turn: the stones granted stay in the bag for the cases after.
    const Case cases[] = {
        {"no soul stone", kAldric, kStrike, 20, 0, Prompt::kSkillNeedsMaterials},
        {"a hero the role lacks", 10030, kStrike, 20, 1, Prompt::kHeroNotOwned},
        {"another hero's skill", kAldric, kCorinsStrike, 20, 0, Prompt::kNoSuchSkill},
        {"the hero below ten times the level", kAldric, kStrike, 9, 0, Prompt::kSkillNeedsHeroLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server->setHero(role, kAldric, c.grade, 0));
        if (c.stones) {
            ASSERT_TRUE(server->grantGoods(role, kAldricStone, c.stones));
        }
        answers(client);
        const auto frames = upgrade(client, c.hero, c.skill);
        EXPECT_EQ(refusalIn(frames), c.prompt);
        for (const Frame& frame : frames) EXPECT_NE(frame.id, ID_GC_SKILL_UPGRADE);
        EXPECT_EQ(levelOf(client, kAldric, kStrike), 1);
    }
}

TEST_F(HeroSkills, ARiseSpendsTheRowsCostIsKeptAndStopsAtSilverAndTheMaximum) {
    GameClient client(server->gamePort());
    const std::int64_t role = enter(client, "Bronwy");
    ASSERT_TRUE(server->setHero(role, kAldric, 100, 0));
    ASSERT_TRUE(server->grantGoods(role, kAldricStone, 100));
    answers(client);

    const auto first = upgrade(client, kAldric, kStrike);
    EXPECT_EQ(refusalIn(first), 0);
    const auto ids = idsOf(first);
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[2], ID_GC_SKILL_UPGRADE) << "what is left, then the answer and the new level";
    EXPECT_EQ(ids[3], ID_GC_SKILL_UPDATE);
    EXPECT_EQ(decoded<GCSkillUpdate>(first[3]).level, 2);
    std::int32_t silver = -1;
    std::int64_t stones = -1;
    for (const Frame& frame : first) {
        if (frame.id == ID_GC_PLAYER_ATTRIBUTE) silver = decoded<GCPlayerAttribute>(frame).silver;
        if (frame.id == ID_GC_PACKAGE)
            for (const auto& stack : decoded<GCPackage>(frame).stacks)
                if (stack.goodsId == kAldricStone) stones = stack.amount;
    }
    EXPECT_EQ(silver, 20000 - 500);
    EXPECT_EQ(stones, 99);
    EXPECT_EQ(levelOf(client, kAldric, kStrike), 2) << "kept";

    // Levels 2 to 8 cost 17,500 more; the ninth rise would need 4,500 of the 2,000 left.
    for (int level = 2; level <= 8; ++level) EXPECT_EQ(refusalIn(upgrade(client, kAldric, kStrike)), 0) << level;
    EXPECT_EQ(refusalIn(upgrade(client, kAldric, kStrike)), Prompt::kNotEnoughSilver);
    EXPECT_EQ(levelOf(client, kAldric, kStrike), 9);

    // The combination skill costs nothing and has five levels.
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(refusalIn(upgrade(client, kAldric, kTwinBlades)), 0) << level;
    EXPECT_EQ(refusalIn(upgrade(client, kAldric, kTwinBlades)), Prompt::kSkillAtTop);
    EXPECT_EQ(levelOf(client, kAldric, kTwinBlades), 5);
}

}  // namespace
}  // namespace server::testing
