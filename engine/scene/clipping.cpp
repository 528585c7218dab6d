/*
 * Limits what a subtree draws by wrapping Node::visit in paired renderer calls: a scissor
 * rectangle for one node type, a stencil drawn in two passes for the other. The stencil is not
 * among the children, so ClippingNode passes enter and exit on to it and draws it itself. Whatever
 * a visit opens it must close again, which is why the early returns come before the first renderer
 * call.
 */
#include "engine/scene/clipping.h"

#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

namespace engine {

void ScissorNode::visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color) {
    if (!isVisible()) return;
    if (!clipping_) {
        Node::visit(renderer, parent, opacity, color);
        return;
    }
    // The camera offset is left out here, so scrolling moves the children while the box stays put.
    const Transform toTarget = parent * nodeToParentTransform();
    renderer.pushScissor(toTarget.apply(Rect(Vec2(), contentSize())));
    Node::visit(renderer, parent, opacity, color);
    renderer.popScissor();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

namespace {

// Sprites in the stencil draw with the alpha test while the mask is made.
void useAlphaTest(Node& node, Program* program, std::vector<std::pair<Sprite*, Ref<Program>>>& saved) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        saved.emplace_back(sprite, sprite->program());
        sprite->setProgram(program);
    }
    for (const auto& child : node.children()) useAlphaTest(*child, program, saved);
}

}  // namespace

void ClippingNode::drawStencil(Renderer& renderer, const Transform& transform) {
    std::vector<std::pair<Sprite*, Ref<Program>>> saved;
    if (alphaThreshold_ < 1) {
        Program* test = Programs::alphaTest();
        test->setUniform("u_alphaThreshold", alphaThreshold_);
        useAlphaTest(*stencil_, test, saved);
    }
    // Full opacity and white keep the fade and tint of the parents out of the mask.
    stencil_->visit(renderer, transform, 255, kWhite);
    for (auto& [sprite, program] : saved) sprite->setProgram(program);
}

void ClippingNode::visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color) {
    if (!isVisible()) return;
    if (!stencil_) {
        if (inverted_) Node::visit(renderer, parent, opacity, color);
        return;
    }
    const Transform transform = drawTransform(parent);
    renderer.beginMask();
    drawStencil(renderer, transform);
    renderer.beginContent(inverted_);
    Node::visit(renderer, parent, opacity, color);
    renderer.beginUnmask();
    // The same transform as in the first pass, so that both cover the same pixels.
    drawStencil(renderer, transform);
    renderer.endClip();
}

}  // namespace engine
