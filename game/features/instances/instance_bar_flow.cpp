#include <cmath>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_lists.h"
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
    TEXT_GOOD_BONUS = 900287,
    TEXT_EVIL_BONUS = 900288,
    TEXT_SCENES = 900566,
    TEXT_LEVELS = 900414,
    TEXT_FROM_LEVEL = 900413,
    TEXT_UP_TO_LEVEL = 900415,
    TEXT_GOAL_ALL = 900505,  // to 900508, one for each battle kind
    TEXT_PAID_SWEEP = 900437,
    TEXT_PAID_BATTLE = 900438,
};
constexpr int kBattleKinds = 4;
constexpr int kSweepTickets[] = {400010, 400011};
constexpr int kTieredTypes[] = {800011, 800013, 800014, 800015};
constexpr int kHeroTiers[] = {30001, 20001, 10001};  // the first of four heroes of tiers 3, 2 and 1
constexpr int kGuideInstanceBar = 11;
constexpr int kGuideBefore = 10;
constexpr std::string_view kGuideTimer = "updateGuide";
constexpr float kGuideSeconds = 0.5f;
constexpr float kRankingPitch = 160;  // between the buttons; without the ranking button the others close up
constexpr int SOUND_CLOSE = 1005;
constexpr float kJoinWaitSeconds = 15;
constexpr int kDealInstanceSection = 2;  // the task-id reply then raises event 136
constexpr int kRowsInView = 5;
constexpr int kUnlimited = 255;
constexpr int kFirstChapter = 600001;
constexpr int kSceneInstance = 1, kSceneChapter = 2;

// Full price in the panel's dark ink; a light colour would not read on its parchment.
const engine::Color kFullPrice{120, 60, 20, 255};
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
    hideUIInstance();
    return Events::EVENT_EXE_DONE;
}

// The bar that a return to town asked for again.
Events::EVENT_EXE UIInstanceLogic::onBarRestore(Events::EventInfo&) {
    DataManager* data = DataManager::getInstance();
    if (!data->getShowUIInstanceBar()) return Events::EVENT_EXE_DONE;
    data->setShowUIInstanceBar(false);
    Events::EVENTPARAM param;
    param.i0 = data->getsectionId();
    param.i4 = data->getdifficulty();
    param.i8 = data->getplotId();
    param.i12 = data->getchapterId();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_SHOW, &param);
    return Events::EVENT_EXE_DONE;
}

// The tutorial's step on the bar presses its battle button.
Events::EVENT_EXE UIInstanceLogic::onGuideBattle(Events::EventInfo&) {
    if (bar_.screen)
        onClickButtonCallBack_UIInstanceBarBattleBtn(bar_.screen->battleBtn, engine::ControlEvent::TouchUpInside);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onTaskRewardClosed(Events::EventInfo&) {
    result_.countdownPaused = false;
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onBarShowPart(Events::EventInfo& info) {
    if (!info.param) {
        MY_ASSERT("pParam", "onEvent: event %d without parameters", info.id);
        return Events::EVENT_EXE_DONE;
    }
    showUIInstanceBarForPart(info.param->i0);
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
    // The tutorial step that points at the bar follows the one before it.
    const DataManager* data = DataManager::getInstance();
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

void UIInstanceLogic::updateGuide() {
    engine::Scheduler::instance().unschedule(this, kGuideTimer);
    Events::EVENTPARAM param;
    param.i0 = kGuideInstanceBar;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_GUIDE_SHOW, &param);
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
    if (!bar_.screen) {
        bar_.screen = openScreen<UIInstanceBar>(UIInstanceBar::kLayout);
        if (!bar_.screen) return;
        bar_.screen->centerToParentWindow();
        for (CustomTableView* table :
             {bar_.screen->list.get(), bar_.screen->enemies.get(), bar_.screen->rewards.get()}) {
            if (!table) continue;
            table->setDataSource(this);
            table->setTableDelegate(this);
        }
        for (CustomTableView* table : {bar_.screen->enemies.get(), bar_.screen->rewards.get()}) {
            if (table) table->setFillOrder(engine::FillOrder::TopDown);
        }
    }
    UIInstanceBar* screen = bar_.screen;
    bar_.part = 0;
    refreshUIInstanceBarLeft(chapterToSelect);
    show(screen->normalBtn, isChapterMode());
    show(screen->hardBtn, isChapterMode() && StaticVariable::s_bGuideDayAndEliteTask);
    refreshUIInstanceBarPageBtn();
    attachScrollBar(bar_.scrollBar, screen, screen->barTrack, screen->barThumb, screen->list);
    screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::showUIInstanceBarForPart(int part) {
    bar_.part = part;
    if (!openScreen(bar_.screen)) return;
    bar_.screen->centerToParentWindow();
    attachScrollBar(bar_.scrollBar, bar_.screen, bar_.screen->barTrack, bar_.screen->barThumb, bar_.screen->list);
    bar_.screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstanceBar() {
    engine::Scheduler::instance().unschedule(this, kGuideTimer);
    hideUIInstanceResult();
    hideUIInstanceRanking();
    if (bar_.scrollBar) bar_.scrollBar->removeFromParent();
    bar_.scrollBar = nullptr;
    closeScreen(bar_.screen);
    bar_.rows.clear();
    bar_.monsterTeamIds.clear();
    bar_.rewardGoodsIds.clear();
    bar_.autoX.reset();
    bar_.battleX.reset();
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
    } else if (database) {
        // Some types list one instance for the rank of the player's best heroes.
        int tier = 0;
        if (std::ranges::find(kTieredTypes, bar_.sectionId) != std::end(kTieredTypes)) {
            DataManager* data = DataManager::getInstance();
            for (std::size_t rank = 0; rank < std::size(kHeroTiers) && tier == 0; ++rank) {
                for (int hero = kHeroTiers[rank]; hero < kHeroTiers[rank] + 4; ++hero) {
                    if (data->getFollowerData(hero)) tier = int(std::size(kHeroTiers) - rank);
                }
            }
        }
        bar_.rows = database->queryInstanceListForId(bar_.sectionId, tier);
    }
    std::erase_if(bar_.rows, [](const T_INSTANCE& row) { return row.id <= 0; });
    bar_.rowDiscount = typeDiscount();
    if (isChapterMode() && chapters()) {
        bar_.rowDiscount = bar_.difficulty == kHard ? chapters()->getDiffSpDiscount() : chapters()->getCommSpDiscount();
    }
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

    // The fastest clears, for the battles that keep them; the first normal chapter keeps none.
    const bool ranked = StaticVariable::s_bInstanceSpeed && instance.id > 0 && instance.battleKind == 0 &&
                        !(isChapterMode() && bar_.difficulty == kNormal && chapterOfChosen() == kFirstChapter);
    placeBarButtons(ranked);

    setTitleForAllStates(screen->battleBtn, Language::GetText(TEXT_BATTLE));
    setText(screen->title, instance.name);
    setText(screen->desc, instance.desc);
    const int kind = std::clamp(instance.battleKind, 0, kBattleKinds - 1);
    setText(screen->battle[1], Language::GetText(static_cast<LanguageID>(TEXT_GOAL_ALL + kind)));
    setText(screen->battle[3], instance.tip);
    show(screen->battle[2], !instance.tip.empty());
    show(screen->battle[3], !instance.tip.empty());
    show(screen->goodOrEvilTip, false);
    show(screen->goodOrEvilLabel, false);
    show(screen->goodOrEvilNum, false);
    setText(screen->itemNum, "1");
    int tickets = 0;
    for (int goods : kSweepTickets) {
        if (const PackageData* stock = DataManager::getInstance()->getPackageData(goods)) tickets += stock->getAmount();
    }
    setText(screen->itemCount, fmt::format("{}", tickets));
    setText(screen->force, fmt::format("{}", instance.recommendPower));
    show(screen->force, true);
    show(screen->forceLabel, true);
    const bool heroExp = isChapterMode() && reward.heroExp > 0;
    show(screen->followerExpLabel, heroExp);
    show(screen->followerExp, heroExp);
    if (heroExp) setText(screen->followerExp, fmt::format("{}", reward.heroExp));
    refreshEntry(instance);

    // A type without instances shows no enemies and no rewards of the one before.
    bar_.monsterTeamIds = instance.id > 0 ? InstanceLists::enemyTeams(instance) : std::vector<int>{};
    bar_.rewardGoodsIds = InstanceLists::goodsIds(reward.goods);
    setText(screen->gold, fmt::format("{}", reward.silver));
    setText(screen->exp, fmt::format("{}", reward.exp));
    if (screen->enemies) screen->enemies->updateViewContent(true);
    if (screen->rewards) screen->rewards->updateViewContent(true);
}

void UIInstanceLogic::placeBarButtons(bool ranked) {
    UIInstanceBar* screen = bar_.screen;
    if (!screen->autoBtn || !screen->battleBtn) return;
    if (!bar_.autoX) bar_.autoX = screen->autoBtn->position().x;
    if (!bar_.battleX) bar_.battleX = screen->battleBtn->position().x;
    const float shift = ranked ? 0 : kRankingPitch / 2;
    screen->autoBtn->setPosition(*bar_.autoX + shift, screen->autoBtn->position().y);
    screen->battleBtn->setPosition(*bar_.battleX + shift, screen->battleBtn->position().y);
    show(screen->rankingBtn, ranked);
}

// Entries left, or the price of a paid one, and whether battle and sweep may be pressed.
void UIInstanceLogic::refreshEntry(const T_INSTANCE& instance) {
    UIInstanceBar* screen = bar_.screen;
    show(screen->payInTip, false);
    show(screen->countLabel, false);
    show(screen->count, false);
    int score = 0, free = 0, price = 0;
    bool known = false, canEnter = false;
    bar_.price = 0;
    if (isChapterMode()) {
        if (const ChapterDataItem* entry = chapters() ? chapters()->getChapterDataItem(chapterOfChosen()) : nullptr) {
            known = true;
            score = entry->getScore();
            free = entry->getFreeNum();
            price = entry->getPrice();
            canEnter = entry->getIsCanEnter() == 1;
        }
    } else if (instance.id > 0) {
        InstanceData* instances = DataManager::getInstance()->getInstanceData();
        if (const InstanceDataItem* entry = instances ? instances->getInstanceDataItem(instance.id) : nullptr) {
            known = true;
            score = entry->getScore();
            free = entry->getFreeNum();
            price = entry->getPrice();
            canEnter = entry->getIsCanEnter() == 1;
        }
    }
    if (screen->battleBtn) screen->battleBtn->setEnabled(known && canEnter);
    if (screen->autoBtn) screen->autoBtn->setEnabled(known && canEnter && score > 2);
    if (!known) return;
    if (canEnter) {
        if (free >= 1 && free < kUnlimited) {
            show(screen->countLabel, true);
            show(screen->count, true);
            setText(screen->count, fmt::format("{}", free));
            if (screen->count) screen->count->setColor(kFreeCount);
        } else if (free != kUnlimited && free != -1) {
            show(screen->payInTip, true);
            setText(screen->payInTip, Language::GetText(TEXT_PRICE, "%d", price));
            bar_.price = price;
        }
    } else if (isChapterMode()) {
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

void UIInstanceLogic::fillRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance) {
    setText(row->name, instance.name);
    const std::size_t scenes = InstanceLists::goodsIds(instance.scenes).size();
    show(row->count, scenes >= 2);
    if (scenes >= 2) setText(row->count, Language::GetText(TEXT_SCENES, "%d", int(scenes)));
    if (isChapterMode()) {
        fillChapterRow(row, instance);
    } else {
        fillInstanceRow(row, instance);
    }
    if (row->spCount) row->spCount->setColor(bar_.rowDiscount > 5 ? kFullPrice : kDiscounted);
    row->setSelected(instance.id == bar_.instanceId);
    if (row->button) row->button->setTag(instance.id);
}

void UIInstanceLogic::fillChapterRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance) {
    setText(row->number, instance.chapterText);
    setText(row->difficult, Language::GetText(bar_.difficulty == kHard ? TEXT_HARD_ROW : TEXT_NORMAL_ROW));
    const ChapterDataItem* entry = chapters() ? chapters()->getChapterDataItem(instance.chapterId) : nullptr;
    row->setStars(entry ? entry->getScore() : 0);
    setText(row->spCount, fmt::format("{}", discountedCost(instance.spCost, bar_.rowDiscount, true)));
    show(row->enterLevelNode, !entry);
    row->setMaskVisible(!entry);
    show(row->enterLevel, false);
    show(row->enterLevelWord, false);
    fillTaskReward(row, instance.chapterId, entry ? entry->getScore() : 0);
}

// The reward of the section's task for a chapter's first clear, beside a chapter not won yet.
void UIInstanceLogic::fillTaskReward(UIInstanceBarScrollView* row, int chapterId, int score) {
    show(row->taskRewardNode, false);
    show(row->difficult, true);
    for (engine::Sprite* back : row->starBacks) show(back, true);
    DBManager* database = DBManager::getInstance();
    const auto& sections = DataManager::getInstance()->sectionTaskIds;
    const auto states = sections.find(bar_.sectionId);
    if (!database || states == sections.end() || score >= 1) return;
    T_TASK task;
    task.target = fmt::format("{}", chapterId);
    database->queryTaskByTarget(task);
    if (task.id <= 0 || !states->second.contains(task.id)) return;
    T_GAMEREWARD reward;
    reward.rewardId = task.rewardId;
    if (reward.rewardId > 0) database->queryGameReward(reward);
    const std::vector<std::pair<int, int>> goods = InstanceLists::goodsWithCounts(reward.goods);
    for (std::size_t i = 0; i < row->taskRewards.size(); ++i) {
        UIItemClickSlider* icon = row->taskRewards[i];
        if (!icon) continue;
        show(icon, i < goods.size());
        if (i < goods.size()) {
            icon->initView(goods[i].first, goods[i].second, this, &UIInstanceLogic::lookGoods,
                           engine::box(goods[i].first));
        }
    }
    // In the place of the difficulty and the stars, which an unwon chapter has none of.
    show(row->taskRewardNode, true);
    show(row->difficult, false);
    for (engine::Sprite* back : row->starBacks) show(back, false);
}

void UIInstanceLogic::fillInstanceRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance) {
    setText(row->number, instance.viewText);
    setText(row->difficult, Language::GetText(TEXT_INSTANCE_ROW));
    InstanceData* instances = DataManager::getInstance()->getInstanceData();
    const InstanceDataItem* entry = instances ? instances->getInstanceDataItem(instance.id) : nullptr;
    row->setStars(entry ? entry->getScore() : 0);
    show(row->taskRewardNode, false);
    for (engine::Sprite* back : row->starBacks) show(back, true);
    setText(row->spCount, fmt::format("{}", discountedCost(instance.spCost, bar_.rowDiscount, false)));
    show(row->enterLevelNode, !entry || entry->getIsCanEnter() != 1);
    std::string limits;
    if (instance.minGrade > 0 && instance.maxGrade > 0) {
        limits = Language::GetText(TEXT_LEVELS, "%d%d", instance.minGrade, instance.maxGrade);
    } else if (instance.minGrade > 0) {
        limits = Language::GetText(TEXT_FROM_LEVEL, "%d", instance.minGrade);
    } else if (instance.maxGrade > 0) {
        limits = Language::GetText(TEXT_UP_TO_LEVEL, "%d", instance.maxGrade);
    }
    // Only limits that keep the player out veil the row.
    const bool barred = (instance.minGrade > 0 || instance.maxGrade > 0) && !getInsanceIsOpen(instance);
    row->setMaskVisible(barred);
    show(row->enterLevel, barred);
    show(row->enterLevelWord, barred);
    if (barred) setText(row->enterLevel, limits);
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

// A paid entry asks first, with its price; a free one goes at once.
void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarBattleBtn(engine::Object*, engine::ControlEvent) {
    if (bar_.screen && bar_.screen->payInTip && bar_.screen->payInTip->isVisible()) {
        UITips2::createAndShow(Language::GetText(TEXT_PAID_BATTLE, "%d", bar_.price), this,
                               &UIInstanceLogic::confirmBattle, nullptr, &UIInstanceLogic::oncallback_no);
        return;
    }
    confirmBattle(nullptr);
}

void UIInstanceLogic::confirmBattle(engine::Object*) {
    if (isChapterMode()) {
        sendChapterJoin();
    } else {
        sendInstanceJoin();
    }
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarAutoBtn(engine::Object*, engine::ControlEvent) {
    if (bar_.screen && bar_.screen->payInTip && bar_.screen->payInTip->isVisible()) {
        UITips2::createAndShow(Language::GetText(TEXT_PAID_SWEEP, "%d", bar_.price), this,
                               &UIInstanceLogic::confirmSweep, nullptr, &UIInstanceLogic::oncallback_no);
        return;
    }
    confirmSweep(nullptr);
}

void UIInstanceLogic::confirmSweep(engine::Object*) {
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
    if (bar_.part > 0) bar_.mode = 0;
    if (bar_.screen && bar_.screen->list) bar_.screen->list->refreshViewContent(true);
    refreshUIInstanceBar();
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarRankingBtn(engine::Object*, engine::ControlEvent) {
    if (bar_.instanceId == 0) return;
    sendInstanceCompeteSpeed(isChapterMode() ? kSceneChapter : kSceneInstance, bar_.instanceId);
}
