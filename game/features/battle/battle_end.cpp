// The report that ends a battle: the chapter, tower or arena message with the outcome, the time, the heroes left
// and the killed monsters, signed with the battle's key; treasure battles hand theirs to the expedition by event.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/battle/battle_rules.h"
#include "game/features/battle/battle_teams.h"
#include "game/features/town/main_logic.h"
#include "game/protocol/arena.h"
#include "game/protocol/chapter.h"
#include "game/protocol/kinds.h"
#include "game/protocol/tower.h"
#include "game/ui/screen/tips.h"
#include "game/world/combat/fight_manager.h"

namespace {

// Handed to the waiting panel, which is put up before the arena, tower and chapter messages but
// not for a treasure battle.
constexpr float kAnswerWaitSeconds = 15;

// The chapter and tower messages share their fields.
template <class Message>
void sendReport(const BattleRules::Report& report) {
    // Message can be any type with these six fields. The digest is copied, not computed here, so
    // the other fields have to stay the values the report was made from.
    Message message;
    message.digest = report.digest;
    message.result = report.result;
    message.fightTime = report.seconds;
    message.heroesLeft = report.livingHeroes;
    message.killMonsterIds = report.killedIds;
    message.killMonsterNum = report.killCount;
    Packets::send(message);
}

// "number(name)" of the instance's chapter, or "id(name)" of an instance without one.
std::string missionName(int instanceId) {
    DBManager* database = DBManager::getInstance();
    // Without the tables the name is empty, and the statistics events are still raised with it.
    if (!database) return {};
    T_INSTANCE instance;
    instance.id = instanceId;
    database->queryInstance(instance);
    const int chapterId = database->queryChapterForInstanceId(instanceId);
    // An instance 1203 named Cave that belongs to no chapter gives "1203(Cave)"; one in a chapter
    // of order 5 named Woods gives "5(Woods)".
    if (chapterId < 1) return fmt::format("{}({})", instanceId, instance.name);
    T_CHAPTER chapter;
    chapter.id = chapterId;
    database->queryChapter(chapter);
    return fmt::format("{}({})", chapter.order, chapter.chapterText);
}

}  // namespace

// Building the battle HUD sets town_.hud to null, so a town HUD that is present means there is no
// battle to report, and nothing is sent or reset. Otherwise each scene kind reports in its own way
// and all of them end at the reset of the current instance.
void UIMainLogic::sendChapterEnd(int result) {
    if (town_.hud) return;
    DataManager* data = DataManager::getInstance();
    // Time used, not time left: a battle of 180 seconds with 45 left reports 135. The same number
    // goes into the key string and the message, so both have to come from this one value.
    const int seconds = battle_.timeTotal - battle_.timeLeft;
    data->setStatisticsBattleTime(seconds);
    const world::MyPlayer* own = BattleTeams::ownTeam();
    const int living = own ? own->livingCount() : 0;
    const auto outcome = static_cast<BattleRules::Result>(result);
    switch (data->getSceneType()) {
        case SCENE_ARENA: {
            UITipsWaiting::showUI(kAnswerWaitSeconds);
            // The decisive side: the opponent when lost, the own team when won, nobody otherwise.
            const world::BaseSprite* side = nullptr;
            if (result == BattleRules::kWon) side = own;
            if (result == BattleRules::kLost) {
                // The opponent is a player's team as well, so the type alone does not single it
                // out and the own team is ruled out by id. If none is found, side stays null and
                // both hero counts are sent as 0.
                for (world::BaseSprite* team : world::FightManager::getInstance().teams())
                    if (team->getSpriteType() == world::kPlayerTeam && !BattleTeams::isOwnTeam(team->getID()))
                        side = team;
            }
            Packets::CGArenaBattleEnd message;
            // Only the digest of this report is used. The living count and the kills go in as zero
            // and empty, and the key string is the arena's, not the one the chapter and tower use.
            message.digest =
                BattleRules::makeReport(outcome, seconds, 0, {}, 0, data->getArenaKeyStr(result, seconds)).digest;
            OtherPlayerData* opponent = data->getOtherPlayerData();
            message.opponentId = opponent ? opponent->getId() : 0;
            message.isRobot = opponent && opponent->getIsRobot() ? 1 : 0;
            message.result = static_cast<std::uint8_t>(result);
            message.fightTime = seconds;
            message.heroesLeft = static_cast<std::uint8_t>(side ? side->livingCount() : 0);
            message.heroesTotal = static_cast<std::uint8_t>(side ? side->getFollwerTotal() : 0);
            Packets::send(message);
            break;
        }
        // No packet is sent and no waiting panel is shown here; the event carries the result and
        // the seconds onward. A lost battle raises its result screen first.
        case SCENE_TREASURE: {
            if (result == BattleRules::kLost) Events::raise(Events::InstanceResultShow{});
            Events::raise(Events::OrnamentExitSend{.result = result, .seconds = seconds});
            break;
        }
        // Takes in each scene type other than arena and treasure; the tower parts from the
        // chapters only after the shared report is made.
        default: {
            if (result == BattleRules::kLost) Events::raise(Events::InstanceResultShow{});
            UITipsWaiting::showUI(kAnswerWaitSeconds);
            const BattleRules::Report report =
                BattleRules::makeReport(outcome, seconds, living, data->getKillMonsterIds(), data->getKillMonsterNum(),
                                        data->getKeyStr(result, seconds));
            if (data->getSceneType() == SCENE_TOWER) {
                sendReport<Packets::CGBabelBattleEnd>(report);
                // Leaves the switch, so a tower battle skips the chapter tracking and the mission
                // statistics but still reaches the reset below.
                break;
            }
            sendReport<Packets::CGChapterEnd>(report);
            // Has to be read before the reset at the end of the method, which sets it to 0.
            const int instanceId = data->getCurrentInstanceID();
            // The events below carry the address of this string, so it has to live until they are
            // raised, and a handler must not keep the pointer.
            const std::string mission = missionName(instanceId);
            DBManager* database = DBManager::getInstance();
            const int chapterId = database ? database->queryChapterForInstanceId(instanceId) : 0;
            if (result == BattleRules::kWon) {
                if (chapterId >= 1) Events::raise(Events::TaskTrackChapter{.chapterId = chapterId});
                Events::raise(Events::StatMissionCompleted{.mission = {&mission}});
            } else {
                // A battle that was quit gives reason 1 and a lost one reason 0.
                Events::raise(
                    Events::StatMissionFailed{.reason = result == BattleRules::kQuit ? 1 : 0, .mission = {&mission}});
            }
            break;
        }
    }
    data->setCurrentInstanceID(0);
}
