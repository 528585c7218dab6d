// Labels with an outline drawn once into a picture behind them, the red label of its own shader, and the outline
// of any label for a caller to place.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

// Its text sits on a yellow outline kWidth points wide: the text stamped round a circle into a picture that lies
// behind it at z kZ. The picture is made again at the first drawing after the text, font or size changed, so the
// label holds exactly one.
class CustomStrokeLabelTTF : public engine::Label {
public:
    static constexpr float kWidth = 2;
    static constexpr int kZ = -10;
    static constexpr engine::Color kColor{255, 255, 0};

    explicit CustomStrokeLabelTTF(engine::Font* font) : Label(font) {}
    static CustomStrokeLabelTTF* create(std::string_view text, std::string_view font, float size,
                                        engine::Size dimensions = {},
                                        engine::HAlign horizontal = engine::HAlign::Center,
                                        engine::VAlign vertical = engine::VAlign::Top);

    void setText(std::string_view text);
    // The outline now behind the text; null before the first drawing, and for an empty text.
    engine::Sprite* stroke() const { return stroke_; }
    // Makes the outline again now.
    void setRenderTexture(engine::Renderer& renderer);

    void visit(engine::Renderer& renderer, const engine::Transform& parent, std::uint8_t opacity,
               engine::Color color) override;

private:
    engine::Ref<engine::Sprite> stroke_;
    // What the outline was made for.
    std::string strokeText_;
    engine::Size strokeSize_;
    engine::Font* strokeFont_ = nullptr;
    bool strokeDue_ = true;
};

// A red label drawn by the shader of kVertexFile and kFragmentFile. Without them it is a plain red label, and the
// log says which file is missing.
class CostomFilterFontTTF : public engine::Label {
public:
    static constexpr const char* kVertexFile = "Shaders/FONT2.vsh";
    static constexpr const char* kFragmentFile = "Shaders/FONT2.fsh";

    explicit CostomFilterFontTTF(engine::Font* font) : Label(font) {}
    static CostomFilterFontTTF* create(std::string_view text, std::string_view font, float size);
};

namespace NodeUtility {
// A sprite of the label's outline, `width` points round its text in `color`, placed so that it lies under the
// label as a sibling in the label's parent. The label is left as it was. Null without text or a renderer (the
// director's, unless one is given).
engine::Sprite* createStroke(engine::Label* label, float width, engine::Color color,
                             engine::Renderer* renderer = nullptr);
}  // namespace NodeUtility
