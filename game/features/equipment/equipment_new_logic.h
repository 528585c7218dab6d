// The controller of equipment by occupation: an overview of the equipment of one occupation, a picker of the hero who
// puts an item on, and one hero's list of items. Nothing in the game makes this controller; its screens stay
// registered, so that a controller made for them finds them whole.
#pragma once

#include "game/core/events/event_ids.h"
#include "game/features/equipment/equipment_new_screens.h"
#include "game/ui/screen/base_logic.h"

// Turns game events and button clicks into the opening, closing and refreshing of three screens.
// The current occupation, hero, item and two filters are kept here rather than in the screens, so
// the handlers of all three work from the same choice. Events come in through the table that
// events() builds, and clicks through the onClickButtonCallBack_ methods. The screens are held by
// counted references, and the public getters only lend them out.
class UIEquipmentNewLogic : public Controller<UIEquipmentNewLogic> {
public:
    // Taken from the row screen itself, so the arithmetic over heroes follows the number of icons
    // a row has. At eight a row, seventeen heroes need three rows.
    static constexpr int kHeroesPerRow = UIEquipmentMemberListScrollView::kHeroes;
    static constexpr int kListRows = 6;
    static constexpr int kQualityFilters = 7, kOtherFilters = 4;
    static constexpr int kCloseSound = 1005, kEquipSound = 1012;

    // Each entry pairs an event with a member function, so a new event needs both a line here and
    // a handler with the same signature. A handler without a line is not reached through this
    // table.
    static constexpr auto events() {
        using L = UIEquipmentNewLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_EQUIPMENT_NEW_SHOW, &L::onShow),
                          onEvent(Events::CE_EQUIPMENT_NEW_HIDE, &L::onHide),
                          onEvent(Events::CE_EQUIPMENT_NEW_FROM_ITEM, &L::onFromItem),
                          onEvent(Events::CE_EQUIPMENT_DATA_CHANGED, &L::onDataChanged),
                          onEvent(Events::CE_EQUIP_MEMBER_LIST_SHOW, &L::onMemberList));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo& info);
    Events::EVENT_EXE onHide(Events::EventInfo& info);
    Events::EVENT_EXE onFromItem(Events::EventInfo&);
    Events::EVENT_EXE onDataChanged(Events::EventInfo&);
    Events::EVENT_EXE onMemberList(Events::EventInfo& info);

    void deleteUI();
    void showUIEquipmentNew(int occupation);
    void hideUIEquipmentNew();
    void setOccType(int occupation);
    void showUIEquipMemberList();
    void hideUIEquipMemberList();
    void showUIEquipmentList();
    void hideUIEquipmentList();
    void refreshEquipmentMemberList();
    void refreshEquipmentData();
    void setUIEquipmentMemberListScrollViewCellInfo(UIEquipmentMemberListScrollView& row, unsigned index);
    unsigned pickerRows() const;

    void sendEquipmentUp(int hero, int item);
    // Takes no item, unlike sendEquipmentUp: the hero alone has to identify what comes off.
    void sendEquipmentDown(int hero);
    void sendEquipmentSynthesish(int id);

    // The part after onClickButtonCallBack_ is the button's name in the layout, the same string
    // that the screen's member is given. Rename the two together.
    void onClickButtonCallBack_UIEquipmentNewCloseBtn(engine::Object*, engine::ControlEvent);
    // The sender is left unnamed in these four, so the page is known only by which handler runs. A
    // fifth page would need a handler of its own as well as a larger kPages.
    void onClickButtonCallBack_UIEquipmentNewPageBtn1(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentNewPageBtn2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentNewPageBtn3(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentNewPageBtn4(engine::Object*, engine::ControlEvent);
    // This button sits in a list row, which can exist several times, so the sender is what tells
    // one row's press from another's.
    void onClickButtonCallBack_UIEquipmentScrollViewNewComposeBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipMemberListCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipMemberListFilterQualityBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipMemberListFilterOtherBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipMemberListEquipBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipMemberListChangeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipMemberListUnloadBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentListCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentListBarBtn(engine::Object* sender, engine::ControlEvent);
    void callBackEquipmentListItem(UIEquipmentListBar* bar);
    // The body is empty, so a click that arrives here changes nothing.
    void callBackFollowerItem(engine::Object*) {}
    // Kept for the screens, though none of them calls these: an item's detail on behalf of the hero, a part's
    // detail, and one attribute of the chosen item in the picker's first free pair of labels.
    void callBackEquipmentItem(engine::Object* icon);
    void callBackEquipmentItem_part(engine::Object* icon);
    void showUIEquipmentItemName(int value, int attribute);

    // The pointer is borrowed from the reference below and is null while no screen is held, so
    // test it before use.
    UIEquipmentNew* overview() const { return overview_; }
    UIEquipMemberList* picker() const { return picker_; }
    UIEquipmentList* itemList() const { return list_; }
    int occupation() const { return occupation_; }
    int hero() const { return hero_; }
    int item() const { return item_; }
    int qualityFilter() const { return qualityFilter_; }
    int otherFilter() const { return otherFilter_; }
    bool openedFromItem() const { return fromItem_; }

private:
    engine::Ref<UIEquipmentNew> overview_;
    engine::Ref<UIEquipMemberList> picker_;
    engine::Ref<UIEquipmentList> list_;
    // Starts at 1 where the hero and the item start at 0, so code that reads it before a first
    // setOccType sees 1.
    int occupation_ = 1;
    int hero_ = 0;
    int item_ = 0;
    // The two filters start from different values, 1 here and 0 for quality, so one common reset
    // value would not restore both.
    int otherFilter_ = 1;
    int qualityFilter_ = 0;
    bool firstRowPending_ = true;
    bool fromItem_ = false;
};
