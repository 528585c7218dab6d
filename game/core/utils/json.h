// Reading JSON that comes from outside the game: the replies of the login gateway and of the payment servers.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace Utils {

// The JSON object that `text` holds, and nothing for anything else: text that is no JSON, a value that is no object,
// and damage that makes the reader give up (nesting deeper than it goes, say), since a reply from outside may be
// anything.
std::optional<Json::Value> parseJsonObject(std::string_view text);

// A value of an object: a missing key, or one of another type, reads as 0 or as the empty text; so does a key of
// something that is no object. A whole number past the 64-bit signed range, or a fraction, is of another type.
long long jsonNumber(const Json::Value& object, const char* key);
std::string jsonText(const Json::Value& object, const char* key);

}  // namespace Utils
