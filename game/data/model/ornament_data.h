// Treasures: one treasure as the server describes it, and the player's whole collection with its index by
// attribute, quality and owning hero, and the filtered, sorted list the treasure pages show.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"

class OrnamentItemData : public engine::Object {
    DATA_VALUE(int, OrnamentCount, 1)
    DATA_VALUE(int, OrnamentOnlyId, 0)
    DATA_VALUE(int, OrnamentRealId, 0)
    DATA_VALUE(std::uint8_t, Quality, 0)
    DATA_VALUE(std::uint8_t, CurrencyType, 2)
    DATA_VALUE(int, CurrencyNum, 0)
    DATA_VALUE(int, Scroe, 0)
    DATA_VALUE(std::uint8_t, IsLock, 0)
    DATA_VALUE(int, NewAmount, 0)
    DATA_VALUE(int, ExclusiveFollowerId, 0)
    DATA_VALUE(std::string, ExclusiveFollowerName, {})

public:
    static constexpr int kNumbers = 6;  // attribute numbers 1-6 (UI_ORNAMENT_ALL_NUMBER)
    // Value kind of an entry: 1 a percentage in units of 1/10000, anything else a flat amount.
    static constexpr int kPercentage = 1;

    static OrnamentItemData* create() { return engine::create<OrnamentItemData>(); }

    void addEntry(std::uint8_t kind, std::uint8_t property, int amount) {
        kinds.push_back(kind);
        properties.push_back(property);
        amounts.push_back(amount);
    }
    // A treasure above quality 4 whose first bonus is a percentage: its icon shows the moving edge.
    bool hasEdge() const { return getQuality() > 4 && !kinds.empty() && kinds.front() == kPercentage; }
    void cleanData();
    // Sums the entries into the flat and percentage totals of each attribute number.
    void refreshData();
    bool isExistenceAttribute(int number) const;
    int getAttributeForValue(int number) const { return valid(number) ? flat_[number] : 0; }
    int getAttributeForPercentage(int number) const { return valid(number) ? percent_[number] : 0; }
    // Bytes of the wire form: the full form of the treasure list, or the short one of rankings and rewards.
    int getSize(bool full) const;

    // The attribute number (1-6) of a property, or 0 for one that treasures do not raise.
    static int numberOfProperty(int property);

    std::vector<std::uint8_t> kinds;
    std::vector<std::uint8_t> properties;
    std::vector<int> amounts;

private:
    static bool valid(int number) { return number >= 1 && number <= kNumbers; }

    std::array<int, kNumbers + 1> flat_{};
    std::array<int, kNumbers + 1> percent_{};
};

// Which treasures the pages list by ownership (UI_ORNAMENT_ALL_EXCLUSIVE).
enum UI_ORNAMENT_ALL_EXCLUSIVE { ORNAMENT_ALL = 0, ORNAMENT_OWNED_BY_HERO = 1, ORNAMENT_OWNED_BY_NONE = 2 };

class OrnamentData : public engine::Object {
    DATA_VALUE(int, OpenLevel, 0)
    DATA_VALUE(bool, OrnamentStatus, false)
    DATA_VALUE(int, Amount, 0)
    DATA_VALUE(int, OrnamentType, 0)
    DATA_VALUE(int, FirstExclusiveFollowerId, 0)

public:
    static OrnamentData* create() { return engine::create<OrnamentData>(); }

    // Each unlocked treasure instance of the shown type in the order received: its 16-bit value as sent and its
    // stars (0-3).
    std::vector<int> instanceValues;
    std::vector<int> instanceStars;

    // Stores and indexes a treasure; one added again is un-indexed first. A treasure whose kind has no static row,
    // or whose quality is outside 1-6, is reported, held and left out of the index.
    void addOrnamentItemData(OrnamentItemData* treasure);
    void subOrnamentItemData(int onlyId);
    void cleanOrnamentDic();
    void cleanData() {
        setAmount(0);
        setOrnamentStatus(false);
    }

    void refreshOrnamentShowUIData();
    // A filter list whose first entry is 0 takes its default; any other list, even an empty one, is used as given.
    void refreshOrnamentShowUIData(std::vector<int> numbers, std::vector<int> qualities, int heroId,
                                   std::vector<int> kinds, int mode);

    int getOrnamentShowUIDataCount() const { return static_cast<int>(showList_.size()); }
    const std::vector<int>& getShowList() const { return showList_; }
    OrnamentItemData* getOrnamentItemDataFoIndex(int index) const;
    OrnamentItemData* getOrnamentItemData(int onlyId) const;
    // The id after (or before) the given one in the show list, wrapping round; the id itself when it is not listed.
    int getOrnamentItemDataForId(int onlyId, bool next) const;
    std::vector<int> getOrnamentItemDataForQuality(int quality) const;
    OrnamentItemData* getMaxScoreOranmentItem() const;
    const std::map<int, Ref<OrnamentItemData>>& getOrnaments() const { return treasures_; }

private:
    using Index = std::map<int, std::vector<int>>;  // key -> only ids
    // The hero a treasure kind belongs to, 0 for none; -1 when the kind has no static row.
    static int ownerOf(const OrnamentItemData& treasure);
    int percentageOf(int id, int number) const;
    int flatOf(int id, int number) const;

    struct Place {
        int number, quality, key;
    };

    std::map<int, Ref<OrnamentItemData>> treasures_;
    std::map<int, std::vector<Place>> placed_;
    std::array<std::array<Index, 7>, 7> index_;  // [number 1-6][quality 1-6]
    std::vector<int> showList_;
    std::vector<int> numberFilter_{1, 2, 3, 4, 5, 6};
    std::vector<int> qualityFilter_{6, 5, 4, 3, 2, 1};
    std::vector<int> kindFilter_{1, 2};
    int heroFilter_ = 0;
    int mode_ = ORNAMENT_ALL;
};
