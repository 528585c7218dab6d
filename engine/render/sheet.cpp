#include "engine/render/sheet.h"

#include <tinyxml2.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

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

const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict, std::string_view key) {
    if (!dict) return nullptr;
    for (auto* child = dict->FirstChildElement("key"); child; child = child->NextSiblingElement("key")) {
        if (child->GetText() && key == child->GetText()) return child->NextSiblingElement();
    }
    return nullptr;
}

std::string_view textOf(const tinyxml2::XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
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
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        Log::error("damaged sheet \"{}\": {}", name, document.ErrorStr());
        return std::nullopt;
    }
    const auto* plist = document.FirstChildElement("plist");
    const auto* root = plist ? plist->FirstChildElement("dict") : nullptr;
    const auto* frames = dictValue(root, "frames");
    const auto* metadata = dictValue(root, "metadata");
    if (!frames || std::string_view(frames->Name()) != "dict") {
        Log::error("damaged sheet \"{}\": it has no frames", name);
        return std::nullopt;
    }

    SheetDescription sheet;
    sheet.textureFile = textOf(dictValue(metadata, "textureFileName"));
    if (auto size = parsePoint(textOf(dictValue(metadata, "size")))) sheet.size = Size(size->x, size->y);
    if (const auto* scale = dictValue(metadata, "scale")) {
        const float value = scale->FloatText(1);
        sheet.scale = value > 0 ? value : 1;
    }
    for (auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const auto* entry = key->NextSiblingElement();
        auto rect = parseRect(textOf(dictValue(entry, "frame")));
        if (!rect) {
            Log::error("damaged sheet \"{}\": frame \"{}\" has no rectangle", name, textOf(key));
            return std::nullopt;
        }
        SheetDescription::Frame frame;
        frame.name = textOf(key);
        const auto* rotated = dictValue(entry, "rotated");
        frame.rotated = rotated && std::string_view(rotated->Name()) == "true";
        frame.rect = *rect;
        if (frame.rotated) std::swap(frame.rect.size.width, frame.rect.size.height);
        frame.offset = parsePoint(textOf(dictValue(entry, "offset"))).value_or(Vec2());
        const auto source = parsePoint(textOf(dictValue(entry, "sourceSize")));
        frame.sourceSize = source ? Size(source->x, source->y) : rect->size;
        sheet.frames.push_back(std::move(frame));
    }
    return sheet;
}

}  // namespace engine
