/*
 * Checks the rule that decides whether a reported battle result counts, by calling it directly
 * with no server or connection. Each row of one table pairs an open battle, or none, with a
 * digest, a fight time and the current time, and says whether the report should stand.
 */
#include "server/core/battles.h"

#include <gtest/gtest.h>

#include <cctype>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "tests/server/signed_results.h"

namespace server {
namespace {

using testing::digestOf;

// The cast to unsigned char matters because toupper is undefined for negative values other than
// EOF.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST(BattleReports, StandOnlyWhenOpenSignedWithTheirKeyAndOfAPlausibleLength) {
    const Battles::Open open{"chapter", 600001, "0f1e2d3c", 1'000'000};
    const std::int64_t strength = 420;
    // Exactly 3,600 seconds after the opening, so even the longest allowed fight fits in the
    // elapsed time.
    const std::int64_t anHourOn = open.openedMs + 3'600'000;
    struct Case {
        const char* what;
        std::optional<Battles::Open> battle;
        std::string digest;
        std::int64_t seconds;
        std::int64_t nowMs;
        bool stands;
    };
    // Most refused rows carry a digest that matches their own values, so the signature is not what
    // fails them. For 75 seconds the earliest accepted moment is the opening plus 75,000 ms less
    // the margin; one millisecond sooner is refused. A current time before the opening does not
    // count against a report.
    const Case cases[] = {
        {"a signed report", open, digestOf(open.key, 1, 75, strength), 75, anHourOn, true},
        {"the longest fight", open, digestOf(open.key, 1, 3'600, strength), 3'600, anHourOn, true},
        {"the shortest fight", open, digestOf(open.key, 1, 1, strength), 1, anHourOn, true},
        {"no battle open", std::nullopt, digestOf(open.key, 1, 75, strength), 75, anHourOn, false},
        {"a battle without a key", Battles::Open{"chapter", 600001, "", 0}, digestOf("", 1, 75, strength), 75,
         anHourOn, false},
        {"a faster time than signed", open, digestOf(open.key, 1, 75, strength), 5, anHourOn, false},
        {"another strength", open, digestOf(open.key, 1, 75, strength + 1), 75, anHourOn, false},
        {"an upper-case digest", open, upper(digestOf(open.key, 1, 75, strength)), 75, anHourOn, false},
        {"negative seconds", open, digestOf(open.key, 1, -1, strength), -1, anHourOn, false},
        {"no time at all", open, digestOf(open.key, 1, 0, strength), 0, anHourOn, false},
        {"over an hour", open, digestOf(open.key, 1, 3'601, strength), 3'601, anHourOn + 10'000, false},
        {"an hour's fight a second after the join", open, digestOf(open.key, 1, 3'600, strength), 3'600,
         open.openedMs + 1'000, false},
        {"longer than the time since the join", open, digestOf(open.key, 1, 75, strength), 75,
         open.openedMs + 75'000 - Battles::kFightTimeMarginMs - 1, false},
        {"a clock gone back since the join, as a virtual one that starts again", open,
         digestOf(open.key, 1, 75, strength), 75, open.openedMs - 1'000, true},
        {"as long as the time since the join and the margin", open, digestOf(open.key, 1, 75, strength), 75,
         open.openedMs + 75'000 - Battles::kFightTimeMarginMs, true},
    };
    for (const Case& c : cases) {
        // The digests are made with result 1 while kWon is passed here, so the two must stay
        // equal.
        EXPECT_EQ(Battles::accepted(c.battle, c.digest, Battles::kWon, c.seconds, strength, c.nowMs), c.stands)
            << c.what;
    }
}

}  // namespace
}  // namespace server
