#include "engine/design_choice.h"

namespace zorbix {

void DesignChoice::markOnly(int item) {
    m_marks.fill(false);
    m_marks[std::size_t(item - 1)] = true;
}

int DesignChoice::choose(int item) {
    if (item < 1 || item > kRandomizeDesign) return 0;
    markOnly(item);
    m_choice = item;
    // The statistics window shows the strip of drawnDesign() under "Randomize", so it follows
    // what is on screen rather than keeping the previous spin's draw.
    m_drawn = item == kRandomizeDesign ? 1 : item;
    return m_drawn;
}

int DesignChoice::restore(int stored) {
    if (stored < 1 || stored > kRandomizeDesign) stored = 1;
    choose(stored);
    if (stored == kRandomizeDesign) m_marks[0] = true;
    return m_drawn;
}

int DesignChoice::drawForPull(RandomSource& random) {
    if (m_choice != kRandomizeDesign) return 0;
    m_drawn = random.uniform(1, kDesignCount);
    for (int i = 1; i <= kDesignCount; ++i) m_marks[std::size_t(i - 1)] = false;
    m_marks[std::size_t(m_drawn - 1)] = true;
    return m_drawn;
}

}  // namespace zorbix
