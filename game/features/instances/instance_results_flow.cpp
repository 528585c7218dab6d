/*
 * Carries a battle from joining it to its result and on to the next one. joinInstance remembers
 * the instance and loads its scene; later an event brings the outcome and opens the defeat screen,
 * or the victory screen filled by fillVictory or showOrnamentVictory. Those two also store in
 * result_ what may follow, a chapter, a tower floor or a treasure room, with its stamina cost. The
 * next button, pressed by the player or by the tower's count, reads result_ back and sends the
 * matching request. hideUIInstanceVictory wipes that state, so requests have to go out before it
 * runs.
 */
#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/instance_records.h"
#include "game/features/instances/instance_logic.h"
#include "game/handlers/handler.h"
#include "game/protocol/chapter.h"
#include "game/protocol/kinds.h"
#include "game/protocol/net_io.h"
#include "game/scenes/loading_game_scene.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/tips.h"

using Icons::setText;
using Icons::show;

namespace {

// Matches the kind carried by InstanceResultShow; showUIInstanceResult ignores other values.
enum ResultKind { RESULT_LOST = 0, RESULT_WON = 1 };
constexpr std::string_view kCountdownTimer = "autoBabelNext";
// The interval between two steps of the count, so ten steps take about eleven seconds.
constexpr float kCountdownSeconds = 1.1f;
constexpr int kCountdownFrom = 10;
// The first two are count texts with a %d for the number left; autoBabelNext picks between them by
// scene.
enum : LanguageID { TEXT_NEXT_FLOOR_IN = 900612, TEXT_NEXT_BATTLE_IN = 911094, TEXT_ROOM_TOO_STRONG = 911072 };
const engine::Color kCountdownInk{255, 250, 224, 255};
constexpr int kNoNextChapter = 600001;  // the first chapter's victory goes back to the story, never on
constexpr int SOUND_VICTORY = 2001;
constexpr int SOUND_DEFEAT = 2002;
constexpr float kJoinWaitSeconds = 15;
// The first victories of the tutorial, each reported once with its statistics kind.
constexpr struct { int instanceId, guide, statKind; } kGuideVictories[] = {{500005, 205, 1}, {570060, 212, 8}};
constexpr int kGuideBackToTown = 218;

void playEffect(int sound) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(sound);
}
// Raises the event only outside the town, so leaving a victory screen that was opened in town just
// closes it. The defeat handlers raise CE_GO_HOME without this test.
void goHome() {
    if (DataManager::getInstance()->getSceneType() != SCENE_TOWN) Events::raise(Events::CE_GO_HOME);
}

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onJoined(Events::EventInfo& info) {
    const auto joined = Events::payloadOf<Events::InstanceJoined>(info);
    if (!joined) return Events::EVENT_EXE_DONE;
    joinInstance(joined->instanceId);
    return Events::EVENT_EXE_DONE;
}

void UIInstanceLogic::joinInstance(int instanceId) {
    // The result of this battle is the joined instance's, also after a Next from a result screen.
    bar_.instanceId = instanceId;
    // Its victory marks the heroes who rise in it: the values told before it (a login tells every hero's, a worn
    // treasure its wearer's) are no level-up of this battle, whatever road it was joined by.
    result_.levelUpHeroIds.clear();
    DBManager* database = DBManager::getInstance();
    // The id was stored above even when it is not valid, so bar_.instanceId always reflects the
    // last join asked for.
    if (!database || instanceId <= 0) return;
    T_INSTANCE instance;
    instance.id = instanceId;
    database->queryInstance(instance);
    std::vector<int> scenes;
    // Splits the comma-separated scene list. For "101,102" the first pass cuts at 3 and goes on
    // from 4; the second finds no comma, so min turns npos into the length 7 and the loop ends at
    // 8. Pieces that are empty or not a positive number are dropped.
    for (std::size_t at = 0; at < instance.scenes.size();) {
        const std::size_t comma = std::min(instance.scenes.find(',', at), instance.scenes.size());
        const int scene = std::atoi(instance.scenes.substr(at, comma - at).c_str());
        if (scene > 0) scenes.push_back(scene);
        at = comma + 1;
    }
    if (scenes.empty()) return;
    DataManager* data = DataManager::getInstance();
    // The whole list is kept for later, though only its first scene is loaded here.
    data->instanceScenes = scenes;
    T_SCENE scene;
    scene.id = scenes.front();
    database->queryScene(scene);
    // In PVP the player starts at the point given by rank instead of the scene's own birth point.
    const engine::Vec2 start =
        data->getIsPVP() ? data->getPVPMyRankPoint() : engine::Vec2(float(scene.birthX), float(scene.birthY));
    // The current instance and scene change only once a loading scene exists, and before it
    // replaces the running one. If it cannot be made, the player stays where he is with both
    // values untouched.
    if (engine::Scene* loading = scenes::LoadingGameScene::scene(scenes.front(), start)) {
        data->setCurrentInstanceID(instanceId);
        data->currentSceneId = scenes.front();
        engine::Director::instance().replaceScene(loading);
    }
}

void UIInstanceLogic::sendChapterJoin(int chapterId, int plot) {
    // offerNextChapter leaves both at 0 when there is no next chapter, so a press without an offer
    // sends nothing and shows no waiting tip.
    if (chapterId <= 0 || plot <= 0) return;
    Packets::CGChapterJoin request;
    request.chapterLine = static_cast<std::int16_t>(plot);
    request.chapterId = chapterId;
    Packets::send(request);
    result_.levelUpHeroIds.clear();
    UITipsWaiting::showUI(kJoinWaitSeconds);
}

Events::EVENT_EXE UIInstanceLogic::onResultShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::InstanceResultShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // Set before the screen opens, because both result screens read it to decide whether the
    // report button is shown.
    bar_.sweepResult = shown->sweep;
    showUIInstanceResult(shown->kind, shown->result.object);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onPlayerChanged(Events::EventInfo&) {
    // The server takes the floor's stamina when the battle ends and sends the new figure after the verdict, so the
    // count may have started on the figure from before this floor. Short of the next floor's cost, the screen turns
    // into the one a short purse gets at once: no count, the next button with its caption, offering stamina when
    // pressed.
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    // Acts only while a tower count is running: a negative countdown means none is, and a player
    // who can still pay lets it go on.
    if (!result_.victory || result_.countdown < 0 || result_.nextTowerInstanceId <= 0 || !player ||
        player->getNowSp() >= result_.nextSpCost)
        return Events::EVENT_EXE_DONE;
    engine::Scheduler::instance().unschedule(this, kCountdownTimer);
    result_.countdown = -1;
    show(result_.victory->countdown, false);
    setTitleForAllStates(result_.victory->nextBtn, result_.nextTitle);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onFollowerUpgrade(Events::EventInfo& info) {
    const auto upgrade = Events::payloadOf<Events::VictoryFollowerUpgrade>(info);
    if (!upgrade) return Events::EVENT_EXE_DONE;
    showInstanceVictoryFollowerUpGrade(upgrade->heroId);
    return Events::EVENT_EXE_DONE;
}

// A defeat needs no result data, while a victory without it opens nothing.
void UIInstanceLogic::showUIInstanceResult(int kind, InstanceResultData* result) {
    if (kind == RESULT_LOST) showUIInstanceLose();
    if (kind == RESULT_WON && result) showUIInstanceVictory(result);
}

// The common start of both victory paths. The cost is reset here, before an offer is worked out,
// so a victory with nothing next does not keep the price of an earlier one. Callers must stop on
// null, which means the screen did not open.
UIInstanceVictoryNew* UIInstanceLogic::openVictory() {
    openScreen(result_.victory, UIInstanceVictoryNew::kLayout);
    if (!result_.victory) return nullptr;
    result_.victory->centerToParentWindow();
    result_.nextSpCost = 0;
    show(result_.victory->countdown, false);
    return result_.victory;
}

// Called last, after the fill and the offers, so the screen accepts clicks only when result_
// already holds what its buttons read. The background music is stopped first so that the effect is
// heard alone.
void UIInstanceLogic::presentVictory() {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->stopBackgroundMusic();
    playEffect(SOUND_VICTORY);
    if (result_.victory) result_.victory->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::offerNothingNext(UIInstanceVictoryNew* screen) {
    show(screen->nextBtn, false);
    // With back at x 200 and next at 440, back moves to 320 and keeps its height. A second call on
    // the same buttons would move it again, to 380, so it belongs once in each opening.
    if (screen->backBtn && screen->nextBtn) {
        const engine::Vec2 at = screen->backBtn->position();
        screen->backBtn->setPosition((at.x + screen->nextBtn->position().x) * 0.5f, at.y);
    }
}

void UIInstanceLogic::showUIInstanceVictory(InstanceResultData* result) {
    if (!openVictory()) return;
    fillVictory(*result);
    presentVictory();
}

// Expects openVictory to have succeeded, since it uses result_.victory without a test. The offers
// near the end write result_, and the buttons and the count are then set from it.
void UIInstanceLogic::fillVictory(const InstanceResultData& result) {
    UIInstanceVictoryNew* screen = result_.victory;
    show(screen->arenaNode, false);
    show(screen->normalNode, true);
    show(screen->reportBtn, !bar_.sweepResult);
    show(screen->timeNode, result.getTime() > 0 && result.getMinTime() > 0);
    setText(screen->nowTime, clockText(result.getTime()));
    setText(screen->bestTime, clockText(result.getMinTime()));
    for (int i = 0; i < 3; ++i) show(screen->stars[i], result.getStar() > i);

    // The ids and counts are parallel lists; taking the shortest keeps both indexes in range when
    // their lengths differ. Five ids with four counts show four icons.
    const std::size_t rewards = std::min<std::size_t>(
        {result.rewardIds.size(), result.rewardCounts.size(), std::size_t(UIInstanceVictoryNew::kIcons)});
    for (std::size_t i = 0; i < screen->icons.size(); ++i) {
        UIItemClick* icon = screen->icons[i];
        if (!icon) continue;
        icon->setVisible(i < rewards);
        if (i < rewards) {
            // The boxed goods id travels with the icon, and callBackGoodItem receives it when the
            // icon is tapped.
            icon->initView(result.rewardIds[i], result.rewardCounts[i], this, &UIInstanceLogic::callBackGoodItem,
                           engine::box(result.rewardIds[i]));
        }
    }
    placeRewardIcons(screen->icons, rewards);

    int gold = result.getGold(), exp = result.getExp();
    // Here the result's own gold and experience do not count, so the figures are read from the
    // tables: the instance row names a reward row, and that one holds the silver and experience.
    // If either is not found, the fields of the fresh reward row are shown.
    if (!result.getIsUse()) {
        // The reward of the instance won; the result's own id when it has one, else the joined instance's.
        DBManager* database = DBManager::getInstance();
        T_INSTANCE instance;
        instance.id = result.getInstanceId() >= 1 ? result.getInstanceId() : bar_.instanceId;
        T_GAMEREWARD reward;
        if (database && instance.id > 0) {
            database->queryInstance(instance);
            reward.rewardId = instance.rewardId;
            if (reward.rewardId > 0) database->queryGameReward(reward);
        }
        gold = reward.silver;
        exp = reward.exp;
    }
    setText(screen->gold, fmt::format("{}", gold));
    setText(screen->exp, fmt::format("{}", exp));
    placeTeamAvatars(screen->avatars, true, true);
    // Cleared only after the line-up is placed, so that the marks of this battle do not carry over
    // into the next.
    result_.levelUpHeroIds.clear();

    const int current = DataManager::getInstance()->getInstanceId();
    for (const auto& guide : kGuideVictories) {
        if (current == guide.instanceId) Handlers::reportGuideStep(guide.guide, guide.statKind);
    }

    // Both must run, as each resets its own part of result_ before testing the scene. One needs a
    // chapter scene and the other a tower, so at most one makes an offer and sets nextSpCost.
    offerNextChapter(result);
    offerNextFloor(result);
    const bool next = result_.nextChapterId > 0 || result_.nextTowerInstanceId > 0;
    show(screen->nextBtn, next);
    show(screen->backBtn, result.getIsChapterOk());
    if (!next) offerNothingNext(screen);
    // On the tower the next floor starts by itself after a count of ten, when the stamina for it is there.
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    if (result_.nextTowerInstanceId > 0 && player && player->getNowSp() >= result_.nextSpCost) {
        // Kept so that onPlayerChanged can restore the caption if the stamina turns out too low;
        // the empty title leaves room for the number.
        result_.nextTitle = screen->nextBtn ? screen->nextBtn->titleForState(engine::ControlState::Normal) : "";
        setTitleForAllStates(screen->nextBtn, "");
        result_.countdown = kCountdownFrom;
        show(screen->countdown, true);
        // The count stands on the button it will press.
        if (screen->countdown && screen->nextBtn && screen->countdown->parent() == screen->nextBtn->parent()) {
            // Position minus anchor offset gives the button's corner, and half the size leads to
            // its middle. A button 160 wide at x 300 with a centred anchor gives 300 - 80 + 80 =
            // 300; anchored at its left edge it gives 380.
            const engine::Vec2 middle =
                screen->nextBtn->position() - screen->nextBtn->anchorPointInPoints() +
                engine::Vec2(screen->nextBtn->contentSize().width / 2, screen->nextBtn->contentSize().height / 2);
            screen->countdown->setAnchorPoint({0.5f, 0.5f});
            screen->countdown->setPosition(middle);
            screen->countdown->setColor(kCountdownInk);
        }
        setText(screen->countdown, Language::GetText(TEXT_NEXT_FLOOR_IN, "%d", result_.countdown));
        // The timer calls back into this object under a fixed name. The same name stops it in
        // autoBabelNext, onPlayerChanged and hideUIInstanceVictory.
        engine::Scheduler::instance().schedule(this, kCountdownTimer, kCountdownSeconds,
                                               [this](float) { autoBabelNext(); });
    }
}

void UIInstanceLogic::offerNextFloor(const InstanceResultData& result) {
    // Reset before the tests, so an early return means there is no next floor.
    result_.nextTowerInstanceId = 0;
    DataManager* data = DataManager::getInstance();
    DBManager* database = DBManager::getInstance();
    if (!database || data->getSceneType() != SCENE_TOWER || !result.getIsChapterOk()) return;
    T_TOWER won;
    // The result's own instance comes first; without one, the instance the player is in stands for
    // it.
    won.instanceId = result.getInstanceId() > 0 ? result.getInstanceId() : data->getInstanceId();
    database->queryTowerForInstanceId(won);
    // The floor the row names as its next.
    if (won.level <= 0 || won.nextLevel <= 0) return;
    T_TOWER next;
    // The level is looked up together with the type of the floor just won, so the search stays
    // within the same kind of tower.
    next.level = won.nextLevel;
    next.type = won.type;
    database->queryTowerForLevel(next);
    if (next.instanceId <= 0) return;
    T_INSTANCE instance;
    instance.id = next.instanceId;
    database->queryInstance(instance);
    // Written only once the next floor is known to have an instance, so cost and floor are set
    // together.
    result_.nextSpCost = instance.spCost;
    result_.nextTowerInstanceId = next.instanceId;
}

void UIInstanceLogic::autoBabelNext() {
    // A paused tick changes neither the number nor the timer, so the count goes on from the same
    // figure when the pause ends. A negative count means it was stopped.
    if (result_.countdown < 0 || result_.countdownPaused) return;
    --result_.countdown;
    if (result_.victory) {
        const bool tower = DataManager::getInstance()->getSceneType() == SCENE_TOWER;
        // Once the tower's scene is left, the count names no floor.
        const LanguageID text = tower ? TEXT_NEXT_FLOOR_IN : TEXT_NEXT_BATTLE_IN;
        setText(result_.victory->countdown, Language::GetText(text, "%d", result_.countdown));
    }
    // The first tick shows 9 and the tenth shows 0, which presses the button. A screen that has
    // gone ends the timer without a press.
    if (!result_.victory || result_.countdown < 1) {
        // Stopped before the press, so that no further tick follows when the handler returns
        // early, for want of stamina for instance, and leaves the screen open.
        engine::Scheduler::instance().unschedule(this, kCountdownTimer);
        // The same handler as a real press, with its stamina check; it does not use the sender or
        // the event, so empty ones will do.
        if (result_.victory && result_.countdown < 1) onClickButtonCallBack_UIInstanceVictoryNewNextBtn(nullptr, {});
    }
}

// After a first clear the server has sent the new progress before the verdict, so the open chapter is already
// the next one; a chapter that is still the open one has nothing after it yet.
void UIInstanceLogic::offerNextChapter(const InstanceResultData& result) {
    // Reset before the tests, so that each early return below leaves no offer.
    result_.nextChapterId = 0;
    result_.nextPlot = 0;
    DataManager* data = DataManager::getInstance();
    DBManager* database = DBManager::getInstance();
    if (!database || data->getSceneType() != SCENE_CHAPTER || !result.getIsChapterOk()) return;
    T_CHAPTER won;
    won.instanceId = data->getInstanceId();
    database->queryChapter_(won);
    const ChapterData* progress = data->getChapterData();
    if (won.id == 0 || won.id == kNoNextChapter || (progress && won.id == progress->getOpenChapterId())) return;
    // Only the first linked chapter is followed: "12,15" gives 12, and a list without a comma is
    // taken whole. An empty list converts to 0 and ends here.
    const int next = std::atoi(won.linkedChapters.substr(0, won.linkedChapters.find(',')).c_str());
    if (next < 1) return;
    T_CHAPTER chapter;
    chapter.id = next;
    database->queryChapter(chapter);
    // The join request needs the plot as well as the chapter. The chapter names its section and
    // the section its plot; without a plot there is no offer.
    T_SECTION section;
    section.sectionId = chapter.sectionId;
    database->querySection(section);
    T_INSTANCE instance;
    instance.id = chapter.instanceId;
    if (instance.id > 0) database->queryInstance(instance);
    if (section.plotId <= 0) return;
    // Cost, chapter and plot are set together and only here, after the last test.
    result_.nextSpCost = instance.spCost;
    result_.nextChapterId = next;
    result_.nextPlot = section.plotId;
}

Events::EVENT_EXE UIInstanceLogic::onOrnamentVictory(Events::EventInfo& info) {
    const auto v = Events::payloadOf<Events::OrnamentVictoryShow>(info);
    if (!v) return Events::EVENT_EXE_DONE;
    // Lists absent from the event become empty ones, so the screen still opens and simply shows
    // fewer icons.
    showOrnamentVictory(v->stars, v->exp, v->gold, v->treasures ? *v->treasures.object : RefList<OrnamentItemData>{},
                        v->goodsIds ? *v->goodsIds.object : std::vector<int>{},
                        v->goodsCounts ? *v->goodsCounts.object : std::vector<int>{}, v->time, v->bestTime,
                        v->completes == 1);
    return Events::EVENT_EXE_DONE;
}

void UIInstanceLogic::showOrnamentVictory(int stars, int exp, int gold, const RefList<OrnamentItemData>& items,
                                          const std::vector<int>& goodsIds, const std::vector<int>& goodsCounts,
                                          int time, int bestTime, bool completes) {
    UIInstanceVictoryNew* screen = openVictory();
    if (!screen) return;
    // Kept because the icons carry only an index into this list, which callBackOrnamentItem looks
    // up on a tap.
    result_.ornamentItems = items;
    show(screen->arenaNode, false);
    show(screen->normalNode, true);
    show(screen->reportBtn, true);
    for (int i = 0; i < 3; ++i) show(screen->stars[i], stars > i);
    setText(screen->gold, fmt::format("{}", gold));
    setText(screen->exp, fmt::format("{}", exp));
    show(screen->timeNode, time > 0 && bestTime > 0);
    setText(screen->nowTime, clockText(time));
    setText(screen->bestTime, clockText(bestTime));

    // Treasures first, then goods, ten at most.
    std::size_t shown = 0;
    for (std::size_t i = 0; i < items.size() && shown < screen->icons.size(); ++i) {
        UIItemClick* icon = screen->icons[shown];
        if (!icon || !items[i]) continue;
        // The index boxed is the one in the list, not the slot. When the second of three treasures
        // is missing, the third stands in slot 1 but carries 2, and so still finds its own entry.
        icon->initViewOrnament(items[i]->getOrnamentRealId(), 1, items[i]->getQuality(), this,
                               &UIInstanceLogic::callBackOrnamentItem, engine::box(int(i)));
        icon->showAnimation(items[i]->hasEdge());
        icon->setVisible(true);
        ++shown;
    }
    // Goods go on from the first slot the treasures left free. After three treasures, at most
    // seven goods fit.
    for (std::size_t i = 0; i < goodsIds.size() && i < goodsCounts.size() && shown < screen->icons.size(); ++i) {
        UIItemClick* icon = screen->icons[shown];
        if (!icon) continue;
        icon->initView(goodsIds[i], goodsCounts[i], this, &UIInstanceLogic::callBackGoodItem, engine::box(goodsIds[i]));
        icon->setVisible(true);
        ++shown;
    }
    // Hides the slots left over, then passes on the number really used, so the row is laid out for
    // the icons that are visible.
    for (std::size_t i = shown; i < screen->icons.size(); ++i) show(screen->icons[i], false);
    placeRewardIcons(screen->icons, shown);
    placeTeamAvatars(screen->avatars, true, false);

    // The room this one names as its next, once this one is cleared and the player's vault has come far enough.
    result_.nextOrnamentType = result_.nextOrnamentLevel = 0;
    DataManager* data = DataManager::getInstance();
    DBManager* database = DBManager::getInstance();
    if (database && completes && data->getSceneType() == SCENE_TREASURE) {
        const T_ORNAMENTINSTANCE* room = database->queryOrnamentInstanceforInstanceId(data->getInstanceId());
        // A room whose next type is not positive ends the chain, and next stays null through the
        // tests below.
        const T_ORNAMENTINSTANCE* next =
            room && room->nextType > 0 ? database->queryOrnamentInstance(room->nextType, room->nextLevel) : nullptr;
        const OrnamentData* vault = data->getOrnamentData();
        // Progress is the number of star entries in the player's vault, and counts only when that
        // vault is of the next room's type; otherwise it is 0. With a typeValue of 5, four entries
        // give no offer and five do.
        const int progress =
            vault && next && vault->getOrnamentType() == next->type ? int(vault->instanceStars.size()) : 0;
        if (next && progress >= next->typeValue) {
            T_INSTANCE instance;
            instance.id = next->instanceId;
            database->queryInstance(instance);
            result_.nextSpCost = instance.spValue;
            result_.nextOrnamentType = next->type;
            result_.nextOrnamentLevel = next->index;
        }
    }
    const bool next = result_.nextOrnamentType > 0;
    show(screen->nextBtn, next);
    show(screen->backBtn, true);
    if (!next) offerNothingNext(screen);
    presentVictory();
}

void UIInstanceLogic::callBackOrnamentItem(engine::Object* icon) {
    auto* item = dynamic_cast<BaseAction*>(icon);
    // The index is read from the user object when the argument is a BaseAction, otherwise from the
    // argument itself, so the callback works with either form.
    const int* index = item ? engine::unbox<int>(item->userObject()) : engine::unbox<int>(icon);
    // hideUIInstanceVictory empties the list, so an index boxed earlier may no longer have an
    // entry.
    if (!index || *index < 0 || std::size_t(*index) >= result_.ornamentItems.size()) return;
    Events::raise(Events::TreasureClickShow{.treasure = result_.ornamentItems[std::size_t(*index)].get()});
}

// Ends both kinds of victory: stops the count, drops the stored treasures and forgets what was
// offered. Whoever still needs the next chapter, floor or room must use it before calling this.
void UIInstanceLogic::hideUIInstanceVictory() {
    result_.nextOrnamentType = result_.nextOrnamentLevel = 0;
    result_.ornamentItems.clear();
    engine::Scheduler::instance().unschedule(this, kCountdownTimer);
    result_.countdown = -1;
    result_.nextTowerInstanceId = 0;
    result_.nextChapterId = 0;
    result_.nextPlot = 0;
    closeScreen(result_.victory);
}

// Opens the screen, places the line-up and plays the sound, but leaves the choice of visible parts
// and the enabling of clicks to the caller. Null means the screen did not open and nothing was
// played.
UIInstanceLoseNew* UIInstanceLogic::openLose() {
    openScreen(result_.lose, UIInstanceLoseNew::kLayout);
    if (!result_.lose) return nullptr;
    result_.lose->centerToParentWindow();
    placeTeamAvatars(result_.lose->avatars, false, false);
    playEffect(SOUND_DEFEAT);
    return result_.lose;
}

void UIInstanceLogic::showUIInstanceLose() {
    UIInstanceLoseNew* screen = openLose();
    if (!screen) return;
    show(screen->arenaNode, false);
    show(screen->btnNode, true);
    show(screen->reportBtn, !bar_.sweepResult);
    DataManager::getInstance()->setAutomaticOpenTask(false);
    screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstanceLose() {
    closeScreen(result_.lose);
}

ON_CLICK(UIInstanceLogic, UIInstanceVictoryNewBtn) {
    // Closing comes first, so the tower's count is stopped before the way home begins and cannot
    // press the next button meanwhile.
    hideUIInstanceVictory();
    goHome();
}

ON_CLICK(UIInstanceLogic, UIInstanceVictoryNewBackBtn) {
    hideUIInstanceVictory();
    goHome();
    // Raised only while this guide step is not yet recorded, on top of the ordinary way home.
    if (!DataManager::getInstance()->getGuideState(kGuideBackToTown)) {
        Events::raise(Events::GuideStateSend{.guide = kGuideBackToTown});
        // The event takes the address of this string, so it has to live until raise returns.
        const std::string step = "BackMainScene";
        Events::raise(Events::StatStep{.step = {&step}});
    }
}

// The stamina asked is the chapter's full cost, before any discount. A treasure room not yet cleared that is stronger
// than the team is entered only once the player confirms.
ON_CLICK(UIInstanceLogic, UIInstanceVictoryNewNextBtn) {
    DataManager* data = DataManager::getInstance();
    const PlayerData* player = data->getPlayerData(true);
    // Missing player data counts as too little stamina. The screen and the offer stay as they are,
    // so the player can press again after getting more.
    if (!player || player->getNowSp() < result_.nextSpCost) {
        Events::raise(Events::CE_ENERGY_RECHARGE_DATA_REQUEST);
        return;
    }
    DBManager* database = DBManager::getInstance();
    const OrnamentData* vault = data->getOrnamentData();
    if (data->getSceneType() == SCENE_TREASURE && database && result_.nextOrnamentType > 0) {
        // Levels count from 1 and the star list from 0: room 3 looks at entry 2. The max keeps a
        // level of 0 from wrapping round to a huge index.
        const std::size_t room = std::size_t(std::max(result_.nextOrnamentLevel, 1) - 1);
        // Cleared means the player's vault is of this type, reaches as far as this room and holds
        // at least one star for it; then no question is asked.
        const bool cleared = vault && vault->getOrnamentType() == result_.nextOrnamentType &&
                             room < vault->instanceStars.size() && vault->instanceStars[room] > 0;
        const T_ORNAMENTINSTANCE* next =
            database->queryOrnamentInstance(result_.nextOrnamentType, result_.nextOrnamentLevel);
        const RankData* team = data->getRankData(-1);
        // Without team data the strength counts as 0, so a recommended power above zero brings up
        // the question.
        if (!cleared && next &&
            (team ? team->getZhanDouLi() : 0) < database->queryInstanceRecommendPower(next->instanceId)) {
            // Returning here keeps result_ untouched while the question is open, as its answer
            // arrives through victoryNextInstanceOk.
            UITips2::createAndShow(Language::GetText(TEXT_ROOM_TOO_STRONG), this,
                                   &UIInstanceLogic::victoryNextInstanceOk);
            return;
        }
    }
    victoryNextInstance(false);
}

// Sends the request that fits the current scene type; in other scenes it sends nothing and only
// closes. keepScreen leaves the victory screen and its offer in place.
void UIInstanceLogic::victoryNextInstance(bool keepScreen) {
    // A negative count makes autoBabelNext return at once, so a late tick cannot send the request
    // a second time even when the screen is kept.
    result_.countdown = -1;
    const int scene = DataManager::getInstance()->getSceneType();
    if (scene == SCENE_CHAPTER) sendChapterJoin(result_.nextChapterId, result_.nextPlot);
    if (scene == SCENE_TOWER) sendBabelBattle(result_.nextTowerInstanceId);
    if (scene == SCENE_TREASURE && result_.nextOrnamentType > 0 && result_.nextOrnamentLevel > 0) {
        // The entry event carries the room's position first, then its vault.
        Events::raise(
            Events::OrnamentIntoRequest{.position = result_.nextOrnamentLevel, .type = result_.nextOrnamentType});
    }
    // Must come after the requests, because hiding sets the ids they read back to 0.
    if (!keepScreen) hideUIInstanceVictory();
}

ON_CLICK(UIInstanceLogic, UIInstanceVictoryNewReportBtn) {
    showUIInstanceReport();
}

ON_CLICK(UIInstanceLogic, UIInstanceLoseNewBtn) {
    // While the buttons are hidden, the first press only swaps the arena part for them; the next
    // press leaves the screen.
    if (result_.lose && result_.lose->btnNode && !result_.lose->btnNode->isVisible()) {
        show(result_.lose->btnNode, true);
        show(result_.lose->arenaNode, false);
        return;
    }
    hideUIInstanceLose();
    Events::raise(Events::CE_GO_HOME);
}

// Shared by the four tip buttons, which differ only in the event they pass. The action is stored
// before CE_GO_HOME is raised, so it is already waiting when the way home begins.
void UIInstanceLogic::goHomeFromLose(Events::CallbackEventID tip) {
    DataManager::getInstance()->addUIOpenAction(tip);
    hideUIInstanceLose();
    Events::raise(Events::CE_GO_HOME);
}

ON_CLICK(UIInstanceLogic, UIInstanceLoseTips1Btn) {
    goHomeFromLose(Events::CE_LOSE_TIP_MEMBER);
}
ON_CLICK(UIInstanceLogic, UIInstanceLoseTips2Btn) {
    goHomeFromLose(Events::CE_LOSE_TIP_SKILL);
}
ON_CLICK(UIInstanceLogic, UIInstanceLoseTips3Btn) {
    goHomeFromLose(Events::CE_LOSE_TIP_EQUIPMENT);
}
ON_CLICK(UIInstanceLogic, UIInstanceLoseTips4Btn) {
    goHomeFromLose(Events::CE_MEMBER_GROUP_SHOW);
}

// A result's slot fires with its user object, the goods id, not with itself.
void UIInstanceLogic::callBackGoodItem(engine::Object* icon) {
    lookGoods(icon);
}
