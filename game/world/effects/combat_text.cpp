/*
 * Turns a kind of combat text and its value into picture names and a motion, both read from one
 * table with a row for each kind. hitTextType picks the kind for a hit; combatTextFrames and
 * combatTextMotion look that number up. A number outside the table gives no frames and the Rising
 * motion.
 */
#include "game/world/effects/combat_text.h"

#include <algorithm>

#include <fmt/format.h>


namespace world {
namespace {

struct Look {
    std::vector<const char*> heads;
    const char* digits;  // a pattern with the digit, or null when the value is not shown
    TextMotion motion;
};

const Look* lookOf(int type) {
    // The type is the index into this table, so the rows must keep the order of FIGURETYPE. The
    // last row is empty because a buff's frame name is made from the value.
    static const Look kLooks[] = {
        {{"effect_bj_baoji.png"}, "effect_bj_{}.png", TextMotion::Rising},
        {{"effect_jy_jia.png"}, "effect_jy_{}.png", TextMotion::Rising},
        {{"effect_zm_jian.png"}, "effect_zm_{}.png", TextMotion::Rising},
        {{"effect_ds_duoshan.png"}, nullptr, TextMotion::Sliding},
        {{"effect_duoshan_ds.png"}, "effect_duoshan_{}.png", TextMotion::Sliding},
        {{"miaosha.png"}, nullptr, TextMotion::Sliding},
        {{"effect_zq_zhenqi.png", "effect_zq_jia.png"}, "effect_zq_{}.png", TextMotion::Rising},
        {{"effect_bj_baoji.png"}, "effect_bj_{}.png", TextMotion::Rising},
        {{"xishou.png"}, "effect_ls_{}.png", TextMotion::Rising},
        {{"effect_ls_jia.png"}, "effect_ls_{}.png", TextMotion::Rising},
        {{}, nullptr, TextMotion::BuffSlide},
    };
    return type >= 0 && type <= FIGURE_BUFF ? &kLooks[type] : nullptr;
}

}  // namespace

std::vector<std::string> combatTextFrames(int type, int value) {
    const Look* look = lookOf(type);
    if (!look) return {};
    if (type == FIGURE_BUFF) return {fmt::format("effect_buff_{}.png", value)};
    std::vector<std::string> frames(look->heads.begin(), look->heads.end());
    // The sign is dropped: type 6 with -35 gives its two heads, then effect_zq_3.png and
    // effect_zq_5.png.
    if (look->digits) {
        for (char digit : std::to_string(value < 0 ? -value : value)) {
            frames.push_back(fmt::format(fmt::runtime(look->digits), digit - '0'));
        }
    }
    return frames;
}

TextMotion combatTextMotion(int type) {
    const Look* look = lookOf(type);
    return look ? look->motion : TextMotion::Rising;
}

int hitTextType(int damage, int attackEffect) {
    // Without damage only effect 1 still has a text: damage 0 with effect 3 gives -1, which has no
    // frames.
    if (damage < 1) return attackEffect == 1 ? FIGURE_DODGE : -1;
    switch (attackEffect) {
        case 0: return FIGURE_DAMAGE;
        case 1: return FIGURE_DODGE;
        case 2: return FIGURE_DODGE_NUMBER;
        case 3: return FIGURE_CRIT;
        default: return -1;
    }
}

}  // namespace world
