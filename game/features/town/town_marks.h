// The rules behind the town HUD's marks and top button row, apart from nodes, so that they can be tested alone.
#pragma once

#include <vector>

#include "game/data/model/player_data.h"
#include "game/data/model/shop_records.h"

namespace TownMarks {

// Pixels from the task button to the next element of the top row, leftwards.
inline constexpr float kTopRowStep = -120;
inline constexpr int kNoPopup = -1;  // a feature that opens with no popup
inline constexpr int kNoMatch = -2;  // a level that opens nothing

int recruitCount(const LotteryData& lottery);
int heroListCount(bool shown, int added, int canActivate, int canRaise);

struct TopRowSwitches {
    bool rewardTask = false;
    bool monthCard = false;
    bool activity = false;
    bool assistant = false;
};
struct TopRowSlot {
    enum What { RewardTask, MonthCard, Activity, Welfare, Assistant } what;
    int step;  // steps of kTopRowStep from the task button
};
// What stands in the top row, and where, from the task button outwards.
std::vector<TopRowSlot> topRow(const TopRowSwitches& on);

// The unlock popup a new level shows, the first feature in the table whose opening level it equals; kNoPopup for a
// feature without one, kNoMatch when it opens nothing.
int systemOpenForLevel(int level, const PlayerData& me, bool arenaOn, bool guildOn);

}  // namespace TownMarks
