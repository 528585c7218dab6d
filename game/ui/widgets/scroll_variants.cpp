/*
 * Adds touch clean-up, page snapping and whole-item settling to the engine's scroll view, and
 * arranges nodes on a circle. Both snapping views work on the container's offset, which falls from
 * zero to negative values as later pages come into view, so a page or item number is the offset
 * divided by a length with its sign dropped. One view snaps when its container is relocated, the
 * other on each touch end, where it also reports a changed item. The ring layout stands apart: it
 * positions the children once and later only rotates them.
 */
#include "game/ui/widgets/scroll_variants.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/controls/touch_target.h"

namespace {

constexpr std::string_view kHandlerKey = "scroll3.handler";

}  // namespace

// The ancestors are tested first, so the base class never records a touch that began under a
// hidden parent.
bool CustomScrollView2::onTouchBegan(const engine::Touch& touch) {
    return engine::hasVisibleParents(this) && ScrollView::onTouchBegan(touch);
}

void CustomScrollView2::onExit() {
    ScrollView::onExit();
    onResetTouch();
}

// Only the bookkeeping is cleared. No drag end runs, so nothing glides or snaps from here.
void CustomScrollView2::onResetTouch() {
    dragging_ = false;
    touchMoved_ = false;
    touches_.clear();
}

// endDrag has to run before releaseTouch, because the test counts this touch while it is still in
// touches_. With a second finger down the size is 2 and the drag goes on.
void CustomScrollView21::onTouchEnded(const engine::Touch& touch) {
    // A touch it does not hold still ends a drag that has no touch left.
    if (hasTouch(touch.id) && touches_.size() == 1 && touchMoved_) endDrag(onePage_);
    releaseTouch(touch.id);
}

void CustomScrollView21::deaccelerateScrolling(float seconds) {
    glidePastLimits(seconds);
}

// Clamps the offset on each axis the view scrolls, then snaps it to a page if pages were set. The
// sign of scrollDistance_ picks the page, and a last step of zero leaves just the clamped offset.
void CustomScrollView21::relocateContainer(bool animated) {
    if (!container()) return;
    const engine::Vec2 old = contentOffset();
    const engine::Vec2 low = minContainerOffset(), high = maxContainerOffset();
    engine::Vec2 at = old;
    if (direction() != engine::ScrollDirection::Vertical) at.x = std::clamp(at.x, low.x, high.x);
    if (direction() != engine::ScrollDirection::Horizontal) at.y = std::clamp(at.y, low.y, high.y);
    if (pageNum_ > 0 && direction() == engine::ScrollDirection::Horizontal && containerSize().width > 0) {
        const float length = containerSize().width / static_cast<float>(pageNum_);
        if (scrollDistance_.x < 0) {
            // A page turns once it has moved a tenth of its length. With pages of 300, an offset
            // of -335 gives trunc(-605 / 300) = -2 and so -600, while -320 gives trunc(-590 / 300)
            // = -1 and falls back to -300.
            at.x = std::trunc((at.x - 0.9f * length) / length) * length;
            at.x = std::max(at.x, -(static_cast<float>(validPageNum_) * length));
        } else if (scrollDistance_.x > 0) {
            // The same tenth counts on the way back: from -300, an offset of -265 gives trunc(-295
            // / 300) = 0, the first page, but -280 returns to -300.
            at.x = std::trunc((at.x - 0.1f * length) / length) * length;
        }
    } else if (pageNum_ > 0 && direction() == engine::ScrollDirection::Vertical && containerSize().height > 0) {
        const float length = containerSize().height / static_cast<float>(pageNum_);
        // Vertical pages need a fifth of their length instead of a tenth, in both directions.
        if (scrollDistance_.y < 0) at.y = std::trunc((at.y - 0.8f * length) / length) * length;
        if (scrollDistance_.y > 0) at.y = std::trunc((at.y - 0.2f * length) / length) * length;
    }
    // An offset already in place is left alone, so no needless animation starts.
    if (at != old) setContentOffset(at, animated);
}

// A null target or an empty handler turns the reports off, since callHandler needs both.
void CustomScrollView3::setPageChangedCallBack(engine::Object* target, std::function<void(float)> handler) {
    target_ = target;
    handler_ = std::move(handler);
}

void CustomScrollView3::callHandler() {
    if (target_ && handler_) handler_(static_cast<float>(current_));
}

void CustomScrollView3::onTouchEnded(const engine::Touch& touch) {
    ScrollView::onTouchEnded(touch);
    if (direction() == engine::ScrollDirection::Both || !container()) return;
    // A glide left over from the base class's touch end would compete with the timed move below.
    stopDeceleration();
    const bool horizontal = direction() == engine::ScrollDirection::Horizontal;
    const float length = horizontal ? item_.width : item_.height;
    const auto whole = static_cast<int>(std::trunc(length));
    // Items of no size cannot be settled on.
    if (whole <= 0 || speed_ <= 0) return;
    const float offset = horizontal ? contentOffset().x : contentOffset().y;
    const float content = horizontal ? containerSize().width : containerSize().height;
    // The remainder keeps the sign of the offset, so it is zero or negative within the content.
    // With items of 100, offset -230 leaves -30 and settles back on -200; offset -270 leaves -70,
    // beyond half an item, and goes on to -300. Both travel 30 points, which takes 0.0375 seconds
    // at speed 800.
    const auto remainder = static_cast<float>(static_cast<int>(std::trunc(offset)) % whole);
    float target = 0, distance = 0;
    if (remainder < -0.5f * length) {
        target = offset - (remainder + length);
        distance = remainder + length;
    } else {
        target = offset - remainder;
        distance = std::abs(std::trunc(remainder));
    }
    // The last item is the furthest stop: with content of 500 and items of 100, a target of -500
    // becomes -400.
    if (std::abs(std::trunc(target)) > content - length) target = -(content - length);
    const engine::Vec2 at =
        horizontal ? engine::Vec2(target, contentOffset().y) : engine::Vec2(contentOffset().x, target);
    setContentOffsetInDuration(at, std::abs(distance) / static_cast<float>(speed_));
    // Items count from 1, so a target of -300 with items of 100 is item 4.
    const int item = static_cast<int>(std::abs(std::trunc(target / length))) + 1;
    if (item != current_) {
        current_ = item;
        callHandler();
    }
}

void CustomScrollView3::scrollToPage(int item, bool jump, float seconds) {
    if (item == current_ || !container()) return;
    const bool horizontal = direction() == engine::ScrollDirection::Horizontal;
    const auto along = [&](int index) {
        const float length = horizontal ? item_.width : item_.height;
        const float value = -length * static_cast<float>(index - 1);
        return horizontal ? engine::Vec2(value, contentOffset().y) : engine::Vec2(contentOffset().x, value);
    };
    // A far jump lands next to the goal and slides just the last stretch: from item 1 to item 5
    // the view stands at item 4 at once.
    if (jump && std::abs(item - current_) > 1) setContentOffset(along(item - 1), false);
    // Set before the slide ends, so currentItem() already names the goal and a repeated call for
    // it returns early.
    current_ = item;
    if (direction() != engine::ScrollDirection::Both) setContentOffsetInDuration(along(item), seconds);
    // The report waits as long as the slide takes.
    scheduleOnce(kHandlerKey, seconds, [this] { callHandler(); });
}

void CCRollView::initRollView(engine::Node* ring, float startAngle, float radius, bool absolute) {
    if (!ring) return;
    // The angle and the ring must be in place before setRed, which lays out the children at once
    // and may read the ring's height.
    startAngle_ = startAngle;
    ring_ = ring;
    setRed(radius, absolute);
}

// Unless absolute, the value is a share of the ring's height: 0.5 on a ring 200 high gives a
// radius of 100.
void CCRollView::setRed(float value, bool absolute) {
    radius_ = absolute || !ring_ ? value : ring_->contentSize().height * value;
    updatePerson();
}

// The factor turns degrees into radians; radius 100 at 90 degrees gives about (0, 100).
engine::Vec2 CCRollView::getAnglePosition(float radius, float degrees) {
    const float theta = degrees * 0.017453292f;
    return {radius * std::cos(theta), radius * std::sin(theta)};
}

// Four children with a start angle of 90 stand at 90, 180, 270 and 360 degrees. Children added
// later get their place when this runs again.
void CCRollView::updatePerson() {
    if (!ring_ || ring_->children().empty()) return;
    const engine::Vec2 centre = ring_->contentSize().center();
    const auto count = static_cast<float>(ring_->children().size());
    for (std::size_t i = 0; i < ring_->children().size(); ++i) {
        ring_->children()[i]->setPosition(centre +
                                          getAnglePosition(radius_, 360 / count * static_cast<float>(i) + startAngle_));
    }
}

void CCRollView::rollViewEvent(engine::Node* child) {
    if (!child || !ring_ || ring_->children().empty()) return;
    const auto& children = ring_->children();
    const auto found = std::find(children.begin(), children.end(), engine::Ref<engine::Node>(child));
    if (found == children.end()) return;
    // The turn depends on the child's index alone, not on the ring's present rotation: the third
    // of four children gives 2 * 360 / 4 = 180.
    const float turn = static_cast<float>(found - children.begin()) * 360 / static_cast<float>(children.size());
    ring_->runAction(engine::rotateTo(kTurnSeconds, turn));
    // The children turn back as much, so that they stay upright.
    for (const engine::Ref<engine::Node>& each : children) each->runAction(engine::rotateTo(kTurnSeconds, -turn));
}
