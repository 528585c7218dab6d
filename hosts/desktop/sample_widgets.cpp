/*
 * Implements touch widgets directly on the engine's nodes, dispatcher and renderer. TouchNode puts
 * a widget on the touch dispatcher when it enters the scene and takes it off when it leaves. A
 * touch is claimed by the result of onTouchBegan(), and the later calls then update the widget's
 * state, which its next drawing shows. The button, cover and field paint a box in draw(), while
 * the table and the clip override visit() because they must set up clipping before their children
 * are drawn and undo it after. The field also receives text through the engine's text input while
 * it has the focus.
 */
#include "hosts/desktop/sample_widgets.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace hosts {
namespace {

constexpr float kTapSlop = 10;  // points a touch may move and still count as a tap
constexpr int kDiscSegments = 48;

engine::Label* makeLabel(std::string_view text, float size) {
    return engine::Label::create(text, "sans", size);
}

// Removes the last whole UTF-8 character.
void popCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so bytes are dropped until one without that form,
    // the character's first, has gone too. For "é", stored as C3 A9, A9 is removed and the loop
    // goes on, then C3 is removed and it stops. Empty text stays empty.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
}

}  // namespace

void drawBox(engine::Renderer& renderer, const engine::Transform& transform, engine::Size size, engine::Color color,
             std::uint8_t opacity) {
    // The colour's own alpha and the node's opacity multiply: an alpha of 170 at opacity 102 gives
    // 68.
    const std::uint32_t packed = engine::vertexColor(color, opacity * color.a / 255.f);
    std::array<engine::Vertex, 4> corners;
    // The corners go row by row, the two at the bottom and then the two at the top, not around the
    // edge. Keep this order for drawQuad().
    const engine::Vec2 points[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    for (int i = 0; i < 4; ++i) corners[i] = {transform.apply(points[i]), 0, 0, packed};
    renderer.drawQuad({}, corners);
}

// Each add needs its remove in onExit(), since the dispatcher is given this node's address. A
// subclass that overrides either method must call this class's version, as SampleField does.
void TouchNode::onEnter() {
    Node::onEnter();
    engine::TouchDispatcher::instance().add(this, priority_, swallows_);
}

void TouchNode::onExit() {
    engine::TouchDispatcher::instance().remove(this);
    Node::onExit();
}

SampleButton::SampleButton(std::string_view title, engine::Size size, engine::Color color, std::function<void()> fired)
    : TouchNode(0, true), fired_(std::move(fired)) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setColor(color);
    if (engine::Label* label = makeLabel(title, 26)) {
        label->setPosition(size.center());
        addChild(label);
    }
}

SampleButton* SampleButton::create(std::string_view title, engine::Size size, engine::Color color,
                                   std::function<void()> fired) {
    return engine::create<SampleButton>(title, size, color, std::move(fired));
}

// The result claims the touch, so a touch that begins outside never highlights or fires the
// button.
bool SampleButton::onTouchBegan(const engine::Touch& touch) {
    highlighted_ = hits(touch.location);
    return highlighted_;
}

void SampleButton::onTouchMoved(const engine::Touch& touch) {
    // Sliding off the button clears the highlight and sliding back restores it. Only the place of
    // release decides whether it fires.
    highlighted_ = hits(touch.location);
}

void SampleButton::onTouchEnded(const engine::Touch& touch) {
    const bool inside = hits(touch.location);
    // Unhighlighted before it fires, so that a callback that changes the screen finds it at rest.
    highlighted_ = false;
    if (inside && fired_) fired_();
}

// A cancelled touch restores the look but does not fire.
void SampleButton::onTouchCancelled(const engine::Touch&) {
    highlighted_ = false;
}

void SampleButton::draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
                        engine::Color color) {
    if (highlighted_) color = engine::Color(color.r / 2, color.g / 2, color.b / 2, color.a);
    drawBox(renderer, transform, contentSize(), color, opacity);
}

// Priority -10 sets the cover ahead of the other widgets here, which use 0, and swallowing keeps a
// claimed touch from going on to them.
SampleCover::SampleCover(engine::Size size) : TouchNode(-10, true) {
    setContentSize(size);
    setColor(engine::Color(0, 0, 0, 170));
}

void SampleCover::draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
                       engine::Color color) {
    drawBox(renderer, transform, contentSize(), color, opacity);
}

// Rows are created once, all of them, and scrolling only moves and hides them. The child order of
// content_ is the row order, which setOffset() relies on, so nothing else may be added to it.
SampleTable::SampleTable(engine::Size size, float rowHeight, std::vector<std::string> rows,
                         std::function<void(int)> selected)
    : TouchNode(0, false),
      content_(engine::create<engine::Node>()),
      rowHeight_(rowHeight),
      rowCount_(static_cast<int>(rows.size())),
      selected_(std::move(selected)) {
    setContentSize(size);
    setColor(engine::Color(12, 16, 28));
    addChild(content_);
    for (int i = 0; i < rowCount_; ++i) {
        auto* row = engine::create<engine::ColorLayer>(i % 2 ? engine::Color(46, 58, 86) : engine::Color(36, 46, 70));
        row->setContentSize({size.width, rowHeight - 2});
        row->setName("SampleRow");
        if (engine::Label* label = makeLabel(rows[i], 24)) {
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(16, rowHeight / 2);
            row->addChild(label);
        }
        content_->addChild(row);
    }
    // Gives the rows their first positions, so it must follow both the content size and the loop
    // that adds them.
    setOffset(0);
}

SampleTable* SampleTable::create(engine::Size size, float rowHeight, std::vector<std::string> rows,
                                 std::function<void(int)> selected) {
    return engine::create<SampleTable>(size, rowHeight, std::move(rows), std::move(selected));
}

void SampleTable::setOffset(float offset) {
    // The limit is never below 0, so a list shorter than its box stays at the top and clamp() gets
    // a valid range. Forty rows of 50 in a box of 330 allow 1670.
    const float most = std::max(0.f, rowCount_ * rowHeight_ - contentSize().height);
    offset_ = std::clamp(offset, 0.f, most);
    const auto& rows = content_->children();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Heights grow upwards, so row 0 starts at the top edge and a larger offset lifts the
        // rows. In a box of 330 with rows of 50 and an offset of 120, row 1 spans 350 to 400 and
        // is hidden, while row 2 spans 300 to 350 and is partly shown.
        const float top = contentSize().height - static_cast<float>(i) * rowHeight_ + offset_;
        rows[i]->setPosition(0, top - rowHeight_);
        // Rows out of the box are hidden, so that they are neither drawn nor found.
        rows[i]->setVisible(top > 0 && top - rowHeight_ < contentSize().height);
    }
}

bool SampleTable::onTouchBegan(const engine::Touch& touch) {
    dragged_ = 0;
    return hits(touch.location);
}

void SampleTable::onTouchMoved(const engine::Touch& touch) {
    const float step = touch.location.y - touch.previous.y;
    // Adds up the vertical path, not the distance from the start: 6 points up and 6 down make 12,
    // which is more than the slop, so the touch no longer counts as a tap.
    dragged_ += std::abs(step);
    setOffset(offset_ + step);
}

void SampleTable::onTouchEnded(const engine::Touch& touch) {
    if (dragged_ > kTapSlop || !hits(touch.location)) return;
    // The reverse of the placing in setOffset(). In a box of 330 with an offset of 120, a touch at
    // height 320 is 130 from the top of the list, which is row 2 when rows are 50 tall.
    const float fromTop = contentSize().height - convertToNodeSpace(touch.location).y + offset_;
    const int row = static_cast<int>(fromTop / rowHeight_);
    // A short list leaves empty space below its last row, and a tap there gives a row number past
    // the end, which is ignored.
    if (row >= 0 && row < rowCount_ && selected_) selected_(row);
}

void SampleTable::visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
                        engine::Color color) {
    if (!isVisible()) return;
    const engine::Transform transform = drawTransform(parent);
    // The box is drawn before the scissor is set and before the rows, so it lies behind them. It
    // uses the table's own colour, not the one passed in.
    drawBox(renderer, transform, contentSize(), this->color(), opacity);
    renderer.pushScissor(transform.apply(engine::Rect({}, contentSize())));
    // Takes the parent's transform, not the one worked out above, because Node::visit() applies
    // this node's own. Passing the other would apply it twice.
    Node::visit(renderer, parent, opacity, color);
    renderer.popScissor();
}

SampleClip::SampleClip(float radius) : radius_(radius) {
    setContentSize({radius * 2, radius * 2});
    setAnchorPoint({0.5f, 0.5f});
}

void SampleClip::drawDisc(engine::Renderer& renderer, const engine::Transform& transform) const {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    const engine::Vec2 centre(radius_, radius_);
    vertices.push_back({transform.apply(centre)});
    // Runs one step past the last segment so that the rim closes on its first point. The final
    // triangle is {0, 48, 49}.
    for (int i = 0; i <= kDiscSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscSegments;
        vertices.push_back({transform.apply(centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius_)});
        if (i > 0) indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
    }
    renderer.drawTriangles({}, vertices, indices);
}

void SampleClip::visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
                       engine::Color color) {
    if (!isVisible()) return;
    const engine::Transform transform = drawTransform(parent);
    // The order matters: the disc marks the mask, the children are drawn where it is marked, and
    // the same disc with the same transform then removes the mark before the clip ends.
    renderer.beginMask();
    drawDisc(renderer, transform);
    renderer.beginContent();
    Node::visit(renderer, parent, opacity, color);
    renderer.beginUnmask();
    drawDisc(renderer, transform);
    renderer.endClip();
}

SampleField::SampleField(engine::Size size, std::string_view placeholder)
    : TouchNode(0, true), label_(makeLabel("", 26)), placeholder_(placeholder) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setColor(engine::Color(240, 240, 232));
    if (label_) {
        label_->setAnchorPoint({0, 0.5f});
        label_->setPosition(14, size.height / 2);
        addChild(label_);
    }
    refresh();
}

SampleField::~SampleField() = default;

SampleField* SampleField::create(engine::Size size, std::string_view placeholder) {
    return engine::create<SampleField>(size, placeholder);
}

void SampleField::onTouchEnded(const engine::Touch& touch) {
    if (hits(touch.location)) {
        engine::TextInput::instance().focus(this);
        // Set after focus() returns, so that a loss of focus reported to this field during that
        // call cannot leave it false. A touch that ends outside the field changes nothing.
        focused_ = true;
        refresh();
    }
}

void SampleField::onInsertText(std::string_view text) {
    // A lone newline is the Enter key: it ends the editing and is not stored. The focus flag is
    // left to onFocusLost().
    if (text == "\n") {
        engine::TextInput::instance().blur(this);
        return;
    }
    text_ += text;
    // The inserted text takes the place of the composition, which would otherwise be shown a
    // second time after it.
    composing_.clear();
    refresh();
}

void SampleField::onDeleteBackward() {
    popCharacter(text_);
    refresh();
}

void SampleField::onComposition(std::string_view text) {
    // Each call brings the whole composition, so it replaces the last one, and empty text clears
    // it. It is not part of text() until inserted.
    composing_ = text;
    refresh();
}

void SampleField::onFocusLost() {
    focused_ = false;
    // An unfinished composition is dropped with the focus, while the text already entered is kept.
    composing_.clear();
    refresh();
}

void SampleField::onExit() {
    // Gives up the focus before leaving, so that typed text is not sent to a field that is off the
    // scene.
    engine::TextInput::instance().blur(this);
    TouchNode::onExit();
}

// Must be called after a change to the text, the composition or the focus. The placeholder appears
// only when both texts are empty and the field is not focused. Each branch sets the colour too,
// because one label serves both uses.
void SampleField::refresh() {
    if (!label_) return;
    if (text_.empty() && composing_.empty() && !focused_) {
        label_->setString(placeholder_);
        label_->setColor(engine::Color(130, 130, 130));
        return;
    }
    label_->setString(text_ + composing_);
    label_->setColor(engine::Color(20, 20, 20));
}

void SampleField::draw(engine::Renderer& renderer, const engine::Transform& transform, std::uint8_t opacity,
                       engine::Color color) {
    drawBox(renderer, transform, contentSize(), focused_ ? engine::Color(255, 255, 255) : color, opacity);
}

}  // namespace hosts
