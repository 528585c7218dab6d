/*
 * Makes outline pictures for labels and puts them behind the text. One helper renders the outline
 * into a texture and wraps it in a sprite offset by the stroke width; the stroke label keeps that
 * sprite as a child and renews it while being drawn, and createStroke hands it out in the
 * coordinates of the label's parent. Rendering needs a renderer, which is why creating a stroke
 * label makes no outline yet.
 */
#include "game/ui/widgets/stroke_labels.h"

#include "engine/render/program.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/text/stroke.h"
#include "game/ui/widgets/label_maker.h"

namespace {

// The outline as a sprite whose lower left lies `width` points below and left of the label's own.
engine::Ref<engine::Sprite> strokeSprite(engine::Label& label, engine::Renderer& renderer, float width,
                                         engine::Color color) {
    engine::Ref<engine::RenderTexture> picture = engine::renderStroke(label, renderer, width, color);
    if (!picture) return nullptr;
    // The frame is told the texture's pixels per point, so that the sprite measures in points as
    // the label does.
    engine::Ref<engine::Sprite> sprite =
        engine::Sprite::createWithFrame(engine::SpriteFrame::of(picture->texture(), picture->pixelsPerPoint()));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Vec2());
    // The picture has a margin of `width` round the text, so shifting it by that much puts its
    // glyphs under the label's: width 2 gives (-2, -2).
    sprite->setPosition(-width, -width);
    return sprite;
}

}  // namespace

CustomStrokeLabelTTF* CustomStrokeLabelTTF::create(std::string_view text, std::string_view font, float size,
                                                   engine::Size dimensions, engine::HAlign horizontal,
                                                   engine::VAlign vertical) {
    return makeLabel<CustomStrokeLabelTTF>(text, font, size, dimensions, horizontal, vertical);
}

void CustomStrokeLabelTTF::setText(std::string_view text) {
    setString(text);
    strokeDue_ = true;
}

void CustomStrokeLabelTTF::setRenderTexture(engine::Renderer& renderer) {
    // What the outline is made for is noted before rendering. If no picture results, as for an
    // empty text, the label does not count as stale and try again every frame.
    strokeDue_ = false;
    strokeText_ = string();
    strokeSize_ = contentSize();
    strokeFont_ = font();
    // The old outline leaves first, so the label never carries two.
    if (stroke_) removeChild(stroke_);
    stroke_ = strokeSprite(*this, renderer, kWidth, kColor);
    if (stroke_) addChild(stroke_, kZ);
}

void CustomStrokeLabelTTF::visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
                                 engine::Color color) {
    // The comparisons catch changes made through the base class, which do not set strokeDue_.
    const bool stale = strokeDue_ || strokeText_ != string() || strokeSize_ != contentSize() || strokeFont_ != font();
    // A hidden label stays stale and renews its outline when next drawn visible. This comes before
    // Label::visit so that the new child is drawn in the same pass.
    if (stale && isVisible()) setRenderTexture(renderer);
    Label::visit(renderer, parent, opacity, color);
}

CostomFilterFontTTF* CostomFilterFontTTF::create(std::string_view text, std::string_view font, float size) {
    auto* label = makeLabel<CostomFilterFontTTF>(text, font, size, {}, engine::HAlign::Center, engine::VAlign::Top);
    if (!label) return nullptr;
    label->setColor(engine::Color(255, 0, 0));
    // Program::fromFiles logs the file it could not read or the stage that did not build.
    label->setProgram(engine::Program::fromFiles(kVertexFile, kFragmentFile));
    return label;
}

engine::Sprite* NodeUtility::createStroke(engine::Label* label, float width, engine::Color color,
                                          engine::Renderer* renderer) {
    if (!renderer) renderer = engine::Director::instance().renderer();
    if (!label || !renderer) return nullptr;
    engine::Ref<engine::Sprite> sprite = strokeSprite(*label, *renderer, width, color);
    if (!sprite) return nullptr;
    // From the label's space into its parent's, where the caller puts the outline; a scaled label's outline
    // takes its scale.
    const float sx = label->scaleX(), sy = label->scaleY();
    // The anchor's share of the scaled size leads back to the lower left corner. A label at (100,
    // 50), 80 by 20, centred and scaled by 2, has it at (20, 30); with width 2 the sprite then
    // goes to (16, 26), because the margin is scaled too.
    const engine::Vec2 lowerLeft =
        label->position() - engine::Vec2(label->contentSize().width * label->anchorPoint().x * sx,
                                         label->contentSize().height * label->anchorPoint().y * sy);
    sprite->setScale(sx, sy);
    sprite->setPosition(lowerLeft - engine::Vec2(width * sx, width * sy));
    // Nothing else owns the sprite yet, so the caller has to add or hold it within this frame.
    engine::keepUntilFrameEnd(sprite);
    return sprite;
}
