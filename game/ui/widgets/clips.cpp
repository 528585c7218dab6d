/*
 * Limits what shows or what gets touched in three ways: a scissor around a layer's drawing, an
 * oversized colour layer that joins the touch dispatcher, and a polygon stencil over a content
 * node. The scissor is worked out again on each visit. The mask joins the dispatcher on enter and
 * leaves it on exit, while the clip builds its stencil in init from the values stored just before.
 */
#include "game/ui/widgets/clips.h"

#include <cmath>
#include <numbers>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

bool CustomCutLayer::init() {
    sizeFactor_ = 1;
    return true;
}

void CustomCutLayer::setContentSize(engine::Size size) {
    // The message needs both sides to be zero; the size is taken all the same, and the cut
    // rectangle then has no area.
    if (size.width == 0 && size.height == 0) engine::Log::error("custom_cut_layer: setContentSize of zero size");
    Layer::setContentSize(size);
}

engine::Rect CustomCutLayer::cutRect(const engine::Transform& parent) const {
    const engine::Size size = contentSize();
    // The local rectangle, (0, 0, 200, 100) for a layer of 200 by 100 at factor 1, is carried
    // through the draw transform, so the result holds only for the parent transform passed in.
    return drawTransform(parent).apply(
        engine::Rect(engine::Vec2(), engine::Size(size.width * sizeFactor_, size.height * sizeFactor_)));
}

void CustomCutLayer::visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
                           engine::Color color) {
    // Leaves before the push, so that each push keeps its pop.
    if (!isVisible()) return;
    // The renderer's scissor stack intersects with the clip around and gives it back on pop.
    renderer.pushScissor(cutRect(parent));
    Layer::visit(renderer, parent, opacity, color);
    renderer.popScissor();
}

CustomMaskLayer* CustomMaskLayer::create(engine::Color color) {
    auto* mask = engine::create<CustomMaskLayer>();
    mask->initWithColor(color);
    return mask;
}

bool CustomMaskLayer::initWithColor(engine::Color color) {
    setColor(color);
    setOpacity(color.a);
    const engine::Size frame = engine::Director::instance().visibleSize();
    setContentSize({frame.width * 2, frame.height * 2});
    touchEnabled_ = true;
    return true;
}

void CustomMaskLayer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        engine::TouchDispatcher::instance().add(this, priority_, true);
    } else {
        engine::TouchDispatcher::instance().remove(this);
    }
}

void CustomMaskLayer::setTouchPriority(int priority) {
    priority_ = priority;
    // Off the dispatcher the number only waits in priority_, and onEnter hands it over when it
    // registers.
    if (engine::TouchDispatcher::instance().contains(this))
        engine::TouchDispatcher::instance().setPriority(this, priority);
}

bool CustomMaskLayer::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible()) return false;
    const engine::Vec2 point = convertToNodeSpace(touch.location) + position();
    return boundingBox().contains(point);
}

void CustomMaskLayer::onEnter() {
    ColorLayer::onEnter();
    engine::TouchDispatcher::instance().add(this, priority_, true);
}

void CustomMaskLayer::onExit() {
    // Undoes onEnter in reverse order: the dispatcher entry goes first, then the base class exits.
    engine::TouchDispatcher::instance().remove(this);
    ColorLayer::onExit();
}

CustomBaseClip* CustomBaseClip::createCustomBaseClip(engine::Node* content, engine::Vec2 centre, int vertexCount,
                                                     float radius) {
    // The Ref owns the clip while init runs; a failed init lets it go, and a good one is held
    // until the frame ends, by when the caller has to have given it a parent or a reference.
    engine::Ref<CustomBaseClip> clip(new CustomBaseClip);
    if (!clip->init(content, centre, vertexCount, radius)) return nullptr;
    engine::keepUntilFrameEnd(clip);
    return clip;
}

bool CustomBaseClip::init(engine::Node* content, engine::Vec2 centre, int vertexCount, float radius) {
    content_ = content;
    centre_ = centre;
    vertexCount_ = vertexCount;
    radius_ = radius;
    setup();
    return true;
}

engine::DrawNode* CustomBaseClip::shape() {
    points_.clear();
    for (int i = 0; i < vertexCount_; ++i) {
        // With 4 points, a radius of 10 and the centre at (0, 0), the angles are 0, 90, 180 and
        // 270 degrees and the points (10, 0), (0, 10), (-10, 0) and (0, -10).
        const double angle = i * 360.0 / vertexCount_ * std::numbers::pi / 180;
        points_.emplace_back(centre_.x + radius_ * static_cast<float>(std::cos(angle)),
                             centre_.y + radius_ * static_cast<float>(std::sin(angle)));
    }
    auto* node = engine::create<engine::DrawNode>();
    // Fewer than three points enclose nothing, so the node stays empty. A count of 0 skips the
    // loop, and with it the division by the count.
    if (points_.size() >= 3) node->drawPolygon(points_, engine::Color(0, 255, 0), 0, engine::Color(0, 255, 0));
    return node;
}

void CustomBaseClip::setup() {
    engine::DrawNode* stencil = shape();
    stencil->setPosition(0, 0);
    // A repeated init would otherwise leave the earlier clipper behind as a second child.
    if (clipper_) clipper_->removeFromParent();
    clipper_ = engine::create<engine::ClippingNode>(stencil);
    clipper_->setAnchorPoint({0.5f, 0.5f});
    clipper_->setPosition(0, 0);
    addChild(clipper_);
    if (content_) {
        // content_ holds a reference, so the node outlives its removal from a former parent before
        // it goes under the clipper.
        content_->removeFromParent();
        content_->setPosition(0, 0);
        clipper_->addChild(content_);
    }
}
