/*
 * Runs hero, team and lineup messages straight through their handlers, then checks the shared
 * model and the order of the raised events. A test adds the heroes it needs with hero(), fills a
 * message field by field and passes it to run(), so no bytes are read here. Heroes must be in the
 * model before the message runs, since unknown ids are skipped. Tests that compare the full event
 * list after several messages clear the recorder in between.
 */
#include <vector>

#include "game/protocol/growth.h"
#include "game/protocol/hero.h"
#include "game/protocol/lineup.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

class HeroHandlers : public HandlerTest {
protected:
    // Uses one number for both the hero id and the character setup id. The returned hero is the
    // one in the model, so a test can go on changing it.
    FollowerData* hero(int id) {
        FollowerData* created = FollowerData::create();
        created->setFollowerId(id);
        created->setCharacterSetupId(id);
        data()->addFollowerData(created);
        return created;
    }
};

TEST_F(HeroHandlers, TeamMembersTakeTheirSlotsAndUnknownHeroesAreSkipped) {
    hero(11);
    hero(12);
    GCRankSList message;
    message.team.type = 1;
    message.team.id = 2;
    TeamMember first;
    first.followerId = 11;
    first.screenSlot = 3;
    first.teamIds = "1,2";
    first.skills = "1001*3,bad";
    // Placed between two known heroes to show that a skipped member leaves no gap: the third one
    // sent becomes Followers[1].
    TeamMember unknown;
    unknown.followerId = 99;
    TeamMember second;
    second.followerId = 12;
    second.screenSlot = 4;
    message.team.members = {first, unknown, second};
    run(message);

    RankData* team = data()->getRankData(2);
    ASSERT_EQ(team->Followers.size(), 2u);
    EXPECT_EQ(team->Followers[0]->getFollowerId(), 11);
    EXPECT_EQ(team->Followers[1]->getFollowerId(), 12);
    EXPECT_EQ(data()->getFollowerData(11)->getIndexId(2, false), 6);
    EXPECT_EQ(data()->getFollowerData(12)->getIndexId(2, false), 2);
    EXPECT_EQ(data()->getFollowerData(11)->getTeamId(), "1,2");
    EXPECT_EQ(ids(), (std::vector<int>{CE_FOLLOWER_DATA_CHANGED, CE_MY_RANK_DATA_CHANGED}));
    EXPECT_EQ(recorder->events[0].param.i0, 5);
}

TEST_F(HeroHandlers, DefaultTeamBecomesTheMainOne) {
    // Team 1 starts as the main one, so the test also sees it lose that type when team 2 takes
    // over.
    data()->getRankData(1)->setType(1);
    GCRankDefault message;
    message.teamId = 2;
    run(message);
    EXPECT_EQ(data()->getRankData(1)->getType(), 0);
    EXPECT_EQ(data()->getRankData(2)->getType(), 1);
    EXPECT_EQ(ids(), (std::vector<int>{CE_LINEUP_DEFAULT_RESULT, CE_PLAYER_DATA_CHANGED}));
}

TEST_F(HeroHandlers, AttributeUpdatesKeepTheWholeExperienceAndIgnoreUnknownHeroes) {
    hero(5);
    struct Case {
        std::uint8_t kind;
        int id;
        std::uint8_t type;
        std::int64_t value;
    };
    // Kind 1 changes the hero with the given id, kind 0 the player. The low 32 bits of 3 << 40 are
    // all zero, so an experience cut down to an int would read as 0.
    const Case cases[] = {{1, 5, 33, std::int64_t{3} << 40}, {1, 5, 19, 1234}, {1, 5, 12, 7}, {0, 0, 21, 80}};
    for (const auto& c : cases) {
        GCAttributeUpdate update;
        update.kind = c.kind;
        update.id = c.id;
        update.type = c.type;
        update.value = c.value;
        run(update);
    }
    EXPECT_EQ(data()->getFollowerData(5)->getNowExp(), std::int64_t{3} << 40);
    EXPECT_EQ(data()->getFollowerData(5)->getMaxHp(), 1234);
    EXPECT_EQ(data()->getFollowerData(5)->getDefend(), 7);
    EXPECT_EQ(player()->getMaxSp(), 80);

    recorder->events.clear();
    GCAttributeUpdate unknown;
    unknown.kind = 1;
    unknown.id = 404;
    unknown.type = 1;
    run(unknown);
    EXPECT_TRUE(recorder->events.empty());
}

// Reads the hero after a level rise while the event is raised.
class RiseReader : public engine::Object {
public:
    // -1 marks a value that was never read, which a bonus of 0 could not do.
    int ornamentHp = -1, ornamentMp = -1, strength = -1;
    Events::EVENT_EXE onRise(Events::EventInfo& info) {
        // An event without this payload, or without a hero after the rise, leaves the fields at
        // -1.
        if (const auto rise = Events::payloadOf<Events::MemberLevelUpResult>(info); rise && rise->after) {
            ornamentHp = rise->after->ornamentHp;
            ornamentMp = rise->after->ornamentMp;
            strength = rise->after->ornamentStrength;
        }
        return Events::EVENT_EXE_DONE;
    }
};

TEST_F(HeroHandlers, FollowerUpdateAnnouncesLevelAndStarRisesOnlyWhenThereAreSome) {
    // Grade 10 and star level 2 are what the first message sends again, so that one must announce
    // no rise.
    FollowerData* stored = hero(8);
    stored->setGrade(10);
    stored->setStarLevel(2);
    GCFollowerList same;
    same.followerId = 8;
    same.grade = 10;
    same.starLevel = 2;
    run(same);
    EXPECT_EQ(ids(),
              (std::vector<int>{CE_VICTORY_FOLLOWER_UPGRADE, CE_MAIN_TEAM_DATA_CHANGED, CE_FOLLOWER_DATA_CHANGED}));

    recorder->events.clear();
    GCFollowerList risen = same;
    risen.grade = 11;
    risen.starLevel = 3;
    risen.ornamentHp = 40;
    risen.ornamentMp = 12;
    risen.ornamentStrength = 3;
    const auto reader = engine::makeRef<RiseReader>();
    // The reader looks at the hero during the event, since the recorder keeps no copy of it. It is
    // taken off again before it goes out of scope.
    Events::EventInterface::PushCallbackEvent(CE_MEMBER_LEVEL_UP_RESULT, reader.get(), &RiseReader::onRise);
    run(risen);
    Events::EventInterface::DelCallbackEventByObject(reader.get());
    // The hero after the rise carries the treasures' bonuses too.
    EXPECT_EQ(reader->ornamentHp, 40);
    EXPECT_EQ(reader->ornamentMp, 12);
    EXPECT_EQ(reader->strength, 3);
    // The level events come before the star events, and the general refreshes close the list. The
    // order is part of what is checked.
    EXPECT_EQ(ids(), (std::vector<int>{CE_VICTORY_FOLLOWER_UPGRADE, CE_MEMBER_LEVEL_UP_RESULT, CE_TASK_TRACK_UP_ROLE,
                                       CE_TASK_TRACK_UP_ROLE_ONCE, CE_MEMBER_STAR_UP_RESULT, CE_TASK_TRACK_UP_ROLE_STAR,
                                       CE_MAIN_TEAM_DATA_CHANGED, CE_FOLLOWER_DATA_CHANGED}));
    // i0 carries the hero's id and i4 the new grade, 11, not the number of levels gained.
    EXPECT_EQ(recorder->find(CE_TASK_TRACK_UP_ROLE)->param.i0, 8);
    EXPECT_EQ(recorder->find(CE_TASK_TRACK_UP_ROLE)->param.i4, 11);
    EXPECT_EQ(stored->getGrade(), 11);
    EXPECT_EQ(stored->getAttack(), 40);
}

TEST_F(HeroHandlers, ActivationListSkipsUnknownHeroesAndKeepsEveryEntryInItsArrays) {
    GCFollowerListActivation message;
    // Neither hero is in the model, so the count of new heroes stays 0, yet the event still lists
    // both ids in the order sent.
    message.entries = {{404, 1, 7}, {405, 0, 8}};
    run(message);
    EXPECT_EQ(ids(), (std::vector<int>{CE_MEMBER_ACTIVE_SHOW, CE_MAIN_TEAM_DATA_CHANGED}));
    auto* heroes = engine::unbox<std::vector<int>>(recorder->events[0].param.obj180);
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(*heroes, (std::vector<int>{404, 405}));
    EXPECT_EQ(data()->getNewAddFollowerNum(), 0);
}

TEST_F(HeroHandlers, StarUpItemsAnswerFollowsTheOpeningStep) {
    struct Case {
        int step;
        int event;
        int stepAfter;
    };
    // The step left in the model picks which event answers the message. Every case ends at step 0,
    // so a step is used up by one answer.
    for (const auto& c : {Case{0, CE_FOLLOWER_MESSAGE_REQUEST, 0}, Case{1, CE_FOLLOWER_DATA_CHANGED, 0},
                          Case{2, CE_FOLLOWER_STAR_UP_ITEMS_RECEIVED, 0}}) {
        recorder->events.clear();
        data()->setOpenLevelAttr(c.step);
        GCFollowerStarUpItems message;
        message.followerId = 3;
        run(message);
        EXPECT_EQ(ids(), (std::vector<int>{c.event})) << c.step;
        EXPECT_EQ(data()->getOpenLevelAttr(), c.stepAfter);
    }
}

TEST_F(HeroHandlers, PageListSortsCombinationsByWhetherEveryHeroIsOwned) {
    hero(11)->setGrade(4);
    hero(12);
    // Each combination lists the heroes it needs. 800 needs just hero 11, 900 also needs 12, and
    // 700 needs 404, which is not in the model. The results are expected in ascending id, not in
    // the order written here.
    data()->combinationSkills = {{900, "11,12"}, {800, "11"}, {700, "11,404"}};
    GCFollowerListForPage page;
    page.totalNum2 = 3;
    // Hero 12 is in the model, but this entry has 0 as its third value, so 900 stays among those
    // not ready: being in the model is not enough.
    page.entries = {{12, 12, 0, 1, 50, "", 0, 1}};
    run(page);
    EXPECT_EQ(data()->combinationReady, (std::vector<int>{800}));
    EXPECT_EQ(data()->combinationNotReady, (std::vector<int>{700, 900}));
    EXPECT_EQ(data()->getFollowerTotalNum2(), 3);
    EXPECT_EQ(data()->getNewAddFollowerNum(), 1);

    // With 3 in that place hero 12 counts as owned, and 900 joins 800. The lists are rebuilt by
    // each page, or 800 would appear twice.
    page.entries = {{12, 12, 3, 1, 50, "", 0, 0}};
    run(page);
    EXPECT_EQ(data()->combinationReady, (std::vector<int>{800, 900}));
    EXPECT_EQ(ids().back(), CE_MAIN_TEAM_REFRESH);
}

}  // namespace
