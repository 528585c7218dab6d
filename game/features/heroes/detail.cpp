// The hero detail screen: its opening chain, the left-hand panel, the tab row, the right-hand pages and the walk of
// previous and next.
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/icons.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/rank_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"

using namespace Heroes;

namespace {

// Distance between neighbouring tabs; layOutTabs subtracts it, so the row grows towards smaller x.
constexpr float kTabStep = 160.0f;
constexpr int kAggregateOwn = 2;  // the detail screen of the player's own hero
constexpr int kQualities = 7;
constexpr int kRaces = 10;
constexpr int kRaceText = 100004;
constexpr int kFactionNone = 100001, kFactionOne = 100002, kFactionTwo = 100003;

}  // namespace

// Gives null for a number that is not a page. showUIMemberMainRight walks from kPageAttribute to
// kPageStarUp through this method, so a new page needs its case here.
CCSpriteButton* UIMemberMain::tabOf(int page) const {
    switch (page) {
        case kPageAttribute: return attributeBtn;
        case kPageSkill: return skillBtn;
        case kPageEquipment: return equipmentBtn;
        case kPageTreasure: return treasureBtn;
        case kPageQualityUp: return qualityUpBtn;
        case kPageStarUp: return starUpBtn;
        default: return nullptr;
    }
}

Events::EVENT_EXE UIMemberLogic::onUpdateShow(Events::EventInfo&) {
    showUIMemberUpdate();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onMainRightRefresh(Events::EventInfo&) {
    // Opens the current page again and then repaints the rest of the screen, so the player stays
    // on the tab he was on.
    showUIMemberMainRight(detail_.page, 1);
    refreshUIMain();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onMainRightShow(Events::EventInfo&) {
    showUIMemberMainRight(kPageQualityUp, 0);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onFollowerInfoRequest(Events::EventInfo& info) {
    const auto asked = Events::payloadOf<Events::FollowerInfoRequest>(info);
    if (!asked) return Events::EVENT_EXE_DONE;
    // The page is chosen before the request goes out, so a new hero starts on the attribute page
    // whatever tab was used last.
    detail_.page = kPageAttribute;
    sendFollower(asked->followerId, true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onFollowerMessageRequest(Events::EventInfo& info) {
    const auto asked = Events::payloadOf<Events::FollowerMessageRequest>(info);
    if (!asked) return Events::EVENT_EXE_DONE;
    // The tutorial asks for the screen of a hero just drawn from over his card's Confirm, which the player has
    // pressed: the card gives way to his screen and is not left under it.
    const UIMemberActiveNew* card = activation_.card;
    // The card's button carries its hero's id as the tag. Only a visible card of the very hero
    // asked for is closed; a card of another hero stays.
    if (card && card->isVisible() && card->characterBtn && card->characterBtn->tag() == asked->followerId)
        hideUIMemberActive();
    detail_.page = kPageAttribute;
    sendFollower(asked->followerId, true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onStarUpItemsReceived(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::FollowerStarUpItemsReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    // Saved because sendFollower clears the flag; it is put back right after that call.
    const bool step = detail_.refreshOnly;
    // An answer to a walk of previous or next is followed up only while the detail screen is still
    // there. If the player has closed it meanwhile, just the hero's list entry is refreshed.
    if (!step || detail_.screen) {
        sendFollower(received->followerId, true);
        detail_.refreshOnly = step;
    }
    refreshUIFollowerListItem(received->followerId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onFollowerMainHide(Events::EventInfo&) {
    hideUIFollowerMain();
    return Events::EVENT_EXE_DONE;
}

// A team id of -1 stands for no line-up, and stepFollower then walks the player's own list.
// hideUIFollowerMain puts both values back to -1 and false.
void UIMemberLogic::setDetailSource(int teamId, bool fromFormation) {
    detail_.teamId = teamId;
    detail_.fromFormation = fromFormation;
}

void UIMemberLogic::sendFollower(int heroId, bool open) {
    isOpenMain_ = open;
    // Cleared on each request, so a caller that wants a mere refresh must set it after this call,
    // as stepFollower does.
    detail_.refreshOnly = false;
    // The hero becomes current at once, before any answer has come.
    currentHeroId_ = heroId;
    sendFollowerList({heroId});
}

void UIMemberLogic::showUIFollowerMain(int page) {
    UIMemberMain* screen = openScreen(detail_.screen);
    if (!screen) return;
    // Remembers the button's place from the layout once per opening. refreshUIMain moves the
    // button and this method can run again on an open screen, so a second reading would take the
    // moved place for the original one.
    if (!detail_.useButtonPlaced && screen->useItemBtn) {
        detail_.useButtonX = screen->useItemBtn->position().x;
        detail_.useButtonPlaced = true;
    }
    // The page comes first: refreshUIMain reads detail_.page and writes the hero's description
    // into the attribute page, which must exist by then.
    showUIMemberMainRight(page, 1);
    refreshUIMain();
    setVisible(screen->newIcon, false);
    // A pending wish to see the skills is cleared and then carried out as if the tab had been
    // pressed. The handler does not use its sender, so null will do. The equipment wish below
    // works alike.
    if (isPenSkill_) {
        isPenSkill_ = false;
        onClickButtonCallBack_UIMemberMainSkillBtn(nullptr, engine::ControlEvent{});
    }
    if (isPenEquipment_) {
        isPenEquipment_ = false;
        onClickButtonCallBack_UIMemberMainEquipmentBtn(nullptr, engine::ControlEvent{});
    }
    isOpenMain_ = false;
    // Undone by hideUIFollowerMain, which sets it to true again.
    setEditGroup(false);
    selectUIFollowerListItem(currentHeroId_);
}

void UIMemberLogic::hideUIFollowerMain() {
    closeScreen(detail_.screen);
    // The page pointers are cleared along with the screen, so that null checks such as the one in
    // refreshUIArribute stop work on a page whose screen is closed, and the next opening starts
    // afresh.
    detail_.attribute = nullptr;
    detail_.useButtonPlaced = false;
    starUp_.page = nullptr;
    treasures_.page = nullptr;
    equipment_.page = nullptr;
    equipment_.barMade = false;
    activation_.qualityUp = nullptr;
    skills_.skills.clear();
    skills_.page = nullptr;
    skills_.bar = nullptr;
    skills_.selectedIcon = nullptr;
    hideUIMemberLevelUp();
    // The source of the walk belongs to one opening. Left in place, the next hero opened would
    // step through an old line-up or combination.
    detail_.teamId = -1;
    detail_.fromFormation = false;
    Events::raise(Events::CE_ITEM_INFO_HIDE);
    setEditGroup(true);
    detail_.combinationMode = false;
    detail_.combinationIds.clear();
}

namespace {

// The quality-up tab is offered when quality-up is switched on, the hero has a next form and the player is high
// enough.
bool offersQualityUp(int characterId) {
    return StaticVariable::s_bIsQualityUp && DBManager::getInstance()->queryQualityUpNext(characterId) > 0 &&
           player()->getGrade() >= player()->getReincarnationGrade();
}

// Hides the equipment tab and icon, and puts the treasure tab in the equipment tab's place when it shows; the
// place after it, for the quality-up tab.
float layOutTabs(UIMemberMain& screen, const FollowerData* hero) {
    StaticVariable::s_bGuideEquipment = false;
    setVisible(screen.equipmentBtn, false);
    setVisible(screen.equipment, false);
    // The hidden equipment tab is never moved, so it serves as a fixed anchor and repeated calls
    // give the same result. With it at 500, a visible treasure tab goes to 500 and 340 is
    // returned; without the treasure tab the result is 500.
    float x = screen.equipmentBtn ? screen.equipmentBtn->position().x : 0.0f;
    // Needs a hero record above level 0 as well as a player who has reached the ornament level.
    const bool treasure = hero && player()->getGrade() >= player()->getOrnamentGrade() && hero->getGrade() > 0;
    setVisible(screen.treasureBtn, treasure);
    if (treasure && screen.treasureBtn) {
        placeX(screen.treasureBtn, x);
        x -= kTabStep;
    }
    return x;
}

}  // namespace

void UIMemberLogic::refreshUIMain() {
    UIMemberMain* screen = detail_.screen;
    if (!screen) return;
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    const T_CHARACTER* row = hero ? DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId()) : nullptr;
    // A row is looked up only for a hero that has a record, so past this check both pointers can
    // be used.
    if (!row) return;

    Utils::setTexture2DByIconID(screen->avatar, row->iconId);
    setVisible(screen->occupationAttack, row->occupation == 1);
    setVisible(screen->occupationHeal, row->occupation == 2);
    setVisible(screen->occupationAssist, row->occupation == 3);
    setVisible(screen->occupationDefence, row->occupation == 4);
    // The five marks are hidden for each hero, and nothing further down in this method shows one
    // again.
    for (engine::Sprite* mark :
         {screen->dark.get(), screen->light.get(), screen->fire.get(), screen->tree.get(), screen->water.get()})
        setVisible(mark, false);
    // Stars count from 1 and the array from 0: level 3 shows entries 0 to 2. A level above kStars
    // simply shows them all.
    for (int k = 1; k <= UIMemberMain::kStars; ++k)
        setVisible(screen->stars[std::size_t(k - 1)], k <= hero->getStarLevel());
    setText(screen->name, row->name);
    Utils::setTTFQualityColour(screen->name, row->quality);
    setVisible(screen->sexFemale, row->sex == 0);
    setVisible(screen->sexMale, row->sex == 1);
    setVisible(screen->sexUnknown, row->sex == 2);
    // A quality outside 1 to 7 has no picture to name here, so the sprite keeps the one it had.
    if (screen->quality && row->quality >= 1 && row->quality <= kQualities)
        screen->quality->setSpriteFrame(fmt::format("UI_Character_Quality_{}.png", row->quality));
    setText(screen->levelNum, fmt::format("{}", hero->getGrade()));
    setText(screen->title, row->title);
    setText(screen->talk, row->speech);
    if (detail_.attribute) setText(detail_.attribute->desc, row->desc);
    caption(screen->faction, row->faction == 1 ? kFactionOne : row->faction == 2 ? kFactionTwo : kFactionNone);
    // Race text ids follow one another: race 3 gives 100007. A value outside 0 to 10 falls back to
    // 100004, the text of race 0.
    caption(screen->race, row->race >= 0 && row->race <= kRaces ? kRaceText + row->race : kRaceText);
    setText(screen->forceNum, fmt::format("{}", hero->getZhanDouLi()));
    // kAggregateOwn is 2, so the comparison is false and the node stays hidden.
    setVisible(screen->otherPlayerBtnNode, kAggregateOwn == 1);

    const EquipmentItemData* equipment = hero->getEquipmentData();
    // Quality 1 stands in when the hero has no equipment record.
    showUIEquipmentItem(hero->getEquipmentId(), equipment ? equipment->getQuality() : 1);
    setMainTreasure();

    // Using the hero is possible only outside a combination walk and a line-up, and only above
    // level 0.
    setEnabled(screen->useItemBtn, !detail_.combinationMode && detail_.teamId == -1 && hero->getGrade() > 0);

    const float x = layOutTabs(*screen, hero);
    const bool qualityUp = offersQualityUp(row->id);
    setVisible(screen->qualityUpBtn, qualityUp);
    if (qualityUp && screen->qualityUpBtn) placeX(screen->qualityUpBtn, x);
    // The new hero may lack the tab that the last one was shown on. The screen then reopens on the
    // attribute page, and that call runs this method again. As the page is no longer quality-up,
    // the inner run goes to the end, so nothing is left to do here.
    if (detail_.page == kPageQualityUp && !qualityUp) {
        showUIFollowerMain(kPageAttribute);
        return;
    }

    const bool comments = StaticVariable::s_bIsGamePlayerSp;
    setVisible(screen->commentBtn, comments);
    if (screen->useItemBtn && detail_.useButtonPlaced) {
        float u = detail_.useButtonX;
        if (!comments && screen->commentBtn) {
            const float c = screen->commentBtn->position().x;
            // Without the comment button, the use button moves half way towards its place, in
            // whole units. With u at 400 and c at 201, the gap is 199, its half is cut to 99 and
            // the button lands at 301. The start is always the remembered x, so repeated refreshes
            // do not creep.
            u -= std::trunc(std::trunc(u - c) / 2);
        }
        placeX(screen->useItemBtn, u);
    }
}

// Opens the wanted page first and sets visibility after, so a page made just now is covered too.
// The flag only reaches the equipment and treasure pages; the others ignore it.
void UIMemberLogic::showUIMemberMainRight(int page, int flag) {
    detail_.page = page;
    switch (page) {
        case kPageAttribute: showArribute(); break;
        case kPageSkill: showSkill(); break;
        case kPageEquipment: showEquipment(flag); break;
        case kPageTreasure: showTreasure(flag); break;
        case kPageQualityUp: showUIMemberQualityUp(); break;
        case kPageStarUp: showUIMemberStarUp(); break;
        default: break;
    }
    if (UIMemberMain* screen = detail_.screen) {
        setVisible(detail_.attribute, page == kPageAttribute);
        setVisible(skills_.page, page == kPageSkill);
        setVisible(starUp_.page, page == kPageStarUp);
        setVisible(treasures_.page, page == kPageTreasure);
        setVisible(equipment_.page, page == kPageEquipment);
        setVisible(activation_.qualityUp, page == kPageQualityUp);
        // The current page's tab is disabled and the other tabs are enabled, so the open page
        // cannot be chosen again.
        for (int tab = kPageAttribute; tab <= kPageStarUp; ++tab) setEnabled(screen->tabOf(tab), tab != page);
        FollowerData* hero = model().getFollowerData(currentHeroId_);
        // The returned place is not used here; refreshUIMain is what places the quality-up tab.
        layOutTabs(*screen, hero);
    }
    Events::raise(Events::CE_ITEM_INFO_HIDE);
}

void UIMemberLogic::sendFollowerStartUpdate(int heroId) {
    // Set before the request goes out; stepFollower uses the value 2 for its own request.
    model().setOpenLevelAttr(1);
    Packets::CGFollowerStartUpdate request;
    request.followerId = heroId;
    Packets::send(request);
}

// Walks one of three lists: the heroes of a combination, the player's own list, or the members of
// a ranked team. Each wraps round at both ends.
void UIMemberLogic::stepFollower(int direction) {
    int next = 0;
    if (detail_.combinationMode && !detail_.combinationIds.empty()) {
        const auto& ids = detail_.combinationIds;
        const auto at = std::find(ids.begin(), ids.end(), currentHeroId_);
        if (at == ids.end()) {
            // A hero who is not part of the combination enters it at the first id going forward
            // and at the last going back. In the other two lists an unknown hero ends the walk
            // without a change.
            next = direction > 0 ? ids.front() : ids.back();
        } else {
            const auto i = std::size_t(at - ids.begin());
            // Indexes are unsigned, so a step back adds the size less one and lets the remainder
            // wrap. With three ids, going back from 0 gives (0 + 3 + 2) % 3 = 2, and going on from
            // 2 gives (2 + 3 + 1) % 3 = 0.
            next = ids[(i + ids.size() + std::size_t(direction > 0 ? 1 : ids.size() - 1)) % ids.size()];
        }
    } else if (detail_.teamId == -1) {
        const auto& ids = model().getUIShowFollowerIDList(detail_.fromFormation);
        const auto at = std::find(ids.begin(), ids.end(), currentHeroId_);
        if (at == ids.end()) return;
        const auto i = std::size_t(at - ids.begin());
        next = ids[(i + (direction > 0 ? 1 : ids.size() - 1)) % ids.size()];
    } else {
        std::vector<int> members;
        // Without rank data the list stays empty, the search fails and the method returns before
        // the remainder is taken by a size of 0.
        if (RankData* rank = model().getRankData(detail_.teamId))
            for (const auto& member : rank->Followers)
                if (member) members.push_back(member->getCharacterSetupId());
        const auto at = std::find(members.begin(), members.end(), currentHeroId_);
        if (at == members.end()) return;
        const auto i = std::size_t(at - members.begin());
        next = members[(i + (direction > 0 ? 1 : members.size() - 1)) % members.size()];
    }
    // Only a hero with a record becomes current: the next repaint reads it.
    FollowerData* hero = model().getFollowerData(next);
    if (!hero) {
        engine::Log::debug("do not have follower");
        return;
    }
    currentHeroId_ = next;
    // Walking a line-up moves the formation's pick along, so that its Info and Leave act on the hero shown.
    if (!detail_.combinationMode && detail_.teamId != -1) selectGroupMember(next);
    // When the star-up items are cached, or the hero has more than six stars, his data is
    // requested directly. Otherwise the items are asked for first, and onStarUpItemsReceived
    // carries on from there.
    if (model().starUpCache.contains(next) || hero->getStarLevel() > 6) {
        sendFollower(next, true);
        // Must follow sendFollower, which sets the flag to false.
        detail_.refreshOnly = true;
        refreshUIFollowerListItem(next);
        return;
    }
    detail_.refreshOnly = true;
    model().setOpenLevelAttr(2);
    Packets::CGFollowerStarUpItems request;
    request.followerId = next;
    Packets::send(request);
}

// Opens a hero as part of a skill combination, so that previous and next walk its heroes. Only the
// first combination found is used. If there is none, the id list stays empty and stepFollower
// falls back to its other lists. An object that holds no int is ignored.
void UIMemberLogic::lookFollowerMessage(engine::Object* boxedId) {
    const int* id = engine::unbox<int>(boxedId);
    if (!id) return;
    detail_.combinationMode = true;
    detail_.combinationIds.clear();
    DBManager* database = DBManager::getInstance();
    const std::vector<int> combinations = database->querySkillCombine(*id);
    if (!combinations.empty()) detail_.combinationIds = database->querySkillCombineForFollower(combinations.front());
    Events::raise(Events::FollowerMessageRequest{.followerId = *id});
}

void UIMemberLogic::callBackPlayerInfo(engine::Object* boxedId) {
    if (const int* id = engine::unbox<int>(boxedId)) Events::raise(Events::FollowerInfoRequest{.followerId = *id});
}

void UIMemberLogic::setGuideForFollowerId(int heroId) {
    // While a guide is running the stored hero is kept, so opening other heroes does not replace
    // him.
    if (!model().getIsGuide()) detail_.guideHeroId = heroId;
}

ON_CLICK(UIMemberLogic, UIMemberMainAttributeBtn) {
    showUIMemberMainRight(kPageAttribute, 1);
}

ON_CLICK(UIMemberLogic, UIMemberMainSkillBtn) {
    // Without a visible detail screen the request is for the player's own character, and the
    // second argument tells the two cases apart.
    if (detail_.screen && detail_.screen->isVisible()) {
        sendSkillList(currentHeroId_, true);
    } else {
        sendSkillList(player()->getCharacterId(), false);
    }
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberMainSkillBtn");
}

ON_CLICK(UIMemberLogic, UIMemberMainEquipmentBtn) {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    // A hero above level 0 without an equipment record has it requested first, and the page is not
    // switched here. In the other cases the page opens straight away.
    if (hero->getGrade() > 0 && !hero->getEquipmentData()) {
        sendFollowerEquipment();
    } else {
        showUIMemberMainRight(kPageEquipment, 1);
    }
}

ON_CLICK(UIMemberLogic, UIMemberMainTreasureBtn) {
    showUIMemberMainRight(kPageTreasure, 1);
}
ON_CLICK(UIMemberLogic, UIMemberMainQualityUpBtn) {
    showUIMemberMainRight(kPageQualityUp, 0);
}
ON_CLICK(UIMemberLogic, UIMemberMainStarUpBtn) {
    showUIMemberMainRight(kPageStarUp, 1);
}
ON_CLICK(UIMemberLogic, UIMemberMainCommentBtn) {
    // Nothing opens yet: the comment screen is shown when the list arrives.
    sendCommentList(currentHeroId_);
}
ON_CLICK(UIMemberLogic, UIMemberMainMemberAttributeDescBtn) {
    showUIMemberMainAttributeDesc();
}

ON_CLICK(UIMemberLogic, UIMemberMainUseItemBtn) {
    // Must be read before hideUIFollowerMain below, which resets the flag to false.
    if (detail_.fromFormation) {
        setGroupFolloerUp(currentHeroId_);
    } else {
        Events::raise(Events::CE_MEMBER_GROUP_SHOW);
    }
    hideUIFollowerMain();
}

ON_CLICK(UIMemberLogic, UIMemberMainCloseBtn) {
    // The sound plays even when no visible screen is left to close.
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    if (detail_.screen && detail_.screen->isVisible()) hideUIFollowerMain();
}

ON_CLICK(UIMemberLogic, UIMemberMainPreviousBtn) {
    stepFollower(-1);
}
ON_CLICK(UIMemberLogic, UIMemberMainNextBtn) {
    stepFollower(1);
}

ON_CLICK(UIMemberLogic, UIMemberMainOtherPlayerAddBtn) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberMainOtherPlayerAddBtn");
}

ON_CLICK(UIMemberLogic, UIMemberMainOtherPlayerDeleteBtn) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberMainOtherPlayerDeleteBtn");
}
