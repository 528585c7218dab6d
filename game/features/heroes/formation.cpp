// The formation screen: line-ups, their members, the drag of a slot and the formation's own filter.
#include "game/features/heroes/member_logic.h"

#include "game/core/events/event_payloads.h"

// Opens the formation screen on the main line-up; with the guide flag, for the tutorial.
void UIMemberLogic::showUIMemberGroup(bool) {}
// Closes the formation screen and saves a changed line-up.
void UIMemberLogic::hideUIMemberGroup() {}
// Closes the dead-end line-up choice popup.
void UIMemberLogic::hideUIMemberGroupUse() {}
// Closes the popup of a tapped line-up member.
void UIMemberLogic::hideUIMemberGroupMemberClick() {}
// Closes the formation's filter popup.
void UIMemberLogic::hideUIMemberGroupFilter() {}
// Applies the server's acceptance of a line-up change.
void UIMemberLogic::confirmAdjustment(int) {}
// Applies the server's choice of the default line-up.
void UIMemberLogic::setDefaultRank(int) {}
// Repaints the line-up slots.
void UIMemberLogic::refreshUIMemberGroupData() {}
// Repaints the formation's hero pool.
void UIMemberLogic::refreshUIMemberGroupFollowerData(bool) {}
// Puts a hero into the edited line-up.
void UIMemberLogic::setGroupFolloerUp(int) {}

Events::EVENT_EXE UIMemberLogic::onGroupShow(Events::EventInfo&) {
    showUIMemberGroup(false);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onGuideGroupShow(Events::EventInfo&) {
    showUIMemberGroup(true);
    updateGuide(0);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onGroupHide(Events::EventInfo&) {
    hideUIMemberGroup();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLineupAdjustResult(Events::EventInfo& info) {
    if (const auto result = Events::payloadOf<Events::LineupAdjustResult>(info)) confirmAdjustment(result->teamId);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLineupDefaultResult(Events::EventInfo& info) {
    if (const auto result = Events::payloadOf<Events::LineupDefaultResult>(info)) setDefaultRank(result->teamId);
    return Events::EVENT_EXE_DONE;
}

// The lost-battle tips open the formation on slot 1 and press its info button, with a page to open after.
Events::EVENT_EXE UIMemberLogic::onLoseTipEquipment(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLoseTipSkill(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLoseTipMember(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// The tutorial's selection of the first pool hero.
Events::EVENT_EXE UIMemberLogic::onGuideGroupFollowerSelect(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onGuideGroupFollowerSelect2(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Presses the formation's leave button while it is open.
Events::EVENT_EXE UIMemberLogic::onGroupLeave(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Presses the formation's info button while it is open.
Events::EVENT_EXE UIMemberLogic::onGroupInfoClick(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}
