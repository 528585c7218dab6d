// Text drawn from FreeType glyphs: UTF-8, wrapped at whole characters, aligned, spaced, outlined and shadowed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The text colour is the node's colour. The content size follows the text as soon as it is set: the given
// dimensions where they are not 0, otherwise the widest line and the height of all lines. The anchor starts at the
// centre. Characters that no face has take no room.
class Label : public Node {
public:
    // Null, with one log line naming the font, when the font file is missing or damaged. A font name without an
    // extension means the default font. A width of 0 never wraps; a height of 0 fits the text.
    static Label* create(std::string_view text, std::string_view font, float size, Size dimensions = {},
                         HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

    explicit Label(Font* font);

    const std::string& string() const { return text_; }
    // Bytes that are not UTF-8 show as U+FFFD.
    void setString(std::string_view text);
    Font* font() const { return font_; }
    // False, keeping the old font, when the new one is missing.
    bool setFont(std::string_view file, float size);
    float fontSize() const { return font_->size(); }
    bool setFontSize(float size);

    Size dimensions() const { return dimensions_; }
    void setDimensions(Size dimensions);
    HAlign horizontalAlignment() const { return horizontal_; }
    void setHorizontalAlignment(HAlign alignment);
    VAlign verticalAlignment() const { return vertical_; }
    void setVerticalAlignment(VAlign alignment);
    // Points added between lines, and after each character.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float points);
    float letterSpacing() const { return letterSpacing_; }
    void setLetterSpacing(float points);

    // A stroke around each glyph, `width` points wide.
    void enableOutline(Color color, float width);
    void disableOutline() { outlineWidth_ = 0; }
    // A copy of the text behind it, moved by `offset` points.
    void enableShadow(Color color, Vec2 offset);
    void disableShadow() { shadow_ = false; }

    // Null is the plain textured program. A custom one samples the glyph atlas, white glyphs with their coverage as
    // alpha, times the vertex colour.
    Program* program() const { return program_; }
    void setProgram(Program* program) { program_ = program; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    int lineCount() const { return lines_; }
    // Where each character of the text lies after layout: its pen position (on the baseline) in the label's space.
    const std::vector<Vec2>& characterPositions() const { return pens_; }

    void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) override;

private:
    // Takes the text and its characters; layout() places them.
    void decode(std::string_view text);
    void layout();
    void drawGlyphs(Renderer& renderer, const Transform& transform, std::uint32_t color, Vec2 shift, float outline);
    // The glyph of each character at an outline width, looked up again only after a layout, another width or new
    // glyph pages: a label is drawn every frame, and each lookup hashes a character.
    const std::vector<const Font::Glyph*>& glyphsFor(float outline);

    struct GlyphRun {
        float outline = -1;  // none yet
        std::uint64_t generation = 0;
        std::vector<const Font::Glyph*> glyphs;
    };

    Ref<Font> font_;
    Ref<Program> program_;
    BlendFunc blend_ = kBlendNormal;
    std::string fontName_;  // as asked for; empty means the default font
    std::string text_;
    std::u32string codes_;
    std::vector<Vec2> pens_;
    Size dimensions_;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    float lineSpacing_ = 0;
    float letterSpacing_ = 0;
    int lines_ = 0;
    Color outlineColor_ = kBlack;
    float outlineWidth_ = 0;
    bool shadow_ = false;
    Color shadowColor_ = kBlack;
    Vec2 shadowOffset_;
    std::array<GlyphRun, 2> runs_;  // plain, and outlined for the outline and the shadow
};

}  // namespace engine
