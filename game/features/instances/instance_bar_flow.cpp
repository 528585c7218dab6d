/*
 * Drives the instance bar, the panel where the player picks a chapter or an instance and then
 * battles, sweeps or asks for its ranking. Show events bring in the section, difficulty and mode;
 * the handlers store them in bar_ before the bar is opened, because rebuilding the rows reads them
 * from there. bar_.instanceId is the shared choice: a rebuild or a row click sets it, and the
 * request methods turn it into the chapter or instance id they send. Paging to another section
 * goes through openSection, which raises the show event at once or asks the server for the
 * section's tasks first.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_lists.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/panel_nodes.h"
#include "game/protocol/chapter.h"
#include "game/protocol/instance.h"
#include "game/protocol/kinds.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using InstancePanels::show;

enum : LanguageID {
    TEXT_SECTION_TOO_STRONG = 900531,
    TEXT_PAID_SWEEP = 900437,
    TEXT_PAID_BATTLE = 900438,
};
constexpr int kGuideInstanceBar = 11;
constexpr int kGuideBefore = 10;
constexpr std::string_view kGuideTimer = "updateGuide";
// The delay between opening the bar and raising its tutorial step; updateGuide stops the timer on
// its first tick.
constexpr float kGuideSeconds = 0.5f;
constexpr int SOUND_CLOSE = 1005;
// How long the waiting tip is asked to stay after a chapter join, an idle join or a section's task
// request.
constexpr float kJoinWaitSeconds = 15;
constexpr int kDealInstanceSection = 2;  // the task-id reply then raises event 136

ChapterData* chapters() {
    return DataManager::getInstance()->getChapterData();
}

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onInstanceHide(Events::EventInfo&) {
    hideUIInstanceBar();
    hideUIInstance();
    return Events::EVENT_EXE_DONE;
}

// The bar that a return to town asked for again.
Events::EVENT_EXE UIInstanceLogic::onBarRestore(Events::EventInfo&) {
    // The flag is cleared before the event is raised, so one request restores the bar once, even
    // if a handler of the event comes back here.
    DataManager* data = DataManager::getInstance();
    if (!data->getShowUIInstanceBar()) return Events::EVENT_EXE_DONE;
    data->setShowUIInstanceBar(false);
    Events::raise(Events::InstanceBarShow{.sectionId = data->getsectionId(),
                                          .difficulty = data->getdifficulty(),
                                          .plot = data->getplotId(),
                                          .chapterId = data->getchapterId()});
    return Events::EVENT_EXE_DONE;
}

// The tutorial's step on the bar presses its battle button.
Events::EVENT_EXE UIInstanceLogic::onGuideBattle(Events::EventInfo&) {
    // Takes the same path as a real press, so the tutorial also gets the price question when the
    // entry is paid. With the bar closed the step does nothing.
    if (bar_.screen)
        onClickButtonCallBack_UIInstanceBarBattleBtn(bar_.screen->battleBtn, engine::ControlEvent::TouchUpInside);
    return Events::EVENT_EXE_DONE;
}

// Pauses the result screen's countdown while a reward is being claimed; onTaskRewardClosed lets it
// run on. The task is marked as rewarded locally as soon as the request is sent, without waiting
// for the reply, and the list is rearranged after that so that it works with the new state.
Events::EVENT_EXE UIInstanceLogic::onTaskRewardClaim(Events::EventInfo& info) {
    const auto claim = Events::payloadOf<Events::TaskRewardClaim>(info);
    if (!claim) return Events::EVENT_EXE_DONE;
    result_.countdownPaused = true;
    Packets::CGTaskReward request;
    request.taskId = claim->taskId;
    Packets::send(request);
    if (TaskData* tasks = DataManager::getInstance()->getTaskData()) {
        tasks->changeTaskState(claim->taskId, TASK_REWARDED);
        tasks->rearrangeTaskList(claim->taskId);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onTaskRewardClosed(Events::EventInfo&) {
    result_.countdownPaused = false;
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onBarShowPart(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::InstanceBarShowPart>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    showUIInstanceBarForPart(shown->part);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onBarShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::InstanceBarShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // These three fields must be set before showUIInstanceBar, which builds the rows and page
    // buttons from them and takes just the chapter as an argument.
    bar_.sectionId = shown->sectionId;
    bar_.difficulty = shown->difficulty;
    bar_.mode = shown->plot;
    showUIInstanceBar(shown->chapterId);
    // The tutorial step that points at the bar follows the one before it.
    const DataManager* data = DataManager::getInstance();
    // Step 11 is scheduled if step 10 is done and step 11 is not. The timer belongs to this
    // object, and hideUIInstanceBar cancels it, so a bar closed within the half second raises no
    // step.
    if (data->getGuideState(kGuideBefore) && !data->getGuideState(kGuideInstanceBar)) {
        engine::Scheduler::instance().schedule(this, kGuideTimer, kGuideSeconds, [this](float) { updateGuide(); });
    }
    return Events::EVENT_EXE_DONE;
}

// After a sweep the result screen is over the bar; the chapter progress that follows it must not move the list.
Events::EVENT_EXE UIInstanceLogic::onChapterInfo(Events::EventInfo&) {
    if (bar_.sweepResult || !bar_.screen) return Events::EVENT_EXE_DONE;
    DBManager* database = DBManager::getInstance();
    if (!database) return Events::EVENT_EXE_DONE;
    T_CHAPTER chapter;
    // The lookup goes from the chosen instance to its chapter; an id still at 0 afterwards means
    // that none was found, and the list stays as it is.
    chapter.instanceId = bar_.instanceId;
    database->queryChapter_(chapter);
    if (chapter.id == 0) return Events::EVENT_EXE_DONE;
    bar_.instanceId = chapter.instanceId;
    // Rebuilds the rows and selects the first one of that chapter, so the player's place is kept
    // while stars and locks are brought up to date.
    refreshUIInstanceBarLeft(chapter.id);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onSweepRefresh(Events::EventInfo&) {
    refreshUIInstanceBar();
    return Events::EVENT_EXE_DONE;
}

// Opens the bar on the first chapter of a section. Only the section comes with the event: the
// difficulty is read from DataManager, where openSection stored it before sending its request, and
// the mode comes from the section's own row. A section without chapters in that difficulty opens
// nothing.
Events::EVENT_EXE UIInstanceLogic::onSectionShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::InstanceSectionShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    bar_.sectionId = shown->sectionId;
    bar_.difficulty = DataManager::getInstance()->getDiffcultyType();
    DBManager* database = DBManager::getInstance();
    const auto section = DBManager::sectionRow(bar_.sectionId);
    if (!database || !section) return Events::EVENT_EXE_DONE;
    const std::vector<int> ids = database->querySectionChapter(bar_.sectionId, bar_.difficulty);
    if (ids.empty() || ids.front() <= 0) return Events::EVENT_EXE_DONE;
    Events::raise(Events::InstanceBarShow{
        .sectionId = bar_.sectionId, .difficulty = bar_.difficulty, .plot = section->plotId, .chapterId = ids.front()});
    return Events::EVENT_EXE_DONE;
}

UIInstanceLogic::~UIInstanceLogic() {
    // The guide timer's callback holds a bare pointer to this object, so it must not outlive it.
    engine::Scheduler::instance().unscheduleAll(this);
}

void UIInstanceLogic::updateGuide() {
    // The schedule repeats by itself; removing it on the first tick makes it a single shot.
    engine::Scheduler::instance().unschedule(this, kGuideTimer);
    Events::raise(Events::GuideShow{.guide = kGuideInstanceBar});
}

void UIInstanceLogic::deleteUI() {
    hideUIInstance();
    hideUIInstanceBar();
    hideUIInstanceVictory();
    hideUIInstanceLose();
    hideUIInstanceDialog(false);
    hideUIInstanceRanking();
    hideUIInstanceReport();
    hideUIInstanceResult();
    hideUIInstanceResultReport();
    hideUITowerBar();
    hideUITowerReward();
    hideUITowerRanking();
    hideUITower();
    hideUIInstanceDialogGuide();
    hideUIStartDialog();
}

void UIInstanceLogic::showUIInstanceBar(int chapterToSelect) {
    // The screen is created and its lists are bound once; when the bar is already open, a new show
    // event just refreshes it. The bindings point into bar_, so later refreshes change that data
    // and not the bindings.
    if (!bar_.screen) {
        bar_.screen = openScreen<UIInstanceBar>(UIInstanceBar::kLayout);
        if (!bar_.screen) return;
        bar_.screen->centerToParentWindow();
        if (CustomTableView* table = bar_.screen->list) {
            bindBarRows(table);
            table->setTableDelegate(this);
        }
        bindEnemiesAndRewards(bar_.screen->enemies, bar_.screen->rewards, bar_.monsterTeamIds, bar_.rewardGoodsIds);
    }
    UIInstanceBar* screen = bar_.screen;
    // A bar opened by section is not tied to a part; a part left from an earlier showing would
    // make a row click reset the mode to 0.
    bar_.part = 0;
    refreshUIInstanceBarLeft(chapterToSelect);
    show(screen->normalBtn, isChapterMode());
    show(screen->hardBtn, isChapterMode() && StaticVariable::s_bGuideDayAndEliteTask);
    refreshUIInstanceBarPageBtn();
    attachScrollBar({screen->barTrack, screen->barThumb}, screen->list);
    screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::showUIInstanceBarForPart(int part) {
    // Kept for the row click, which sets the mode to 0 while the part is above 0.
    bar_.part = part;
    if (!openScreen(bar_.screen)) return;
    bar_.screen->centerToParentWindow();
    attachScrollBar({bar_.screen->barTrack, bar_.screen->barThumb}, bar_.screen->list);
    bar_.screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstanceBar() {
    // Stops a pending tutorial step from being raised for a bar that is gone.
    engine::Scheduler::instance().unschedule(this, kGuideTimer);
    hideUIInstanceResult();
    hideUIInstanceRanking();
    closeScreen(bar_.screen);
    bar_.rows.clear();
    bar_.monsterTeamIds.clear();
    bar_.rewardGoodsIds.clear();
    bar_.autoX.reset();
    bar_.battleX.reset();
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

// Finds the chapter of the chosen instance, first in the listed rows and then in the database,
// which still answers when the rows have been cleared. Returns 0 when nothing is chosen or there
// is no database; the senders take an id of 0 or less as a reason to send nothing.
int UIInstanceLogic::chapterOfChosen() const {
    for (const T_INSTANCE& row : bar_.rows) {
        if (row.id == bar_.instanceId) return row.chapterId;
    }
    DBManager* database = DBManager::getInstance();
    return database && bar_.instanceId > 0 ? database->queryChapterForInstanceId(bar_.instanceId) : 0;
}
void UIInstanceLogic::refreshUIInstanceBarPageBtn() {
    UIInstanceBar* screen = bar_.screen;
    if (!screen) return;
    DBManager* database = DBManager::getInstance();
    if (!isChapterMode() || bar_.sectionId < 1 || !database) {
        show(screen->previousBtn, false);
        show(screen->nextBtn, false);
        return;
    }
    T_SECTION previous;
    // Sections are linked forwards only, so the previous one is found by asking which section
    // names this one as its next.
    previous.nextSectionId = bar_.sectionId;
    database->querySectionForNext(previous);
    show(screen->previousBtn, previous.sectionId > 0);
    const auto section = DBManager::sectionRow(bar_.sectionId);
    const int openMax = chapters() ? chapters()->getOpenMaxSectionId() : 0;
    // The next button needs a following section and a current one that is not the last open. With
    // section 3 open at most, the bar on section 2 shows the button and the bar on section 3 hides
    // it. Without chapter data the limit is 0, which no section here equals, so the link alone
    // decides.
    show(screen->nextBtn, section && section->nextSectionId >= 1 && bar_.sectionId != openMax);
}

void UIInstanceLogic::sendChapterJoin() {
    Packets::CGChapterJoin request;
    request.chapterLine = static_cast<std::int16_t>(bar_.mode);
    request.chapterId = chapterOfChosen();
    if (request.chapterId <= 0) return;
    Packets::send(request);
    // Level-ups told before this join belong to no victory of it.
    result_.levelUpHeroIds.clear();
    UITipsWaiting::showUI(kJoinWaitSeconds);
}

// Tells an idle join from a fought one. A normal chapter entered from the bar goes idle unless its
// type is kFoughtChapter; a hard chapter, or one entered from the result screen, is fought
// whatever its type.
bool UIInstanceLogic::joinsIdle(int difficulty, bool fromResult, int chapterType) {
    return difficulty == kNormal && !fromResult && chapterType != kFoughtChapter;
}

// The chapter passed in serves to choose between an idle and a fought join. The id that is sent
// comes from chapterOfChosen in both cases, so bar_.instanceId must already stand on the wanted
// chapter when this is called.
void UIInstanceLogic::joinChapter(int chapterId, bool fromResult) {
    T_CHAPTER chapter;
    chapter.id = chapterId;
    DBManager* database = DBManager::getInstance();
    if (database && chapterId > 0) database->queryChapter(chapter);
    if (chapter.id > 0 && joinsIdle(bar_.difficulty, fromResult, chapter.chapterType)) {
        Packets::CGChapterGuaJi request;
        request.chapterId = chapterOfChosen();
        if (request.chapterId <= 0) return;
        Packets::send(request);
        UITipsWaiting::showUI(kJoinWaitSeconds);
        return;
    }
    sendChapterJoin();
}

void UIInstanceLogic::sendInstanceJoin() {
    if (bar_.instanceId <= 0) return;
    Packets::CGInstanceJoin request;
    request.instanceId = bar_.instanceId;
    Packets::send(request);
}

// Sends one request for both kinds of sweep: in chapter mode the id is the chapter's, otherwise
// the instance's. With no valid id it returns before the level-up list is cleared.
void UIInstanceLogic::sendInstanceSweep() {
    Packets::CGInstanceSweep request;
    request.chapterLine = static_cast<std::int16_t>(bar_.mode);
    request.id = isChapterMode() ? chapterOfChosen() : bar_.instanceId;
    if (request.id <= 0) return;
    Packets::send(request);
    result_.levelUpHeroIds.clear();
}

void UIInstanceLogic::openSection(int sectionId) {
    DBManager* database = DBManager::getInstance();
    const auto section = DBManager::sectionRow(sectionId);
    if (!database || !section) return;
    const std::vector<int> ids = database->querySectionChapter(sectionId, bar_.difficulty);
    // When the section's tasks are already known, the bar can be shown without asking the server.
    // Otherwise the tasks of its chapters are requested, and the bar waits for the answer.
    if (DataManager::getInstance()->sectionTaskIds.contains(sectionId)) {
        if (ids.empty() || ids.front() <= 0) return;
        Events::raise(Events::InstanceBarShow{
            .sectionId = sectionId, .difficulty = bar_.difficulty, .plot = section->plotId, .chapterId = ids.front()});
        return;
    }
    Packets::CGChaptersTaskReward request;
    request.sectionId = sectionId;
    for (int chapterId : ids) {
        T_TASK task;
        // A task's target is stored as text, so the chapter id is written out before the lookup.
        task.target = fmt::format("{}", chapterId);
        database->queryTaskByTarget(task);
        request.addTaskId(task.id);
    }
    // The difficulty and the deal type must be stored before the request goes out: the reply is
    // handled elsewhere, and onSectionShow reads the difficulty back.
    DataManager::getInstance()->setDiffcultyType(bar_.difficulty);
    DataManager::getInstance()->setdealType(kDealInstanceSection);
    Packets::send(request);
    UITipsWaiting::showUI(kJoinWaitSeconds);
}

ON_CLICK(UIInstanceLogic, UIInstanceBarCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
    Events::raise(Events::CE_CHAPTER_REFRESH);
    hideUIInstanceBar();
}

ON_CLICK(UIInstanceLogic, UIInstanceBarNormalBtn) {
    bar_.difficulty = kNormal;
    // Chapter 0 matches no row on purpose: the other difficulty lists other chapters, so the
    // selection starts at its first row.
    refreshUIInstanceBarLeft(0);
}

ON_CLICK(UIInstanceLogic, UIInstanceBarHardBtn) {
    bar_.difficulty = kHard;
    refreshUIInstanceBarLeft(0);
}

// A paid entry asks first, with its price; a free one goes at once.
ON_CLICK(UIInstanceLogic, UIInstanceBarBattleBtn) {
    // The visible pay tip is what marks an entry as paid; the price in the question is the one
    // kept in bar_.
    if (bar_.screen && bar_.screen->payInTip && bar_.screen->payInTip->isVisible()) {
        UITips2::createAndShow(Language::GetText(TEXT_PAID_BATTLE, "%d", bar_.price), this,
                               &UIInstanceLogic::confirmBattle, nullptr, &UIInstanceLogic::oncallback_no);
        return;
    }
    confirmBattle(nullptr);
}

// Runs both as the callback of the price question and directly for a free entry, which passes
// null; the argument is not used.
void UIInstanceLogic::confirmBattle(engine::Object*) {
    if (isChapterMode()) {
        joinChapter(chapterOfChosen(), false);
    } else {
        sendInstanceJoin();
    }
}

ON_CLICK(UIInstanceLogic, UIInstanceBarAutoBtn) {
    if (bar_.screen && bar_.screen->payInTip && bar_.screen->payInTip->isVisible()) {
        UITips2::createAndShow(Language::GetText(TEXT_PAID_SWEEP, "%d", bar_.price), this,
                               &UIInstanceLogic::confirmSweep, nullptr, &UIInstanceLogic::oncallback_no);
        return;
    }
    confirmSweep(nullptr);
}

// The sweep's result marks itself as one when it arrives; a refused sweep leaves the bar following the progress.
void UIInstanceLogic::confirmSweep(engine::Object*) {
    sendInstanceSweep();
}

ON_CLICK(UIInstanceLogic, UIInstanceBarPreviousBtn) {
    DBManager* database = DBManager::getInstance();
    if (!database) return;
    T_SECTION previous;
    previous.nextSectionId = bar_.sectionId;
    database->querySectionForNext(previous);
    if (previous.sectionId > 0) openSection(previous.sectionId);
}

ON_CLICK(UIInstanceLogic, UIInstanceBarNextBtn) {
    const auto section = DBManager::sectionRow(bar_.sectionId);
    const auto next = section ? DBManager::sectionRow(section->nextSectionId) : std::nullopt;
    if (!next) return;
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    // Compares the player's highest strength so far, not the present one, so weaker gear does not
    // close a section again. With a minimum of 5000, 4999 is refused and 5000 goes on. Missing
    // player data is refused with the same message.
    if (!player || player->getMaxHistoryZhandouli() < next->minPower) {
        UIShowMsg refusal(TEXT_SECTION_TOO_STRONG);
        refusal.type = 5;
        refusal << UIShowMsg::UISHOWMSG_SHOW;
        return;
    }
    openSection(next->sectionId);
}

ON_CLICK(UIInstanceLogic, UIInstanceBarScrollViewBtn) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || node->tag() <= 0) return;
    // The button's tag is the instance id that fillRow put there. It must be stored before the
    // list is refreshed, since each row compares itself with it to show the selection.
    bar_.instanceId = node->tag();
    if (bar_.part > 0) bar_.mode = 0;
    if (bar_.screen && bar_.screen->list) bar_.screen->list->refreshViewContent(true);
    refreshUIInstanceBar();
}

ON_CLICK(UIInstanceLogic, UIInstanceBarRankingBtn) {
    if (bar_.instanceId == 0) return;
    // The same chosen id is sent in both modes; the scene kind tells the server which ranking is
    // meant.
    sendInstanceCompeteSpeed(isChapterMode() ? SCENE_CHAPTER : SCENE_INSTANCE, bar_.instanceId);
}
