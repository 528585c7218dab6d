// Handlers of achievements and of the tasks of a chapter section.
#include <set>

#include "engine/base/object.h"
#include "game/data/model/achievement_data.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/task.h"

namespace Packets {
namespace {

using namespace Handlers;

DataManager* data() {
    return DataManager::getInstance();
}

// The deal types that the senders of a section request leave behind.
enum : int { DEAL_CHAPTER = 1, DEAL_INSTANCE = 2 };

struct GCChaptersTaskRewardHandler_10128 : Handles<GCChaptersTaskReward> {
    static int ExecuteHandler(GCChaptersTaskReward* m) {
        // A section keeps its first answer.
        if (!data()->sectionTaskIds.contains(m->sectionId) && !m->taskIds.empty()) {
            std::map<int, int> tasks;
            for (int task : m->taskIds) tasks[task] = task;
            data()->addSectionWithTaskids(m->sectionId, std::move(tasks));
        }
        hideWaiting();
        if (data()->getdealType() == DEAL_CHAPTER) raise(Events::CE_CHAPTER_DIALOG_SHOW, withInt(m->sectionId));
        if (data()->getdealType() == DEAL_INSTANCE) raise(Events::CE_INSTANCE_SECTION_SHOW, withInt(m->sectionId));
        data()->setdealType(0);
        return 0;
    }
};

// Files each entry and re-sorts every kind that gained an entry with a reward waiting.
void fileAchievements(const std::vector<AchievementEntry>& entries, int points, int total) {
    AchievementData* achievements = data()->getAchievementData();
    achievements->setAchievementPoint(points);
    achievements->setAchievementTotalPoint(total);
    std::set<int> kinds;
    for (const auto& e : entries) {
        AchievementItemData* item = AchievementItemData::create();
        item->setID(e.id);
        item->setStatus(e.status);
        item->setValue(e.value);
        const int kind = achievements->addAchievement(item);
        if (kind >= 1 && kind <= 7) kinds.insert(kind);
    }
    for (int kind : kinds) achievements->refreshAchievementDataId(kind);
    raise(Events::CE_ACHIEVEMENT_LIST_RECEIVED);
    raise(Events::CE_ACHIEVEMENT_RED_POINT_REFRESH);
}

struct GCAchievementListHandler_20150 : Handles<GCAchievementList> {
    static int ExecuteHandler(GCAchievementList* m) {
        fileAchievements(m->entries, m->achievementPoint, m->achievementTotalPoint);
        return 0;
    }
};

struct GCAchievementUpgadeHandler_20152 : Handles<GCAchievementUpgade> {
    static int ExecuteHandler(GCAchievementUpgade* m) {
        fileAchievements({m->entry}, m->achievementPoint, m->achievementTotalPoint);
        return 0;
    }
};

struct GCAchievementReceiveHandler_10802 : Handles<GCAchievementReceive> {
    static int ExecuteHandler(GCAchievementReceive* m) {
        data()->getAchievementData()->deleteAchievement(m->achievementId);
        auto* goods = box(std::vector<int>{});
        auto* counts = box(std::vector<int>{});
        for (const auto& g : m->goods) {
            goods->value.push_back(g.goodsId);
            counts->value.push_back(g.count);
        }
        EVENTPARAM param(goods);
        param.obj184 = counts;
        raise(Events::CE_ACHIEVEMENT_REWARD_RECEIVED, param);
        return 0;
    }
};

}  // namespace

void registerTaskHandlers() {
    install<GCChaptersTaskRewardHandler_10128, GCAchievementListHandler_20150, GCAchievementUpgadeHandler_20152,
            GCAchievementReceiveHandler_10802>();
}

}  // namespace Packets
