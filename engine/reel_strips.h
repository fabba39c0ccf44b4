#pragma once
// Where the nine symbol strips stand inside their windows while the reels scroll and stop.
// A strip holds positions 1..8 top to bottom in cells of 540 twips; position k is on view
// when the strip's top lies at -(k - 1) * 540.

#include <array>

#include "engine/pay_lines.h"
#include "engine/spin.h"

namespace zorbix {

class ReelStrips {
public:
    static constexpr int kCell = 540;
    static constexpr int kStep = 270;      // half a cell per tick
    static constexpr int kLowest = -3780;  // position 8; anything lower wraps to position 1

    static constexpr int topOf(int position) { return -(position - 1) * kCell; }
    // The position on view when the top stands on a whole cell (0 while between two); below
    // the eighth the strip shows the first again.
    static constexpr int positionAt(int top) {
        return top > 0 || top % kCell != 0 ? 0 : (-top / kCell) % kPositionCount + 1;
    }
    // First tick on which each reel (column) may stop.
    static int stopPhase(int window);

    // Every strip straight onto the position its window shows.
    void place(const Outcome& outcome);

    // One animation tick: a strip whose reel is in its stop phase stays on (or snaps to) its
    // drawn position once on view; every other strip scrolls half a cell, wrapping at the end.
    void advance(int tick, const Outcome& outcome);

    int top(int window) const { return m_tops[std::size_t(window - 1)]; }

private:
    std::array<int, kWindowCount> m_tops{};
};

}  // namespace zorbix
