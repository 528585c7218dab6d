/*
 * Drives the handlers for bag, equipment and catalogue packets against a loaded pack and checks
 * the goods and heroes they leave in the client data. Each test sends packets through run, then
 * reads the data back and looks at the recorded events. Ids that the pack does not know are mixed
 * in on purpose: they must raise the assertion report count without stopping the rows around them.
 */
#include <vector>

#include "game/core/diagnostics/assert.h"
#include "game/protocol/bag.h"
#include "game/protocol/equipment.h"
#include "game/protocol/system.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

using BagHandlers = PackHandlerTest;

// Goods of the pack: 301001 is ordinary, 300001 the soul stone of hero 10001.
constexpr int kOrdinary = 301001, kSoulStone = 300001, kUnknown = 999999;

TEST_F(BagHandlers, UpdatesCreateOrChangeStacksAndSkipWhatIsNotInTheBag) {
    GCItemsUpdate first;
    first.items = {{100, 0, kOrdinary, 3}};
    run(first);
    // ASSERT ends the test here if the stack is missing, because the next line dereferences the
    // pointer.
    ASSERT_NE(data()->getPackageData(kOrdinary), nullptr);
    EXPECT_EQ(data()->getPackageData(kOrdinary)->getAmount(), 3);

    recorder->events.clear();
    // The count is compared with its value before the run, not with zero, since earlier work may
    // already have raised it.
    const int reportsBefore = assertionReportCount();
    GCItemsUpdate second;
    // The first row changes the existing stack from 3 to 7, the amount being set and not added.
    // The second names goods the pack lacks and creates nothing. The third has known goods but
    // position 99 instead of 100, so no stack appears for it.
    second.items = {{100, 0, kOrdinary, 7}, {100, 0, kUnknown, 1}, {99, 0, kSoulStone, 4}};
    run(second);
    EXPECT_EQ(data()->getPackageData(kOrdinary)->getAmount(), 7);
    EXPECT_EQ(data()->getPackageData(kUnknown), nullptr);
    EXPECT_EQ(data()->getPackageData(kSoulStone), nullptr);
    EXPECT_GT(assertionReportCount(), reportsBefore);
    // One tracking event for the one applied stack; the last goods id is that of the skipped worn item.
    int tracked = 0;
    for (const auto& e : recorder->events) tracked += e.id == CE_TASK_TRACK_GOODS;
    EXPECT_EQ(tracked, 1);
    ASSERT_NE(recorder->find(CE_PACKAGE_ITEMS_CHANGED), nullptr);
    EXPECT_EQ(recorder->find(CE_PACKAGE_ITEMS_CHANGED)->param.i4, kSoulStone);
    // The soul stone row was skipped, so no hero's data changed and this event must be missing.
    EXPECT_EQ(recorder->find(CE_MAIN_TEAM_DATA_CHANGED), nullptr);
}

TEST_F(BagHandlers, SoulStonesRefreshTheirHeroAndDeletionsFollowThePosition) {
    GCItemsUpdate stone;
    stone.items = {{100, 0, kSoulStone, 2}};
    run(stone);
    EXPECT_NE(recorder->find(CE_MAIN_TEAM_DATA_CHANGED), nullptr);

    struct Case {
        int position;
        std::vector<int> events;
        bool removed;
    };
    // Positions 0 and 70 do nothing, 5 raises only the follower event, and 100 removes the stack
    // with three events in this order. The removing case has to come last: the earlier ones expect
    // the stone from the first update to be still there.
    for (const auto& c :
         {Case{0, {}, false}, Case{70, {}, false}, Case{5, {CE_FOLLOWER_DATA_CHANGED}, false},
          Case{100, {CE_MAIN_TEAM_DATA_CHANGED, CE_EQUIPMENT_DATA_CHANGED, CE_PACKAGE_DATA_CHANGED}, true}}) {
        recorder->events.clear();
        GCItemsDeleted deleted;
        deleted.goodsId = kSoulStone;
        deleted.position = c.position;
        run(deleted);
        EXPECT_EQ(ids(), c.events) << c.position;
        EXPECT_EQ(data()->getPackageData(kSoulStone) == nullptr, c.removed) << c.position;
    }
}

TEST_F(BagHandlers, FullBagReplacesTheOldOne) {
    GCItemsUpdate old;
    old.items = {{100, 0, kOrdinary, 3}};
    run(old);
    GCPackage bag;
    // The new bag does not list the ordinary goods, so their stack of 3 must vanish; a merge would
    // keep it.
    bag.stacks = {{kSoulStone, 5}};
    run(bag);
    EXPECT_EQ(data()->getPackageData(kOrdinary), nullptr);
    ASSERT_NE(data()->getPackageData(kSoulStone), nullptr);
    EXPECT_EQ(data()->getPackageData(kSoulStone)->getAmount(), 5);
}

TEST_F(BagHandlers, EquipmentAnswerForAnUnknownHeroIsReported) {
    const int reportsBefore = assertionReportCount();
    GCEquipmentInquiry inquiry;
    inquiry.followerId = 404;
    run(inquiry);
    EXPECT_GT(assertionReportCount(), reportsBefore);
    // The unknown hero leads to a report only; no listener is told of a change.
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(BagHandlers, CatalogueBuildsEveryKnownHeroAndReportsTheRest) {
    const int reportsBefore = assertionReportCount();
    GCGameOpen open;
    // The unknown id stands between two known ones, so hero 10002 is built only if the handler
    // carries on after reporting 99999.
    open.heroIds = {10001, 99999, 10002};
    open.maxHeroGrade = 80;
    open.rewardTaskTypes = "a,b";
    run(open);
    EXPECT_GT(assertionReportCount(), reportsBefore);
    ASSERT_NE(data()->getFollowerData(10001), nullptr);
    ASSERT_NE(data()->getFollowerData(10002), nullptr);
    EXPECT_EQ(data()->getFollowerData(99999), nullptr);
    const FollowerData* hero = data()->getFollowerData(10002);
    EXPECT_EQ(hero->getOccupation(), 1);
    EXPECT_EQ(hero->getQuality(), 1);
    EXPECT_EQ(hero->getGrade(), 0);
    EXPECT_EQ(data()->getFollowerIndex(1, 1), (std::vector<int>{10002}));
    // The text is split at the comma and counted from zero: "a" is type 0 and "b" type 1.
    EXPECT_EQ(data()->getRewardTaskData()->getRewardTaskType(1), "b");
    // Every game login sends the catalogue again; the roster lists each hero once.
    run(open);
    EXPECT_EQ(data()->getFollowerIndex(1, 1), (std::vector<int>{10002}));
}

// The leaderboards get a tab for each kind the login names, in its order, and the next login's list replaces it.
TEST_F(BagHandlers, TheCatalogueNamesTheLeaderboardsKinds) {
    GCGameOpen open;
    open.rankingKinds = {3, 1, 4};
    run(open);
    EXPECT_EQ(data()->rankingTypes, (std::vector<int>{3, 1, 4}));
    open.rankingKinds = {2};
    run(open);
    EXPECT_EQ(data()->rankingTypes, (std::vector<int>{2}));
}

// Only skills whose row carries the combination flag are combinations: they come last and the catalogue notes
// the heroes each needs; a hero's cast skill is an ordinary skill.
TEST_F(BagHandlers, TheCatalogueNotesOnlyFlaggedSkillsAsCombinations) {
    GCGameOpen open;
    open.heroIds = {10001, 10002};
    run(open);
    std::vector<int> noted;
    for (const auto& [skill, heroes] : data()->combinationSkills) noted.push_back(skill);
    EXPECT_EQ(noted, (std::vector<int>{20001}));
    // The key is the skill and the value the ids of its heroes, joined by commas in one string.
    EXPECT_EQ(data()->combinationSkills[20001], "10001,10002");
    const auto& skills = data()->getFollowerData(10002)->getSkills();
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[2]->getId(), 20001);
    // Only the last place is fixed, for the combination. The order of the two ordinary skills is
    // left open, so they are sorted before the comparison.
    std::vector<int> others{skills[0]->getId(), skills[1]->getId()};
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<int>{100021, 100022}));
}

}  // namespace
