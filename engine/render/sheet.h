// Reading sprite sheets: an XML property list that names the frames packed into one picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// `frames` maps each frame name to a dict with `frame` "{{x,y},{w,h}}" (pixels from the top left; w and h are the
// picture's own, so a rotated frame covers h by w pixels of the sheet), `offset` "{x,y}", `rotated` and `sourceSize`
// "{w,h}". `metadata` has `textureFileName`, `size` and `scale`, the sheet's pixels per point (1 when absent).
struct SheetDescription {
    struct Frame {
        std::string name;
        Rect rect;  // the region of the sheet, already turned for rotated frames
        bool rotated = false;
        Vec2 offset;
        Size sourceSize;
    };

    std::string textureFile;  // relative to the folder of the plist
    Size size;
    float scale = 1;
    std::vector<Frame> frames;  // in the order of the file
};

// Nothing, with one log line naming `name`, when the text is no sheet.
std::optional<SheetDescription> parseSheet(std::string_view xml, std::string_view name);

// The picture that a sheet names, beside its plist; the plist's own name with ".png" when it names none.
std::string sheetPicture(std::string_view plist, const SheetDescription& sheet);

// "{1,2}" and "{{1,2},{3,4}}", as the sheets write points, sizes and rectangles. Nothing when malformed.
std::optional<Vec2> parsePoint(std::string_view text);
std::optional<Rect> parseRect(std::string_view text);

}  // namespace engine
