/*
 * Passes the game's analytics events on to the host through UtilJNI. Each handler reads the
 * payload type that belongs to its event, makes at most one host call and reports the event as
 * done, even when there was nothing to send. The handlers share no state and need no order among
 * themselves. Registration adds the controller to the UI manager under a fixed name.
 */
#include "game/features/statistics/statistics.h"

#include <string>

#include "game/core/events/event_payloads.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"
#include "game/ui/screen/ui_manager.h"

namespace {

constexpr auto kDone = Events::EVENT_EXE_DONE;

}  // namespace

Events::EVENT_EXE Statistics::onSetUser(Events::EventInfo& info) {
    // A missing name is sent as an empty string, so the ids and the level still get through.
    if (const auto user = Events::payloadOf<Events::StatSetUser>(info))
        UtilJNI::setUserId(user->accountId, user->serverId, user->level, user->name ? user->name : "");
    return kDone;
}

Events::EVENT_EXE Statistics::onSetLevel(Events::EventInfo& info) {
    if (const auto level = Events::payloadOf<Events::StatSetLevel>(info)) UtilJNI::setLevel(level->level);
    return kDone;
}

Events::EVENT_EXE Statistics::onReward(Events::EventInfo& info) {
    // Without a name the reward is dropped: the name is dereferenced for the call, so it has to be
    // tested first.
    if (const auto reward = Events::payloadOf<Events::StatReward>(info); reward && reward->name)
        UtilJNI::onReward(reward->amount, *reward->name.object);
    return kDone;
}

Events::EVENT_EXE Statistics::onPurchase(Events::EventInfo& info) {
    if (const auto purchase = Events::payloadOf<Events::StatPurchase>(info); purchase && purchase->item)
        UtilJNI::onPurchase(*purchase->item.object, purchase->count, static_cast<double>(purchase->price));
    return kDone;
}

Events::EVENT_EXE Statistics::onUse(Events::EventInfo& info) {
    if (const auto use = Events::payloadOf<Events::StatUse>(info); use && use->item)
        UtilJNI::onUse(*use->item.object, use->count);
    return kDone;
}

Events::EVENT_EXE Statistics::onBegin(Events::EventInfo& info) {
    if (const auto begun = Events::payloadOf<Events::StatMissionBegin>(info); begun && begun->mission)
        UtilJNI::onBegin(*begun->mission.object);
    return kDone;
}

Events::EVENT_EXE Statistics::onCompleted(Events::EventInfo& info) {
    if (const auto done = Events::payloadOf<Events::StatMissionCompleted>(info); done && done->mission)
        UtilJNI::onCompleted(*done->mission.object);
    return kDone;
}

Events::EVENT_EXE Statistics::onFailed(Events::EventInfo& info) {
    // Why a mission failed, by the kind the raiser gives; another kind is not reported.
    static constexpr int kReasons[] = {900531, 900532, 900533};
    const auto failed = Events::payloadOf<Events::StatMissionFailed>(info);
    // The range test guards the array index: reason 0 picks 900531 and 2 picks 900533, while -1 or
    // 3 sends nothing.
    if (failed && failed->mission && failed->reason >= 0 && failed->reason < 3)
        UtilJNI::onFailed(*failed->mission.object, Language::GetText(kReasons[failed->reason]));
    return kDone;
}

Events::EVENT_EXE Statistics::onTrackEvent(Events::EventInfo& info) {
    if (const auto track = Events::payloadOf<Events::StatTrackEvent>(info))
        UtilJNI::setAppsFlyer(track->kind, track->accountId, track->characterId, track->name ? track->name : "",
                              track->serverId);
    return kDone;
}

Events::EVENT_EXE Statistics::onStep(Events::EventInfo& info) {
    // Unlike a mission or an item, a missing step does not stop the call; an empty string goes out
    // in its place.
    if (const auto step = Events::payloadOf<Events::StatStep>(info))
        UtilJNI::setAppTalkingData(step->step ? *step->step.object : std::string());
    return kDone;
}

void registerStatisticsFeature() {
    // The check makes a repeated call harmless: the controller is added only while the name is
    // still free.
    if (!UIManager::hasLogic("Statistics")) UIManager::addLogic<Statistics>("Statistics");
}
