// Handlers of the bag and of the treasure store.
#include <algorithm>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/core/utils/md5.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/signing.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/bag.h"
#include "game/protocol/expedition.h"
#include "game/protocol/reward_task.h"
#include "game/protocol/treasure.h"

namespace Packets {
namespace {

using namespace Handlers;

// Goods types with an effect beyond the bag: a hero's soul stone, and goods that change every hero.
constexpr int kSoulStone = 2, kEveryHero = 68;

// The goods type of a goods id, or 0 (reported) for a goods without a model row.
int goodsType(int goodsId, const char* handler) {
    const T_GOODMODEL* model = goodsRow(goodsId);
    if (!model) {
        reportUnknown(handler, "goods", goodsId);
        return 0;
    }
    // Callers skip a goods on 0, so a model row whose own type is 0 would be skipped as well, only
    // without a report.
    return model->type;
}

// Refreshes the hero whose soul stone the goods is, and says whether there was one.
bool refreshSoulStoneOwner(int goodsId) {
    const T_CHARACTER* hero = soulStoneOwner(goodsId);
    if (hero) data()->updateFollowerData(hero->id);
    // False tells the caller that no hero was refreshed, so that GCItemsDeleted can leave out the
    // team event.
    return hero != nullptr;
}

template <>
struct Handler<GCPackage> {
    // Replaces the whole bag: goods that are not in the message are gone afterwards. Sorting, the
    // hero refresh and the events wait until all stacks are in.
    static int ExecuteHandler(GCPackage* m) {
        data()->clearPacageData();
        for (const auto& record : m->stacks) {
            const int type = goodsType(record.goodsId, "GCPackageHandler_20052");
            if (type == 0) continue;
            PackageData* stack = PackageData::create();
            stack->setGoodsId(record.goodsId);
            stack->setAmount(record.amount);
            data()->addPackageData(stack);
            // Each goods is recorded twice, as a stack and as an id under its type. Both must be
            // added together, as GCItemsUpdate does too, and removal later needs the same type.
            data()->addPackageDataId(record.goodsId, type);
        }
        data()->sortPackageData();
        // Without an id this refreshes all heroes, which fits here because any stack may have
        // changed.
        data()->updateFollowerData();
        raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        raise(Events::CE_PACKAGE_DATA_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCItemsUpdate> {
    // Applies changed amounts stack by stack and only notes which heroes are affected, so that the
    // costly part runs once after the loop. An amount is the new total and not a difference: a
    // stack of 5 that receives 8 holds 8, not 13.
    static int ExecuteHandler(GCItemsUpdate* m) {
        int lastGoods = 0;
        bool everyHero = false;
        std::vector<int> soulStones;
        for (const auto& item : m->items) {
            // Set before the checks below, so the event names the last goods of the message even
            // if that entry was skipped. It stays 0 for an empty message.
            lastGoods = item.goodsId;
            // Entries below the first bag position are not bag stacks and must not create one.
            if (item.position < kFirstBagPosition) continue;
            const int type = goodsType(item.goodsId, "GCItemsUpdateHandler_20102");
            if (type == 0) continue;
            // A known goods needs only its new amount, as its id is already recorded under its
            // type. Adding it again would duplicate that record.
            if (PackageData* stack = data()->getPackageData(item.goodsId)) {
                stack->setAmount(item.amount);
            } else {
                stack = PackageData::create();
                stack->setGoodsId(item.goodsId);
                stack->setAmount(item.amount);
                data()->addPackageData(stack);
                data()->addPackageDataId(item.goodsId, type);
            }
            if (type == kSoulStone) soulStones.push_back(item.goodsId);
            if (type == kEveryHero) everyHero = true;
            raise(Events::TaskTrackGoods{.goodsId = item.goodsId, .amount = item.amount});
        }
        raise(Events::PackageItemsChanged{.kind = 1, .item = lastGoods});
        raise(Events::CE_PACKAGE_DATA_CHANGED);
        raise(Events::CE_PACKAGE_RED_POINT_REFRESH);
        data()->sortPackageData();
        // Refreshing every hero includes the owners of the soul stones, so the single refreshes
        // are needed only in the other case. Both wait until all amounts are stored.
        if (everyHero) {
            data()->updateFollowerData();
        } else {
            for (int goods : soulStones) refreshSoulStoneOwner(goods);
        }
        if (everyHero || !soulStones.empty()) raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        raise(Events::FollowerDataChanged{.kind = 1});
        return 0;
    }
};

template <>
struct Handler<GCItemsDeleted> {
    static int ExecuteHandler(GCItemsDeleted* m) {
        // The position decides what a deletion means. From 1 to 49 only the hero event is raised
        // and the bag is left alone; from kFirstBagPosition on the goods leaves the bag; other
        // positions are ignored.
        if (m->position >= 1 && m->position <= 49) {
            raise(Events::FollowerDataChanged{.kind = 3});
            return 0;
        }
        if (m->position < kFirstBagPosition) return 0;
        const int type = goodsType(m->goodsId, "GCItemsDeletedHandler_20100");
        if (type == 0) return 0;
        // Comes before the hero refreshes below, so that they work from a bag that no longer holds
        // the goods.
        data()->removePackage(m->goodsId, type);
        // The type is tested first, so owners are looked up for soul stones only, and the event is
        // raised only if an owner was found.
        if (type == kSoulStone && refreshSoulStoneOwner(m->goodsId)) raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        if (type == kEveryHero) {
            data()->updateFollowerData();
            raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        }
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        raise(Events::CE_PACKAGE_DATA_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCItemsRewardGet> {
    static int ExecuteHandler(GCItemsRewardGet* m) {
        // Entry i of amounts belongs to entry i of goods. The event receives pointers to these
        // locals, so a listener that needs the lists after this handler returns must copy them.
        std::vector<int> goods, amounts;
        for (const auto& g : m->goods) {
            goods.push_back(g.goodsId);
            amounts.push_back(g.count);
        }
        // Copied because the event takes a pointer to a vector of int, whatever container the
        // message uses.
        const std::vector<int> ornaments(m->ornamentIds.begin(), m->ornamentIds.end());
        raise(Events::ItemsRewardShow{.exp = m->exp,
                                      .gold = m->gold,
                                      .goodsIds = &goods,
                                      .amounts = &amounts,
                                      .ornamentIds = &ornaments});
        return 0;
    }
};

template <>
struct Handler<GCEquipmentUp> {
    static int ExecuteHandler(GCEquipmentUp* m) {
        // A plain return, not refuse() as in the treasure handlers, so this handler ends a failed
        // answer without any event.
        if (m->result != 0) return 0;
        raise(Events::EquipmentUpResult{.result = 0});
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        raise(Events::EquipmentNewHide{.kind = 0});
        return 0;
    }
};

template <>
struct Handler<GCEquipmentDown> {
    static int ExecuteHandler(GCEquipmentDown*) {
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCEquipmentSynthesish> {
    static int ExecuteHandler(GCEquipmentSynthesish*) {
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCAllOrnamentInfo> {
    static int ExecuteHandler(GCAllOrnamentInfo* m) {
        // The treasures can arrive in several messages. Continuation 0 starts a new list and
        // empties the store; other values add to what is there. Clearing on each part would leave
        // only the last part.
        if (m->continuation == 0) store()->cleanOrnamentDic();
        for (const auto& record : m->ornaments) store()->addOrnamentItemData(makeOrnament(record));
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_PACKAGE_RED_POINT_REFRESH);
        return 0;
    }
};

template <>
struct Handler<GCDeleteOrnament> {
    static int ExecuteHandler(GCDeleteOrnament* m) {
        bool removed = false;
        for (int id : m->onlyIds) {
            // Ids that are not in the store are passed over. With ids 4 and 9 and only 9 stored, 9
            // is removed and the refresh follows; if neither is stored, the handler ends without
            // refresh or event.
            if (!store()->getOrnamentItemData(id)) continue;
            store()->subOrnamentItemData(id);
            removed = true;
        }
        if (!removed) return 0;
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_TREASURE_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCOrnamentSell> {
    static int ExecuteHandler(GCOrnamentSell* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        // Gathers the sold ids for the event, which gets only the address of this local list.
        std::vector<int> sold;
        for (int id : m->onlyIds) {
            store()->subOrnamentItemData(id);
            sold.push_back(id);
        }
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_TREASURE_CHANGED);
        raise(Events::PackageItemsChanged{.kind = 5, .sold = {&sold}});
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        return 0;
    }
};

// The index of the first worn treasure with the id, or -1.
int wornIndex(FollowerData& hero, int onlyId) {
    auto& worn = hero.ornaments();
    for (std::size_t i = 0; i < worn.size(); ++i)
        if (worn[i]->getOrnamentOnlyId() == onlyId) return static_cast<int>(i);
    return -1;
}

// Moves a worn treasure back to the store; its index, or -1 when the hero did not wear it.
int takeOff(FollowerData& hero, int onlyId) {
    const int index = wornIndex(hero, onlyId);
    if (index < 0) return -1;
    auto& worn = hero.ornaments();
    // The store takes the treasure while the worn list still holds it. After the erase, the same
    // index would name the next treasure or lie past the end.
    store()->addOrnamentItemData(worn[static_cast<std::size_t>(index)]);
    worn.erase(worn.begin() + index);
    // This is the freed place, which GCOrnamentDress uses to put the new treasure in the same
    // position.
    return index;
}

template <>
struct Handler<GCOrnamentDress> {
    static int ExecuteHandler(GCOrnamentDress* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        FollowerData* hero = data()->getFollowerData(m->followerId);
        if (!hero) {
            reportUnknown("GCOrnamentDressHandler_10608", "hero", m->followerId);
            return 0;
        }
        // An id below 1 means that nothing is taken off. The index is then -1, the same as for an
        // old treasure the hero did not wear, and the new one goes to the end.
        const int index = m->takenOffId >= 1 ? takeOff(*hero, m->takenOffId) : -1;
        if (Ref<OrnamentItemData> treasure = store()->getOrnamentItemData(m->onlyId)) {
            auto& worn = hero->ornaments();
            // Keeps the order of the worn list on a swap. With A, B, C worn and B replaced by D,
            // taking off leaves A, C and index 1, and the insert gives A, D, C.
            if (index >= 0) {
                worn.insert(worn.begin() + index, treasure);
            } else {
                worn.push_back(treasure);
            }
        }
        // Done after the insert, so the hero already holds the treasure when the store gives it
        // up.
        store()->subOrnamentItemData(m->onlyId);
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_TREASURE_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCOrnamentUnload> {
    static int ExecuteHandler(GCOrnamentUnload* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        if (FollowerData* hero = data()->getFollowerData(m->followerId)) {
            // The returned index is not needed, because nothing takes the freed place.
            takeOff(*hero, m->onlyId);
        } else {
            reportUnknown("GCOrnamentUnloadHandler_10610", "hero", m->followerId);
        }
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_TREASURE_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCOrnamentSearchRetinue> {
    static int ExecuteHandler(GCOrnamentSearchRetinue* m) {
        FollowerData* hero = data()->getFollowerData(m->followerId);
        if (!hero) {
            reportUnknown("GCOrnamentSearchRetinueHandler_10612", "hero", m->followerId);
            return 0;
        }
        hero->setIsNetOrnament(true);
        // The message carries the full worn list, so the old one is dropped first; otherwise a
        // repeated answer would list each treasure twice.
        hero->ornaments().clear();
        for (const auto& record : m->ornaments) {
            Ref<OrnamentItemData> treasure = makeOrnament(record);
            const T_ORNAMENT* kind = ornamentRow(record.ornamentRealId);
            if (!kind) {
                reportUnknown("GCOrnamentSearchRetinueHandler_10612", "treasure kind", record.ornamentRealId);
                // Leaves out only the treasure of unknown kind; the ones after it are still added.
                continue;
            }
            hero->ornaments().push_back(treasure);
            // The owner's id and name are set only if the kind names a hero and that hero has a
            // table row. The treasure is already in the worn list by now, and the changes reach it
            // there because both refer to the same object.
            if (kind->exclusiveHero > 0) {
                if (const T_CHARACTER* owner = characterRow(kind->exclusiveHero)) {
                    treasure->setExclusiveFollowerId(kind->exclusiveHero);
                    treasure->setExclusiveFollowerName(owner->name);
                }
            }
        }
        return 0;
    }
};

template <>
struct Handler<GCOrnamentLock> {
    static int ExecuteHandler(GCOrnamentLock* m) {
        if (OrnamentItemData* treasure = store()->getOrnamentItemData(m->onlyId)) treasure->setIsLock(m->isLock);
        // Shares kind 5 with the sale of treasures; lockChanged set to 1 marks it as a lock
        // change. It is raised even if the treasure is not in the store.
        raise(Events::PackageItemsChanged{.kind = 5, .item = m->onlyId, .lockChanged = 1});
        return 0;
    }
};

// Accepted only when newer than the last accepted answer and signed with its own time. A refusal leaves the last
// accepted time as it was, so that a replayed answer stays refused.
template <>
struct Handler<GCOrnamentResurrection> {
    static int ExecuteHandler(GCOrnamentResurrection* m) {
        // Hashes the time in decimal directly followed by the signing text, with nothing in
        // between. A separator or another order would give a different digest and every answer
        // would be refused.
        const std::string digest = UtilMd5::hex(fmt::format("{}{}", m->time, kBattleSigningText));
        // An equal time does not count as newer: after an accepted 1200, another 1200 is refused
        // and 1201 passes this check.
        const bool fresh = m->time > data()->getResurrectionLastTime();
        if (fresh && digest == m->digest) {
            data()->setResurrectionLastTime(m->time);
            raise(Events::OrnamentResurrection{.result = m->result});
        } else {
            // A refused answer still raises the event, with result 1 in place of the received
            // result, so listeners always get a reply.
            raise(Events::OrnamentResurrection{.result = 1});
        }
        return 0;
    }
};

}  // namespace

void registerItemHandlers() {
    installHandlers<BagMessages, TreasureMessages>();
}

}  // namespace Packets
