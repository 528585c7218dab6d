// Recruitment: the draw boxes, their contents and the draw results.
#include "game/features/heroes/member_logic.h"

void UIMemberLogic::hideUIGetMember() {}
void UIMemberLogic::hideUIGetMemberResult() {}
void UIMemberLogic::hideUIBoxContent() {}

// Asks for the draw boxes, whose answer opens the recruit screen.
Events::EVENT_EXE UIMemberLogic::onGetMemberRequest(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Opens the recruit screen when it was asked for.
Events::EVENT_EXE UIMemberLogic::onGetMemberShow(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Shows a draw's heroes and goods.
Events::EVENT_EXE UIMemberLogic::onGetMemberResult(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Opens the contents of a draw box.
Events::EVENT_EXE UIMemberLogic::onBoxContentReceived(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Shows the recruit screen after a draw.
Events::EVENT_EXE UIMemberLogic::onLotteryedShow(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Repaints the draw boxes.
Events::EVENT_EXE UIMemberLogic::onGetMemberDataRefresh(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Too few keys: offers the key store.
Events::EVENT_EXE UIMemberLogic::onShowMsg2691(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}

// Too little gold: offers the gold store.
Events::EVENT_EXE UIMemberLogic::onShowMsg2433(Events::EventInfo&) {
    return Events::EVENT_EXE_DONE;
}
