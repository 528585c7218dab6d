// Star-up: the page of the detail screen, the request with its universal-stone confirmation, the result layer and
// the chain that lights the new stars one after another; and the activation of a hero from its soul stones.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/layout/timeline_player.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/icons.h"
#include "game/data/model/follower_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/growth.h"
#include "game/protocol/packet.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"

using namespace Heroes;

namespace {

// Raises a hero's star level with soul stones, or activates a hero the player does not own yet.
// The page shows stones, silver and an optional item against what the next step costs, and enables
// its button accordingly. A press sends a request, asking first when universal stones must fill
// the gap. The result arrives as an event and opens a layer that compares the hero before and
// after; closing it lights the stars one by one, each animation starting the next when it ends.
constexpr int kStarUpText = 900129;
constexpr int kActivateText = 900130;
constexpr int kSoulStonesText = 900635;  // held, stood in by universal stones, needed
constexpr int kUniversalAskText = 900504;
// Matched by index with the result layer's attribute labels, so there must be at least as many
// texts as labels.
constexpr int kResultTexts[] = {900111, 900112, 900113, 900114};
constexpr const char* kStarEffect = "20130603/Files/Effect/EFFStarLevelUp.ccbi";
constexpr const char* kStarTimeline = "EFFStarLevelUp";
constexpr float kEffectOffset = 30;

void showValue(engine::Label* value, int amount) {
    setText(value, fmt::format("{}", amount));
}

// A bonus of zero or less is hidden, so "+0" does not appear.
void showBonus(engine::Label* bonus, int amount) {
    setText(bonus, fmt::format("+{}", amount));
    setVisible(bonus, amount > 0);
}

void setBar(engine::Sprite* bar, double part, double whole) {
    if (bar) bar->setScaleX(barScale(part, whole, UIMemberStarUp::kFullBar, false));
}

}  // namespace

int UIMemberLogic::getPackageHunShiNum(int characterId) {
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(characterId);
    // An unknown character counts as having no stones.
    return row ? held(row->soulStoneId) : 0;
}

int UIMemberLogic::getGradeUpHunshiNum(int characterId, int starLevel, int* silverCost) {
    DBManager* database = DBManager::getInstance();
    const T_CHARACTER* row = database->queryCharacter(characterId);
    if (!row) return 0;
    // A negative star level asks for the price of activation, which is kept in the character's own
    // row. silverCost is not written on this path, so callers set it to 0 beforehand.
    if (starLevel < 0) return row->soulStoneNeed;
    // The record serves as both key and result: quality and star level select the row, and the
    // query fills in the costs.
    T_STAR_LEVEL star;
    star.quality = row->quality;
    star.starLevel = starLevel;
    database->queryStartLevel(star);
    if (silverCost) *silverCost = star.silverCost;
    return star.soulStoneNeed;
}

Events::EVENT_EXE UIMemberLogic::onStarUpResult(Events::EventInfo& info) {
    const auto result = Events::payloadOf<Events::MemberStarUpResult>(info);
    if (!result) return Events::EVENT_EXE_DONE;
    // The comparison uses the two states from the event; the refresh afterwards brings the screens
    // up to the hero's new values.
    showUIMemberStarUpResult(result->before, result->after);
    refreshUIFollowerData(false);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onAttributeStarUp(Events::EventInfo&) {
    // Takes the same path as a press of the page's button.
    memberArributeStarup();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onFollowerActivationRequest(Events::EventInfo& info) {
    if (const auto asked = Events::payloadOf<Events::FollowerActivationRequest>(info))
        sendFollowerActivation(asked->characterId);
    return Events::EVENT_EXE_DONE;
}

void UIMemberLogic::sendFollowerActivation(int characterId) {
    Packets::CGFollowerActivation request;
    request.followerId = characterId;
    Packets::send(request);
}

void UIMemberLogic::showUIMemberStarUp() {
    UIMemberMain* screen = detail_.screen;
    // The page opens inside the detail screen and needs it to be there.
    if (!screen || !openScreen(starUp_.page, screen)) return;
    refreshUIMemberStarUp();
}

void UIMemberLogic::refreshUIMemberStarUp() {
    UIMemberStarUp* page = starUp_.page;
    if (!page || !page->isVisible()) return;
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) {
        engine::Log::debug("UIMemberLogic::showArribute  pFollowerData is null");
        return;
    }
    showValue(page->num1, hero->getStrength());
    showValue(page->num2, hero->getIntelligence());
    showValue(page->num3, hero->getAgility());
    showValue(page->num4, hero->getStamina());
    showValue(page->num15, hero->getMaxHp());
    showValue(page->num16, hero->getMaxMp());
    showBonus(page->bonus17, hero->ornamentStrength);
    showBonus(page->bonus18, hero->ornamentIntelligence);
    showBonus(page->bonus19, hero->ornamentAgility);
    showBonus(page->bonus20, hero->ornamentStamina);
    showBonus(page->bonus21, hero->ornamentHp);
    showBonus(page->bonus22, hero->ornamentMp);

    const int characterId = hero->getCharacterSetupId();
    const bool owned = hero->getGrade() >= 1;
    int cost = 0;
    const int need = getGradeUpHunshiNum(characterId, owned ? hero->getStarLevel() : kNotOwned, &cost);
    // Cut to the need, so the display does not exceed it: 70 stones held for a need of 50 read as
    // 50.
    const int stones = std::min(getPackageHunShiNum(characterId), need);
    const int silver = player()->getSilver();
    bool enabled = false;
    if (owned) {
        caption(page->button, kStarUpText);
        // The star-up button depends on this switch, while the activation button further down is
        // shown regardless.
        setVisible(page->button, StaticVariable::s_bGuideRisingStar);
        const int universal = held(kUniversalSoulStone);
        // At the top star nothing is left to pay, so the number goes and the bar is drawn full.
        if (hero->getStarLevel() > kTopStar - 1) {
            setVisible(page->hunshiNum, false);
            if (page->hunshiBar) page->hunshiBar->setScaleX(UIMemberStarUp::kFullBar);
        } else {
            // Universal stones fill just the gap. For a need of 50 with 30 stones, 40 universal
            // ones give used = 20 and a full bar, while 5 give used = 5 and a bar at 35 of 50.
            const int used = universal > 0 && stones < need ? std::min(universal, need - stones) : 0;
            setVisible(page->hunshiNum, true);
            setText(page->hunshiNum, Language::GetText(kSoulStonesText, "%d%d%d", stones, used, need));
            setBar(page->hunshiBar, stones + used, need);
        }
        // As stones is cut to the need, adding the universal stones tests whether both together
        // cover it. Silver is a separate condition, and the item below can still turn the button
        // off.
        enabled = hero->getStarLevel() <= kTopStar - 1 && stones + universal >= need && silver >= cost;
        const auto cached = model().starUpCache.find(currentHeroId_);
        // Entries 4 and 5 hold the item's goods id and the number needed, so more than five values
        // must be present before either is read. An id of 0 means that no item is asked for.
        const bool item = cached != model().starUpCache.end() && cached->second.size() > 5 && cached->second[4] > 0;
        setVisible(page->itemNode, item);
        if (item) {
            const int goodsId = cached->second[4], needed = cached->second[5];
            const int have = held(goodsId);
            setText(page->itemNum, fmt::format("{}/{}", std::min(have, needed), needed));
            setBar(page->itemBar, std::min(have, needed), needed);
            if (const T_GOODMODEL* goods = DBManager::getInstance()->queryGoodModel(goodsId))
                Utils::setTexture2DByIconID(page->itemIcon, goods->iconId);
            enabled = enabled && have >= needed;
        }
    } else {
        setVisible(page->hunshiNum, true);
        // Universal stones do not help with activation, hence the fixed 0 in the middle.
        setText(page->hunshiNum, Language::GetText(kSoulStonesText, "%d%d%d", stones, 0, need));
        setBar(page->hunshiBar, stones, need);
        caption(page->button, kActivateText);
        setVisible(page->button, true);
        setVisible(page->itemNode, false);
        // Activation costs no silver: cost is still 0 here, and the silver line below reads "0/0".
        enabled = stones >= need;
    }
    const int paid = std::min(silver, cost);
    setText(page->goldNum, fmt::format("{}/{}", paid, cost));
    setBar(page->goldBar, paid, cost);
    setEnabled(page->button, enabled);
}

void UIMemberLogic::memberArributeStarup() {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    const int characterId = hero->getCharacterSetupId();
    // A grade of 0 marks a hero not owned yet, for whom the same button means activation.
    if (hero->getGrade() <= 0) {
        sendFollowerActivation(characterId);
        return;
    }
    int cost = 0;
    const int need = getGradeUpHunshiNum(characterId, hero->getStarLevel(), &cost);
    // Unlike on the page, the count is not cut, as it is only compared here.
    const int stones = getPackageHunShiNum(characterId);
    if (stones >= need) {
        sendFollowerStartUpdate(hero->getFollowerId());
        return;
    }
    // With a need of 50 and 30 stones, at least 20 universal ones must be held, and the question
    // names 20. With fewer, the press has no effect.
    if (held(kUniversalSoulStone) >= need - stones)
        UITips2::createAndShow(Language::GetText(kUniversalAskText, "%d", need - stones), this,
                               &UIMemberLogic::onCallBackForWannengHunshi);
}

void UIMemberLogic::onCallBackForWannengHunshi(engine::Object*) {
    // Sends the same request as when the hero's own stones suffice; the question merely stands
    // before it. The hero is looked up again, since the answer comes later.
    if (FollowerData* hero = model().getFollowerData(currentHeroId_)) sendFollowerStartUpdate(hero->getFollowerId());
}

// The soul-stone icon takes taps and does nothing with them.
ON_CLICK(UIMemberStarUp, UIMemberStarUpHunShiBtn) {}

ON_CLICK(UIMemberLogic, UIMemberStarUpBtn) {
    memberArributeStarup();
    engine::Log::debug("onClickButtonCallBack_UIMemberStarUpBtn");
}

void UIMemberLogic::showUIMemberStarUpResult(FollowerData* before, FollowerData* after) {
    if (!before || !after) return;
    UIMemberStarUpResultNew* result = openScreen(starUp_.result);
    if (!result) return;
    CustomAudio::getInstance()->playMusicEffect(kStarUpSound);
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(before->getCharacterSetupId());
    // The grade shown on the icon comes from the model's stored hero; if there is none it is 0.
    const FollowerData* stored = model().getFollowerData(before->getCharacterSetupId());
    if (result->icon && row)
        result->icon->initViewToAI(row->iconId, row->quality, stored ? stored->getGrade() : 0, after->getStarLevel(),
                                   nullptr, {}, nullptr);
    for (std::size_t i = 0; i < result->attributes.size(); ++i) caption(result->attributes[i], kResultTexts[i]);
    showValue(result->previousStar, before->getStarLevel());
    showValue(result->nowStar, after->getStarLevel());
    const int was[] = {before->getStrength(), before->getIntelligence(), before->getAgility(), before->getStamina()};
    const int now[] = {after->getStrength(), after->getIntelligence(), after->getAgility(), after->getStamina()};
    for (std::size_t i = 0; i < 4; ++i) {
        showValue(result->previousNums[i], was[i]);
        showValue(result->nowNums[i], now[i]);
    }
    // The close handler reads the new star level from this tag.
    result->setTag(after->getStarLevel());
}

void UIMemberLogic::hideUIMemberStarUpResult() {
    closeScreen(starUp_.result);
}

ON_CLICK(UIMemberLogic, UIMemberStarUpResultNewCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    // The layer carries the new star level as its tag.
    int stars = 0;
    // The sender is the close button, somewhere inside the layer, so the search climbs until it
    // meets the layer. The tag is read before the layer is closed below.
    for (auto* node = dynamic_cast<engine::Node*>(sender); node; node = node->parent()) {
        if (dynamic_cast<UIMemberStarUpResultNew*>(node)) {
            stars = node->tag();
            break;
        }
    }
    hideUIMemberStarUpResult();
    // The chain starts at the first star, not at the one just gained.
    if (stars >= 1) showUIMemberStarAnimation(1);
}

void UIMemberLogic::showUIMemberStarAnimation(int star) {
    UIMemberMain* screen = detail_.screen;
    // Stars are counted from 1 and the array from 0. A number beyond the screen's stars ends the
    // chain here.
    if (!screen || star < 1 || star > UIMemberMain::kStars) return;
    engine::Sprite* node = screen->stars[std::size_t(star - 1)];
    if (!node) return;
    engine::Node* effect = CCBLoader::GetMe()->GetNode(kStarEffect, this);
    engine::layout::TimelinePlayer* player = effect ? engine::layout::TimelinePlayer::of(effect) : nullptr;
    if (!player) return;
    // The star's number travels on the effect, so the completion callback knows where to continue.
    effect->setTag(star);
    // The star's place in the detail screen's own space, wherever the layout nests it.
    const engine::Vec2 at = node->parent()
                                ? screen->convertToNodeSpace(node->parent()->convertToWorldSpace(node->position()))
                                : node->position();
    effect->setPosition(at.x - kEffectOffset, at.y - kEffectOffset);
    screen->addChild(effect);
    starUp_.litStars = star;
    // Set before playing, so the end of the timeline finds its callback.
    player->setCompletion([this](engine::Node* root, const std::string&) { hideUIMemberStarAnimation(root); });
    player->play(kStarTimeline);
}

void UIMemberLogic::hideUIMemberStarAnimation(engine::Node* effect) {
    if (!effect) return;
    // Read before the removal, after which the effect may no longer exist.
    const int star = effect->tag();
    effect->removeFromParent(true);
    const FollowerData* hero = model().getFollowerData(currentHeroId_);
    // For a hero with 3 stars the chain runs 1, 2, 3 and stops, because 3 < 3 is false. The level
    // is read anew at each step, from the hero shown at that moment.
    if (hero && star < hero->getStarLevel()) showUIMemberStarAnimation(star + 1);
}
