/*
 * Turns ids into names, types and level ranges by setting the key of a table row and letting a
 * query fill in the rest; with no database the row's default fields are returned. It also cuts the
 * server tag from a member's name.
 */
#include "game/features/team/team_names.h"

#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_world.h"

namespace TeamNames {

namespace {
constexpr std::size_t kServerTagCharacters = 4;

// In UTF-8 each byte after a character's first has 10 as its top two bits.
bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

std::string typeName(int typeId) {
    T_INSTANCETYPE row;
    row.instanceTypeId = typeId;
    if (DBManager* database = DBManager::getInstance()) database->queryInstanceType(row);
    return row.name;
}

std::string instanceName(int instanceId) {
    T_INSTANCEVIEW row;
    row.instanceId = instanceId;
    if (DBManager* database = DBManager::getInstance()) database->queryInstanceView(row);
    return row.name;
}

int typeOfInstance(int instanceId) {
    T_INSTANCEVIEW row;
    row.instanceId = instanceId;
    if (DBManager* database = DBManager::getInstance()) database->queryInstanceView(row);
    return row.instanceTypeId;
}

LevelRange levelRange(int instanceId) {
    const T_INSTANCE row = DBManager::instanceRow(instanceId);
    return {row.minGrade, row.maxGrade};
}

std::string withoutServerTag(const std::string& name) {
    std::size_t end = name.size();
    for (std::size_t dropped = 0; dropped < kServerTagCharacters; ++dropped) {
        if (end == 0) return name;
        // Steps onto a character's last byte, then back to its first, so a cut never splits a
        // character. "abcdWXYZ" goes from 8 to 4 and gives "abcd".
        --end;
        while (end > 0 && continuation(static_cast<unsigned char>(name[end]))) --end;
    }
    return end == 0 ? name : name.substr(0, end);
}

}  // namespace TeamNames
