/*
 * Shows a combat text as a row of sprites that move together and then go back to a pool.
 * showMessage gets the frame names, has piece() make or reuse a sprite for each, and finds the
 * starting point; showEffectForMessage lays the row out and starts the actions. The last action of
 * each sprite calls removeEffectForMessage, which moves it from shown_ to pool_.
 */
#include "game/world/effects/effect_layer.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/utils/random.h"
#include "game/world/map/game_camera.h"
#include "game/world/map/game_map.h"

namespace world {

EffectLayer* EffectLayer::getInstance() {
    static engine::Ref<EffectLayer> layer = engine::makeRef<EffectLayer>();
    return layer.get();
}

// Scales only; the caller takes the camera's point off first.
engine::Vec2 EffectLayer::convertMapPoint(engine::Vec2 point) const {
    return point * GameMap::getInstance()->scale();
}

engine::Sprite* EffectLayer::piece(const std::string& frameName, engine::Node* parent, float& width) {
    // A missing picture makes no piece; the rest of the text still shows.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
    // Checked before the pool is touched, so a missing picture uses up no pooled sprite.
    if (!frame) return nullptr;
    engine::Ref<engine::Sprite> sprite;
    if (!pool_.empty()) {
        sprite = pool_.front();
        pool_.erase(pool_.begin());
        // A pooled sprite is still attached, hidden, to the parent it last had, so it moves only
        // when the new text has another one.
        if (sprite->parent() != parent) {
            sprite->removeFromParent(false);
            parent->addChild(sprite.get());
        }
        sprite->setSpriteFrame(frame);
        sprite->setScale(1.0f);
        sprite->setOpacity(255);
    } else {
        sprite = engine::Sprite::createWithFrame(frame);
        parent->addChild(sprite.get());
    }
    shown_.push_back(sprite);
    // Read after the frame is set, since a reused sprite had the width of its former picture.
    width += sprite->contentSize().width;
    return sprite.get();
}

void EffectLayer::showMessage(int value, int type, engine::Vec2 point, engine::Size size, bool atGivenPoint,
                              int direction, engine::Node* parent) {
    // Also turns away the -1 that hitTextType gives for a hit without a text.
    if (type < 0 || type > FIGURE_BUFF) return;
    if (!parent) parent = this;
    // combatTextFrames lists the pictures left to right; pieces are kept right to left, digits first, as laid out.
    const std::vector<std::string> frames = combatTextFrames(type, value);
    std::vector<engine::Sprite*> pieces;
    float width = 0;
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
        if (engine::Sprite* made = piece(*frame, parent, width)) pieces.push_back(made);
    }
    if (pieces.empty()) return;
    engine::Vec2 start;
    if (atGivenPoint) {
        start = point + engine::Vec2(0, size.height);
    } else {
        // The figure's size is added after the scaling, so the map's scale does not change the
        // height above the figure.
        start = convertMapPoint(point - GameCamera::getInstance().getCameraPoint()) +
                engine::Vec2(size.width * 0.5f, size.height * 0.8f);
    }
    // Drawn once for the whole text, so that its pieces stay in line.
    start.x += static_cast<float>(Utils::getRand(-30, 30));
    start.y += static_cast<float>(Utils::getRand(-30, 30));
    showEffectForMessage(pieces, start, width, type, direction);
}

void EffectLayer::showEffectForMessage(const std::vector<engine::Sprite*>& pieces, engine::Vec2 point, float width,
                                       int type, int direction) {
    // Half the width to the left, cut to whole pixels: three pieces of 25 make a width of 75 and
    // start at -37, -12 and 13.
    float offset = static_cast<float>(static_cast<int>(-width * 0.5f));
    const TextMotion motion = combatTextMotion(type);
    const bool sliding = motion == TextMotion::Sliding, buff = motion == TextMotion::BuffSlide;
    // The pieces come right to left, so walking them backwards places the head first and the
    // digits after it.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        engine::Sprite* p = *it;
        p->setAnchorPoint({0, 0});
        p->setVisible(true);
        p->setPosition(point.x + offset, point.y);
        offset = static_cast<float>(static_cast<int>(offset + p->contentSize().width));
        p->stopAllActions();
        // The end action holds its own reference, so the sprite is still there when the action
        // hands it back.
        engine::Ref<engine::Sprite> keep(p);
        engine::FiniteAction* end = engine::callFunction([this, keep] { removeEffectForMessage(keep.get()); });
        if (!sliding && !buff) {
            p->runAction(engine::sequence({engine::ease(engine::moveBy(0.2f, {0, 80}), engine::Ease::sineIn()),
                                           engine::scaleTo(0.08f, 1.5f), engine::scaleTo(0.08f, 1.0f),
                                           engine::delay(0.5f), end}));
            continue;
        }
        // Each piece draws its own distance, so the digits of a sliding number spread apart.
        const float d = (buff ? 140.0f : 100.0f) * (direction == 2 ? -1.0f : 1.0f);
        // With r at 0.5 the factor is 0.7: a buff slides 98 pixels and a dodge 70, to the left
        // when direction is 2.
        const float r = Utils::getRandom_0_1();
        const float slide = buff ? 0.5f : 0.4f, beat = buff ? 0.15f : 0.1f;
        p->setScale(0.5f);
        // The slide and the beat run side by side. The beat with its delay lasts 0.7 seconds, or
        // 0.8 for a buff, so the slide is over before the piece is hidden.
        p->runAction(engine::spawn(
            {engine::ease(engine::moveBy(slide, {d * (0.6f + 0.2f * r), 0}), engine::Ease::sineOut()),
             engine::sequence({engine::scaleTo(beat, 1.5f), engine::scaleTo(beat, 1.0f), engine::delay(0.5f), end})}));
    }
}

void EffectLayer::removeEffectForMessage(engine::Sprite* piece) {
    if (!piece) return;
    // The erase below drops the reference in shown_; this one holds the sprite until it is pooled
    // or off its parent.
    engine::Ref<engine::Sprite> keep(piece);
    piece->setVisible(false);
    std::erase_if(shown_, [piece](const engine::Ref<engine::Sprite>& s) { return s.get() == piece; });
    if (pool_.size() >= kPoolSize) {
        piece->removeFromParent(true);
    } else {
        pool_.push_back(keep);
    }
}

void EffectLayer::removeAll() {
    removeAllChildren(true);
    // Pieces may hang under parents other than this layer, which removeAllChildren does not reach.
    for (auto& sprite : pool_) sprite->removeFromParent(true);
    for (auto& sprite : shown_) sprite->removeFromParent(true);
    pool_.clear();
    shown_.clear();
}

}  // namespace world
