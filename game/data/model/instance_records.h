// Progress through instances, chapters and the tower, and the results, rankings and speed competitions the server
// reports for them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"

// What the server says of an instance's or a chapter's progress: its score, free entries, kind, price and whether
// it may be entered.
class ProgressItem : public engine::Object {
    // Zero until the server reports it; isNoviceCheckpoint accepts only an IsCanEnter of exactly
    // 1, so a fresh item counts as not enterable.
    DATA_VALUE(int, Score, 0)
    DATA_VALUE(int, FreeNum, 0)
    DATA_VALUE(int, Type, 0)
    DATA_VALUE(int, Price, 0)
    DATA_VALUE(int, IsCanEnter, 0)
};

// InstanceId is the key InstanceData files the item under, so it has to be set before the item is
// added.
class InstanceDataItem : public ProgressItem {
    DATA_VALUE(int, InstanceId, 0)

public:
    static InstanceDataItem* create() { return engine::create<InstanceDataItem>(); }
};

// The item does not say which line it belongs to; that follows only from the ChapterData map that
// holds it.
class ChapterDataItem : public ProgressItem {
    DATA_VALUE(int, ChapterId, 0)

public:
    static ChapterDataItem* create() { return engine::create<ChapterDataItem>(); }
};

class InstanceData : public engine::Object {
public:
    static InstanceData* create() { return engine::create<InstanceData>(); }
    // Null is ignored, and an id already held has its item replaced. The key is read once, here,
    // so changing an item's InstanceId later does not move it in the map.
    void addInstanceDataItem(InstanceDataItem* item) {
        if (item) items[item->getInstanceId()] = item;
    }
    // Gives null for an id that was not added. It uses find because operator[] would insert an
    // empty entry for each unknown id.
    InstanceDataItem* getInstanceDataItem(int instanceId) const {
        auto found = items.find(instanceId);
        return found == items.end() ? nullptr : found->second.get();
    }

    std::map<int, Ref<InstanceDataItem>> items;
};

class ChapterData : public engine::Object {
    // This 6 and the one on the next field are repeated in clearData, so a new default has to be
    // changed in both places.
    DATA_VALUE(int, CommSpDiscount, 6)
    DATA_VALUE(int, DiffSpDiscount, 6)
    DATA_VALUE(int, OpenChapterId, 0)
    DATA_VALUE(int, OpenMaxPageNum, 0)
    DATA_VALUE(int, OpenMaxSectionId, 0)
    DATA_VALUE(int, CurChapterId, 0)
    DATA_VALUE(int, OpenChapterIdAngel, 0)
    DATA_VALUE(int, CurChapterIdAngel, 0)

public:
    static ChapterData* create() { return engine::create<ChapterData>(); }
    // The main line first, then the angel line.
    ChapterDataItem* getChapterDataItem(int id) const {
        // Loops over the maps' addresses so that neither map is copied. An id found in both yields
        // the main line's item.
        for (const auto* line : {&mainLine, &angelLine}) {
            auto found = line->find(id);
            if (found != line->end()) return found->second;
        }
        return nullptr;
    }
    // Before the first chapters are open: chapter 600003 unknown or not yet enterable.
    bool isNoviceCheckpoint() const {
        // The null test must come first, since the chapter is missing until progress has been
        // filled in. After clearData this method therefore gives true.
        const ChapterDataItem* chapter = getChapterDataItem(600003);
        return !chapter || chapter->getIsCanEnter() != 1;
    }
    // Brings the object back to its newly created state; the two discounts return to 6, not to 0.
    void clearData() {
        mainLine.clear();
        angelLine.clear();
        setOpenChapterId(0);
        setOpenMaxPageNum(0);
        setOpenMaxSectionId(0);
        setCurChapterId(0);
        setOpenChapterIdAngel(0);
        setCurChapterIdAngel(0);
        setCommSpDiscount(6);
        setDiffSpDiscount(6);
    }

    std::map<int, Ref<ChapterDataItem>> mainLine;
    std::map<int, Ref<ChapterDataItem>> angelLine;
};

// Describes one type of instance; SpDiscount starts at 6, like the two discounts of ChapterData.
class InstanceDataTypeItem : public engine::Object {
    DATA_VALUE(int, InstanceTypeID, 0)
    DATA_VALUE(bool, IsOpen, false)
    DATA_VALUE(std::string, OpenTimeStr, {})
    DATA_VALUE(int, Type, 0)
    DATA_VALUE(std::string, Desc, {})
    DATA_VALUE(int, RemainingTime, 0)
    DATA_VALUE(int, SpDiscount, 6)

public:
    static InstanceDataTypeItem* create() { return engine::create<InstanceDataTypeItem>(); }
};

// What a battle's result holds either way: whether it is a chapter's, whether it was shown, its pay, its stars and
// the goods won beside their counts.
class BattleResultData : public engine::Object {
    // Starts true while IsUse starts false, so a result nobody has filled in reads as a chapter's
    // and as not yet shown.
    DATA_VALUE(bool, IsChapterOk, true)
    DATA_VALUE(bool, IsUse, false)
    DATA_VALUE(int, Gold, 0)
    DATA_VALUE(int, Exp, 0)
    DATA_VALUE(int, Star, 0)

public:
    // Entry i of rewardCounts belongs to entry i of rewardIds, so both lists must be filled and
    // cleared together.
    std::vector<int> rewardIds;
    std::vector<int> rewardCounts;
};

class InstanceResultData : public BattleResultData {
    DATA_VALUE(int, InstanceId, 0)
    DATA_VALUE(int, Time, 0)
    DATA_VALUE(int, MinTime, 0)

public:
    static InstanceResultData* create() { return engine::create<InstanceResultData>(); }
};

// Adds both sides' harm and fight power to the common result. IsWin starts true, so a defeat has
// to be set explicitly.
class InstanceResultData_GuaJi : public BattleResultData {
    DATA_VALUE(bool, IsWin, true)
    DATA_VALUE(int, ChapterId, 0)
    DATA_VALUE(int, PlayerHarmValue, 0)
    DATA_VALUE(int, MonsterHarmValue, 0)
    DATA_VALUE(int, PlayerFightPowerValue, 0)
    DATA_VALUE(int, MonsterFightPowerValue, 0)

public:
    static InstanceResultData_GuaJi* create() { return engine::create<InstanceResultData_GuaJi>(); }

    std::vector<int> third;
    std::vector<int> fourth;
};

class InstanceSpeedData : public engine::Object {
    DATA_VALUE(int, Time, 0)
    DATA_VALUE(int, Type, 0)

public:
    static InstanceSpeedData* create() { return engine::create<InstanceSpeedData>(); }
    // Only the rows go; Time and Type keep their last values until they are set again.
    void clearData() { entries.clear(); }

    struct Entry {
        int first = 0;  // kept, not shown
        std::string name;
        int third = 0;   // the clear time in seconds
        int fourth = 0;  // the rank
    };
    std::vector<Entry> entries;
};

class BabelData : public engine::Object {
    DATA_VALUE(int, SpDiscount, 0)
    DATA_VALUE(int, NextUpdateTime, 0)
    DATA_VALUE(int, AmountComm, 0)
    DATA_VALUE(int, AmountDiff, 0)

public:
    static BabelData* create() { return engine::create<BabelData>(); }
    // Empties both floor lists but leaves the discount, the update time and the two amounts as
    // they were.
    void clearData() {
        normalFloors.clear();
        hardFloors.clear();
    }

    // The initializers make a new Floor all zero, so a field left unfilled never holds a random
    // value.
    struct Floor {
        std::int16_t floor = 0;
        std::uint8_t first = 0;
        std::uint8_t second = 0;
    };
    std::vector<Floor> normalFloors;
    std::vector<Floor> hardFloors;
};

class BabelRankingData : public engine::Object {
    DATA_VALUE(int, Type, 0)

public:
    static BabelRankingData* create() { return engine::create<BabelRankingData>(); }
    // Type stays as it was, so it still names the earlier ranking until it is set for the new
    // rows.
    void clearData() { entries.clear(); }

    struct Entry {
        int playerId = 0;
        std::string name;
        std::int16_t third = 0;
        int fourth = 0;
        std::int16_t fifth = 0;
    };
    std::vector<Entry> entries;
};
