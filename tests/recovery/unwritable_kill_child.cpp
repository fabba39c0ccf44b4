// The game in player mode on a journal whose disk fails and recovers at random moments, for
// unwritable_kill_test: it plays until killed, and after every step prints the newest row the
// journal has committed ("step N committed=R held=0|1").

#include <QApplication>
#include <cstdio>
#include <random>

#include "failing_vfs.h"
#include "recovery_rig.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

const char* const kWindows[] = {"123312781", "123456781", "333333333", "312456781"};
const char* const kCodes[] = {"AB3X9QZ", "Q7Q7Q7Q", "k2m9p4r"};

template <typename T>
T* child(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void buy(RecoveryRun& run, int amount, const char* code) {
    emit run.window.panelReleased(1);
    BuyWindow* w = run.game.playerMode().buyWindow();
    if (!w) return;  // refused while the journal cannot be written
    child<QLineEdit>(w, "Text1")->setText(QString::fromLatin1(code));
    child<QLineEdit>(w, "Text2")->setText(QString::number(amount));
    child<QPushButton>(w, "Command1")->click();
    if (BuyWindow* open = run.game.playerMode().buyWindow(); open && open->isVisible())
        child<QPushButton>(open, "Command2")->click();
}

void cashIn(RecoveryRun& run, bool print) {
    emit run.window.panelReleased(2);
    CashInWindow* w = run.game.playerMode().cashInWindow();
    if (!w || !w->isVisible()) return;
    child<QPushButton>(w, print ? "Command1" : "Command2")->click();
    if (CashInWindow* open = run.game.playerMode().cashInWindow(); open && open->isVisible())
        child<QPushButton>(open, "Command3")->click();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    setDiskFault(DiskFault::None);
    RecoveryRun run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), kFailingVfs);
    if (!run.start()) return 3;
    std::mt19937 rng(unsigned(std::atoi(argv[3])));
    const auto roll = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int step = 0;; ++step) {
        const int r = roll(100);
        if (r < 45) {
            // A refused pull draws nothing, so the queue is only topped up.
            if (run.random.pending() < 9) run.random.pushAll(outcome(kWindows[roll(4)]));
            emit run.window.knobClicked();
            run.ticks(SlotMachine::kEndTick);
        } else if (r < 60) {
            buy(run, 1 + roll(40), kCodes[roll(3)]);
        } else if (r < 72) {
            cashIn(run, roll(2) == 0);
        } else if (r < 86) {
            setDiskFault(roll(2) ? DiskFault::Full : DiskFault::SyncFails);
        } else {
            setDiskFault(DiskFault::None);
        }
        run.game.journal().settle();
        std::printf("step %d committed=%lld held=%d\n", step,
                    static_cast<long long>(run.game.journal().lastRow()),
                    run.game.journal().held() ? 1 : 0);
        std::fflush(stdout);
    }
}
