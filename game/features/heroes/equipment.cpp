// The equipment of a hero: the detail screen's equipment icon, the equipment page with its bonus bars, add buttons
// and upgrade, the page's goods list, and the equipment requests.
#include "game/protocol/equipment.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/core/text/names.h"
#include "game/data/model/goods_records.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/bag.h"
#include "game/protocol/hero.h"
#include "game/protocol/packet.h"
#include "game/ui/widgets/list_binding.h"

using namespace Heroes;

namespace {

// Shows a hero's equipment on the detail screen and on the equipment page, and sends the requests
// that inquire about, list, take off and upgrade it. Painting starts from currentHeroId_: the hero
// gives the equipment id and, if present, the equipment data, while the database adds names, icons
// and grade requirements. The goods list is bound once and reads currentHeroId_ and
// equipment_.goodsKind whenever it is loaded, so both must be set before a reload. Painting also
// stores each attribute kind as the tag of its add button, and a later press sends that tag to the
// bag.
constexpr engine::Color kRequirementUnmet(255, 61, 45);
// Also the colour for a requirement of 0, which requireLevelColour treats as nothing left to meet.
constexpr engine::Color kRequirementMet(102, 59, 0);
constexpr int kListTab = 3;  // the bag's page of goods a hero can use
constexpr int kListPerView = 8;

// The goods model of an equipment row, null without one.
const T_GOODMODEL* goodsOf(const T_EQUIPMENT* row) {
    return row ? DBManager::getInstance()->queryGoodModel(row->goodsId) : nullptr;
}

}  // namespace

// Kinds without a case of their own share the result 63. For example, 4 gives 66 and 19 gives 69,
// but 5 gives 63, so a caller cannot tell an unlisted kind from one that is meant to be 63.
int UIMemberLogic::getEquipmentType(int kind) {
    switch (kind) {
        case 2: return 64;
        case 3: return 65;
        case 4: return 66;
        case 19: return 69;
        case 20: return 70;
        default: return 63;
    }
}

// Reaching the requirement exactly counts as met: required 30 gives the unmet colour at grade 29
// and the met colour at grade 30.
engine::Color UIMemberLogic::requireLevelColour(int required, int heroGrade) {
    return required != 0 && required > heroGrade ? kRequirementUnmet : kRequirementMet;
}

// A requirement of 0 refuses the upgrade, although requireLevelColour paints it as met, because 0
// is also what the page passes when the equipment row is missing. The piece must stay strictly
// below the hero's grade, while the other limits may be reached exactly. With required 20, hero
// grade 25, full bonuses and 3 of 3 goods, a piece of grade 24 can be upgraded and one of grade 25
// cannot.
bool UIMemberLogic::canUpgrade(int required, int heroGrade, bool bonusesFull, int owned, int need, int equipmentGrade) {
    return required != 0 && required <= heroGrade && bonusesFull && owned >= need && equipmentGrade < heroGrade;
}

void UIMemberLogic::showUIEquipmentItem(int equipmentId, int quality) {
    UIMemberMain* screen = detail_.screen;
    if (!screen || !screen->equipment) return;
    // Ids below 1 mean no piece and skip the query. An id without a goods record ends up in the
    // same empty slot.
    const T_GOODMODEL* goods = equipmentId >= 1 ? DBManager::getInstance()->queryGoodModel(equipmentId) : nullptr;
    // Without a piece the slot stays empty, but still answers its tap.
    if (!goods) {
        screen->equipment->initView(0, 0, 0, this, &UIMemberLogic::onClickEquipmentItem, nullptr);
        return;
    }
    screen->equipment->initView(goods->iconId, quality, 0, this, &UIMemberLogic::onClickEquipmentItem, nullptr);
}

// The equipment icon makes the equipment tab's decision.
void UIMemberLogic::onClickEquipmentItem(engine::Object*) {
    // There is no tab button to pass on here, so the tab's handler receives a null sender and a
    // default event.
    onClickButtonCallBack_UIMemberMainEquipmentBtn(nullptr, engine::ControlEvent{});
}

void UIMemberLogic::refreshUIMainForEquipment() {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    const EquipmentItemData* equipment = hero->getEquipmentData();
    // Quality falls back to 1 while the hero has no equipment data, since the icon can be drawn
    // from the id alone.
    showUIEquipmentItem(hero->getEquipmentId(), equipment ? equipment->getQuality() : 1);
}

void UIMemberLogic::sendFollowerEquipment() {
    awaitAnswer(Packets::ID_GC_EQUIPMENT_INQUIRY);
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    Packets::CGEquipmentInquiry request;
    request.followerId = currentHeroId_;
    request.equipmentId = hero->getEquipmentId();
    Packets::send(request);
}

void UIMemberLogic::sendEquipmentList(int kind, int id) {
    Packets::CGEquipmentList request;
    // The packet carries the kind in one byte, so callers must keep it within 0 to 255; 256 would
    // be sent as 0.
    request.kind = static_cast<std::uint8_t>(kind);
    request.id = id;
    awaitAnswer(Packets::ID_GC_EQUIPMENT_LIST);
    Packets::send(request);
}

// Unlike the inquiry and the list request, this one registers no awaited answer, and it changes
// nothing in the hero's data itself. The display changes when refreshEquipment runs.
void UIMemberLogic::sendEquipmentDown(int itemId) {
    Packets::CGEquipmentDown request;
    request.itemId = itemId;
    Packets::send(request);
}

// The page is opened only from a visible detail screen, and a failed opening ends the call before
// anything is painted. In other cases the repaint still runs, and refreshUIEquipmentData returns
// by itself if the page is absent or hidden. The goods list starts hidden and appears through
// showEquipmentLeft.
void UIMemberLogic::showEquipment(int) {
    UIMemberMain* screen = detail_.screen;
    if (screen && screen->isVisible()) {
        if (!openScreen(equipment_.page, screen)) return;
        // Has to follow openScreen, because binding the list needs the page's table, track and
        // thumb.
        createAndInitScrollBarWithUIMemberEquipment();
    }
    hideEquipmentLeft();
    refreshUIEquipmentData();
    selectEquipmentItem();
}

void UIMemberLogic::createAndInitScrollBarWithUIMemberEquipment() {
    UIMemberEquipment* page = equipment_.page;
    // showEquipment comes through here each time it opens the page, so the flag keeps the table
    // from being bound again.
    if (!page || equipment_.barMade) return;
    equipment_.barMade = true;
    // The callbacks capture only this and look up the hero and goods kind when they run. Changing
    // those fields and reloading the table is therefore enough to show another list, without a new
    // binding.
    bindList<UIMemberEquiptmentTableView>(
        page->table, this,
        {.count =
             [this] {
                 FollowerData* hero = model().getFollowerData(currentHeroId_);
                 // The literal is unsigned because both returns of the lambda must have the same
                 // type for it to be deduced.
                 if (!hero) return 0u;
                 // The table counts rows, not goods. At two goods per row, five goods take three
                 // rows, the last one half empty.
                 return rowsFor(
                     unsigned(model().getPackageDataIds(kListTab, currentHeroId_, equipment_.goodsKind).size()), 2);
             },
         .fill = [this](UIMemberEquiptmentTableView& row,
                        unsigned i) { setUIMemberEquiptmentTableViewCellInfo(row, i); },
         .perView = kListPerView,
         .bar = {page->track, page->thumb}});
}

void UIMemberLogic::setUIMemberEquiptmentTableViewCellInfo(UIMemberEquiptmentTableView& row, unsigned index) {
    // These arguments must match those of the count callback, or the row numbers would refer to a
    // different list.
    const auto& ids = model().getPackageDataIds(kListTab, currentHeroId_, equipment_.goodsKind);
    DBManager* database = DBManager::getInstance();
    for (std::size_t side = 0; side < 2; ++side) {
        // Row n shows goods 2n and 2n + 1. With five ids, row 2 shows the id at position 4 and
        // hides its right half, since position 5 is past the end.
        const std::size_t at = std::size_t(index) * 2 + side;
        const bool present = at < ids.size();
        // Set for both outcomes, so a half that was hidden by an earlier fill appears again when
        // it has goods to show.
        setVisible(row.nodes[side], present);
        if (!present) continue;
        const int goodsId = ids[at];
        if (row.icons[side])
            row.icons[side]->initView(goodsId, held(goodsId), this, &UIMemberLogic::callBackGoodItem_,
                                      engine::box(goodsId));
        const T_GOODMODEL* goods = database->queryGoodModel(goodsId);
        setText(row.names[side], goods ? goods->name : std::string());
        // Both start at 0, so they hold defined values even if the query finds no effect to write.
        int kind = 0, amount = 0;
        database->queyrGoodsEffect(goodsId, kind, amount);
        setText(row.labels[side], Utils::getPropertyName(kind));
        setText(row.values[side], fmt::format("{}", amount));
    }
}

void UIMemberLogic::hideEquipmentLeft() {
    if (UIMemberEquipment* page = equipment_.page) setVisible(page->listNode, false);
}

void UIMemberLogic::showEquipmentLeft(int goodsKind) {
    // Stored before the reload, because the count and fill callbacks read it while the table
    // rebuilds its rows.
    equipment_.goodsKind = goodsKind;
    UIMemberEquipment* page = equipment_.page;
    if (!page) return;
    setVisible(page->listNode, true);
    if (page->table) page->table->reloadData();
}

// Repaints the power and the equipment icon after an item was taken from a hero, then the page.
void UIMemberLogic::refreshEquipment() {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    if (UIMemberList* roster = roster_.screen) setText(roster->force, fmt::format("{}", hero->getZhanDouLi()));
    if (UIMemberMain* screen = detail_.screen) {
        setText(screen->forceNum, fmt::format("{}", hero->getZhanDouLi()));
        refreshUIMainForEquipment();
    }
    // Stands outside the detail screen's check because it tests the equipment page for itself.
    refreshUIEquipmentData();
}

// Paints in two stages. The database row supplies name, description and icon, and can be shown
// before the piece is active. The hero's equipment data supplies bonuses, costs and odds, and
// without it the page stops at the inactive tip. Calling this on a hidden page or without a hero
// changes nothing.
void UIMemberLogic::refreshUIEquipmentData() {
    UIMemberEquipment* page = equipment_.page;
    if (!page || !page->isVisible()) return;
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    const EquipmentItemData* equipment = hero->getEquipmentData();
    const int quality = equipment ? equipment->getQuality() : 1;
    const int grade = equipment ? equipment->getGrade() : 0;

    DBManager* database = DBManager::getInstance();
    const T_EQUIPMENT* row = database->queryEquipment(hero->getEquipmentId());
    if (row) {
        const T_GOODMODEL* goods = goodsOf(row);
        // No target or selector is given, so this larger view of the piece has no tap action,
        // unlike the icon on the detail screen.
        if (page->icon) page->icon->initView(goods ? goods->iconId : 0, quality, 0, nullptr, Selector{}, nullptr);
        setText(page->name, row->name);
        // Integer division puts two qualities on each colour step: 1 and 2 give 1, 3 and 4 give 2,
        // and 5 gives 3.
        Utils::setTTFQualityColour(page->name, (quality - 1) / 2 + 1);
        setText(page->levelNum, fmt::format("{}", quality));
        setText(page->desc, row->desc);
    }
    setVisible(page->node, equipment != nullptr);
    setVisible(page->notActivityTip, equipment == nullptr);
    // Everything below reads through equipment, so the inactive case has to leave here, after the
    // tip has been switched on.
    if (!equipment) return;

    // Gathers the numbers and widgets of one bonus so that both go through the same loop. The
    // entries below are filled by position, and the first four fields are all int, so a swapped
    // pair would compile and show wrong figures.
    struct Bonus {
        int kind, value, cap, nextCap;
        engine::Label *name, *num, *upName, *upNum;
        engine::Sprite* bar;
        engine::ControlButton* add;
    };
    const Bonus bonuses[] = {
        {equipment->getBaseType1(), equipment->getBaseType1Value(), equipment->getBaseType1MaxValue(),
         equipment->getBaseType1NextMaxValue(), page->base1, page->base1Num, page->upGrade1, page->upGrade1Num,
         page->bar1, page->addBtn1},
        {equipment->getBaseType2(), equipment->getBaseType2Value(), equipment->getBaseType2MaxValue(),
         equipment->getBaseType2NextMaxValue(), page->base2, page->base2Num, page->upGrade2, page->upGrade2Num,
         page->bar2, page->addBtn2},
    };
    bool bonusesFull = true;
    for (const Bonus& b : bonuses) {
        const std::string name = Utils::getPropertyName(b.kind);
        setText(b.name, name);
        if (b.bar) b.bar->setScaleX(barScale(b.value, b.cap, UIMemberEquipment::kFullBar, false));
        setText(b.num, fmt::format("{}/{}", b.value, b.cap));
        // The tag is how the pressed button tells askBagFor which attribute to raise. It has to be
        // set again on each paint, since another piece may have other kinds.
        if (b.add) b.add->setTag(b.kind);
        setEnabled(b.add, b.value < b.cap);
        // Stays true only if no bonus is below its cap. With 50/50 and 40/50 it ends false, which
        // keeps the upgrade shut and leaves only the second add button enabled.
        bonusesFull = bonusesFull && !(b.value < b.cap);
        setText(b.upName, name);
        setText(b.upNum, fmt::format("{}", b.nextCap));
    }

    const int goodsId = equipment->getUpgradeGoodsId();
    const int need = equipment->getUpgradeGoodsAmount();
    // Used both for the cost icon and for canUpgrade, so the amount shown and the decision rest on
    // the same count.
    const int owned = held(goodsId);
    if (page->costIcon)
        page->costIcon->initView(goodsId, owned, this, &UIMemberLogic::callBackGoodItem_, engine::box(goodsId));
    setText(page->costNum, fmt::format("{}", need));
    // The stored probability counts hundredths of a percent, and the cast drops the fraction: 2550
    // is shown as 25%.
    setText(page->odds, fmt::format("{}%", int(equipment->getUpgradeProbability() / 100.0)));

    // A piece whose row is missing has no occupation to look the requirement up by: it shows none and stays shut.
    const int required = row ? database->queryEquipmentUpGrade(row->occupation, grade) : 0;
    setText(page->requireLevel, fmt::format("{}", required));
    if (page->requireLevel) page->requireLevel->setColor(requireLevelColour(required, hero->getGrade()));
    setEnabled(page->upGradeBtn, canUpgrade(required, hero->getGrade(), bonusesFull, owned, need, grade));
}

Events::EVENT_EXE UIMemberLogic::onEquipmentInquiryReceived(Events::EventInfo&) {
    refreshUIMainForEquipment();
    refreshUIEquipmentData();
    return Events::EVENT_EXE_DONE;
}

// Presses the equipment page's first add button.
Events::EVENT_EXE UIMemberLogic::onEquipmentAdd(Events::EventInfo&) {
    UIMemberEquipment* page = equipment_.page;
    // Passes the real button, not null as the tab handlers do, because askBagFor takes the
    // attribute kind from the sender's tag.
    if (page && page->isVisible() && page->addBtn1)
        onClickButtonCallBack_UIMemberEquipmentAddBtn1(page->addBtn1, engine::ControlEvent{});
    return Events::EVENT_EXE_DONE;
}

// Presses the detail screen's equipment tab.
Events::EVENT_EXE UIMemberLogic::onMainEquipmentClick(Events::EventInfo&) {
    if (detail_.screen && detail_.screen->isVisible()) {
        onClickButtonCallBack_UIMemberMainEquipmentBtn(nullptr, engine::ControlEvent{});
        updateGuide(0);
    }
    return Events::EVENT_EXE_DONE;
}

namespace {

// Asks the bag for the goods that raise the pressed button's attribute.
void askBagFor(engine::Object* sender, int heroId) {
    // A null sender, or one that is not a node, makes the cast yield null, and no event is raised.
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The tag holds the kind written by the last refreshUIEquipmentData, so the page must have
    // been painted with equipment data before a press means anything.
    Events::raise(Events::PackageShowForEquipment{.slotKind = button->tag(), .heroId = heroId});
}

}  // namespace

ON_CLICK(UIMemberLogic, UIMemberEquipmentAddBtn1) {
    askBagFor(sender, currentHeroId_);
}

ON_CLICK(UIMemberLogic, UIMemberEquipmentAddBtn2) {
    askBagFor(sender, currentHeroId_);
}

// Sends only the hero and equipment ids. The grade, bonus and cost conditions are expressed
// through the button's enabled state, set by refreshUIEquipmentData, and nothing is deducted or
// repainted here.
ON_CLICK(UIMemberLogic, UIMemberEquipmentUpGradeBtn) {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero || !hero->getEquipmentData()) return;
    Packets::CGEquipmentUpgrade request;
    request.followerId = currentHeroId_;
    request.equipmentId = hero->getEquipmentId();
    Packets::send(request);
}

// Only hides the list: the page stays open, and the chosen goods kind is kept until
// showEquipmentLeft sets another.
ON_CLICK(UIMemberLogic, UIMemberEquipmentTableViewCloseBtn) {
    hideEquipmentLeft();
}

void UIMemberLogic::onClickButtonCallBack_UIMemberEquipButton(engine::Object*, engine::ControlEvent) {
    engine::Log::debug("onClickButtonCallBack_onClickButtonCallBack_UIMemberEquipButton");
}
