// The team-room controller's events and the way its screens are shown and cleared.
#include "game/features/team/team_logic.h"

#include "engine/base/scheduler.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/team.h"

TeamData* UITeamLogic::team() {
    return DataManager::getInstance()->getTeamData();
}

// Hands back a reference, so the empty answer has to be a static that outlives the call. A
// negative index, one past the last type and a type id without a group all give that same empty
// list.
const std::vector<int>& UITeamLogic::instancesOfType(int typeIndex) {
    static const std::vector<int> none;
    const TeamData* data = team();
    if (typeIndex < 0 || typeIndex >= static_cast<int>(data->groupIds.size())) return none;
    const auto found = data->groups.find(data->groupIds[static_cast<std::size_t>(typeIndex)]);
    return found == data->groups.end() ? none : found->second;
}

template <class T>
T* UITeamLogic::present(engine::Ref<T>& holder) {
    // Read before openScreen, which is handed the holder and may fill it. Only a screen loaded by
    // this call is centred; one shown again stays where it is.
    const bool loaded = holder;
    if (!openScreen(holder)) return nullptr;
    if (!loaded) holder->centerToParentWindow();
    return holder;
}

// The body of present is in this file only, so each screen type that other sources pass to it
// needs an instantiation here, or the program does not link.
template UITeam* UITeamLogic::present(engine::Ref<UITeam>&);
template UITeamCreate* UITeamLogic::present(engine::Ref<UITeamCreate>&);
template UITeamMine* UITeamLogic::present(engine::Ref<UITeamMine>&);

Events::EVENT_EXE UITeamLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITeamLogic::onInstanceListRequest(Events::EventInfo&) {
    Packets::send(Packets::CGTeamInstanceList{});
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITeamLogic::onInstanceListReceived(Events::EventInfo&) {
    showUITeam();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITeamLogic::onListReceived(Events::EventInfo&) {
    refreshUITeamList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITeamLogic::onRoomJoined(Events::EventInfo&) {
    // The create screen and the list are closed before the room opens, and only if they are
    // loaded.
    if (create_.screen) hideUITeamCreate();
    if (list_.screen) hideUITeam();
    showUITeamMine();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UITeamLogic::onInstanceEntered(Events::EventInfo&) {
    hideUITeamMine();
    return Events::EVENT_EXE_DONE;
}

void UITeamLogic::deleteUI() {
    hideUITeamMine();
    hideUITeam();
    hideUITeamCreate();
}
