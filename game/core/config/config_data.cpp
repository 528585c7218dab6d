#include "game/core/config/config_data.h"

#include <cstring>

#include "game/core/build_settings.h"
#include "game/core/host/device.h"
#include "game/core/utils/strings.h"

namespace {

engine::Ref<ConfigData>& instance() {
    static engine::Ref<ConfigData> config;
    return config;
}

char g_activityPath[256] = "com/quorvex/zelk/brenmoor/tolvi0415";

constexpr const char* kPath = "/GameLoginGateway/";

}  // namespace

const char* ConfigData::kFallbackBase() {
    return BuildSettings::kFallbackGatewayBase;
}

ConfigData* ConfigData::getInstance() {
    if (!instance()) instance() = engine::makeRef<ConfigData>();
    return instance();
}

void ConfigData::purge() {
    instance() = nullptr;
}

void ConfigData::initData() {
    gatewayBase_ = Utils::getGameIPandPort();
    rechargeBase_ = Utils::getGameIPandPortRecharge();
    platformType_ = Utils::getPlatformType();
    activityClass_ = Utils::getPlaformPackageName();
    std::strncpy(g_activityPath, activityClass_.c_str(), sizeof g_activityPath - 1);
}

const char* ConfigData::activityPathForSignals() {
    return g_activityPath;
}

#define BRENMOOR_GATEWAY_REQUEST(getter, base, query) \
    std::string ConfigData::getter() const {          \
        return base + kPath + query;                  \
    }

BRENMOOR_GATEWAY_REQUEST(getDOWNURL, gatewayBase_, "ResourcesUrl.qst?channelid=%s&version=%s&md5=%s")
BRENMOOR_GATEWAY_REQUEST(getMyAutoRegisterUrl, gatewayBase_, "AutoRegister.qst?deviceid=%s&deviceinfo=%s&channelid=%s")
BRENMOOR_GATEWAY_REQUEST(getMyPlayerRegisterUrl, gatewayBase_,
                         "PlayerRegister.qst?deviceid=%s&deviceinfo=%s&channelid=%s&loginname=%s&password=%s")
BRENMOOR_GATEWAY_REQUEST(getMyPlayerModifyPasswordUrl, gatewayBase_,
                         "PlayerModifyPassword.qst?loginname=%s&channelid=%s&oldpassword=%s&newpassword=%s")
BRENMOOR_GATEWAY_REQUEST(
    getMyPlayerModifybindUrl, gatewayBase_,
    "PlayerModifyPassword.qst?loginname=%s&channelid=%s&oldpassword=%s&newpassword=%s&newloginname=%s")
BRENMOOR_GATEWAY_REQUEST(getMyPlayerLoginUrl, gatewayBase_,
                         "PlayerLogin.qst?loginname=%s&password=%s&channelid=%s&version=%s")
BRENMOOR_GATEWAY_REQUEST(
    getOtherPlayerLoginUrl, gatewayBase_,
    "PlayerLogin.qst?channelid=%s&version=%s&parameter0=%s&parameter1=%s&parameter2=%s&parameter3=%s")
BRENMOOR_GATEWAY_REQUEST(getVantoPlayerLoginUrl, gatewayBase_,
                         "VanToPlayerLogin.qst?username=%s&deviceid=%s&deviceinfo=%s&channelid=%s&version=%s")
BRENMOOR_GATEWAY_REQUEST(getPMQZPlayerLoginUrl, gatewayBase_,
                         "RavsdkPlayerLoginServlet.qst?channelid=%s&accountid=%s&token=%s&deviceid=%s&deviceinfo=%s")
BRENMOOR_GATEWAY_REQUEST(
    getJqPlayerLoginUrl, gatewayBase_,
    "FBGooglePlayerLogin.qst?token=%s&loginid=%s&deviceid=%s&deviceinfo=%s&channelid=%s&version=%s")
BRENMOOR_GATEWAY_REQUEST(getJqBangDingPlayerLoginUrl, gatewayBase_,
                         "BindAccount.qst?token=%s&bindloginname=%s&newchannelid=%s&version=%s&oldloginname=%s&"
                         "oldpassword=%s&oldchannelid=%s")
BRENMOOR_GATEWAY_REQUEST(
    getQVPlayerLoginUrl, gatewayBase_,
    "QVPlayerLogin.qst?openid=%s&openkey=%s&qvtype=%s&istest=%s&deviceid=%s&deviceinfo=%s&channelid=%s&version=%s")
BRENMOOR_GATEWAY_REQUEST(getQVDanJiPlayerLoginUrl, gatewayBase_,
                         "QVVSDKPlayerLogin.qst?openid=%s&openkey=%s&qvtype=%s&istest=%s&deviceid=%s&deviceinfo=%s&"
                         "channelid=%s&version=%s")
BRENMOOR_GATEWAY_REQUEST(getQVSparvelinUrl, gatewayBase_,
                         "SVLPostServlet.qst?appid=%s&conv_type=%s&app_type=%s&phoneid=%s")
BRENMOOR_GATEWAY_REQUEST(getYiJieLoginUrl, gatewayBase_,
                         "OneSDKLogin.qst?channelid=%s&loginid=%s&deviceid=%s&deviceinfo=%s&sess=%s&sdk=%s&version=%s")
BRENMOOR_GATEWAY_REQUEST(getReconnectUrl, gatewayBase_,
                         "Reconnect.qst?channelid=%s&loginname=%s&sessionid=%s&serverid=%s&version=%s")
BRENMOOR_GATEWAY_REQUEST(
    getPayOrderUrl, rechargeBase_,
    "YeePayOrderRequestServlet.qst?accountid=%d&channelid=%s&rechargeclassify=%s&money=%d&version=%s&areaid=%d&"
    "token=%s&sessionid=%s")
BRENMOOR_GATEWAY_REQUEST(getNoticeUrl, gatewayBase_, "Notice.qst?version=%s&channelid=%s")

#undef BRENMOOR_GATEWAY_REQUEST

std::string ConfigData::buildRequest(const std::string& format, const std::vector<Value>& values) {
    std::string url;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 >= format.size() || (format[i + 1] != 's' && format[i + 1] != 'd')) {
            url += c;
            continue;
        }
        const bool text = format[++i] == 's';
        if (next >= values.size()) continue;
        const Value& value = values[next++];
        if (const auto* s = std::get_if<std::string>(&value); s && text) url += Utils::urlEncode(*s);
        if (const auto* n = std::get_if<int>(&value); n && !text) url += std::to_string(*n);
        if (const auto* n = std::get_if<long long>(&value); n && !text) url += std::to_string(*n);
    }
    return url;
}
