// Layers that cut or cover what lies inside or below them: the scissor layer, the touch-swallowing mask and the
// circular clip.
#pragma once

#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/clipping.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"

// Cuts its children's drawing to its own rectangle, which starts at its lower-left corner; inside another clip it
// cuts to the part both share, and the outer clip holds again after it.
class CustomCutLayer : public engine::Layer {
public:
    static CustomCutLayer* create() { return engine::create<CustomCutLayer>(); }
    bool init();
    void setContentSize(engine::Size size) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
               engine::Color color) override;

    // The rectangle it cuts to, in the target's points, for the given parent transform.
    engine::Rect cutRect(const engine::Transform& parent) const;

private:
    float sizeFactor_ = 1;
};

// A coloured layer twice the display's size that swallows every touch while it is visible.
class CustomMaskLayer : public engine::ColorLayer, public engine::TouchHandler {
public:
    static CustomMaskLayer* create(engine::Color color);
    bool initWithColor(engine::Color color);

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    int touchPriority() const { return priority_; }
    void setTouchPriority(int priority);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = true;
    int priority_ = 0;
};

// Shows a content node only inside a circle, drawn as a regular polygon of vertexCount points.
class CustomBaseClip : public engine::Node {
public:
    static CustomBaseClip* createCustomBaseClip(engine::Node* content, engine::Vec2 centre, int vertexCount,
                                                float radius);
    bool init(engine::Node* content, engine::Vec2 centre, int vertexCount, float radius);

    engine::DrawNode* shape();
    const std::vector<engine::Vec2>& points() const { return points_; }
    engine::Node* content() const { return content_; }
    engine::ClippingNode* clipper() const { return clipper_; }

private:
    void setup();

    engine::Ref<engine::Node> content_;
    engine::Ref<engine::ClippingNode> clipper_;
    engine::Vec2 centre_;
    std::vector<engine::Vec2> points_;
    int vertexCount_ = 0;
    float radius_ = 0;
};
