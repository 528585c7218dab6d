/*
 * Checks the town's plain rules, functions that turn numbers, names and switches into a text, a
 * count, a popup or a position, without building a screen. Most tests run a table of inputs and
 * expected results through one function, and the tables sit on the limits, where a wrong
 * comparison would show. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "game/features/town/assistant_screens.h"
#include "game/features/town/player_screens.h"
#include "game/features/town/town_helpers.h"
#include "game/features/town/town_marks.h"

namespace {

TEST(TownRulesTest, ANameIsCutAtACharactersBoundaryNeverInsideIt) {
    struct Case {
        std::string name;
        std::size_t maxBytes;
        std::string kept;
    };
    // Written as bytes, so that the lengths the cases count on don't depend on how the source file
    // is encoded.
    const std::string e = "\xC3\xA9";              // two bytes
    const std::string han = "\xE6\xB8\xAF";        // three bytes
    const std::string horse = "\xF0\x9F\x90\x8E";  // four bytes
    // The limit counts bytes, and a character that would cross it is dropped whole. 23 letters and
    // a two-byte character make 25, so 23 bytes stay; 22 letters and the same character fill 24
    // exactly and only the "b" goes. Three characters of three bytes cut at 8 keep 6 bytes, and a
    // four-byte one cut at 3 leaves an empty name.
    const std::vector<Case> cases = {
        {"Maelis", 24, "Maelis"},
        {std::string(30, 'a'), 24, std::string(24, 'a')},
        {std::string(23, 'a') + e, 24, std::string(23, 'a')},
        {std::string(22, 'a') + e + "b", 24, std::string(22, 'a') + e},
        {han + han + han, 8, han + han},
        {han + han + han, 9, han + han + han},
        {std::string(21, 'a') + horse, 24, std::string(21, 'a')},
        {horse, 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerRules::cutName(c.name, c.maxBytes), c.kept) << c.maxBytes;
}

TEST(TownRulesTest, AnAccountNeedsAnAtSignSevenBytesAndAPasswordOfFourToTwelve) {
    struct Case {
        const char* account;
        const char* password;
        bool bindable;
    };
    // The accepted rows stand on the limits: seven bytes of account, with passwords of 4 and 12.
    // Each refused row breaks a single rule, so a failure points to the rule that changed.
    for (const Case& c : std::vector<Case>{{"a@b.com", "1234", true},
                                           {"ab@c.de", "123456789012", true},
                                           {"a@b.co", "1234", false},  // six bytes
                                           {"abcdefgh", "1234", false},
                                           {"a@b.com", "123", false},
                                           {"a@b.com", "1234567890123", false}}) {
        EXPECT_EQ(PlayerRules::bindable(c.account, c.password), c.bindable) << c.account << " " << c.password;
    }
}

TEST(TownRulesTest, TheRecordShowsAWinRateOnlyAfterABattleAndTheChooserSixHeadsToARow) {
    // With no battles there is nothing to divide by, and the text is a bare "0%"; the other
    // results carry one decimal.
    EXPECT_EQ(PlayerRules::winRate(0, 0), "0%");
    EXPECT_EQ(PlayerRules::winRate(1, 3), "33.3%");
    EXPECT_EQ(PlayerRules::winRate(5, 5), "100.0%");
    // Heads divided by six, rounded up: 6 fill one row, the 7th opens a second and the 13th a
    // third.
    for (const auto& [heads, rows] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {6, 1}, {7, 2}, {13, 3}}) {
        EXPECT_EQ(PlayerRules::chooserRows(heads), rows) << heads;
    }
    EXPECT_EQ(Town::share(5, 0), 0) << "an empty whole is an empty bar";
    // 30 of 20 would be 1.5; the share is capped at a full bar.
    EXPECT_EQ(Town::share(30, 20), 1);
    EXPECT_FLOAT_EQ(Town::share(5, 20), 0.25f);
}

TEST(TownRulesTest, ANewLevelOpensTheFirstFeatureWhoseOpeningLevelItEquals) {
    PlayerData me;
    // The opening levels all differ except the arena's and the tower's, both 10, which lets the
    // table test which of the two wins.
    me.setOrnamentGrade(30);
    me.setInstanceGrade(12);
    me.setArenaGrade(10);
    me.setGameWarGrade(40);
    me.setTanXianGrade(16);
    me.setHeplerGrade(18);
    me.setAchievementeGrade(5);
    me.setAnswerBookGrade(22);
    me.setAttributeRestraintGrade(24);
    me.setTowerGrade(10);
    me.setFactionGrade(20);
    me.setReincarnationGrade(50);
    struct Case {
        int level;
        bool arena, guild;
        int popup;
    };
    // The level must equal an opening level, not just reach it: 11 lies past the arena's 10 and
    // still matches nothing. A feature that is switched off is passed over, so level 20 without
    // the guild finds no match. Level 24 does match, but its feature has no popup, which is a
    // different answer from no match.
    for (const Case& c : std::vector<Case>{{10, true, true, 8},
                                           {10, false, true, 9},  // the arena is off: the tower, at the same level
                                           {12, true, true, 7},
                                           {20, true, true, 10},
                                           {20, true, false, TownMarks::kNoMatch},
                                           {24, true, true, TownMarks::kNoPopup},
                                           {5, true, true, 4},
                                           {11, true, true, TownMarks::kNoMatch}}) {
        EXPECT_EQ(TownMarks::systemOpenForLevel(c.level, me, c.arena, c.guild), c.popup) << c.level;
    }
}

TEST(TownRulesTest, TheTopRowStepsLeftFromTheTasksAndTheStewardStandsTwoStepsBeyond) {
    using S = TownMarks::TopRowSlot;
    struct Case {
        TownMarks::TopRowSwitches on;
        std::vector<std::pair<S::What, int>> row;
    };
    // A slot that is off leaves no gap, so welfare moves from step 1 to 4 as the others appear.
    // The steward skips one step after the last slot: 3 after welfare at 1, and 6 after welfare at
    // 4.
    const std::vector<Case> cases = {
        {{false, false, false, false}, {{S::Welfare, 1}}},
        {{true, false, false, false}, {{S::RewardTask, 1}, {S::Welfare, 2}}},
        {{false, false, false, true}, {{S::Welfare, 1}, {S::Assistant, 3}}},
        {{true, true, true, true},
         {{S::RewardTask, 1}, {S::MonthCard, 2}, {S::Activity, 3}, {S::Welfare, 4}, {S::Assistant, 6}}},
    };
    for (const Case& c : cases) {
        // Turned into pairs because those compare with ==, order included.
        std::vector<std::pair<S::What, int>> row;
        for (const S& slot : TownMarks::topRow(c.on)) row.emplace_back(slot.what, slot.step);
        EXPECT_EQ(row, c.row);
    }
    // Switched off, the count is 0 despite the figures given; switched on, both rows yield the
    // largest of the three.
    EXPECT_EQ(TownMarks::heroListCount(false, 3, 4, 5), 0);
    EXPECT_EQ(TownMarks::heroListCount(true, 3, 1, 2), 3);
    EXPECT_EQ(TownMarks::heroListCount(true, 0, 1, 7), 7);
}

TEST(TownRulesTest, TheStewardsListsFillFromTheTopAndItsGoodsCentreForSevenAtMost) {
    // Three rows of 100 need 300, less than the 400 in view, so the height stays 400 and the rows
    // start at its top: 400 - 100 = 300, then 200 and 100.
    const auto three = AssistantRules::column(3, 100, 400);
    EXPECT_EQ(three.height, 400);
    EXPECT_EQ(three.rows, (std::vector<float>{300, 200, 100}));
    // Five rows need 500, so the column outgrows the view and its last row ends at 0.
    const auto five = AssistantRules::column(5, 100, 400);
    EXPECT_EQ(five.height, 500);
    EXPECT_EQ(five.rows.front(), 400);
    EXPECT_EQ(five.rows.back(), 0);
    // A single item sits at the middle, 1280 / 2 = 640. Seven begin 360 to the left, at 280, and
    // nine begin there too, since the shift stops growing at seven.
    EXPECT_EQ(AssistantRules::firstGoodsX(1, 1280), 640);
    EXPECT_EQ(AssistantRules::firstGoodsX(7, 1280), 640 - 360);
    EXPECT_EQ(AssistantRules::firstGoodsX(9, 1280), AssistantRules::firstGoodsX(7, 1280));
}

}  // namespace
