// A view onto a larger container that the finger drags, with inertia, bounce and clipping to the view.
#pragma once

#include <vector>

#include "engine/controls/touch_target.h"
#include "engine/scene/node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView& view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView& view) { (void)view; }
};

enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };
enum class ScrollEdge { Top, Bottom, Left, Right };

// The node's content size is the view size; the container, a child, holds what scrolls and its content size is the
// size of what scrolls. The content offset is the container's position: (0, 0) shows the container's bottom left
// corner at the view's, and minContainerOffset() its top right at the view's. The view shares its touches (it does
// not swallow), and a touch counts as a drag once it has gone kDragThreshold points. Its state is open to subclasses,
// which may replace any step of the touch handling.
class ScrollView : public Node, public TouchTarget {
public:
    // 7/160 inch at the design density of 160 points an inch.
    static constexpr float kDragThreshold = 7;
    // The part of the view that the content may be dragged past its edges.
    static constexpr float kBounceFraction = 0.2f;
    // Seconds of the slide of setContentOffset(…, true).
    static constexpr float kSlideSeconds = 0.15f;
    // A glide keeps this share of its speed every kGlideFrame seconds, and stops below a point in that time. Its
    // speed is measured in points a kGlideFrame whatever the frames, so that a flick glides as far, and for as long,
    // at any frame rate.
    static constexpr float kGlideFrame = 1.f / 30;
    static constexpr float kDeceleration = 0.95f;
    static constexpr float kStopSpeed = 1;
    // A release glides on only when the finger was still moving: the speed is that of the content over its last
    // kFlingWindow seconds of drag, and a finger that rested as long before lifting leaves the content where it is.
    // The first kFlingDeadSpeed points a second of that speed are the drag's own and carry nothing, so that a drag let
    // go at an easy pace stops about where the finger left it; the rest glides on, and a glide reaches no further than
    // one view's length and never past the end of the content.
    static constexpr float kFlingWindow = 0.1f;
    static constexpr float kFlingDeadSpeed = 250;

    ScrollView();
    ~ScrollView() override;
    // A view of that size with the given container, or with the empty one that every view starts with.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init(Size viewSize, Node* container = nullptr);

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size);
    Node* container() const { return container_; }
    // Replaces the container; the old one leaves the view.
    virtual void setContainer(Node* container);
    Size containerSize() const;
    void setContainerSize(Size size);

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
    ScrollViewDelegate* delegate() const { return delegate_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    Vec2 contentOffset() const;
    // Animated, it slides over kSlideSeconds. Not animated and not bounceable, the offset is kept within the limits.
    virtual void setContentOffset(Vec2 offset, bool animated = false);
    // Slides to the offset; stoppedAnimatedScroll() is called when it arrives.
    virtual void setContentOffsetInDuration(Vec2 offset, float seconds);
    // Brings that edge of the content to the same edge of the view, and the other axis to 0.
    void scrollToEdge(ScrollEdge edge, bool animated = false);
    bool isAnimating() const;
    // The limits of the content offset: the far end of the content, and (0, 0).
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // How far the content may be dragged: the limits widened by kBounceFraction of the view.
    Vec2 minInset() const;
    Vec2 maxInset() const;

    float zoomScale() const;
    // Scales the container about the view's centre, within the zoom limits.
    void setZoomScale(float scale);
    void setZoomLimits(float minimum, float maximum);

    // True while this touch is dragging the view: it began on the view and has moved past the threshold.
    bool isDragging(int touchId) const;
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // The nearest ancestor of the node that is a scroll view, or null.
    static ScrollView* enclosing(const Node* node);

    // Points that one notch of a mouse wheel moves the content.
    static constexpr float kWheelStep = 40;
    // A turn of the wheel over the view, in notches, positive away from the user: the content moves that many steps
    // along the view's axis, towards the list's start for a positive turn, and stays within its limits. False when
    // the view does not show at the world point (off it, hidden, not on the running scene or clipped away); a view
    // at its limit still takes the turn, so that it does not reach a list behind.
    virtual bool scrollByWheel(Vec2 world, float notches);
    // The wheel of a host with a mouse, at a world point: the first of the touch handlers, in the order a touch asks
    // them, that shows there takes the turn. A scroll view, or a handler inside one, moves that view; any other
    // handler that swallows touches there (a button, a popup's cover) keeps the turn from the views behind it. True
    // when a view took it.
    static bool wheelAt(Vec2 world, float notches);
    // The view's box in world space.
    Rect viewRect() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color) override;

protected:
    // Each frame after a release that flung the view: glides on at the release's speed for the frame's time,
    // slowing, until the speed is small or the content's end is reached; then relocates.
    virtual void deaccelerateScrolling(float seconds);
    // The glide of views that are not held at their limits: it moves on by the whole of its speed, slowing, until
    // the speed is small or the content has reached or passed its end; then relocates, which brings it back.
    void glidePastLimits(float seconds);
    // How many glide frames make `seconds`; 1 for a step of no time.
    static float glideFrames(float seconds) { return seconds > 0 ? seconds / kGlideFrame : 1; }
    // The glide's speed of a drag that moved the container by `step` in the last frame.
    static Vec2 dragSpeed(Vec2 step);
    // The glide's speed after `frames` glide frames of slowing.
    static Vec2 slowed(Vec2 speed, float frames);
    // Notes where the container is as the drag moves it; the release's speed comes from these notes.
    void noteDrag();
    // The speed, in points a kGlideFrame, that a release now gives the glide; zero when it does not glide.
    Vec2 releaseSpeed() const;
    // How far a glide may carry the content: the limits of the content offset.
    Vec2 glideLow() const { return minContainerOffset(); }
    Vec2 glideHigh() const { return maxContainerOffset(); }
    // True when the offset has reached or passed those limits along an axis that the view scrolls.
    bool atGlideEnd(Vec2 offset) const;
    // The offset brought within the limits along the axes that the view scrolls.
    Vec2 withinLimits(Vec2 offset) const;
    // Brings the content back within the limits.
    virtual void relocateContainer(bool animated);
    // Called when an animated slide arrives. Subclasses that override it call it.
    virtual void stoppedAnimatedScroll();
    // Called whenever the offset or the zoom changes; tells the delegate. Subclasses that override it call it.
    virtual void didScroll();
    // The release of a drag: glides on at the release's speed, or, when the finger was not flinging, brings the
    // content back within the limits at once.
    void startDeceleration();
    void stopDeceleration();
    bool hasTouch(int id) const;
    void forgetTouch(int id);
    // Forgets the touch; with the last one gone the drag is over.
    void releaseTouch(int id);
    // The release of a drag that moved: a paged view settles on its page, another glides on.
    void endDrag(bool paged) { paged ? relocateContainer(true) : startDeceleration(); }

    // Where the container was, and when, during the drag.
    struct DragNote {
        double clock;
        Vec2 offset;
    };

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool clipsToBounds_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;     // the single touch has gone past the threshold
    std::vector<Touch> touches_;  // at most two
    Vec2 scrollDistance_;         // the container's last step, in points a kGlideFrame; the glide's speed
    Vec2 touchPoint_;             // the last touch point in the view's space (the middle of two fingers)
    Vec2 touchStart_;             // world point where the single touch began
    float touchLength_ = 0;       // distance of the two fingers when they came down
    float minScale_ = 0.5f;
    float maxScale_ = 2;
    // The drag's recent course, oldest first.
    std::vector<DragNote> dragNotes_;
};

}  // namespace engine
