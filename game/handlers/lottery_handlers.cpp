// Handlers of hero recruitment: the draw boxes, a draw and what a box can hold.
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/lottery.h"

namespace Packets {
namespace {

using namespace Handlers;

// Splits the drawn pairs into two parallel vectors, so that goodsIds and amounts match by index:
// the pairs (501, 2) and (502, 1) give {501, 502} and {2, 1}. The event carries only the addresses
// of these locals, which end with the handler, so a listener has to copy what it wants to keep.
template <>
struct Handler<GCLotteryed> {
    static int ExecuteHandler(GCLotteryed* m) {
        std::vector<int> firsts;
        std::vector<int> seconds;
        for (const auto& pair : m->pairs) {
            firsts.push_back(pair.first);
            seconds.push_back(pair.second);
        }
        raise(Events::GetMemberResult{.lotteryType = m->lotteryType, .goodsIds = &firsts, .amounts = &seconds});
        raise(Events::TaskTrackGoodDraw{.draws = m->draws});
        reportGuideStep(210, 6);
        return 0;
    }
};

template <>
struct Handler<GCBoxContent> {
    static int ExecuteHandler(GCBoxContent* m) {
        data()->setBoxContentType(m->kind);
        // Copied into a vector of its own, after the type it belongs to and before the event, so
        // that listeners find both in the data model.
        data()->setBoxContent(std::vector<int>(m->ids.begin(), m->ids.end()));
        raise(Events::CE_BOX_CONTENT_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCLottery> {
    static int ExecuteHandler(GCLottery* m) {
        LotteryData* lottery = data()->getLotteryData();
        lottery->clearData();
        lottery->setHDType(m->kind);
        // The countdown is cut to whole thousands by integer division: 5999 becomes 5, and
        // anything below 1000 becomes 0.
        for (const auto& b : m->boxes)
            lottery->boxes.push_back(
                {b.countdown / 1000, b.lotteryType, b.price1, b.price2, b.freeLeft, b.hintCount, b.hintQuality});
        // Counted from the list just rebuilt, so this has to stay after the loop.
        raise(Events::MainTreasuresRefresh{.readyBoxes = lottery->readyBoxes()});
        raise(Events::CE_GET_MEMBER_SHOW);
        return 0;
    }
};

}  // namespace

void registerLotteryHandlers() {
    installHandlers<LotteryMessages>();
}

}  // namespace Packets
