// Messages of the shop's goods, refreshing them, buying an offer, and using bag goods.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Carries the shop's traffic: asking for a store's goods, refreshing them, buying one offer and
// using goods from the bag. GCShop brings a batch number and a list of ShopOffer records;
// CGShopPurchase sends back an offer id and a batch. ShopOffer is only a part of GCShop, so it has
// fields() but no id and no place in ShopMessages.
enum ShopIds : PacketID {
    ID_CG_SHOP = 10195,
    ID_CG_SHOP_PURCHASE = 10199,
    ID_GC_SHOP_PURCHASE = 10200,
    ID_CG_SHOP_REFRESH = 10201,
    ID_CG_USE_GOODS = 10213,
    ID_GC_SHOP = 20066,
};

struct CGShop : Message<CGShop, ID_CG_SHOP> {
    std::int16_t storeType = 0;
    static auto fields(auto& m) { return std::tie(m.storeType); }
};

// storeType is 16 bits wide in each message that has it, so a store number above 32767 would not
// fit.
struct CGShopPurchase : Message<CGShopPurchase, ID_CG_SHOP_PURCHASE> {
    std::int32_t offerId = 0;
    std::int32_t batch = 0;
    std::int16_t storeType = 0;
    static auto fields(auto& m) { return std::tie(m.offerId, m.batch, m.storeType); }
};

// Success is 1 here.
struct GCShopPurchase : Message<GCShopPurchase, ID_GC_SHOP_PURCHASE> {
    // The default 0 is not success, so a reply that was never filled does not read as a completed
    // purchase.
    std::uint8_t result = 0;
    std::int32_t offerId = 0;
    static auto fields(auto& m) { return std::tie(m.result, m.offerId); }
};

// Same layout as CGShop; only the id, 10201 against 10195, tells a refresh from a plain request.
struct CGShopRefresh : Message<CGShopRefresh, ID_CG_SHOP_REFRESH> {
    std::int16_t storeType = 0;
    static auto fields(auto& m) { return std::tie(m.storeType); }
};

struct CGUseGoods : Message<CGUseGoods, ID_CG_USE_GOODS> {
    std::int32_t goodsId = 0;
    std::int32_t amount = 0;
    std::int32_t extra = 0;
    static auto fields(auto& m) { return std::tie(m.goodsId, m.amount, m.extra); }
};

// id names the offer and goodsId the goods it sells. Both are 32-bit integers, so the compiler
// will not notice if one is passed for the other.
struct ShopOffer {
    std::int32_t id = 0;
    std::int32_t goodsId = 0;
    std::int32_t amount = 0;
    std::int32_t price = 0;
    std::int32_t moneyType = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.goodsId, m.amount, m.price, m.moneyType); }
};

struct GCShop : Message<GCShop, ID_GC_SHOP> {
    std::int32_t batch = 0;
    std::int32_t updateMoney = 0;
    std::int16_t storeType = 0;
    std::string updateTime;
    Wire::List<std::int32_t, ShopOffer> offers;
    static auto fields(auto& m) { return std::tie(m.batch, m.updateMoney, m.storeType, m.updateTime, m.offers); }
};

using ShopMessages = MessageList<CGShop, CGShopPurchase, GCShopPurchase, CGShopRefresh, CGUseGoods, GCShop>;

}  // namespace Packets
