// A one-line label that answers a tap with the text it keeps, and lets a drag pass to the scroll view around it.
#pragma once

#include <string>

#include "engine/input/touch_dispatcher.h"
#include "engine/text/label.h"
#include "game/ui/widgets/scene_touch.h"
#include "game/ui/widgets/selector.h"
#include "game/ui/widgets/touch_helpers.h"

// Registered with the touch dispatcher while it is on the running scene, swallowing what it claims. A touch that
// begins and ends inside it without becoming a drag calls the selector with a boxed std::string of the content.
class CustomClickLabelTTF : public SceneTouch<engine::Label>, public ScrollViewNode {
public:
    static constexpr int kPriority = 1;

    explicit CustomClickLabelTTF(engine::Font* font) : SceneTouch(font) { setSceneTouch(true, kPriority, true); }
    static CustomClickLabelTTF* create(std::string_view text, std::string_view font, float size);

    // Keeps the selector of a target already held.
    void setClickCallBack(engine::Object* target, Selector selector);
    engine::Object* clickTarget() const { return target_; }
    void setClickContent(std::string content) { content_ = std::move(content); }
    const std::string& clickContent() const { return content_; }
    // Only while the label is on the running scene; a priority given before is not kept.
    void setTouchPriority(int priority);

    bool isTouchInside(const engine::Touch& touch) const;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Ref<engine::Object> target_;
    Selector selector_;
    std::string content_;
};
