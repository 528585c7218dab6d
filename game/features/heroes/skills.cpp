// The skill page, skill and combination-skill information, buffs and monster teams.
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/core/utils/strings.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/rank_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/hero.h"
#include "game/protocol/packet.h"
#include "game/protocol/tutorial.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/scroll_bar.h"

using namespace Heroes;

namespace {

// Fills the panes that describe a hero's skills: the skill page of the detail screen, the popup of
// one skill, the list of combination skills and the popup of a status effect. Database rows give
// texts and costs; the model gives levels, goods held and line-up members. A pane is laid out from
// the top down: the fill helpers share a cursor y that drops by the height of what they place, and
// finishLayout turns the final cursor into the scroll height. The selection lives in skills_
// between calls, and a SkillDataChanged event paints the page again.
constexpr int kCooldownText = 900567;
constexpr int kCostAmountText = 900568;  // a cost in points
constexpr int kCostShareText = 900569;   // a cost in hundredths of the maximum
constexpr int kNoCostText = 900636;
constexpr int kActiveText = 900458, kPassiveText = 900459;
constexpr int kDirectionOneText = 900456, kDirectionOtherText = 900457;
constexpr int kUnlearnedText = 900451;
constexpr int kInLineUpText = 900528, kNotInLineUpText = 900529;
constexpr int kMainLineUp = -1;
constexpr int kMaterialSlots = UIMemberSkillScrollView::kMaterials;
const engine::Color kCostNormal{102, 59, 0, 255};
const engine::Color kCostShort{255, 61, 45, 255};

// One material of a skill level: a goods and the count needed, with another goods whose amount counts too.
struct Material {
    // The amount needed is count, even when the other goods helps to make it up; otherCount only
    // helps decide whether the slot is shown. Zeros stand for a side that was absent or could not
    // be read.
    int goodsId = 0, count = 0, otherId = 0, otherCount = 0;
};

// "id*count" -> (id, count); a part without both numbers is (0, 0).
std::pair<int, int> goodsAndCount(const std::string& part) {
    // The first two parts are joined again with a comma so that one splitNumbers call parses both:
    // "12*5" becomes "12,5" and then (12, 5). A third part would be ignored.
    std::vector<std::string> numbers;
    Utils::split(part, "*", numbers);
    if (numbers.size() < 2) return {0, 0};
    const std::vector<int> values = Utils::splitNumbers(numbers[0] + "," + numbers[1]);
    return values.size() == 2 ? std::pair{values[0], values[1]} : std::pair{0, 0};
}

// The first three entries of a material list, "id*count" or "id*count|id*count" each.
std::vector<Material> materialsOf(const std::string& text) {
    // For example "12*5|13*5,20*1" gives {12, 5, 13, 5} and {20, 1, 0, 0}. An entry that cannot be
    // read still takes its place in the result, so the entries after it keep their slots.
    std::vector<std::string> entries;
    Utils::split(text, ",", entries);
    std::vector<Material> materials;
    // The pane has a fixed number of material icons, so entries beyond kMaterialSlots are dropped
    // here.
    for (std::size_t k = 0; k < entries.size() && k < std::size_t(kMaterialSlots); ++k) {
        std::vector<std::string> sides;
        Utils::split(entries[k], "|", sides);
        Material material;
        if (!sides.empty()) std::tie(material.goodsId, material.count) = goodsAndCount(sides[0]);
        if (sides.size() > 1) std::tie(material.otherId, material.otherCount) = goodsAndCount(sides[1]);
        materials.push_back(material);
    }
    return materials;
}

// Moves a node vertically and keeps the x the layout gave it. A null node is ignored, so callers
// need no check for a block their layout lacks.
void placeY(engine::Node* node, float y) {
    if (node) node->setPosition(node->position().x, y);
}

// A missing node counts as 0 high, which leaves the layout cursor where it was.
float heightOf(engine::Node* node) {
    return node ? node->contentSize().height : 0.0f;
}

// Status-effect rows first ... first + 4 from a list of effect ids, stacked down from the cursor.
void fillEffects(SkillPane& pane, int first, const std::string& effectIds, int& y) {
    // The first half of the pane's rows, from 0, belongs to the level on show and the second half,
    // from kEffectRows, to the next level. Ids beyond kEffectRows are not shown.
    const std::vector<int> ids = Utils::splitNumbers(effectIds);
    DBManager* database = DBManager::getInstance();
    for (int k = 0; k < SkillPane::kEffectRows; ++k) {
        const auto row = static_cast<std::size_t>(first + k);
        engine::Node* node = pane.buffNodes[row];
        const bool shown = k < static_cast<int>(ids.size());
        setVisible(node, shown);
        // Unused rows are hidden and skipped before the cursor moves, so they leave no gap above
        // the block that follows.
        if (!shown || !node) continue;
        placeY(node, float(y));
        // The click handlers of the effect icons read the effect id back from this tag to open its
        // popup.
        if (engine::ControlButton* opener = pane.buffIconBtns[row]) opener->setTag(ids[std::size_t(k)]);
        if (const T_SKILL_EFFECT* effect = database->querySkillEffect(ids[std::size_t(k)])) {
            if (pane.buffIcons[row]) Utils::setTexture2DByIconID(pane.buffIcons[row].get(), effect->iconId);
            setText(pane.buffNames[row], effect->name);
            setText(pane.buffDescs[row], effect->desc);
        }
        // The cursor is a whole number, so fractions are cut off: from 500 a row 62.5 high leads
        // to 437.
        y = int(float(y) - node->contentSize().height);
    }
}

// Hides one half of the effect rows without touching the cursor; first picks the half as in
// fillEffects.
void hideRows(SkillPane& pane, int first) {
    for (int k = 0; k < SkillPane::kEffectRows; ++k) setVisible(pane.buffNodes[std::size_t(first + k)], false);
}

// The facts of the skill's row: the info node at the top, its cooldown, target count, trigger and direction.
void fillHead(SkillPane& pane, const T_SKILL& skill, int& y) {
    // This starts the stack, so it must run before the other fill helpers. With an authored height
    // of 800 and an info node 180 high, y becomes 620 and the next block hangs there.
    placeY(pane.skillInfoNode, SkillPane::kAuthoredHeight);
    y = int(SkillPane::kAuthoredHeight - heightOf(pane.skillInfoNode));
    // Whole division drops the remainder: a cooldown of 12500 is shown as 12.
    setText(pane.cdTime, Language::GetText(kCooldownText, "%d", skill.cooldown / 1000));
    setText(pane.memberCount, fmt::format("{}", skill.useLimit));
    caption(pane.triggerMode, skill.triggerType == 1 ? kActiveText : kPassiveText);
    caption(pane.direction, skill.targetOrder == 1 ? kDirectionOneText : kDirectionOtherText);
}

// This level's effect text and, below the maximum, the next level's block and status effects. A level without the
// next level's row shows no next-level block.
void fillNextLevel(SkillPane& pane, const T_SKILL& skill, const T_SKILL_UPGRADE& row, int level, int heroId, int& y) {
    // A next level is looked up from level 1 up to one below the maximum. With a maximum of 10,
    // level 9 asks for row 10, while levels 0 and 10 ask for nothing.
    const T_SKILL_UPGRADE* next =
        level >= 1 && level < skill.maxLevel ? DBManager::getInstance()->querySkillUpgrade(skill.id, level + 1) : nullptr;
    if (!next) {
        // The cursor stays as it is on this path, so the pane ends right after the effects of the
        // level on show.
        setVisible(pane.nextLevelNode, false);
        hideRows(pane, SkillPane::kEffectRows);
        if (level >= 1) {
            setText(pane.effectLabel, row.effectDesc);
        } else {
            // A skill at level 0 has no effect of its own yet, so its text is built from the value
            // stored for this hero and skill instead of the upgrade row.
            const int value = DBManager::getInstance()->querySkillActive(heroId, skill.id);
            setText(pane.effectLabel, Language::GetText(kUnlearnedText, "%d", value));
        }
        return;
    }
    setText(pane.effectLabel, row.effectDesc);
    setText(pane.nextLevelDesc, next->effectDesc);
    setVisible(pane.nextLevelNode, true);
    // The block takes its place first and lowers the cursor, so that its status effects are
    // stacked beneath it and not over it.
    placeY(pane.nextLevelNode, float(y));
    y = int(float(y) - heightOf(pane.nextLevelNode));
    fillEffects(pane, SkillPane::kEffectRows, next->statusEffects, y);
}

// The pane's real height: the stack's height and a margin, never less than the view; every child moves up by what
// the height adds to the authored one.
void finishLayout(CustomScrollView* scroll, SkillPane& pane, int y, bool toTop) {
    // Must come last, once the cursor is final. It shifts children from where they stand, so a
    // block has to be placed in authored coordinates again before each call, or the shifts would
    // add up.
    if (!scroll) return;
    const engine::Size view = scroll->viewSize();
    // With an authored height of 800, a margin of 20, a view of 400 and a cursor at -100, the
    // height is 920. A cursor at 500 would give 320, so the view's 400 is used.
    const int height = int(std::max(view.height, SkillPane::kAuthoredHeight + SkillPane::kBottomMargin - float(y)));
    // In the first example the shift is 120, which lifts the lowest block from -100 to 20, exactly
    // the margin above the bottom. In the second it is -400, which brings the top of the stack
    // down to the view's height.
    const float shift = float(height) - SkillPane::kAuthoredHeight;
    for (const auto& child : pane.children()) child->setPosition(child->position().x, child->position().y + shift);
    scroll->setContainerSize({view.width, float(height)});
    // A refill of the skill already on show passes false, so that this function does not throw the
    // reader back to the top.
    if (toTop) scroll->topContent();
}

// A combination hero's icon, from its character row.
void fillCombinationHero(UIMemberLogic& logic, UICharacterClickSlider* icon, int heroId) {
    const T_CHARACTER* row = DBManager::getInstance()->queryCharacter(heroId);
    // Without an icon or a character row nothing is changed.
    if (!icon || !row) return;
    // The hero's id travels with the icon as a boxed object, so that lookFollowerMessage can tell
    // which hero was tapped.
    icon->initViewToAI(row->iconId, row->quality, 0, row->attribute, &logic, &UIMemberLogic::lookFollowerMessage,
                       engine::box(heroId));
    icon->setAttribute(row->attribute);
}

// The pane of a scroll view: its container, or the one layer the container holds.
template <class Pane>
Pane* containerOf(CustomScrollView* scroll) {
    engine::Node* container = scroll ? scroll->container() : nullptr;
    if (!container) return nullptr;
    // The container itself is tried first. Its child is accepted only when it is the single one,
    // since with several it would be unclear which is the pane.
    if (auto* pane = dynamic_cast<Pane*>(container)) return pane;
    return container->childCount() == 1 ? dynamic_cast<Pane*>(container->children().front().get()) : nullptr;
}

// A vertical scroll bar made of a layout's track and thumb, in their own parent so that it stands where they were
// drawn above the view.
CustomScrollBar* barInPlaceOf(engine::NineSliceSprite* track, engine::NineSliceSprite* thumb, CustomScrollView* view) {
    // The track must not be null. Callers check both sprites before they come here.
    engine::Node* parent = track->parent();
    if (!parent) return nullptr;
    // The two references keep the sprites alive while they have no parent; without them, taking a
    // sprite out of the tree could destroy it before the bar takes it over.
    engine::Ref<engine::NineSliceSprite> back = track, bar = thumb;
    back->removeFromParent(false);
    bar->removeFromParent(false);
    // The bar joins the track's former parent, not the scroll view, so it does not move along with
    // the content it scrolls.
    CustomScrollBar* made = CustomScrollBar::create(back, bar, view, SclBarVertical);
    if (made) parent->addChild(made, 2);
    return made;
}

// The scroll view that shows a pane.
CustomScrollView* scrollOf(engine::Node* pane) {
    // The search starts at the parent and climbs, because the pane may be the container itself or
    // a layer inside it. A pane outside a scroll view gives null, which finishLayout accepts.
    for (engine::Node* node = pane ? pane->parent() : nullptr; node; node = node->parent())
        if (auto* scroll = dynamic_cast<CustomScrollView*>(node)) return scroll;
    return nullptr;
}

// The line-up the popups' join buttons fill: the shown one while the formation is open, else the main one.
int joinTarget(const FormationState& formation) {
    // The popups read the line-up through this and so does joinFrom, so the membership shown and
    // the membership checked after a join belong to the same line-up.
    return formation.open ? formation.shownRank : kMainLineUp;
}

}  // namespace

UIMemberSkillScrollView* UIMemberSkill::pane() const {
    return containerOf<UIMemberSkillScrollView>(scroll);
}

UISkillInfoScroll* UISkillInfo::pane() const {
    return containerOf<UISkillInfoScroll>(scroll);
}

UISkillInfoScroll* UICombineSkillList::pane() const {
    return containerOf<UISkillInfoScroll>(scroll);
}

// ---- the skill page

void UIMemberLogic::showSkill() {
    UIMemberMain* detail = detail_.screen;
    if (detail && detail->isVisible()) {
        // Taken before openScreen fills the reference. The pane's logic, the strip's binding and
        // the scroll bar are set up just once for a page; later openings reuse them.
        const bool made = !skills_.page;
        UIMemberSkill* page = openScreen(skills_.page, detail);
        if (!page) return;
        if (made) {
            if (UIMemberSkillScrollView* pane = page->pane()) pane->setUILogic(this);
            bindList<UISkillClickWarSlider>(
                page->strip, this,
                {.count = [this] { return unsigned(skills_.skills.size()); },
                 .fill = [this](UISkillClickWarSlider& icon,
                                unsigned index) { setUIMemberSkillTableViewCellInfo2(icon, index); },
                 .perView = UIMemberSkill::kSkillsInView});
            createAndInitScrollBarWithUIMemberSkill();
        }
        page->setVisible(true);
    }
    // The old selection is forgotten before the strip is filled. With pending at 0, the cell of
    // the first skill selects itself while it is filled, and that in turn fills the pane.
    skills_.selectedIcon = nullptr;
    skills_.pending = 0;
    refreshUISkillData();
}

void UIMemberLogic::createAndInitScrollBarWithUIMemberSkill() {
    UIMemberSkill* page = skills_.page;
    // The check on skills_.bar matters as much as the null checks: a second run would pull the
    // sprites out of the bar that already owns them.
    if (!page || skills_.bar || !page->scroll || !page->barBack || !page->bar) return;
    skills_.bar = barInPlaceOf(page->barBack, page->bar, page->scroll);
}

void UIMemberLogic::refreshUISkillData() {
    UIMemberSkill* page = skills_.page;
    if (!page || !page->isVisible()) return;
    // The strip's count and fill callbacks read this list, so it is rebuilt before the strip
    // updates. Without a hero it stays empty and the strip has no cells.
    skills_.skills.clear();
    if (FollowerData* hero = model().getFollowerData(currentHeroId_))
        skills_.skills.assign(hero->getSkills().begin(), hero->getSkills().end());
    if (page->strip) page->strip->updateViewContent(true);
}

// The id that arrives is not used: the page shows currentHeroId_, whoever the change was for. The
// explicit selection repaints level, costs and materials even if the strip did not fill the
// selected cell.
void UIMemberLogic::refreshSkillData(int) {
    refreshUISkillData();
    selectSkillItem(skills_.selected, false);
}

void UIMemberLogic::setUIMemberSkillTableViewCellInfo2(UISkillClickWarSlider& icon, unsigned index) {
    if (index >= skills_.skills.size()) return;
    SkillData* skill = skills_.skills[index];
    icon.initViewToSkill(skill->getId(), 0, this, &UIMemberLogic::callBackUIKillButton, engine::box(int(index)));
    // The icon takes clicks only once its cooldown is over: end it at once.
    icon.addCDTime(-1.0f);
    // A skill below level 1 is not learned yet and is drawn as inactive, though it can still be
    // selected and read.
    icon.setNotActivity(skill->getLevel() < 1);
    // A cell may have shown the selected skill before, so its mark is cleared first; the pending
    // check below sets it again where it belongs.
    icon.setSelected(false);
    // Cells are made after the detail screen was shown: the icon takes its touch priority itself.
    if (icon.button && detail_.screen && detail_.screen->closeBtn)
        icon.button->setTouchPriority(detail_.screen->closeBtn->touchPriority());
    // Acts as a click on the cell. As selectSkillItem stores its index in pending, the selection
    // also returns when the strip is refilled or the cell is made anew.
    if (int(index) == skills_.pending) callBackUIKillButton(&icon);
}

void UIMemberLogic::callBackUIKillButton(engine::Object* object) {
    auto* icon = dynamic_cast<UISkillClickWarSlider*>(object);
    if (!icon) return;
    // The previous icon loses its mark before the new one gets it. The same icon is left alone, so
    // a second tap does not switch it off and on.
    if (skills_.selectedIcon && skills_.selectedIcon != icon) skills_.selectedIcon->setSelected(false);
    skills_.selectedIcon = icon;
    icon->setSelected(true);
    // The index was boxed when the cell was filled; an icon without it is marked but leaves the
    // pane as it was.
    const int* index = engine::unbox<int>(icon->userObject());
    if (index) selectSkillItem(*index, true);
}

void UIMemberLogic::selectSkillItem(int index, bool toTop) {
    UIMemberSkill* page = skills_.page;
    if (!page || !page->isVisible()) return;
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    // The index is checked against the hero's current skills rather than the strip's copy, since
    // the two can differ after the hero changes.
    if (!hero || index < 0 || index >= int(hero->getSkills().size())) return;
    skills_.selected = index;
    SkillData* entry = hero->getSkills()[std::size_t(index)];
    if (!entry || entry->getId() < 1) return;
    skills_.pending = index;
    DBManager* database = DBManager::getInstance();
    const T_SKILL* skill = database->querySkill(entry->getId());
    UIMemberSkillScrollView* pane = page->pane();
    if (!skill || !pane) return;
    setText(page->name, skill->name);
    const int level = entry->getLevel();
    setText(page->levelNum, fmt::format("{}", level));

    int y = 0;
    fillHead(*pane, *skill, y);
    // The upgrade button carries the hero's id in its tag, and its click handler takes the hero
    // from there.
    if (pane->upBtn) pane->upBtn->setTag(currentHeroId_);
    setText(pane->desc, skill->desc);

    // An unlearned skill borrows the row of level 1, so the page can show what the first level
    // costs and does.
    const T_SKILL_UPGRADE* row = database->querySkillUpgrade(skill->id, level > 0 ? level : 1);
    if (!row) {
        finishLayout(page->scroll, *pane, y, toTop);
        return;
    }
    // A cost of zero or less gets its own text, whatever the mode. In the share mode 1500 is shown
    // as 15, and 1550 as well, because the division drops the rest.
    if (row->costValue <= 0) {
        caption(pane->mpCost, kNoCostText);
    } else if (row->costMode == 1) {
        setText(pane->mpCost, Language::GetText(kCostAmountText, "%d", row->costValue));
    } else {
        setText(pane->mpCost, Language::GetText(kCostShareText, "%d", row->costValue / 100));
    }

    PlayerData* own = player();
    const std::vector<Material> materials = materialsOf(row->materials);
    // Falls to false at the first material that is short and never rises again, so after the last
    // slot it speaks for the materials of the slots handled.
    bool complete = true;
    for (int k = 0; k < kMaterialSlots; ++k) {
        UIItemClickSlider* icon = pane->items[std::size_t(k)];
        engine::Label* count = pane->itemNums[std::size_t(k)];
        if (!icon || !count) continue;
        const Material* m = k < int(materials.size()) ? &materials[std::size_t(k)] : nullptr;
        // A slot is shown when either side has both an id and a count. Slots beyond the list have
        // no material and are hidden.
        const bool shown = m && ((m->goodsId >= 1 && m->count >= 1) || (m->otherId >= 1 && m->otherCount >= 1));
        setVisible(icon, shown);
        setVisible(count, shown);
        if (shown) {
            int have = held(m->goodsId);
            // The icon switches to the other goods when none of the main one is held, so the
            // player sees the one that could be used.
            const int goods = have < 1 && m->otherId >= 1 ? m->otherId : m->goodsId;
            icon->initView(goods, 0, this, &UIMemberLogic::callBackGoodItem_, engine::box(goods));
            // Both goods count towards the same need. With a need of 5, 2 of the main and 4 of the
            // other goods, have is 6, cut to 5, and the label reads "5/5".
            if (m->otherId >= 1) have += held(m->otherId);
            have = std::min(have, m->count);
            setText(count, fmt::format("{}/{}", have, m->count));
            if (have < m->count) complete = false;
        }
        const bool silver = own && own->getSilver() >= row->silverCost;
        // Set again in each pass, so the last slot handled decides with the full result. The skill
        // must be learned and below its maximum, the silver must suffice, and a row of level 3
        // asks for a hero of grade 30.
        setEnabled(pane->upBtn, complete && level > 0 && level < skill->maxLevel && silver &&
                                    hero->getGrade() >= row->level * 10);
    }

    // The two blocks exclude each other: combination skills show their heroes and learned ordinary
    // ones their upgrade costs. Hence both can be placed at the same height, and at most one
    // lowers the cursor.
    const bool combination = skill->combine == 1;
    const bool upgrades = !combination && level > 0;
    setVisible(pane->combineNode, combination);
    setVisible(pane->upGradeNode, upgrades);
    placeY(pane->combineNode, float(y));
    placeY(pane->upGradeNode, float(y));
    if (combination) y = int(float(y) - heightOf(pane->combineNode));
    if (upgrades) y = int(float(y) - heightOf(pane->upGradeNode));
    // This level's effects come before the next level's block because both calls continue from the
    // same cursor.
    fillEffects(*pane, 0, row->statusEffects, y);
    fillNextLevel(*pane, *skill, *row, level, currentHeroId_, y);

    const int silverCost = row->silverCost;
    setText(pane->needMoney, fmt::format("{}", silverCost));
    // Red marks what is missing: silver below the cost here, and a player grade below the need
    // further down. Without player data silver stays in the normal colour and the grade turns red.
    if (pane->needMoney) pane->needMoney->setColor(own && own->getSilver() < silverCost ? kCostShort : kCostNormal);
    const int needGrade = row->level * 10;
    setText(pane->needGrade, fmt::format("{}", needGrade));
    if (pane->needGrade) pane->needGrade->setColor(own && needGrade <= own->getGrade() ? kCostNormal : kCostShort);
    if (combination) {
        const std::vector<int> ids = database->querySkillCombineForFollower(skill->id);
        for (int i = 0; i <= SkillPane::kPaneHeroes; ++i) {
            UICharacterClickSlider* icon = pane->heroIcon(i);
            engine::Label* mark = pane->heroMark(i);
            if (!icon || !mark) continue;
            const bool shown = i < int(ids.size());
            setVisible(icon, shown);
            setVisible(mark, shown);
            FollowerData* partner = shown ? model().getFollowerData(ids[std::size_t(i)]) : nullptr;
            if (!partner) continue;
            // The mark stays on for heroes the player does not own, which the model keeps with a
            // grade of 0.
            setVisible(mark, partner->getGrade() <= 0);
            fillCombinationHero(*this, icon, ids[std::size_t(i)]);
        }
    }
    finishLayout(page->scroll, *pane, y, toTop);
}

ON_CLICK(UIMemberLogic, UIMemberSkillScrollViewUpBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The hero comes from the button's tag and the skill from the page's selection, so
    // selectSkillItem must have run before.
    const int heroId = button->tag();
    FollowerData* hero = model().getFollowerData(heroId);
    if (!hero) return;
    const auto& skills = hero->getSkills();
    // The hero's skills may have changed since the selection was made, so the index is checked
    // again before use.
    if (skills_.selected < 0 || skills_.selected >= int(skills.size())) return;
    // Nothing is changed locally. The new level appears once a SkillDataChanged event leads to
    // refreshSkillData.
    sendSkillUpgrade(heroId, skills[std::size_t(skills_.selected)]->getId());
}

void UIMemberLogic::onClickButtonCallBack_UIMemberSkillButton(engine::Object*, engine::ControlEvent) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberSkillButton");
}

void UIMemberLogic::onClickButtonCallBack_UIMemberSkillUpgradeButton(engine::Object*, engine::ControlEvent) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberSkillUpgradeButton");
}

void UIMemberLogic::onClickButtonCallBack_UIMemberSkillBarButton(engine::Object*, engine::ControlEvent) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberSkillBarButton");
}

void UIMemberLogic::onClickButtonCallBack_UIMemberSkillUpBtn(engine::Object* sender, engine::ControlEvent event) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberSkillUpBtn");
    // Both upgrade buttons share one handler, which expects the sender's tag to be a hero id.
    onClickButtonCallBack_UIMemberSkillScrollViewUpBtn(sender, event);
}

void UIMemberLogic::sendSkillUpgrade(int heroId, int skillId) {
    Packets::CGSkillUpgrade request;
    request.followerId = heroId;
    request.skillId = skillId;
    Packets::send(request);
}

void UIMemberLogic::sendSkillList(int heroId, bool own) {
    Packets::CGSkillList request;
    // Kind 1 asks for a list of one's own and 0 for another's. The wait for the answer is
    // registered before the request goes out.
    request.kind = own ? 1 : 0;
    request.id = heroId;
    awaitAnswer(Packets::ID_GC_SKILL_LIST);
    Packets::send(request);
}

// ---- the skill popup

void UIMemberLogic::showUISkillInfo(int skillId, int level, int) {
    // Taken before openScreen, so the pane gets its logic on the first opening and later calls
    // just refill the popup. The last parameter is not used.
    const bool made = !skills_.info;
    UISkillInfo* popup = openScreen(skills_.info);
    if (!popup) return;
    if (made)
        if (UISkillInfoScroll* pane = popup->pane()) pane->setUILogic(this);
    // Kept so that joinFrom can tell which combination to repaint after a hero joins.
    skills_.shownSkill = skillId;
    refreshUISkillInfo(skillId, level, 0);
}

void UIMemberLogic::refreshUISkillInfo(int skillId, int level, int) {
    UISkillInfo* popup = skills_.info;
    if (!popup) return;
    const T_SKILL* skill = DBManager::getInstance()->querySkill(skillId);
    if (popup->icon) {
        popup->icon->initViewToSkill(skillId, 0, nullptr, {}, nullptr);
        popup->icon->setAvailable(level >= 1);
    }
    // A skill without a row clears the name and description, so no text of an earlier skill
    // remains there.
    setText(popup->name, skill ? skill->name : std::string{});
    setText(popup->levelNum, fmt::format("{}", level));
    setText(popup->desc, skill ? skill->desc : std::string{});
    refreshComSkillInfo(skillId, level, true);
}

void UIMemberLogic::callBackUIKillInfo1(engine::Object* object) {
    // The object must be the skill itself; anything else is ignored.
    if (auto* skill = dynamic_cast<SkillData*>(object)) showUISkillInfo(skill->getId(), skill->getLevel(), currentHeroId_);
}

void UIMemberLogic::hideUISkillInfo() {
    // Cleared first, even when the popup is not open, so that a later join does not repaint a
    // skill no longer on show.
    skills_.shownSkill = 0;
    if (!skills_.info) return;
    closeScreen(skills_.info);
    // Joins made from the popup change the line-up locally, and closing is the moment to send them
    // together.
    if (formation_.changed) sendRankLined();
}

ON_CLICK(UIMemberLogic, UISkillInfoCloseBtn) {
    CustomAudio::getInstance()->playMusicEffect(kCloseSound);
    hideUISkillInfo();
}

void UIMemberLogic::refreshComSkillInfo(int skillId, int level, bool toTop) {
    // The popup and the combination list use the same kind of pane, so whichever is open gets the
    // skill, or both do.
    if (UISkillInfo* popup = skills_.info) refreshComSkillInfo(skillId, level, popup->pane(), toTop);
    if (UICombineSkillList* list = skills_.combineList) refreshComSkillInfo(skillId, level, list->pane(), toTop);
}

void UIMemberLogic::refreshComSkillInfo(int skillId, int level, UISkillInfoScroll* pane, bool toTop) {
    if (!pane) return;
    pane->setUILogic(this);
    DBManager* database = DBManager::getInstance();
    const T_SKILL* skill = database->querySkill(skillId);
    if (!skill) return;
    // The pane may be used by either screen, so its scroll view is found by climbing from it
    // rather than passed in.
    CustomScrollView* scroll = scrollOf(pane);
    int y = 0;
    fillHead(*pane, *skill, y);
    const T_SKILL_UPGRADE* row = database->querySkillUpgrade(skillId, level > 0 ? level : 1);
    if (!row) {
        finishLayout(scroll, *pane, y, toTop);
        return;
    }
    if (row->costMode == 1) {
        setText(pane->mpCost, Language::GetText(kCostAmountText, "%d", row->costValue));
    } else {
        setText(pane->mpCost, Language::GetText(kCostShareText, "%d", row->costValue / 100));
    }
    const bool combination = skill->combine == 1;
    setVisible(pane->combineNode, combination);
    placeY(pane->combineNode, float(y));
    if (combination) {
        RankData* rank = model().getRankData(joinTarget(formation_));
        // Without line-up data the member count is 0, and without player data the limit is 0. In
        // the latter case the tip shows and no hero can join.
        const int members = rank ? int(rank->Followers.size()) : 0;
        const int limit = player() ? player()->OpenLatticeNum : 0;
        setVisible(pane->teamFullTip, members >= limit);
        const std::vector<int> ids = database->querySkillCombineForFollower(skillId);
        const int n = int(ids.size());
        const float h = heightOf(pane->combineNode);
        // The block is drawn for its full number of heroes, so fewer heroes lower the cursor by
        // less. From 500 with h at 300, 8 heroes lead to 200, 5 heroes to 500 - 200 - 20 = 280,
        // and 2 heroes to 500 - 100 - 35 = 365.
        if (n >= 7) {
            y = int(float(y) - h);
        } else if (n >= 4) {
            y = int(float(y) - 2 * h / 3) - 20;
        } else {
            y = int(float(y) - h / 3) - 35;
        }
        for (int i = 0; i < SkillPane::kPaneHeroes; ++i) {
            const auto slot = std::size_t(i);
            UICharacterClickSlider* icon = pane->heroIcon(i);
            engine::Label* mark = pane->heroMark(i);
            if (!icon || !mark) continue;
            const bool shown = i < n;
            // The four parts of a slot are shown or hidden together, so a shorter combination
            // leaves nothing behind from a longer one.
            for (engine::Node* node : {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(mark),
                                       static_cast<engine::Node*>(pane->heroIn[slot].get()),
                                       static_cast<engine::Node*>(pane->joinBtns[slot].get())})
                setVisible(node, shown);
            if (!shown) continue;
            const int heroId = ids[slot];
            FollowerData* hero = model().getFollowerData(heroId);
            if (!hero) continue;
            const bool owned = hero->getGrade() >= 1;
            const bool member = rank && rank->isRankFollower(heroId);
            // The mark and the line-up caption replace each other: a hero not owned gets the mark,
            // an owned one the text that says whether it is in the line-up.
            setVisible(mark, !owned);
            setVisible(pane->heroIn[slot], owned);
            if (owned) caption(pane->heroIn[slot], member ? kInLineUpText : kNotInLineUpText);
            if (CustomControlButton* join = pane->joinBtns[slot]) {
                // The tag tells joinFrom which hero the button stands for.
                join->setTag(heroId);
                // A hero can join when it is owned, is not in the line-up yet and there is still
                // room.
                join->setEnabled(owned && !member && members < limit);
            }
            fillCombinationHero(*this, icon, heroId);
        }
    }
    fillEffects(*pane, 0, row->statusEffects, y);
    fillNextLevel(*pane, *skill, *row, level, currentHeroId_, y);
    finishLayout(scroll, *pane, y, toTop);
}

namespace {

// A join button of either popup: the hero goes into the line-up, and a combination on show repaints its rows.
void joinFrom(UIMemberLogic& logic, engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int heroId = button->tag();
    RankData* rank = model().getRankData(joinTarget(logic.formation()));
    // Noted before the attempt: setGroupFolloerUp's result is read from the line-up, and only a
    // hero that was absent before and is present after has really joined.
    const bool wasMember = rank && rank->isRankFollower(heroId);
    logic.setGroupFolloerUp(heroId);
    if (wasMember || !rank || !rank->isRankFollower(heroId)) return;
    const int shown = logic.skillState().shownSkill;
    const T_SKILL* skill = shown > 0 ? DBManager::getInstance()->querySkill(shown) : nullptr;
    // The repaint updates captions, buttons and the tip for a full line-up. It passes false, so
    // the pane keeps its scroll position.
    if (skill && skill->combine == 1) logic.refreshComSkillInfo(shown, 1, false);
}

}  // namespace

// The nine buttons need no number of their own, as refreshComSkillInfo has put the hero's id into
// the tag.
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn1) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn2) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn3) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn4) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn5) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn6) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn7) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn8) { joinFrom(*this, sender); }
ON_CLICK(UIMemberLogic, UISkillInfoJoinTeamBtn9) { joinFrom(*this, sender); }

// No layout has a tenth join button.
void UIMemberLogic::onClickButtonCallBack_UISkillInfoJoinTeamBtn10(engine::Object* sender, engine::ControlEvent) {
    joinFrom(*this, sender);
}

// ---- the combination list

void UIMemberLogic::showUICombineSkillList() {
    const bool made = !skills_.combineList;
    UICombineSkillList* list = openScreen(skills_.combineList);
    if (!list) return;
    if (made) {
        if (UISkillInfoScroll* pane = list->pane()) pane->setUILogic(this);
        bindList<UICombineSkillListScroll>(
            list->table, this,
            {.count = [] { return unsigned(model().combinationReady.size() + model().combinationNotReady.size()); },
             .fill = [this](UICombineSkillListScroll& row,
                            unsigned index) { setUICombineSkillListScrollCellInfo(row, index); },
             .perView = UICombineSkillList::kRowsInView});
    }
    createAndInitScrollBarWithUICombineSkillList();
    // Must precede the table update: row 0 selects itself while it is filled, which also fills the
    // pane below.
    skills_.combineRow = 0;
    skills_.combineSelected = nullptr;
    if (list->table) list->table->updateViewContent(true);
}

void UIMemberLogic::createAndInitScrollBarWithUICombineSkillList() {
    UICombineSkillList* list = skills_.combineList;
    // A bar that exists is kept. Closing the list clears combineBar, so the next opening can build
    // one again.
    if (!list || skills_.combineBar || !list->scroll || !list->barBack || !list->bar) return;
    skills_.combineBar = barInPlaceOf(list->barBack, list->bar, list->scroll);
}

void UIMemberLogic::setUICombineSkillListScrollCellInfo(UICombineSkillListScroll& row, unsigned index) {
    const auto& ready = model().combinationReady;
    const auto& notReady = model().combinationNotReady;
    if (index >= ready.size() + notReady.size()) return;
    if (&row == skills_.combineSelected) skills_.combineSelected = nullptr;  // the row now shows another skill
    const bool activated = index < ready.size();
    // With 3 ready and 2 other skills, index 1 is ready[1] and index 4 is notReady[1].
    const int skillId = activated ? ready[index] : notReady[index - ready.size()];
    if (row.button) {
        row.button->setTag(int(index));
        if (skills_.combineList && skills_.combineList->closeBtn)
            row.button->setTouchPriority(skills_.combineList->closeBtn->touchPriority());
    }
    if (row.icon) {
        row.icon->initViewToSkill(skillId, 0, nullptr, {}, nullptr);
        row.icon->setNotActivity(!activated);
    }
    const T_SKILL* skill = DBManager::getInstance()->querySkill(skillId);
    setText(row.name, skill ? skill->name : std::string{});
    setVisible(row.selected, false);
    // Comes after the highlight was switched off above, otherwise the chosen row would lose it
    // again.
    if (int(index) == skills_.combineRow) selectCombineSkillItem(&row);
}

void UIMemberLogic::selectCombineSkillItem(UICombineSkillListScroll* row) {
    if (!row) return;
    // The previous row loses its highlight first, unless it is the same row.
    if (skills_.combineSelected && skills_.combineSelected != row) setVisible(skills_.combineSelected->selected, false);
    skills_.combineSelected = row;
    setVisible(row->selected, true);
    const auto& ready = model().combinationReady;
    const auto& notReady = model().combinationNotReady;
    // The skill is taken from combineRow, not from the row passed in, so the caller has to set
    // combineRow beforehand. A negative value counts as 0.
    const auto index = std::size_t(std::max(skills_.combineRow, 0));
    if (index >= ready.size() + notReady.size()) return;
    const int skillId = index < ready.size() ? ready[index] : notReady[index - ready.size()];
    skills_.shownSkill = skillId;
    // Combination skills are shown at level 1 here, whether they are ready or not.
    refreshComSkillInfo(skillId, 1, true);
}

ON_CLICK(UIMemberLogic, UICombineSkillListScrollBtn) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Set before the selection, which reads it. The row to highlight is the button's parent.
    skills_.combineRow = button->tag();
    selectCombineSkillItem(dynamic_cast<UICombineSkillListScroll*>(button->parent()));
}

// Closing the list saves a line-up that its joins changed, as closing the skill popup does: the server checks the
// next battle against the line-up it keeps.
void UIMemberLogic::hideUICombineSkillList() {
    skills_.shownSkill = 0;
    skills_.combineRow = 0;
    skills_.combineSelected = nullptr;
    skills_.combineBar = nullptr;
    if (!skills_.combineList) return;
    closeScreen(skills_.combineList);
    if (formation_.changed) sendRankLined();
}

ON_CLICK(UIMemberLogic, UICombineSkillListCloseBtn) {
    hideUICombineSkillList();
}

// Opens the popup of one status effect, or refills the open one. An id without a row changes nothing in it.
void UIMemberLogic::showUIBuffInfo(int effectId) {
    UIBuffInfo* popup = openScreen(buffInfo_);
    if (!popup) return;
    const T_SKILL_EFFECT* effect = DBManager::getInstance()->querySkillEffect(effectId);
    if (!effect) return;
    if (popup->icon) Utils::setTexture2DByIconID(popup->icon.get(), effect->iconId);
    setText(popup->name, effect->name);
    setText(popup->nowDesc, effect->desc);
}

void UIMemberLogic::hideUIBuffInfo() {
    closeScreen(buffInfo_);
}

ON_CLICK(UIMemberLogic, UIBuffInfoCloseBtn) {
    hideUIBuffInfo();
}

namespace {

// Handlers receive a plain Object, so the tag needs a cast; a sender that is no node gives 0.
int tagOf(engine::Object* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->tag() : 0;
}

}  // namespace

// The effect icons of the skill page and of the skill popup, each tagged with its row's effect id.
#define BUFF_ICON_OPENER(N) \
    ON_CLICK(UIMemberLogic, UIMemberSkillScrollViewBuffIcon##N##Btn) { showUIBuffInfo(tagOf(sender)); }
// The digits are pasted into the handler names as they are written, so the leading zero is part of
// the name and 1 would not do for 01.
BUFF_ICON_OPENER(01)
BUFF_ICON_OPENER(02)
BUFF_ICON_OPENER(03)
BUFF_ICON_OPENER(04)
BUFF_ICON_OPENER(05)
BUFF_ICON_OPENER(06)
BUFF_ICON_OPENER(07)
BUFF_ICON_OPENER(08)
BUFF_ICON_OPENER(09)
BUFF_ICON_OPENER(10)
#undef BUFF_ICON_OPENER

// ---- events

Events::EVENT_EXE UIMemberLogic::onSkillInfoShow(Events::EventInfo& info) {
    // The payload carries a level but no hero, so the level also fills the last argument, which
    // showUISkillInfo ignores.
    if (const auto shown = Events::payloadOf<Events::SkillInfoShow>(info))
        showUISkillInfo(shown->skillId, shown->level, shown->level);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onSkillDataChanged(Events::EventInfo& info) {
    if (const auto changed = Events::payloadOf<Events::SkillDataChanged>(info)) refreshSkillData(changed->followerId);
    return Events::EVENT_EXE_DONE;
}

// Presses the detail screen's skill tab for the tutorial.
Events::EVENT_EXE UIMemberLogic::onMainSkillClick(Events::EventInfo&) {
    if (detail_.screen) onClickButtonCallBack_UIMemberMainSkillBtn(nullptr, engine::ControlEvent{});
    return Events::EVENT_EXE_DONE;
}

// Presses the skill page's upgrade button for the tutorial.
Events::EVENT_EXE UIMemberLogic::onSkillScrollUp(Events::EventInfo&) {
    UIMemberSkillScrollView* pane = skills_.page ? skills_.page->pane() : nullptr;
    // A direct call bypasses the button's own enabled state, so it is checked here; otherwise a
    // request could go out that the button would refuse. The button is passed as sender because
    // the handler reads the hero from its tag.
    if (detail_.screen && pane && pane->upBtn && pane->upBtn->isEnabled())
        onClickButtonCallBack_UIMemberSkillScrollViewUpBtn(pane->upBtn.get(), engine::ControlEvent{});
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onMonsterInfoShow(Events::EventInfo& info) {
    if (const auto shown = Events::payloadOf<Events::MonsterInfoShow>(info)) showUIMonsterInfo(shown->monsterTeam);
    return Events::EVENT_EXE_DONE;
}
