// The server's recruit rules: the boxes come in the order the client draws them, free draws wait out their time,
// every paid draw is checked against its currency and refused with its own prompt, a tenth draw keeps its promise,
// and a box lists what it can give.
#include "server/rules/recruit.h"

#include <algorithm>

#include "game/protocol/bag.h"
#include "game/protocol/catalogue.h"
#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/lottery.h"
#include "game/protocol/system.h"
#include "server/core/clock.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

class RecruitRules : public ServerTest {
protected:
    void enterAs(const std::string& account, const std::string& name) {
        const GatewayLogin login = registerAndLogIn(account);
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, name));
        purse = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE));
        role = *server->findRole(name);
    }
    template <class M>
    void send(const M& message) {
        client->sendRaw(frameOf(message));
    }
    GCLottery boxes() {
        send(CGLottery{});
        return decoded<GCLottery>(client->receive(ID_GC_LOTTERY));
    }
    void draw(std::uint8_t type, std::uint8_t count) {
        CGLotteryed request;
        request.lotteryType = type;
        request.count = count;
        send(request);
    }
    std::int32_t refusal() { return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId; }

    std::unique_ptr<GameClient> client;
    GCPlayerAttribute purse;
    std::int64_t role = 0;
};

TEST_F(RecruitRules, BoxesComeInDrawOrderAndAFreeDrawWaitsOutItsTime) {
    // Free draws are counted by the server's day: start at its noon, so that the wait below stays within one day.
    const std::int64_t ofDay = server->nowMs() % kDayMs;
    server->moveClock(std::chrono::milliseconds((kDayMs + kDayMs / 2 - ofDay) % kDayMs));
    enterAs("rhea", "Rheann");
    GCLottery offer = boxes();
    ASSERT_EQ(offer.boxes.size(), 3u);
    EXPECT_EQ(offer.boxes[0].lotteryType, Recruit::kSilverChest);
    EXPECT_EQ(offer.boxes[1].lotteryType, Recruit::kKeyChest);
    EXPECT_EQ(offer.boxes[2].lotteryType, Recruit::kGoldChest);
    EXPECT_EQ(offer.boxes[0].freeLeft, 5);
    EXPECT_EQ(offer.boxes[1].freeLeft, 1);
    EXPECT_EQ(offer.boxes[1].countdown, 0);
    EXPECT_EQ(offer.boxes[2].freeLeft, 0);

    // The key chest's free draw: no key needed, then a day's wait with no free draw meanwhile.
    draw(Recruit::kKeyChest, 1);
    EXPECT_EQ(decoded<GCLotteryed>(client->receive(ID_GC_LOTTERYED)).draws, 1);
    offer = decoded<GCLottery>(client->receive(ID_GC_LOTTERY));
    EXPECT_EQ(offer.boxes[1].freeLeft, 0);
    EXPECT_GT(offer.boxes[1].countdown, 86'000'000) << "in milliseconds";
    EXPECT_EQ(offer.boxes[1].hintCount, 9) << "nine more draws to the promised hero";
    draw(Recruit::kKeyChest, 1);
    EXPECT_EQ(refusal(), Prompt::kNotEnoughKeys) << "the free draw is spent and no key is held";

    // The silver chest's free draws are ten minutes apart, and cost no silver. Between two of them the box keeps the
    // day's count beside its time, so that the screen shows the wait; a draw within it is paid.
    draw(Recruit::kSilverChest, 1);
    EXPECT_EQ(decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).silver, purse.silver);
    offer = decoded<GCLottery>(client->receive(ID_GC_LOTTERY));
    EXPECT_EQ(offer.boxes[0].freeLeft, 4);
    EXPECT_GT(offer.boxes[0].countdown, 590'000);
    draw(Recruit::kSilverChest, 1);
    EXPECT_EQ(decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).silver, purse.silver - 10'000)
        << "no free draw until the wait is over";
    offer = decoded<GCLottery>(client->receive(ID_GC_LOTTERY));
    EXPECT_EQ(offer.boxes[0].freeLeft, 4);
    EXPECT_GT(offer.boxes[0].countdown, 0);
    server->moveClock(std::chrono::minutes(11));
    offer = boxes();
    EXPECT_EQ(offer.boxes[0].freeLeft, 4);
    EXPECT_EQ(offer.boxes[0].countdown, 0);
}

TEST_F(RecruitRules, PaidDrawsSpendTheirCurrencyKeepTheTenthPromiseAndRefuseWithTheirPrompt) {
    enterAs("tove", "Tovely");
    draw(Recruit::kGoldChest, 3);
    EXPECT_EQ(refusal(), Prompt::kNoSuchDraw) << "one or ten only";
    draw(9, 1);
    EXPECT_EQ(refusal(), Prompt::kNoSuchDraw);

    ASSERT_GE(purse.gold, 900);
    send(CGPackage{});
    const auto before = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    draw(Recruit::kGoldChest, 10);
    const auto drawn = decoded<GCLotteryed>(client->receive(ID_GC_LOTTERYED));
    EXPECT_EQ(drawn.draws, 10);
    EXPECT_EQ(decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).gold, purse.gold - 900);
    const auto bag = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    EXPECT_EQ(decoded<GCLottery>(client->receive(ID_GC_LOTTERY)).boxes[2].hintCount, 10);
    // The tenth draw is a whole hero of quality 4: new, it joins the roster and gets a card.
    const auto cards = decoded<GCFollowerListActivation>(client->receive(ID_GC_FOLLOWER_LIST_ACTIVATION));
    ASSERT_FALSE(cards.entries.empty());
    // The answer lists what reached the bag, each goods by what it added; a new hero comes on its card alone, so the
    // ten draws are the entries and the new heroes together.
    auto held = [](const GCPackage& package, std::int32_t goods) {
        std::int64_t amount = 0;
        for (const auto& stack : package.stacks)
            if (stack.goodsId == goods) amount += stack.amount;
        return amount;
    };
    for (const auto& entry : drawn.pairs) {
        std::int64_t listed = 0;
        for (const auto& other : drawn.pairs)
            if (other.first == entry.first) listed += other.second;
        EXPECT_EQ(held(bag, entry.first) - held(before, entry.first), listed) << "goods " << entry.first;
    }
    const auto joined =
        std::count_if(cards.entries.begin(), cards.entries.end(), [](const auto& card) { return card.result == 1; });
    ASSERT_GT(joined, 0) << "the promised hero is new to the role";
    EXPECT_EQ(drawn.pairs.size() + static_cast<std::size_t>(joined), 10u);
    // Heroes of the pack's quality 4 are 10034-10044.
    const bool promised = std::any_of(cards.entries.begin(), cards.entries.end(),
                                      [](const auto& card) { return card.followerId >= 10034 && card.followerId <= 10044; });
    for (const auto& card : cards.entries) {
        if (card.result == 1) continue;
        // A hero held already becomes the stones the card names.
        EXPECT_GT(card.value, 0) << card.followerId;
    }
    EXPECT_TRUE(promised);

    draw(Recruit::kGoldChest, 10);
    EXPECT_EQ(refusal(), Prompt::kRecruitNoGold) << purse.gold - 900 << " gold left";
    draw(Recruit::kKeyChest, 10);
    EXPECT_EQ(refusal(), Prompt::kNotEnoughKeys);
    ASSERT_TRUE(server->grantGoods(role, Recruit::kKeyGoods, 9));
    draw(Recruit::kKeyChest, 10);
    EXPECT_EQ(decoded<GCLotteryed>(client->receive(ID_GC_LOTTERYED)).draws, 10);
    const auto after = decoded<GCPackage>(client->receive(ID_GC_PACKAGE));
    for (const auto& stack : after.stacks) EXPECT_NE(stack.goodsId, Recruit::kKeyGoods) << "all nine keys spent";
}

TEST_F(RecruitRules, ABoxListsEveryGoodsItCanGiveOnce) {
    enterAs("ines", "Inessa");
    CGBoxContent ask;
    ask.kind = Recruit::kGoldChest;
    send(ask);
    const auto listed = decoded<GCBoxContent>(client->receive(ID_GC_BOX_CONTENT));
    EXPECT_EQ(listed.kind, Recruit::kGoldChest);
    std::vector<std::int32_t> ids(listed.ids.begin(), listed.ids.end());
    EXPECT_GT(ids.size(), 6u) << "more than one page";
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), 340001));
    ask.kind = 9;
    send(ask);
    EXPECT_EQ(refusal(), Prompt::kNoSuchDraw);
}

}  // namespace
}  // namespace server::testing
