/*
 * Lays text out and draws it as textured quads, one for each visible glyph in each pass. Changes
 * to the text, font, box or spacing end in layout(), which needs only font metrics, places the
 * pens and sets the content size; the glyphs themselves are fetched when the label is drawn.
 * codes_, pens_ and the glyph lists share one index for each character, so a change to codes_ must
 * be followed by layout() before the next draw.
 */
#include "engine/text/label.h"

#include <optional>

#include <utf8.h>

#include "engine/render/renderer.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

Label* Label::create(std::string_view text, std::string_view font, float size, Size dimensions, HAlign horizontal,
                     VAlign vertical) {
    Font* found = FontCache::instance().get(font, size);
    if (!found) return nullptr;
    Label* label = engine::create<Label>(found);
    // The fields are set directly, so that one layout() at the end serves them all.
    label->fontName_ = font;
    label->dimensions_ = dimensions;
    label->horizontal_ = horizontal;
    label->vertical_ = vertical;
    label->decode(text);
    label->layout();
    return label;
}

Label::Label(Font* font) : font_(font) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    layout();
}

void Label::setString(std::string_view text) {
    // Screens set their numbers and names every frame; the same text lays out the same.
    if (text == text_) return;
    decode(text);
    layout();
}

// utf8to32 throws on malformed input, so bad bytes are replaced first. text_ keeps the bytes as
// given, since setString() compares against them.
void Label::decode(std::string_view text) {
    text_ = text;
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    codes_.clear();
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes_));
}

bool Label::setFont(std::string_view file, float size) {
    Font* font = FontCache::instance().get(file, size);
    if (!font) return false;
    font_ = font;
    fontName_ = file;
    layout();
    return true;
}

// Asks again by the requested name, so a system name takes the default font of that moment.
bool Label::setFontSize(float size) {
    return setFont(fontName_, size);
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layout();
}

void Label::setHorizontalAlignment(HAlign alignment) {
    horizontal_ = alignment;
    layout();
}

void Label::setVerticalAlignment(VAlign alignment) {
    vertical_ = alignment;
    layout();
}

void Label::setLineSpacing(float points) {
    lineSpacing_ = points;
    layout();
}

void Label::setLetterSpacing(float points) {
    letterSpacing_ = points;
    layout();
}

// No layout is needed: the stroke moves no pen and leaves the content size alone. glyphsFor()
// notices a new width by itself, and a negative width means no outline.
void Label::enableOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(width, 0.f);
}

void Label::enableShadow(Color color, Vec2 offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::layout() {
    // No real width is -1, so both glyph lists, which belong to the former text or font, are
    // fetched again.
    for (GlyphRun& run : runs_) run.outline = -1;
    // First the lines, each a run of characters with its width; then their place in the box.
    struct Line {
        std::size_t first, end;
        float width;
    };
    std::vector<Line> lines;
    pens_.assign(codes_.size(), Vec2());
    const float wrap = dimensions_.width;
    Line line{0, 0, 0};
    float pen = 0;
    // The last place in this line where it may break: after a space (which then takes no room) or after an ideograph.
    // A space before a closing mark is no such place, so that a wrapped "Strike !" never leaves its "!" alone.
    struct Break {
        std::size_t end = 0, next = 0;
        float width = 0;
    };
    std::optional<Break> lastBreak;
    const auto closesPhrase = [this](std::size_t at) {
        if (at >= codes_.size()) return false;
        const char32_t c = codes_[at];
        return c == U'!' || c == U'?' || c == U'.' || c == U',' || c == U':' || c == U';' || c == U')';
    };
    auto startLine = [&](std::size_t first) {
        line = {first, first, 0};
        pen = 0;
        lastBreak.reset();
    };
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        if (codes_[i] == U'\n') {
            line.end = i;
            lines.push_back(line);
            startLine(i + 1);
            continue;
        }
        const float advance = font_->metrics(codes_[i]).advance;
        // The margin absorbs rounding, so that text just as wide as the box stays on one line.
        // `pen > 0` keeps a first character wider than the box from leaving an empty line before
        // it.
        if (wrap > 0 && pen > 0 && pen + advance > wrap + 0.01f) {
            const bool space = codes_[i] == U' ' && !closesPhrase(i + 1);
            // With characters 10 wide and a wrap of 45, "ab cd" overflows at d: the line ends
            // after b with width 20, and the next one starts at c.
            if (!space && lastBreak && lastBreak->next > line.first) {
                // The word that does not fit moves whole to the next line, which lays it out again.
                line.end = lastBreak->end;
                line.width = lastBreak->width;
                lines.push_back(line);
                i = lastBreak->next;
                startLine(i);
                // Undoes the loop's ++i, so that the new line begins with the character at `next`.
                --i;
                continue;
            }
            // A space that does not fit ends the line, taking no room, rather than opening the next one; a word
            // longer than the line breaks where it must.
            pens_[i].x = pen;
            line.end = space ? i + 1 : i;
            lines.push_back(line);
            startLine(line.end);
            if (space) continue;
        }
        pens_[i].x = pen;
        if (codes_[i] == U' ') {
            if (!closesPhrase(i + 1)) lastBreak = Break{i, i + 1, line.width};
        } else if (codes_[i] >= 0x2E80) {
            lastBreak = Break{i + 1, i + 1, pen + advance};
        }
        // The width leaves out the spacing after the last character: three characters of 10 with
        // spacing 2 are 34 wide, while the pen stands at 36.
        line.width = pen + advance;
        pen += advance + letterSpacing_;
    }
    // No newline closes the last line, so it is added here even when empty: "a\n" has two lines.
    // Empty text also gets one, but counts as 0.
    line.end = codes_.size();
    lines.push_back(line);
    lines_ = codes_.empty() ? 0 : static_cast<int>(lines.size());

    float widest = 0;
    for (const Line& each : lines) widest = std::max(widest, each.width);
    const float step = font_->lineHeight() + lineSpacing_;
    const float textHeight = lines_ > 0 ? font_->lineHeight() + step * static_cast<float>(lines_ - 1) : 0;
    const Size box(dimensions_.width > 0 ? dimensions_.width : widest,
                   dimensions_.height > 0 ? dimensions_.height : textHeight);
    // y grows upward from the bottom of the box. Text 68 high in a box of 100 starts at 84 when
    // centred, with 16 free above and below; text taller than the box spills over equally at both
    // ends.
    float top = box.height;
    if (vertical_ == VAlign::Center) top = (box.height + textHeight) / 2;
    if (vertical_ == VAlign::Bottom) top = textHeight;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& each = lines[n];
        float left = 0;
        if (horizontal_ == HAlign::Center) left = (box.width - each.width) / 2;
        if (horizontal_ == HAlign::Right) left = box.width - each.width;
        const float baseline = top - font_->ascender() - step * static_cast<float>(n);
        for (std::size_t i = each.first; i < each.end; ++i) pens_[i] = Vec2(left + pens_[i].x, baseline);
    }
    setContentSize(box);
}

const std::vector<const Font::Glyph*>& Label::glyphsFor(float outline) {
    GlyphRun& run = runs_[outline > 0 ? 1 : 0];
    const std::uint64_t generation = GlyphAtlas::instance().generation();
    if (run.outline == outline && run.generation == generation) return run.glyphs;
    run.glyphs.clear();
    for (char32_t code : codes_) run.glyphs.push_back(code == U'\n' ? nullptr : font_->glyph(code, outline));
    run.outline = outline;
    run.generation = generation;
    return run.glyphs;
}

void Label::drawGlyphs(Renderer& renderer, const Transform& transform, std::uint32_t color, Vec2 shift, float outline) {
    const std::vector<const Font::Glyph*>& glyphs = glyphsFor(outline);
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        const Font::Glyph* glyph = glyphs[i];
        if (!glyph || !glyph->slot.texture) continue;
        // A glyph with top 8 and height 10 on a baseline at 20 spans 18 to 28, reaching 2 below
        // the baseline. v runs down the texture, so the low corners take maxY.
        const Vec2 low = pens_[i] + shift + Vec2(glyph->left, glyph->top - glyph->height);
        const Vec2 high = low + Vec2(glyph->width, glyph->height);
        const Rect uv = glyph->slot.uv();
        renderer.drawQuad({glyph->slot.texture, program_, blend_},
                          {{{transform.apply(low), uv.minX(), uv.maxY(), color},
                            {transform.apply(Vec2(high.x, low.y)), uv.maxX(), uv.maxY(), color},
                            {transform.apply(Vec2(low.x, high.y)), uv.minX(), uv.minY(), color},
                            {transform.apply(high), uv.maxX(), uv.minY(), color}}});
    }
}

void Label::draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) {
    if (opacity == 0 || codes_.empty()) return;
    // Drawn back to front: stroked glyphs are solid, so the text must come last to cover them. The
    // shadow takes the outline's width to match the outlined shape.
    if (shadow_) {
        drawGlyphs(renderer, transform, vertexColor(shadowColor_, opacity), shadowOffset_, outlineWidth_);
    }
    if (outlineWidth_ > 0) drawGlyphs(renderer, transform, vertexColor(outlineColor_, opacity), Vec2(), outlineWidth_);
    drawGlyphs(renderer, transform, vertexColor(color, opacity), Vec2(), 0);
}

}  // namespace engine
