#include "engine/reel_strips.h"

namespace zorbix {

int ReelStrips::stopPhase(int window) {
    static constexpr int kPhase[3] = {6, 18, 28};
    return kPhase[(window - 1) % 3];
}

void ReelStrips::place(const Outcome& outcome) {
    for (int w = 1; w <= kWindowCount; ++w) m_tops[std::size_t(w - 1)] = topOf(at(outcome, w));
}

void ReelStrips::advance(int tick, const Outcome& outcome) {
    for (int w = 1; w <= kWindowCount; ++w) {
        int& top = m_tops[std::size_t(w - 1)];
        const int position = at(outcome, w);
        // Position 8 sits at the lowest top, which every top reaches or passes, so such a
        // window stops on the first tick of its phase.
        const bool onView = position == kPositionCount ? top >= kLowest : top == topOf(position);
        if (tick >= stopPhase(w) && onView) {
            top = topOf(position);
            continue;
        }
        top -= kStep;
        if (top < kLowest) top = 0;
    }
}

}  // namespace zorbix
