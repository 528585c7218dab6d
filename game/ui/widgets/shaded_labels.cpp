/*
 * Builds labels and sprites that differ from the engine's in how they are drawn or what they show.
 * The outlined label keeps four child labels in step with its own text, so text changes must go
 * through setText, which also places them. The grey sprites take an ordinary frame and swap in the
 * shared grey program. The clock label formats its seconds as text and advances them by a
 * scheduled tick that starts on entering the scene.
 */
#include "game/ui/widgets/shaded_labels.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/program.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/ui/widgets/label_maker.h"

namespace {

// One offset for each entry of copies_, matched by index.
constexpr std::array<engine::Vec2, 4> kCopyOffsets = {engine::Vec2(0, 1), engine::Vec2(-1, 0), engine::Vec2(1, 0),
                                                      engine::Vec2(0, -1)};

}  // namespace

Custom5LabelTTF* Custom5LabelTTF::create(std::string_view text, std::string_view font, float size,
                                         engine::Size dimensions, engine::HAlign horizontal, engine::VAlign vertical) {
    auto* label = makeLabel<Custom5LabelTTF>(text, font, size, dimensions, horizontal, vertical);
    if (!label) return nullptr;
    // The copies get the same font, size, box and alignment as the label, so that their glyphs
    // line up with its own. If one cannot be made, the whole creation fails.
    for (auto& copy : label->copies_) {
        copy = engine::Label::create(text, font, size, dimensions, horizontal, vertical);
        if (!copy) return nullptr;
        copy->setColor(engine::Color(0, 0, 0));
        label->addChild(copy, -10);
    }
    label->Label::setColor(engine::Color(255, 255, 255));
    // Places the copies, which until now have no offset.
    label->setText(text);
    return label;
}

void Custom5LabelTTF::setText(std::string_view text) {
    setString(text);
    // Measured after setString, since the size depends on the new text. A child's position counts
    // from the label's lower left corner, so the copies, sharing its anchor, would cover it
    // exactly at the reference point. For a label of 80 by 20 anchored at its centre that is (40,
    // 10), and the first copy goes to (40, 11).
    const engine::Size size = contentSize();
    const engine::Vec2 reference(size.width * anchorPoint().x, size.height * anchorPoint().y);
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        if (!copies_[i]) continue;
        copies_[i]->setString(text);
        copies_[i]->setAnchorPoint(anchorPoint());
        copies_[i]->setPosition(reference + kCopyOffsets[i]);
    }
}

void Custom5LabelTTF::setColor(engine::Color color) {
    for (const auto& copy : copies_) {
        // An entry may still be empty while the label is being built.
        if (copy) copy->setColor(engine::Color(0, 0, 0));
    }
    Label::setColor(color);
}

GraySprite* GraySprite::createGraySpriteWithSpriteFrame(const char* frameName) {
    auto* sprite = engine::create<GraySprite>();
    if (!frameName || !sprite->setSpriteFrame(std::string_view(frameName))) return nullptr;
    sprite->useGreyProgram();
    return sprite;
}

GraySprite* GraySprite::createGraySpriteWithSpriteFilePath(const char* path) {
    engine::Sprite* plain = path ? engine::Sprite::create(path) : nullptr;
    // An ordinary sprite does the loading, and just its frame is kept; a path that cannot be
    // loaded gives null.
    if (!plain) return nullptr;
    auto* sprite = engine::create<GraySprite>();
    sprite->setSpriteFrame(plain->spriteFrame());
    sprite->useGreyProgram();
    return sprite;
}

GraySprite* GraySprite::createGraySprite() {
    auto* sprite = engine::create<GraySprite>();
    sprite->useGreyProgram();
    return sprite;
}

void GraySprite::useGreyProgram() {
    setProgram(engine::Programs::grey());
}

Gray9Sprite* Gray9Sprite::createGray9SpriteWithSpriteFrame(const char* frameName) {
    // The frame is looked up by name in the cache, so its sheet has to be loaded beforehand.
    engine::SpriteFrame* frame = frameName ? engine::SpriteFrameCache::instance().get(frameName) : nullptr;
    if (!frame) {
        engine::Log::warn("no frame {} for a grey nine-slice sprite", frameName ? frameName : "(null)");
        return nullptr;
    }
    auto* sprite = engine::create<Gray9Sprite>();
    sprite->setSpriteFrame(frame);
    sprite->setProgram(engine::Programs::grey());
    return sprite;
}

CustomTime* CustomTime::create(double seconds, const char* font, float size, int kind) {
    auto* label = makeLabel<CustomTime>(timeFormatting(seconds), font ? font : "default", size);
    if (!label) return nullptr;
    label->time_ = seconds;
    // Any kind other than kCountDown counts up.
    label->kind_ = kind;
    return label;
}

void CustomTime::setTime(double seconds) {
    time_ = std::max(seconds, 0.0);
    setString(timeFormatting(time_));
}

// Fractions are dropped and negative times read 00:00:00. 3725.9 seconds become 01:02:05, and
// hours run on past a day, so 90000 seconds read 25:00:00.
std::string CustomTime::timeFormatting(double seconds) {
    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    return fmt::format("{:02d}:{:02d}:{:02d}", whole / 3600, whole % 3600 / 60, whole % 60);
}

void CustomTime::onEnter() {
    Label::onEnter();
    const bool down = kind_ == kCountDown;
    // The direction is fixed on entering. A count-up refreshes once a minute, and adding the
    // elapsed dt instead of a fixed step keeps late ticks from losing time.
    schedule("custom_time.tick", down ? 1.0f : 60.0f, [this, down](float dt) {
        time_ += down ? -dt : dt;
        setString(timeFormatting(time_));
    });
}
