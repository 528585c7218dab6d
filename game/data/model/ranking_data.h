// The last leaderboard received with the player's own place, and the details of one ranked player for the card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/ornament_data.h"
#include "game/data/model/record.h"

class RankingData : public engine::Object {
    // Places are kept in 32 bits although the wire carries them in 16.
    DATA_VALUE(int, Myranking, 0)
    DATA_VALUE(int, Myvalue, 0)
    DATA_VALUE(int, Amount, 0)

public:
    static RankingData* create() { return engine::create<RankingData>(); }

    struct Entry {
        int first = 0;
        int second = 0;
        int third = 0;
        std::int16_t fourth = 0;
        std::string name;
        int value = 0;  // the ranked value shown beside the ranking type's icon
        std::uint8_t seventh = 0;
    };
    void clearData() {
        entries.clear();
        ornaments.clear();
    }
    // The player's own treasure, the last of a treasure ranking, when it has a real or a unique id.
    OrnamentItemData* getMyOrnamentItemData() const {
        if (ornaments.empty()) return nullptr;
        OrnamentItemData* last = ornaments.back();
        return last->getOrnamentRealId() != 0 || last->getOrnamentOnlyId() != 0 ? last : nullptr;
    }

    std::vector<Entry> entries;
    RefList<OrnamentItemData> ornaments;
};

class RankingPlayerData : public engine::Object {
    DATA_VALUE(int, ID, 0)
    DATA_VALUE(int, Power, 0)
    DATA_VALUE(std::int16_t, FollowerNum, 0)
    DATA_VALUE(int, JJCRanking, 0)
    DATA_VALUE(int, Score, 0)
    DATA_VALUE(std::int16_t, Grade, 0)
    DATA_VALUE(std::int16_t, VipGrade, 0)
    DATA_VALUE(int, CharacterSetupId, 0)
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(std::uint8_t, Amount, 0)

public:
    static RankingPlayerData* create() { return engine::create<RankingPlayerData>(); }

    std::vector<int> heroIds;
    std::vector<std::int16_t> heroValues;
    std::vector<std::uint8_t> heroBytes;
};
