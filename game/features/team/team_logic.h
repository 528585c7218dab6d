// The team-room controller: the room list of an instance type, the create screen, the player's own room with its
// one-second count-down, and every team-room request. The server keeps the rooms and starts their instance; the
// controller shows what it sends and counts down in between.
#pragma once

#include <string>
#include <vector>

#include "engine/controls/edit_box.h"
#include "game/core/events/event_ids.h"
#include "game/data/model/team_data.h"
#include "game/features/team/team_screens.h"
#include "game/ui/screen/base_logic.h"

class UITeamLogic : public Controller<UITeamLogic>, public engine::EditBoxDelegate {
public:
    static constexpr float kTimerSeconds = 1.0f;
    // Rows in view: the list screen's types and rooms, the create screen's types and instances.
    static constexpr int kTypesInView = 7;
    static constexpr int kRoomsInView = 4;
    static constexpr int kCreateRowsInView = 8;

    static constexpr auto events() {
        using L = UITeamLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll),
                          onEvent(Events::CE_TEAM_INSTANCE_LIST_REQUEST, &L::onInstanceListRequest),
                          onEvent(Events::CE_TEAM_INSTANCE_LIST_RECEIVED, &L::onInstanceListReceived),
                          onEvent(Events::CE_TEAM_LIST_RECEIVED, &L::onListReceived),
                          onEvent(Events::CE_TEAM_ROOM_JOINED, &L::onRoomJoined),
                          onEvent(Events::CE_PVP_INSTANCE_ENTERED, &L::onInstanceEntered));
    }

    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onInstanceListRequest(Events::EventInfo&);
    Events::EVENT_EXE onInstanceListReceived(Events::EventInfo&);
    Events::EVENT_EXE onListReceived(Events::EventInfo&);
    Events::EVENT_EXE onRoomJoined(Events::EventInfo&);
    Events::EVENT_EXE onInstanceEntered(Events::EventInfo&);

    // The room list (team_list.cpp).
    void showUITeam();
    void hideUITeam();
    void initUITeam();
    void refreshUITeamList();
    void refreshUITeamListData();
    void setUITeamButtonTableViewCellInfo(UITeamButton* row, unsigned index);
    void setUITeamScrollTableViewCellInfo(UITeamScroll* row, unsigned index);
    void setInstanceListSelected(UITeamButton* row);
    void updateCountDown1(float);

    // The create screen (team_create.cpp).
    void showUITeamCreate();
    void hideUITeamCreate();
    void initUITeamCreate();
    void setTeamCreateTypeCellInfo(UITeamCreateBtn* row, unsigned index);
    void setTeamCreateInstanceCellInfo(UITeamCreateBtn* row, unsigned index);
    void setTeamCreateTypeSelected(UITeamCreateBtn* row);
    void setTeamCreateInstanceSelected(UITeamCreateBtn* row);
    void editBoxReturn(engine::EditBox& box) override;

    // The own room (team_room.cpp).
    void showUITeamMine();
    void hideUITeamMine();
    void initUITeamMine();
    void exitUITeamMine();
    void updateCountDown(float);
    void callBackPlayerInfo(engine::Object* icon);

    void deleteUI();

    void onClickButtonCallBack_UITeamCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITeamCreateBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UITeamFreshBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITeamButtonBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UITeamScrollJoinBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UITeamCreateCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITeamCreateCreateBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITeamMineCloseBtn(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UITeamMineLeaveBtn(engine::Object*, engine::ControlEvent);

    UITeam* list() const { return list_.screen; }
    UITeamCreate* createScreen() const { return create_.screen; }
    UITeamMine* mine() const { return mine_.screen; }
    int selectedTypeIndex() const { return list_.typeIndex; }
    int createTypeIndex() const { return create_.typeIndex; }
    int createInstanceIndex() const { return create_.instanceIndex; }
    int minLevel() const { return create_.minLevel; }
    int maxLevel() const { return create_.maxLevel; }
    bool roomFull() const { return mine_.full; }

private:
    static TeamData* team();
    // The instance ids of the type at that index of the type list; empty outside it.
    static const std::vector<int>& instancesOfType(int typeIndex);
    // Shows a screen as every team screen is shown: loaded once, centred in its parent, raised on top.
    template <class T>
    T* present(engine::Ref<T>& holder);
    void confirmLeave();

    struct List {
        engine::Ref<UITeam> screen;
        int typeIndex = 0;
        UITeamButton* typeRow = nullptr;  // borrowed from its table
    } list_;
    struct Create {
        engine::Ref<UITeamCreate> screen;
        int typeIndex = 0;
        int instanceIndex = 0;
        int minLevel = 0;
        int maxLevel = 0;
        UITeamCreateBtn* typeRow = nullptr;
        UITeamCreateBtn* instanceRow = nullptr;
    } create_;
    struct Mine {
        engine::Ref<UITeamMine> screen;
        bool full = false;
    } mine_;
};
