#pragma once
// The main window's menu bar: every item carries its layout name as objectName, arrays as
// "WinningSounds(3)". No item has a keyboard shortcut; "&" marks the access letters.

class QAction;
class QMenuBar;

namespace zorbix {

struct SlotsMenuClock {
    QAction* spacer;     // `A`, thirteen blanks
    QAction* localTime;  // `LocalTime`, shown at the right end of the bar
};

// Fills `bar`. The clock action is returned rather than added, for the caller to place at
// the right-hand end of the bar.
SlotsMenuClock buildSlotsMenu(QMenuBar* bar);

}  // namespace zorbix
