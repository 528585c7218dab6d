// Labels and sprites with a look of their own: text with a one-point black outline of four copies, a picture and a
// nine-slice picture drawn in grey whatever their node's colour, and the count-up clock label.
#pragma once

#include <array>
#include <string>

#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

// Four black copies of the text, one point up, left, right and down, sit behind it.
class Custom5LabelTTF : public engine::Label {
public:
    explicit Custom5LabelTTF(engine::Font* font) : Label(font) {}
    static Custom5LabelTTF* create(std::string_view text, std::string_view font, float size,
                                   engine::Size dimensions = {}, engine::HAlign horizontal = engine::HAlign::Center,
                                   engine::VAlign vertical = engine::VAlign::Top);

    // The text of the label and of its copies, which are placed again around the anchor's reference point.
    void setText(std::string_view text);
    // The label takes the colour; the copies stay black.
    void setColor(engine::Color color) override;
    const std::array<engine::Ref<engine::Label>, 4>& copies() const { return copies_; }

private:
    std::array<engine::Ref<engine::Label>, 4> copies_;
};

// A sprite drawn as the grey of its picture: neither its colour nor its opacity tints it, only the texture's alpha.
class GraySprite : public engine::Sprite {
public:
    static GraySprite* createGraySpriteWithSpriteFrame(const char* frameName);
    static GraySprite* createGraySpriteWithSpriteFilePath(const char* path);
    static GraySprite* createGraySprite();

private:
    void useGreyProgram();
};

// A nine-slice sprite drawn as the grey of its picture, by the shader of GraySprite.
class Gray9Sprite : public engine::NineSliceSprite {
public:
    // A cached frame cut in thirds (zero cap insets); null when the frame is missing.
    static Gray9Sprite* createGray9SpriteWithSpriteFrame(const char* frameName);
};

// A clock label that counts up, or down once a second with kind kCountDown, from when it enters the scene.
class CustomTime : public engine::Label {
public:
    static constexpr int kCountDown = 1;

    explicit CustomTime(engine::Font* font) : Label(font) {}
    static CustomTime* create(double seconds, const char* font, float size, int kind);
    void setTime(double seconds);
    double time() const { return time_; }
    // Hours, minutes and seconds.
    static std::string timeFormatting(double seconds);
    void onEnter() override;

private:
    double time_ = 0;
    int kind_ = 0;
};
