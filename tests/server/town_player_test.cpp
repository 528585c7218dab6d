/*
 * Sends a player's own requests to a test server and checks the refusal or the changed record that
 * comes back. Packet bodies are mostly written field by field with Writer, so the order and width
 * of the fields matter. Many tests compare two records of the role, and renaming it to the name it
 * already has serves to obtain one without changing anything. A record is a frame taken from the
 * connection, so each read needs a request that makes the server send it.
 */
#include <gmock/gmock.h>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/catalogue.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// The player's own requests in town: a new name, another head, the steward and a revival.
class TownPlayer : public ServerTest {
protected:
    // Registers the account, creates its role and hands the connection to the caller. It is not
    // kept in the fixture, so a test can have two roles in town at once, and dropping the pointer
    // closes that session.
    std::unique_ptr<GameClient> enter(const std::string& account, const std::string& role) {
        const GatewayLogin login = registerAndLogIn(account);
        auto client = std::make_unique<GameClient>(server->gamePort());
        createRole(*client, login, role, 10002);
        return client;
    }
    // Sends nothing: it waits for a record already on its way and uses it up. Two calls therefore
    // need two requests that are answered with a record.
    static std::int32_t gold(GameClient& client) {
        return decoded<GCPlayerAttribute>(client.receive(ID_GC_PLAYER_ATTRIBUTE)).gold;
    }
};

TEST_F(TownPlayer, ARenameFollowsTheRulesOfANewNameAndTheRecordComesBackWithIt) {
    // The other role stays connected throughout. Its name is the one that is taken, and later it
    // asks in vain for the name the first role has won.
    auto other = enter("brida", "Bridan");
    auto client = enter("ansel", "Anselm");
    struct Case {
        std::string name;
        std::int32_t refusal;
    };
    // Each name breaks a different rule: two letters are too few, nine are too many, "Bridan"
    // belongs to the other role, and "Mae lis" has a space. Six letters, as in "Maelis", are
    // accepted.
    for (const Case& c : std::vector<Case>{{"ab", Prompt::kNameTooShort},
                                           {"Bridan", Prompt::kNameTaken},
                                           {"Mae lis", Prompt::kNameBadCharacters},
                                           {"Maeliswyn", Prompt::kNameTooLong}}) {
        client->send(ID_CG_PLAYER_MODIFY_NAME, Writer().str(c.name));
        EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, c.refusal) << c.name;
    }
    client->send(ID_CG_PLAYER_MODIFY_NAME, Writer().str("Maelis"));
    EXPECT_EQ(decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).name, "Maelis");
    other->send(ID_CG_PLAYER_MODIFY_NAME, Writer().str("Maelis"));
    EXPECT_EQ(decoded<GCShowMsg>(other->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNameTaken) << "now taken";
}

TEST_F(TownPlayer, AHeadOfNoHeroTheRoleHasIsRefused) {
    auto client = enter("ansel", "Anselm");
    // An id that matches no hero of the role is answered with a prompt, not with a changed record.
    client->send(ID_CG_PLAYER_CHOOSE_HEAD, Writer().i32(424242));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kHeadNotOwned);
}

TEST_F(TownPlayer, TheStewardTakesOrdersOnlyOnceHiredAndHiringCostsItsPrice) {
    auto client = enter("ansel", "Anselm");
    client->send(ID_CG_ASSISTANT);
    const auto before = decoded<GCAssistant>(client->receive(ID_GC_ASSISTANT));
    EXPECT_EQ(before.result, 1) << "not hired";
    EXPECT_GT(before.price, 0);
    // The order is three single bytes and then a 32-bit number. Before hiring it is refused
    // whatever it asks for.
    client->send(ID_CG_ASSISTANT_SET, Writer().u8(1).u8(0).u8(1).i32(0));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kStewardNotHired);
    client->send(ID_CG_PLAYER_MODIFY_NAME, Writer().str("Anselm"));  // the same name: only the record
    // The balance before hiring, taken from the record that the rename brings. It is read before
    // the hiring is sent, so the next call to gold gets the record after payment.
    const std::int32_t held = gold(*client);
    // One hiring is answered with three frames, all read here: the record with the price taken
    // off, the steward's new state, and a prompt whose arguments are text, the price last.
    client->send(ID_CG_ASSISTANT_OPEN);
    EXPECT_EQ(gold(*client), held - before.price);
    const auto hired = decoded<GCAssistant>(client->receive(ID_GC_ASSISTANT));
    EXPECT_EQ(hired.result, 0);
    const auto told = decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG));
    EXPECT_EQ(told.showMsgId, Prompt::kStewardHired);
    EXPECT_EQ(std::vector<std::string>(told.arguments.begin(), told.arguments.end()),
              (std::vector<std::string>{"7", std::to_string(before.price)}));
    // Once he is hired, the order itself is judged: a target of 999999 is refused, and the order
    // after it, with other values, sets him running.
    client->send(ID_CG_ASSISTANT_SET, Writer().u8(1).u8(1).u8(2).i32(999999));
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kStewardNoTarget)
        << "an instance of no won chapter";
    client->send(ID_CG_ASSISTANT_SET, Writer().u8(1).u8(1).u8(1).i32(0));
    const auto running = decoded<GCAssistant>(client->receive(ID_GC_ASSISTANT));
    EXPECT_EQ(running.isRun, 1);
    EXPECT_EQ(running.type, 1);
    EXPECT_EQ(running.isAutoBuySweep, 1);
    client->send(ID_CG_ASSISTANT_USE);
    EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kStewardNothingYet)
        << "nothing has been fought yet: no return with nothing";
}

TEST_F(TownPlayer, ARevivalIsPaidInGoldAndEachAnswerIsSignedWithATimeNewerThanTheLast) {
    auto client = enter("ansel", "Anselm");
    client->send(ID_CG_ORNAMENT_RESURRECTION);
    EXPECT_EQ(decoded<GCOrnamentResurrection>(client->receive(ID_GC_ORNAMENT_RESURRECTION)).result, 1)
        << "no revival outside a battle";
    // A revival needs a battle under way, and a chapter serves as well as a treasure room. The
    // battle is never ended here, so its key is not read, only the answer's arrival checked.
    CGChapterJoin join;
    join.chapterLine = 301;
    join.chapterId = 600001;
    client->sendRaw(frameOf(join));
    ASSERT_TRUE(client->receive(ID_GC_CHAPTER_JOIN));
    // Starting from 0 makes the first time have to be positive. The second has to be strictly
    // later, so two revivals answered with the same time would fail.
    std::int64_t last = 0;
    for (int i = 0; i < 2; ++i) {
        client->send(ID_CG_ORNAMENT_RESURRECTION);
        const auto answer = decoded<GCOrnamentResurrection>(client->receive(ID_GC_ORNAMENT_RESURRECTION));
        EXPECT_EQ(answer.result, 0);
        EXPECT_GT(answer.time, last);
        EXPECT_EQ(answer.digest, UtilMd5::hex(fmt::format("{}{}", answer.time, kBattleSigningText)));
        last = answer.time;
    }
}

TEST_F(TownPlayer, ARiseOfGradeIsToldOnceAheadOfTheRecordHoweverManyGradesItSpans) {
    auto client = enterAs("ansel", "Anselm");
    // Four potions, one for each case. The first 500 pay 50 and 200 and leave 250 at grade 3, told
    // once for two grades. Then 750 less 450 leaves 300, 800 less 800 leaves 0 at grade 5, and the
    // last 500 gain no grade.
    constexpr std::int32_t kPotion = 330001;  // 500 experience; grades 1 to 4 take 50, 200, 450 and 800
    ASSERT_TRUE(server->grantGoods(*server->findRole("Anselm"), kPotion, 4));
    struct Case {
        std::int16_t grade;  // the grade told, or 0 for none
        std::int64_t exp;
    };
    CGUseGoods use;
    use.goodsId = kPotion;
    use.amount = 1;
    for (const Case& c : std::vector<Case>{{3, 250}, {4, 300}, {5, 0}, {0, 500}}) {
        client->sendRaw(frameOf(use));
        std::vector<GCPlayerUpgrade> told;
        std::optional<Frame> frame;
        // Takes frames of any kind up to the potion's reward and keeps the upgrades among them.
        // The record is read after the loop, so it has to follow the reward; one sent earlier
        // would be swallowed here. An empty frame means that the reward never came.
        while ((frame = client->receive()) && frame->id != ID_GC_ITEMS_REWARD_GET) {
            if (frame->id == ID_GC_PLAYER_UPGRADE) told.push_back(decoded<GCPlayerUpgrade>(frame));
        }
        ASSERT_TRUE(frame) << "the potion's reward";
        const auto record = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE));
        EXPECT_EQ(record.nowExp, c.exp);
        if (c.grade == 0) {
            EXPECT_TRUE(told.empty()) << "no grade gained, nothing told";
            EXPECT_EQ(record.grade, 5);
            continue;
        }
        ASSERT_EQ(told.size(), 1u) << "grade " << c.grade;
        EXPECT_EQ(told[0].grade, c.grade);
        EXPECT_EQ(told[0].nowExp, c.exp);
        EXPECT_EQ(told[0].maxSp, 60 + c.grade) << "the new grade's ceiling";
        EXPECT_EQ(told[0].nowSp, record.nowSp);
        // At least the ceiling and not exactly it, so stamina already above the new ceiling passes
        // too.
        EXPECT_GE(told[0].nowSp, told[0].maxSp) << "a new grade fills the stamina";
        EXPECT_EQ(record.grade, c.grade);
    }
}

TEST_F(TownPlayer, AnEntryBelowTheStaminaCeilingIsToldWhenTheNextPointComesBack) {
    // The role is created and its session closed at once, so that the levels are granted while it
    // is away and the next login finds it below its ceiling.
    enter("ansel", "Anselm").reset();
    // A new grade raises the ceiling over what the role holds.
    ASSERT_TRUE(server->grantLevels(*server->findRole("Anselm"), 1));
    GameClient again(server->gamePort());
    EXPECT_EQ(gameLogin(again, logIn("ansel"), 1), 0);
    const auto timer = decoded<GCVitalityRecoveryTimerOpen>(again.receive(ID_GC_VITALITY_RECOVERY_TIMER_OPEN));
    EXPECT_GT(timer.nextTime, 0);
    // The time told is what remains until the next point, so it is above 0 and at most one point's
    // full interval.
    EXPECT_LE(timer.nextTime, Player::kStaminaPointMs);
}

TEST_F(TownPlayer, StaminaIsBoughtAtTheServersDoublingPriceAndAPurchaseTheGoldDoesNotCoverChangesNothing) {
    auto client = enter("ansel", "Anselm");
    client->send(ID_CG_PLAYER_MODIFY_NAME, Writer().str("Anselm"));  // the same name: only the record
    auto record = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE));
    std::int32_t price = 0;
    // Buys until the gold runs out; the loop has no condition of its own and ends at the refusal.
    // Prices double, so from a first price of p, three purchases cost p + 2p + 4p = 7p.
    for (int bought = 0;; ++bought) {
        client->send(ID_CG_ENERGY_RECHARGEDATA);
        const auto offer = decoded<GCEnergyRechargedata>(client->receive(ID_GC_ENERGY_RECHARGEDATA));
        EXPECT_EQ(offer.boughtToday, bought);
        // A price of 0 marks the first round, which has no earlier offer to compare with.
        if (price > 0) {
            EXPECT_EQ(offer.price, 2 * price) << "each purchase of the day is dearer";
        }
        price = offer.price;
        client->send(ID_CG_ENERGY_RECHARGE);
        // The test foresees the answer from the last record it read. Gold equal to the price still
        // buys; only less than that is refused.
        if (record.gold < price) {
            EXPECT_EQ(decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId, Prompt::kNotEnoughGold);
            break;
        }
        const auto after = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE));
        EXPECT_EQ(after.gold, record.gold - price);
        EXPECT_EQ(after.nowSp, record.nowSp + offer.stamina);
        record = after;
        // Keeps the loop from running on if the gold never fell short: an eleventh purchase fails
        // the test.
        ASSERT_LT(bought, 10) << "the starting gold runs out";
    }
    // The refusal brought a prompt and no record, so one is asked for and compared with the record
    // of the last purchase that went through.
    client->send(ID_CG_PLAYER_MODIFY_NAME, Writer().str("Anselm"));
    const auto unchanged = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE));
    EXPECT_EQ(unchanged.gold, record.gold);
    EXPECT_EQ(unchanged.nowSp, record.nowSp);
}

}  // namespace
}  // namespace server::testing
