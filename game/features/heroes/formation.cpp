// The formation screen: line-ups, their members, the drag of a slot and the formation's own filter.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/input/touch_dispatcher.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/names.h"
#include "game/data/model/goods_records.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "game/protocol/lineup.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/toggle_group.h"

using namespace Heroes;

namespace {

// Shows the formation screen, lets the player drag, add and remove heroes, and sends the edited
// line-up to the server. The handlers share formation_: shownRank names the line-up on screen,
// selectedMember the hero that buttons act on, and changed marks an edit not yet sent. Edits go
// straight into the model's RankData, after which the slots, combination table and pool are
// redrawn from it. The pool's id list must be rebuilt before its list view is reloaded.
// sendRankLined has to run before shownRank moves to another line-up or open is cleared, because
// both decide what it sends.
constexpr int kJoinSound = 1011;
constexpr int kGuideFormation = 5;
constexpr int kGuideDetail = 34;
constexpr int kGuideLevelUpAll = 6;
// The tutorial's second pick: the first of the first row's three heroes whose id is above 10004 and not 10023.
constexpr std::size_t kGuideRowHeroes = 3;
constexpr int kLastStartingHero = 10004;
constexpr int kGuideSkippedHero = 10023;
constexpr float kDragUp = 140.0f;  // a drag that ends this far above its start takes the hero out
// A drag that ends within this distance of its start, the limit included, counts as a tap and
// opens the member popup.
constexpr float kTapDistance = 16.0f;
// Counted in bytes, not characters, so text with multi-byte characters is cut after fewer visible
// letters.
constexpr std::size_t kLockTextBytes = 127;

constexpr int kLevelUpAllText = 910520;
constexpr int kFullText = 910522;
constexpr int kFilterText = 910523;
constexpr int kTitleText = 910524;
constexpr int kSortText = 910525;
// Ordered by line-up id: id 1 takes the first entry, id 5 the last.
constexpr int kTeamNameTexts[] = {900394, 900395, 900396, 900397, 900398};
constexpr int kAlreadyMemberText = 900399;
constexpr int kSavedText = 900402;
constexpr int kLineUpFullText = 900404;
constexpr int kLockText = 911086;
// Indexed by formation_.rule, so the order here must match the rule numbers and the length must
// match kRules.
constexpr int kRuleTexts[] = {900303, 900304, 900305, 900341};
constexpr int kRules = 4;
constexpr int kPoolRowsInView = 2;
// The fraction leaves half of a second row showing below the first.
constexpr float kCombinationRowsInView = 1.5f;

// The clamp keeps the player's figure within the slots the screen has, so loops that run up to it
// never ask for a slot past the last one.
int openSlots() {
    return std::clamp(player()->OpenLatticeNum, 0, UIMemberGroup::kSlots);
}

// Reads the hero id that fillSlot or the pool fill boxed into the icon. It gives 0 for a null or
// foreign object and for a slot whose box holds 0, so callers treat 0 as "no hero".
int heroIdOf(engine::Object* icon) {
    auto* action = dynamic_cast<BaseAction*>(icon);
    const int* id = action ? engine::unbox<int>(action->userObject()) : nullptr;
    return id ? *id : 0;
}

// Marks a hero as seen: the server learns it, and the town's count of new heroes drops.
void markOld(FollowerData* hero) {
    // Only a hero still marked new passes. As the mark is cleared below, a second call for the
    // same hero sends nothing and does not lower the count twice.
    if (!hero || hero->getIsNew() != 1) return;
    Packets::CGSetFollowerOld request;
    // The request carries the character's setup id, not the follower id that the icons hold.
    request.followerId = hero->getCharacterSetupId();
    Packets::send(request);
    hero->setIsNew(0);
    model().setNewAddFollowerNum(model().getNewAddFollowerNum() - 1);
    Events::raise(Events::CE_MAIN_TEAM_REFRESH);
}

// Fills a slot icon (or the drag card) from a hero.
void fillSlot(UICharacterClickGroup* icon, FollowerData* hero, UIMemberLogic* logic, int selected) {
    // A character without a table row is still drawn, with 0 for icon, quality and occupation,
    // instead of being dereferenced through null.
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId());
    icon->initView(row ? row->iconId : 0, row ? row->quality : 0, hero->getGrade(), hero->getStarLevel(),
                   row ? row->occupation : 0, hero->getZhanDouLi(), hero->getAttribute(), logic,
                   &UIMemberLogic::callBackGroupItem, engine::box(hero->getFollowerId()));
    // Selection is compared by follower id, so a redraw after a swap keeps the highlight on the
    // hero and not on the slot.
    icon->setSelect(hero->getFollowerId() == selected);
    icon->setKetisheng(hero->getKeTisheng());
    icon->setIsNew(hero->getIsNew() > 0);
}

// The priority at which the formation's slots and pool icons take touches: ahead of the screen's buttons (whose
// modal backdrop swallows every touch), and behind anything shown later, which the manager asks first.
int iconPriority(UIMemberGroup* screen) {
    // A lower number is asked first, so one less than the close button's priority puts the icons
    // just ahead of it. Without a screen or close button the result is 0.
    return screen && screen->closeBtn ? screen->closeBtn->touchPriority() - 1 : 0;
}

}  // namespace

// Cuts UTF-8 text to at most the given number of bytes without splitting a character. With "aé"
// (bytes 61 C3 A9) and a limit of 2, text[2] is the continuation byte A9, so end steps back to 1;
// text[1] is C3, a lead byte, and the result is "a".
std::string UIMemberLogic::cutWhole(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // Reading text[end] is in range because text longer than the limit is all that reaches this
    // point.
    std::size_t end = bytes;
    // Step back over continuation bytes to the start of the character that the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Builds the message for a locked slot by following three tables: the slot gives a chapter id, the
// chapter gives its text and an instance id, and the instance gives the name. The slot number
// counts from 1, as boxed in setUILockClickGroupTouchManager.
std::string UIMemberLogic::latticeLockText(int slot) {
    DBManager* database = DBManager::getInstance();
    if (!database) return {};
    T_CHAPTER chapter;
    // The id goes into the record before the query, which takes that record and looks it up; the
    // instance below is handled the same way.
    chapter.id = database->queryLatticeLockWithIndex(slot);
    database->queryChapter(chapter);
    T_INSTANCE instance;
    instance.id = chapter.instanceId;
    database->queryInstance(instance);
    // The limit applies to the joined chapter text and name, before the sentence around them is
    // added.
    const std::string joined = cutWhole(fmt::format("{} {}", chapter.chapterText, instance.name), kLockTextBytes);
    return Language::GetText(kLockText, "%s", joined.c_str());
}

// Opens the formation screen on the main line-up; the guide flag is the tutorial's, which its event handles.
void UIMemberLogic::showUIMemberGroup(bool) {
    UIMemberGroup* screen = openScreen(formation_.screen);
    if (!screen) return;
    formation_.combinations.clear();
    formation_.combinationRows = 0;
    // Rank -1 stands for the main line-up; its real id is stored so that the next and previous
    // buttons can count from it.
    formation_.shownRank = model().getRankData(-1)->getID();
    model().setShowNewAddFollowerNum(false);
    formation_.selectedMember = 0;
    // This must be set before the refresh calls below, since refreshUIMemberGroupData returns at
    // once while the formation is not open.
    formation_.open = true;
    // The list bound below takes its row count from the id list that this call builds.
    rebuildFormationPool();
    caption(screen->levelUpBtn, kLevelUpAllText);
    caption(screen->descLabel01, kFullText);
    caption(screen->filterBtn, kFilterText);
    caption(screen->title, kTitleText);
    caption(screen->sortBtn, kSortText);
    bindList<UIMemberGroupScrollView>(
        screen->pool, this,
        {.count =
             [] {
                 return rowsFor(unsigned(model().getUIShowFollowerIDList(true).size()),
                                UIMemberGroupScrollView::kIcons);
             },
         .fill = [this](UIMemberGroupScrollView& row, unsigned index) { setUIMemberGroupCellInfo(row, index); },
         .perView = kPoolRowsInView,
         .bar = {screen->track, screen->thumb}});
    // This table has no rows while it is being bound, because combinationRows was just reset.
    // refreshUIMemberGroupData fills the combinations and reloads it further down.
    bindList<UIMemberGroupScrollView2>(
        screen->combinations, this,
        {.count = [this] { return unsigned(std::max(formation_.combinationRows, 0)); },
         .fill = [this](UIMemberGroupScrollView2& row, unsigned index) { setUIMemberGroupCellInfo2(row, index); },
         .size =
             [table = screen->combinations.get()](unsigned) {
                 const engine::Size view = table->viewSize();
                 // A view 300 units high gives rows of 200, so one and a half rows fit.
                 return engine::Size{view.width, view.height / kCombinationRowsInView};
             }});
    refreshLatticeLock();
    refreshUIMemberGroupRule();
    refreshUIMemberGroupFollowerData(true);
    refreshUIMemberGroupData();
    setEditGroup(true);
    setUILockClickGroupTouchManager();
    const int priority = iconPriority(screen);
    // Only unlocked slots get the drag callbacks, so a locked one cannot start a drag.
    for (int b = 0; b < openSlots(); ++b) {
        UICharacterClickGroup* icon = getGroupItem(b + 1);
        if (!icon) continue;
        // The tag is the slot's position counted from 0. The drag handlers read it back as the
        // origin and target that they pass to rearrangement, while getGroupItem counts from 1.
        icon->setTag(b);
        icon->setEditCallBack(this, &UIMemberLogic::callBackGroupItem2, &UIMemberLogic::movedUIMemberGroupBttion,
                              &UIMemberLogic::endedUIMemberGroupBttion);
        icon->setSlotTouchEnabled(true, priority);
        // The slot's drag takes its touches; its own button would swallow them first.
        if (icon->button) icon->button->setTouchEnabled(false);
        if (model().getGuideState(kGuideDetail) && !model().getGuideState(kGuideFormation)) {
            Events::EVENTPARAM guide;
            guide.i0 = kGuideFormation;
            guide.i4 = 0;
            Events::raise(Events::CE_GUIDE_SHOW, guide);
        }
    }
}

// Saves a changed line-up, then closes the formation and everything it holds.
void UIMemberLogic::hideUIMemberGroup() {
    // Saving comes first because sendRankLined picks the shown line-up only while open is still
    // true; after that it would send the main one.
    if (formation_.changed) sendRankLined();
    formation_.changed = false;
    roster_.selected = nullptr;
    // Remembered before closeScreen runs, so that hiding a formation that was not on screen raises
    // no refresh events.
    const bool wasOpen = formation_.screen != nullptr;
    formation_.open = false;
    formation_.combinations.clear();
    formation_.combinationRows = 0;
    // Closing in the middle of a drag drops the card and resets the drag state; an origin of -1
    // makes later move and end callbacks return early.
    if (formation_.dragCard) formation_.dragCard->removeFromParent();
    formation_.dragCard = nullptr;
    formation_.hovered = nullptr;
    formation_.dragOrigin = formation_.dragCurrent = -1;
    hideUIMemberGroupMemberClick();
    hideUIMemberGroupFilter();
    closeScreen(formation_.screen);
    if (!wasOpen) return;
    Events::raise(Events::CE_MAIN_TEAM_REFRESH);
    Events::raise(Events::CE_REWARD_TASK_RELEASE_RANK_REFRESH);
}

namespace {

constexpr int kUseSecondText = 910549;
constexpr int kUseCancelText = 910550;

}  // namespace

// Nothing in the game opens the line-up choice, and none of its buttons chooses anything; the first keeps the
// layout's own title.
void UIMemberLogic::showUIMemberGroupUse() {
    UIMemberGroupUse* popup = openScreen(formation_.use);
    if (!popup) return;
    caption(popup->btn2, kUseSecondText);
    caption(popup->cancelBtn, kUseCancelText);
}

void UIMemberLogic::hideUIMemberGroupUse() {
    closeScreen(formation_.use);
}

ON_CLICK(UIMemberLogic, UIMemberGroupUseBtn1) {}
ON_CLICK(UIMemberLogic, UIMemberGroupUseBtn2) {}
ON_CLICK(UIMemberLogic, UIMemberGroupUseCancelBtn) {}

void UIMemberLogic::hideUIMemberGroupMemberClick() {
    closeScreen(formation_.memberClick);
}

void UIMemberLogic::hideUIMemberGroupFilter() {
    closeScreen(formation_.filter);
}

// The value 0 is the "all" button and 1 to 4 are the occupations, the same numbers that index the
// toggles and that the click handlers below pass.
CCSpriteButton* UIMemberGroupFilter::occupationButton(int value) const {
    return occupationToggleOf(*this, value);
}

CCSpriteButton* UIMemberGroupFilter::qualityButton(int value) const {
    return qualityToggleOf(*this, value);
}

namespace {

constexpr int kFilterOccupationText = 910526;
constexpr int kFilterOccupationTexts[] = {910527, 910528, 910529, 910530, 910531};
constexpr int kFilterQualityText = 910532;
constexpr int kFilterQualityTexts[] = {910533, 910534, 910535, 910536, 910537, 910538, 910539};
constexpr int kFilterConfirmText = 910540;
constexpr int kFilterTitleText = 910541;

}  // namespace

void UIMemberLogic::showUIMemberGroupFilter() {
    UIMemberGroupFilter* filter = openScreen(formation_.filter);
    if (!filter) return;
    caption(filter->descLabel01, kFilterOccupationText);
    caption(filter->descLabel02, kFilterQualityText);
    caption(filter->title, kFilterTitleText);
    caption(filter->confirmBtn, kFilterConfirmText);
    // The loop bounds match the lengths of the two caption tables, where entry 0 belongs to the
    // "all" button.
    for (int i = 0; i < 5; ++i) caption(filter->occupationButton(i), kFilterOccupationTexts[i]);
    for (int i = 0; i < 7; ++i) caption(filter->qualityButton(i), kFilterQualityTexts[i]);
    initUIMemberGroupFilter();
}

// Brings the popup back to the filter in force by replaying the stored choices as presses.
// formation_.occupations and formation_.qualities are only read here, so closing the popup without
// confirming leaves the pool as it was.
void UIMemberLogic::initUIMemberGroupFilter() {
    if (!formation_.filter) return;
    // The toggles are emptied first because they outlive the popup and may still hold presses that
    // were not confirmed.
    formation_.occupationToggles.fill(false);
    formation_.qualityToggles.fill(false);
    for (int value : formation_.occupations) refreshUIMemberGroupFilterOccupation(value);
    for (int value : formation_.qualities) refreshUIMemberGroupFilterQuality(value);
}

// A press changes only the toggles and their highlights; the pool follows when
// refreshUIMemberGroupFilter copies them on confirm. All the buttons are shown again, since one
// press may affect more than its own toggle.
void UIMemberLogic::refreshUIMemberGroupFilterOccupation(int occupation) {
    UIMemberGroupFilter* filter = formation_.filter;
    if (!filter) return;
    pressToggle(formation_.occupationToggles, occupation);
    showToggles(formation_.occupationToggles, [filter](int i) { return filter->occupationButton(i); },
                &engine::Control::setSelected);
}

void UIMemberLogic::refreshUIMemberGroupFilterQuality(int quality) {
    UIMemberGroupFilter* filter = formation_.filter;
    if (!filter) return;
    pressToggle(formation_.qualityToggles, quality);
    showToggles(formation_.qualityToggles, [filter](int i) { return filter->qualityButton(i); },
                &engine::Control::setSelected);
}

// Confirm reads the toggles, not the buttons' highlights: a press dragged off its button clears the highlight
// without a toggle, and would leave the pool empty. Every attribute stays in.
void UIMemberLogic::refreshUIMemberGroupFilter() {
    if (!formation_.filter) return;
    formation_.occupations = chosenToggles(formation_.occupationToggles);
    formation_.qualities = chosenToggles(formation_.qualityToggles);
    formation_.attributes = {RosterState::kAllAttributes};
    // Rebuild, then reload: the list view counts its rows from the rebuilt ids, and in the other
    // order would show the old filter's heroes.
    rebuildFormationPool();
    refreshUIMemberGroupFollowerData(true);
    hideUIMemberGroupFilter();
}

// The numbers passed by these handlers are the occupation values of T_CHARACTER, which
// refreshUIMemberGroupData also counts: 1 attack, 2 heal, 3 assistant, 4 defence.
ON_CLICK(UIMemberLogic, UIMemberGroupFilterOccupationAllBtn) {
    refreshUIMemberGroupFilterOccupation(0);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterOccupationAttackBtn) {
    refreshUIMemberGroupFilterOccupation(1);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterOccupationHealBtn) {
    refreshUIMemberGroupFilterOccupation(2);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterOccupationAssitantBtn) {
    refreshUIMemberGroupFilterOccupation(3);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterOccupationDefenceBtn) {
    refreshUIMemberGroupFilterOccupation(4);
}
// The quality buttons work the same way over seven toggles, with 0 for all and 1 to 6 for the
// single qualities.
ON_CLICK(UIMemberLogic, UIMemberGroupFilterQualityAllBtn) {
    refreshUIMemberGroupFilterQuality(0);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterQuality1Btn) {
    refreshUIMemberGroupFilterQuality(1);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterQuality2Btn) {
    refreshUIMemberGroupFilterQuality(2);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterQuality3Btn) {
    refreshUIMemberGroupFilterQuality(3);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterQuality4Btn) {
    refreshUIMemberGroupFilterQuality(4);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterQuality5Btn) {
    refreshUIMemberGroupFilterQuality(5);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterQuality6Btn) {
    refreshUIMemberGroupFilterQuality(6);
}
ON_CLICK(UIMemberLogic, UIMemberGroupFilterConfirmBtn) {
    refreshUIMemberGroupFilter();
}

// Opens the popup beside the tapped slot. The point arrives in world coordinates and is turned
// into the popup's own, then raised by 140 units; a local y of 200 puts the node at 340.
void UIMemberLogic::showUIMemberGroupMemberClick(engine::Vec2 at) {
    UIMemberGroupMemberClick* popup = openScreen(formation_.memberClick);
    // Without its inner node the popup stays where the layout placed it.
    if (!popup || !popup->node) return;
    const engine::Vec2 local = popup->convertToNodeSpace(at);
    popup->node->setPosition(local.x, local.y + kDragUp);
}

// Forwards to the formation's own info handler, which works on selectedMember.
// endedUIMemberGroupBttion has set that before it opens this popup.
ON_CLICK(UIMemberLogic, UIMemberGroupMemberClickInfoBtn) {
    hideUIMemberGroupMemberClick();
    onClickButtonCallBack_UIMemberGroupInfoBtn(nullptr, engine::ControlEvent{});
}

ON_CLICK(UIMemberLogic, UIMemberGroupMemberClickLeaveBtn) {
    hideUIMemberGroupMemberClick();
    onClickButtonCallBack_UIMemberGroupLeaveBtn(nullptr, engine::ControlEvent{});
}

ON_CLICK(UIMemberLogic, UIMemberGroupMemberClickCloseBtn) {
    hideUIMemberGroupMemberClick();
}

// An adjustment to any other line-up is ignored here, because the event concerns the main
// line-up's data alone.
void UIMemberLogic::confirmAdjustment(int teamId) {
    if (teamId == model().getRankData(-1)->getID()) Events::raise(Events::CE_MY_RANK_DATA_CHANGED);
}

// Takes the power of the line-up on screen as the player's current power and updates the screen's
// badges. Does nothing when the formation is closed.
void UIMemberLogic::setDefaultRank(int teamId) {
    UIMemberGroup* screen = formation_.screen;
    if (!screen) return;
    RankData* shown = model().getRankData(formation_.shownRank);
    const int power = static_cast<int>(shown->getZhanDouLi());
    PlayerData* me = player();
    // Only a rise is announced, and not when the current power is still 0. From 1000 to 1200
    // raises a gain of 200; from 1000 to 900 raises nothing, though the current power is still set
    // to 900.
    if (me->getCurrentZhandouli() != 0 && me->getCurrentZhandouli() < power)
        Events::raise(Events::PowerChanged{.gain = power - me->getCurrentZhandouli()});
    // The highest power never goes down here; the current one, set next, may.
    me->setMaxHistoryZhandouli(std::max(power, me->getMaxHistoryZhandouli()));
    me->setCurrentZhandouli(power);
    setVisible(screen->defaultFlag, formation_.shownRank == teamId);
    // Type 1 is the main line-up: it shows the in-battle badge, and its default button is disabled
    // as there is nothing left to switch.
    const bool main = shown->getType() == 1;
    setVisible(screen->inBattleSprite, main);
    setVisible(screen->defaultSprite, !main);
    setEnabled(screen->defaultBtn, !main);
    Events::raise(Events::CE_MY_RANK_DATA_CHANGED);
}

// Slots are numbered from 1 here, so loops that count from 0 pass b + 1. Out of range, or with the
// screen closed, the answer is null, which callers skip.
UICharacterClickGroup* UIMemberLogic::getGroupItem(int k) const {
    if (!formation_.screen || k < 1 || k > UIMemberGroup::kSlots) return nullptr;
    return formation_.screen->slots[std::size_t(k - 1)];
}

engine::Sprite* UIMemberLogic::getGroupBgItem(int k) const {
    if (!formation_.screen || k < 1 || k > UIMemberGroup::kSlots) return nullptr;
    return formation_.screen->itemBgs[std::size_t(k - 1)];
}

// Unlike the two getters above, this one counts from 0. Lock 0 sits on slot 3, because the first
// two slots have no lock.
UILockClickGroup* UIMemberLogic::getLockGroupItem(int i) const {
    if (!formation_.screen || i < 0 || i >= UIMemberGroup::kLocks) return nullptr;
    return formation_.screen->locks[std::size_t(i)];
}

void UIMemberLogic::refreshLatticeLock() {
    // Lock i covers slot i + 3, which is closed when i + 3 exceeds the open count, that is when i
    // >= open - 2. With 4 open slots, locks 0 and 1 (slots 3 and 4) are hidden and lock 2 (slot 5)
    // shows.
    for (int i = 0; i < UIMemberGroup::kLocks; ++i) setVisible(getLockGroupItem(i), i >= openSlots() - 2);
}

void UIMemberLogic::setUILockClickGroupTouchManager() {
    for (int i = 0; i < UIMemberGroup::kLocks; ++i) {
        // The box holds the slot number counted from 1, which callBackLockLatticeTouch hands to
        // latticeLockText.
        if (UILockClickGroup* lock = getLockGroupItem(i))
            lock->initTargetAction(this, &UIMemberLogic::callBackLockLatticeTouch, engine::box(i + 3));
    }
}

void UIMemberLogic::callBackLockLatticeTouch(engine::Object* boxedSlot) {
    const int* slot = engine::unbox<int>(boxedSlot);
    if (!slot) return;
    UITips1::createAndShow(latticeLockText(*slot), TipCallback(this, &UIMemberLogic::endPrompt, nullptr));
}

// The pool: the filtered owned heroes less the shown line-up's members.
void UIMemberLogic::rebuildFormationPool() {
    std::set<int> excluded;
    // Only the ids are needed from the map; its values are ignored.
    for (const auto& [id, same] : model().getRankData(formation_.shownRank)->getTeamIds()) excluded.insert(id);
    // The flag true selects the formation's own list, the one the pool reads back with
    // getUIShowFollowerIDList(true).
    model().refreshUIShowFollower(formation_.rule, formation_.activation, formation_.occupations,
                                  formation_.qualities, formation_.attributes, true, &excluded);
}

// Redraws everything that depends on the line-up: name, power, badges, slots, occupation counts,
// combination skills and the level-up button. It also rebuilds the pool's ids but does not reload
// the pool's view; callers do that with refreshUIMemberGroupFollowerData(true).
void UIMemberLogic::refreshUIMemberGroupData() {
    UIMemberGroup* screen = formation_.screen;
    if (!screen || !formation_.open) return;
    RankData* rank = model().getRankData(formation_.shownRank);
    rebuildFormationPool();
    const int id = rank->getID();
    // An id outside 1 to 5 falls back to the first name instead of reading past the table.
    caption(screen->teamName, id >= 1 && id <= 5 ? kTeamNameTexts[id - 1] : kTeamNameTexts[0]);
    setText(screen->teamPower, fmt::format("{}", rank->getZhanDouLi()));
    setVisible(screen->defaultFlag, false);
    const bool main = rank->getType() == 1;
    setVisible(screen->inBattleSprite, main);
    setVisible(screen->defaultSprite, !main);
    setEnabled(screen->defaultBtn, !main);

    // A hero can be levelled no higher than the player's own grade or the highest grade opened,
    // whichever is lower.
    const int cap = std::min<int>(player()->getGrade(), model().getOPenFollowerGrade());
    const std::int64_t bagExperience = model().getPackageExps();
    formation_.combinations.clear();
    formation_.combinationRows = 0;
    // Indexed directly by occupation 1 to 4; entry 0 stays unused.
    int counts[5] = {};
    bool canLevel = false;
    DBManager* database = DBManager::getInstance();
    for (int b = 0; b < UIMemberGroup::kSlots; ++b) {
        UICharacterClickGroup* icon = getGroupItem(b + 1);
        if (!icon) continue;
        // Hidden first, so that empty and locked slots need nothing more than to be skipped.
        icon->setVisible(false);
        // The screen position and the line-up's own index are different orders; UIPotionToIndex
        // converts one to the other, and sendRankLined converts back.
        FollowerData* member = rank->GetFollowerDataForIndex(Utils::UIPotionToIndex(b));
        // The slot's box is reset to 0 so that heroIdOf no longer finds the hero who stood there
        // before.
        if (!member || b >= openSlots()) {
            icon->setClick(this, &UIMemberLogic::callBackGroupItem, engine::box(0));
            continue;
        }
        fillSlot(icon, member, this, formation_.selectedMember);
        icon->setVisible(true);
        const int setup = member->getCharacterSetupId();
        const std::vector<int> skills = database->querySkillCombine(setup);
        // The key packs slot and row into one number: the slot from 1, plus 100 times the skill's
        // place from 1. The second skill of the hero in slot 2 is stored under 202.
        for (std::size_t k = 0; k < skills.size(); ++k)
            formation_.combinations[(b + 1) + 100 * int(k + 1)] = skills[k];
        // The table needs as many rows as the hero with the most combination skills; shorter
        // columns leave their icons hidden.
        formation_.combinationRows = std::max(formation_.combinationRows, int(skills.size()));
        // One hero who can gain a level is enough to enable the button, so the query is skipped
        // once one has been found.
        if (!canLevel) {
            // The hero's whole experience counts: it is a 64-bit figure.
            const int reach = database->queryCharacterUpdateToLevel(cap, member->getNowExp() + bagExperience, setup,
                                                                    member->getGrade());
            // The reachable level is cut to the cap before the comparison. With a cap of 40 and a
            // reach of 45, a hero of grade 38 can level, while one of grade 40 cannot.
            canLevel = std::min(reach, cap) > member->getGrade();
        }
        const T_CHARACTER* row = database->queryCharacter(setup);
        const int occupation = row ? row->occupation : 0;
        if (occupation >= 1 && occupation <= 4) ++counts[occupation];
    }
    setText(screen->attackerNum, fmt::format("{}", counts[1]));
    setText(screen->healerNum, fmt::format("{}", counts[2]));
    setText(screen->assistantNum, fmt::format("{}", counts[3]));
    setText(screen->defencerNum, fmt::format("{}", counts[4]));
    setEnabled(screen->levelUpBtn, canLevel);
    // Reloaded last, once both the row count and the map are complete.
    if (screen->combinations) screen->combinations->reloadData();
}

// Row r of the combination table: under slot j, the r-th combination skill of that slot's hero; a skill whose
// partners are not all in the line-up shows unusable, dimmed. A tap tells of the skill at level 1.
void UIMemberLogic::setUIMemberGroupCellInfo2(UIMemberGroupScrollView2& row, unsigned index) {
    const std::vector<int> active = model().getRankData(formation_.shownRank)->getCombinationSkillIds();
    for (unsigned j = 1; j <= UIMemberGroupScrollView2::kSkills; ++j) {
        UISkillClickWarSlider* icon = row.skills[j - 1];
        if (!icon) continue;
        // Rebuilds the key made in refreshUIMemberGroupData: row index 0 and slot 3 look up 103. A
        // missing key means that the slot is empty or its hero has fewer skills.
        const auto entry = formation_.combinations.find(int(j) + 100 * int(index + 1));
        icon->setVisible(entry != formation_.combinations.end());
        if (entry == formation_.combinations.end()) continue;
        const int skill = entry->second;
        icon->initViewToSkill(skill, 0, this, &UIMemberLogic::callBackUIKillInfo, SkillData::create(skill, 1));
        const bool unusable = std::find(active.begin(), active.end(), skill) == active.end();
        icon->setUnable(unusable);
        // At the row's small scale the word would be an unreadable smudge across the picture: an unusable skill is
        // dimmed instead.
        if (icon->look.unable) icon->look.unable->setVisible(false);
        // White is set explicitly for a usable skill because the same icon may have been dimmed by
        // an earlier fill.
        if (icon->look.icon) {
            icon->look.icon->setColor(unusable ? engine::Color(110, 110, 110, 255) : engine::Color(255, 255, 255, 255));
        }
    }
}

// With reload the list counts its rows again, which is needed whenever the id list has changed
// length. Without it only the rows now in use are filled again, which suits a change of marks or
// badges.
void UIMemberLogic::refreshUIMemberGroupFollowerData(bool reload) {
    UIMemberGroup* screen = formation_.screen;
    if (!screen || !screen->pool) return;
    if (reload) {
        screen->pool->reloadData();
        return;
    }
    for (const auto& cell : screen->pool->usedCells()) {
        if (auto* row = rowOf<UIMemberGroupScrollView>(cell)) setUIMemberGroupCellInfo(*row, cell->index());
    }
}

void UIMemberLogic::setUIMemberGroupCellInfo(UIMemberGroupScrollView& row, unsigned index) {
    UIMemberGroup* screen = formation_.screen;
    if (!screen) return;
    const auto& ids = model().getUIShowFollowerIDList(true);
    const int priority = iconPriority(screen);
    for (unsigned j = 0; j < UIMemberGroupScrollView::kIcons; ++j) {
        UICharacterClickGroupScroll* icon = row.icons[j];
        if (!icon) continue;
        // Turns row and column into a place in the flat id list: if a row held 5 icons, row 2,
        // column 1 would be entry 11.
        const std::size_t at = std::size_t(index) * UIMemberGroupScrollView::kIcons + j;
        // Places after the end of the list, as in a last row that is not full, get no hero and
        // their icons are hidden.
        FollowerData* hero = at < ids.size() ? model().getFollowerData(ids[at]) : nullptr;
        icon->setVisible(hero != nullptr);
        if (!hero) continue;
        const T_CHARACTER* setup = DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId());
        icon->initView(setup ? setup->iconId : 0, setup ? setup->quality : 0, hero->getGrade(), hero->getStarLevel(),
                       setup ? setup->occupation : 0, hero->getAttribute(), this,
                       &UIMemberLogic::callBackGroupFollowerItem, engine::box(hero->getFollowerId()));
        // The second action opens the hero's details, while the first one, given to initView, puts
        // the hero in the line-up.
        icon->setGoupAction(&UIMemberLogic::callBackGroupFollowerItem2);
        icon->setRanks(hero->getTeamId());
        icon->setKetisheng(hero->getKeTisheng());
        icon->setIsNew(hero->getIsNew() > 0);
        icon->setTouchPriority(priority);
    }
}

// Makes the icon's hero the selected one. It serves slot cards and the drag card alike, as both
// are UICharacterClickGroup. An icon without a hero sets the selection to 0, which the info and
// leave handlers treat as nobody.
void UIMemberLogic::callBackGroupItem(engine::Object* icon) {
    const int heroId = heroIdOf(icon);
    formation_.selectedMember = heroId;
    auto* slot = dynamic_cast<UICharacterClickGroup*>(icon);
    if (slot) slot->setSelect(true);
    if (heroId < 1) return;
    if (slot) slot->setIsNew(false);
    FollowerData* hero = model().getFollowerData(heroId);
    if (hero && hero->getIsNew() == 1) {
        markOld(hero);
        // Drawn again from the hero after markOld has changed its state and raised the team
        // refresh.
        if (slot) slot->setKetisheng(hero->getKeTisheng());
    }
}

// The card of a line-up member takes the selection from every other card.
void UIMemberLogic::selectGroupMember(int heroId) {
    if (!formation_.screen) return;
    UICharacterClickGroup* card = nullptr;
    for (int k = 1; k <= UIMemberGroup::kSlots; ++k) {
        UICharacterClickGroup* slot = getGroupItem(k);
        if (!slot) continue;
        slot->setSelect(false);
        // The loop runs on after a match so that the later slots lose their highlight too.
        if (!card && heroIdOf(slot) == heroId) card = slot;
    }
    if (card) callBackGroupItem(card);
}

// The id is what matters; if the cast fails, joinFromPool gets a null icon and only leaves out the
// change to its mark.
void UIMemberLogic::callBackGroupFollowerItem(engine::Object* icon) {
    joinFromPool(heroIdOf(icon), dynamic_cast<UICharacterClickGroupScroll*>(icon));
}

// A hero taken from the pool, by a tap or by the tutorial, is looked at: a new one loses its mark.
void UIMemberLogic::joinFromPool(int heroId, UICharacterClickGroupScroll* icon) {
    // The guide is hidden before any check, so it goes away even when the hero is not found.
    Events::raise(Events::CE_GUIDE_HIDE);
    FollowerData* hero = model().getFollowerData(heroId);
    if (!hero) return;
    // The mark goes before the join, since joining rebuilds the pool and the icon may then show
    // another hero.
    if (hero->getIsNew() == 1) {
        markOld(hero);
        if (icon) icon->setIsNew(false);
    }
    setGroupFolloerUp(heroId);
}

// Puts a hero in the line-up and redraws both sides. Returns the hero's team text after joining,
// or an empty string when the hero or line-up is missing, the hero is already in it, or it is
// full.
std::string UIMemberLogic::setGroupFolloerUp(int heroId) {
    // While the formation is closed, heroes join the main line-up instead of the last one shown.
    RankData* rank = model().getRankData(formation_.open ? formation_.shownRank : -1);
    FollowerData* hero = model().getFollowerData(heroId);
    if (!rank || !hero) return {};
    if (rank->isRankFollower(heroId)) {
        prompt(kAlreadyMemberText);
        return {};
    }
    if (rank->isFull()) {
        prompt(kLineUpFullText);
        prompt(kFullText);
        return {};
    }
    CustomAudio::getInstance()->playMusicEffect(kJoinSound);
    rank->addFollower(hero);
    if (rank->getPowerAdd() > 0) Events::raise(Events::PowerChanged{.gain = static_cast<int>(rank->getPowerAdd())});
    std::string teams = hero->getTeamId();
    // This rebuilds the ids without the new member, so the reload on the next line drops the
    // hero's icon from the pool.
    refreshUIMemberGroupData();
    refreshUIMemberGroupFollowerData(true);
    // Nothing is sent yet; the flag makes the next sendRankLined deliver the change, for example
    // on closing or turning to another line-up.
    formation_.changed = true;
    if (hero->getStrength() < 1 && hero->getIntelligence() < 1) sendFollower(hero->getCharacterSetupId(), false);
    if (formation_.screen) refreshUIMemberGroupFollowerData(false);
    // The roster's table may be open as well and is refreshed separately, since it does not draw
    // from the formation's list.
    if (roster_.screen && roster_.screen->table) roster_.screen->table->refreshViewContent(true);
    return teams;
}

// The member popup's Leave, the drag upward and the tutorial's event take the selected hero out.
void UIMemberLogic::onClickButtonCallBack_UIMemberGroupLeaveBtn(engine::Object*, engine::ControlEvent) {
    RankData* rank = model().getRankData(formation_.shownRank);
    // The last hero of a line-up stays.
    if (!rank || rank->Followers.size() <= 1) return;
    // This also stops the call when nobody is selected, as 0 is no member's id.
    if (!rank->isRankFollower(formation_.selectedMember)) return;
    CustomAudio::getInstance()->playMusicEffect(kJoinSound);
    rank->leaveFollowerId(formation_.selectedMember);
    formation_.changed = true;
    // Cleared before the redraw so that no card is drawn as selected and a second press finds
    // nobody to remove.
    formation_.selectedMember = 0;
    refreshUIMemberGroupData();
    refreshUIMemberGroupFollowerData(true);
}

// Opens the details of the selected hero, either at once or after asking the server for the
// star-up items that the detail screen needs.
void UIMemberLogic::onClickButtonCallBack_UIMemberGroupInfoBtn(engine::Object*, engine::ControlEvent) {
    const int heroId = formation_.selectedMember;
    if (heroId == 0) return;
    setDetailSource(formation_.shownRank, false);
    detail_.page = kPageAttribute;
    FollowerData* hero = model().getFollowerData(heroId);
    if (!hero) {
        engine::Log::debug("do not have follower");
        return;
    }
    // No star-up request is needed when the items are already cached or the hero has more than 6
    // stars, so the details are asked for directly.
    if (model().starUpCache.contains(heroId) || hero->getStarLevel() > 6) {
        sendFollower(heroId, true);
        return;
    }
    UITipsWaiting::showUI(15.0f);
    // Its answer opens the detail screen; a value left at 1 by a star-up would only refresh it.
    model().setOpenLevelAttr(2);
    detail_.refreshOnly = false;
    // Kept because the reply arrives later, when the selection on screen may have changed.
    currentHeroId_ = heroId;
    Packets::CGFollowerStarUpItems request;
    request.followerId = heroId;
    Packets::send(request);
}

// Bound by no layout: saves a changed line-up with a prompt.
void UIMemberLogic::onClickButtonCallBack_UIMemberGroupConfirmBtn(engine::Object*, engine::ControlEvent) {
    if (!formation_.changed) return;
    // This also clears the changed flag, so a second press without a new edit neither sends nor
    // prompts.
    sendRankLined();
    prompt(kSavedText);
}

// Bound by no layout: closes the formation for the roster.
void UIMemberLogic::onClickButtonCallBack_UIMemberGroupLookupMemberBtn(engine::Object*, engine::ControlEvent) {
    // Hiding also saves a pending change, so the roster is requested after the line-up has gone
    // out.
    hideUIMemberGroup();
    if (model().getShowNewAddFollowerNum()) model().setShowNewAddFollowerNum(false);
    Events::raise(Events::CE_MEMBER_LIST_REQUEST);
}

void UIMemberLogic::callBackGroupFollowerItem2(engine::Object* icon) {
    const int heroId = heroIdOf(icon);
    if (heroId < 1) return;
    // A pool hero belongs to no shown line-up, hence the source -1 in place of shownRank.
    setDetailSource(-1, true);
    detail_.page = kPageAttribute;
    sendFollower(heroId, true);
}

// The card is loaded on the first drag and reused until hideUIMemberGroup drops it. If the layout
// yields another type the pointer stays null, and the drag handlers return on that.
void UIMemberLogic::createUICharacterClickGroup() {
    if (formation_.dragCard) return;
    engine::Node* node = CCBLoader::GetMe()->GetNode(UICharacterClickGroup::kPath, this);
    formation_.dragCard = dynamic_cast<UICharacterClickGroup*>(node);
}

// Starts a drag: notes where it began, then places a copy of the hero's card exactly over the slot
// and hides the slot's own icon.
void UIMemberLogic::callBackGroupItem2(engine::Object* target) {
    auto* icon = dynamic_cast<UICharacterClickGroup*>(target);
    UIMemberGroup* screen = formation_.screen;
    if (!icon || !screen || !getEditGroup()) return;
    formation_.hovered = icon;
    formation_.dragOrigin = formation_.dragCurrent = icon->tag();
    // Kept in world coordinates, because the end of the drag compares it with the card, which has
    // a different parent from the slot.
    formation_.dragStart = icon->convertToWorldSpace({0, 0});
    createUICharacterClickGroup();
    UICharacterClickGroup* card = formation_.dragCard;
    if (!card) return;
    card->setAnchorPoint({0, 0});
    // The card must not take touches itself, or it would come between the finger and the slot that
    // is tracking the drag.
    card->setSlotTouchEnabled(false, iconPriority(screen));
    // Added to the screen above the slots, and only when it has no parent, since a node may not be
    // added twice.
    if (!card->parent()) screen->addChild(card, 10);
    card->setPosition(screen->convertToNodeSpace(formation_.dragStart));
    FollowerData* hero = model().getFollowerData(heroIdOf(icon));
    if (!hero) return;
    // This also boxes the hero's id into the card, which is how endedUIMemberGroupBttion knows
    // whom to select.
    fillSlot(card, hero, this, formation_.selectedMember);
    card->setVisible(true);
    icon->setVisible(false);
}

// Follows the finger: swaps heroes in the model as the touch enters another open slot, then
// centres the card on the touch. The swaps show at once but are not sent until the line-up is
// saved.
void UIMemberLogic::movedUIMemberGroupBttion(engine::Object* boxedTouch) {
    const engine::Touch* touch = engine::unbox<engine::Touch>(boxedTouch);
    UICharacterClickGroup* card = formation_.dragCard;
    UIMemberGroup* screen = formation_.screen;
    if (!touch || !card || !screen || formation_.dragOrigin < 0) return;
    RankData* rank = model().getRankData(formation_.shownRank);
    if (!rank) return;
    const engine::Size size = card->contentSize();
    // Locked slots are left out of the search, so a hero cannot be dropped on one.
    for (int k = 1; k <= openSlots(); ++k) {
        UICharacterClickGroup* icon = getGroupItem(k);
        if (!icon) continue;
        // The slot's lower left corner and the card's size form the hit area, edges included.
        const engine::Vec2 corner = icon->convertToWorldSpace({0, 0});
        const engine::Vec2 at = touch->location;
        if (at.x < corner.x || at.x > corner.x + size.width || at.y < corner.y || at.y > corner.y + size.height)
            continue;
        // Acts only on entering a different slot; without this test each small movement inside a
        // slot would repeat the swap.
        if (icon != formation_.hovered) {
            if (formation_.hovered) formation_.hovered->setVisible(true);
            formation_.hovered = icon;
            icon->setVisible(false);
            // Undo the last swap, which puts the dragged hero back on its origin; then swap it with the hovered
            // slot's hero, or move it onto the slot when it is empty.
            rank->rearrangement(formation_.dragCurrent, formation_.dragOrigin);
            // With A on 0, B on 2 and C on 3, dragging A over 2 gives B on 0 and A on 2. Moving on
            // to 3 first restores A to 0 and B to 2, then puts C on 0 and A on 3, so only the
            // origin and the final slot differ.
            rank->rearrangement(icon->tag(), formation_.dragOrigin);
            // The next undo starts from here; a stale value would swap the wrong pair back.
            formation_.dragCurrent = icon->tag();
            refreshUIGroupEditBtns();
            formation_.changed = true;
        }
        break;
    }
    // Done whether or not a slot was hit, so the card keeps following the finger between slots.
    const engine::Vec2 local = screen->convertToNodeSpace(touch->location);
    card->setPosition(local.x - size.width / 2, local.y - size.height / 2);
}

void UIMemberLogic::endedUIMemberGroupBttion(engine::Object*) {
    UICharacterClickGroup* card = formation_.dragCard;
    UIMemberGroup* screen = formation_.screen;
    if (!card || !screen || formation_.dragOrigin < 0) return;
    // The dragged hero is selected first, because both the leave handler and the popup's buttons
    // act on selectedMember.
    callBackGroupItem(card);
    // Read while the card still has its parent, as its world position depends on it.
    const engine::Vec2 end = card->convertToWorldSpace({0, 0});
    // From a start height of 300, an end at 441 takes the hero out and one at 440 does not.
    if (end.y - formation_.dragStart.y > kDragUp)
        onClickButtonCallBack_UIMemberGroupLeaveBtn(nullptr, engine::ControlEvent{});
    card->setVisible(false);
    // Removed without cleanup, since the card is kept for the next drag.
    card->removeFromParent(false);
    // Cleared before the slots are drawn again: refreshUIGroupEditBtns skips the hovered slot,
    // which would otherwise stay hidden.
    formation_.hovered = nullptr;
    formation_.dragOrigin = formation_.dragCurrent = -1;
    refreshUIGroupEditBtns();
    refreshUIMemberGroupData();
    // dragStart outlives the reset above, so the popup opens at the slot itself and not where the
    // finger came up.
    if (end.distanceTo(formation_.dragStart) <= kTapDistance) showUIMemberGroupMemberClick(formation_.dragStart);
}

// A lighter redraw for use during a drag: it updates the slots alone and passes over the hovered
// one, which must stay hidden under the card.
void UIMemberLogic::refreshUIGroupEditBtns() {
    if (!formation_.screen) return;
    RankData* rank = model().getRankData(formation_.shownRank);
    for (int b = 0; b < UIMemberGroup::kSlots; ++b) {
        UICharacterClickGroup* icon = getGroupItem(b + 1);
        if (!icon || icon == formation_.hovered) continue;
        FollowerData* member = rank->GetFollowerDataForIndex(Utils::UIPotionToIndex(b));
        if (member && b < openSlots()) {
            fillSlot(icon, member, this, formation_.selectedMember);
        } else {
            icon->setVisible(false);
        }
    }
}

// Saves the line-up on screen while the formation is open, else the main one, when it was changed.
void UIMemberLogic::sendRankLined() {
    // The flag is read and cleared at once, so calls that follow without a new edit return without
    // sending.
    const bool changed = formation_.changed;
    formation_.changed = false;
    if (!changed) return;
    const auto& ranks = model().getRankDatas();
    RankData* rank = nullptr;
    if (formation_.open) {
        const auto found = ranks.find(formation_.shownRank);
        if (found != ranks.end()) rank = found->second;
    } else if (!ranks.empty()) {
        rank = model().getRankData(-1);
    }
    // A line-up without members is never sent.
    if (!rank || rank->Followers.empty()) return;
    Packets::CGRankLined request;
    request.teamId = static_cast<std::uint8_t>(rank->getID());
    for (const auto& member : rank->Followers) {
        Packets::LinedMember entry;
        entry.followerId = member->getFollowerId();
        // The server is given the screen position, so the member's index in this line-up is
        // converted back from the order that UIPotionToIndex produced.
        entry.screenSlot = static_cast<std::uint8_t>(Utils::IndexToUIPotion(member->getIndexId(rank->getID(), false)));
        request.members.push_back(entry);
    }
    Packets::send(request);
}

void UIMemberLogic::sendTeamOpen() {
    // Only a line-up the player has opened can become the default one; ids count from 1.
    if (formation_.shownRank <= 0 || formation_.shownRank > model().getTeamOpenNum()) return;
    // The server judges the line-up it holds: an edit on screen goes first.
    sendRankLined();
    Packets::CGRankDefault request;
    request.teamId = static_cast<std::uint8_t>(formation_.shownRank);
    Packets::send(request);
}

ON_CLICK(UIMemberLogic, UIMemberGroupDefaultBtn) {
    sendTeamOpen();
}

ON_CLICK(UIMemberLogic, UIMemberGroupNextBtn) {
    if (formation_.shownRank > model().getTeamOpenNum()) return;
    // Saved before shownRank moves on, because the request is built from the line-up that it
    // names.
    sendRankLined();
    const int count = static_cast<int>(model().getRankDatas().size());
    // Wraps round after the last one: with 5 line-ups, 4 goes to 5 and 5 goes to 1.
    formation_.shownRank = formation_.shownRank + 1 > count ? 1 : formation_.shownRank + 1;
    formation_.changed = false;
    roster_.selected = nullptr;
    // The selected hero belongs to the line-up being left, so the selection is dropped before the
    // new one is drawn.
    formation_.selectedMember = 0;
    refreshUIMemberGroupData();
    refreshUIMemberGroupFollowerData(true);
}

ON_CLICK(UIMemberLogic, UIMemberGroupPreviousBtn) {
    if (formation_.shownRank < 1) return;
    sendRankLined();
    const int count = static_cast<int>(model().getRankDatas().size());
    // Wraps the other way: with 5 line-ups, 3 goes to 2 and 1 goes to 5.
    formation_.shownRank = formation_.shownRank - 1 < 1 ? count : formation_.shownRank - 1;
    formation_.changed = false;
    roster_.selected = nullptr;
    refreshUIMemberGroupData();
    refreshUIMemberGroupFollowerData(true);
    formation_.selectedMember = 0;
}

void UIMemberLogic::changeGroupZhanli() {
    // Steps through the sort rules in a circle: 0, 1, 2, 3, then 0 again.
    formation_.rule = (formation_.rule + 1) % kRules;
    rebuildFormationPool();
    // Sets the sort button's title and reloads the pool's view, so it has to follow the rebuild
    // above.
    refreshUIMemberGroupRule();
}

void UIMemberLogic::refreshUIMemberGroupRule() {
    UIMemberGroup* screen = formation_.screen;
    if (!screen) return;
    const int rule = formation_.rule;
    // A rule outside the table gives an empty title instead of an index past its end.
    if (screen->sortBtn) setTitleForAllStates(screen->sortBtn, rule >= 0 && rule < kRules ? text(kRuleTexts[rule]) : "");
    refreshUIMemberGroupFollowerData(true);
}

// One occupation in the pool; these tabs keep the line-up's members in it.
void UIMemberLogic::filterFormationForJob(int occupation) {
    // Replaces the occupations chosen in the filter popup, which will therefore show this single
    // one when next opened.
    formation_.occupations = {occupation};
    // The null in place of the excluded ids is what keeps members in. The next
    // rebuildFormationPool, for instance after a join, leaves them out again.
    model().refreshUIShowFollower(formation_.rule, formation_.activation, formation_.occupations,
                                  formation_.qualities, formation_.attributes, true, nullptr);
    refreshUIMemberGroupFollowerData(true);
}

// Despite its name this button steps the sort rule and leaves the filter alone.
ON_CLICK(UIMemberLogic, UIMemberGroupFilterOtherBtn) {
    changeGroupZhanli();
}

ON_CLICK(UIMemberLogic, UIMemberGroupFilterAttackBtn) {
    filterFormationForJob(1);
}

ON_CLICK(UIMemberLogic, UIMemberGroupFilterHealBtn) {
    filterFormationForJob(2);
}

ON_CLICK(UIMemberLogic, UIMemberGroupFilterSummonBtn) {
    filterFormationForJob(3);
}

ON_CLICK(UIMemberLogic, UIMemberGroupFilterDefenceBtn) {
    filterFormationForJob(4);
}

ON_CLICK(UIMemberLogic, UIMemberGroupFilterBtn) {
    showUIMemberGroupFilter();
}

ON_CLICK(UIMemberLogic, UIMemberGroupLevelUpBtn) {
    showUIMemberLevelUpAll();
}

// Does not close the screen itself but raises the hide event, so that the saving and clearing are
// left to whoever handles it, as hideUIMemberGroup does through onGroupHide.
ON_CLICK(UIMemberLogic, UIMemberGroupCloseBtn) {
    Events::raise(Events::PlayerDataChanged{.kind = 0});
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    if (model().getShowNewAddFollowerNum()) model().setShowNewAddFollowerNum(false);
    Events::raise(Events::CE_MEMBER_GROUP_HIDE);
}

Events::EVENT_EXE UIMemberLogic::onGroupShow(Events::EventInfo&) {
    showUIMemberGroup(false);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onGuideGroupShow(Events::EventInfo&) {
    showUIMemberGroup(true);
    updateGuide(0);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onGroupHide(Events::EventInfo&) {
    hideUIMemberGroup();
    return Events::EVENT_EXE_DONE;
}

// An event without the expected payload changes nothing but is still reported as done.
Events::EVENT_EXE UIMemberLogic::onLineupAdjustResult(Events::EventInfo& info) {
    if (const auto result = Events::payloadOf<Events::LineupAdjustResult>(info)) confirmAdjustment(result->teamId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLineupDefaultResult(Events::EventInfo& info) {
    if (const auto result = Events::payloadOf<Events::LineupDefaultResult>(info)) setDefaultRank(result->teamId);
    return Events::EVENT_EXE_DONE;
}

// The lost-battle tips open the formation on the first occupied slot and press its info button, with a page to
// open after; when there is nothing to open, the page marks are cleared so that they do not steer a later opening.
namespace {

void openFormationOnFirstMember(UIMemberLogic& logic) {
    logic.showUIMemberGroup(false);
    for (int k = 1; k <= UIMemberGroup::kSlots; ++k) {
        UICharacterClickGroup* icon = logic.getGroupItem(k);
        // refreshUIMemberGroupData hides empty and locked slots, so the first visible icon with an
        // id is the first usable member.
        if (!icon || !icon->isVisible() || heroIdOf(icon) < 1) continue;
        // Selecting comes first, because the info handler returns at once while selectedMember is
        // 0.
        logic.callBackGroupItem(icon);
        logic.onClickButtonCallBack_UIMemberGroupInfoBtn(nullptr, engine::ControlEvent{});
        return;
    }
    logic.setIsPenSkill(false);
    logic.setIsPenEquipment(false);
}

}  // namespace

Events::EVENT_EXE UIMemberLogic::onLoseTipEquipment(Events::EventInfo&) {
    // The mark is set before the formation opens, as the details may be requested within the call
    // that follows.
    setIsPenEquipment(true);
    openFormationOnFirstMember(*this);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLoseTipSkill(Events::EventInfo&) {
    setIsPenSkill(true);
    openFormationOnFirstMember(*this);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLoseTipMember(Events::EventInfo&) {
    // No page mark is set here, so the details open on the attribute page that the info handler
    // chose.
    openFormationOnFirstMember(*this);
    return Events::EVENT_EXE_DONE;
}

// The tutorial's selection of the first pool hero: the pool tap's own road, then the level-up step.
Events::EVENT_EXE UIMemberLogic::onGuideGroupFollowerSelect(Events::EventInfo&) {
    guideJoinFirst();
    return Events::EVENT_EXE_DONE;
}

void UIMemberLogic::guideJoinFirst() {
    if (!formation_.screen) return;
    const auto& ids = model().getUIShowFollowerIDList(true);
    // The id is passed by value, so it stays good although the join rebuilds the very list that
    // this reference points to.
    if (!ids.empty()) joinFromPool(ids.front(), nullptr);
    // Raised whether or not a hero was there to join; it depends on the two guide states alone.
    if (model().getGuideState(kGuideFormation) && !model().getGuideState(kGuideLevelUpAll))
        Events::raise(Events::GuideShow{.guide = kGuideLevelUpAll, .part = 0});
}

// The second form first takes one of the first row's three heroes that is not a starting hero, else the third, and
// then does what the first form does with the pool as it then stands.
Events::EVENT_EXE UIMemberLogic::onGuideGroupFollowerSelect2(Events::EventInfo&) {
    if (!formation_.screen) return Events::EVENT_EXE_DONE;
    // A copy, unlike the reference in guideJoinFirst, so the choice below works on the pool as it
    // stood at the start.
    const std::vector<int> ids = model().getUIShowFollowerIDList(true);
    if (ids.empty()) return Events::EVENT_EXE_DONE;
    const std::size_t row = std::min<std::size_t>(ids.size(), kGuideRowHeroes);
    int chosen = 0;
    // Stops at the first match: from 10002, 10023, 10010 it takes 10010, as the first is not above
    // 10004 and the second is the skipped id.
    for (std::size_t i = 0; i < row && chosen == 0; ++i)
        if (ids[i] > kLastStartingHero && ids[i] != kGuideSkippedHero) chosen = ids[i];
    // With 10001, 10002, 10003 nothing matches and the third, 10003, is taken. With fewer than
    // three heroes and no match, chosen stays 0 and only guideJoinFirst acts.
    if (chosen == 0 && ids.size() >= kGuideRowHeroes) chosen = ids[kGuideRowHeroes - 1];
    if (chosen != 0) joinFromPool(chosen, nullptr);
    guideJoinFirst();
    return Events::EVENT_EXE_DONE;
}

// Presses the formation's leave button while it is open.
Events::EVENT_EXE UIMemberLogic::onGroupLeave(Events::EventInfo&) {
    if (formation_.screen) onClickButtonCallBack_UIMemberGroupLeaveBtn(nullptr, engine::ControlEvent{});
    return Events::EVENT_EXE_DONE;
}

// Presses the formation's info button while it is open.
Events::EVENT_EXE UIMemberLogic::onGroupInfoClick(Events::EventInfo&) {
    if (formation_.screen) onClickButtonCallBack_UIMemberGroupInfoBtn(nullptr, engine::ControlEvent{});
    return Events::EVENT_EXE_DONE;
}
