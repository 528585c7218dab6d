/*
 * Connects the game with its Android host. Most functions call a named Java method through
 * HostCall, either on the activity class named in the config or on the fixed bridge class, and
 * queries pass a fallback value along. Others run hooks installed through hostHooks() or return
 * constants. Namespace-level strings keep the last storage path, package name and login name that
 * passed through here.
 */
#include "game/core/host/device.h"

#include "engine/base/log.h"
#include "game/core/build_settings.h"
#include "game/core/config/config_data.h"
#include "game/core/host/host_call.h"
#include "game/core/host/util_jni.h"

namespace Utils {

// The first two stay empty until their getters run and are overwritten on each call; the login
// name is empty until setLognName.
std::string m_strSDcardPath;
std::string m_strPackageName;
std::string g_sLoginName;

namespace {

using HostCall::callOr;
using HostCall::callVoid;

std::string activity() {
    return ConfigData::getInstance()->getGameAndroidActivityName();
}

std::string activityText(const char* method, const std::string& fallback) {
    return callOr<std::string>(fallback, activity(), method, "()Ljava/lang/String;");
}

std::string bridgeText(const char* method, const std::string& fallback) {
    return callOr<std::string>(fallback, UtilJNI::kBridgeClass, method, "()Ljava/lang/String;");
}

// "/data" becomes "/data/" and "/data/" stays as it is. An empty path stays empty, since adding a
// slash would turn it into the root directory.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

// Returned by reference so that hooks can be assigned in place. While a hook is unset, its wrapper
// does nothing or returns an empty string.
HostHooks& hostHooks() {
    static HostHooks hooks;
    return hooks;
}

void stopAnimation() {
    if (hostHooks().stopAnimation) hostHooks().stopAnimation();
}

void endDirector() {
    if (hostHooks().endDirector) hostHooks().endDirector();
}

std::string playerName() {
    return hostHooks().playerName ? hostHooks().playerName() : std::string();
}

std::string getScardPath() {
    m_strSDcardPath = withSlash(activityText("getSDpath", ""));
    return m_strSDcardPath;
}

std::string getApplicationPath() {
    return withSlash(activityText("getAppPath", ""));
}

std::string getPackageName() {
    m_strPackageName = activityText("getJNIPackageName", "");
    return m_strPackageName;
}

std::string getModelName() {
    return activityText("getModelName", "");
}

std::string getDeviceId() {
    return activityText("getIMEI", "");
}

std::string getDeviceinfo() {
    return activityText("getDeviceInfo", "no");
}

void shakeRegister() {
    callVoid(activity(), "onShakeRegister", "()V");
}

void shakeUnregister() {
    callVoid(activity(), "onShakeUnregister", "()V");
}

void notSDcardPrompt() {
    callVoid(activity(), "notSDcardPrompt", "()V");
}

void notNet() {
    callVoid(activity(), "notNet", "()V");
}

bool IsNetworkAvailable() {
    // The fallback is true here but false in networkIsWiff.
    const bool available = callOr<bool>(true, UtilJNI::kBridgeClass, "isNetworkAvailable", "()Z");
    if (!available) engine::Log::info("IsNetworkAvailable is false !");
    return available;
}

bool networkIsWiff() {
    return callOr<bool>(false, activity(), "networkIsWiff", "()Z");
}

std::string getNetWorkType() {
    return "1";
}

// A result of 0 can be the fallback or the host's own answer.
int getPlatformType() {
    return callOr<int>(0, UtilJNI::kBridgeClass, "getPlatformType", "()I");
}

int getPlaformID() {
    return callOr<int>(0, UtilJNI::kBridgeClass, "getPlaformId", "()I");
}

std::string getPlaformPackageName() {
    return bridgeText("getPackageName", ConfigData::kDefaultActivityClass);
}

std::string getChannelId() {
    return UtilJNI::getChannelId();
}

std::string getRechargeChannelId() {
    return UtilJNI::getRechargeChannelId();
}

std::string getChannelIdForRes() {
    return "11001";
}

std::string getChannelName() {
    return "channelname";
}

std::string getGameIPandPort() {
    // A non-empty host address wins; an empty one, whether fallback or real reply, selects the
    // build setting.
    std::string base = bridgeText("getGatewayBase", "");
    return base.empty() ? BuildSettings::kGatewayBase : base;
}

std::string getGameIPandPortRecharge() {
    std::string base = bridgeText("getRechargeGatewayBase", "");
    return base.empty() ? BuildSettings::kRechargeBase : base;
}

// The text is stored before the host is told, so getLognName returns it whatever becomes of the
// call.
void setLognName(long long number) {
    g_sLoginName = std::to_string(number);
    callVoid(UtilJNI::kBridgeClass, "setLoginName", "(Ljava/lang/String;)V", g_sLoginName);
}

std::string getLognName() {
    return g_sLoginName;
}

void setQZAccessToken(const std::string& token) {
    callVoid(UtilJNI::kBridgeClass, "setQZAccessToken", "(Ljava/lang/String;)V", token);
}

// Takes plain ints and bypasses activity(), whose std::string may allocate. Keep allocation out of
// here, because the heap may be locked or damaged when a signal arrives.
void notifyNativeCrash(int characterId, int level) {
    // The class path was stored at start-up: nothing is built in signal context.
    callVoid(ConfigData::activityPathForSignals(), "onNativeCrashed", "(II)V", characterId, level);
}

}  // namespace Utils
