// Small widgets of the library: the sprite that clicks at touch-down, the layer that blocks every touch below it,
// a coloured rectangle, the label that clicks at touch-down, the named nine-slice sprite, a colour flash, and the
// older input box that moves its screen up above the keyboard.
#pragma once

#include <string>

#include "engine/controls/control_button.h"
#include "engine/input/text_input.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/widgets/fixed_touch.h"
#include "game/ui/widgets/selector.h"

// A touch strictly inside it, with a callback set, plays the button sound and fires with the sprite at once.
class SpriteButton : public TouchedWhileShown<engine::Sprite, -1> {
public:
    static SpriteButton* createWithSpriteFrameName(const char* frame);
    static SpriteButton* createWithTexture(engine::Texture* texture);
    void setOnClickItemCallback(engine::Object* target, Selector selector);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Ref<engine::Object> target_;
    Selector selector_;
};

// While on the running scene, no touch reaches anything asked after kPriority.
class CustomIsolationLayer : public TouchedWhileShown<engine::Layer, -129> {
public:
    bool onTouchBegan(const engine::Touch&) override { return true; }
};

// A solid rectangle of the colour, components 0 to 1.
class CustomColorSprite : public engine::ColorLayer {
public:
    static CustomColorSprite* createColorSprite(engine::Size size, float r, float g, float b, float a);
};

// A label that, touched strictly inside its whole-point box, fires with itself at touch-down.
class CustomLabelTTF : public TouchedWhileShown<engine::Label, -1> {
public:
    explicit CustomLabelTTF(engine::Font* font) : TouchedWhileShown(font) {}
    static CustomLabelTTF* create(std::string_view text, std::string_view font, float size,
                                  engine::Size dimensions = {}, engine::HAlign horizontal = engine::HAlign::Center,
                                  engine::VAlign vertical = engine::VAlign::Top);
    // Keeps the selector of a target already held.
    void setClickCallBack(engine::Object* target, Selector selector);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Ref<engine::Object> target_;
    Selector selector_;
};

// The game's named nine-slice sprite; each creation is null when its picture is missing.
class Scale9Sprite : public engine::NineSliceSprite {
public:
    static Scale9Sprite* create() { return engine::create<Scale9Sprite>(); }
    static Scale9Sprite* create(std::string_view file, engine::Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(engine::SpriteFrame* frame, engine::Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const char* name, engine::Rect capInsets = {});
};

namespace NodeUtility {
// Three flashes of the colour, about half a second; the node ends white.
void flashing(engine::Node* node, engine::Color color);
}  // namespace NodeUtility

// A one-line input on a background with a cursor. It shares every touch at kPriority: a tap on the text opens the
// keyboard, a tap elsewhere closes it, and a drag of more than kMoveLimit points does neither.
class CustomBlockInputBox : public engine::ControlButton, public engine::TextReceiver {
public:
    static constexpr int kPriority = -129;
    static constexpr int kMoveLimit = 5;

    explicit CustomBlockInputBox(int priority = kPriority);
    static CustomBlockInputBox* create();
    static CustomBlockInputBox* createInputBox(const char* placeholder, engine::Size size, engine::HAlign alignment,
                                               const char* font, float fontSize);
    bool init(const char* placeholder, engine::Size size, engine::HAlign alignment, const char* font, float fontSize);

    std::string getInputBoxValue() const { return text_; }
    void setInputBoxValue(std::string_view text);
    virtual void onClickTrackNode(bool inside);
    // The keyboard's rectangle in the box's parent space: children move up when it covers the text.
    void keyboardWillShow(const engine::Rect& keyboard);
    engine::Label* textField() const { return field_; }
    bool isAttached() const { return attached_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void onInsertText(std::string_view text) override;
    void onDeleteBackward() override;
    void onFocusLost() override { attached_ = false; }

private:
    engine::Rect trackRect() const;
    void show();

    FixedTouch fixed_;
    engine::Ref<engine::Label> field_;
    engine::Ref<engine::NineSliceSprite> background_;
    engine::Ref<engine::NineSliceSprite> cursor_;
    std::string placeholder_;
    std::string text_;
    engine::Vec2 start_;
    bool attached_ = false;
};

// The input box of the edit screens' older kind: the same box, sharing every touch at kPriority.
class CustomInputBox : public CustomBlockInputBox {
public:
    static constexpr int kPriority = -1;

    CustomInputBox() : CustomBlockInputBox(kPriority) {}
    static CustomInputBox* createInputBox(const char* placeholder, engine::Size size, engine::HAlign alignment,
                                          const char* font, float fontSize);
};
