#include <gtest/gtest.h>

#include "game/data/model/data_manager.h"
#include "tests/data/database_fixture.h"
#include "tests/data/event_listener.h"

namespace {

class Bag : public PackModel {
protected:
    void hold(int goodsId, int amount) {
        PackageData* stack = PackageData::create();
        stack->setGoodsId(goodsId);
        stack->setAmount(amount);
        model().addPackageData(stack);
        model().addPackageDataId(goodsId, database().queryGoodModel(goodsId)->type);
    }
};

}  // namespace

TEST_F(Bag, SortingByColourKeepsEveryGoodsHighestFirst) {
    // Iron Ore 1, Starlit Relic 7, Silver Ingot 3, Rusty Nail 0, an id without a model, Silver Ingot again.
    for (int id : {320002, 320004, 320006, 320005}) model().addPackageDataId(id, 5);
    model().addPackageDataId(999999, 5);
    model().addPackageDataId(320007, 5);
    model().sortPackageData();
    EXPECT_EQ(model().getPackageIdsOfType(5), (std::vector<int>{320004, 320006, 320002, 320005, 999999, 320007}));
}

TEST_F(Bag, UnknownGoodsTypesAreNotFiled) {
    model().addPackageDataId(320002, 0);
    model().addPackageDataId(320002, 76);
    EXPECT_TRUE(model().getPackageDataIds(0, 0, 0).empty());
}

TEST_F(Bag, PagesListTheirTypesAndRebuildOnlyWhenAsked) {
    for (int id : {358001, 359001, 360001, 361001, 365001, 300001, 330001, 353101, 357101}) hold(id, 1);
    EXPECT_EQ(model().getPackageDataIds(3, 1, 65), (std::vector<int>{365001}));
    EXPECT_EQ(model().getPackageDataIds(3, 1, 40), (std::vector<int>{358001, 359001, 360001, 361001}));
    EXPECT_EQ(model().getPackageDataIds(1, 0, 0), (std::vector<int>{300001}));
    // Page 0 hides equipment and parts; page 3 with key 0 also soul stones.
    EXPECT_EQ(model().getPackageDataIds(0, 0, 0),
              (std::vector<int>{300001, 330001, 358001, 359001, 360001, 361001, 365001}));
    EXPECT_EQ(model().getPackageDataIds(3, 0, 0), (std::vector<int>{330001, 358001, 359001, 360001, 361001, 365001}));
    EXPECT_TRUE(model().getPackageDataIds(3, 0, 53).empty());
    EXPECT_TRUE(model().getPackageDataIds(4, 0, 0).empty());

    // The same keys give the list as it was built.
    EXPECT_EQ(model().getPackageDataIds(1, 0, 0).size(), 1u);
    model().addPackageDataId(300002, 2);
    EXPECT_EQ(model().getPackageDataIds(1, 0, 0).size(), 1u);
    model().removePackage(300001, 2);
    EXPECT_EQ(model().getPackageDataIds(1, 0, 0), (std::vector<int>{300002}));
    EXPECT_EQ(model().getPackageData(300001), nullptr);
}

TEST_F(Bag, EquipmentListsFollowOccupationGradeAndQuality) {
    for (int id : {353101, 353102, 353103, 353201, 353402, 357101, 357102, 357401}) hold(id, 1);
    EXPECT_EQ(model().getEquipmentId(1, 0, 0), (std::vector<int>{353101, 353102, 353103}));
    EXPECT_EQ(model().getEquipmentId(1, 0, 5), (std::vector<int>{353103}));
    EXPECT_EQ(model().getEquipmentId(0, 30, 6), (std::vector<int>{353103, 353402}));
    EXPECT_EQ(model().getEquipmentIdSize(2, 0, 1), 1);
    EXPECT_EQ(model().getEquipmentPartId(0, 0, 4), (std::vector<int>{357101, 357102}));
    EXPECT_EQ(model().getEquipmentPartId(0, 0, 5), (std::vector<int>{357101, 357102, 357401}));
    EXPECT_EQ(model().getEquipmentPartIdSize(4, 30, 0), 1);
}

TEST_F(Bag, ExperienceOfTheBagsPotions) {
    hold(330001, 3);
    hold(330002, 2);
    PackageData* unfiled = PackageData::create();
    unfiled->setGoodsId(330003);
    unfiled->setAmount(5);
    model().addPackageData(unfiled);
    EXPECT_EQ(model().getPackageExps(), 3 * 500 + 2 * 2000);
}

TEST_F(Bag, ResetEmptiesTheBag) {
    hold(330001, 3);
    model().resetData();
    EXPECT_EQ(model().getPackageData(330001), nullptr);
    EXPECT_TRUE(model().getPackageIdsOfType(3).empty());
}

TEST(EquipmentItem, ShownKindsComeFromTheCaps) {
    EquipmentItemData* piece = EquipmentItemData::create();
    piece->setMaxHpMaxAdd(300);
    piece->setHpMaxAdd(120);
    piece->resetType();
    EXPECT_EQ(piece->getBaseType1(), 19);
    EXPECT_EQ(piece->getBaseType2(), 0);
    EXPECT_EQ(piece->getBaseType1Value(), 120);
    EXPECT_EQ(piece->getBaseType2Value(), 1);
    piece->setStrengthMaxAdd(50);
    piece->setIntelligenceMaxAdd(-1);
    piece->resetType();
    EXPECT_EQ(piece->getBaseType1(), 1);
    EXPECT_EQ(piece->getBaseType2(), 2);
}

TEST(DropRecord, SizeFollowsItsLists) {
    DropData* drop = DropData::create();
    drop->setAmount(2);
    drop->setGoodsAmount(3);
    EXPECT_EQ(drop->getSize(), 46);
    drop->setAmount(-4);
    EXPECT_EQ(drop->getSize(), 36);
}

TEST_F(Bag, ResetAnnouncesItselfOnceTheBagAndTreasuresAreEmpty) {
    hold(330001, 3);
    OrnamentItemData* ring = OrnamentItemData::create();
    ring->setOrnamentOnlyId(1);
    ring->setOrnamentRealId(1);
    ring->setQuality(2);
    ring->addEntry(0, 1, 5);
    model().getOrnamentData()->addOrnamentItemData(ring);
    EventListener reset(Events::CE_DATA_RESET);
    reset.check = [&] {
        EXPECT_EQ(model().getPackageData(330001), nullptr);
        EXPECT_EQ(model().getOrnamentData()->getOrnamentItemData(1), nullptr);
    };
    model().resetData();
    EXPECT_EQ(reset.values.size(), 1u);
}
