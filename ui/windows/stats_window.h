#pragma once
// The statistics window `stats`: the spin counters per symbol position, the cherry patterns
// and the money totals, read once when it opens, and the reset of all of them.

#include <QDialog>
#include <QImage>

#include "engine/counters.h"

namespace zorbix {

class Dialogs;
class Pictures;

class StatsWindow : public QDialog {
    Q_OBJECT
public:
    // `design` is the design on screen (the drawn one under "Randomize"); its symbols are cut
    // from `stripSheet`. The counters are read now and cleared by a confirmed reset.
    StatsWindow(SpinCounters& counters, int design, const QImage& stripSheet,
                const Pictures& pictures, Dialogs& dialogs, QWidget* parent = nullptr);

    // Command2: after a Yes every counter is 0 and the window closes; after a No nothing changes.
    void ResetStatistics();

    // Places `panel` (taken over as a child) under the layout's widgets, at its own height, and
    // grows the window to hold it; the window is centred again. A panel whose texts take more
    // lines later (a longer verdict, a translation's wrapped captions) gets its new height then.
    void addPanel(QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The average shown for these counters: (winnings - losses) / spins, $0.00 with no spin.
    static Money averagePerSpin(const SpinCounters& counters);

private:
    // The panel at the height its width makes it, and the window around it.
    void fitPanel();
    void buildCounts();
    void buildTotals();

    SpinCounters& m_counters;
    Dialogs& m_dialogs;
    int m_design = 1;            // whose symbols the rows name for screen readers
    QWidget* m_panel = nullptr;  // the one added under the counts, if any
    int m_panelTop = 0;
};

}  // namespace zorbix
