/*
 * Checks how the static database file gets from the content pack into the save folder, when it is
 * replaced, and what happens when it is missing or damaged. Search paths decide where the packaged
 * file is found, the save folder holds the working copy, and the installed version is a string in
 * the fixture. The manager places and opens the file at the first getInstance call, so each test
 * arranges paths, files and version before that call.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "engine/assets/files.h"
#include "game/core/utils/md5.h"
#include "game/data/model/data_manager.h"
#include "tests/data/database_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class DatabaseFile : public PackDatabase {
protected:
    // Asks the place for the path instead of building it here, so the tests look at the same file
    // the manager opens.
    std::filesystem::path working() { return place().workingCopy(); }
    // A stand-in for an older working copy, told apart from the packaged one by its bytes.
    void writeOldCopy() { save.write("high/kx5_gamedata", "old copy"); }
};

}  // namespace

TEST_F(DatabaseFile, FirstStartCopiesThePackagedFileAndStampsTheVersion) {
    EXPECT_FALSE(std::filesystem::exists(working()));
    // This query is what triggers the copy: it is the first use of the manager, and the check
    // above has shown that no working copy existed before it.
    EXPECT_EQ(database().queryCharacter(10001)->name, "Aldric Vane");
    EXPECT_EQ(engine::Files::readAt(working()), engine::Files::readAt(contentFolder() / "high/kx5_gamedata"));
    EXPECT_EQ(installedVersion, "10001");
}

TEST_F(DatabaseFile, OlderOrUnreadableVersionsAreReplacedAndNewerOnesKept) {
    struct Case {
        std::string installed;
        bool replaced;
    };
    // The packaged version is 10001. Installed 10000 is lower, while an empty text and abc are no
    // numbers, so these three are replaced; an equal 10001 and a higher 20000 stay.
    for (const Case& c :
         {Case{"10000", true}, Case{"", true}, Case{"abc", true}, Case{"10001", false}, Case{"20000", false}}) {
        SCOPED_TRACE(c.installed);
        // The old bytes are written again in each round, because a replacing round leaves the
        // packaged file behind.
        writeOldCopy();
        installedVersion = c.installed;
        EXPECT_TRUE(placeDatabase(place()));
        // The left side is true when the old bytes survived, so it must be the opposite of
        // replaced.
        EXPECT_EQ(engine::Files::readAt(working()) == "old copy", !c.replaced);
        EXPECT_EQ(installedVersion, c.replaced ? "10001" : c.installed);
    }
}

TEST_F(DatabaseFile, AnUnreadablePackageLeavesTheCopyAndTheVersionAlone) {
    engine::Files::setSearchPaths({save.path() / "nothing here"});
    writeOldCopy();
    installedVersion = "10000";
    LogCapture log;
    // Version 10000 asks for a replacement, but no package is found. Placing still succeeds
    // because a working copy exists, and the version stays 10000 so that a later start can try the
    // update again.
    EXPECT_TRUE(placeDatabase(place()));
    EXPECT_EQ(engine::Files::readAt(working()), "old copy");
    EXPECT_EQ(installedVersion, "10000");
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(DatabaseFile, NoDatabaseAnywhereGivesNoManagerAndSaysWhy) {
    engine::Files::setSearchPaths({save.path() / "nothing here"});
    LogCapture log;
    EXPECT_EQ(DBManager::getInstance(), nullptr);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.back().find("kx5_gamedata"), std::string::npos);
    // A failed attempt must leave no file behind, since a later start could take it for a working
    // copy.
    EXPECT_FALSE(std::filesystem::exists(working()));
    // Asking again does not repeat the report; placing it anew tries again.
    const std::size_t reports = log.errors.size();
    EXPECT_EQ(DBManager::getInstance(), nullptr);
    EXPECT_EQ(log.errors.size(), reports);
    engine::Files::setSearchPaths({contentFolder()});
    // Setting the place again drops the remembered failure; without it getInstance would keep
    // answering null even though the pack can now be found.
    DBManager::setPlace(place());
    EXPECT_NE(DBManager::getInstance(), nullptr);
}

TEST_F(DatabaseFile, ADamagedWorkingCopyIsCopiedAgainFromThePackage) {
    installedVersion = "10001";
    // Two kinds of damage are needed: bytes that are no database, and an empty file, which SQLite
    // itself opens as a valid database without tables.
    for (const std::string& damage : {std::string(4096, 'x'), std::string()}) {
        // Each round starts without an open manager, so the next getInstance has to open the
        // damaged file and cannot answer from the previous round's connection.
        DBManager::purgeSharedDBManager();
        DBManager::setPlace(place());
        save.write("high/kx5_gamedata", damage);
        LogCapture log;
        ASSERT_NE(DBManager::getInstance(), nullptr) << damage.size();
        // A copy that could be repaired from the package is not reported as an error.
        EXPECT_TRUE(log.errors.empty());
        EXPECT_EQ(engine::Files::readAt(working()), engine::Files::readAt(contentFolder() / "high/kx5_gamedata"));
    }
}

TEST_F(DatabaseFile, ADamagedDatabaseWithNoGoodOriginalGivesNoManagerAndSaysWhy) {
    TempFolder pack;
    pack.write("high/kx5_gamedata", std::string(4096, 'x'));
    engine::Files::setSearchPaths({pack.path()});
    // The installed version equals the packaged one, so age is no reason to copy; only the failed
    // opening leads to the package, which is damaged in the same way.
    installedVersion = "10001";
    save.write("high/kx5_gamedata", std::string(4096, 'x'));
    LogCapture log;
    EXPECT_EQ(DBManager::getInstance(), nullptr);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.back().find("cannot be opened"), std::string::npos);
}

TEST_F(DatabaseFile, ReloadReadsTheFileAnUpdatePutInPlace) {
    DBManager& db = database();
    // Reading the row before the update matters: a row kept in memory from this call would show up
    // below if the reload did not drop it.
    ASSERT_NE(db.queryCharacter(10001), nullptr);
    // An update writes a new file and renames it over the working copy while the old one is still open.
    const std::filesystem::path replacement = save.path() / "replacement";
    // The replacement is made inside the save folder, so the rename below stays on one file
    // system.
    std::filesystem::copy_file(working(), replacement);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(replacement.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer,
                           "DELETE FROM t_character_setup WHERE f_id=10001;"
                           "UPDATE t_goods_model SET f_name='Renamed Stone' WHERE f_id=340001;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(writer);
    // The manager's open connection still refers to the old file after the rename, so new rows
    // appear only once the file is opened again.
    std::filesystem::rename(replacement, working());

    EXPECT_TRUE(db.againTableData());
    LogCapture log;
    EXPECT_EQ(db.queryCharacter(10001), nullptr);
    EXPECT_EQ(db.queryGoodName(340001), "Renamed Stone");
    // A row the update did not touch must still be found, which tells a reload from a database
    // that merely came up empty.
    EXPECT_NE(db.queryCharacter(10002), nullptr);
}

TEST_F(DatabaseFile, DigestIsTheMd5OfTheOpenFile) {
    DBManager& db = database();
    EXPECT_EQ(db.getMD5(), UtilMd5::hex(engine::Files::readAt(working()).value_or("")));
    EXPECT_EQ(db.getMD5().size(), 32u);
}

TEST_F(DatabaseFile, TheModelWorksWithoutADatabase) {
    engine::Files::setSearchPaths({save.path() / "nothing here"});
    LogCapture log;
    // This fixture does not purge the model, so the test does: here to build one that has never
    // seen a database, and at the end to leave none behind.
    DataManager::purgeSharedDataManager();
    DataManager& model = *DataManager::getInstance();
    EXPECT_TRUE(model.getLegionData()->getLegionRuleDatas(false).empty());
    // The calls from here on need table rows and find none. They must give empty lists, zero, null
    // or empty text instead of using a missing manager.
    model.addPackageDataId(330001, 3);
    model.sortPackageData();
    EXPECT_TRUE(model.getEquipmentId(1, 0, 0).empty());
    EXPECT_EQ(model.getPackageExps(), 0);
    model.addRebornFollower(10001);
    EXPECT_EQ(model.getFollowerData(10001), nullptr);
    EXPECT_TRUE(model.getRankData(1)->getCombinationSkillIds().empty());
    EXPECT_EQ(MonsterData::createMonsterData(810001), nullptr);
    EXPECT_EQ(model.getTaskData()->getTaskTarget(7200011), "");
    // One report says why; asking again does not repeat it.
    const auto reports = std::count_if(log.errors.begin(), log.errors.end(), [](const std::string& line) {
        return line.find("not in place") != std::string::npos;
    });
    EXPECT_EQ(reports, 1);
    DataManager::purgeSharedDataManager();
}

// What an update may put in the working copy's place: a whole database with the tables the start reads, not an empty
// file, an empty database, one without a table the start needs, or bytes that are no database.
TEST_F(DatabaseFile, OnlyAWholeDatabaseWithTheGamesTablesCanReplaceTheWorkingCopy) {
    // Opening the database puts the working copy in place, which the helper below then copies
    // from.
    database();
    EXPECT_TRUE(DBManager::isUsable(working()));
    // Makes a changed copy of the working database and returns its path. Each name can be used
    // once per test, because copy_file fails when the target already exists.
    auto made = [this](const char* name, const char* statements) {
        const std::filesystem::path path = save.path() / name;
        std::filesystem::copy_file(working(), path);
        sqlite3* writer = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(writer, statements, nullptr, nullptr, nullptr), SQLITE_OK) << name;
        sqlite3_close(writer);
        return path;
    };
    sqlite3* empty = nullptr;
    ASSERT_EQ(sqlite3_open((save.path() / "empty.db").c_str(), &empty), SQLITE_OK);
    // SQLite writes nothing to a new file until something changes, so the version number and the
    // VACUUM are there to get a real database without tables instead of a file of zero bytes.
    sqlite3_exec(empty, "PRAGMA user_version = 1; VACUUM;", nullptr, nullptr, nullptr);
    sqlite3_close(empty);
    // The first 4096 bytes keep the SQLite header, so a check of the header alone would accept
    // this cut file.
    const std::string truncated = engine::Files::readAt(working()).value_or("").substr(0, 4096);
    const std::filesystem::path refused[] = {save.write("nothing", ""), save.path() / "empty.db",
                                             made("no_skills", "DROP TABLE t_skill;"),
                                             save.write("cut", truncated), save.write("text", "no database at all"),
                                             save.path() / "missing"};
    for (const auto& path : refused) EXPECT_FALSE(DBManager::isUsable(path)) << path.filename();
    // A table the game does not know is no reason to refuse the file.
    EXPECT_TRUE(DBManager::isUsable(made("extra", "CREATE TABLE t_more (f_id INTEGER);")));
}
