// The text entry field of layout files: the engine's edit box described by a title, a font, a colour, a background
// frame, a preferred size and a label anchor, and built once the layout has finished loading.
#pragma once

#include <string>

#include "engine/controls/edit_box.h"
#include "engine/layout/binding.h"
#include "engine/layout/document.h"
#include "engine/render/sprite_frame.h"

// A freshly loaded box shows its title as its text and keeps it as the placeholder; it starts numeric, at most 9
// characters, until the screen calls initString.
class CustomEditBox : public engine::EditBox, public engine::layout::LoadedListener {
public:
    static constexpr int kLoadedMaxLength = 9;

    static CustomEditBox* create() { return engine::create<CustomEditBox>(); }

    // Any text of up to maxLength characters; a null placeholder keeps the current one.
    void initString(int maxLength, const char* placeholder);
    // Numeric input, masked or in capitals, with the go key.
    void initNumber(int maxLength, const char* placeholder, bool masked);
    void setText(const char* text) { EditBox::setText(text ? text : ""); }
    std::string getText() const { return text(); }
    // Clips the text from the box's left edge to kClipShort points before its right edge; the background stays whole.
    void addCutLayer() { setClipInsets(0, kClipShort); }

    const std::string& getCustomTitle() const { return title_; }
    void setCustomTitle(std::string title) { title_ = std::move(title); }
    const std::string& getCustomFontName() const { return fontName_; }
    void setCustomFontName(std::string name) { fontName_ = std::move(name); }
    int getCustomFontSize() const { return fontSize_; }
    void setCustomFontSize(int size) { fontSize_ = size; }
    engine::Color getCustomFontColor() const { return fontColor_; }
    void setCustomFontColor(engine::Color color) { fontColor_ = color; }
    engine::Vec2 getCustomLabelAnchorPoint() const { return labelAnchor_; }
    void setCustomLabelAnchorPoint(engine::Vec2 anchor) { labelAnchor_ = anchor; }
    engine::Size getCustomPreferredSize() const { return preferredSize_; }
    void setCustomPreferredSize(engine::Size size) { preferredSize_ = size; }
    engine::SpriteFrame* getCustomSpriteFrame() const { return frame_; }
    void setCustomSpriteFrame(engine::SpriteFrame* frame) { frame_ = frame; }

    // The layout's properties of the normal state go to the fields above; positions are the reader's.
    bool loadProperty(const engine::layout::Property& property, const engine::layout::LoadInfo& info);
    void onNodeLoaded(const engine::layout::LoadInfo& info) override;

private:
    std::string title_;
    std::string fontName_;
    int fontSize_ = 0;
    engine::Color fontColor_{255, 255, 255};
    engine::Vec2 labelAnchor_;
    engine::Size preferredSize_;
    engine::Ref<engine::SpriteFrame> frame_;
};
