// Reward (bounty) tasks and hero comments: the accepted, published and open task lists with the borrowed player and
// line-up of a reward-task fight, and the comments of one hero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/player_data.h"
#include "game/data/model/rank_data.h"
#include "game/data/model/record.h"

class RewardTaskItemData : public engine::Object {
    DATA_VALUE(int, TaskId, 0)
    DATA_VALUE(std::uint8_t, State, 0)
    DATA_VALUE(int, TaskTypeId, 0)
    DATA_VALUE(std::string, Schedule, {})
    DATA_VALUE(int, ReleaseCharacterId, 0)
    DATA_VALUE(std::string, ReleaseCharacterName, {})
    DATA_VALUE(int, Time, 0)
    DATA_VALUE(int, FollowerAmount, 0)
    DATA_VALUE(int, HeadId, 0)
    DATA_VALUE(std::int16_t, Grade, 0)
    DATA_VALUE(std::int16_t, SP, 0)

public:
    static RewardTaskItemData* create() { return engine::create<RewardTaskItemData>(); }

    std::vector<int> followerCharacterIds;
    std::vector<std::int16_t> followerGrades;
    std::vector<std::uint8_t> followerRanks;
    std::vector<int> followerPowers;
};

// Which list of reward tasks (UI_TYPE_REWARDTASK).
enum UI_TYPE_REWARDTASK { REWARDTASK_ACCEPTED = 0, REWARDTASK_PUBLISHED = 1, REWARDTASK_BOARD = 2 };

class RewardTaskData : public engine::Object {
public:
    static RewardTaskData* create() { return engine::create<RewardTaskData>(); }
    RewardTaskData() : player_(PlayerData::create()), rank_(RankData::create()) {}

    RefList<RewardTaskItemData>* getDataList(int kind);
    RewardTaskItemData* getRewardTaskItemData(int index, int kind);
    RewardTaskItemData* getRewardTaskAcceptData(int taskId);
    void deleteRewardTaskList(int taskId) { removeFirst(board_, taskId); }
    void deleteRewardTaskPublishList(int taskId) { removeFirst(published_, taskId); }
    void deleteRewardTaskAcceptList(int taskId) { removeFirst(accepted_, taskId); }

    void setRewardTaskTypes(const std::string& text);
    std::string getRewardTaskType(int index) const { return valueAt(typeNames_, index); }
    int getRewardTaskTypeCount() const { return static_cast<int>(typeNames_.size()); }
    void setRewardTaskContent(std::vector<int> ids, const std::vector<std::uint8_t>& states);
    int getRewardTaskContent(int index) const { return valueAt(contentIds_, index); }
    int getRewardTaskContentState(int index) const { return valueAt(contentStates_, index); }
    int getRewardTaskContentCount() const { return static_cast<int>(contentIds_.size()); }

    // The other player whose heroes a reward-task fight borrows, and their line-up.
    PlayerData* getPlayerData() const { return player_; }
    RankData* getRankData() const { return rank_; }

private:
    static void removeFirst(RefList<RewardTaskItemData>& list, int taskId);

    RefList<RewardTaskItemData> accepted_;
    RefList<RewardTaskItemData> board_;
    RefList<RewardTaskItemData> published_;
    std::vector<std::string> typeNames_;
    std::vector<int> contentIds_;
    std::vector<int> contentStates_;
    Ref<PlayerData> player_;
    Ref<RankData> rank_;
};

namespace Utils {
// The kind of reward task that treasure instances make.
inline constexpr int kRewardTaskTreasure = 5;
// The shown name of a reward-task type: the treasure type's name for kind 5, else empty.
std::string getRewardTaskTypeName(int kind, int param);
}  // namespace Utils

class CommentItemData : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(int, CharacterID, 0)
    DATA_VALUE(std::string, Msg, {})
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(int, GoodNum, 0)
    DATA_VALUE(std::uint8_t, IsGood, 0)

public:
    static CommentItemData* create() { return engine::create<CommentItemData>(); }
    // Bytes in a message: id, hero, message, name, likes, liked.
    int getDataLen() const { return 17 + static_cast<int>(getMsg().size() + getName().size()); }
};

class CommentData : public engine::Object {
    DATA_VALUE(int, SetupId, 0)

public:
    static CommentData* create() { return engine::create<CommentData>(); }
    int getDataLen() const { return static_cast<int>(comments.size()); }

    RefList<CommentItemData> comments;
};
