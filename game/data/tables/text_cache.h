// The texts already read from the database: prompts by prompt id and localised texts by id or key. A reload of the
// static tables keeps them, so a text keeps its first value for the whole run.
#pragma once

#include <map>
#include <string>
#include <string_view>

// One prompt of "t_language".
struct CLanguageData {
    int id = 0;
    std::string text;
    int value = 0;
    int colour = 0;
};

// One localised text of "t_language_flash", found by id or by key.
struct CLanguageFlashData {
    int id = 0;
    std::string key;
    std::string text;
};

class TextCache {
public:
    const CLanguageData* getLanguageDataForCache(int id) const {
        auto found = prompts_.find(id);
        return found == prompts_.end() ? nullptr : &found->second;
    }
    const CLanguageData& addLanguageToCache(CLanguageData prompt) {
        return prompts_.insert_or_assign(prompt.id, std::move(prompt)).first->second;
    }

    const CLanguageFlashData* flash(int id) const {
        auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : &found->second;
    }
    const CLanguageFlashData* flash(std::string_view key) const {
        auto found = byKey_.find(key);
        return found == byKey_.end() ? nullptr : &found->second;
    }
    const CLanguageFlashData& addFlash(CLanguageFlashData text) {
        if (!text.key.empty()) {
            std::string key = text.key;
            return byKey_.insert_or_assign(std::move(key), std::move(text)).first->second;
        }
        return byId_.insert_or_assign(text.id, std::move(text)).first->second;
    }

    void clear() {
        prompts_.clear();
        byId_.clear();
        byKey_.clear();
    }

private:
    std::map<int, CLanguageData> prompts_;
    std::map<int, CLanguageFlashData> byId_;
    std::map<std::string, CLanguageFlashData, std::less<>> byKey_;
};
