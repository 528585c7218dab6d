// A push button with a title and a background for each control state.
#pragma once

#include <map>
#include <string>

#include "engine/controls/control.h"

namespace engine {

class Label;
class SpriteFrame;

// A state without a title, colour, font or background of its own shows the normal state's. The background, usually
// a nine-slice sprite, is sized to the title plus the margins, or to the preferred size when one is set; the button's
// size is that of the title and background together. While pressed it may zoom to 1.1.
class ControlButton : public Control {
public:
    static constexpr float kZoomScale = 1.1f;
    static constexpr float kZoomSeconds = 0.05f;

    ControlButton();
    ~ControlButton() override;
    // A title in the font (a file, or a name without extension for the default font) at that size, and an optional
    // background for the normal state.
    static ControlButton* create(std::string_view title, std::string_view font = "default", float fontSize = 20,
                                 Node* background = nullptr);
    static ControlButton* create(Node* background);
    bool init(std::string_view title, std::string_view font, float fontSize, Node* background);

    std::string titleForState(ControlState state) const;
    void setTitleForState(std::string_view title, ControlState state);
    Color titleColorForState(ControlState state) const;
    void setTitleColorForState(Color color, ControlState state);
    // The font file and size of the state's title.
    std::string titleFontForState(ControlState state) const;
    float titleFontSizeForState(ControlState state) const;
    void setTitleFontForState(std::string_view font, ControlState state);
    void setTitleFontSizeForState(float size, ControlState state);
    Node* backgroundForState(ControlState state) const;
    void setBackgroundSpriteForState(Node* background, ControlState state);
    // A nine-slice sprite of the frame, with the cap insets (zero: thirds).
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state, Rect capInsets = {});

    Label* titleLabel() const { return label_; }
    Node* background() const { return shownBackground_; }
    std::string currentTitle() const { return titleForState(state()); }

    Size preferredSize() const { return preferredSize_; }
    // A size that is not empty fixes every background to it; an empty one lets them follow the title.
    void setPreferredSize(Size size);
    bool adjustsBackground() const { return adjustBackground_; }
    void setAdjustBackground(bool adjust);
    float horizontalMargin() const { return marginH_; }
    float verticalMargin() const { return marginV_; }
    void setMargins(float horizontal, float vertical);
    Vec2 labelAnchorPoint() const { return labelAnchor_; }
    void setLabelAnchorPoint(Vec2 anchor);
    bool zoomsOnTouchDown() const { return zoomOnTouchDown_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }

    // Fixes the button's size, as a preferred size does.
    void setContentSize(Size size) override;
    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

protected:
    // Shows the background of the state (or the normal one) and hides the others; the one shown, or null.
    Node* showBackground(ControlState state);

private:
    template <class T>
    static const T* forState(const std::map<ControlState, T>& table, ControlState state);
    void ensureLabel();

    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color> colors_;
    std::map<ControlState, std::string> fonts_;
    std::map<ControlState, float> fontSizes_;
    std::map<ControlState, Ref<Node>> backgrounds_;
    Ref<Label> label_;
    std::string labelFont_;  // the font the label has now
    float labelFontSize_ = 0;
    Ref<Node> shownBackground_;
    Size preferredSize_;
    bool adjustBackground_ = true;
    float marginH_ = 8;
    float marginV_ = 2;
    Vec2 labelAnchor_{0.5f, 0.5f};
    bool zoomOnTouchDown_ = true;
};

}  // namespace engine
