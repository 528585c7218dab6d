// The few widgets that the host's sample scene is made of: a button, a scrolled list, a round clip and a text field.
// They take touches through the engine's dispatcher like any control of the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/text_input.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace hosts {

// A node that is on the touch dispatcher while it is on the running scene.
class TouchNode : public engine::Node, public engine::TouchHandler {
public:
    TouchNode(int priority, bool swallows) : priority_(priority), swallows_(swallows) {}
    void onEnter() override;
    void onExit() override;

protected:
    // True when the point lies on the node as the player sees it.
    bool hits(engine::Vec2 world) const { return isVisibleOnScreen() && containsWorldPoint(world); }

private:
    int priority_;
    bool swallows_;
};

// A coloured box with a title that fires when a touch that began on it ends on it.
class SampleButton : public TouchNode {
public:
    SampleButton(std::string_view title, engine::Size size, engine::Color color, std::function<void()> fired);
    static SampleButton* create(std::string_view title, engine::Size size, engine::Color color,
                                std::function<void()> fired);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
              engine::Color color) override;

private:
    std::function<void()> fired_;
    bool highlighted_ = false;
};

// A panel that takes every touch on it and does nothing: what a dialog puts over the screen behind it.
class SampleCover : public TouchNode {
public:
    explicit SampleCover(engine::Size size);
    bool onTouchBegan(const engine::Touch& touch) override { return hits(touch.location); }
    void draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
              engine::Color color) override;
};

// Rows of text that a drag scrolls, clipped to the list's box. A short touch on a row selects it. It claims touches
// on it but does not swallow them, as scroll views do.
class SampleTable : public TouchNode {
public:
    SampleTable(engine::Size size, float rowHeight, std::vector<std::string> rows,
                std::function<void(int row)> selected);
    static SampleTable* create(engine::Size size, float rowHeight, std::vector<std::string> rows,
                               std::function<void(int row)> selected);

    // Points scrolled down from the top, from 0 to the rows' height less the box's.
    float offset() const { return offset_; }
    void setOffset(float offset);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
               engine::Color color) override;

private:
    engine::Node* content_;
    float rowHeight_;
    int rowCount_;
    float offset_ = 0;
    float dragged_ = 0;
    std::function<void(int)> selected_;
};

// Shows its children only inside a disc, through the stencil buffer.
class SampleClip : public engine::Node {
public:
    explicit SampleClip(float radius);
    void visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
               engine::Color color) override;

private:
    void drawDisc(engine::Renderer& renderer, const engine::Transform& transform) const;
    float radius_;
};

// A box that takes the focus when touched and shows what is typed, with the input method's composition after it.
class SampleField : public TouchNode, public engine::TextReceiver {
public:
    SampleField(engine::Size size, std::string_view placeholder);
    ~SampleField() override;
    static SampleField* create(engine::Size size, std::string_view placeholder);

    const std::string& text() const { return text_; }

    bool onTouchBegan(const engine::Touch& touch) override { return hits(touch.location); }
    void onTouchEnded(const engine::Touch& touch) override;
    void onInsertText(std::string_view text) override;
    void onDeleteBackward() override;
    void onComposition(std::string_view text) override;
    void onFocusLost() override;
    void onExit() override;
    void draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
              engine::Color color) override;

private:
    void refresh();

    engine::Label* label_;
    std::string placeholder_;
    std::string text_;
    std::string composing_;
    bool focused_ = false;
};

// A plain box of one colour, drawn by a node of its own size.
void drawBox(engine::Renderer& renderer, const engine::Transform& transform, engine::Size size, engine::Color color,
             std::uint8_t opacity);

}  // namespace hosts
