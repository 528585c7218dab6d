/*
 * Claims a touch in onTouchBegan, follows it in onTouchMoved and judges it in onTouchEnded, with
 * the ccTouch helpers told of each stage so that a drag can be told from a tap. The selector gets
 * the text held in content_, which is set apart from the text the label draws.
 */
#include "game/ui/widgets/click_label.h"

#include "engine/base/log.h"
#include "engine/controls/touch_target.h"
#include "game/ui/widgets/label_maker.h"

CustomClickLabelTTF* CustomClickLabelTTF::create(std::string_view text, std::string_view font, float size) {
    return makeLabel<CustomClickLabelTTF>(text, font, size, {}, engine::HAlign::Center, engine::VAlign::Top);
}

void CustomClickLabelTTF::setClickCallBack(engine::Object* target, Selector selector) {
    if (target == target_) return;
    target_ = target;
    selector_ = std::move(selector);
}

void CustomClickLabelTTF::setTouchPriority(int priority) {
    if (priority == touchPriority() || !touchJoined()) return;
    setSceneTouch(true, priority, true);
}

bool CustomClickLabelTTF::isTouchInside(const engine::Touch& touch) const {
    // The bounding box lies in the parent's space, so the touch is brought there first; a label
    // without a parent compares the raw location.
    const engine::Vec2 point = parent() ? parent()->convertToNodeSpace(touch.location) : touch.location;
    return boundingBox().contains(point);
}

bool CustomClickLabelTTF::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible() || !engine::hasVisibleParents(this) || !isTouchInside(touch)) return false;
    return ccTouchBeganEx(this, touch);
}

void CustomClickLabelTTF::onTouchMoved(const engine::Touch& touch) {
    ccTouchMovedEx(this, touch);
}

void CustomClickLabelTTF::onTouchEnded(const engine::Touch& touch) {
    // A label with empty content stays silent even when a target and selector are set.
    if (!isMoved() && (touch.stayed() || isTouchInside(touch)) && target_ && selector_ && !content_.empty()) {
        const engine::Ref<engine::Object> keep(this);
        selector_(target_, engine::box(content_));
    }
    ccTouchEndedEx(this, touch);
}
