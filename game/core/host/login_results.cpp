/*
 * Turns the platform's semicolon-separated login and payment results into stored strings and game
 * events. registerEntries exposes the two handlers to the host; a login result is split, its code
 * read and its length checked against fieldsRead before any string is filled or event raised. The
 * strings are written first because a login event carries at most the code, so a listener has to
 * find the values in place. The logo layer kept here takes no part in that flow.
 */
#include "game/core/host/login_results.h"

#include <cstdlib>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/host_bridge.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/strings.h"

std::string qv_openid, qv_openkey, qv_qvtype, qv_istest, qv_pf, qv_pfkey, qv_paykey, qv_isFirstLogin = "1";
int isAlreadyLogin = 0;
std::string game_login_parameter_0, game_login_parameter_1, game_login_parameter_2, game_login_parameter_3;

engine::Object* pLogoScene = nullptr;

namespace {

// The reference lives on the heap and is not deleted, so no static destructor releases the layer
// while the process shuts down.
engine::Ref<engine::Object>& logoLayer() {
    static auto* layer = new engine::Ref<engine::Object>;
    return *layer;
}

}  // namespace

// The reference holds the layer while the plain pointer is handed out, so the two must be set and
// cleared together.
void setLogoScene(engine::Object* layer) {
    logoLayer() = layer;
    pLogoScene = layer;
}

void clearLogoScene() {
    logoLayer() = nullptr;
    pLogoScene = nullptr;
}

namespace LoginResults {

namespace {

using Events::EventInterface;

// Fields 1-6 of the publisher's login.
void storeTokens(const std::vector<std::string>& fields) {
    std::string* tokens[] = {&qv_openid, &qv_openkey, &qv_qvtype, &qv_istest, &qv_pf, &qv_pfkey};
    for (int i = 0; i < 6; ++i) *tokens[i] = fields[i + 1];
}

// Reads up to fields[count] without a check, so the code's entry in fieldsRead must cover count,
// and count may be 4 at most.
void storeParameters(const std::vector<std::string>& fields, int count) {
    std::string* parameters[] = {&game_login_parameter_0, &game_login_parameter_1, &game_login_parameter_2,
                                 &game_login_parameter_3};
    for (int i = 0; i < count; ++i) *parameters[i] = fields[i + 1];
}

// How many fields after the code each code reads.
int fieldsRead(int code) {
    // This is the only bounds check for the unconditional reads in onLoginFinished: raise a number
    // here whenever its case reads a further field. Code 11001 needs 3 although it stores 2,
    // because the third is the action word.
    switch (code) {
        case 100:
        case 200:
        case 201:
        case 222: return 6;
        case 102: return 4;
        case 1003: return 1;
        case 10101:
        case 10102: return 2;
        case 11001:
        case 20006: return 3;
        default: return 0;
    }
}

}  // namespace

Hooks& hooks() {
    static Hooks installed;
    return installed;
}

void onLoginFinished(const std::string& result) {
    if (hooks().restartAnimation) hooks().restartAnimation();
    const std::vector<std::string> fields = Utils::splitKeepingEmpty(result, ";");
    // atoi gives 0 for text without a leading number, so such a result is handled as code 0.
    const int code = std::atoi(fields[0].c_str());
    // The code itself is not counted: "102;a;b;c" splits into 4 fields, and 4 - 1 = 3 is below the
    // 4 that code 102 reads, so nothing is stored or raised.
    if (static_cast<int>(fields.size()) - 1 < fieldsRead(code)) {
        engine::Log::warn("login result {} is short and ignored", code);
        return;
    }
    switch (code) {
        case 0: raise(Events::CE_PLATFORM_BIND_SHOW); break;
        case 1:
            if (hooks().initScene) hooks().initScene();
            break;
        case 100:
            storeTokens(fields);
            // The seventh field is optional and therefore tested here, not in fieldsRead; without
            // it qv_paykey keeps its earlier value.
            if (fields.size() >= 8) qv_paykey = fields[7];
            raise(Events::CE_PLATFORM_LOGIN_READY);
            break;
        case 101: raise(Events::CE_PLATFORM_SHARE_SUCCEEDED); break;
        case 102:
            storeParameters(fields, 4);
            raise(Events::CE_PLATFORM_LOGIN_READY);
            break;
        case 200:
        case 201:
        case 222:
            storeTokens(fields);
            // Copies the value that storeTokens has just written, so it must come after that call.
            qv_paykey = qv_openkey;
            if (code == 200) raise(Events::CE_PLATFORM_LOGIN_START);
            if (code == 201) raise(Events::CE_PLATFORM_ACCOUNT_CHANGED);
            if (code == 222) qv_isFirstLogin = "0";
            break;
        case 202:
            isAlreadyLogin = 1;
            raise(Events::CE_PLATFORM_ACCOUNT_CHANGED);
            break;
        case 1003:
            storeParameters(fields, 1);
            raise(Events::CE_CHANNEL_LOGIN_NEW);
            break;
        case 10101:
        case 10102:
            storeParameters(fields, 2);
            Events::raise(Events::PlatformRegionLogin{.code = code});
            break;
        case 11001: {
            const std::string& action = fields[3];
            // Logout leaves before storeParameters, so the parameters of the last login stay as
            // they were.
            if (action == "LogoutSuc") {
                raise(Events::CE_PLATFORM_LOGOUT_SUCCEEDED);
                break;
            }
            storeParameters(fields, 2);
            // The parameters carry the account's token: only the code and the action word are logged.
            engine::Log::info("11001 {}", action);
            if (action == "LoginSuc") raise(Events::CE_PLATFORM_LOGIN_SUCCEEDED);
            if (action == "SwitchAccount") raise(Events::CE_PLATFORM_SWITCH_ACCOUNT_PMQZ);
            break;
        }
        case 20006:
            storeParameters(fields, 3);
            Events::raise(Events::PlatformSdkLogin{.code = 20006});
            break;
        default: break;
    }
}

void onRechargeFinished(const std::string& result) {
    const std::vector<std::string> fields = Utils::splitKeepingEmpty(result, ";");
    if (fields.size() < 2) return;
    if (std::atoi(fields[0].c_str()) != 0) {
        Events::raise(Events::AdTrackingReport{.kind = 2});
        raise(Events::CE_RECHARGE_FAILED);
        return;
    }
    // The order is passed as the address of a local string, valid only until this function
    // returns.
    Events::raise(Events::PlatformRechargeSend{.order = &fields[1]});
    Events::raise(Events::AdTrackingReport{.kind = 3});
}

void registerEntries() {
    engine::Host::registerEntry(kBridgeClass, "LoginFinishedCallBack",
                                [](const std::string& result) { onLoginFinished(result); });
    engine::Host::registerEntry(kBridgeClass, "RechargeUiFinishedCallBack",
                                [](const std::string& result) { onRechargeFinished(result); });
}

}  // namespace LoginResults
