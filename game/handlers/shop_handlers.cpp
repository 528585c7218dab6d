// Handlers of the shop: its offers and a purchase.
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/shop.h"

namespace Packets {
namespace {

using namespace Handlers;

// Success is 1 here.
template <>
struct Handler<GCShopPurchase> {
    static int ExecuteHandler(GCShopPurchase* m) {
        // Any other result ends the handler silently, with the offers unchanged and no event
        // raised.
        if (m->result != 1) return 0;
        // A bought offer stays in the list with an amount of 0. The loop does not stop at the
        // first match, so all entries with that id are set.
        for (auto& item : data()->getShopData()->items)
            if (item->getId() == m->offerId) item->setAmount(0);
        // Kind 1 tells listeners of a purchase; the handler of the full list raises the same event
        // with kind 0.
        raise(Events::ShopReceived{.kind = 1});
        raise(Events::CE_TASK_TRACK_MALL_BUY);
        return 0;
    }
};

// Replaces the shop as a whole. The old items are cleared before the new ones are added, so an
// empty message leaves an empty shop, and the event follows only when the list is complete.
template <>
struct Handler<GCShop> {
    static int ExecuteHandler(GCShop* m) {
        ShopData* shop = data()->getShopData();
        shop->setBatch(m->batch);
        shop->setStoreType(m->storeType);
        shop->setUpdateMoney(m->updateMoney);
        shop->setUpdateTime(m->updateTime);
        shop->items.clear();
        for (const auto& offer : m->offers) {
            ShopDataItem* item = ShopDataItem::create();
            item->setId(offer.id);
            item->setGoodsId(offer.goodsId);
            item->setAmount(offer.amount);
            item->setMoneyType(offer.moneyType);
            item->setPrice(offer.price);
            shop->items.emplace_back(item);
        }
        raise(Events::ShopReceived{.kind = 0});
        return 0;
    }
};

}  // namespace

void registerShopHandlers() {
    installHandlers<ShopMessages>();
}

}  // namespace Packets
