/*
 * Runs players through the arena ladder over client connections: entering, challenging, reporting
 * signed results, buying challenges, weekly rewards and the leaderboards. A fight takes two steps:
 * a battle request yields an opponent and a key, and the report must carry a digest made from that
 * key and the line-up strength read at login. Challenges need a rest between them, which the tests
 * pass by moving the server's clock. Results are checked in the answers, in the ladder as asked
 * for afterwards, and in storage for goods.
 */
#include <algorithm>

#include <fmt/format.h>

#include "game/protocol/catalogue.h"
#include "server/core/battles.h"
#include "server/core/storage.h"
#include "server/rules/arena.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"
#include "tests/server/signed_results.h"

namespace server::testing {
namespace {

using namespace Packets;

// Gives each test its own players, each with a connection and the strength needed to sign results.
// The request helpers are static because they need only a client, while `end` and `rest` also work
// on the shared server.
class ArenaRules : public ServerTest {
protected:
    struct Player {
        std::unique_ptr<GameClient> client;
        // Goes into the digest of every result this player reports, so it has to match the line-up
        // the server knows.
        LineupStrength lineup;
    };
    Player enterAs(const std::string& account, const std::string& name) {
        const GatewayLogin login = registerAndLogIn(account);
        Player p{std::make_unique<GameClient>(gamePort()), {}};
        createRole(*p.client, login, name);
        // The line-up is read from the rank list pushed after the role's creation, so this message
        // must be taken before other requests are made.
        p.lineup.read(decoded<GCRankSListArray>(p.client->receive(ID_GC_RANK_S_LIST_ARRAY)));
        return p;
    }
    template <class Answer, class Request>
    static Answer ask(GameClient& client, const Request& request) {
        // Waits for the answer by its type and does not look at prompts. For a request that should
        // be refused, use `refusal` instead.
        client.sendRaw(frameOf(request));
        return decoded<Answer>(client.receive(Answer::kId));
    }
    static GCArenaInfo info(GameClient& client) { return ask<GCArenaInfo>(client, CGArenaInfo{}); }
    static std::vector<ArenaRankEntry> page(GameClient& client, std::int32_t first, std::int32_t count = 50) {
        CGArenaAdd request;
        request.firstRank = first;
        request.count = count;
        return ask<GCArenaAdd>(client, request).entries;
    }
    // The prompt of the refusal that answers a request with no answer of its own.
    template <class Request>
    static std::int32_t refusal(GameClient& client, const Request& request) {
        client.sendRaw(frameOf(request));
        return decoded<GCShowMsg>(client.receive(GCShowMsg::kId)).showMsgId;
    }
    // Reports the match's end: a win signed with the battle's key over the main line-up, or a loss.
    GCArenaBattleEnd end(Player& p, const GCArenaBattle& match, std::uint8_t result,
                                std::optional<std::string> digest = {}) {
        CGArenaBattleEnd request;
        request.result = result;
        // The time is part of the digest, so this 40 and the one passed to `digestOf` must stay
        // equal, or honest results would be rejected.
        request.fightTime = 40;
        request.opponentId = match.opponentId;
        // A digest given by the caller replaces the right one while the rest of the report stays
        // correct, so a rejection can be put down to the digest.
        request.digest = digest.value_or(digestOf(match.arenaKey, result, 40, p.lineup.strength));
        fought(request.fightTime);
        return ask<GCArenaBattleEnd>(*p.client, request);
    }
    // Two minutes are enough for the heroes' rest. Without this between two challenges, the next
    // request gets the resting prompt and no battle.
    void rest() { server->moveClock(std::chrono::minutes(2)); }
};

TEST_F(ArenaRules, ANewcomerMeetsAFullLadderOfStandInsWithRealLineUps) {
    auto me = enterAs("wren", "Wrenna");
    const GCArenaInfo standing = info(*me.client);
    EXPECT_EQ(standing.rank, Arena::kStandIns + 1) << "a newcomer enters at the foot";
    EXPECT_EQ(standing.playerPoint, 0);
    EXPECT_EQ(standing.groupId, 1);
    EXPECT_EQ(standing.usedGames, 0);
    EXPECT_EQ(standing.canTotalGames, Arena::kFreeFights);
    ASSERT_EQ(standing.entries.size(), 8u) << "every arena level";
    EXPECT_EQ(standing.entries[1].points, 200);

    const auto first = page(*me.client, 1);
    ASSERT_EQ(first.size(), 50u);
    EXPECT_EQ(first[0].rank, 1);
    EXPECT_GT(first[0].points, first[49].points);
    const auto rest = page(*me.client, 51);
    ASSERT_EQ(rest.size(), 11u) << "the last page is short and ends with the newcomer";
    EXPECT_EQ(rest.back().name, "Wrenna");
    EXPECT_EQ(page(*me.client, 1, 5000).size(), 50u) << "a page holds fifty at most";

    CGRankingPersonInfo card;
    card.playerId = first[0].playerId;
    const auto top = ask<GCRankingPersonInfo>(*me.client, card);
    EXPECT_EQ(top.jjcRanking, 1);
    EXPECT_EQ(top.name, first[0].name);
    EXPECT_GE(top.entries.size(), 3u) << "the top stand-in has a strong line-up";
    EXPECT_GT(top.power, 0);
    card.playerId = 424242;
    EXPECT_EQ(refusal(*me.client, card), Prompt::kNoSuchPlayer);
}

TEST_F(ArenaRules, ASignedWinSwapsPlacesPaysPointsAndMedalsAndIsLogged) {
    auto me = enterAs("oswin", "Oswinn");
    // The rank before the fight is kept, since the checks below place the winner at one less and
    // the loser at exactly this rank.
    const std::int32_t before = info(*me.client).rank;
    const auto match = ask<GCArenaBattle>(*me.client, CGArenaBattle{});
    EXPECT_EQ(match.isRobot, 1);
    EXPECT_FALSE(match.arenaKey.empty());
    ASSERT_FALSE(match.heroes.empty()) << "the opponent fights with its line-up";
    EXPECT_EQ(match.heroes[0].isMaster, 1);
    // Counted at the request, before any result is reported, so leaving a fight unfinished does
    // not give the challenge back.
    EXPECT_EQ(info(*me.client).usedGames, 1) << "the challenge counts once it is made";

    const auto won = end(me, match, Battles::kWon);
    EXPECT_EQ(won.code, 0);
    EXPECT_EQ(won.outcome, 1);
    // `winPoints` holds the points before the fight and `points` those after it, so this first win
    // goes from 0 to 21.
    EXPECT_EQ(won.winPoints, 0) << "the points before";
    EXPECT_EQ(won.streak, 1);
    EXPECT_EQ(won.medals, 5);
    EXPECT_EQ(won.points, 21);
    const GCArenaInfo after = info(*me.client);
    EXPECT_EQ(after.rank, before - 1) << "the winner takes the place of the fighter above";
    EXPECT_EQ(after.playerPoint, 21);
    EXPECT_EQ(after.weekBadgeAmount, 5);
    EXPECT_EQ(after.totalGamesVictory, 1);
    // The page starts at the winner's old rank, so its first row is whoever stands there now.
    EXPECT_EQ(page(*me.client, before)[0].name, match.name) << "and the loser takes the winner's";

    const auto log = ask<GCArenaCombatLog>(*me.client, CGArenaCombatLog{}).entries;
    ASSERT_EQ(log.size(), 1u);
    // The log counts the other way round from the battle's end: 0 is a win here, while `outcome`
    // is 1 for a win.
    EXPECT_EQ(log[0].result, 0) << "won";
    EXPECT_EQ(log[0].point, 21);
    EXPECT_EQ(log[0].name, match.name);
    EXPECT_EQ(log[0].playerId, match.opponentId);

    // The log's opponent opens a card, as the log offers, though a stand-in is no role.
    CGPlayerMessage card;
    card.characterId = log[0].playerId;
    const auto opponent = ask<GCPlayerMessage>(*me.client, card);
    EXPECT_EQ(opponent.name, match.name);
    EXPECT_EQ(opponent.arenaCode, before) << "the loser's place now";
    EXPECT_FALSE(opponent.heroes.empty());
    EXPECT_EQ(opponent.followerNum, static_cast<std::int16_t>(opponent.heroes.size()));
    EXPECT_GT(opponent.power, 0);

    // The same key cannot close a second battle, and a forged digest closes none.
    EXPECT_EQ(end(me, match, Battles::kWon).code, Prompt::kResultRejected);
    rest();
    // A new battle with its own key is needed, because the first key is already used and would be
    // rejected whatever the digest.
    const auto next = ask<GCArenaBattle>(*me.client, CGArenaBattle{});
    EXPECT_EQ(end(me, next, Battles::kWon, std::string(32, '0')).code, Prompt::kResultRejected);
    EXPECT_EQ(info(*me.client).rank, before - 1) << "a rejected result moves nobody";
}

// The player card's Record: a newcomer's empty record, then the arena level and points a win brings.
TEST_F(ArenaRules, TheRecordAnswersWithTheArenaLevelPointsAndTheCampWarFigures) {
    auto me = enterAs("tamsin", "Tamsin");
    // Asked before any arena request, since the test also checks that a role that has not entered
    // the ladder has place 0.
    const auto fresh = ask<GCPlayerArenaFaction>(*me.client, CGPlayerArenaFaction{});
    EXPECT_EQ(fresh.groupId, 1);
    EXPECT_EQ(fresh.playerPoint, 0);
    EXPECT_EQ(fresh.arenaPlace, 0) << "asking for the record gives no place on the ladder";
    EXPECT_EQ(fresh.victoryNum, 0);
    EXPECT_EQ(fresh.totalNum, 0);
    EXPECT_EQ(fresh.badgeNum, 0);
    // Asking for the arena's standing gives the role its place, from which the win below moves it
    // up by one.
    const std::int32_t place = info(*me.client).rank;
    const auto match = ask<GCArenaBattle>(*me.client, CGArenaBattle{});
    ASSERT_EQ(end(me, match, Battles::kWon).code, 0);
    const auto won = ask<GCPlayerArenaFaction>(*me.client, CGPlayerArenaFaction{});
    EXPECT_EQ(won.playerPoint, 21);
    EXPECT_EQ(won.groupId, info(*me.client).groupId);
    EXPECT_EQ(won.arenaWins, 1);
    EXPECT_EQ(won.arenaGames, 1);
    EXPECT_EQ(won.arenaPlace, place - 1);
}

TEST_F(ArenaRules, ARoleBeatenByAnotherLosesItsPlaceAndPointsAndReadsItInItsLog) {
    auto first = enterAs("ayla", "Aylana");
    end(first, ask<GCArenaBattle>(*first.client, CGArenaBattle{}), Battles::kWon);
    const GCArenaInfo held = info(*first.client);
    auto second = enterAs("corin", "Corinn");
    EXPECT_EQ(info(*second.client).rank, held.rank + 2) << "the beaten stand-in stands between them";
    rest();
    // This win takes the second role from 62 to 61, directly below the first role, which makes
    // that role its next opponent.
    end(second, ask<GCArenaBattle>(*second.client, CGArenaBattle{}), Battles::kWon);
    rest();
    const auto match = ask<GCArenaBattle>(*second.client, CGArenaBattle{});
    EXPECT_EQ(match.name, "Aylana");
    EXPECT_EQ(match.isRobot, 0);
    ASSERT_FALSE(match.heroes.empty()) << "a role defends with its main line-up";
    end(second, match, Battles::kWon);
    // The two roles swap: the second takes 60 and the first drops to 61. The loser pays 10 points,
    // from 21 to 11.
    EXPECT_EQ(info(*second.client).rank, held.rank);
    const GCArenaInfo after = info(*first.client);
    EXPECT_EQ(after.rank, held.rank + 1);
    EXPECT_EQ(after.playerPoint, held.playerPoint - 10);
    const auto log = ask<GCArenaCombatLog>(*first.client, CGArenaCombatLog{}).entries;
    // The first role's log holds its own won challenge and the lost defence, newest first. The
    // result is told from the side of the log's owner, so the attacker's win reads as 1.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].result, 1) << "the defence was lost";
    EXPECT_EQ(log[0].name, "Corinn");
}

TEST_F(ArenaRules, ALossCostsPointsAndTheDayAndTheRestLimitChallenges) {
    auto me = enterAs("bryn", "Brynna");
    auto first = ask<GCArenaBattle>(*me.client, CGArenaBattle{});
    ASSERT_EQ(end(me, first, Battles::kWon).points, 21);
    // Sent with no rest after the win, and with free challenges left, so only the resting time can
    // refuse it.
    EXPECT_EQ(refusal(*me.client, CGArenaBattle{}), Prompt::kArenaResting) << "the heroes rest after a challenge";
    rest();
    const auto second = ask<GCArenaBattle>(*me.client, CGArenaBattle{});
    const auto lost = end(me, second, 0);
    EXPECT_EQ(lost.outcome, 0);
    // A loss takes 10 points, so the 21 from the win become 11.
    EXPECT_EQ(lost.points, 11);
    EXPECT_EQ(lost.medals, 0);
    EXPECT_EQ(ask<GCArenaCombatLog>(*me.client, CGArenaCombatLog{}).entries.front().result, 1) << "lost, newest first";

    rest();
    // Starts at 2 because the win and the loss above have used two challenges. The rest after the
    // last pass makes sure that the refusal below is due to the count and not to the resting time.
    for (int k = 2; k < Arena::kFreeFights; ++k) {
        end(me, ask<GCArenaBattle>(*me.client, CGArenaBattle{}), 0);
        rest();
    }
    EXPECT_EQ(info(*me.client).usedGames, Arena::kFreeFights);
    EXPECT_EQ(refusal(*me.client, CGArenaBattle{}), Prompt::kArenaNoFightsLeft);

    // Two more can be bought a day, each dearer than the last, and no third.
    struct Case {
        std::int32_t priceBefore, allowedAfter;
    };
    // The first purchase costs 20 and raises the allowance from 5 to 6; the second costs 40 and
    // raises it to 7.
    for (const Case& c : {Case{20, 6}, Case{40, 7}}) {
        EXPECT_EQ(info(*me.client).buyEnterPrice, c.priceBefore);
        me.client->sendRaw(frameOf(CGArenaAddCount{}));
        EXPECT_EQ(decoded<GCArenaInfo>(me.client->receive(GCArenaInfo::kId)).canTotalGames, c.allowedAfter);
    }
    EXPECT_EQ(refusal(*me.client, CGArenaAddCount{}), Prompt::kArenaNoPurchaseLeft);
    EXPECT_FALSE(ask<GCArenaBattle>(*me.client, CGArenaBattle{}).arenaKey.empty()) << "a bought challenge is fought";

    server->moveClock(std::chrono::hours(24));
    const GCArenaInfo tomorrow = info(*me.client);
    EXPECT_EQ(tomorrow.usedGames, 0) << "a new day brings the allowance back";
    // The two bought challenges do not carry over: the allowance is back at the free number, not
    // at 7.
    EXPECT_EQ(tomorrow.canTotalGames, Arena::kFreeFights);
}

TEST_F(ArenaRules, TheArenaWeekCountsTheWeeksChallengesAndPaysItsChestOnce) {
    auto me = enterAs("odo", "Odoric");
    // This local name hides the fixture's `page` helper for the rest of the test.
    CGActivityContext page;
    page.activityId = 114;
    auto week = ask<GCActivityArenaTimeLimited>(*me.client, page);
    EXPECT_EQ(week.num, 0);
    EXPECT_EQ(week.needNum, 5);
    EXPECT_EQ(week.state, 0);
    EXPECT_EQ(week.goodsStr, "368002#1,330002#2");
    CGActivityRewardGet claim;
    // The reward's id is taken from the page itself, so the claim follows whatever the server
    // offers there.
    claim.rewardId = week.activityRewardId;
    EXPECT_EQ(refusal(*me.client, claim), Prompt::kActivityNotReached);

    // All four are lost on purpose: the week counts challenges and not wins.
    for (int k = 0; k < 4; ++k) {
        end(me, ask<GCArenaBattle>(*me.client, CGArenaBattle{}), 0);
        rest();
    }
    // The fifth challenge tells the client that the chest can be claimed, for the town's mark.
    const auto fifth = ask<GCArenaBattle>(*me.client, CGArenaBattle{});
    // The notice follows the challenge request, before its result is reported, as the challenge
    // already counts at that point.
    const auto tips = decoded<GCActivityRewardTips>(me.client->receive(GCActivityRewardTips::kId));
    EXPECT_TRUE(std::any_of(tips.tips.begin(), tips.tips.end(), [](const auto& tip) { return tip.kind == 11; }));
    end(me, fifth, 0);
    week = ask<GCActivityArenaTimeLimited>(*me.client, page);
    EXPECT_EQ(week.num, 5);
    EXPECT_EQ(week.state, 1) << "five challenges fought, lost or won";
    // Finds the role by its name, as the fixture keeps no role id. A role that never held the
    // chest has no row, which counts as 0.
    const auto chests = [&] {
        Storage::Transaction db(server->storage());
        return db
            .integer(
                "SELECT count FROM role_goods WHERE goods_id = 368002 AND role_id ="
                " (SELECT id FROM roles WHERE name = 'Odoric')")
            .value_or(0);
    };
    const std::int64_t before = chests();
    EXPECT_EQ(ask<GCActivityArenaTimeLimited>(*me.client, claim).state, 2);
    EXPECT_EQ(chests(), before + 1);
    EXPECT_EQ(refusal(*me.client, claim), Prompt::kActivityClaimed);
    EXPECT_EQ(chests(), before + 1) << "once a week";

    // Seven days lead into another week whatever weekday the test runs on.
    server->moveClock(std::chrono::hours(24 * 7));
    week = ask<GCActivityArenaTimeLimited>(*me.client, page);
    EXPECT_EQ(week.num, 0) << "a new week counts afresh";
    EXPECT_EQ(week.state, 0);
}

TEST_F(ArenaRules, ANewWeekPaysTheMedalsOfTheLevelOnce) {
    auto me = enterAs("maren", "Marenn");
    const GCArenaInfo standing = info(*me.client);
    const auto medals = [&] {
        Storage::Transaction db(server->storage());
        return db
            .integer(
                "SELECT count FROM role_goods WHERE goods_id = 1001 AND role_id ="
                " (SELECT id FROM roles WHERE name = 'Marenn')")
            .value_or(0);
    };
    // The standing was asked for first, so the role is already on the ladder when the week ends.
    // It never fights, and is still paid for level 1.
    const std::int64_t before = medals();
    server->moveClock(std::chrono::hours(24 * 7));
    const GCArenaInfo nextWeek = info(*me.client);
    EXPECT_EQ(nextWeek.weekBadgeAmount, 0);
    EXPECT_EQ(medals(), before + standing.entries[0].reward) << "the medals of level 1";
    EXPECT_EQ(decoded<GCPackage>(me.client->receive(ID_GC_PACKAGE)).stacks.empty(), false) << "the bag is told";
    // A second look in the same week must pay nothing more, or each opening of the arena would add
    // medals.
    info(*me.client);
    EXPECT_EQ(medals(), before + standing.entries[0].reward) << "once a week";
}

TEST_F(ArenaRules, ABuyNeedsTheDiamonds) {
    auto me = enterAs("tobin", "Tobinn");
    {
        Storage::Transaction db(server->storage());
        // Ten diamonds are less than the 20 that the first purchase costs. The update touches the
        // gold of every role, and the block ends the transaction before the server is asked.
        db.run("UPDATE role_values SET value = 10 WHERE key = 'gold'");
        db.commit();
    }
    EXPECT_EQ(refusal(*me.client, CGArenaAddCount{}), Prompt::kNotEnoughGold);
    EXPECT_EQ(info(*me.client).canTotalGames, Arena::kFreeFights) << "nothing was bought";
}

TEST_F(ArenaRules, TheLeaderboardsRankEveryKindFromRealData) {
    auto me = enterAs("isol", "Isolda");
    for (std::uint8_t kind : {1, 2, 3}) {
        CGRanking request;
        request.kind = kind;
        const auto board = ask<GCRanking>(*me.client, request);
        ASSERT_FALSE(board.entries.empty()) << int(kind);
        // Each row is compared with the one before it. Equal values may stand side by side, but
        // the rank still rises by one with each row.
        for (std::size_t i = 1; i < board.entries.size(); ++i) {
            EXPECT_GE(board.entries[i - 1].rankedValue, board.entries[i].rankedValue) << int(kind) << " row " << i;
            EXPECT_EQ(board.entries[i].rank, static_cast<std::int32_t>(i + 1));
        }
        EXPECT_GT(board.myRanking, 0) << int(kind);
        EXPECT_GT(board.myValue, 0) << int(kind);
    }
    CGRanking treasures;
    treasures.kind = 4;
    // Kind 4 has its own answer type, so it cannot share the loop above.
    const auto board = ask<GCRankingOrnament>(*me.client, treasures);
    ASSERT_GE(board.entries.size(), 2u);
    EXPECT_GT(board.entries.front().ornament.scroe, 0);
    EXPECT_NE(board.entries.front().ornament.ornamentRealId, 0);
    EXPECT_GE(board.entries.front().ornament.scroe, board.entries[1].ornament.scroe);
    // The last row is the player's own whatever its score, so the order is checked only between
    // the first two rows.
    EXPECT_EQ(board.entries.back().name, "Isolda") << "the player's own treasure closes the list";
    EXPECT_NE(board.entries.back().ornament.ornamentRealId, 0) << "a new role holds its first treasure";

    CGRankingPlayerOrnament theirs;
    theirs.playerId = board.entries.front().playerId;
    const auto held = ask<GCRankingPlayerOrnament>(*me.client, theirs).ornaments;
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.front().ornamentRealId != 0, true);
    // A kind that has no board is answered with a prompt and not with an empty list.
    treasures.kind = 9;
    EXPECT_EQ(refusal(*me.client, treasures), Prompt::kTypeClosed);
}

}  // namespace
}  // namespace server::testing
