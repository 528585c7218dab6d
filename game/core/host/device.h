// Device, channel and platform queries of the host's activity and bridge classes, and the few hooks they need.
#pragma once

#include <functional>
#include <string>

namespace Utils {

// What core cannot reach itself: the director (installed by the application) and the player's name (by the data
// model). Each does nothing, or answers empty, until installed.
struct HostHooks {
    std::function<void()> stopAnimation;
    std::function<void()> endDirector;
    std::function<std::string()> playerName;
};
HostHooks& hostHooks();
void stopAnimation();
void endDirector();
std::string playerName();

// Kept after the first answer.
extern std::string m_strSDcardPath;
extern std::string m_strPackageName;
extern std::string g_sLoginName;

// Storage root with a trailing "/"; empty when the host has none.
std::string getScardPath();
std::string getApplicationPath();
std::string getPackageName();
std::string getModelName();
std::string getDeviceId();
std::string getDeviceinfo();
void shakeRegister();
void shakeUnregister();
void notSDcardPrompt();
void notNet();
// True also when the host cannot tell.
bool IsNetworkAvailable();
bool networkIsWiff();
std::string getNetWorkType();

int getPlatformType();
int getPlaformID();
// The activity class path, or the built-in one.
std::string getPlaformPackageName();
std::string getChannelId();
std::string getRechargeChannelId();
std::string getChannelIdForRes();
std::string getChannelName();
// The gateway bases of this build; a host may name another login gateway ("getGatewayBase").
std::string getGameIPandPort();
std::string getGameIPandPortRecharge();

void setLognName(long long number);
std::string getLognName();
void setQZAccessToken(const std::string& token);

// The crash notice ("onNativeCrashed" of the activity); runs in signal context.
void notifyNativeCrash(int characterId, int level);

}  // namespace Utils
