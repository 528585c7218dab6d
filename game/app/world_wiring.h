// Lets the handlers reach the fight on the map, which they cannot include themselves.
#pragma once

namespace WorldWiring {

// The revival of a unit's hero on the map that the server's revive push asks for. Once, at launch.
void install();

// Brings a hero of a unit on the map back at the given health and mana; false when the unit is not on the map.
bool reviveFollower(int unitId, int unitType, int followerId, int hp, int mp);

}  // namespace WorldWiring
