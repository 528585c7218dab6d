// The roster: opening it, its rows of hero icons, the panel of the current hero, tabs, sort and the filter popup.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "game/protocol/legion_board.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/toggle_group.h"

using namespace Heroes;

namespace {

// Rows of icons seen at once; kSkillsInView is the same for the skill list.
constexpr int kRowsInView = 3;
constexpr int kSkillsInView = 4;
constexpr float kInfoButtonX = 256;
// Title of the info button when a click opens the hero; kSummonText is the title when a click
// summons it.
constexpr int kOpenText = 900170;
constexpr int kSummonText = 900130;
// The sort button's title for each arrangement rule.
constexpr int kRuleTexts[] = {900303, 900304, 900305, 900341};
// Must equal the number of titles above: the title is looked up with an index of up to kRules - 1,
// and the sort button wraps round at this number.
constexpr int kRules = 4;

}  // namespace

// This button shares the handler of the main member screen, whose name doesn't match its own, so
// it is tied here by hand.
void UIMemberList::bind(Binder& layout) {
    layout.button("onClickUIMemberListAttributeDescBtn:",
                  &UIMemberLogic::onClickButtonCallBack_UIMemberMainMemberAttributeDescBtn);
}

// The values are those of roster_.activation: 0 for all, 1 for activated and 2 for not activated.
// Others give null.
CCSpriteButton* UIMemberFilter::activationButton(int value) const {
    switch (value) {
        case 0: return activityAllBtn;
        case 1: return activityBtn;
        case 2: return notActivityBtn;
        default: return nullptr;
    }
}

CCSpriteButton* UIMemberFilter::occupationButton(int value) const {
    return occupationToggleOf(*this, value);
}

CCSpriteButton* UIMemberFilter::qualityButton(int value) const {
    return qualityToggleOf(*this, value);
}

Events::EVENT_EXE UIMemberLogic::onListRequest(Events::EventInfo&) {
    sendMyFollower();
    return Events::EVENT_EXE_DONE;
}

// Opens the same roster in donation mode, where the require button replaces the info button.
// hideUIMemberList ends the mode.
Events::EVENT_EXE UIMemberLogic::onListRequestForDonation(Events::EventInfo&) {
    roster_.donation = true;
    sendMyFollower();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onListReceived(Events::EventInfo&) {
    // The flag tells whether the roster was asked for, so a list event at another time doesn't
    // open it.
    if (!isShowUIMemberList_) return Events::EVENT_EXE_DONE;
    // Each opening starts with the first rule and no activation filter, while the occupations and
    // qualities chosen before still apply. The list is rebuilt before the screen opens, since the
    // screen reads its ids at once.
    roster_.rule = 0;
    roster_.activation = 0;
    rebuildRoster();
    showUIMemberList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onListHide(Events::EventInfo&) {
    hideUIMemberList();
    return Events::EVENT_EXE_DONE;
}

// Hands the sort rule and filters to the model, which keeps the resulting id list. It draws
// nothing, so callers follow it with a redraw.
void UIMemberLogic::rebuildRoster() {
    model().refreshUIShowFollower(roster_.rule, roster_.activation, roster_.occupations, roster_.qualities,
                                  roster_.attributes, false, nullptr);
}

// Sends nothing to the server: it raises the list event itself. The flag must be set first, as
// onListReceived returns while it is down.
void UIMemberLogic::sendMyFollower() {
    isShowUIMemberList_ = true;
    Events::raise(Events::CE_MEMBER_LIST_RECEIVED);
}

// Binds both tables, then draws. The callbacks read the model's list and roster_.skills when they
// are called, so a new filter or hero needs a redraw and no new binding.
void UIMemberLogic::showUIMemberList() {
    UIMemberList* screen = openScreen(roster_.screen);
    if (!screen) return;
    model().setShowFollowerKeTisheng(false);
    // Emptied so the skill table doesn't begin with the skills of the hero shown last time.
    roster_.skills.clear();
    bindList<UIMemberListScrollView>(
        screen->table, this,
        {.count =
             [] {
                 return rowsFor(unsigned(model().getUIShowFollowerIDList(false).size()),
                                UIMemberListScrollView::kIcons);
             },
         .fill = [this](UIMemberListScrollView& row, unsigned index) { setUIMemberListTableViewCellInfo(row, index); },
         .perView = kRowsInView,
         .bar = {screen->track, screen->thumb}});
    bindList<UISkillClickWarSlider>(
        screen->skillTable, this,
        {.count = [this] { return unsigned(roster_.skills.size()); },
         .fill = [this](UISkillClickWarSlider& slider,
                        unsigned index) { setUIMemberListTableViewCellInfo2(slider, index); },
         .perView = kSkillsInView});
    refreshUIFollowerTotalNumData();
    // Zero means no choice yet and makes refreshUIFollowerData take the first hero of the list.
    currentHeroId_ = 0;
    refreshUIFollowerData(true);
    // The tab already open is the one disabled.
    setEnabled(screen->myMemberBtn, false);
}

void UIMemberLogic::hideUIMemberList() {
    // Remembered before closing, so that the main team is refreshed just when a roster was really
    // open.
    const bool wasOpen = roster_.screen != nullptr;
    closeScreen(roster_.screen);
    roster_.skills.clear();
    skills_.selected = 0;
    isShowUIMemberList_ = false;
    roster_.donation = false;
    // Points at an icon of the closed screen's rows, so it must not outlast them.
    roster_.selected = nullptr;
    if (wasOpen) Events::raise(Events::CE_MAIN_TEAM_REFRESH);
}

// Type 0 disables the member tab and type 1 the prisoner tab, marking the open one. Type 2 leaves
// both enabled and raises the event for the group screen.
void UIMemberLogic::showUIMemberListForType(int type) {
    if (UIMemberList* screen = roster_.screen) {
        setEnabled(screen->prisonerBtn, type != 1);
        setEnabled(screen->myMemberBtn, type != 0);
    }
    if (type == 2) Events::raise(Events::CE_MEMBER_GROUP_SHOW);
}

// Redraws the list, its sort title and, when needed, the choice of hero. Callers that changed the
// filter or rule set currentHeroId_ to 0 first; otherwise the current hero is kept, even if the
// list no longer holds it.
void UIMemberLogic::refreshUIFollowerData(bool reload) {
    UIMemberList* screen = roster_.screen;
    if (!screen) return;
    caption(screen->sortBtn, kRuleTexts[std::clamp(roster_.rule, 0, kRules - 1)]);
    // Forgotten before the rows are refilled; filling the row with the current hero sets it again
    // through callBackFollowerItem.
    roster_.selected = nullptr;
    const auto& shown = model().getUIShowFollowerIDList(false);
    // An empty list goes the way of a tap on nothing: the id becomes 0 and the panel is blanked.
    if (shown.empty()) {
        callBackFollowerItem(nullptr);
    } else if (currentHeroId_ < 1) {
        currentHeroId_ = shown.front();
        refreshUIFollowerListItem(currentHeroId_);
    }
    if (screen->table) {
        if (reload) {
            screen->table->updateViewContent(true);
        } else {
            screen->table->refreshViewContent(true);
        }
    }
}

// The counts come from the model's totals and not from the list shown, so filters don't change
// them here.
void UIMemberLogic::refreshUIFollowerTotalNumData() {
    UIMemberList* screen = roster_.screen;
    if (!screen) return;
    const DataManager& data = model();
    const int totals[] = {data.getFollowerTotalNum1(), data.getFollowerTotalNum2(), data.getFollowerTotalNum3(),
                          data.getFollowerTotalNum4()};
    setText(screen->attackerNum, fmt::format("{}", totals[0]));
    setText(screen->healerNum, fmt::format("{}", totals[1]));
    setText(screen->assistantNum, fmt::format("{}", totals[2]));
    setText(screen->defenceNum, fmt::format("{}", totals[3]));
    setText(screen->totalNum, fmt::format("{}", totals[0] + totals[1] + totals[2] + totals[3]));
}

// Fills one row of the list. A slot past the end, or one whose hero or setup can't be found, is
// hidden.
void UIMemberLogic::setUIMemberListTableViewCellInfo(UIMemberListScrollView& row, unsigned index) {
    const auto& shown = model().getUIShowFollowerIDList(false);
    for (unsigned i = 0; i < UIMemberListScrollView::kIcons; ++i) {
        UICharacterClickSliderList* icon = row.icons[i];
        if (!icon) continue;
        // Place of the slot in the flat id list: row 2 starts at 2 * kIcons.
        const std::size_t position = std::size_t(index) * UIMemberListScrollView::kIcons + i;
        if (position >= shown.size()) {
            icon->setVisible(false);
            continue;
        }
        FollowerData* hero = model().getFollowerData(shown[position]);
        const T_CHARACTER* setup =
            hero ? DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId()) : nullptr;
        icon->setVisible(setup != nullptr);
        if (!setup) continue;
        // Rows come after the screen took its touch priority; without it the screen's backdrop takes their taps.
        if (icon->button && roster_.screen && roster_.screen->closeBtn)
            icon->button->setTouchPriority(roster_.screen->closeBtn->touchPriority());
        // The boxed follower id becomes the icon's user object, and callBackFollowerItem reads it
        // back to learn which hero was tapped.
        icon->initViewToAI(setup->iconId, hero->getGrade(), hero->getStarLevel(), setup->quality, hero->getTeamId(),
                           this, &UIMemberLogic::callBackFollowerItem, engine::box(hero->getFollowerId()));
        icon->setOccupation(setup->occupation, true);
        icon->setAttribute(hero->getAttribute(), true);
        // Grade 0 marks a hero not yet owned; such a hero gets the soul stone count further down.
        icon->setActivateMask(hero->getGrade() >= 1);
        icon->setKetisheng(hero->getKeTisheng());
        icon->setKejihuo(hero->getKeJihuo());
        icon->setIsNew(hero->getIsNew() >= 1);
        if (hero->getGrade() < 1) {
            const int need = setup->soulStoneNeed;
            // The count is capped at the need: 45 stones held for a need of 30 show as 30/30.
            icon->setHunshi(fmt::format("{}/{}", std::min(held(setup->soulStoneId), need), need));
        }
        // The current hero's icon is selected as a tap selects it, which also takes a new hero's mark away.
        if (hero->getFollowerId() == currentHeroId_) {
            callBackFollowerItem(icon);
        } else {
            icon->setSelected(false);
        }
    }
}

void UIMemberLogic::setUIMemberListTableViewCellInfo2(UISkillClickWarSlider& slider, unsigned index) {
    // The table may ask for a row after the skills were emptied for another hero.
    if (index >= roster_.skills.size()) return;
    SkillData* skill = roster_.skills[index];
    // The skill itself is passed as the last argument, which callBackUIKillInfo later takes back
    // from the icon.
    slider.initViewToSkill(skill->getId(), 0, this, &UIMemberLogic::callBackUIKillInfo, skill);
    slider.setNotActivity(skill->getLevel() < 1);
    slider.setSelected(false);
    if (slider.button && roster_.screen && roster_.screen->closeBtn)
        slider.button->setTouchPriority(roster_.screen->closeBtn->touchPriority());
}

// A list's skill icon fires with itself: the skill is its user object.
void UIMemberLogic::callBackUIKillInfo(engine::Object* clicked) {
    // Accepts either the icon or the skill itself, and does nothing if neither cast succeeds.
    auto* icon = dynamic_cast<BaseAction*>(clicked);
    auto* data = dynamic_cast<SkillData*>(icon ? icon->userObject() : clicked);
    if (!data) return;
    showUISkillInfo(data->getId(), data->getLevel(), currentHeroId_);
}

// Makes an icon the current choice and redraws the panel. It is called for a tap, by the row fill
// for the current hero, and with null when the list is empty.
void UIMemberLogic::callBackFollowerItem(engine::Object* clicked) {
    auto* icon = dynamic_cast<UICharacterClickSliderList*>(clicked);
    if (!icon) {
        roster_.selected = nullptr;
        followerSelectedID(0);
        return;
    }
    // One icon is lit at a time; the old one is left alone when it is the same icon.
    if (roster_.selected && roster_.selected != icon) roster_.selected->setSelected(false);
    icon->setSelected(true);
    roster_.selected = icon;
    const int* id = engine::unbox<int>(icon->userObject());
    if (!id) return;
    followerSelectedID(*id);
    FollowerData* hero = model().getFollowerData(*id);
    // The rest runs once per new hero: the mark is cleared below, so a later call for the same
    // hero ends here.
    if (!hero || hero->getIsNew() != 1) return;
    Packets::CGSetFollowerOld seen;
    // This field is filled with the character setup id and not with the follower id that the icons
    // carry.
    seen.followerId = hero->getCharacterSetupId();
    Packets::send(seen);
    // Cleared here without waiting for an answer, together with the icon's mark and the model's
    // count of new heroes, so the three agree when the main team refreshes.
    hero->setIsNew(0);
    icon->setIsNew(false);
    icon->setKetisheng(hero->getKeTisheng());
    icon->setKejihuo(hero->getKeJihuo());
    model().setNewAddFollowerNum(model().getNewAddFollowerNum() - 1);
    Events::raise(Events::CE_MAIN_TEAM_REFRESH);
}

void UIMemberLogic::followerSelectedID(int id) {
    currentHeroId_ = id;
    refreshUIFollowerListItem(id);
}

// Draws the panel of one hero without touching the list's icons. An id that leads to no hero or
// setup gives a blank panel.
void UIMemberLogic::refreshUIFollowerListItem(int id) {
    UIMemberList* screen = roster_.screen;
    if (!screen) return;
    // Exactly one of the two shows: info in ordinary use, require in donation mode.
    setVisible(screen->infoBtn, !roster_.donation);
    setVisible(screen->requireBtn, roster_.donation);
    setVisible(screen->toBattleBtn, false);
    if (screen->infoBtn) placeX(screen->infoBtn, kInfoButtonX);

    FollowerData* hero = model().getFollowerData(id);
    const T_CHARACTER* setup = hero ? DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId()) : nullptr;
    // A missing hero also leaves setup null, so past this block both can be used without another
    // test.
    if (!setup) {
        // No hero to show (a filter that leaves none): the panel's icon goes, since no picture belongs to no hero.
        setVisible(screen->icon, false);
        setText(screen->name, "");
        setText(screen->level, "");
        setText(screen->force, "");
        setVisible(screen->occupation, false);
        setVisible(screen->attributeIcon, false);
        for (auto& star : screen->stars) setVisible(star, false);
        setText(screen->hunshiNum, "0/0");
        if (screen->hunshiBar) screen->hunshiBar->setScaleX(1.0f);
        setEnabled(screen->infoBtn, false);
        // Emptied before the table is updated, because the table takes its number of rows from
        // this vector.
        roster_.skills.clear();
        if (screen->skillTable) screen->skillTable->updateViewContent(true);
        return;
    }
    if (screen->icon) {
        screen->icon->initViewToAI(setup->iconId, setup->quality, hero->getGrade(), hero->getStarLevel(), nullptr, {},
                                   nullptr);
        screen->icon->setVisible(true);
    }
    setText(screen->name, setup->name);
    Utils::setTTFQualityColour(screen->name, setup->quality);
    setText(screen->level, fmt::format("{}", hero->getGrade()));
    if (screen->occupation) {
        screen->occupation->setSpriteFrame(fmt::format("UI_Character_Icon_Occupation_{}.png", setup->occupation));
        screen->occupation->setVisible(true);
    }
    // Star k sits at index k - 1: a hero of star level 3 shows entries 0 to 2.
    for (int k = 1; k <= UIMemberList::kStars; ++k)
        setVisible(screen->stars[std::size_t(k - 1)], hero->getStarLevel() >= k);
    setText(screen->force, fmt::format("{}", hero->getZhanDouLi()));

    const bool owned = hero->getGrade() >= 1;
    int cost = 0;
    // For a hero not owned, kNotOwned stands in for the star level, which makes this the need for
    // summoning.
    const int need = getGradeUpHunshiNum(hero->getCharacterSetupId(), owned ? hero->getStarLevel() : kNotOwned, &cost);
    // The hero's own stones, capped at the need. Universal stones are added further down, after
    // the summon test.
    int shown = std::min(getPackageHunShiNum(hero->getCharacterSetupId()), need);

    // Copies the pointers and not the skills, which still belong to the hero.
    roster_.skills.assign(hero->getSkills().begin(), hero->getSkills().end());
    if (screen->skillTable) screen->skillTable->updateViewContent(true);
    setEnabled(screen->infoBtn, true);

    // Universal stones fill the gap in the count shown: an owned hero with 20 of 30 stones and 15
    // universal ones takes 10 and shows 30/30. They don't count towards summoning, so this test
    // and the one in the info button's handler both look at the hero's own stones and must be
    // changed together.
    if (owned || shown < need) {
        const int universal = held(kUniversalSoulStone);
        if (universal > 0 && shown < need) shown += std::min(need - shown, universal);
        caption(screen->infoBtn, kOpenText);
    } else {
        caption(screen->infoBtn, kSummonText);
    }
    setText(screen->hunshiNum, fmt::format("{}/{}", shown, need));
    // A hero at the top star needs no more stones: its bar is full.
    if (screen->hunshiBar) screen->hunshiBar->setScaleX(barScale(shown, need, 1.0f, true));
}

// Chooses a hero from outside the list. The panel is drawn separately because the refill reaches
// it just when the hero's row is among those filled.
void UIMemberLogic::selectUIFollowerListItem(int id) {
    UIMemberList* screen = roster_.screen;
    if (!screen) return;
    currentHeroId_ = id;
    refreshUIFollowerData(false);
    refreshUIFollowerListItem(id);
}

// Lights the icon of a hero just activated, provided the selected icon still belongs to the
// current hero.
void UIMemberLogic::activationUICharacterItem() {
    if (!roster_.selected) return;
    const int* id = engine::unbox<int>(roster_.selected->userObject());
    if (id && *id == currentHeroId_) roster_.selected->setActivateMask(true);
}

ON_CLICK(UIMemberLogic, UIMemberListInfoBtn) {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    if (hero->getGrade() < 1) {
        int cost = 0;
        const int need = getGradeUpHunshiNum(hero->getCharacterSetupId(), kNotOwned, &cost);
        // The same condition under which the panel titles the button as summoning. With too few
        // stones the click opens the hero's detail instead.
        if (getPackageHunShiNum(hero->getCharacterSetupId()) >= need) {
            sendFollowerActivation(hero->getCharacterSetupId());
            return;
        }
    }
    // The detail opens on the attribute page, whatever page was seen last.
    detail_.page = kPageAttribute;
    setDetailSource(-1, false);
    sendFollower(currentHeroId_, true);
}

ON_CLICK(UIMemberLogic, UIMemberListToBattleBtn) {}

// Asks for the stones of the current hero: the request carries the goods id of the soul stone, not
// the hero's id.
ON_CLICK(UIMemberLogic, UIMemberListRequireBtn) {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    const T_CHARACTER* setup = hero ? DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId()) : nullptr;
    if (setup) sendDonation(setup->soulStoneId);
}

void UIMemberLogic::sendDonation(int goodsId) {
    Packets::CGIssuedDonattonLegion request;
    request.goodsId = goodsId;
    Packets::send(request);
}

void UIMemberLogic::filterListForJob(int occupation, bool formation) {
    if (formation) return;  // the formation's own tabs
    // Replaces the whole choice of occupations with one, while the activation, qualities and sort
    // rule stay.
    roster_.occupations = {occupation};
    rebuildRoster();
    currentHeroId_ = 0;
    refreshUIFollowerData(true);
}

// 0 stands for all occupations here and in the filter popup, and the tabs use the same numbers 1
// to 4 as its toggles.
ON_CLICK(UIMemberLogic, UIMemberListFilterAllBtn) {
    filterListForJob(0, false);
}
ON_CLICK(UIMemberLogic, UIMemberListFilterAttackBtn) {
    filterListForJob(1, false);
}
ON_CLICK(UIMemberLogic, UIMemberListFilterHealBtn) {
    filterListForJob(2, false);
}
ON_CLICK(UIMemberLogic, UIMemberListFilterSummonBtn) {
    filterListForJob(3, false);
}
ON_CLICK(UIMemberLogic, UIMemberListFilterDefenceBtn) {
    filterListForJob(4, false);
}
ON_CLICK(UIMemberLogic, UIMemberListFilterBtn) {
    showUIMemberFilter();
}
// This button steps through the sort rules rather than filtering.
ON_CLICK(UIMemberLogic, UIMemberListFilterOtherBtn) {
    changeZhanli();
}
ON_CLICK(UIMemberLogic, UIMemberListMyMemberBtn) {
    showUIMemberListForType(0);
}
// Opens the combined skill list and leaves the two tabs as they are.
ON_CLICK(UIMemberLogic, UIMemberListPrisonerBtn) {
    showUICombineSkillList();
}

ON_CLICK(UIMemberLogic, UIMemberListCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUIMemberList();
}

void UIMemberLogic::changeZhanli() {
    // Goes 0, 1, 2, 3 and back to 0. The choice is reset below, so the first hero of the new order
    // becomes current.
    roster_.rule = (roster_.rule + 1) % kRules;
    rebuildRoster();
    currentHeroId_ = 0;
    refreshUIFollowerData(true);
}

// The filter popup. Its toggles are kept as bytes: Confirm reads them, not the buttons' highlights, which a press
// that slips off its button clears without calling any handler.

void UIMemberLogic::showUIMemberFilter() {
    if (!openScreen(roster_.filter)) return;
    initUIMemberFilter();
}

// Sets the popup's toggles from the filter in force, so changes left without Confirm are gone at
// the next opening.
void UIMemberLogic::initUIMemberFilter() {
    refreshUIMemberFilterActivation(roster_.activation);
    // Cleared first because the loops press the toggles one by one and must start from none
    // pressed.
    roster_.occupationToggles = {};
    roster_.qualityToggles = {};
    roster_.attributeToggles = {};
    // Pressing changes the toggles and not roster_.occupations, so the loop doesn't alter the list
    // it walks.
    for (int occupation : roster_.occupations) refreshUIMemberFilterOccupation(occupation);
    for (int quality : roster_.qualities) refreshUIMemberFilterQuality(quality);
}

void UIMemberLogic::hideUIMemberFilter() {
    closeScreen(roster_.filter);
}

// Chooses one of three: the chosen button is disabled to mark it and the other two can be pressed.
// The value waits in filterActivation until Confirm; one outside 0 to 2 changes nothing.
void UIMemberLogic::refreshUIMemberFilterActivation(int activation) {
    if (activation < 0 || activation > 2) return;
    roster_.filterActivation = activation;
    if (UIMemberFilter* filter = roster_.filter)
        for (int value = 0; value <= 2; ++value) setEnabled(filter->activationButton(value), value != activation);
}

// Updates the kept toggles first and then lights all the buttons from them, as one press may
// change others too. The list itself stays as it is until Confirm.
void UIMemberLogic::refreshUIMemberFilterOccupation(int occupation) {
    pressToggle(roster_.occupationToggles, occupation);
    if (UIMemberFilter* filter = roster_.filter)
        showToggles(roster_.occupationToggles, [filter](int i) { return filter->occupationButton(i); },
                    &engine::Control::setHighlighted);
}

void UIMemberLogic::refreshUIMemberFilterQuality(int quality) {
    pressToggle(roster_.qualityToggles, quality);
    if (UIMemberFilter* filter = roster_.filter)
        showToggles(roster_.qualityToggles, [filter](int i) { return filter->qualityButton(i); },
                    &engine::Control::setHighlighted);
}

// Turns the popup's pending choices into the roster's filter and redraws from the first hero. The
// lists are taken from the toggles, and attributes go back to the value for all.
void UIMemberLogic::refreshUIMemberFilter() {
    roster_.activation = roster_.filterActivation;
    roster_.occupations = chosenToggles(roster_.occupationToggles);
    roster_.qualities = chosenToggles(roster_.qualityToggles);
    roster_.attributes = {RosterState::kAllAttributes};
    rebuildRoster();
    currentHeroId_ = 0;
    refreshUIFollowerData(true);
}

ON_CLICK(UIMemberLogic, UIMemberFilterActivityAllBtn) {
    refreshUIMemberFilterActivation(0);
}
ON_CLICK(UIMemberLogic, UIMemberFilterActivityBtn) {
    refreshUIMemberFilterActivation(1);
}
ON_CLICK(UIMemberLogic, UIMemberFilterNotActivityBtn) {
    refreshUIMemberFilterActivation(2);
}
// Value 0 is the toggle for all occupations; 1 to 4 are the single ones.
ON_CLICK(UIMemberLogic, UIMemberFilterOccupationAllBtn) {
    refreshUIMemberFilterOccupation(0);
}
ON_CLICK(UIMemberLogic, UIMemberFilterOccupationAttackBtn) {
    refreshUIMemberFilterOccupation(1);
}
ON_CLICK(UIMemberLogic, UIMemberFilterOccupationHealBtn) {
    refreshUIMemberFilterOccupation(2);
}
ON_CLICK(UIMemberLogic, UIMemberFilterOccupationAssitantBtn) {
    refreshUIMemberFilterOccupation(3);
}
ON_CLICK(UIMemberLogic, UIMemberFilterOccupationDefenceBtn) {
    refreshUIMemberFilterOccupation(4);
}
// Value 0 is the toggle for all qualities; 1 to 6 are the single ones.
ON_CLICK(UIMemberLogic, UIMemberFilterQualityAllBtn) {
    refreshUIMemberFilterQuality(0);
}
ON_CLICK(UIMemberLogic, UIMemberFilterQuality1Btn) {
    refreshUIMemberFilterQuality(1);
}
ON_CLICK(UIMemberLogic, UIMemberFilterQuality2Btn) {
    refreshUIMemberFilterQuality(2);
}
ON_CLICK(UIMemberLogic, UIMemberFilterQuality3Btn) {
    refreshUIMemberFilterQuality(3);
}
ON_CLICK(UIMemberLogic, UIMemberFilterQuality4Btn) {
    refreshUIMemberFilterQuality(4);
}
ON_CLICK(UIMemberLogic, UIMemberFilterQuality5Btn) {
    refreshUIMemberFilterQuality(5);
}
ON_CLICK(UIMemberLogic, UIMemberFilterQuality6Btn) {
    refreshUIMemberFilterQuality(6);
}

// The only handler of the popup here that changes the roster's filter.
ON_CLICK(UIMemberLogic, UIMemberFilterConfirmBtn) {
    refreshUIMemberFilter();
    hideUIMemberFilter();
}
