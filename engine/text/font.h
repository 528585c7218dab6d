// FreeType faces at one size, with the fallback face that covers what the main one lacks (CJK above all).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/object.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class Face;

// Sizes and positions are in points; glyphs are rendered at the density's pixels per point.
class Font : public Object {
public:
    struct Metrics {
        float advance = 0;
        bool known = false;  // false when no face has the character; it then draws nothing
    };
    struct Glyph {
        GlyphAtlas::Slot slot;  // no texture for a blank glyph (a space)
        float left = 0;         // from the pen to the bitmap's left edge
        float top = 0;          // from the baseline up to the bitmap's top edge
        float width = 0;
        float height = 0;
    };

    Font(std::vector<std::shared_ptr<Face>> faces, float size, float density);
    ~Font() override;

    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    float ascender() const { return ascender_; }

    // Needs no GL, so that layout works at once.
    Metrics metrics(char32_t code);
    // Renders into the atlas on first use. `outline` is a stroke width in points; 0 is the plain glyph. Stable
    // pointers, until the GL context changes.
    const Glyph* glyph(char32_t code, float outline = 0);

private:
    struct Key {
        char32_t code;
        int outline;  // 1/64 points
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.code * 131u + static_cast<unsigned>(key.outline); }
    };

    // The face that has the character, or the first.
    std::pair<Face*, unsigned> faceFor(char32_t code);

    std::vector<std::shared_ptr<Face>> faces_;
    float size_;
    float density_;
    float lineHeight_ = 0;
    float ascender_ = 0;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::uint64_t generation_ = 0;
};

class FontCache {
public:
    static FontCache& instance();

    // A font file through the search paths (or an absolute path) at a size in points. A name without an extension
    // is a system font name and means the default font. Null, with one log line naming the file, when it is
    // missing or no font.
    Font* get(std::string_view file, float size);

    // The face that labels use for system font names, and the one that stands in for characters a face lacks.
    void setDefaultFont(std::filesystem::path file) { default_ = std::move(file); }
    void setFallbackFont(std::filesystem::path file);
    // Pixels per point that glyphs are rendered at, for sharp text on dense screens. Clears the cache.
    void setDensity(float density);
    float density() const { return density_; }
    void clear();
    // Bytes of font files held in memory: those of faces read from packages; faces on disk hold none.
    std::size_t heldBytes() const;

private:
    FontCache();
    std::shared_ptr<Face> face(const std::string& file, bool quiet);

    std::filesystem::path default_;
    std::filesystem::path fallback_;
    float density_ = 1;
    std::map<std::string, std::shared_ptr<Face>> faces_;
    std::map<std::pair<std::string, int>, Ref<Font>> fonts_;
};

}  // namespace engine
