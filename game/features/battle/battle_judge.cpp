// The course of a battle in UIMainLogic: the instance's data, the clock, deaths counted against the goal, the
// verdict, the next scene of an instance, the way home, charges and what a battle between players reports.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/host/util_jni.h"
#include "game/core/utils/strings.h"
#include "game/core/utils/random.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"
#include "game/features/battle/battle_rules.h"
#include "game/features/battle/battle_screen.h"
#include "game/features/battle/battle_teams.h"
#include "game/protocol/kinds.h"
#include "game/protocol/pvp.h"
#include "game/protocol/scene.h"
#include "game/scenes/loading_game_scene.h"
#include "game/scenes/world_steps.h"
#include "game/ui/screen/tips.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/player.h"

#include "engine/scene/director.h"

namespace {

// The scheduler finds the clock by this key together with the logic object. initInstanceData
// schedules under it, gameOver and onNextScene unschedule under it, so all three must keep using
// the same one.
constexpr const char* kClockTimer = "battleClock";
constexpr int kBossKind = 4;
// The dialog kinds go out as both type and mode of the closing dialog: 3 while
// getFirstInstanceFight holds, otherwise 2.
constexpr int kDialogBattleEnd = 2;
constexpr int kDialogPrologueEnd = 3;
constexpr int kTownScene = 400000;
// A full meter of 10 at a cost of 2 pays for five charges. onChargeRefresh lights its icons in
// steps of a literal 2.0, so a new cost has to be changed there as well.
constexpr float kChargeCap = 10;
constexpr float kChargeCost = 2;
constexpr std::uint8_t kPvpStatusOn = 1;
constexpr std::uint8_t kPvpStatusOff = 2;

DataManager* data() {
    return DataManager::getInstance();
}

// The loading scene of a scene, entered at its birth cell, in place of the running one.
void loadScene(int sceneId) {
    T_SCENE scene;
    scene.id = sceneId;
    // The query looks the row up by the id set just above, so the id has to be in place first; the
    // birth cell is read from the same object afterwards.
    if (DBManager* database = DBManager::getInstance()) database->queryScene(scene);
    if (engine::Scene* loading = scenes::LoadingGameScene::scene(sceneId, {float(scene.birthX), float(scene.birthY)}))
        engine::Director::instance().replaceScene(loading);
}

// What a later login resumes the instance from: its scene, the time left and the heroes already fallen; nothing
// for an instance of one scene, which is fought again from its start.
std::string progressText(const T_INSTANCE& row, int timeLeft) {
    std::vector<std::string> scenes;
    Utils::split(row.scenes, ",", scenes);
    // Take scenes "11,12", current scene 12, 85 seconds left and heroes 3 and 7 fallen: the text
    // becomes "12,85,3,7". With "11" alone it stays empty.
    if (scenes.size() < 2) return {};
    std::string text = fmt::format("{},{}", data()->currentSceneId, timeLeft);
    for (int fallen : data()->fallenHeroes) text += fmt::format(",{}", fallen);
    return text;
}

// An instance without a scene list counts as being in its last scene, so a kill-all battle there
// can end instead of waiting for a passage. The empty test must also stay first, because back() on
// an empty vector is undefined.
bool lastSceneOfInstance() {
    const std::vector<int>& scenes = data()->instanceScenes;
    return scenes.empty() || scenes.back() == data()->currentSceneId;
}

}  // namespace

// Sets up the battle state for a fresh start and for a continuation alike; timeLeft tells them
// apart. Above zero, the clock goes on from it and the fallen heroes are laid down again; at zero
// or below, the clock takes the row's battleTime. With a battleTime of 180, passing 95 starts at
// 95 and passing 0 starts at 180. The current scene and the fallen list must be right before the
// call, since progressText reads both at the end.
void UIMainLogic::initInstanceData(int instanceId, int timeLeft) {
    world::FightManager& fight = world::FightManager::getInstance();
    if (timeLeft > 0) {
        for (int fallen : data()->fallenHeroes)
            if (world::BaseSprite* member = fight.findMember(fallen)) member->setDeath();
    }
    // A battle that begins, or goes on in its next scene, is not over.
    data()->setGameOver(false);
    // judgeInstance returns at once while the game-over flag is set, so without this reset the new
    // battle could not be decided.
    data()->setSceneOver(false);
    data()->battleLeaveAsked = false;
    // A verdict held back in the battle before must not be taken by the first ticks of this one.
    battle_.verdictHeld = battle_.heldReached = false;
    battle_.cooldownsRunning = true;
    battle_.arena = false;
    battle_.opponentIdle = 0;
    battle_.instanceId = instanceId;
    battle_.nextSceneRaised = false;
    const T_INSTANCE row = DBManager::instanceRow(instanceId);
    battle_.starLimits = {row.starTime1, row.starTime2, row.starTime3};
    battle_.timeTotal = row.battleTime;
    battle_.timeLeft = timeLeft > 0 ? timeLeft : row.battleTime;
    // The time settled on is stored back, so a later onSceneInstanceInit that passes it on starts
    // from the same value rather than from an older battle's.
    data()->instanceTimeCarried = battle_.timeLeft;
    // The counters and the map are summed up in the loop below and have to start empty, or a
    // second call would add to the goal of the first.
    battle_.bossLeft = battle_.normalLeft = battle_.normalTotal = 0;
    battle_.monsters.clear();
    battle_.chargeOwn = battle_.chargeOther = kChargeCap;
    DBManager* database = DBManager::getInstance();
    for (const auto& [team, count] : BattleRules::wavesOfScene(row.stages, data()->getInstanceSceneIndex())) {
        // A team may stand in several waves, hence the sum: waves of team 501 twice, 502 once and
        // 501 once more give 501 a count of 3 and 502 a count of 1. enemyDeath counts these
        // entries down.
        battle_.monsters[team] += count;
        T_MONSTER_TEAM monsters;
        monsters.id = team;
        if (database) database->queryMonsterTeam(monsters);
        // Teams of this kind are kept apart from the normal ones, because the verdict and the
        // opening of boxes look at the two counts separately. Only normal teams enter normalTotal.
        if (monsters.type == kBossKind) {
            battle_.bossLeft += count;
        } else {
            battle_.normalLeft += count;
            battle_.normalTotal += count;
        }
    }
    refreshUImainWarTitle();
    battle_.clockRunning = true;
    // Each call passes 1.0 as its step, so one tick stands for one second both for the time left
    // and for the opponent's idle time. The callback holds a bare this and must be unscheduled
    // before the object goes.
    engine::Scheduler::instance().schedule(this, kClockTimer, 0,
                                           scenes::everyWorldSecond([this] { tickBattleClock(1.0f); }));
    // Comes last because the text needs the settled time left, not the argument, which may be 0.
    UtilJNI::setInstanceMsg(progressText(row, battle_.timeLeft));
}

// One second of battle. A held verdict is settled first, before the pause test, so it is taken
// even while cooldowns are stopped, a revival is pending or the network reconnects. Only then does
// the time run down, the target panel follow and, in the arena, the opponent think about charging.
void UIMainLogic::tickBattleClock(float dt) {
    // Loading the battle's scene is no time of the fight: the clock counts once the HUD is up.
    if (!battle_.hud) return;
    // The question is withdrawn once its box is gone, however it went.
    if (data()->battleLeaveAsked && !UITips2::shown()) data()->battleLeaveAsked = false;
    if (battle_.verdictHeld && !data()->battleLeaveAsked) {
        battle_.verdictHeld = false;
        // The exchange hands over the remembered arrival and clears it in one step. The judgement
        // uses the counts and the time as they are now, not as they were when the verdict was
        // held.
        judgeInstance(std::exchange(battle_.heldReached, false));
    }
    if (!battle_.cooldownsRunning || battle_.revivePending || data()->getISNetReconnect()) return;
    // Stops at zero, so the displays and BattleRules get no negative time from the clock.
    battle_.timeLeft = std::max(battle_.timeLeft - 1, 0);
    refreshUIInstanceTarget(false);
    if (battle_.targetId > 0 && battle_.targetType > 0) refreshTargetPanel(battle_.targetId, battle_.targetType);
    if (!battle_.arena) return;
    // The arena opponent charges at the own leader now and then, when it can pay for it.
    world::FightManager& fight = world::FightManager::getInstance();
    for (const auto& team : fight.teams()) {
        if (team->getSpriteType() != world::kPlayerTeam || BattleTeams::isOwnTeam(team->getID()) || !team->alive())
            continue;
        // Idle seconds add up over separate pauses; fighting halts the sum but does not clear it,
        // only a charge does.
        if (!team->getISFighting()) battle_.opponentIdle += dt;
        // getEnergyForCharge takes the energy when it agrees, so it has to remain the last
        // condition. Moved forward, it would drain the meter on ticks when the leader cannot move
        // or has not waited long enough.
        if (team->leader()->getCanMove() && battle_.opponentIdle >= battle_.opponentThreshold &&
            getEnergyForCharge(false)) {
            battle_.opponentIdle = 0;
            // The draw is in tenths of a second: 17 gives 1.7. As idle time grows by whole
            // seconds, that threshold is met at 2.
            battle_.opponentThreshold = static_cast<float>(Utils::getRand(5, 26)) / 10.0f;
            // The difference of the positions points from the opponent's team to the own leader,
            // which is the direction of the charge.
            if (world::MyPlayer* own = fight.getCurrentPlayerIfAny())
                fight.SlidingScreen(own->position - team->position, *team);
        }
    }
}

// Closes the battle for judging: with the flag set, judgeInstance ignores later deaths and
// arrivals until initInstanceData clears it. It sends nothing; the callers report the result. It
// can run inside the clock's own callback, through tickBattleClock and judgeInstance, and the rest
// of that tick still runs.
void UIMainLogic::gameOver() {
    data()->setGameOver(true);
    data()->setSceneOver(true);
    engine::Scheduler::instance().unschedule(this, kClockTimer);
    battle_.clockRunning = false;
}

// Weighs the present state and acts on the verdict. It is called again after each counted death
// and arrival, so Continue must leave everything untouched. A loss or an arena win is reported
// right here, while another win goes through the next scene or the closing dialog.
void UIMainLogic::judgeInstance(bool reached) {
    if (town_.hud || data()->getGameOver()) return;
    // The fight goes on behind the question "Leave this battle?", but what it reaches there is neither reported nor
    // paid: confirmed, the battle is lost; withdrawn, the verdict is taken then.
    if (data()->battleLeaveAsked) {
        battle_.verdictHeld = true;
        // An arrival, once seen, is kept: if the goal is reached and a kill with reached false
        // follows while the question is open, the held value stays true.
        battle_.heldReached = battle_.heldReached || reached;
        return;
    }
    const world::MyPlayer* team = BattleTeams::ownTeam();
    BattleRules::Situation situation;
    situation.judgeType = battle_.judgeType;
    situation.timeLeft = battle_.timeLeft;
    // A missing own team counts as a dead one.
    situation.playerAlive = team && team->alive();
    situation.normalLeft = battle_.normalLeft;
    situation.bossLeft = battle_.bossLeft;
    situation.reached = reached;
    switch (BattleRules::judge(situation)) {
        case BattleRules::Verdict::Continue: return;
        case BattleRules::Verdict::Lose:
            gameOver();
            sendChapterEnd(BattleRules::kLost);
            return;
        case BattleRules::Verdict::Win: break;
    }
    if (battle_.judgeType == BattleRules::kArena) {
        gameOver();
        sendChapterEnd(BattleRules::kWon);
        return;
    }
    // Clearing a scene that is not the last opens the passage and leaves the battle running: no
    // flag is set and the clock goes on until onNextScene takes over. Further deaths can bring the
    // same verdict again, so nextSceneRaised keeps the event to one per scene; initInstanceData
    // resets it.
    if (battle_.judgeType == BattleRules::kKillAll && !lastSceneOfInstance()) {
        if (!battle_.nextSceneRaised) {
            battle_.nextSceneRaised = true;
            Events::raise(Events::CE_TRANSPORT_OPEN);
        }
        return;
    }
    // Ends the battle before the dialog is raised, so nothing that happens while it is open can
    // bring a second verdict.
    gameOver();
    // The instance's closing dialog, whose end sends the result (event 142).
    const int kind = data()->getFirstInstanceFight() ? kDialogPrologueEnd : kDialogBattleEnd;
    Events::raise(Events::InstanceDialog{.instanceId = data()->getCurrentInstanceID(), .type = kind, .mode = kind});
}

// Books one death against the goal and then asks for a verdict. Counters must change before
// judgeInstance runs, since it reads them. onEnemyDeath comes here directly, spriteDeath as its
// first step.
void UIMainLogic::enemyDeath(int id, int type) {
    switch (type) {
        case world::kMonsterTeam: {
            if (data()->getIsPVP()) break;
            // Only the scene's own monster teams count towards the goal; a summoned team does not.
            const int monsterTeam = BattleTeams::monsterTeamOf(id);
            auto counted = battle_.monsters.find(monsterTeam);
            // A team whose count has run out is no longer in the map, so a surplus death of it
            // ends here and changes neither the counters nor the kill number.
            if (counted == battle_.monsters.end()) break;
            DBManager* database = DBManager::getInstance();
            const int chapter = database ? database->queryChapterForInstanceId(battle_.instanceId) : 0;
            // Task tracking gets the chapter the instance belongs to, or the instance's own id
            // when no chapter above 0 is found.
            Events::raise(Events::TaskTrackMonster{.chapterId = chapter > 0 ? chapter : battle_.instanceId, .monsterId = id});
            T_MONSTER_TEAM row;
            row.id = monsterTeam;
            if (database) database->queryMonsterTeam(row);
            if (row.type != kBossKind) data()->setKillMonsterNum(data()->getKillMonsterNum() + 1);
            // The erase invalidates the iterator, so it must not be used below. A count of 2 falls
            // to 1 at the first death and the entry goes at the second.
            if (--counted->second <= 0) battle_.monsters.erase(counted);
            if (row.type == kBossKind) {
                battle_.bossLeft = std::max(battle_.bossLeft - 1, 0);
            } else {
                battle_.normalLeft = std::max(battle_.normalLeft - 1, 0);
            }
            refreshUIInstanceTarget(false);
            judgeInstance(false);
            // Nothing left to fight but treasure boxes: the team goes to open them, and their opening wins.
            if (battle_.judgeType == BattleRules::kKillAll && battle_.normalLeft == 0 && battle_.bossLeft >= 1)
                BattleTeams::openBoxes();
            break;
        }
        case world::kPlayerTeam:
            if (!data()->getIsPVP()) {
                if (BattleTeams::isOwnTeam(id)) {
                    refreshUIMainWarData(false);
                    // A treasure battle offers a revival first; the verdict waits for the answer.
                    if (data()->getSceneType() == SCENE_TREASURE) {
                        offerRevival();
                        // The pending flag also halts tickBattleClock, so no battle time passes
                        // while the offer stands. The return skips the judgement below, which
                        // would find the own team dead.
                        battle_.revivePending = battle_.reviveTip = true;
                        return;
                    }
                } else {
                    // A foreign player team outside a battle between players counts as one normal
                    // enemy of the goal.
                    battle_.normalLeft = std::max(battle_.normalLeft - 1, 0);
                }
            }
            // Between players the death of a team is itself passed on as the goal reached;
            // elsewhere the counters and the state of the own team decide.
            judgeInstance(data()->getIsPVP());
            break;
        // The loss of a single hero touches only the star rating here. A verdict is asked for when
        // a whole team dies.
        case world::kMember: refreshStar(); break;
        default: break;
    }
}

// Handles a death in full: goal first, then the combined skills, and the removal from the field
// last, so the figure is still registered while its death is being counted.
void UIMainLogic::spriteDeath(int id, int type) {
    enemyDeath(id, type);
    // Combined skills that need the fallen hero are out of reach.
    if (FollowerData* hero = type == world::kMember && battle_.hud ? data()->getFollowerData(id) : nullptr) {
        for (auto& button : battle_.hud->UIMainWarCombineSkillButton) {
            if (button && button->isVisible() && button->combineContainFollowerIds(hero->getCharacterSetupId()))
                button->setAvailable(false);
        }
    }
    // The fallen leaves the field.
    world::FightManager::getInstance().removeSprite(id, type);
}

// Not a mere question: a yes also pays. From a meter of 5 two calls succeed, leaving 3 and then 1,
// and the third is refused with the meter untouched. The own side charges free of cost once no
// normal enemies are left; the opponent has to pay at all times.
bool UIMainLogic::getEnergyForCharge(bool own) {
    float& meter = own ? battle_.chargeOwn : battle_.chargeOther;
    if (own && battle_.normalLeft <= 0) return true;
    if (meter < kChargeCost) return false;
    meter -= kChargeCost;
    return true;
}

Events::EVENT_EXE UIMainLogic::onCooldownStop(Events::EventInfo& info) {
    // Only the value 1 stops the cooldowns; any other number passes false.
    if (const auto stop = Events::payloadOf<Events::SkillCdStop>(info)) setCDStop(stop->stop == 1);
    return Events::EVENT_EXE_DONE;
}

// Takes the instance from the data model, whereas onInstanceDataInit keeps the one this object
// already holds. Both continue with the carried time.
Events::EVENT_EXE UIMainLogic::onSceneInstanceInit(Events::EventInfo&) {
    initInstanceData(data()->getGameSceneForInstanceId(), data()->instanceTimeCarried);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onInstanceJoined(Events::EventInfo& info) {
    const auto joined = Events::payloadOf<Events::InstanceJoined>(info);
    if (!joined) return Events::EVENT_EXE_DONE;
    // Has to precede initInstanceData, whose progress text would otherwise list heroes fallen in
    // the battle before.
    data()->fallenHeroes.clear();
    ++battle_.joins;
    // A joined instance starts in its first scene: its goal is that scene's monsters, whatever instance and scene
    // the data model still names from the battle before.
    const T_INSTANCE row = DBManager::instanceRow(joined->instanceId);
    std::vector<int> scenes;
    for (const std::string& scene : splitText(row.scenes, ','))
        if (const int id = std::atoi(scene.c_str()); id > 0) scenes.push_back(id);
    // A row without usable scenes leaves the former list and current scene in place, and front()
    // is not called on an empty vector.
    if (!scenes.empty()) {
        data()->instanceScenes = scenes;
        data()->currentSceneId = scenes.front();
    }
    // Zero asks for the full battle time, whatever time was carried before.
    initInstanceData(joined->instanceId, 0);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onInstanceDataInit(Events::EventInfo&) {
    initInstanceData(battle_.instanceId, data()->instanceTimeCarried);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onEnemyDeath(Events::EventInfo& info) {
    if (const auto dead = Events::payloadOf<Events::EnemyDeath>(info)) enemyDeath(dead->spriteId, dead->spriteType);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onSpriteDeath(Events::EventInfo& info) {
    if (const auto dead = Events::payloadOf<Events::SpriteDeath>(info)) spriteDeath(dead->spriteId, dead->spriteType);
    return Events::EVENT_EXE_DONE;
}

// Reports a win without judging anything itself, so the event belongs only after a battle already
// won.
Events::EVENT_EXE UIMainLogic::onChapterEndSend(Events::EventInfo&) {
    sendChapterEnd(BattleRules::kWon);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onGoHome(Events::EventInfo&) {
    // The instance is remembered as the next one before its id is cleared; in the reverse order
    // the 0 would be remembered.
    data()->setNextInstanceId(data()->getInstanceId());
    data()->setInstanceId(0);
    // A window already queued takes precedence. Only an empty queue gets one suited to the kind of
    // battle just left, such as the arena's after an arena fight.
    if (data()->getUIOpenActions().empty()) {
        switch (data()->getSceneType()) {
            case SCENE_ARENA: data()->addUIOpenAction(Events::CE_ARENA_SHOW); break;
            case SCENE_CHAPTER:
                data()->addUIOpenAction(data()->getAutomaticOpenTask() ? Events::CE_TASK_SHOW
                                                                       : Events::CE_CHAPTER_SHOW_NEXT);
                break;
            case SCENE_TOWER: data()->addUIOpenAction(Events::CE_BABEL_REQUEST); break;
            default: break;
        }
    }
    hideBattleHud();
    data()->fallenHeroes.clear();
    loadScene(kTownScene);
    Packets::CGGoHome home;
    Packets::send(home);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onDropGoods(Events::EventInfo& info) {
    UIMainWar* hud = battle_.hud;
    const auto dropped = Events::payloadOf<Events::DropGoods>(info);
    if (!hud || !dropped) return Events::EVENT_EXE_DONE;
    DropData* drop = dropped->drop;
    std::vector<std::pair<int, int>> goods;
    // The single goods id and the list are independent sources, and either may be empty. An id
    // that occurs in both is stacked: single 7 with list 7, 9 shows 7 twice over in one slot and 9
    // in another.
    if (drop->getGoodId() > 0) goods.emplace_back(drop->getGoodId(), 1);
    for (int id : drop->ids) goods.emplace_back(id, 1);
    for (const auto& [id, amount] : goods) {
        UIItemClick* free = nullptr;
        bool added = false;
        for (auto& slot : hud->UIMainWarLostGoodsIcon) {
            if (!slot) continue;
            if (slot->isVisible() && slot->getID() == id) {
                slot->addNum(amount);
                added = true;
                break;
            }
            // The first hidden slot is only noted, and the search goes on, because a visible slot
            // with the same goods may still follow.
            if (!slot->isVisible() && !free) free = slot;
        }
        // A sixth kind of goods is not shown.
        if (added || !free) continue;
        free->initView(id, amount, nullptr, Selector(), nullptr);
        free->setVisible(true);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onNpcEndPoint(Events::EventInfo&) {
    // Outside battles between players this is where a goal is reported as reached; the rules for
    // the battle's judge type decide whether that wins.
    judgeInstance(true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onBattleQuit(Events::EventInfo&) {
    data()->battleLeaveAsked = false;
    // The question has been answered with yes, so a verdict held behind it is dropped and quitting
    // counts instead.
    battle_.verdictHeld = battle_.heldReached = false;
    // A battle already judged has reported its end; a second report would contradict it.
    if (data()->getGameOver()) return Events::EVENT_EXE_DONE;
    if (data()->getIsPVP()) {
        Packets::CGPVPExit exit;
        Packets::send(exit);
    } else {
        sendChapterEnd(BattleRules::kQuit);
    }
    // Follows the report and closes the battle, so a second quit stops at the check above and
    // sends nothing.
    gameOver();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onSkillsUpdate(Events::EventInfo&) {
    if (battle_.hud) updateSkill();
    return Events::EVENT_EXE_DONE;
}

// Refreshes the portraits after a revival. A hero id of 1 or more limits it to that hero; 0 means
// the whole team, for which updateSkill then redoes the skills.
Events::EVENT_EXE UIMainLogic::onReviveSkills(Events::EventInfo& info) {
    UIMainWar* hud = battle_.hud;
    if (!hud) return Events::EVENT_EXE_DONE;
    // Only this one event has its parameter unpacked. Any other, or a parameter that cannot be
    // unpacked, leaves the id at 0 and so refreshes everyone.
    const auto ready = info.id == Events::CE_RE_SKILL_UPDATE_PARAM
                           ? Events::unpack<Events::ReSkillUpdateParam>(info.param)
                           : std::nullopt;
    const int id = ready ? ready->heroId : 0;
    const world::MyPlayer* team = BattleTeams::ownTeam();
    for (int i = 0; i < 10; ++i) {
        UICharacterClickWar* portrait = hud->UIMainWarSkillButton[static_cast<std::size_t>(i)];
        if (!portrait || !team) continue;
        // Buttons and team slots are numbered differently, so the button's index is converted
        // before the hero is looked up.
        const world::BaseSprite* member = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i));
        if (id >= 1 && (!member || member->getID() != id)) continue;
        portrait->setHpBar(1);
        portrait->reCDTime();
    }
    if (id < 1) {
        updateSkill();
        return Events::EVENT_EXE_DONE;
    }
    // One hero back: the combined skills whose heroes all stand again may be cast again.
    if (!team) return Events::EVENT_EXE_DONE;
    std::vector<int> standing;
    for (const world::BaseSprite* member : BattleTeams::heroesOf(team)) {
        const FollowerData* hero = data()->getFollowerData(member->getID());
        // Character setup ids are collected, not member ids, because the skills name their heroes
        // by them.
        if (hero && !member->IsDeath()) standing.push_back(hero->getCharacterSetupId());
    }
    // Skill k belongs to button k, and the two lists may differ in length, hence both bounds.
    for (std::size_t k = 0; k < battle_.combined.size() && k < hud->UIMainWarCombineSkillButton.size(); ++k) {
        UISkillClickBattle* button = hud->UIMainWarCombineSkillButton[k];
        if (!button || !button->isVisible() || button->isAvailable()) continue;
        const std::vector<int>& needed = battle_.combined[k].followerIds;
        // Every needed hero must stand: a skill for 11 and 12 stays unavailable while only 11 and
        // 13 are up. A skill that names no heroes passes.
        if (std::all_of(needed.begin(), needed.end(), [&](int character) {
                return std::find(standing.begin(), standing.end(), character) != standing.end();
            }))
            button->setAvailable(true);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onBattleDataRefresh(Events::EventInfo& info) {
    // A missing payload or a step of 0 leaves the cooldowns and their clock as they are; the
    // display is refreshed in either case.
    if (const auto step = Events::payloadOf<Events::MainWarDataRefresh>(info); step && step->seconds > 0) {
        stepCooldowns(step->seconds);
        battle_.cooldownClock = data()->getMemoryTotalTime();
    }
    refreshUIMainWarData(true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onTargetChanged(Events::EventInfo& info) {
    const auto target = Events::payloadOf<Events::AttackTargetChanged>(info);
    if (!target) return Events::EVENT_EXE_DONE;
    // Copied out because the packet declared below has the same name as the payload and hides it.
    const int id = target->targetId, type = target->targetType;
    // Compares with the stored target, which is why the packet goes out before the new one is
    // stored: a repeated event for the same target is not sent again.
    if (data()->getIsPVP() && (id != battle_.targetId || type != battle_.targetType)) {
        Packets::CGAttackTarget target;
        target.idKind = id > 0 ? 1 : 2;
        target.targetKind = static_cast<std::uint8_t>(type);
        target.targetId = id;
        Packets::send(target);
    }
    // An own team as target is still reported between players, but the panel and the stored target
    // keep showing the former one.
    if (type == world::kPlayerTeam && BattleTeams::isOwnTeam(id)) return Events::EVENT_EXE_DONE;
    // Another team's row is drawn afresh.
    if (id != battle_.targetId || type != battle_.targetType) battle_.enemyRow.fill(-1);
    // tickBattleClock reads the stored pair to redraw the panel each second.
    battle_.targetId = id;
    battle_.targetType = type;
    refreshTargetPanel(id, type);
    return Events::EVENT_EXE_DONE;
}

// Leaves the current scene for the one after it. With scenes 11, 12, 13 and current 12 it loads
// 13; in the last scene, or one not in the list, nothing is loaded. Time left and fallen heroes
// are saved first, because initInstanceData resumes from them when given a time above zero.
Events::EVENT_EXE UIMainLogic::onNextScene(Events::EventInfo&) {
    data()->instanceTimeCarried = battle_.timeLeft;
    // The next scene starts with the heroes that fell here fallen.
    data()->fallenHeroes.clear();
    if (const world::MyPlayer* team = BattleTeams::ownTeam()) data()->fallenHeroes = BattleTeams::fallenOf(team);
    const std::vector<int>& scenes = data()->instanceScenes;
    const auto current = std::find(scenes.begin(), scenes.end(), data()->currentSceneId);
    if (current == scenes.end() || current + 1 == scenes.end()) return Events::EVENT_EXE_DONE;
    data()->addUIOpenAction(Events::CE_INSTANCE_DATA_INIT);
    data()->currentSceneId = *(current + 1);
    data()->setSceneOver(true);
    // Deaths that still arrive during the change of scene are thereby not judged; initInstanceData
    // clears both flags for the new scene.
    data()->setGameOver(true);
    engine::Scheduler::instance().unschedule(this, kClockTimer);
    loadScene(data()->currentSceneId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAutoFightingToggle(Events::EventInfo&) {
    setAutoFighting(!battle_.autoFight);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onChargeRefresh(Events::EventInfo& info) {
    const auto step = Events::payloadOf<Events::EnergyRefresh>(info);
    if (!step) return Events::EVENT_EXE_DONE;
    // Both meters gain one unit per second and stop at the cap: 9.5 and a step of 1 give 10.
    battle_.chargeOwn = std::min(battle_.chargeOwn + step->seconds, kChargeCap);
    battle_.chargeOther = std::min(battle_.chargeOther + step->seconds, kChargeCap);
    if (UIMainWar* hud = battle_.hud) {
        for (std::size_t i = 0; i < hud->UIMainWarChargeIcon.size(); ++i)
            if (hud->UIMainWarChargeIcon[i])
                hud->UIMainWarChargeIcon[i]->setVisible(battle_.chargeOwn >= 2.0f * (i + 1));
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onChargeQuery(Events::EventInfo& info) {
    // The answer spends energy when it is yes, so raise this query only for a charge that is
    // really to be made, not to update a display.
    Events::answer(info, Events::QueryEnergyForCharge{.charged = getEnergyForCharge(true) ? 1 : 0});
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onTimeLeftQuery(Events::EventInfo& info) {
    Events::answer(info, Events::QueryBattleTimeLeft{.seconds = battle_.timeLeft});
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAttackSpread(Events::EventInfo&) {
    functionAttackSpread(false);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onPvpSkill(Events::EventInfo& info) {
    UIMainWar* hud = battle_.hud;
    const auto used = Events::payloadOf<Events::PvpSkillUpdate>(info);
    if (!hud || !used) return Events::EVENT_EXE_DONE;
    const int skillId = static_cast<int>(used->skillId);
    // A combined skill restarts its own button only; this happens whatever trigger type the skill
    // has.
    for (std::size_t k = 0; k < battle_.combined.size() && k < hud->UIMainWarCombineSkillButton.size(); ++k) {
        if (battle_.combined[k].skillId == skillId && hud->UIMainWarCombineSkillButton[k])
            hud->UIMainWarCombineSkillButton[k]->reCDTime();
    }
    const world::SkillDef* skill = world::FightManager::getInstance().skill(skillId);
    if (!skill || skill->triggerType != 1) return Events::EVENT_EXE_DONE;
    for (int i = 0; i < 10; ++i) {
        UICharacterClickWar* portrait = hud->UIMainWarSkillButton[static_cast<std::size_t>(i)];
        if (!portrait || !portrait->isVisible() || portrait->getSkillId() != skillId) continue;
        portrait->reCDTime();
        // Using one hero's skill also holds back the others, for the time the own team gives.
        if (const world::BaseSprite* team = BattleTeams::ownTeam())
            restartOtherCooldowns(i, team->getInitiativePRCDTime());
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onPvpTarget(Events::EventInfo& info) {
    const auto goal = Events::payloadOf<Events::PvpTargetRefresh>(info);
    if (!goal) return Events::EVENT_EXE_DONE;
    // The numbers from the event replace the local counts outright, and no verdict is asked for
    // here.
    battle_.timeLeft = goal->timeLeft;
    battle_.normalLeft = goal->normalLeft;
    battle_.bossLeft = goal->bossLeft;
    refreshUIInstanceTarget(false);
    return Events::EVENT_EXE_DONE;
}

// The statuses the server gives and takes in a battle between players: each record names a member, then pairs of an
// effect row and an operation, 1 to show the status and 2 to take it away.
Events::EVENT_EXE UIMainLogic::onPvpBuffs(Events::EventInfo& info) {
    const auto added = Events::payloadOf<Events::PvpAddBuff>(info);
    if (!added) return Events::EVENT_EXE_DONE;
    const auto* buffs = added->buffs;
    world::FightManager& fight = world::FightManager::getInstance();
    DBManager* database = DBManager::getInstance();
    for (const auto& buff : *buffs) {
        world::BaseSprite* member = fight.getTageSprite(buff->getId(), world::kMember);
        if (!member) continue;
        // The lists run in parallel: kinds holds the operation, values the effect row. With kinds
        // 1, 2 and values 301, 305 the status of row 301 is shown and that of row 305 taken away.
        // An entry without its partner is ignored.
        for (std::size_t i = 0; i < buff->kinds.size() && i < buff->values.size(); ++i) {
            const T_SKILL_EFFECT* row = fight.effect(buff->values[i]);
            // The database is asked only for rows the fight does not already hold.
            if (!row && database) row = database->querySkillEffect(buff->values[i]);
            if (!row) continue;
            if (buff->kinds[i] == kPvpStatusOn) member->addEffectExcess(row->kind, row->animationId, row->iconId);
            // Removal goes by the row's kind, not by its id, so another row of the same kind names
            // the same status.
            if (buff->kinds[i] == kPvpStatusOff) member->removeEffectExcess(row->kind);
        }
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onPvpDeath(Events::EventInfo& info) {
    const auto dead = Events::payloadOf<Events::PvpDeath>(info);
    if (!dead) return Events::EVENT_EXE_DONE;
    if (world::BaseSprite* member = world::FightManager::getInstance().getTageSprite(dead->memberId, world::kMember))
        if (!member->IsDeath()) member->setDeath();
    return Events::EVENT_EXE_DONE;
}
