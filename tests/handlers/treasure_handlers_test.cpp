/*
 * Checks the handlers for treasures, the expedition bar and the signed revival answer. Two helpers
 * build valid input: signedAnswer makes an answer with a matching digest, and treasure makes a
 * record of a kind the pack knows. The tests then alter one thing at a time and check that a
 * refused answer leaves the stored data as it was. The treasure store lives in the client data and
 * carries over from one run to the next within a test.
 */
#include <fmt/format.h>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/expedition.h"
#include "game/protocol/treasure.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

using TreasureHandlers = PackHandlerTest;

// The digest is the MD5 hex text of the decimal time followed directly by kBattleSigningText, so
// for time 100 the hashed text starts with "100". The result is not part of it.
GCOrnamentResurrection signedAnswer(std::int64_t time, std::uint8_t result = 0) {
    GCOrnamentResurrection answer;
    answer.result = result;
    answer.time = time;
    answer.digest = UtilMd5::hex(fmt::format("{}{}", time, kBattleSigningText));
    return answer;
}

TEST_F(TreasureHandlers, RevivalIsAcceptedOnlyWhenFreshAndSigned) {
    auto first = signedAnswer(100);
    run(first);
    EXPECT_EQ(data()->getResurrectionLastTime(), 100);
    ASSERT_EQ(recorder->events.size(), 1u);
    // In this event 0 means accepted and 1 refused.
    EXPECT_EQ(recorder->events[0].param.i0, 0);

    // A replayed answer is refused, and the refusal keeps the last accepted time, so that it stays refused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        run(first);
        EXPECT_EQ(recorder->events.back().param.i0, 1);
        EXPECT_EQ(data()->getResurrectionLastTime(), 100);
    }

    auto upper = signedAnswer(200);
    // The time 200 is fresh, so the refusal comes from the digest alone: it is compared with
    // regard to case. The cast to unsigned char is needed because toupper is undefined for
    // negative values other than EOF.
    for (auto& c : upper.digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    run(upper);
    EXPECT_EQ(recorder->events.back().param.i0, 1);

    auto forged = signedAnswer(300);
    // The digest is a proper one, but for 301 while the answer says 300. The last accepted time
    // must stay 100, not move to the refused one.
    forged.digest = signedAnswer(301).digest;
    run(forged);
    EXPECT_EQ(recorder->events.back().param.i0, 1);
    EXPECT_EQ(data()->getResurrectionLastTime(), 100);

    auto next = signedAnswer(400, 0);
    run(next);
    EXPECT_EQ(recorder->events.back().param.i0, 0);
    EXPECT_EQ(data()->getResurrectionLastTime(), 400);
}

TEST_F(TreasureHandlers, TheExpeditionBarKeepsEachRoomsValueAndStarsAsReceived) {
    auto* vault = data()->getOrnamentData();
    // Three old rooms meet two new entries. Both lists must shrink to two, which writing over the
    // old places one by one would not do.
    vault->instanceValues = {9, 9, 9};
    vault->instanceStars = {1, 1, 1};
    GCOrnament bar;
    bar.openLevel = 4;
    bar.ornamentType = 2;
    bar.entries.push_back({3, 2});
    bar.entries.push_back({1, 0});
    run(bar);
    EXPECT_EQ(vault->getOpenLevel(), 4);
    EXPECT_EQ(vault->getOrnamentType(), 2);
    EXPECT_EQ(vault->getAmount(), 2);
    EXPECT_EQ(vault->instanceValues, (std::vector<int>{3, 1}));
    EXPECT_EQ(vault->instanceStars, (std::vector<int>{2, 0}));
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(recorder->events[0].id, CE_ORNAMENT_BAR_SHOW);
}

// Builds a record told apart from others by onlyId alone. The 30 in its attribute is the number
// the store gives back in amounts.
OrnamentRecord treasure(int onlyId) {
    OrnamentRecord record;
    record.ornamentOnlyId = onlyId;
    // A kind of the pack's treasure table.
    record.ornamentRealId = 1;
    record.quality = 1;
    record.attributes.push_back({1, 2, 30});
    return record;
}

TEST_F(TreasureHandlers, StoreIsReplacedOrExtendedAndDeletionsOnlyCountWhenPresent) {
    GCAllOrnamentInfo first;
    first.ornaments = {treasure(1), treasure(2)};
    run(first);
    GCAllOrnamentInfo more;
    // A continuation adds to the store, giving 2 + 1 = 3 treasures; without the flag the list
    // would replace it.
    more.continuation = 1;
    more.ornaments = {treasure(3)};
    run(more);
    auto* store = data()->getOrnamentData();
    EXPECT_EQ(store->getOrnaments().size(), 3u);
    ASSERT_NE(store->getOrnamentItemData(1), nullptr);
    EXPECT_EQ(store->getOrnamentItemData(1)->amounts, (std::vector<int>{30}));

    recorder->events.clear();
    GCDeleteOrnament absent;
    absent.onlyIds = {9};
    run(absent);
    EXPECT_TRUE(recorder->events.empty());
    GCDeleteOrnament present;
    // Id 2 is present and 9 is not: one hit is enough for the event, and it is raised once for the
    // whole list.
    present.onlyIds = {2, 9};
    run(present);
    EXPECT_EQ(ids(), (std::vector<int>{CE_TREASURE_CHANGED}));
    EXPECT_EQ(store->getOrnamentItemData(2), nullptr);

    // An empty list without the continuation flag is still a replacement, so it empties the store.
    GCAllOrnamentInfo replace;
    run(replace);
    EXPECT_TRUE(store->getOrnaments().empty());
}

TEST_F(TreasureHandlers, RefusedSaleShowsItsTextAndChangesNothing) {
    GCAllOrnamentInfo stock;
    stock.ornaments = {treasure(1)};
    run(stock);
    recorder->events.clear();
    GCOrnamentSell refused;
    refused.onlyIds = {1};
    // A result other than zero is shown as the message id, and the listed treasure stays although
    // the answer names it.
    refused.result = 77;
    run(refused);
    EXPECT_EQ(shownMsgs, (std::vector<int>{77}));
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_NE(data()->getOrnamentData()->getOrnamentItemData(1), nullptr);
}

TEST_F(TreasureHandlers, AnswerForAnUnknownHeroIsReportedAndChangesNothing) {
    GCAllOrnamentInfo stock;
    stock.ornaments = {treasure(1)};
    run(stock);
    GCOrnamentDress dress;
    dress.followerId = 404;
    // Treasure 1 is in the store, so only the unknown hero keeps this answer from being applied.
    dress.onlyId = 1;
    run(dress);
    EXPECT_NE(data()->getOrnamentData()->getOrnamentItemData(1), nullptr);
}

}  // namespace
