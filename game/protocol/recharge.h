// Messages of the recharge catalogue, finished payments, gold and key offers, the VIP gift and energy.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Declares the shop and payment messages: the client asks for a catalogue by kind and gets it in
// one large answer that mixes totals, price tiers, gold offers and key offers. Purchases and
// finished payments are separate small requests, most of which have no answer of their own in this
// list. The fields() tuples fix the layout, and because the offer records resemble each other
// without matching, their order needs care whenever one of them is edited.
enum RechargeIds : PacketID {
    ID_CG_QV_RECHARGE = 10019,
    ID_CG_OS_RECHARGE = 10023,
    ID_CG_RECHARGE = 10187,
    ID_GC_RECHARGE = 10188,
    ID_CG_VIP_GIFT_GET = 10197,
    ID_GC_VIP_GIFT_GET = 10198,
    ID_CG_ENERGY_RECHARGEDATA = 10257,
    ID_GC_ENERGY_RECHARGEDATA = 10258,
    ID_CG_ENERGY_RECHARGE = 10259,
    ID_CG_RECHARGE_GOLD = 10263,
    ID_CG_BANSHU_RECHARGE = 10997,
    ID_CG_RECHARGE_KEY = 11313,
};

struct CGQVRecharge : Message<CGQVRecharge, ID_CG_QV_RECHARGE> {
    std::uint8_t isTest = 0;
    std::uint8_t isMessengerLogin = 0;
    std::string openId;
    std::string payKey;
    std::string pf;
    std::string pfKey;
    std::string order;
    // Comes last, after the strings, and not beside the other two flags; fields() has to keep it
    // there.
    std::uint8_t notAutoLogin = 0;
    static auto fields(auto& m) {
        return std::tie(m.isTest, m.isMessengerLogin, m.openId, m.payKey, m.pf, m.pfKey, m.order, m.notAutoLogin);
    }
};

struct CGOSRecharge : Message<CGOSRecharge, ID_CG_OS_RECHARGE> {
    std::uint8_t kind = 0;
    std::string order;
    static auto fields(auto& m) { return std::tie(m.kind, m.order); }
};

struct CGRecharge : Message<CGRecharge, ID_CG_RECHARGE> {
    std::string channelId;
    std::uint8_t kind = 0;
    static auto fields(auto& m) { return std::tie(m.channelId, m.kind); }
};

struct RechargeTier {
    std::string productCode;
    std::int32_t amount = 0;
    std::int32_t price = 0;
    std::int32_t rewardId = 0;
    std::int16_t badge = 0;
    std::int32_t iconId = 0;
    std::uint8_t purchaseFlag = 0;
    std::string description;
    std::int32_t value = 0;
    std::uint8_t entryKind = 0;
    std::string description2;
    std::string productName;
    std::int32_t bonus = 0;
    std::uint8_t flag = 0;
    static auto fields(auto& m) {
        return std::tie(m.productCode, m.amount, m.price, m.rewardId, m.badge, m.iconId, m.purchaseFlag, m.description,
                        m.value, m.entryKind, m.description2, m.productName, m.bonus, m.flag);
    }
};

// Close to RechargeKeyOffer but ordered differently: here value comes before extra and badge
// before iconId, there extra comes before value and iconId before badge. As badge has 16 bits and
// iconId 32, exchanging those two misreads both values while the record keeps its total size, so
// no size check reports it.
struct RechargeGoldOffer {
    std::int32_t id = 0;
    std::int32_t amount = 0;
    std::int32_t value = 0;
    std::int32_t extra = 0;
    std::int16_t badge = 0;
    std::int32_t iconId = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.amount, m.value, m.extra, m.badge, m.iconId); }
};

struct RechargeKeyOffer {
    std::int32_t id = 0;
    std::int32_t amount = 0;
    std::int32_t extra = 0;
    std::uint8_t flag = 0;
    std::int32_t value = 0;
    std::int32_t count = 0;
    std::int32_t iconId = 0;
    std::int16_t badge = 0;
    static auto fields(auto& m) {
        return std::tie(m.id, m.amount, m.extra, m.flag, m.value, m.count, m.iconId, m.badge);
    }
};

// The lists count their entries in a std::uint8_t, so one answer holds at most 255 of each sort.
struct GCRecharge : Message<GCRecharge, ID_GC_RECHARGE> {
    std::int32_t toNextVip = 0;
    std::int32_t recharged = 0;
    Wire::List<std::uint8_t, std::int32_t> values;
    Wire::List<std::uint8_t, RechargeTier> tiers;
    Wire::List<std::uint8_t, RechargeGoldOffer> goldOffers;
    // The catalogue kind that this answer belongs to.
    std::uint8_t kind = 0;
    std::uint8_t extra = 0;
    // Stands after kind and extra, apart from the other lists. Moving it next to goldOffers in the
    // tuple would make the reader take kind as this list's count.
    Wire::List<std::uint8_t, RechargeKeyOffer> keyOffers;
    static auto fields(auto& m) {
        return std::tie(m.toNextVip, m.recharged, m.values, m.tiers, m.goldOffers, m.kind, m.extra, m.keyOffers);
    }
};

struct CGVipGiftGet : Message<CGVipGiftGet, ID_CG_VIP_GIFT_GET> {
    // Only 16 bits wide: an int such as 40000 assigned to it would become -25536, so check the
    // range before the assignment.
    std::int16_t index = 0;
    static auto fields(auto& m) { return std::tie(m.index); }
};

struct GCVipGiftGet : Message<GCVipGiftGet, ID_GC_VIP_GIFT_GET> {
    std::int16_t index = 0;
    static auto fields(auto& m) { return std::tie(m.index); }
};

struct CGEnergyRechargedata : Message<CGEnergyRechargedata, ID_CG_ENERGY_RECHARGEDATA> {};

// The stamina offer: purchases made today, the gold the next one costs and the stamina it gives.
struct GCEnergyRechargedata : Message<GCEnergyRechargedata, ID_GC_ENERGY_RECHARGEDATA> {
    std::int32_t boughtToday = 0;
    std::int32_t price = 0;
    std::int32_t stamina = 0;
    static auto fields(auto& m) { return std::tie(m.boughtToday, m.price, m.stamina); }
};

// The purchase itself, not the query CGEnergyRechargedata, whose name differs only in its ending.
// Both bodies are empty, so this request tells the server neither the price shown to the player
// nor how many purchases were already made.
struct CGEnergyRecharge : Message<CGEnergyRecharge, ID_CG_ENERGY_RECHARGE> {};

// Has the same body as CGRechargeKey, a lone offerId. Only the id, 10263 against 11313, says which
// sort of offer is meant, so sending the wrong class still produces a well-formed request.
struct CGRechargeGold : Message<CGRechargeGold, ID_CG_RECHARGE_GOLD> {
    std::int32_t offerId = 0;
    static auto fields(auto& m) { return std::tie(m.offerId); }
};

struct CGBanshuRecharge : Message<CGBanshuRecharge, ID_CG_BANSHU_RECHARGE> {
    std::string text;
    static auto fields(auto& m) { return std::tie(m.text); }
};

struct CGRechargeKey : Message<CGRechargeKey, ID_CG_RECHARGE_KEY> {
    std::int32_t offerId = 0;
    static auto fields(auto& m) { return std::tie(m.offerId); }
};

using RechargeMessages =
    MessageList<CGQVRecharge, CGOSRecharge, CGRecharge, GCRecharge, CGVipGiftGet, GCVipGiftGet, CGEnergyRechargedata,
                GCEnergyRechargedata, CGEnergyRecharge, CGRechargeGold, CGBanshuRecharge, CGRechargeKey>;

}  // namespace Packets
