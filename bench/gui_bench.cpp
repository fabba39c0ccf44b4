// Measurements of the game window against a bare Qt window started the same way: time to the
// first painted frame, resident memory, the cost of one animation tick with its repaint, and
// the processor time the idle game takes with its timers running. bench/gui_bench.sh runs
// the modes and checks the goals; each mode prints one "key value" line.
//
//   zorbix_gui_bench first-frame game|bare DATA_DIR   wall time of the first frame (ns, epoch)
//   zorbix_gui_bench memory game|bare DATA_DIR        VmRSS in kB once the first frame is shown
//   zorbix_gui_bench ticks DATA_DIR                   worst and median of 1000 ticks (us)
//   zorbix_gui_bench idle DATA_DIR SECONDS            processor time per wall time (%)

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/seeded_random.h"
#include "engine/sodium_random.h"
#include "game/slots_game.h"
#include "ui/asset_dir.h"
#include "ui/pictures.h"
#include "ui/platform/clock_caption.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/sound_banks.h"
#include "ui/slots_window.h"

using namespace zorbix;

namespace {

long long wallNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long residentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

double cpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return secs(use.ru_utime) + secs(use.ru_stime);
}

// Calls `then` once the window has finished its first paint. Any widget of the window counts:
// where opaque children cover it, the window itself receives no paint event.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, std::function<void()> then)
        : m_window(window), m_then(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !m_seen && widget && widget->window() == &m_window) {
            m_seen = true;
            // The children paint in the same pass; the frame is complete once it returns.
            QTimer::singleShot(0, this, m_then);
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_then;
    bool m_seen = false;
};

// The game as main() builds it, with the production random source and sound bank.
struct Game {
    SystemClock clock;
    Pictures pictures{picturesDir(assetDir()), qApp->devicePixelRatio()};
    SlotsWindow window{clock, pictures};
    QtDialogs dialogs{&window};
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<SlotsGame> game;

    Game(const QString& dataDir, std::unique_ptr<RandomSource> source) : random(std::move(source)) {
        GameSetup setup;
        setup.dataDir = dataDir;
        setup.soundsDir = soundsDir(assetDir());
        game = std::make_unique<SlotsGame>(window, pictures, dialogs, *random, setup);
        if (!game->StartMachine()) std::exit(1);
        window.show();
    }
    // Every run leaves through the exit path, so the next one starts clean rather than with
    // the journal's recovery message.
    ~Game() { game->ExitMenu(); }
};

struct Bare {
    QMainWindow window;
    Bare() {
        window.menuBar()->addMenu("File");
        window.setCentralWidget(new QLabel("bare"));
        window.resize(550, 420);
        window.show();
    }
};

int firstFrameOrMemory(bool memory, bool game, const QString& dataDir) {
    auto report = [memory] {
        if (memory) {
            std::printf("rss_kb %ld\n", residentKilobytes());
        } else {
            std::printf("first_frame_ns %lld\n", wallNanos());
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    std::unique_ptr<Game> g;
    std::unique_ptr<Bare> b;
    std::unique_ptr<FirstFrame> watch;
    if (game) {
        g = std::make_unique<Game>(dataDir, std::make_unique<SodiumRandom>());
        watch = std::make_unique<FirstFrame>(g->window, report);
    } else {
        b = std::make_unique<Bare>();
        watch = std::make_unique<FirstFrame>(b->window, report);
    }
    return QApplication::exec();
}

int ticks(const QString& dataDir) {
    Game g(dataDir, std::make_unique<SeededRandom>(7));
    // The bench drives the ticks itself; the real timers would add ticks of their own.
    for (QTimer* t : g.window.findChildren<QTimer*>()) t->stop();
    QCoreApplication::processEvents();
    std::vector<double> costs;
    QElapsedTimer clock;
    for (int i = 0; i < 1000; ++i) {
        if (!g.game->machine().spinning()) g.game->PullLever();
        QCoreApplication::processEvents();
        clock.start();
        emit g.window.animationTick();
        QCoreApplication::processEvents();  // the repaint the tick asked for
        costs.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    std::sort(costs.begin(), costs.end());
    std::printf("tick_worst_us %.1f\ntick_median_us %.1f\n", costs.back(), costs[costs.size() / 2]);
    return 0;
}

int idle(const QString& dataDir, int seconds) {
    Game g(dataDir, std::make_unique<SodiumRandom>());
    // One spin first, so the settled machine keeps placing its strips on every tick.
    g.game->PullLever();
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(4000, [&] {
        cpu0 = cpuSeconds();
        wall.start();
    });
    QTimer::singleShot(4000 + seconds * 1000, [&] {
        const double cpu = cpuSeconds() - cpu0;
        std::printf("idle_cpu_percent %.3f\n", 100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9));
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if ((mode == "first-frame" || mode == "memory") && args.size() == 4)
        return firstFrameOrMemory(mode == "memory", args[2] == "game", args[3]);
    if (mode == "ticks" && args.size() == 3) return ticks(args[2]);
    if (mode == "idle" && args.size() == 4) return idle(args[2], args[3].toInt());
    std::fprintf(stderr, "usage: see the head of bench/gui_bench.cpp\n");
    return 2;
}
