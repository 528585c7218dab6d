/*
 * Builds treasures by hand and checks how an item totals its entries and how the collection sorts,
 * filters and removes items. The treasure helper fills an item and adds it to the shared
 * collection; a case then calls refreshOrnamentShowUIData before it reads the ids from
 * getShowList.
 */
#include <gtest/gtest.h>

#include "game/data/model/data_manager.h"
#include "tests/data/database_fixture.h"

namespace {

// Sample kinds: 1-3 belong to no hero; 4 to hero 10001 (Aldric Vane).
class Treasures : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        database();
    }

    // Each entry is a value kind, a property and an amount; the first two and the quality are
    // narrowed to a byte. The item is added last, so the collection files it under its finished
    // kind, quality and entries.
    OrnamentItemData* treasure(int id, int kind, int quality, int score,
                               std::vector<std::tuple<int, int, int>> entries) {
        OrnamentItemData* made = OrnamentItemData::create();
        made->setOrnamentOnlyId(id);
        made->setOrnamentRealId(kind);
        made->setQuality(static_cast<std::uint8_t>(quality));
        made->setScroe(score);
        for (auto [valueKind, property, amount] : entries) {
            made->addEntry(static_cast<std::uint8_t>(valueKind), static_cast<std::uint8_t>(property), amount);
        }
        made->setNewAmount(static_cast<int>(entries.size()));
        data->addOrnamentItemData(made);
        return made;
    }

    Ref<OrnamentData> data = OrnamentData::create();
};

}  // namespace

TEST_F(Treasures, EntriesAreTotalledByAttributeNumber) {
    // Only kind 1 is a percentage; kind 2 is a flat amount like 0.
    OrnamentItemData* t = treasure(1, 1, 3, 10, {{0, 1, 50}, {1, 19, 300}, {0, 11, 7}, {2, 4, 70}});
    // Property numbers are not attribute numbers: the 70 stored under property 4 is read as
    // attribute 2, and the 300 under property 19 as attribute 3.
    EXPECT_EQ(t->getAttributeForValue(2), 70);
    EXPECT_EQ(t->getAttributeForPercentage(2), 0);
    EXPECT_EQ(t->getAttributeForValue(1), 50);
    EXPECT_EQ(t->getAttributeForPercentage(3), 300);
    EXPECT_TRUE(t->isExistenceAttribute(1));
    EXPECT_TRUE(t->isExistenceAttribute(3));
    EXPECT_FALSE(t->isExistenceAttribute(4));
    EXPECT_FALSE(t->isExistenceAttribute(7));
    // The 24 is four entries of 6 bytes: two single bytes and a four-byte amount. The flag adds 9
    // bytes to the fixed part.
    EXPECT_EQ(t->getSize(true), 22 + 24);
    EXPECT_EQ(t->getSize(false), 13 + 24);
}

TEST_F(Treasures, DefaultListRunsByQualityThenScore) {
    treasure(1, 1, 2, 10, {{0, 1, 5}});
    treasure(2, 2, 5, 30, {{0, 1, 5}});
    treasure(3, 3, 5, 90, {{0, 4, 5}});
    treasure(4, 4, 2, 70, {{1, 19, 100}});
    data->refreshOrnamentShowUIData();
    // Quality 5 comes first with scores 90 and 30, then quality 2 with 70 and 10.
    EXPECT_EQ(data->getShowList(), (std::vector<int>{3, 2, 4, 1}));
    // True asks for the next id in the shown list and false for the previous one, wrapping at both
    // ends: after 1, the last, comes 3. An id not in the list comes back unchanged.
    EXPECT_EQ(data->getOrnamentItemDataForId(1, true), 3);
    EXPECT_EQ(data->getOrnamentItemDataForId(3, false), 1);
    EXPECT_EQ(data->getOrnamentItemDataForId(99, true), 99);
    EXPECT_EQ(data->getOrnamentItemDataForQuality(5), (std::vector<int>{3, 2}));
    EXPECT_EQ(data->getMaxScoreOranmentItem()->getOrnamentOnlyId(), 3);
    EXPECT_EQ(data->getOrnamentItemData(4)->getExclusiveFollowerName(), "Aldric Vane");
}

TEST_F(Treasures, FiltersByKindOwnershipAndFirstHero) {
    treasure(1, 1, 3, 10, {{0, 1, 5}});     // flat, nobody's
    treasure(2, 4, 3, 20, {{1, 1, 500}});   // percentage, hero 10001's
    treasure(3, 2, 3, 30, {{1, 19, 200}});  // percentage, nobody's
    treasure(4, 4, 3, 5, {{0, 4, 9}});      // flat, hero 10001's
    // Kind 2 keeps percentages, 1 flat amounts and 0 both. Mode 1 keeps treasures that belong to a
    // hero, 2 those that belong to nobody. All four share quality 3, so the score alone sets the
    // order.
    auto list = [&](std::vector<int> kinds, int mode, int hero = 0) {
        data->refreshOrnamentShowUIData({0}, {0}, hero, std::move(kinds), mode);
        return data->getShowList();
    };
    EXPECT_EQ(list({2}, 0), (std::vector<int>{3, 2}));
    EXPECT_EQ(list({1}, 0), (std::vector<int>{1, 4}));
    EXPECT_EQ(list({0}, 1), (std::vector<int>{2, 4}));
    EXPECT_EQ(list({0}, 2), (std::vector<int>{3, 1}));
    EXPECT_EQ(list({0}, 0, 10001), (std::vector<int>{2, 4}));
    data->setFirstExclusiveFollowerId(10001);
    // The first hero's treasures lead, whatever their score: 20 and 5 come before 30 and 10.
    EXPECT_EQ(list({0}, 0), (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(Treasures, AddingAgainOrRemovingLeavesNoOldIndexEntries) {
    OrnamentItemData* t = treasure(1, 1, 3, 10, {{0, 1, 5}});
    data->refreshOrnamentShowUIData();
    EXPECT_EQ(data->getShowList(), (std::vector<int>{1}));
    // The same treasure comes back with another quality and attribute.
    t->cleanData();
    t->setOrnamentRealId(1);
    t->setQuality(6);
    t->addEntry(0, 2, 8);
    t->setNewAmount(1);
    // The item has already lost its old quality and attribute, so the collection cannot read from
    // it where it was filed before.
    data->addOrnamentItemData(t);
    // Filtering by attribute 1, which the item no longer has, would still find it through a
    // leftover index entry.
    data->refreshOrnamentShowUIData({1}, {0}, 0, {0}, 0);
    EXPECT_TRUE(data->getShowList().empty());
    data->refreshOrnamentShowUIData({0}, {0}, 0, {0}, 0);
    EXPECT_EQ(data->getShowList(), (std::vector<int>{1}));
    data->subOrnamentItemData(1);
    data->refreshOrnamentShowUIData();
    EXPECT_TRUE(data->getShowList().empty());
    EXPECT_EQ(data->getMaxScoreOranmentItem(), nullptr);
}

TEST_F(Treasures, UnknownKindsAndQualitiesAreHeldButLeftOutOfTheLists) {
    // Each item has one unknown value, kind 77 or quality 9, and is otherwise ordinary, so either
    // alone must keep it off the list.
    OrnamentItemData* unknownKind = treasure(1, 77, 3, 10, {{0, 1, 5}});
    OrnamentItemData* unknownQuality = treasure(2, 1, 9, 10, {{0, 1, 5}});
    EXPECT_EQ(data->getOrnamentItemData(1), unknownKind);
    EXPECT_EQ(data->getOrnamentItemData(2), unknownQuality);
    data->refreshOrnamentShowUIData();
    EXPECT_TRUE(data->getShowList().empty());
    // Removal has to work for an item that is in no list.
    data->subOrnamentItemData(1);
    EXPECT_EQ(data->getOrnamentItemData(1), nullptr);
}
