/*
 * Does the camp war's arithmetic from plain counts; the one state it changes is a Front, whose two
 * lines move together. Survivor counts become a share and then a percentage, and they also push
 * the front, from which slotCell() places the teams.
 */
#include "game/features/faction/faction_figures.h"

namespace Faction {

KillsAndDeaths killsAndDeaths(bool angelsCounted, int angels, int demons, int winnerSurvivors) {
    // The loser counts as wiped out. If 100 demons beat 80 angels with 30 left, the angels have 70
    // kills and 80 deaths.
    if (angelsCounted) return {demons, angels - winnerSurvivors, angels - winnerSurvivors, demons};
    return {demons - winnerSurvivors, angels, angels, demons - winnerSurvivors};
}

double angelShare(int angelSurvivors, int demonSurvivors) {
    const double sum = static_cast<double>(angelSurvivors) + static_cast<double>(demonSurvivors);
    return sum < 1 ? 1.0 : 2.0 * angelSurvivors / sum;
}

int angelPercent(double share) {
    return static_cast<int>(share * 50);
}

void Front::shift(int angelSurvivors, int demonSurvivors) {
    // Survivors for each cell of ground a camp holds behind its front: the denser camp pushes.
    const double angelDepth = angel - kAngelBack, demonDepth = kDemonBack - demon;
    const bool advance =
        angelDepth > 0 && demonDepth > 0 ? angelSurvivors / angelDepth >= demonSurvivors / demonDepth : demonDepth <= 0;
    if (advance && (kDemonBack - demon) / kStep > 10) {
        angel += kStep;
        demon += kStep;
    } else if (!advance && (angel - kAngelBack) / kStep > 10) {
        angel -= kStep;
        demon -= kStep;
    }
}

Cell slotCell(int index, bool angel, const Front& front) {
    // Angel slot 17 at the starting front is column 1, row 2: cell (52, 20).
    const int column = index / kRows, row = index % kRows;
    return {angel ? front.angel - kStep * column : front.demon + kStep * column, kTopRow + kStep * row};
}

}  // namespace Faction
