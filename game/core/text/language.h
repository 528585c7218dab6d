// Localised texts by id or key from the game database, with their placeholders filled on the host.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/object.h"
#include "game/core/storage/plist.h"

using LanguageID = int;

class Language {
public:
    // The data model answers texts from the database and caches them; until it is installed every text is empty.
    struct Source {
        std::function<std::string(LanguageID)> byId;
        std::function<std::string(const std::string&)> byKey;
    };
    static void setSource(Source source);

    static std::string GetText(LanguageID id);
    static std::string GetText(const char* key);
    // `format` holds one "%s" or "%d" per argument, in order: texts as const char*, integers as int.
    template <class... Args>
    static std::string GetText(LanguageID id, const char* format, Args... args) {
        return GetMatchText(GetText(id), format, {Argument(args)...});
    }
    template <class... Args>
    static std::string GetText(const char* key, const char* format, Args... args) {
        return GetMatchText(GetText(key), format, {Argument(args)...});
    }

    using Argument = std::variant<const char*, int>;
    static std::string GetMatchText(std::string text, std::string_view format, const std::vector<Argument>& args);
    // Gives every placeholder of the text the letter of its partner in the format; 0 when the format runs out.
    static int ModifyMatchSymbol(std::string& text, std::string_view format);
    // "$" and a digit become "%s".
    static std::string TransitionFormat(std::string text);
};

// The few texts needed before the database is open, from "language.plist".
class LanguageConfig : public engine::Object {
public:
    static LanguageConfig* sharedConfig();
    std::string getPath(const std::string& key) const;
    // The text used as a format in the safe way: only "%s" and "%d" take the arguments.
    std::string getPathWithFormat(const std::string& key, const std::vector<std::string>& arguments) const;
    bool init();

private:
    Plist::Dictionary dictionary_;
    std::string path_;
};
