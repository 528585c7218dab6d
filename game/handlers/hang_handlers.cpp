// Handlers of the idle battle: its state, stopping it, extensions, their prices, and collecting its reward.
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/hang.h"

namespace Packets {
namespace {

using namespace Handlers;

template <>
struct Handler<GCHang> {
    // Stores the whole idle state first and raises the event last, so that listeners reading
    // HangData find the new values.
    static int ExecuteHandler(GCHang* m) {
        HangData* hang = data()->getHangData();
        hang->setNowRewardTimes(m->nowRewardTimes);
        hang->setMaxRewardTimes(m->maxRewardTimes);
        hang->setTime(m->time);
        hang->setGoodStr(m->goodStr);
        hang->setShowGoodIdTips(true);
        raise(Events::CE_HANG_INFO_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCHangStop> {
    static int ExecuteHandler(GCHangStop* m) {
        // On a refused result the handler leaves here, so the stored price stays as it was and no
        // event goes out.
        if (refuse(m->result, Refusal::NonZero)) return 0;
        data()->getHangStopData()->setResult(0);
        data()->getHangData()->setSpeedUpCostType(m->speedUpCostType);
        data()->getHangData()->setSpeedUpCostAmount(m->speedUpCostAmount);
        raise(Events::CE_HANG_STOP_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCHangAdd> {
    // Writes only the extension price; the speed-up price belongs to GCHangStop. Both handlers
    // store before they raise.
    static int ExecuteHandler(GCHangAdd* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        data()->getHangAddData()->setResult(0);
        data()->getHangData()->setExpandCostType(m->expandCostType);
        data()->getHangData()->setExpandCostAmount(m->expandCostAmount);
        raise(Events::CE_HANG_ADD_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCHangSearch> {
    // Sets both price pairs at once, the one GCHangStop updates and the one GCHangAdd updates. It
    // raises no event, so screens learn of these prices only when they next read HangData.
    static int ExecuteHandler(GCHangSearch* m) {
        HangData* hang = data()->getHangData();
        hang->setSpeedUpCostType(m->speedUpCostType);
        hang->setSpeedUpCostAmount(m->speedUpCostAmount);
        hang->setExpandCostType(m->expandCostType);
        hang->setExpandCostAmount(m->expandCostAmount);
        return 0;
    }
};

template <>
struct Handler<GCHangGetReward> {
    static int ExecuteHandler(GCHangGetReward* m) {
        if (!refuse(m->result, Refusal::NonZero)) raise(Events::CE_HANG_REWARD_RECEIVED);
        // Reported for a refused reward as well; only the event above depends on the result.
        reportGuideStep(209, 5);
        return 0;
    }
};

}  // namespace

void registerHangHandlers() {
    installHandlers<HangMessages>();
}

}  // namespace Packets
