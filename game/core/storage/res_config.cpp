/*
 * Keeps one lazily made PlistHandler, loaded from the saved file or else from the package, and
 * answers version and level questions from it. Changes made with setContent stay in memory until
 * saveDataToFile runs. The version getters treat the built-in number as a floor, and the level
 * functions update the store together with the StaticVariable marks. The values of the last update
 * reply are plain globals outside the store, and the DictUtility reads work on whatever dictionary
 * they are given.
 */
#include "game/core/storage/res_config.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "game/core/storage/paths.h"
#include "game/core/switches/static_variable.h"
#include "game/core/utils/strings.h"

namespace {

constexpr const char* kFileName = "res_config.plist";
constexpr const char* kStageVersion = "10001";

engine::Ref<PlistHandler>& instance() {
    // A function-local static is built on the first call, so the store does not depend on the
    // order in which globals are initialised. Returning a reference lets sharedConfig fill it and
    // deletePlistContent empty it.
    static engine::Ref<PlistHandler> store;
    return store;
}

// Text that does not start with a number gives 0. A missing key reads as empty text, so it too
// compares lower than the built-in version.
long number(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

// The stored version, raised to the built-in one (and saved) when it is lower.
std::string raisedVersion(const char* key) {
    PlistHandler* store = PlistHandler::sharedConfig();
    std::string version = store->getPath(key);
    // Compared as numbers, because as text "9999" would sort above "10001". A stored "9999" is
    // replaced by "10001" and saved; a stored "10002" is returned as it is and nothing is written.
    if (number(version) < number(kStageVersion)) {
        version = kStageVersion;
        store->setContent(key, version);
        store->saveDataToFile();
    }
    return version;
}

// True when the file is missing or ends with the closing tag of a property list.
bool endsWhole(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    const std::string text = engine::Files::readAt(path).value_or("");
    // Blanks and line ends after the closing tag are allowed. A file that is empty or holds only
    // blanks finds no character here and counts as cut short.
    const auto last = text.find_last_not_of(" \t\r\n");
    return last != std::string::npos && std::string_view(text).substr(0, last + 1).ends_with("</plist>");
}

}  // namespace

// The static reference owns the store. The returned pointer is for immediate use: after
// deletePlistContent it may dangle unless the caller holds a reference of its own.
PlistHandler* PlistHandler::sharedConfig() {
    if (!instance()) {
        instance() = engine::makeRef<PlistHandler>();
        instance()->initWithConfigPath(kFileName);
    }
    return instance();
}

void PlistHandler::deletePlistContent() {
    instance() = nullptr;
}

void PlistHandler::initWithConfigPath(const std::string& name) {
    // Cleared first because store also calls this after a failed save: unsaved values must go even
    // when neither file can be read.
    dictionary_.clear();
    // Without a writable folder the store lives in memory only: it is never saved into the working folder.
    const std::string folder = Utils::getWritablePath();
    // An empty savePath_ marks the memory-only store: Plist::readFile finds nothing for it, and
    // saveDataToFile reports success without writing.
    savePath_ = folder.empty() ? "" : folder + name;
    // A saved store cut short by a write that never finished is no store: the packaged one stands in for it.
    if (!savePath_.empty() && !endsWhole(savePath_)) {
        engine::Log::warn("res_config: {} is cut short and is read from the package instead", savePath_);
        std::error_code ignored;
        // With the damaged file gone, the read below finds nothing and falls through to the
        // packaged copy.
        std::filesystem::remove(savePath_, ignored);
    }
    if (auto saved = Plist::readFile(savePath_)) {
        dictionary_ = std::move(*saved);
    } else if (auto packaged = Plist::readPackaged(name)) {
        // The packaged values are only loaded here; a writable copy first appears with the next
        // successful save.
        dictionary_ = std::move(*packaged);
    }
}

std::string PlistHandler::getPath(const std::string& key) const {
    auto found = dictionary_.find(key);
    // A key stored with empty text also returns "", but without the log line, so the result alone
    // does not tell the two cases apart.
    if (found != dictionary_.end()) return found->second;
    engine::Log::info("resource get empty : {}", key);
    return "";
}

std::string PlistHandler::getPathWithFormat(const std::string& key, const std::vector<std::string>& arguments) const {
    std::string text = Utils::fillPlaceholders(getPath(key), arguments);
    if (text.size() > 16383) text.resize(16383);
    return text;
}

void PlistHandler::setContent(const std::string& key, const std::string& value) {
    dictionary_[key] = value;
}

bool PlistHandler::saveDataToFile() {
    return savePath_.empty() || Plist::writeFile(savePath_, dictionary_);
}

bool PlistHandler::store(const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) setContent(key, value);
    if (saveDataToFile()) return true;
    // The reload drops every unsaved change, including those of earlier setContent calls and not
    // just the values passed here.
    initWithConfigPath(kFileName);
    return false;
}

namespace DictUtility {

namespace {

// The result points into the dictionary itself, so it is good only while that entry exists. A null
// dictionary is treated like a missing key.
const std::string* find(const std::string& key, const Plist::Dictionary* dictionary) {
    if (!dictionary) return nullptr;
    auto found = dictionary->find(key);
    return found == dictionary->end() ? nullptr : &found->second;
}

}  // namespace

std::string stringForKey(const std::string& key, const Plist::Dictionary* dictionary, const std::string& fallback) {
    const std::string* value = find(key, dictionary);
    return value ? *value : fallback;
}

int intForKey(const std::string& key, const Plist::Dictionary* dictionary, int fallback) {
    const std::string* value = find(key, dictionary);
    // The fallback covers a missing key only: text that is present but not a number gives 0.
    // floatForKey behaves the same way.
    return value ? std::atoi(value->c_str()) : fallback;
}

float floatForKey(const std::string& key, const Plist::Dictionary* dictionary, float fallback) {
    const std::string* value = find(key, dictionary);
    return value ? std::strtof(value->c_str(), nullptr) : fallback;
}

bool boolForKey(const std::string& key, const Plist::Dictionary* dictionary, bool fallback) {
    const std::string* value = find(key, dictionary);
    // Only the exact text "true" counts. A stored "1" or "True" reads as false, even when the
    // fallback is true.
    return value ? *value == "true" : fallback;
}

namespace {

std::pair<float, float> pairOf(const std::string* text) {
    float a = 0, b = 0;
    // A blank in the format matches any run of white space or none, so "{10,20}" and "{ 10 , 20 }"
    // both give 10 and 20. "{10}" fills only one number, and the result is then zero for both.
    // sscanf counts the numbers it read, so a missing closing brace goes unnoticed.
    if (text && std::sscanf(text->c_str(), " { %f , %f }", &a, &b) == 2) return {a, b};
    return {0, 0};
}

}  // namespace

engine::Size sizeForKey(const std::string& key, const Plist::Dictionary* dictionary) {
    const auto [w, h] = pairOf(find(key, dictionary));
    return {w, h};
}

engine::Vec2 pointForKey(const std::string& key, const Plist::Dictionary* dictionary) {
    const auto [x, y] = pairOf(find(key, dictionary));
    return {x, y};
}

}  // namespace DictUtility

namespace Utils {

std::string m_strMD5, m_strDownloadPath, m_strWebResPath, m_strWebVersion, m_strUpdateSize;
int m_nWebResSize = 0;

const std::string& getWebVersion() {
    engine::Log::info("{}  ====getWebVersion", m_strWebVersion);
    return m_strWebVersion;
}

std::string getStageAssetsVersionCode() {
    return kStageVersion;
}

std::string getCurrentAssetsVersionCode() {
    std::string stored = PlistHandler::sharedConfig()->getPath("current_assets_version_code");
    // The same floor as raisedVersion, but the store is neither changed nor saved.
    return number(stored) >= number(kStageVersion) ? stored : kStageVersion;
}

std::string getVersionForRes() {
    engine::Log::info("1 getVersionForRes {}", PlistHandler::sharedConfig()->getPath("current_assets_version_code"));
    // This may write the file, so the log lines around it show the stored value before and after
    // the raise.
    std::string version = raisedVersion("current_assets_version_code");
    engine::Log::info("2 getVersionForRes {}", version);
    return version;
}

std::string getVersionForDown() {
    // The version from the update reply wins. Without one, the stored version is used, and asking
    // for it can raise and save it.
    std::string version = m_strWebVersion.empty() ? getVersionForRes() : m_strWebVersion;
    engine::Log::info("{}  ====getVersionForDown", version);
    return version;
}

std::string getVersion() {
    return raisedVersion("last_version");
}

int getHaveResourceMaxLevel() {
    // A missing or empty entry gives 0.
    return static_cast<int>(number(PlistHandler::sharedConfig()->getPath("activity_update_levelrank")));
}

void resetRawResourceRankLevel() {
    PlistHandler* store = PlistHandler::sharedConfig();
    store->setContent("activity_update_levelrank", "20");
    store->setContent("activity_update_completemark", "");
    store->saveDataToFile();
    // The live value follows the store, so both say 20 without a reload.
    StaticVariable::s_nActivityUpdateLevelRank = 20;
}

void setHaveResourceMaxLevel(bool done, const std::string& band) {
    PlistHandler* store = PlistHandler::sharedConfig();
    // An unfinished update with a temporary mark keeps its progress: the temporary mark and level
    // go to the store and to the live values, and the band is ignored.
    if (!done && StaticVariable::s_nTempActivityUpdateCompleteMark != 0) {
        store->setContent("activity_update_completemark",
                          std::to_string(StaticVariable::s_nTempActivityUpdateCompleteMark));
        store->setContent("activity_update_levelrank", std::to_string(StaticVariable::s_nTempActivityUpdateLevelRank));
        store->saveDataToFile();
        StaticVariable::s_nActivityUpdateCompleteMark = StaticVariable::s_nTempActivityUpdateCompleteMark;
        StaticVariable::s_nActivityUpdateLevelRank = StaticVariable::s_nTempActivityUpdateLevelRank;
        return;
    }
    // Only the part after the dash is recorded. With done set, "61-80" stores "80" and sets the
    // live level to 80; without done and with no temporary mark, the fixed band stores "60".
    const std::string effective = done ? band : "21-60";
    const std::size_t dash = effective.find('-');
    // A band without a dash leaves both the store and the live values unchanged.
    if (dash == std::string::npos) return;
    const std::string upper = effective.substr(dash + 1);
    store->setContent("activity_update_levelrank", upper);
    store->setContent("activity_update_completemark", "1");
    store->saveDataToFile();
    StaticVariable::s_nActivityUpdateLevelRank = static_cast<int>(number(upper));
    StaticVariable::s_nTempActivityUpdateCompleteMark = 1;
}

}  // namespace Utils
