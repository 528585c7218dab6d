/*
 * Drives the story chapter map: events and clicks change the storyline, page, difficulty or focus
 * chapter, and refreshChapterData rebuilds the window from that state and the player's progress.
 * Showing the map chooses a starting page, fills the section list and then tries to open the focus
 * chapter's section. A section pick raises InstanceBarShow at once if the section's task ids are
 * held, and otherwise requests them and puts up a waiting tip. The refresh methods do nothing
 * while map_ is null, so events may ask for them with the map closed.
 */
#include "game/features/chapters/chapter_logic.h"

#include <fmt/format.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/chapter.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"

namespace {

constexpr int SOUND_CLOSE = 1005;
constexpr float kTaskWaitSeconds = 15;
constexpr int kDealSectionTasks = 1;  // the task-id reply then opens the section panel (event 135)

// Gives nullopt for a missing database, an id of 0 or below, or a row the query left unfilled,
// which is recognised by instanceId and sectionId both being 0.
std::optional<T_CHAPTER> chapterRow(int chapterId) {
    DBManager* database = DBManager::getInstance();
    if (!database || chapterId <= 0) return std::nullopt;
    T_CHAPTER row;
    row.id = chapterId;
    database->queryChapter(row);
    if (row.instanceId == 0 && row.sectionId == 0) return std::nullopt;
    // Set again after the query, so that the row carries the requested id whatever the query did
    // to the field.
    row.id = chapterId;
    return row;
}

// Sections are gated on this stored maximum, not on the team value that refreshChapterData prints
// in power02. Without player data it is 0, which locks each section whose minimum is above 0.
int bestPower() {
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    return player ? player->getMaxHistoryZhandouli() : 0;
}

std::string staminaText() {
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    return player ? fmt::format("{}/{}", player->getNowSp(), player->getMaxSp()) : "0/0";
}

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}

}  // namespace

Events::EVENT_EXE UIChapterLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

void UIChapterLogic::deleteUI() {
    hideUIChapter();
    hideUIChapterGameStart(false);
    hideUIChapterDevilStart(false);
}

Events::EVENT_EXE UIChapterLogic::onShowAt(Events::EventInfo& info) {
    if (const auto shown = Events::payloadOf<Events::ChapterShowAt>(info)) {
        // Must be stored before showUIChapter, because openAtTarget and openFocusSection read it
        // while the map opens.
        focusChapter_ = shown->chapterId;
        showUIChapter(shown->plot);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onShow(Events::EventInfo& info) {
    if (const auto shown = Events::payloadOf<Events::ChapterShow>(info)) showUIChapter(shown->plot);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onShowNext(Events::EventInfo&) {
    const int next = DataManager::getInstance()->getNextInstanceId();
    const int chapter = nextChapterFor(next);
    // A negative id means there is no chapter to go to, and the screen stays as it is. An id of 0
    // still opens the map through onShowAt, only without a focus chapter.
    if (chapter >= 0) {
        Events::raise(Events::ChapterShowAt{.plot = kDevilPlot, .chapterId = chapter});
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onHide(Events::EventInfo&) {
    hideUIChapter();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onRequest(Events::EventInfo& info) {
    if (const auto request = Events::payloadOf<Events::ChapterRequest>(info)) sendChapter(request->plot);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onRefresh(Events::EventInfo&) {
    refreshChapterData();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onSpRefresh(Events::EventInfo&) {
    refreshSPData();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIChapterLogic::onDialogShow(Events::EventInfo& info) {
    if (const auto shown = Events::payloadOf<Events::ChapterDialogShow>(info)) showChapterDialog(shown->sectionId);
    return Events::EVENT_EXE_DONE;
}

// Turns an instance id into the chapter to focus, or -1 if the instance has no chapter row or that
// row has no linked chapters. The first linked chapter wins only if the player has a progress
// entry for it and the row's own chapter is not the open one. For row 12 with linkedChapters
// "15,18" the answer is 15 when 15 has an entry and the open chapter is not 12, and otherwise 12.
int UIChapterLogic::nextChapterFor(int nextInstanceId) {
    const ChapterData* progress = DataManager::getInstance()->getChapterData();
    if (nextInstanceId <= 0) return progress ? progress->getOpenChapterIdAngel() : 0;
    DBManager* database = DBManager::getInstance();
    if (!database) return -1;
    T_CHAPTER row;
    row.instanceId = nextInstanceId;
    database->queryChapter_(row);
    if (row.id == 0 || row.linkedChapters.empty()) return -1;
    // Without a comma, find returns npos and substr takes the whole text. Text that is not a
    // number becomes 0 in atoi and falls back to the row's own id.
    const std::string first = row.linkedChapters.substr(0, row.linkedChapters.find(','));
    int linked = std::atoi(first.c_str());
    if (linked <= 0) linked = row.id;
    if (!progress || !progress->getChapterDataItem(linked)) return row.id;
    if (row.id == progress->getOpenChapterId()) return row.id;
    return linked;
}

// Opens the window or reuses the one already open, which is how the storyline buttons switch plots
// in place. The table is bound only for a new window, while plot, page and difficulty are set on
// each call.
void UIChapterLogic::showUIChapter(int plot) {
    if (!map_) {
        map_ = openScreen<UIChapter>(UIChapter::kLayout);
        if (!map_) return;
        map_->centerToParentWindow();
        // The callbacks read sectionIds_ when the table asks for it, so refreshChapterData only
        // has to replace the vector and update the table.
        bindList<UIChapterBar>(map_->table, this,
                               {.count = [this] { return static_cast<unsigned>(sectionIds_.size()); },
                                .fill =
                                    [this](UIChapterBar& bar, unsigned index) {
                                        bar.setIsClickAndVisible(true, true);
                                        setUIChapterScrollViewInfo(&bar, index);
                                    },
                                .perView = kSectionsInView,
                                .bar = {map_->barTrack, map_->barThumb}});
        if (map_->table) {
            map_->table->setTableDelegate(this);
            map_->table->setFillOrder(engine::FillOrder::TopDown);
        }
    }
    plot_ = plot;
    // Page 1 and Normal are the fallbacks for openAtTarget, which leaves them alone when it finds
    // no chapter row. It has to run before refreshChapterData, which queries the sections of
    // page_.
    page_ = 1;
    difficulty_ = kNormal;
    openAtTarget();
    refreshChapterData();
    map_->setIsClickAndVisible(true, true);
    openFocusSection();
}

// The map opens at the page and difficulty of the focus chapter, else of the chapter the player is on.
void UIChapterLogic::openAtTarget() {
    const ChapterData* progress = DataManager::getInstance()->getChapterData();
    const int target = focusChapter_ != 0 ? focusChapter_ : (progress ? progress->getCurChapterId() : 0);
    const auto chapter = chapterRow(target);
    if (!chapter) return;
    difficulty_ = chapter->difficulty;
    if (const auto section = DBManager::sectionRow(chapter->sectionId)) page_ = section->sectionPage;
}

// Goes straight on to the focus chapter's section if its power minimum is met. With no focus
// chapter the id is 0, chapterRow gives nothing and the map simply stays open.
void UIChapterLogic::openFocusSection() {
    const auto chapter = chapterRow(focusChapter_);
    if (!chapter) return;
    difficulty_ = chapter->difficulty;
    const auto section = DBManager::sectionRow(chapter->sectionId);
    if (!section || section->minPower > bestPower()) return;
    if (holdsSectionTasks(section->sectionId)) {
        showChapterDialog(section->sectionId);
        // Cleared only after the dialog event is raised, since that event carries the focus
        // chapter. On the request path it stays set, so that a later showChapterDialog can still
        // pass it on.
        focusChapter_ = 0;
    } else {
        requestSectionTasks(section->sectionId);
    }
}

void UIChapterLogic::hideUIChapter() {
    closeScreen(map_);
}

void UIChapterLogic::refreshChapterData() {
    if (!map_) return;
    const ChapterData* progress = DataManager::getInstance()->getChapterData();
    const int maxPage = progress ? progress->getOpenMaxPageNum() : 0;
    if (map_->nextBtn) map_->nextBtn->setVisible(page_ < maxPage);
    // With 3 open pages, a page_ of 4 hides the next button, is brought back to 3 and keeps the
    // previous button visible. Without progress data the limit is 0, so page_ becomes 0 and both
    // buttons are hidden.
    if (page_ > maxPage) page_ = maxPage;
    if (map_->previousBtn) map_->previousBtn->setVisible(page_ > 1);
    if (map_->name) map_->name->setVisible(false);
    DBManager* database = DBManager::getInstance();
    sectionIds_ = database ? database->querySectionIdsForPlot(plot_, page_) : std::vector<int>{};
    std::erase_if(sectionIds_, [](int id) { return id <= 0; });  // an empty page answers a single 0
    setText(map_->spCount, staminaText());
    const RankData* team = DataManager::getInstance()->getRankData(-1);
    setText(map_->power02, fmt::format("{}", team ? team->getZhanDouLi() : 0));
    // The first section of the page decides the background. If its picture cannot be loaded, the
    // sprite keeps the frame it had.
    if (!sectionIds_.empty() && map_->background) {
        if (const auto first = DBManager::sectionRow(sectionIds_.front())) {
            const std::string picture = fmt::format("20130603/ResourcesNew/WorldMap_{}.jpg", first->mapPicture);
            if (engine::Ref<engine::Sprite> loaded = engine::Sprite::create(picture)) {
                map_->background->setSpriteFrame(loaded->spriteFrame());
            }
            map_->background->setVisible(true);
        }
    }
    refreshDifficulty();
    if (map_->table) map_->table->updateViewContent(true);
}

void UIChapterLogic::refreshDifficulty() {
    if (!map_) return;
    if (map_->normalBtn) map_->normalBtn->setEnabled(difficulty_ != kNormal);
    if (map_->hardBtn) map_->hardBtn->setEnabled(difficulty_ != kHard);
}

void UIChapterLogic::refreshSPData() {
    if (map_) setText(map_->spCount, staminaText());
}

// A refresh asked for while the map is open (after a sweep, say) keeps the storyline the map shows.
void UIChapterLogic::sendChapter(int plot) {
    if (!map_) plot_ = plot;
    // The packet carries no plot: plot_ only decides which sections the map queries afterwards.
    Packets::send(Packets::CGChapter{});
}

void UIChapterLogic::showChapterDialog(int sectionId) {
    Events::raise(Events::InstanceBarShow{
        .sectionId = sectionId, .difficulty = difficulty_, .plot = plot_, .chapterId = focusChapter_});
}

void UIChapterLogic::showChapterDialog(engine::Object* sectionId) {
    if (const int* section = engine::unbox<int>(sectionId)) showChapterDialog(*section);
}

// One chapter with a progress entry is enough, cleared or not. The section's power minimum plays
// no part here.
bool UIChapterLogic::isOpenSection(int sectionId, int difficulty) const {
    const SectionProgress progress = SectionProgress::of(sectionId, difficulty);
    return progress.entered > 0;
}

bool UIChapterLogic::holdsSectionTasks(int sectionId) const {
    return DataManager::getInstance()->sectionTaskIds.contains(sectionId);
}

// Collects the task of each of the section's chapters at the current difficulty into one request.
// A task is found by its target, which is the chapter id written as text, so chapter 12 is looked
// up as "12".
void UIChapterLogic::requestSectionTasks(int sectionId) {
    DBManager* database = DBManager::getInstance();
    if (!database) return;
    Packets::CGChaptersTaskReward request;
    request.sectionId = sectionId;
    for (int chapterId : database->querySectionChapter(sectionId, difficulty_)) {
        T_TASK task;
        task.target = fmt::format("{}", chapterId);
        database->queryTaskByTarget(task);
        request.addTaskId(task.id);
    }
    Packets::send(request);
    DataManager::getInstance()->setdealType(kDealSectionTasks);
    UITipsWaiting::showUI(kTaskWaitSeconds);
}

void UIChapterLogic::setUIChapterScrollViewInfo(UIChapterBar* bar, unsigned index) {
    if (index >= sectionIds_.size()) return;
    const int section = sectionIds_[index];
    // The cast picks the engine::Object* overload of showChapterDialog, which unboxes the section
    // id given as the last argument.
    bar->initData(section, this,
                  Selector(static_cast<void (UIChapterLogic::*)(engine::Object*)>(&UIChapterLogic::showChapterDialog)),
                  engine::box(section));
    // Has to follow initData, which stores the open power and locks the entry. With a minimum of
    // 500, a best power of 500 unlocks it and 499 does not.
    bar->setLocked(bestPower() < bar->getOpenPower());
    // The tag brings the section id back to the click handler, which has only the sender to go by.
    if (bar->button) bar->button->setTag(section);
}

ON_CLICK(UIChapterLogic, UIChapterDevilBtn) {
    showUIChapter(kDevilPlot);
}

ON_CLICK(UIChapterLogic, UIChapterAngelBtn) {
    showUIChapter(kAngelPlot);
}

// The buttons' look follows at once, so that Normal is not left disabled after Hard.
ON_CLICK(UIChapterLogic, UIChapterNormalBtn) {
    difficulty_ = kNormal;
    refreshDifficulty();
}

ON_CLICK(UIChapterLogic, UIChapterHardBtn) {
    // The list is not refilled: its entries show the counts of both difficulties, and difficulty_
    // matters again when a section is picked.
    difficulty_ = kHard;
    refreshDifficulty();
}

ON_CLICK(UIChapterLogic, UIChapterNextBtn) {
    // May step past the last page; refreshChapterData brings it back before it queries the
    // sections.
    ++page_;
    refreshChapterData();
}

ON_CLICK(UIChapterLogic, UIChapterPreviousBtn) {
    --page_;
    refreshChapterData();
}

ON_CLICK(UIChapterLogic, UIChapterCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
    hideUIChapter();
}

// Reached through UIChapterBar, which drops the click while its icon is locked, so power is not
// checked again here.
void UIChapterLogic::onClickButtonCallBack_UIChapterBarButton(engine::Object* sender, engine::ControlEvent) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int section = node->tag();
    if (holdsSectionTasks(section)) {
        showChapterDialog(section);
    } else {
        requestSectionTasks(section);
    }
}
