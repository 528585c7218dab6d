#include "game/world/effects/combat_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/sprite.h"

namespace world {
namespace {

struct Look {
    std::vector<const char*> heads;
    const char* digits;  // a pattern with the digit, or null when the value is not shown
    TextMotion motion;
};

const Look* lookOf(int type) {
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

int figureTypeOf(int value, int attackEffect) {
    if (value >= 0) return FIGURE_HEAL;
    if (attackEffect == 3) return FIGURE_CRIT;
    if (attackEffect == 2) return FIGURE_DODGE_NUMBER;
    return FIGURE_DAMAGE;
}

engine::Node* makeCombatText(int type, int value) {
    const std::vector<std::string> frames = combatTextFrames(type, value);
    if (frames.empty()) return nullptr;
    auto& cache = engine::SpriteFrameCache::instance();
    std::vector<engine::Sprite*> pieces;
    float width = 0, height = 0;
    for (const std::string& name : frames) {
        engine::SpriteFrame* frame = cache.find(name);
        if (!frame) return nullptr;
        engine::Sprite* piece = engine::Sprite::createWithFrame(frame);
        width += piece->contentSize().width;
        height = std::max(height, piece->contentSize().height);
        pieces.push_back(piece);
    }
    // The text's box is its pictures' row, centred on its position, so that texts in the air can be kept apart.
    engine::Node* text = engine::create<engine::Node>();
    text->setContentSize({width, height});
    text->setAnchorPoint({0.5f, 0.5f});
    float x = 0;
    for (engine::Sprite* piece : pieces) {
        piece->setAnchorPoint({0, 0.5f});
        piece->setPosition(x, height / 2);
        x += piece->contentSize().width;
        text->addChild(piece);
    }
    return text;
}

}  // namespace world
