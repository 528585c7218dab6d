// The instance bar's right side: the chosen chapter's or instance's goal, rewards, enemies, entries and the buttons
// that enter or sweep it.
#include <fmt/format.h>

#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_lists.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/panel_nodes.h"
#include "game/ui/screen/button_title.h"

namespace {

using InstancePanels::setText;
using InstancePanels::show;

enum : LanguageID {
    TEXT_PRICE = 900289,
    TEXT_BATTLE = 911093,
    // The battle kind is added to this id, so the four texts must keep consecutive ids in the
    // order of the kinds.
    TEXT_GOAL_ALL = 900505,  // to 900508, one for each battle kind
};
constexpr int kBattleKinds = 4;
// The amounts of both goods are added up, so the count shown doesn't tell them apart.
constexpr int kSweepTickets[] = {400010, 400011};
constexpr float kRankingPitch = 160;  // between the buttons; without the ranking button the others close up
// A free-entry count of 255 is a mark and not an amount: neither a count nor a price is shown for
// it.
constexpr int kUnlimited = 255;
constexpr int kFirstChapter = 600001;

const engine::Color kFreeCount{102, 59, 0, 255};
const engine::Color kNoneLeft{255, 61, 45, 255};

ChapterData* chapters() {
    return DataManager::getInstance()->getChapterData();
}

// An id of 0 or less is not looked up and gives the type of a fresh T_CHAPTER.
int chapterTypeOf(int chapterId) {
    T_CHAPTER chapter;
    chapter.id = chapterId;
    if (DBManager* database = DBManager::getInstance(); database && chapterId > 0) database->queryChapter(chapter);
    return chapter.chapterType;
}

}  // namespace

// Rewrites the whole right side from bar_.instanceId, so it can be called after any change of the
// choice. Each optional part is hidden or shown anew, which keeps nothing of the choice before.
void UIInstanceLogic::refreshUIInstanceBar() {
    UIInstanceBar* screen = bar_.screen;
    DBManager* database = DBManager::getInstance();
    if (!screen || !database) return;
    const T_INSTANCE instance = InstanceLists::instanceRow(bar_.instanceId);
    const T_GAMEREWARD reward = InstanceLists::rewardOf(instance);

    // The fastest clears, for the battles that keep them.
    const bool ranked = StaticVariable::s_bInstanceSpeed && instance.id > 0 && instance.battleKind == 0 &&
                        (!isChapterMode() || ranksChapter(chapterOfChosen(), bar_.difficulty, chapterTypeOf(chapterOfChosen())));
    placeBarButtons(ranked);

    setTitleForAllStates(screen->battleBtn, Language::GetText(TEXT_BATTLE));
    setText(screen->title, instance.name);
    setText(screen->desc, instance.desc);
    // Keeps the text id within the four goal texts: kind 2 gives 900507, and an unexpected 7 is
    // cut to 3 and gives 900508.
    const int kind = std::clamp(instance.battleKind, 0, kBattleKinds - 1);
    setText(screen->battle[1], Language::GetText(static_cast<LanguageID>(TEXT_GOAL_ALL + kind)));
    setText(screen->battle[3], instance.tip);
    // The note's caption goes with its text, so an instance without a tip shows neither.
    show(screen->battle[2], !instance.tip.empty());
    show(screen->battle[3], !instance.tip.empty());
    show(screen->goodOrEvilTip, false);
    show(screen->goodOrEvilLabel, false);
    show(screen->goodOrEvilNum, false);
    setText(screen->itemNum, "1");
    int tickets = 0;
    for (int goods : kSweepTickets) {
        // Goods the player has no package entry for give null and add nothing.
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
    // The id lists above are set before the tables update, so that rows built from them belong to
    // the new choice.
    if (screen->enemies) screen->enemies->updateViewContent(true);
    if (screen->rewards) screen->rewards->updateViewContent(true);
}

// Only one case is left out: the first chapter on normal difficulty, unless its type is
// kFoughtChapter. Every other chapter is ranked, and so is the first one on another difficulty.
bool UIInstanceLogic::ranksChapter(int chapterId, int difficulty, int chapterType) {
    return !(chapterId == kFirstChapter && difficulty == kNormal && chapterType != kFoughtChapter);
}

// The caller must have checked bar_.screen, which is used here without a test.
void UIInstanceLogic::placeBarButtons(bool ranked) {
    UIInstanceBar* screen = bar_.screen;
    if (!screen->autoBtn || !screen->battleBtn) return;
    // The layout's x is remembered once and each shift starts from it. Reading the current x
    // instead would add 80 points with every unranked choice.
    if (!bar_.autoX) bar_.autoX = screen->autoBtn->position().x;
    if (!bar_.battleX) bar_.battleX = screen->battleBtn->position().x;
    // Half the pitch moves both buttons 80 points right: a button at 300 goes to 380 and returns
    // to 300 for a ranked choice.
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
    // Reset first, so that a price from the last choice doesn't stay when this one is free or
    // closed.
    bar_.price = 0;
    if (isChapterMode()) {
        // Chapter mode reads the entry by chapter and the other mode by instance. A missing list
        // or entry leaves known false.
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
    // Both buttons are set before the return below, so a choice without an entry leaves them
    // disabled and not as they were.
    if (screen->battleBtn) screen->battleBtn->setEnabled(known && canEnter);
    if (screen->autoBtn) screen->autoBtn->setEnabled(known && canEnter && score > 2);
    if (!known) return;
    if (canEnter) {
        // From 1 to 254 the number itself is shown. 255 and -1 show nothing, and what is left,
        // such as 0, means a paid entry: free 3 writes "3", free 0 writes the price.
        if (free >= 1 && free < kUnlimited) {
            show(screen->countLabel, true);
            show(screen->count, true);
            setText(screen->count, fmt::format("{}", free));
            // The same label turns to kNoneLeft in the closed case, so the colour must be set back
            // here.
            if (screen->count) screen->count->setColor(kFreeCount);
        } else if (free != kUnlimited && free != -1) {
            show(screen->payInTip, true);
            setText(screen->payInTip, Language::GetText(TEXT_PRICE, "%d", price));
            // Stored only for a paid entry; in every other case bar_.price stays 0.
            bar_.price = price;
        }
    } else if (isChapterMode()) {
        // A closed chapter shows 0 entries left. Outside chapter mode a closed instance shows no
        // count, and only the disabled buttons tell.
        show(screen->countLabel, true);
        show(screen->count, true);
        setText(screen->count, "0");
        if (screen->count) screen->count->setColor(kNoneLeft);
    }
}
