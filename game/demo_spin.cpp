/*
 * A knob click draws nine stops and arms a tick counter. The window's animation ticks then move
 * the strips until each meets its stop, and tick 44 gives the knob back. The knob is disabled in
 * between, so a click cannot restart a running spin.
 */
#include "game/demo_spin.h"

#include <QRandomGenerator>

#include "engine/sound.h"
#include "ui/slots_window.h"

namespace zorbix {

namespace {
constexpr int kCell = 540;       // one symbol, in twips
constexpr int kLastTop = -3780;  // position 8 on view
constexpr int kEndTick = 44;
constexpr std::array<int, 3> kReelStart{6, 18, 28};
}  // namespace

DemoSpin::DemoSpin(SlotsWindow& window, SoundBank& sounds)
    : QObject(&window), m_view(window), m_sounds(sounds) {
    connect(&window, &SlotsWindow::knobClicked, this, &DemoSpin::pull);
    connect(&window, &SlotsWindow::animationTick, this, &DemoSpin::tick);
}

void DemoSpin::pull() {
    m_view.setKnobEnabled(false);
    m_view.repaintStrips();
    m_sounds.play(Sound::SlotLever);
    m_view.setMessage(QString());
    m_view.setLeverDown(true);
    m_view.setBusyCursor(true);
    for (int& stop : m_stops) stop = -kCell * QRandomGenerator::global()->bounded(8);
    m_tick = 0;
    m_running = true;
}

void DemoSpin::tick() {
    if (!m_running) return;
    ++m_tick;
    if (m_tick == 6) m_view.setLeverDown(false);
    if (m_tick == 17 || m_tick == 28 || m_tick == 39) m_sounds.play(Sound::WheelStop);
    for (int w = 1; w <= 9; ++w) {
        const int reel = (w - 1) % 3;
        const int top = m_view.stripTop(w);
        // Strips move half a symbol per tick and wrap from -3780 to 0, a cycle of 15 positions.
        // The last reel may stop from tick 28 and needs at most 14 moves, so it rests before tick
        // 44.
        if (m_tick >= kReelStart[std::size_t(reel)] && top == m_stops[std::size_t(w - 1)]) continue;
        const int next = top - kCell / 2;
        m_view.setStripTop(w, next < kLastTop ? 0 : next);
    }
    if (m_tick == kEndTick) {
        m_running = false;
        m_view.setKnobEnabled(true);
        m_view.setBusyCursor(false);
        m_view.setMessage(QStringLiteral("Demo spin"));
    }
}

}  // namespace zorbix
