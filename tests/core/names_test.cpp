#include "game/core/text/names.h"

#include <gtest/gtest.h>

#include "engine/host/method_table.h"
#include "game/core/host/statistics.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"

namespace {

TEST(Names, TablesMapToTheirTextsAndOthersToTheirFallback) {
    Language::setSource({[](LanguageID id) { return std::to_string(id); }, {}});
    EXPECT_EQ(Utils::getQualityString(1), "900144");
    EXPECT_EQ(Utils::getQualityString(7), "");
    EXPECT_EQ(Utils::getArributeName(11), "900122");
    EXPECT_EQ(Utils::getArributeName(14), "900123");
    EXPECT_EQ(Utils::getArributeName(16), "kong");
    EXPECT_EQ(Utils::getTypeName(60), "900369");
    EXPECT_EQ(Utils::getTypeName(72), "900368");
    EXPECT_EQ(Utils::getTypeName(25), "kong");
    EXPECT_EQ(Utils::getOccupationName(4), "900310");
    EXPECT_EQ(Utils::getGenderName(7), "900214");
    Language::setSource({});
}

TEST(Names, PositionsQualitiesAndIcons) {
    for (int p = 0; p <= 9; ++p) EXPECT_EQ(Utils::IndexToUIPotion(Utils::UIPotionToIndex(p)), p);
    EXPECT_EQ(Utils::getOrnamentQuality(9, 1, 9), 6);
    EXPECT_EQ(Utils::getOrnamentQuality(5, 2, 0), 3);  // no division by a maximum of 0
    for (int step = -3; step <= 6; ++step) {
        for (int level = 0; level <= 20; ++level) {
            const int quality = Utils::getOrnamentQuality(level, step, 18);
            ASSERT_TRUE(quality >= 1 && quality <= 6) << level << " " << step;
        }
    }
    EXPECT_EQ(Utils::iconPath(899999), "images/icon1/899999-09_0_00_00_00_0_0_1_0.png");
    EXPECT_EQ(Utils::iconPath(900000), "images/icon1/900000/900000-09_0_00_00_00_0_0_1_0.png");
    EXPECT_EQ(Utils::iconPath(-1), "");
    EXPECT_EQ(Utils::getTargetItemNum(5), 0);
    engine::Color colour;
    EXPECT_TRUE(Utils::qualityLabelColour(4, colour));
    EXPECT_EQ(colour, engine::Color(202, 68, 255));
    EXPECT_FALSE(Utils::qualityLabelColour(8, colour));
}

TEST(Analytics, EachEventBecomesOneHostCallWhenItsValuesAreThere) {
    std::vector<std::string> calls;
    auto table = std::make_shared<engine::Host::MethodTable>();
    const char* bridge = UtilJNI::kBridgeClass;
    table->add(bridge, "onFailed", "(Ljava/lang/String;Ljava/lang/String;)V",
               [&](const std::string& a, const std::string& b) { calls.push_back("failed " + a + " " + b); });
    table->add(bridge, "onPurchase", "(Ljava/lang/String;ID)V", [&](const std::string& a, std::int32_t n, double d) {
        calls.push_back("purchase " + a + " " + std::to_string(n) + " " + std::to_string(int(d)));
    });
    table->add(bridge, "getCheat", "(I)V", [&](std::int32_t) { calls.push_back("cheat"); });
    table->add(bridge, "setAppTalkingData", "(Ljava/lang/String;)V",
               [&](const std::string& step) { calls.push_back("step " + step); });
    engine::Host::install(table);
    Language::setSource({[](LanguageID id) { return std::to_string(id); }, {}});
    auto statistics = engine::makeRef<Statistics>();
    Events::EVENTPARAM p(engine::box(std::string("stage")));
    p.i4 = 1;
    p.i8 = 30;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_STAT_MISSION_FAILED, &p);
    p.i4 = 3;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_STAT_MISSION_FAILED, &p);
    p.i4 = 2;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_STAT_PURCHASE, &p);
    Events::EVENTPARAM empty;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_STAT_PURCHASE, &empty);
    EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent(Events::CE_STAT_CHEAT, &p), 0);
    // A tutorial step travels by name, boxed, as its raisers give it.
    Events::EVENTPARAM step(engine::box(std::string("GiveName")));
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_STAT_STEP, &step);
    EXPECT_EQ(calls, (std::vector<std::string>{"failed stage 900532", "purchase stage 2 30", "step GiveName"}));
    statistics = nullptr;
    engine::drainPool();
    Events::EventInterface::Release();
    Language::setSource({});
    engine::Host::install(nullptr);
}

}  // namespace
