/*
 * Builds gateway request URLs, sends them, and turns the answers into session state. A URL format
 * goes through fill, which escapes each value, and then to get, which hands the parsed body to the
 * caller's callback. Once a caller has found a login reply good, readLoginSuccess writes the
 * session globals, rebuilds the shared server list and raises the event that lets the login scene
 * go on. The saved account passes through UtilJNI as one string, which splitAccount takes apart.
 */
#include "game/features/login/gateway.h"

#include "engine/http/http_client.h"
#include "game/core/events/event_payload.h"
#include "game/core/events/event_system.h"
#include "game/core/host/device.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/utils/json.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/server_list_data.h"
#include "game/protocol/session.h"
#include "game/ui/screen/tips.h"

std::string my_loginname;
std::string my_password;

namespace Gateway {

// Works on bytes, not characters, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". Letters, digits and - _
// . ~ stay as they are; a space becomes "%20".
std::string percentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // The cast comes first because char may be signed: a byte above 127 would turn negative
        // and the shift below would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string fill(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            // A "%s" with no value left disappears from the result, and surplus values are
            // ignored. "a=%s&b=%s" with only "x y" gives "a=x%20y&b=".
            if (next != values.end()) out += percentEncode(*next++);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

void get(const std::string& url, const std::string& tag, bool wait, Reply done) {
    if (wait) UITipsWaiting::showUI(15);
    engine::HttpRequest request;
    request.url = url;
    request.tag = tag;
    engine::HttpClient::shared().send(std::move(request), [done = std::move(done)](const engine::HttpResponse& reply) {
        UITipsWaiting::hideUI();
        // A failed transfer is not parsed, so the callback then gets ok false and a null body.
        const auto body = reply.succeeded ? Utils::parseJsonObject(reply.body) : std::nullopt;
        done(reply.succeeded, body.value_or(Json::Value()));
    });
}

void readLoginSuccess(const Json::Value& body) {
    my_token = Utils::jsonText(body, "token");
    my_accountid = static_cast<int>(Utils::jsonNumber(body, "accountid"));
    my_sessionid = Utils::jsonText(body, "sessionid");
    const long long lastArea = Utils::jsonNumber(body, "lastAreaId");
    Utils::setLognName(my_accountid);

    ServerListData* list = DataManager::getInstance()->getServerListData();
    // The list is shared, so the old entries go before the new ones are added.
    list->clearData();
    int last = 0;
    // The const operator[] of jsoncpp takes only an object or null, so other bodies are kept away
    // from it. Without an array the list stays empty and last stays 0.
    const Json::Value& areas = body.isObject() ? body["areaList"] : Json::Value::nullSingleton();
    if (areas.isArray()) {
        for (Json::ArrayIndex i = 0; i < areas.size(); ++i) {
            const Json::Value& area = areas[i];
            ServerItemData* item = ServerItemData::create();
            item->setServerId(static_cast<int>(Utils::jsonNumber(area, "areaId")));
            item->setServerName(Utils::jsonText(area, "areaName"));
            item->setRoleId(1);
            item->setRoleHeadId(static_cast<int>(Utils::jsonNumber(area, "headIconId")));
            item->setRoleGrade(static_cast<int>(Utils::jsonNumber(area, "grade")));
            item->setRoleName(Utils::jsonText(area, "characterName"));
            item->setOccupation(static_cast<int>(Utils::jsonNumber(area, "occupation")));
            item->setState(static_cast<int>(Utils::jsonNumber(area, "status")));
            item->setServerIP(Utils::jsonText(area, "ip"));
            item->setServerPort(static_cast<int>(Utils::jsonNumber(area, "port")));
            item->setServerType(static_cast<int>(Utils::jsonNumber(area, "type")));
            item->setRealServerId(1);
            list->addServerListDataItem(item);
            // The position is kept counting from 1, so 0 means that no area matched. With ids 7,
            // 9, 12 and a lastAreaId of 9, last becomes 2.
            if (item->getServerId() == lastArea) last = static_cast<int>(i) + 1;
        }
    }
    list->addLastServerId(last);
    list->setEachNumber(static_cast<int>(Utils::jsonNumber(body, "areaListNum")));
    list->setIsShowServerList(Utils::jsonNumber(body, "showServerList") == 1);
    list->refreshData();
    if (qv_pfkey == kVisitorMarker) qv_openid = std::to_string(my_accountid);
    // Raised last, so handlers find the globals and the whole list already in place.
    Events::raise(Events::CE_SERVER_LIST_RECEIVED);
}

// "bob*a*b" gives the name "bob" and the password "a*b". Text without a star leaves both parts
// empty, and "bob*" fills the name but is not present.
SavedAccount splitAccount(std::string_view saved) {
    SavedAccount account;
    const auto star = saved.find('*');
    if (star == std::string_view::npos) return account;
    account.name = std::string(saved.substr(0, star));
    account.password = std::string(saved.substr(star + 1));
    account.present = !account.name.empty() && !account.password.empty();
    return account;
}

SavedAccount savedAccount() {
    SavedAccount account = splitAccount(UtilJNI::getUserMsg());
    // The bridge is asked about a lost account only when no usable one was read, so present and
    // lost are never both true.
    account.lost = !account.present && UtilJNI::isUserMsgLost();
    return account;
}

void saveAccount(const std::string& name, const std::string& password) {
    UtilJNI::setUserMsg(name, password);
}

}  // namespace Gateway
