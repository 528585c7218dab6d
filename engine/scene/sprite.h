// A node that shows a sprite frame: a picture, or a region of a sheet.
#pragma once

#include <functional>
#include <string_view>

#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// The sprite holds its frame, and the frame its texture, so neither leaves with a cache. Its content size is the
// frame's untrimmed size in points; the anchor starts at the centre.
class Sprite : public Node {
public:
    Sprite();

    // Each is null, with one log line naming the picture or frame, when it is missing or damaged.
    static Sprite* create(std::string_view file);
    static Sprite* createWithFrameName(std::string_view frame);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    // An empty sprite, which draws nothing until it gets a frame.
    static Sprite* create();
    // Empty until the picture arrives from the worker thread, at the start of a later frame; then it takes the
    // picture (and its size) and calls `loaded` with true, or with false when the picture is missing or damaged.
    // The sprite is kept alive until then.
    static Sprite* createAsync(std::string_view file, std::function<void(Sprite*, bool)> loaded = {});

    SpriteFrame* spriteFrame() const { return frame_; }
    // Takes the frame's size as content size. Null empties the sprite.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // False, keeping the old frame, when the frame is missing.
    bool setSpriteFrame(std::string_view frameName);
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    // Shows a region of the current texture, in its pixels from the top left.
    void setTextureRect(const Rect& pixels);

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    void setFlippedY(bool flip) { flipY_ = flip; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    Program* program() const { return program_; }
    // Null is the plain textured program.
    void setProgram(Program* program) { program_ = program; }

    void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) override;

    // The four corners as draw() would hand them to the renderer.
    std::array<Vertex, 4> quad(const Transform& transform, std::uint32_t color) const;

private:
    Ref<SpriteFrame> frame_;
    Ref<Program> program_;
    BlendFunc blend_ = kBlendNormal;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
