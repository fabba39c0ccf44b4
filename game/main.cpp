// zorbix-slots: start-up of the game window, its data folder and its single-instance guard.

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>
#include <cstdio>

#include "engine/money.h"
#include "game/command_line.h"
#include "game/data_dir.h"
#include "game/demo_spin.h"
#include "game/single_instance.h"
#include "ui/about_box.h"
#include "ui/asset_dir.h"
#include "ui/help_window.h"
#include "ui/pictures.h"
#include "ui/platform/clock.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/sound_banks.h"
#include "ui/platform/window_routines.h"
#include "ui/slots_window.h"

using namespace zorbix;

namespace {

QIcon gameIcon(const QString& assets) {
    QIcon icon;
    const QDir icons(iconsDir(assets));
    for (int size : {48, 128, 256})
        icon.addFile(icons.filePath(QStringLiteral("zorbix-slots-%1.png").arg(size)));
    icon.addFile(icons.filePath(QStringLiteral("zorbix-slots.svg")));
    return icon;
}

// Until the game logic is wired in: the help and about windows, exit, the line markers of the
// chosen bet and a demonstration spin.
void wireStandIn(SlotsWindow& window, const Pictures& pictures, SoundBank& sounds) {
    window.setMessage(QStringLiteral("Jackpot Ineligible"));
    window.setJackpotText(QString::fromStdString(formatMoney(Money::dollars(4000))));
    window.setBankText(QString::fromStdString(formatMoney(Money())) + QLatin1Char(' '));
    window.setPayLabels({"$10.00", "$10.00", "$ 7.50", "$ 7.50", "$ 5.00", "$ 5.00", "$ 2.50",
                         "$ 2.50", "$ 1.20", "$ 1.20", "$ 0.30"});
    window.applyDesignPictures(1);
    for (int w = 1; w <= 9; ++w) window.setStripTop(w, -540 * ((w * 5) % 8));
    QObject::connect(&window, &SlotsWindow::betChosen, &window,
                     [&window](int dollars) { window.setActiveLines(dollars > 8 ? 8 : dollars); });
    QObject::connect(&window, &SlotsWindow::menuTriggered, &window,
                     [&window, &pictures](const QString& name) {
                         if (name == "ExitMenu") {
                             QApplication::quit();
                         } else if (name == "AboutMenu") {
                             (new AboutBox(pictures, &window))->show();
                         } else if (name == "ContentsMenu") {
                             (new HelpWindow(&window))->show();
                         } else if (name == "ClearMenu") {
                             window.RepaintMachine();
                         }
                     });
    new DemoSpin(window, sounds);
}

void nameTheApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("zorbix-slots"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORBIX_VERSION));
}

// Reads the command line before any window system is touched, so --help, --version and a bad
// option work without a display.
CommandLine readCommandLine(int argc, char** argv) {
    QCoreApplication probe(argc, argv);
    nameTheApplication();
    return parseCommandLine(QCoreApplication::arguments());
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = readCommandLine(argc, argv);
    switch (command.action) {
        case CommandLine::Action::ShowHelp:
        case CommandLine::Action::ShowVersion:
            std::fputs(qPrintable(command.text), stdout);
            return 0;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "zorbix-slots: %s\n", qPrintable(command.text));
            return 2;
        case CommandLine::Action::Run:
            break;
    }

    QApplication app(argc, argv);
    nameTheApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("Zorbix Slots - PRO"));

    QtDialogs dialogs;
    const QString dataDir = resolveDataDir(command.dataDir);
    if (dataDir.isEmpty()) {
        std::fprintf(stderr, "zorbix-slots: cannot create the data folder\n");
        return 1;
    }
    SingleInstance instance(dataDir);
    if (!claimSingleInstance(instance, dialogs)) return 1;

    const QString assets = assetDir();
    QApplication::setWindowIcon(gameIcon(assets));
    const Pictures pictures(picturesDir(assets), app.devicePixelRatio());
    std::unique_ptr<SoundBank> sounds = makeSoundBank(soundsDir(assets));
    SystemClock clock;

    SlotsWindow window(clock, pictures);
    dialogs.setParent(&window);
    wireStandIn(window, pictures, *sounds);
    window.adjustSize();
    CenterWindow(&window);
    window.show();
    return app.exec();
}
