// The game servers that the gateway lists, all served by this one process, and the address clients reach it at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Area {
    std::int32_t id = 0;
    std::string name;
    // The client marks a state below 20 as new and draws the condition picture of the state's last digit:
    // 1 smooth, 2 busy, 3 full.
    std::int32_t status = 0;
    std::int32_t type = 0;

    bool full() const { return status % 10 == 3; }
};

struct Directory {
    std::vector<Area> areas = {
        {1, "Ashmere", 21, 1}, {2, "Thornvale", 12, 1}, {3, "Cinderfell", 23, 1}, {4, "Duskholm", 11, 1}};
    std::string gameHost = "127.0.0.1";
    std::uint16_t gamePort = 0;
    std::uint16_t httpPort = 0;
    // Servers shown on one page of the client's list.
    std::int32_t perPage = 10;

    const Area* find(std::int32_t area) const {
        for (const auto& entry : areas) {
            if (entry.id == area) return &entry;
        }
        return nullptr;
    }
    bool has(std::int32_t area) const { return find(area) != nullptr; }
};

}  // namespace server
