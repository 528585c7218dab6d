// The battlefield: two armies of 300 computer-led teams each, who fights whom, who speaks, what a death does to the
// formation, the camps' numbers and shares, the report lines, and the result with its replay.
#include <algorithm>

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/follower_data.h"
#include "game/data/model/monster_data.h"
#include "game/data/tables/db_manager.h"
#include "game/features/faction/faction_battle_logic.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"

namespace {

using world::BaseSprite;
using world::FightManager;

// Stages a battle between two armies: it raises teams, pairs the front ones as enemies, lets the
// rear ones speak, and after a death closes the gap and sends in a newcomer. The formation is the
// order of field_.angels and field_.demons, where a team's index is its slot, so an insertion or
// erasure moves the teams behind it. The fights do not decide the outcome: report lines and result
// figures are read from war(), while the shown_ counters steer the survivor numbers and the
// reinforcements. initUIFactionBattle resets the state before it raises teams, and playbackWar
// hands the old sprites back before calling it again.
enum : LanguageID {
    TEXT_FIRST_LINE = 900406,
    TEXT_KILL_LINE = 900407,
    TEXT_WAR_NUMBER = 900418,
    TEXT_ANGELS = 100002,
    TEXT_DEMONS = 100003,
};

constexpr int kAngelFacing = world::kRight, kDemonFacing = world::kLeft;
constexpr float kReportRowWidth = 400, kReportRowHeight = 55;
// The share bars' pictures are this many points wide at scale 1; an even share fills each with half the length.
constexpr float kAngelBarWidth = 11, kDemonBarWidth = 7, kHalfBars = 360;

// Pads to at least two digits: 7 gives 07, while 125 stays 125.
std::string twoDigits(int n) {
    return fmt::format("{:02d}", n);
}

// A null label is passed over, so callers need not test each one.
void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

// Joins the skills as id*1 with commas between: skills 12 and 30 give "12*1,30*1". The last comma
// is removed only when there is text, since pop_back on an empty string is undefined. No database,
// or no skills, gives an empty string.
std::string skillText(int characterId) {
    DBManager* db = DBManager::getInstance();
    if (!db) return {};
    std::string text;
    for (const int skill : db->queryCharacterForSkill(characterId)) text += fmt::format("{}*1,", skill);
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

// Goes from slot to map cell to point on the map. The cell also depends on field_.front, so the
// same slot gives a different point once the front has moved; work it out again rather than
// keeping it.
engine::Vec2 UIFactionBattleLogic::getPointForFollower(int index, bool angel) const {
    const Faction::Cell cell = Faction::slotCell(index, angel, field_.front);
    return world::GameMap::getInstance()->getNetForMapPoint(
        engine::Vec2(static_cast<float>(cell.x), static_cast<float>(cell.y)));
}

void UIFactionBattleLogic::initUIFactionBattle() {
    setFactionBattleReportVisible(false);
    // Only the list needs the screen. Without one, the state is still reset and the armies are
    // still raised.
    if (battle_) {
        // The newest line at the bottom.
        if (battle_->reports) battle_->reports->setFillOrder(engine::FillOrder::BottomUp);
        // Row 0 is the newest line: with five lines it reads lines[4], and row 4 reads lines[0].
        // The callbacks read field_.lines each time they run, so new lines need only a refresh,
        // not another binding.
        bindList<UIFactionBattleTableView>(
            battle_->reports, this,
            {.count = [this] { return static_cast<unsigned>(field_.lines.size()); },
             .fill = [this](UIFactionBattleTableView& row,
                            unsigned i) { setText(row.label, field_.lines[field_.lines.size() - 1 - i]); },
             .size = [](unsigned) { return engine::Size(kReportRowWidth, kReportRowHeight); },
             .bar = {battle_->reportTrack, battle_->reportThumb}});
    }
    field_.lines.clear();
    field_.lines.push_back(Language::GetText(TEXT_FIRST_LINE, "%s%s", "00", "00"));
    clock_ = {};
    // Reset before any team is raised, because getPointForFollower reads the front to work out
    // where each team walks.
    field_.front = {};
    field_.opened = false;
    field_.over = false;
    updateFightingData();
    updateWarmessage();
    // This drops the pointers only and gives no sprite back. On a replay, playbackWar has already
    // removed the sprites by the time this runs.
    field_.angels.clear();
    field_.demons.clear();
    // Columns run outside and rows inside, so the team directly behind slot i is at i + kRows.
    // endDeath depends on this order when it moves teams up.
    for (int column = 0; column < Faction::kColumns; ++column) {
        for (int row = Faction::kTopRow; row <= Faction::kBottomRow; row += Faction::kStep) {
            addAngel(row);
            addDevil(row);
        }
    }
}

void UIFactionBattleLogic::addAngel(int row) {
    raiseTeam(row, true);
}

void UIFactionBattleLogic::addDevil(int row) {
    raiseTeam(row, false);
}

void UIFactionBattleLogic::raiseTeam(int row, bool angel) {
    FightManager& fight = FightManager::getInstance();
    DBManager* db = DBManager::getInstance();
    // Taken before anything can fail, so an id is used up even if the team is not raised, and no
    // later team gets the same one.
    const int id = nextTeamId_++;
    // Teams appear at their own side's back column and walk to their slot from there; the walk is
    // started by the last line of this method.
    const int spawnColumn = angel ? Faction::kAngelBack : Faction::kDemonBack;
    const int facing = angel ? kAngelFacing : kDemonFacing;

    engine::Ref<MonsterData> team = engine::makeRef<MonsterData>();
    team->setMonsterId(id);
    team->setSceneX(spawnColumn);
    team->setSceneY(row);
    team->setMoveSpeed(kSoldierSpeed);
    engine::Ref<FollowerData> hero = FollowerData::create();
    hero->setFollowerId(id);
    const int character = Utils::getRand(kFirstSoldierHero, kSoldierHeroEnd);
    hero->setCharacterSetupId(character);
    hero->setAvatar(character);
    // Without a database or a row for this character, the hero is still raised, but without the
    // name, icon, quality and other values copied below.
    const T_CHARACTER* setup = db ? db->queryCharacter(character) : nullptr;
    if (setup) {
        hero->setCommonAttackEffect(setup->commonAttackEffect);
        hero->setIcon(setup->iconId);
        hero->setQuality(setup->quality);
        hero->setOccupation(setup->occupation);
        hero->setAttribute(setup->attribute);
        hero->setName(setup->name);
    }
    hero->setSkillId(skillText(character));
    hero->setMoveSpeeds(kSoldierSpeed);
    hero->setMoveSpeed(kSoldierSpeed);
    // These figures are random and belong to the staged fight alone. The result screen takes its
    // numbers from war() and not from them.
    hero->setStrength(Utils::getRand(100, 3000));
    hero->setIntelligence(Utils::getRand(100, 3000));
    hero->setAgility(Utils::getRand(100, 3000));
    hero->setStamina(Utils::getRand(100, 3000));
    hero->setMaxHp(Utils::getRand(300, 30000));
    hero->setMaxMp(Utils::getRand(100, 10000));
    hero->setGrade(1);
    team->addFollowerData(hero);

    // Both early returns come before the team joins the army, so a failed raise leaves no empty
    // slot in the formation.
    if (fight.getCurrentMonster(id)) return;
    world::GeneralMonster* sprite = fight.getMonster(id);
    if (!sprite) return;
    // A reference, so the push below changes the real army, and list.size() at the end already
    // counts this team.
    std::vector<BaseSprite*>& list = army(angel);
    list.push_back(sprite);
    sprite->initGeneralMonster(team);
    sprite->initSpriteData();
    // Angels are side 0 and demons side 1; the soldier copies the value from its team further
    // down.
    sprite->side = angel ? 0 : 1;

    world::GameMap* map = world::GameMap::getInstance();
    // Without a loaded map the team keeps its slot but gets no soldier. That is why pairFights,
    // talk and endDeath test getLeader() before they use it.
    if (map->width() > 0) {
        const engine::Vec2 spawn(static_cast<float>(spawnColumn), static_cast<float>(row));
        const int slot = hero->getIndexId(1, false);
        world::Follower* member = fight.getFollower(0);
        if (member) {
            // The soldier's sprite has an id of its own, so the hero's data gives up the team's id
            // set earlier and takes this one before it is handed to initFollower.
            hero->setFollowerId(member->getID());
            member->initFollower(hero, false);
            // Ties the soldier to its team by id, type and pointer. endDeath goes the other way,
            // from a fallen soldier to its team.
            member->setHostId(sprite->getID());
            member->setHostType(world::kMonsterTeam);
            member->team = sprite;
            member->side = sprite->side;
            const engine::Size size = map->getMapSize();
            // The team itself stands on the spawn cell, while its soldier gets the cell that its
            // slot in the queue and its facing lead to.
            const engine::Vec2 cell = Utils::getqueueWalkPointForNetPoint(slot, size.width, size.height, facing, spawn);
            sprite->position = map->getNetForMapPoint(spawn);
            member->position = map->getNetForMapPoint(cell);
            map->addFollower(member, cell, 0);
            member->setState(world::kStanding);
            member->setDirection(facing);
            member->setIsCamp(true);
            member->setPositionId(slot);
            sprite->addFollwerForId(member, world::kMember, slot, -1);
            sprite->addFollowerIconQuaOccId(hero->getIcon(), hero->getQuality(), hero->getOccupation(),
                                            hero->getGrade(), hero->getStarLevel(), hero->getAttribute(), slot);
            sprite->addPassivitySkill(hero->getSkillId());
        }
    }
    // The newest team has the last slot, size - 1: the first one raised goes to slot 0.
    fight.LinedUpWalkFollower1(*sprite, getPointForFollower(static_cast<int>(list.size()) - 1, angel));
}

// Fights are paired among the front teams only, afresh every one or two seconds.
void UIFactionBattleLogic::pairFights() {
    clock_.fightInterval = static_cast<float>(Utils::getRand(100, 200)) / 100.0f;
    clock_.fight = 0;
    // About half of the front teams on each side lose their enemy here. The others keep theirs
    // unless a new one is drawn for them below, so fights can outlast one round.
    for (std::size_t n = 0; n < static_cast<std::size_t>(Faction::kFighting); ++n) {
        for (std::vector<BaseSprite*>* list : {&field_.angels, &field_.demons}) {
            if (n < list->size() && Utils::getRandom_0_1() > 0.5f) (*list)[n]->cleanEnemy();
        }
    }
    // The smaller army's size, capped at the front, so an index below m is valid in both lists.
    // With two demons left, m is at most 2 however many angels there are.
    const int m = static_cast<int>(
        std::min({field_.angels.size(), field_.demons.size(), static_cast<std::size_t>(Faction::kFighting)}));
    // A team can fight only when it has a leader whose resources have finished loading; a pair
    // with an unready side is skipped until a later round.
    const auto ready = [](const BaseSprite* team) {
        return team && team->getLeader() && team->getLeader()->getResourcesLoadComplete();
    };
    const auto setAgainst = [&](std::vector<BaseSprite*>& attackers, std::vector<BaseSprite*>& targets) {
        for (int i = 0; i < m; ++i) {
            // Leaves out about 55 of 100 attackers in each round, so the front does not change
            // targets all at once.
            if (Utils::getRandom_0_1() <= 0.55f) continue;
            // Targets are drawn independently, so several attackers can share one. The draw has to
            // stay below m, since the list may hold exactly m teams.
            BaseSprite* target = targets[static_cast<std::size_t>(Utils::getRand(0, m))];
            BaseSprite* attacker = attackers[static_cast<std::size_t>(i)];
            if (ready(attacker) && ready(target)) attacker->setEnemy(target->getID(), target->getSpriteType());
        }
    };
    if (m <= 0) return;
    // Each side draws for itself, so a team's target need not be fighting back against it.
    setAgainst(field_.demons, field_.angels);
    setAgainst(field_.angels, field_.demons);
}

// Two soldiers from behind the front say their hero's line.
void UIFactionBattleLogic::talk() {
    clock_.talk = 0;
    clock_.talkInterval = static_cast<float>(Utils::getRand(100, 200)) / 100.0f;
    DBManager* db = DBManager::getInstance();
    const auto say = [db](BaseSprite* team) {
        BaseSprite* leader = team ? team->getLeader() : nullptr;
        if (!leader || !db) return;
        if (const T_CHARACTER* row = db->queryCharacter(leader->getCharacterSetupId())) leader->talk(row->speech);
    };
    const auto pick = [](std::vector<BaseSprite*>& list) {
        // Draws from the teams behind the fighting front, so both armies must be longer than
        // kFighting for there to be such an index.
        return list[static_cast<std::size_t>(Utils::getRand(Faction::kFighting, static_cast<int>(list.size()) - 1))];
    };
    BaseSprite* demon = pick(field_.demons);
    // Records the draw, not the speech: it stays true even if the demon has no leader and says
    // nothing.
    const bool spoke = Utils::getRandom_0_1() > 0.3f;
    if (demon && spoke && demon->getLeader()) say(demon);
    BaseSprite* angel = pick(field_.angels);
    // If the demon's draw failed, the angel needs no draw of its own, so at least one side gets
    // its turn. With even draws, the angel's turn comes in 30 + 70 * 0.7 = 79 of 100 cases.
    if (angel && angel->getLeader() && (!spoke || Utils::getRandom_0_1() > 0.3f)) say(angel);
}

// Starts from the fallen soldier, finds its team, and acts only if that team is in the front of
// either army. A death further back, or an id that leads to no team, changes nothing.
void UIFactionBattleLogic::endDeath(int id, int type) {
    BaseSprite* sprite = FightManager::getInstance().getTageSprite(id, type);
    BaseSprite* team = sprite ? sprite->getHoster() : nullptr;
    if (!team) return;
    bool angel = true;
    // The end of the searched range, held to the list's size so that a short army is not overrun.
    // A search that returns this iterator has found nothing.
    auto front = [](std::vector<BaseSprite*>& list) {
        return list.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(list.size(), Faction::kFighting));
    };
    auto found = std::find(field_.angels.begin(), front(field_.angels), team);
    if (found == front(field_.angels)) {
        angel = false;
        found = std::find(field_.demons.begin(), front(field_.demons), team);
        if (found == front(field_.demons)) return;
    }
    std::vector<BaseSprite*>& list = army(angel);
    // The index is taken now because the erase below invalidates the iterator.
    const int i = static_cast<int>(found - list.begin());
    engine::Vec2 point = getPointForFollower(i, angel);
    list.erase(found);
    // The fallen team leaves the field with its soldier, and their sprites serve the teams raised later.
    FightManager::getInstance().letGo(team->getID(), team->getSpriteType());
    const int n = static_cast<int>(list.size());
    // The teams behind the gap step up along its row, each into the slot of the one before it.
    int k = i + Faction::kRows;
    // The erase has shifted later teams down by one, so the team from slot k is at k - 1. Moving
    // it to k - kRows pushes the teams between back to their own slots. With three rows and teams
    // 0 to 8, the death of team 1 leaves 0 2 3 4 5 6 7 8; the first pass, k = 4, moves team 4 to
    // index 1 and gives 0 4 2 3 5 6 7 8.
    for (; k < n; k += Faction::kRows) {
        BaseSprite* moving = list[static_cast<std::size_t>(k - 1)];
        list.erase(list.begin() + (k - 1));
        list.insert(list.begin() + (k - Faction::kRows), moving);
        // The team walks to the point freed before it, and only then does point become slot k,
        // which this team has just left. Updating it earlier would send the team back to its own
        // place.
        if (moving->getLeader()) FightManager::getInstance().LinedUpWalkFollower1(*moving, point);
        point = getPointForFollower(k, angel);
    }
    // A reference, so the decrement below changes the shown count itself.
    int& shown = angel ? shown_.angelSurvivors : shown_.demonSurvivors;
    const int next = angel ? shown_.nextAngelSurvivors : shown_.nextDemonSurvivors;
    // k moved in whole steps of kRows, so this remainder equals i % kRows, and the newcomer's row
    // is worked out from the fallen team's place. Once the shown survivors reach 0, nobody is
    // raised and the army shrinks.
    if (shown > 0) raiseTeam(Faction::kStep * ((k - Faction::kRows) % Faction::kRows), angel);
    // Deaths on the field lower the count only while it is more than two above the next known
    // figure. With next at 40, a death takes 43 to 42, and further deaths leave it at 42.
    if (shown > next + 2) {
        --shown;
        if (!field_.over) updateNum();
    }
}

void UIFactionBattleLogic::updateNum() {
    if (!battle_) return;
    setText(battle_->angelPeople, fmt::format("{}/{}", Utils::getNumber_B_M_K(shown_.angelSurvivors),
                                              Utils::getNumber_B_M_K(shown_.angelAmount)));
    setText(battle_->demonPeople, fmt::format("{}/{}", Utils::getNumber_B_M_K(shown_.demonSurvivors),
                                              Utils::getNumber_B_M_K(shown_.demonAmount)));
    // The share runs on a scale where 1 is even and the two sides add up to 2.
    const double share = Faction::angelShare(shown_.angelSurvivors, shown_.demonSurvivors);
    // An even share gives a scale of 360 / 11, about 32.7, which makes the bar 360 points long. At
    // a share of 1.5 the bars are 540 and 180 points, so together they stay at 720.
    if (battle_->angelBack) battle_->angelBack->setScaleX(static_cast<float>(share * kHalfBars / kAngelBarWidth));
    if (battle_->demonBack) battle_->demonBack->setScaleX(static_cast<float>((2 - share) * kHalfBars / kDemonBarWidth));
    if (battle_->angelBarDie) battle_->angelBarDie->setVisible(share > 0);
    if (battle_->demonBarDie) battle_->demonBarDie->setVisible(2 - share > 0);
    const int percent = Faction::angelPercent(share);
    setText(battle_->angelPercent, fmt::format("{}%", percent));
    // Taken as the rest of 100 rather than rounded separately, so the two labels add up to 100.
    setText(battle_->demonPercent, fmt::format("{}%", 100 - percent));
}

// Adds the report entries whose time has come. The position is kept in war(), so each call goes on
// where the last one stopped and no entry is shown twice.
void UIFactionBattleLogic::updateBattlefield() {
    FactionFightingData* w = war();
    const auto& report = w->battlefield;
    bool added = false;
    for (; w->battlefieldIndex < report.a.size(); w->addBattlefieldHistoryIndex()) {
        const std::size_t e = w->battlefieldIndex;
        const int seconds = report.a[e] / 1000;
        // Stops at the first entry still ahead of the clock, so the entries must be in order of
        // time. An entry at 65000 ms waits for second 65 and is then printed as 01 and 05.
        if (seconds > clock_.elapsed) break;
        const std::string angels = Language::GetText(TEXT_ANGELS), demons = Language::GetText(TEXT_DEMONS);
        // Decides which side is named first. The name in h goes with the first side and the one in
        // e with the second, so only the side names swap.
        const bool angelFirst = report.b[e] != 0;
        std::string line =
            Language::GetText(TEXT_KILL_LINE, "%s%s%s%s%s%s", twoDigits(seconds / 60).c_str(),
                              twoDigits(seconds % 60).c_str(), (angelFirst ? angels : demons).c_str(),
                              report.h[e].c_str(), (angelFirst ? demons : angels).c_str(), report.e[e].c_str());
        // The loop's own step still moves the index on, so an entry without text is passed over
        // for good and not tried again.
        if (line.empty()) continue;
        field_.lines.push_back(std::move(line));
        added = true;
    }
    // One refresh after the loop covers all the lines added in this call.
    if (added) updateWarmessage();
}

void UIFactionBattleLogic::updateWarmessage() {
    if (battle_ && battle_->reports) battle_->reports->refreshViewContent(true);
}

void UIFactionBattleLogic::setFactionBattleReportVisible(bool visible) {
    if (battle_ && battle_->reportNode) battle_->reportNode->setVisible(visible);
}

// The result.

void UIFactionBattleLogic::showUIFactionBattleResult() {
    // Read before openScreen, which fills result_; read afterwards, it could not tell a first
    // opening from a later one. Only a newly loaded screen is centred.
    const bool loaded = result_;
    if (!openScreen(result_)) return;
    if (!loaded) result_->centerToParentWindow();
    initFactionBattleResult();
    result_->setIsClickAndVisible(true, true);
}

void UIFactionBattleLogic::hideUIFactionBattleResult() {
    closeScreen(result_);
}

void UIFactionBattleLogic::initFactionBattleResult() {
    if (!result_) return;
    const FactionFightingData* w = war();
    UIFactionBattleResult& r = *result_;
    // The war's number is the sum of both sides' wins: 12 and 9 make war 21.
    setText(r.title, Language::GetText(TEXT_WAR_NUMBER, "%d", w->getDodWinAmount() + w->getDemonWinAmount()));
    setText(r.angelPower, fmt::format("{}", w->getGodPower()));
    setText(r.demonPower, fmt::format("{}", w->getDemonPower()));
    setText(r.angelPeople, fmt::format("{}", w->getGodAmount()));
    setText(r.demonPeople, fmt::format("{}", w->getDemonAmount()));
    // Kills and deaths are worked out from the winner, both army sizes and the winner's survivors,
    // not counted from the fights on the field.
    const Faction::KillsAndDeaths figures =
        Faction::killsAndDeaths(w->getIsGodWin(), w->getGodAmount(), w->getDemonAmount(), w->getWinnerSurviveAmount());
    setText(r.angelKills, fmt::format("{}", figures.angelKills));
    setText(r.demonKills, fmt::format("{}", figures.demonKills));
    setText(r.angelDeaths, fmt::format("{}", figures.angelDeaths));
    setText(r.demonDeaths, fmt::format("{}", figures.demonDeaths));
    setText(r.angelHurt, fmt::format("{}", w->getGodMaxHarm()));
    setText(r.demonHurt, fmt::format("{}", w->getDemonMaxHarm()));
    setText(r.angelWins, fmt::format("{}", w->getDodWinAmount()));
    setText(r.demonWins, fmt::format("{}", w->getDemonWinAmount()));
}

// Order matters here: the sprites are removed while the lists still point to them, then the lists
// are emptied, then the war's record is set for playback, and only then is the field built again.
void UIFactionBattleLogic::playbackWar() {
    hideUIFactionBattleResult();
    FightManager& fight = FightManager::getInstance();
    for (std::vector<BaseSprite*>* list : {&field_.angels, &field_.demons}) {
        for (BaseSprite* team : *list) {
            // A team goes back to its pool without its soldiers, who would stay standing on the field.
            const std::vector<BaseSprite*> members = team->members();
            // Goes over a copy of the member list, so a removal that changes the team's own list
            // cannot upset the loop.
            for (BaseSprite* member : members) fight.removeSprite(member->getID(), member->getSpriteType());
            fight.removeSprite(team->getID(), team->getSpriteType());
        }
        list->clear();
    }
    war()->playbackWar();
    initUIFactionBattle();
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleResultLookBtn) {
    playbackWar();
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleResultReportBtn) {
    // The personal report opens once the town's screens are back, with its figures asked for then.
    DataManager::getInstance()->addUIOpenAction(Events::CE_FACTION_BATTLE_PLAYER_REPORT_SHOW);
    // Set before leaving, so the request is already recorded while the battlefield is being left.
    reportAsked_ = true;
    leaveBattlefield();
}

ON_CLICK(UIFactionBattleLogic, UIFactionBattleResultCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(CustomAudio::kCloseSound);
    leaveBattlefield();
}

// Takes the same two steps as the result's close button, so a change to how the battlefield is
// left by one belongs in both.
ON_CLICK(UIFactionBattleLogic, UIInstanceVictoryBtn) {
    CustomAudio::getInstance()->playMusicEffect(CustomAudio::kCloseSound);
    leaveBattlefield();
}
