#include <cmath>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/protocol/chapter.h"
#include "game/protocol/instance.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/screen/tips.h"

namespace {

enum : LanguageID {
    TEXT_NORMAL_ROW = 900443,
    TEXT_HARD_ROW = 900444,
    TEXT_INSTANCE_ROW = 900388,
    TEXT_PRICE = 900289,
    TEXT_BATTLE = 911093,
    TEXT_SECTION_TOO_STRONG = 900531,
};
constexpr int SOUND_CLOSE = 1005;
constexpr float kJoinWaitSeconds = 15;
constexpr int kDealInstanceSection = 2;  // the task-id reply then raises event 136
constexpr int kRowsInView = 5;
constexpr int kUnlimited = 255;

const engine::Color kFullPrice{255, 245, 230, 255};
const engine::Color kDiscounted{62, 232, 25, 255};
const engine::Color kFreeCount{102, 59, 0, 255};
const engine::Color kNoneLeft{255, 61, 45, 255};

void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

ChapterData* chapters() {
    return DataManager::getInstance()->getChapterData();
}

std::optional<T_SECTION> sectionRow(int sectionId) {
    DBManager* database = DBManager::getInstance();
    if (!database || sectionId <= 0) return std::nullopt;
    T_SECTION row;
    row.sectionId = sectionId;
    database->querySection(row);
    if (row.plotId == 0 && row.sectionPage == 0) return std::nullopt;
    return row;
}

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onInstanceHide(Events::EventInfo&) {
    hideUIInstanceBar();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onBarShow(Events::EventInfo& info) {
    if (!info.param) {
        MY_ASSERT("pParam", "onEvent: event %d without parameters", info.id);
        return Events::EVENT_EXE_DONE;
    }
    bar_.sectionId = info.param->i0;
    bar_.difficulty = info.param->i4;
    bar_.mode = info.param->i8;
    showUIInstanceBar(info.param->i12);
    return Events::EVENT_EXE_DONE;
}

// After a sweep the result screen is over the bar; the chapter progress that follows it must not move the list.
Events::EVENT_EXE UIInstanceLogic::onChapterInfo(Events::EventInfo&) {
    if (bar_.sweepResult || !bar_.screen) return Events::EVENT_EXE_DONE;
    DBManager* database = DBManager::getInstance();
    if (!database) return Events::EVENT_EXE_DONE;
    T_CHAPTER chapter;
    chapter.instanceId = bar_.instanceId;
    database->queryChapter_(chapter);
    if (chapter.id == 0) return Events::EVENT_EXE_DONE;
    bar_.instanceId = chapter.instanceId;
    refreshUIInstanceBarLeft(chapter.id);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onSweepRefresh(Events::EventInfo&) {
    refreshUIInstanceBar();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onSectionShow(Events::EventInfo& info) {
    if (!info.param) {
        MY_ASSERT("pParam", "onEvent: event %d without parameters", info.id);
        return Events::EVENT_EXE_DONE;
    }
    bar_.sectionId = info.param->i0;
    bar_.difficulty = DataManager::getInstance()->getDiffcultyType();
    DBManager* database = DBManager::getInstance();
    const auto section = sectionRow(bar_.sectionId);
    if (!database || !section) return Events::EVENT_EXE_DONE;
    const std::vector<int> ids = database->querySectionChapter(bar_.sectionId, bar_.difficulty);
    if (ids.empty() || ids.front() <= 0) return Events::EVENT_EXE_DONE;
    Events::EVENTPARAM param;
    param.i0 = bar_.sectionId;
    param.i4 = bar_.difficulty;
    param.i8 = section->plotId;
    param.i12 = ids.front();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_SHOW, &param);
    return Events::EVENT_EXE_DONE;
}

UIInstanceLogic::~UIInstanceLogic() {
    engine::Scheduler::instance().unscheduleAll(this);
}

void UIInstanceLogic::deleteUI() {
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
}

void UIInstanceLogic::showUIInstanceBar(int chapterToSelect) {
    if (!bar_.screen) {
        bar_.screen = openScreen<UIInstanceBar>(UIInstanceBar::kLayout);
        if (!bar_.screen) return;
        bar_.screen->centerToParentWindow();
        if (CustomTableView* list = bar_.screen->list) {
            list->setDataSource(this);
            list->setTableDelegate(this);
        }
    }
    UIInstanceBar* screen = bar_.screen;
    refreshUIInstanceBarLeft(chapterToSelect);
    show(screen->normalBtn, isChapterMode());
    show(screen->hardBtn, isChapterMode());
    refreshUIInstanceBarPageBtn();
    attachScrollBar(bar_.scrollBar, screen, screen->barTrack, screen->barThumb, screen->list);
    screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstanceBar() {
    hideUIInstanceResult();
    hideUIInstanceRanking();
    if (bar_.scrollBar) bar_.scrollBar->removeFromParent();
    bar_.scrollBar = nullptr;
    closeScreen(bar_.screen);
    bar_.rows.clear();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ITEM_INFO_HIDE);
}

int UIInstanceLogic::discountedCost(int cost, int discount, bool chapter) {
    const std::int64_t scaled = std::int64_t(cost) * discount;
    return static_cast<int>(chapter ? (scaled + 5) / 6 : scaled / 6);
}

void UIInstanceLogic::refreshUIInstanceBarLeft(int chapterToSelect) {
    if (!bar_.screen) return;
    DBManager* database = DBManager::getInstance();
    bar_.rows.clear();
    if (database && isChapterMode()) {
        if (bar_.screen->normalBtn) bar_.screen->normalBtn->setEnabled(bar_.difficulty != kNormal);
        if (bar_.screen->hardBtn) bar_.screen->hardBtn->setEnabled(bar_.difficulty != kHard);
        bar_.rows = database->queryInstanceListForChapter(bar_.sectionId, bar_.difficulty);
    }
    std::erase_if(bar_.rows, [](const T_INSTANCE& row) { return row.id <= 0; });
    // The first row of the chapter to select, else the first row.
    std::size_t selected = 0;
    for (std::size_t i = 0; i < bar_.rows.size(); ++i) {
        if (chapterToSelect != 0 && bar_.rows[i].chapterId == chapterToSelect) {
            selected = i;
            break;
        }
    }
    bar_.instanceId = bar_.rows.empty() ? 0 : bar_.rows[selected].id;
    if (CustomTableView* list = bar_.screen->list) {
        list->updateViewContent(true);
        if (selected >= kRowsInView) list->tableViewNextPage(static_cast<int>(selected) - (kRowsInView - 1));
    }
    refreshUIInstanceBar();
}

int UIInstanceLogic::chapterOfChosen() const {
    for (const T_INSTANCE& row : bar_.rows) {
        if (row.id == bar_.instanceId) return row.chapterId;
    }
    DBManager* database = DBManager::getInstance();
    return database && bar_.instanceId > 0 ? database->queryChapterForInstanceId(bar_.instanceId) : 0;
}

void UIInstanceLogic::refreshUIInstanceBar() {
    UIInstanceBar* screen = bar_.screen;
    DBManager* database = DBManager::getInstance();
    if (!screen || !database) return;
    T_INSTANCE instance;
    instance.id = bar_.instanceId;
    if (instance.id > 0) database->queryInstance(instance);
    T_GAMEREWARD reward;
    reward.rewardId = instance.rewardId;
    if (reward.rewardId > 0) database->queryGameReward(reward);

    setTitleForAllStates(screen->battleBtn, Language::GetText(TEXT_BATTLE));
    setText(screen->title, instance.name);
    setText(screen->desc, instance.desc);
    setText(screen->force, fmt::format("{}", instance.recommendPower));
    show(screen->force, true);
    show(screen->forceLabel, true);
    setText(screen->gold, fmt::format("{}", reward.silver));
    setText(screen->exp, fmt::format("{}", reward.exp));
    show(screen->payInTip, false);
    show(screen->countLabel, false);
    show(screen->count, false);

    const ChapterDataItem* entry = nullptr;
    if (isChapterMode() && chapters()) entry = chapters()->getChapterDataItem(chapterOfChosen());
    const bool canEnter = entry && entry->getIsCanEnter() == 1;
    if (screen->battleBtn) screen->battleBtn->setEnabled(canEnter);
    if (screen->autoBtn) screen->autoBtn->setEnabled(canEnter && entry->getScore() > 2);
    if (!entry) return;
    if (canEnter) {
        const int free = entry->getFreeNum();
        if (free >= 1 && free < kUnlimited) {
            show(screen->countLabel, true);
            show(screen->count, true);
            setText(screen->count, fmt::format("{}", free));
            screen->count->setColor(kFreeCount);
        } else if (free != kUnlimited && free != -1) {
            show(screen->payInTip, true);
            setText(screen->payInTip, Language::GetText(TEXT_PRICE, "%d", entry->getPrice()));
        }
    } else {
        show(screen->countLabel, true);
        show(screen->count, true);
        setText(screen->count, "0");
        if (screen->count) screen->count->setColor(kNoneLeft);
    }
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
    previous.nextSectionId = bar_.sectionId;
    database->querySectionForNext(previous);
    show(screen->previousBtn, previous.sectionId > 0);
    const auto section = sectionRow(bar_.sectionId);
    const int openMax = chapters() ? chapters()->getOpenMaxSectionId() : 0;
    show(screen->nextBtn, section && section->nextSectionId >= 1 && bar_.sectionId != openMax);
}

void UIInstanceLogic::sendChapterJoin() {
    Packets::CGChapterJoin request;
    request.chapterLine = static_cast<std::int16_t>(bar_.mode);
    request.chapterId = chapterOfChosen();
    if (request.chapterId <= 0) return;
    Packets::send(request);
    UITipsWaiting::showUI(kJoinWaitSeconds);
}

void UIInstanceLogic::sendInstanceJoin() {
    if (bar_.instanceId <= 0) return;
    Packets::CGInstanceJoin request;
    request.instanceId = bar_.instanceId;
    Packets::send(request);
}

void UIInstanceLogic::sendInstanceSweep() {
    Packets::CGInstanceSweep request;
    request.chapterLine = static_cast<std::int16_t>(bar_.mode);
    request.id = isChapterMode() ? chapterOfChosen() : bar_.instanceId;
    if (request.id <= 0) return;
    Packets::send(request);
}

void UIInstanceLogic::openSection(int sectionId) {
    DBManager* database = DBManager::getInstance();
    const auto section = sectionRow(sectionId);
    if (!database || !section) return;
    const std::vector<int> ids = database->querySectionChapter(sectionId, bar_.difficulty);
    if (DataManager::getInstance()->sectionTaskIds.contains(sectionId)) {
        if (ids.empty() || ids.front() <= 0) return;
        Events::EVENTPARAM param;
        param.i0 = sectionId;
        param.i4 = bar_.difficulty;
        param.i8 = section->plotId;
        param.i12 = ids.front();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_SHOW, &param);
        return;
    }
    Packets::CGChaptersTaskReward request;
    request.sectionId = sectionId;
    for (int chapterId : ids) {
        T_TASK task;
        task.target = fmt::format("{}", chapterId);
        database->queryTaskByTarget(task);
        request.addTaskId(task.id);
    }
    DataManager::getInstance()->setDiffcultyType(bar_.difficulty);
    DataManager::getInstance()->setdealType(kDealInstanceSection);
    Packets::send(request);
    UITipsWaiting::showUI(kJoinWaitSeconds);
}

unsigned UIInstanceLogic::numberOfCellsInTableView(engine::TableView& view) {
    if (const auto tower = towerCellCount(view)) return *tower;
    if (dialog_.screen && &view == dialog_.screen->list.get()) return static_cast<unsigned>(std::max(dialog_.line, 0));
    return bar_.screen && &view == bar_.screen->list.get() ? static_cast<unsigned>(bar_.rows.size()) : 0;
}

engine::Size UIInstanceLogic::tableCellSizeForIndex(engine::TableView& view, unsigned) {
    if (const auto tower = towerCellSize(view)) return *tower;
    if (dialog_.screen && &view == dialog_.screen->list.get()) {
        return {view.viewSize().width, view.viewSize().height / kDialogBubblesInView};
    }
    if (!bar_.screen || &view != bar_.screen->list.get()) return {};
    const engine::Size size = view.viewSize();
    return {size.width, size.height / kRowsInView};
}

engine::TableViewCell* UIInstanceLogic::tableCellAtIndex(engine::TableView& view, unsigned index) {
    if (engine::TableViewCell* tower = towerCellAtIndex(view, index)) return tower;
    if (dialog_.screen && &view == dialog_.screen->list.get()) return dialogCellAtIndex(view, index);
    auto* cell = dynamic_cast<UIInstanceBarScrollViewCell*>(view.dequeueCell());
    if (!cell) {
        cell = UIInstanceBarScrollViewCell::create();
        engine::Node* loaded = CCBLoader::GetMe()->GetNode(UIInstanceBarScrollView::kLayout, this);
        cell->row = dynamic_cast<UIInstanceBarScrollView*>(loaded);
        if (cell->row) {
            cell->row->setUILogic(this);
            cell->addChild(cell->row);
        }
    }
    if (cell->row && index < bar_.rows.size()) {
        cell->row->setIsClickAndVisible(true, true);
        fillRow(cell->row, bar_.rows[index]);
    }
    return cell;
}

void UIInstanceLogic::fillRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance) const {
    const bool chapter = isChapterMode();
    setText(row->number, chapter ? instance.chapterText : instance.viewText);
    setText(row->name, instance.name);
    setText(row->difficult, Language::GetText(!chapter ? TEXT_INSTANCE_ROW
                                                       : (bar_.difficulty == kHard ? TEXT_HARD_ROW : TEXT_NORMAL_ROW)));
    const ChapterDataItem* entry = chapter && chapters() ? chapters()->getChapterDataItem(instance.chapterId) : nullptr;
    row->setStars(entry ? entry->getScore() : 0);
    int discount = 6;
    if (chapter && chapters()) {
        discount = bar_.difficulty == kHard ? chapters()->getDiffSpDiscount() : chapters()->getCommSpDiscount();
    }
    setText(row->spCount, fmt::format("{}", discountedCost(instance.spCost, discount, chapter)));
    if (row->spCount) row->spCount->setColor(discount > 5 ? kFullPrice : kDiscounted);
    row->setMaskVisible(chapter && !entry);
    row->setSelected(instance.id == bar_.instanceId);
    if (row->button) row->button->setTag(instance.id);
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarCloseBtn(engine::Object*, engine::ControlEvent) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_CHAPTER_REFRESH);
    hideUIInstanceBar();
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarNormalBtn(engine::Object*, engine::ControlEvent) {
    bar_.difficulty = kNormal;
    refreshUIInstanceBarLeft(0);
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarHardBtn(engine::Object*, engine::ControlEvent) {
    bar_.difficulty = kHard;
    refreshUIInstanceBarLeft(0);
}

// A paid entry is refused by the server when it cannot be paid; the bar shows the price beside the button.
void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarBattleBtn(engine::Object*, engine::ControlEvent) {
    if (isChapterMode()) {
        sendChapterJoin();
    } else {
        sendInstanceJoin();
    }
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarAutoBtn(engine::Object*, engine::ControlEvent) {
    bar_.sweepResult = true;
    sendInstanceSweep();
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarPreviousBtn(engine::Object*, engine::ControlEvent) {
    DBManager* database = DBManager::getInstance();
    if (!database) return;
    T_SECTION previous;
    previous.nextSectionId = bar_.sectionId;
    database->querySectionForNext(previous);
    if (previous.sectionId > 0) openSection(previous.sectionId);
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarNextBtn(engine::Object*, engine::ControlEvent) {
    const auto section = sectionRow(bar_.sectionId);
    const auto next = section ? sectionRow(section->nextSectionId) : std::nullopt;
    if (!next) return;
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    if (!player || player->getMaxHistoryZhandouli() < next->minPower) {
        UIShowMsg(TEXT_SECTION_TOO_STRONG) << UIShowMsg::UISHOWMSG_SHOW;
        return;
    }
    openSection(next->sectionId);
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarScrollViewBtn(engine::Object* sender, engine::ControlEvent) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || node->tag() <= 0) return;
    bar_.instanceId = node->tag();
    if (bar_.screen && bar_.screen->list) bar_.screen->list->refreshViewContent(true);
    refreshUIInstanceBar();
}
