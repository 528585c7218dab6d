// The attribute page of the detail screen and the popup that explains how the attribute kinds weaken each other.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"

using namespace Heroes;

namespace {

constexpr int kDescTexts[] = {900608, 900609, 900610, 900611};  // the last two take the damage ratio
constexpr int kHighestLevelText = 947402;
constexpr int kTooLittleExperienceText = 947403;

void showValue(engine::Label* value, int amount) {
    setText(value, fmt::format("{}", amount));
}

// The text is written in any case, but a bonus of zero or less is hidden, so no "+0" is seen.
void showBonus(engine::Label* bonus, int amount) {
    setText(bonus, fmt::format("+{}", amount));
    setVisible(bonus, amount > 0);
}

// The experience the hero's current level needs, 0 without a row.
std::int64_t levelNeed(const FollowerData& hero, const T_CHARACTER& row) {
    // The four fields set here are the key of the lookup. The query writes its result into the
    // same record, from which the experience is read back.
    T_CHARACTER_UPDATE update;
    update.grade = hero.getGrade();
    update.quality = row.quality;
    update.occupation = row.occupation;
    update.qualityLevel = row.qualityLevel;
    DBManager::getInstance()->queryCharacterUpdate(update);
    return update.exp;
}

}  // namespace

Events::EVENT_EXE UIMemberLogic::onAttributeDescShow(Events::EventInfo&) {
    showUIMemberMainAttributeDesc();
    return Events::EVENT_EXE_DONE;
}

void UIMemberLogic::showArribute() {
    UIMemberMain* screen = detail_.screen;
    // The page lives inside the detail screen, so without that screen there is nothing to open it
    // in.
    if (!screen) return;
    if (!openScreen(detail_.attribute, screen)) return;
    // Forced, because showUIMemberMainRight makes the page visible only after this method returns.
    // A page that is still hidden would otherwise be skipped by the refresh.
    refreshUIArribute(true);
}

void UIMemberLogic::refreshUIArribute(bool force) {
    const int cap = model().getMaxCharacterGrade();
    UIMemberArribute* page = detail_.attribute;
    // A hidden page is not repainted unless the caller forces it.
    if (!page || (!page->isVisible() && !force)) return;
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    // The table row is looked up through the record's setup id, so a missing hero also gives a
    // null row.
    const T_CHARACTER* row = hero ? DBManager::getInstance()->queryCharacter(hero->getCharacterSetupId()) : nullptr;
    if (!hero || !row) {
        engine::Log::debug("UIMemberLogic::showArribute  pFollowerData is null");
        return;
    }
    showValue(page->num1, hero->getStrength());
    showValue(page->num2, hero->getIntelligence());
    // The label numbers do not follow the order of the calls: num4 is stamina and num3 agility.
    // The bonuses match this, with 20 for stamina and 19 for agility.
    showValue(page->num4, hero->getStamina());
    showValue(page->num3, hero->getAgility());
    showValue(page->num15, hero->getMaxHp());
    showValue(page->num16, hero->getMaxMp());
    showBonus(page->bonus17, hero->ornamentStrength);
    showBonus(page->bonus18, hero->ornamentIntelligence);
    showBonus(page->bonus20, hero->ornamentStamina);
    showBonus(page->bonus19, hero->ornamentAgility);
    showBonus(page->bonus21, hero->ornamentHp);
    showBonus(page->bonus22, hero->ornamentMp);

    const std::int64_t need = levelNeed(*hero, *row);
    setText(page->expNum, fmt::format("{}/{}", hero->getNowExp(), need));
    // A level that needs no experience draws an empty bar.
    if (page->expBar)
        page->expBar->setScaleX(barScale(double(hero->getNowExp()), double(need), UIMemberArribute::kFullBar, false));

    const int grade = hero->getGrade();
    // The shared experience of the package counts together with what the hero has already
    // gathered.
    const std::int64_t experience = model().getPackageExps() + hero->getNowExp();
    // The button is offered when that total would lift the hero by at least one level. At level 10
    // with a cap of 20, a query result of 12 enables it and a result of 10 does not. A hero at
    // level 0 or at the cap is ruled out before the table is asked.
    const bool offered = grade > 0 && grade < cap &&
                         DBManager::getInstance()->queryCharacterUpdateToLevel(
                             cap, experience, hero->getCharacterSetupId(), grade) > grade;
    setEnabled(page->levelUpBtn, offered);
    // A grey button says why it is grey: the player's own level, the highest level, or too little experience.
    const int playerGrade = model().getPlayerData(true)->getGrade();
    setVisible(page->levelUpTip, grade > 0 && !offered);
    // With a cap of 30, a level 30 hero of a level 30 player gets the text that names the player's
    // level. If the player is level 40, the same hero gets the highest-level text. A level 12 hero
    // gets the text about too little experience.
    if (grade >= cap && grade >= playerGrade) {
        setText(page->levelUpTip, Language::GetText(kCappedByPlayerText, "%d", playerGrade));
    } else {
        setText(page->levelUpTip, text(grade >= cap ? kHighestLevelText : kTooLittleExperienceText));
    }
}

ON_CLICK(UIMemberLogic, UIMemberArributeLevelupBtn) {
    // The level-up popup opens only over a visible detail screen and for the hero shown there.
    if (detail_.screen && detail_.screen->isVisible()) showUIMemberLevelUp(currentHeroId_);
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberArributeLevelupBtn");
}

void UIMemberLogic::showUIMemberMainAttributeDesc() {
    UIMemberMainAttributeDesc* popup = openScreen(detail_.attributeDesc);
    if (!popup) return;
    const int ratio = model().getAttributeHurtRatio();
    // Texts are picked by label index, so the popup must not have more labels than kDescTexts has
    // entries. The first two are plain and the other two are given the ratio.
    for (std::size_t i = 0; i < popup->labels.size(); ++i) {
        const int id = kDescTexts[i];
        setText(popup->labels[i], i < 2 ? text(id) : Language::GetText(id, "%d", ratio));
    }
}

void UIMemberLogic::hideUIMemberMainAttributeDesc() {
    closeScreen(detail_.attributeDesc);
}

ON_CLICK(UIMemberLogic, UIMemberMainAttributeDescCloseBtn) {
    hideUIMemberMainAttributeDesc();
}
