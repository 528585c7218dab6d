/*
 * Sets up nodes that start at the size of the logical screen, and fills one kind with a single
 * untextured quad in the node's colour.
 */
#include "engine/scene/layer.h"

#include "engine/render/surface.h"

namespace engine {

Layer::Layer() {
    setContentSize(kLogicalSize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The bottom left corner lies at the position, and scale and rotation turn about that corner
    // too, since nodeToParentTransform then leaves the anchor out.
    setIgnoreAnchorForPosition(true);
}

ColorLayer::ColorLayer(Color color) {
    setColor(Color(color.r, color.g, color.b));
    // Alpha is kept as the node's opacity, so draw receives it already combined with that of the
    // parents.
    setOpacity(color.a);
}

ColorLayer* ColorLayer::create(Color color) {
    return engine::create<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) {
    if (opacity == 0) return;
    const Size size = contentSize();
    const std::uint32_t c = vertexColor(color, opacity);
    renderer.drawQuad({nullptr, nullptr, blend_}, {{{transform.apply(Vec2(0, 0)), 0, 0, c},
                                                    {transform.apply(Vec2(size.width, 0)), 0, 0, c},
                                                    {transform.apply(Vec2(0, size.height)), 0, 0, c},
                                                    {transform.apply(Vec2(size.width, size.height)), 0, 0, c}}});
}

Scene::Scene() {
    setContentSize(kLogicalSize);
}

}  // namespace engine
