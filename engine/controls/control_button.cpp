/*
 * Keeps tables of titles, fonts, sizes, colours and backgrounds by control state and turns the
 * current state's entries into one label and one visible background. Lookups go through forState,
 * which falls back on the normal state's entry. Setters store a value and call needsLayout where
 * the look may change; it measures the title, sizes the background from it or from the preferred
 * size, and derives the button's size from both. Highlighting also runs a tagged scale action.
 */
#include "engine/controls/control_button.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr int kZoomTag = 0xcb05;

}  // namespace

// The normal entries are the fallback of the lookups, so fonts, sizes and colours have an answer
// for any state. Titles and backgrounds start with none.
ControlButton::ControlButton() {
    fonts_[ControlState::Normal] = "default";
    fontSizes_[ControlState::Normal] = 20;
    colors_[ControlState::Normal] = kWhite;
}

ControlButton::~ControlButton() = default;

ControlButton* ControlButton::create(std::string_view title, std::string_view font, float fontSize, Node* background) {
    auto* button = engine::create<ControlButton>();
    button->init(title, font, fontSize, background);
    return button;
}

ControlButton* ControlButton::create(Node* background) {
    return create("", "default", 20, background);
}

bool ControlButton::init(std::string_view title, std::string_view font, float fontSize, Node* background) {
    titles_[ControlState::Normal] = title;
    fonts_[ControlState::Normal] = font;
    fontSizes_[ControlState::Normal] = fontSize;
    if (background) setBackgroundSpriteForState(background, ControlState::Normal);
    needsLayout();
    return true;
}

// An entry that exists wins even when its value is empty: a highlighted title of "" hides the
// title instead of showing the normal one. The pointer leads into the table and holds until that
// entry is erased.
template <class T>
const T* ControlButton::forState(const std::map<ControlState, T>& table, ControlState state) {
    auto found = table.find(state);
    if (found == table.end()) found = table.find(ControlState::Normal);
    return found == table.end() ? nullptr : &found->second;
}

std::string ControlButton::titleForState(ControlState state) const {
    const std::string* title = forState(titles_, state);
    return title ? *title : std::string();
}

void ControlButton::setTitleForState(std::string_view title, ControlState state) {
    titles_[state] = title;
    // The normal title may be standing in for a state without one, so a change to it lays out
    // again whatever the state is.
    if (this->state() == state || state == ControlState::Normal) needsLayout();
}

Color ControlButton::titleColorForState(ControlState state) const {
    const Color* color = forState(colors_, state);
    return color ? *color : kWhite;
}

void ControlButton::setTitleColorForState(Color color, ControlState state) {
    colors_[state] = color;
    needsLayout();
}

std::string ControlButton::titleFontForState(ControlState state) const {
    const std::string* font = forState(fonts_, state);
    return font ? *font : std::string("default");
}

float ControlButton::titleFontSizeForState(ControlState state) const {
    const float* size = forState(fontSizes_, state);
    return size ? *size : 20;
}

void ControlButton::setTitleFontForState(std::string_view font, ControlState state) {
    fonts_[state] = font;
    needsLayout();
}

void ControlButton::setTitleFontSizeForState(float size, ControlState state) {
    fontSizes_[state] = size;
    needsLayout();
}

Node* ControlButton::backgroundForState(ControlState state) const {
    const Ref<Node>* background = forState(backgrounds_, state);
    return background ? background->get() : nullptr;
}

void ControlButton::setBackgroundSpriteForState(Node* background, ControlState state) {
    if (auto old = backgrounds_.find(state); old != backgrounds_.end()) {
        if (old->second == background) return;
        // The table's reference keeps the old node alive while it leaves the button and is
        // compared below, so the entry is erased last.
        old->second->removeFromParent();
        if (shownBackground_ == old->second) shownBackground_ = nullptr;
        backgrounds_.erase(old);
    }
    if (!background) {
        needsLayout();
        return;
    }
    backgrounds_[state] = background;
    background->setVisible(false);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(background, -1);
    if (!preferredSize_.isEmpty()) background->setContentSize(preferredSize_);
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state, Rect capInsets) {
    if (frame) setBackgroundSpriteForState(NineSliceSprite::createWithFrame(frame, capInsets), state);
}

void ControlButton::setPreferredSize(Size size) {
    preferredSize_ = size;
    // Overrides an earlier setAdjustBackground: a fixed size turns fitting to the title off, an
    // empty one turns it on.
    adjustBackground_ = size.isEmpty();
    if (!size.isEmpty()) {
        for (auto& [state, background] : backgrounds_) background->setContentSize(size);
    }
    needsLayout();
}

void ControlButton::setAdjustBackground(bool adjust) {
    adjustBackground_ = adjust;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(Vec2 anchor) {
    labelAnchor_ = anchor;
    if (label_) label_->setAnchorPoint(anchor);
    needsLayout();
}

void ControlButton::setContentSize(Size size) {
    setPreferredSize(size);
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // An old zoom must not pull against the new one. A release halfway, say at 1.05, drops the
    // zoom to 1.1 and starts one back to 1.
    stopActionByTag(kZoomTag);
    if (!zoomOnTouchDown_) return;
    const float scale = highlighted && isEnabled() && !isSelected() ? kZoomScale : 1.f;
    if (scale == scaleX() && scale == scaleY()) return;
    FiniteAction* zoom = scaleTo(kZoomSeconds, scale);
    zoom->setTag(kZoomTag);
    runAction(zoom);
}

// The font and size are recorded once the label has taken them, so a font that fails to load is
// tried again at the next layout.
void ControlButton::ensureLabel() {
    const ControlState shown = state();
    const std::string font = titleFontForState(shown);
    const float size = titleFontSizeForState(shown);
    if (!label_) {
        label_ = Label::create("", font, size);
        if (!label_) return;
        labelFont_ = font;
        labelFontSize_ = size;
        label_->setAnchorPoint(labelAnchor_);
        addChild(label_, 1);
    } else if (font != labelFont_ || size != labelFontSize_) {
        if (label_->setFont(font, size)) {
            labelFont_ = font;
            labelFontSize_ = size;
        }
    }
}

Node* ControlButton::showBackground(ControlState state) {
    Node* background = backgroundForState(state);
    for (auto& [each, node] : backgrounds_) node->setVisible(node == background);
    shownBackground_ = background;
    return background;
}

// Works from the inside out: the title's size feeds the background's, both feed the button's, and
// the centre of that places the two. Another order would use sizes left from the layout before.
void ControlButton::needsLayout() {
    const ControlState shown = state();
    const std::string title = titleForState(shown);
    Size text;
    if (!title.empty() || label_) ensureLabel();
    if (label_) {
        label_->setString(title);
        label_->setColor(titleColorForState(shown));
        label_->setVisible(!title.empty());
        // The scale left by an earlier, longer title has to go first, or a short title would stay
        // shrunk.
        label_->setScale(1);
        // A title longer than a sized button shrinks to stay inside its rims rather than spill over them.
        const float room = preferredSize_.width - 2 * marginH_;
        // With a preferred width of 100 and margins of 8 the room is 84, so a label 120 wide is
        // scaled to 0.7. Without a preferred size the default margins make the room -16, and
        // nothing shrinks.
        if (!title.empty() && room > 0 && label_->contentSize().width > room)
            label_->setScale(room / label_->contentSize().width);
        if (!title.empty()) text = label_->boundingBox().size;
    }

    Node* background = showBackground(shown);
    if (background) {
        if (!preferredSize_.isEmpty()) {
            background->setContentSize(preferredSize_);
        } else if (adjustBackground_) {
            // A title of 100 by 24 with the default margins of 8 and 2 gives a background of 116
            // by 28.
            background->setContentSize(Size(text.width + 2 * marginH_, text.height + 2 * marginV_));
        } else {
            // A background of no size in a direction takes the title's there.
            Size own = background->contentSize();
            if (own.width <= 0) own.width = text.width;
            if (own.height <= 0) own.height = text.height;
            background->setContentSize(own);
        }
    }

    const Size box = background ? background->boundingBox().size : preferredSize_;
    const Size size(std::max(text.width, box.width), std::max(text.height, box.height));
    // The base method is called by name: this class's own setContentSize sets a preferred size and
    // calls needsLayout, which would recurse without end.
    Node::setContentSize(size);
    const Vec2 centre = size.center();
    if (label_) label_->setPosition(centre);
    if (background) background->setPosition(centre);
}

}  // namespace engine
