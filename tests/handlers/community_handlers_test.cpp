/*
 * Sends community messages (legion, activity, shop, reward task and mail) through run and checks
 * the stored lists and flags, the events raised and the message codes shown. Many tests send a
 * sequence in which later answers work on what earlier ones stored: a list must arrive before an
 * approval, purchase or deletion can change it. What counts as a refusal differs between messages,
 * so the result values are chosen around each message's own limit. Events are cleared where an
 * earlier step would blur the check.
 */
#include <vector>

#include "game/protocol/activity.h"
#include "game/protocol/bag.h"
#include "game/protocol/legion.h"
#include "game/protocol/legion_board.h"
#include "game/protocol/mail.h"
#include "game/protocol/reward_task.h"
#include "game/protocol/shop.h"
#include "game/core/switches/static_variable.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

using CommunityHandlers = HandlerTest;

// Here given is the amount already collected out of total, while alreadyGiven fills the request's
// own given field, the mark that the player has donated.
DonationRequest request(int asker, int goods, int given, int total, std::uint8_t alreadyGiven) {
    DonationRequest r;
    r.characterId = asker;
    r.goodId = goods;
    r.goodNum = given;
    r.goodTotalNum = total;
    r.given = alreadyGiven;
    return r;
}

TEST_F(CommunityHandlers, DonationBoardPutsRequestsThePlayerCanHelpFirst) {
    PackageData* held = PackageData::create();
    held->setGoodsId(300001);
    held->setAmount(2);
    data()->addPackageData(held);
    GCDonattonLegionList board;
    // The player holds goods 300001 alone. Request 5 can be helped and leads; 1 is full at 5 of 5,
    // 2 wants goods not held and 4 has already been given to, and these follow in board order.
    // Request 3 names goods 0 and is dropped.
    board.requests = {request(1, 300001, 5, 5, 0), request(2, 300002, 0, 5, 0), request(3, 0, 0, 5, 0),
                      request(4, 300001, 1, 5, 1), request(5, 300001, 1, 5, 0)};
    run(board);
    std::vector<int> askers;
    for (const auto& d : data()->getLegionData()->donations) askers.push_back(d->getCharacterId());
    EXPECT_EQ(askers, (std::vector<int>{5, 1, 2, 4}));
    EXPECT_EQ(ids(), (std::vector<int>{CE_LEGION_DONATION_LIST_RECEIVED}));
}

// A directory entry holds as many members as its grade allows, so a full grade-1 legion reads 20/20; a grade the
// game does not know falls back to the server-wide limit of the login.
TEST_F(CommunityHandlers, DirectoryEntriesTakeTheCapacityOfTheirGrade) {
    // The limit is static and outlives the test, so it is put back at the end. An ASSERT that
    // failed in between would return early and leave 40 behind for later tests.
    const int kept = StaticVariable::s_nMaxfactionMemberAmount;
    StaticVariable::s_nMaxfactionMemberAmount = 40;
    GCRetrievalLegion found;
    for (const std::int16_t grade : {1, 3, 5, 9}) {
        LegionEntry entry;
        entry.grade = grade;
        found.legions.push_back(entry);
    }
    run(found);
    std::vector<int> capacities;
    for (const auto& legion : data()->getLegionData()->legions) capacities.push_back(legion->getMaxNumber());
    EXPECT_EQ(capacities, (std::vector<int>{20, 30, 40, 40}));
    StaticVariable::s_nMaxfactionMemberAmount = kept;
}

TEST_F(CommunityHandlers, ApprovalForEveryoneEmptiesTheApplications) {
    GCLegionApplyList list;
    // Character 7 applies twice and both entries are stored. Approving 7 removes just the first,
    // which leaves 8 and then the second 7.
    list.applicants = {{7, "a"}, {8, "b"}, {7, "c"}};
    run(list);
    GCApprovalLegion one;
    one.characterId = 7;
    run(one);
    ASSERT_EQ(data()->getLegionData()->applicants.size(), 2u);
    EXPECT_EQ(data()->getLegionData()->applicants[0]->getCharacterId(), 8);
    // With no character id set, the approval stands for everyone.
    GCApprovalLegion all;
    run(all);
    EXPECT_TRUE(data()->getLegionData()->applicants.empty());

    recorder->events.clear();
    GCApprovalLegion refused;
    refused.result = 12;
    run(refused);
    EXPECT_TRUE(recorder->events.empty());
    // A refusal shows its result code as the message and raises no event.
    EXPECT_EQ(shownMsgs.back(), 12);
}

TEST_F(CommunityHandlers, UpgradeAndDevotionRefuseOnlyAboveZero) {
    data()->getLegionData()->setGrade(2);
    GCUpgradeLegion upgrade;
    // A negative result still counts as success here; the new standing is taken over.
    upgrade.result = -1;
    upgrade.standing.grade = 3;
    run(upgrade);
    EXPECT_EQ(data()->getLegionData()->getGrade(), 3);
    EXPECT_EQ(ids(), (std::vector<int>{CE_LEGION_UPGRADE_RESULT, CE_LEGION_REFRESH}));
    // The event carries 2, the grade before the upgrade, although the stored grade is already 3.
    EXPECT_EQ(recorder->events[0].param.i0, 2);

    recorder->events.clear();
    GCDevoteLegion refused;
    refused.result = 4;
    refused.gold = 99;
    run(refused);
    // A refused devotion leaves the gold in the message unused, yet the legion view is still
    // refreshed.
    EXPECT_NE(data()->getLegionData()->getGold(), 99);
    EXPECT_EQ(ids(), (std::vector<int>{CE_LEGION_REFRESH}));
}

TEST_F(CommunityHandlers, BoardReadsNewestFirst) {
    GCMessageLegion board;
    // The message lists the oldest entry first; storing reverses it.
    board.entries = {{1, "a", 0, 1, 0, "old"}, {2, "b", 0, 1, 0, "new"}};
    run(board);
    ASSERT_EQ(data()->getLegionData()->messages.size(), 2u);
    EXPECT_EQ(data()->getLegionData()->messages[0]->getMsg(), "new");
}

TEST_F(CommunityHandlers, CarnivalKeepsSevenDaysOfALongerMessage) {
    GCActivity7NianHua carnival;
    carnival.activityId = 4;
    carnival.desc = "d";
    carnival.carnival.days.resize(7);
    // Days are counted from 1 when read back, so index 6 here is day 7 below.
    carnival.carnival.days[6] = {{70, 1, "g", ""}};
    // An eighth day, which carries its count and nothing more: the day count after id and two texts is 8.
    std::vector<std::uint8_t> longer = Wire::encode(carnival);
    // The offset is 4 bytes of id, 3 for "d" with its two-byte length, 2 for the empty text, and 3
    // more to reach the last byte of the four-byte day count. That byte goes from 7 to 8. A field
    // added before the count, or a longer description, moves it.
    longer[4 + 3 + 2 + 3] = 8;
    // The eighth day claims 5 rewards but none follow, so reading must not try to fetch them.
    longer.insert(longer.end(), {0, 0, 0, 5});
    GCActivity7NianHua received;
    ASSERT_TRUE(readBody(received, longer));
    run(received);
    auto* day7 = data()->getActivityData()->getActivityCarnivalData(7);
    ASSERT_EQ(day7->size(), 1u);
    EXPECT_EQ((*day7)[0]->getActivityRewardId(), 70);
    EXPECT_EQ(data()->getActivityData()->getActivityDesc(4), "d");
    EXPECT_EQ(ids(), (std::vector<int>{CE_ACTIVITY_DETAIL_RECEIVED}));
}

TEST_F(CommunityHandlers, CountDownFlagsFollowTheRecordStates) {
    struct Case {
        std::vector<std::uint8_t> states;
        bool takeable, shown;
    };
    // One record in state 1 is enough to set both flags. The empty case comes after it on purpose
    // in effect: both flags must fall back to false rather than keep the values of the case
    // before.
    for (const auto& c : {Case{{2, 2}, false, false}, Case{{2, 1, 2}, true, true}, Case{{}, false, false}}) {
        GCActivityCountDown countDown;
        for (auto state : c.states) countDown.records.push_back({"", state, ""});
        run(countDown);
        EXPECT_EQ(data()->getActivityData()->getCanCountDown(), c.takeable);
        EXPECT_EQ(data()->getActivityData()->getCanShowCountDown(), c.shown);
    }
}

TEST_F(CommunityHandlers, ShopPurchaseSucceedsOnlyWithOne) {
    GCShop shop;
    shop.offers = {{1, 10, 5, 100, 1}, {2, 11, 5, 100, 1}};
    run(shop);
    recorder->events.clear();
    GCShopPurchase failed;
    failed.offerId = 1;
    // The result is left at its default, which is not 1, so offer 1 keeps its amount of 5 and no
    // event is raised.
    run(failed);
    EXPECT_TRUE(recorder->events.empty());
    GCShopPurchase bought;
    bought.result = 1;
    bought.offerId = 2;
    run(bought);
    EXPECT_EQ(data()->getShopData()->items[0]->getAmount(), 5);
    // Buying takes the offer's amount from 5 straight to 0, not down by one.
    EXPECT_EQ(data()->getShopData()->items[1]->getAmount(), 0);
    EXPECT_EQ(ids(), (std::vector<int>{CE_SHOP_RECEIVED, CE_TASK_TRACK_MALL_BUY}));
}

TEST_F(CommunityHandlers, RewardTaskAnswersUseTheirOwnThresholds) {
    GCRewardTaskList board;
    RewardTaskRecord task;
    task.taskId = 9;
    board.tasks = {task};
    run(board);
    GCRewardTaskAccept accepted;
    accepted.result = -3;
    accepted.taskId = 9;
    run(accepted);
    EXPECT_TRUE(data()->getRewardTaskData()->getDataList(2)->empty());

    recorder->events.clear();
    GCRewardTaskGo unknown;
    unknown.taskId = 9;
    run(unknown);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_FALSE(data()->getIsRewardTaskScene());

    GCRewardTaskRelease zero;
    // Neither 0 nor -1 makes a release show a message.
    run(zero);
    GCRewardTaskRelease negative;
    negative.result = -1;
    run(negative);
    EXPECT_TRUE(shownMsgs.empty());

    // The flag is set by hand because the earlier answer left it false; completing has to clear it
    // before the check means anything.
    data()->setIsRewardTaskScene(true);
    GCRewardTaskComplete home;
    home.result = 1;
    run(home);
    EXPECT_FALSE(data()->getIsRewardTaskScene());
    // Events were last cleared before the Go answer, so this also shows that the two releases
    // raised none.
    EXPECT_EQ(ids(), (std::vector<int>{CE_GO_HOME}));
}

TEST_F(CommunityHandlers, MailPagesAddUpAndADeletionAlwaysLowersTheTotal) {
    GCEmailList page1;
    page1.list.totalNum = 3;
    page1.list.bars = {{1}, {2}};
    GCEmailList page2;
    page2.list.totalNum = 3;
    page2.list.bars = {{3}};
    run(page1);
    run(page2);
    // The first page heard twice (a double tap on the mail button) lists its headers once.
    run(page1);
    ASSERT_EQ(data()->mailBars.size(), 3u);
    EXPECT_EQ(data()->mailBars[2].id, 3);

    recorder->events.clear();
    GCEmailOperate failed;
    failed.mailId = 1;
    failed.operation = MAIL_DELETE;
    failed.result = 9;
    run(failed);
    EXPECT_TRUE(recorder->events.empty());
    // A failed deletion is silent: no event, and no message for code 9.
    EXPECT_TRUE(shownMsgs.empty());

    GCEmailOperate absent;
    absent.mailId = 42;
    absent.operation = MAIL_DELETE;
    run(absent);
    GCEmailOperate present = absent;
    present.mailId = 2;
    run(present);
    // The total falls from 3 to 2 for mail 42, which is not in the list, and to 1 for mail 2. The
    // list loses one header only, so total and list size differ here: 1 against 2.
    EXPECT_EQ(data()->getEmailTotalNum(), 1);
    ASSERT_EQ(data()->mailBars.size(), 2u);
    EXPECT_EQ(data()->mailBars[1].id, 3);
    EXPECT_EQ(ids(), (std::vector<int>{CE_MAIL_DELETED, CE_MAIL_LIST_REFRESH, CE_MAIL_DELETED, CE_MAIL_LIST_REFRESH}));

    // A take confirmed names its mail, so that the window marks that mail and no other.
    recorder->events.clear();
    GCEmailOperate taken;
    taken.mailId = 3;
    taken.operation = MAIL_TAKE_ATTACHMENTS;
    run(taken);
    ASSERT_EQ(ids(), (std::vector<int>{CE_MAIL_ATTACHMENT_RECEIVED}));
    EXPECT_EQ(recorder->events[0].param.i0, 3);
}

}  // namespace
