/*
 * Creates the small widgets and runs their touches. The clicking sprite and label share one strict
 * hit test and fire at touch-down. The input box instead notes where a touch starts and decides at
 * its end: a tap attaches it to the text input or detaches it, and a drag does neither. While
 * attached it receives insertions and deletions, which change its text and redraw it through
 * show(). Its fixed touch registration lasts from onEnter to onExit.
 */
#include "game/ui/widgets/plain_widgets.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "game/ui/widgets/label_maker.h"
#include "game/ui/widgets/touch_helpers.h"

namespace {

// Strictly inside the node's box, in its own space, its size cut to whole points when asked.
bool strictlyInside(const engine::Node& node, engine::Vec2 world, bool wholePoints) {
    // The edges themselves do not count. With wholePoints, a width of 100.7 becomes 100, so a
    // touch at x 100.3 misses.
    const engine::Vec2 at = node.convertToNodeSpace(world);
    float w = node.contentSize().width, h = node.contentSize().height;
    if (wholePoints) {
        w = std::trunc(w);
        h = std::trunc(h);
    }
    return at.x > 0 && at.x < w && at.y > 0 && at.y < h;
}

}  // namespace

SpriteButton* SpriteButton::createWithSpriteFrameName(const char* frame) {
    if (!frame) return nullptr;
    auto* button = engine::create<SpriteButton>();
    // A frame that cannot be set gives null, so callers must check the result.
    return button->setSpriteFrame(std::string_view(frame)) ? button : nullptr;
}

SpriteButton* SpriteButton::createWithTexture(engine::Texture* texture) {
    engine::Sprite* plain = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!plain) return nullptr;
    auto* button = engine::create<SpriteButton>();
    // The plain sprite serves only to supply a frame for the texture.
    button->setSpriteFrame(plain->spriteFrame());
    return button;
}

void SpriteButton::setOnClickItemCallback(engine::Object* target, Selector selector) {
    target_ = target;
    selector_ = std::move(selector);
}

bool SpriteButton::onTouchBegan(const engine::Touch& touch) {
    // Without a target and a selector the button declines the touch, which leaves it to handlers
    // asked later.
    if (!strictlyInside(*this, touch.location, false) || !target_ || !selector_) return false;
    playButtonSound();
    selector_(target_, this);
    return true;
}

CustomColorSprite* CustomColorSprite::createColorSprite(engine::Size size, float r, float g, float b, float a) {
    // Clamping keeps values outside 0 to 1 from wrapping round in the byte, and the added 0.5
    // rounds: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    auto* sprite = engine::create<CustomColorSprite>();
    sprite->setColor(engine::Color(byte(r), byte(g), byte(b)));
    sprite->setOpacity(byte(a));
    sprite->setContentSize(size);
    return sprite;
}

CustomLabelTTF* CustomLabelTTF::create(std::string_view text, std::string_view font, float size,
                                       engine::Size dimensions, engine::HAlign horizontal, engine::VAlign vertical) {
    return makeLabel<CustomLabelTTF>(text, font, size, dimensions, horizontal, vertical);
}

void CustomLabelTTF::setClickCallBack(engine::Object* target, Selector selector) {
    // To give the same target another selector, set a null target first.
    if (target == target_) return;
    target_ = target;
    selector_ = std::move(selector);
}

bool CustomLabelTTF::onTouchBegan(const engine::Touch& touch) {
    if (!strictlyInside(*this, touch.location, true) || !target_ || !selector_) return false;
    selector_(target_, this);
    return true;
}

Scale9Sprite* Scale9Sprite::create(std::string_view file, engine::Rect capInsets) {
    engine::NineSliceSprite* made = engine::NineSliceSprite::create(file, capInsets);
    // The engine's sprite only lends its frame here; the insets have to be passed again for the
    // new sprite.
    return made ? createWithSpriteFrame(made->spriteFrame(), capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(engine::SpriteFrame* frame, engine::Rect capInsets) {
    if (!frame) return nullptr;
    auto* sprite = engine::create<Scale9Sprite>();
    sprite->setCapInsets(capInsets);
    sprite->setSpriteFrame(frame);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const char* name, engine::Rect capInsets) {
    if (!name) {
        engine::Log::error("Scale9Sprite: spriteFrameName must be non-NULL");
        return nullptr;
    }
    engine::NineSliceSprite* made = engine::NineSliceSprite::createWithFrameName(name, capInsets);
    if (!made) {
        engine::Log::error("Could not allocate Scale9Sprite()");
        return nullptr;
    }
    return createWithSpriteFrame(made->spriteFrame(), capInsets);
}

void NodeUtility::flashing(engine::Node* node, engine::Color color) {
    if (!node) return;
    constexpr float kWait = 0.083f;
    const engine::Color white(255, 255, 255);
    // The tints take no time, so only the waits count: 3 * 2 * 0.083 is about 0.5 seconds. The
    // last tint is white whatever colour the node had before.
    node->runAction(engine::repeat(engine::sequence({engine::tintTo(0, color), engine::delay(kWait),
                                                     engine::tintTo(0, white), engine::delay(kWait)}),
                                   3));
}

CustomBlockInputBox::CustomBlockInputBox(int priority) : fixed_(*this, priority, false) {
    // The fixed registration stands in for the control's own.
    setTouchEnabled(false);
}

CustomBlockInputBox* CustomBlockInputBox::create() {
    return createInputBox("", {80, 20}, engine::HAlign::Left, "Arial", 18);
}

CustomBlockInputBox* CustomBlockInputBox::createInputBox(const char* placeholder, engine::Size size,
                                                         engine::HAlign alignment, const char* font, float fontSize) {
    // The reference releases a box whose init fails. A finished one is kept until the frame ends,
    // so the caller must add it to a parent or hold it by then.
    engine::Ref<CustomBlockInputBox> box(new CustomBlockInputBox);
    if (!box->init(placeholder, size, alignment, font, fontSize)) return nullptr;
    engine::keepUntilFrameEnd(box);
    return box;
}

bool CustomBlockInputBox::init(const char* placeholder, engine::Size size, engine::HAlign alignment, const char* font,
                               float fontSize) {
    // A null placeholder becomes empty text, as a std::string must not be built from a null
    // pointer.
    placeholder_ = placeholder ? placeholder : "";
    field_ = engine::Label::create(placeholder_, font ? font : "default", fontSize, size, alignment);
    if (!field_) return false;
    // The background and the cursor are optional: without its picture the box simply lacks that
    // piece, and only a missing label fails init. The background is added before the text so that
    // it is drawn behind it.
    if ((background_ = engine::NineSliceSprite::createWithFrameName("cursorbackground.png"))) {
        background_->setAnchorPoint({0, 0});
        background_->setContentSize(size);
        background_->setPosition(0, fontSize / 5);
        addChild(background_);
    }
    field_->setColor(engine::Color(0, 0, 0));
    field_->setAnchorPoint({0, 0});
    field_->setPosition(0, 0);
    addChild(field_);
    setPreferredSize(size);
    if ((cursor_ = engine::NineSliceSprite::createWithFrameName("cursor.png"))) {
        cursor_->setAnchorPoint({0, 0});
        cursor_->setContentSize({2, fontSize});
        cursor_->setPosition(4, fontSize / 3);
        addChild(cursor_);
        cursor_->runAction(engine::forever(engine::sequence({engine::fadeOut(0.5f), engine::fadeIn(0.5f)})));
        cursor_->setVisible(false);
    }
    return true;
}

void CustomBlockInputBox::setInputBoxValue(std::string_view text) {
    text_ = text;
    show();
}

void CustomBlockInputBox::show() {
    // The placeholder goes to the label only; text_ stays empty, so getInputBoxValue() does not
    // return it.
    if (field_) field_->setString(text_.empty() ? placeholder_ : text_);
}

engine::Rect CustomBlockInputBox::trackRect() const {
    const engine::Size size = field_->contentSize();
    // The rectangle is centred on the field's position: at (0, 0) with a size of 80 by 20 it runs
    // from (-40, -10) to (40, 10). onTouchEnded compares it with a point measured from the box's
    // anchor point.
    return {field_->position() - engine::Vec2(size.width / 2, size.height / 2), size};
}

void CustomBlockInputBox::onClickTrackNode(bool inside) {
    if (!field_) return;
    // What the player types is never logged.
    engine::Log::info("CustomBlockInputBox: {} the keyboard", inside ? "attach to" : "detach from");
    // Set before the text input is called, so that an onFocusLost during the call has the last
    // word.
    attached_ = inside;
    if (inside) {
        engine::TextInput::instance().focus(this);
    } else {
        engine::TextInput::instance().blur(this);
    }
}

void CustomBlockInputBox::keyboardWillShow(const engine::Rect& keyboard) {
    if (!field_) return;
    const engine::Rect track = trackRect();
    if (!keyboard.intersects(track)) return;
    // The rise puts the text's bottom on the keyboard's top: with the top at 250 and the text's
    // bottom at 30, every child moves up 220. Another call with the same keyboard adds nothing,
    // since the rise is then 0.
    const float up = keyboard.maxY() - track.minY();
    for (const engine::Ref<engine::Node>& child : children())
        child->setPosition(child->position() + engine::Vec2(0, up));
}

bool CustomBlockInputBox::onTouchBegan(const engine::Touch& touch) {
    // Accepts touches anywhere, because a tap outside the text must reach onTouchEnded to close
    // the keyboard.
    start_ = touch.location;
    return true;
}

void CustomBlockInputBox::onTouchEnded(const engine::Touch& touch) {
    if (!field_) return;
    const engine::Vec2 moved = touch.location - start_;
    // Each axis is tested alone and cut to whole points, so a move of 5.9 still counts as a tap
    // and one of 6 is a drag.
    if (std::abs(std::trunc(moved.x)) > kMoveLimit || std::abs(std::trunc(moved.y)) > kMoveLimit) {
        start_ = {-1, -1};
        return;
    }
    onClickTrackNode(trackRect().contains(convertToNodeSpaceAR(touch.location)));
}

void CustomBlockInputBox::onEnter() {
    ControlButton::onEnter();
    fixed_.attach();
}

void CustomBlockInputBox::onExit() {
    fixed_.detach();
    // Gives up the keyboard on leaving, so that typed text does not go on to a box that is off the
    // scene.
    if (attached_) engine::TextInput::instance().blur(this);
    ControlButton::onExit();
}

void CustomBlockInputBox::onInsertText(std::string_view text) {
    text_ += text;
    show();
}

void CustomBlockInputBox::onDeleteBackward() {
    while (!text_.empty()) {
        const auto last = static_cast<unsigned char>(text_.back());
        text_.pop_back();
        // Removes one whole UTF-8 character, not one byte. Continuation bytes have the form
        // 10xxxxxx and the loop goes on past them; it stops after the first byte that is not one.
        // For "é", stored as C3 A9, A9 is dropped, then C3 is dropped and ends the loop.
        if ((last & 0xC0) != 0x80) break;
    }
    show();
}

CustomInputBox* CustomInputBox::createInputBox(const char* placeholder, engine::Size size, engine::HAlign alignment,
                                               const char* font, float fontSize) {
    // A factory of its own, because the inherited one constructs the base class with that class's
    // priority. Both share init, so the boxes are built alike.
    engine::Ref<CustomInputBox> box(new CustomInputBox);
    if (!box->init(placeholder, size, alignment, font, fontSize)) return nullptr;
    engine::keepUntilFrameEnd(box);
    return box;
}
