/*
 * Runs the item queries against tables that hold known rows. The fixture copies the pack's
 * database to a temporary folder, inserts the rows through SQLite directly, and then lets the base
 * fixture use that folder as the pack. The tests compare the answers with the inserted values, so
 * a change to a row above has to be followed in the expectations below.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "game/data/model/goods_items.h"
#include "game/data/model/shop_records.h"
#include "tests/data/database_fixture.h"

namespace {

// The pack leaves the older item tables empty; this copy of it gets a few rows.
class OlderTables : public PackDatabase {
protected:
    // The order matters: the copy is filled and its writer closed before the base class sets up,
    // so the rows are in place when the first query runs.
    void SetUp() override {
        const std::filesystem::path database = pack.path() / "high/kx5_gamedata";
        std::filesystem::create_directories(database.parent_path());
        std::filesystem::copy_file(contentFolder() / "high/kx5_gamedata", database);
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &writer), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(writer,
                         "INSERT INTO t_horse_model VALUES (1, 'Grey Pony', 11, 12, 13, 2, 21, 22, 23, 24, 0);"
                         "INSERT INTO t_horse_model VALUES (2, 'War Horse', 31, 32, 33, 0, 0, 0, 0, 0, 1);"
                         "INSERT INTO t_plant_model VALUES (5, 0, 3600), (5, 1, 7200), (5, 2, 5400), (5, 3, 7300);"
                         "INSERT INTO t_liandan VALUES (1, 330001, 7, '101,2', '102,1;103,2', 'Tonic', 50, 80);"
                         "INSERT INTO t_liandan VALUES (2, 330002, 7, '104,1', '105,5', 'Draught', 90, 40);"
                         "INSERT INTO t_lianyaoshi VALUES (1, 'Cold Furnace', 100, 1, 2, 3, 4, 5, 6, 7, '1,2');"
                         "INSERT INTO t_fabao VALUES (3, 'Moon Mirror', 9, 2);"
                         "INSERT INTO t_image_size VALUES (4, 320, 200);"
                         "INSERT INTO t_xinghunshenyi VALUES (6, 61, 'Ember Wings', '10001,10025');"
                         "INSERT INTO t_goods_dc VALUES (8, 'Map', 'An old map.', 'Unfold it.', 1, 2, 3, 4, 5, 9);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(writer);
        PackDatabase::SetUp();
    }
    // Sends the base fixture to the filled copy, not to the pack in the content folder.
    std::filesystem::path packFolder() const override { return pack.path(); }

    TempFolder pack;
};

}  // namespace

TEST_F(OlderTables, MountsTreasuresImagesAndSeeds) {
    DBManager& db = database();
    EXPECT_EQ(db.queryHorseName(1), "Grey Pony");
    EXPECT_EQ(db.queryHorseModel(1).goods, (std::array<int, 4>{21, 22, 23, 24}));
    // With two horses in the table, both directions from horse 1 lead to horse 2.
    EXPECT_EQ(db.queryHorseNext(1), 2);
    EXPECT_EQ(db.queryHorseBefor(1), 2);
    EXPECT_EQ(db.queryHorseName(9), "");
    // The arguments are the last two columns of the treasure row, and its id 3 is the answer.
    EXPECT_EQ(db.queryCimelia(9, 2).id, 3);
    EXPECT_EQ(db.queryCimeName(3), "Moon Mirror");
    EXPECT_EQ(db.queryImage(4), engine::Size(320, 200));
    EXPECT_EQ(db.querySeedmatureTime(5), 4);  // 16200 s, whole hours
    // This fits the last of the four rows alone: 7300 s is just over two hours and is cut to 2.
    EXPECT_EQ(db.querySeedWitherTime(5), 2);
    EXPECT_EQ(db.queryWingID(6), 61);
    EXPECT_EQ(db.queryWingName(6), "Ember Wings");
    // Looks inside the comma list of the wing row: 10025 stands in row 6, while 10094 is in no
    // list and gives 0.
    EXPECT_EQ(db.queryWingLevel(10025), 6);
    EXPECT_EQ(db.queryWingLevel(10094), 0);
    EXPECT_EQ(db.querygoodDc(8).kind, 9);
    EXPECT_EQ(db.querygoodDcTip(8).second, "Map");
    EXPECT_EQ(db.querygoodDcTarget(8), (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST_F(OlderTables, ElixirsAndFurnaceLevels) {
    database();
    const auto recipes = DangYao::queryDangYao("2,1");
    ASSERT_EQ(recipes.size(), 2u);
    // Results follow the order of the ids in the text, so recipe 2 comes first.
    EXPECT_EQ(recipes[0]->getshowName(), "Draught");
    ASSERT_EQ(recipes[1]->getNeedgGoods().size(), 2u);
    EXPECT_EQ(recipes[1]->getNeedgGoods()[1]->goodsId, 103);
    const auto groups = DangYao::queryDangYaoAssort("1,2");
    ASSERT_EQ(groups.at(7).size(), 2u);
    // Among the inserted lists only '101,2' starts with a count of 2. That is the first material
    // list of recipe 1, while queryDangYao above returned the second, '102,1;103,2'.
    EXPECT_EQ(groups.at(7)[0]->getNeedgGoods()[0]->count, 2);
    const auto levels = LysInfo::queryAllLysInfo();
    // One row was inserted and ten levels come back, so the length of this list does not follow
    // the number of rows.
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels[0]->getneed_exp(), 100);
    EXPECT_EQ(levels[0]->getcan_liandan_id(), "1,2");
    EXPECT_EQ(database().querylyslevel(1), "Cold Furnace");
}
