#include "engine/text/stroke.h"

#include <cmath>
#include <numbers>

namespace engine {

Ref<RenderTexture> renderStroke(Label& label, Renderer& renderer, float width, Color color, float pixelsPerPoint) {
    const Size text = label.contentSize();
    if (label.string().empty() || text.width <= 0 || text.height <= 0) return nullptr;
    Ref<RenderTexture> target = RenderTexture::create(
        Size(std::trunc(text.width + 2 * width), std::trunc(text.height + 2 * width)), pixelsPerPoint);
    if (!target) return nullptr;
    const BlendFunc blend = label.blendFunc();
    // The stamps add up where they overlap, so the outline is solid inside and soft only at its rim.
    label.setBlendFunc(kBlendAdditive);
    target->begin(renderer);
    for (int stamp = 0; stamp < kStrokeStamps; ++stamp) {
        const double angle = 2 * std::numbers::pi * stamp / kStrokeStamps;
        Transform shift;
        shift.tx = width + width * static_cast<float>(std::sin(angle));
        shift.ty = width + width * static_cast<float>(std::cos(angle));
        label.draw(renderer, shift, 255, color);
    }
    target->end(renderer);
    label.setBlendFunc(blend);
    return target;
}

}  // namespace engine
