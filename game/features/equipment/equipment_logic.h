// The controller of equipment and compose: the equipment screen (heroes and the bag's equipment, filtered, with put
// on, take off, detail and compose) and the part screen (the bag's parts, filtered, with a panel that shows one suit,
// its six parts and how many whole sets the bag holds). The two are never open together. Nothing in the game makes
// this controller; its screens stay registered, so that a controller made for them finds them whole.
#pragma once

#include <array>

#include "game/core/events/event_ids.h"
#include "game/features/equipment/equipment_screens.h"
#include "game/ui/screen/base_logic.h"

// Keeps the state of two screens, one for equipment and one for parts, and names the entry points
// that drive them. Events come in through the table that events() builds. Clicks come in through
// the button handlers, and through icon callbacks that receive just the clicked object. The two
// screens have separate filters, selections and detail flags, so a choice made on one does not
// overwrite the other's. The compose panel's suit, count and part ids sit beside them and can be
// read through const getters.
class UIEquipmentLogic : public Controller<UIEquipmentLogic> {
public:
    // The page buttons are numbered 1 and 2 while these values are 0 and 1, so a button's number
    // cannot be passed on as a Page.
    enum Page { kPartPage = 0, kEquipmentPage = 1 };
    enum Menu { kNoMenu = 0, kOccupationMenu = 1, kLevelMenu = 2, kQualityMenu = 3 };
    // Both row widths come from the row types themselves, so a change to a row's slot count
    // carries over to code that uses these constants.
    static constexpr int kItemsPerRow = UIEquipmentScrollView::kSlots;
    static constexpr int kPartsPerRow = UIEquipmentPartScrollView::kSlots;
    // Also fixes the length of composeParts_, so the array follows the part screen when its number
    // of parts changes.
    static constexpr int kParts = UIEquipmentPart::kParts;

    // The return type is deduced, so the body has to stay in the header for any other source file
    // that calls it.
    static constexpr auto events() {
        using L = UIEquipmentLogic;
        // A new event needs both a handler declared below and an entry here; the declaration alone
        // connects nothing. Handlers in the table share one signature: they take an EventInfo
        // reference and return an EVENT_EXE.
        return eventTable(
            onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_EQUIPMENT_SHOW, &L::onShow),
            onEvent(Events::CE_EQUIPMENT_HIDE, &L::onHide), onEvent(Events::CE_ITEM_INFO_HIDE, &L::onDetailHidden),
            onEvent(Events::CE_EQUIPMENT_PART_SHOW, &L::onPartShow),
            onEvent(Events::CE_EQUIPMENT_PART_HIDE, &L::onPartHide),
            onEvent(Events::CE_FOLLOWER_DATA_CHANGED, &L::onFollowerChanged),
            onEvent(Events::CE_EQUIPMENT_DATA_CHANGED, &L::onDataChanged));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo& info);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onDetailHidden(Events::EventInfo&);
    Events::EVENT_EXE onPartShow(Events::EventInfo& info);
    Events::EVENT_EXE onPartHide(Events::EventInfo&);
    Events::EVENT_EXE onFollowerChanged(Events::EventInfo& info);
    Events::EVENT_EXE onDataChanged(Events::EventInfo&);

    void deleteUI();
    void showUIEquipment();
    void hideUIEquipment();
    void showUIEquipmentPart();
    void hideUIEquipmentPart();
    void setUIEquipmentItem(int page);
    void setUIEquipmentFilter(int menu);
    void setUIEquipmentFilterQuality(int quality);
    void setUIEquipmentFilterLevel(int level);
    void setUIEquipmentFilterOccupation(int occupation);
    void refreshEquipmentData();
    void refreshEquipmentPartData();
    void refreshEquipmentBtns();
    void refreshEquipmentFollower();
    void showEquipmentInfo();
    void showEquipmentPartInfo();

    // The compose panel.
    void setComposeEquipmentForTaozhuang(int goodsId);
    void setComposeEquipmentForZujian(int partId);
    void initComposeEquipmentPartId();
    void refreshComposeEquipmentData();
    bool getIsComposeEquipmentForZujian(int partId);

    // The rows.
    void setUIEquipmentMemberBar(UIEquipmentMemberBar& row, unsigned index);
    void setUIEquipmentTableViewCellInfo(UIEquipmentScrollView& row, unsigned index);
    void setUIEquipmentPartTableViewCellInfo(UIEquipmentPartScrollView& row, unsigned index);
    // These callbacks take one argument, unlike the button handlers below, which also take a
    // ControlEvent. The two kinds of member pointer are therefore not interchangeable.
    void onClickChoiceFollower(engine::Object* icon);
    void onClickChoiceEquipment(engine::Object* slot);
    void onClickChoiceEquipmentPart(engine::Object* slot);
    void onClickComposeEquipmentItem(engine::Object* userObject);

    void onClickButtonCallBack_UIEquipmentCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPartCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPageBtn1(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPageBtn2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPartPageBtn1(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPartPageBtn2(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentInfoBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPartInfoBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentOnBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentOffBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentComposeBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPartComposeBtn(engine::Object*, engine::ControlEvent);
    // The one button handler here that names its sender. It belongs to the repeated hero row,
    // where the name of the handler alone cannot tell which row was pressed.
    void onClickButtonCallBack_UIEquipmentMemberBarBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentFilterResetBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIEquipmentPartFilterResetBtn(engine::Object*, engine::ControlEvent);
// Declares the same fifteen filter handlers for a given stem: three that carry just the menu's
// name, four for occupations, four for levels and four for qualities. The pasted names must match
// their definitions letter for letter, including the spellings Assitant and Denfencer.
#define EQUIPMENT_FILTER_HANDLERS(Stem)                                                                     \
    void onClickButtonCallBack_##Stem##FilterOccupationBtn(engine::Object*, engine::ControlEvent);          \
    void onClickButtonCallBack_##Stem##FilterLevelBtn(engine::Object*, engine::ControlEvent);               \
    void onClickButtonCallBack_##Stem##FilterQualityBtn(engine::Object*, engine::ControlEvent);             \
    void onClickButtonCallBack_##Stem##FilterOccupationAttackerBtn(engine::Object*, engine::ControlEvent);  \
    void onClickButtonCallBack_##Stem##FilterOccupationHealerBtn(engine::Object*, engine::ControlEvent);    \
    void onClickButtonCallBack_##Stem##FilterOccupationAssitantBtn(engine::Object*, engine::ControlEvent);  \
    void onClickButtonCallBack_##Stem##FilterOccupationDenfencerBtn(engine::Object*, engine::ControlEvent); \
    void onClickButtonCallBack_##Stem##FilterLevelBtn1(engine::Object*, engine::ControlEvent);              \
    void onClickButtonCallBack_##Stem##FilterLevelBtn2(engine::Object*, engine::ControlEvent);              \
    void onClickButtonCallBack_##Stem##FilterLevelBtn3(engine::Object*, engine::ControlEvent);              \
    void onClickButtonCallBack_##Stem##FilterLevelBtn4(engine::Object*, engine::ControlEvent);              \
    void onClickButtonCallBack_##Stem##FilterQualityBtn1(engine::Object*, engine::ControlEvent);            \
    void onClickButtonCallBack_##Stem##FilterQualityBtn2(engine::Object*, engine::ControlEvent);            \
    void onClickButtonCallBack_##Stem##FilterQualityBtn3(engine::Object*, engine::ControlEvent);            \
    void onClickButtonCallBack_##Stem##FilterQualityBtn4(engine::Object*, engine::ControlEvent);
    // With this stem the macro yields names such as
    // onClickButtonCallBack_UIEquipmentFilterLevelBtn1; the next use yields
    // onClickButtonCallBack_UIEquipmentPartFilterLevelBtn1.
    EQUIPMENT_FILTER_HANDLERS(UIEquipment)
    EQUIPMENT_FILTER_HANDLERS(UIEquipmentPart)
#undef EQUIPMENT_FILTER_HANDLERS

    UIEquipment* equipmentScreen() const {
        // The caller gets a plain pointer, and the Ref member stays the holder of the screen.
        return equipment_;
    }
    UIEquipmentPart* partScreen() const {
        return part_;
    }
    int heroIndex() const {
        return heroIndex_;
    }
    int equipmentIndex() const {
        return equipmentIndex_;
    }
    int partIndex() const {
        return partIndex_;
    }
    int composeSuit() const {
        return composeSuit_;
    }
    int composeCount() const {
        return composeCount_;
    }
    // Returns the member itself and not a copy, so a caller that keeps the reference sees later
    // changes and must not outlive the controller.
    const std::array<int, kParts>& composeParts() const {
        return composeParts_;
    }
    int heroToSelect() const {
        return heroToSelect_;
    }
    // The filters of the screen that is open: occupation, level, quality.
    std::array<int, 3> filters() const;

private:
    // The defaults are the starting filter of both screens, as equipmentFilters_ and partFilters_
    // are two separate copies of this struct.
    struct Filters {
        int occupation = 5, level = 100, quality = 7;
    };
    const std::vector<int>& heroes();
    const std::vector<int>& items();
    const std::vector<int>& parts();
    bool heroSelected();
    bool itemSelected();
    void initUIEqipmentData();
    void initUIEquipmentPartData();
    void setFilterTitle(CCSpriteButton* button, const std::string& title);

    engine::Ref<UIEquipment> equipment_;
    engine::Ref<UIEquipmentPart> part_;
    Filters equipmentFilters_;
    Filters partFilters_;
    // Starts at -1 because 0 is already a valid index, that of the first entry. equipmentIndex_
    // and partIndex_ start the same way.
    int heroIndex_ = -1;
    int heroToSelect_ = 0;
    // A plain pointer that does not keep the row alive, so it has to be reset before that row goes
    // away. The same holds for selectedSlot_ and selectedPart_.
    UIEquipmentMemberBar* selectedRow_ = nullptr;
    int equipmentIndex_ = -1;
    int partToSelect_ = 0;
    UIItemClickSlider* selectedSlot_ = nullptr;
    int partIndex_ = -1;
    UIItemClickSlider* selectedPart_ = nullptr;
    int composeSuit_ = 0;
    int composeCount_ = 0;
    // The empty braces set every entry to 0; without them the ids would start out indeterminate.
    std::array<int, kParts> composeParts_{};
    bool equipmentDetailShown_ = false;
    bool partDetailShown_ = false;
    // Holds a Menu value as an int and starts with no menu open.
    int openMenu_ = kNoMenu;
};
