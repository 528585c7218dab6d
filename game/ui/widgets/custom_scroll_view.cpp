/*
 * Moves a container by finger, glide, wheel or roll and decides where it comes to rest. Drags,
 * wheel steps and rolls leave their direction in lastMove_, and relocateContainer picks the page
 * boundary from its sign, so the direction has to be stored before that call. Drags, glides and
 * wheel steps then report the share scrolled through firePosition and check the collected buttons
 * against the view. moved_ and stopped_ tell callers whether the list is under way, and the end of
 * an animated scroll resets both.
 */
#include "game/ui/widgets/custom_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/touch_target.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/list_visibility.h"

namespace {

float clampTo(float value, float low, float high) {
    // The lower limit is applied last and wins if the limits cross: clampTo(5, 0, -10) gives 0,
    // where std::clamp would be undefined.
    return std::max(low, std::min(high, value));
}

}  // namespace

CustomScrollView::CustomScrollView() = default;
CustomScrollView::~CustomScrollView() = default;

float CustomScrollView::pageLength(bool vertical) const {
    // A length of 0 means there are no pages; callers test for it before they divide.
    if (pageNum_ <= 0) return 0;
    const engine::Size content = containerSize();
    return (vertical ? content.height : content.width) / static_cast<float>(pageNum_);
}

int CustomScrollView::getCurrontPageNum() const {
    if (direction() == engine::ScrollDirection::Both) return 0;
    const bool vertical = direction() == engine::ScrollDirection::Vertical;
    const float length = pageLength(vertical);
    if (length <= 0) return 0;
    const float along = vertical ? contentOffset().y : contentOffset().x;
    // Rounds to the nearest page, counted from 0. With pages of 300, an offset of -440 gives 1.97
    // and page 1, and -460 gives 2.03 and page 2. In a vertical list offset 0 is the bottom, so
    // the count runs upwards from there.
    return static_cast<int>(std::abs(std::trunc(along)) / length + 0.5f);
}

int CustomScrollView::getSlideNum() const {
    if (direction() == engine::ScrollDirection::Both) return 0;
    const bool vertical = direction() == engine::ScrollDirection::Vertical;
    const float length = pageLength(vertical);
    if (length <= 0) return 0;
    const float view = vertical ? viewSize().height : viewSize().width;
    // The steps from one end to the other: 5 pages of 100 in a view of 200 show 2 at once and
    // leave 3.
    return pageNum_ - static_cast<int>(view / length + 0.5f);
}

// A roll of one page moves it a little and lets the snapping bias finish the move; one of n moves nearly n.
void CustomScrollView::rolling(DIR_ROLL dir) {
    roll(dir, kRollShare);
}

void CustomScrollView::rolling(DIR_ROLL dir, int pages) {
    roll(dir, kRollsShare * static_cast<float>(pages));
}

// The position set here is only a starting point, and relocateContainer does the snapping from it.
// It reads only the sign of lastMove_, so 10 serves for any distance. With pages of 300, one roll
// left from 0 goes to -90, and trunc((-90 - 270) / 300) is -1, which settles at -300. A roll of 2
// goes to -594, and trunc(-2.88) settles at -600.
void CustomScrollView::roll(DIR_ROLL dir, float share) {
    if (!container()) return;
    engine::Vec2 at = contentOffset();
    switch (dir) {
        case DIR_ROLL_UP:
            at.y += share * pageLength(true);
            lastMove_ = {0, 10};
            break;
        case DIR_ROLL_DOWN:
            at.y -= share * pageLength(true);
            lastMove_ = {0, -10};
            break;
        case DIR_ROLL_RIGHT:
            at.x += share * pageLength(false);
            lastMove_ = {10, 0};
            break;
        case DIR_ROLL_LEFT:
            at.x -= share * pageLength(false);
            lastMove_ = {-10, 0};
            break;
        // A value outside the four directions moves nothing by itself; the list only settles by
        // the direction it had before.
        default: relocateContainer(true); return;
    }
    container()->setPosition(at);
    relocateContainer(true);
}

void CustomScrollView::setContainer(engine::Node* node) {
    // Each new container turns bouncing and clipping on again, so a caller who wants either off
    // has to say so after this call.
    ScrollView::setContainer(node);
    setBounceable(true);
    setClipsToBounds(true);
}

void CustomScrollView::setHideEvent(bool on) {
    hideButtons_ = on;
    if (!on) return;
    // The collection starts afresh from the container's direct children: a deeper button given to
    // addButton earlier is dropped, and a child added later is missing until it is collected.
    buttons_.clear();
    if (container()) {
        for (const engine::Ref<engine::Node>& child : container()->children()) buttons_.push_back(child);
    }
    reSetButtonEvent();
}

void CustomScrollView::addButton(engine::Node* node) {
    if (!node) return;
    if (dynamic_cast<InsideShowButton<engine::ControlButton>*>(node)) {
        buttons_.emplace_back(node);
        return;
    }
    for (const engine::Ref<engine::Node>& child : node->children()) addButton(child);
}

void CustomScrollView::reSetButtonEvent() {
    if (!hideButtons_) return;
    const engine::Rect visible(kVisibleInset, kVisibleInset, viewSize().width - 2 * kVisibleInset,
                               viewSize().height - 2 * kVisibleInset);
    // Walks a copy, so that a change to buttons_ during the pass cannot break the loop.
    const auto buttons = buttons_;
    for (const engine::Ref<engine::Node>& node : buttons) {
        if (!node->parent()) return;
        setButtonStateOf(node, this, visible);
    }
}

bool CustomScrollView::hasVisibleParents() const {
    return engine::hasVisibleParents(this);
}

bool CustomScrollView::onTouchBegan(const engine::Touch& touch) {
    if (!hasVisibleParents()) return false;
    return ScrollView::onTouchBegan(touch);
}

void CustomScrollView::onTouchMoved(const engine::Touch& touch) {
    if (!isVisible() || !hasVisibleParents() || !movingEnabled_) return;
    if (!moved_) {
        // Undo a press zoom that a button took before the list began to move.
        if (hideButtons_) {
            for (const engine::Ref<engine::Node>& node : buttons_) node->setScale(1);
        }
        moved_ = true;
    }
    stopped_ = false;
    if (!hasTouch(touch.id)) return;
    for (engine::Touch& held : touches_) {
        if (held.id == touch.id) held = touch;
    }
    if (touches_.size() == 1 && dragging_) {
        // The engine's drag threshold applies before the first step, so that a press on a row can still be a tap.
        if (!touchMoved_ && touch.location.distanceTo(touchStart_) < kDragThreshold) return;
        touchMoved_ = true;
        const engine::Vec2 point = convertToNodeSpace(touch.location);
        engine::Vec2 step = point - touchPoint_;
        // Updated even while the finger is outside the view, so the content doesn't jump when the
        // finger comes back in.
        touchPoint_ = point;
        if (viewRect().contains(touch.location)) {
            if (direction() == engine::ScrollDirection::Horizontal) step.y = 0;
            if (direction() == engine::ScrollDirection::Vertical) step.x = 0;
            const engine::Vec2 wanted = container()->position() + step;
            const engine::Vec2 low = minInset(), high = maxInset();
            const engine::Vec2 kept(clampTo(wanted.x, low.x, high.x), clampTo(wanted.y, low.y, high.y));
            // wanted - kept is the part the insets cut off, so the speed counts only the way
            // really gone: a step of -20 with 5 points cut off counts as -15.
            scrollDistance_ = dragSpeed(step - (wanted - kept));
            // A still finger keeps the earlier direction, so a pause before the release doesn't
            // lose the side to snap to.
            if (scrollDistance_ != engine::Vec2()) lastMove_ = scrollDistance_;
            setContentOffset(kept, false);
            noteDrag();
            firePosition();
        }
        reSetButtonEvent();
    } else if (touches_.size() == 2 && !dragging_) {
        ScrollView::onTouchMoved(touch);
    }
}

void CustomScrollView::onTouchEnded(const engine::Touch& touch) {
    if (!isVisible() || !hasTouch(touch.id)) return;
    // The count of held touches is read here, so releaseTouch has to come after it.
    if (touches_.size() == 1 && touchMoved_) endDrag(onePage_);
    releaseTouch(touch.id);
}

void CustomScrollView::onTouchCancelled(const engine::Touch& touch) {
    ScrollView::onTouchCancelled(touch);
}

bool CustomScrollView::scrollByWheel(engine::Vec2 world, float notches) {
    if (!movingEnabled_) return false;
    const engine::Vec2 before = contentOffset();
    if (!ScrollView::scrollByWheel(world, notches)) return false;
    // The direction is read from what the base class really moved; at a limit the difference is
    // zero and the earlier direction stays.
    const engine::Vec2 moved = contentOffset() - before;
    if (moved != engine::Vec2()) lastMove_ = moved;
    if (pageNum_ > 0) relocateContainer(true);
    firePosition();
    reSetButtonEvent();
    return true;
}

void CustomScrollView::deaccelerateScrolling(float seconds) {
    if (dragging_ || !container()) {
        stopDeceleration();
        return;
    }
    const float frames = glideFrames(seconds);
    const engine::Vec2 moved = container()->position() + scrollDistance_ * frames;
    const engine::Vec2 low = glideLow(), high = glideHigh();
    const engine::Vec2 kept(clampTo(moved.x, low.x, high.x), clampTo(moved.y, low.y, high.y));
    // What the limits cut off is taken out of the speed, per frame: at a speed of -10 over 2
    // frames with 5 points cut off, -10 + 5 / 2 leaves -7.5 to be slowed.
    scrollDistance_ = slowed(scrollDistance_ - (moved - kept) / frames, frames);
    setContentOffset(kept, false);
    const bool slow = std::abs(scrollDistance_.x) <= kStopSpeed && std::abs(scrollDistance_.y) <= kStopSpeed;
    if (slow || atGlideEnd(kept)) {
        stopDeceleration();
        relocateContainer(true);
    }
    // The sign comes from the vertical position alone, and 0 counts as 1.
    page_(engine::box(kept.y < 0 ? -1 : 1));
    firePosition();
    reSetButtonEvent();
}

void CustomScrollView::relocateContainer(bool animated) {
    if (!container()) return;
    const engine::Vec2 old = contentOffset();
    const engine::Vec2 low = minContainerOffset(), high = maxContainerOffset();
    engine::Vec2 at = old;
    const engine::ScrollDirection dir = direction();
    if (dir != engine::ScrollDirection::Vertical) at.x = clampTo(at.x, low.x, high.x);
    if (dir != engine::ScrollDirection::Horizontal) at.y = clampTo(at.y, low.y, high.y);
    if (pageNum_ > 0 && dir == engine::ScrollDirection::Horizontal) {
        const float length = pageLength(false);
        if (length > 0 && lastMove_.x < 0) {
            // A tenth of a page past a boundary is enough to go on. With pages of 300, -320 gives
            // trunc(-1.97) and returns to -300, while -331 gives trunc(-2.003) and goes on to
            // -600.
            at.x = std::trunc((at.x - 0.9f * length) / length) * length;
            at.x = std::max(at.x, -(static_cast<float>(validPageNum_) * length));
        } else if (length > 0 && lastMove_.x > 0) {
            // The mirror case: coming from -300, an offset of -280 gives trunc(-1.03) and falls
            // back to -300, while -260 gives trunc(-0.97) and goes on to 0.
            at.x = std::trunc((at.x - 0.1f * length) / length) * length;
        }
    } else if (pageNum_ > 0 && dir == engine::ScrollDirection::Vertical) {
        const float length = pageLength(true);
        if (length > 0 && lastMove_.y < 0) {
            at.y = std::trunc((at.y - 0.8f * length) / length) * length;
        } else if (length > 0 && lastMove_.y > 0) {
            at.y = std::trunc((at.y - 0.2f * length) / length) * length;
            // Keeps the pages below the valid ones out of reach: with 3 valid of 5 pages of 100,
            // the offset stops at -200.
            at.y = std::min(at.y, -(static_cast<float>(pageNum_ - validPageNum_) * length));
        }
    }
    if (at == old) {
        // No animation starts from here to report its end, so the stop is recorded at once.
        stopped_ = true;
        didScroll();
        return;
    }
    setContentOffset(at, animated);
}

void CustomScrollView::stoppedAnimatedScroll() {
    // The flags change before the base class runs, so whatever it calls already finds the list at
    // rest.
    stopped_ = true;
    moved_ = false;
    ScrollView::stoppedAnimatedScroll();
    reSetButtonEvent();
}

void CustomScrollView::firePosition() {
    if (!position_ || !container()) return;
    const float y = container()->position().y;
    // Content pulled above its bottom limit has a positive y and counts as 0. With content of
    // 1000, a view of 400 and y at -300, 300 / 600 is reported as 50.
    const float numerator = y > 0 ? 0 : std::abs(std::trunc(y));
    const float denominator = std::abs(std::trunc(containerSize().height - viewSize().height));
    // Content no taller than the view has nowhere to scroll; it reads as the top.
    const float ratio = denominator > 0 ? std::clamp(numerator / denominator, 0.f, 1.f) : 1.f;
    position_(engine::box(static_cast<int>(ratio * 100)));
}
