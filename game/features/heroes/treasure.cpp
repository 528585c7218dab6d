// The treasure page of the detail screen: the six treasures the shown hero wears, the selected one's details, the
// bonuses they add, the list of unworn treasures, and the messages that put treasures on, take them off and sell
// them.
#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/icons.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/ornament_data.h"
#include "game/features/heroes/hero_helpers.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/packet.h"
#include "game/protocol/treasure.h"
#include "game/ui/screen/named_buttons.h"
#include "game/ui/widgets/list_binding.h"

using namespace Heroes;

namespace {

constexpr int kLockedText = 900530;  // treasures open at a higher player level
constexpr int kRowsPerView = 5;

// May give null, so the callers in this file test the result before they read the list.
OrnamentData* store() {
    return model().getOrnamentData();
}

// The exclusive hero of a treasure kind, 0 for none and for a kind without a row.
int exclusiveOf(int kind) {
    // The table is looked up by kind, not by the id of a single treasure. A missing row ends as 0,
    // the same as a treasure open to all heroes, so callers need no separate case.
    const T_ORNAMENT* row = DBManager::getInstance()->queryOrnament(kind);
    return row ? row->exclusiveHero : 0;
}

}  // namespace

namespace Heroes {

// Percentages are stored in hundredths of a percent: 1250 becomes 12.50%, and 5 becomes 0.05%.
// Dividing by a float keeps the two decimals that an integer division would drop. Other kinds are
// printed as they are. The treasure page and the popup both format through here, so a bonus reads
// the same in both.
std::string treasureValue(int kind, int value) {
    if (kind == OrnamentItemData::kPercentage) return fmt::format("{:.2f}%", value / 100.0f);
    return fmt::format("{}", value);
}

}  // namespace Heroes

void UIMemberTreasure::bind(Binder& layout) {
    // The selector is matched as text, including the space after onClick and the closing colon, so
    // it must stay as the layout spells it.
    layout.button("onClick UIMemberTreasureFilterBtn:",
                  &UIMemberLogic::onClickButtonCallBack_UIMemberTreasureFilterBtn);
}

// ---- the detail screen's six icons

// The six treasures the shown hero wears, on the detail screen.
void UIMemberLogic::setMainTreasure() {
    UIMemberMain* screen = detail_.screen;
    // Without an open detail screen the hero stays null, so the one test below covers both a
    // closed screen and a hero the model does not know.
    FollowerData* hero = screen ? model().getFollowerData(currentHeroId_) : nullptr;
    if (!hero) return;
    const auto& worn = hero->ornaments();
    for (std::size_t i = 0; i < screen->treasures.size(); ++i) {
        UIItemClick* icon = screen->treasures[i];
        if (!icon) continue;
        // The worn list may be shorter than the row of icons or hold empty entries. Both cases
        // fall through to the empty icon.
        if (i < worn.size() && worn[i]) {
            const OrnamentItemData& treasure = *worn[i];
            icon->initViewOrnament(treasure.getOrnamentRealId(), 0, treasure.getQuality(), this,
                                   &UIMemberLogic::callBackMainOrnamentItem, nullptr);
            // The mark is for treasures exclusive to the shown hero. One that belongs to another
            // hero stays unmarked, and so does one without an owner, whose 0 does not match a real
            // hero id.
            icon->setExclusive(exclusiveOf(treasure.getOrnamentRealId()) == currentHeroId_);
        } else {
            // An empty slot keeps the same callback, so a press on it opens the treasure page too.
            icon->initView(this, &UIMemberLogic::callBackMainOrnamentItem, nullptr);
        }
    }
}

// Opens the treasure page, once the player's level has reached the treasures' own.
void UIMemberLogic::callBackMainOrnamentItem(engine::Object*) {
    PlayerData* me = player();
    // A player exactly at the required level passes. Below it, the message is shown and the page
    // stays closed.
    if (me && me->getGrade() < me->getOrnamentGrade()) {
        UIShowMsg message;
        message.type = 5;
        message << text(kLockedText) << UIShowMsg::UISHOWMSG_SHOW;
        return;
    }
    showUIMemberMainRight(kPageTreasure, 1);
}

// ---- the page

void UIMemberLogic::showTreasure(int) {
    UIMemberMain* screen = detail_.screen;
    if (!screen || !screen->isVisible()) return;
    // Must be read before openScreen fills treasures_.page. It limits the list binding to a newly
    // made page, so showing an existing page again does not bind its table a second time.
    const bool fresh = !treasures_.page;
    UIMemberTreasure* page = openScreen(treasures_.page, screen);
    if (!page) return;
    if (fresh) createAndInitScrollBarWithUIMemberTreasure();
    // Reset before the data is filled, because refreshTreasureRight marks whatever slot is stored
    // here, which could still be the one picked for another hero.
    treasures_.selectedSlot = 0;
    initTreasureData();
    page->setIsClickAndVisible(true, true);
}

// The list binding makes the rows and puts the scroll bar in place of the layout's track and thumb.
void UIMemberLogic::createAndInitScrollBarWithUIMemberTreasure() {
    UIMemberTreasure* page = treasures_.page;
    if (!page) return;
    bindList<UIMemberTreasureTableView>(
        page->table, this,
        {.count =
             [] {
                 // Read from the store whenever the list asks, so the binding keeps no count of
                 // its own. The store counts treasures while the table counts rows, hence the
                 // conversion by kPerRow.
                 return rowsFor(store() ? unsigned(store()->getOrnamentShowUIDataCount()) : 0u,
                                UIMemberTreasureTableView::kPerRow);
             },
         .fill = [this](UIMemberTreasureTableView& row,
                        unsigned index) { setUIMemberTreasureTableViewCellInfo(&row, index); },
         .perView = kRowsPerView,
         .bar = {page->track, page->thumb}});
}

// Puts the page in its starting state: the list closed, totals and icons filled, then the details
// of the first slot. The details come last, since they build on the selection mark that filling
// the icons would clear.
void UIMemberLogic::initTreasureData() {
    if (!treasures_.page) return;
    hideTreasureLeft();
    refreshTreasureRight();
    selectOrnamentItem(0);
}

// Fills the bonus totals and the worn icons from the hero record, without touching the details of
// the selected treasure. It can run again after each change, as it keeps the stored selection.
void UIMemberLogic::refreshTreasureRight() {
    UIMemberTreasure* page = treasures_.page;
    FollowerData* hero = page ? model().getFollowerData(currentHeroId_) : nullptr;
    if (!hero) return;
    setText(page->num1, fmt::format("{}", hero->ornamentStrength));
    setText(page->num2, fmt::format("{}", hero->ornamentIntelligence));
    setText(page->num3, fmt::format("{}", hero->ornamentAgility));
    setText(page->num4, fmt::format("{}", hero->ornamentStamina));
    // On this page HP and MP sit in num9 and num10, not next to the four attributes.
    setText(page->num9, fmt::format("{}", hero->ornamentHp));
    setText(page->num10, fmt::format("{}", hero->ornamentMp));
    const auto& worn = hero->ornaments();
    for (std::size_t i = 0; i < page->icons.size(); ++i) {
        UIItemClick* icon = page->icons[i];
        if (!icon) continue;
        if (i < worn.size() && worn[i]) {
            const OrnamentItemData& treasure = *worn[i];
            // The boxed slot index comes back to callBackOrnamentItem, which is how one callback
            // serves all the icons. Filled and empty slots both carry it.
            icon->initViewOrnament(treasure.getOrnamentRealId(), 0, treasure.getQuality(), this,
                                   &UIMemberLogic::callBackOrnamentItem, engine::box(int(i)));
            icon->setExclusive(exclusiveOf(treasure.getOrnamentRealId()) == currentHeroId_);
        } else {
            icon->initView(this, &UIMemberLogic::callBackOrnamentItem, engine::box(int(i)));
        }
    }
    // Filling an icon clears its mark: the selected slot keeps it.
    selectUIOrnamentItem(treasures_.selectedSlot);
}

// Stores the slot and moves the mark, nothing more; selectOrnamentItem also fills the details. A
// slot that matches no icon, such as -1, leaves all of them unmarked.
void UIMemberLogic::selectUIOrnamentItem(int slot) {
    UIMemberTreasure* page = treasures_.page;
    if (!page) return;
    treasures_.selectedSlot = slot;
    for (std::size_t i = 0; i < page->icons.size(); ++i)
        if (UIItemClick* icon = page->icons[i]) icon->setSelected(int(i) == slot);
}

// Selects a slot and shows what it holds. The mark moves even if the hero is unknown, but the
// details need a hero and a slot of 0 or more.
void UIMemberLogic::selectOrnamentItem(int slot) {
    UIMemberTreasure* page = treasures_.page;
    if (!page) return;
    selectUIOrnamentItem(slot);
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero || slot < 0) return;
    const auto& worn = hero->ornaments();
    // Negative slots have already returned, so the cast cannot turn -1 into a huge index. The size
    // test must stand before the element is read.
    const bool filled = std::size_t(slot) < worn.size() && worn[std::size_t(slot)];
    setVisible(page->infoNode, filled);
    setEnabled(page->removeBtn, filled);
    // For an empty slot the texts below keep their old values; hiding infoNode and disabling the
    // remove button is all that happens.
    if (!filled) return;
    const OrnamentItemData& treasure = *worn[std::size_t(slot)];
    // The tag holds the id of this one treasure, while the table below is asked by its kind.
    // Setting it before the row is looked up keeps the remove button on the right treasure even
    // for a kind without a row.
    if (page->removeBtn) page->removeBtn->setTag(treasure.getOrnamentOnlyId());
    const T_ORNAMENT* row = DBManager::getInstance()->queryOrnament(treasure.getOrnamentRealId());
    if (!row) return;
    setText(page->desc, row->desc);
    setText(page->name, row->name);
    Utils::setTTFQualityColour(page->name, treasure.getQuality());
    // label01 and label02 belong to an exclusive treasure, with the owner's name in label02;
    // label03 takes their place for the others.
    const bool exclusive = treasure.getExclusiveFollowerId() > 0;
    setVisible(page->label01, exclusive);
    setVisible(page->label02, exclusive);
    setVisible(page->label03, !exclusive);
    if (exclusive) setText(page->label02, treasure.getExclusiveFollowerName());
    setText(page->score, fmt::format("{}", treasure.getScroe()));
    // The lines are handed out by looking for a hidden label, so those used for the previous
    // treasure must be hidden again before the loop takes its first one.
    hideUIMemberTreasureDesAndNumItems();
    // Bounded by the treasure's own count and by the size of the array, so a count larger than the
    // array cannot read past its end.
    for (int i = 0; i < treasure.getNewAmount() && std::size_t(i) < treasure.amounts.size(); ++i) {
        const auto at = std::size_t(i);
        if (const int id = Utils::getPropertyTextId(treasure.properties[at])) caption(getUIMemberTreasureDesc(), id);
        setText(getUIMemberTreasureNum(), treasureValue(treasure.kinds[at], treasure.amounts[at]));
    }
}

// Gives the next free line of the name column; the value column has its own counterpart below.
// Which line comes next depends on label visibility, not on an index, so call it once per line
// written.
engine::Label* UIMemberLogic::getUIMemberTreasureDesc() {
    return treasures_.page ? nextHiddenLabel(treasures_.page->lineNames()) : nullptr;
}

engine::Label* UIMemberLogic::getUIMemberTreasureNum() {
    return treasures_.page ? nextHiddenLabel(treasures_.page->lineValues()) : nullptr;
}

void UIMemberLogic::hideUIMemberTreasureDesAndNumItems() {
    UIMemberTreasure* page = treasures_.page;
    if (!page) return;
    for (engine::Label* line : page->lineNames()) setVisible(line, false);
    for (engine::Label* line : page->lineValues()) setVisible(line, false);
}

void UIMemberLogic::showTreasureLeft() {
    UIMemberTreasure* page = treasures_.page;
    if (!page) return;
    setVisible(page->listNode, true);
    // The filter runs again each time the list is opened, so the list reflects the present hero
    // and store.
    refreshTreasureLeftDataAndButton();
}

void UIMemberLogic::hideTreasureLeft() {
    if (UIMemberTreasure* page = treasures_.page) setVisible(page->listNode, false);
}

// Rebuilds the store's filtered list from the stored filter, then the table that draws it. Opening
// the list and confirming the filter both end here.
void UIMemberLogic::refreshTreasureLeftDataAndButton() {
    UIMemberTreasure* page = treasures_.page;
    OrnamentData* treasures = store();
    if (!page || !treasures) return;
    const TreasureState& state = treasures_;
    // The hero goes either into the filter or into the first-exclusive setting, never both. For
    // hero 12, the owned-by-hero mode gives a filter of 12 and a first-exclusive id of 0; the
    // other modes give a filter of 0 and a first-exclusive id of 12.
    const int heroFilter = state.exclusiveMode == ORNAMENT_OWNED_BY_HERO ? currentHeroId_ : 0;
    treasures->setFirstExclusiveFollowerId(heroFilter > 0 ? 0 : currentHeroId_);
    treasures->refreshOrnamentShowUIData(state.numbers, state.qualities, heroFilter, state.kinds, state.exclusiveMode);
    // Comes after the store has been refreshed, because the table's row count and cells are read
    // from the store's list.
    if (page->table) page->table->updateViewContent(true);
    setVisible(page->noneNode, treasures->getOrnamentShowUIDataCount() == 0);
}

void UIMemberLogic::setUIMemberTreasureTableViewCellInfo(UIMemberTreasureTableView* row, unsigned index) {
    OrnamentData* treasures = store();
    if (!row || !treasures_.page || !treasures) return;
    const int count = treasures->getOrnamentShowUIDataCount();
    // Rows are made after the page was shown, so each icon takes the page's touch priority itself.
    const UIMemberTreasure& page = *treasures_.page;
    const int priority = page.closeListBtn ? page.closeListBtn->touchPriority() : 0;
    for (int i = 0; i < UIMemberTreasureTableView::kPerRow; ++i) {
        UIItemClickSlider* icon = row->icons[std::size_t(i)];
        // Turns row and column into a position in the flat list. With four icons per row, for
        // example, row 2 would cover positions 8 to 11.
        const int at = int(index) * UIMemberTreasureTableView::kPerRow + i;
        setVisible(icon, at < count);
        if (!icon) continue;
        if (at >= count) {
            // The last row may have spare cells. They are hidden and also stop taking touches, so
            // an empty place does not react.
            icon->setIconTouchEnabled(false, 0);
            continue;
        }
        OrnamentItemData* treasure = treasures->getOrnamentItemDataFoIndex(at);
        if (!treasure) continue;
        // Unlike the worn icons, which pass 0, a list icon passes the treasure's count. The boxed
        // value is the single treasure's id, which the popup uses to find it again.
        icon->initViewOrnament(treasure->getOrnamentRealId(), treasure->getOrnamentCount(), treasure->getQuality(),
                               this, &UIMemberLogic::callBacPackageOrnamentItem,
                               engine::box(treasure->getOrnamentOnlyId()));
        icon->setExclusive(exclusiveOf(treasure->getOrnamentRealId()) == currentHeroId_);
        if (icon->button) icon->button->setTouchPriority(priority);
        icon->setIconTouchEnabled(true, priority);
    }
}

// A press on a worn slot selects it and opens the list beside it. The selection must come first,
// since sendOrnamentDress later reads the stored slot to learn which treasure is replaced.
void UIMemberLogic::callBackOrnamentItem(engine::Object* boxedSlot) {
    const int* slot = engine::unbox<int>(boxedSlot);
    if (!slot) return;
    selectOrnamentItem(*slot);
    showTreasureLeft();
}

void UIMemberLogic::callBacPackageOrnamentItem(engine::Object* icon) {
    // The id can arrive in two forms: as the user object of an action, or as the boxed value
    // itself. A failed cast gives null, and the argument is then unboxed directly.
    auto* item = dynamic_cast<BaseAction*>(icon);
    if (const int* id = engine::unbox<int>(item ? item->userObject() : icon)) showUIMemberTreasureClick(*id);
}

void UIMemberLogic::refreshTreasure() {
    if (UIMemberTreasure* page = treasures_.page) {
        refreshTreasureRight();
        // The worn treasure may have changed while the slot did not, so the details and the remove
        // button's tag are filled again for the same slot.
        selectOrnamentItem(treasures_.selectedSlot);
        // Refreshes the rows from the list the store holds now. The filter is not run here;
        // refreshTreasureLeftDataAndButton does that.
        if (page->table) page->table->refreshViewContent(true);
        if (OrnamentData* treasures = store()) setVisible(page->noneNode, treasures->getOrnamentShowUIDataCount() == 0);
    }
    // Outside the test for the page, so the detail screen's icons follow a change even when the
    // treasure page was never opened.
    setMainTreasure();
}

// ---- messages

void UIMemberLogic::sendOrnamentDress(int heroId, int treasureId) {
    FollowerData* hero = model().getFollowerData(currentHeroId_);
    if (!hero) return;
    const auto& worn = hero->ornaments();
    const int slot = treasures_.selectedSlot;
    Packets::CGOrnamentDress request;
    request.followerId = heroId;
    request.onlyId = treasureId;
    // Names the treasure now in the selected slot, or 0 when the slot is empty or out of range. If
    // slot 2 holds treasure 345, the request carries 345; if it is empty, it carries 0. The slot
    // is read from the hero shown, so heroId should be that hero.
    request.replacedId = slot >= 0 && std::size_t(slot) < worn.size() && worn[std::size_t(slot)]
                             ? worn[std::size_t(slot)]->getOrnamentOnlyId()
                             : 0;
    Packets::send(request);
}

void UIMemberLogic::sendOrnamentUnload(int heroId, int treasureId) {
    Packets::CGOrnamentUnload request;
    request.followerId = heroId;
    request.onlyId = treasureId;
    Packets::send(request);
}

void UIMemberLogic::sendOrnamentSell(int treasureId) {
    Packets::CGOrnamentSell request;
    // The request takes a list of ids, though this screen sells one treasure at a time.
    request.onlyIds.push_back(treasureId);
    Packets::send(request);
}

void UIMemberLogic::sendAllOrnamentInfo() {
    Packets::send(Packets::CGAllOrnamentInfo{});
}

// ---- events

Events::EVENT_EXE UIMemberLogic::onTreasureChanged(Events::EventInfo&) {
    // The event's content is not read: everything is drawn again from the model, which must
    // therefore be up to date before the event is raised.
    refreshTreasure();
    return Events::EVENT_EXE_DONE;
}

// Sells a treasure, once the bag's sale dialog has been confirmed.
Events::EVENT_EXE UIMemberLogic::onOrnamentSellRequest(Events::EventInfo& info) {
    // An event with a different payload sends nothing, yet is still reported as done.
    if (const auto asked = Events::payloadOf<Events::OrnamentSellRequest>(info)) sendOrnamentSell(asked->ornamentId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onTreasureLeftShow(Events::EventInfo&) {
    showTreasureLeft();
    return Events::EVENT_EXE_DONE;
}

// Presses the detail screen's treasure tab for the tutorial.
Events::EVENT_EXE UIMemberLogic::onMainTreasureClick(Events::EventInfo&) {
    UIMemberMain* screen = detail_.screen;
    // If the tab is absent or hidden, neither the page nor the guide moves on.
    if (!screen || !screen->treasureBtn || !screen->treasureBtn->isVisible()) return Events::EVENT_EXE_DONE;
    showUIMemberMainRight(kPageTreasure, 1);
    // The guide advances after the page has been asked for, so its next step finds the page's
    // controls in place.
    updateGuide(0);
    return Events::EVENT_EXE_DONE;
}

// ---- buttons

// The button carries the selected treasure's id.
ON_CLICK(UIMemberLogic, UIMemberTreasureRemoveBtn) {
    UIMemberTreasure* page = treasures_.page;
    // The id comes from the tag that selectOrnamentItem set, not from the stored slot.
    if (page && page->removeBtn) sendOrnamentUnload(currentHeroId_, page->removeBtn->tag());
}

// Bound by its layout's own selector.
void UIMemberLogic::onClickButtonCallBack_UIMemberTreasureFilterBtn(engine::Object*, engine::ControlEvent) {
    showUIMemberTreasureFilter();
}

ON_CLICK(UIMemberLogic, UIMemberTreasureTableViewCloseBtn) {
    hideTreasureLeft();
}

// Leaves the hero screens for the treasure instances.
ON_CLICK(UIMemberLogic, UIMemberTreasureGotoBtn) {
    // The close handlers are called directly with no sender and an empty event, so they must not
    // depend on either. The screens close before the event below asks for the next one.
    onClickButtonCallBack_UIMemberMainCloseBtn(nullptr, {});
    onClickButtonCallBack_UIMemberGroupCloseBtn(nullptr, {});
    onClickButtonCallBack_UIMemberListCloseBtn(nullptr, {});
    Events::raise(Events::CE_MAIN_FUNC_YUANZHENG);
}
