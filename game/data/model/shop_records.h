// The shop and its offers, the recruit lottery's boxes, one fighter's statistics in the running battle, and three
// small utility records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/record.h"

class ShopDataItem : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(int, GoodsId, 0)
    DATA_VALUE(int, Amount, 0)
    DATA_VALUE(int, Price, 0)
    DATA_VALUE(int, MoneyType, 0)

public:
    static ShopDataItem* create() { return engine::create<ShopDataItem>(); }
};

class ShopData : public engine::Object {
    DATA_VALUE(int, Batch, 0)
    DATA_VALUE(int, UpdateMoney, 0)
    DATA_VALUE(int, StoreType, 0)
    DATA_VALUE(std::string, UpdateTime, {})

public:
    static ShopData* create() { return engine::create<ShopData>(); }
    RefList<ShopDataItem>& getShopDataItems() { return items; }

    RefList<ShopDataItem> items;
};

class LotteryData : public engine::Object {
    DATA_VALUE(int, HDType, 0)

public:
    static LotteryData* create() { return engine::create<LotteryData>(); }
    void clearData() {
        setHDType(0);
        boxes.clear();
    }
    // Boxes whose free draw is ready: no time left and a free draw to use.
    int readyBoxes() const {
        int ready = 0;
        for (const Box& box : boxes) ready += box.secondsToFree < 1 && box.freeDraws >= 1 ? 1 : 0;
        return ready;
    }

    struct Box {
        int secondsToFree = 0;
        std::uint8_t a = 0;
        int b = 0;
        int c = 0;
        int freeDraws = 0;
        std::uint8_t d = 0;
        std::uint8_t e = 0;
    };
    std::vector<Box> boxes;
};

class AIStatisticsData : public engine::Object {
    DATA_VALUE(int, SkillTime, 0)
    DATA_VALUE(int, SkillHurt, 0)
    DATA_VALUE(int, SkillCure, 0)
    DATA_VALUE(int, CombinSkillTime, 0)
    DATA_VALUE(int, CombinSkillHurt, 0)
    DATA_VALUE(int, CombinSkillCure, 0)
    DATA_VALUE(int, CommTime, 0)
    DATA_VALUE(int, CommHurt, 0)
    DATA_VALUE(int, AcceptHurt, 0)
    DATA_VALUE(int, AcceptCure, 0)
    DATA_VALUE(int, CharacterSetupId, 0)

public:
    static AIStatisticsData* create() { return engine::create<AIStatisticsData>(); }
};

// One level of the alchemy furnace.
class LysInfo : public engine::Object {
    DATA_VALUE(int, Id, -1)
    DATA_VALUE(int, need_exp, -1)
    DATA_VALUE(int, hp, -1)
    DATA_VALUE(int, atk, -1)
    DATA_VALUE(int, def, -1)
    DATA_VALUE(int, mp, -1)
    DATA_VALUE(int, sp, -1)
    DATA_VALUE(int, crt, -1)
    DATA_VALUE(int, dodge, -1)
    DATA_VALUE(std::string, can_liandan_id, {})

public:
    static LysInfo* create() { return engine::create<LysInfo>(); }
    // Levels 1 to 10 of the furnace.
    static RefList<LysInfo> queryAllLysInfo();
};

// A copy of a walk grid held by a hero on the map.
class WalkData : public engine::Object {
    DATA_VALUE(bool, IsNew, false)

public:
    static WalkData* create() { return engine::create<WalkData>(); }
    void copyData(const std::vector<std::vector<std::uint8_t>>& from) {
        rows = from;
        setIsNew(true);
    }

    std::vector<std::vector<std::uint8_t>> rows;
};

struct MsgData : engine::Object {
    static MsgData* create() { return engine::create<MsgData>(); }
};
