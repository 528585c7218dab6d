// The bag screen: its tabs, its two grids of seven slots a row, the selection that opens the detail, and the events
// that change the bag.
#include "game/features/bag/bag_logic.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/ornament_data.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/bag.h"
#include "game/protocol/equipment.h"
#include "game/protocol/shop.h"
#include "game/protocol/treasure.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/widgets/list_binding.h"

namespace {

constexpr int kCloseSound = 1005;
constexpr int kRowWidth = 700, kRowHeight = 100;
// Goods-type filters by a hero's equipment slot kind (event 382).
constexpr std::pair<int, int> kSlotGoodsTypes[] = {{1, 63}, {2, 64}, {3, 65}, {4, 66}, {19, 69}, {20, 70}};

DataManager* data() {
    return DataManager::getInstance();
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void enable(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// Drops every cell of a grid, so that the next reload fills each row anew.
void clearCells(CustomTableView* table) {
    if (!table || table->usedCells().empty()) return;
    table->clearAllCell();
}

}  // namespace

Events::EVENT_EXE UIPackageLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onPackageShow(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::PackageShow>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // Set before the bag is shown, because the lists and the tab buttons depend on it; 0 stands
    // for an opening from the town, with no hero.
    heroId_ = shown->part;
    showUIPackage(shown->page);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onPackageHide(Events::EventInfo&) {
    hideUIPackage();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onEquipmentUpResult(Events::EventInfo& info) {
    const auto result = Events::payloadOf<Events::EquipmentUpResult>(info);
    // Only result 0 closes the bag; after another result it stays open.
    if (result && result->result == 0) hideUIPackage();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onItemsChanged(Events::EventInfo& info) {
    const auto changed = Events::payloadOf<Events::PackageItemsChanged>(info);
    if (!changed) return Events::EVENT_EXE_DONE;
    // A stack that arrived is not in the page list the model keeps until it is built again.
    data()->resetPackageFilter();
    // A change of a treasure's lock takes the other branch, which needs only the one item id.
    if (changed->kind == kTreasures && changed->lockChanged == 0) {
        if (changed->sold) {
            for (int id : *changed->sold.object) refreshPackageItemData(id);
        }
        // A completed sale recounts the sale panel.
        if (changed->sold) initUITreasureSellAll();
    } else {
        refreshPackageItemData(changed->item);
    }
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onDataChanged(Events::EventInfo&) {
    data()->resetPackageFilter();
    // A whole bag comes without the deletion's own refill of the detail: a bag stack on show that it no longer holds
    // is followed as a deleted one is, so that the detail never offers what is gone.
    if (info_ && detailMode_ == kBagGoods && heldOf(currentId_) == 0)
        refreshItemInformationData(detailMode_, currentId_);
    // True keeps the scroll place, since the player did not ask for another view.
    refreshPackageData(true);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onEquipmentDataChanged(Events::EventInfo&) {
    refreshItemInformationData(detailMode_, currentId_);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIPackageLogic::onPackageShowForEquipment(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::PackageShowForEquipment>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    // The slot's filter and the hero are both read by shownList, so they must be in place before
    // the bag is shown.
    setEquipmentType(shown->slotKind);
    heroId_ = shown->heroId;
    showUIPackage(kGoods);
    return Events::EVENT_EXE_DONE;
}

void UIPackageLogic::showUIPackage(int tab) {
    // Taken before openScreen fills package_, so that the grids are bound only once for each
    // loaded screen.
    const bool fresh = !package_;
    if (!openScreen(package_)) return;
    if (fresh) {
        // Both grids share one source: the current tab decides which list they describe.
        auto bind = [this](CustomTableView* table, engine::NineSliceSprite* track, engine::NineSliceSprite* thumb) {
            ListRows<UIPackageScrollView> rows;
            rows.count = [this] { return rowCount(); };
            rows.fill = [this](UIPackageScrollView& row, unsigned index) { setUIPackageTableViewCellInfo(row, index); };
            rows.size = [](unsigned) { return engine::Size{kRowWidth, kRowHeight}; };
            rows.bar = {track, thumb};
            bindList<UIPackageScrollView>(table, this, std::move(rows));
        };
        bind(package_->goodsList, package_->goodsTrack, package_->goodsThumb);
        bind(package_->treasureList, package_->treasureTrack, package_->treasureThumb);
    }
    // The key -1 moves the selection to the first entry of the list.
    showItems(tab, -1);
    PlayerData* player = data()->getPlayerData(false);
    // An opening for a hero hides all three tab buttons, which keeps the player on the tab that
    // was asked for.
    const bool fromTown = heroId_ == 0;
    // The treasure tab also needs the player's grade: with a required grade of 30 the button
    // appears at 30 and is hidden at 29.
    show(package_->allBtn, fromTown && player && player->getGrade() >= player->getOrnamentGrade());
    show(package_->hunshiBtn, fromTown);
    show(package_->goodsBtn, fromTown);
    // Asks for the detail again, which showItems has hidden. An id below 1, as with an empty bag,
    // asks for nothing.
    selectPackageItem(currentId_);
}

void UIPackageLogic::hideUIPackage() {
    if (package_) {
        closeScreen(info_);
        closeScreen(trade_);
        closeScreen(package_);
        hideUIPackageTreasureFilter();
        hideUITreasureSellAll();
        // The slot belongs to the screen just closed, so the pointer must not outlive it.
        selectedIcon_ = nullptr;
        currentId_ = 0;
    }
    // Reset even when no bag is open. The filter belongs to one opening for an equipment slot;
    // left in place, it would narrow the next ordinary opening to that slot's goods.
    goodsTypeFilter_ = 0;
    hideItemInformation();
}

void UIPackageLogic::deleteUI() {
    // Repeated here because hideUIPackage resets the selection only while the bag is loaded.
    selectedIcon_ = nullptr;
    currentId_ = 0;
    hideUIPackage();
    // Closed separately, because hideUIPackage closes this dialog only together with a loaded bag.
    hideItemTrade();
    hideUIGetItem();
    hideUIUse();
}

// Tab changes and refreshes both come through here. It hides the detail, switches the buttons and
// nodes, and reloads the grid. A key of -1 selects the first entry; another key leaves currentId_
// alone, and the slot holding that id is selected again when its row is filled.
void UIPackageLogic::showItems(int tab, int key) {
    if (!package_) return;
    setDetailVisible(false);
    tab_ = tab;
    enable(package_->allBtn, tab != kTreasures);
    enable(package_->hunshiBtn, tab != kSoulStones);
    enable(package_->goodsBtn, tab != kGoods);
    show(package_->treasureNode, tab == kTreasures);
    show(package_->normalNode, tab != kTreasures);
    if (tab == kTreasures) {
        OrnamentData* treasures = data()->getOrnamentData();
        treasures->setFirstExclusiveFollowerId(0);
        // The player's filters are applied before the list is read below, so the selection is
        // taken from the filtered treasures.
        treasures->refreshOrnamentShowUIData(numberFilter_, qualityFilter_, 0, kindFilter_, exclusiveFilter_);
    }
    // Read only after tab_ is set, since shownList goes by it.
    const std::vector<int>& list = shownList();
    if (!list.empty() && key == -1) currentId_ = list.front();
    show(package_->emptyTip, list.empty());
    // False starts the grid from the top instead of keeping the place.
    refreshPackageData(false);
    if (use_ && use_->isVisible()) use_->setIsClickAndVisible(true, true);
}

// The row count and the row filling both read this list, so they agree on the tab, the hero and
// the slot filter.
const std::vector<int>& UIPackageLogic::shownList() {
    return data()->getPackageDataIds(tab_, heroId_, goodsTypeFilter_);
}

unsigned UIPackageLogic::rowCount() {
    const auto size = static_cast<unsigned>(shownList().size());
    // Rounds up to whole rows: 14 items give 20 / 7 = 2 rows, 15 give 21 / 7 = 3, and none give 6
    // / 7 = 0.
    return (size + UIPackageScrollView::kSlots - 1) / UIPackageScrollView::kSlots;
}

void UIPackageLogic::refreshPackageData(bool keepPlace) {
    if (!package_) return;
    // The cells go, and the selected slot with them.
    selectedIcon_ = nullptr;
    clearCells(package_->goodsList);
    clearCells(package_->treasureList);
    // Both grids were emptied, but only the one of the current tab is filled again; the other
    // waits until its tab is opened.
    CustomTableView* table = tab_ == kTreasures ? package_->treasureList.get() : package_->goodsList.get();
    if (table) table->refreshViewContent(keepPlace);
}

void UIPackageLogic::setUIPackageTableViewCellInfo(UIPackageScrollView& row, unsigned index) {
    // A copy, because filling a slot may select it, and that raises an event while this loop is
    // still reading the ids.
    const std::vector<int> list = shownList();
    // Rows are made after the bag was shown, so each slot takes the bag's touch priority itself.
    const int priority = package_ && package_->closeBtn ? package_->closeBtn->touchPriority() : 0;
    for (int k = 0; k < UIPackageScrollView::kSlots; ++k) {
        UIItemClickSlider* icon = row.icons[static_cast<std::size_t>(k)];
        if (!icon) continue;
        if (icon->button) icon->button->setTouchPriority(priority);
        // The place in the whole list: row 2, slot 3 is 2 * 7 + 3 = 17, the eighteenth id.
        const auto at = static_cast<std::size_t>(index) * UIPackageScrollView::kSlots + static_cast<std::size_t>(k);
        // A slot may be filled again for another item, so an old selection is dropped here and
        // made anew at the end of the loop if the id still matches.
        if (icon == selectedIcon_) selectedIcon_ = nullptr;
        icon->setSelected(false);
        // Slots beyond the list in the last row: with 15 ids, row 2 keeps its first slot and hides
        // the other six.
        if (at >= list.size()) {
            icon->setVisible(false);
            icon->setIconTouchEnabled(false, 0);
            continue;
        }
        const int id = list[at];
        if (tab_ == kTreasures) {
            OrnamentItemData* treasure = data()->getOrnamentData()->getOrnamentItemData(id);
            // Needs both the player's record and a table entry. If one is missing, the slot is
            // hidden but keeps its place, so the following items do not move up.
            const bool known = treasure && DBManager::getInstance()->queryOrnament(treasure->getOrnamentRealId());
            icon->setVisible(known);
            if (!known) continue;
            // The picture goes by the table's id, while the boxed id is the treasure's own, which
            // the selection and the lock request use.
            icon->initViewOrnament(treasure->getOrnamentRealId(), treasure->getOrnamentCount(), treasure->getQuality(),
                                   this, &UIPackageLogic::callBackPackageItem, engine::box(id));
            icon->setIndex(static_cast<int>(at));
            icon->setTreasureLock(treasure->getIsLock() == 1);
            icon->setGoupAction(&UIPackageLogic::callBackPackageItem2);
            // The slot's own touch tells a hold (the lock) from a tap.
            icon->setIconTouchEnabled(true, priority);
        } else {
            PackageData* stack = data()->getPackageData(id);
            const bool known = stack && DBManager::getInstance()->queryGoodModel(id);
            icon->setVisible(known);
            if (!known) continue;
            icon->initView(id, stack->getAmount(), this, &UIPackageLogic::callBackPackageItem, engine::box(id));
            icon->setIndex(static_cast<int>(at));
            // The second action is the treasure lock, which goods do not have.
            icon->setGoupAction({});
            icon->setIconTouchEnabled(false, 0);
        }
        // Restores the selection after a refill. With no current id, the first slot filled takes
        // it; that sets currentId_, so the slots after it do not match.
        if (id == currentId_ || (currentId_ == 0 && !selectedIcon_)) callBackPackageItem(icon);
    }
}

// Runs both for a tap and from the row filling, so a restored selection brings up the detail just
// as a tap does.
void UIPackageLogic::callBackPackageItem(engine::Object* sender) {
    auto* icon = dynamic_cast<UIItemClickSlider*>(sender);
    if (!icon) return;
    // Only one slot is marked at a time. refreshPackageData clears this pointer when it drops the
    // cells, so it does not name a slot from before.
    if (selectedIcon_) selectedIcon_->setSelected(false);
    selectedIcon_ = icon;
    icon->setSelected(true);
    // The index is kept only while it lies within the current list.
    if (icon->getIndex() < static_cast<int>(shownList().size())) selectedIndex_ = icon->getIndex();
    const int* id = engine::unbox<int>(icon->userObject());
    if (!id) return;
    currentId_ = *id;
    selectPackageItem(currentId_);
}

// Asks the server for the lock and leaves the selection alone. The mark on the slot is drawn from
// the treasure's data when its row is filled, not here.
void UIPackageLogic::callBackPackageItem2(engine::Object* sender) {
    auto* icon = dynamic_cast<UIItemClickSlider*>(sender);
    if (!icon) return;
    if (const int* id = engine::unbox<int>(icon->userObject())) sendOrnamentLock(*id);
}

void UIPackageLogic::selectPackageItem(int id) {
    if (id < 1 || !package_) return;
    // The detail is requested by an event, with the tab deciding whether the id names a treasure
    // or a bag stack.
    Events::raise(Events::ItemInfoShow{.kind = tab_ == kTreasures ? kTreasure : kBagGoods, .goodsId = id});
}

// Brings the grid up to date after one item changed. If a goods stack is gone, the key becomes -1
// and the first remaining entry is selected; if it still exists, the selection stays. On the
// treasure tab the key stays 0.
void UIPackageLogic::refreshPackageItemData(int id) {
    int key = 0;
    if (tab_ != kTreasures) {
        PackageData* stack = data()->getPackageData(id);
        if (!stack) {
            key = -1;
        } else if (id == currentId_ && selectedIcon_) {
            selectedIcon_->setNumber(stack->getAmount());
        }
    }
    showItems(tab_, key);
}

// The list scrolls instead: nothing sets the page count, and rows do not depend on the page.
void UIPackageLogic::previousPage() {
    if (page_ < 2) return;
    --page_;
    refreshPackageData(true);
}

void UIPackageLogic::nextPage() {
    if (page_ >= pageCount_) return;
    ++page_;
    refreshPackageData(true);
}

ON_CLICK(UIPackageLogic, UIPackagePreviousBtn) {
    previousPage();
}

ON_CLICK(UIPackageLogic, UIPackageNextBtn) {
    nextPage();
}

// Slot kind 19, for example, sets goods type 69. A kind that is not in the list leaves the filter
// as it was, which is 0 after the bag has been closed.
void UIPackageLogic::setEquipmentType(int slotKind) {
    for (const auto& [kind, type] : kSlotGoodsTypes) {
        if (kind == slotKind) goodsTypeFilter_ = type;
    }
}

ON_CLICK(UIPackageLogic, UIPackageCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(kCloseSound);
    hideUIPackage();
}

ON_CLICK(UIPackageLogic, UIPackageHunshiBtn) {
    // Cleared because goods and treasure ids share this variable, and the old tab's id could match
    // an unrelated item here. If the new list is empty, it stays 0 and no detail is requested.
    currentId_ = 0;
    setDetailVisible(false);
    showItems(kSoulStones, -1);
}

ON_CLICK(UIPackageLogic, UIPackageGoodsBtn) {
    currentId_ = 0;
    setDetailVisible(false);
    showItems(kGoods, -1);
}

ON_CLICK(UIPackageLogic, UIPackageAllBtn) {
    // As on the other tabs, the old id goes first; here it would be read as a treasure's own id.
    currentId_ = 0;
    setDetailVisible(false);
    showItems(kTreasures, -1);
}

void UIPackageLogic::setDetailVisible(bool shown) {
    if (info_) info_->setIsClickAndVisible(shown, true);
}

// Requests.

void UIPackageLogic::sendSaleGood(int goodsId, int count) {
    if (PlayerData* player = data()->getPlayerData(false)) {
        // The sale is noted before the request goes out, so it is in place by the time an answer
        // comes. Nothing is taken from the bag here.
        player->setItemId(goodsId);
        player->setItemNumber(count);
    }
    Packets::CGSaleGood request;
    request.goodsId = goodsId;
    request.number = count;
    Packets::send(request);
}

void UIPackageLogic::sendEquipmentUp(int heroId, int goodsId) {
    Packets::CGEquipmentUp request;
    request.followerId = heroId;
    request.goodsId = goodsId;
    Packets::send(request);
}

void UIPackageLogic::sendBuyGoods(int itemId, int batch, int storeType) {
    Packets::CGShopPurchase request;
    request.offerId = itemId;
    request.batch = batch;
    // The request's field has 16 bits, so the store type must lie between -32768 and 32767 to
    // arrive unchanged.
    request.storeType = static_cast<std::int16_t>(storeType);
    Packets::send(request);
}

void UIPackageLogic::sendUseGoods(int goodsId, int count) {
    Packets::CGUseGoods request;
    request.goodsId = goodsId;
    request.amount = count;
    // Names the hero the bag was opened for, or 0 from the town.
    request.extra = heroId_;
    Packets::send(request);
}

void UIPackageLogic::sendEquipmentStrengthen(int goodsId) {
    FollowerData* hero = data()->getFollowerData(heroId_);
    // Without a record for the current hero there is no equipment to name, so nothing is sent.
    if (!hero) return;
    Packets::CGEquipmentStrengthen request;
    request.followerId = heroId_;
    // Read from the hero at the moment of sending, so it names the equipment worn now and not at
    // the bag's opening.
    request.equipmentId = hero->getEquipmentId();
    request.packageKey = goodsId;
    Packets::send(request);
}

void UIPackageLogic::sendOrnamentLock(int onlyId) {
    Packets::CGOrnamentLock request;
    // The request carries the treasure's own id alone and does not say whether to lock or unlock.
    request.onlyId = onlyId;
    Packets::send(request);
}
