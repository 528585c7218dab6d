// The less common roads of a battle in UIMainLogic: revival in treasure battles, the arena's clock and charges,
// the way into the arena and the camp, and the combined skill that a scripted scene hands the team.
#include <fmt/printf.h>

#include "engine/scene/director.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/text/language.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/battle/battle_rules.h"
#include "game/features/battle/battle_screen.h"
#include "game/features/battle/battle_teams.h"
#include "game/protocol/kinds.h"
#include "game/protocol/treasure.h"
#include "game/scenes/loading_game_scene.h"
#include "game/scenes/world_steps.h"
#include "game/ui/screen/tips.h"
#include "game/world/combat/fight_manager.h"

namespace {

constexpr int kNoGoldForRevivalText = 900605;
constexpr int kRevivalPriceText = 900582;  // "%d" gold
constexpr int kArenaSeconds = 180;
constexpr int kArenaScene = 430001;
constexpr int kCampScene = 430002;
constexpr float kChargeNodeY = 100;
constexpr int kScriptedCombinedSkill = 11007;
// These are compared with getCharacterSetupId, not with the member id that looks a follower up.
constexpr int kScriptedHeroes[] = {10227, 10094};
constexpr const char* kClockTimer = "battleClock";

DataManager* data() {
    return DataManager::getInstance();
}

// Moves to a scene by way of the loading scene, which is given the birth point read from the
// database. Without a database the point keeps the defaults of T_SCENE, and when no loading scene
// comes back the current scene stays.
void enterScene(int sceneId) {
    T_SCENE scene;
    scene.id = sceneId;
    if (DBManager* database = DBManager::getInstance()) database->queryScene(scene);
    if (engine::Scene* loading = scenes::LoadingGameScene::scene(sceneId, {float(scene.birthX), float(scene.birthY)}))
        engine::Director::instance().replaceScene(loading);
}

}  // namespace

// Shows one of two tips that share a refusal handler. A missing player counts as too poor; gold
// equal to the price is enough, so 50 gold at a price of 50 gets the price tip. Neither revival
// flag is set here, and onReviveTipRefresh repeats the call only while reviveTip is set.
void UIMainLogic::offerRevival() {
    const PlayerData* player = data()->getPlayerData(true);
    const int price = data()->getResurrectionPrice();
    if (!player || player->getGold() < price) {
        UITips2::createAndShow(Language::GetText(kNoGoldForRevivalText), this, &UIMainLogic::reviveToRecharge, nullptr,
                               &UIMainLogic::onResurrection_no);
        return;
    }
    UITips2::createAndShow(fmt::sprintf(Language::GetText(kRevivalPriceText), price), this,
                           &UIMainLogic::reviveAccepted, nullptr, &UIMainLogic::onResurrection_no);
}

// Only reviveTip is cleared, which stops onReviveTipRefresh from opening the tip again;
// revivePending keeps its value until onReviveAnswer clears it.
void UIMainLogic::reviveAccepted(engine::Object*) {
    battle_.reviveTip = false;
    Packets::CGOrnamentResurrection revive;
    Packets::send(revive);
}

// Leaves both flags alone, so a set reviveTip lets onReviveTipRefresh repeat the offer once the
// balance has changed.
void UIMainLogic::reviveToRecharge(engine::Object*) {
    Events::raise(Events::CE_RECHARGE_SHOW);
}

// Clears both flags before judgeInstance runs, so no offer counts as open by then.
// onRechargeFailed takes the same path in treasure scenes.
void UIMainLogic::onResurrection_no(engine::Object*) {
    battle_.revivePending = battle_.reviveTip = false;
    judgeInstance(false);
}

Events::EVENT_EXE UIMainLogic::onReviveAnswer(Events::EventInfo& info) {
    battle_.revivePending = false;
    // Only a payload that unpacks and carries result 0 revives; a missing payload ends like a
    // refusal.
    if (const auto answer = Events::unpack<Events::OrnamentResurrection>(info.param); answer && answer->result == 0) {
        Events::raise(Events::CE_RESURRECTION);
    } else {
        judgeInstance(false);
    }
    return Events::EVENT_EXE_DONE;
}

// The currency changed while the offer stood: it is made again with the new balance.
Events::EVENT_EXE UIMainLogic::onReviveTipRefresh(Events::EventInfo&) {
    if (!battle_.reviveTip) return Events::EVENT_EXE_DONE;
    UITips2::hideUI();
    offerRevival();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onRechargeFailed(Events::EventInfo&) {
    if (data()->getSceneType() == SCENE_TREASURE) onResurrection_no();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onArenaDataInit(Events::EventInfo&) {
    // Counters and flags are set before the title is refreshed and the clock scheduled, so both
    // start from the new battle's values. BattleRules::judge counts an arena goal as won when
    // normalLeft is 0, hence the one opponent set below.
    battle_.timeTotal = battle_.timeLeft = kArenaSeconds;
    battle_.normalLeft = 1;
    battle_.arena = true;
    battle_.opponentIdle = 0;
    // Drawn in tenths: a draw of 17 gives 1.7. The cast comes before the division and so keeps the
    // fraction.
    battle_.opponentThreshold = static_cast<float>(Utils::getRand(5, 26)) / 10.0f;
    battle_.clockRunning = true;
    battle_.cooldownsRunning = true;
    refreshUImainWarTitle();
    // Each call of the callback counts as one full second. It holds a bare pointer to this object,
    // so the timer must not outlive it.
    engine::Scheduler::instance().schedule(this, kClockTimer, 0,
                                           scenes::everyWorldSecond([this] { tickBattleClock(1.0f); }));
    if (battle_.hud && battle_.hud->UIMainWarChargeNode) {
        engine::Node* charges = battle_.hud->UIMainWarChargeNode;
        charges->setPosition({charges->position().x, kChargeNodeY});
    }
    battle_.chargeOwn = battle_.chargeOther = 10;
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onArenaGo(Events::EventInfo&) {
    enterScene(kArenaScene);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onCampEnter(Events::EventInfo&) {
    enterScene(kCampScene);
    return Events::EVENT_EXE_DONE;
}

// A scripted scene gives the team a combined skill of two of its heroes, on the first free button.
Events::EVENT_EXE UIMainLogic::onCombineSkillAdd(Events::EventInfo&) {
    UIMainWar* hud = battle_.hud;
    const world::BaseSprite* team = BattleTeams::ownTeam();
    if (!hud || !team) return Events::EVENT_EXE_DONE;
    // A listed hero who is not in the team is left out of followerIds, yet the skill is still
    // given.
    CombinedSkill skill{kScriptedCombinedSkill, {}};
    for (const world::BaseSprite* member : team->members()) {
        const FollowerData* hero = data()->getFollowerData(member->getID());
        if (!hero) continue;
        for (int character : kScriptedHeroes)
            if (hero->getCharacterSetupId() == character) skill.followerIds.push_back(character);
    }
    auto& buttons = hud->UIMainWarCombineSkillButton;
    // A hidden button is a free slot. The first one is taken and the loop ends; when none is free,
    // nothing changes.
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        if (!buttons[k] || buttons[k]->isVisible()) continue;
        world::FightManager& fight = world::FightManager::getInstance();
        // The skill is loaded before its definition is looked up. Without a definition the button
        // gets a cooldown of 1 second; otherwise 8000 ms become 8.
        fight.loadSkill(skill.skillId, 1);
        const world::SkillDef* def = fight.skill(skill.skillId);
        // Grows to reach slot k and never shrinks, so entries of other buttons survive: with size
        // 1 and k = 2 it becomes 3.
        battle_.combined.resize(std::max(battle_.combined.size(), k + 1));
        battle_.combined[k] = skill;
        buttons[k]->initViewToSkill(
            skill.skillId, def ? static_cast<float>(def->cooldownMs) / 1000.0f : 1, this,
            Selector(static_cast<void (UIMainLogic::*)(engine::Object*)>(&UIMainLogic::callBackKillButton2)),
            engine::box(static_cast<int>(k)));
        if (DBManager* database = DBManager::getInstance())
            buttons[k]->combineFollowerIds(database->querySkillCombineForFollower(skill.skillId));
        buttons[k]->setVisible(true);
        battle_.pendingCombined = static_cast<int>(k);
        break;
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onCombineSkillClick(Events::EventInfo&) {
    UIMainWar* hud = battle_.hud;
    // A negative pendingCombined means that no scripted skill is waiting; the test also keeps the
    // cast to an unsigned index from wrapping.
    if (!hud || !data()->getFirstInstanceFight() || battle_.pendingCombined < 0) return Events::EVENT_EXE_DONE;
    if (UISkillClickBattle* button =
            hud->UIMainWarCombineSkillButton[static_cast<std::size_t>(battle_.pendingCombined)])
        button->onClickButtonCallBack_UISkillClickWarBtn(button, engine::ControlEvent::TouchUpInside);
    // Reset even if the button was null, so a repeated event presses nothing.
    battle_.pendingCombined = -1;
    return Events::EVENT_EXE_DONE;
}
