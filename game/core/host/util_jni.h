// Every call of the platform bridge class, each in one function; a missing method is skipped or gives its default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace UtilJNI {

inline constexpr const char* kBridgeClass = "com/kvsl/platform/KVPlatform";

// Account and session.
void setGameInto();
// The host keeps the pair in protected storage, never as plain text.
void setUserMsg(const std::string& name, const std::string& password);
// name "*" password, or empty.
std::string getUserMsg();
// True when the host keeps an account that it can no longer read (its storage was damaged); false without one.
bool isUserMsgLost();
void ptLogin(int kind);
void gameLogout();
void gameOver();
void showLoginSuc();
bool getIsFirstLogin();
void setIsFirstLogin();
void setUserId(int a, int b, int c, const std::string& text);
void setUserMssage(int a, const std::string& b, int c, int d, const std::string& e);
void setUserMssage(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                   const std::string& e);
void RAVSdkSubmitData(int a, int b, const std::string& c, const std::string& d, const std::string& e, int f,
                      const std::string& g, const std::string& h, const std::string& i, const std::string& j);
void recycleSourceVanto();
std::string getInstanceMsg();
void setInstanceMsg(const std::string& text);

// Channel.
std::string getChannelId();
std::string getBaseChannelId();
std::string getRechargeChannelId();
std::string getChannelIdForRes();

// Payment.
void rechargeQVPlaform(int value, const std::string& orderId, const std::string& name, int index);
void rechargePlaform(int value, const std::string& orderId, const std::string& name);
void rechargePlaform(int value, const std::string& orderId, const std::string& name, const std::string& index);
void rechargePlatformVanTo(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                           const std::string& e, const std::string& f);
void RAVSdkRechargeHandle(int value, int gold, const std::string& orderId, const std::string& name,
                          const std::string& accountId, int grade, const std::string& playerName,
                          const std::string& serverId, const std::string& serverName, const std::string& vipGrade,
                          const std::string& index);
void setRechargeRecord(int a, const std::string& b, int c);
void rechargeOSPlaform();
void fillOrder();

// Analytics.
void onBegin(const std::string& text);
void onCompleted(const std::string& text);
void onFailed(const std::string& text, const std::string& reason);
void onPurchase(const std::string& text, int count, double price);
void onUse(const std::string& text, int count);
void onReward(int value, const std::string& text);
void setLevel(int level);
void getCheat(int kind);
void talkingData(int a, int b, int c, int d, const std::string& e, const std::string& f);
void setTalkingdataappkey(const std::string& key);
void setAppTalkingData(const std::string& text);
void setAppsFlyer(int a, int b, int c, const std::string& d, int e);
void setStatisticsPlayerGrade(int level);
void setStatisticsCreatePlayer();
void setStatisticsChoiceServerId(int id);

// Sharing, pages and adverts.
void shareMsg(const std::string& a, const std::string& b, const std::string& c);
void showConsultation();
void showNaver();
void showFloatingAdView();
void hideFloatingAdView();
void showStartAdView();
void showPauseAdView();

// Files, downloads and restart.
void download();
void createFolder(const std::string& path);
std::int64_t getScardSize();
void copySoAndRestartGame();
void restartGame();
void restart();

// Fills the format's "%s" with the texts, on the host. No texts: the format as it stands; no method: empty.
std::string getVsnprintf(const std::string& format, const std::vector<std::string>& texts);

}  // namespace UtilJNI
