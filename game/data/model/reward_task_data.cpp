/*
 * Gives access to the three reward-task lists by kind, index or task id, and stores the type names
 * and contents that the getters read by index. It also looks up the treasure type's name for tasks
 * of kind 5.
 */
#include "game/data/model/reward_task_data.h"

#include <algorithm>

#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_goods.h"

// Returns the list itself, not a copy, so changes made through the pointer last; an unknown kind
// gives null.
RefList<RewardTaskItemData>* RewardTaskData::getDataList(int kind) {
    switch (kind) {
        case REWARDTASK_ACCEPTED: return &accepted_;
        case REWARDTASK_PUBLISHED: return &published_;
        case REWARDTASK_BOARD: return &board_;
        default: return nullptr;
    }
}

RewardTaskItemData* RewardTaskData::getRewardTaskItemData(int index, int kind) {
    RefList<RewardTaskItemData>* list = getDataList(kind);
    return list ? at(*list, index) : nullptr;
}

RewardTaskItemData* RewardTaskData::getRewardTaskAcceptData(int taskId) {
    for (const Ref<RewardTaskItemData>& task : accepted_) {
        if (task->getTaskId() == taskId) return task;
    }
    return nullptr;
}

// Removes one match at most; an id not in the list changes nothing.
void RewardTaskData::removeFirst(RefList<RewardTaskItemData>& list, int taskId) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& task) { return task->getTaskId() == taskId; });
    if (found != list.end()) list.erase(found);
}

void RewardTaskData::setRewardTaskTypes(const std::string& text) {
    typeNames_ = splitText(text, ',');
}

void RewardTaskData::setRewardTaskContent(std::vector<int> ids, const std::vector<std::uint8_t>& states) {
    contentIds_ = std::move(ids);
    // The bytes are widened to int. The content count comes from the ids, so an id without a state
    // reads as 0.
    contentStates_.assign(states.begin(), states.end());
}

std::string Utils::getRewardTaskTypeName(int kind, int param) {
    if (kind != kRewardTaskTreasure) return {};
    DBManager* database = DBManager::getInstance();
    if (!database) return {};
    T_ORNAMENTTYPE row;
    row.ornamentTypeId = param;
    database->queryOrnamentType(row);
    // The name is used only if the row still carries the requested id after the query.
    return row.ornamentTypeId == param ? row.name : std::string();
}
