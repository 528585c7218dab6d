// A picture stretched to any size by its middle, keeping its corners: panels, buttons and frames.
#pragma once

#include <string_view>

#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// The cap insets cut the frame's picture into nine parts, in points of the picture: the corners keep their size,
// the edges stretch along, the centre both ways. Insets of zero cut the picture in thirds. When the content size is
// smaller than the corners, the corners shrink to fit.
class NineSliceSprite : public Node {
public:
    NineSliceSprite();

    // Null, with one log line naming the picture or frame, when it is missing.
    static NineSliceSprite* create(std::string_view file, Rect capInsets = {});
    static NineSliceSprite* createWithFrameName(std::string_view frame, Rect capInsets = {});
    static NineSliceSprite* createWithFrame(SpriteFrame* frame, Rect capInsets = {});

    SpriteFrame* spriteFrame() const { return frame_; }
    // Keeps the content size unless the sprite had none.
    void setSpriteFrame(SpriteFrame* frame);
    // `insets` is the centre part: its origin is the size of the left and bottom parts.
    Rect capInsets() const { return insets_; }
    void setCapInsets(Rect insets) { insets_ = insets; }
    // The picture's own size.
    Size originalSize() const { return frame_ ? frame_->size() : Size(); }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    // Null is the plain textured program; the sprite holds the one it is given.
    Program* program() const { return program_; }
    void setProgram(Program* program) { program_ = program; }

    void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) override;

private:
    Ref<SpriteFrame> frame_;
    Rect insets_;
    BlendFunc blend_ = kBlendNormal;
    Ref<Program> program_;
};

}  // namespace engine
