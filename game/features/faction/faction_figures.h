// The camp war's arithmetic that its screens show: kills and deaths of a finished war, the camps' shares of the
// survivors, the front line's advance and the formation slots of the battlefield.
#pragma once

#include <cstdint>

namespace Faction {

// Camp numbers: 0 lets the server choose.
enum Camp : int { kAnyCamp = 0, kAngels = 1, kDemons = 2 };

// Outcomes of a war in the history: 0 the demons won, 1 the angels, 2 a draw (counted as the angels').
struct KillsAndDeaths {
    int angelKills = 0, demonKills = 0, angelDeaths = 0, demonDeaths = 0;
    bool operator==(const KillsAndDeaths&) const = default;
};
// A, D: the camps' people; W: the winner's survivors.
KillsAndDeaths killsAndDeaths(bool angelsCounted, int angels, int demons, int winnerSurvivors);

// The angels' share of the survivors on a scale of 0 to 2; 1 when there are none.
double angelShare(int angelSurvivors, int demonSurvivors);
// The angels' percentage of a share, truncated; the demons have the rest.
int angelPercent(double share);

// The formation: cells of the battlefield's walk grid, y counted from the top.
inline constexpr int kAngelBack = 16, kTopRow = 16, kAngelFront = 54, kBottomRow = 44, kDemonFront = 58,
                     kDemonBack = 96, kStep = 2;
inline constexpr int kRows = (kBottomRow - kTopRow) / kStep + 1;  // 15 teams a column
inline constexpr int kColumns = 20;                               // 300 teams a camp
// Only the front teams of an army are set against each other, and only they count their dead.
inline constexpr int kFighting = 150;

struct Front {
    int angel = kAngelFront;
    int demon = kDemonFront;
    // The front moves by a step towards the weaker camp while that camp has more than ten steps behind it.
    void shift(int angelSurvivors, int demonSurvivors);
};

// The cell of a slot: index / 15 columns back from the front, index % 15 rows down from the top row.
struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};
Cell slotCell(int index, bool angel, const Front& front);

}  // namespace Faction
