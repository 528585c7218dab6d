// Handlers of the bag, the treasure store, the treasure expedition and reward tasks.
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

DataManager* data() {
    return DataManager::getInstance();
}
OrnamentData* store() {
    return data()->getOrnamentData();
}

// Goods types with an effect beyond the bag: a hero's soul stone, and goods that change every hero.
constexpr int kSoulStone = 2, kEveryHero = 68;

// The goods type of a goods id, or 0 (reported) for a goods without a model row.
int goodsType(int goodsId, const char* handler) {
    const T_GOODMODEL* model = goodsRow(goodsId);
    if (!model) {
        reportUnknown(handler, "goods", goodsId);
        return 0;
    }
    return model->type;
}

// Refreshes the hero whose soul stone the goods is, and says whether there was one.
bool refreshSoulStoneOwner(int goodsId) {
    const T_CHARACTER* hero = soulStoneOwner(goodsId);
    if (hero) data()->updateFollowerData(hero->id);
    return hero != nullptr;
}

Ref<OrnamentItemData> makeOrnament(const OrnamentRecord& record) {
    Ref<OrnamentItemData> treasure = OrnamentItemData::create();
    treasure->setOrnamentOnlyId(record.ornamentOnlyId);
    treasure->setOrnamentRealId(record.ornamentRealId);
    treasure->setQuality(record.quality);
    treasure->setCurrencyNum(record.currencyNum);
    treasure->setScroe(record.scroe);
    treasure->setIsLock(record.isLock);
    treasure->setNewAmount(static_cast<int>(record.attributes.size()));
    for (const auto& a : record.attributes) treasure->addEntry(a.valueKind, a.propertyType, a.value);
    return treasure;
}

Ref<OrnamentItemData> makeOrnament(const OrnamentBrief& record) {
    Ref<OrnamentItemData> treasure = OrnamentItemData::create();
    treasure->setOrnamentRealId(record.ornamentRealId);
    treasure->setQuality(record.quality);
    treasure->setScroe(record.scroe);
    treasure->setNewAmount(static_cast<int>(record.attributes.size()));
    for (const auto& a : record.attributes) treasure->addEntry(a.valueKind, a.propertyType, a.value);
    return treasure;
}

struct GCPackageHandler_20052 : Handles<GCPackage> {
    static int ExecuteHandler(GCPackage* m) {
        data()->clearPacageData();
        for (const auto& record : m->stacks) {
            const int type = goodsType(record.goodsId, "GCPackageHandler_20052");
            if (type == 0) continue;
            PackageData* stack = PackageData::create();
            stack->setGoodsId(record.goodsId);
            stack->setAmount(record.amount);
            data()->addPackageData(stack);
            data()->addPackageDataId(record.goodsId, type);
        }
        data()->sortPackageData();
        data()->updateFollowerData();
        raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        raise(Events::CE_PACKAGE_DATA_CHANGED);
        return 0;
    }
};

struct GCItemsUpdateHandler_20102 : Handles<GCItemsUpdate> {
    static int ExecuteHandler(GCItemsUpdate* m) {
        int lastGoods = 0;
        bool everyHero = false;
        std::vector<int> soulStones;
        for (const auto& item : m->items) {
            lastGoods = item.goodsId;
            if (item.position < kFirstBagPosition) continue;
            const int type = goodsType(item.goodsId, "GCItemsUpdateHandler_20102");
            if (type == 0) continue;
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
            EVENTPARAM track;
            track.i0 = item.goodsId;
            track.i4 = item.amount;
            raise(Events::CE_TASK_TRACK_GOODS, track);
        }
        EVENTPARAM changed;
        changed.i0 = 1;
        changed.i4 = lastGoods;
        raise(Events::CE_PACKAGE_ITEMS_CHANGED, changed);
        raise(Events::CE_PACKAGE_DATA_CHANGED);
        raise(Events::CE_PACKAGE_RED_POINT_REFRESH);
        data()->sortPackageData();
        if (everyHero) {
            data()->updateFollowerData();
        } else {
            for (int goods : soulStones) refreshSoulStoneOwner(goods);
        }
        if (everyHero || !soulStones.empty()) raise(Events::CE_MAIN_TEAM_DATA_CHANGED);
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        raise(Events::CE_FOLLOWER_DATA_CHANGED, withInt(1));
        return 0;
    }
};

struct GCItemsDeletedHandler_20100 : Handles<GCItemsDeleted> {
    static int ExecuteHandler(GCItemsDeleted* m) {
        if (m->position >= 1 && m->position <= 49) {
            raise(Events::CE_FOLLOWER_DATA_CHANGED, withInt(3));
            return 0;
        }
        if (m->position < kFirstBagPosition) return 0;
        const int type = goodsType(m->goodsId, "GCItemsDeletedHandler_20100");
        if (type == 0) return 0;
        data()->removePackage(m->goodsId, type);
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

struct GCItemsRewardGetHandler_20116 : Handles<GCItemsRewardGet> {
    static int ExecuteHandler(GCItemsRewardGet* m) {
        auto* goods = box(std::vector<int>{});
        auto* amounts = box(std::vector<int>{});
        for (const auto& g : m->goods) {
            goods->value.push_back(g.goodsId);
            amounts->value.push_back(g.count);
        }
        EVENTPARAM param;
        param.i8 = m->exp;
        param.i12 = m->gold;
        param.obj180 = goods;
        param.obj184 = amounts;
        param.obj196 = box(std::vector<int>(m->ornamentIds.begin(), m->ornamentIds.end()));
        raise(Events::CE_ITEMS_REWARD_SHOW, param);
        return 0;
    }
};

struct GCEquipmentUpHandler_10062 : Handles<GCEquipmentUp> {
    static int ExecuteHandler(GCEquipmentUp* m) {
        if (m->result != 0) return 0;
        raise(Events::CE_EQUIPMENT_UP_RESULT, withInt(0));
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        raise(Events::CE_EQUIPMENT_NEW_HIDE, withInt(0));
        return 0;
    }
};

struct GCEquipmentDownHandler_10064 : Handles<GCEquipmentDown> {
    static int ExecuteHandler(GCEquipmentDown*) {
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        return 0;
    }
};

struct GCEquipmentSynthesishHandler_10248 : Handles<GCEquipmentSynthesish> {
    static int ExecuteHandler(GCEquipmentSynthesish*) {
        raise(Events::CE_EQUIPMENT_DATA_CHANGED);
        return 0;
    }
};

struct GCAllOrnamentInfoHandler_20140 : Handles<GCAllOrnamentInfo> {
    static int ExecuteHandler(GCAllOrnamentInfo* m) {
        if (m->continuation == 0) store()->cleanOrnamentDic();
        for (const auto& record : m->ornaments) store()->addOrnamentItemData(makeOrnament(record));
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_PACKAGE_RED_POINT_REFRESH);
        return 0;
    }
};

struct GCDeleteOrnamentHandler_20142 : Handles<GCDeleteOrnament> {
    static int ExecuteHandler(GCDeleteOrnament* m) {
        bool removed = false;
        for (int id : m->onlyIds) {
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

struct GCOrnamentSellHandler_10606 : Handles<GCOrnamentSell> {
    static int ExecuteHandler(GCOrnamentSell* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        auto* sold = box(std::vector<int>{});
        for (int id : m->onlyIds) {
            store()->subOrnamentItemData(id);
            sold->value.push_back(id);
        }
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_TREASURE_CHANGED);
        EVENTPARAM changed;
        changed.i0 = 5;
        changed.obj184 = sold;
        raise(Events::CE_PACKAGE_ITEMS_CHANGED, changed);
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
    store()->addOrnamentItemData(worn[static_cast<std::size_t>(index)]);
    worn.erase(worn.begin() + index);
    return index;
}

struct GCOrnamentDressHandler_10608 : Handles<GCOrnamentDress> {
    static int ExecuteHandler(GCOrnamentDress* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        FollowerData* hero = data()->getFollowerData(m->followerId);
        if (!hero) {
            reportUnknown("GCOrnamentDressHandler_10608", "hero", m->followerId);
            return 0;
        }
        const int index = m->takenOffId >= 1 ? takeOff(*hero, m->takenOffId) : -1;
        if (Ref<OrnamentItemData> treasure = store()->getOrnamentItemData(m->onlyId)) {
            auto& worn = hero->ornaments();
            if (index >= 0) {
                worn.insert(worn.begin() + index, treasure);
            } else {
                worn.push_back(treasure);
            }
        }
        store()->subOrnamentItemData(m->onlyId);
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_TREASURE_CHANGED);
        return 0;
    }
};

struct GCOrnamentUnloadHandler_10610 : Handles<GCOrnamentUnload> {
    static int ExecuteHandler(GCOrnamentUnload* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        if (FollowerData* hero = data()->getFollowerData(m->followerId)) {
            takeOff(*hero, m->onlyId);
        } else {
            reportUnknown("GCOrnamentUnloadHandler_10610", "hero", m->followerId);
        }
        store()->refreshOrnamentShowUIData();
        raise(Events::CE_TREASURE_CHANGED);
        return 0;
    }
};

struct GCOrnamentSearchRetinueHandler_10612 : Handles<GCOrnamentSearchRetinue> {
    static int ExecuteHandler(GCOrnamentSearchRetinue* m) {
        FollowerData* hero = data()->getFollowerData(m->followerId);
        if (!hero) {
            reportUnknown("GCOrnamentSearchRetinueHandler_10612", "hero", m->followerId);
            return 0;
        }
        hero->setIsNetOrnament(true);
        hero->ornaments().clear();
        for (const auto& record : m->ornaments) {
            Ref<OrnamentItemData> treasure = makeOrnament(record);
            const T_ORNAMENT* kind = ornamentRow(record.ornamentRealId);
            if (!kind) {
                reportUnknown("GCOrnamentSearchRetinueHandler_10612", "treasure kind", record.ornamentRealId);
                continue;
            }
            hero->ornaments().push_back(treasure);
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

struct GCOrnamentLockHandler_10620 : Handles<GCOrnamentLock> {
    static int ExecuteHandler(GCOrnamentLock* m) {
        if (OrnamentItemData* treasure = store()->getOrnamentItemData(m->onlyId)) treasure->setIsLock(m->isLock);
        EVENTPARAM changed;
        changed.i0 = 5;
        changed.i4 = m->onlyId;
        changed.i8 = 1;
        raise(Events::CE_PACKAGE_ITEMS_CHANGED, changed);
        return 0;
    }
};

// Accepted only when newer than the last accepted answer and signed with its own time. A refusal leaves the last
// accepted time as it was, so that a replayed answer stays refused.
struct GCOrnamentResurrectionHandler_10906 : Handles<GCOrnamentResurrection> {
    static int ExecuteHandler(GCOrnamentResurrection* m) {
        const std::string digest = UtilMd5::hex(fmt::format("{}{}", m->time, kBattleSigningText));
        const bool fresh = m->time > data()->getResurrectionLastTime();
        if (fresh && digest == m->digest) {
            data()->setResurrectionLastTime(m->time);
            raise(Events::CE_ORNAMENT_RESURRECTION, withInt(m->result));
        } else {
            raise(Events::CE_ORNAMENT_RESURRECTION, withInt(1));
        }
        return 0;
    }
};

struct GCOrnamentHandler_10614 : Handles<GCOrnament> {
    static int ExecuteHandler(GCOrnament* m) {
        store()->setOrnamentType(m->ornamentType);
        store()->setOpenLevel(m->openLevel);
        store()->setAmount(static_cast<int>(m->entries.size()));
        raise(Events::CE_ORNAMENT_BAR_SHOW);
        return 0;
    }
};

void storeDrops(const std::vector<DropRecord>& drops) {
    data()->clearMonsterDeathDropGoods();
    for (const auto& record : drops) {
        DropData* drop = DropData::create();
        drop->setMonsterTeamId(record.monsterTeamId);
        drop->setAmount(static_cast<int>(record.entries.size()));
        drop->setGoodsAmount(static_cast<int>(record.goods.size()));
        for (const auto& entry : record.entries) {
            drop->ids.push_back(entry.id);
            drop->flags.push_back(entry.flag);
        }
        for (const auto& goods : record.goods) {
            drop->goodsIds.push_back(goods.goodsId);
            drop->goodsNumbers.push_back(goods.count);
        }
        data()->addMonsterDeathDropGoods(drop, record.monsterTeamId);
    }
}

struct GCOrnamentIntoHandler_10616 : Handles<GCOrnamentInto> {
    static int ExecuteHandler(GCOrnamentInto* m) {
        data()->setKillMonsterNum(0);
        data()->setResurrectionLastTime(0);
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(5);
        raise(Events::CE_ORNAMENT_BAR_HIDE);
        raise(Events::CE_TASK_TRACK_TREASURE);
        storeDrops(m->drops);
        const T_ORNAMENTINSTANCE* row = ornamentInstanceRow(m->key, m->ornamentType);
        if (!row) return 0;
        raise(Events::CE_INSTANCE_JOINED, withInt(row->instanceId));
        data()->setInstanceId(row->instanceId);
        return 0;
    }
};

// The victory panel of an expedition or a reward-task battle.
void raiseVictory(int star, int exp, int gold, int time, int best, int fromExpedition,
                  const std::vector<OrnamentBrief>& ornaments, const std::vector<GoodsCount>& goods) {
    auto* treasures = box(RefList<OrnamentItemData>{});
    for (const auto& record : ornaments) treasures->value.push_back(makeOrnament(record));
    auto* ids = box(std::vector<int>{});
    auto* amounts = box(std::vector<int>{});
    for (const auto& g : goods) {
        ids->value.push_back(g.goodsId);
        amounts->value.push_back(g.count);
    }
    EVENTPARAM param;
    param.i0 = star;
    param.i4 = exp;
    param.i8 = gold;
    param.i24 = time;
    param.i28 = best;
    param.i32 = fromExpedition;
    param.obj192 = treasures;
    param.obj196 = ids;
    param.obj200 = amounts;
    raise(Events::CE_ORNAMENT_VICTORY_SHOW, param);
    if (star != 0) raise(Events::CE_TASK_TRACK_FIGHT);
}

// Result 0 won, 1 go home, 2 nothing more; any other value is a refusal. Says whether it was won.
bool battleEnd(int result) {
    hideWaiting();
    if (result == 1) raise(Events::CE_GO_HOME);
    if (result != 0 && result != 1 && result != 2) showMsg(result);
    return result == 0;
}

struct GCOrnamentExitHandler_10618 : Handles<GCOrnamentExit> {
    static int ExecuteHandler(GCOrnamentExit* m) {
        if (battleEnd(m->result))
            raiseVictory(m->star, m->exp, m->gold, m->time, m->minTime, 1, m->ornaments, m->goods);
        reportGuideStep(207, 3);
        return 0;
    }
};

struct GCOrnamentTypeHandler_10922 : Handles<GCOrnamentType> {
    static int ExecuteHandler(GCOrnamentType* m) {
        // Open kinds first, then closed ones, each in arrival order.
        auto* kinds = box(RefList<InstanceDataTypeItem>{});
        RefList<InstanceDataTypeItem> closed;
        for (const auto& e : m->types) {
            Ref<InstanceDataTypeItem> item = InstanceDataTypeItem::create();
            item->setInstanceTypeID(e.instanceTypeId);
            item->setIsOpen(e.isOpen == 1);
            item->setOpenTimeStr(e.openTimeStr);
            item->setType(e.type);
            item->setDesc(e.desc);
            item->setRemainingTime(e.remainingTime);
            item->setSpDiscount(e.spDiscount);
            (item->getIsOpen() ? kinds->value : closed).push_back(item);
        }
        kinds->value.insert(kinds->value.end(), closed.begin(), closed.end());
        raise(Events::CE_ORNAMENT_SHOW, EVENTPARAM(kinds));
        return 0;
    }
};

Ref<RewardTaskItemData> makeRewardTask(const RewardTaskRecord& record) {
    Ref<RewardTaskItemData> task = RewardTaskItemData::create();
    task->setTaskId(record.taskId);
    task->setState(record.state);
    task->setTaskTypeId(record.taskTypeId);
    task->setSchedule(record.schedule);
    task->setReleaseCharacterId(record.releaseCharacterId);
    task->setReleaseCharacterName(record.releaseCharacterName);
    task->setTime(record.time);
    task->setHeadId(record.headId);
    task->setGrade(record.grade);
    task->setSP(record.sp);
    task->setFollowerAmount(static_cast<int>(record.heroes.size()));
    for (const auto& hero : record.heroes) {
        task->followerCharacterIds.push_back(hero.characterSetupId);
        task->followerGrades.push_back(hero.level);
        task->followerRanks.push_back(hero.starGrade);
        task->followerPowers.push_back(hero.power);
    }
    return task;
}

// The list kinds of the reward-task record.
enum RewardTaskList : int { ACCEPTED = 0, PUBLISHED = 1, BOARD = 2 };

void replaceTasks(int kind, const std::vector<RewardTaskRecord>& records) {
    RefList<RewardTaskItemData>* list = data()->getRewardTaskData()->getDataList(kind);
    list->clear();
    for (const auto& record : records) list->push_back(makeRewardTask(record));
}

struct GCRewardTaskPublishListHandler_11102 : Handles<GCRewardTaskPublishList> {
    static int ExecuteHandler(GCRewardTaskPublishList* m) {
        replaceTasks(PUBLISHED, m->tasks);
        raise(Events::CE_REWARD_TASK_PUBLISH_LIST_RECEIVED);
        return 0;
    }
};

struct GCRewardTaskListHandler_11106 : Handles<GCRewardTaskList> {
    static int ExecuteHandler(GCRewardTaskList* m) {
        replaceTasks(BOARD, m->tasks);
        raise(Events::CE_REWARD_TASK_LIST_RECEIVED);
        return 0;
    }
};

struct GCRewardTaskAcceptListHandler_11104 : Handles<GCRewardTaskAcceptList> {
    static int ExecuteHandler(GCRewardTaskAcceptList* m) {
        replaceTasks(ACCEPTED, m->tasks);
        raise(Events::CE_REWARD_TASK_ACCEPT_LIST_RECEIVED, withInt(static_cast<int>(m->tasks.size())));
        return 0;
    }
};

struct GCRewardTaskAcceptHandler_11110 : Handles<GCRewardTaskAccept> {
    static int ExecuteHandler(GCRewardTaskAccept* m) {
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        data()->getRewardTaskData()->deleteRewardTaskList(m->taskId);
        raise(Events::CE_REWARD_TASK_ACCEPT_RESULT);
        return 0;
    }
};

struct GCRewardTaskAcceptForgoHandler_11112 : Handles<GCRewardTaskAcceptForgo> {
    static int ExecuteHandler(GCRewardTaskAcceptForgo* m) {
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        data()->getRewardTaskData()->deleteRewardTaskAcceptList(m->taskId);
        raise(Events::CE_REWARD_TASK_ACCEPT_FORGO_RESULT);
        return 0;
    }
};

struct GCRewardTaskPublishForgoHandler_11118 : Handles<GCRewardTaskPublishForgo> {
    static int ExecuteHandler(GCRewardTaskPublishForgo* m) {
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        data()->getRewardTaskData()->deleteRewardTaskPublishList(m->taskId);
        raise(Events::CE_REWARD_TASK_PUBLISH_FORGO_RESULT);
        return 0;
    }
};

struct GCRewardTaskReleaseHandler_11108 : Handles<GCRewardTaskRelease> {
    static int ExecuteHandler(GCRewardTaskRelease* m) {
        refuse(m->result, Refusal::AboveZero);
        return 0;
    }
};

struct GCRewardTaskTypeContentHandler_11120 : Handles<GCRewardTaskTypeContent> {
    static int ExecuteHandler(GCRewardTaskTypeContent* m) {
        std::vector<int> ids;
        std::vector<std::uint8_t> states;
        for (const auto& content : m->contents) {
            ids.push_back(content.contentId);
            states.push_back(content.state);
        }
        data()->getRewardTaskData()->setRewardTaskContent(std::move(ids), states);
        raise(Events::CE_REWARD_TASK_RELEASE_TYPE_RECEIVED);
        return 0;
    }
};

struct GCRewardTaskGoHandler_11114 : Handles<GCRewardTaskGo> {
    static int ExecuteHandler(GCRewardTaskGo* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        RewardTaskData* tasks = data()->getRewardTaskData();
        RewardTaskItemData* task = tasks->getRewardTaskAcceptData(m->taskId);
        if (!task) return 0;
        data()->setKillMonsterNum(0);
        data()->setResurrectionLastTime(0);
        data()->setPublicKey(m->publicKey);
        data()->setIsRewardTaskScene(true);
        tasks->getPlayerData()->setCharacterId(task->getReleaseCharacterId());
        tasks->getPlayerData()->setName(task->getReleaseCharacterName());
        RankData* opponents = tasks->getRankData();
        opponents->Followers.clear();
        const auto& heroes = m->dropsAndHeroes.second;
        for (std::size_t index = 0; index < heroes.size(); ++index) {
            const OpponentHero& entry = heroes[index];
            const T_CHARACTER* row = characterRow(entry.characterSetupId);
            if (!row) {
                reportUnknown("GCRewardTaskGoHandler_11114", "hero", entry.characterSetupId);
                continue;
            }
            FollowerData* hero = FollowerData::create();
            opponents->Followers.emplace_back(hero);
            hero->setCharacterSetupId(entry.characterSetupId);
            hero->setAttribute(row->attribute);
            hero->setStrength(entry.strength);
            hero->setIntelligence(entry.intelligence);
            hero->setAgility(entry.agility);
            hero->setStamina(entry.stamina);
            hero->setMaxHp(entry.maxHp);
            hero->setMaxMp(entry.maxMp);
            hero->setMoveSpeed(entry.moveSpeed);
            hero->setAttackSpeed(entry.attackSpeed);
            for (const auto& item : parseSkillLevels(entry.skills))
                if (item.skillId >= 1 && item.level >= 1)
                    hero->addSkill(SkillData::create(item.skillId, static_cast<std::int16_t>(item.level)));
            hero->setIndexId(UIPotionToIndex(static_cast<int>(index)), 1);
            hero->setGrade(entry.grade);
            hero->setStarLevel(entry.starLevel);
        }
        opponents->refreshData();
        storeDrops(m->dropsAndHeroes.first);
        T_RTASK kind;
        kind.id = task->getTaskTypeId();
        if (fillRow(kind) && kind.kind == 5) data()->setSceneType(5);
        raise(Events::CE_REWARD_TASK_MAIN_HIDE);
        raise(Events::CE_INSTANCE_JOINED, withInt(m->instanceId));
        data()->setInstanceId(m->instanceId);
        raisePowerGain();
        return 0;
    }
};

struct GCRewardTaskCompleteHandler_11116 : Handles<GCRewardTaskComplete> {
    static int ExecuteHandler(GCRewardTaskComplete* m) {
        if (battleEnd(m->result)) raiseVictory(m->star, m->exp, m->gold, m->time, m->time, 0, m->ornaments, m->goods);
        data()->setIsRewardTaskScene(false);
        return 0;
    }
};

}  // namespace

void registerItemHandlers() {
    install<GCPackageHandler_20052, GCItemsUpdateHandler_20102, GCItemsDeletedHandler_20100,
            GCItemsRewardGetHandler_20116, GCEquipmentUpHandler_10062, GCEquipmentDownHandler_10064,
            GCEquipmentSynthesishHandler_10248, GCAllOrnamentInfoHandler_20140, GCDeleteOrnamentHandler_20142,
            GCOrnamentSellHandler_10606, GCOrnamentDressHandler_10608, GCOrnamentUnloadHandler_10610,
            GCOrnamentSearchRetinueHandler_10612, GCOrnamentLockHandler_10620, GCOrnamentResurrectionHandler_10906,
            GCOrnamentHandler_10614, GCOrnamentIntoHandler_10616, GCOrnamentExitHandler_10618,
            GCOrnamentTypeHandler_10922, GCRewardTaskPublishListHandler_11102, GCRewardTaskListHandler_11106,
            GCRewardTaskAcceptListHandler_11104, GCRewardTaskAcceptHandler_11110, GCRewardTaskAcceptForgoHandler_11112,
            GCRewardTaskPublishForgoHandler_11118, GCRewardTaskReleaseHandler_11108,
            GCRewardTaskTypeContentHandler_11120, GCRewardTaskGoHandler_11114, GCRewardTaskCompleteHandler_11116>();
}

}  // namespace Packets
