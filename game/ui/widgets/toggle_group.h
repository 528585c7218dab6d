// A group of filter toggles whose entry 0 stands for all of them, kept as flags: a confirm reads the flags, not the
// buttons' looks, which a press dragged off its button changes without a toggle.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/controls/control.h"

// One press: all (0) clears the single toggles, a single one clears all, the last missing single one folds them into
// all, and the last toggle on stays on, so the group never ends with nothing on. A value out of the group is ignored.
template <std::size_t N>
void pressToggle(std::array<bool, N>& on, int pressed) {
    if (pressed < 0 || std::size_t(pressed) >= N) return;
    if (on[std::size_t(pressed)] && std::count(on.begin(), on.end(), true) <= 1) return;
    bool all = true;
    if (pressed != 0) {
        on[std::size_t(pressed)] = !on[std::size_t(pressed)];
        all = std::all_of(on.begin() + 1, on.end(), [](bool b) { return b; }) ||
              std::none_of(on.begin() + 1, on.end(), [](bool b) { return b; });
    }
    on[0] = all;
    if (all) std::fill(on.begin() + 1, on.end(), false);
}

// Marks each toggle's button (selected or highlighted, as `mark` says) by its flag; a missing button is passed over.
template <std::size_t N, class ButtonOf>
void showToggles(const std::array<bool, N>& on, ButtonOf buttonOf, void (engine::Control::*mark)(bool)) {
    for (std::size_t i = 0; i < N; ++i) {
        if (engine::Control* button = buttonOf(int(i))) (button->*mark)(on[i]);
    }
}

// The values whose toggles are on; all (0) when none is.
template <std::size_t N>
std::vector<int> chosenToggles(const std::array<bool, N>& on) {
    std::vector<int> values;
    for (std::size_t i = 0; i < N; ++i) {
        if (on[i]) values.push_back(int(i));
    }
    if (values.empty()) values.push_back(0);
    return values;
}
