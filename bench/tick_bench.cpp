// The game's animation ticks as a player sees them: the main window shown, the window's own
// timers stopped and the ticks driven 60 ms apart as Timer1 spaces them, each tick followed by
// the repaint it asked for. Between two ticks the event loop sleeps, so every tick starts with
// the caches as cold as in play. Also the first spin: the lever pulled as soon as the first
// frame is on screen, up to its first tick drawn, which waits for what the start-up does after
// the first frame.
// The strips glide between the ticks at display rate (on, as shipped) or are drawn at the
// ticks only (off): the processor time per second of spinning compares the two.
//
//   zorbix_tick_bench DATA_DIR TICKS [on|off]
//   -> "key value" lines: first_spin_us, tick_median_us, tick_p99_us, tick_worst_us, ticks,
//      late_frames (a tick whose drawing ended after the next tick was due), unpainted_ticks,
//      slowest_ticks_of_spin (the spin tick numbers of the ten slowest ticks), cpu_ms_per_s
//      (processor time of the whole process per second of back-to-back spins).
//   zorbix_tick_bench DATA_DIR --idle SECONDS [on|off]
//   -> idle_cpu_ms_per_s: the window shown with its own timers running after one spin has
//      settled, nothing else happening.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/seeded_random.h"
#include "game/after_first_frame.h"
#include "game/data_dir.h"
#include "game/slots_game.h"
#include "game/window_system.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/reel_animator.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/clock_caption.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/widgets/asset_dir.h"

using namespace zorbix;

namespace {

constexpr qint64 kSlotNs = 60'000'000;  // Timer1's interval

double cpuMs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

// The game as main() builds it, with a seeded random source so every run draws the same spins.
struct Game {
    SystemClock clock;
    Pictures pictures{picturesDir(assetDir()), qApp->devicePixelRatio()};
    SlotsWindow window{clock, pictures};
    QtDialogs dialogs{&window};
    SeededRandom random{7};
    std::unique_ptr<SlotsGame> game;

    explicit Game(const QString& dataDir) {
        GameSetup setup;
        setup.dataDir = resolveDataDir(dataDir);
        setup.soundsDir = soundsDir(assetDir());
        game = std::make_unique<SlotsGame>(window, pictures, dialogs, random, setup);
        if (!game->StartMachine()) std::exit(1);
    }
    // Every run leaves through the exit path, so a later run on the same folder starts clean
    // rather than with the journal's recovery message.
    ~Game() { game->ExitMenu(); }
};

// Counts the paint events of one window, to show that each measured tick really drew.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window)
            ++count;
        return false;
    }

private:
    QWidget& m_window;
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

class TickRun : public QObject {
public:
    TickRun(Game& g, int ticks) : m_g(g), m_ticks(ticks), m_paints(g.window) {}

    void start() {
        // The bench drives the ticks itself; the window's own timers would add ticks and pulls
        // of their own (and a pull starts Timer1 again). The drawing between the ticks (the
        // strips' frames, the win show, the read-outs drawn ahead) runs as in play.
        for (const char* name : {"Timer1", "Timer2", "Timer3"}) {
            QTimer* t = m_g.window.findChild<QTimer*>(QLatin1String(name));
            if (!t) std::exit(3);
            t->stop();
            QObject::disconnect(t, &QTimer::timeout, nullptr, nullptr);
        }
        // After the first frame, as in the game: the sound players and the rest of start-up.
        runAfterFirstFrame(m_g.window, [this] { m_g.game->completeStartUp(); });
        m_g.window.show();
        m_g.window.activateWindow();
        // The first frame, then the first spin at once, as a player pressing the space bar.
        while (m_paints.count == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QElapsedTimer first;
        first.start();
        m_g.game->PullLever();
        QCoreApplication::processEvents();
        m_g.window.runAnimationTick();
        m_tickOfSpin = 1;
        QCoreApplication::processEvents();
        m_firstSpinUs = double(first.nsecsElapsed()) / 1000.0;
        m_cpuAtStart = cpuMs();
        m_clock.start();
        scheduleNext();
    }

private:
    void scheduleNext() {
        const qint64 due = qint64(m_costs.size() + 1) * kSlotNs;
        const qint64 wait = std::max<qint64>(0, due - m_clock.nsecsElapsed());
        QTimer::singleShot(int(wait / 1000000), Qt::PreciseTimer, this, [this, due] { tick(due); });
    }

    void tick(qint64 due) {
        const qint64 begin = m_clock.nsecsElapsed();
        const int paintsBefore = m_paints.count;
        m_g.window.runAnimationTick();
        QCoreApplication::processEvents();  // the repaint the tick asked for
        const qint64 end = m_clock.nsecsElapsed();
        m_costs.push_back(double(end - begin) / 1000.0);
        m_tickNumbers.push_back(++m_tickOfSpin);
        if (end > due + kSlotNs) ++m_late;
        if (m_paints.count == paintsBefore) ++m_unpainted;
        // A settled machine pulls again at once, outside the measured tick, like auto-spin.
        if (!m_g.game->machine().spinning()) {
            m_g.game->PullLever();
            QCoreApplication::processEvents();
            m_tickOfSpin = 0;
        }
        if (int(m_costs.size()) < m_ticks) {
            scheduleNext();
        } else {
            m_cpuMsPerS = (cpuMs() - m_cpuAtStart) / (double(m_clock.nsecsElapsed()) / 1e9);
            report();
            QCoreApplication::exit(0);
        }
    }

    void report() const {
        std::printf("first_spin_us %.1f\n", m_firstSpinUs);
        std::printf("tick_median_us %.1f\n", percentile(m_costs, 0.5));
        std::printf("tick_p99_us %.1f\n", percentile(m_costs, 0.99));
        std::printf("tick_worst_us %.1f\n", percentile(m_costs, 1.0));
        std::printf("ticks %zu\nlate_frames %d\nunpainted_ticks %d\n", m_costs.size(), m_late,
                    m_unpainted);
        // Which ticks of a spin (1 to 44) are the slow ones, slowest first.
        std::vector<std::size_t> order(m_costs.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [this](std::size_t a, std::size_t b) { return m_costs[a] > m_costs[b]; });
        std::printf("slowest_ticks_of_spin");
        for (std::size_t i = 0; i < std::min<std::size_t>(10, order.size()); ++i)
            std::printf(" %d", m_tickNumbers[order[i]]);
        std::printf("\n");
        std::printf("cpu_ms_per_s %.2f\n", m_cpuMsPerS);
        std::fflush(stdout);
    }

    Game& m_g;
    const int m_ticks;
    PaintCounter m_paints;
    QElapsedTimer m_clock;
    std::vector<double> m_costs;
    std::vector<int> m_tickNumbers;  // each measured tick's number within its spin
    int m_tickOfSpin = 0;
    double m_firstSpinUs = 0;
    double m_cpuAtStart = 0;
    double m_cpuMsPerS = 0;
    int m_late = 0;
    int m_unpainted = 0;
};

}  // namespace

// The window left alone with all its timers running, once a first spin has settled and its
// strips have come to rest.
int idle(Game& g, int seconds) {
    g.window.show();
    g.game->PullLever();
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(5000, [&] {
        cpu0 = cpuMs();
        wall.start();
    });
    QTimer::singleShot(5000 + seconds * 1000, [&] {
        std::printf("idle_cpu_ms_per_s %.3f\n",
                    (cpuMs() - cpu0) / (double(wall.nsecsElapsed()) / 1e9));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

int main(int argc, char** argv) {
    prepareWindowSystem();  // as the game does
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool idleRun = args.size() >= 3 && args[2] == QLatin1String("--idle");
    const int count = args.value(idleRun ? 3 : 2).toInt();
    const int motionArg = idleRun ? 4 : 3;
    const QString motion = args.value(motionArg, QStringLiteral("on"));
    if (args.size() < motionArg || args.size() > motionArg + 1 || count < 1 ||
        (motion != QLatin1String("on") && motion != QLatin1String("off"))) {
        std::fprintf(stderr,
                     "usage: zorbix_tick_bench DATA_DIR TICKS [on|off]\n"
                     "       zorbix_tick_bench DATA_DIR --idle SECONDS [on|off]\n");
        return 2;
    }
    Game g(args[1]);
    g.window.reelAnimator().setEnabled(motion == QLatin1String("on"));
    if (idleRun) return idle(g, count);
    TickRun run(g, count);
    QTimer::singleShot(0, &run, [&run] { run.start(); });
    return QApplication::exec();
}
