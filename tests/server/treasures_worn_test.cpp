// Treasures that heroes wear: put on into a free slot or in place of a worn one, taken off, listed for the hero, the
// bonuses they add in the hero's values, and every refusal with its prompt leaving what is worn as it was.
#include <cmath>

#include "game/protocol/catalogue.h"
#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/lineup.h"
#include "game/protocol/treasure.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kAldric = 10001;
constexpr std::int32_t kCopperRing = 1;     // anyone's; strength +40
constexpr std::int32_t kAldricsSignet = 4;  // Aldric's own; intelligence +160 and 4 % of maximum HP
constexpr std::int32_t kRingOfEmbers = 5;   // another hero's
constexpr std::int32_t kVera = 10022;       // Aldric raised in quality

// A change of treasures that succeeds is answered twice: by its own result, which dress() and
// unload() wait for, and by a GCFollowerList with the hero's new values, which is left for
// values() to take.
class WornTreasures : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("tamsin");
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_EQ(gameLogin(*client, login), 1);
        client->send(ID_CG_CREATE_ROLE, Writer().i32(kAldric).str("Tamsin").i32(kAldric));
        ASSERT_EQ(decoded<GCCreateRole>(client->receive(ID_GC_CREATE_ROLE)).result, 0);
        // The list sent at the role's creation gives Aldric's values without treasures; taking it
        // here leaves the next values() for the first change.
        bare = decoded<GCFollowerList>(client->receive(ID_GC_FOLLOWER_LIST));
        role = *server->findRole("Tamsin");
    }
    // Two calls with one kind give two treasures with ids of their own, which the tests that need
    // a spare ring rely on.
    std::int32_t own(std::int32_t kind) {
        Storage::Transaction db(server->storage());
        db.run("INSERT INTO role_ornaments (role_id, kind, locked) VALUES (?, ?, 0)", role, kind);
        const auto id = static_cast<std::int32_t>(db.lastId());
        db.commit();
        return id;
    }
    // A replaced id of 0 asks for a free slot; another id names the worn treasure that has to make
    // way. The result is 0 or the number of the refusal's prompt.
    GCOrnamentDress dress(std::int32_t hero, std::int32_t id, std::int32_t replaced = 0) {
        CGOrnamentDress request;
        request.followerId = hero;
        request.onlyId = id;
        request.replacedId = replaced;
        client->sendRaw(frameOf(request));
        return decoded<GCOrnamentDress>(client->receive(ID_GC_ORNAMENT_DRESS));
    }
    GCOrnamentUnload unload(std::int32_t hero, std::int32_t id) {
        CGOrnamentUnload request;
        request.followerId = hero;
        request.onlyId = id;
        client->sendRaw(frameOf(request));
        return decoded<GCOrnamentUnload>(client->receive(ID_GC_ORNAMENT_UNLOAD));
    }
    std::vector<std::int32_t> worn(std::int32_t hero = kAldric) {
        CGOrnamentSearchRetinue request;
        request.followerId = hero;
        client->sendRaw(frameOf(request));
        const auto list = decoded<GCOrnamentSearchRetinue>(client->receive(ID_GC_ORNAMENT_SEARCH_RETINUE));
        std::vector<std::int32_t> ids;
        for (const auto& treasure : list.ornaments) ids.push_back(treasure.ornamentOnlyId);
        return ids;
    }
    GCFollowerList values() { return decoded<GCFollowerList>(client->receive(ID_GC_FOLLOWER_LIST)); }

    std::unique_ptr<GameClient> client;
    GCFollowerList bare;
    std::int64_t role = 0;
};

TEST_F(WornTreasures, PutOnReplaceAndTakeOffChangeTheHerosBonusesAndItsList) {
    const std::int32_t ring = own(kCopperRing), signet = own(kAldricsSignet);
    const auto on = dress(kAldric, ring);
    EXPECT_EQ(on.result, 0);
    EXPECT_EQ(on.takenOffId, 0);
    auto after = values();
    EXPECT_EQ(after.followerId, kAldric);
    EXPECT_EQ(after.ornamentStrength, 40);
    EXPECT_EQ(after.strength, bare.strength) << "the base stays; the bonus travels beside it";
    // Each point of strength counts twice in the power, so 40 points add 80.
    EXPECT_EQ(after.zhanDouLi, bare.zhanDouLi + 2 * 40) << "power counts what the treasure adds";
    EXPECT_EQ(worn(), std::vector<std::int32_t>{ring});

    const auto swapped = dress(kAldric, signet, ring);
    EXPECT_EQ(swapped.result, 0);
    EXPECT_EQ(swapped.takenOffId, ring);
    after = values();
    EXPECT_EQ(after.ornamentStrength, 0);
    EXPECT_EQ(after.ornamentIntelligence, 160);
    // The share of HP is rounded up: 4 % of 1009 would be 40.36 and give 41.
    EXPECT_EQ(after.ornamentHp, static_cast<std::int32_t>(std::ceil(0.04 * bare.maxHp)));
    // HP counts in the power by whole tens of the total, so the tens before are subtracted from
    // the tens after instead of dividing the bonus alone. With 1009 HP and a bonus of 41 that is
    // 105 - 100 = 5, while 41 / 10 would give 4. The 160 points of intelligence add 320.
    EXPECT_EQ(after.zhanDouLi,
              bare.zhanDouLi + 2 * 160 + (bare.maxHp + after.ornamentHp) / 10 - bare.maxHp / 10);
    EXPECT_EQ(worn(), std::vector<std::int32_t>{signet});

    // The ring left its slot in the swap above, so this is refused, and the refusal leaves the
    // signet on for the next line to take off.
    EXPECT_EQ(unload(kAldric, ring).result, Prompt::kTreasureNotWorn) << "the ring went back to the store";
    EXPECT_EQ(unload(kAldric, signet).result, 0);
    after = values();
    EXPECT_EQ(after.ornamentIntelligence, 0);
    EXPECT_EQ(after.ornamentHp, 0);
    EXPECT_EQ(after.zhanDouLi, bare.zhanDouLi);
    EXPECT_TRUE(worn().empty());
}

// The ratings and speeds follow from the grade's attributes with the treasures' bonuses, the star and the quality, and
// reach the hero's values, its entry of the leader's list and its place in the line-ups alike. Aldric is of quality 1
// with agility and intelligence growths of 9; his grade rows give agility 10, 14, 19 and intelligence 9, 13, 18 at
// grades 1, 5, 10, and each star adds 9 to both.
TEST_F(WornTreasures, RatingsAndSpeedsFollowTheGradeStarQualityAndWornTreasures) {
    // Attributes are the grade row plus 9 per star: grade 5 with two stars has agility 14 + 18 =
    // 32 and intelligence 13 + 18 = 31. The hit is half the intelligence, rounded down, plus 10,
    // so 31 gives 25; the signet lifts intelligence from 9 to 169 and the hit from 14 to 94, and
    // leaves the other four figures alone.
    struct Case {
        int grade, star;
        bool signet;  // intelligence +160
        std::int32_t crt, dodge, hit, attackSpeed, moveSpeed;
    };
    const Case cases[] = {
        {1, 0, false, 5, 2, 14, 0, 120},
        {5, 2, false, 26, 18, 25, 76, 124},    // agility 32, intelligence 31
        {10, 7, false, 76, 55, 50, 221, 134},  // agility 82, intelligence 81
        {1, 0, true, 5, 2, 94, 0, 120},
    };
    const std::int32_t signet = own(kAldricsSignet);
    // What the hero wears carries over from one case to the next, so a request goes out only where
    // the case differs from the one before.
    bool wearing = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grade " << c.grade << " star " << c.star << " signet " << c.signet);
        ASSERT_TRUE(server->setHero(role, kAldric, c.grade, c.star));
        // This list follows from setHero and is taken before the signet goes on, which is why its
        // speeds are compared only in the cases without the signet.
        const auto lead = decoded<GCFollowerListForLead>(client->receive(ID_GC_FOLLOWER_LIST_FOR_LEAD));
        if (c.signet != wearing) {
            ASSERT_EQ(c.signet ? dress(kAldric, signet).result : unload(kAldric, signet).result, 0);
            wearing = c.signet;
        }
        CGFollowerList ask;
        ask.ids.push_back(kAldric);
        client->sendRaw(frameOf(ask));
        const GCFollowerList hero = values();
        EXPECT_EQ(hero.crt, c.crt);
        EXPECT_EQ(hero.dodge, c.dodge);
        EXPECT_EQ(hero.hit, c.hit);
        EXPECT_EQ(hero.attackSpeed, c.attackSpeed);
        EXPECT_EQ(hero.moveSpeed, c.moveSpeed);
        ASSERT_EQ(lead.entries.size(), 1u);
        if (!c.signet) {
            EXPECT_EQ(lead.entries[0].attackSpeed, c.attackSpeed);
            EXPECT_EQ(lead.entries[0].moveSpeed, c.moveSpeed);
        }
        client->send(ID_CG_RANK_S_LIST);
        const auto teams = decoded<GCRankSListArray>(client->receive(ID_GC_RANK_S_LIST_ARRAY));
        const TeamMember* found = nullptr;
        for (const auto& team : teams.teams)
            for (const auto& member : team.members)
                if (member.followerId == kAldric) found = &member;
        // A null pointer has to stop the test here, before it is followed on the next line.
        ASSERT_NE(found, nullptr);
        const TeamMember& member = *found;
        EXPECT_EQ(member.crt, c.crt);
        EXPECT_EQ(member.dodge, c.dodge);
        EXPECT_EQ(member.hit, c.hit);
        EXPECT_EQ(member.attackSpeed, c.attackSpeed);
        EXPECT_EQ(member.moveSpeed, c.moveSpeed);
    }
    // The attack speed stops at 1000, which halves a skill's cooldown.
    ASSERT_TRUE(server->setHero(role, kAldric, 200, 7));
    // The list that follows setHero is enough here; at(0) throws on an empty one, which fails the
    // test.
    EXPECT_EQ(decoded<GCFollowerListForLead>(client->receive(ID_GC_FOLLOWER_LIST_FOR_LEAD)).entries.at(0).attackSpeed,
              1000);
}

TEST_F(WornTreasures, EachRefusalNamesItsPromptAndPutsNothingOn) {
    // Ring and other are of one kind but two treasures: the first gets worn, the second stays free
    // for the refusals that must not come from its being worn.
    const std::int32_t ring = own(kCopperRing), embers = own(kRingOfEmbers), other = own(kCopperRing);
    ASSERT_EQ(dress(kAldric, ring).result, 0);
    values();
    struct Case {
        std::int32_t hero, id, replaced, prompt;
    };
    // Each case has one thing wrong. In the last, other is free and fits Aldric, but embers, named
    // as the one to make way, is in the store and not on him.
    for (const Case& c :
         {Case{kAldric, embers, 0, Prompt::kTreasureNotForHero}, Case{kAldric, ring, 0, Prompt::kTreasureWornAlready},
          Case{kAldric, 999'999, 0, Prompt::kNoSuchTreasure}, Case{10094, other, 0, Prompt::kHeroNotOwned},
          Case{kAldric, other, embers, Prompt::kTreasureNotWorn}}) {
        EXPECT_EQ(dress(c.hero, c.id, c.replaced).result, c.prompt) << c.id;
    }
    EXPECT_EQ(worn(), std::vector<std::int32_t>{ring});
}

TEST_F(WornTreasures, AHeroWearsSixAtMostAndASeventhIsRefused) {
    // Six treasures of one kind go on, so the limit is on the count and a kind may repeat.
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(dress(kAldric, own(kCopperRing)).result, 0) << k;
        values();
    }
    EXPECT_EQ(dress(kAldric, own(kCopperRing)).result, Prompt::kTreasureSlotsFull);
    EXPECT_EQ(worn().size(), 6u);
}

TEST_F(WornTreasures, TheNextEntrysStoreLeavesOutWhatIsWornAndAQualityUpKeepsIt) {
    const std::int32_t ring = own(kCopperRing), spare = own(kCopperRing);
    ASSERT_EQ(dress(kAldric, ring).result, 0);
    values();

    client = std::make_unique<GameClient>(gamePort());
    // The role exists by now, so this login gives 0 where the one in SetUp gave 1.
    ASSERT_EQ(gameLogin(*client, logIn("tamsin")), 0);
    const auto store = decoded<GCAllOrnamentInfo>(client->receive(ID_GC_ALL_ORNAMENT_INFO));
    std::vector<std::int32_t> stored;
    for (const auto& treasure : store.ornaments) stored.push_back(treasure.ornamentOnlyId);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ring), 0) << "the worn ring is the hero's, not the store's";
    EXPECT_EQ(std::count(stored.begin(), stored.end(), spare), 1);
    EXPECT_EQ(worn(), std::vector<std::int32_t>{ring});
    CGFollowerListForLead asked;
    asked.followerIds.push_back(kAldric);
    client->sendRaw(frameOf(asked));
    const auto lead = decoded<GCFollowerListForLead>(client->receive(ID_GC_FOLLOWER_LIST_FOR_LEAD));
    ASSERT_EQ(lead.entries.size(), 1u);
    EXPECT_EQ(lead.entries[0].ornamentStrength, 40);

    {
        // Written to storage directly and committed before the raise is asked for, in a scope of
        // its own so that the transaction has ended by then.
        Storage::Transaction db(server->storage());
        db.run("UPDATE role_heroes SET grade = 10, star = 1 WHERE role_id = ? AND hero_id = ?", role, kAldric);
        db.commit();
    }
    CGReincarnation raise;
    raise.followerId = kAldric;
    client->sendRaw(frameOf(raise));
    ASSERT_EQ(decoded<GCReincarnation>(client->receive(ID_GC_REINCARNATION)).newFollowerId, kVera);
    // The ring keeps its id and passes from hero 10001 to hero 10022, so the old hero's list has
    // to end up empty.
    EXPECT_EQ(worn(kVera), std::vector<std::int32_t>{ring}) << "the new hero wears what the old one wore";
    EXPECT_TRUE(worn(kAldric).empty());
}

}  // namespace
}  // namespace server::testing
