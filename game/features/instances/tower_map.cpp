/*
 * Works out by plain arithmetic which floor stands at which gate of which page, and which digit
 * sprites spell its number. floorOfGate and pageOfFloor are two directions of one mapping built on
 * pageCount, so a change to the page order has to reach both. Floors count from 0, but the numbers
 * passed to gateDigits count from 1.
 */
#include "game/features/instances/tower_map.h"

#include <algorithm>

namespace TowerMap {

// The division rounds up: 100 floors give 1 + 108 / 10 = 11 pages, and a single floor gives the
// summit alone.
int pageCount(int floors) {
    if (floors <= 0) return 0;
    // Floors 0 .. floors - 2 below the summit, ten to a page.
    return 1 + (floors - 1 + kGatesPerPage - 1) / kGatesPerPage;
}

int drawingOfPage(int page, int floors) {
    const int pages = pageCount(floors);
    if (page < 0 || page >= pages) return 0;
    // Tested before the lowest page, because a one-floor tower has a single page that is both.
    if (page == 0) return 4;
    if (page == pages - 1) return 1;
    return page % 2 == 0 ? 2 : 3;
}

int floorOfGate(int page, int gate, int floors) {
    const int pages = pageCount(floors);
    if (page < 0 || page >= pages || gate < 0 || gate >= kGatesPerPage) return kNoFloor;
    if (page == 0) return gate == kGatesPerPage - 1 ? floors - 1 : kNoFloor;
    // With 100 floors, gate 4 of page 8 is (11 - 1 - 8) * 10 + 4 = floor 24. Gate 9 of page 1
    // comes to 99, the top floor, which the next line keeps for the summit.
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
    // The open count is capped at the tower's size, so pageOfFloor gets a floor that exists.
    return pageOfFloor(std::min(open, floors) - 1, floors);
}

std::vector<int> digitsOf(int number) {
    std::vector<int> digits;
    // Zero and negative numbers both give the single digit 0, since the loop body runs at least
    // once.
    number = std::max(number, 0);
    do {
        digits.insert(digits.begin(), number % 10);
        number /= 10;
    } while (number > 0);
    return digits;
}

namespace {

constexpr int kLowest = 1, kSummit = 4;
constexpr int kFirstTags = 9000, kSecondTags = 8000, kTenthGateZeroTag = 7009;
constexpr int kSummitTags[] = {7000, 6000, 5000};

}  // namespace

std::vector<GateDigit> gateDigits(int drawing, int gate, int number) {
    if (gate < 0 || gate >= kGatesPerPage || number < 1) return {};
    if (drawing == kSummit) {
        if (number < 100 || number > 999) return {};
        return {{number / 100, kSummitTags[0], -1.0f},
                {number % 100 / 10, kSummitTags[1], 0.0f},
                {number % 10, kSummitTags[2], 1.0f}};
    }
    if (drawing == kLowest && number < 10) return {{number, kFirstTags + gate, 0.0f}};
    // This gate's 10 uses the tags 8009 and 7009 instead of the usual 9000 and 8000 ranges, which
    // is why gateDigitTags lists a third tag for it.
    if (drawing == kLowest && gate == kGatesPerPage - 1 && number == 10)
        return {{1, kSecondTags + gate, -0.5f}, {0, kTenthGateZeroTag, 0.5f}};
    if (drawing < kLowest || drawing >= kSummit || number < 10 || number > 99) return {};
    return {{number / 10, kFirstTags + gate, -0.5f}, {number % 10, kSecondTags + gate, 0.5f}};
}

std::vector<int> gateDigitTags(int drawing, int gate) {
    if (drawing == kSummit) return {std::begin(kSummitTags), std::end(kSummitTags)};
    std::vector<int> tags{kFirstTags + gate, kSecondTags + gate};
    if (drawing == kLowest && gate == kGatesPerPage - 1) tags.push_back(kTenthGateZeroTag);
    return tags;
}

}  // namespace TowerMap
