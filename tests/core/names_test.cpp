#include "game/core/text/names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/host/method_table.h"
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

// The contrast of two colours as the luminance ratio of the web's guidelines: 1 for equal ones, 21 for black on white.
double contrast(engine::Color a, engine::Color b) {
    const auto luminance = [](engine::Color c) {
        const auto linear = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(Names, WhiteQualityNamesReadOnTheParchmentPanels) {
    // The panels' paper from its lightest tone to the darkened inset of the detail screens.
    const engine::Color panels[] = {{246, 230, 196}, {214, 184, 136}, {185, 152, 105}};
    for (const int quality : {0, 1}) {
        engine::Color colour;
        ASSERT_TRUE(Utils::qualityLabelColour(quality, colour));
        for (const engine::Color& panel : panels)
            EXPECT_GE(contrast(colour, panel), 4.5) << quality << " on " << int(panel.r) << "," << int(panel.g);
    }
}

}  // namespace
