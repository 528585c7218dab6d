/*
 * Tests the war of the two camps, first as a calculation and then as clients see it. The first
 * test runs FactionWar::fight on a list of fighters and checks that steps, bouts, records and
 * outcome agree with one another. The others enter roles on a running server, enrol them, open the
 * war with openCampWar and move the server's clock past its end instead of waiting. A war thus
 * goes from enrolment through fighting to its reports, and the answers to the same requests change
 * with that state.
 */
#include <set>

#include "game/protocol/catalogue.h"
#include "server/rules/faction_war.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;
using namespace std::chrono_literals;

TEST(FactionWarCourse, BoutsThinTheCampsUntilOneIsGoneAndEachPlayersBoutIsARecord) {
    std::vector<FactionWar::Fighter> fighters = FactionWar::standIns(4);
    // The 32 fighters are 16 in each camp; the player added next makes the angels 17.
    ASSERT_EQ(fighters.size(), 32u);
    // The player is role 7 with two heroes. Both numbers return below: the records must name role
    // 7, and each of its bouts must leave two of them.
    fighters.push_back({"Aldric", 7, FactionWar::kAngels, 9000, {{10001, 5}, {10002, 3}}});
    const FactionWar::Course course = FactionWar::fight(fighters, 99);
    ASSERT_FALSE(course.steps.empty());
    std::int32_t angels = 17, demons = 16, time = 0;
    for (const FactionWar::Step& step : course.steps) {
        EXPECT_EQ(step.timeMs, time + FactionWar::kStepMs) << "a step every ten seconds";
        // Adds the losses of both camps since the last step: from 17 and 16 to 16 and 14 makes 1 +
        // 2 = 3.
        const std::int32_t fell = angels - step.angels + demons - step.demons;
        EXPECT_GE(fell, 1);
        EXPECT_LE(fell, 3) << "one to three bouts a step, each ends one fighter";
        EXPECT_GE(step.angels, 0);
        EXPECT_GE(step.demons, 0);
        angels = step.angels;
        demons = step.demons;
        time = step.timeMs;
    }
    // After the loop, angels, demons and time hold the figures of the last step, on which the
    // checks below rest.
    EXPECT_TRUE(angels == 0 || demons == 0 || time == FactionWar::kWarMs) << "a war ends by a camp's fall or by time";
    // The angels need strictly more survivors; with equal numbers the war goes to the demons.
    EXPECT_EQ(course.outcome, angels > demons ? FactionWar::kAngelsWon : FactionWar::kDemonsWon);
    EXPECT_EQ(course.winnerSurvivors, std::max(angels, demons));
    // Each bout ends exactly one fighter, so bouts and losses must match: 5 angels and no demons
    // left would mean 12 + 16 = 28 bouts.
    EXPECT_EQ(course.bouts.size(), static_cast<std::size_t>(17 - angels + 16 - demons));

    // Only the player keeps records: one a bout of theirs, every hero of the team in each, and a lost bout names
    // who beat each hero.
    std::set<std::int32_t> numbers;
    for (const FactionWar::HeroRecord& record : course.records) {
        EXPECT_EQ(record.role, 7);
        // Both heroes' records of a bout carry the same number, so the set keeps one entry a bout.
        numbers.insert(record.number);
        // A killerHero of 0 marks a hero that nobody beat, and then no name is asked for.
        if (record.killerHero != 0) {
            EXPECT_FALSE(record.killerName.empty());
        }
        if (record.beatenCount > 0) {
            EXPECT_NE(record.beaten.find('*'), std::string::npos) << record.beaten;
        }
    }
    std::size_t boutsOfAldric = 0;
    // The player counts whether they won the bout or fell in it; the comparison adds 1 or 0.
    for (const FactionWar::Bout& bout : course.bouts) boutsOfAldric += bout.victorRole == 7 || bout.fallenRole == 7;
    EXPECT_EQ(numbers.size(), boutsOfAldric);
    // Two heroes, one record each for every bout of the player.
    EXPECT_EQ(course.records.size(), 2 * boutsOfAldric);

    const FactionWar::Course again = FactionWar::fight(fighters, 99);
    EXPECT_EQ(again.bouts.size(), course.bouts.size()) << "the same fighters and seed fight the same war";
    EXPECT_EQ(again.outcome, course.outcome);
}

// Adds to the server fixture the enrolment requests, one helper for those that are granted and one
// for those that are refused.
class FactionRules : public ServerTest {
protected:
    static GCFactionBattleEnrolldata enrol(GameClient& client, std::uint8_t camp) {
        CGFactionBattleEnroll request;
        request.camp = camp;
        return ask<GCFactionBattleEnrolldata>(client, request);
    }
    // A refusal comes as a prompt and not as enrolment data, so the request is sent raw and the
    // prompt's id is returned.
    static std::int32_t refusedEnrolment(GameClient& client, std::uint8_t camp) {
        CGFactionBattleEnroll request;
        request.camp = camp;
        client.sendRaw(frameOf(request));
        return refusal(client);
    }
    // An unknown name gives 0 instead of a failure here.
    std::int64_t roleOf(const std::string& name) { return server->findRole(name).value_or(0); }
};

TEST_F(FactionRules, ANewcomerFindsFoughtWarsAndTheOneBeingCalled) {
    auto client = enterAs("wren", "Wrenna");
    const auto data = ask<GCFactionBattleEnrolldata>(*client, CGFactionBattleEnrolldata{});
    EXPECT_EQ(data.state, 1) << "a camp can be chosen";
    EXPECT_EQ(data.camp, 0) << "none joined yet";
    const auto wars = ask<GCFactionBattleHistorydata>(*client, CGFactionBattleHistorydata{}).entries;
    // Three wars already fought and, as the last entry, the one that is enrolling.
    ASSERT_EQ(wars.size(), 4u);
    std::int32_t angelWins = 0, demonWins = 0;
    // Stops before the last entry, which has not been fought and has no outcome to count.
    for (std::size_t i = 0; i + 1 < wars.size(); ++i) {
        EXPECT_EQ(wars[i].state, 2) << "fought";
        EXPECT_EQ(wars[i].angelPeople, 16);
        EXPECT_EQ(wars[i].demonPeople, 16);
        EXPECT_GT(wars[i].angelHighestDamage, 0) << "a highest damage";
        // Outcome 1 is a win for the angels and 0 one for the demons. Outcomes 1, 0, 1 would have
        // to show angel wins of 1, 1, 2 and demon wins of 0, 1, 1.
        angelWins += wars[i].outcome == 1;
        demonWins += wars[i].outcome == 0;
        EXPECT_EQ(wars[i].angelWinCount, angelWins) << "wins are counted up to each war";
        EXPECT_EQ(wars[i].demonWinCount, demonWins);
    }
    EXPECT_EQ(wars.back().state, 0) << "the newest war is enrolling";
    // The enrolling war carries the wins so far and adds none of its own.
    EXPECT_EQ(wars.back().angelWinCount, angelWins);
    client->sendRaw(frameOf(CGFactionBattleEnrollPersonal{}));
    EXPECT_EQ(refusal(*client), Prompt::kNoCampWarYet);
}

TEST_F(FactionRules, TheEnrolmentDataComesAfterTheHistoryThatHoldsTheWinsSoFar) {
    auto client = enterAs("elda", "Eldane");
    // One request brings two messages, the history and then the enrolment data, so it is sent raw
    // and each answer is awaited by its id.
    client->sendRaw(frameOf(CGFactionBattleEnrolldata{}));
    const auto wars = decoded<GCFactionBattleHistorydata>(client->receive(ID_GC_FACTION_BATTLE_HISTORYDATA)).entries;
    ASSERT_EQ(wars.size(), 4u);
    EXPECT_EQ(wars.back().angelWinCount + wars.back().demonWinCount, 3)
        << "each of the three wars fought was won by a camp";
    EXPECT_EQ(decoded<GCFactionBattleEnrolldata>(client->receive(ID_GC_FACTION_BATTLE_ENROLLDATA)).state, 1);
}

TEST_F(FactionRules, EnrolmentIsCheckedAndACampOnceJoinedIsKept) {
    auto first = enterAs("oswin", "Oswinn");
    auto second = enterAs("bryn", "Brynna");
    // 1 is the angels, 2 the demons and 0 leaves the choice to the server; 3 names no camp.
    EXPECT_EQ(refusedEnrolment(*first, 3), Prompt::kNoSuchCamp);
    const auto joined = enrol(*first, 1);
    EXPECT_EQ(joined.camp, 1);
    EXPECT_EQ(joined.state, 0) << "enrolled: no camp can be chosen again";
    EXPECT_EQ(refusedEnrolment(*first, 1), Prompt::kCampWarEnrolled);
    // The first player has made the angels 17 against 16 demons, so the server picks the demons.
    EXPECT_EQ(enrol(*second, 0).camp, 2) << "either camp: the one with fewer fighters";
    const auto wars = ask<GCFactionBattleHistorydata>(*first, CGFactionBattleHistorydata{}).entries;
    EXPECT_EQ(wars.back().angelPeople, 17);
    EXPECT_EQ(wars.back().demonPeople, 17);

    // The war opens: nobody enrols while it is fought; once it is over, the next one keeps each camp.
    ASSERT_TRUE(server->openCampWar(roleOf("Oswinn"), 0));
    // No request was sent for this: the opening of the war itself brings the fighter new enrolment
    // data.
    EXPECT_EQ(decoded<GCFactionBattleEnrolldata>(first->receive(ID_GC_FACTION_BATTLE_ENROLLDATA)).state, 0);
    EXPECT_FALSE(server->openCampWar(roleOf("Oswinn"), 0)) << "the war is being fought already";
    auto late = enterAs("cato", "Catrin");
    // This player never enrolled, so it is the war under way that refuses them and not an earlier
    // enrolment.
    EXPECT_EQ(refusedEnrolment(*late, 1), Prompt::kCampWarUnderWay);
    // One second beyond the length of the war, so that it is over and the next one is being called
    // when the request comes.
    server->moveClock(std::chrono::milliseconds(FactionWar::kWarMs + 1000));
    const auto next = ask<GCFactionBattleEnrolldata>(*first, CGFactionBattleEnrolldata{});
    EXPECT_EQ(next.state, 1);
    // The camp of the war just fought is already filled in, although this player has not enrolled
    // in the new one.
    EXPECT_EQ(next.camp, 1);
    // The prompt names the camp that is kept, so the angel and the demon get different ones.
    EXPECT_EQ(refusedEnrolment(*first, 2), Prompt::kCampKeptAngels);
    EXPECT_EQ(refusedEnrolment(*second, 1), Prompt::kCampKeptDemons);
    EXPECT_EQ(enrol(*second, 0).camp, 2) << "either camp is the camp joined";
}

TEST_F(FactionRules, AWarIsWatchedFromItsLatestStepAndPaysItsFightersWhenOver) {
    auto client = enterAs("ansel", "Anselm");
    enrol(*client, 1);
    client->sendRaw(frameOf(CGFactionBattleSituation{}));
    const auto last = decoded<GCFactionBattleEnd>(client->receive(ID_GC_FACTION_BATTLE_END));
    // The player just enrolled is not counted here: the figures are those of a war fought before,
    // with 16 a side.
    EXPECT_EQ(last.godAmount, 16) << "before the war opens, the last war fought is watched";
    EXPECT_EQ(decoded<GCFactionBattleFighting>(client->receive(ID_GC_FACTION_BATTLE_FIGHTING)).steps.front().time,
              FactionWar::kStepMs)
        << "a war that is over is watched from its start";

    // Opens the war as if it had begun 35 seconds ago. With a step every ten seconds the latest is
    // the one at 30,000 ms, where the watching must start.
    ASSERT_TRUE(server->openCampWar(roleOf("Anselm"), 35));
    client->sendRaw(frameOf(CGFactionBattleSituation{}));
    const auto figures = decoded<GCFactionBattleEnd>(client->receive(ID_GC_FACTION_BATTLE_END));
    // The 16 fighters the camp had before, and the player.
    EXPECT_EQ(figures.godAmount, 17);
    EXPECT_EQ(figures.demonAmount, 16);
    const auto steps = decoded<GCFactionBattleFighting>(client->receive(ID_GC_FACTION_BATTLE_FIGHTING)).steps;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().time, 30'000) << "the war under way is joined at its latest step";
    const auto entered = decoded<GCFactionBattleSituation>(client->receive(ID_GC_FACTION_BATTLE_SITUATION));
    EXPECT_EQ(entered.godAmount, 17);
    const auto report = ask<GCFactionBattleGlobalReport>(*client, CGFactionOpenBattlefield{}).entries;
    ASSERT_FALSE(report.empty());
    EXPECT_FALSE(report.front().fight.firstName.empty());
    client->sendRaw(frameOf(CGFactionBattleEnrollPersonal{}));
    EXPECT_EQ(refusal(*client), Prompt::kNoCampWarYet) << "a war under way has no report yet";

    // The war was 35 seconds in, so moving on by its full length lands 35 seconds after its end.
    server->moveClock(std::chrono::milliseconds(FactionWar::kWarMs));
    const auto personal = ask<GCFactionBattleEnrollPersonal>(*client, CGFactionBattleEnrollPersonal{});
    EXPECT_EQ(personal.warAmount, 1);
    // The player fought for the angels, so the angels' win is theirs: 10 badges for it, 4 for a
    // defeat.
    EXPECT_EQ(personal.warBadge, figures.isGodWin ? 10 : 4);
    ASSERT_FALSE(personal.entries.empty());
    const auto& record = personal.entries.front();
    ASSERT_FALSE(record.pairs.empty());
    // Asks for one hero's part in one bout; the record's number and the hero's id together choose
    // it.
    CGFactionBattleEnrollFollower hero;
    hero.number = record.number;
    hero.followerId = record.pairs.front().first;
    const auto part = ask<GCFactionBattleEnrollFollower>(*client, hero);
    EXPECT_EQ(part.followerId, hero.followerId);
    EXPECT_GT(part.maxHarm, 0);
    // Either is enough: a hero that won may never have fallen, and one that fell may have beaten
    // nobody.
    EXPECT_TRUE(!part.eliminateFollowerIds.empty() || part.killerFollowerId != 0) << "it beat someone or fell";
    // The number of the bout stays a good one, so the refusal can only be about the hero.
    hero.followerId = 10049;
    client->sendRaw(frameOf(hero));
    EXPECT_EQ(refusal(*client), Prompt::kNotInRecord);
}

}  // namespace
}  // namespace server::testing
