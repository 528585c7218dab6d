/*
 * Fills the hero cards. The classes share HeroLook, which sets the pictures, texts and marks, and
 * bind their own layout names to it; the older roster cell has members of its own instead. An
 * initViewToAI stores the click first, then either blanks the card or fills it for a hero,
 * resetting what an earlier hero may have left. A click hands the target the card itself or its
 * user object, depending on the class; the report card ignores clicks.
 */
#include "game/ui/icons/hero_icons.h"

#include <charconv>

#include <fmt/format.h>

#include "game/data/tables/db_manager.h"

using Icons::show;

namespace Icons {

void HeroLook::setQuality(int quality) {
    // Guards the table lookups below; a rejected quality leaves the plate and frame as they were.
    if (!isQuality(quality)) return;
    setFrame(plate, kPlates[static_cast<std::size_t>(quality)]);
    setFrame(frame, kHeroFrames[static_cast<std::size_t>(quality)]);
}

void HeroLook::setLevel(int n, bool groups) {
    setText(level, fmt::format("{}", n));
    if (!groups) return;
    show(levelNode, n > 0);
    show(shadeNode, n > 0);
}

void HeroLook::setStars(int n, bool groups) {
    setText(star, fmt::format("{}", n));
    if (!groups) return;
    show(starNode, n > 0);
    // The shade is shared with setLevel, so the later of the two calls decides it: level 5 and
    // then 0 stars hides it.
    show(shadeNode, n > 0);
}

void showTeams(const std::array<engine::Ref<engine::Node>, 5>& badges, std::string_view teams) {
    // Badges of an earlier hero go first, as the loop below only turns badges on.
    for (const auto& badge : badges) show(badge, false);
    while (!teams.empty()) {
        const auto comma = teams.find(',');
        const std::string_view piece = teams.substr(0, comma);
        // npos is tested because npos + 1 wraps to 0 and would take the same text again without
        // end. For "2,5" the first round reads 2 and keeps "5"; the second reads 5 and leaves
        // nothing.
        teams = comma == std::string_view::npos ? std::string_view() : teams.substr(comma + 1);
        int value = 0;
        // value stays 0 when the piece is empty, overflows or does not start with a number. A
        // leading space counts as no number, while "3a" reads as 3.
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Teams count from 1 and badges from 0: team 5 is badges[4], while 0 and 6 show nothing.
        if (value >= 1 && value <= static_cast<int>(badges.size()))
            show(badges[static_cast<std::size_t>(value - 1)], true);
    }
}

void HeroLook::bindMarksAndGroups(Binder& layout, const std::string& prefix, bool selection) {
    layout.member(prefix + "Occupation", marks.occupationMark);
    layout.member(prefix + "ShadeNode", shadeNode);
    layout.member(prefix + "LevelLabel", level);
    layout.member(prefix + "LevelNode", levelNode);
    layout.member(prefix + "StarLabel", star);
    layout.member(prefix + "StarNode", starNode);
    if (selection) layout.member(prefix + "Select", selected);
    layout.member(prefix + "Dark", marks.attributeMark);
}

}  // namespace Icons

namespace {

// The members every hero card names alike under its prefix.
void bindLook(Icons::HeroLook& look, Binder& layout, const std::string& prefix) {
    layout.member(prefix + "BackImage0", look.plate);
    layout.member(prefix + "Icon", look.icon);
    layout.member(prefix + "Mask", look.mask);
    layout.member(prefix + "Quality0", look.frame);
    layout.member(prefix + "Label", look.kong);
}

// The marks of the cards that show the level and the stars: the occupation, the dark of the attribute, the level in
// LevelLabel2 and the selection.
void bindCardMarks(Icons::HeroLook& look, Binder& layout, const std::string& p) {
    layout.member(p + "Occupation", look.marks.occupationMark);
    layout.member(p + "Dark", look.marks.attributeMark);
    layout.member(p + "LevelNode", look.levelNode);
    layout.member(p + "LevelLabel2", look.level);
    layout.member(p + "StarLabel", look.star);
    layout.member(p + "LevelNode2", look.starNode);
    layout.member(p + "Selected", look.selected);
}

// A card shows a hero: its picture at its quality, with no ranks, blank mark or selection over it, activated.
template <class Card>
void showHero(Card& card, int iconId, int quality) {
    // These calls resolve on Card at compile time, so a card's own setters win over HeroIcon's,
    // which are not virtual. Cards without badges need an empty setRanks for this.
    card.setQuality(quality);
    card.setAIIconByItemID(iconId);
    card.setRanks(0);
    card.setKong(false);
    card.setSelected(false);
    card.setActivateMask(true);
}

}  // namespace

// The single card. Its level shows in LevelLabel2; LevelLabel sits unused in the hidden level back.

void UICharacterClick::bind(Binder& layout) {
    const std::string p = "UICharacterClick";
    bindLook(look, layout, p);
    bindCardMarks(look, layout, p);
}

ON_CLICK(UICharacterClick, UICharacterClickBtn) {
    // The target gets what the controller stored, not the card.
    fire(userObject());
}

void UICharacterClick::initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    show(look.marks.occupationMark, false);
    setBlank();
}

void UICharacterClick::initViewToAI(int iconId, int quality, int grade, int starGrade, engine::Object* target,
                                    Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    showHero(*this, iconId, quality);
    setGrade(grade);
    setStartGrade(starGrade);
    show(look.marks.occupationMark, false);
    // onRefresh works on these marks, so a reused card must not keep an earlier hero's values.
    setOccupation(0, true);
    setAttribute(0, true);
}

void UICharacterClick::setGrade(int n) {
    // No groups, since level and stars share one node here; the number is shown but not stored for
    // shownGrade().
    look.setLevel(n, false);
}

void UICharacterClick::setStartGrade(int n) {
    look.setStars(n, false);
}

// The level and the stars share LevelNode2; the old level back stays hidden, since nothing fills its label.
void UICharacterClick::setGradeAndStartVisible(bool shown) {
    show(look.starNode, shown);
}

void UICharacterClick::setBlank() {
    setSelected(false);
    setRanks(0);
    setGrade(0);
    setStartGrade(0);
    setQuality(0);
    setKong(true);
    setActivateMask(true);
    setAttribute(-1, true);
    // setQuality changes only the plate and frame, so the hero's picture has to be cleared
    // separately.
    Icons::setTransparent(look.icon);
}

// The list card.

void UICharacterClickSlider::bind(Binder& layout) {
    const std::string p = "UICharacterClickSlider";
    bindLook(look, layout, p);
    // No occupation or star names are bound for this card, so those fields stay null.
    layout.member(p + "Dark", look.marks.attributeMark);
    layout.member(p + "Select", look.selected);
    layout.member(p + "LevelLabel", look.level);
    layout.member(p + "LevelNode", look.levelNode);
}

ON_CLICK(UICharacterClickSlider, UICharacterClickSliderBtn) {
    // The target gets the card and can read its userObject() from it.
    fire(this);
}

void UICharacterClickSlider::initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setBlank();
}

void UICharacterClickSlider::initViewToAI(int iconId, int quality, int grade, int attribute, engine::Object* target,
                                          Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setGrade(grade);
    showHero(*this, iconId, quality);
    setAttribute(attribute);
}

void UICharacterClickSlider::setBlank() {
    setSelected(false);
    setRanks(0);
    setGrade(0);
    setQuality(0);
    setKong(true);
    setActivateMask(true);
    setAttribute(-1);
}

// The roster cell.

void UICharacterClickSliderList::bind(Binder& layout) {
    const std::string p = "UICharacterClickSliderList";
    bindLook(look, layout, p);
    look.bindMarksAndGroups(layout, p, true);
}

ON_CLICK(UICharacterClickSliderList, UICharacterClickSliderListBtn) {
    fire(this);
}

void UICharacterClickSliderList::initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    show(look.marks.occupationMark, false);
    setBlank();
}

void UICharacterClickSliderList::initViewToAI(int iconId, int grade, int starGrade, int quality,
                                              std::string_view teamIds, engine::Object* target, Selector selector,
                                              engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    show(look.marks.occupationMark, false);
    setQuality(quality);
    setAIIconByItemID(iconId);
    // teamIds is only read here, so the caller's text need not outlive the call.
    setRanks(teamIds);
    setKong(false);
    setSelected(false);
    setActivateMask(true);
    setIsNew(false);
    setGrade(grade);
    setStartGrade(starGrade);
}

// A hero not yet activated shows the mask and the soul stones, an activated one the active label
// instead.
void UICharacterClickSliderList::setActivateMask(bool activated) {
    show(look.mask, !activated);
    show(soulStoneNode, !activated);
    show(active, activated);
}

// The marks rank new, can-activate, can-upgrade, and a mark turned on hides only those below it.
// Call setKetisheng, setKejihuo and setIsNew in that order: with all three true, only the new mark
// is left. The opposite order leaves all three showing.
void UICharacterClickSliderList::setIsNew(bool shown) {
    show(newMark, shown);
    if (!shown) return;
    show(canActivateMark, false);
    show(canUpgradeMark, false);
}

void UICharacterClickSliderList::setKejihuo(bool shown) {
    show(canActivateMark, shown);
    // Turning can-activate off does not bring the upgrade mark back; that takes setKetisheng.
    if (shown) show(canUpgradeMark, false);
}

void UICharacterClickSliderList::setBlank() {
    setSelected(false);
    // An empty text turns all five badges off.
    setRanks("");
    setQuality(0);
    setKong(true);
    setActivateMask(true);
    setIsNew(false);
    setKejihuo(false);
    setKetisheng(false);
    setGrade(0);
    setStartGrade(0);
}

// The older roster cell.

ON_CLICK(UICharacterClickList, UICharacterClickListBtn) {
    fire(userObject());
}

void UICharacterClickList::initViewToAI(engine::Object* target, Selector selector, engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    setBlank();
}

void UICharacterClickList::initViewToAI(int iconId, int quality, int, engine::Object* target, Selector selector,
                                        engine::Object* userObject) {
    setClick(target, std::move(selector), userObject);
    // showHero needs only the setters' names, so it also serves this class, which is no HeroIcon.
    showHero(*this, iconId, quality);
}

void UICharacterClickList::setQuality(int quality) {
    // Quality 3 shows frames[2] alone; 0, which setBlank passes, or a value above 7 hides all
    // seven.
    for (std::size_t k = 0; k < frames.size(); ++k) show(frames[k], quality == static_cast<int>(k) + 1);
}

void UICharacterClickList::setRanks(int team) {
    // Takes one team number, not a list: team 2 shows teams[1] and the backing, 0 hides them all.
    for (std::size_t k = 0; k < teams.size(); ++k) show(teams[k], team == static_cast<int>(k) + 1);
    show(teamBack, team >= 1 && team <= 5);
}

void UICharacterClickList::setActivateMask(bool activated) {
    show(mask, !activated);
    show(soulStoneNode, !activated);
    show(active, activated);
}

void UICharacterClickList::setBlank() {
    setSelected(false);
    setRanks(0);
    setQuality(0);
    setKong(true);
    setActivateMask(true);
    Icons::setTransparent(icon);
}

// The report card.

void UICharacterClickSliderInstance::bind(Binder& layout) {
    const std::string p = "UICharacterClickSliderInstance";
    bindLook(look, layout, p);
    bindCardMarks(look, layout, p);
}

// The button is bound but a tap does nothing: this class has no BaseAction to fire.
ON_CLICK(UICharacterClickSliderInstance, UICharacterClickSliderInstanceBtn) {}

void UICharacterClickSliderInstance::fill(int iconId, int level, int starLevel, int occupation) {
    show(look.selected, false);
    if (iconId > 0) {
        look.setIcon(iconId);
    } else {
        // A hero or monster the database lacks shows an empty card.
        Icons::setTransparent(look.icon);
    }
    look.setLevel(level, false);
    look.setStars(starLevel, false);
    // 0 leaves the mark's present picture; 3 loads UI_Character_Icon_Occupation_3.png.
    if (occupation > 0) {
        Icons::setFrame(look.marks.occupationMark, fmt::format("UI_Character_Icon_Occupation_{}.png", occupation));
    }
}

void UICharacterClickSliderInstance::initView(int heroId, int level, int starLevel, int occupation, bool dead) {
    const T_CHARACTER* row = Icons::row<T_CHARACTER>(&DBManager::queryCharacter, heroId);
    // A missing hero row gives icon 0, which fill turns into an empty card.
    fill(row ? row->iconId : 0, level, starLevel, occupation);
    show(death, dead);
    show(look.mask, !dead);
}

void UICharacterClickSliderInstance::initViewMonster(int monsterId, int level, int starLevel, int occupation,
                                                     bool dead) {
    T_MONSTER_MODEL row;
    // The row is key and result in one: the id goes in and iconId is read back, keeping its
    // initial value when there is no database.
    row.id = monsterId;
    if (DBManager* database = DBManager::getInstance()) database->queryMonster(row);
    fill(row.iconId, level, starLevel, occupation);
    show(death, dead);
}
