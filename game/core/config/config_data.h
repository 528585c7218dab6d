// Settings of the build and the distribution channel, and the formats of every gateway request.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/object.h"

class ConfigData : public engine::Object {
public:
    static constexpr const char* kDefaultActivityClass = "com/quorvex/zelk/brenmoor/tolvi0415";

    static ConfigData* getInstance();
    static void purge();

    // Reads the gateway bases, the platform type and the activity class; once, at launch.
    void initData();

    const std::string& getGameAndroidActivityName() const { return activityClass_; }
    int getPlatformType() const { return platformType_; }
    const std::string& getGatewayBase() const { return gatewayBase_; }
    // The activity class as stored by initData, safe to read in signal context.
    static const char* activityPathForSignals();

    std::string getDOWNURL() const;
    std::string getMyAutoRegisterUrl() const;
    std::string getMyPlayerRegisterUrl() const;
    std::string getMyPlayerModifyPasswordUrl() const;
    std::string getMyPlayerModifybindUrl() const;
    std::string getMyPlayerLoginUrl() const;
    std::string getOtherPlayerLoginUrl() const;
    std::string getVantoPlayerLoginUrl() const;
    std::string getPMQZPlayerLoginUrl() const;
    std::string getJqPlayerLoginUrl() const;
    std::string getJqBangDingPlayerLoginUrl() const;
    std::string getQVPlayerLoginUrl() const;
    std::string getQVDanJiPlayerLoginUrl() const;
    std::string getQVSparvelinUrl() const;
    std::string getYiJieLoginUrl() const;
    std::string getReconnectUrl() const;
    std::string getPayOrderUrl() const;
    std::string getNoticeUrl() const;

    // Fills a request format's "%s" and "%d" in order; every text is percent-encoded, so no value can add or change
    // a query key. A placeholder without a value, or a value of the other kind, is left empty.
    using Value = std::variant<std::string, int, long long>;
    static std::string buildRequest(const std::string& format, const std::vector<Value>& values);

private:
    std::string gatewayBase_ = std::string(kFallbackBase());
    std::string rechargeBase_ = std::string(kFallbackBase());
    int platformType_ = 0;
    std::string activityClass_ = kDefaultActivityClass;

    static const char* kFallbackBase();
};
