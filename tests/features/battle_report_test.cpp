/*
 * Each row passes a damage total and a duration through damagePerSecond and then rateText, so
 * rounding and formatting are checked together.
 */
#include <gtest/gtest.h>

#include "game/features/instances/battle_report.h"

namespace {

TEST(BattleReport, DamagePerSecondRoundsUpInTenthsAndNeverDividesByZero) {
    struct Case {
        std::int64_t damage;
        int seconds;
        const char* shown;
    };
    // 1234 / 60 is 20.57, shown as 20.6. Durations of 0 and -3 count as one second.
    for (const Case& c : {Case{1234, 60, "20.6"}, Case{0, 60, "0.1"}, Case{600, 60, "10"}, Case{601, 60, "10.1"},
                          Case{500, 0, "500"}, Case{500, -3, "500"}, Case{1, 100, "0.1"},
                          Case{3'000'000'000LL, 1, "3e+09"}, Case{2'147'483'647LL * 4, 7, "1.22713e+09"}}) {
        EXPECT_EQ(BattleReport::rateText(BattleReport::damagePerSecond(c.damage, c.seconds)), c.shown)
            << c.damage << " in " << c.seconds << " s";
    }
}

}  // namespace
