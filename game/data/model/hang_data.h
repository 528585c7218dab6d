// The idle battle (hang) with its collected goods and the results of its three requests, and the assistant that
// sweeps instances for the player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/record.h"

class HangData : public engine::Object {
    DATA_VALUE(std::uint8_t, SpeedUpCostType, 0)
    DATA_VALUE(int, SpeedUpCostAmount, 0)
    DATA_VALUE(std::uint8_t, ExpandCostType, 0)
    DATA_VALUE(int, ExpandCostAmount, 0)
    DATA_VALUE(int, NowRewardTimes, 0)
    DATA_VALUE(int, MaxRewardTimes, 0)
    DATA_VALUE(int, Time, 0)
    DATA_VALUE(bool, ShowGoodIdTips, false)

public:
    static HangData* create() { return engine::create<HangData>(); }
    // Replaces the goods from "id#amount" entries joined by ","; marks new goods when there are more entries than
    // goods were held before.
    void setGoodStr(const std::string& text);

    std::vector<int> goodsIds;
    std::vector<int> goodsAmounts;
};

// The result code of the last reward collection, stop or extension.
class HangResultData : public engine::Object {
    DATA_VALUE(int, Result, 0)

public:
    static HangResultData* create() { return engine::create<HangResultData>(); }
};
using HangGetRewardData = HangResultData;
using HangStopData = HangResultData;
using HangAddData = HangResultData;

class AssistantData : public engine::Object {
    DATA_VALUE(int, Result, 0)
    DATA_VALUE(int, Price, 0)
    DATA_VALUE(int, DayNum, 0)
    DATA_VALUE(int, ChapterId, 0)
    DATA_VALUE(std::uint8_t, Type, 0)
    DATA_VALUE(std::uint8_t, IsRun, 0)
    DATA_VALUE(std::uint8_t, IsAutoBuySweep, 0)
    DATA_VALUE(int, InstanceId, 0)
    DATA_VALUE(int, Amount, 0)
    DATA_VALUE(bool, RewardPrompt, false)

public:
    static AssistantData* create() { return engine::create<AssistantData>(); }

    std::vector<int> instanceIds;
};

class AssistantResultData : public engine::Object {
    DATA_VALUE(int, Gold, 0)
    DATA_VALUE(int, Exp, 0)
    DATA_VALUE(int, Amount, 0)

public:
    static AssistantResultData* create() { return engine::create<AssistantResultData>(); }

    // The goods brought back, by id, with the amount of each at the same index.
    std::vector<int> goodsIds;
    std::vector<int> goodsAmounts;
};
