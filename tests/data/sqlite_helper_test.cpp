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

TEST_F(SqliteHelper, AFileRenamedOverTheOpenOneIsReadAfterReopening) {
    EXPECT_EQ(names(1), std::vector<std::string>{"one"});
    // An update writes a new file beside it and renames it over the open one: the open connection reads the old
    // file to the end, and a reopen reads the new one, with nothing compiled for the old connection used again.
    const std::filesystem::path replacement = folder.path() / "new.db";
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(replacement.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "CREATE TABLE t (id INTEGER, name TEXT); INSERT INTO t VALUES (1, 'ein');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(writer);
    std::filesystem::rename(replacement, file);
    EXPECT_EQ(names(1), std::vector<std::string>{"one"});
    ASSERT_TRUE(helper->openDataBase(file));
    EXPECT_EQ(names(1), std::vector<std::string>{"ein"});
    EXPECT_EQ(names(2), std::vector<std::string>{});
}
