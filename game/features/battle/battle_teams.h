// The teams of a battle as the HUD reads them from the world scene's population: the own team while the HUD is up,
// its heroes by formation slot (the fallen too), and the monster team a fight team stands for.
#pragma once

#include <vector>

#include "game/world/combat/fight_manager.h"

namespace BattleTeams {

// The HUD is up over a battle: until then, and after it closes, there is no own team to show.
void setFielded(bool fielded);
// The own team, or null outside a fielded battle.
world::MyPlayer* ownTeam();
bool isOwnTeam(int teamId);
// The team's heroes in joining order, those that fell included while the fight still holds them.
std::vector<world::BaseSprite*> heroesOf(const world::BaseSprite* team);
world::BaseSprite* heroAtSlot(const world::BaseSprite* team, int slot);
// The ids of the team's heroes that have fallen.
std::vector<int> fallenOf(const world::BaseSprite* team);
// The monster team (t_monster_team id) a fight team stands for; 0 for any other team.
int monsterTeamOf(int teamId);
// The first active skill of a hero other than the ordinary attack; 0 without one.
int activeSkillOf(world::BaseSprite& member);
// The treasure boxes of the scene, once nothing else is left to fight: the own team walks to each box's map point,
// the point its walk takes, and opens it. Answers the ids of the boxes opened.
std::vector<int> openBoxes();

}  // namespace BattleTeams
