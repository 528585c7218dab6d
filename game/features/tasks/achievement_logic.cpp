/*
 * Runs the achievement window and the window that shows a received reward. Opening the first
 * builds a tab for each kind, selects the first kind with a reward waiting and binds the list,
 * whose rows look up their entry by kind_ and row index as they are filled. Status and progress
 * come from AchievementData, while names, targets and rewards come from database tables. A claim
 * is sent to the server, and later events refresh the window or show the reward. kind_ has to be
 * set before the list reloads, since both the row count and the row contents depend on it.
 */
#include "game/features/tasks/achievement_logic.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/events/event_payloads.h"
#include "game/core/text/names.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/achievement_data.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"
#include "game/features/tasks/task_helpers.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/ccb_loader.h"

using namespace Tasks;

namespace {

// Used only for a reward icon that has no parent to take the width from.
constexpr float kCentreX = 640;
constexpr float kHalfIcon = 50;
// The row's bar is a 1000-point picture shown 136 points long when full.
constexpr float kRowBarScale = 0.136f;

// The order of the values matters: lit() takes anything above kInProgress as a target that was
// reached.
enum Status : int { kInProgress = 1, kReady = 2, kDone = 3 };

AchievementData* achievements() {
    return DataManager::getInstance()->getAchievementData();
}

const T_ACHIEVEMENT* achievementRow(int id) {
    DBManager* database = DBManager::getInstance();
    return database ? database->queryAchievement(id) : nullptr;
}

// Whether star k of a series of `stars` is lit, for an achievement of grade `grade` and status `status`: the stars
// below its grade are lit, and its own once the reward is ready or taken.
bool lit(int stars, int grade, int status, int k) {
    // In a series of 3 at grade 2, star 1 is lit by the grade alone. Star 2 stays dark in progress
    // and lights at kReady or kDone, and star 3 stays dark. A single star ignores the grade and
    // follows the status only.
    if (stars == 1) return status > kInProgress;
    if (k == 1) return status > kInProgress || grade > 1;
    if (k == stars) return status > kInProgress && grade >= stars;
    return grade > k || (grade == k && status > kInProgress);
}

}  // namespace

engine::Node* UIAchievementBar::group(int stars) const {
    switch (stars) {
        case 1: return group1;
        case 2: return group2;
        case 3: return group3;
        case 4: return group4;
        case 5: return group5;
        // A series length outside 1 to 5 has no group, so callers must expect null.
        default: return nullptr;
    }
}

engine::Sprite* UIAchievementBar::star(int stars, int k) const {
    // Stars count from 1 and the arrays from 0, so star(4, 2) is stars4[1]. The test comes before
    // the cast, as k = 0 would otherwise become a huge index.
    if (k < 1 || k > stars) return nullptr;
    const auto index = static_cast<std::size_t>(k - 1);
    switch (stars) {
        case 1: return stars1[index];
        case 2: return stars2[index];
        case 3: return stars3[index];
        case 4: return stars4[index];
        case 5: return stars5[index];
        default: return nullptr;
    }
}

Events::EVENT_EXE UIAchievementLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIAchievementLogic::onShow(Events::EventInfo&) {
    showUIAchievement();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIAchievementLogic::onHide(Events::EventInfo&) {
    hideUIAchievement();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIAchievementLogic::onListReceived(Events::EventInfo&) {
    refreshUIAchievement();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIAchievementLogic::onRewardReceived(Events::EventInfo& info) {
    // Without a payload no reward window opens, but the event still counts as handled.
    if (const auto reward = Events::payloadOf<Events::AchievementRewardReceived>(info)) {
        showUIAchievementReward(*reward->goodsIds, *reward->counts);
    }
    return Events::EVENT_EXE_DONE;
}

void UIAchievementLogic::deleteUI() {
    hideUIAchievement();
    hideUIAchievementReward();
}

void UIAchievementLogic::showUIAchievement() {
    // Read before openScreen fills window_, so the centring and the list binding happen once for
    // each new window. The tabs are built again on every show.
    const bool fresh = !window_;
    if (!openScreen(window_)) return;
    if (fresh) {
        window_->centerToParentWindow();
        bindList<UIAchievementBar>(
            window_->table, this,
            {.count = [this] { return static_cast<unsigned>(std::max(0, achievements()->getCount(kind_))); },
             .fill = [this](UIAchievementBar& row, unsigned index) { setUIAchievementBarCellInfo(&row, index); },
             .perView = kRowsInView,
             .bar = {window_->barTrack, window_->barThumb}});
        if (window_->table) window_->table->setFillOrder(engine::FillOrder::TopDown);
    }
    initUIAchievement();
    window_->setIsClickAndVisible(true, true);
}

void UIAchievementLogic::initUIAchievement() {
    if (!window_) return;
    // Kind 1 is the fallback: setUIAchievementType changes kind_ only when some kind has a reward
    // waiting.
    kind_ = 1;
    setUIAchievementType();
    tabs_.clear();
    CustomScrollView* column = window_->kinds;
    engine::Node* container = column ? column->container() : nullptr;
    // The column may still hold tabs from an earlier show of the same window, and new ones are
    // added below.
    if (container) container->removeAllChildren();
    float columnHeight = 0;
    int ready = 0;
    for (int k = 1; k <= kKinds; ++k) {
        engine::Ref<UIAchievementButton> tab(
            dynamic_cast<UIAchievementButton*>(CCBLoader::GetMe()->GetNode(UIAchievementButton::kLayout, this)));
        // A tab whose layout does not load is left out, so a position in tabs_ need not match a
        // kind. The button's tag holds the kind instead.
        if (!tab) continue;
        tab->setUILogic(this);
        tabs_.push_back(tab);
        const int waiting = achievements()->getAchievementRewardNum(k);
        if (tab->typeBtn) {
            tab->typeBtn->setTag(k);
            setTitleForAllStates(tab->typeBtn, Utils::getAchievementTypeForName(k));
        }
        if (tab->tip) tab->tip->setNum(waiting);
        // Counts kinds, not rewards: tabs with 0, 3 and 1 rewards waiting make ready 2.
        if (waiting > 0) ++ready;
        const float t = tab->contentSize().height;
        // The first tab's height sets the height of the whole column, cut to a whole number.
        if (columnHeight == 0) columnHeight = static_cast<float>(static_cast<int>(t * kKinds));
        // Kind 1 gets the largest y and the last kind gets 0.
        tab->setPosition({0, static_cast<float>(kKinds - k) * t});
        if (container) container->addChild(tab);
    }
    if (ready == 0) achievements()->setShowAchievementRewardNum(false);
    if (column) {
        const engine::Size view = column->viewSize();
        // The container is never made shorter than the view, even when the tabs take up less room.
        if (container) container->setContentSize({view.width, std::max(view.height, columnHeight)});
        column->topContent();
        column->setHideEvent(true);
        column->setPageNum(kKinds);
    }
    selectAchievementType(kind_);
    refreshPointBar();
}

void UIAchievementLogic::setUIAchievementType() {
    // The lowest kind with a reward waiting wins. When none has one, kind_ keeps its value, so a
    // refresh leaves the player on the current tab.
    for (int k = 1; k <= kKinds; ++k) {
        if (achievements()->getAchievementRewardNum(k) > 0) {
            kind_ = k;
            return;
        }
    }
}

void UIAchievementLogic::selectAchievementType(int kind) {
    if (!window_) return;
    for (const auto& tab : tabs_) {
        // The button of the chosen kind is disabled, which keeps it from being clicked again while
        // its list is showing.
        if (tab->typeBtn) tab->typeBtn->setEnabled(tab->typeBtn->tag() != kind);
    }
    kind_ = kind;
    // Has to come before the table reloads, with kind_ already set, because the reload asks this
    // data for its rows.
    achievements()->refreshAchievementDataId(kind);
    if (window_->table) window_->table->updateViewContent(true);
}

// A total of no points shows an empty bar.
void UIAchievementLogic::refreshPointBar() {
    if (!window_) return;
    const int points = achievements()->getAchievementPoint();
    const int total = achievements()->getAchievementTotalPoint();
    setText(window_->points, fmt::format("{}/{}", points, total));
    if (window_->pointsBar) {
        // 30 points of 120 give a scale of 0.25. The clamp keeps the bar within its full length if
        // the points pass the total.
        const float ratio =
            total > 0 ? std::clamp(static_cast<float>(points) / static_cast<float>(total), 0.f, 1.f) : 0.f;
        window_->pointsBar->setScaleX(ratio);
    }
}

void UIAchievementLogic::refreshUIAchievement() {
    if (!window_) return;
    // A new list can move the player to another tab, namely the first kind that now has a reward
    // waiting.
    setUIAchievementType();
    selectAchievementType(kind_);
    refreshPointBar();
    refreshUIAchievementLeft();
}

void UIAchievementLogic::refreshUIAchievementLeft() {
    for (const auto& tab : tabs_) {
        if (!tab->typeBtn || !tab->tip) continue;
        const int kind = tab->typeBtn->tag();
        if (kind >= 1 && kind <= kKinds) tab->tip->setNum(achievements()->getAchievementRewardNum(kind));
    }
}

void UIAchievementLogic::setUIAchievementBarCellInfo(UIAchievementBar* row, unsigned index) {
    if (!row || !window_) return;
    // The entry gives the player's status and value, and the table row gives the fixed texts,
    // stars, target and reward. If either is missing the row is left untouched.
    AchievementItemData* entry = achievements()->getAchievementItemData(kind_, static_cast<int>(index));
    if (!entry) return;
    const T_ACHIEVEMENT* achievement = achievementRow(entry->getID());
    if (!achievement) return;
    const int status = entry->getStatus();
    const int grade = achievement->seriesGrade;
    const int stars = achievement->seriesStars;
    // Only the group made for this series length is shown. The others are hidden each time because
    // a reused row may have shown a different length.
    for (int n = 1; n <= UIAchievementBar::kMaxStars; ++n) setVisible(row->group(n), n == stars);
    for (int k = 1; k <= stars && k <= UIAchievementBar::kMaxStars; ++k) {
        setVisible(row->star(stars, k), lit(stars, grade, status, k));
    }
    setText(row->name, shown(achievement->nameI18n, achievement->name));
    setText(row->desc, shown(achievement->descI18n, achievement->desc));
    T_GAMEREWARD reward;
    // The record goes into the query with just its id set and comes back with the goods text.
    reward.rewardId = achievement->rewardId;
    if (DBManager* database = DBManager::getInstance(); database && reward.rewardId > 0) {
        database->queryGameReward(reward);
    }
    // An empty text becomes an empty list without being split, so a row with no goods hides all
    // its icons.
    const std::vector<std::string> items =
        reward.goods.empty() ? std::vector<std::string>{} : splitText(reward.goods, ',');
    for (std::size_t k = 0; k < UIAchievementBar::kIcons; ++k) {
        UIItemClickSlider* icon = row->icons[k];
        setVisible(icon, k < items.size());
        if (!icon || k >= items.size()) continue;
        // Entries are split at commas and each into id and count at '#': "101#5,202#3" gives 5 of
        // 101 on the first icon and 3 of 202 on the second.
        const std::vector<std::string> parts = splitText(items[k], '#');
        if (parts.size() < 2) continue;
        const int goodsId = textNumber(parts[0]);
        icon->initView(goodsId, textNumber(parts[1]), this, &UIAchievementLogic::callBackGoodItem2,
                       engine::box(goodsId));
    }
    setVisible(row->claimBtn, status == kReady);
    // The tag is the row's index within kind_, and the claim handler uses it to find the entry
    // again. It is set at each fill, since a reused row may stand for another index.
    if (status == kReady && row->claimBtn) row->claimBtn->setTag(static_cast<int>(index));
    setVisible(row->progress, status == kInProgress);
    if (status == kInProgress) {
        const int need = achievement->targetValue;
        // Progress beyond the target is cut to it: a value of 130 with a target of 100 reads as
        // 100 of 100, and the bar does not run past its end.
        const int have = std::min(entry->getValue(), need);
        setText(row->progressCount, Utils::getNumber_B_M_K(have) + "/" + Utils::getNumber_B_M_K(need));
        if (row->progressBar) {
            // The share is scaled down to the bar's picture: 25 of 100 gives 0.25 * 0.136 = 0.034.
            // A target of 0 leaves the bar empty and avoids the division.
            row->progressBar->setScaleX(need > 0 ? static_cast<float>(have) / static_cast<float>(need) * kRowBarScale
                                                 : 0.f);
        }
    }
    setVisible(row->allDone, status == kDone);
}

void UIAchievementLogic::sendAchievementReceive(int id) {
    Packets::CGAchievementReceive claim;
    claim.achievementId = id;
    Packets::send(claim);
}

void UIAchievementLogic::showUIAchievementReward(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (!openScreen(reward_)) return;
    reward_->centerToParentWindow();
    const auto n = static_cast<int>(ids.size());
    for (std::size_t k = 0; k < UIAchievementRewardNew::kIcons; ++k) {
        UIItemClick* icon = reward_->icons[k];
        const bool visible = static_cast<int>(k) < n;
        setVisible(icon, visible);
        if (!icon || !visible) continue;
        // The two lists are matched by position, and an id without a count is shown with 0.
        const int count = k < counts.size() ? counts[k] : 0;
        icon->initView(ids[k], count, this, &UIAchievementLogic::callBackGoodItem, engine::box(ids[k]));
        const float centre = icon->parent() ? icon->parent()->contentSize().width / 2 : kCentreX;
        // The row starts 50 points left of the centre for each item. With 3 items, icons 100 wide
        // and a parent 600 wide, the icons stand at 150, 250 and 350.
        const float x = centre - kHalfIcon * static_cast<float>(n) + static_cast<float>(k) * icon->contentSize().width;
        icon->setPosition({x, icon->position().y});
    }
    reward_->setIsClickAndVisible(true, true);
}

void UIAchievementLogic::hideUIAchievement() {
    tabs_.clear();
    if (window_) closeScreen(window_);
    // Both events are raised even when the window was not open, so the item info and the red point
    // are also brought up to date by a plain deleteUI.
    Events::raise(Events::CE_ITEM_INFO_HIDE);
    Events::raise(Events::CE_ACHIEVEMENT_RED_POINT_REFRESH);
}

void UIAchievementLogic::hideUIAchievementReward() {
    if (reward_) closeScreen(reward_);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

void UIAchievementLogic::callBackGoodItem(engine::Object* object) {
    showGoodsInfo(object);
}

void UIAchievementLogic::callBackGoodItem2(engine::Object* object) {
    showGoodsInfo(object);
}

ON_CLICK(UIAchievementLogic, UIAchievementCloseBtn) {
    hideUIAchievement();
}

ON_CLICK(UIAchievementLogic, UIAchievementTypeBtn) {
    // The tag is the kind that initUIAchievement gave the button.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) selectAchievementType(button->tag());
}

// The row stays as it is until the server's answer and push arrive.
ON_CLICK(UIAchievementLogic, UIAchievementBarBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    AchievementItemData* entry = achievements()->getAchievementItemData(kind_, button->tag());
    if (!entry) return;
    // The kind is taken from the achievement's table row. The claim below is sent even if that row
    // is not found.
    if (const T_ACHIEVEMENT* row = achievementRow(entry->getID())) achievements()->clearAchievementDataId(row->kind);
    sendAchievementReceive(entry->getID());
}

ON_CLICK(UIAchievementLogic, UIAchievementRewardNewBtn) {
    hideUIAchievementReward();
}

void UIAchievementRewardNew::bind(Binder& layout) {
    // The layout's name for this click has "CloseBtn" where the method's name has only "Btn", so
    // the two are joined explicitly.
    layout.button("onClickUIAchievementRewardNewCloseBtn:",
                  &UIAchievementLogic::onClickButtonCallBack_UIAchievementRewardNewBtn);
}
