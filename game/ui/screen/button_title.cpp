/*
 * Applies one title or one background picture to a button, with one call for each control state.
 */
#include "game/ui/screen/button_title.h"

#include "engine/render/sprite_frame_cache.h"

void setTitleForAllStates(engine::ControlButton* button, const std::string& title) {
    if (!button) return;
    for (engine::ControlState state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                                       engine::ControlState::Disabled, engine::ControlState::Selected}) {
        button->setTitleForState(title, state);
    }
}

bool setPictureForStates(engine::ControlButton* button, const std::string& frame,
                         std::initializer_list<engine::ControlState> states) {
    // The frame is looked up before any state is touched, so a missing one can't leave the button
    // with its picture half changed.
    engine::SpriteFrame* picture = button ? engine::SpriteFrameCache::instance().find(frame) : nullptr;
    if (!picture) return false;
    for (engine::ControlState state : states) button->setBackgroundSpriteFrameForState(picture, state);
    return true;
}
