/*
 * Wraps the host's static bridge methods in typed functions that hold no state. Calls without an
 * answer go through bridge, which ignores whether the method exists; questions go through callOr
 * or bridgeText with a default for a missing method. Each function pairs its arguments with a JNI
 * signature, and that pairing is what has to stay right when either side changes. A few functions
 * do more than forward: they stop the animation, pick texts, write the log or end the director.
 */
#include "game/core/host/util_jni.h"

#include "engine/base/log.h"
#include "game/core/config/config_data.h"
#include "game/core/host/device.h"
#include "game/core/host/host_call.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"

namespace UtilJNI {

namespace {

using HostCall::callOr;
using HostCall::callVoid;
using std::string;

constexpr const char* S = "Ljava/lang/String;";

template <class... Args>
void bridge(const char* method, const string& signature, Args... args) {
    // The result is dropped, so callers of bridge cannot tell a missing method from one that ran.
    // The arguments must agree with the signature in number, order and type; nothing here compares
    // them.
    callVoid(kBridgeClass, method, signature, std::move(args)...);
}

// Serves only methods that take nothing and return a string; the fallback stands in when the
// method is missing.
string bridgeText(const char* method, const string& fallback) {
    return callOr<string>(fallback, kBridgeClass, method, "()Ljava/lang/String;");
}

// Builds the signature of a void method from its parameter codes: sig({"I", S, "I"}) gives
// "(ILjava/lang/String;I)V". Methods that return something need their signature written out.
string sig(std::initializer_list<std::string_view> parts) {
    string text = "(";
    for (std::string_view part : parts) text += part;
    return text + ")V";
}

}  // namespace

void setGameInto() {
    bridge("setGameInto", "()V");
}

void setUserMsg(const string& name, const string& password) {
    bridge("setUserMsg", sig({S, S}), name, password);
}

string getUserMsg() {
    return bridgeText("getUserMsg", "");
}

bool isUserMsgLost() {
    return callOr<bool>(false, kBridgeClass, "isUserMsgLost", "()Z");
}

void ptLogin(int kind) {
    // Kinds 1, 2, 4 and above stop the animation before the host is called; kind 3, zero and
    // negative kinds leave it running.
    if (kind > 0 && kind != 3) Utils::stopAnimation();
    bridge("ptLogin", "(I)V", kind);
}

void gameLogout() {
    bridge("letUserLogout", "()V");
}

void gameOver() {
    bridge("gameOver", "()V");
}

void showLoginSuc() {
    bridge("showLoginSuc", "()V");
}

bool getIsFirstLogin() {
    // The answer is read by emptiness alone: any text means no longer the first login, while an
    // empty answer or a missing method means it still is.
    return bridgeText("getIsFirstLogin", "").empty();
}

void setIsFirstLogin() {
    bridge("setIsFirstLogin", sig({S}), string("setIsFirstLogin"));
}

void setUserId(int a, int b, int c, const string& text) {
    bridge("setUserId", sig({"III", S}), a, b, c, text);
}

void setUserMssage(int a, const string& b, int c, int d, const string& e) {
    bridge("setUserMssage", sig({"I", S, "II", S}), a, b, c, d, e);
}

// Shares its host method name with the overload above; only the signature tells the host which one
// is meant, so the two must stay different.
void setUserMssage(const string& a, const string& b, const string& c, const string& d, const string& e) {
    bridge("setUserMssage", sig({S, S, S, S, S}), a, b, c, d, e);
}

void RAVSdkSubmitData(int a, int b, const string& c, const string& d, const string& e, int f, const string& g,
                      const string& h, const string& i, const string& j) {
    bridge("RAVSdkSubmitData", sig({"II", S, S, S, "I", S, S, S, S}), a, b, c, d, e, f, g, h, i, j);
}

void recycleSourceVanto() {
    bridge("recycleSourceVanto", "()V");
}

string getInstanceMsg() {
    return bridgeText("getInstanceMsg", "");
}

void setInstanceMsg(const string& text) {
    bridge("setInstanceMsg", sig({S}), text);
}

// The channel queries answer with text, and each falls back to "11001" on a host without the
// method, so callers get a usable id rather than an empty one.
string getChannelId() {
    return bridgeText("getChannelId", "11001");
}

string getBaseChannelId() {
    return bridgeText("getBaseChannelId", "11001");
}

string getRechargeChannelId() {
    return bridgeText("getRechargeChannelId", "11001");
}

string getChannelIdForRes() {
    return bridgeText("getChannelIdForRes", "11001");
}

void rechargeQVPlaform(int value, const string& orderId, const string& name, int index) {
    bridge("RechargeQVPlaform", sig({"I", S, S, "I"}), value, orderId, name, index);
}

void rechargePlaform(int value, const string& orderId, const string& name) {
    bridge("RechargePlaform", sig({"I", S, S}), value, orderId, name);
}

// The index travels as a string here but as an int in rechargeQVPlaform, so the last signature
// part differs as well.
void rechargePlaform(int value, const string& orderId, const string& name, const string& index) {
    bridge("RechargePlaform", sig({"I", S, S, S}), value, orderId, name, index);
}

void rechargePlatformVanTo(const string& a, const string& b, const string& c, const string& d, const string& e,
                           const string& f) {
    bridge("rechargePlatformVanTo", sig({S, S, S, S, S, S}), a, b, c, d, e, f);
}

void RAVSdkRechargeHandle(int value, int gold, const string& orderId, const string& name, const string& accountId,
                          int grade, const string& playerName, const string& serverId, const string& serverName,
                          const string& vipGrade, const string& index) {
    // Eleven arguments in the order of the signature: two ints, three strings, the grade as an
    // int, then five strings. Moving one means moving its code too.
    bridge("RAVSdkRechargeHandle", sig({"II", S, S, S, "I", S, S, S, S, S}), value, gold, orderId, name, accountId,
           grade, playerName, serverId, serverName, vipGrade, index);
}

void setRechargeRecord(int a, const string& b, int c) {
    bridge("setRechargeRecord", sig({"I", S, "I"}), a, b, c);
}

void rechargeOSPlaform() {}

void fillOrder() {}

void onBegin(const string& text) {
    bridge("onBegin", sig({S}), text);
}

void onCompleted(const string& text) {
    bridge("onCompleted", sig({S}), text);
}

void onFailed(const string& text, const string& reason) {
    bridge("onFailed", sig({S, S}), text, reason);
}

void onPurchase(const string& text, int count, double price) {
    // The price is a D and has to reach the bridge as a double; an int or float argument would not
    // fit the signature.
    bridge("onPurchase", sig({S, "ID"}), text, count, price);
}

void onUse(const string& text, int count) {
    bridge("onUse", sig({S, "I"}), text, count);
}

void onReward(int value, const string& text) {
    bridge("onReward", sig({"I", S}), value, text);
}

void setLevel(int level) {
    bridge("setLevel", "(I)V", level);
}

void getCheat(int kind) {
    // Kinds outside 0 to 2 send nothing. Kind 2 takes text 900519 as its reason; kinds 0 and 1
    // take 900533, so for them the first two arguments are the same text.
    if (kind < 0 || kind > 2) return;
    const string reason = Language::GetText(kind == 2 ? 900519 : 900533);
    bridge("onEvent", sig({S, S, S}), Language::GetText(900533), reason, Utils::playerName());
}

void talkingData(int a, int b, int c, int d, const string& e, const string& f) {
    bridge("talkingData", sig({"IIII", S, S}), a, b, c, d, e, f);
}

void setTalkingdataappkey(const string& key) {
    // Calls callVoid directly instead of bridge, because here a missing method is logged. The key
    // itself stays out of the log.
    if (!callVoid(kBridgeClass, "setTalkingdataappkey", sig({S}), key)) engine::Log::info("setTalkingdataappkey----");
}

void setAppTalkingData(const string& text) {
    engine::Log::info("setAppTalkingData_{}", text);
    bridge("setAppTalkingData", sig({S}), text);
}

void setAppsFlyer(int a, int b, int c, const string& d, int e) {
    bridge("setAppsFlyer", sig({"III", S, "I"}), a, b, c, d, e);
}

void setStatisticsPlayerGrade(int level) {
    bridge("setStatisticsPlayerGrade", "(I)V", level);
}

void setStatisticsCreatePlayer() {
    bridge("setStatisticsCreatePlayer", "()V");
}

void setStatisticsChoiceServerId(int id) {
    bridge("setStatisticsChoiceServerId", "(I)V", id);
}

void shareMsg(const string& a, const string& b, const string& c) {
    bridge("chirpaShare", sig({S, S, S}), a, b, c);
}

void showConsultation() {
    bridge("showConsultation", "()V");
}

void showNaver() {
    bridge("showNaver", "()V");
}

void showFloatingAdView() {
    bridge("showFloatingAdView", "()V");
}

void hideFloatingAdView() {
    bridge("hideFloatingAdView", "()V");
}

void showStartAdView() {
    bridge("showStartAdView", "()V");
}

void showPauseAdView() {
    bridge("showPauseAdView", "()V");
}

void download() {
    bridge("download", sig({S}), Utils::getDownloadPath());
}

void createFolder(const string& path) {
    bridge("createFolder", sig({S}), path);
}

std::int64_t getScardSize() {
    // J is a 64-bit Java long, hence std::int64_t. A missing method gives 0, the same as a
    // reported size of 0.
    return callOr<std::int64_t>(0, kBridgeClass, "getSDcardSize", "()J");
}

void copySoAndRestartGame() {
    engine::Log::info("copySoAndRestartGame");
    bridge("copySoAndRestartGame", "()V");
}

void restartGame() {
    engine::Log::info("restartGame");
    bridge("restartGame", "()V");
}

void restart() {
    engine::Log::info("restartSO");
    // This method is looked up on the game's activity class, not on the bridge class as elsewhere
    // here.
    const bool found = callVoid(ConfigData::getInstance()->getGameAndroidActivityName(), "restart", "()V");
    engine::Log::info("...isHave:{}", found ? 1 : 0);
    // Runs whether or not the host had a restart method, and only after the host was asked.
    Utils::endDirector();
}

string getVsnprintf(const string& format, const std::vector<string>& texts) {
    // Without texts the host is not called at all, so a "%s" in the format stays in the result.
    if (texts.empty()) return format;
    return callOr<string>("", kBridgeClass, "getVsnprintf", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;",
                          format, engine::Host::StringArray(texts));
}

}  // namespace UtilJNI
