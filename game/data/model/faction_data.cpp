/*
 * Resets the war record in two ways: the clear methods drop a history's entries together with its
 * cursor, while playback keeps the entries for another run.
 */
#include "game/data/model/faction_data.h"

void FactionFightingData::clearWarSituationHistory() {
    processTimes.clear();
    godSurvivors.clear();
    demonSurvivors.clear();
    historyIndex = 0;
}

void FactionFightingData::clearBattlefieldHistory() {
    battlefield = {};
    battlefieldIndex = 0;
}

void FactionFightingData::playbackWar() {
    historyIndex = 0;
    battlefieldIndex = 0;
    setProcessTime(0);
    setDemonSurvivalAmount(getDemonAmount());
    setGodSurvivalAmount(getGodAmount());
}
