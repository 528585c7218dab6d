// The grey layer: four strips around the hole of the step's button, each with a colour layer under it.
#include "engine/scene/nine_slice_sprite.h"
#include "game/features/guide/guide_screens.h"

UIGuideGrayLayer::~UIGuideGrayLayer() = default;

UIGuideGrayLayer* UIGuideGrayLayer::createGrayLayer() {
    auto* layer = engine::create<UIGuideGrayLayer>();
    if (layer) layer->initGray();
    return layer;
}

// Makes a new strip at each call and adds it as a child. Ignoring the anchor makes a strip's
// position its lower left corner, which reset() relies on.
engine::ControlButton* UIGuideGrayLayer::getButton() {
    auto* strip = engine::ControlButton::create(engine::NineSliceSprite::createWithFrameName(kStripPicture));
    strip->setIgnoreAnchorForPosition(true);
    strip->setZoomOnTouchDown(false);
    addChild(strip);
    return strip;
}

engine::ColorLayer* UIGuideGrayLayer::getColorLayer() {
    auto* shade = engine::ColorLayer::create(engine::Color(17, 17, 17, 210), engine::Size(1, 1));
    addChild(shade);
    shade->setIgnoreAnchorForPosition(true);
    // Starts fully transparent, whatever alpha the colour above has.
    shade->setOpacity(0);
    return shade;
}

void UIGuideGrayLayer::initGray() {
    bottom_ = getButton();
    top_ = getButton();
    left_ = getButton();
    right_ = getButton();
    leftLayer_ = getColorLayer();
    rightLayer_ = getColorLayer();
    topLayer_ = getColorLayer();
    bottomLayer_ = getColorLayer();
}

// Either argument may be null: without a target the hole stays where it was, without a parent the
// layer stays where it hangs.
void UIGuideGrayLayer::reset(engine::ControlButton* target, engine::Node* parent) {
    if (target) {
        const engine::Vec2 at = target->position();
        const engine::Size size = target->preferredSize();
        const auto place = [](engine::ControlButton* strip, engine::ColorLayer* shade, engine::Vec2 corner,
                              engine::Size box) {
            strip->setPreferredSize(box);
            strip->setPosition(corner);
            shade->setContentSize(box);
            shade->setPosition(corner);
        };
        // The side strips take the full height, the other two only the target's width, so none
        // overlap. For a target at (100, 50) of 80 by 40, the left strip ends at x 100, the right
        // begins at 180, the top begins at y 90 and the bottom ends at 50.
        place(left_, leftLayer_, {kLeftEdge, kBottomEdge}, {at.x - kLeftEdge, kReach});
        place(right_, rightLayer_, {at.x + size.width, kBottomEdge}, {kReach - at.x - size.width, kReach});
        place(top_, topLayer_, {at.x, at.y + size.height}, {size.width, kReach - at.y - size.height});
        place(bottom_, bottomLayer_, {at.x, kBottomEdge}, {size.width, at.y - kBottomEdge});
    }
    if (parent) {
        const engine::Ref<UIGuideGrayLayer> kept(this);  // alive between its two parents
        removeFromParent(false);
        parent->addChild(this, kBelowStep);
    }
}

// Unlike reset(), this holds no reference of its own, so the layer outlives the call only if
// someone besides the parent keeps one.
void UIGuideGrayLayer::clearParent() {
    removeFromParent(false);
}
