/*
 * Drives a running server through a real client connection and checks how it answers requests to
 * use, sell and lock what a role holds. A test first calls the fixture's enter, which makes the
 * account and role and keeps the role's starting treasure in a shared member. It then sends a
 * request and reads either a refusal prompt or the pushes that report the changed stacks, the
 * reward and the silver. Requests build on one another within a test, so later amounts hold only
 * if the earlier refusals changed nothing.
 */
#include <gmock/gmock.h>

#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int32_t kChest = 368001, kOre = 320002, kPrismStone = 340001, kPotion = 330001;
// The currency push carries the whole balance, not the change, so expected silver is this sum plus
// what was gained.
constexpr std::int32_t kStartingSilver = 20'000;
constexpr std::int32_t kSilverCoin = 301002;  // stands for silver in a list of goods

// A new role in town: its kit holds three chests, seven ore and one treasure.
class BagRules : public ServerTest {
protected:
    // Reads the store straight after creating the role and keeps its first treasure. Each call
    // overwrites that member, so a test with two roles must copy the first id before entering the
    // second. The checks are EXPECT because gtest's ASSERT macros need a function returning void.
    std::unique_ptr<GameClient> enter(const std::string& account, const std::string& role) {
        const GatewayLogin login = registerAndLogIn(account);
        auto client = std::make_unique<GameClient>(server->gamePort());
        createRole(*client, login, role, 10002);
        const auto store = decoded<GCAllOrnamentInfo>(client->receive(GCAllOrnamentInfo::kId));
        EXPECT_EQ(store.ornaments.size(), 1u);
        // A failed EXPECT does not stop the function, so front() needs its own guard against an
        // empty store.
        if (!store.ornaments.empty()) treasure = store.ornaments.front();
        return client;
    }
    static Writer use(std::int32_t goods, std::int32_t count) { return Writer().i32(goods).i32(count).i32(0); }

    OrnamentRecord treasure;
};

TEST_F(BagRules, UsingChecksTheFlagAndTheAmountAndAChestPaysItsReward) {
    auto client = enter("ansel", "Anselm");
    struct Case {
        std::int32_t goods, count, prompt;
    };
    // Four chests is one more than the kit holds. Zero and negative counts get the same prompt:
    // taking away -3 would otherwise turn three chests into six. An unknown id is refused just as
    // ore is.
    for (const Case& c : std::vector<Case>{{kOre, 1, Prompt::kCannotUse},
                                           {424242, 1, Prompt::kCannotUse},
                                           {kChest, 4, Prompt::kNotHeld},
                                           {kChest, 0, Prompt::kNotHeld},
                                           {kChest, -3, Prompt::kNotHeld}}) {
        client->send(CGUseGoods::kId, use(c.goods, c.count));
        EXPECT_EQ(refusal(*client), c.prompt) << c.goods << " x " << c.count;
    }
    client->send(CGUseGoods::kId, use(kChest, 2));
    std::map<std::int32_t, std::int32_t> held;
    // Three stacks change, one per update read here, and the map makes their order irrelevant.
    // Amounts are new totals, so they are assigned, not added: chests 3 - 2 = 1, ore 7 + 4 = 11.
    for (int stack = 0; stack < 3; ++stack) {
        for (const auto& item : decoded<GCItemsUpdate>(client->receive(ID_GC_ITEMS_UPDATE)).items) {
            held[item.goodsId] = item.amount;
        }
    }
    EXPECT_EQ(held, (std::map<std::int32_t, std::int32_t>{{kChest, 1}, {kOre, 11}, {kPotion, 2}}))
        << "the chests, and the stacks they filled";
    const auto won = decoded<GCItemsRewardGet>(client->receive(ID_GC_ITEMS_REWARD_GET));
    std::map<std::int32_t, std::int32_t> goods;
    // Reward counts are gains, unlike the totals above: ore is 4 here and 11 there. Summing would
    // hide a goods listed twice, which is why the size is checked separately.
    for (const auto& g : won.goods) goods[g.goodsId] += g.count;
    EXPECT_EQ(goods, (std::map<std::int32_t, std::int32_t>{{kSilverCoin, 2 * 200}, {kOre, 4}, {kPotion, 2}}))
        << "two chests' worth, their silver as the silver coin";
    EXPECT_EQ(won.goods.size(), 3u) << "each goods once, the two chests' counts summed";
    EXPECT_EQ(decoded<GCCurrency>(client->receive(GCCurrency::kId)).silver, kStartingSilver + 2 * 200);
    // The last chest goes, and its stack with it.
    client->send(CGUseGoods::kId, use(kChest, 1));
    EXPECT_EQ(decoded<GCItemsDeleted>(client->receive(ID_GC_ITEMS_DELETED)).goodsId, kChest);
}

// A chest whose reward names a treasure kind puts a treasure of that kind into the store, tells the client of it, and
// lists it in the reward beside the goods: two silver chests, two Jade Charms with ids of their own.
TEST_F(BagRules, AChestsTreasuresGoIntoTheStoreAndAreListedInItsReward) {
    constexpr std::int32_t kSilverChest = 368002, kIngot = 320006, kJadeCharm = 3;
    auto client = enter("elen", "Elenid");
    ASSERT_TRUE(server->grantGoods(*server->findRole("Elenid"), kSilverChest, 2));
    client->send(CGUseGoods::kId, use(kSilverChest, 2));
    std::vector<OrnamentRecord> told;
    std::optional<GCItemsRewardGet> won;
    // Frames are taken one at a time, whatever their id, and the loop ends at the reward, so only
    // treasures announced before it are collected. The assertion ends the test if the frames run
    // out.
    while (!won) {
        const auto frame = client->receive();
        ASSERT_TRUE(frame) << "no reward";
        if (frame->id == GCAllOrnamentInfo::kId) {
            const auto added = decoded<GCAllOrnamentInfo>(frame);
            EXPECT_EQ(added.continuation, 1) << "the store is added to, not replaced";
            told.insert(told.end(), added.ornaments.begin(), added.ornaments.end());
        } else if (frame->id == ID_GC_ITEMS_REWARD_GET) {
            won = decoded<GCItemsRewardGet>(frame);
        }
    }
    // Must be ASSERT, since the two ids are indexed below.
    ASSERT_EQ(told.size(), 2u) << "the client knows the treasures before the reward shows them";
    std::vector<std::int32_t> toldIds;
    // The loop variable hides the fixture's member of the same name; after the loop, treasure is
    // the kit's again.
    for (const auto& treasure : told) {
        EXPECT_EQ(treasure.ornamentRealId, kJadeCharm);
        toldIds.push_back(treasure.ornamentOnlyId);
    }
    // Compares order as well as content: the reward lists the ids as they were announced.
    EXPECT_THAT(std::vector<std::int32_t>(won->ornamentIds.begin(), won->ornamentIds.end()),
                ::testing::ElementsAreArray(toldIds));
    EXPECT_NE(toldIds[0], toldIds[1]);
    EXPECT_NE(toldIds[0], treasure.ornamentOnlyId) << "not the kit's";
    std::map<std::int32_t, std::int32_t> goods;
    for (const auto& g : won->goods) goods[g.goodsId] += g.count;
    EXPECT_EQ(goods, (std::map<std::int32_t, std::int32_t>{{kSilverCoin, 2 * 500}, {kIngot, 4}}))
        << "the treasure is not goods; the silver paid is listed";
    EXPECT_EQ(decoded<GCCurrency>(client->receive(GCCurrency::kId)).silver, kStartingSilver + 2 * 500);
}

TEST_F(BagRules, SellingChecksTheFlagAndTheAmountAndPaysInSixtyFourBits) {
    auto client = enter("ansel", "Anselm");
    client->send(CGSaleGood::kId, Writer().i32(kChest).i32(1));
    EXPECT_EQ(refusal(*client), Prompt::kCannotSell) << "chests are not for sale";
    // Eight is one more than the seven ore held.
    for (const std::int32_t count : {8, 0, -1}) {
        client->send(CGSaleGood::kId, Writer().i32(kOre).i32(count));
        EXPECT_EQ(refusal(*client), Prompt::kNotHeld) << count;
    }
    // Selling all seven empties the stack, so a deletion is read rather than an update, and the
    // silver becomes 20,000 + 140.
    client->send(CGSaleGood::kId, Writer().i32(kOre).i32(7));
    EXPECT_EQ(decoded<GCItemsDeleted>(client->receive(ID_GC_ITEMS_DELETED)).goodsId, kOre);
    EXPECT_EQ(decoded<GCCurrency>(client->receive(GCCurrency::kId)).silver, kStartingSilver + 7 * 20);
    // 3,000,000 stones at 1,000 each pay more than 2^31: the sum is kept whole, and the client is told the most it can
    // hold.
    const auto role = *server->findRole("Anselm");
    ASSERT_TRUE(server->grantGoods(role, kPrismStone, 3'000'000));
    client->send(CGSaleGood::kId, Writer().i32(kPrismStone).i32(3'000'000));
    // The balance is now 3,000,020,140; simply cut to 32 bits it would show as -1,294,947,156.
    EXPECT_EQ(decoded<GCCurrency>(client->receive(GCCurrency::kId)).silver, INT32_MAX);
}

TEST_F(BagRules, TheLockTogglesAndALockedOrForeignTreasureIsNotSold) {
    auto other = enter("brida", "Bridan");
    // Copied now, because the next enter replaces treasure.
    const std::int32_t foreign = treasure.ornamentOnlyId;
    auto client = enter("ansel", "Anselm");
    const std::int32_t own = treasure.ornamentOnlyId;
    // The request carries only an id and no wanted state, so the same call locks first and unlocks
    // later. It expects a lock answer, so the refused lock below is sent by hand.
    const auto lock = [&](std::int32_t id) {
        client->send(CGOrnamentLock::kId, Writer().i32(id));
        return decoded<GCOrnamentLock>(client->receive(GCOrnamentLock::kId));
    };
    EXPECT_EQ(lock(own).isLock, 1);
    client->send(CGOrnamentSell::kId, Writer().i32(1).i32(own));
    EXPECT_EQ(refusal(*client), Prompt::kTreasureLocked);
    client->send(CGOrnamentLock::kId, Writer().i32(foreign));
    EXPECT_EQ(refusal(*client), Prompt::kNoSuchTreasure) << "another role's treasure";
    // The request is a count followed by that many ids.
    client->send(CGOrnamentSell::kId, Writer().i32(1).i32(foreign));
    EXPECT_EQ(refusal(*client), Prompt::kNoSuchTreasure);
    // The refused sale left the treasure in place and locked, so it has to be unlocked before it
    // can be sold.
    EXPECT_EQ(lock(own).isLock, 0);
    client->send(CGOrnamentSell::kId, Writer().i32(2).i32(own).i32(own));
    const auto sold = decoded<GCOrnamentSell>(client->receive(GCOrnamentSell::kId));
    EXPECT_EQ(sold.result, 0);
    EXPECT_THAT(sold.onlyIds, ::testing::ElementsAre(own)) << "an id given twice is sold once";
    // Ansel entered last, so treasure is the one sold here; paying for both copies of the id would
    // add currencyNum twice.
    EXPECT_EQ(decoded<GCCurrency>(client->receive(GCCurrency::kId)).silver, kStartingSilver + treasure.currencyNum);
    client->send(CGOrnamentSell::kId, Writer().i32(1).i32(own));
    EXPECT_EQ(refusal(*client), Prompt::kNoSuchTreasure) << "sold already";
}

}  // namespace
}  // namespace server::testing
