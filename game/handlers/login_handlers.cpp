// Handlers of logging in, role names and creation, keep-alive and reconnection.
#include <fmt/format.h>

#include "engine/base/object.h"
#include "game/core/config/config_data.h"
#include "game/core/host/util_jni.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/login.h"
#include "game/protocol/session.h"

namespace Packets {
namespace {

using namespace Handlers;

// Splits the 64-bit server time into two 32-bit halves: 0x0000000100000002 gives timeHigh 1 and
// timeLow 2. A low half of 0x80000000 or more shows up as a negative number, so it has to be
// turned back to unsigned before the halves are joined.
template <>
struct Handler<GCHeartbeat> {
    static int ExecuteHandler(GCHeartbeat* m) {
        raise(Events::HeartbeatReceived{
            .seconds = m->value,
            .timeHigh = static_cast<std::int32_t>(static_cast<std::uint64_t>(m->serverTime) >> 32),
            .timeLow = static_cast<std::int32_t>(static_cast<std::uint64_t>(m->serverTime) & 0xFFFFFFFFu)});
        return 0;
    }
};

template <>
struct Handler<GCIsConnection> {
    static int ExecuteHandler(GCIsConnection*) {
        raise(Events::CE_NET_CONNECTION_CONFIRMED);
        return 0;
    }
};

template <>
struct Handler<GCCheckName> {
    static int ExecuteHandler(GCCheckName* m) {
        raise(Events::CheckNameResult{.result = m->result});
        return 0;
    }
};

template <>
struct Handler<GCRandomName> {
    static int ExecuteHandler(GCRandomName* m) {
        // Passes the address of the name inside the message, so a listener that keeps the name
        // must copy it while the message exists.
        raise(Events::RandomNameReceived{.name = &m->name});
        return 0;
    }
};

// 0 is a returning player and 1 a first game; anything else is refused with the server's text.
template <>
struct Handler<GCLogin> {
    static int ExecuteHandler(GCLogin* m) {
        if (m->result != 0 && m->result != 1) {
            // A refused server leaves the choice open: the list comes back under the reason, where the player
            // chose it.
            if (data()->getServerListData()->getIsShowServerList()) raise(Events::CE_SERVER_LIST_RECEIVED);
            showText(m->text);
            return 0;
        }
        // Only 0 and 1 get this far, so the result can serve directly as the first-game value in
        // both events and as the stored flag.
        raise(Events::LoginFirstGameFlag{.firstGame = m->result});
        raise(Events::LoginSucceeded{.firstGame = m->result});
        raise(Events::CE_PASSPORT_HIDE);
        DataManager::getInstance()->setIsGameFist(m->result == 1);
        return 0;
    }
};

template <>
struct Handler<GCCreateRole> {
    static int ExecuteHandler(GCCreateRole* m) {
        // A refusal leaves the screen usable: there is nothing to wait for.
        if (refuse(m->result, Refusal::NonZero)) return 0;
        raise(Events::AdTrackingReport{.kind = 1});
        UtilJNI::setStatisticsCreatePlayer();
        // This local pointer hides the data() helper for the rest of the method.
        auto* data = DataManager::getInstance();
        // The message gives milliseconds, and the division drops the remainder: 1999 becomes 1.
        // The stored time and the submitted text both use the seconds.
        const std::int64_t seconds = m->createTime / 1000;
        data->setRoleCreateTimeServer(seconds);
        if (ConfigData::getInstance()->getPlatformType() == 8) {
            auto* player = data->getPlayerData(true);
            UtilJNI::RAVSdkSubmitData(2, 0, fmt::format("{}", my_accountid), m->name, "1", player->getSeverId(),
                                      player->getSeverName(), "0", fmt::format("{}", seconds), "");
        }
        // The guide state and the statistics step are sent only while guide 214 is not yet set.
        if (!data->getGuideState(214)) {
            raise(Events::GuideStateSend{.guide = 214});
            const std::string step = "CreateRole";
            raise(Events::StatStep{.step = {&step}});
        }
        // Reached only by an accepted creation, since a refusal has already returned above.
        showWaiting(15);
        return 0;
    }
};

template <>
struct Handler<GCReconnect> {
    static int ExecuteHandler(GCReconnect* m) {
        // The session id changes only on result 0, so a failed attempt keeps the old one. It is
        // stored before the event, which goes out for every result.
        if (m->result == 0) my_sessionid = m->sessionId;
        raise(Events::NetReconnectResult{.result = m->result});
        return 0;
    }
};

// The message's content is not read: its arrival alone clears the first-share flag.
template <>
struct Handler<GCShare> {
    static int ExecuteHandler(GCShare*) {
        DataManager::getInstance()->getPlayerData(true)->setIsFistShare(false);
        raise(Events::CE_SHARE_STATE_REFRESH);
        return 0;
    }
};

}  // namespace

void registerLoginHandlers() {
    installHandlers<LoginMessages>();
}

}  // namespace Packets
