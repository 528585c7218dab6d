/*
 * Checks how servers are split into pages. Each test fills the list, may name a last played
 * server, and calls refreshData, which works out the pages that the getters then read. Without a
 * last played server a page holds two servers; with one, page 0 is kept for it and the others hold
 * one each.
 */
#include <gtest/gtest.h>

#include "game/core/text/language.h"
#include "game/data/model/server_list_data.h"
#include "tests/data/database_fixture.h"

namespace {

// Page names come from the sample texts 900632 "Last played", 900633 "Servers $1 - $2" and 900634 "Server $1";
// the host fills them, so these tests read the names through a host that substitutes in order.
class ServerList : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        database();
    }
    // Gives the servers the ids 101, 102 and so on, after emptying the list.
    void fill(int count) {
        list->clearData();
        for (int i = 1; i <= count; ++i) {
            ServerItemData* server = ServerItemData::create();
            server->setServerId(100 + i);
            list->addServerListDataItem(server);
        }
    }
    std::vector<int> page(int number) {
        std::vector<int> ids;
        for (int i = 0; i < list->getEachServerLen(number); ++i) {
            ServerItemData* server = list->getEachServerItemData(number, i);
            // A missing server becomes 0, so the comparison fails with a readable list instead of
            // a crash.
            ids.push_back(server ? server->getServerId() : 0);
        }
        return ids;
    }

    Ref<ServerListData> list = ServerListData::create();
};

}  // namespace

TEST_F(ServerList, PagesOfTwoWithTheLastOneAlone) {
    fill(5);
    list->refreshData();
    EXPECT_FALSE(list->getIsLast());
    EXPECT_EQ(list->getEachNameLen(), 3);
    EXPECT_EQ(page(0), (std::vector<int>{101, 102}));
    EXPECT_EQ(page(2), (std::vector<int>{105}));
    EXPECT_EQ(list->getEachServerLen(2), 1);
    EXPECT_EQ(list->getEachName(5), "");
    fill(4);
    list->refreshData();
    EXPECT_EQ(list->getEachNameLen(), 2);
    fill(0);
    list->refreshData();
    // An empty list still has one page name.
    EXPECT_EQ(list->getEachNameLen(), 1);
}

TEST_F(ServerList, LastPlayedServersHaveTheFirstPage) {
    fill(5);
    // The 4 picks server 104, the fourth one added.
    list->addLastServerId(4);
    list->setEachNumber(0);
    list->refreshData();
    // The refresh moved the chosen page from 0 to 1.
    EXPECT_EQ(list->getEachNumber(), 1);
    EXPECT_TRUE(list->getIsLast());
    // One page for the last played server and five for the servers.
    EXPECT_EQ(list->getEachNameLen(), 6);
    EXPECT_EQ(page(0), (std::vector<int>{104}));
    EXPECT_EQ(page(1), (std::vector<int>{101}));
    EXPECT_EQ(page(5), (std::vector<int>{105}));

    fill(3);
    // 0 names no server, so there is no last played page.
    list->addLastServerId(0);
    list->refreshData();
    EXPECT_FALSE(list->getIsLast());
}
