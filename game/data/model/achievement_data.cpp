/*
 * Files achievements in one dictionary per kind, taking the kind from the static table, and counts
 * those whose reward waits. Adding and deleting keep dictionary and count in step. The display
 * lists hold only ids and are built on demand from the dictionaries, so an index is valid for the
 * current list alone.
 */
#include "game/data/model/achievement_data.h"

#include "engine/base/log.h"
#include "game/data/tables/db_manager.h"

namespace {

constexpr int kRewardWaiting = 2;

}  // namespace

int AchievementData::kindOf(int id) {
    DBManager* database = DBManager::getInstance();
    const T_ACHIEVEMENT* row = database ? database->queryAchievement(id) : nullptr;
    return row ? row->kind : 0;
}

int AchievementData::addAchievement(AchievementItemData* item) {
    if (!item) return 0;
    const int kind = kindOf(item->getID());
    if (!valid(kind)) {
        engine::Log::warn("achievement {} has no known kind; it is left out", item->getID());
        return 0;
    }
    // An earlier item of this id goes first, taking its count with it; otherwise a repeated add
    // would count the same reward twice.
    deleteAchievement(item->getID());
    if (item->getStatus() == kRewardWaiting) {
        ++rewards_[kind];
        setShowAchievementRewardNum(true);
    }
    items_[kind][item->getID()] = item;
    return kind;
}

int AchievementData::deleteAchievement(int id) {
    // The item may sit in any kind's dictionary: look where it is, not where the static row says.
    for (int kind = 1; kind <= kKinds; ++kind) {
        auto found = items_[kind].find(id);
        if (found == items_[kind].end()) continue;
        // The count stays right only while the status is the one the item was filed with.
        if (found->second->getStatus() == kRewardWaiting) --rewards_[kind];
        items_[kind].erase(found);
        std::erase(lists_[kind], id);
        return kind;
    }
    return 0;
}

void AchievementData::refreshAchievementDataId(int kind) {
    if (!valid(kind)) return;
    std::vector<int>& list = lists_[kind];
    list.clear();
    // Waiting rewards come first, then those in progress, then those taken, each group by
    // ascending id as the map orders them. Another status is not listed.
    for (int status : {2, 1, 3}) {
        for (const auto& [id, item] : items_[kind]) {
            if (item->getStatus() == status) list.push_back(id);
        }
    }
}

AchievementItemData* AchievementData::getAchievementItemData(int kind, int index) {
    if (!valid(kind)) return nullptr;
    // Only an empty list is rebuilt, so an item added later shows up after a refresh or
    // clearAchievementDataId.
    if (lists_[kind].empty()) refreshAchievementDataId(kind);
    const std::vector<int>& list = lists_[kind];
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    auto found = items_[kind].find(list[static_cast<std::size_t>(index)]);
    return found == items_[kind].end() ? nullptr : found->second.get();
}

int AchievementData::getCount(int kind) {
    if (!valid(kind)) return 0;
    if (lists_[kind].empty()) refreshAchievementDataId(kind);
    return static_cast<int>(lists_[kind].size());
}

void AchievementData::clearAchievementDataId(int kind) {
    if (valid(kind)) lists_[kind].clear();
}

void AchievementData::clear() {
    setShowAchievementRewardNum(false);
    for (int kind = 1; kind <= kKinds; ++kind) {
        items_[kind].clear();
        lists_[kind].clear();
        rewards_[kind] = 0;
    }
}
