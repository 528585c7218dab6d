#include "server/core/battles.h"

#include <gtest/gtest.h>

#include <cctype>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "tests/server/signed_results.h"

namespace server {
namespace {

using testing::digestOf;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST(BattleReports, StandOnlyWhenOpenSignedWithTheirKeyAndOfAPlausibleLength) {
    const Battles::Open open{"chapter", 600001, "0f1e2d3c", 0};
    const std::int64_t strength = 420;
    struct Case {
        const char* what;
        std::optional<Battles::Open> battle;
        std::string digest;
        std::int64_t seconds;
        bool stands;
    };
    const Case cases[] = {
        {"a signed report", open, digestOf(open.key, 1, 75, strength), 75, true},
        {"the longest fight", open, digestOf(open.key, 1, 3'600, strength), 3'600, true},
        {"no battle open", std::nullopt, digestOf(open.key, 1, 75, strength), 75, false},
        {"a battle without a key", Battles::Open{"chapter", 600001, "", 0}, digestOf("", 1, 75, strength), 75, false},
        {"a faster time than signed", open, digestOf(open.key, 1, 75, strength), 5, false},
        {"another strength", open, digestOf(open.key, 1, 75, strength + 1), 75, false},
        {"an upper-case digest", open, upper(digestOf(open.key, 1, 75, strength)), 75, false},
        {"negative seconds", open, digestOf(open.key, 1, -1, strength), -1, false},
        {"over an hour", open, digestOf(open.key, 1, 3'601, strength), 3'601, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Battles::accepted(c.battle, c.digest, Battles::kWon, c.seconds, strength), c.stands) << c.what;
    }
}

}  // namespace
}  // namespace server
