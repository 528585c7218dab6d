// Full-screen popups: a dark backdrop at their first showing, the stack of covers in the screen manager, and the back
// key's closing of the window on top.
#pragma once

#include "engine/scene/layer.h"

class UIBaseLayer;

namespace CoverManager {
inline constexpr int kBackdropTag = 9999;
inline constexpr int kBackdropZOrder = -9999;
inline constexpr float kBackdropSide = 3000;  // points, enough for any window
inline constexpr int kCloseButtonTag = 9998;  // a window's close button, as its layout marks it

// A layer of a class that declares kCover, or of a subclass of one.
bool isCover(const UIBaseLayer* layer);
// Gives a cover its backdrop when shown. The answer is always false: it never keeps a cover from being raised.
bool onCover(UIBaseLayer* layer, bool show);
bool setCoverVisible(UIBaseLayer* layer, bool show);
// The cover stack: showing pushes; closing pops and shows again the uppermost cover that is still alive.
void coverUIHandle(UIBaseLayer* layer, bool show);
bool isContainLayer(const engine::Node* layer);
// The back key: presses the close button of the window drawn on top under `root`, as a tap would, and answers true.
// False, pressing nothing, when no window with a close button is shown or a cover without one (a question, the
// network wait), or another layer that holds the key (a tutorial step), lies above the last of them.
bool closeTopWindow(engine::Node* root);
}  // namespace CoverManager
