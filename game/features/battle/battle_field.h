// The fight of a battle scene: the own main line-up at the scene's birth cell and the scene's monster teams, drawn by
// a battle view in the game scene; and the deaths of the fight, told to the HUD as events 139 and 140.
#pragma once

namespace world {
class BaseSprite;
}

namespace BattleField {

// The own team's id in the fight.
constexpr int kOwnTeamId = 1;

// Fields the scene's fight into the running game scene; false when there is no game scene or nothing to field.
bool field(int sceneId);
// The own team, or null outside a fielded battle.
world::BaseSprite* ownTeam();
// The monster team (t_monster_team id) a fight team stands for; 0 for any other team.
int monsterTeamOf(int fightTeamId);
// Members and teams that fell since the last call: 140 (member id, 4) for each member, then 139 (team id, 2) for a
// monster team and 139 (team id, 1) for the own team; then 261 (team id, type) when the own team turns to another.
void reportFallen();
// A bought revival: the own team's fallen rise where they fell, at full health, over a second.
void reviveOwnTeam();
// One frame of the view: figures follow the fight.
void refreshView(float dt);
void clear();

}  // namespace BattleField
