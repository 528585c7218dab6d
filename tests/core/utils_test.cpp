#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/core/utils/geometry.h"
#include "game/core/utils/json.h"
#include "game/core/utils/md5.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/core/utils/time_text.h"
#include "game/core/utils/util_time.h"

namespace {

TEST(Md5, MatchesTheStandardsTestSuiteAndItsPaddingEdges) {
    const std::map<std::string, std::string> suite = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(UtilMd5::hex(text), digest) << text;
    // One or two final blocks, around the 56-byte boundary; each digest is distinct and round-trips through its text.
    std::set<std::string> seen;
    for (int length : {55, 56, 63, 64, 65}) {
        UtilMd5 digest;
        digest.GenerateMD5(std::string(length, 'x'));
        const std::string text = digest.ToString();
        EXPECT_EQ(text.size(), 32u);
        EXPECT_TRUE(seen.insert(text).second);
        EXPECT_EQ(UtilMd5(text.c_str()), digest);
    }
    EXPECT_EQ(UtilMd5::hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
    EXPECT_EQ(UtilMd5(""), UtilMd5());
    UtilMd5 a;
    a.GenerateMD5("abc");
    EXPECT_EQ((a + a), UtilMd5());
}

TEST(ServerClock, RunsOnlyWhenSetAndRefusesFarTimes) {
    UtilTime::initTime();
    UtilTime::tick(5);
    EXPECT_EQ(UtilTime::getTime(), 0);
    EXPECT_EQ(UtilTime::judeGameTime(1'000'000'500), 0);
    EXPECT_EQ(UtilTime::getTime(), 1'000'000'500);
    UtilTime::tick(0.5f);  // the fraction is exactly 1.0: not carried yet
    EXPECT_EQ(UtilTime::_llTime, 1'000'000);
    UtilTime::tick(2.5f);
    EXPECT_EQ(UtilTime::_llTime, 1'000'003);
    EXPECT_EQ(UtilTime::judeGameTime(UtilTime::getTime() + 10000), 0);
    EXPECT_EQ(UtilTime::judeGameTime(UtilTime::getTime() + 10001), 1);
    UtilTime::initTime();
    EXPECT_EQ(UtilTime::judeGameTime(5), 0);
}

TEST(TimeTexts, LayoutsAndRanges) {
    EXPECT_EQ(Utils::getTimeMinuteSecond(125), "02:05");
    EXPECT_EQ(Utils::getTimeHourMinuteSecond(90061), "25:01:01");
    EXPECT_EQ(Utils::getTimeStr_date(16 * 3600), "00:00:00");
    EXPECT_EQ(Utils::getTimeStr_date(86400 * 3), "08:00:00");
    EXPECT_EQ(Utils::getTimeStr_date(86400 * 3 + 3661), "09:01:01");
    EXPECT_EQ(Utils::getTimeStr_date(0), "00:00:00");
    struct Case {
        std::int64_t n;
        const char* text;
    };
    for (Case c : {Case{999999, "999.9K"}, Case{1234567, "1.2M"}, Case{1000, "1.0K"}, Case{999, "999"}, Case{-5, "-5"},
                   Case{1500000000, "1.5B"}}) {
        EXPECT_EQ(Utils::getNumber_B_M_K(c.n), c.text);
    }
    EXPECT_EQ(Utils::getCurrentTimeText(0, "%04d/%02d/%02d %02d:%02d:%02d").size(), 19u);
    EXPECT_EQ(Utils::getCurrentTimeText(0, "%s%s"), "%s%s");  // a wrong format is kept, not trusted
}

TEST(Strings, SplittingReplacingAndCounting) {
    std::vector<std::string> pieces;
    Utils::split(";a;;b;", ";", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Utils::splitKeepingEmpty("100;;x;", ";"), (std::vector<std::string>{"100", "", "x", ""}));
    std::string text = "aaa";
    Utils::replace_all(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    EXPECT_EQ(Utils::replaceStr("a<br>b</br>", "<br>"), "ab</br>");
    EXPECT_EQ(Utils::substr("name*pass*word", "*"), "name");
    EXPECT_EQ(Utils::getPutinLeng("abc\xe4\xb8\xad\xe6\x96\x87"), 5);
    EXPECT_EQ(Utils::getPutinLeng("ab\xe4"), 3);  // a cut character counts once and nothing is read past the end
    EXPECT_EQ(Utils::setColorToString("ff8000"), engine::Color(255, 128, 0));
    EXPECT_EQ(Utils::setColorToString("f"), engine::Color(240, 0, 0));
    EXPECT_EQ(Utils::setColorToString("zzzzzz"), engine::Color(0, 0, 0));
    EXPECT_TRUE(Utils::IsValidEmail("ab@c.de"));
    EXPECT_FALSE(Utils::IsValidEmail("ab@.de"));
    EXPECT_FALSE(Utils::IsValidEmail("a@b@c.d"));
    EXPECT_EQ(Utils::urlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(Utils::fillPlaceholders("%s has %d%% of %n %s", {"x", "5"}), "x has 5% of %n %s");
}

// Empty pieces are left out and a piece reads as atoi reads it, short or long; a kept list loses what it held.
TEST(Strings, NumbersOfAList) {
    const struct {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {
        {"", {}},
        {",", {}},
        {"7", {7}},
        {"1,,2", {1, 2}},
        {",3,", {3}},
        {"x,4", {0, 4}},
        {" 5,-6,+7,8x", {5, -6, 7, 8}},
        {"00000000000000000000000000000000000000042,9", {42, 9}},
    };
    std::vector<int> kept{99, 98, 97};
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::splitNumbers(c.text), c.numbers) << c.text;
        Utils::splitNumbers(c.text, kept);
        EXPECT_EQ(kept, c.numbers) << c.text;
    }
}

TEST(Random, RepeatsForASeedAndStaysInRange) {
    Utils::seedRandom(1234);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Utils::nextRandom31());
    Utils::seedRandom(1234);
    for (int value : first) EXPECT_EQ(Utils::nextRandom31(), value);
    // lrand48 after srand48(0) begins with these.
    Utils::seedRandom(0);
    EXPECT_EQ(Utils::nextRandom31(), 366850414);
    EXPECT_EQ(Utils::nextRandom31(), 1610402240);
    for (int i = 0; i < 2000; ++i) {
        const float unit = Utils::getRandom_0_1();
        ASSERT_TRUE(unit >= 0 && unit < 1);
        const int value = Utils::getRand(9, 3);
        ASSERT_TRUE(value >= 3 && value <= 8);
    }
    EXPECT_EQ(Utils::getRand(5, 5), 5);
    const std::vector<int> kept = Utils::getRand(std::vector<int>{1, 2, 3, 4, 5, 6}, 3);
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
}

TEST(Geometry, DirectionsRestraintAndFormations) {
    struct Degree {
        engine::Vec2 v;
        float degrees;
    };
    for (Degree d :
         {Degree{{1, 1}, 315}, Degree{{-1, 1}, 225}, Degree{{-1, -1}, 135}, Degree{{1, -1}, 45}, Degree{{1, 0}, 0},
          Degree{{-1, 0}, 180}, Degree{{0, 1}, 270}, Degree{{0, -1}, 90}, Degree{{0, 0}, 0}}) {
        EXPECT_NEAR(Utils::getPointForDegree(d.v), d.degrees, 1e-3) << d.v.x << "," << d.v.y;
    }
    // 1.2f x 100 is a float just above 120, which rounds up.
    EXPECT_EQ(Utils::getAttributeHurt(100, 0.2f, 1, 2), 121);
    EXPECT_EQ(Utils::getAttributeHurt(100, 0.2f, 3, 4), 80);
    EXPECT_EQ(Utils::getAttributeHurt(100, 0.2f, 6, 6), 100);
    EXPECT_EQ(Utils::getAttributeHurt(100, 0.2f, 0, 3), 80);
    // The product is a float before it is rounded up: 25 x 1.08f lies just above 27, 45 x 0.6f just above 27 too.
    EXPECT_EQ(Utils::getAttributeHurt(25, 0.08f, 1, 2), 28);
    EXPECT_EQ(Utils::getAttributeHurt(25, 0.20f, 1, 2), 31);
    EXPECT_EQ(Utils::getAttributeHurt(45, 0.40f, 3, 4), 28);
    // Slot 7 facing left: 60 px to the right, same height.
    EXPECT_EQ(Utils::getqueueFormationPoint2(7, 2000, 2000, 6, {500, 500}), engine::Vec2(560, 500));
    const engine::Vec2 edge = Utils::getqueueWalkPointForNetPoint(9, 640, 640, 2, {1, 10});
    EXPECT_GE(edge.x, 0);
    EXPECT_EQ(Utils::getqueueWalkPoint(2, 3, 2, {0, 0}), engine::Vec2(0, 60));
    EXPECT_EQ(Utils::getqueueWalkPoint(4, 4, 4, {0, 0}), engine::Vec2(30, 60));
    EXPECT_EQ(Utils::getRanksSize(2, 0), engine::Size(60, 120));
    EXPECT_EQ(Utils::getRanksSize(9, 2), engine::Size(240, 180));
}

TEST(Geometry, QuickSortSortsEveryShape) {
    Utils::seedRandom(99);
    for (int round = 0; round < 300; ++round) {
        std::vector<int> values(Utils::getRand(0, 40));
        for (int& value : values) value = Utils::getRand(0, round % 2 ? 5 : 1000);
        std::vector<int> expected = values;
        std::sort(expected.begin(), expected.end());
        Utils::quickSort(values, [](int v) { return v; });
        ASSERT_EQ(values, expected);
    }
    std::vector<int> duplicates{3, 1, 3, 2, 1};
    Utils::removeDuplicateData(duplicates, [](int v) { return v; });
    EXPECT_EQ(duplicates, (std::vector<int>{3, 1, 2}));
}

}  // namespace

TEST(Json, ReadsAnObjectAndRefusesAnythingElseWithoutThrowing) {
    const auto reply = Utils::parseJsonObject(R"({"ret": 0, "token": "tk"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["token"].asString(), "tk");
    std::string objects;
    for (int depth = 0; depth < 1'100; ++depth) objects += R"({"a":)";
    // The last two nest past the reader's stack limit, where it throws instead of failing.
    const std::string texts[] = {
        "", "[1, 2]", "7", R"({"ret": )", R"({"areaList":)" + std::string(1'100, '['), objects,
    };
    for (const std::string& text : texts) EXPECT_FALSE(Utils::parseJsonObject(text)) << text.substr(0, 20);
}
