/*
 * Shows how an idle chapter run ended, offers or automatically starts a next run, and fills the
 * report that compares both sides. The show event hands over a result pointer, kept in
 * idle_.result until the result screen is hidden; the report reads it from there and stays
 * unfilled without it. After a win with a next chapter and enough stamina, a scheduler timer
 * counts down and then calls the next button's own handler. Opening the report from a victory
 * pauses that count through result_.countdownPaused, and hiding the report lets it go on.
 */
#include "game/features/instances/idle_result.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/protocol/chapter.h"
#include "game/protocol/net_io.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/tips.h"

namespace {

enum : LanguageID { TEXT_NEXT_RUN_IN = 911094 };
constexpr std::string_view kIdleTimer = "autoBabelNextGuaJi";
// Seconds per step, not for the whole count: ten steps of 1.1 seconds make about 11 seconds before
// the next run starts.
constexpr float kCountdownSeconds = 1.1f;
constexpr int kCountdownFrom = 10;
constexpr int kNoNextChapter = 600001;
constexpr int SOUND_CLOSE = 1005;

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void playClose() {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
}
// Reads positive ids from a separated list. A missing separator makes find return npos, which min
// cuts to the list's size, so the last piece is read and the loop ends. Empty, zero and
// non-numeric pieces are dropped: "12,,7" gives 12 and 7, so later entries move up and an index no
// longer matches the place in the text.
std::vector<int> idsOf(const std::string& list, char separator) {
    std::vector<int> ids;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find(separator, at), list.size());
        if (const int id = std::atoi(list.substr(at, end - at).c_str()); id > 0) ids.push_back(id);
        at = end + 1;
    }
    return ids;
}
// Without a database or with an id of 0 or less no query runs, and the cost is the one a fresh
// T_INSTANCE holds.
int instanceCost(int instanceId) {
    T_INSTANCE instance;
    instance.id = instanceId;
    if (DBManager* database = DBManager::getInstance(); database && instanceId > 0) database->queryInstance(instance);
    return instance.spCost;
}
// Missing player data counts as 0 stamina, so a run with a positive cost is then refused.
int nowSp() {
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    return player ? player->getNowSp() : 0;
}

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onIdleResultShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::GuajiResultShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    showUIInstanceResultGuaJi(shown->kind, shown->result);
    return Events::EVENT_EXE_DONE;
}

// Kind 1 is a win and every other value a loss, so exactly one of the two nodes is visible. Clicks
// are turned on last, after the content is filled.
void UIInstanceLogic::showUIInstanceResultGuaJi(int kind, InstanceResultData_GuaJi* result) {
    if (!openScreen(idle_.screen)) return;
    idle_.screen->centerToParentWindow();
    show(idle_.screen->victoryNode, kind == 1);
    show(idle_.screen->loseNode, kind != 1);
    initUIInstanceResultGuaJi(kind == 1, result);
    idle_.screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::initUIInstanceResultGuaJi(bool won, InstanceResultData_GuaJi* result) {
    UIInstanceResult* screen = idle_.screen;
    if (!screen) return;
    // Stored before the early return below, because the report of a lost run needs the result too.
    idle_.result = result;
    if (!won || !result) return;
    DBManager* database = DBManager::getInstance();
    T_INSTANCE instance;
    instance.id = bar_.instanceId;
    T_GAMEREWARD reward;
    // An unknown instance or a reward id of 0 leaves the fresh reward row as it is, and the labels
    // below print its values.
    if (database && instance.id > 0) {
        database->queryInstance(instance);
        reward.rewardId = instance.rewardId;
        if (reward.rewardId > 0) database->queryGameReward(reward);
    }
    setText(screen->gold, fmt::format("{}", reward.silver));
    setText(screen->exp, fmt::format("{}", reward.exp));

    // The ids and counts are parallel lists, so the shorter one sets the limit, as do the five
    // icons. With 7 ids and 6 counts 5 icons are shown; with 3 ids and 2 counts only 2, and no
    // index runs past either list.
    const std::size_t count =
        std::min({result->rewardIds.size(), result->rewardCounts.size(), std::size_t(UIInstanceResult::kIcons)});
    for (std::size_t i = 0; i < screen->icons.size(); ++i) {
        UIItemClick* icon = screen->icons[i];
        if (!icon) continue;
        icon->setVisible(i < count);
        if (i >= count) continue;
        // The goods id is boxed as the callback's argument, so a click can tell which item it was
        // without searching the icons.
        icon->initView(result->rewardIds[i], result->rewardCounts[i], this, &UIInstanceLogic::callBackGoodItem,
                       engine::box(result->rewardIds[i]));
    }
    placeRewardIcons(screen->icons, count);

    // The chapter after this one, unless this is the first or the last one opened.
    idle_.nextChapterId = 0;
    T_CHAPTER chapter;
    // This lookup goes from instance to chapter: instanceId is filled in and the id is read back.
    // An id still at 0 means no chapter was found, and no next one is offered.
    chapter.instanceId = bar_.instanceId;
    if (database) database->queryChapter_(chapter);
    const ChapterData* progress = DataManager::getInstance()->getChapterData();
    if (chapter.id > 0 && chapter.id != kNoNextChapter && !(progress && chapter.id == progress->getOpenChapterId())) {
        // Of several linked chapters only the first positive id is followed: "600012,600013" leads
        // to 600012.
        const std::vector<int> next = idsOf(chapter.linkedChapters, ',');
        if (!next.empty()) {
            T_CHAPTER following;
            following.id = next.front();
            if (database) database->queryChapter(following);
            idle_.nextChapterId = following.id;
            // Kept for the countdown test below, which reads it only when a next chapter was
            // found.
            result_.nextSpCost = instanceCost(following.instanceId);
        }
    }
    show(screen->victoryNextBtn, idle_.nextChapterId > 0);
    // With the next button hidden, the report button moves to the middle between the two: from x
    // 100 with the next button at 300 it goes to 200. The hidden button still has its position, so
    // it can be used here.
    if (idle_.nextChapterId <= 0 && screen->victoryReportBtn && screen->victoryNextBtn) {
        const engine::Vec2 at = screen->victoryReportBtn->position();
        screen->victoryReportBtn->setPosition((at.x + screen->victoryNextBtn->position().x) * 0.5f, at.y);
    }
    // Stamina equal to the cost is enough. With less, the next button stays visible with its title
    // and waits for a press, and no timer is started.
    const bool counting = idle_.nextChapterId > 0 && nowSp() >= result_.nextSpCost;
    show(screen->time, counting);
    if (!counting) return;
    // The title is cleared while the count is shown in the time label; the return above leaves it
    // in place when nothing counts.
    setTitleForAllStates(screen->victoryNextBtn, "");
    result_.countdown = kCountdownFrom;
    setText(screen->time, Language::GetText(TEXT_NEXT_RUN_IN, "%d", result_.countdown));
    // The timer is known by this object and its key together, so stopping it takes the same pair.
    engine::Scheduler::instance().schedule(this, kIdleTimer, kCountdownSeconds,
                                           [this](float) { autoBabelNextGuaJi(); });
}

void UIInstanceLogic::autoBabelNextGuaJi() {
    // The timer keeps firing while the report is open but changes nothing, so the count goes on
    // from the same number afterwards.
    if (result_.countdownPaused) return;
    --result_.countdown;
    if (idle_.screen) setText(idle_.screen->time, Language::GetText(TEXT_NEXT_RUN_IN, "%d", result_.countdown));
    // The count runs from 10 down to 0, and the step that reaches 0 stops the timer and starts the
    // next run. If the screen has gone, the timer stops without starting anything.
    if (!idle_.screen || result_.countdown < 1) {
        engine::Scheduler::instance().unschedule(this, kIdleTimer);
        // The handler uses neither of its arguments, so a null sender and an empty event serve for
        // a press.
        if (idle_.screen && result_.countdown < 1) onClickButtonCallBack_UIInstanceResultVictoryNextBtn(nullptr, {});
    }
}

// The timer is stopped first so that it can't start a run for a closed result. The pointer is
// dropped here too, after which initUIInstanceResultReport returns without reading it.
void UIInstanceLogic::hideUIInstanceResult() {
    engine::Scheduler::instance().unschedule(this, kIdleTimer);
    idle_.result = nullptr;
    closeScreen(idle_.screen);
}

void UIInstanceLogic::showUIInstanceResultReport() {
    if (!openScreen(idle_.report)) return;
    idle_.report->centerToParentWindow();
    initUIInstanceResultReport();
    idle_.report->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstanceResultReport() {
    // Cleared here and not in the button handler, so that whatever hides the report through this
    // method also resumes the countdown.
    result_.countdownPaused = false;
    closeScreen(idle_.report);
}

void UIInstanceLogic::initUIInstanceResultReport() {
    UIInstanceResultReport* report = idle_.report;
    const InstanceResultData_GuaJi* result = idle_.result;
    if (!report || !result) return;
    setText(report->myPower, fmt::format("{}", result->getPlayerFightPowerValue()));
    setText(report->myHurt, fmt::format("{}", result->getPlayerHarmValue()));
    setText(report->enemyPower, fmt::format("{}", result->getMonsterFightPowerValue()));
    setText(report->enemyHurt, fmt::format("{}", result->getMonsterHarmValue()));
    // Only the first ten ids are searched, as many as a side has slots; an eleventh is ignored.
    // The min keeps the end iterator inside a shorter list, and an empty list gives false.
    const auto fallen = [](const std::vector<int>& ids, int id) {
        const auto end = ids.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(ids.size()), 10);
        return std::find(ids.begin(), end, id) != end;
    };
    const bool won = result->getIsWin();

    // The heroes are read from the data manager when the report is filled, while the fallen ids
    // come from the result; the two are matched by character setup id.
    const RankData* team = DataManager::getInstance()->getRankData(-1);
    for (std::size_t i = 0; i < report->mine.size(); ++i) {
        UICharacterClickSliderInstance* slot = report->mine[i];
        if (!slot) continue;
        // A missing team, an index past its end and an empty place all give null, which hides the
        // slot but keeps the others where they are.
        const FollowerData* hero = team && i < team->Followers.size() ? team->Followers[i].get() : nullptr;
        slot->setVisible(hero != nullptr);
        if (!hero) continue;
        // A lost run marks the whole own side as fallen without a lookup; a won one marks just the
        // heroes listed in third. The enemies below mirror this with fourth.
        slot->initView(hero->getCharacterSetupId(), hero->getGrade(), hero->getStarLevel(), hero->getOccupation(),
                       !won || fallen(result->third, hero->getCharacterSetupId()));
    }

    DBManager* database = DBManager::getInstance();
    std::vector<int> monsters;
    // The result names only the chapter, so the enemies are found step by step: chapter, instance,
    // scene, monster team, members. A step that finds nothing leaves the list empty, and the enemy
    // slots are hidden.
    if (database) {
        T_CHAPTER chapter;
        chapter.id = result->getChapterId();
        database->queryChapter(chapter);
        T_INSTANCE instance;
        instance.id = chapter.instanceId;
        if (instance.id > 0) database->queryInstance(instance);
        // The enemies are the first team of the instance's first scene.
        const int scene = std::atoi(instance.scenes.c_str());
        // atoi stops at the first character that isn't a digit, so "31,32" gives scene 31, and a
        // text without a leading number gives 0 and skips the query.
        const std::vector<int> teams = scene > 0 ? database->querySceneMonsterForTeamId(scene) : std::vector<int>{};
        if (!teams.empty()) {
            T_MONSTER_TEAM found;
            found.id = teams.front();
            database->queryMonsterTeam(found);
            // Zeros in the member list are dropped, so "5,0,7" fills the first two slots and
            // leaves no gap.
            monsters = idsOf(found.members, ',');
        }
    }
    for (std::size_t i = 0; i < report->enemies.size(); ++i) {
        UICharacterClickSliderInstance* slot = report->enemies[i];
        if (!slot) continue;
        slot->setVisible(i < monsters.size());
        if (i >= monsters.size() || !database) continue;
        T_MONSTER_MODEL model;
        model.id = monsters[i];
        database->queryMonster(model);
        slot->initViewMonster(model.id, model.grade, model.starLevel, model.occupation,
                              won || fallen(result->fourth, model.id));
    }
}

// An idle run of a normal chapter: the server decides it, and its result comes back as event 152.
void UIInstanceLogic::sendIdleChapterJoin(int chapterId) {
    if (chapterId <= 0) return;
    // Only the normal difficulty has the idle request; the others go through the ordinary join
    // with the bar's mode, or 301 when none is set.
    if (bar_.difficulty != kNormal) return sendChapterJoin(chapterId, bar_.mode > 0 ? bar_.mode : 301);
    Packets::CGChapterGuaJi request;
    request.chapterId = chapterId;
    Packets::send(request);
    UITipsWaiting::showUI(15);
}

ON_CLICK(UIInstanceLogic, UIInstanceResultCloseBtn) {
    playClose();
    hideUIInstanceResult();
}

// Reached by a press and by the countdown at 0. With too little stamina it asks for recharge data
// and sends no join.
ON_CLICK(UIInstanceLogic, UIInstanceResultVictoryNextBtn) {
    DBManager* database = DBManager::getInstance();
    T_CHAPTER chapter;
    chapter.instanceId = bar_.instanceId;
    if (database) database->queryChapter_(chapter);
    if (chapter.id > 0) {
        if (nowSp() < instanceCost(bar_.instanceId)) {
            Events::raise(Events::CE_ENERGY_RECHARGE_DATA_REQUEST);
        } else {
            result_.nextChapterId = chapter.id;
            sendIdleChapterJoin(chapter.id);
        }
    }
    // Runs whichever branch was taken, also when no chapter was found, and stops the timer if the
    // press came before the count ended.
    hideUIInstanceResult();
}

ON_CLICK(UIInstanceLogic, UIInstanceResultLoseNextBtn) {
    if (nowSp() < instanceCost(bar_.instanceId)) {
        Events::raise(Events::CE_ENERGY_RECHARGE_DATA_REQUEST);
        // Returning here leaves the loss result open, so the player can press again after
        // recharging.
        return;
    }
    sendChapterJoin();
}

// Closes the result and the bar, then goes home with one follow-up action. The action is stored
// before the home event is raised, so that it is already there when that event is handled.
void UIInstanceLogic::idleTip(Events::CallbackEventID tip) {
    hideUIInstanceResult();
    hideUIInstanceBar();
    Events::raise(Events::CE_CHAPTER_HIDE);
    DataManager::getInstance()->addUIOpenAction(tip);
    Events::raise(Events::CE_GO_HOME);
}

ON_CLICK(UIInstanceLogic, UIInstanceResultLoseTips1Btn) {
    idleTip(Events::CE_LOSE_TIP_MEMBER);
}
ON_CLICK(UIInstanceLogic, UIInstanceResultLoseTips2Btn) {
    idleTip(Events::CE_LOSE_TIP_SKILL);
}
ON_CLICK(UIInstanceLogic, UIInstanceResultLoseTips3Btn) {
    idleTip(Events::CE_LOSE_TIP_EQUIPMENT);
}
ON_CLICK(UIInstanceLogic, UIInstanceResultLoseTips4Btn) {
    idleTip(Events::CE_MEMBER_GROUP_SHOW);
}

ON_CLICK(UIInstanceLogic, UIInstanceResultVictoryReportBtn) {
    // Set before the report opens, so no step can start the next run while the player reads.
    result_.countdownPaused = true;
    showUIInstanceResultReport();
}

ON_CLICK(UIInstanceLogic, UIInstanceResultLoseReportBtn) {
    // No pause is needed here, since a lost run returns from its setup before a timer is
    // scheduled.
    showUIInstanceResultReport();
}

ON_CLICK(UIInstanceLogic, UIInstanceResultReportCloseBtn) {
    playClose();
    hideUIInstanceResultReport();
}
