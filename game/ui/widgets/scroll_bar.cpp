/*
 * Shows how far a scroll view has moved as a thumb on a track, and hides itself when the content
 * fits. init() stretches the track to the view's length, and updateSlider() derives the thumb's
 * length from the share of the content in view. update() then reads the container size and offset
 * from the view each time it runs, so the view need not report its changes. Control runs one way:
 * the bar follows the view and does not move it.
 */
#include "game/ui/widgets/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/scroll_view.h"

CustomScrollBar* CustomScrollBar::create(engine::NineSliceSprite* track, engine::NineSliceSprite* thumb,
                                         engine::ScrollView* view, SclBarDirection dir) {
    engine::Ref<CustomScrollBar> bar(new CustomScrollBar);
    if (!bar->init(track, thumb, view, dir)) return nullptr;
    engine::keepUntilFrameEnd(bar);
    return bar;
}

CustomScrollBar* CustomScrollBar::create(const char* trackFile, const char* thumbFile, engine::ScrollView* view,
                                         SclBarDirection dir) {
    return create(engine::NineSliceSprite::create(trackFile ? trackFile : ""),
                  engine::NineSliceSprite::create(thumbFile ? thumbFile : ""), view, dir);
}

bool CustomScrollBar::init(engine::NineSliceSprite* track, engine::NineSliceSprite* thumb, engine::ScrollView* view,
                           SclBarDirection dir) {
    if (!track || !thumb || !view) return false;
    view_ = view;
    track_ = track;
    thumb_ = thumb;
    direction_ = dir;
    content_ = view->containerSize();
    viewSize_ = view->viewSize();
    if (dir == SclBarVertical) track->setContentSize({track->contentSize().width, viewSize_.height});
    if (dir == SclBarHorizontal) track->setContentSize({viewSize_.width, track->contentSize().height});
    setPosition(0, 0);
    addChild(track, 0);
    // The track must have its final length here, since the thumb's scale is worked out from it.
    updateSlider();
    addChild(thumb, 1);
    scheduleUpdate();
    return true;
}

// A view of 200 over content of 800 gives a ratio of 0.25; on a track of 200 a thumb 25 long then
// gets a scale of 2 and covers 50.
void CustomScrollBar::updateSlider() {
    float ratio = 0;
    if (direction_ == SclBarVertical && content_.height > 0 && thumb_->contentSize().height > 0) {
        ratio = viewSize_.height / content_.height;
        baseScale_ = ratio * track_->contentSize().height / thumb_->contentSize().height;
        thumb_->setScaleY(baseScale_);
    } else if (direction_ == SclBarHorizontal && content_.width > 0 && thumb_->contentSize().width > 0) {
        ratio = viewSize_.width / content_.width;
        baseScale_ = ratio * track_->contentSize().width / thumb_->contentSize().width;
        thumb_->setScaleX(baseScale_);
    }
    // Content that fits (or none at all) needs no bar; a bar of another direction stays as it is.
    const bool known = direction_ == SclBarVertical || direction_ == SclBarHorizontal;
    setVisible(!known || (ratio > 0 && ratio < 1.0f));
}

void CustomScrollBar::update(float) {
    if (!view_) return;
    const engine::Size now = view_->containerSize();
    if (std::abs(now.height - content_.height) > 0.00001f || std::abs(now.width - content_.width) > 0.00001f) {
        content_ = now;
        updateSlider();
    }
    const bool vertical = direction_ == SclBarVertical;
    if (!vertical && direction_ != SclBarHorizontal) return;
    const float contentLength = vertical ? content_.height : content_.width;
    if (contentLength <= 0) return;
    const float start = vertical ? track_->position().y : track_->position().x;
    const float trackLength = vertical ? track_->contentSize().height : track_->contentSize().width;
    const float viewLength = vertical ? viewSize_.height : viewSize_.width;
    const float thumbLength = vertical ? thumb_->contentSize().height : thumb_->contentSize().width;
    const float offset = vertical ? view_->contentOffset().y : view_->contentOffset().x;
    // `span` is the thumb's length on the track and `p` its far end. With start 0, view and track
    // 200 and content 800, an offset of -300 gives p = 50 + 75 = 125 and puts the thumb at 75.
    const float span = viewLength * trackLength / contentLength;
    const float low = start + span;
    const float p = low + trackLength * (-offset / contentLength);
    const float high = start + trackLength;
    // A scale of 0 moves the thumb without rescaling it.
    const auto place = [&](float at, float scale) {
        engine::Vec2 position = thumb_->position();
        (vertical ? position.y : position.x) = at;
        thumb_->setPosition(position);
        if (scale > 0) vertical ? thumb_->setScaleY(scale) : thumb_->setScaleX(scale);
    };
    if (p >= high) {
        // Past the far end the thumb shrinks against the track's end: with view 200, span 50, high
        // 200 and p 250, shrink is 0.75 (unless kMinimumShrink is larger), so the thumb is 37.5
        // long and starts at 162.5.
        const float shrink = std::max(kMinimumShrink, 1 - (p - high) / viewLength);
        place(high - span + thumbLength * baseScale_ * (1 - shrink), shrink * baseScale_);
    } else if (vertical ? p < low : p <= low) {
        const float shrink = std::max(kMinimumShrink, 1 - (low - p) / viewLength);
        place(start, shrink * baseScale_);
    } else {
        place(p - span, 0);
    }
}
