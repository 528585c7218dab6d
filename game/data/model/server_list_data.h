// The game servers the login gateway listed, cut into pages for the server-choice screen, with an optional first page
// holding the servers the player last played on.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"

class ServerItemData : public engine::Object {
    DATA_VALUE(int, ServerId, 0)
    DATA_VALUE(std::string, ServerName, {})
    DATA_VALUE(int, RoleId, 0)
    DATA_VALUE(int, RoleHeadId, 0)
    DATA_VALUE(int, RoleGrade, 0)
    DATA_VALUE(std::string, RoleName, {})
    DATA_VALUE(int, Occupation, 0)
    DATA_VALUE(int, State, 0)
    DATA_VALUE(std::string, ServerIP, {})
    DATA_VALUE(int, ServerPort, 0)
    DATA_VALUE(int, RealServerId, 0)
    DATA_VALUE(int, ServerType, 0)

public:
    static ServerItemData* create() { return engine::create<ServerItemData>(); }
};

class ServerListData : public engine::Object {
    DATA_VALUE(int, EachNumber, 2)
    DATA_VALUE(bool, IsLast, false)
    DATA_VALUE(bool, IsShowServerList, false)

public:
    static ServerListData* create() { return engine::create<ServerListData>(); }

    void clearData() {
        servers_.clear();
        pageNames_.clear();
        lastServers_.clear();
    }
    // Stores the server under its position in arrival order, from 1.
    void addServerListDataItem(ServerItemData* item) {
        if (item) servers_[static_cast<int>(servers_.size()) + 1] = item;
    }
    ServerItemData* getServerItemData(int key) const {
        auto found = servers_.find(key);
        return found == servers_.end() ? nullptr : found->second.get();
    }
    void addLastServerId(int position) { lastServers_.push_back(position); }
    void setLastServerIds(const std::vector<int>& positions) {
        lastServers_.insert(lastServers_.end(), positions.begin(), positions.end());
    }
    // Recomputes the page size, whether a last-played page exists, and the page names.
    void refreshData();
    int getEachNameLen() const { return static_cast<int>(pageNames_.size()); }
    std::string getEachName(int page) const { return valueAt(pageNames_, page); }
    int getEachServerLen(int page) const;
    ServerItemData* getEachServerItemData(int page, int index) const;

private:
    std::map<int, Ref<ServerItemData>> servers_;
    std::vector<std::string> pageNames_;
    std::vector<int> lastServers_;
};
