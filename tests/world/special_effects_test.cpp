#include "game/world/effects/special_effects_manager.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/base/log.h"
#include "game/world/combat/fight_manager.h"

namespace world {
namespace {

// An open floor of 40 x 20 cells with a wall along column 30; a team of two at (400, 160) and an attacker to its
// left on the same row.
struct Floor {
    WalkGrid grid{40, 20};
    FightManager fight;
    BaseSprite* team = nullptr;
    BaseSprite* foes = nullptr;
    BaseSprite* attacker = nullptr;

    Floor() {
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 20; ++y) grid.set(x, y, x == 30 ? 1 : 0);
        }
        fight.setWalkGrid(&grid);
        team = &fight.addTeam(1, kMonsterTeam, 1, {400, 160});
        foes = &fight.addTeam(2, kPlayerTeam, 0, {200, 160});
        addFighter(fight, *team, 11, 0, 1000).position = {400, 160};
        addFighter(fight, *team, 12, 1, 1000).position = {400, 200};
        attacker = &addFighter(fight, *foes, 21, 0, 1000);
        attacker->position = {200, 160};
        team->setEnemy(foes->getID(), kPlayerTeam);
    }
    BaseSprite& member(int i) { return *team->members()[static_cast<std::size_t>(i)]; }
    SpecialEffectsManager& motions() { return fight.specialEffects(); }
};

TEST(SpecialEffects, AKnockBackStopsAtTheWallAndTheTeamLosesItsTarget) {
    Floor floor;
    floor.member(0).position = {440, 168};
    // A crowded fight knocks back hundreds of times: the line is a trace for the developer, off unless asked for.
    std::vector<engine::Log::Level> levels;
    const engine::Log::Sink outer =
        engine::Log::setSink([&levels](engine::Log::Level level, std::string_view) { levels.push_back(level); });
    engine::Log::setShowsDebug(true);
    floor.motions().BezierForBeatBacked(*floor.team, 21, kMember, 160, true);
    engine::Log::setShowsDebug(false);
    engine::Log::setSink(outer);
    EXPECT_EQ(levels, std::vector<engine::Log::Level>{engine::Log::Level::Debug});
    EXPECT_FALSE(floor.team->getIsEnemy());
    EXPECT_TRUE(floor.motions().getBeatBacked(floor.member(0)));
    EXPECT_TRUE(floor.motions().moving(*floor.team));
    floor.motions().update(0.05f);
    EXPECT_GT(floor.member(0).position.x, 440);  // on its way
    floor.motions().update(1);
    // Column 30 (pixels 480-495) is a wall: the line ends on the last walkable step before it.
    EXPECT_LT(floor.member(0).position.x, 480 - 8 + 1);
    EXPECT_GT(floor.member(0).position.x, 440 + 16);
    EXPECT_FALSE(floor.motions().moving(*floor.team));

    // With the wall right behind it, a member stays put, and the team still drops its target.
    floor.team->setEnemy(floor.foes->getID(), kPlayerTeam);
    floor.member(0).position = {472, 168};
    floor.motions().BezierForBeatBacked(*floor.team, 21, kMember, 160, true);
    floor.motions().update(1);
    EXPECT_EQ(floor.member(0).position, engine::Vec2(472, 168));
    EXPECT_FALSE(floor.team->getIsEnemy());
}

TEST(SpecialEffects, AMemberInAMotionIsNotPushedAgain) {
    Floor floor;
    floor.motions().BezierForBeatBacked(*floor.team, 21, kMember, 64, true);
    floor.motions().update(0.05f);
    const engine::Vec2 midway = floor.member(0).position;
    // A second knock-back and a scatter leave the flying members alone, but the team loses its target again.
    floor.team->setEnemy(floor.foes->getID(), kPlayerTeam);
    floor.motions().BezierForBeatBacked(*floor.team, 21, kMember, 160, true);
    floor.motions().BreakUp(*floor.team, 21, kMember);
    EXPECT_FALSE(floor.team->getIsEnemy());
    floor.motions().update(1);
    EXPECT_NEAR(floor.member(0).position.distanceTo(midway) + midway.distanceTo({400, 160}), 64, 0.5f);
}

TEST(SpecialEffects, ScatterKeepsTheTeamApartForItsLongestFlight) {
    Floor floor;
    floor.motions().BreakUp(*floor.team, 21, kMember);
    const float longest = floor.motions().getBreakUp(floor.member(1));
    EXPECT_GE(longest, floor.motions().getBreakUp(floor.member(0)));
    EXPECT_NEAR(longest, SpecialEffectsManager::jumpSeconds(48), 1e-4);  // three 16-pixel steps of the 50
    floor.motions().update(1);
    EXPECT_NEAR(floor.member(0).position.distanceTo({400, 160}), SpecialEffectsManager::kScatter, 16.0f);
    EXPECT_FALSE(floor.motions().moving(*floor.team));
}

TEST(SpecialEffects, ChargesStartOnceAndAZeroLineTurnsAway) {
    Floor floor;
    floor.motions().Charge(*floor.team, {-1, 0}, true);
    EXPECT_TRUE(floor.motions().getCharge(floor.member(0)));
    floor.motions().update(0.05f);
    const engine::Vec2 running = floor.member(0).position;
    floor.motions().Charge(*floor.team, {0, 1}, true);  // already charging: nothing new
    floor.motions().update(1);
    EXPECT_NEAR(floor.member(0).position.y, running.y, 1e-3);
    EXPECT_NEAR(floor.member(0).position.x, 400 - SpecialEffectsManager::kCharge, 16.0f);
    floor.motions().Charge(*floor.team, {1, 0}, false);  // no flag, no charge
    EXPECT_FALSE(floor.motions().getCharge(floor.member(0)));

    // An attacker on the team's own point: the team is thrown along its leader's reverse direction.
    const struct {
        int facing;
        engine::Vec2 along;
    } zeroLines[] = {{kRight, {1, 0}}, {kLeft, {-1, 0}}, {kDown, {0, 1}}, {kUp, {0, -1}}};
    for (const auto& c : zeroLines) {
        Floor still;
        still.attacker->position = still.team->position;
        still.member(0).position = still.team->position;
        still.member(0).setDirection(c.facing);
        still.motions().BezierForBeatBacked(*still.team, 21, kMember, 32, true);
        still.motions().update(1);
        const engine::Vec2 moved = still.member(0).position - engine::Vec2(400, 160);
        EXPECT_NEAR(moved.x, c.along.x * 32, 0.01f) << c.facing;
        EXPECT_NEAR(moved.y, c.along.y * 32, 0.01f) << c.facing;
    }
}

// A knock-back or scatter flies at 800 px a second and a charge runs at 500 (the walkable line may end a step
// short of the whole length). A knocked-back team walks no further on its routes and lets go of its target, which
// stops fighting it, and looks again from a fresh search timer; a charging member leaves its route too.
TEST(SpecialEffects, MotionsLastTheirLengthOverTheirSpeedAndAKnockBackEndsTheTeamsWalkAndFight) {
    {
        // A charging member leaves the route it walked.
        Floor floor;
        Follower& runner = static_cast<Follower&>(floor.member(0));
        ASSERT_EQ(floor.fight.walks().moveFollowerTo(runner, {100, 200}), kPathFound);
        floor.motions().Charge(*floor.team, {-1, 0}, true);  // 200 px over the open floor
        EXPECT_NE(floor.fight.walks().findRoute(runner.getID())->status, kPathFound);
        floor.motions().update(0.35f);
        EXPECT_TRUE(floor.motions().getCharge(floor.member(0)));
        floor.motions().update(0.1f);
        EXPECT_FALSE(floor.motions().getCharge(floor.member(0)));
    }
    Floor floor;
    floor.attacker->position = {600, 160};  // thrown left, 160 px over the open floor
    Follower& walker = static_cast<Follower&>(floor.member(1));
    ASSERT_EQ(floor.fight.walks().moveFollowerTo(walker, {100, 200}), kPathFound);
    floor.foes->setISFighting(true);
    floor.team->setAutomaticSearchTime(5);
    floor.motions().BezierForBeatBacked(*floor.team, 21, kMember, 160, true);
    EXPECT_NE(floor.fight.walks().findRoute(walker.getID())->status, kPathFound);
    EXPECT_EQ(walker.state, kStanding);
    EXPECT_FALSE(floor.team->getIsEnemy());
    EXPECT_FALSE(floor.foes->getISFighting());
    EXPECT_EQ(floor.team->getAutomaticSearchTime(), 0);
    floor.motions().update(0.15f);
    EXPECT_TRUE(floor.motions().getBeatBacked(floor.member(0)));
    floor.motions().update(0.1f);
    EXPECT_FALSE(floor.motions().getBeatBacked(floor.member(0)));
    EXPECT_NEAR(floor.member(0).position.x, 400 - 160, 16.0f);

    // A charge runs into a team that fights nobody: it stops where it stands, its routes gone.
    Floor idle;
    idle.team->cleanEnemy();
    Follower& idler = static_cast<Follower&>(idle.member(1));
    ASSERT_EQ(idle.fight.walks().moveFollowerTo(idler, {100, 200}), kPathFound);
    idle.motions().BezierForBeatBacked(*idle.team, true);
    EXPECT_NE(idle.fight.walks().findRoute(idler.getID())->status, kPathFound);
    EXPECT_EQ(idler.state, kStanding);
    EXPECT_FALSE(idle.motions().moving(*idle.team));
}

// However a motion ends, the member is free of it, and the next one is seen from its first frame.
TEST(SpecialEffects, AfterEveryEndOfAMotionTheNextOneIsSeen) {
    const struct {
        const char* ending;
        void (*start)(Floor&);
        void (*end)(Floor&);
    } endings[] = {
        {"lands", [](Floor& f) { f.motions().BezierForBeatBacked(*f.team, 21, kMember, 64, true); },
         [](Floor& f) { f.motions().update(1); }},
        {"cleared", [](Floor& f) { f.motions().BreakUp(*f.team, 21, kMember); }, [](Floor& f) { f.motions().clear(); }},
        {"stopped",
         [](Floor& f) {
             f.motions().Charge(*f.team, {-1, 0}, true);
         },
         [](Floor& f) { f.motions().stopEffects(*f.team); }},
    };
    for (const auto& c : endings) {
        Floor floor;
        c.start(floor);
        EXPECT_TRUE(floor.motions().moving(*floor.team)) << c.ending;
        c.end(floor);
        EXPECT_FALSE(floor.motions().moving(*floor.team)) << c.ending;
        EXPECT_FALSE(floor.motions().getBeatBacked(floor.member(0))) << c.ending;
        EXPECT_FALSE(floor.motions().getCharge(floor.member(0))) << c.ending;

        // From where it started, so that the second throw has the room of the first.
        floor.member(0).position = {400, 160};
        floor.team->setEnemy(floor.foes->getID(), kPlayerTeam);
        floor.motions().BezierForBeatBacked(*floor.team, 21, kMember, 64, true);
        EXPECT_TRUE(floor.motions().getBeatBacked(floor.member(0))) << c.ending;
        EXPECT_TRUE(floor.motions().moving(*floor.team)) << c.ending;
        const engine::Vec2 before = floor.member(0).position;
        floor.motions().update(0.02f);
        EXPECT_GT(floor.motions().jumpHeight(floor.member(0)), 0) << c.ending;
        EXPECT_NE(floor.member(0).position, before) << c.ending;
        floor.motions().update(1);
        EXPECT_FALSE(floor.motions().moving(*floor.team)) << c.ending;
    }
}

TEST(SpecialEffects, AFlungMemberFliesInAnArcAndAChargingOneRunsOnTheGround) {
    Floor floor;
    floor.motions().BezierForBeatBacked(*floor.team, 21, kMember, 48, true);
    BaseSprite& flung = floor.member(0);
    EXPECT_FLOAT_EQ(floor.motions().jumpHeight(flung), 0);
    const float seconds = SpecialEffectsManager::jumpSeconds(48);
    floor.motions().update(seconds / 2);
    EXPECT_NEAR(floor.motions().jumpHeight(flung), SpecialEffectsManager::jumpPeak(48), 0.01f);
    floor.motions().update(seconds / 4);
    EXPECT_NEAR(floor.motions().jumpHeight(flung), 0.75f * SpecialEffectsManager::jumpPeak(48), 0.01f);
    floor.motions().update(seconds);
    EXPECT_FLOAT_EQ(floor.motions().jumpHeight(flung), 0);

    BaseSprite& runner = *floor.foes->members().front();
    floor.motions().Charge(*floor.foes, {100, 0}, true);
    floor.motions().update(0.05f);
    EXPECT_TRUE(floor.motions().getCharge(runner));
    EXPECT_FLOAT_EQ(floor.motions().jumpHeight(runner), 0);
}

}  // namespace
}  // namespace world
