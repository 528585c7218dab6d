/*
 * Checks how a legion gains and spends its means: members devote silver or seals, give soul stones
 * to each other's requests, and a president pays for the next level. Requests go through real
 * client links, while memberships, purses and some balances are written straight into the server's
 * storage to reach a state quickly. Results are then compared both in the answer and in storage.
 * The server's own legions must exist before a player is put into one, so the setup asks for the
 * directory first. Daily limits are crossed by moving the server's clock.
 */
#include <gmock/gmock.h>

#include "game/protocol/bag.h"
#include "game/protocol/legion_board.h"
#include "server/core/roles.h"
#include "server/rules/legion.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// The goods that devotion accepts; a soul stone offered in its place is refused by kind.
constexpr std::int32_t kSeal = 2001;
constexpr std::int32_t kStartingStone = 300005;  // every newcomer holds three
// The server's own legions, in the order they were made.
constexpr std::int64_t kMoorwardens = 1, kLanternGuard = 2, kRiverhold = 5;
// Two devotion steps of 10,000, so one devotion of 20,000 empties the purse and 30,000 is too
// much.
constexpr std::int32_t kStartingSilver = 20'000;

class LegionFundsRules : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The assertion leaves SetUp when the role was not created, so the findRole result below
        // is dereferenced only after a creation that raised no fatal failure.
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, registerAndLogIn("aldo"), "Aldous", 10001));
        role = *server->findRole("Aldous");
        // The directory brings the server's own legions.
        ask<GCRetrievalLegion>(CGRetrievalLegion{});
    }
    template <class... Values>
    void run(const std::string& sql, Values... values) {
        // The change is committed before the helper returns, so the next request sent to the
        // server works on it. The values fill the question marks in the order given.
        Storage::Transaction db(server->storage());
        db.run(sql, values...);
        db.commit();
    }
    // Puts a role into a legion without an application. The old membership is deleted first, so
    // calling it again moves the role instead of adding a second row. A who of 0 means the player;
    // the negative ids of the server's own kind pass through unchanged.
    void join(std::int64_t legion, std::int32_t post, std::int64_t who = 0) {
        run("DELETE FROM legion_members WHERE role = ?", who ? who : role);
        run("INSERT INTO legion_members (role, legion_id, post, fight_score, activity_score, seen_ms, joined_ms)"
            " VALUES (?, ?, ?, 0, 0, 0, 0)",
            who ? who : role, legion, post);
    }
    // A legion of the player's own at a level with a purse, the player at a post in it.
    std::int64_t found(std::int32_t grade, std::int64_t gold, std::int32_t prosperity, std::int32_t post) {
        // The row goes straight into the table, so neither the founding price nor the level needed
        // to found applies, and any grade, purse and prosperity can be set up.
        run("INSERT INTO legions (name, notice, flag, grade, gold, prosperity, fight_score, activity_score, created_ms)"
            " VALUES ('Hearth', '', 302, ?, ?, ?, 0, 0, 0)",
            grade, gold, prosperity);
        Storage::Transaction db(server->storage());
        // The new id is read back by name, so just one Hearth may exist at a time. A test that
        // founds several must delete the earlier one first.
        const std::int64_t id = *db.integer("SELECT id FROM legions WHERE name = 'Hearth'");
        db.commit();
        join(id, post);
        return id;
    }
    // Gold is 64 bits wide because a purse may pass 2^31, as the 3,000,000,000 in the upgrade test
    // does; the other figures are narrowed to 32 bits.
    struct Purse {
        std::int32_t grade = 0;
        std::int64_t gold = 0;
        std::int32_t prosperity = 0, fight = 0, activity = 0;
    };
    // Reads the stored row and not what a client was told, so it can confirm an answer
    // independently. An unknown id gives a Purse of zeros.
    Purse legion(std::int64_t id) {
        Storage::Transaction db(server->storage());
        auto row = db.prepare("SELECT grade, gold, prosperity, fight_score, activity_score FROM legions WHERE id = ?");
        row.bindAll(id);
        if (!row.step()) return {};
        return {static_cast<std::int32_t>(row.integer(0)), row.integer(1), static_cast<std::int32_t>(row.integer(2)),
                static_cast<std::int32_t>(row.integer(3)), static_cast<std::int32_t>(row.integer(4))};
    }
    // Counts goods in storage, for the player when who is 0. Tests compare counts before and
    // after, since a newcomer already holds some stones.
    std::int64_t held(std::int32_t goods, std::int64_t who = 0) {
        Storage::Transaction db(server->storage());
        return Roles::goods(db, who ? who : role, goods);
    }
    std::int64_t silver(std::int64_t who = 0) {
        Storage::Transaction db(server->storage());
        return Roles::value(db, who ? who : role, Value::kSilver);
    }
    // One request and its one expected answer, matched by the answer's own id. It suits requests
    // that report a refusal in that same answer's result. Without a link it speaks for the player;
    // pass one to speak for somebody else.
    template <class Answer, class Request>
    Answer ask(const Request& request, GameClient* link = nullptr) {
        GameClient& c = link ? *link : *client;
        c.sendRaw(frameOf(request));
        return decoded<Answer>(c.receive(Answer::kId));
    }
    // The request's gold field carries the silver paid. In the answer, gold is the legion's purse
    // and myGold is what this member has devoted in total.
    GCDevoteLegion devote(std::int32_t silverAmount, std::int32_t goods, std::int32_t count) {
        CGDevoteLegion request;
        request.gold = silverAmount;
        request.goodsId = goods;
        request.goodsCount = count;
        return ask<GCDevoteLegion>(request);
    }
    GCDevoteLegionRanking contribution() { return ask<GCDevoteLegionRanking>(CGDevoteLegionRanking{}); }
    GCDonattonLegionList requests(GameClient* link = nullptr) {
        return ask<GCDonattonLegionList>(CGDonattonLegionList{}, link);
    }
    // Names a request by its asker, not by goods, which works because a member has one open
    // request at a time. It returns the result only; the test that also needs the silver paid
    // sends the message itself.
    std::int32_t give(std::int32_t asker, GameClient* link = nullptr) {
        CGDonattonLegion request;
        request.characterId = asker;
        return ask<GCDonattonLegion>(request, link).result;
    }
    std::int32_t issue(std::int32_t goods, GameClient* link = nullptr) {
        CGIssuedDonattonLegion request;
        request.goodsId = goods;
        return ask<GCIssuedDonattonLegion>(request, link).result;
    }
    GCUpgradeLegion upgrade() { return ask<GCUpgradeLegion>(CGUpgradeLegion{}); }
    // A second player on a link of its own.
    std::unique_ptr<GameClient> second(const std::string& account, const std::string& name, std::int64_t& id) {
        // The caller must keep the returned link to speak as this player or to read what the
        // server sends them. The role's id comes back through the reference.
        auto link = std::make_unique<GameClient>(gamePort());
        createRole(*link, registerAndLogIn(account), name, 10002);
        id = *server->findRole(name);
        return link;
    }

    std::unique_ptr<GameClient> client;
    std::int64_t role = 0;
};

TEST_F(LegionFundsRules, OutsideEveryLegionEachRequestIsRefusedOrAnsweredEmpty) {
    // The amount is a valid step that the player could pay, so the missing legion alone refuses
    // it. Actions get a prompt, while the two lists below come back empty.
    EXPECT_EQ(devote(10'000, 0, 0).result, Prompt::kNoLegion);
    EXPECT_EQ(issue(kStartingStone), Prompt::kNoLegion);
    EXPECT_EQ(give(-203), Prompt::kNoLegion);
    EXPECT_EQ(upgrade().result, Prompt::kNoLegion);
    EXPECT_TRUE(contribution().entries.empty());
    EXPECT_TRUE(requests().requests.empty());
    EXPECT_EQ(silver(), kStartingSilver);
}

TEST_F(LegionFundsRules, SilverIsDevotedInStepsOfTenThousandWithinTheSilverHeldAndTheDaysLimit) {
    join(kRiverhold, Legions::kMember);
    struct Case {
        std::int32_t silver, goods, count, prompt;
    };
    // The last row shows the order of the checks: 200,000 is over both the silver held and the
    // day's limit, and the limit is what gets reported. The 30,000 row stays under the limit, so
    // it reaches the check on silver held.
    const Case refused[] = {
        {5'000, 0, 0, Prompt::kDevoteSteps},         // below a step
        {15'000, 0, 0, Prompt::kDevoteSteps},        // not a whole number of steps
        {-10'000, 0, 0, Prompt::kDevoteSteps},       // a negative amount gives nothing back
        {10'000, kSeal, 1, Prompt::kDevoteSteps},    // silver and seals at once
        {0, 0, 0, Prompt::kDevoteSteps},             // nothing
        {30'000, 0, 0, Prompt::kNotEnoughSilver},    // more than the 20,000 held
        {200'000, 0, 0, Prompt::kDevoteSilverDaily}  // more than a day allows
    };
    for (const Case& c : refused) {
        EXPECT_EQ(devote(c.silver, c.goods, c.count).result, c.prompt) << c.silver << " silver";
    }
    EXPECT_EQ(silver(), kStartingSilver) << "a refusal takes nothing";

    // The legion already has a purse and scores of its own, so gains are measured from this
    // reading. Every 100 silver gives 1 prosperity and 1 donation point: 20,000 adds 200 to each.
    const Purse before = legion(kRiverhold);
    const GCDevoteLegion answer = devote(20'000, 0, 0);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.gold, before.gold + 20'000);
    EXPECT_EQ(answer.prosperity, before.prosperity + 200);
    EXPECT_EQ(legion(kRiverhold).prosperity, answer.prosperity);
    EXPECT_EQ(legion(kRiverhold).fight, before.fight + 200) << "devotion counts to the donation ranking";
    EXPECT_EQ(answer.myGold, 20'000);
    EXPECT_EQ(answer.myProsperity, 200);
    EXPECT_EQ(answer.characterId, role);
    EXPECT_EQ(silver(), 0);

    // The day's limit counts what was devoted before: 80,000 more is allowed, 90,000 is not.
    run("UPDATE role_values SET value = 500000 WHERE role_id = ? AND key = 'silver'", role);
    // The balance was raised to 500,000 so that only the limit can refuse. With 20,000 devoted,
    // 90,000 would make 110,000, while 80,000 makes exactly the 100,000 allowed.
    EXPECT_EQ(devote(90'000, 0, 0).result, Prompt::kDevoteSilverDaily);
    EXPECT_EQ(devote(80'000, 0, 0).result, 0);
    server->moveClock(std::chrono::hours(24));
    // The total is 20,000 + 80,000 + 10,000; only the daily count began again.
    EXPECT_EQ(devote(10'000, 0, 0).myGold, 110'000) << "a new day, and the member's total goes on";
}

TEST_F(LegionFundsRules, SealsAreDevotedFromTheBagUpToTwentyADay) {
    join(kRiverhold, Legions::kMember);
    // Twenty-five is more than a day allows, so the daily limit and the number held can be tested
    // apart.
    server->grantGoods(role, kSeal, 25);
    // The player does hold this stone, so it is refused for its kind and not for lack of it.
    EXPECT_EQ(devote(0, kStartingStone, 1).result, Prompt::kDevoteOnlySeals);
    EXPECT_EQ(devote(0, kSeal, 0).result, Prompt::kDevoteSealsShort);
    EXPECT_EQ(devote(0, kSeal, -3).result, Prompt::kDevoteSealsShort);
    // Twenty-six is above both the 25 held and the 20 a day, and the daily limit answers first.
    // Counts of zero or less are reported as too few seals.
    EXPECT_EQ(devote(0, kSeal, 26).result, Prompt::kDevoteSealsDaily);

    const std::int32_t before = legion(kRiverhold).prosperity;
    const GCDevoteLegion answer = devote(0, kSeal, 20);
    EXPECT_EQ(answer.result, 0);
    // Ten prosperity for each seal, so 20 seals bring 200.
    EXPECT_EQ(answer.prosperity, before + 200);
    EXPECT_EQ(answer.myGold, 0) << "seals bring prosperity only";
    EXPECT_EQ(held(kSeal), 5);
    EXPECT_EQ(devote(0, kSeal, 1).result, Prompt::kDevoteSealsDaily);
    server->moveClock(std::chrono::hours(24));
    EXPECT_EQ(devote(0, kSeal, 6).result, Prompt::kDevoteSealsShort) << "five are left";
    // All 25 seals are devoted now, 20 on the first day and 5 on the second, and at 10 each the
    // member's total is 250.
    EXPECT_EQ(devote(0, kSeal, 5).myProsperity, 250);
}

TEST_F(LegionFundsRules, TheContributionListNamesEveryMemberMostDevotedFirst) {
    join(kLanternGuard, Legions::kMember);
    const auto before = contribution().entries;
    ASSERT_EQ(before.size(), 4u) << "three of the server's own and the player";
    // The player has devoted nothing yet and so stands last, but is still listed.
    EXPECT_EQ(before.back().name, "Aldous");
    EXPECT_EQ(before.back().gold, 0);
    EXPECT_EQ(before.front().name, "Brynna");
    EXPECT_EQ(before[1].gold, 17'500) << "the server's own have devoted as their scores tell";

    devote(20'000, 0, 0);
    const auto after = contribution().entries;
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[1].name, "Aldous") << "20,000 passes Hale's 17,500";
    EXPECT_EQ(after[1].gold, 20'000);
    EXPECT_EQ(after[1].prosperity, 200);
    EXPECT_EQ(after[1].characterId, role);
    // Neighbours may be equal, so the list need only never rise.
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_GE(after[i - 1].gold, after[i].gold);
}

TEST_F(LegionFundsRules, EachRankingOrdersEveryLegionByItsOwnScoreAndGivesEachItsThreePlaces) {
    // The pointer to a member names the place field that belongs to each kind, so one loop can
    // check all the rankings.
    struct Case {
        std::uint8_t kind;
        std::int32_t LegionEntry::*place;
        std::string_view first;
    };
    const Case kinds[] = {{LEGION_RANKING_DONATION, &LegionEntry::fightRanking, "Moorwardens"},
                          {LEGION_RANKING_ACTIVITY, &LegionEntry::activityRanking, "Moorwardens"},
                          {LEGION_RANKING_POWER, &LegionEntry::zhanliRanking, "Moorwardens"},
                          {9, &LegionEntry::zhanliRanking, "Moorwardens"}};  // past the last kind: power
    for (const Case& c : kinds) {
        CGRankingLegion request;
        request.kind = c.kind;
        const auto answer = ask<GCRankingLegion>(request);
        // A kind above the last is answered as power, and the answer names the kind really used: 9
        // comes back as LEGION_RANKING_POWER.
        EXPECT_EQ(answer.kind, std::min<std::uint8_t>(c.kind, LEGION_RANKING_POWER));
        ASSERT_EQ(answer.legions.size(), 5u);
        EXPECT_EQ(answer.legions.front().factionName, c.first) << int(c.kind);
        for (std::size_t i = 0; i < answer.legions.size(); ++i) {
            const LegionEntry& e = answer.legions[i];
            EXPECT_EQ(e.*c.place, static_cast<std::int32_t>(i + 1));
            EXPECT_GE(e.number, 1);
            EXPECT_LT(e.ownerId, 0) << "led by the server's own";
            // The comparison also takes in kind 9, which must be ordered by power as well. For the
            // other kinds the order is checked through the place alone.
            if (i > 0 && c.kind >= LEGION_RANKING_POWER) {
                EXPECT_GE(answer.legions[i - 1].totalZhanli, e.totalZhanli);
            }
            // Every entry carries its place in all three rankings, whichever one was asked for.
            for (const auto place : {e.fightRanking, e.activityRanking, e.zhanliRanking}) {
                EXPECT_GE(place, 1);
                EXPECT_LE(place, 5);
            }
        }
    }
}

TEST_F(LegionFundsRules, DevotionMovesALegionUpTheDonationRanking) {
    join(kRiverhold, Legions::kMember);
    // Gives Riverhold's place and its number of members, read afresh on each call. A pair of zeros
    // means it was not in the list, which no real place can equal since places start at 1.
    const auto placeOf = [&] {
        CGRankingLegion request;
        request.kind = LEGION_RANKING_DONATION;
        for (const LegionEntry& e : ask<GCRankingLegion>(request).legions) {
            if (e.factionId == kRiverhold) return std::pair{e.fightRanking, e.number};
        }
        return std::pair{0, 0};
    };
    EXPECT_EQ(placeOf(), std::pair(5, 2)) << "last, with its president and the player";
    // The starting 20,000 would not be enough. The 100,000 set here is also exactly what one day
    // allows, so a single devotion can carry it all.
    run("UPDATE role_values SET value = 100000 WHERE role_id = ? AND key = 'silver'", role);
    devote(100'000, 0, 0);  // 1,000 points: past Iron Thistle's 980, short of Lantern Guard's 1,380
    EXPECT_EQ(placeOf().first, 3);
}

TEST_F(LegionFundsRules, AMemberAsksOnceForTheStonesOfAHeroTheyHave) {
    join(kLanternGuard, Legions::kMember);
    // These three refusals share one prompt, whether the goods is a stone of a hero not owned, no
    // stone at all or an invalid id.
    EXPECT_EQ(issue(300'054), Prompt::kDonationNotYourHero) << "a hero not owned";
    EXPECT_EQ(issue(kSeal), Prompt::kDonationNotYourHero) << "not a soul stone";
    EXPECT_EQ(issue(-1), Prompt::kDonationNotYourHero);
    EXPECT_EQ(issue(300'001), 0);
    // This is another hero the player has, so the refusal comes from the request already open and
    // not from the stone.
    EXPECT_EQ(issue(300'002), Prompt::kDonationOpen);

    const auto list = requests().requests;
    ASSERT_EQ(list.size(), 3u) << "the two of the server's own members, then the player's";
    EXPECT_EQ(list.back().characterId, role);
    EXPECT_EQ(list.back().goodId, 300'001);
    EXPECT_EQ(list.back().goodNum, 2) << "two of the server's own members give at once";
    EXPECT_EQ(list.back().goodTotalNum, 10);
    // The flag is set on the player's own request too, so it means that this viewer cannot give,
    // not only that they have given.
    EXPECT_EQ(list.back().given, 1) << "not the player's to give to";
    EXPECT_EQ(list.front().given, 0);
    // Lists who gave to the sender's own request. Negative ids mark the server's own members.
    const auto givers = ask<GCDonattonLegionResult>(CGDonattonLegionResult{}).givers;
    ASSERT_EQ(givers.size(), 2u);
    EXPECT_LT(givers[0].characterId, 0);
    EXPECT_FALSE(givers[0].characterName.empty());
    server->moveClock(std::chrono::hours(24));
    // The request has 2 of its 10 stones, so the new day does not end it and a second one is still
    // refused.
    EXPECT_EQ(issue(300'002), Prompt::kDonationOpen) << "until it is full";
}

TEST_F(LegionFundsRules, AGiftMovesOneStoneToTheAskerAndPaysTheGiverOncePerRequest) {
    join(kLanternGuard, Legions::kMember);
    std::int64_t other = 0;
    auto link = second("bera", "Bertil", other);
    join(kLanternGuard, Legions::kMember, other);
    // Read after both have joined, so the gift is the only thing between this value and the later
    // check.
    const std::int32_t activity = legion(kLanternGuard).activity;
    ASSERT_EQ(issue(300'002, link.get()), 0);
    // With two stones more, the player still has one after the first gift. The second try is then
    // refused for having given and not for lack of stones.
    server->grantGoods(role, 300'002, 2);
    const std::int64_t mine = held(300'002), theirs = held(300'002, other);

    // The two refusals differ: nobody can give to a request that does not exist, and an asker
    // cannot give to their own.
    EXPECT_EQ(give(static_cast<std::int32_t>(role)), Prompt::kDonationClosed) << "the player asked for nothing";
    EXPECT_EQ(give(static_cast<std::int32_t>(other), link.get()), Prompt::kDonationOwn);
    CGDonattonLegion gift;
    gift.characterId = static_cast<std::int32_t>(other);
    // Sent by hand because give keeps only the result, and the silver paid to the giver is checked
    // here as well.
    client->sendRaw(frameOf(gift));
    const auto answer = decoded<GCDonattonLegion>(client->receive(ID_GC_DONATTON_LEGION));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.value, 1'000);
    EXPECT_EQ(silver(), kStartingSilver + 1'000);
    EXPECT_EQ(held(300'002), mine - 1);
    EXPECT_EQ(held(300'002, other), theirs + 1);
    // Read from the asker's link, not the giver's: the server sends this without a request from
    // that client.
    const auto update = decoded<GCItemsUpdate>(link->receive(ID_GC_ITEMS_UPDATE));
    ASSERT_EQ(update.items.size(), 1u);
    EXPECT_EQ(update.items[0].goodsId, 300'002) << "the asker's own client hears of its stone";

    EXPECT_EQ(legion(kLanternGuard).activity, activity + 1) << "a gift counts to the legion's activity";
    EXPECT_EQ(give(static_cast<std::int32_t>(other)), Prompt::kDonationGiven);
    for (const DonationRequest& r : requests().requests) {
        if (r.characterId == other) {
            // Two of the server's own members gave when the request was made, and the player's
            // stone makes three.
            EXPECT_EQ(r.goodNum, 3) << "two of the server's own, then the player";
            EXPECT_EQ(r.given, 1) << "marked as given by this player";
        }
    }
    const auto givers = ask<GCDonattonLegionResult>(CGDonattonLegionResult{}, link.get()).givers;
    ASSERT_EQ(givers.size(), 3u);
    EXPECT_EQ(givers[2].characterId, role) << "in the order they gave";
    EXPECT_EQ(givers[2].characterName, "Aldous");
}

TEST_F(LegionFundsRules, AGiftNeedsAStoneAnOpenRequestOfTheSameLegionAndADaysRoom) {
    join(kLanternGuard, Legions::kMember);
    const auto stand = requests().requests;
    ASSERT_EQ(stand.size(), 2u) << "two of the server's own members ask";
    const std::int32_t asker = stand.front().characterId;  // asks for the stone the player starts with
    EXPECT_LT(asker, 0);
    EXPECT_EQ(stand.front().goodId, kStartingStone);
    EXPECT_EQ(stand.front().characterName, "Ostrik");
    EXPECT_EQ(stand.back().goodNum, 7);
    // The request is open and in the player's legion, so only the missing stones stand in the way.
    EXPECT_EQ(give(stand.back().characterId), Prompt::kDonationNoStones) << "the player holds none of those";

    // Another legion's request is not this player's to give to.
    join(kMoorwardens, Legions::kMember);
    // The asker's request still exists, but it is looked for in the giver's present legion, so it
    // counts as closed from here.
    EXPECT_EQ(give(asker), Prompt::kDonationClosed);
    join(kLanternGuard, Legions::kMember);

    // Five gifts a day, to five requests.
    std::vector<std::int64_t> askers;
    // Six requests, one more than a day's gifts, with ids -1000 to -1005. Each asker gets a
    // membership in the legion and a request row, and none has a client.
    for (int i = 0; i < 6; ++i) {
        const std::int64_t id = -1000 - i;
        join(kLanternGuard, Legions::kMember, id);
        run("INSERT INTO legion_donations (legion_id, asker, goods_id, asked, given, day) VALUES (?, ?, ?, 10, 0, 0)",
            kLanternGuard, id, kStartingStone);
        askers.push_back(id);
    }
    // Ten stones on top of the starting ones are enough for every gift below, so only the daily
    // limit can refuse. The refused tries above did not count, as five gifts still go through.
    server->grantGoods(role, kStartingStone, 10);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(give(static_cast<std::int32_t>(askers[i])), 0);
    EXPECT_EQ(give(static_cast<std::int32_t>(askers[5])), Prompt::kDonationDaily);
    server->moveClock(std::chrono::hours(24));
    EXPECT_EQ(give(static_cast<std::int32_t>(askers[5])), 0);
}

TEST_F(LegionFundsRules, AFullRequestTakesNoMoreAndLeavesTheListWhenItsDayEnds) {
    join(kLanternGuard, Legions::kMember);
    const std::int32_t asker = requests().requests.front().characterId;
    // With 9 of 10 given, the player's next stone is the one that fills the request.
    run("UPDATE legion_donations SET given = 9 WHERE asker = ?", asker);
    EXPECT_EQ(give(asker), 0);
    EXPECT_EQ(requests().requests.front().goodNum, 10);
    std::int64_t other = 0;
    auto link = second("cato", "Caspar", other);
    join(kLanternGuard, Legions::kMember, other);
    server->grantGoods(other, kStartingStone, 1);
    // A new giver who has the stone and has given nothing today is still refused, so the reason is
    // the full request.
    EXPECT_EQ(give(asker, link.get()), Prompt::kDonationClosed);
    server->moveClock(std::chrono::hours(24));
    // The filled request is gone and the other standing one stays, so the two listed at first
    // become one.
    EXPECT_EQ(requests().requests.size(), 1u);
}

TEST_F(LegionFundsRules, OnlyThePresidentSpendsTheGoldOfTheNextLevelOnceItsProsperityIsThere) {
    struct Case {
        std::int32_t post;
        std::int32_t grade;
        std::int64_t gold;
        std::int32_t prosperity;
        std::int32_t prompt;
    };
    // Each refused row breaks one condition: the wrong posts come with gold and prosperity to
    // spare, and the next two fall short by one, 19,999 of 20,000 gold and 199 of 200 prosperity.
    // The row with exactly 20,000 and 200 shows that the bounds themselves are enough.
    const Case cases[] = {
        {Legions::kMember, 1, 50'000, 500, Prompt::kUpgradePost},
        {Legions::kVicePresident, 1, 50'000, 500, Prompt::kUpgradePost},
        {Legions::kPresident, 1, 19'999, 200, Prompt::kUpgradeGold},
        {Legions::kPresident, 1, 20'000, 199, Prompt::kUpgradeProsperity},
        {Legions::kPresident, Legions::kTopGrade, 1'000'000, 10'000, Prompt::kUpgradeTop},
        {Legions::kPresident, 1, 20'000, 200, 0},
        {Legions::kPresident, 2, 3'000'000'000, 600, 0},  // a purse past 2^31
    };
    for (const Case& c : cases) {
        // Removes the legion of the previous row, because found looks up its id by the name
        // Hearth.
        run("DELETE FROM legions WHERE name = 'Hearth'");
        const std::int64_t id = found(c.grade, c.gold, c.prosperity, c.post);
        const GCUpgradeLegion answer = upgrade();
        EXPECT_EQ(answer.result, c.prompt) << "post " << c.post << ", gold " << c.gold;
        const Purse after = legion(id);
        if (c.prompt != 0) {
            EXPECT_EQ(after.grade, c.grade);
            EXPECT_EQ(after.gold, c.gold) << "a refusal spends nothing";
            continue;
        }
        // The price comes from the same rule the server uses, so it is taken at the old level and
        // the old purse, before the upgrade changes both.
        const LegionStanding cost = Legions::standing(c.grade, c.gold, c.prosperity);
        EXPECT_EQ(after.grade, c.grade + 1);
        EXPECT_EQ(after.gold, c.gold - cost.nextGold);
        EXPECT_EQ(after.prosperity, c.prosperity) << "prosperity stays";
        // The answer must describe the legion after payment. Its member limit is the one the old
        // level promised as next, and its next costs are those of the new level.
        const LegionStanding next = Legions::standing(c.grade + 1, after.gold, after.prosperity);
        EXPECT_EQ(answer.standing.grade, c.grade + 1);
        EXPECT_EQ(answer.standing.gold, after.gold);
        EXPECT_EQ(answer.standing.maxAmount, cost.nextMaxAmount);
        EXPECT_EQ(answer.standing.nextGold, next.nextGold);
        EXPECT_EQ(answer.standing.nextProsperity, next.nextProsperity);
        EXPECT_GT(answer.standing.nextMaxAmount, answer.standing.maxAmount);
    }
}

}  // namespace
}  // namespace server::testing
