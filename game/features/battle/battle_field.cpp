/*
 * Sets up a scene's fight from the player's line-up and the monster tables, then reports what
 * happens in it. Fielding clears the previous battle, resets the fight manager, adds the own team
 * and the monster teams, and hangs a view of them on the map. After that the callers drive it: one
 * call compares the fight with what was already told and raises events for the differences,
 * another advances the view. What has to last between calls sits in one static record, while the
 * fighters themselves belong to the fight manager.
 */
#include "game/features/battle/battle_field.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "game/core/events/event_system.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/scenes/game_scene.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/battle_view.h"
#include "game/world/map/game_map.h"

namespace BattleField {
namespace {

using world::BaseSprite;
using world::FightManager;

// Loaded once when a scene is fielded, so the skill lists of heroes and monsters leave it out.
constexpr int kOrdinaryAttack = 10000;
// Monsters get counted ids from here, the first being 5,000,001, while heroes keep their own
// follower ids. Members are looked up by id alone, so the two ranges must not meet.
constexpr int kFirstMonsterMember = 5'000'000;
// Raised before use, so the first monster team is 101, clear of the own team's id 1.
constexpr int kFirstMonsterTeam = 100;
constexpr int kDefaultMoveSpeed = 120;  // pixels a second
constexpr int kViewZOrder = 1000;       // on the map, over its ground blocks
constexpr int kRevivalMs = 1'000;
constexpr int kWhole = 10'000;  // ten-thousandths of health and mana a revival gives back

// What this namespace remembers of the current battle. A new field needs a default value here,
// because clear() resets by assigning a fresh Field.
struct Field {
    engine::Ref<world::BattleView> view;
    std::map<int, int> monsterTeams;  // fight team id -> t_monster_team id
    std::set<int> fallenMembers;
    std::set<int> fallenTeams;
    int target = 0;  // the team last told as the own team's target
    // Set as the last step of fielding; until then ownTeam() gives null and reportFallen() does
    // nothing.
    bool fielded = false;
};

// Without an argument this returns the state; the overload that takes a scene id sets up a battle.
Field& field() {
    static Field state;
    return state;
}

// Empty parts are kept because the position in the list is the slot: "301,,305" gives 301, 0, 305,
// and the 0 leaves slot 1 free.
std::vector<int> numbers(const std::string& text) {
    std::vector<int> values;
    for (const std::string& part : Utils::splitKeepingEmpty(text, ",")) values.push_back(std::atoi(part.c_str()));
    return values;
}

// The skills of a "id*grade,id*grade" list, loaded into the fight.
std::vector<int> loadSkills(FightManager& fight, const std::string& list) {
    std::vector<int> ids;
    for (const std::string& part : Utils::splitKeepingEmpty(list, ",")) {
        const int id = std::atoi(part.c_str());
        const std::size_t star = part.find('*');
        // "2001*3" gives skill 2001 at grade 3. A missing grade, or one below 1, becomes 1.
        const int grade = star == std::string::npos ? 1 : std::max(1, std::atoi(part.c_str() + star + 1));
        // Only ids the fight manager managed to load are returned, so a fighter is not given a
        // skill that failed to load.
        if (id > 0 && id != kOrdinaryAttack && fight.loadSkill(id, grade)) ids.push_back(id);
    }
    return ids;
}

// A fighter with the attributes of a hero or a monster record.
world::Follower& addFighter(FightManager& fight, BaseSprite& team, int id, int slot, const FollowerData& record,
                            std::vector<int> skills) {
    world::Follower& member = fight.addMember(team, id, slot, std::move(skills));
    member.setGrade(record.getGrade());
    member.setName(record.getName());
    member.setStrength(record.getStrength());
    member.setIntelligence(record.getIntelligence());
    member.setAgility(record.getAgility());
    member.setStamina(record.getStamina());
    // The total is kept at 1 or more and set before the current health, which is read back from
    // it.
    member.setTotalHp(std::max(1, record.getMaxHp()));
    member.setHp(member.getTotalHp());
    member.setTotalMp(record.getMaxMp());
    member.setMp(record.getMaxMp());
    member.setAttackSpeed(record.getAttackSpeed());
    // The first positive value wins: the record's move speed, then its second speed value, then
    // 120.
    const int speed = record.getMoveSpeed() > 0 ? record.getMoveSpeed() : record.getMoveSpeeds();
    member.setMoveSpeed(speed > 0 ? speed : kDefaultMoveSpeed);
    member.setAttributeType(record.getAttribute());
    member.setAttackHp(record.getAttackHp());
    member.setHurtHp(record.getHurtHp());
    return member;
}

// Grows the list with zeros up to the slot, then fills it only if it is still 0. All monster teams
// share one list, so when two of them use slot 2 the first one's avatar stays.
void placeAvatar(std::vector<int>& avatars, int slot, int avatar) {
    const auto at = static_cast<std::size_t>(slot);
    if (avatars.size() <= at) avatars.resize(at + 1, 0);
    if (avatars[at] == 0) avatars[at] = avatar;
}

void fieldOwnTeam(FightManager& fight, engine::Vec2 anchor, std::vector<int>& avatars) {
    DataManager* data = DataManager::getInstance();
    BaseSprite& team = fight.addTeam(kOwnTeamId, world::kPlayerTeam, 0, anchor);
    RankData* lineUp = data->getRankData(-1);
    for (int slot = 0; slot < RankData::kSlots; ++slot) {
        FollowerData* hero = lineUp->GetFollowerDataForIndex(slot);
        if (!hero) continue;
        std::vector<int> skills;
        for (const auto& skill : hero->getSkills()) {
            if (skill->getId() != kOrdinaryAttack &&
                fight.loadSkill(skill->getId(), std::max<int>(1, skill->getLevel())))
                skills.push_back(skill->getId());
        }
        // The heroes cast their skills by themselves; the portraits cast them once more on a tap.
        addFighter(fight, team, hero->getFollowerId(), slot, *hero, std::move(skills)).setIsOther(true);
        // The hero's own avatar comes first, then the one of its character row, and 0 when there
        // is neither.
        const T_CHARACTER* character = DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId());
        placeAvatar(avatars, slot, hero->getAvatar() > 0 ? hero->getAvatar() : character ? character->avatarId : 0);
    }
    // Heroes that fell in an earlier scene of the instance start this one fallen.
    for (int fallen : data->fallenHeroes) {
        // Runs after the whole line-up is added, since the search finds only members already in
        // the fight. A fallen hero no longer in the line-up is passed over.
        if (world::BaseSprite* member = fight.findMember(fallen)) member->setDeath();
    }
}

void fieldMonsters(FightManager& fight, int sceneId, std::vector<int>& avatars) {
    DBManager* database = DBManager::getInstance();
    world::GameMap* map = world::GameMap::getInstance();
    int teamId = kFirstMonsterTeam;
    int memberId = kFirstMonsterMember;
    for (const T_SCENE_MONSTER& place : database->querySceneMonsterForTeam(sceneId)) {
        T_MONSTER_TEAM row;
        row.id = place.monsterTeamId;
        database->queryMonsterTeam(row);
        const std::vector<int> models = numbers(row.members);
        // A row without a positive model id fields no team. The check comes before the team id is
        // raised, so such a row uses up no id.
        if (std::none_of(models.begin(), models.end(), [](int id) { return id > 0; })) continue;
        BaseSprite& team =
            fight.addTeam(++teamId, world::kMonsterTeam, 1, map->getNetForMapPoint({float(place.x), float(place.y)}));
        // An unchecked cast: it relies on addTeam building a GeneralMonster for kMonsterTeam.
        static_cast<world::GeneralMonster&>(team).setMonsterType(row.type);
        // The only place this map is filled, which is why monsterTeamOf() gives 0 for the own
        // team.
        field().monsterTeams[team.getID()] = row.id;
        // Models past the last slot of a line-up are ignored.
        for (std::size_t slot = 0; slot < models.size() && slot < RankData::kSlots; ++slot) {
            if (models[slot] <= 0) continue;
            T_MONSTER_MODEL model;
            model.id = models[slot];
            database->queryMonster(model);
            engine::Ref<FollowerData> record(FollowerData::create(model));
            // A monster plays its own skills.
            addFighter(fight, team, ++memberId, static_cast<int>(slot), *record, loadSkills(fight, model.skills))
                .setIsOther(true);
            placeAvatar(avatars, static_cast<int>(slot), model.avatarId);
        }
    }
}

// The handlers get a pointer to a local, valid only during the call.
void raise(Events::CallbackEventID id, int first, int second) {
    Events::EVENTPARAM param;
    param.i0 = first;
    param.i4 = second;
    Events::EventInterface::ExecuteCallbackEvent(id, &param);
}

}  // namespace

// Clearing comes first, so a call that returns false also leaves no battle fielded.
bool field(int sceneId) {
    clear();
    scenes::GameScene* scene = scenes::GameScene::running();
    DBManager* database = DBManager::getInstance();
    if (!scene || !database) return false;
    T_SCENE row;
    row.id = sceneId;
    database->queryScene(row);
    FightManager& fight = FightManager::getInstance();
    // A battle starts on an empty field: nothing of an earlier fielding fights again.
    fight.reinitAI();
    world::GameMap* map = world::GameMap::getInstance();
    // The fight manager is given a pointer to the map's own grid, not a grid made for it.
    fight.setWalkGrid(&map->grid());
    fight.loadSkill(kOrdinaryAttack, 1);
    // Index 0 holds the own side's avatars and index 1 the monsters', each by slot.
    std::array<std::vector<int>, 2> avatars;
    fieldOwnTeam(fight, map->getNetForMapPoint({float(row.birthX), float(row.birthY)}), avatars[0]);
    fieldMonsters(fight, sceneId, avatars[1]);
    // The figures stand on the map, which draws the ground; the map's view follows the own team.
    field().view = engine::makeRef<world::BattleView>();
    field().view->initFigures(&fight, map->getMapSize() / 16.0f, avatars);
    map->addChild(field().view.get(), kViewZOrder);
    fight.setFollowOwnTeam(true);
    field().fielded = true;
    return true;
}

BaseSprite* ownTeam() {
    if (!field().fielded) return nullptr;
    return FightManager::getInstance().teamById(kOwnTeamId);
}

int monsterTeamOf(int fightTeamId) {
    const auto found = field().monsterTeams.find(fightTeamId);
    return found == field().monsterTeams.end() ? 0 : found->second;
}

// Works by comparison, so it has to be called repeatedly: someone who falls and rises between two
// calls is not reported.
void reportFallen() {
    if (!field().fielded) return;
    // The teams walked are a copy: a handler may end the fight.
    std::vector<std::pair<int, int>> fellMembers, fellTeams;
    // Each fall is told once; one that stands again (a revived team) is forgotten, so that its next fall is told too.
    const auto fell = [](std::set<int>& fallen, int id, bool dead) {
        if (!dead) fallen.erase(id);
        return dead && fallen.insert(id).second;
    };
    for (const auto& team : FightManager::getInstance().teams()) {
        for (const auto& member : team->members()) {
            if (fell(field().fallenMembers, member->getID(), member->IsDeath()))
                fellMembers.emplace_back(member->getID(), world::kMember);
        }
        if (fell(field().fallenTeams, team->getID(), !team->alive()))
            fellTeams.emplace_back(team->getID(), team->getSpriteType());
    }
    // Events go out only after the walk is done, members before teams. A handler may clear the
    // battle; ownTeam() below then gives null and no target is told.
    for (const auto& [id, type] : fellMembers) raise(Events::CE_SPRITE_DEATH, id, type);
    for (const auto& [id, type] : fellTeams) raise(Events::CE_ENEMY_DEATH, id, type);
    // The team the own team turns to is the HUD's target.
    if (const BaseSprite* own = ownTeam();
        own && own->alive() && own->getIsEnemy() && own->getEnemyId() != field().target) {
        // Stored before the event, so a handler that calls back in here does not raise it again.
        field().target = own->getEnemyId();
        raise(Events::CE_ATTACK_TARGET_CHANGED, own->getEnemyId(), own->getEnemyType());
    }
}

// Only starts the rise of the dead members; the fallen sets are left alone, and reportFallen()
// drops the ids once it sees them standing.
void reviveOwnTeam() {
    BaseSprite* team = ownTeam();
    if (!team) return;
    for (BaseSprite* member : team->members()) {
        if (!member->IsDeath()) continue;
        member->initResurrection(kRevivalMs, kWhole, kWhole);
        member->resurrection();
    }
}

void refreshView(float dt) {
    if (field().view) field().view->refresh(dt);
}

// The view leaves the map before the state lets go of its reference. The fight manager's teams are
// not touched here; the next fielding resets them.
void clear() {
    Field& state = field();
    if (state.view) state.view->removeFromParent();
    state = Field{};
}

}  // namespace BattleField
