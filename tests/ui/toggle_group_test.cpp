// A filter's toggle group, press by press: all and the single toggles exclude each other, the group never ends
// with nothing on, and a confirm reads the flags.
#include <gtest/gtest.h>

#include "game/ui/widgets/toggle_group.h"

namespace {

struct Presses {
    const char* what;
    std::array<bool, 4> start;
    std::vector<int> presses;
    std::array<bool, 4> after;
    std::vector<int> chosen;
};

TEST(ToggleGroupTest, EachPressLeavesAllOrSomeSinglesOnButNeverBothNorNothing) {
    constexpr std::array<bool, 4> none{}, all{true, false, false, false};
    const Presses cases[] = {
        {"all from nothing", none, {0}, all, {0}},
        {"a single from nothing", none, {2}, {false, false, true, false}, {2}},
        {"a single clears all", all, {1}, {false, true, false, false}, {1}},
        {"all clears the singles", all, {1, 3, 0}, all, {0}},
        {"the last missing single folds into all", all, {1, 2, 3}, all, {0}},
        {"the only toggle on stays on", all, {0}, all, {0}},
        {"the only single on stays on", all, {2, 2}, {false, false, true, false}, {2}},
        {"a second single toggles off again", all, {1, 3, 1}, {false, false, false, true}, {3}},
        {"values out of the group change nothing", all, {-1, 4, 9}, all, {0}},
        {"nothing on reads as all", none, {}, none, {0}},
    };
    for (const Presses& c : cases) {
        std::array<bool, 4> on = c.start;
        for (int pressed : c.presses) pressToggle(on, pressed);
        EXPECT_EQ(on, c.after) << c.what;
        EXPECT_EQ(chosenToggles(on), c.chosen) << c.what;
    }
}

}  // namespace
