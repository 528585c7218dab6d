/*
 * Builds the content node of a chat unit, a label or a sprite, and makes the unit a touch area of
 * the same size. Both init methods end in setContent, which fixes the geometry the touch test
 * relies on. The unit is registered for touches only between onEnter and onExit.
 */
#include "game/data/model/chat_units.h"

#include "engine/scene/sprite.h"

bool BaseChatUnit::initChatUnit(std::string_view text, std::string_view font, float fontSize, engine::Size dimensions,
                                engine::HAlign horizontal, engine::VAlign vertical) {
    engine::Label* label = engine::Label::create(text, font, fontSize, dimensions, horizontal, vertical);
    if (!label) return false;
    // The colour is read once here; a later change of ChatUnitColor does not reach the label,
    // while setColor does.
    label->setColor(getChatUnitColor());
    setContent(label);
    return true;
}

void BaseChatUnit::setContent(engine::Node* content) {
    // Puts the content's lower left corner on the unit's origin, so the touch test can run from
    // zero to the size.
    content->setAnchorPoint(engine::Vec2(0, 0));
    content->setPosition(engine::Vec2(0, 0));
    // Copied once: content that changes size later leaves the unit's width and touch area as they
    // were.
    setContentSize(content->contentSize());
    addChild(content);
    content_ = content;
}

void BaseChatUnit::setColor(engine::Color color) {
    // The cast gives null for a picture or for a unit without content, and the call then does
    // nothing.
    if (auto* label = dynamic_cast<engine::Label*>(content_)) label->setColor(color);
}

void BaseChatUnit::setHorizontalAlignment(engine::HAlign alignment) {
    if (auto* label = dynamic_cast<engine::Label*>(content_)) label->setHorizontalAlignment(alignment);
}

void BaseChatUnit::setClickCallBack(engine::Object* target, Click click) {
    target_ = target;
    click_ = std::move(click);
}

void BaseChatUnit::onEnter() {
    engine::Layer::onEnter();
    registerWithTouchDispatcher();
}

void BaseChatUnit::onExit() {
    engine::TouchDispatcher::instance().remove(this);
    engine::Layer::onExit();
}

void BaseChatUnit::registerWithTouchDispatcher() {
    // The priority is read at registration, so setTouchPriority has to be called before the unit
    // enters the scene.
    engine::TouchDispatcher::instance().add(this, touchPriority_, true);
}

bool BaseChatUnit::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = convertToNodeSpace(touch.location);
    const engine::Size size = contentSize();
    const bool inside = point.x > 0 && point.y > 0 && point.x < size.width && point.y < size.height;
    if (!inside || !target_ || !click_) return false;
    // The click runs as the touch begins, without waiting for its release.
    click_(this);
    return true;
}

FaceChatUnit* FaceChatUnit::create(engine::SpriteFrame* frame) {
    FaceChatUnit* unit = engine::create<FaceChatUnit>();
    return unit->initChatUnit(frame) ? unit : nullptr;
}

bool FaceChatUnit::initChatUnit(engine::SpriteFrame* frame) {
    engine::Sprite* sprite = frame ? engine::Sprite::createWithFrame(frame) : nullptr;
    if (!sprite) return false;
    setContent(sprite);
    return true;
}
