// The instance bar's list: a section's chapters or a type's instances, one row each with its number, stars, stamina,
// rooms, level limits and first-clear reward, and the table cells of the bar's lists.
#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_lists.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/panel_nodes.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using InstancePanels::kDiscounted;
using InstancePanels::kFullPrice;
using InstancePanels::setText;
using InstancePanels::show;

enum : LanguageID {
    TEXT_NORMAL_ROW = 900443,
    TEXT_HARD_ROW = 900444,
    TEXT_INSTANCE_ROW = 900388,
    TEXT_SCENES = 900566,
    TEXT_LEVELS = 900414,
    TEXT_FROM_LEVEL = 900413,
    TEXT_UP_TO_LEVEL = 900415,
};
// Types whose list depends on the heroes the player owns; for other types the tier stays 0.
constexpr int kTieredTypes[] = {800011, 800013, 800014, 800015};
// Ordered from the highest tier down, because the search stops at the first tier with a hero in
// it.
constexpr int kHeroTiers[] = {30001, 20001, 10001};  // the first of four heroes of tiers 3, 2 and 1
constexpr int kRowsInView = 5;

ChapterData* chapters() {
    return DataManager::getInstance()->getChapterData();
}

}  // namespace

// Prices an entry in sixths: a discount of 6 is the full cost. Chapters round up and instances
// round down, so a cost of 10 at 4 gives 40 sixths, which is 7 for a chapter and 6 for an
// instance. The product is taken in 64 bits so that a large cost cannot overflow before the
// division.
int UIInstanceLogic::discountedCost(int cost, int discount, bool chapter) {
    const std::int64_t scaled = std::int64_t(cost) * discount;
    return static_cast<int>(chapter ? (scaled + 5) / 6 : scaled / 6);
}

// Rebuilds the list from the section or type, the mode and the difficulty in bar_, then chooses a
// row and refreshes the rest of the bar. Discount and selection are settled before the list is
// updated, because the rows read both while they are filled. Passing 0, or a chapter that is not
// listed, selects the first row.
void UIInstanceLogic::refreshUIInstanceBarLeft(int chapterToSelect) {
    if (!bar_.screen) return;
    DBManager* database = DBManager::getInstance();
    bar_.rows.clear();
    if (database && isChapterMode()) {
        // The button of the current difficulty is disabled, so it marks the choice and cannot be
        // pressed again.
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
                    // The tier counts down as the rank goes up. A player with hero 20003 and none
                    // of 30001 to 30004 matches at rank 1, which gives tier 3 - 1 = 2, and the
                    // outer loop ends there. With none of the twelve heroes the tier stays 0.
                    if (data->getFollowerData(hero)) tier = int(std::size(kHeroTiers) - rank);
                }
            }
        }
        bar_.rows = database->queryInstanceListForId(bar_.sectionId, tier);
    }
    // An id of 0 means that nothing is chosen, and the row click ignores tags of 0 or less, so
    // such rows could not be selected.
    std::erase_if(bar_.rows, [](const T_INSTANCE& row) { return row.id <= 0; });
    bar_.rowDiscount = typeDiscount();
    if (isChapterMode() && chapters()) {
        // In chapter mode the discount of the difficulty replaces the type's discount; without
        // chapter data the type's one stays.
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
        // The first five rows are in view without scrolling. For a later row the list moves on
        // just far enough to make it the last of the five: index 7 gives 7 - 4 = 3.
        if (selected >= kRowsInView) list->tableViewNextPage(static_cast<int>(selected) - (kRowsInView - 1));
    }
    refreshUIInstanceBar();
}

// Binds the list to bar_.rows through callbacks that read it at the time of the call, so a change
// to the rows shows once the list is updated. The index is checked because the rows can be cleared
// or shortened while the table still asks for an old one.
void UIInstanceLogic::bindBarRows(CustomTableView* table) {
    bindList<UIInstanceBarScrollView>(table, this,
                                      {.count = [this] { return static_cast<unsigned>(bar_.rows.size()); },
                                       .fill =
                                           [this](UIInstanceBarScrollView& row, unsigned index) {
                                               if (index >= bar_.rows.size()) return;
                                               row.setIsClickAndVisible(true, true);
                                               fillRow(&row, bar_.rows[index]);
                                           },
                                       .perView = kRowsInView});
}

void UIInstanceLogic::fillRow(UIInstanceBarScrollView* row, const T_INSTANCE& instance) {
    setText(row->name, instance.name);
    const std::size_t scenes = InstanceLists::goodsIds(instance.scenes).size();
    // The number of rooms is worth showing from two upwards; a single one hides the label.
    show(row->count, scenes >= 2);
    if (scenes >= 2) setText(row->count, Language::GetText(TEXT_SCENES, "%d", int(scenes)));
    if (isChapterMode()) {
        fillChapterRow(row, instance);
    } else {
        fillInstanceRow(row, instance);
    }
    // A discount of 6 or more counts as the full price; 5 and below get the discount colour.
    if (row->spCount) row->spCount->setColor(bar_.rowDiscount > 5 ? kFullPrice : kDiscounted);
    row->setSelected(instance.id == bar_.instanceId);
    // The row click reads this tag back as the chosen instance.
    if (row->button) row->button->setTag(instance.id);
}

// A chapter without an entry in the player's chapter data is still locked: it gets the mask, no
// stars and the entry node. The level labels are hidden because the row class is shared with
// instances, where fillInstanceRow may show them.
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
    // The usual look is put back first, since the row may have shown a reward before; each early
    // return below then leaves a correct plain row.
    show(row->taskRewardNode, false);
    show(row->difficult, true);
    for (engine::Sprite* back : row->starBacks) show(back, true);
    DBManager* database = DBManager::getInstance();
    const auto& sections = DataManager::getInstance()->sectionTaskIds;
    const auto states = sections.find(bar_.sectionId);
    // A score of 1 or more means the chapter has been won, and a section whose tasks have not
    // arrived yet has nothing to compare with.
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
        // Icons beyond the number of goods are hidden: with two goods, the third icon and those
        // after it disappear. A task without a reward id leaves the goods empty and hides them
        // all.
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
    // This node follows the server's entry flag, while the mask below follows the level limits;
    // the two can differ.
    show(row->enterLevelNode, !entry || entry->getIsCanEnter() != 1);
    std::string limits;
    // A limit of 0 means no limit on that side, so 30 and 0 reads as from level 30, 0 and 40 as up
    // to level 40, and 30 and 40 as a range.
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
