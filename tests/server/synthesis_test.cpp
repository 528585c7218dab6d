// The server's synthesis: six soul stones, or six of the role's own unlocked treasures, of one quality make one of
// the next quality; the inputs are taken, the item made is pushed before the answer, and any other input is refused
// with 0, taking nothing.
#include "game/data/tables/rows_goods.h"
#include "game/protocol/bag.h"
#include "game/protocol/catalogue.h"
#include "game/protocol/equipment.h"
#include "game/protocol/system.h"
#include "game/protocol/treasure.h"
#include "server/core/game_data.h"
#include "server/core/roles.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// Soul stones of the pack: 300001 and 300002 of quality 1, 300012 of quality 2, 300227 of the highest quality.
constexpr std::int32_t kStoneA = 300001, kStoneB = 300002, kStoneFine = 300012, kStoneTop = 300227;
// Six of these are given too, so they are refused for their kind and not for want of stock.
constexpr std::int32_t kNotAStone = 330002;

// One connected role whose goods and treasures are set up straight in the server's storage, while
// the syntheses themselves go over the link. Each storage helper opens its own transaction and
// ends it before the next request is sent.
class Synthesis : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("mira");
        client = std::make_unique<GameClient>(gamePort());
        // A 1 here means the account has no role yet, so one is created before anything else.
        ASSERT_EQ(gameLogin(*client, login), 1);
        client->send(ID_CG_CREATE_ROLE, Writer().i32(10001).str("Mirala").i32(10001));
        ASSERT_EQ(decoded<GCCreateRole>(client->receive(ID_GC_CREATE_ROLE)).result, 0);
        // Reading up to the login's own treasure list keeps it out of the frames gathered later,
        // where the same message announces a treasure just made.
        ASSERT_TRUE(client->receive(GCAllOrnamentInfo::kId));
        role = *server->findRole("Mirala");
    }
    // Sets the stack to count rather than adding to it, by adding the difference. Holding 1 and
    // asking for 4 adds 3, so goods the role already has do not upset the numbers.
    void give(std::int32_t goods, std::int64_t count) {
        Storage::Transaction db(server->storage());
        Roles::addGoods(db, role, goods, count - Roles::goods(db, role, goods));
        db.commit();
    }
    std::int64_t held(std::int32_t goods) {
        Storage::Transaction db(server->storage());
        return Roles::goods(db, role, goods);
    }
    // A treasure of the kind in the role's store.
    std::int32_t own(std::int32_t kind, bool locked = false) {
        Storage::Transaction db(server->storage());
        db.run("INSERT INTO role_ornaments (role_id, kind, locked) VALUES (?, ?, ?)", role, kind, locked ? 1 : 0);
        const auto id = static_cast<std::int32_t>(db.lastId());
        db.commit();
        return id;
    }
    void wear(std::int32_t id) {
        Storage::Transaction db(server->storage());
        db.run("INSERT INTO role_ornaments_worn (only_id, role_id, hero_id, slot) VALUES (?, ?, 10002, 0)", id, role);
        db.commit();
    }
    std::int64_t owned(std::int32_t id) {
        Storage::Transaction db(server->storage());
        return db.integer("SELECT COUNT(*) FROM role_ornaments WHERE only_id = ? AND role_id = ?", id, role)
            .value_or(0);
    }
    // Every frame up to and with the answer's.
    std::vector<Frame> until(std::int32_t answer) {
        std::vector<Frame> frames;
        while (auto next = client->receive()) {
            frames.push_back(*next);
            if (next->id == answer) break;
        }
        return frames;
    }
    // Returns the id of the stone made, 0 for a refusal, or -1 when no frame came at all. The
    // frames are handed out only if the caller wants to look at the pushes.
    std::int32_t synthesiseStones(std::vector<GoodsCount> stones, std::vector<Frame>* frames = nullptr) {
        CGSynthesisStone request;
        request.stones.assign(stones.begin(), stones.end());
        client->sendRaw(frameOf(request));
        std::vector<Frame> got = until(GCSynthesisStone::kId);
        if (frames) *frames = got;
        return got.empty() ? -1 : decoded<GCSynthesisStone>(got.back()).result;
    }
    std::int32_t synthesiseTreasures(std::vector<std::int32_t> ids, std::vector<Frame>* frames = nullptr) {
        CGSynthesisTreasure request;
        request.goodsIds.assign(ids.begin(), ids.end());
        client->sendRaw(frameOf(request));
        std::vector<Frame> got = until(GCSynthesisTreasure::kId);
        if (frames) *frames = got;
        return got.empty() ? -1 : decoded<GCSynthesisTreasure>(got.back()).result;
    }

    std::unique_ptr<GameClient> client;
    std::int64_t role = 0;
};

TEST_F(Synthesis, SixStonesOfOneQualityMakeAStoneOfTheNextPushedBeforeTheAnswer) {
    give(kStoneA, 4);
    give(kStoneB, 3);
    std::vector<Frame> frames;
    // 4 + 2 makes the six: the first stack ends at 0 and the second keeps 3 - 2 = 1.
    const std::int32_t made = synthesiseStones({{kStoneA, 4}, {kStoneB, 2}}, &frames);
    const auto model = GameData(gameDatabase()).byId<T_GOODMODEL>(made);
    ASSERT_TRUE(model) << made;
    EXPECT_EQ(model->type, 2);
    EXPECT_EQ(model->quality, 2);
    EXPECT_EQ(held(kStoneA), 0);
    EXPECT_EQ(held(kStoneB), 1);
    EXPECT_EQ(held(made), 1);
    bool pushed = false, deleted = false;
    for (const Frame& frame : frames) {
        // The |= keeps an earlier hit when a later frame concerns other goods. Of the two stacks
        // only kStoneA runs out, hence a deletion for it.
        if (frame.id == GCItemsDeleted::kId) deleted |= decoded<GCItemsDeleted>(frame).goodsId == kStoneA;
        if (frame.id != GCItemsUpdate::kId) continue;
        for (const auto& item : decoded<GCItemsUpdate>(frame).items) pushed |= item.goodsId == made && item.amount == 1;
    }
    EXPECT_TRUE(pushed) << "the stone made reaches the bag before the answer shows it";
    EXPECT_TRUE(deleted) << "the stack used up leaves the bag";
}

TEST_F(Synthesis, AnyOtherSetOfStonesIsRefusedWithZeroAndTakesNothing) {
    give(kStoneA, 6);
    give(kStoneB, 2);
    give(kStoneFine, 6);
    give(kStoneTop, 6);
    give(kNotAStone, 6);
    // Some sets come to six on purpose: 3 + 3 of one stack and 7 - 1 of two would both pass a
    // check of the total alone. The last, empty set must be refused as well.
    const std::vector<std::vector<GoodsCount>> refused = {
        {{kStoneA, 5}},                   // five
        {{kStoneA, 6}, {kStoneB, 1}},     // seven
        {{kStoneA, 4}, {kStoneFine, 2}},  // two qualities
        {{kStoneB, 6}},                   // more than held
        {{kStoneA, 3}, {kStoneA, 3}},     // one stack named twice
        {{kStoneA, 7}, {kStoneB, -1}},    // a negative count
        {{kNotAStone, 6}},                // not soul stones
        {{kStoneTop, 6}},                 // no quality above
        {},
    };
    // The sets run one after another on the same bag, so a refusal that took any of the stones
    // would show in the counts at the end.
    for (const auto& stones : refused) {
        SCOPED_TRACE(stones.size());
        EXPECT_EQ(synthesiseStones(stones), 0);
    }
    // Only the first element names std::pair; the type of the list is deduced from it and the
    // other braces are converted to it.
    for (auto [goods, count] : {std::pair{kStoneA, 6}, {kStoneB, 2}, {kStoneFine, 6}, {kStoneTop, 6}})
        EXPECT_EQ(held(goods), count);
}

TEST_F(Synthesis, SixOwnUnlockedTreasuresOfOneQualityMakeATreasureOfTheNext) {
    std::vector<std::int32_t> ids;
    for (int k = 0; k < 6; ++k) ids.push_back(own(2));
    std::vector<Frame> frames;
    const std::int32_t made = synthesiseTreasures(ids, &frames);
    ASSERT_GT(made, 0);
    for (const std::int32_t id : ids) EXPECT_EQ(owned(id), 0);
    EXPECT_EQ(owned(made), 1);
    bool deleted = false, pushed = false;
    for (const Frame& frame : frames) {
        // A single message has to name six ids; deletions spread over several would not count.
        if (frame.id == GCDeleteOrnament::kId) deleted = decoded<GCDeleteOrnament>(frame).onlyIds.size() == 6;
        if (frame.id != GCAllOrnamentInfo::kId) continue;
        for (const auto& treasure : decoded<GCAllOrnamentInfo>(frame).ornaments)
            pushed |= treasure.ornamentOnlyId == made && treasure.quality == 3;
    }
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(pushed) << "the treasure made, of the next quality, comes before the answer";
}

TEST_F(Synthesis, ALockedWornForeignOrMixedSetOfTreasuresIsRefusedWithItsPrompt) {
    std::vector<std::int32_t> five;
    for (int k = 0; k < 5; ++k) five.push_back(own(2));
    const std::int32_t locked = own(2, true), worn = own(2), other = own(3), top = own(6);
    wear(worn);
    std::vector<std::int32_t> tops(5, 0);
    for (auto& id : tops) id = own(6);
    tops.push_back(top);
    // Copies five on every call, so one case's sixth treasure does not leak into the next.
    auto with = [&](std::int32_t sixth) {
        auto ids = five;
        ids.push_back(sixth);
        return ids;
    };
    // In order: locked, worn, another quality, an id the role does not own, one of the five named
    // twice, only five, and six of the highest quality, which has none above it.
    for (const auto& ids : {with(locked), with(worn), with(other), with(999'999), with(five[0]), five, tops}) {
        SCOPED_TRACE(ids.back());
        std::vector<Frame> frames;
        EXPECT_EQ(synthesiseTreasures(ids, &frames), 0);
        bool prompted = false;
        for (const Frame& frame : frames)
            if (frame.id == GCShowMsg::kId) prompted = decoded<GCShowMsg>(frame).showMsgId == Prompt::kSynthesisFailed;
        EXPECT_TRUE(prompted);
    }
    // These five were part of every set but the last, so a refusal that took its inputs would be
    // seen here.
    for (const std::int32_t id : five) EXPECT_EQ(owned(id), 1);
    EXPECT_EQ(owned(locked), 1);
}

}  // namespace
}  // namespace server::testing
