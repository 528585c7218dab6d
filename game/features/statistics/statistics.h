// The analytics reporter: a controller without a screen that hands each analytics event of the game to the host's
// analytics call for it.
#pragma once

#include "game/ui/screen/base_logic.h"

class Statistics : public Controller<Statistics> {
public:
    static constexpr auto events() {
        using S = Statistics;
        // The cheat report (CE_STAT_CHEAT) is not forwarded.
        return eventTable(onEvent(Events::CE_STAT_SET_USER, &S::onSetUser),
                          onEvent(Events::CE_STAT_SET_LEVEL, &S::onSetLevel),
                          onEvent(Events::CE_STAT_REWARD, &S::onReward), onEvent(Events::CE_STAT_PURCHASE, &S::onPurchase),
                          onEvent(Events::CE_STAT_USE, &S::onUse), onEvent(Events::CE_STAT_MISSION_BEGIN, &S::onBegin),
                          onEvent(Events::CE_STAT_MISSION_COMPLETED, &S::onCompleted),
                          onEvent(Events::CE_STAT_MISSION_FAILED, &S::onFailed),
                          onEvent(Events::CE_STAT_TRACK_EVENT, &S::onTrackEvent),
                          onEvent(Events::CE_STAT_STEP, &S::onStep));
    }

    Events::EVENT_EXE onSetUser(Events::EventInfo& info);
    Events::EVENT_EXE onSetLevel(Events::EventInfo& info);
    Events::EVENT_EXE onReward(Events::EventInfo& info);
    Events::EVENT_EXE onPurchase(Events::EventInfo& info);
    Events::EVENT_EXE onUse(Events::EventInfo& info);
    Events::EVENT_EXE onBegin(Events::EventInfo& info);
    Events::EVENT_EXE onCompleted(Events::EventInfo& info);
    Events::EVENT_EXE onFailed(Events::EventInfo& info);
    Events::EVENT_EXE onTrackEvent(Events::EventInfo& info);
    Events::EVENT_EXE onStep(Events::EventInfo& info);
};

// Starts the reporter with the other controllers.
void registerStatisticsFeature();
