/*
 * Checks how heroes rise on experience potions, both for a whole line-up that draws on the bag and
 * for one hero with the potions named in the request. Each test enters a role at a chosen player
 * level, sends a request, gathers the frames until the connection falls quiet, and then searches
 * that batch for the bag, the risen heroes or a refusal. The player's level caps a hero's grade,
 * and experience beyond the cap stays with the hero. Each step's pushes must be drained before the
 * next request, or they would pass for its answer.
 */
#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kSmallPotion = 330001;  // 500 experience
constexpr std::int32_t kPotion = 330002;       // 2000 experience

// Keeps no client or role of its own. The search helpers work on a finished batch of frames, so
// one answer can be looked through for several things.
class HeroGrowth : public ServerTest {
protected:
    // A new role whose player level is 1 + `levels`, with more potions; the bag as the pushes after the grants
    // tell it.
    std::map<std::int32_t, std::int64_t> enter(GameClient& client, const std::string& name, int levels,
                                               std::vector<std::pair<std::int32_t, std::int64_t>> potions) {
        createRole(client, registerAndLogIn(name), name);
        // The checks here are EXPECT and not ASSERT because GoogleTest's fatal assertions only
        // compile in functions that return void.
        EXPECT_TRUE(client.receive(ID_GC_RANK_S_LIST_ARRAY));
        const std::int64_t role = *server->findRole(name);
        EXPECT_TRUE(server->grantLevels(role, levels));
        EXPECT_TRUE(client.receive(ID_GC_PACKAGE));
        for (const auto& [goods, count] : potions) EXPECT_TRUE(server->grantGoods(role, goods, count));
        // The result includes the starting kit, so tests compare with it and not with the amounts
        // they granted.
        return bagOf(answers(client));
    }

    // The frames up to the quiet after a request: the bag, the hero pushes, or a refusal.
    static std::vector<Frame> answers(GameClient& client) {
        // The loop ends only when a full second brings nothing, so every call costs at least that
        // long.
        std::vector<Frame> frames;
        // A second of quiet: a loaded machine can hold a rule's pushes back for some hundred milliseconds.
        while (auto next = client.receive(std::chrono::milliseconds(1000))) frames.push_back(*next);
        return frames;
    }

    static std::map<std::int32_t, std::int64_t> bagOf(const std::vector<Frame>& frames) {
        // Later pushes overwrite earlier ones, so the newest amount wins. Entries are never
        // removed: goods that a later push leaves out keep the amount an earlier one gave. Without
        // any bag push the map is empty.
        std::map<std::int32_t, std::int64_t> bag;
        for (const Frame& frame : frames) {
            if (frame.id != ID_GC_PACKAGE) continue;
            for (const auto& stack : decoded<GCPackage>(frame).stacks) bag[stack.goodsId] = stack.amount;
        }
        return bag;
    }

    static std::vector<GCFollowerList> heroesIn(const std::vector<Frame>& frames) {
        // Repeated pushes for one hero are kept, so the size counts pushes and not heroes.
        std::vector<GCFollowerList> heroes;
        for (const Frame& frame : frames)
            if (frame.id == ID_GC_FOLLOWER_LIST) heroes.push_back(decoded<GCFollowerList>(frame));
        return heroes;
    }

    // The first message in the batch, or 0 when nothing was refused.
    static std::int32_t refusalIn(const std::vector<Frame>& frames) {
        for (const Frame& frame : frames)
            if (frame.id == ID_GC_SHOW_MSG) return decoded<GCShowMsg>(frame).showMsgId;
        return 0;
    }
};

TEST_F(HeroGrowth, ALineUpSharesTheBagsPotionsAndNoHeroPassesThePlayersLevel) {
    GameClient client(server->gamePort());
    const auto before = enter(client, "Gwilym", 2, {{kPotion, 6}, {kSmallPotion, 4}});
    ASSERT_GE(before.at(kSmallPotion), 4);
    CGRoleUpgradeAll request;
    // 10001 stands twice and 10099 is no hero of the role; neither may spoil the request for the
    // others.
    request.characterIds = {10001, 10002, 10003, 10004, 10001, 10099};
    client.sendRaw(frameOf(request));
    const auto frames = answers(client);
    const auto heroes = heroesIn(frames);
    // One push for each hero that rose, each once though listed twice; the unknown hero is passed over.
    ASSERT_EQ(heroes.size(), 4u);
    std::set<std::int32_t> ids;
    for (const auto& hero : heroes) {
        ids.insert(hero.followerId);
        EXPECT_GT(hero.grade, 1) << hero.followerId;
        EXPECT_LE(hero.grade, 3) << "the player's level";
    }
    // Four pushes and four different ids together show that no hero was pushed twice.
    EXPECT_EQ(ids, (std::set<std::int32_t>{10001, 10002, 10003, 10004}));
    const auto bag = bagOf(frames);
    // Goods used up may be absent from the map, and at() throws on a missing key, so absence is
    // read as 0.
    const auto left = [&](std::int32_t goods) { return bag.count(goods) ? bag.at(goods) : 0; };
    EXPECT_EQ(left(kSmallPotion), 0) << "the smaller potions go first";
    EXPECT_LE(left(kPotion), before.at(kPotion));

    // Everyone at the cap: nothing is spent, and the request is refused.
    client.sendRaw(frameOf(request));
    const auto again = answers(client);
    EXPECT_EQ(refusalIn(again), Prompt::kLevelUpRefused);
    EXPECT_TRUE(heroesIn(again).empty());
}

TEST_F(HeroGrowth, AHeroHeldBackByTheCapRisesOnItsOwnExperienceAndLeavesThePotionsToTheNext) {
    GameClient client(server->gamePort());
    // The player is at level 2, which is the cap that holds the first hero back.
    enter(client, "Tegwen", 1, {{kPotion, 1}, {kSmallPotion, 1}});
    CGRoleUpgrade one;
    one.followerId = 10002;
    one.targetGrade = 2;
    one.items = "330002*1,";  // 2000 experience: grade 2 takes 100 of it, the player's level keeps the rest
    client.sendRaw(frameOf(one));
    const auto first = heroesIn(answers(client));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first[0].grade, 2);
    // 2000 - 100 = 1900 waits on the hero until the cap moves.
    ASSERT_EQ(first[0].nowExp, 1900);
    ASSERT_TRUE(server->grantLevels(*server->findRole("Tegwen"), 1));  // the player reaches level 3
    // Drops the pushes of the level grant, so that the next batch belongs to the line-up alone.
    answers(client);

    CGRoleUpgradeAll all;
    // The order matters: 10002 comes first and could take the small potion that 10001 needs, but
    // must rise on its 1900 instead.
    all.characterIds = {10002, 10001};
    client.sendRaw(frameOf(all));
    const auto frames = answers(client);
    std::map<std::int32_t, std::int32_t> grades;
    for (const auto& hero : heroesIn(frames)) grades[hero.followerId] = hero.grade;
    EXPECT_EQ(grades, (std::map<std::int32_t, std::int32_t>{{10002, 3}, {10001, 3}}))
        << "the first needs none of the bag; the small potion raises the second";
    const auto bag = bagOf(frames);
    EXPECT_EQ(bag.count(kSmallPotion) ? bag.at(kSmallPotion) : 0, 0);
}

TEST_F(HeroGrowth, OneHerosPotionsAreParsedStrictlyAndItStopsAtTheGradeAsked) {
    GameClient client(server->gamePort());
    // The player is at level 11, so the cap cannot be why a target of 5 is refused.
    const auto before = enter(client, "Eirlys", 10, {{kPotion, 3}, {kSmallPotion, 2}});
    struct Refused {
        const char* items;
        std::int16_t target;
    };
    // The accepted form is goods*count with a comma after every entry. The rows break it or its
    // limits one at a time: a zero count, no closing comma, a letter in the id, the same potion
    // twice, more than the bag holds, goods 900001, nothing at all, a target no higher than the
    // present grade, and a negative count.
    for (const Refused& c : {Refused{"330001*0,", 5}, Refused{"330001*1", 5}, Refused{"33x001*1,", 5},
                             Refused{"330001*1,330001*1,", 5}, Refused{"330002*99,", 5}, Refused{"900001*1,", 5},
                             Refused{"", 5}, Refused{"330001*1,", 1}, Refused{"330001*-1,", 5}}) {
        CGRoleUpgrade request;
        request.followerId = 10002;
        request.targetGrade = c.target;
        request.items = c.items;
        client.sendRaw(frameOf(request));
        const auto frames = answers(client);
        EXPECT_EQ(refusalIn(frames), Prompt::kLevelUpRefused) << c.items;
        EXPECT_TRUE(heroesIn(frames).empty()) << c.items;
    }
    CGRoleUpgrade request;
    request.followerId = 10002;
    request.targetGrade = 2;
    request.items = "330002*3,330001*2,";  // 7000 experience
    client.sendRaw(frameOf(request));
    const auto frames = answers(client);
    const auto heroes = heroesIn(frames);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].followerId, 10002);
    EXPECT_EQ(heroes[0].grade, 2) << "7000 experience reaches further, but 2 was asked";
    const auto bag = bagOf(frames);
    const auto left = [&](std::int32_t goods) { return bag.count(goods) ? bag.at(goods) : 0; };
    // The refusals before spent nothing, so `before` still holds. All five named potions go
    // although grade 2 needs far less than 7000: the grade asked limits the rise, not the
    // spending.
    EXPECT_EQ(left(kPotion), before.at(kPotion) - 3) << "what was named is spent";
    EXPECT_EQ(left(kSmallPotion), before.at(kSmallPotion) - 2);
}

}  // namespace
}  // namespace server::testing
