/*
 * Reads XML property lists into Value trees, writes trees back as text and gives typed access to
 * what they hold. read() fetches the text through Files, and parse() builds an XML document from
 * which Reader makes values by recursion; the first failure stops the whole parse. write() walks a
 * tree in the other direction, and save() puts the result on disk through Files::writeAtomic().
 * Access is lenient: conversions that do not work out give the caller's fallback, and operator[]
 * answers a miss with a shared empty value.
 */
#include "engine/assets/plist.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine::Plist {

namespace {

// One empty value serves for the misses, so operator[] can return a reference and a look-up such
// as root["a"]["b"] needs no check in between.
const Value& none() {
    static const Value value;
    return value;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole text has to be the number: "12px" and "" give nothing, and so does a value out of
// range. from_chars accepts no leading plus sign, so one is taken off first.
template <class Number>
std::optional<Number> number(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number result{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

// Nothing for a real that no 64-bit integer holds, NaN included.
std::optional<std::int64_t> wholePart(double real) {
    // The limits lie just inside the 64-bit range, which ends near 9.223e18, because converting a
    // double beyond it is undefined. The negated test also catches NaN, for which both comparisons
    // are false. The fraction is cut off: -2.9 gives -2.
    if (!(real > -9.2e18 && real < 9.2e18)) return std::nullopt;
    return static_cast<std::int64_t>(real);
}

constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    // Three bytes make 24 bits and thus four digits; a short last group is filled up with zero
    // bits. The single byte "M" (0x4d) gives 0x4d0000, whose first digits are 19 and 16, so the
    // text is "TQ==": count + 1 digits, then padding.
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<std::uint8_t>(bytes[at + i]) : 0);
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? base64Digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t group = 0;
    int bits = 0;
    bool padded = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const auto digit = base64Digits.find(c);
        // Once a "=" has been seen, a further digit is refused, while white space and more "=" are
        // passed over. Padding that is absent altogether is accepted.
        if (digit == std::string_view::npos || padded) return std::nullopt;
        // Bits gather here until a byte is full: for "TQ==" the digits 19 and 16 make 12 bits
        // holding 1232, and 1232 >> 4 is 77, or "M". The 4 bits left over are dropped. Bits that
        // shift out at the top have been used already.
        group = group << 6 | static_cast<std::uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(group >> bits & 0xff);
        }
    }
    return bytes;
}

std::optional<Date> parseDate(std::string_view text) {
    const std::string copy(trimmed(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    // %n records how much was consumed and is reached only when the closing Z matched; otherwise
    // `length` stays 0. Comparing it with the size refuses both a missing Z and text after it.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute, &second,
                    &length) != 6 ||
        length != static_cast<int>(copy.size()))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // date.ok() refuses days such as 30 February. Second 60 is let through, as in a leap second,
    // and runs over: 23:59:60 becomes midnight of the next day.
    if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

std::string formatDate(Date date) {
    // floor rather than truncation keeps the time of day from going negative before 1970: one
    // second before the epoch gives day -1 and 23:59:59.
    const auto days = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd(days);
    const std::chrono::hh_mm_ss time(date - days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// Reads one element into a value; on failure leaves the reason in `problem`.
class Reader {
public:
    // Set where the failure is found; the callers above only pass the empty result up, so the
    // innermost reason survives.
    std::string problem;

    std::optional<Value> element(const tinyxml2::XMLElement& node, int depth) {
        // Deeper nesting than any real file has is taken for damage, and keeps the stack bounded.
        if (depth > 256) return fail("nesting too deep");
        const std::string_view tag = node.Name();
        // GetText() is null for an element without text. An empty string or data element is thus a
        // valid empty value, while an empty integer, real or date is refused.
        const std::string_view text = node.GetText() ? node.GetText() : "";
        if (tag == "dict") return dict(node, depth);
        if (tag == "array") {
            Array array;
            for (auto* child = node.FirstChildElement(); child; child = child->NextSiblingElement()) {
                auto value = element(*child, depth + 1);
                if (!value) return std::nullopt;
                array.push_back(std::move(*value));
            }
            return Value(std::move(array));
        }
        if (tag == "string") return Value(std::string(text));
        if (tag == "integer") {
            if (auto value = number<std::int64_t>(text)) return Value(*value);
            return fail(fmt::format("bad integer \"{}\" on line {}", text, node.GetLineNum()));
        }
        if (tag == "real") {
            if (auto value = number<double>(text)) return Value(*value);
            return fail(fmt::format("bad real \"{}\" on line {}", text, node.GetLineNum()));
        }
        if (tag == "true" || tag == "false") return Value(tag == "true");
        if (tag == "data") {
            if (auto bytes = decodeBase64(text)) return Value(Data{std::move(*bytes)});
            return fail(fmt::format("bad data on line {}", node.GetLineNum()));
        }
        if (tag == "date") {
            if (auto date = parseDate(text)) return Value(*date);
            return fail(fmt::format("bad date \"{}\" on line {}", text, node.GetLineNum()));
        }
        return fail(fmt::format("unknown element <{}> on line {}", tag, node.GetLineNum()));
    }

private:
    std::nullopt_t fail(std::string reason) {
        problem = std::move(reason);
        return std::nullopt;
    }

    std::optional<Value> dict(const tinyxml2::XMLElement& node, int depth) {
        Value result{Dict{}};
        for (auto* key = node.FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::string_view(key->Name()) != "key")
                return fail(fmt::format("<{}> where a key belongs, on line {}", key->Name(), key->GetLineNum()));
            auto* item = key->NextSiblingElement();
            if (!item) return fail(fmt::format("key without a value on line {}", key->GetLineNum()));
            auto value = element(*item, depth + 1);
            if (!value) return std::nullopt;
            // A key that comes twice keeps its first place in the dict and takes the later value.
            result.set(key->GetText() ? key->GetText() : "", std::move(*value));
            // Steps onto the value, so that the loop's own step then lands on the next key.
            key = item;
        }
        return result;
    }
};

// Quotes stay as they are, since the text is put between tags and not into attributes.
void writeEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
}

void writeValue(std::string& out, const Value& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    out += indent;
    switch (value.kind()) {
        case Kind::None:
        case Kind::Dict:
            // None has size 0 and is written as an empty dict, since a plist has no element for
            // null; it reads back as a Dict. The check also keeps the get() below from being
            // dereferenced for None.
            if (value.size() == 0) {
                out += "<dict/>\n";
                break;
            }
            out += "<dict>\n";
            for (const auto& [key, item] : *value.get<Dict>()) {
                out += indent + "\t<key>";
                writeEscaped(out, key);
                out += "</key>\n";
                writeValue(out, item, depth + 1);
            }
            out += indent + "</dict>\n";
            break;
        case Kind::Array:
            if (value.size() == 0) {
                out += "<array/>\n";
                break;
            }
            out += "<array>\n";
            for (const auto& item : *value.get<Array>()) writeValue(out, item, depth + 1);
            out += indent + "</array>\n";
            break;
        case Kind::String:
            out += "<string>";
            writeEscaped(out, *value.get<std::string>());
            out += "</string>\n";
            break;
        case Kind::Integer: out += fmt::format("<integer>{}</integer>\n", *value.get<std::int64_t>()); break;
        // The shortest text that reads back as the same double.
        case Kind::Real: out += fmt::format("<real>{}</real>\n", *value.get<double>()); break;
        case Kind::Boolean: out += *value.get<bool>() ? "<true/>\n" : "<false/>\n"; break;
        case Kind::Data: out += "<data>" + encodeBase64(value.get<Data>()->bytes) + "</data>\n"; break;
        case Kind::Date: out += "<date>" + formatDate(*value.get<Date>()) + "</date>\n"; break;
    }
}

}  // namespace

std::string Value::asString(std::string_view fallback) const {
    switch (kind()) {
        case Kind::String: return *get<std::string>();
        case Kind::Integer: return std::to_string(*get<std::int64_t>());
        case Kind::Real: return fmt::format("{}", *get<double>());
        case Kind::Boolean: return *get<bool>() ? "true" : "false";
        default: return std::string(fallback);
    }
}

std::int64_t Value::asInt(std::int64_t fallback) const {
    switch (kind()) {
        case Kind::Integer: return *get<std::int64_t>();
        case Kind::Real: return wholePart(*get<double>()).value_or(fallback);
        case Kind::Boolean: return *get<bool>() ? 1 : 0;
        case Kind::String: {
            // Whole numbers are tried first so that large ones keep all their digits, which a
            // double would round. "2.75" fails there and becomes 2 by way of a double;
            // "9300000000000000000" fits neither way and gives the fallback.
            if (auto whole = number<std::int64_t>(*get<std::string>())) return *whole;
            if (auto real = number<double>(*get<std::string>())) return wholePart(*real).value_or(fallback);
            return fallback;
        }
        default: return fallback;
    }
}

double Value::asDouble(double fallback) const {
    switch (kind()) {
        case Kind::Integer: return static_cast<double>(*get<std::int64_t>());
        case Kind::Real: return *get<double>();
        case Kind::Boolean: return *get<bool>() ? 1 : 0;
        case Kind::String: return number<double>(*get<std::string>()).value_or(fallback);
        default: return fallback;
    }
}

bool Value::asBool(bool fallback) const {
    switch (kind()) {
        case Kind::Boolean: return *get<bool>();
        case Kind::Integer: return *get<std::int64_t>() != 0;
        case Kind::Real: return *get<double>() != 0;
        case Kind::String: {
            const auto text = trimmed(*get<std::string>());
            if (text == "true" || text == "yes") return true;
            if (text == "false" || text == "no") return false;
            // Only whole numbers count here, so "2.5" gives the fallback, as does "YES", because
            // the words are compared exactly.
            if (auto whole = number<std::int64_t>(text)) return *whole != 0;
            return fallback;
        }
        default: return fallback;
    }
}

const Value* Value::find(std::string_view key) const {
    const auto* dict = get<Dict>();
    if (!dict) return nullptr;
    for (const auto& [name, value] : *dict)
        if (name == key) return &value;
    return nullptr;
}

Value* Value::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

const Value& Value::operator[](std::string_view key) const {
    const auto* value = find(key);
    return value ? *value : none();
}

void Value::set(std::string_view key, Value value) {
    // None turns into a dict at its first set(), so a tree can be built up from empty values; a
    // value of another kind is left unchanged.
    if (isNone()) storage_ = Dict{};
    auto* dict = get<Dict>();
    if (!dict) return;
    if (auto* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    dict->emplace_back(std::string(key), std::move(value));
}

bool Value::erase(std::string_view key) {
    auto* dict = get<Dict>();
    if (!dict) return false;
    return std::erase_if(*dict, [&](const auto& entry) { return entry.first == key; }) > 0;
}

const Value& Value::operator[](std::size_t index) const {
    const auto* array = get<Array>();
    return array && index < array->size() ? (*array)[index] : none();
}

void Value::append(Value value) {
    // As in set(), None takes on the kind that is needed, here an array; a value of another kind
    // stays as it is.
    if (isNone()) storage_ = Array{};
    if (auto* array = get<Array>()) array->push_back(std::move(value));
}

// Counts entries, not bytes, so strings and data give 0 like None.
std::size_t Value::size() const {
    if (const auto* dict = get<Dict>()) return dict->size();
    if (const auto* array = get<Array>()) return array->size();
    return 0;
}

bool Value::operator==(const Value& other) const {
    return storage_ == other.storage_;
}

std::optional<Value> parse(std::string_view text, std::string_view source) {
    tinyxml2::XMLDocument document;
    const auto report = [&](std::string_view reason) {
        Log::error("damaged plist \"{}\": {}", source, reason);
        return std::nullopt;
    };
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return report(fmt::format("{} on line {}", document.ErrorName(), document.ErrorLineNum()));
    const auto* root = document.RootElement();
    if (!root) return report("no root element");
    // Files without the outer <plist> element are common enough to accept.
    if (std::string_view(root->Name()) == "plist") {
        root = root->FirstChildElement();
        if (!root) return report("empty <plist>");
        // A second root value is reported as damage, since only the first would be read.
        if (root->NextSiblingElement()) return report("more than one root value");
    }
    Reader reader;
    auto value = reader.element(*root, 0);
    if (!value) return report(reader.problem);
    return value;
}

std::optional<Value> read(std::string_view name) {
    // Files::read() has already logged a missing file, so nothing more is logged here.
    const auto text = Files::read(name);
    if (!text) return std::nullopt;
    return parse(*text, name);
}

std::string write(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

bool save(const Value& root, const std::filesystem::path& path) {
    // The text is complete before the file is touched, and a failure is logged by writeAtomic(),
    // so the caller needs only the result.
    return Files::writeAtomic(path, write(root));
}

}  // namespace engine::Plist
