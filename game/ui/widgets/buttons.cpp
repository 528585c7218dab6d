/*
 * Builds the game's buttons and decides, for the special kinds, when a press counts as a click.
 * The block button and the scroll button each track movement between touch began and touch ended,
 * and turn a release after a move into touch up outside or a cancel. The block button also swaps
 * the control's touch registration for its own while it is on stage. The vertical button only
 * cleans its titles after loading.
 */
#include "game/ui/widgets/buttons.h"

#include "engine/text/label.h"

namespace {

template <class T>
T* withBackground(engine::Node* background) {
    auto* button = engine::create<T>();
    if (background) button->setBackgroundSpriteForState(background, engine::ControlState::Normal);
    return button;
}

// Removes every "<br>" and "</br>" of the text.
std::string withoutBreaks(std::string text) {
    for (const std::string_view mark : {"</br>", "<br>"}) {
        // The search restarts from the beginning after each erase, so a mark formed by joining the
        // pieces is removed too: "<b<br>r>" becomes "<br>", then nothing. Other spellings such as
        // "<br/>" stay.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
    }
    return text;
}

}  // namespace

CCSpriteButton* CCSpriteButton::create(engine::Node* background) {
    return withBackground<CCSpriteButton>(background);
}

CCSpriteButton* CCSpriteButton::create(std::string_view title, std::string_view font, float fontSize) {
    auto* button = engine::create<CCSpriteButton>();
    button->init(title, font, fontSize, nullptr);
    return button;
}

CustomSpriteButton* CustomSpriteButton::create(engine::Node* background) {
    return withBackground<CustomSpriteButton>(background);
}

CustomControlButton* CustomControlButton::create(engine::Node* background) {
    return withBackground<CustomControlButton>(background);
}

CustomControlButton* CustomControlButton::create(std::string_view title, engine::Node* background) {
    auto* button = withBackground<CustomControlButton>(background);
    button->setTitleForState(title, engine::ControlState::Normal);
    return button;
}

CustomBlockButton::CustomBlockButton() {
    // The fixed registration stands in for the control's own.
    setTouchEnabled(false);
}

bool CustomBlockButton::onTouchBegan(const engine::Touch& touch) {
    moved_ = false;
    return ControlButton::onTouchBegan(touch);
}

void CustomBlockButton::onTouchMoved(const engine::Touch& touch) {
    // One move event is enough, however short; there is no distance limit as in ListButton.
    moved_ = true;
    ControlButton::onTouchMoved(touch);
}

void CustomBlockButton::onTouchEnded(const engine::Touch& touch) {
    if (!moved_) return ControlButton::onTouchEnded(touch);
    // A press that is no longer held sends no event. Otherwise the button is put back to its
    // released look before the handlers run.
    if (!isPushed()) return;
    setPushed(false);
    setHighlighted(false);
    sendActionsForControlEvents(static_cast<engine::ControlEvents>(engine::ControlEvent::TouchUpOutside));
}

void CustomBlockButton::onEnter() {
    // The fixed registration lasts from onEnter() to onExit(), attached after the base has entered
    // and detached before it leaves.
    ControlButton::onEnter();
    fixed_.attach();
}

void CustomBlockButton::onExit() {
    fixed_.detach();
    ControlButton::onExit();
}

bool CustomScrollControlButton::onTouchBegan(const engine::Touch& touch) {
    // When the scroll check refuses the touch, the base never sees it and the button is not
    // pressed.
    return ccTouchBeganEx(this, touch) && ControlButton::onTouchBegan(touch);
}

void CustomScrollControlButton::onTouchMoved(const engine::Touch& touch) {
    ControlButton::onTouchMoved(touch);
    ccTouchMovedEx(this, touch);
}

void CustomScrollControlButton::onTouchEnded(const engine::Touch& touch) {
    // A moved touch reaches the base as a cancel, so it does not click. The flag is read before
    // ccTouchEndedEx() closes the touch.
    if (isMoved()) {
        ControlButton::onTouchCancelled(touch);
    } else {
        ControlButton::onTouchEnded(touch);
    }
    ccTouchEndedEx(this, touch);
}

void CustomVerticalTextControlButton::onNodeLoaded(const engine::layout::LoadInfo&) {
    const std::string title = withoutBreaks(titleForState(engine::ControlState::Normal));
    // The normal title alone decides. Without marks in it all titles stay as loaded; with them,
    // the cleaned text replaces the titles of all three states, so "A<br>B" becomes "AB" in each.
    if (title == titleForState(engine::ControlState::Normal)) return;
    for (const auto state :
         {engine::ControlState::Normal, engine::ControlState::Disabled, engine::ControlState::Highlighted}) {
        setTitleForState(title, state);
    }
}
