// What the widgets inside scrolling lists share: the visibility test, the tap-or-drag mix-in and the press sound.
#pragma once

#include "engine/base/geometry.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace NodeStaticMethod {
// True when every ancestor of the node up to the root is visible; the node itself is not looked at.
bool hasVisibleParents(const engine::Node* node);
}  // namespace NodeStaticMethod

// The sound every button of the library plays when it takes a press.
void playButtonSound();

// For a touchable node inside a list: whether a touch began where its scroll view shows it, and whether it has since
// gone far enough to be a drag (7/160 inch).
class ScrollViewNode {
public:
    // 7/160 inch, the drag threshold.
    static constexpr float kDragInches = 0.04375f;
    // The display's dots per inch and its design-to-screen scale; at 160 and 1 a drag is 7 points.
    static void setDisplay(float dotsPerInch, float scale);

    virtual ~ScrollViewNode() = default;

    // The first visible scroll view above the node decides: the touch must lie in its box. True without one.
    static bool isTouchScrollViewInside(const engine::Touch& touch, const engine::Node* node);

    virtual bool ccTouchBeganEx(const engine::Node* node, const engine::Touch& touch);
    virtual void ccTouchMovedEx(const engine::Node* node, const engine::Touch& touch);
    virtual void ccTouchEndedEx(const engine::Node* node, const engine::Touch& touch);

    bool isMoved() const { return moved_; }

private:
    bool moved_ = false;
    engine::Vec2 start_;
};
