// Full-screen popups: a dark backdrop at their first showing, and the stack of covers in the screen manager.
#pragma once

#include "engine/scene/layer.h"

class UIBaseLayer;

namespace CoverManager {
inline constexpr int kBackdropTag = 9999;
inline constexpr int kBackdropZOrder = -9999;
inline constexpr float kBackdropSide = 3000;  // points, enough for any window

// A layer of a class that declares kCover, or of a subclass of one.
bool isCover(const UIBaseLayer* layer);
// Gives a cover its backdrop when shown. The answer is always false: it never keeps a cover from being raised.
bool onCover(UIBaseLayer* layer, bool show);
bool setCoverVisible(UIBaseLayer* layer, bool show);
// The cover stack: showing pushes; closing pops and shows again the uppermost cover that is still alive.
void coverUIHandle(UIBaseLayer* layer, bool show);
bool isContainLayer(const engine::Node* layer);
}  // namespace CoverManager
