// Handlers of recharge: the catalogue, the VIP gift and energy offers.
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/recharge.h"

namespace Packets {
namespace {

using namespace Handlers;

// Replaces the whole catalogue: the old one is cleared first, then the scalars, gifts, tiers, gold
// offers and key offers are copied, and the event comes last.
template <>
struct Handler<GCRecharge> {
    static int ExecuteHandler(GCRecharge* m) {
        RechargeData* r = data()->getRechargeData();
        r->clearData();
        r->toNextVip = m->toNextVip;
        r->recharged = m->recharged;
        r->vipGifts.assign(m->values.begin(), m->values.end());
        // Fields are matched by position. The last one turns the tier's flag into a bool that is
        // true for 1 alone, so 0 and 2 both give false.
        for (const auto& t : m->tiers)
            r->tiers.push_back({t.productCode, t.amount, t.price, t.rewardId, t.badge, t.iconId, t.purchaseFlag,
                                t.description, t.value, t.entryKind, t.description2, t.productName, t.bonus,
                                t.flag == 1});
        for (const auto& g : m->goldOffers)
            r->goldOffers.push_back({g.id, g.amount, g.value, g.extra, g.badge, g.iconId});
        // The stored kind comes from the message's extra field, while the event below carries the
        // message's own kind. The two are separate values.
        r->kind = m->extra;
        r->keyOffers.clear();
        for (const auto& k : m->keyOffers)
            r->keyOffers.push_back({k.id, k.amount, k.extra, k.flag, k.value, k.count, k.iconId, k.badge});
        raise(Events::RechargeReceived{.kind = m->kind});
        return 0;
    }
};

template <>
struct Handler<GCVipGiftGet> {
    static int ExecuteHandler(GCVipGiftGet* m) {
        auto& states = data()->getPlayerData(true)->VipGiftStates;
        // The index comes from the server and is checked against the list: with three gifts, 0 to
        // 2 are written, while -1 and 3 change nothing. The event is raised either way.
        if (m->index >= 0 && m->index < static_cast<int>(states.size())) states[static_cast<std::size_t>(m->index)] = 2;
        raise(Events::CE_VIP_GIFT_RECEIVED);
        return 0;
    }
};

// Stores nothing: the offer lives only in the event, where the count bought today travels as
// first.
template <>
struct Handler<GCEnergyRechargedata> {
    static int ExecuteHandler(GCEnergyRechargedata* m) {
        raise(Events::EnergyRechargeDataReceived{.first = m->boughtToday, .price = m->price, .stamina = m->stamina});
        return 0;
    }
};

}  // namespace

void registerRechargeHandlers() {
    installHandlers<RechargeMessages>();
}

}  // namespace Packets
