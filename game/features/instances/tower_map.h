// Where the tower's floors stand on its map: pages of ten gates read from the summit (page 0) down to the lowest page.
#pragma once

#include <vector>

namespace TowerMap {

inline constexpr int kGatesPerPage = 10;
inline constexpr int kNoFloor = -1;

// The summit holds the top floor alone; the pages under it hold the other floors, ten each, the lowest first.
int pageCount(int floors);
// Which of the page layout's four drawings a page uses: 4 the summit, 1 the lowest page, 2 and 3 the middle pages in
// turn (2 on even pages); 0 for a page the tower does not have.
int drawingOfPage(int page, int floors);
// The 0-based floor of gate 0-9 of a page (the summit's gate is its tenth), or kNoFloor where the gate shows none:
// past the top, the top floor below the summit, the summit's first nine.
int floorOfGate(int page, int gate, int floors);
// The page that holds a floor.
int pageOfFloor(int floor, int floors);
// The page to bring into view with `open` floors open: the highest open floor's, or the lowest page while none is.
int pageToShow(int open, int floors);

// The decimal digits of a floor number, most significant first.
std::vector<int> digitsOf(int number);

// One digit sprite of a gate's floor number: its value, the tag it is found again by in the page's drawing, and its
// place left or right of the gate's centre in widths of a digit.
struct GateDigit {
    int value = 0;
    int tag = 0;
    float offset = 0;
    bool operator==(const GateDigit&) const = default;
};
// The digits gate 0-9 of a drawing (drawingOfPage) shows for floor number `number`: one on the lowest page's first
// nine gates, two from 10 to 99 elsewhere below the summit, three from 100 to 999 on the summit; none otherwise.
std::vector<GateDigit> gateDigits(int drawing, int gate, int number);
// Every tag a digit of that gate may carry, so that digits of an earlier fill can be hidden.
std::vector<int> gateDigitTags(int drawing, int gate);

}  // namespace TowerMap
