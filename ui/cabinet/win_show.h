#pragma once
// What the machine shows of a win besides the inverted windows and the message line: the paying
// lines drawn and their marker arrows blinking from the moment the windows invert, each line's
// amount in turn under the message line until the next pull, and for a big win the bank
// counting up to its new value with the cabinet's lamps chasing. The game says what was won;
// this only draws it. Every phase comes from the frame clock, the timer only wakes it up.

#include <QList>
#include <QObject>
#include <QStringList>
#include <array>

#include "engine/money.h"
#include "ui/cabinet/cabinet_lights.h"
#include "ui/cabinet/frame_clock.h"

class QLabel;
class QTimer;
class QWidget;

namespace zorbix {

class ShownTogether;
class WinLines;

enum class CelebrationSize {
    Quiet,    // lines and amounts, a steady mark: no celebration
    Marks,    // the winning lines' markers blink
    BigWin,   // and the bank counts up, the lamps chase
    Jackpot,  // the same, stronger and longer
};

struct WinDisplay {
    QList<int> lines;   // the paying lines, 1..8
    QStringList texts;  // shown in turn: "Line 4: $40.00", ...
    CelebrationSize celebration = CelebrationSize::Marks;
};

class WinShow : public QObject {
    Q_OBJECT
public:
    static constexpr int kBlinkMs = 500;    // on, then off: once a second
    static constexpr int kTextMs = 1500;    // each line's amount
    static constexpr int kCountMs = 1000;   // the bank counting up
    static constexpr int kBigWinMs = 3000;  // the lamps chasing
    static constexpr int kJackpotMs = 6000;
    static constexpr int kPaceMs = 33;  // while something counts or chases

    // `lineText` shows the amounts (under Label3d1), `bankCount` the counting bank over
    // Label3d3; both are hidden until used.
    WinShow(QWidget* client, const std::array<QLabel*, 8>& markers, QLabel* lineText, QLabel* bank,
            QLabel* bankCount, QObject* parent = nullptr);

    void setClock(const FrameClock* clock);
    // Steady marks instead of blinking, no counting and no lamps.
    void setReducedMotion(bool on);
    bool reducedMotion() const { return m_reduced; }

    // The next pull: everything off.
    void clear();
    // The windows have just been inverted: the lines and their amounts.
    void showLines(const WinDisplay& win);
    // The spin has settled: the bank went from `from` to `to` (what Label3d3 now says).
    void celebrate(Money from, Money to);

    // What the timer calls: every part set from the clock.
    void refresh();
    bool timerRunning() const;

    WinLines& lines() const { return *m_lines; }
    CabinetLights& lights() const { return *m_lights; }
    bool counting() const;

private:
    void schedule();
    qint64 now() const { return m_clock->msecs(); }

    SteadyFrameClock m_steady;
    const FrameClock* m_clock = &m_steady;
    ShownTogether* m_layer;  // the lines over the amounts, shown in one step
    WinLines* m_lines;
    CabinetLights* m_lights;
    QLabel* m_lineText;
    QLabel* m_bank;
    QLabel* m_bankCount;
    QTimer* m_timer;
    bool m_reduced = false;

    WinDisplay m_win;
    bool m_shown = false;
    qint64 m_shownAt = 0;
    // The count and the lamps, from the settling on.
    bool m_celebrating = false;
    qint64 m_celebratedAt = 0;
    Money m_from;
    Money m_to;
    QString m_bankText;
};

}  // namespace zorbix
