/*
 * Parses text into a JSON object and reads single fields from it, turning failures into an empty
 * optional, 0 or an empty text.
 */
#include "game/core/utils/json.h"

#include <json/reader.h>

#include <memory>

namespace Utils {

std::optional<Json::Value> parseJsonObject(std::string_view text) {
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
            return std::nullopt;
        }
    } catch (const Json::Exception&) {
        // The reader throws, rather than failing, on input nested past its stack limit.
        return std::nullopt;
    }
    return root;
}

long long jsonNumber(const Json::Value& object, const char* key) {
    // JsonCpp throws when a text or a number is indexed by key, while an object answers a missing
    // key with a null value.
    if (!object.isObject()) return 0;
    const Json::Value& value = object[key];
    return value.isInt64() ? value.asInt64() : 0;
}

std::string jsonText(const Json::Value& object, const char* key) {
    if (!object.isObject()) return {};
    const Json::Value& value = object[key];
    // The type is tested first because asString would also turn a number into text.
    return value.isString() ? value.asString() : std::string();
}

}  // namespace Utils
