// Quality-up of a hero into its next form, and the cards of newly obtained heroes, shown one after another.
#include <fmt/format.h>

#include <algorithm>

#include "engine/render/sprite_frame_cache.h"

#include "game/core/events/event_payloads.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/icons.h"
#include "game/core/text/language.h"
#include "game/data/model/follower_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/named_buttons.h"

using namespace Heroes;

namespace {

// Runs two flows of the hero logic. The quality-up page compares a hero with its next form and
// sends a request; the server's result then swaps the hero in the local model, carries its
// progress over and reopens the detail screen on the same page. The card flow stores three
// parallel lists from an event in activation_, shows the first card, and lets each close tap step
// to the next until the lists run out. Both flows share the hero tables of the database, while
// currentHeroId_ ties the page, the request and the swap together.
constexpr int kGradeNeedText = 900577;
constexpr int kStarNeedText = 900578;
constexpr int kOwnedAlreadyText = 900430;
constexpr int kCardCloseSound = 1005;
constexpr int kCardSound = 1009;
constexpr int kGuideFirst = 1, kGuideCard = 3, kGuideRecruitOpened = 8;

// The values of a character at a grade that the page compares: agility, stamina, HP, MP and their regenerations.
std::array<int, UIMemberQualityUp::kValues> valuesAt(int grade, const T_CHARACTER& row) {
    // One record serves both ways: the four fields set here select the row, and the query fills in
    // the values returned below. Their order has to match the label arrays in
    // initUIMemberQualityUp.
    T_CHARACTER_UPDATE update;
    update.grade = grade;
    update.quality = row.quality;
    update.occupation = row.occupation;
    update.qualityLevel = row.qualityLevel;
    DBManager::getInstance()->queryCharacterUpdate(update);
    return {update.agility, update.stamina, update.maxHp, update.maxMp, update.hpRegen, update.mpRegen};
}

// Indexed by quality minus one, so the order is fixed and the caller has to keep quality within 1
// to 6.
constexpr const char* kCardBacks[] = {"UI_Member_Active_Light_White.png",  "UI_Member_Active_Light_Green.png",
                                      "UI_Member_Active_Light_Blue.png",   "UI_Member_Active_Light_Purple.png",
                                      "UI_Member_Active_Light_Orange.png", "UI_Member_Active_Light_Gold.png"};

// Faction 1 gives text 100002 and faction 2 gives 100003; every other value falls back to 100001.
int factionText(int faction) {
    return faction == 1 ? 100002 : faction == 2 ? 100003 : 100001;
}

// Races 0 to 10 map onto the consecutive texts 100004 to 100014, so race 3 reads 100007. A value
// outside that range gets the text of race 0.
int raceText(int race) {
    return race >= 0 && race <= 10 ? 100004 + race : 100004;
}

}  // namespace

// Both close buttons go to one handler, so either of them moves on to the next card.
void UIMemberActiveNew::bind(Binder& layout) {
    using L = UIMemberLogic;
    layout.button("onClickUIMemberActiveNewCloseBtn:", &L::onClickButtonCallBack_UIMemberActiveCloseBtn);
    layout.button("onClickUIMemberActiveNewCloseBtn2:", &L::onClickButtonCallBack_UIMemberActiveCloseBtn);
    layout.button("onClickUIMemberActiveNewShareButton:", &L::onClickButtonCallBack_UIMemberActiveShareBtn);
}

// ---- the quality-up page

void UIMemberLogic::showUIMemberQualityUp() {
    UIMemberMain* screen = detail_.screen;
    // The page opens only on top of a visible detail screen, which is handed to openScreen along
    // with it.
    if (!screen || !screen->isVisible() || !openScreen(activation_.qualityUp, screen)) return;
    initUIMemberQualityUp();
}

void UIMemberLogic::initUIMemberQualityUp() {
    UIMemberQualityUp* page = activation_.qualityUp;
    if (!page) return;
    DBManager* database = DBManager::getInstance();
    const DBManager::QualityStep step = database->queryQualityUp(currentHeroId_);
    // All three values are needed for a comparison; without a complete step the method returns
    // before it touches a control.
    if (step.gradeNeed < 1 || step.starNeed < 1 || step.nextCharacterId < 1) return;
    const FollowerData* hero = model().getFollowerData(currentHeroId_);
    const T_CHARACTER* now = database->queryCharacter(currentHeroId_);
    const T_CHARACTER* next = database->queryCharacter(step.nextCharacterId);
    if (!hero || !now || !next) return;
    if (page->icon1) {
        // Both icons get the hero's own grade and stars, then hide them, so the pair differs only
        // in picture and quality.
        page->icon1->initViewToAI(now->iconId, now->quality, hero->getGrade(), hero->getStarLevel(), nullptr, {}, nullptr);
        page->icon1->setGradeAndStartVisible(false);
    }
    if (page->icon2) {
        page->icon2->initViewToAI(next->iconId, next->quality, hero->getGrade(), hero->getStarLevel(), nullptr, {},
                                  nullptr);
        page->icon2->setGradeAndStartVisible(false);
    }
    // Reaching the requirement is enough: a hero of grade 40 meets a need of 40.
    const bool gradeMet = hero->getGrade() >= step.gradeNeed;
    const bool starMet = hero->getStarLevel() >= step.starNeed;
    setText(page->condition1, Language::GetText(kGradeNeedText, "%d", step.gradeNeed));
    setVisible(page->tick1, gradeMet);
    setText(page->condition2, Language::GetText(kStarNeedText, "%d", step.starNeed));
    setVisible(page->tick2, starMet);
    // The click handler sends its request without looking at the conditions, so this line is what
    // ties the button to them.
    setEnabled(page->starupBtn, gradeMet && starMet);
    // Both columns use the required grade, not the hero's own, so the difference comes from the
    // form alone. With a need of 40, a hero at 45 still sees the grade 40 values on both sides.
    const auto before = valuesAt(step.gradeNeed, *now);
    const auto after = valuesAt(step.gradeNeed, *next);
    // Both arrays follow the order of valuesAt: 1 to 4 are agility, stamina, HP and MP, and 15 and
    // 16 are the regenerations. A label out of place would show another value's number.
    engine::Label* nowLabels[] = {page->num1, page->num2, page->num3, page->num4, page->num15, page->num16};
    engine::Label* nextLabels[] = {page->num1b, page->num2b, page->num3b, page->num4b, page->num15b, page->num16b};
    for (std::size_t i = 0; i < before.size(); ++i) {
        setText(nowLabels[i], fmt::format("{}", before[i]));
        setText(nextLabels[i], fmt::format("{}", after[i]));
    }
}

// Only sends the request. Nothing changes locally until the answer arrives in
// onReincarnationResult.
ON_CLICK(UIMemberLogic, UIMemberQualityUpStarupBtn) {
    Packets::CGReincarnation request;
    request.followerId = currentHeroId_;
    Packets::send(request);
}

Events::EVENT_EXE UIMemberLogic::onReincarnationResult(Events::EventInfo& info) {
    const auto result = Events::payloadOf<Events::ReincarnationResult>(info);
    // Result 1 selects deletion of the old hero and any other value selects clearing it; the new
    // hero is added in both cases.
    if (result) reincarnation(result->result == 1, result->oldFollowerId, result->newFollowerId);
    return Events::EVENT_EXE_DONE;
}

// Replaces the old hero by the new one in the model first and refreshes the views afterwards, so
// that the rebuilt roster and the reopened page read the finished state. currentHeroId_ changes at
// the start because the quality-up page looks its hero up by it.
void UIMemberLogic::reincarnation(bool removeOld, int oldId, int newId) {
    currentHeroId_ = newId;
    // The formation's Info and Leave act on the hero it has picked, which is now the new one.
    if (formation_.screen) formation_.selectedMember = newId;
    // The new hero keeps the old one's grade, experience and stars; the server's values that follow confirm them.
    const FollowerData* old = model().getFollowerData(oldId);
    // The values are copied out before the old hero is removed, and the pointer is not used after
    // that. If the old hero is not found, the new one starts from zeros.
    const int grade = old ? old->getGrade() : 0;
    const int star = old ? old->getStarLevel() : 0;
    const auto experience = old ? old->getNowExp() : 0;
    if (removeOld)
        model().deleteRebornFollower(oldId);
    else
        model().clearRebornFollower(oldId);
    // The new hero has to be in the model before the lookup below can find it and take over the
    // saved values.
    model().addRebornFollower(newId);
    if (FollowerData* hero = model().getFollowerData(newId)) {
        hero->setGrade(grade);
        hero->setStarLevel(star);
        hero->setNowExp(experience);
    }
    model().updateFollowerData();
    rebuildRoster();
    // The roster under the detail screen lists the new hero at once.
    refreshUIFollowerData(true);
    showUIFollowerMain(kPageQualityUp);
}

// ---- the new-hero cards

Events::EVENT_EXE UIMemberLogic::onActiveShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::MemberActiveShow>(info);
    // The payload holds pointers to its lists, so each one is checked before it is read.
    if (!shown || !shown->followerIds || !shown->results || !shown->values) return Events::EVENT_EXE_DONE;
    // The lists are kept in activation_ because the later cards are shown from close taps, after
    // this event has been handled.
    activation_.heroIds = *shown->followerIds;
    activation_.flags = *shown->results;
    activation_.values = *shown->values;
    activation_.position = 0;
    // An empty list shows no card; the three lists are read only as far as all of them reach.
    const std::size_t count =
        std::min({activation_.heroIds.size(), activation_.flags.size(), activation_.values.size()});
    if (count == 0) return Events::EVENT_EXE_DONE;
    showUIMemberActive(activation_.heroIds[0], activation_.flags[0], activation_.values[0]);
    // position is the index of the next card to show. With three heroes it is 1 after the first
    // card; two close taps show indexes 1 and 2, and the third tap hides the card.
    activation_.position = 1;
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onItemInfoOpened(Events::EventInfo&) {
    // Opens the card again only if it is already showing; its content and the position in the
    // lists stay as they are.
    if (activation_.card && activation_.card->isVisible()) openScreen(activation_.card);
    return Events::EVENT_EXE_DONE;
}

void UIMemberLogic::showUIMemberActive(int heroId, int flag, int value) {
    // With neither of these two guide states set, no card appears and no sound plays.
    if (!model().getGuideState(kGuideFirst) && !model().getGuideState(kGuideRecruitOpened)) return;
    if (!openScreen(activation_.card)) return;
    CustomAudio::getInstance()->playMusicEffect(kCardSound);
    refreshUIMemberActive(heroId, flag, value);
    // The card's own guide step starts only when both earlier states are set and its own is not.
    // It is raised after the fill and carries the hero's id.
    if (!model().getGuideState(kGuideCard) && model().getGuideState(kGuideFirst) &&
        model().getGuideState(kGuideRecruitOpened))
        Events::raise(Events::GuideShow{.guide = kGuideCard, .part = heroId});
}

void UIMemberLogic::refreshUIMemberActive(int heroId, int flag, int value) {
    UIMemberActiveNew* card = activation_.card;
    if (!card) return;
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(heroId);
    if (!row) return;
    const int quality = row->quality;
    if (card->quality) card->quality->setSpriteFrame(fmt::format("UI_Character_Quality_{}.png", quality));
    setVisible(card->occupationAttack, row->occupation == 1);
    setVisible(card->occupationHeal, row->occupation == 2);
    setVisible(card->occupationAssist, row->occupation == 3);
    setVisible(card->occupationDefence, row->occupation == 4);
    // The same card serves one hero after another; all five element marks are hidden on each fill.
    for (engine::Node* mark : {static_cast<engine::Node*>(card->dark), static_cast<engine::Node*>(card->light),
                               static_cast<engine::Node*>(card->fire), static_cast<engine::Node*>(card->tree),
                               static_cast<engine::Node*>(card->water)})
        setVisible(mark, false);
    setText(card->title, row->title);
    setText(card->name, row->name);
    setText(card->desc, row->desc);
    if (card->avatar) Utils::setTexture2DByIconID(card->avatar, row->iconId);
    setText(card->faction, text(factionText(row->faction)));
    setText(card->race, text(raceText(row->race)));
    setVisible(card->ani3, quality == 5);
    setVisible(card->ani4, quality == 6);
    setVisible(card->ani5, quality > 7);
    // The range check protects the table index: quality 4 takes entry 3, the purple back. Outside
    // the range, or when the frame is not in the cache, the back keeps the image it had.
    if (quality >= 1 && quality <= 6 && card->back01) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(kCardBacks[quality - 1]))
            card->back01->setSpriteFrame(frame);
    }
    // Flag 0 is the case with an extra line, whose %d receives the value that came with this hero.
    // For other flags the label is hidden, so text left from an earlier card does not show.
    setVisible(card->descLabel02, flag == 0);
    if (flag == 0) setText(card->descLabel02, Language::GetText(kOwnedAlreadyText, "%d", value));
    setVisible(card->shareButton, StaticVariable::s_bIsOpenChirpaShare);
    // The tag carries the hero's id to the character button's click handler, which has only the
    // sender to go by.
    if (card->characterBtn) card->characterBtn->setTag(heroId);
}

void UIMemberLogic::hideUIMemberActive() {
    closeScreen(activation_.card);
}

void UIMemberLogic::onClickButtonCallBack_UIMemberActiveCloseBtn(engine::Object*, engine::ControlEvent) {
    CustomAudio::getInstance()->playMusicEffect(kCardCloseSound);
    const std::size_t count =
        std::min({activation_.heroIds.size(), activation_.flags.size(), activation_.values.size()});
    // Uses the same shortest-list count as onActiveShow, so one index is valid in all three lists.
    // The position moves on before the card opens, and once it reaches the count the tap closes
    // the card.
    if (activation_.position < count) {
        const std::size_t i = activation_.position++;
        showUIMemberActive(activation_.heroIds[i], activation_.flags[i], activation_.values[i]);
        return;
    }
    hideUIMemberActive();
}

void UIMemberLogic::onClickButtonCallBack_UIMemberActiveShareBtn(engine::Object*, engine::ControlEvent) {
    UtilJNI::shareMsg(StaticVariable::s_sShareContent, StaticVariable::s_sShareUrl, StaticVariable::s_sSharePicConnect);
}

// The id comes from the tag set by the last fill, so the request concerns the hero now on the
// card.
ON_CLICK(UIMemberLogic, UIMemberActiveNewCharacterBtn) {
    if (auto* button = dynamic_cast<engine::Node*>(sender))
        Events::raise(Events::FollowerInfoRequest{.followerId = button->tag()});
}
