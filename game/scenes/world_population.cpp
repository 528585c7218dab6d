/*
 * Puts the fighting teams on the world map and takes them off again, and shows the notices that
 * rise over it. Events reach the on... handlers, which unpack them and call the methods that do
 * the work; update() handles what has to wait: units coming into view, monsters in pending_, the
 * transfer and the notice queues. Whatever the kind of team, its members go through attachFighter,
 * which ties a data record to a sprite of the FightManager and to a cell of the GameMap.
 * registerEvents() must be called before events arrive; the destructor undoes it.
 */
#include "game/scenes/world_population.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/printf.h>

#include "engine/base/log.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/rank_data.h"
#include "game/data/model/world_records.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/kinds.h"
#include "game/protocol/pvp.h"
#include "game/ui/screen/tips.h"
#include "game/world/map/game_map.h"

namespace scenes {
namespace {

using world::BaseSprite;
using world::FightManager;

constexpr float kHalfHeight = 360;  // half the logical screen's height
constexpr float kNoticeStep = 1.2f;                     // seconds between notice steps
constexpr float kIntoViewStep = 0.1f;                   // seconds between units coming into view
constexpr int kFirstInstanceHeroes[] = {10227, 10094};  // set-up ids of the two who join the first battle

// Cell to pixels. GameMap's getMapToNetPoint, used throughout below, goes the other way, from
// pixels to a cell.
engine::Vec2 pixelOf(engine::Vec2 cell) {
    return world::GameMap::getInstance()->getNetForMapPoint(cell);
}

// The grade row of a hero's grade and set-up.
T_CHARACTER_UPDATE gradeRow(DBManager& db, const T_CHARACTER& setup, int gradeOfHero) {
    // These four fields are the key of the query, which fills in the rest of the same struct; all
    // four must be set before it runs.
    T_CHARACTER_UPDATE grade;
    grade.grade = gradeOfHero;
    grade.quality = setup.quality;
    grade.occupation = setup.occupation;
    grade.qualityLevel = setup.qualityLevel;
    db.queryCharacterUpdate(grade);
    return grade;
}

// 0, 2 or 4.
int newTeamFacing() {
    // Utils::getRand leaves out its upper bound, which is also why initMonster can use a list's
    // size as the bound of an index.
    return Utils::getRand(0, 3) * 2;
}

}  // namespace

// The label lists are pools of fixed size: showNotice reuses their entries and nothing is added
// later, so at most six screen notices and ten power notices are up at once.
WorldPopulation::WorldPopulation(int sceneId) : sceneId_(sceneId), screenLabels_(6), powerLabels_(10) {}

WorldPopulation::~WorldPopulation() {
    // The event system was given a bare pointer to this object, so its handlers have to go before
    // the object does.
    Events::EventInterface::DelCallbackEventByObject(this);
}

void WorldPopulation::registerEvents() {
    using Handler = Events::EventInterface::MemberHandler<WorldPopulation>;
    // One table serves all instances, as it holds member pointers only; the object itself is
    // passed along with each entry below.
    static const std::pair<Events::CallbackEventID, Handler> kEvents[] = {
        {Events::CE_MY_RANK_DATA_CHANGED, &WorldPopulation::onLineUp},
        {Events::CE_RESURRECTION, &WorldPopulation::onResurrection},
        {Events::CE_MONSTER_CALLED_OUT, &WorldPopulation::onCalledOut},
        {Events::CE_SHOW_PROMPT, &WorldPopulation::onPrompt},
        {Events::CE_SHOW_MESSAGE_POWER, &WorldPopulation::onPower},
        {Events::CE_GONGGAO_RECEIVED, &WorldPopulation::onAnnouncement},
        {Events::CE_MONSTER_TRIGGER, &WorldPopulation::onTrigger},
        {Events::CE_TRANSPORT_OPEN, &WorldPopulation::onTransport},
        {Events::CE_PVP_USE_SKILL, &WorldPopulation::onPvpUseSkill},
        {Events::CE_PVP_INTO_VIEW, &WorldPopulation::onIntoView},
        {Events::CE_PVP_LEAVE_VIEW, &WorldPopulation::onLeaveView},
        {Events::CE_PVP_WALK, &WorldPopulation::onWalk},
        {Events::CE_FIRST_INSTANCE_NEW_FOLLOWER, &WorldPopulation::onFirstInstance},
        {Events::CE_SCREEN_OPENED, &WorldPopulation::onScreenOpened},
    };
    for (const auto& [id, handler] : kEvents) Events::EventInterface::PushCallbackEvent(id, this, handler);
}

// Turns a data record into a standing member of the team and returns its sprite, or null when
// there is no record or no sprite to be had. The caller sets the team's side and sprite type
// first, because both are copied to the fighter here. The record is completed before initFollower
// receives it, and the team is positioned before the fighter's place in the formation is worked
// out from it.
world::Follower* WorldPopulation::attachFighter(BaseSprite& team, FollowerData* record, int count,
                                                engine::Vec2 anchorCell, int facing, const Attach& how) {
    if (!record) return nullptr;
    FightManager& fight = FightManager::getInstance();
    DBManager* db = DBManager::getInstance();
    // Heroes only: a monster fighter's looks come from its model.
    const T_CHARACTER* setup =
        db && (how.looks || how.regen) ? db->queryCharacter(record->getCharacterSetupId()) : nullptr;
    if (how.looks && setup) {
        record->setAvatar(setup->avatarId);
        record->setIcon(setup->iconId);
        record->setCommonAttackEffect(setup->commonAttackEffect);
        record->setQuality(setup->quality);
        record->setOccupation(setup->occupation);
        // A speed of 0 or less means that the caller has none to give, and the record keeps its
        // own.
        if (how.moveSpeed > 0) record->setMoveSpeeds(how.moveSpeed);
    }
    world::Follower* fighter = fight.getFollower(how.useRecordId ? record->getFollowerId() : 0);
    if (!fighter) return nullptr;  // skipped: the team is built with the others
    // Written back because the fighter may have been asked for with id 0, in which case the record
    // does not know the id it ended up with.
    record->setFollowerId(fighter->getID());
    // The place in the formation decides where the fighter stands and under which slot the team
    // lists it and its icon, so the same value is used for all three.
    const int slot = record->getIndexId(how.formationId, false);
    // Regeneration depends on grade and set-up together, so it comes from the grade row and not
    // from the character row used for the looks.
    if (how.regen && setup && db) {
        const T_CHARACTER_UPDATE grade = gradeRow(*db, *setup, record->getGrade());
        record->setHpRegen(grade.hpRegen);
        record->setMpRegen(grade.mpRegen);
    }
    fighter->initFollower(record, how.isOther);
    fighter->setHostId(team.getID());
    fighter->setHostType(team.getSpriteType());
    fighter->team = &team;
    fighter->side = team.side;
    fighter->setWalkingSP(how.ownSide);
    fighter->setPositionId(slot);
    // Each member sets the team to the same anchor again. It has to happen before slotPoint, which
    // places the fighter relative to the team.
    team.position = pixelOf(anchorCell);
    fighter->position = fight.slotPoint(team, slot);
    world::GameMap* map = world::GameMap::getInstance();
    // A map without width has no cells to put anyone on; the fighter still joins the team.
    if (map->width() > 0) map->addFollower(fighter, map->getMapToNetPoint(fighter->position), 0);
    fighter->setState(world::kStanding);
    // A negative facing leaves the sprite's direction alone, as for the two heroes who join the
    // first battle.
    if (facing >= 0) fighter->setDirection(facing);
    // The cast relies on every sprite of type kPlayerTeam being a world::Player. Such teams take
    // the skills of their heroes one by one, while other teams hand over the member's skill text
    // as passive skills.
    if (team.getSpriteType() == world::kPlayerTeam) {
        static_cast<world::Player&>(team).addSkills(record->getSkills());
    } else {
        team.addPassivitySkill(record->getSkillId());
    }
    team.addFollwerForId(fighter, world::kMember, slot, -1);
    team.addFollowerIconQuaOccId(record->getIcon(), record->getQuality(), record->getOccupation(), record->getGrade(),
                                 record->getStarLevel(), record->getAttribute(), slot);
    if (how.monsterKind == 5) fighter->showTop();
    if (how.monsterKind == 4) fighter->setDeathAnimation(false);
    if (how.monsterKind == 6) fighter->setWalkingBg(false);
    if (how.summoned) fighter->showZhaoHuan(true, how.ownSide);
    (void)count;
    return fighter;
}

// Attaches the heroes of the current line-up in one of two ways. With leftOver null the team is
// being placed afresh, and statistics, leader marks and effect ids are recorded as well. With a
// list, the team is being refreshed: each hero attached is struck off, and the ids that remain
// belong to those who have left.
void WorldPopulation::attachLineUp(world::MyPlayer& team, engine::Vec2 cell, int facing, std::vector<int>* leftOver) {
    DataManager* data = DataManager::getInstance();
    RankData* lineUp = data ? data->getRankData(-1) : nullptr;
    if (!lineUp) return;
    Attach how;
    how.formationId = lineUp->getID();
    how.looks = how.regen = how.ownSide = true;
    // In a battle scene the player's own heroes are handled like those of other players and cast
    // by themselves.
    how.isOther = battle_;
    how.moveSpeed = lineUp->getMoveSpeed();
    DBManager* db = DBManager::getInstance();
    for (const Ref<FollowerData>& hero : lineUp->Followers) {
        // An empty place in the line-up is passed over, and so is a hero for whom no sprite could
        // be had; the rest of the team still forms.
        if (!hero) continue;
        world::Follower* fighter =
            attachFighter(team, hero.get(), static_cast<int>(lineUp->Followers.size()), cell, facing, how);
        if (!fighter) continue;
        if (leftOver) std::erase(*leftOver, fighter->getID());
        if (!leftOver) {
            // Here data cannot be null, since lineUp came from it.
            data->AddStatisticsHurt(fighter->getID(), hero->getCharacterSetupId());
            const T_CHARACTER* setup = db ? db->queryCharacter(hero->getCharacterSetupId()) : nullptr;
            if (setup && setup->followerKind == 0) fighter->setIsLead(true);
            for (int id : fighter->getSkillAllEffctIDs()) skillEffectIds_.push_back(id);
        }
    }
    // Heroes that cast by themselves keep a combination skill only beside its partners, and one of them holds it.
    if (how.isOther) team.updateCombinationSkill();
}

// Places the player's team when the scene begins. Both records are checked before anything is
// touched, so a null result means that neither the team nor the damage statistics were changed.
world::MyPlayer* WorldPopulation::initScenePlayer(engine::Vec2 cell) {
    DataManager* data = DataManager::getInstance();
    PlayerData* record = data ? data->getPlayerData(true) : nullptr;
    if (!record || !data->getRankData(-1)) return nullptr;
    FightManager& fight = FightManager::getInstance();
    world::MyPlayer* team = fight.getCurrentPlayer();
    player_ = team;
    team->reborn();
    data->StatisticsHurtClear();
    placeOwnTeam(*team, record, cell);
    return team;
}

// The part shared by entering the scene and by resurrection. The caller has called reborn() and
// checked that the player's record and line-up exist.
void WorldPopulation::placeOwnTeam(world::MyPlayer& team, PlayerData* record, engine::Vec2 cell) {
    team.initPlayer(record, true);
    team.position = pixelOf(cell);
    attachLineUp(team, cell, newTeamFacing(), nullptr);
    world::GameMap* map = world::GameMap::getInstance();
    map->addPlayer(&team, cell);
    // A treasure room is dark but for the light the team carries.
    map->initOrnamentCovoer(DataManager::getInstance()->getSceneType() == SCENE_TREASURE);
    // Only a team that got at least one hero is entered with the fight manager. Until then
    // ownTeam() returns null, as it looks the team up there.
    if (!team.members().empty()) {
        FightManager::getInstance().addTeam(team.getID(), world::kPlayerTeam, 0, team.position);
    }
    // In the camp the team exists and keeps its place but is not drawn. This comes last so that it
    // also covers the heroes attached above.
    if (DataManager::getInstance()->getSceneType() == SCENE_CAMP) team.setVisibleAndFollower(false);
}

// Returns the player's team only while it is the current player, is the one this object placed,
// and is still entered with the fight manager under its id. If one of these fails the result is
// null, so callers need no test of their own for a replaced or removed team.
world::MyPlayer* WorldPopulation::ownTeam() const {
    FightManager& fight = FightManager::getInstance();
    world::MyPlayer* team = fight.getCurrentPlayerIfAny();
    return team && team == player_ && fight.teamById(team->getID()) == team ? team : nullptr;
}

bool WorldPopulation::isOwnTeam(int teamId) const {
    const world::MyPlayer* team = ownTeam();
    return team && team->getID() == teamId;
}

// Goes from the id of a monster team on the map to the id of its row in the team table; 0 means
// that no such monster is present or that it has no data.
int WorldPopulation::monsterTeamOf(int teamId) {
    const world::GeneralMonster* monster = FightManager::getInstance().getCurrentMonster(teamId);
    const MonsterData* data = monster ? monster->getMonsterData() : nullptr;
    return data ? data->getMonsterTeamId() : 0;
}

void WorldPopulation::resurrection() {
    FightManager& fight = FightManager::getInstance();
    world::MyPlayer* team = fight.getCurrentPlayer();
    player_ = team;
    // The team comes back in the cell where it fell. The death point is read before reborn(), so
    // the reset cannot alter it.
    const engine::Vec2 cell = world::GameMap::getInstance()->getMapToNetPoint(team->getDeathPoint());
    team->reborn();
    DataManager* data = DataManager::getInstance();
    PlayerData* record = data ? data->getPlayerData(true) : nullptr;
    if (!record || !data->getRankData(-1)) return;
    placeOwnTeam(*team, record, cell);
    // Raised after the heroes are attached, so listeners find the team with its skills in place.
    Events::raise(Events::CE_RE_SKILL_UPDATE);
}

// Rebuilds the team where it stands after the line-up has changed. It needs a living arrangement
// to start from: without a team, a leader, the player's record or a line-up it does nothing.
void WorldPopulation::refreshMyRankData() {
    FightManager& fight = FightManager::getInstance();
    world::MyPlayer* team = fight.getCurrentPlayerIfAny();
    DataManager* data = DataManager::getInstance();
    if (!team || !team->getLeader() || !data || !data->getPlayerData(true) || !data->getRankData(-1)) return;
    player_ = team;
    // Skills are emptied first because attachFighter adds those of each hero again; otherwise
    // heroes who stay would bring theirs in a second time.
    team->cleanInitiativeSkill();
    team->cleanPassivitySkill();
    const int facing = team->getLeader()->getDirection();
    const engine::Vec2 cell = world::GameMap::getInstance()->getMapToNetPoint(team->position);
    // Facing, cell and member ids are all taken before reborn(), as they describe the team as it
    // was. With members 1, 2 and 3 and a new line-up of 1, 3 and 4, attachLineUp strikes off 1 and
    // 3, and 2 is left to be removed.
    std::vector<int> leftOver = team->getFollwerIdAndType().keys();
    team->reborn();
    fight.addTeam(team->getID(), world::kPlayerTeam, 0, team->position);
    attachLineUp(*team, cell, facing, &leftOver);
    // Heroes no longer in the line-up leave; those still in it keep their sprites.
    for (int id : leftOver) {
        // Both steps are needed: the first takes the sprite out of the fight, the second takes its
        // id out of the team's own list.
        leaveFollower(id);
        team->removeFollwerForId(id);
    }
    team->initPlayer(data->getPlayerData(true), false);
    Events::raise(Events::CE_BATTLE_SKILLS_UPDATE);
}

// Adds the two guest heroes to the player's team. They have no record from the server, so one is
// made up for each from the character table and its grade row. A hero whose set-up is not in the
// table is left out and the other still comes.
void WorldPopulation::addNewFollowerForFirstInstance(int facing) {
    engine::Log::info("kan-dir___{}", facing);
    FightManager& fight = FightManager::getInstance();
    world::MyPlayer* team = fight.getCurrentPlayerIfAny();
    DataManager* data = DataManager::getInstance();
    DBManager* db = DBManager::getInstance();
    RankData* lineUp = data ? data->getRankData(-1) : nullptr;
    if (!team || !lineUp || !db) return;
    Attach how;
    how.formationId = lineUp->getID();
    how.looks = how.regen = how.ownSide = true;
    how.isOther = battle_;
    // The records are new and carry no follower id yet, so attachFighter asks for a sprite without
    // one and writes the id back.
    how.useRecordId = false;
    how.moveSpeed = lineUp->getMoveSpeed();
    world::GameMap* map = world::GameMap::getInstance();
    // One cell for each id in kFirstInstanceHeroes; adding a hero there needs another cell here,
    // as placed is not checked against the end of the array.
    const engine::Vec2 cells[] = {{30, 20}, {30, 30}};
    int placed = 0;
    for (const int setupId : kFirstInstanceHeroes) {
        const T_CHARACTER* setup = db->queryCharacter(setupId);
        if (!setup) continue;
        Ref<FollowerData> record = FollowerData::create();
        record->setCharacterSetupId(setupId);
        // The grade is part of the key of the grade row, so a set-up without a base grade is taken
        // as grade 1.
        record->setGrade(std::max(setup->baseGrade, 1));
        record->setName(setup->name);
        // The two come with the figures of their grade, so that they fight beside the heroes.
        const T_CHARACTER_UPDATE grade = gradeRow(*db, *setup, record->getGrade());
        record->setStrength(grade.strength);
        record->setIntelligence(grade.intelligence);
        record->setAgility(grade.agility);
        record->setStamina(grade.stamina);
        record->setMaxHp(grade.maxHp);
        record->setMaxMp(grade.maxMp);
        const engine::Vec2 cell = cells[placed++];
        // They join the team where it stands and come from their own cells to their places.
        world::Follower* fighter = attachFighter(*team, record.get(), team->getFollwerTotal() + 1,
                                                 map->getMapToNetPoint(team->position), -1, how);
        if (!fighter) continue;
        if (setup->followerKind == 0) fighter->setIsLead(true);
        // A second placing on purpose: attachFighter has put the hero at its place in the
        // formation, and this moves its map entry to the cell it comes from.
        if (map->width() > 0) map->addFollower(fighter, cell, 0);
        for (int id : fighter->getSkillAllEffctIDs()) skillEffectIds_.push_back(id);
    }
    Events::raise(Events::CE_COMBINE_SKILL_ADD);
}

void WorldPopulation::leaveFollower(int followerId) {
    FightManager::getInstance().removeFollower(followerId);
}

// Brings another player's team onto the map at the position in its data, with one move speed for
// all its heroes.
void WorldPopulation::otherPlayerIntoScene(OtherPlayerData* data, bool) {
    FightManager& fight = FightManager::getInstance();
    // A player announced again is already on the map.
    if (!data || fight.getCurrentPlayer(data->getId())) return;
    world::OtherPlayer* team = fight.getOtherPlayer(data->getId());
    team->initPlayer(data);
    // Side 1 is the side opposite the player, as for monsters. It is set before the heroes are
    // attached, because they copy it.
    team->side = 1;
    Attach how;
    how.looks = how.regen = how.isOther = true;
    how.moveSpeed = data->getMoveSpeed();
    const int facing = newTeamFacing();
    for (const Ref<FollowerData>& hero : data->heroes) {
        attachFighter(*team, hero.get(), static_cast<int>(data->heroes.size()), data->getPosition(), facing, how);
    }
    team->setIsOther(true);
    // Comes after the loop, since whether a combination skill stays depends on which partners are
    // in the team.
    team->updateCombinationSkill();
}

// Fills pending_ with the scene's monsters; none enters the map here, that is left to
// admitWaiting. When the scene lists random paths, one is drawn and its cells replace the places
// given in the monster rows. If the drawn path yields no cells, the rows keep their own places.
void WorldPopulation::initMonster() {
    DBManager* db = DBManager::getInstance();
    if (!db) return;
    T_SCENE scene;
    scene.id = sceneId_;
    db->queryScene(scene);
    std::vector<std::string> choices;
    Utils::split(scene.randomPaths, ",", choices);
    std::vector<engine::Vec2> cells;
    // The text is a list of path ids such as "3,7". std::atoi gives 0 for anything that is not a
    // number, so an empty or zero first entry means that the scene has no random paths.
    if (!choices.empty() && std::atoi(choices[0].c_str()) > 0) {
        const std::string& choice =
            choices[static_cast<std::size_t>(Utils::getRand(0, static_cast<int>(choices.size())))];
        std::vector<std::string> parts;
        // A path reads "10,20;30,40", which gives the cells (10, 20) and (30, 40). A piece with
        // fewer than two numbers is left out.
        Utils::split(db->querySceneMonsterRandomPath(std::atoi(choice.c_str())), ";", parts);
        for (const std::string& part : parts) {
            std::vector<std::string> xy;
            Utils::split(part, ",", xy);
            if (xy.size() >= 2) cells.emplace_back(std::atoi(xy[0].c_str()), std::atoi(xy[1].c_str()));
        }
    }
    const std::vector<T_SCENE_MONSTER> rows = db->querySceneMonsterForTeam(sceneId_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MonsterData* data = MonsterData::createMonsterData(rows[i]);
        if (!data) continue;
        if (!cells.empty()) {
            // Cells are dealt out in turn and start again when they run out: with two cells, rows
            // 0, 1 and 2 get the first, the second and the first. The row number counts, so a row
            // without data still uses up its turn.
            const engine::Vec2 cell = cells[i % cells.size()];
            data->setSceneX(static_cast<int>(cell.x));
            data->setSceneY(static_cast<int>(cell.y));
            engine::Log::info("{}", fmt::sprintf("initMonster %d  %f,%f", data->getMonsterId(), cell.x, cell.y));
        }
        pending_.emplace_back(data);
    }
}

// Walks through the members of every monster team still waiting and hands each to visit with its
// skill definitions. The three methods below use it to name the pictures and effects those
// monsters will need, so they have to be asked while the teams are still in pending_.
void WorldPopulation::forEachWaitingMember(
    const std::function<void(const FollowerData&, const std::vector<const world::SkillDef*>&)>& visit) const {
    const world::SkillBook& book = FightManager::getInstance().skillBook();
    for (const Ref<MonsterData>& data : pending_) {
        if (!data) continue;
        for (const Ref<FollowerData>& member : data->getFollowerDatas()) {
            if (!member) continue;
            // The ordinary attack is not in a member's skill list but is always used, so it is put
            // first. Skills of level 0 are not learnt and are left out.
            std::vector<int> skills = {world::kOrdinaryAttack};
            for (const Ref<SkillData>& skill : member->getSkills()) {
                if (skill && skill->getLevel() > 0) skills.push_back(skill->getId());
            }
            std::vector<const world::SkillDef*> defs;
            for (int id : skills) {
                // Ids that the skill book does not know are dropped; a member may therefore be
                // visited with an empty list.
                if (const world::SkillDef* def = book.find(id)) defs.push_back(def);
            }
            visit(*member, defs);
        }
    }
}

// Gathers animation ids, both those named by the skills directly and those of their effect rows.
// An id shared by several skills appears several times, so the caller has to allow for repeats.
std::vector<int> WorldPopulation::waitingSkillEffectIds() const {
    std::vector<int> ids;
    const auto add = [&ids](int id) {
        if (id > 0) ids.push_back(id);
    };
    forEachWaitingMember([&](const FollowerData&, const std::vector<const world::SkillDef*>& defs) {
        for (const world::SkillDef* def : defs) {
            add(def->effectResource), add(def->endResource), add(def->groundResource);
            for (int row : def->effectIds) {
                // The numbers in effectIds are rows of the effect table and not animations; the
                // animation is found through the row.
                const T_SKILL_EFFECT* effect = FightManager::getInstance().effect(row);
                if (effect) add(effect->animationId);
            }
        }
    });
    return ids;
}

std::vector<int> WorldPopulation::waitingAvatarIds() const {
    std::vector<int> ids;
    forEachWaitingMember([&ids](const FollowerData& member, const std::vector<const world::SkillDef*>&) {
        if (member.getAvatar() > 0) ids.push_back(member.getAvatar());
    });
    return ids;
}

// Unlike waitingSkillEffectIds, this returns the row numbers as they stand, without looking them
// up, and likewise with repeats.
std::vector<int> WorldPopulation::waitingEffectRows() const {
    std::vector<int> rows;
    forEachWaitingMember([&rows](const FollowerData&, const std::vector<const world::SkillDef*>& defs) {
        for (const world::SkillDef* def : defs) rows.insert(rows.end(), def->effectIds.begin(), def->effectIds.end());
    });
    return rows;
}

// Decides by revivification type whether a waiting team may enter now. Type 0 asks the map about
// the birth point, type 1 waits for its wave, type 2 for the fight's clock, and types 4 and 5
// enter at once. A type not listed never enters this way.
bool WorldPopulation::canEnter(MonsterData& data) {
    DataManager* model = DataManager::getInstance();
    switch (data.getRevivificationType()) {
        case 0: return world::GameMap::getInstance()->CanMonsterBirth(data.getBirthPoint());
        // A team of order 2 enters once the current order is 2 or more, so teams of a wave already
        // passed are let in as well.
        case 1: return data.getOrder() <= FightManager::getInstance().getNowMonsterOrder();
        case 2: return model && data.getWaitTime() <= model->getPKTime();
        case 4:
        case 5: return true;
        default: return false;  // 3 waits for its trigger
    }
}

// Sends every waiting team for which ready returns true onto the map and keeps the others in their
// order. A team that was ready leaves the list even if monsterIntoScene returns null because its
// id is already present. The number left is passed to the fight manager each time, so it stays in
// step with pending_.
void WorldPopulation::admitWaiting(const std::function<bool(MonsterData&)>& ready) {
    RefList<MonsterData> waiting;
    // The loop runs over a copy, so entering teams cannot disturb it. The list is replaced
    // afterwards, so neither ready nor monsterIntoScene may add to pending_: the addition would be
    // lost.
    for (const Ref<MonsterData>& data : RefList<MonsterData>(pending_)) {
        if (data && ready(*data)) {
            monsterIntoScene(data.get());
        } else {
            waiting.push_back(data);
        }
    }
    pending_ = std::move(waiting);
    FightManager::getInstance().setRefreshMonsterNum(static_cast<int>(pending_.size()));
}

void WorldPopulation::updateAddMonster() {
    admitWaiting([this](MonsterData& data) { return canEnter(data); });
}

// Lets in the teams of type 3 that wait for this id. The point is a cell, and it is written into
// the data inside the test because admitWaiting brings the team in directly after it, at the birth
// point the data then hold.
void WorldPopulation::monsterTrigger(int triggerId, engine::Vec2 point) {
    admitWaiting([&](MonsterData& data) {
        if (data.getRevivificationType() != 3 || data.getMonsterId() != triggerId) return false;
        data.setSceneX(static_cast<int>(point.x));
        data.setSceneY(static_cast<int>(point.y));
        return true;
    });
}

world::GeneralMonster* WorldPopulation::monsterIntoScene(MonsterData* data) {
    FightManager& fight = FightManager::getInstance();
    // The monster id is the key on the map, so a second team with the same id is refused while the
    // first is there.
    if (!data || fight.getCurrentMonster(data->getMonsterId())) return nullptr;
    world::GeneralMonster* team = fight.getMonster(data->getMonsterId());
    team->initGeneralMonster(data);
    // Set before the members are attached, since attachFighter copies it to each of them.
    team->side = 1;
    team->initSpriteData();
    Attach how;
    // Members of a scene monster have no id from the server, so the fight manager provides it.
    // Looks and regeneration are not asked for, which spares the lookup in the character table.
    how.useRecordId = false;
    how.monsterKind = data->getType();
    how.isOther = battle_;
    const int facing = newTeamFacing();
    const RefList<FollowerData>& fighters = data->getFollowerDatas();
    for (const Ref<FollowerData>& record : fighters) {
        attachFighter(*team, record.get(), static_cast<int>(fighters.size()), data->getBirthPoint(), facing, how);
    }
    return team;
}

// The teams come as one text: "12,15" summons two, each at its own random point. One that cannot
// be made does not stop the rest.
void WorldPopulation::addMonsterCalledOut(int casterId, int casterType, const std::string& teamIds, int timeMs) {
    std::vector<std::string> ids;
    Utils::split(teamIds, ",", ids);
    for (const std::string& id : ids) {
        Ref<MonsterData> data = MonsterData::createMonsterData(std::atoi(id.c_str()));
        if (data) monsterCalledOutIntoScene(data.get(), casterId, casterType, timeMs);
    }
}

// Summons a team beside its caster. Returns null when the caster has gone or died in the meantime,
// or when the new id is already taken.
world::GeneralMonster* WorldPopulation::monsterCalledOutIntoScene(MonsterData* data, int casterId, int casterType,
                                                                  int timeMs) {
    FightManager& fight = FightManager::getInstance();
    BaseSprite* caster = fight.getTageSprite(casterId, casterType);
    if (!data || !caster || caster->IsDeath()) return nullptr;
    data->addAttributePlus(caster->getAgility());
    // The summons belong to the caster's team and not to the caster. When there is no such team
    // they gather round the caster itself, on side 0 and with host 0.
    BaseSprite* owner = caster->getHoster();
    const engine::Vec2 anchor = owner ? owner->position : caster->position;
    // Up to 64 pixels away on each axis, so that several summons do not stand on one spot.
    const engine::Vec2 point =
        anchor + engine::Vec2(static_cast<float>(Utils::getRand(-64, 64)), static_cast<float>(Utils::getRand(-64, 64)));
    const int id = fight.getNewMosterCalledOutId();
    if (fight.getCurrentMonsterCalledOut(id)) return nullptr;
    data->setMonsterId(id);
    world::GeneralMonster* summon = fight.getMonsterCalledOut(id);
    summon->initGeneralMonster(data);
    summon->initSpriteData();
    // Has to come before the members are attached, as each stores the team's sprite type as its
    // host type.
    summon->setSpriteType(world::kSummonA);
    summon->side = owner ? owner->side : 0;
    summon->setHostId(owner ? owner->getID() : 0);
    summon->setHostType(owner ? owner->getSpriteType() : 0);
    Attach how;
    how.useRecordId = false;
    how.ownSide = owner && owner == player_;
    how.summoned = true;
    const world::GameMap* map = world::GameMap::getInstance();
    const RefList<FollowerData>& fighters = data->getFollowerDatas();
    for (const Ref<FollowerData>& record : fighters) {
        attachFighter(*summon, record.get(), static_cast<int>(fighters.size()), map->getMapToNetPoint(point),
                      caster->getDirection(), how);
    }
    // attachFighter has moved the team to the point that belongs to its cell; this puts back the
    // exact pixel point drawn above.
    summon->position = point;
    summon->initCalledOut(timeMs, casterId, casterType);
    return summon;
}

// Brings at most one waiting unit into view per step, so that a crowd arriving together is spread
// over several frames. When the list is empty the work stops until pvpPending_ is set again.
void WorldPopulation::updatePvpInto(float dt) {
    if (!pvpPending_) return;
    pvpClock_ += dt;
    if (pvpClock_ <= kIntoViewStep) return;
    // Set to zero instead of reduced by the step, so a long frame still brings in one unit only.
    // At 0.016 s a frame, the seventh frame reaches 0.112 and is the one that acts.
    pvpClock_ = 0;
    DataManager* data = DataManager::getInstance();
    if (!data || data->sceneObjects.empty()) {
        pvpPending_ = false;
        return;
    }
    // Worked out before the entry is erased, hence the comparison with 1: the last entry is
    // handled now and nothing is left for later.
    pvpPending_ = data->sceneObjects.size() > 1;
    // A Ref by value keeps the entry alive after the erase below takes it out of the list.
    const Ref<engine::Object> entry = data->sceneObjects.front();
    data->sceneObjects.erase(data->sceneObjects.begin());
    auto* unit = dynamic_cast<PvpRankData*>(entry.get());
    if (!unit) return;
    switch (unit->getType()) {
        case world::kPlayerTeam: playerIntoView(*unit); break;
        case world::kMonsterTeam: monsterIntoView(*unit); break;
        case world::kSummonA:
        case world::kSummonB: callMonsterIntoView(*unit); break;
        default: break;  // dropped
    }
}

// Makes a fresh record for member i of a unit; i must be below members.size(). A monster starts
// from its model row, a hero from its character id, and the figures sent with the unit are then
// written over either.
Ref<FollowerData> WorldPopulation::unitMember(const PvpRankData& unit, std::size_t i, bool monster) {
    const PvpRankData::Member& m = unit.members[i];
    DBManager* db = DBManager::getInstance();
    Ref<FollowerData> record;
    if (monster) {
        T_MONSTER_MODEL model;
        model.id = m.characterId;
        if (db) db->queryMonster(model);
        record = FollowerData::create(model);
    } else {
        record = FollowerData::create();
        record->setCharacterSetupId(m.characterId);
    }
    // Keeps the id that came with the unit, under which monsterIntoView then asks attachFighter
    // for the sprite.
    record->setFollowerId(m.followerId);
    record->setGrade(m.grade);
    record->setStrength(m.strength);
    record->setStamina(m.stamina);
    record->setIntelligence(m.intelligence);
    record->setAgility(m.agility);
    record->setMaxHp(m.maxHp);
    record->setMaxMp(m.maxMp);
    record->setMoveSpeed(m.moveSpeed);
    record->setMoveSpeeds(m.moveSpeed);
    record->setAttackSpeed(m.attackSpeed);
    record->setStarLevel(m.starLevel);
    record->setSkillId(m.skillIds);
    // A hero's list is "id*grade" entries; the team takes them as its skills.
    std::vector<std::string> entries;
    Utils::split(m.skillIds, ",", entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> idAndGrade;
        Utils::split(entry, "*", idAndGrade);
        // From "12*3,15" skill 12 is added at grade 3 and 15 is passed over. The whole text is
        // kept through setSkillId above, and that is what attachFighter reads for teams that are
        // not players.
        if (idAndGrade.size() < 2) continue;
        record->addSkill(SkillData::create(std::atoi(idAndGrade[0].c_str()),
                                           static_cast<std::int16_t>(std::atoi(idAndGrade[1].c_str()))));
    }
    return record;
}

// Does for a unit of the shared map what otherPlayerIntoScene does for a player record, but
// without reading regeneration from the grade rows.
void WorldPopulation::playerIntoView(PvpRankData& unit) {
    FightManager& fight = FightManager::getInstance();
    if (fight.getCurrentPlayer(unit.getId())) return;
    world::OtherPlayer* team = fight.getOtherPlayer(unit.getId());
    if (!team) return;
    team->initPlayer(&unit);
    team->side = 1;
    const engine::Vec2 cell(static_cast<float>(unit.getPointX()), static_cast<float>(unit.getPointY()));
    team->position = pixelOf(cell);
    Attach how;
    how.looks = how.isOther = true;
    const int facing = newTeamFacing();
    for (std::size_t i = 0; i < unit.members.size(); ++i) {
        const Ref<FollowerData> record = unitMember(unit, i, false);
        // Each hero brings its own speed here, so it is set anew for every member; otherwise
        // attachFighter would give all of them the first one's.
        how.moveSpeed = record->getMoveSpeed();
        attachFighter(*team, record.get(), static_cast<int>(unit.members.size()), cell, facing, how);
    }
    team->setIsOther(true);
    team->updateCombinationSkill();
}

// Brings in a monster team or a summoned team of the shared map. Null means that the id is already
// on the map, which also keeps callMonsterIntoView from starting a summon twice.
world::GeneralMonster* WorldPopulation::monsterIntoView(PvpRankData& unit) {
    FightManager& fight = FightManager::getInstance();
    T_MONSTER_TEAM row;
    row.id = unit.getTeamId();
    // Read only for the team's type, which decides in attachFighter how its members are shown and
    // die.
    if (DBManager* db = DBManager::getInstance()) db->queryMonsterTeam(row);
    // Summons of the shared map are monster teams too, whose sprite type names the side that called them.
    const bool summon = unit.getType() == world::kSummonA || unit.getType() == world::kSummonB;
    if (fight.getCurrentMonster(unit.getId())) return nullptr;
    world::GeneralMonster* team = fight.getMonster(unit.getId());
    team->initGeneralMonster(&unit);
    team->initSpriteData();
    team->setSpriteType(unit.getType());
    team->side = unit.getType() == world::kSummonA ? 0 : 1;
    const engine::Vec2 cell(static_cast<float>(unit.getPointX()), static_cast<float>(unit.getPointY()));
    team->position = pixelOf(cell);
    // Without a map the team is returned with no members.
    if (world::GameMap::getInstance()->width() <= 0) return team;
    Attach how;
    how.useRecordId = true;
    how.monsterKind = row.type;
    how.summoned = summon;
    how.ownSide = unit.getType() == world::kSummonA;
    const int facing = newTeamFacing();
    for (std::size_t i = 0; i < unit.members.size(); ++i) {
        const Ref<FollowerData> record = unitMember(unit, i, true);
        world::Follower* fighter =
            attachFighter(*team, record.get(), static_cast<int>(unit.members.size()), cell, facing, how);
        if (!fighter) continue;
        // A unit may come into view wounded. Its current values are set after attaching, so that
        // nothing initFollower does can replace them.
        fighter->setHp(unit.members[i].hp);
        fighter->setMp(unit.members[i].mp);
    }
    return team;
}

// A summon needs its owner on the map and alive. updatePvpInto has already taken the unit off the
// list, so one that fails this test is dropped and not tried again.
void WorldPopulation::callMonsterIntoView(PvpRankData& unit) {
    const BaseSprite* owner = FightManager::getInstance().getTageSprite(unit.getOwnerId(), unit.getOwnerType());
    if (!owner || owner->IsDeath()) return;
    if (world::GeneralMonster* summon = monsterIntoView(unit))
        summon->initCalledOut(0, unit.getOwnerId(), unit.getOwnerType());
}

void WorldPopulation::aiLeaveView(const std::vector<int>& types, const std::vector<int>& ids) {
    // The two lists are read in pairs; if one is longer, its surplus is ignored.
    for (std::size_t i = 0; i < std::min(types.size(), ids.size()); ++i) leaveView(types[i], ids[i]);
}

// Removes a single fighter, or a team with all its members. The members go first, while the team
// can still be asked for their ids.
void WorldPopulation::leaveView(int type, int id) {
    FightManager& fight = FightManager::getInstance();
    if (type != world::kMember) {
        if (BaseSprite* team = fight.getTageSprite(id, type)) {
            // The ids are copied because removing a member may change the list being walked
            // through.
            for (int member : std::vector<int>(team->getFollwerIDs())) fight.removeSprite(member, world::kMember);
        }
    }
    fight.removeSprite(id, type);
}

// Moves a team as the server says. With kind 0 the point is a cell to walk to; otherwise it is the
// vector of a charge, as sendSlidingScreen sends it, and must not be converted to pixels.
void WorldPopulation::walkAI(int kind, int type, int id, engine::Vec2 cell) {
    FightManager& fight = FightManager::getInstance();
    BaseSprite* team = fight.getTageSprite(id, type);
    if (!team || team->IsDeath()) return;
    if (kind != 0) {
        fight.SlidingScreen(cell, *team);
    } else {
        fight.LinedUpWalkFollower(*team, pixelOf(cell), -1);
    }
}

void WorldPopulation::pvpUseSkill(const PvpUseSkillData* use) {
    if (use) FightManager::getInstance().activeSkill(*use);
}

void WorldPopulation::transportOpen() {
    showMessageForScreen(Language::GetText(static_cast<LanguageID>(900520)), engine::Color(255, 255, 255));
    transferOpen_ = true;
}

// Leaves the message of transportOpen() on screen for two seconds before the change of scene is
// asked for. The clock runs only once the transfer is open.
void WorldPopulation::updateSCPoint(float dt) {
    if (!transferOpen_) return;
    transferClock_ += dt;
    if (transferClock_ >= 2.0f) Events::raise(Events::CE_NEXT_SCENE_TO_INSTANCE);
}

// Handles a finished touch, given in screen points. Every touch drops the current target and sends
// the team walking to where the finger was lifted; one that moved 16 or more is also a swipe,
// which charges if the energy is there.
void WorldPopulation::onTouchMap(engine::Vec2 down, engine::Vec2 up) {
    FightManager& fight = FightManager::getInstance();
    if (!player_ || player_->getState() == world::kDead) return;
    const float d = Utils::getTwoPointDistance(down, up);
    // Done before the tests on the leader, so a touch clears the target even when the team cannot
    // move.
    fight.EnemyCancel(*player_);
    if (sceneId_ != 400000) {
        Events::raise(Events::AttackTargetChanged{});
    }
    BaseSprite* leader = player_->getLeader();
    if (!leader || !leader->getCanMove() || !leader->CanMove()) return;
    world::GameMap* map = world::GameMap::getInstance();
    if (map->width() <= 0) return;
    // The scale is divided by below, so one that is zero or negative counts as 1.
    const float scale = map->scale() > 0 ? map->scale() : 1.0f;
    const engine::Vec2 p = up / scale;
    map->movePlayerTo(p, 0);
    if (d < 16) {
        // A tap: the walk order is given a second time, as the map's own scale asks.
        map->movePlayerTo(p / scale, 0);
        return;
    }
    const auto charge = Events::ask(Events::QueryEnergyForCharge{});
    // With no answer to the question the swipe ends as a plain walk, without a message.
    if (!charge) return;
    if (charge->charged == 1) {
        // Cut to whole numbers so that the charge played here and the one sent are the same. A
        // swipe from (100, 100) to (180.6, 90.2) gives (80, -9).
        const engine::Vec2 vector(std::trunc(up.x - down.x), std::trunc(up.y - down.y));
        fight.SlidingScreen(vector, *player_);
        sendSlidingScreen(static_cast<int>(vector.x), static_cast<int>(vector.y));
    } else if (sceneId_ != 400000) {
        showMessageForScreen(Language::GetText(static_cast<LanguageID>(900596)), engine::Color(255, 255, 255));
    }
}

// Reports a charge: the from fields hold the team's cell, the to fields the swipe vector and not a
// target cell. Mode 1 tells the two uses apart.
void WorldPopulation::sendSlidingScreen(int dx, int dy) {
    if (!player_ || !player_->getLeader() || player_->getLeader()->IsDeath()) return;
    // The charge starts from where the team stands in formation, as its walks do.
    const engine::Vec2 anchor = player_->getRanksPoint();
    const int rows = world::GameMap::getInstance()->height();
    Packets::CGWalk walk;
    walk.mode = 1;
    walk.fromX = static_cast<int>(anchor.x / 16);
    // Cells are 16 pixels wide and high, and the rows sent are counted from the other end than
    // pixel heights. On a map of 100 rows, a height of 250 is row 15 from below and is sent as 100
    // - 15 - 1 = 84.
    walk.fromY = rows - static_cast<int>(anchor.y / 16) - 1;
    walk.toX = dx;
    walk.toY = dy;
    Packets::send(walk);
}

// Queues a notice for updateMessage to show. Only the last one waiting is compared, so a text
// repeated in a burst is kept once, but it can be queued again after another text or once it is on
// screen.
void WorldPopulation::showMessageForScreen(const std::string& text, engine::Color colour) {
    if (!screen_.empty() && screen_.back().text == text) return;
    screen_.push_back({text, colour});
}

void WorldPopulation::showPrompt(int, const std::string& text, int red, int green, int blue) {
    // The casts keep the low eight bits, so each part has to be within 0 to 255: 256 would become
    // 0.
    showMessageForScreen(text, engine::Color(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                             static_cast<std::uint8_t>(blue)));
}

void WorldPopulation::showMessagePower(const std::string& text, engine::Color colour) {
    if (!power_.empty() && power_.back().text == text) return;
    power_.push_back({text, colour});
}

// Announcements are not compared with each other; the same text sent twice scrolls twice.
void WorldPopulation::addGongGao(const std::string& text) {
    announcements_.push_back({text, engine::Color(255, 255, 255)});
}

namespace {

// The top of the notice or question box on screen, in logical height; 0 when neither is up. A box's layer covers the
// whole screen (it takes every touch); its frame is the nine-slice picture drawn on it.
float openBoxTop() {
    float top = 0;
    for (engine::Node* box :
         {static_cast<engine::Node*>(UITips1::shown()), static_cast<engine::Node*>(UITips2::shown())}) {
        // A box that is not up gives null here and is passed over, like one that exists but is
        // hidden.
        if (!box || !box->isVisibleOnScreen()) continue;
        for (const auto& child : box->children()) {
            if (!dynamic_cast<engine::NineSliceSprite*>(child.get()) || !child->isVisible()) continue;
            const engine::Size size = child->contentSize();
            // The upper corner of the frame in screen space. The highest over both boxes counts,
            // so a notice clears the two of them.
            top = std::max(top, child->convertToWorldSpace({size.width, size.height}).y);
        }
    }
    return top;
}

}  // namespace

// Moves the oldest waiting notice into a free label. An age below 0 marks a label as free; from 0
// on it is the time in seconds since the notice appeared, which updateMessage advances.
void WorldPopulation::showNotice(std::vector<NoticeLabel>& labels, std::deque<MsgData>& queue, float startY,
                                 float lift) {
    if (queue.empty()) return;
    const auto free = std::find_if(labels.begin(), labels.end(), [](const NoticeLabel& l) { return l.age < 0; });
    if (free == labels.end()) return;  // every label is up: the notice waits
    free->text = queue.front().text;
    free->colour = queue.front().colour;
    // Kept with the label, so a notice already rising holds its path when the box beneath it
    // closes.
    free->lift = lift;
    free->y = startY + lift;
    free->age = 0;
    queue.pop_front();
    // The new notice replaces those that have risen past 1.3 half heights; one still below that stays above it.
    for (NoticeLabel& label : labels) {
        // With no lift the limit is 1.3 * 360 = 468. The label just filled is left out of the
        // test, and each label is measured with its own lift.
        if (&label != &*free && label.age >= 0 && label.y >= 1.3f * kHalfHeight + label.lift) label.age = -1;
    }
}

void WorldPopulation::messagePowerLogic() {
    showNotice(powerLabels_, power_, 1.15f * kHalfHeight);
}

void WorldPopulation::updateMessage(float dt) {
    // Screen notices rise from 1.25 to 1.55 half heights in 2.5 s, power notices from 1.15 in 2.2 s; a label is
    // hidden once its rise has ended.
    const auto rise = [dt](std::vector<NoticeLabel>& labels, float from, float seconds) {
        for (NoticeLabel& label : labels) {
            if (label.age < 0) continue;
            label.age += dt;
            // A screen notice runs from 450 to 558, so after 1.25 of its 2.5 seconds it stands at
            // 504. The fraction is held at 1 so that a long frame cannot carry it past the end.
            label.y = from + label.lift + (1.55f * kHalfHeight - from) * std::min(label.age / seconds, 1.0f);
            if (label.age >= seconds && label.y >= 1.3f * kHalfHeight + label.lift) label.age = -1;
        }
    };
    rise(screenLabels_, 1.25f * kHalfHeight, 2.5f);
    rise(powerLabels_, 1.15f * kHalfHeight, 2.2f);
    noticeClock_ += dt;
    if (noticeClock_ <= kNoticeStep) return;
    // While nothing waits the step stays due, so that the next notice shows at once.
    if (screen_.empty() && power_.empty() && announcements_.empty()) return;
    // One clock serves the three queues, so a step shows at most one notice from each of them.
    noticeClock_ = 0;
    // A notice's band reaches this far below its centre; one that begins over a box starts above the box's top.
    constexpr float kBandBelow = 24;
    // A boxTop_ function, when set, takes the place of the search through the boxes on screen.
    const float top = boxTop_ ? boxTop_() : openBoxTop();
    // With a box top at 500 the lift is 500 + 24 - 450 = 74 and the notice starts at 524; with a
    // top at 400 the sum is negative and the usual start is kept.
    showNotice(screenLabels_, screen_, 1.25f * kHalfHeight,
               top > 0 ? std::max(0.0f, top + kBandBelow - 1.25f * kHalfHeight) : 0.0f);
    messagePowerLogic();
    // One announcement scrolls at a time; the next waits for its end.
    if (!announcements_.empty() && !UITipsAnnouncement::isShow()) {
        UITipsAnnouncement::showUI(announcements_.front().text);
        announcements_.pop_front();
    }
}

Events::EVENT_EXE WorldPopulation::onScreenOpened(Events::EventInfo&) {
    // A notice that was up before a window opened ends rather than lie across it; those still to come show above it.
    for (NoticeLabel& label : screenLabels_) label.age = -1;
    return Events::EVENT_EXE_DONE;
}

// Called once a frame. Each part tests for itself whether it has anything to do, so calling it
// with nothing waiting changes little beyond the clocks.
void WorldPopulation::update(float dt) {
    updatePvpInto(dt);
    updateAddMonster();
    updateSCPoint(dt);
    updateMessage(dt);
}

Events::EVENT_EXE WorldPopulation::onLineUp(Events::EventInfo&) {
    refreshMyRankData();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onResurrection(Events::EventInfo&) {
    // resurrection() works on the current player without testing for one, so the test is made
    // here.
    if (FightManager::getInstance().getCurrentPlayerIfAny()) resurrection();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onCalledOut(Events::EventInfo& info) {
    if (const auto called = Events::payloadOf<Events::MonsterCalledOut>(info))
        addMonsterCalledOut(called->summonerId, called->summonerType, *called->teams, called->seconds);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onPrompt(Events::EventInfo& info) {
    if (const auto prompt = Events::payloadOf<Events::ShowPrompt>(info))
        showPrompt(prompt->kind, *prompt->text, prompt->red, prompt->green, prompt->blue);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onPower(Events::EventInfo& info) {
    if (const auto power = Events::payloadOf<Events::ShowMessagePower>(info)) {
        showMessagePower(*power->text,
                         engine::Color(static_cast<std::uint8_t>(power->red), static_cast<std::uint8_t>(power->green),
                                       static_cast<std::uint8_t>(power->blue)));
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onAnnouncement(Events::EventInfo& info) {
    if (const auto notice = Events::payloadOf<Events::GonggaoReceived>(info)) addGongGao(*notice->text);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onTrigger(Events::EventInfo& info) {
    if (const auto trigger = Events::payloadOf<Events::MonsterTrigger>(info)) {
        // The event gives pixels, while monsterTrigger writes a cell into the monster's data.
        const engine::Vec2 cell = world::GameMap::getInstance()->getMapToNetPoint({trigger->x, trigger->y});
        monsterTrigger(trigger->monsterId, cell);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onTransport(Events::EventInfo&) {
    transportOpen();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onPvpUseSkill(Events::EventInfo& info) {
    if (const auto used = Events::payloadOf<Events::PvpUseSkill>(info)) pvpUseSkill(used->use);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onFirstInstance(Events::EventInfo& info) {
    const auto first = Events::unpack<Events::FirstInstanceNewFollower>(info.param);
    // An event without its payload still brings the heroes in, with 0 as the facing.
    addNewFollowerForFirstInstance(first ? first->facing : 0);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onIntoView(Events::EventInfo&) {
    aiIntoView();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onLeaveView(Events::EventInfo& info) {
    const auto left = Events::payloadOf<Events::PvpLeaveView>(info);
    if (!left) return Events::EVENT_EXE_DONE;
    aiLeaveView(*left->types, *left->ids);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE WorldPopulation::onWalk(Events::EventInfo& info) {
    const auto walk = Events::payloadOf<Events::PvpWalk>(info);
    if (!walk) return Events::EVENT_EXE_DONE;
    const NetPathStructure* path = walk->path;
    // The path's mode decides whether its current point is read as a cell or as a charge vector.
    walkAI(path->getMode(), path->getFigureType(), path->getFigureId(), path->getCurrentPoint());
    return Events::EVENT_EXE_DONE;
}

}  // namespace scenes
