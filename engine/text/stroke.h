// An outline of a label's text drawn once into a picture: the text stamped round a circle, to sit behind the label.
#pragma once

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/text/label.h"

namespace engine {

// The label's glyphs stamped kStrokeStamps times round a circle of `width` points, in `color`, added together. The
// picture is the label's content size plus `width` on each side: placed with its lower left at (-width, -width) in
// the label's space it lies under the text. The label is left as it was. Null without text, or when the card
// cannot make the picture.
inline constexpr int kStrokeStamps = 24;
Ref<RenderTexture> renderStroke(Label& label, Renderer& renderer, float width, Color color, float pixelsPerPoint = 2);

}  // namespace engine
