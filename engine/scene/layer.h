// Layers and scenes: nodes that span the logical screen.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

// A node as large as the logical screen, placed by its bottom left corner.
class Layer : public Node {
public:
    Layer();
};

// A layer filled with one colour; its colour and opacity are those of the node.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = Color(0, 0, 0, 0));
    // Size defaults to the logical screen.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) override;

private:
    BlendFunc blend_ = kBlendNormal;
};

// The root of what the director shows.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
