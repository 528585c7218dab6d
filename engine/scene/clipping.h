// Nodes that cut what their children draw: to a rectangle (scissor), or to the shape of a stencil node.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// Cuts its children to its own box, as it lies on the screen. Nested ones cut each other. The box is taken without
// rotation: a rotated clip cuts to the rectangle around it.
class ScissorNode : public Node {
public:
    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }
    void visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color) override;

private:
    bool clipping_ = true;
};

// Draws its children only where the stencil draws (or only where it does not, when inverted). The stencil is drawn
// in the clipping node's space and never shows. With an alpha threshold below 1, only the stencil's pixels whose
// alpha is above the threshold count, so a picture can be the mask; at 1 its whole geometry counts.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil) { stencil_ = stencil; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color) override;

private:
    void drawStencil(Renderer& renderer, const Transform& transform);

    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
