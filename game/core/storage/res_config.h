// The small persistent store "res_config.plist" of resource versions, and the version numbers read from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "game/core/storage/plist.h"

class PlistHandler : public engine::Object {
public:
    static PlistHandler* sharedConfig();
    // Drops the store; the next sharedConfig reads the file again.
    static void deletePlistContent();

    // The writable copy when there is one, else the packaged one, else nothing.
    void initWithConfigPath(const std::string& name);
    // Empty, with a log line, when the key is missing.
    std::string getPath(const std::string& key) const;
    // The stored text used as a format: only "%s" and "%d" take the arguments, in order; nothing else is interpreted.
    std::string getPathWithFormat(const std::string& key, const std::vector<std::string>& arguments) const;
    void setContent(const std::string& key, const std::string& value);
    // False when the file could not be written (true for a store that lives in memory only).
    bool saveDataToFile();
    // Sets the values and saves them; when the save fails, the store is read again from its file, so that it says
    // only what is saved, and false.
    bool store(const std::vector<std::pair<std::string, std::string>>& values);
    const std::string& savePath() const { return savePath_; }

private:
    Plist::Dictionary dictionary_;
    std::string savePath_;
};

// The typed reads of a dictionary of texts.
namespace DictUtility {
std::string stringForKey(const std::string& key, const Plist::Dictionary* dictionary, const std::string& fallback);
int intForKey(const std::string& key, const Plist::Dictionary* dictionary, int fallback);
float floatForKey(const std::string& key, const Plist::Dictionary* dictionary, float fallback);
bool boolForKey(const std::string& key, const Plist::Dictionary* dictionary, bool fallback);
// Two numbers in braces, "{w, h}"; zero when missing or unreadable.
engine::Size sizeForKey(const std::string& key, const Plist::Dictionary* dictionary);
engine::Vec2 pointForKey(const std::string& key, const Plist::Dictionary* dictionary);
}  // namespace DictUtility

namespace Utils {

std::string getStageAssetsVersionCode();
std::string getCurrentAssetsVersionCode();
std::string getVersionForRes();
std::string getVersionForDown();
std::string getVersion();
int getHaveResourceMaxLevel();
void resetRawResourceRankLevel();
// `band` is two levels joined by "-".
void setHaveResourceMaxLevel(bool done, const std::string& band);

// Values of the last update reply, in memory only.
extern std::string m_strMD5, m_strDownloadPath, m_strWebResPath, m_strWebVersion, m_strUpdateSize;
extern int m_nWebResSize;
inline const std::string& getMD5() {
    return m_strMD5;
}
inline void setMD5(std::string value) {
    m_strMD5 = std::move(value);
}
inline const std::string& getDownloadPath() {
    return m_strDownloadPath;
}
inline void setDownloadPath(std::string value) {
    m_strDownloadPath = std::move(value);
}
inline const std::string& getWebResPath() {
    return m_strWebResPath;
}
inline void setWebResPath(std::string value) {
    m_strWebResPath = std::move(value);
}
const std::string& getWebVersion();
inline void setWebVersion(std::string value) {
    m_strWebVersion = std::move(value);
}
inline const std::string& getUpdateSize() {
    return m_strUpdateSize;
}
inline void setUpdateSize(std::string value) {
    m_strUpdateSize = std::move(value);
}
inline int getWebResSize() {
    return m_nWebResSize;
}
inline void setWebResSize(int value) {
    m_nWebResSize = value;
}

}  // namespace Utils
