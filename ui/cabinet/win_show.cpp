/*
 * Plays a win over time: lit line marks, amounts taking turns, a bank that counts up and chasing
 * lamps. showLines() starts it, and celebrate() may then add the count and the lamps for the two
 * larger sizes. refresh() works out the whole picture from the time elapsed since those calls, and
 * schedule() sets the single-shot timer that calls refresh() again. As no ticks are counted, a
 * late one skips ahead instead of slowing the show. clear() ends everything and stops the timer.
 */
#include "ui/cabinet/win_show.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "player_mode/money_text.h"
#include "ui/cabinet/shown_together.h"
#include "ui/cabinet/win_lines.h"

namespace zorbix {

WinShow::WinShow(QWidget* client, const std::array<QLabel*, 8>& markers, QLabel* lineText,
                 QLabel* bank, QLabel* bankCount, QObject* parent)
    : QObject(parent),
      m_layer(new ShownTogether(QStringLiteral("WinShowLayer"), client)),
      m_lines(new WinLines(markers, m_layer)),
      m_lights(new CabinetLights(client)),
      m_lineText(lineText),
      m_bank(bank),
      m_bankCount(bankCount),
      m_timer(new QTimer(this)) {
    m_timer->setObjectName("WinShowPace");
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &WinShow::refresh);
    // The amounts join the lines' layer, under them; neither takes the mouse.
    m_lineText->setParent(m_layer);
    // stackUnder() works only between siblings, so the label has to move into the layer first.
    m_lineText->stackUnder(m_lines);
    m_layer->fitChildren();
    m_layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lineText->hide();
    m_bankCount->hide();
}

// The clock is not owned and must outlive its use here. Start times already taken are not
// converted to the new clock.
void WinShow::setClock(const FrameClock* clock) { m_clock = clock ? clock : &m_steady; }

void WinShow::setReducedMotion(bool on) {
    m_reduced = on;
    refresh();
}

bool WinShow::timerRunning() const { return m_timer->isActive(); }
bool WinShow::counting() const { return !m_bankCount->isHidden(); }

void WinShow::clear() {
    m_shown = false;
    m_celebrating = false;
    m_win = WinDisplay{};
    m_lines->setLines({});
    m_lines->setMarksLit(false);
    m_lights->setShow(LightShow::Off);
    m_lineText->hide();
    m_bankCount->hide();
    m_timer->stop();
}

// Clearing first keeps an earlier win's celebration from running on into this one. A win with
// neither lines nor texts leaves the display cleared.
void WinShow::showLines(const WinDisplay& win) {
    clear();
    if (win.lines.isEmpty() && win.texts.isEmpty()) return;
    m_win = win;
    m_shown = true;
    m_shownAt = now();
    // The lines and the first amount show together.
    m_layer->apply([this] {
        m_lines->setLines(m_win.lines);
        refresh();
    });
    if (!m_lines->isHidden()) m_layer->raise();
}

// Needs a preceding showLines(), and the bank read-out must already show the final amount: its
// text is kept here, and refresh() counts only while that text is unchanged and begins with `to`.
void WinShow::celebrate(Money from, Money to) {
    if (!m_shown) return;
    if (m_win.celebration != CelebrationSize::BigWin &&
        m_win.celebration != CelebrationSize::Jackpot)
        return;
    m_celebrating = true;
    m_celebratedAt = now();
    m_from = from;
    m_to = to;
    m_bankText = m_bank->text();
    refresh();
}

void WinShow::refresh() {
    if (!m_shown) {
        m_timer->stop();
        return;
    }
    // Clamped at zero, since a clock that reads earlier than the start would give a negative text
    // index below.
    const qint64 shownFor = std::max<qint64>(0, now() - m_shownAt);
    const bool blink = m_win.celebration != CelebrationSize::Quiet && !m_reduced;
    m_lines->setMarksLit(blink ? (shownFor / kBlinkMs) % 2 == 0 : true);
    if (!m_win.texts.isEmpty()) {
        // With three texts, the fifth period has 4 % 3 = 1 and so shows the second text again.
        const QString& text = m_win.texts[int((shownFor / kTextMs) % m_win.texts.size())];
        if (m_lineText->text() != text) m_lineText->setText(text);
        m_lineText->show();
    }

    if (m_celebrating) {
        const qint64 since = std::max<qint64>(0, now() - m_celebratedAt);
        // The count is drawn over the bank read-out and ends on its very text; anything that
        // changes the read-out meanwhile (a new game, a purchase) ends it at once.
        const QString amount = moneyText(m_to);
        const bool counting = !m_reduced && since < kCountMs && m_bank->text() == m_bankText &&
                              m_bankText.startsWith(amount);
        if (counting) {
            const double p = double(since) / kCountMs;
            // Fast at first, then slowing: halfway through the time, 1 - 0.5^3 = 0.875 of the span
            // is done, so a count from 1000 to 2000 units stands at 1875.
            const double eased = 1.0 - std::pow(1.0 - p, 3.0);
            const double span = double(m_to.units()) - double(m_from.units());
            const Money shown =
                Money::fromUnits(m_from.units() + std::int64_t(std::llround(span * eased)));
            // Whatever follows the amount in the bank's text is kept behind the counting figure.
            m_bankCount->setText(moneyText(shown) + m_bankText.mid(amount.size()));
            m_bankCount->show();
            m_bankCount->raise();
        } else {
            m_bankCount->hide();
        }
        const bool jackpot = m_win.celebration == CelebrationSize::Jackpot;
        const bool chasing = !m_reduced && since < (jackpot ? kJackpotMs : kBigWinMs);
        m_lights->setShow(chasing ? (jackpot ? LightShow::Jackpot : LightShow::BigWin)
                                  : LightShow::Off);
        m_lights->setStep(int(since / CabinetLights::kStepMs));
        // Ends only when both the count and the lamps are over; this same pass has already hidden
        // the one and switched off the other.
        if (!counting && !chasing) m_celebrating = false;
    }
    schedule();
}

void WinShow::schedule() {
    if (m_celebrating) {
        // This steady pace also serves the blinking and the changing amounts while it lasts.
        m_timer->start(kPaceMs);
        return;
    }
    // Otherwise wake only when the mark or the amount shown changes next; a steady mark with
    // a single amount needs no timer at all.
    const qint64 shownFor = std::max<qint64>(0, now() - m_shownAt);
    qint64 next = -1;
    const auto consider = [&](qint64 period) {
        // Time left in the current period: for a period of 500 ms with 1200 ms shown, 500 - 200 =
        // 300. The result is at least 1, so the timer never restarts with a zero wait, and the
        // shortest wait wins.
        const qint64 wait = period - shownFor % period;
        if (next < 0 || wait < next) next = wait;
    };
    if (m_win.celebration != CelebrationSize::Quiet && !m_reduced) consider(kBlinkMs);
    if (m_win.texts.size() > 1) consider(kTextMs);
    if (next < 0) {
        m_timer->stop();
    } else {
        m_timer->start(int(next));
    }
}

}  // namespace zorbix
