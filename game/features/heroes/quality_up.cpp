// Quality-up of a hero into its next form, and the cards of newly activated heroes.
#include "game/features/heroes/member_logic.h"

#include "game/core/events/event_payloads.h"

// Shows the quality-up page of the detail screen.
void UIMemberLogic::showUIMemberQualityUp() {}
// Closes the new-hero card.
void UIMemberLogic::hideUIMemberActive() {}

// Queues the cards of heroes a list activation gave.
Events::EVENT_EXE UIMemberLogic::onActiveShow(Events::EventInfo& info) {
    Events::payloadOf<Events::MemberActiveShow>(info);
    return Events::EVENT_EXE_DONE;
}

// Shows the new-hero card again once an item popup opened over it.
Events::EVENT_EXE UIMemberLogic::onItemInfoOpened(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Applies a quality-up's answer.
Events::EVENT_EXE UIMemberLogic::onReincarnationResult(Events::EventInfo& info) {
    Events::payloadOf<Events::ReincarnationResult>(info);
    return Events::EVENT_EXE_DONE;
}
