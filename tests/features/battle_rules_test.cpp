/*
 * Tables of inputs and expected results fix the battle rules at their boundaries: the verdict for
 * a situation, the stars, the clock text, the waves read from a scene string, and the final
 * report. The tests share no state, so each can run alone. Many rows sit on either side of a
 * limit, so a change from <= to < in the rules shows up as a failing row.
 */
#include "game/features/battle/battle_rules.h"

#include <gtest/gtest.h>

#include "game/core/utils/md5.h"

namespace {

using namespace BattleRules;

// The text in what is printed when a row fails, since the situation's bare values would not tell
// which rule broke.
struct JudgeCase {
    const char* what;
    Situation situation;
    Verdict expected;
};

// The order of the checks inside judge matters here. In kill all, an expired clock loses even when
// the last enemy is already dead, while in survive a fallen player loses even at time 0. For
// protect and escort the normal count stands for those being guarded, so 0 means defeat, also when
// the goal was reached. Type 7 continues despite a dead player and no time.
TEST(BattleRules, JudgesEachGoal) {
    // {judge type, time left, player alive, normal left, boss left, reached}
    const JudgeCase cases[] = {
        {"kill all: one boss left", {kKillAll, 30, true, 0, 1, false}, Verdict::Continue},
        {"kill all: last boss falls with a second left", {kKillAll, 1, true, 0, 0, false}, Verdict::Win},
        {"kill all: the clock runs out", {kKillAll, 0, true, 2, 0, false}, Verdict::Lose},
        {"kill all: all dead as the clock runs out", {kKillAll, 0, true, 0, 0, false}, Verdict::Lose},
        {"kill all: the player falls", {kKillAll, 50, false, 1, 0, false}, Verdict::Lose},
        {"survive: the clock runs out", {kSurvive, 0, true, 3, 0, false}, Verdict::Win},
        {"survive: nobody left to fight", {kSurvive, 20, true, 0, 0, false}, Verdict::Win},
        {"survive: still fighting", {kSurvive, 20, true, 1, 0, false}, Verdict::Continue},
        {"survive: the player falls at the end", {kSurvive, 0, false, 1, 0, false}, Verdict::Lose},
        {"protect: the clock runs out with the guarded standing", {kProtect, 0, true, 1, 0, false}, Verdict::Win},
        {"protect: the last guarded one falls", {kProtect, 40, true, 0, 0, false}, Verdict::Lose},
        {"protect: still guarding", {kProtect, 40, true, 2, 0, false}, Verdict::Continue},
        {"escort: reached in time", {kEscort, 5, true, 1, 0, true}, Verdict::Win},
        {"escort: on the way", {kEscort, 5, true, 1, 0, false}, Verdict::Continue},
        {"escort: reached too late", {kEscort, 0, true, 1, 0, true}, Verdict::Lose},
        {"escort: the escorted one fell", {kEscort, 5, true, 0, 0, true}, Verdict::Lose},
        {"arena: the opponent falls", {kArena, 100, true, 0, 0, false}, Verdict::Win},
        {"arena: the clock runs out", {kArena, 0, true, 1, 0, false}, Verdict::Lose},
        {"an unknown goal never ends", {7, 0, false, 0, 0, false}, Verdict::Continue},
    };
    for (const JudgeCase& c : cases) EXPECT_EQ(judge(c.situation), c.expected) << c.what;
}

// Flags run from the three-star mark down to the one-star mark. The first needs the whole team
// alive, the last a single survivor. The middle one holds for 2 of 3 but not for 3 of 5, so its
// threshold lies above 0.6 and half a team is not enough. An empty team earns nothing.
TEST(BattleRules, CountsStarsBySurvivors) {
    struct Case {
        int living, team;
        Stars expected;
    };
    const Case cases[] = {
        {6, 6, {true, true, true}},   {5, 6, {false, true, true}},  {4, 6, {false, true, true}},
        {3, 6, {false, false, true}}, {1, 6, {false, false, true}}, {0, 6, {false, false, false}},
        {2, 3, {false, true, true}},  {1, 3, {false, false, true}}, {1, 1, {true, true, true}},
        {4, 5, {false, true, true}},  {3, 5, {false, false, true}}, {0, 0, {false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(starsBySurvivors(c.living, c.team), c.expected) << c.living << " of " << c.team;
}

TEST(BattleRules, CountsStarsByTheClock) {
    // The first limit keeps the one-star mark, the third the three-star mark.
    const std::array<int, 3> limits{60, 90, 120};
    struct Case {
        int elapsed;
        Stars expected;
    };
    const Case cases[] = {
        {0, {true, true, true}},      {60, {true, true, true}},   {61, {true, true, false}},
        {90, {true, true, false}},    {91, {true, false, false}}, {120, {true, false, false}},
        {121, {false, false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(starsByTime(c.elapsed, limits), c.expected) << c.elapsed << " s";
    // Limits as the content gives them, three stars in the shortest time.
    const std::array<int, 3> content{180, 120, 60};
    EXPECT_EQ(starsByTime(45, content), (Stars{true, true, true}));
    EXPECT_EQ(starsByTime(100, content), (Stars{false, true, true}));
    EXPECT_EQ(starsByTime(181, content), (Stars{false, false, false}));
}

// Neither argument decides alone: 2 gives false with kKillAll but true with kSurvive, and kKillAll
// turns true with 5.
TEST(BattleRules, ChoosesWhatTheStarsCount) {
    EXPECT_FALSE(starsCountSurvivors(2, kKillAll));
    EXPECT_TRUE(starsCountSurvivors(5, kKillAll));
    EXPECT_TRUE(starsCountSurvivors(2, kSurvive));
    EXPECT_TRUE(starsCountSurvivors(6, kEscort));
}

// Minutes are not carried into hours, so 3600 gives 60:00, and negative time shows as zero.
TEST(BattleRules, WritesTheClock) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"},   {5, "00:05"},    {65, "01:05"}, {180, "03:00"},
                                                 {599, "09:59"}, {3600, "60:00"}, {-4, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(clockText(seconds), text) << seconds;
}

// A semicolon separates waves, a comma separates teams, and a star splits id from count. The wave
// index starts at 0, and an index outside the scene yields an empty list.
TEST(BattleRules, ReadsTheWavesOfAScene) {
    using Teams = std::vector<std::pair<int, int>>;
    EXPECT_EQ(wavesOfScene("810001*1", 0), (Teams{{810001, 1}}));
    EXPECT_EQ(wavesOfScene("810001*1,810002*2;810003*1", 0), (Teams{{810001, 1}, {810002, 2}}));
    EXPECT_EQ(wavesOfScene("810001*1,810002*2;810003*1", 1), (Teams{{810003, 1}}));
    EXPECT_EQ(wavesOfScene("810001*1;810003*1", 2), Teams{});
    EXPECT_EQ(wavesOfScene("810001*1", -1), Teams{});
    // An entry without a count, or with nothing to count, is no team.
    EXPECT_EQ(wavesOfScene("1", 0), Teams{});
    // Skipped entries do not end the parsing: the third one is still read, and its extra *9 is
    // ignored.
    EXPECT_EQ(wavesOfScene("810001,810002*0,810003*2*9", 0), (Teams{{810003, 2}}));
    EXPECT_EQ(wavesOfScene("", 0), Teams{});
}

// A total of zero or less gives 0 instead of a division, and other results are clamped to 0..1:
// 300 of 200 is 1, not 1.5.
TEST(BattleRules, SharesOfEmptyTotalsAreEmpty) {
    EXPECT_FLOAT_EQ(share(50, 200), 0.25f);
    EXPECT_FLOAT_EQ(share(0, 0), 0);
    EXPECT_FLOAT_EQ(share(10, -3), 0);
    EXPECT_FLOAT_EQ(share(300, 200), 1);
    EXPECT_FLOAT_EQ(share(-5, 200), 0);
}

TEST(BattleRules, FillsTheReport) {
    // The digest of "abc", the test vector of RFC 1321.
    const Report won = makeReport(kWon, 35, 5, "810001,810001,", 3, "abc");
    EXPECT_EQ(won.digest, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(won.result, kWon);
    EXPECT_EQ(won.seconds, 35);
    EXPECT_EQ(won.livingHeroes, 5);
    EXPECT_EQ(won.killedIds, "810001,810001");
    // The count is taken as passed, not derived from the list, which holds two ids here.
    EXPECT_EQ(won.killCount, 3);

    const Report quit = makeReport(kQuit, 0, 0, "", 0, "");
    EXPECT_EQ(quit.killedIds, "");
    EXPECT_EQ(quit.digest, "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(quit.result, kQuit);
    // 300 living heroes saturate at 255 rather than wrapping round to 44.
    EXPECT_EQ(makeReport(kLost, 1, 300, "7", 1, "x").livingHeroes, 255);
    // The id list is expected to end in a comma, which is cut off. Without one, the lone id 7 is
    // lost.
    EXPECT_EQ(makeReport(kLost, 1, 3, "7", 1, "x").killedIds, "");
}

}  // namespace
