// The bag's controller: the bag of soul stones, goods and treasures, the item detail that every screen's item icons
// open, the sale and use dialogs, and the popup of rewards won. One current id and one detail mode are shared by the
// bag's selection, the detail and the dialogs opened from it.
#pragma once

#include <array>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/features/bag/bag_screens.h"
#include "game/features/bag/treasure_sale_screens.h"
#include "game/ui/screen/base_logic.h"

// Work enters this class either through the event table or through the button handlers, and both
// work on the same private state. That state is the current tab, id and detail mode, the trade and
// use records and the treasure filters. The screens themselves are kept in Ref members, and the
// public getters hand out only raw pointers to them.
class UIPackageLogic : public Controller<UIPackageLogic> {
public:
    // The bag's tabs.
    enum UI_TYPE_PACKAGE { kSoulStones = 1, kEquipment = 2, kGoods = 3, kTreasures = 5 };
    // Where the item a detail shows comes from, which decides its buttons.
    enum UI_TYPE_ITEM_INFORMATION {
        kLook = 0,
        kShop = 1,
        kBagGoods = 2,
        kNoCaller = 3,
        kEquip = 4,
        kPart = 5,
        kTreasure = 6
    };
    // This has the same number as kBagGoods. Modes travel as plain int in both
    // showItemInformation() and showItemTrade(), so the compiler cannot notice a value of one set
    // passed where the other is meant.
    static constexpr int kTradeSale = 2;
    // With this cap a stack of 250 needs at least three presses to use up.
    static constexpr int kUseAtOnce = 100;  // units one press of the use dialog's second button uses at most

    // The table is built at compile time from pointers to member functions. A new handler needs a
    // declaration below and an entry here; with the entry left out the class still compiles, but
    // this table does not route the event to it.
    static constexpr auto events() {
        using L = UIPackageLogic;
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_PACKAGE_SHOW, &L::onPackageShow),
            onEvent(Events::CE_PACKAGE_HIDE, &L::onPackageHide), onEvent(Events::CE_ITEM_INFO_SHOW, &L::onItemInfoShow),
            onEvent(Events::CE_ITEM_INFO_HIDE, &L::onItemInfoHide),
            onEvent(Events::CE_ITEM_TRADE_SHOW, &L::onItemTradeShow),
            onEvent(Events::CE_EQUIPMENT_UP_RESULT, &L::onEquipmentUpResult),
            onEvent(Events::CE_PACKAGE_ITEMS_CHANGED, &L::onItemsChanged),
            onEvent(Events::CE_ITEMS_REWARD_SHOW, &L::onRewardShow),
            onEvent(Events::CE_PACKAGE_DATA_CHANGED, &L::onDataChanged),
            onEvent(Events::CE_EQUIPMENT_DATA_CHANGED, &L::onEquipmentDataChanged),
            onEvent(Events::CE_PACKAGE_SHOW_FOR_EQUIPMENT, &L::onPackageShowForEquipment),
            onEvent(Events::CE_TREASURE_TRADE_SHOW, &L::onTreasureTradeShow));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onPackageShow(Events::EventInfo& info);
    Events::EVENT_EXE onPackageHide(Events::EventInfo&);
    Events::EVENT_EXE onItemInfoShow(Events::EventInfo& info);
    Events::EVENT_EXE onItemInfoHide(Events::EventInfo&);
    Events::EVENT_EXE onItemTradeShow(Events::EventInfo& info);
    Events::EVENT_EXE onEquipmentUpResult(Events::EventInfo& info);
    Events::EVENT_EXE onItemsChanged(Events::EventInfo& info);
    Events::EVENT_EXE onRewardShow(Events::EventInfo& info);
    Events::EVENT_EXE onDataChanged(Events::EventInfo&);
    Events::EVENT_EXE onEquipmentDataChanged(Events::EventInfo&);
    Events::EVENT_EXE onPackageShowForEquipment(Events::EventInfo& info);
    Events::EVENT_EXE onTreasureTradeShow(Events::EventInfo& info);

    // The bag screen and its grids (bag_logic.cpp).
    void showUIPackage(int tab);
    void hideUIPackage();
    void showItems(int tab, int key);
    void refreshPackageData(bool keepPlace);
    void refreshPackageItemData(int id);
    void selectPackageItem(int id);
    void setEquipmentType(int slotKind);
    void deleteUI();
    // The static type is only engine::Object, so the body has to cast before it can treat the
    // argument as one of the grid's UIItemClickSlider slots.
    void callBackPackageItem(engine::Object* icon);
    void callBackPackageItem2(engine::Object* icon);
    void previousPage();
    void nextPage();
    // The list the current tab shows.
    const std::vector<int>& shownList();
    // Counts rows and not entries: with seven slots to a row, 15 entries need three rows, the
    // third holding a single entry. The result is unsigned, so subtracting 1 from a count of 0
    // wraps to a huge number.
    unsigned rowCount();
    // The index counts rows, so seven slots to a row put 14 entries before the row at index 2. The
    // last row can have fewer entries than slots, which makes a bounds check necessary before an
    // entry is read for a slot.
    void setUIPackageTableViewCellInfo(UIPackageScrollView& row, unsigned index);

    // The item detail (item_detail.cpp).
    void showItemInformation(int mode, int id);
    void hideItemInformation();
    void refreshItemInformationData(int mode, int id);
    void showOutPutGoods();

    // The sale and use dialogs (bag_dialogs.cpp).
    void showItemTrade(int mode, int goodsId);
    void refreshItemTradeData(int mode, int goodsId);
    // UIItemTrade::editBoxReturn() passes typed text on through std::atoi, so count can be 0,
    // negative or above tradeState_.maximum. Nothing on that path limits it before it gets here.
    void changeUIItemTrade(int count);
    void hideItemTrade();
    // Takes the treasure's own id where showItemTrade() takes a goods id. Both are plain int, so
    // mixing them up compiles; tradeState_.treasure records which kind tradeState_.id holds.
    void showUIItemTradeForTreasure(int onlyId);
    void initUIItemTradeForTreasure(int onlyId);
    // Takes no id because the stack the dialog works on is kept in useId_.
    void showUIUse();
    void hideUIUse();

    // The reward popup (reward_popup.cpp).
    void showUIGetItem(const std::vector<int>& goodsIds, const std::vector<int>& amounts, int exp, int gold,
                       const std::vector<int>& treasureIds);
    // The amounts belong to goodsIds by position, so the two lists need the same length, while
    // treasures come without amounts. The popup has ten icon slots in all: 7 goods and 5 treasures
    // make 12 entries and would not all fit.
    void refreshUIGetItem(const std::vector<int>& goodsIds, const std::vector<int>& amounts, int exp, int gold,
                          const std::vector<int>& treasureIds);
    void hideUIGetItem();
    void callBackGoodItem(engine::Object* boxed);
    void callBackOrnamentItem(engine::Object* boxed);

    // Requests.
    void sendSaleGood(int goodsId, int count);
    // The requests return nothing, so a caller cannot learn the outcome from the call; an
    // equipment result has its own event, handled by onEquipmentUpResult(). The hero comes first
    // here, and swapped arguments would compile.
    void sendEquipmentUp(int heroId, int goodsId);
    void sendBuyGoods(int itemId, int batch, int storeType);
    void sendUseGoods(int goodsId, int count);
    void sendEquipmentStrengthen(int goodsId);
    void sendOrnamentLock(int onlyId);

    // For the buttons of bag_screens.h, the part of a handler's name after the underscore is the
    // button's name in the layout, as in UIPackageCloseBtn. Keep the two in step when renaming.
    // The close buttons of the trade dialog and the reward popup have no handler of their own and
    // are bound by hand in bag_screens.cpp.
    void onClickButtonCallBack_UIPackageCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageHunshiBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageGoodsBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackagePreviousBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageNextBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoSaleBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoUseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoEquipBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoBuyBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoLocationBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoTreasureClickLockBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoTreasureClickSaleBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIItemInfoTreasureClickGetBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemTradeMinusBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemTradePlusBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemTradeAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIItemTradeConfirmBtn(engine::Object*, engine::ControlEvent);
    // Also runs for the dialog's close button, which UIItemTrade::bind() points here, so anything
    // added for cancel applies to closing too.
    void onClickButtonCallBack_UIItemTradeCancelBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIUseOneBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIUseAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIUseCancelBtn(engine::Object*, engine::ControlEvent);
    // Serves both the popup's main button and its close button, through UIGetItemNew::bind().
    void onClickButtonCallBack_UIGetItemNewBtn(engine::Object*, engine::ControlEvent);

    // The treasure filter and the sale of every listed treasure of one quality (treasure_sale.cpp).
    void showUIPackageTreasureFilter();
    void hideUIPackageTreasureFilter();
    void initUIPackageTreasureFilter();
    // The number and quality groups have seven marks each, index 0 being "any". An n used as an
    // index must therefore stay within 0 to 6, because operator[] of std::array does not check it.
    void refreshUIPackageTreasureFilterAttribute(int n);
    void refreshUIPackageTreasureFilterQuality(int n);
    // This group has three buttons, for all, number and percent, matching the three entries of
    // kindMarks_; an n used as an index there must be 0, 1 or 2.
    void refreshUIMemberTreasureFilterPercentage(int n);
    // The choice is kept in one int, so all, mine and other exclude one another, whereas the
    // number, quality and kind filters are lists that can hold several values at once.
    void refreshUIMemberTreasureFilterExclusive(int exclusive);
    void refreshUIPackageTreasureFilter();
    void refreshTreasureLeftData();
    void showUITreasureSellAll();
    void hideUITreasureSellAll();
    void initUITreasureSellAll();
    // The quality arrives as an engine object and not as an int, so it has to be unpacked before
    // it can pick a list. saleList() accepts only 1 to 6.
    void onSendOrnamentSell(engine::Object* quality);
    void onClickButtonCallBack_UIPackageTreasureFilterBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureSellAllBtn(engine::Object*, engine::ControlEvent);
    // The seven handlers of this group, "All" and 1 to 6, correspond to the seven entries of
    // numberMarks_; the quality group below is laid out the same way. Adding a choice means adding
    // a handler and enlarging the array.
    void onClickButtonCallBack_UIPackageTreasureFilterNumAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterNum1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterNum2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterNum3Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterNum4Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterNum5Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterNum6Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterQualityAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterQuality1Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterQuality2Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterQuality3Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterQuality4Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterQuality5Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterQuality6Btn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterPercentAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterNumberBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterPercentBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMemberTreasureFilterTypeAllBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMemberTreasureFilterTypeMineBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMemberTreasureFilterTypeOtherBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIPackageTreasureFilterConfirmBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITreasureSellAllCloseBtn(engine::Object*, engine::ControlEvent);
    // The six handlers match the six lists in saleLists_, one for each quality, so a further
    // quality needs a change in both places.
    void onClickButtonCallBack_UITreasureSellAllSellBtn1(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITreasureSellAllSellBtn2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITreasureSellAllSellBtn3(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITreasureSellAllSellBtn4(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITreasureSellAllSellBtn5(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITreasureSellAllSellBtn6(engine::Object*, engine::ControlEvent);
    // The screen getters return pointers that carry no ownership; the Ref member holds the
    // reference. A caller should test for null and not keep the pointer beyond the time the screen
    // is hidden.
    UIPackageTreasureFilter* treasureFilter() const { return filter_; }
    UITreasureSellAll* sellAll() const { return sellAll_; }
    const std::vector<int>& numberFilter() const { return numberFilter_; }
    const std::vector<int>& qualityFilter() const { return qualityFilter_; }
    const std::vector<int>& kindFilter() const { return kindFilter_; }
    int exclusiveFilter() const { return exclusiveFilter_; }
    // Qualities count from 1 and the array from 0, so quality 4 reads index 3. The caller must
    // pass 1 to 6: a quality of 0 gives -1, which the cast turns into a huge index, and operator[]
    // does not check it.
    const std::vector<int>& saleList(int quality) const { return saleLists_[static_cast<std::size_t>(quality - 1)]; }

    UIPackage* bag() const { return package_; }
    UIItemInfo* detail() const { return info_; }
    UIItemTrade* trade() const { return trade_; }
    UIUse* useDialog() const { return use_; }
    UIGetItemNew* rewardPopup() const { return reward_; }
    int currentTab() const { return tab_; }
    int currentId() const { return currentId_; }
    int detailMode() const { return detailMode_; }
    int heroId() const { return heroId_; }
    int goodsTypeFilter() const { return goodsTypeFilter_; }
    int equipHeroId() const { return equipHeroId_; }
    int tradeId() const { return tradeState_.id; }
    int tradeCount() const { return tradeState_.count; }
    int tradeMaximum() const { return tradeState_.maximum; }
    bool treasureSale() const { return tradeState_.treasure; }
    int useId() const { return useId_; }

private:
    // Every field has a default, so assigning a fresh TradeState{} clears the whole record at once
    // and leaves no id or maximum behind from an earlier sale.
    struct TradeState {
        int id = 0;  // goods id, or the treasure's own id in a treasure sale
        int count = 0;
        int maximum = 0;  // the stack's amount when the dialog opened
        // Tells how id is to be read, so the two must be set together; a stale flag would make a
        // goods id pass for a treasure's own id.
        bool treasure = false;
    };

    int heldOf(int goodsId) const;
    void setDetailVisible(bool shown);
    void fillTreasureDetail(int id);
    void fillGoodsDetail(int mode, int id);
    void fillSoulStones(int goodsId, int held);
    void hideDetail();
    void closeBagTo(Events::CallbackEventID route);
    void levelTip(int featureText);

    engine::Ref<UIPackage> package_;
    engine::Ref<UIUse> use_;
    // Starts on a real tab, since 0 is not one of the enum's values. Neither is 4, so tabs cannot
    // be stepped through by adding 1 or used as a dense index.
    int tab_ = kSoulStones;
    engine::Ref<UIItemInfo> info_;
    engine::Ref<UIItemTrade> trade_;
    engine::Ref<UIGetItemNew> reward_;
    // A raw pointer does not notice when its slot goes away, so it has to be reset before the
    // grid's rows are released. Null means no slot is marked.
    UIItemClickSlider* selectedIcon_ = nullptr;  // a slot of the bag's grid, which owns it
    int heroId_ = 0;
    int goodsTypeFilter_ = 0;
    int selectedIndex_ = 0;
    int page_ = 0;
    int pageCount_ = 0;
    // Any detail that is opened can replace this id, so a dialog that outlives the detail must
    // work from its own copy, as useId_ and tradeState_.id allow.
    int currentId_ = 0;
    int detailMode_ = kLook;
    // Kept apart from info_, which can tell only whether a detail screen is held, not whether its
    // last fill had content.
    bool detailHidden_ = false;  // the last fill found nothing to show
    TradeState tradeState_;
    int equipHeroId_ = 0;
    // The stack the use dialog was opened for: a detail looked at while it is open changes the current id, not this.
    int useId_ = 0;
    // Treasure list filters: a first entry of 0 takes every number, quality and kind.
    std::vector<int> numberFilter_{0};
    // The braces matter: {0} makes a list with one entry of 0, while (0) would make an empty one
    // with no first entry to read. So {0} takes every quality, and {2, 4} stands for qualities 2
    // and 4. Going back to "any" means storing a 0, not clearing the list.
    std::vector<int> qualityFilter_{0};
    std::vector<int> kindFilter_{0};
    // 0 is the starting choice here as well, but as a plain int it has no first entry to test.
    int exclusiveFilter_ = 0;
    // The filter's marks, index 0 of each the group's "any"; they mirror the buttons' highlight.
    std::array<bool, 7> numberMarks_{};
    // The empty braces start every mark as false, the "any" mark included, although the filter
    // lists start on "any". Marks and lists agree only once the marks have been set to match.
    std::array<bool, 7> qualityMarks_{};
    std::array<bool, 3> kindMarks_{};
    engine::Ref<UIPackageTreasureFilter> filter_;
    engine::Ref<UITreasureSellAll> sellAll_;
    // The own ids of the listed treasures of qualities 1-6.
    std::array<std::vector<int>, 6> saleLists_;
};
