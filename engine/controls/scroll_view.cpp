/*
 * Lets one finger drag a container node inside a fixed view and two fingers zoom it, and lets the
 * content glide on after a flick. Held touches gather in touches_; a single one moves the
 * container through setContentOffset, a pair changes its scale through setZoomScale. During a drag
 * noteDrag records recent offsets, and on release releaseSpeed turns them into a speed that a step
 * scheduled for each frame spends and slows until the content is nearly at rest or meets a limit.
 * Drags, glides, slides and zooms all report through didScroll, where subclasses can follow them.
 * Offset and zoom are read back from the container's own position and scale, not kept apart.
 */
#include "engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr std::string_view kDecelerateKey = "scroll.decelerate";
constexpr std::string_view kAnimatedKey = "scroll.animated";
constexpr int kSlideTag = 0x5c011;

}  // namespace

// Starts with an empty container, so an init without one still has a node to size and move.
ScrollView::ScrollView() : TouchTarget(0, false) {
    setContainer(engine::create<Node>());
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = engine::create<ScrollView>();
    view->init(viewSize, container);
    return view;
}

bool ScrollView::init(Size viewSize, Node* container) {
    setViewSize(viewSize);
    if (container) setContainer(container);
    return true;
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
}

// Null or the current container changes nothing. The offset arithmetic needs the position to be
// the container's bottom left corner, hence the ignored anchor and the zero anchor point.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) container_->removeFromParent();
    container_ = container;
    container_->setIgnoreAnchorForPosition(true);
    container_->setAnchorPoint(Vec2());
    addChild(container_);
}

Size ScrollView::containerSize() const {
    return container_ ? container_->contentSize() : Size();
}

void ScrollView::setContainerSize(Size size) {
    if (container_) container_->setContentSize(size);
}

Vec2 ScrollView::contentOffset() const {
    return container_ ? container_->position() : Vec2();
}

// With a view 100 high and content 300 high the limit is 100 - 300 = -200 at scale 1 and -500 at
// scale 2. Content 60 high gives +40, above the maximum of 0, so callers can't take the two limits
// as ordered.
Vec2 ScrollView::minContainerOffset() const {
    const Size view = viewSize();
    const Size content = containerSize();
    const float scale = zoomScale();
    return {view.width - content.width * scale, view.height - content.height * scale};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {};
}

// A view 100 high over content 300 high may be dragged from -220 to 20, a fifth of the view past
// each end.
Vec2 ScrollView::minInset() const {
    return minContainerOffset() - Vec2(viewSize().width, viewSize().height) * kBounceFraction;
}

Vec2 ScrollView::maxInset() const {
    return maxContainerOffset() + Vec2(viewSize().width, viewSize().height) * kBounceFraction;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kSlideSeconds);
        return;
    }
    if (!bounceable_) {
        const Vec2 low = minContainerOffset(), high = maxContainerOffset();
        // With std::max outermost the low limit wins when the content is smaller than the view:
        // limits 40 and 0 give 40 for any offset, which puts the content against the view's right
        // or top edge. std::clamp is undefined for such limits.
        offset.x = std::max(low.x, std::min(high.x, offset.x));
        offset.y = std::max(low.y, std::min(high.y, offset.y));
    }
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::scrollToEdge(ScrollEdge edge, bool animated) {
    if (!container_) return;
    const Size view = viewSize(), content = containerSize();
    switch (edge) {
        case ScrollEdge::Top: setContentOffset({0, view.height - content.height}, animated); break;
        case ScrollEdge::Right: setContentOffset({view.width - content.width, 0}, animated); break;
        case ScrollEdge::Bottom:
        case ScrollEdge::Left: setContentOffset({0, 0}, animated); break;
    }
}

// The tag keeps one slide running at a time, and stopping the earlier one also drops its closing
// call. The action moves the container without going through setContentOffset, so a step on each
// frame calls didScroll in its place. The target is taken as given, without a clamp.
void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!container_) return;
    container_->stopActionByTag(kSlideTag);
    FiniteAction* slide = sequence({moveTo(seconds, offset), callFunction([this] { stoppedAnimatedScroll(); })});
    slide->setTag(kSlideTag);
    container_->runAction(slide);
    schedule(kAnimatedKey, 0, [this](float) {
        // A finger that takes hold of the view ends the slide; otherwise both would move the
        // container.
        if (dragging_) {
            unschedule(kAnimatedKey);
            if (container_) container_->stopActionByTag(kSlideTag);
            return;
        }
        didScroll();
    });
}

bool ScrollView::isAnimating() const {
    return container_ && container_->actionByTag(kSlideTag);
}

// Runs after the move in the sequence, so this last didScroll reports the final offset.
void ScrollView::stoppedAnimatedScroll() {
    unschedule(kAnimatedKey);
    didScroll();
}

// The view doesn't own delegate_, a plain pointer: reset it with setDelegate before the delegate
// is destroyed.
void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

float ScrollView::zoomScale() const {
    return container_ ? container_->scaleX() : 1;
}

void ScrollView::setZoomLimits(float minimum, float maximum) {
    minScale_ = minimum;
    maxScale_ = maximum;
}

void ScrollView::setZoomScale(float scale) {
    if (!container_) return;
    scale = std::clamp(scale, minScale_, maxScale_);
    if (scale == zoomScale()) return;
    // The point of the content under the view's centre stays there.
    const Vec2 centre = viewSize().center();
    // Notes which container point lies under the centre, scales, then shifts the container by as
    // much as that point moved. In a view 100 wide at offset 0, going from scale 1 to 2 carries
    // point 50 to 100, so the container moves by 50 - 100 = -50.
    const Vec2 before = container_->convertToNodeSpace(convertToWorldSpace(centre));
    container_->setScale(scale);
    const Vec2 after = convertToNodeSpace(container_->convertToWorldSpace(before));
    container_->setPosition(container_->position() + (centre - after));
    if (delegate_) delegate_->scrollViewDidZoom(*this);
    didScroll();
}

bool ScrollView::isDragging(int touchId) const {
    return touchMoved_ && touches_.size() == 1 && touches_[0].id == touchId;
}

// The search starts at the parent, so a scroll view passed in gets the view around it, not itself.
ScrollView* ScrollView::enclosing(const Node* node) {
    for (Node* up = node ? node->parent() : nullptr; up; up = up->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(up)) return view;
    }
    return nullptr;
}

// A direction of Both turns up and down, like Vertical. One notch takes a vertical offset of -100
// to -140, nearer the minimum, where the content's top shows.
bool ScrollView::scrollByWheel(Vec2 world, float notches) {
    if (!container_ || !isRunning() || !isVisible() || !hasVisibleParents(this)) return false;
    if (!viewRect().contains(world) || isClippedAway(this, world)) return false;
    const float step = notches * kWheelStep;
    Vec2 offset = contentOffset();
    // Content offsets grow towards a list's start sideways and towards its end downwards.
    if (direction_ == ScrollDirection::Horizontal) {
        offset.x += step;
    } else {
        offset.y -= step;
    }
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // Content smaller than the view has its minimum above its maximum, so the bounds are put in
    // order for std::clamp.
    offset = Vec2(std::clamp(offset.x, std::min(low.x, high.x), std::max(low.x, high.x)),
                  std::clamp(offset.y, std::min(low.y, high.y), std::max(low.y, high.y)));
    // A glide still running would carry the content on from the new offset.
    stopDeceleration();
    setContentOffset(offset);
    return true;
}

bool ScrollView::wheelAt(Vec2 world, float notches) {
    for (TouchHandler* handler : TouchDispatcher::instance().handlers()) {
        auto* node = dynamic_cast<Node*>(handler);
        if (!node) continue;
        auto* view = dynamic_cast<ScrollView*>(node);
        if (!view) view = enclosing(node);
        if (view && view->scrollByWheel(world, notches)) return true;
        // A handler whose view refused the turn is passed over, and one that doesn't swallow
        // touches lets the wheel through too.
        if (view || !TouchDispatcher::instance().swallows(handler)) continue;
        const bool shows = node->isRunning() && node->isVisible() && hasVisibleParents(node) &&
                           node->nodeToWorldTransform().apply(Rect(Vec2(), node->contentSize())).contains(world) &&
                           !isClippedAway(node, world);
        if (shows) return false;
    }
    return false;
}

Rect ScrollView::viewRect() const {
    return nodeToWorldTransform().apply(Rect(Vec2(), viewSize()));
}

bool ScrollView::hasTouch(int id) const {
    return std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
}

void ScrollView::forgetTouch(int id) {
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
}

// When one of two fingers lifts, dragging_ stays false: the finger left behind moves nothing until
// another joins it or it lifts as well.
void ScrollView::releaseTouch(int id) {
    forgetTouch(id);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisibleOnScreen() || !container_) return false;
    // A third finger is refused, and so is a second one once the first has become a drag, so a
    // drag can't turn into a zoom midway.
    if (touches_.size() >= 2 || touchMoved_ || !containsWorldPoint(touch.location)) return false;
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = convertToNodeSpace(touch.location);
        touchStart_ = touch.location;
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2();
        touchLength_ = 0;
        stopDeceleration();
        dragNotes_.clear();
        // The starting note; a release needs at least two notes to give a speed.
        noteDrag();
    } else {
        const Vec2 a = convertToNodeSpace(touches_[0].location), b = convertToNodeSpace(touches_[1].location);
        touchPoint_ = (a + b) * 0.5f;
        touchLength_ = a.distanceTo(b);
        // Two fingers zoom, so the single-finger branch of onTouchMoved must not run.
        dragging_ = false;
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isVisible() || !hasTouch(touch.id)) return;
    for (Touch& held : touches_) {
        if (held.id == touch.id) held = touch;
    }
    if (touches_.size() == 1 && dragging_) {
        // touchPoint_ stays put below the threshold, so the first step makes up the whole
        // distance: after two moves of 4 points the first is ignored and the second moves the
        // content by 8.
        if (!touchMoved_ && touch.location.distanceTo(touchStart_) < kDragThreshold) return;
        touchMoved_ = true;
        const Vec2 point = convertToNodeSpace(touch.location);
        Vec2 step = point - touchPoint_;
        // Updated even when the finger is outside the view, so the content doesn't jump when the
        // finger comes back in.
        touchPoint_ = point;
        if (!viewRect().contains(touch.location)) return;
        if (direction_ == ScrollDirection::Vertical) step.x = 0;
        if (direction_ == ScrollDirection::Horizontal) step.y = 0;
        const Vec2 wanted = container_->position() + step;
        const Vec2 low = minInset(), high = maxInset();
        const Vec2 kept(std::max(low.x, std::min(high.x, wanted.x)), std::max(low.y, std::min(high.y, wanted.y)));
        // Counts only the movement that the insets allowed: a step of 15 that wanted 30 and was
        // kept at 20 counts as 5.
        scrollDistance_ = dragSpeed(step - (wanted - kept));
        setContentOffset(kept);
        // Must follow setContentOffset, since the note records the offset the container now has.
        noteDrag();
    } else if (touches_.size() == 2 && !dragging_ && touchLength_ > 0) {
        const Vec2 a = convertToNodeSpace(touches_[0].location), b = convertToNodeSpace(touches_[1].location);
        // The ratio is taken from the previous move: fingers going from 100 to 150 apart scale by
        // 1.5, and the next move compares with 150.
        setZoomScale(zoomScale() * a.distanceTo(b) / touchLength_);
        touchLength_ = a.distanceTo(b);
    }
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!hasTouch(touch.id)) return;
    // Comes before releaseTouch, which clears touchMoved_ along with the last finger.
    if (isVisible() && touches_.size() == 1 && touchMoved_) startDeceleration();
    releaseTouch(touch.id);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (hasTouch(touch.id)) releaseTouch(touch.id);
}

void ScrollView::startDeceleration() {
    const Vec2 speed = releaseSpeed();
    if (speed == Vec2()) {
        // The drag's last step stays for a paged view's relocation, which settles by its direction.
        relocateContainer(true);
        return;
    }
    // The speed over the whole window replaces that of the last step, and the glide then slows it
    // in place.
    scrollDistance_ = speed;
    schedule(kDecelerateKey, 0, [this](float seconds) { deaccelerateScrolling(seconds); });
}

void ScrollView::stopDeceleration() {
    unschedule(kDecelerateKey);
}

// Six points in a frame of 1/60 second, half a glide frame, make a speed of 12.
Vec2 ScrollView::dragSpeed(Vec2 step) {
    return step / glideFrames(Director::instance().lastStepSeconds());
}

// Powers multiply, so two half frames slow the speed exactly as much as one whole frame, whatever
// the frame rate.
Vec2 ScrollView::slowed(Vec2 speed, float frames) {
    return speed * std::pow(kDeceleration, frames);
}

// With notes at 0.85, 0.89, 0.95 and now 1.00, the window begins at 0.90: the note at 0.85 goes,
// while 0.89 stays as the last one before it.
void ScrollView::noteDrag() {
    const double now = Director::instance().clock();
    dragNotes_.push_back({now, contentOffset()});
    // Enough to span the window: the notes within it and the last one before.
    while (dragNotes_.size() > 2 && dragNotes_[1].clock <= now - kFlingWindow) dragNotes_.erase(dragNotes_.begin());
}

Vec2 ScrollView::releaseSpeed() const {
    // Content pulled past its end springs back rather than glides.
    if (dragNotes_.size() < 2 || withinLimits(contentOffset()) != contentOffset()) return {};
    const DragNote& last = dragNotes_.back();
    // Notes come only with moves, so an old last note means that the finger rested before it
    // lifted.
    if (Director::instance().clock() - last.clock > kFlingWindow) return {};
    const DragNote& first = dragNotes_.front();
    // Moves that all came within one frame span that frame.
    double seconds = last.clock - first.clock;
    if (seconds <= 0)
        seconds = Director::instance().lastStepSeconds() > 0 ? Director::instance().lastStepSeconds() : kGlideFrame;
    const Vec2 velocity = (last.offset - first.offset) / static_cast<float>(seconds);
    const float pace = velocity.length();
    if (pace <= kFlingDeadSpeed) return {};
    // Takes the dead speed off the length and keeps the direction: 550 points a second leave 300,
    // which is 10 points a glide frame and a glide of about 10 / 0.05 = 200 points.
    Vec2 speed = velocity * ((pace - kFlingDeadSpeed) / pace * kGlideFrame);
    // A glide covers about speed / (1 - kDeceleration): no more than the view's length along each axis.
    const float share = 1 - kDeceleration;
    speed.x = std::clamp(speed.x, -viewSize().width * share, viewSize().width * share);
    speed.y = std::clamp(speed.y, -viewSize().height * share, viewSize().height * share);
    return speed;
}

// With Both, a limit on either axis is enough. Content smaller than the view meets this test at
// any offset, since its low limit lies above its high one, so its glide ends at the first step.
bool ScrollView::atGlideEnd(Vec2 offset) const {
    const Vec2 low = glideLow(), high = glideHigh();
    return (direction_ != ScrollDirection::Vertical && (offset.x <= low.x || offset.x >= high.x)) ||
           (direction_ != ScrollDirection::Horizontal && (offset.y <= low.y || offset.y >= high.y));
}

Vec2 ScrollView::withinLimits(Vec2 offset) const {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    if (direction_ != ScrollDirection::Vertical) offset.x = std::max(low.x, std::min(high.x, offset.x));
    if (direction_ != ScrollDirection::Horizontal) offset.y = std::max(low.y, std::min(high.y, offset.y));
    return offset;
}

void ScrollView::deaccelerateScrolling(float seconds) {
    if (dragging_ || !container_) {
        stopDeceleration();
        return;
    }
    const float frames = glideFrames(seconds);
    const Vec2 moved = container_->position() + scrollDistance_ * frames;
    const Vec2 low = glideLow(), high = glideHigh();
    const Vec2 kept(std::max(low.x, std::min(high.x, moved.x)), std::max(low.y, std::min(high.y, moved.y)));
    // Takes off the speed that the limits cut: at speed 10 over half a glide frame the step is 5;
    // if only 2 fit, the missing 3 count as 6 and a speed of 4 is left to slow.
    scrollDistance_ = slowed(scrollDistance_ - (moved - kept) / frames, frames);
    setContentOffset(kept);
    const bool slow = std::abs(scrollDistance_.x) <= kStopSpeed && std::abs(scrollDistance_.y) <= kStopSpeed;
    if (slow || atGlideEnd(kept)) {
        stopDeceleration();
        relocateContainer(true);
    }
}

// The step isn't cut here, so it may overshoot: in a bounceable view, speed 20 from offset -5
// lands at 15 after one glide frame, and relocateContainer slides it back to 0.
void ScrollView::glidePastLimits(float seconds) {
    if (dragging_ || !container_) {
        stopDeceleration();
        return;
    }
    const float frames = glideFrames(seconds);
    const Vec2 at = container_->position() + scrollDistance_ * frames;
    scrollDistance_ = slowed(scrollDistance_, frames);
    setContentOffset(at, false);
    const bool slow = std::abs(scrollDistance_.x) <= kStopSpeed && std::abs(scrollDistance_.y) <= kStopSpeed;
    if (slow || atGlideEnd(at)) {
        stopDeceleration();
        relocateContainer(true);
    }
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 old = contentOffset();
    const Vec2 offset = withinLimits(old);
    // Content already within its limits starts no slide and sends no didScroll.
    if (offset != old) setContentOffset(offset, animated);
}

void ScrollView::onEnter() {
    Node::onEnter();
    attachTouch();
}

void ScrollView::onExit() {
    detachTouch();
    // No touch may outlive the stay on the scene: leftovers in touches_ or a set touchMoved_ would
    // make onTouchBegan refuse new fingers after the next onEnter.
    touches_.clear();
    dragging_ = false;
    touchMoved_ = false;
    Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const Transform& parent, std::uint8_t opacity, Color color) {
    if (!isVisible()) return;
    if (!clipsToBounds_) {
        Node::visit(renderer, parent, opacity, color);
        return;
    }
    // The scissor must enclose the drawing of the children, and each push needs its pop; the early
    // returns above happen before the push.
    renderer.pushScissor(drawTransform(parent).apply(Rect(Vec2(), viewSize())));
    Node::visit(renderer, parent, opacity, color);
    renderer.popScissor();
}

}  // namespace engine
