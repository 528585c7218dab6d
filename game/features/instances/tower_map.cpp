#include "game/features/instances/tower_map.h"

#include <algorithm>

namespace TowerMap {

int pageCount(int floors) {
    if (floors <= 0) return 0;
    // Floors 0 .. floors - 2 below the summit, ten to a page.
    return 1 + (floors - 1 + kGatesPerPage - 1) / kGatesPerPage;
}

int drawingOfPage(int page, int floors) {
    const int pages = pageCount(floors);
    if (page < 0 || page >= pages) return 0;
    if (page == 0) return 4;
    if (page == pages - 1) return 1;
    return page % 2 == 0 ? 2 : 3;
}

int floorOfGate(int page, int gate, int floors) {
    const int pages = pageCount(floors);
    if (page < 0 || page >= pages || gate < 0 || gate >= kGatesPerPage) return kNoFloor;
    if (page == 0) return gate == kGatesPerPage - 1 ? floors - 1 : kNoFloor;
    const int floor = (pages - 1 - page) * kGatesPerPage + gate;
    return floor < floors - 1 ? floor : kNoFloor;
}

int pageOfFloor(int floor, int floors) {
    if (floor < 0 || floor >= floors) return kNoFloor;
    if (floor == floors - 1) return 0;
    return pageCount(floors) - 1 - floor / kGatesPerPage;
}

int pageToShow(int open, int floors) {
    if (floors <= 0) return 0;
    if (open <= 0) return pageCount(floors) - 1;
    return pageOfFloor(std::min(open, floors) - 1, floors);
}

std::vector<int> digitsOf(int number) {
    std::vector<int> digits;
    number = std::max(number, 0);
    do {
        digits.insert(digits.begin(), number % 10);
        number /= 10;
    } while (number > 0);
    return digits;
}

}  // namespace TowerMap
