// The game's push buttons: the layout button with its press sound, the buttons of list rows that a drag never
// clicks, the button above everything and the button of vertical titles.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/layout/binding.h"
#include "game/ui/widgets/fixed_touch.h"
#include "game/ui/widgets/touch_helpers.h"

// A button that plays the button sound on each press it takes, and that refuses touches while the list around it
// has scrolled it out of view (setIsInsideShow, driven by the lists' button pass).
template <class Base>
class InsideShowButton : public Base {
public:
    void setIsInsideShow(bool inside) { insideShow_ = inside; }
    bool isInsideShow() const { return insideShow_; }

    bool onTouchBegan(const engine::Touch& touch) override {
        if (!insideShow_ || !Base::onTouchBegan(touch)) return false;
        playButtonSound();
        return true;
    }

private:
    bool insideShow_ = true;
};

// A button for list rows: it shares its touches with the list under it, and a release after the finger has gone
// more than kMoveLimit points from the press is touch up outside, so that dragging the list never clicks it.
template <class Base>
class ListButton : public Base {
public:
    static constexpr float kMoveLimit = 5;

    ListButton() { this->setSwallowsTouches(false); }

    // True when the point is more than kMoveLimit points from where the touch began.
    bool isMove(engine::Vec2 point) const;

    bool onTouchBegan(const engine::Touch& touch) override {
        moved_ = false;
        start_ = touch.location;
        return Base::onTouchBegan(touch);
    }
    void onTouchMoved(const engine::Touch& touch) override {
        if (isMove(touch.location)) moved_ = true;
        Base::onTouchMoved(touch);
    }
    void onTouchEnded(const engine::Touch& touch) override {
        if (!moved_) return Base::onTouchEnded(touch);
        if (!this->isPushed()) return;
        this->setPushed(false);
        this->setHighlighted(false);
        this->sendActionsForControlEvents(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpOutside));
    }

private:
    bool moved_ = false;
    engine::Vec2 start_;
};

// The push button of layout files, with a title and a background per state, a press zoom and the press sound.
class CCSpriteButton : public InsideShowButton<engine::ControlButton> {
public:
    static CCSpriteButton* create() { return engine::create<CCSpriteButton>(); }
    static CCSpriteButton* create(engine::Node* background);
    static CCSpriteButton* create(std::string_view title, std::string_view font, float fontSize);

    // The per-state accessors under the names the screens use; a state without its own falls back to normal.
    std::string getTitleForState(engine::ControlState state) const { return titleForState(state); }
    engine::Color getTitleColorForState(engine::ControlState state) const { return titleColorForState(state); }
    engine::Node* getBackgroundSpriteForState(engine::ControlState state) const { return backgroundForState(state); }
    void setTitleTTFForState(std::string_view font, engine::ControlState state) { setTitleFontForState(font, state); }
    std::string getTitleTTFForState(engine::ControlState state) const { return titleFontForState(state); }
    void setTitleTTFSizeForState(float size, engine::ControlState state) { setTitleFontSizeForState(size, state); }
    float getTitleTTFSizeForState(engine::ControlState state) const { return titleFontSizeForState(state); }
    std::string getCurrentTitle() const { return currentTitle(); }
    engine::Color getCurrentTitleColor() const { return titleColorForState(state()); }
    engine::Size getPreferredSize() const { return preferredSize(); }
    void setAdjustBackgroundImage(bool adjust) { setAdjustBackground(adjust); }
    bool doesAdjustBackgroundImage() const { return adjustsBackground(); }
    // Takes the state's background (or the normal one) out of the button, leaving the table as it is.
    void onClearBackgroundSprite(engine::ControlState state) {
        if (engine::Node* background = backgroundForState(state)) background->removeFromParent();
    }
};

// The layout button of list rows.
class CustomSpriteButton : public ListButton<CCSpriteButton> {
public:
    static CustomSpriteButton* create() { return engine::create<CustomSpriteButton>(); }
    static CustomSpriteButton* create(engine::Node* background);
};

// The control button of list rows: the press sound, touches shared with the list, no click after a drag.
class CustomControlButton : public ListButton<InsideShowButton<engine::ControlButton>> {
public:
    static CustomControlButton* create() { return engine::create<CustomControlButton>(); }
    static CustomControlButton* create(engine::Node* background);
    static CustomControlButton* create(std::string_view title, engine::Node* background);
};

// A button above everything: it takes touches at kPriority whatever the screen manager gives it, swallows what it
// takes, and any movement during the press makes the release touch up outside. It plays no sound.
class CustomBlockButton : public engine::ControlButton {
public:
    static constexpr int kPriority = -99999;

    CustomBlockButton();
    static CustomBlockButton* create() { return engine::create<CustomBlockButton>(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    int registeredPriority() const { return fixed_.priority(); }

private:
    FixedTouch fixed_{*this, kPriority, true};
    bool moved_ = false;
};

// A button inside a scroll view that takes a touch only where the view shows it, and whose press a move of 7/160
// inch cancels.
class CustomScrollControlButton : public engine::ControlButton, public ScrollViewNode {
public:
    static CustomScrollControlButton* create() { return engine::create<CustomScrollControlButton>(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
};

// A button whose titles run top to bottom. The engine's labels lay every title out themselves, so once loaded it
// only drops the line-break marks a title may carry.
class CustomVerticalTextControlButton : public engine::ControlButton, public engine::layout::LoadedListener {
public:
    static CustomVerticalTextControlButton* create() { return engine::create<CustomVerticalTextControlButton>(); }
    void onNodeLoaded(const engine::layout::LoadInfo& info) override;
};

template <class Base>
bool ListButton<Base>::isMove(engine::Vec2 point) const {
    return point.distanceTo(start_) > kMoveLimit;
}
