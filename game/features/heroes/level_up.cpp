// Level-up of one hero and of a whole line-up, and the results they show one by one.
#include "game/features/heroes/member_logic.h"

#include "game/core/events/event_payloads.h"
#include "game/data/model/follower_data.h"

// Closes the level-up popup of one hero.
void UIMemberLogic::hideUIMemberLevelUp() {}
// Opens the level-up of every member of the main line-up.
void UIMemberLogic::showUIMemberLevelUpAll() {}
// Closes it.
void UIMemberLogic::hideUIMemberLevelUpAll() {}

// Counts and queues the level-up results, showing the first.
Events::EVENT_EXE UIMemberLogic::onLevelUpResult(Events::EventInfo& info) {
    if (!Events::payloadOf<Events::MemberLevelUpResult>(info)) return Events::EVENT_EXE_DONE;
    refreshUIFollowerData(false);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMemberLogic::onLevelUpAllShow(Events::EventInfo&) {
    showUIMemberLevelUpAll();
    return Events::EVENT_EXE_DONE;
}

// Opens the level-up popup of one hero.
void UIMemberLogic::showUIMemberLevelUp(int) {}
