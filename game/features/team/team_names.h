// What the team screens show of the static tables: a type's name, an instance's name and type, an instance's level
// range; and a room list's member name without the server tag it carries.
#pragma once

#include <string>

namespace TeamNames {

std::string typeName(int typeId);
std::string instanceName(int instanceId);
int typeOfInstance(int instanceId);
struct LevelRange {
    int min = 0;
    int max = 0;
};
LevelRange levelRange(int instanceId);
// The room list sends each name with a tag of four characters after it; a name of four characters or fewer shows
// whole. Characters, not bytes, are counted.
std::string withoutServerTag(const std::string& name);

}  // namespace TeamNames
