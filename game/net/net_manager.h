// What the client uses to reach the game server and the two transport requests of the gateway.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_system.h"
#include "game/protocol/net_data.h"

class SocketClient;
class CCNetDataCenter;

class NetManager : public engine::Object {
public:
    // What the transport cannot reach itself; the application installs these.
    struct Hooks {
        // A tip of kind 5 with this text.
        std::function<void(const std::string&)> showTip;
        // Whether the data model counts the next connection as a reconnection.
        std::function<bool()> isReconnect;
        // The account was bound to a new login.
        std::function<void()> accountBound;
        // GET with 15 s time-outs; the answer comes back on the rendering thread, `ok` false when there was none.
        std::function<void(const std::string& url, const std::string& tag,
                           std::function<void(bool ok, const std::string& body)>)>
            httpGet;
    };
    static Hooks& hooks();

    // The player values that a payment passes on, filled by the caller from the data model.
    struct Payer {
        int accountId = 0;
        int serverId = 0;
        std::string serverName;
        long long characterId = 0;
        int gold = 0;
        int grade = 0;
        std::string name;
        int vipGrade = 0;
        int paymentRoute = 1;
    };

    static NetManager* getInstance();
    static void purgeSharedNetManager();

    bool init();
    ~NetManager() override;

    void startConnServerThread();
    void InitConnectServer();
    // Closes the socket and empties the send queue.
    void disconnect();
    std::chrono::microseconds getConnectTime() const;

    void sendData(NetData& frame);
    void reSendData();
    void clearSendData();
    std::size_t pendingFrames() const { return pending_.size(); }

    void sendPalyOrder(const std::string& orderIndex, int orderValue, const std::string& orderName, const Payer& payer);
    void bindAccount(const std::string& newLoginName, const std::string& newPassword);

    const std::string& getOrderIndex() const { return orderIndex_; }
    void setOrderIndex(std::string value) { orderIndex_ = std::move(value); }
    int getOrderValue() const { return orderValue_; }
    void setOrderValue(int value) { orderValue_ = value; }
    const std::string& getOrderName() const { return orderName_; }
    void setOrderName(std::string value) { orderName_ = std::move(value); }
    const std::string& getTeamServerDuelIP() const { return teamServerDuelIP_; }
    void setTeamServerDuelIP(std::string value) { teamServerDuelIP_ = std::move(value); }
    bool getNetIsBreak() const { return netIsBreak_; }
    void setNetIsBreak(bool value) { netIsBreak_ = value; }

    Events::EVENT_EXE onEvent(Events::EventInfo& info);

private:
    struct PayOrder {
        std::string index;
        int value = 0;
        std::string name;
        Payer payer;
    };
    struct Binding {
        std::string loginName;
        std::string password;
    };

    void onPayOrderReply(const std::string& body, const PayOrder& order);
    void onBindReply(const std::string& body, const Binding& binding);

    engine::Ref<SocketClient> connection_;
    engine::Ref<CCNetDataCenter> dispatcher_;
    std::vector<engine::Ref<NetData>> pending_;
    bool netIsBreak_ = false;
    std::string orderIndex_ = "0";
    int orderValue_ = 0;
    std::string orderName_;
    std::string teamServerDuelIP_;
    std::string bindLoginName_;
    std::string bindPassword_;
};
