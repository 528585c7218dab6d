/*
 * Turns a text id or key into a display string. Raw texts come from the callbacks of one shared
 * Source. A text with arguments then passes through a fixed chain: "$1" marks become "%s", their
 * letters are matched to the caller's format, the arguments become strings, plural forms are
 * chosen, and the host fills the placeholders. LanguageConfig stands apart from that chain and
 * answers from a plist dictionary.
 */
#include "game/core/text/language.h"

#include <cctype>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/paths.h"
#include "game/core/utils/strings.h"

namespace {

// A function-local static is built on the first call, so code that runs during static
// initialisation can already use it.
Language::Source& source() {
    static Language::Source installed;
    return installed;
}

bool isPlaceholder(const std::string& text, std::size_t at) {
    return text[at] == '%' && at + 1 < text.size() &&
           (text[at + 1] == 'd' || text[at + 1] == 'f' || text[at + 1] == 's');
}

// "{one|more}" in a text takes its first form when the last number the filled text shows before it is 1, else its
// second: "$1 {day|days} ago" reads "1 day ago" and "3 days ago". The forms are chosen in the text before it is
// filled, reading `texts` in the places of its "%s", so that a filled-in value is never taken for a choice.
std::string choosePlurals(std::string text, const std::vector<std::string>& texts) {
    std::string shown;  // what the filled text holds up to `at`
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "%s") == 0) {
            // A value missing from the list adds nothing to `shown`; the "%s" itself stays in the
            // text for the later fill.
            if (next < texts.size()) shown += texts[next++];
            at += 2;
            continue;
        }
        const std::size_t bar = text.find('|', at), close = text.find('}', at);
        // A brace is plain text unless a bar and then a closing brace follow it with no other
        // brace opening in between. In "{a{b|c}" the first brace is copied and "{b|c}" is the
        // choice.
        if (text[at] != '{' || bar == std::string::npos || close == std::string::npos || bar > close ||
            text.find('{', at + 1) < close) {
            shown += text[at++];
            continue;
        }
        // Scans back over what is shown so far for its last run of digits, from `start` up to
        // `end`. Without a digit both reach 0, the run is empty and the second form is taken.
        std::size_t end = shown.size();
        while (end > 0 && !std::isdigit(static_cast<unsigned char>(shown[end - 1]))) --end;
        std::size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(shown[start - 1]))) --start;
        // Only a lone 1 is singular: "11" fails on its length, "0.1" and "-1" on the character
        // before the digit.
        const bool one = end - start == 1 && shown[start] == '1' &&
                         (start == 0 || (shown[start - 1] != '-' && shown[start - 1] != '.' && shown[start - 1] != ','));
        const std::string form = one ? text.substr(at + 1, bar - at - 1) : text.substr(bar + 1, close - bar - 1);
        text.replace(at, close - at + 1, form);
        shown += form;
        at += form.size();
    }
    return text;
}

}  // namespace

void Language::setSource(Source installed) {
    source() = std::move(installed);
}

// One digit is consumed per mark, and its value is dropped: the arguments fill the marks in order
// of appearance.
std::string Language::TransitionFormat(std::string text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '$' && std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
            text.replace(at, 2, "%s");
            ++at;
        }
    }
    return text;
}

std::string Language::GetText(LanguageID id) {
    return TransitionFormat(source().byId ? source().byId(id) : std::string());
}

std::string Language::GetText(const char* key) {
    return TransitionFormat(source().byKey && key ? source().byKey(key) : std::string());
}

// Only the letter after "%" changes, so the text keeps its length: "%s: %s" with the format "%s%d"
// becomes "%s: %d". Format entries left over are ignored.
int Language::ModifyMatchSymbol(std::string& text, std::string_view format) {
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isPlaceholder(text, at)) continue;
        next = format.find('%', next);
        if (next == std::string_view::npos || next + 1 >= format.size()) return 0;
        text[at + 1] = format[next + 1];
        next += 2;
        ++at;
    }
    return 1;
}

std::string Language::GetMatchText(std::string text, std::string_view format, const std::vector<Argument>& args) {
    if (!ModifyMatchSymbol(text, format)) return "no match!";
    std::vector<std::string> texts;
    std::size_t next = 0;
    std::vector<std::string> pieces;
    Utils::split(format, "%", pieces);
    // Splitting at "%" leaves the bare letters, "s" and "d" for "%s%d". Any other piece is passed
    // over and consumes no argument.
    for (const std::string& piece : pieces) {
        if (piece != "s" && piece != "d") continue;
        if (next >= args.size()) break;
        const Argument& arg = args[next++];
        // A null or empty text adds no entry, nor does an integer of -1, so the values after it
        // move up one placeholder.
        if (piece == "s") {
            const char* const* value = std::get_if<const char*>(&arg);
            if (value && *value && **value) texts.emplace_back(*value);
        } else if (const int* value = std::get_if<int>(&arg); value && *value != -1) {
            texts.push_back(std::to_string(*value));
        }
    }
    // Every value is a string by now, and choosePlurals recognises only "%s", so this has to come
    // before it.
    Utils::replace_all(text, "%d", "%s");
    return UtilJNI::getVsnprintf(choosePlurals(std::move(text), texts), texts);
}

LanguageConfig* LanguageConfig::sharedConfig() {
    static engine::Ref<LanguageConfig> config = engine::makeRef<LanguageConfig>();
    return config;
}

bool LanguageConfig::init() {
    const std::string folder = Utils::getWritablePath();
    path_ = folder.empty() ? "" : folder + "language.plist";
    // A copy in the writable folder wins over the packaged one, and the two are not merged. With
    // neither, the dictionary stays empty and lookups give an empty text.
    if (auto saved = Plist::readFile(path_)) {
        dictionary_ = std::move(*saved);
    } else if (auto packaged = Plist::readPackaged("language.plist")) {
        dictionary_ = std::move(*packaged);
    }
    return true;
}

std::string LanguageConfig::getPath(const std::string& key) const {
    auto found = dictionary_.find(key);
    if (found != dictionary_.end()) return found->second;
    engine::Log::info("resource get empty : {}", key);
    return "";
}

std::string LanguageConfig::getPathWithFormat(const std::string& key, const std::vector<std::string>& arguments) const {
    std::string text = Utils::fillPlaceholders(getPath(key), arguments);
    if (text.size() > 16383) text.resize(16383);
    return text;
}
