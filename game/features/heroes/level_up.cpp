// Level-up of one hero and of a whole line-up, and the results they show one by one.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/follower_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"

using namespace Heroes;

namespace {

// Ids in the language table, not the texts themselves; caption and text look them up.
constexpr int kAllTitleText = 910558;
constexpr int kAllCancelText = 910559;
constexpr int kAllConfirmText = 910560;
constexpr int kAllDescText = 910561;
constexpr int kHighestLevelsText = 947404;
// The order is strength, intelligence, agility, stamina and must match the two value arrays in
// showUIMemberLevelUpResult, which share its index.
constexpr int kAttributeTexts[] = {900111, 900112, 900113, 900114};
// From this grade on, a level-up result also passes the hero to setGuideForFollowerId.
constexpr int kGuideGrade = 10;
// The horizontal scale handed to barScale as the full length of the experience bar.
constexpr float kBarFull = 0.281f;
constexpr int kExperienceText = 910551;
constexpr int kTargetText = 910552;
constexpr int kCancelText = 910553;
constexpr int kConfirmText = 910554;
constexpr int kNowText = 910555;
constexpr int kWillText = 910556;
constexpr int kPotionsText = 910557;

}  // namespace

// Lists the experience goods that the bag really holds, in the order the goods table gives them.
// Both level-up plans spend the stacks in this order, so a change of order changes which potions
// are used first. Without a database the list is empty.
std::vector<ExperienceStack> UIMemberLogic::getPackageExpForPackageData() {
    std::vector<ExperienceStack> stacks;
    DBManager* database = DBManager::getInstance();
    if (!database) return stacks;
    for (const auto& [goodsId, experience] : database->queryGoodsEffect(1)) {
        // A stack with zero experience must not get through: the plans divide by this value.
        const int amount = held(goodsId);
        if (amount > 0 && experience > 0) stacks.push_back({goodsId, amount, experience});
    }
    return stacks;
}

// Widens to 64 bits before multiplying, since large stacks can pass the int range: 300 potions of
// 10,000,000 make 3,000,000,000.
std::int64_t UIMemberLogic::getPackageExp() {
    std::int64_t total = 0;
    for (const ExperienceStack& stack : getPackageExpForPackageData())
        total += std::int64_t{stack.amount} * stack.experience;
    return total;
}

// Sets up the level entry box and makes the popup its delegate, so that a finished entry arrives
// in editBoxReturn. A layout without the box is tolerated.
void UIMemberLevelUp::prepareInput() {
    engine::EditBox* box = inputBox;
    if (!box) return;
    box->setDelegate(this);
    box->setInputMode(engine::InputMode::Any);
    box->setLabelDirection(engine::LabelAlignment::Center);
    box->setMaxLength(kMaxCharacters);
}

// Text that does not start with a number becomes 0 through atoi. The range check in
// changeUIMemberLevelUp then decides whether that value is taken.
void UIMemberLevelUp::editBoxReturn(engine::EditBox& box) {
    if (UIMemberLogic* logic = this->logic()) logic->changeUIMemberLevelUp(std::atoi(box.text().c_str()));
}

void UIMemberLogic::showUIMemberLevelUp(int heroId) {
    // Has to be read before openScreen, which fills the same pointer; afterwards a new popup could
    // not be told from a reused one, and the box is prepared just for a new one.
    const bool fresh = levelUp_.popup == nullptr;
    UIMemberLevelUp* popup = openScreen(levelUp_.popup);
    if (!popup) return;
    if (fresh) popup->prepareInput();
    caption(popup->descLabel01, kExperienceText);
    caption(popup->targetLevel, kTargetText);
    caption(popup->cancelBtn, kCancelText);
    caption(popup->confirmBtn, kConfirmText);
    caption(popup->descLabel02, kNowText);
    caption(popup->descLabel03, kWillText);
    caption(popup->descLabel04, kPotionsText);
    // Zero means that no level is chosen yet, so the refresh below picks the highest reachable
    // one. Without the reset, the target of the previous hero would carry over.
    levelUp_.target = 0;
    refreshUILevelUpData(heroId);
}

void UIMemberLogic::hideUIMemberLevelUp() {
    closeScreen(levelUp_.popup);
}

// Gives null for a missing popup or an index outside the item row, so callers can pass any index
// but must check the result.
UIItemClick* UIMemberLogic::getUIMemberLevelUpItem(int index) const {
    if (!levelUp_.popup || index < 0 || index >= UIMemberLevelUp::kItems) return nullptr;
    return levelUp_.popup->items[std::size_t(index)];
}

// The plan for the level asked: the potions, lowest goods ids first, that close the gap from the hero's stored
// experience; at most five kinds, and the level sent is the one those kinds reach.
void UIMemberLogic::refreshUILevelUpData(int heroId) {
    // Stored before the popup check because plus, minus, typed entries and the request all work on
    // this hero later.
    levelUp_.heroId = heroId;
    const std::int64_t bag = getPackageExp();
    UIMemberLevelUp* popup = levelUp_.popup;
    if (!popup) return;
    const FollowerData* hero = model().getFollowerData(heroId);
    const int grade = hero ? hero->getGrade() : 0;
    const std::int64_t stored = hero ? hero->getNowExp() : 0;
    const int setup = hero ? hero->getCharacterSetupId() : 0;
    // A hero can pass neither the player's own grade nor the highest grade open for heroes, so the
    // lower of the two is the limit.
    const int cap = std::min<int>(player()->getGrade(), model().getOPenFollowerGrade());
    DBManager* database = DBManager::getInstance();
    // The first pass after opening computes the best level that the bag and the stored experience
    // allow together. It is kept as maxTarget, the upper bound for the plus button and typed
    // levels, while later passes keep the chosen target.
    if (levelUp_.target == 0) {
        levelUp_.target = std::min(cap, database->queryCharacterUpdateToLevel(cap, bag + stored, setup, grade));
        levelUp_.maxTarget = levelUp_.target;
    }
    // The experience from the hero's grade up to the target. Stored experience counts towards it,
    // which is why the plan starts at stored and not at zero.
    const std::int64_t need = database->queryCharacterUpdateToExp(cap, setup, grade, levelUp_.target);
    setText(popup->nowLevel, fmt::format("{}", grade));
    if (popup->inputBox) popup->inputBox->setText(fmt::format("{}", levelUp_.target));
    setText(popup->num, fmt::format("{}/{}", stored, need));
    // A need of 0 (the level asked is the hero's own) draws the bar empty.
    if (popup->bar) popup->bar->setScaleX(barScale(double(stored), double(need), kBarFull, false));

    std::vector<std::pair<int, int>> plan;  // goods id, count
    std::int64_t acc = stored;
    for (const ExperienceStack& stack : getPackageExpForPackageData()) {
        // Stored experience that covers the need lists nothing; the plan stops at the fifth kind.
        if (acc >= need || int(plan.size()) == UIMemberLevelUp::kItems) break;
        // Rounds up so that the last potion covers the rest. With need 1000, acc 300 and 200 per
        // potion, (700 + 199) / 200 gives 4, and acc ends at 1100. If the stack holds just 2, acc
        // reaches 700 and the next kind closes the remaining 300.
        const std::int64_t wanted = (need - acc + stack.experience - 1) / stack.experience;
        const int taken = static_cast<int>(std::min<std::int64_t>(wanted, stack.amount));
        acc += taken * stack.experience;
        plan.emplace_back(stack.goodsId, taken);
    }
    if (need <= 0) plan.clear();
    // Worked out from the experience really planned, not copied from the target. It can be lower
    // when five kinds do not suffice, and higher when rounding up overshoots into another level.
    levelUp_.reached = database->queryCharacterUpdateToLevel(cap, acc, setup, grade);
    setText(popup->willLevel, fmt::format("{}", levelUp_.reached));
    levelUp_.items.clear();
    for (int i = 0; i < UIMemberLevelUp::kItems; ++i) {
        UIItemClick* item = getUIMemberLevelUpItem(i);
        const bool shown = std::size_t(i) < plan.size();
        setVisible(item, shown);
        if (!shown) continue;
        const auto [goodsId, count] = plan[std::size_t(i)];
        // Builds the list that the request sends, each entry ending in a comma: three of goods 101
        // and two of 102 give "101*3,102*2,". It is cleared on each refresh, so it matches the
        // icons on show.
        levelUp_.items += fmt::format("{}*{},", goodsId, count);
        if (item) item->initView(goodsId, count, this, &UIMemberLogic::callBackGoodItem_, engine::box(goodsId));
    }
    // A plan that gains no level cannot be confirmed.
    setEnabled(popup->confirmBtn, grade < levelUp_.reached);
}

namespace {

// Below the hero's own grade the target cannot go while the detail screen shows the hero.
int lowerBoundOf(int heroId, bool detailShown) {
    const FollowerData* hero = Heroes::model().getFollowerData(heroId);
    // Zero when the detail screen is hidden or the hero is unknown, so the lower limit then no
    // longer depends on the hero's grade.
    return detailShown && hero ? hero->getGrade() : 0;
}

}  // namespace

void UIMemberLogic::plusUIMemberLevelUp() {
    // maxTarget was computed for this hero at opening, so the button cannot ask for a level beyond
    // what the bag pays for.
    if (levelUp_.target >= levelUp_.maxTarget) return;
    ++levelUp_.target;
    refreshUILevelUpData(levelUp_.heroId);
}

void UIMemberLogic::minusUIMemberLevelUp() {
    const bool detailShown = detail_.screen && detail_.screen->isVisible();
    // Compares before the decrement: with the detail screen showing a hero of grade 12, a target
    // of 12 stays where it is.
    if (lowerBoundOf(levelUp_.heroId, detailShown) >= levelUp_.target) return;
    --levelUp_.target;
    refreshUILevelUpData(levelUp_.heroId);
}

void UIMemberLogic::changeUIMemberLevelUp(int level) {
    const bool detailShown = detail_.screen && detail_.screen->isVisible();
    // A rejected entry leaves the target unchanged, but the box still holds the typed text, so the
    // old target is written back. With a target and maximum of 40, typing 55 shows 40 again.
    if (level < lowerBoundOf(levelUp_.heroId, detailShown) || level > levelUp_.maxTarget) {
        if (levelUp_.popup && levelUp_.popup->inputBox)
            levelUp_.popup->inputBox->setText(fmt::format("{}", levelUp_.target));
        return;
    }
    levelUp_.target = level;
    refreshUILevelUpData(levelUp_.heroId);
}

// Sends the plan left by the last refresh. The result queue and counters are emptied first,
// because onLevelUpResult shows a result at once just when the count is still zero.
void UIMemberLogic::sendRoleUpgrade() {
    levelUp_.before.clear();
    levelUp_.after.clear();
    levelUp_.resultShown = 0;
    levelUp_.resultCount = 0;
    Packets::CGRoleUpgrade request;
    // The level the planned potions reach is sent, not the one asked for, so that level and item
    // list agree.
    request.targetGrade = static_cast<std::int16_t>(levelUp_.reached);
    request.one = 1;
    request.followerId = levelUp_.heroId;
    request.items = levelUp_.items;
    Packets::send(request);
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpPlusBtn) {
    plusUIMemberLevelUp();
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberLevelUpPlusBtn");
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpMinusBtn) {
    minusUIMemberLevelUp();
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberLevelUpMinusBtn");
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpCancelBtn) {
    hideUIMemberLevelUp();
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberLevelUpCancelBtn");
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpCloseBtn) {
    hideUIMemberLevelUp();
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberLevelUpCancelBtn");
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpConfirmBtn) {
    // Closing first is harmless to the request: it is built from the values in levelUp_, not from
    // the popup's widgets.
    hideUIMemberLevelUp();
    sendRoleUpgrade();
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberLevelUpConfirmBtn");
}

void UIMemberLogic::showUIMemberLevelUpAll() {
    UIMemberLevelUpAll* popup = openScreen(levelUp_.all);
    if (!popup) return;
    caption(popup->title, kAllTitleText);
    caption(popup->cancelBtn, kAllCancelText);
    caption(popup->confirmBtn, kAllConfirmText);
    caption(popup->descLabel01, kAllDescText);
    initUIMemberLevelUpAll();
    // Editing of the formation is switched off while the popup is up; hideUIMemberLevelUpAll
    // switches it on again, so the popup should be closed through that method.
    setEditGroup(false);
}

// The preview: each member's reachable grade with what the bag holds, the members in line-up order sharing the
// potions, so that later ones plan with what earlier ones left.
void UIMemberLogic::initUIMemberLevelUpAll() {
    UIMemberLevelUpAll* popup = levelUp_.all;
    if (!popup) return;
    const auto& ranks = model().getRankDatas();
    // With the formation open this is the line-up on show, otherwise the one getRankData(-1)
    // gives. The confirm handler makes the same choice, and the two must stay alike or the preview
    // would describe another line-up than the one sent.
    const auto found = ranks.find(formation_.open ? formation_.shownRank : model().getRankData(-1)->getID());
    RankData* team = found != ranks.end() ? found->second.get() : nullptr;
    const std::size_t members = team ? team->Followers.size() : 0;
    const int cap = std::min<int>(player()->getGrade(), model().getOPenFollowerGrade());
    // A working copy of the stacks that the loop draws down; the bag itself is not changed by the
    // preview.
    std::vector<ExperienceStack> pool = getPackageExpForPackageData();
    std::int64_t total = 0;
    for (const ExperienceStack& stack : pool) total += std::int64_t{stack.amount} * stack.experience;
    std::map<int, int> used;  // goods id -> amount the plan takes
    bool planned = false;
    bool capped = false;  // a member the cap holds where it is
    DBManager* database = DBManager::getInstance();
    for (int i = 0; i < UIMemberLevelUpAll::kRows; ++i) {
        setVisible(popup->rows[std::size_t(i)], std::size_t(i) < members);
        // Rows past the last member are hidden and skipped, which also keeps a missing line-up,
        // counted as zero members, from being read.
        if (std::size_t(i) >= members) continue;
        FollowerData* hero = team->Followers[std::size_t(i)];
        const int grade = hero->getGrade();
        const int setup = hero->getCharacterSetupId();
        const T_CHARACTER* row = database->queryCharacter(setup);
        if (UICharacterClick* icon = popup->icons[std::size_t(i)])
            icon->initViewToAI(row ? row->iconId : 0, row ? row->quality : 0, grade, hero->getStarLevel(), nullptr,
                               Selector(), nullptr);
        setText(popup->nowLevels[std::size_t(i)], fmt::format("{}", grade));
        capped = capped || (grade > 0 && grade >= cap);
        const int next =
            std::min(cap, database->queryCharacterUpdateToLevel(cap, total + hero->getNowExp(), setup, grade));
        setText(popup->nextLevels[std::size_t(i)], fmt::format("{}", next));
        const std::int64_t need = database->queryCharacterUpdateToExp(cap, setup, grade, next);
        // A member that gains no level takes no potions and does not by itself enable the confirm
        // button.
        if (need <= 0) continue;
        // The hero's stored experience counts for the potions taken as it does for the level shown, as the server
        // spends them: a hero whose own experience reaches its next level takes none, and leaves them to the rest.
        std::int64_t acc = hero->getNowExp();
        // Empties the front stack before moving on. With need 500, 100 stored, two potions of 150
        // and one of 1000, it wants 3 of the first kind, takes 2 and reaches 400, then takes the
        // large one.
        while (!pool.empty() && acc < need) {
            ExperienceStack& stack = pool.front();
            const std::int64_t wanted = (need - acc + stack.experience - 1) / stack.experience;
            const int taken = static_cast<int>(std::min<std::int64_t>(wanted, stack.amount));
            acc += taken * stack.experience;
            used[stack.goodsId] += taken;
            stack.amount -= taken;
            // An emptied stack has to go, or the loop would keep taking zero from it without end.
            // The erase comes last because it invalidates the reference to the stack.
            if (stack.amount == 0) pool.erase(pool.begin());
        }
        // Counted afresh so that the next member is judged by what is left: if the bag held 1000
        // and this member took 600, the next one plans with 400.
        total = 0;
        for (const ExperienceStack& stack : pool) total += std::int64_t{stack.amount} * stack.experience;
        // Set even when the hero's own experience suffices and no potion was taken, since a level
        // is still gained.
        planned = true;
    }
    int shown = 0;
    // The map sums potions over all members and runs by goods id. Kinds that do not fit the icons
    // are left out of the display, though the plan counted them.
    for (const auto& [goodsId, amount] : used) {
        if (shown >= UIMemberLevelUpAll::kItems) break;
        if (UIItemClick* item = popup->items[std::size_t(shown)]) {
            item->initView(goodsId, amount, this, &UIMemberLogic::callBackGoodItem_, engine::box(goodsId));
            item->setVisible(true);
        }
        ++shown;
    }
    for (int i = shown; i < UIMemberLevelUpAll::kItems; ++i) setVisible(popup->items[std::size_t(i)], false);
    setEnabled(popup->confirmBtn, planned);
    // A member shown at the same level before and after says why: the player's own level, or the highest one.
    setVisible(popup->capTip, capped);
    if (capped) {
        // Tells which limit applied. Player grade 60 with 80 open gives a cap of 60 and the
        // player's text; player grade 90 with 80 open gives 80 and the highest-level text. When
        // both are equal, the player's text wins.
        setText(popup->capTip, cap >= player()->getGrade()
                                   ? Language::GetText(kCappedByPlayerText, "%d", player()->getGrade())
                                   : text(kHighestLevelsText));
    }
}

void UIMemberLogic::hideUIMemberLevelUpAll() {
    // Without a popup nothing happens, so editing is not switched on by a stray call.
    if (!levelUp_.all) return;
    closeScreen(levelUp_.all);
    setEditGroup(true);
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpAllConfirmBtn) {
    // Starts a new result series, as sendRoleUpgrade does for a single hero; otherwise the first
    // result of this one would be counted as a later result of the last.
    levelUp_.before.clear();
    levelUp_.after.clear();
    levelUp_.resultShown = 0;
    levelUp_.resultCount = 0;
    const auto& ranks = model().getRankDatas();
    const auto found = ranks.find(formation_.open ? formation_.shownRank : model().getRankData(-1)->getID());
    if (found != ranks.end()) {
        Packets::CGRoleUpgradeAll request;
        // Unlike the single request, this one names heroes by character setup id and carries
        // neither potions nor target levels, so the plan in the popup is a preview.
        for (const auto& member : found->second->Followers) request.characterIds.push_back(member->getCharacterSetupId());
        Packets::send(request);
    }
    hideUIMemberLevelUpAll();
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpAllCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIMemberLevelUpAll();
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpAllCancelBtn) {
    hideUIMemberLevelUpAll();
}

void UIMemberLogic::showUIMemberLevelUpResult(FollowerData* before, FollowerData* after) {
    UIMemberLevelUpResultNew* layer = openScreen(levelUp_.result);
    if (!layer) return;
    // Without both records there is nothing to compare, so the layer is left without values.
    if (!before || !after) {
        layer->setIsClickAndVisible(false, true);
        return;
    }
    CustomAudio::getInstance()->playMusicEffect(kStarUpSound);
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(before->getCharacterSetupId());
    const FollowerData* current = model().getFollowerData(before->getFollowerId());
    if (layer->icon)
        layer->icon->initViewToAI(row ? row->iconId : 0, row ? row->quality : 0, after->getGrade(),
                                  current ? current->getStarLevel() : 0, nullptr, Selector(), nullptr);
    setText(layer->previousLevel, fmt::format("{}", before->getGrade()));
    setText(layer->nowLevel, fmt::format("{}", after->getGrade()));
    const int was[] = {before->getStrength(), before->getIntelligence(), before->getAgility(), before->getStamina()};
    const int now[] = {after->getStrength(), after->getIntelligence(), after->getAgility(), after->getStamina()};
    for (std::size_t n = 0; n < UIMemberLevelUpResultNew::kAttributes; ++n) {
        caption(layer->attributes[n], kAttributeTexts[n]);
        setText(layer->previousNums[n], fmt::format("{}", was[n]));
        setText(layer->nowNums[n], fmt::format("{}", now[n]));
    }
}

ON_CLICK(UIMemberLogic, UIMemberLevelUpResultNewCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    // The first result was shown on arrival and is also element 0 of the queue, so the first close
    // continues at element 1. With three results, the closes show elements 1 and 2, and the third
    // close finds 3 < 3 false and closes the layer.
    const auto shown = std::size_t(levelUp_.resultShown);
    if (shown < levelUp_.after.size()) {
        FollowerData* before = levelUp_.before[shown];
        FollowerData* after = levelUp_.after[shown];
        if (after->getGrade() > kGuideGrade - 1) setGuideForFollowerId(before->getFollowerId());
        showUIMemberLevelUpResult(before, after);
        ++levelUp_.resultShown;
        return;
    }
    closeScreen(levelUp_.result);
}

// The series' count stays: a later result of the same series finds no layer and neither shows nor queues.
void UIMemberLogic::hideUIMemberLevelUpResult() {
    closeScreen(levelUp_.result);
    levelUp_.before.clear();
    levelUp_.after.clear();
    levelUp_.resultShown = 0;
}

// Counts and queues the level-up results, showing the first at once and each later one after a close.
Events::EVENT_EXE UIMemberLogic::onLevelUpResult(Events::EventInfo& info) {
    const auto result = Events::payloadOf<Events::MemberLevelUpResult>(info);
    if (!result) {
        MyAssert(__FILE__, __LINE__, "onLevelUpResult", "pParam", "no records");
        return Events::EVENT_EXE_DONE;
    }
    // Counts results received, while resultShown counts results displayed. The value before the
    // increment tells whether this is the first of the series.
    const int earlier = levelUp_.resultCount++;
    if (earlier == 0) {
        if (result->after && result->after->getGrade() >= kGuideGrade && result->before)
            setGuideForFollowerId(result->before->getFollowerId());
        ++levelUp_.resultShown;
        showUIMemberLevelUpResult(result->before, result->after);
    }
    // Tested after the first result has been shown, so that one is queued too and the queue's
    // indexes agree with resultShown.
    if (levelUp_.result && levelUp_.result->isVisible() && result->before && result->after) {
        // The queue outlasts this event, so it keeps copies of its own and not the pointers from
        // the payload.
        engine::Ref<FollowerData> before = FollowerData::create();
        before->copyData(*result->before);
        engine::Ref<FollowerData> after = FollowerData::create();
        after->copyData(*result->after);
        levelUp_.before.push_back(before);
        levelUp_.after.push_back(after);
    }
    // Runs for each result with a payload, including those neither shown nor queued, so the hero
    // data on screen is still refreshed.
    refreshUIFollowerData(false);
    return Events::EVENT_EXE_DONE;
}

// Lets other code open the line-up popup through an event; the payload is ignored, since the
// line-up is chosen when the preview is built.
Events::EVENT_EXE UIMemberLogic::onLevelUpAllShow(Events::EventInfo&) {
    showUIMemberLevelUpAll();
    return Events::EVENT_EXE_DONE;
}
