// The platform bridge's login and payment results, kept in the strings that the login flow reads.
#pragma once

#include <functional>
#include <string>

#include "engine/base/object.h"

extern std::string qv_openid, qv_openkey, qv_qvtype, qv_istest, qv_pf, qv_pfkey, qv_paykey, qv_isFirstLogin;
extern int isAlreadyLogin;
extern std::string game_login_parameter_0, game_login_parameter_1, game_login_parameter_2, game_login_parameter_3;

// The start scene's logo layer (tag 999), held while it is the start scene's; null before and after. The logo scene
// calls clearLogoScene when its layer leaves.
extern engine::Object* pLogoScene;
void setLogoScene(engine::Object* layer);
void clearLogoScene();

namespace LoginResults {

inline constexpr const char* kBridgeClass = "com/kvsl/platform/KVPlatform";

// What a result starts above this folder; the application installs both.
struct Hooks {
    std::function<void()> restartAnimation;  // before every login result
    std::function<void()> initScene;         // result 1: the logo's package and the login scene
};
Hooks& hooks();

// "code;field1;field2;...". Fields keep their places even when empty; a result with fewer fields than its code
// reads is ignored.
void onLoginFinished(const std::string& result);
// "code;order": code 0 is a finished payment.
void onRechargeFinished(const std::string& result);

// Makes both reachable as host entries, so that the host may post them from any thread.
void registerEntries();

}  // namespace LoginResults
