#pragma once
// The Wheels menu as state: which of the twelve designs (or "Randomize") is chosen, which
// items carry a check mark and which design a randomized pull drew.

#include <array>

#include "engine/random.h"

namespace zorbix {

inline constexpr int kDesignCount = 12;
inline constexpr int kRandomizeDesign = 13;

class DesignChoice {
public:
    // WheelChangeMenu(item), 1..13: only that item checked afterwards. Returns the design whose
    // pictures go on screen (design 1 for "Randomize"), or 0 for an item outside the menu.
    int choose(int item);

    // The stored choice at start-up; anything outside 1..13 falls back to design 1. Under
    // "Randomize" design 1 is checked beside it. Returns the design to put on screen.
    int restore(int stored);

    // A pull under "Randomize": draws 1..12 and moves the design mark to it, item 13 staying
    // checked. Returns the design drawn, or 0 (drawing nothing) for any other choice.
    int drawForPull(RandomSource& random);

    int choice() const { return m_choice; }
    // The design on screen: the one drawn for the current spin while the choice is 13.
    int drawnDesign() const { return m_drawn; }
    bool checked(int item) const {
        return item >= 1 && item <= kRandomizeDesign && m_marks[std::size_t(item - 1)];
    }

private:
    void markOnly(int item);

    std::array<bool, kRandomizeDesign> m_marks{true};
    int m_choice = 1;
    int m_drawn = 1;
};

}  // namespace zorbix
