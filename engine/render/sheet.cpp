/*
 * Turns a sprite sheet's property list into a SheetDescription and works out which picture belongs
 * to it. parseSheet drives the work: it checks that there are frames, reads the metadata, then
 * sends each geometry string through parsePoint or parseRect, which both rest on numbers.
 * Malformed text ends as nullopt there; for a frame's rectangle that fails the whole sheet, while
 * offset, sizes and scale fall back to defaults.
 */
#include "engine/render/sheet.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/plist.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// The numbers of a brace expression, in order, whatever the nesting.
std::vector<float> numbers(std::string_view text) {
    std::vector<float> found;
    std::string token;
    auto finish = [&] {
        if (token.empty()) return;
        char* end = nullptr;
        found.push_back(std::strtof(token.c_str(), &end));
        // A token that strtof does not read to its end, such as "12px", wipes the list and leaves
        // a NaN. Later tokens still append, so "12px,5" gives NaN and 5: the count fits a point
        // and only the caller's NaN test refuses it.
        if (end != token.c_str() + token.size()) found.clear(), found.push_back(NAN);
        token.clear();
    };
    for (char c : text) {
        if (c == '{' || c == '}' || c == ',' || c == ' ') {
            finish();
        } else {
            token += c;
        }
    }
    finish();
    return found;
}

}  // namespace

std::string sheetPicture(std::string_view plist, const SheetDescription& sheet) {
    if (sheet.textureFile.empty()) return std::filesystem::path(plist).replace_extension(".png").string();
    return (std::filesystem::path(plist).parent_path() / sheet.textureFile).string();
}

std::optional<Vec2> parsePoint(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() != 2 || std::isnan(values[0]) || std::isnan(values[1])) return std::nullopt;
    return Vec2(values[0], values[1]);
}

std::optional<Rect> parseRect(std::string_view text) {
    const auto values = numbers(text);
    if (values.size() != 4 || std::any_of(values.begin(), values.end(), [](float v) { return std::isnan(v); })) {
        return std::nullopt;
    }
    return Rect(values[0], values[1], values[2], values[3]);
}

std::optional<SheetDescription> parseSheet(std::string_view xml, std::string_view name) {
    const auto root = Plist::parse(xml, name);
    if (!root) return std::nullopt;
    const Plist::Value* frames = root->find("frames");
    if (!frames || !frames->get<Plist::Dict>()) {
        Log::error("damaged sheet \"{}\": it has no frames", name);
        return std::nullopt;
    }

    SheetDescription sheet;
    const Plist::Value& metadata = (*root)["metadata"];
    sheet.textureFile = metadata["textureFileName"].asString();
    if (auto size = parsePoint(metadata["size"].asString())) sheet.size = Size(size->x, size->y);
    const double scale = metadata["scale"].asDouble(1);
    // Zero, negative and NaN densities become 1, since frame sizes are later divided by it.
    sheet.scale = scale > 0 ? static_cast<float>(scale) : 1;
    for (const auto& [frameName, entry] : *frames->get<Plist::Dict>()) {
        auto rect = parseRect(entry["frame"].asString());
        if (!rect) {
            Log::error("damaged sheet \"{}\": frame \"{}\" has no rectangle", name, frameName);
            return std::nullopt;
        }
        SheetDescription::Frame frame;
        frame.name = frameName;
        frame.rotated = entry["rotated"].asBool();
        frame.rect = *rect;
        // A picture of 30 by 50, when rotated, covers 50 by 30 on the sheet. Only this copy is
        // swapped; `rect` keeps the upright size that sourceSize falls back to below.
        if (frame.rotated) std::swap(frame.rect.size.width, frame.rect.size.height);
        frame.offset = parsePoint(entry["offset"].asString()).value_or(Vec2());
        const auto source = parsePoint(entry["sourceSize"].asString());
        frame.sourceSize = source ? Size(source->x, source->y) : rect->size;
        sheet.frames.push_back(std::move(frame));
    }
    return sheet;
}

}  // namespace engine
