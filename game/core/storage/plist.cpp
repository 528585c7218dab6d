/*
 * Converts between the engine's property list values and a flat map of texts. Both readers check
 * that the file is there before parsing it and pass the result through flatten; writing wraps each
 * text in a value and saves them as one dictionary.
 */
#include "game/core/storage/plist.h"

#include <filesystem>

#include "engine/assets/files.h"
#include "engine/assets/plist.h"

namespace Plist {

namespace {

// A failed parse and a root that is not a dictionary both give nothing, which callers can tell
// from an empty dictionary.
std::optional<Dictionary> flatten(const std::optional<engine::Plist::Value>& root) {
    if (!root) return std::nullopt;
    const engine::Plist::Dict* dict = root->get<engine::Plist::Dict>();
    if (!dict) return std::nullopt;
    Dictionary texts;
    for (const auto& [key, value] : *dict) texts[key] = value.asString();
    return texts;
}

}  // namespace

std::optional<Dictionary> readFile(const std::string& path) {
    // With the error_code overload a failed status query does not throw; a folder at this path
    // counts as no file.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return flatten(engine::Plist::read(path));
}

std::optional<Dictionary> readPackaged(const std::string& name) {
    if (!engine::Files::exists(name)) return std::nullopt;
    return flatten(engine::Plist::read(name));
}

bool writeFile(const std::string& path, const Dictionary& dictionary) {
    engine::Plist::Dict dict;
    for (const auto& [key, value] : dictionary) dict.emplace_back(key, engine::Plist::Value(value));
    return engine::Plist::save(engine::Plist::Value(std::move(dict)), path);
}

}  // namespace Plist
