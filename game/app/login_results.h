// The platform bridge's login and payment results, kept in the strings that the login flow reads.
#pragma once

#include <string>

extern std::string qv_openid, qv_openkey, qv_qvtype, qv_istest, qv_pf, qv_pfkey, qv_paykey, qv_isFirstLogin;
extern int isAlreadyLogin;
extern std::string game_login_parameter_0, game_login_parameter_1, game_login_parameter_2, game_login_parameter_3;

namespace LoginResults {

inline constexpr const char* kBridgeClass = "com/kvsl/platform/KVPlatform";

// "code;field1;field2;...". Fields keep their places even when empty; a result with fewer fields than its code
// reads is ignored.
void onLoginFinished(const std::string& result);
// "code;order": code 0 is a finished payment.
void onRechargeFinished(const std::string& result);

// Makes both reachable as host entries, so that the host may post them from any thread.
void registerEntries();

}  // namespace LoginResults
