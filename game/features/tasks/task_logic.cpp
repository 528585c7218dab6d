/*
 * Runs the task window and its reward popup. Opening the window first counts the ready rewards and
 * picks a tab, then builds the list of section pages for that tab, then searches for the page
 * worth showing. The ids and states of the chosen page are copied into two parallel vectors, and
 * the table's callbacks read rows from them by index. Buttons in a row carry the task id as their
 * tag, which is how a claim or a go-to finds its task. Closing the window empties the pages and
 * both vectors and stops the guide timer.
 */
#include "game/features/tasks/task_logic.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"
#include "game/features/tasks/task_helpers.h"
#include "game/data/tables/rows_world.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"
#include "game/ui/media/custom_audio.h"

using namespace Tasks;

namespace {

constexpr int SOUND_CLOSE = 1005;
constexpr int GUIDE_FIRST = 1;
// showUITask starts the guide timer only when GUIDE_FIRST is set and this one is not yet.
constexpr int GUIDE_TASK = 10;
constexpr std::string_view kGuideTimer = "updateGuide";
constexpr int kDevilPlot = 301;
constexpr int kAngelPlot = 302;
constexpr int kStoreOfTasks = 201;
// A target type without a go-to: setTaskBarInfo hides the button for it, and taskGoto has no case
// for it.
constexpr int kAllDailyTasks = 21;
// The x of the tab buttons when all three show, and of the demon tab and its badge when it is alone.
constexpr float kDailyTabX = 1120, kDemonTabX = 960, kHardTabX = 800;
constexpr float kLoneDemonTabX = 1120, kLoneDemonBadgeX = 1145;

const T_TASK* taskRow(int taskId) {
    DBManager* database = DBManager::getInstance();
    return database ? database->queryTask(taskId) : nullptr;
}

// The row is both key and result: the id goes in and the query fills in the rest. With an id of 0
// or below, or without a database, the row comes back with only its id set, so callers have no
// null to check.
T_GAMEREWARD rewardRow(int rewardId) {
    T_GAMEREWARD row;
    row.rewardId = rewardId;
    if (DBManager* database = DBManager::getInstance(); database && rewardId > 0) database->queryGameReward(row);
    return row;
}

// The plot of a chapter's section, or 0 when either row is missing.
int plotOfChapter(int chapterId) {
    DBManager* database = DBManager::getInstance();
    if (!database || chapterId <= 0) return 0;
    T_CHAPTER chapter;
    chapter.id = chapterId;
    database->queryChapter(chapter);
    // A section id still 0 after the query means the chapter was not found. The 0 returned then
    // matches neither plot constant.
    if (chapter.sectionId == 0) return 0;
    T_SECTION section;
    section.sectionId = chapter.sectionId;
    database->querySection(section);
    return section.plotId;
}

// Goods of a reward row: "id#count" items joined by ","; an item without both parts is left out.
std::vector<std::pair<int, int>> goodsOf(const std::string& text) {
    std::vector<std::pair<int, int>> goods;
    for (const std::string& item : splitText(text, ',')) {
        const std::vector<std::string> parts = splitText(item, '#');
        // For example, "7#2,8,9#1" gives (7, 2) and (9, 1); the lone "8" has no count and is
        // skipped. Parts after the second are ignored.
        if (parts.size() < 2) continue;
        goods.emplace_back(textNumber(parts[0]), textNumber(parts[1]));
    }
    return goods;
}

}  // namespace

UITaskLogic::~UITaskLogic() {
    // The guide timer's callback captures this, so it must be gone before the controller is.
    engine::Scheduler::instance().unscheduleAll(this);
}

TaskData* UITaskLogic::tasks() {
    return DataManager::getInstance()->getTaskData();
}

Events::EVENT_EXE UITaskLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onShow(Events::EventInfo&) {
    showUITask();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onHide(Events::EventInfo&) {
    hideUITask();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onRewardShow(Events::EventInfo&) {
    // Without task data an empty reward is used, so the popup still opens but has no goods to
    // show.
    const TaskReward copy = tasks() ? tasks()->lastReward : TaskReward{};
    showUITaskReward(copy);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITaskLogic::onDataReset(Events::EventInfo&) {
    // Only the remembered tab is reset. The tab in use follows when setTaskrewardNumber next makes
    // its choice.
    rememberedTab_ = kDemon;
    return Events::EVENT_EXE_DONE;
}

// The tutorial presses the go-to of the first row in view.
Events::EVENT_EXE UITaskLogic::onGuideGoto(Events::EventInfo&) {
    if (!task_ || !task_->table) return Events::EVENT_EXE_DONE;
    const auto& cells = task_->table->usedCells();
    // The used cells are not assumed to be in row order, so the lowest index is searched for:
    // cells 3, 1, 2 give row 1.
    const auto first = std::min_element(cells.begin(), cells.end(),
                                        [](const auto& a, const auto& b) { return a->index() < b->index(); });
    if (first == cells.end()) return Events::EVENT_EXE_DONE;
    if (UITaskBar* row = rowOf<UITaskBar>(first->get()); row && row->gotoBtn) {
        // Takes the same path as a real press. The button has to be passed as sender because the
        // handler reads the task id from its tag.
        onClickButtonCallBack_UITaskBarGotoBtn(row->gotoBtn, {});
    }
    return Events::EVENT_EXE_DONE;
}

void UITaskLogic::deleteUI() {
    hideUITask();
    hideUITaskReward();
}

void UITaskLogic::showUITask() {
    // Must be read before openScreen, which fills task_. The list is bound only on a first
    // opening; a window that is already open keeps its binding.
    const bool fresh = !task_;
    if (!openScreen(task_)) return;
    if (fresh) {
        task_->centerToParentWindow();
        // The callbacks read shownIds_ when the table asks, not when they are bound. Changing the
        // page therefore takes new vectors and a table update, but no new binding.
        bindList<UITaskBar>(task_->table, this,
                            {.count = [this] { return static_cast<unsigned>(shownIds_.size()); },
                             .fill = [this](UITaskBar& row, unsigned index) { setTaskBarInfo(&row, index); },
                             .perView = kRowsInView,
                             .bar = {task_->barTrack, task_->barThumb}});
        if (task_->table) task_->table->setFillOrder(engine::FillOrder::TopDown);
    }
    // Has to run before showLeftItem, because it sets the tab_ that is passed there.
    setTaskrewardNumber();
    setVisible(task_->angelBtn, false);
    if (task_->angelBtn) task_->angelBtn->setEnabled(false);
    setVisible(task_->angelCount, false);
    showLeftItem(tab_);
    task_->setIsClickAndVisible(true, true);
    DataManager* model = DataManager::getInstance();
    // The flag keeps a second show from scheduling the timer again while the first is still
    // waiting.
    if (model->getGuideState(GUIDE_FIRST) && !model->getGuideState(GUIDE_TASK) && !guideScheduled_) {
        guideScheduled_ = true;
        engine::Scheduler::instance().schedule(this, kGuideTimer, kGuideDelay, [this](float) { updateGuide(); });
    }
}

void UITaskLogic::updateGuide() {
    // Unscheduling first makes the step run once and clears the flag. The guide state is then read
    // again, since it may have changed during the delay.
    stopGuide();
    if (!DataManager::getInstance()->getGuideState(GUIDE_TASK)) {
        Events::raise(Events::GuideShow{.guide = GUIDE_TASK, .part = 0});
    }
}

void UITaskLogic::stopGuide() {
    guideScheduled_ = false;
    engine::Scheduler::instance().unschedule(this, kGuideTimer);
}

// The guide's step is for the open window: once it has closed, the step would show over the town and lead nowhere.
// Either close takes down an item popup, whether or not its own screen was open.
void UITaskLogic::hideUITask() {
    stopGuide();
    if (task_) closeScreen(task_);
    // The pages are pointers to rows owned by the database, so clearing the list frees no rows.
    pages_.clear();
    shownIds_.clear();
    shownStates_.clear();
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

void UITaskLogic::hideUITaskReward() {
    if (reward_) closeScreen(reward_);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

void UITaskLogic::setTaskrewardNumber() {
    if (!task_) return;
    TaskData* data = tasks();
    // When this switch is off, only the demon tab is shown, and it moves to the place of the first
    // tab.
    const bool all = StaticVariable::s_bGuideDayAndEliteTask;
    setVisible(task_->dailyBtn, all);
    setVisible(task_->hardBtn, all);
    auto moveX = [](engine::Node* node, float x) {
        if (node) node->setPosition({x, node->position().y});
    };
    if (all) {
        moveX(task_->dailyBtn, kDailyTabX);
        moveX(task_->demonBtn, kDemonTabX);
        moveX(task_->hardBtn, kHardTabX);
    } else {
        moveX(task_->demonBtn, kLoneDemonTabX);
        moveX(task_->demonCount, kLoneDemonBadgeX);
    }
    const int m = data ? data->getTaskrewardNumber(kDemon) : 0;
    // A hidden tab counts as having no rewards, so its rewards cannot make it the chosen tab
    // below.
    const int d = all && data ? data->getTaskrewardNumber(kDaily) : 0;
    const int h = all && data ? data->getTaskrewardNumber(kHard) : 0;
    if (task_->demonCount) task_->demonCount->setNum(m);
    if (task_->dailyCount) task_->dailyCount->setNum(d);
    if (task_->hardCount) task_->hardCount->setNum(h);
    // The remembered tab wins if it has rewards; otherwise the order is demon, hard, daily. With 2
    // demon and 1 daily reward, a remembered daily tab stays daily, while a remembered hard tab
    // without rewards gives way to demon. With no rewards at all the remembered tab is kept.
    const int r = rememberedTab_;
    if (d > 0 && r == kDaily) {
        tab_ = kDaily;
    } else if (h > 0 && r == kHard) {
        tab_ = kHard;
    } else if (m > 0) {
        tab_ = kDemon;
    } else if (h > 0) {
        tab_ = kHard;
    } else if (d > 0) {
        tab_ = kDaily;
    } else {
        tab_ = r;
    }
}

void UITaskLogic::showLeftItem(int tab) {
    if (!task_) return;
    // Both are set, so the choice made here is also the preferred one at the next reward count.
    tab_ = rememberedTab_ = tab;
    page_ = 1;
    // The button of the open tab is disabled, so that tab cannot be pressed again while it is
    // showing.
    if (task_->demonBtn) task_->demonBtn->setEnabled(tab != kDemon);
    if (task_->hardBtn) task_->hardBtn->setEnabled(tab != kHard);
    if (task_->dailyBtn) task_->dailyBtn->setEnabled(tab != kDaily);
    setVisible(task_->previousBtn, tab != kDaily);
    setVisible(task_->nextBtn, tab != kDaily);
    pages_.clear();
    if (DBManager* database = DBManager::getInstance()) {
        for (const auto& [id, section] : database->getTaskSectionTable()) {
            if (section.type != tab) continue;
            // The first section of this type goes in here and once more as the start of its own
            // chain. A line A, B, C thus becomes A, A, B, C: the daily tab reads position 0, and
            // the growth tabs count their pages from 1.
            pages_.push_back(&section);
            rearrangechapterList(id);
            break;
        }
    }
    if (tab != kDaily) {
        setUnReceiveTaskList();
    } else {
        setTaskSction(page_);
    }
}

// The chain of a line runs from its first section to the section the player is on; a chain that loops stops where it
// meets a section already listed.
void UITaskLogic::rearrangechapterList(int sectionId) {
    DBManager* database = DBManager::getInstance();
    TaskData* data = tasks();
    while (database && sectionId != 0) {
        const T_TASK_SECTION* section = database->queryTaskSection(sectionId);
        if (!section) return;
        // Position 0 already holds the head of the chain, so the search starts behind it;
        // otherwise the head would look like a loop at once. The size test keeps begin() + 1 from
        // being formed on an empty list. Rows are compared by address.
        if (pages_.size() > 1 && std::find(pages_.begin() + 1, pages_.end(), section) != pages_.end()) return;
        pages_.push_back(section);
        // Checked after the push, so the section the player is on becomes the last page. Either
        // line's current section ends the chain, whichever tab is open.
        if (data && (sectionId == data->getCommSectionId() || sectionId == data->getDiffSectionId())) return;
        sectionId = section->nextSection;
    }
}

template <class Wanted>
UITaskLogic::Walk UITaskLogic::walkPages(Wanted wanted) {
    TaskData* data = tasks();
    // Moves page_ itself, so a match leaves it on the found page and a full pass leaves it behind
    // the last one. Whoever continues after Passed must set page_ again.
    for (; page_ < static_cast<int>(pages_.size()); ++page_) {
        const int section = pages_[page_]->id;
        if (!data || !data->isHaveGrowthTaskChapterList(section)) return Walk::Stopped;
        // Loads the section's states into the shared vectors just to test them. On a match
        // setTaskSction loads them again and also updates the texts and the table.
        saveUITaskList(tab_, section);
        if (std::any_of(shownStates_.begin(), shownStates_.end(), wanted)) {
            setTaskSction(page_);
            return Walk::Shown;
        }
    }
    return Walk::Passed;
}

// A search that meets a section without its list shows no page rather than the rows of the last one shown.
void UITaskLogic::setUnReceiveTaskList() {
    // The first search looks for a page with a reward to claim; only when no page has one does the
    // second look for a page with unrewarded tasks.
    const Walk walk = walkPages([](std::uint8_t state) { return state == TASK_DONE; });
    if (walk == Walk::Stopped) showNoPage();
    if (walk != Walk::Passed) return;
    // The finished search left page_ behind the last page, so the next one has to start again at
    // the first.
    page_ = 1;
    setUnfinishedTaskList();
}

void UITaskLogic::setUnfinishedTaskList() {
    const Walk walk = walkPages([](std::uint8_t state) { return state != TASK_REWARDED; });
    if (walk == Walk::Stopped) showNoPage();
    if (walk != Walk::Passed) return;
    // Everything is rewarded, so the last page is shown. With no pages this gives -1, which
    // setTaskSction answers with an empty view.
    page_ = static_cast<int>(pages_.size()) - 1;
    setTaskSction(page_);
}

void UITaskLogic::showNoPage() {
    // Emptied before the table update below, so that the count callback reports no rows.
    shownIds_.clear();
    shownStates_.clear();
    if (!task_) return;
    setText(task_->sectionName, "");
    setText(task_->sectionGrade, "");
    setText(task_->sectionDesc, "");
    if (task_->table) task_->table->updateViewContent(true);
}

void UITaskLogic::setTaskSction(int page) {
    if (!task_) return;
    // The daily tab has a single page at position 0, whatever page is passed in.
    const int position = tab_ == kDaily ? 0 : page;
    if (position < 0 || position >= static_cast<int>(pages_.size())) {
        // A tab without a section of its line has no page to show.
        showNoPage();
        return;
    }
    const T_TASK_SECTION* section = pages_[position];
    setText(task_->sectionName, shown(section->nameI18n, section->name));
    setText(task_->sectionGrade, shown(section->gradeDescI18n, section->gradeDesc));
    setText(task_->sectionDesc, shown(section->descI18n, section->desc));
    // Must come before the table update, which reads the ids and states stored here.
    saveUITaskList(tab_, section->id);
    if (task_->table) task_->table->updateViewContent(true);
}

void UITaskLogic::saveUITaskList(int tab, int sectionId) {
    if (!task_) return;
    shownIds_.clear();
    shownStates_.clear();
    TaskData* data = tasks();
    if (!data) return;
    // Refreshed before the copy, because the vectors keep the states as they are at this moment
    // and do not follow later changes.
    data->RefreshTaskTarget();
    // Adds to both vectors together so they stay equally long. setTaskBarInfo checks an index
    // against shownIds_ only and then uses it for shownStates_ too.
    auto keep = [this](const TaskEntry& task) {
        shownIds_.push_back(task.taskId);
        shownStates_.push_back(task.state);
    };
    if (tab != kDaily) {
        if (const CGrowthTaskList* list = data->getGrowthTaskList(sectionId)) {
            for (const TaskEntry& task : list->tasks) keep(task);
        }
    } else {
        // The daily tasks are one list, so the section id plays no part here.
        for (const TaskEntry& task : data->dailyTasks) keep(task);
    }
}

void UITaskLogic::nextPage() {
    const int lists = tasks() ? static_cast<int>(tasks()->growthLists.size()) : 0;
    // Two limits apply: the last page and the number of growth lists held. With pages up to 4 but
    // only 2 lists, page 1 can go on to 2 and stops there.
    if (page_ < static_cast<int>(pages_.size()) - 1 && page_ < lists) {
        ++page_;
        setTaskSction(page_);
    }
}

void UITaskLogic::previousPage() {
    // Page 1 is the first one; position 0 only repeats the same section.
    if (page_ >= 2) {
        --page_;
        setTaskSction(page_);
    }
}

void UITaskLogic::setTaskBarInfo(UITaskBar* row, unsigned index) {
    if (!row || index >= shownIds_.size()) return;
    // The row may have been filled for another task before, so icons that this reward does not
    // need must not stay visible.
    for (auto& icon : row->icons) setVisible(icon, false);
    const int taskId = shownIds_[index];
    const T_TASK* task = taskRow(taskId);
    if (!task) return;
    const T_GAMEREWARD reward = rewardRow(task->rewardId);
    // The icons are the reward's goods; its experience and diamonds have their counts beside them.
    const auto goods = goodsOf(reward.goods);
    // Goods beyond the number of icons in a row are not shown.
    for (std::size_t k = 0; k < goods.size() && k < UITaskBar::kIcons; ++k) {
        UIItemClickSlider* icon = row->icons[k];
        if (!icon) continue;
        icon->setVisible(true);
        icon->initView(goods[k].first, goods[k].second, this, &UITaskLogic::callBackTaskBarItem,
                       engine::box(goods[k].first));
    }
    // The click handlers know the task only by this tag, so it has to be set again each time the
    // row is filled.
    if (row->gotoBtn) row->gotoBtn->setTag(taskId);
    if (row->getBtn) row->getBtn->setTag(taskId);
    setText(row->name, shown(task->nameI18n, task->name));
    setText(row->desc, shown(task->descI18n, task->desc));
    TaskData* data = tasks();
    setText(row->count, data ? data->getFullTaskTarget(taskId, task->targetType) : "");
    setText(row->expLabel, fmt::format("{}", reward.exp));
    setText(row->goldLabel, fmt::format("{}", reward.gold));
    const int need = data ? data->getTargetNeedNum(taskId, task->targetType) : 0;
    const int have = data ? data->getTargetHaveNum(taskId, task->targetType) : 0;
    setGetBtnState(row, shownStates_[index], need, have);
    if (!row->gotoBtn) return;
    // Undoes a disabling left by an earlier fill of the same row. This part comes after
    // setGetBtnState, which sets the button's visibility and would otherwise show it again for the
    // type hidden below.
    row->gotoBtn->setEnabled(true);
    if (task->targetType == kAllDailyTasks) {
        row->gotoBtn->setVisible(false);
    } else if (plotOfChapter(textNumber(task->target)) == kAngelPlot) {
        row->gotoBtn->setEnabled(data && data->isOpenFirstAngelTask());
    }
}

void UITaskLogic::setGetBtnState(UITaskBar* row, std::uint8_t state, int need, int have) {
    // Claiming is offered once the numbers are reached, even if the state has not changed yet. A
    // running task at 3 of 5 shows the go-to, at 5 of 5 the claim button; a rewarded one shows
    // just the mask.
    setVisible(row->getBtn, state == TASK_DONE || (state != TASK_REWARDED && have >= need));
    setVisible(row->gotoBtn, state == TASK_RUNNING && have < need);
    setVisible(row->mask, state == TASK_REWARDED);
}

void UITaskLogic::taskGoto(int taskId) {
    const T_TASK* task = taskRow(taskId);
    if (!task) return;
    switch (task->targetType) {
        case 1: Events::raise(Events::ChapterShowAt{.plot = kDevilPlot, .chapterId = textNumber(task->target)}); break;
        case 2: {
            if (task->target.empty()) return;
            // The chapter is the part before the first '#': "12#3" gives 12. Without a '#' the
            // whole text is used, since substr accepts npos as a length.
            const int chapter = textNumber(task->target.substr(0, task->target.find('#')));
            Events::raise(Events::ChapterShowAt{.plot = plotOfChapter(chapter), .chapterId = chapter});
            break;
        }
        case 3:
        case 4:
        case 5:
        case 8:
        case 18: Events::raise(Events::CE_MEMBER_LIST_REQUEST); break;
        case 6: Events::raise(Events::PackageShow{.page = 1, .part = 0}); break;
        case 9: Events::raise(Events::CE_ARENA_SHOW); break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 15: Events::raise(Events::ChapterShow{.plot = kDevilPlot}); break;
        case 14:
        case 16: Events::raise(Events::ChapterShow{.plot = kAngelPlot}); break;
        case 17: Events::raise(Events::CE_INSTANCE_TYPE_OPEN_REQUEST); break;
        case 19: Events::raise(Events::ShopRequest{.shop = kStoreOfTasks}); break;
        case 20: Events::raise(Events::CE_GET_MEMBER_REQUEST); break;
        case 22: Events::raise(Events::CE_ORNAMENT_TYPE_REQUEST); break;
        // A type without a destination returns here, which leaves the task window open. The other
        // types reach the hide event below once their target screen has been requested.
        default: return;
    }
    Events::raise(Events::CE_TASK_HIDE);
}

void UITaskLogic::showUITaskReward(const TaskReward& reward) {
    if (!openScreen(reward_)) return;
    reward_->centerToParentWindow();
    for (auto& icon : reward_->icons) setVisible(icon, false);
    const std::size_t m = std::min(reward.goods.size(), UITaskRewardNew::kIcons);
    // The row is centred on the middle of the icons' own holder, which is the popup's in a layout without one.
    engine::Node* holder =
        reward_->icons[0] && reward_->icons[0]->parent() ? reward_->icons[0]->parent() : reward_.get();
    const float half = holder->contentSize().width / 2;
    const float w = reward_->icons[0] ? reward_->icons[0]->contentSize().width : 0;
    const float h = w / 2;
    // Steps from the middle in icon widths: the first icon is in the centre, then they alternate
    // right and left, so any number of icons fills out evenly.
    constexpr std::array<int, UITaskRewardNew::kIcons> kOrder = {0, 1, -1, 2, -2, 3, -3};
    for (std::size_t k = 0; k < m; ++k) {
        UIItemClick* icon = reward_->icons[k];
        if (!icon) continue;
        const auto [goodsId, count] = reward.goods[k];
        icon->initView(goodsId, count, this, &UITaskLogic::callBackGoodItem, engine::box(goodsId));
        icon->setVisible(true);
        // An even number is moved left by half an icon to keep the row centred. With a holder 640
        // wide and icons of 100, three icons get x 270, 370 and 170, while two get 220 and 320.
        const float x = half - h + static_cast<float>(kOrder[k]) * w - (m % 2 == 0 ? h : 0);
        icon->setPosition({x, icon->position().y});
    }
    setText(reward_->expNum, fmt::format("{}", reward.values[0]));
    setText(reward_->goldNum, fmt::format("{}", reward.values[3]));
    reward_->setIsClickAndVisible(true, true);
}

void UITaskLogic::callBackGoodItem(engine::Object* object) {
    showGoodsInfo(object);
}

void UITaskLogic::callBackTaskBarItem(engine::Object* object) {
    showGoodsInfo(object);
}

ON_CLICK(UITaskLogic, UITaskCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
    hideUITask();
}

ON_CLICK(UITaskLogic, UITaskDailyBtn) {
    showLeftItem(kDaily);
}

ON_CLICK(UITaskLogic, UITaskDemonBtn) {
    showLeftItem(kDemon);
}

ON_CLICK(UITaskLogic, UITaskHardBtn) {
    showLeftItem(kHard);
}

// Does nothing on a press; showUITask also hides and disables this button.
ON_CLICK(UITaskLogic, UITaskAngleBtn) {}

ON_CLICK(UITaskLogic, UITaskNextBtn) {
    nextPage();
}

ON_CLICK(UITaskLogic, UITaskPreviousBtn) {
    previousPage();
}

// The claim counts on the client at once; the server's reply only brings the popup.
ON_CLICK(UITaskLogic, UITaskBarGetBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    TaskData* data = tasks();
    if (!button || !data) return;
    // Copied now, because rebuilding the list below can give this button the tag of another task.
    const int taskId = button->tag();
    Packets::CGTaskReward claim;
    claim.taskId = taskId;
    Packets::send(claim);
    // The state has to change before the recount, so that the badges and the tab choice no longer
    // include this reward. The recount may pick another tab: after the last hard reward, a waiting
    // demon reward opens the demon tab.
    data->changeTaskState(taskId, TASK_REWARDED);
    data->rearrangeTaskList(taskId);
    setTaskrewardNumber();
    showLeftItem(tab_);
}

ON_CLICK(UITaskLogic, UITaskBarGotoBtn) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) taskGoto(button->tag());
}

ON_CLICK(UITaskLogic, UITaskRewardNewBtn) {
    hideUITaskReward();
    // Raised after the popup has been closed, so listeners find it already gone.
    Events::raise(Events::CE_TASK_REWARD_CLOSED);
}

void UITaskRewardNew::bind(Binder& layout) {
    // Sends the close button to the handler of the confirm button, so both ways out close the
    // popup and raise the same event.
    layout.button("onClickUITaskRewardNewCloseBtn:", &UITaskLogic::onClickButtonCallBack_UITaskRewardNewBtn);
}
