#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "game/data/tables/sqlite_helper.h"
#include "tests/support/folders.h"

namespace {

class SqliteHelper : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.path() / "rows.db";
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer,
                               "CREATE TABLE t (id INTEGER, name TEXT);"
                               "INSERT INTO t VALUES (1, 'one'), (2, 'two'), (2, 'deux'), (3, NULL);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(writer);
        helper = Sqlite3Helper::createSqliteHellper();
        ASSERT_TRUE(helper->openDataBase(file));
    }

    std::vector<std::string> names(std::int64_t id) {
        std::vector<std::string> found;
        EXPECT_TRUE(helper->select("SELECT name FROM t WHERE id = ? ORDER BY rowid", {id}));
        for (; !helper->atEnd(); helper->nextRowData()) found.push_back(helper->getDataFromColumn(0));
        helper->resetStmt();
        return found;
    }

    TempFolder folder;
    std::filesystem::path file;
    engine::Ref<Sqlite3Helper> helper;
};

}  // namespace

TEST_F(SqliteHelper, AStatementKeptForItsTextTakesNewValuesAndStartsAtTheFirstRowEachTime) {
    EXPECT_EQ(names(2), (std::vector<std::string>{"two", "deux"}));
    const std::size_t kept = helper->keptStatements();
    EXPECT_EQ(names(1), std::vector<std::string>{"one"});
    EXPECT_EQ(names(3), std::vector<std::string>{""}) << "NULL reads as its fallback";
    EXPECT_EQ(names(9), std::vector<std::string>{});
    EXPECT_EQ(helper->keptStatements(), kept) << "the same text is compiled once";

    // A walk left half way: the next select of the same text starts over, with its own value.
    ASSERT_TRUE(helper->select("SELECT name FROM t WHERE id = ? ORDER BY rowid", {std::int64_t{2}}));
    EXPECT_EQ(helper->getDataFromColumn(0), "two");
    EXPECT_EQ(names(2), (std::vector<std::string>{"two", "deux"}));

    // A text that does not compile is refused and kept out; the others still answer.
    EXPECT_FALSE(helper->select("SELECT nothing FROM nowhere"));
    EXPECT_FALSE(helper->lastError().empty());
    EXPECT_TRUE(helper->atEnd());
    EXPECT_EQ(helper->keptStatements(), kept);
    EXPECT_EQ(names(1), std::vector<std::string>{"one"});
}

TEST_F(SqliteHelper, AFinishedWalkHoldsNoLockAndAReopenedFileIsReadAfresh) {
    EXPECT_EQ(names(1), std::vector<std::string>{"one"});
    // A writer gets in between two selects, and the kept statement sees its row.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
    sqlite3_busy_timeout(writer, 0);
    EXPECT_EQ(sqlite3_exec(writer, "INSERT INTO t VALUES (1, 'uno')", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(names(1), (std::vector<std::string>{"one", "uno"}));
    // A new table after a reopen: nothing compiled for the old connection is used again.
    EXPECT_EQ(sqlite3_exec(writer, "DROP TABLE t; CREATE TABLE t (id INTEGER, name TEXT);"
                                   "INSERT INTO t VALUES (1, 'ein');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(writer);
    ASSERT_TRUE(helper->openDataBase(file));
    EXPECT_EQ(names(1), std::vector<std::string>{"ein"});
}
