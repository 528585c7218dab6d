// The battle HUD of UIMainLogic: building it over a battle scene, the hero portraits and combined skills, the goal's
// title, the stars, the enemy panel, auto fight and the fold of the attack list.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/text/icons.h"
#include "game/core/text/language.h"
#include "game/core/text/names.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/battle/battle_rules.h"
#include "game/features/battle/battle_screen.h"
#include "game/features/battle/battle_teams.h"
#include "game/protocol/kinds.h"
#include "game/protocol/pvp.h"
#include "game/scenes/game_scene.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/show_msg.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/battle_view.h"
#include "game/world/figures/follower.h"
#include "game/world/map/game_map.h"

namespace {

constexpr int kHudZOrder = 11;
constexpr int kAutoEffectZOrder = 999999;
constexpr float kAutoEffectX = 50;   // the plaque's left edge, unless the drops' column reaches past it
constexpr float kAutoEffectGap = 4;  // between the column of drops and the plaque
constexpr const char* kAutoEffect = "20130603/Files/Effect/EFFAutoBattle.ccbi";
constexpr const char* kAutoEffectTimeline = "EFFAutoBattle";
constexpr const char* kFrameTimer = "battleFrame";
constexpr int kStarLimitText = 900284;  // "%d" seconds of a star
constexpr int kStarSurvivorTexts[] = {900491, 900490, 900489};
constexpr int kCannotPayText = 900323;
constexpr int kGuideBattle = 217;

using BattleRules::share;

// What the enemy panel shows of a target team: a monster team its row's name and the face of the monster that row
// names, a player's team its own name and the head of its leading hero, from the hero's row.
struct TargetFace {
    std::string name;
    int headId = 0;
    int grade = 0;
};

// A monster team's rows are read when the target becomes another team; the panel is refreshed every second.
template <class Known>
TargetFace faceOf(const world::BaseSprite& team, Known& known) {
    TargetFace face{team.getName()};
    if (const int monsterTeam = BattleTeams::monsterTeamOf(team.getID())) {
        if (known.team == monsterTeam) return {known.name, known.headId, known.grade};
        DBManager* database = DBManager::getInstance();
        if (database) {
            T_MONSTER_TEAM row;
            row.id = monsterTeam;
            database->queryMonsterTeam(row);
            T_MONSTER_MODEL model;
            model.id = row.icon;
            database->queryMonster(model);
            known = {monsterTeam, row.names, model.iconId, model.grade};
            return {row.names, model.iconId, model.grade};
        }
    }
    const auto* leader = dynamic_cast<const world::Follower*>(team.getLeader());
    if (const FollowerData* hero = leader ? leader->getFollowerData() : nullptr) {
        face.headId = hero->getIcon();
        face.grade = hero->getGrade();
    }
    return face;
}

// A hero's head, quality and class, which the hero's record may leave to its character row.
struct HeroLook {
    int icon = 0;
    int quality = 0;
    int occupation = 0;
};

// A monster's record carries its whole look, from its monster row, and has no character row.
HeroLook lookOf(const FollowerData& hero, bool monster = false) {
    HeroLook look{hero.getIcon(), hero.getQuality(), hero.getOccupation()};
    if (monster || (look.icon > 0 && look.quality > 0 && look.occupation > 0)) return look;
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* character = database ? database->queryCharacter(hero.getCharacterSetupId()) : nullptr;
    if (look.icon <= 0) look.icon = character ? character->iconId : 0;
    if (look.quality <= 0) look.quality = character ? character->quality : 0;
    if (look.occupation <= 0) look.occupation = character ? character->occupation : 0;
    return look;
}

DataManager* data() {
    return DataManager::getInstance();
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// The button's pictures for its normal and highlighted states, when the pack has the frame.
void setPicture(engine::ControlButton* button, const char* frame) {
    setPictureForStates(button, frame, {engine::ControlState::Normal, engine::ControlState::Highlighted});
}

}  // namespace

void UIMainLogic::showBattleHud() {
    // A second build replaces the first, which would otherwise stay on the scene.
    if (battle_.hud) hideBattleHud();
    engine::Ref<UIMainWar> hud(dynamic_cast<UIMainWar*>(CCBLoader::GetMe()->GetNode(UIMainWar::kLayout, this)));
    if (!hud) return;
    hud->setUILogic(this);
    battle_.hud = hud;
    battle_.hudJoin = battle_.joins;
    battle_.combined.clear();
    for (auto& portrait : hud->UIMainWarSkillButton)
        if (portrait) portrait->initUI();
    for (auto& portrait : hud->UIMainWarEnemySkillButton)
        if (portrait) portrait->initUI();
    if (engine::Node* parent = screenParent()) parent->addChild(hud, kHudZOrder);
    world::GameMap::getInstance()->setVisible(true);
    BattleTeams::setFielded(true);
    updateSkill();
    hud->setIsClickAndVisible(true, true);
    town_.hud = nullptr;
    town_.scroll = nullptr;

    // The instance's goal, its stars and the drops.
    show(hud->UIMainWarChargeNode, false);
    battle_.judgeType = BattleRules::kArena;
    const int sceneType = data()->getSceneType();
    show(hud->UIMainWarRequirementLayer, sceneType != SCENE_ARENA);
    if (sceneType != SCENE_ARENA) {
        T_INSTANCE instance;
        instance.id = battle_.instanceId;
        if (DBManager* database = DBManager::getInstance()) database->queryInstance(instance);
        battle_.judgeType = instance.battleKind;
        setText(hud->UIMainWarRequirementLabel[0], instance.winText.empty() ? instance.desc : instance.winText);
        // One requirement, the goal; the other rows stay empty and are not shown.
        for (std::size_t row = 1; row < hud->UIMainWarRequirementLabel.size(); ++row) {
            show(hud->UIMainWarRequirementLabel[row], false);
            show(hud->UIMainWarRequirementTick[row], false);
        }
        const bool survivors = BattleRules::starsCountSurvivors(sceneType, battle_.judgeType);
        for (std::size_t i = 0; i < 3; ++i) {
            setText(hud->UIMainWarStarTimeLimit[i],
                    survivors ? Language::GetText(kStarSurvivorTexts[i])
                              : fmt::sprintf(Language::GetText(kStarLimitText), battle_.starLimits[i]));
        }
        for (engine::Node* mark : {static_cast<engine::Node*>(hud->UIMainWarStarLine1.get()),
                                   static_cast<engine::Node*>(hud->UIMainWarStarLine2.get()),
                                   static_cast<engine::Node*>(hud->UIMainWarRequirementStar1.get()),
                                   static_cast<engine::Node*>(hud->UIMainWarRequirementStar4.get()),
                                   static_cast<engine::Node*>(hud->UIMainWarRequirementStar6.get())})
            show(mark, true);
        if (sceneType == SCENE_TREASURE) {
            T_SCENE scene;
            scene.id = data()->currentSceneId;
            if (DBManager* database = DBManager::getInstance()) database->queryScene(scene);
            UIShowMsg(scene.name) << UIShowMsg::UISHOWMSG_SHOW;
        }
        T_SCENE scene;
        scene.id = data()->currentSceneId;
        if (DBManager* database = DBManager::getInstance()) database->queryScene(scene);
        setText(hud->UIMainWarSceneName, scene.name);
    } else {
        data()->setIsAutoFighting(true);
    }
    show(hud->UIMainWarEnemyLayer, false);
    for (auto& slot : hud->UIMainWarLostGoodsIcon) show(slot, false);
    setAutoFighting(data()->getIsAutoFighting());
    show(hud->UIMainWarEnemySkillLayer, false);
    battle_.enemyRow.fill(-1);
    battle_.targetHead = -1;
    battle_.targetStatuses.fill(-1);
    battle_.targetId = battle_.targetType = 0;
    functionAttackSpread(true);
    refreshUImainWarTitle();
    refreshUIInstanceTarget(true);
    if (!data()->getGuideState(kGuideBattle)) {
        Events::raise(Events::GuideStateSend{.guide = kGuideBattle});
        const std::string step = "EnterBattleScene";
        Events::raise(Events::StatStep{.step = {&step}});
    }
    battle_.cooldownClock = data()->getMemoryTotalTime();
    engine::Scheduler::instance().schedule(this, kFrameTimer, 0, [this](float) {
        // A fight that did not report its steps (a battle of another kind) still moves the cooldowns by its time.
        const float stepped = data()->getMemoryTotalTime() - battle_.cooldownClock;
        if (stepped > 0) stepCooldowns(stepped);
        battle_.cooldownClock = data()->getMemoryTotalTime();
        refreshUIMainWarData(false);
    });
}

void UIMainLogic::hideBattleHud() {
    engine::Scheduler::instance().unschedule(this, kFrameTimer);
    // The clock stops with the HUD, so that a logout in battle leaves no tick behind. The teardown of the scene that
    // a battle is joined from (the town, or the battle before a Next) hides a HUD that is not the battle's, and
    // leaves the battle's clock running.
    if (battle_.hud && battle_.hudJoin == battle_.joins) gameOver();
    if (battle_.hud) {
        engine::Ref<UIMainWar> hud(battle_.hud);
        hud->removeAllChildren();
        hud->setIsClickAndVisible(false, true);
        hud->removeFromParent();
    }
    battle_.hud = nullptr;
    battle_.autoEffect = nullptr;
    battle_.combined.clear();
    BattleTeams::setFielded(false);
    // A battle between players ends with its HUD: the next battle casts and drops again.
    data()->setIsPVP(false);
}

void UIMainLogic::updateSkill() {
    UIMainWar* hud = battle_.hud;
    if (!hud) return;
    const world::MyPlayer* team = BattleTeams::ownTeam();
    world::FightManager& fight = world::FightManager::getInstance();
    DBManager* database = DBManager::getInstance();
    std::vector<int> setupIds;
    for (int i = 0; i < 10; ++i) {
        UICharacterClickWar* portrait = hud->UIMainWarSkillButton[static_cast<std::size_t>(i)];
        if (!portrait) continue;
        world::BaseSprite* member = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i));
        FollowerData* hero = member ? data()->getFollowerData(member->getID()) : nullptr;
        if (!member || !hero) {
            portrait->setVisible(false);
            continue;
        }
        setupIds.push_back(hero->getCharacterSetupId());
        const int skillId = BattleTeams::activeSkillOf(*member);
        const world::SkillDef* skill = skillId ? fight.skill(skillId) : nullptr;
        const float cooldown = skill ? static_cast<float>(skill->cooldownMs) / 1000.0f : UICharacterClickWar::kNoSkill;
        const HeroLook look = lookOf(*hero);
        portrait->initViewToAI(
            look.icon, hero->getGrade(), hero->getStarLevel(), look.quality, look.occupation, cooldown,
            static_cast<float>(hero->getAttackSpeed()), hero->getAttribute(), this,
            Selector(static_cast<void (UIMainLogic::*)(engine::Object*)>(&UIMainLogic::callBackKillButton)),
            engine::box(i));
        portrait->setSkillId(skill ? skillId : 0);
        portrait->ring.useOwnClock();
        // The automatic cast waits for a share of HP or MP, or an absolute amount.
        if (const T_SKILL_UPGRADE* grade = skill && database ? database->querySkillUpgrade(skillId, 1) : nullptr) {
            const bool onHp = grade->costKind == 1;
            const int base = onHp ? member->getTotalHp() : member->getTotalMp();
            const int needed =
                grade->costMode == 1 ? grade->costValue : static_cast<int>(std::ceil(grade->costValue / 100.0 * base));
            portrait->setAutoCanSkillMainHpMp(onHp ? needed : 0, onHp ? 0 : needed);
        }
        portrait->setVisible(true);
    }
    // Combined skills: the list is rebuilt whole, so that no button casts an earlier team's skill.
    battle_.combined.clear();
    const std::vector<int> combined = database ? database->querySkillCombine(setupIds) : std::vector<int>{};
    for (std::size_t k = 0; k < hud->UIMainWarCombineSkillButton.size(); ++k) {
        UISkillClickBattle* button = hud->UIMainWarCombineSkillButton[k];
        if (!button) continue;
        const bool used = k < combined.size();
        button->setVisible(used);
        if (!used) continue;
        const int skillId = combined[k];
        CombinedSkill entry{skillId, database->querySkillCombineForFollower(skillId)};
        fight.loadSkill(skillId, 1);
        const world::SkillDef* skill = fight.skill(skillId);
        button->initViewToSkill(
            skillId, skill ? static_cast<float>(skill->cooldownMs) / 1000.0f : 1, this,
            Selector(static_cast<void (UIMainLogic::*)(engine::Object*)>(&UIMainLogic::callBackKillButton2)),
            engine::box(static_cast<int>(k)));
        button->combineFollowerIds(entry.followerIds);
        button->ring.useOwnClock();
        battle_.combined.push_back(std::move(entry));
    }
}

void UIMainLogic::stepCooldowns(float seconds) {
    UIMainWar* hud = battle_.hud;
    if (!hud) return;
    for (auto& portrait : hud->UIMainWarSkillButton)
        if (portrait) portrait->ring.step(seconds);
    for (auto& button : hud->UIMainWarCombineSkillButton)
        if (button) button->ring.step(seconds);
}

void UIMainLogic::refreshUIMainWarData(bool fightStep) {
    UIMainWar* hud = battle_.hud;
    if (!hud) return;
    const world::MyPlayer* team = BattleTeams::ownTeam();
    if (!team) return;
    // Automatic casts are chosen between the fight's steps, so that a fight plays the same at any frame rate.
    // A hero casts by itself only once its team stands at its foe and fights, not while it walks up to it.
    const bool autoCast = fightStep && battle_.autoFight && team->alive() && team->getISFighting() &&
                          team->getIsEnemy() && !data()->getIsPVP();
    bool triggered = false;
    for (int i = 0; i < 10; ++i) {
        UICharacterClickWar* portrait = hud->UIMainWarSkillButton[static_cast<std::size_t>(i)];
        if (!portrait || !portrait->isVisible()) continue;
        world::BaseSprite* member = team->alive() ? BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i)) : nullptr;
        if (!member || member->IsDeath()) {
            portrait->showUICharacterClickWarBuff(0, 0, 0);
            portrait->setHpBar(0);
            portrait->setMpBar(0);
            portrait->setDeath(true);
            continue;
        }
        // The first instance's prologue starts once, when the player's own hero first stands on the field.
        if (data()->getFirstInstanceFight() && data()->getCanEnterStartDialog() &&
            member->getID() == data()->getPlayerData(true)->getFollowerId()) {
            data()->setCanEnterStartDialog(false);
            Events::raise(Events::FirstInstanceNewFollower{
                .facing = world::BattleView::facingOf(member->position - team->position)});
            Events::raise(Events::InstanceStartDialogShow{.type = 2});
            member->setHp(member->getTotalHp());
            data()->setSlowLoseHp(true);
        }
        portrait->setHpBar(share(member->getHp(), member->getTotalHp()));
        portrait->setMpBar(share(member->getMp(), member->getTotalMp()));
        portrait->showUICharacterClickWarBuff(member->getBuffIcon(0), member->getBuffIcon(1), member->getBuffIcon(2));
        portrait->setAttackSpeed(member->getAttackSpeed());
        if (autoCast && !triggered && battle_.cooldownsRunning)
            triggered = portrait->autoTrigger(member->getHp(), member->getMp());
    }
    if (battle_.targetId > 0 && battle_.targetType > 0) {
        if (const world::BaseSprite* leader =
                world::FightManager::getInstance().getTageSprite(battle_.targetId, battle_.targetType))
            refreshEnemyRow(*leader);
        refreshTargetPanel(battle_.targetId, battle_.targetType);
    }
}

void UIMainLogic::refreshEnemyRow(const world::BaseSprite& leader) {
    UIMainWar* hud = battle_.hud;
    if (!hud || !hud->UIMainWarEnemySkillLayer || !hud->UIMainWarEnemySkillLayer->isVisible()) return;
    const world::BaseSprite* team = leader.getHoster() ? leader.getHoster() : &leader;
    for (int i = 0; i < 10; ++i) {
        UICharacterClickWar* portrait = hud->UIMainWarEnemySkillButton[static_cast<std::size_t>(i)];
        if (!portrait) continue;
        world::BaseSprite* member = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i));
        const auto* hero = dynamic_cast<const world::Follower*>(member);
        const FollowerData* record = hero ? hero->getFollowerData() : nullptr;
        int& drawn = battle_.enemyRow[static_cast<std::size_t>(i)];
        // A portrait is drawn again only when its slot holds another hero, so that a frame sets bars, not pictures.
        const int id = record ? member->getID() : 0;
        if (drawn != id) {
            drawn = id;
            show(portrait->look.icon, record != nullptr);
            if (record) {
                const HeroLook look = lookOf(*record, BattleTeams::monsterTeamOf(team->getID()) != 0);
                // The enemy's portraits only show: they carry no skill and answer no tap.
                portrait->initViewToAI(look.icon, record->getGrade(), record->getStarLevel(), look.quality,
                                       look.occupation, UICharacterClickWar::kNoSkill,
                                       static_cast<float>(record->getAttackSpeed()), record->getAttribute(), nullptr,
                                       Selector(), nullptr);
            } else {
                portrait->initUI();
            }
        }
        if (!record || member->IsDeath()) {
            portrait->showUICharacterClickWarBuff(0, 0, 0);
            portrait->setHpBar(0);
            portrait->setMpBar(0);
            portrait->setDeath(true);
            continue;
        }
        portrait->setHpBar(share(member->getHp(), member->getTotalHp()));
        portrait->setMpBar(share(member->getMp(), member->getTotalMp()));
        portrait->showUICharacterClickWarBuff(member->getBuffIcon(0), member->getBuffIcon(1), member->getBuffIcon(2));
    }
}

void UIMainLogic::refreshTargetPanel(int id, int type) {
    UIMainWar* hud = battle_.hud;
    if (!hud || !battle_.clockRunning) return;
    world::BaseSprite* leader = world::FightManager::getInstance().getTageSprite(id, type);
    if (!leader) return;
    const TargetFace face = faceOf(*leader, battle_.targetFace);
    setText(hud->UIMainWarEnemyNameLabel, face.name);
    if (hud->UIMainWarEnemyIcon) {
        if (std::exchange(battle_.targetHead, face.headId) != face.headId)
            hud->UIMainWarEnemyIcon->setAIIconByItemID(face.headId);
        hud->UIMainWarEnemyIcon->setLevel(face.grade);
    }
    // The bars are the leading member's own.
    const world::BaseSprite* head = leader->getLeader();
    const float hpShare = head ? share(head->getHp(), head->getTotalHp()) : 0;
    const float mpShare = head ? share(head->getMp(), head->getTotalMp()) : 0;
    if (hud->UIMainWarEnemyHPBar) hud->UIMainWarEnemyHPBar->setScaleX(hpShare);
    setText(hud->UIMainWarEnemyHPNum, fmt::sprintf("%.2f%%", hpShare * 100));
    if (hud->UIMainWarEnemyMPBar) hud->UIMainWarEnemyMPBar->setScaleX(mpShare);
    setText(hud->UIMainWarEnemyMPNum, fmt::sprintf("%.2f%%", mpShare * 100));
    show(hud->UIMainWarEnemyLayer, true);
    // So are the status icons: a status lands on a member, and the team carries only a push of the whole team.
    for (std::size_t i = 0; i < hud->UIMainWarEnemyLayerBuffIcon.size(); ++i) {
        engine::Sprite* icon = hud->UIMainWarEnemyLayerBuffIcon[i];
        const int iconId = head ? head->getBuffIcon(i) : 0;
        int& drawn = battle_.targetStatuses[i];
        if (icon && iconId >= 1 && std::exchange(drawn, iconId) != iconId) Utils::setTexture2DByIconID(icon, iconId);
        show(icon, iconId >= 1);
    }
}

void UIMainLogic::refreshUIInstanceTarget(bool force) {
    if (!battle_.hud || !battle_.clockRunning) return;
    if (!force && data()->getCurrentInstanceDialog()) return;
    refreshUImainWarTitle();
    data()->setPKTime(battle_.timeTotal - battle_.timeLeft);
    refreshStar();
    if (battle_.timeLeft <= 0) judgeInstance(false);
}

void UIMainLogic::refreshUImainWarTitle() {
    UIMainWar* hud = battle_.hud;
    if (!hud) return;
    for (engine::Node* group : {static_cast<engine::Node*>(hud->UIMainWarType0Node.get()),
                                static_cast<engine::Node*>(hud->UIMainWarType1Node.get()),
                                static_cast<engine::Node*>(hud->UIMainWarType3Node.get()),
                                static_cast<engine::Node*>(hud->UIMainWarType4Node.get())})
        show(group, false);
    const std::string clock = BattleRules::clockText(battle_.timeLeft);
    const int sceneType = data()->getSceneType();
    switch (battle_.judgeType) {
        case BattleRules::kKillAll:
            if (sceneType == SCENE_TREASURE) {
                show(hud->UIMainWarType4Node, true);
                setText(hud->UIMainWarType4NodeInformationLabel2, clock);
                setText(hud->UIMainWarType4NodeInformationLabel4, fmt::format("{}", battle_.normalLeft));
                setText(hud->UIMainWarType4NodeInformationLabel6, fmt::format("{}", battle_.bossLeft));
            } else {
                show(hud->UIMainWarType0Node, true);
                setText(hud->UIMainWarInformationLabel2, clock);
                setText(hud->UIMainWarInformationLabel4, fmt::format("{}", battle_.normalLeft));
            }
            break;
        case BattleRules::kSurvive:
        case BattleRules::kProtect:
            show(hud->UIMainWarType1Node, true);
            setText(hud->UIMainWarType1NodeInformationLabel2, clock);
            break;
        case BattleRules::kEscort:
            show(hud->UIMainWarType3Node, true);
            setText(hud->UIMainWarType3NodeInformationLabel2, clock);
            // How far the escort still has to walk, in cells, while it has any way left.
            if (const world::GeneralMonster* npc = world::FightManager::getInstance().getNPC()) {
                if (const int cells = npc->getNPCTagetPointDis(); cells > 0)
                    setText(hud->UIMainWarType3NodeInformationLabel4, fmt::format("{}", cells));
            }
            break;
        case BattleRules::kArena:
            if (sceneType == SCENE_ARENA) {
                show(hud->UIMainWarType1Node, true);
                setText(hud->UIMainWarType1NodeInformationLabel2, clock);
            }
            break;
        default: break;
    }
}

void UIMainLogic::refreshStar() {
    UIMainWar* hud = battle_.hud;
    if (!hud || !hud->UIMainWarRequirementLayer || !hud->UIMainWarRequirementLayer->isVisible()) return;
    BattleRules::Stars stars;
    if (BattleRules::starsCountSurvivors(data()->getSceneType(), battle_.judgeType)) {
        const world::MyPlayer* team = BattleTeams::ownTeam();
        stars = BattleRules::starsBySurvivors(team ? team->livingCount() : 0, team ? team->getFollwerTotal() : 0);
    } else {
        stars = BattleRules::starsByTime(battle_.timeTotal - battle_.timeLeft, battle_.starLimits);
    }
    show(hud->UIMainWarRequirementStar6, stars.three);
    show(hud->UIMainWarStarLine2, stars.three);
    show(hud->UIMainWarRequirementStar4, stars.two);
    show(hud->UIMainWarStarLine1, stars.two);
    show(hud->UIMainWarRequirementStar1, stars.one);
}

void UIMainLogic::setAutoFighting(bool on) {
    UIMainWar* hud = battle_.hud;
    if (!hud) return;
    battle_.autoFight = on;
    setPicture(hud->UIMainWarAutoButton,
               on ? "UI_MainBattle_Button_Auto_Cancel_1.png" : "UI_MainBattle_Button_Auto_Start_1.png");
    data()->setIsAutoFighting(on);
    if (!on) {
        show(battle_.autoEffect, false);
        return;
    }
    if (!battle_.autoEffect) {
        battle_.autoEffect = CCBLoader::GetMe()->GetNode(kAutoEffect, this);
        if (battle_.autoEffect) hud->addChild(battle_.autoEffect, kAutoEffectZOrder);
    }
    if (!battle_.autoEffect) return;
    show(battle_.autoEffect, true);
    if (auto* player = engine::layout::TimelinePlayer::of(battle_.autoEffect)) player->play(kAutoEffectTimeline);
    placeAutoEffect(true);
}

void UIMainLogic::placeAutoEffect(bool switchedOn) {
    UIMainWar* hud = battle_.hud;
    engine::Node* effect = battle_.autoEffect;
    if (!hud || !effect) return;
    const bool open = hud->UIMainWarAllNode && hud->UIMainWarAllNode->isVisible();
    const bool arena = data()->getSceneType() == SCENE_ARENA;
    engine::Node* anchor = arena ? hud->UIMainWarInformationLayer.get() : hud->UIMainWarRequirementLayer.get();
    // Switched on in the arena, it stands under the information whatever the fold; the fold itself, when it opens
    // the list there, puts it a little lower.
    const bool under = open || (arena && switchedOn);
    const float below = arena && !switchedOn ? 70 : 50;
    const float top = hud->contentSize().height - effect->contentSize().height;
    // Beside the column of drops down the left edge, not over its first goods.
    float x = kAutoEffectX;
    if (const engine::Node* drops = hud->UIMainWarLostGoodsNode) {
        const engine::Vec2 edge = drops->convertToWorldSpace({drops->contentSize().width, 0});
        x = std::max(x, hud->convertToNodeSpace(edge).x + kAutoEffectGap);
    }
    effect->setPosition({x, under && anchor ? anchor->position().y - below : top});
}

void UIMainLogic::functionAttackSpread(bool show) {
    UIMainWar* hud = battle_.hud;
    if (!hud) return;
    if (engine::Node* all = hud->UIMainWarAllNode) all->setVisible(all->isVisible() ? show : true);
    const bool open = hud->UIMainWarAllNode && hud->UIMainWarAllNode->isVisible();
    placeAutoEffect(false);
    // The button's sign says what its press does: fold the open panels, or bring the folded ones back.
    setTitleForAllStates(hud->UIMainWarUIButton, open ? "-" : "+");
}

void UIMainLogic::setCDStop(bool run) {
    battle_.cooldownsRunning = run;
    if (battle_.hud) {
        runCooldownRings(run);
        if (run) setAutoFighting(data()->getIsAutoFighting());
    }
    refreshUIInstanceTarget(false);
}

void UIMainLogic::runCooldownRings(bool run) {
    UIMainWar* hud = battle_.hud;
    if (!hud) return;
    for (auto& portrait : hud->UIMainWarSkillButton)
        if (portrait && portrait->isVisible()) portrait->setCDStop(run);
    for (auto& button : hud->UIMainWarCombineSkillButton)
        if (button && button->isVisible()) button->setCDStop(run);
}

void UIMainLogic::restartOtherCooldowns(int pressed, float extra) {
    UIMainWar* hud = battle_.hud;
    if (!hud || extra <= 0) return;
    for (int i = 0; i < 10; ++i) {
        UICharacterClickWar* portrait = hud->UIMainWarSkillButton[static_cast<std::size_t>(i)];
        if (i != pressed && portrait && portrait->isVisible()) portrait->addCDTime(extra);
    }
}

void UIMainLogic::callBackKillButton(engine::Object* index) {
    UIMainWar* hud = battle_.hud;
    const auto* boxed = engine::unbox<int>(index);
    if (!hud || !boxed || *boxed < 0 || *boxed >= 10) return;
    const int i = *boxed;
    const world::MyPlayer* team = BattleTeams::ownTeam();
    world::BaseSprite* member = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i));
    const int skillId = member ? BattleTeams::activeSkillOf(*member) : 0;
    world::FightManager& fight = world::FightManager::getInstance();
    const world::SkillDef* skill = skillId ? fight.skill(skillId) : nullptr;
    if (!member || member->IsDeath() || !skill) return;
    if (!member->getCanSkill() && skill->type <= 2) return;
    // The skill's cost in HP or MP: a hero that cannot pay it does not cast, and a manual fight is told so.
    const world::Skill cast = world::Skill::create(skillId, skill);
    if (!cast.CanPlayForConsume(member, false)) {
        if (!battle_.autoFight) UIShowMsg(kCannotPayText) << UIShowMsg::UISHOWMSG_SHOW;
        return;
    }
    // An attack waits until the team fights; help reaches the own team at any time.
    const bool helps = skill->targetKind == 1 || skill->targetKind == 3;
    if (!team->getISFighting() && !helps) return;
    if (data()->getIsPVP()) {
        sendPvpSkill(*member, skillId, *team);
        return;
    }
    cast.CanPlayForConsume(member, true);
    fight.casterSkill(member->getID(), world::kMember, skillId, 1, false);
    // The hero calls out its skill when the settings show skill names.
    if (fight.getIsSkillName()) member->talk(cast.getNameExc());
    if (UICharacterClickWar* portrait = hud->UIMainWarSkillButton[static_cast<std::size_t>(i)]) portrait->reCDTime();
    // The team's shared cooldown holds the other heroes' skills a little.
    restartOtherCooldowns(i, team->getInitiativePRCDTime());
}

// Between players the server casts the skill; it learns where the team stands, in its own cells.
void UIMainLogic::sendPvpSkill(const world::BaseSprite& caster, int skillId, const world::BaseSprite& team) {
    Packets::CGPvpUseSkill use;
    use.followerId = caster.getID();
    use.skillId = skillId;
    const engine::Vec2 cell = world::GameMap::getInstance()->getMapToNetPoint(team.position);
    use.x = static_cast<int>(cell.x);
    use.y = static_cast<int>(cell.y);
    Packets::send(use);
}

void UIMainLogic::callBackKillButton2(engine::Object* index) {
    const auto* boxed = engine::unbox<int>(index);
    if (!battle_.hud || !boxed || *boxed < 0 || static_cast<std::size_t>(*boxed) >= battle_.combined.size()) return;
    const CombinedSkill& skill = battle_.combined[static_cast<std::size_t>(*boxed)];
    world::FightManager& fight = world::FightManager::getInstance();
    // The skill names the heroes it needs by their character; each must stand in the own team and may cast.
    std::vector<world::BaseSprite*> casters;
    const world::MyPlayer* team = BattleTeams::ownTeam();
    if (!team) return;
    for (int character : skill.followerIds) {
        world::BaseSprite* caster = nullptr;
        for (world::BaseSprite* member : BattleTeams::heroesOf(team)) {
            const FollowerData* hero = data()->getFollowerData(member->getID());
            if (hero && hero->getCharacterSetupId() == character) caster = member;
        }
        if (!caster || caster->IsDeath() || !caster->getCanSkill()) return;
        casters.push_back(caster);
    }
    if (casters.empty()) return;
    if (data()->getIsPVP()) {
        sendPvpSkill(*casters.front(), skill.skillId, *team);
    } else {
        fight.casterSkill(casters.front()->getID(), world::kMember, skill.skillId, 1, true);
    }
    auto& buttons = battle_.hud->UIMainWarCombineSkillButton;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        if (!buttons[k] || !buttons[k]->isVisible()) continue;
        if (k == static_cast<std::size_t>(*boxed)) {
            buttons[k]->reCDTime();
        } else {
            buttons[k]->addCDTime(1);
        }
    }
}

ON_CLICK(UIMainLogic, UIMainWarPauseButton) {
    Events::raise(Events::CE_SETTING_BATTLE_SHOW);
}

ON_CLICK(UIMainLogic, UIMainWarAutoButton) {
    setAutoFighting(!battle_.autoFight);
}

ON_CLICK(UIMainLogic, UIMainWarRequirementButton) {
    if (!battle_.hud) return;
    if (engine::Node* list = battle_.hud->UIMainWarRequirementLayerNode) list->setVisible(!list->isVisible());
}

ON_CLICK(UIMainLogic, UIMainWarEnemySpreadBtn) {
    if (!battle_.hud) return;
    engine::Node* row = battle_.hud->UIMainWarEnemySkillLayer;
    if (!row) return;
    row->setVisible(!row->isVisible());
    // The row opens filled, not a frame later.
    if (row->isVisible() && battle_.targetId > 0 && battle_.targetType > 0) {
        battle_.enemyRow.fill(-1);
        if (const world::BaseSprite* leader =
                world::FightManager::getInstance().getTageSprite(battle_.targetId, battle_.targetType))
            refreshEnemyRow(*leader);
    }
}

ON_CLICK(UIMainLogic, UIMainWarUIButton) {
    functionAttackSpread(false);
}
