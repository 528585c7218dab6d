#include "game/world/effects/combat_text.h"

#include <gtest/gtest.h>

namespace world {
namespace {

TEST(CombatText, EveryKindHasItsPictures) {
    struct Case {
        int type, value;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {FIGURE_CRIT, 305, {"effect_bj_baoji.png", "effect_bj_3.png", "effect_bj_0.png", "effect_bj_5.png"}},
        {FIGURE_DAMAGE, 7, {"effect_zm_jian.png", "effect_zm_7.png"}},
        {FIGURE_DODGE, 99, {"effect_ds_duoshan.png"}},  // the value is not shown
        {FIGURE_INSTANT_KILL, 5, {"miaosha.png"}},
        {FIGURE_ENERGY, 12, {"effect_zq_zhenqi.png", "effect_zq_jia.png", "effect_zq_1.png", "effect_zq_2.png"}},
        {FIGURE_CRIT_AGAIN, 1, {"effect_bj_baoji.png", "effect_bj_1.png"}},
        {FIGURE_HEAL, 40, {"effect_ls_jia.png", "effect_ls_4.png", "effect_ls_0.png"}},
        {FIGURE_BUFF, 27, {"effect_buff_27.png"}},
        {11, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(combatTextFrames(c.type, c.value), c.frames) << c.type;
    EXPECT_EQ(combatTextMotion(FIGURE_DODGE_NUMBER), TextMotion::Sliding);
    EXPECT_EQ(combatTextMotion(FIGURE_BUFF), TextMotion::BuffSlide);
    // Hits as the figures record them, by the hit's value and attack effect: a hit that does nothing shows only as
    // the dodge word, and attack effects past 3 show nothing.
    struct Hit {
        int value, effect, kind;
    };
    for (const Hit& hit : {Hit{50, 0, FIGURE_DAMAGE}, Hit{50, 1, FIGURE_DODGE}, Hit{50, 2, FIGURE_DODGE_NUMBER},
                           Hit{50, 3, FIGURE_CRIT}, Hit{50, 4, -1}, Hit{0, 0, -1}, Hit{0, 1, FIGURE_DODGE},
                           Hit{0, 2, -1}, Hit{0, 3, -1}, Hit{-5, 1, FIGURE_DODGE}})
        EXPECT_EQ(hitTextType(hit.value, hit.effect), hit.kind) << hit.value << " with effect " << hit.effect;
}

}  // namespace
}  // namespace world
