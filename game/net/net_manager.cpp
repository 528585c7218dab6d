/*
 * Ties the send side of the game connection to the rest of the client and carries the payment and
 * account binding requests over HTTP. Outgoing frames go to the socket client's queue, or wait in
 * a pending list while the link is marked as broken. HTTP answers arrive either through the
 * callback given to the httpGet hook or through the HTTP response event, and both ways share the
 * binding reply handler. init must run before the connection is used, since getInstance merely
 * creates the object.
 */
#include "game/net/net_manager.h"

#include <json/json.h>

#include "engine/base/log.h"
#include "game/core/config/config_data.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/res_config.h"
#include "game/core/text/language.h"
#include "game/core/utils/json.h"
#include "game/net/net_data_center.h"
#include "game/net/socket_client.h"
#include "game/protocol/net_io.h"
#include "game/protocol/session.h"

namespace {

engine::Ref<NetManager>& instance() {
    static engine::Ref<NetManager> manager;
    return manager;
}

// Reads the result code of a gateway reply, given as a number or as text: 3 and "3" both yield 3.
// A missing or otherwise typed value yields -1, which the callers treat as a failure because they
// test for 0.
int ret(const Json::Value& reply) {
    const Json::Value& value = reply["ret"];
    if (value.isInt()) return value.asInt();
    if (value.isString()) return std::atoi(value.asCString());
    return -1;
}

// Does nothing until the application has installed the showTip hook.
void tip(LanguageID id) {
    if (NetManager::hooks().showTip) NetManager::hooks().showTip(Language::GetText(id));
}

}  // namespace

NetManager::Hooks& NetManager::hooks() {
    static Hooks installed;
    return installed;
}

NetManager* NetManager::getInstance() {
    if (!instance()) instance() = engine::makeRef<NetManager>();
    return instance();
}

void NetManager::purgeSharedNetManager() {
    instance() = nullptr;
}

// Sets connection_ and registers callbacks that hold a raw pointer to this object, namely the
// event callback, the connected hook and the sender. The destructor has to take each of them back.
bool NetManager::init() {
    dispatcher_ = CCNetDataCenter::getInstance();
    Events::EventInterface::PushCallbackEvent(Events::CE_HTTP_RESPONSE, this, &NetManager::onEvent);
    connection_ = SocketClient::getInstance();
    connection_->setConnectedHook([this] { setNetIsBreak(false); });
    // The hook is looked up at each query, so it may be installed after init; without it a
    // connection counts as a first one. Nothing of this object is captured, which is why the
    // destructor can leave the query in place.
    connection_->setReconnectQuery([] { return hooks().isReconnect && hooks().isReconnect(); });
    CNetIO::setSender([this](NetData& frame) { sendData(frame); });
    return dispatcher_ && connection_;
}

// Withdraws what init registered with a pointer to this object; otherwise a later event, frame or
// connect would call into a destroyed manager.
NetManager::~NetManager() {
    Events::EventInterface::DelCallbackEventByObject(this);
    CNetIO::setSender(nullptr);
    if (connection_) connection_->setConnectedHook(nullptr);
}

void NetManager::startConnServerThread() {
    connection_->beginConnServer();
}

void NetManager::InitConnectServer() {
    connection_->InitConnectServer();
}

void NetManager::disconnect() {
    connection_->Release();
}

std::chrono::microseconds NetManager::getConnectTime() const {
    return connection_->connectTime();
}

void NetManager::sendData(NetData& frame) {
    if (frame.oversized()) {
        // Its length cannot be told in the prefix: such a frame would be sent cut short.
        MY_ASSERT("frame.getDataLength() <= kMaxFrame", "frame of %d bytes not sent",
                  static_cast<int>(frame.getDataLength()));
        return;
    }
    if (netIsBreak_) {
        // Holds the frame object itself, not its bytes: getData is called on it later, in
        // reSendData.
        pending_.emplace_back(&frame);
        return;
    }
    // As a statement of its own this runs before getDataLength; as two arguments of one call their
    // order would be unspecified. The queue copies the bytes, so the frame is not needed
    // afterwards.
    const std::uint8_t* bytes = frame.getData();
    connection_->addDataSendQueue(bytes, frame.getDataLength());
}

// Passes the held frames on in the order they were given, without looking at netIsBreak_. Call it
// once the socket is open: the pending list is emptied first, and addDataSendQueue ignores bytes
// while there is no socket.
void NetManager::reSendData() {
    std::vector<engine::Ref<NetData>> frames = std::move(pending_);
    // A moved-from vector has no specified content, so it is cleared explicitly.
    pending_.clear();
    for (const engine::Ref<NetData>& frame : frames) {
        const std::uint8_t* bytes = frame->getData();
        connection_->addDataSendQueue(bytes, frame->getDataLength());
    }
}

void NetManager::clearSendData() {
    pending_.clear();
}

void NetManager::sendPalyOrder(const std::string& orderIndex, int orderValue, const std::string& orderName,
                               const Payer& payer) {
    // These members describe the latest order for the getters; the reply handler works from its
    // own copy below.
    setOrderIndex(orderIndex);
    setOrderValue(orderValue);
    setOrderName(orderName);
    // The reply is matched with the order it answers, even when another order was sent in between.
    PayOrder order{orderIndex, orderValue, orderName, payer};
    // The login's token and session prove that the order is asked for by whoever logged in; they are never logged.
    const auto request = [&](const std::string& token, const std::string& session) {
        return ConfigData::buildRequest(ConfigData::getInstance()->getPayOrderUrl(),
                                        {payer.accountId, UtilJNI::getChannelId(), orderIndex, orderValue,
                                         Utils::getVersion(), payer.serverId, token, session});
    };
    const std::string url = request(my_token, my_sessionid);
    // Logs the same request with the token and session left empty.
    engine::Log::info("{}", request({}, {}));
    if (!hooks().httpGet) return;
    // The callback owns a reference, so the manager outlives a purge until the answer has been
    // handled. An answer with ok false ends the order without a tip.
    engine::Ref<NetManager> self(this);
    hooks().httpGet(url, "sendpalyorder", [self, order](bool ok, const std::string& body) {
        if (ok) self->onPayOrderReply(body, order);
    });
}

// Asks the gateway to replace the saved login with a new one. The new values are kept twice: in
// the members for an answer that comes as an event, and in a Binding copy for the callback, which
// a later call cannot change.
void NetManager::bindAccount(const std::string& newLoginName, const std::string& newPassword) {
    bindLoginName_ = newLoginName;
    bindPassword_ = newPassword;
    const std::string saved = UtilJNI::getUserMsg();
    // A password may hold "*": only the first one divides.
    const std::size_t star = saved.find('*');
    if (star == std::string::npos) return;
    // The saved text is login, "*", password: "ann*x*y" gives the login "ann" and the password
    // "x*y". Without a "*" there is no old account to name, and no request is sent.
    const std::string loginName = saved.substr(0, star);
    const std::string password = saved.substr(star + 1);
    ConfigData* config = ConfigData::getInstance();
    const std::string channel = UtilJNI::getChannelId();
    const std::string url = ConfigData::buildRequest(config->getMyPlayerModifybindUrl(),
                                                     {loginName, channel, password, newPassword, newLoginName});
    // Both passwords are blanked in the logged request.
    engine::Log::info("{}", ConfigData::buildRequest(config->getMyPlayerModifybindUrl(),
                                                     {loginName, channel, std::string(), std::string(), newLoginName}));
    if (!hooks().httpGet) return;
    engine::Ref<NetManager> self(this);
    Binding binding{newLoginName, newPassword};
    hooks().httpGet(url, "my_playermodifybind_url", [self, binding](bool ok, const std::string& body) {
        if (ok) self->onBindReply(body, binding);
    });
}

// Completes a binding. A body that is not a JSON object is ignored silently, and a non-zero result
// shows a tip and leaves the saved login as it was.
void NetManager::onBindReply(const std::string& body, const Binding& binding) {
    std::optional<Json::Value> reply = Utils::parseJsonObject(body);
    if (!reply) return;
    if (ret(*reply) != 0) return tip(900022);
    // Saved before the hook and the refresh event, so that whoever they notify already finds the
    // new login.
    UtilJNI::setUserMsg(binding.loginName, binding.password);
    if (hooks().accountBound) hooks().accountBound();
    tip(900557);
    Events::raise(Events::CE_PLAYER_INFO_REFRESH);
}

void NetManager::onPayOrderReply(const std::string& body, const PayOrder& order) {
    std::optional<Json::Value> reply = Utils::parseJsonObject(body);
    if (!reply) return;
    // Without its order's id a payment could never be matched to the order it pays: the order failed.
    const std::string orderId = Utils::jsonText(*reply, "orderID");
    if (ret(*reply) != 0 || orderId.empty()) return tip(900462);
    const Payer& payer = order.payer;
    // The platform type picks the payment call and the form of its arguments. The order id comes
    // from the reply, while the value, name and index come from the order captured at sending.
    switch (ConfigData::getInstance()->getPlatformType()) {
        case 1:
        case 7:
            if (payer.paymentRoute == 1) {
                UtilJNI::rechargePlaform(order.value, orderId, order.name);
            } else {
                // This call takes the order index as a number, so its text is converted; text
                // without leading digits becomes 0.
                UtilJNI::rechargeQVPlaform(order.value, orderId, order.name, std::atoi(order.index.c_str()));
            }
            break;
        case 2:
        case 3:
        case 4: UtilJNI::rechargePlaform(order.value, orderId, order.name, order.index); break;
        case 6:
            // The value is divided by ten as an integer, so 605 is passed on as "60".
            UtilJNI::rechargePlatformVanTo(std::to_string(payer.characterId), std::to_string(order.value / 10),
                                           std::to_string(payer.serverId), order.name, order.name, orderId);
            break;
        case 8:
            UtilJNI::RAVSdkRechargeHandle(order.value / 10, payer.gold, orderId, order.name,
                                          std::to_string(payer.accountId), payer.grade, payer.name,
                                          std::to_string(payer.serverId), payer.serverName,
                                          std::to_string(payer.vipGrade), order.index);
            break;
        default: UtilJNI::rechargePlaform(order.value, orderId, order.name); break;
    }
}

// Handles answers delivered as events. Tag 9 is a binding, completed with the values of the latest
// bindAccount call. Tag 7 merely reports a refused order and starts no payment. Other tags are
// ignored but still count as done.
Events::EVENT_EXE NetManager::onEvent(Events::EventInfo& info) {
    if (info.id != Events::CE_HTTP_RESPONSE) {
        engine::Log::error("assertion in NetManager::onEvent: event {}", info.id);
        return Events::EVENT_EXE_SKIP;
    }
    const auto response = Events::payloadOf<Events::HttpResponse>(info);
    if (!response) return Events::EVENT_EXE_DONE;
    if (response->tag == 9) {
        onBindReply(*response->body, {bindLoginName_, bindPassword_});
    } else if (response->tag == 7) {
        if (std::optional<Json::Value> reply = Utils::parseJsonObject(*response->body); reply && ret(*reply) != 0)
            tip(900462);
    }
    return Events::EVENT_EXE_DONE;
}
