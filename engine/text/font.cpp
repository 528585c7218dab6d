/*
 * Finds font faces, measures characters and renders their glyphs through FreeType, keeping the
 * results. FontCache::get() turns a name and size into a Font with an ordered list of faces, the
 * main one first and the fallback after it, and the Font searches them in that order for each
 * character. Measuring needs FreeType alone, while glyph() also copies the bitmap into the shared
 * GlyphAtlas and starts again when the atlas's generation changes. Faces work in pixels, so
 * results are divided by the density to give points.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_GLYPH_H

#include <cmath>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Started on first use and never shut down, so a face can be closed at any time. After a failed
// start it stays null, which both Face openers check.
FT_Library library() {
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::error("FreeType does not start");
        return made;
    }();
    return instance;
}

// Debian's fonts-dejavu-core and fonts-droid-fallback.
constexpr const char* kSystemDefault = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

}  // namespace

// A face read from a package keeps the bytes it was opened from; one on disk is read by FreeType as it needs it,
// from pages the system may drop (a fallback face for every script is megabytes). Fonts at several sizes share a
// face, each setting its size before use.
class Face {
public:
    static std::shared_ptr<Face> open(std::string bytes, const std::string& name) {
        auto face = std::make_shared<Face>();
        // The bytes move in before FreeType sees them: it makes no copy and reads from this buffer
        // for as long as the face is open.
        face->bytes_ = std::move(bytes);
        if (!library() || FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(face->bytes_.data()),
                                             static_cast<FT_Long>(face->bytes_.size()), 0, &face->face_) != 0) {
            Log::error("damaged font \"{}\"", name);
            return nullptr;
        }
        return face;
    }
    static std::shared_ptr<Face> openFile(const std::filesystem::path& path, const std::string& name) {
        auto face = std::make_shared<Face>();
        if (!library() || FT_New_Face(library(), path.c_str(), 0, &face->face_) != 0) {
            Log::error("damaged font \"{}\"", name);
            return nullptr;
        }
        return face;
    }
    std::size_t heldBytes() const { return bytes_.size(); }
    Face() = default;
    Face(const Face&) = delete;
    // The body runs before bytes_ is destroyed, so FreeType closes the face while its buffer still
    // exists.
    ~Face() {
        if (face_) FT_Done_Face(face_);
    }

    // At 72 dpi a point is a pixel, so FreeType gets the height in 1/64 pixels: 24 pixels are
    // 1536. The size stays on the shared FT_Face until another Font calls use(), so a glyph must
    // be loaded straight after this call.
    FT_Face use(float pixels) {
        const auto size = static_cast<FT_F26Dot6>(std::lround(pixels * 64));
        if (size != size_) {
            FT_Set_Char_Size(face_, 0, size, 72, 72);
            size_ = size;
        }
        return face_;
    }
    unsigned index(char32_t code) const { return FT_Get_Char_Index(face_, code); }

private:
    std::string bytes_;
    FT_Face face_ = nullptr;
    FT_F26Dot6 size_ = 0;
};

Font::Font(std::vector<std::shared_ptr<Face>> faces, float size, float density)
    : faces_(std::move(faces)), size_(size), density_(density) {
    FT_Face face = faces_.front()->use(size_ * density_);
    lineHeight_ = static_cast<float>(face->size->metrics.height) / 64 / density_;
    ascender_ = static_cast<float>(face->size->metrics.ascender) / 64 / density_;
}

Font::~Font() = default;

// Index 0 is FreeType's missing glyph. When no face has the character, the pair still carries a
// face, and the 0 tells callers to load nothing.
std::pair<Face*, unsigned> Font::faceFor(char32_t code) {
    for (const auto& face : faces_) {
        if (unsigned index = face->index(code)) return {face.get(), index};
    }
    return {faces_.front().get(), 0};
}

Font::Metrics Font::metrics(char32_t code) {
    if (auto found = metrics_.find(code); found != metrics_.end()) return found->second;
    auto [face, index] = faceFor(code);
    Metrics metrics;
    if (index != 0) {
        FT_Face ft = face->use(size_ * density_);
        if (FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT) == 0) {
            metrics = {static_cast<float>(ft->glyph->advance.x) / 64 / density_, true};
        }
    }
    return metrics_[code] = metrics;
}

const Font::Glyph* Font::glyph(char32_t code, float outline) {
    // Cached slots point into atlas pages, so those of an older generation must go before the
    // lookup below can return one.
    const std::uint64_t generation = GlyphAtlas::instance().generation();
    if (generation != generation_) {
        glyphs_.clear();
        generation_ = generation;
    }
    const Key key{code, static_cast<int>(std::lround(outline * 64))};
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;

    Glyph glyph;
    auto [face, index] = faceFor(code);
    FT_Face ft = face->use(size_ * density_);
    if (index != 0 && FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT) == 0) {
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(ft->glyph, &shape) == 0) {
            if (key.outline > 0 && shape->format == FT_GLYPH_FORMAT_OUTLINE) {
                FT_Stroker stroker = nullptr;
                FT_Stroker_New(library(), &stroker);
                FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(outline * density_ * 64)),
                               FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
                // Takes the outer border only, which gives a solid, fattened shape, and frees the
                // plain one. The radius above is in 1/64 pixels: 2 points at density 2 are 256, so
                // the shape grows by 4 pixels on each side.
                FT_Glyph_StrokeBorder(&shape, stroker, 0, 1);
                FT_Stroker_Done(stroker);
            }
            if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
                const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
                const FT_Bitmap& pixels = bitmap->bitmap;
                if (pixels.width > 0 && pixels.rows > 0) {
                    glyph.slot = GlyphAtlas::instance().add(static_cast<int>(pixels.width),
                                                            static_cast<int>(pixels.rows), pixels.buffer, pixels.pitch);
                }
                glyph.left = static_cast<float>(bitmap->left) / density_;
                glyph.top = static_cast<float>(bitmap->top) / density_;
                glyph.width = static_cast<float>(pixels.width) / density_;
                glyph.height = static_cast<float>(pixels.rows) / density_;
            }
            FT_Done_Glyph(shape);
        }
    }
    // Blank and failed glyphs are stored as well, so they are not tried again at each draw.
    // Elements of an unordered_map keep their address when it grows, so earlier pointers stay
    // valid.
    return &(glyphs_[key] = glyph);
}

FontCache& FontCache::instance() {
    static auto& cache = *new FontCache;
    return cache;
}

FontCache::FontCache() : default_(kSystemDefault), fallback_(kSystemFallback) {}

// A Font fixes its faces when it is made, so the cached ones are dropped and get() builds new
// ones. A label keeps the Font it holds until its font is set again.
void FontCache::setFallbackFont(std::filesystem::path file) {
    fallback_ = std::move(file);
    fonts_.clear();
}

void FontCache::setDensity(float density) {
    density_ = density > 0 ? density : 1;
    fonts_.clear();
}

void FontCache::clear() {
    fonts_.clear();
    faces_.clear();
}

// A failure is not stored, so the next call tries the file again. `quiet` only chooses how bytes
// are read; a damaged font is logged either way.
std::shared_ptr<Face> FontCache::face(const std::string& file, bool quiet) {
    if (auto found = faces_.find(file); found != faces_.end()) return found->second;
    std::shared_ptr<Face> opened;
    std::error_code error;
    if (const auto path = Files::locate(file); path && std::filesystem::is_regular_file(*path, error)) {
        opened = Face::openFile(*path, file);
    } else {
        auto bytes = quiet ? Files::tryRead(file) : Files::read(file);
        if (!bytes) return nullptr;
        opened = Face::open(std::move(*bytes), file);
    }
    if (opened) faces_[file] = opened;
    return opened;
}

std::size_t FontCache::heldBytes() const {
    std::size_t total = 0;
    for (const auto& [file, face] : faces_) total += face->heldBytes();
    return total;
}

Font* FontCache::get(std::string_view file, float size) {
    const bool systemName = !std::filesystem::path(file).has_extension();
    const std::string name = systemName ? default_.string() : std::string(file);
    // The name is resolved before the key is made, so system names share one entry at a given
    // size, and a new default font needs no clearing. Density is not in the key because
    // setDensity() empties the map.
    const auto key = std::make_pair(name, static_cast<int>(std::lround(size * 64)));
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    auto main = face(name, false);
    if (!main || size <= 0) return nullptr;
    std::vector<std::shared_ptr<Face>> faces{main};
    if (auto fallback = face(fallback_.string(), true); fallback && fallback != main) faces.push_back(fallback);
    auto font = makeRef<Font>(std::move(faces), size, density_);
    fonts_[key] = font;
    return font;
}

}  // namespace engine
