// zorbix-slots: the command line, the data folder and the game window with its controller.

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "engine/sodium_random.h"
#include "game/after_first_frame.h"
#include "game/command_line.h"
#include "game/data_dir.h"
#include "game/first_frame_exit.h"
#include "game/font_warm_up.h"
#include "game/single_instance.h"
#include "game/slots_game.h"
#include "game/start_up_placement.h"
#include "game/test_driver.h"
#include "game/window_system.h"
#include "product/product.h"
#include "settings/game_config.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/clock_caption.h"
#include "ui/platform/png_files.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/sound_module.h"
#include "ui/platform/translations.h"
#include "ui/widgets/asset_dir.h"

using namespace zorbix;

namespace {

void nameTheApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("zorbix-slots"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(product::kVersion));
}

// Reads the command line before any window system is touched, so --help, --version and a bad
// option work without a display. Only the help text needs an application object (it names the
// program from it); an ordinary start makes none before the real one.
CommandLine readCommandLine(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine command = parseCommandLine(arguments);
    if (command.action != CommandLine::Action::ShowHelp) return command;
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

    // The font worker and the ones after it begin beside the window's thread, not behind it.
    StartUpPlacement placement;
    FontWarmUp fonts;
    prepareWindowSystem();
    QApplication app(argc, argv);
    QApplication::setStyle(makeApplicationStyle());
    nameTheApplication();
    // No application display name: Qt would append it to every window title ("Statistics —
    // Zorbix Slots - PRO"), and each window carries its own caption.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(product::kAppId));

    // The kill test drives the real program through its standard input (game/test_driver.h).
    const bool scripted = testDriverRequested();
    QtDialogs windowDialogs;
    ScriptDialogs scriptDialogs;
    Dialogs& dialogs = scripted ? static_cast<Dialogs&>(scriptDialogs) : windowDialogs;
    QString why;
    const QString dataDir = resolveDataDir(command.dataDir, &why);
    if (dataDir.isEmpty()) {
        std::fprintf(stderr, "zorbix-slots: %s\n", qPrintable(why));
        dialogs.beep();
        dialogs.message(QString::fromLatin1(product::kTitle), why, MessageIcon::Stop,
                        MessageButtons::Ok);
        return 1;
    }
    const QString assets = assetDir();
    // Before the first window, which is built in one language for the whole run.
    const QString translations = QString::fromLatin1(kTranslationsDir);
    installTranslations(app,
                        pickLanguage(storedLanguage(QDir(dataDir)), QLocale::system().uiLanguages(),
                                     availableLanguages(translations)),
                        translations);
    const Pictures pictures(picturesDir(assets), app.devicePixelRatio());
    SystemClock clock;
    SodiumRandom random;

    SlotsWindow window(clock, pictures);
    exitAtFirstFrameIfAsked(window);
    windowDialogs.setParent(&window);
    GameSetup setup;
    setup.dataDir = dataDir;
    setup.soundsDir = soundsDir(assets);
    setup.beforeFirstText = [&fonts] { fonts.waitUntilConfigured(); };
    if (scripted)
        setup.makeSounds = [](const QString&) { return std::make_unique<SilentSoundBank>(); };
    SlotsGame game(window, pictures, dialogs, random, setup);
    std::unique_ptr<ScriptDriver> driver;
    if (scripted) driver = std::make_unique<ScriptDriver>(game);
    // The main window is never closed, so the program ends through the exit path only.
    QApplication::setQuitOnLastWindowClosed(false);
    // exit(), not quit(): Qt 6's quit() first asks every window to close, and the main window
    // answers a close by running the exit path again.
    QObject::connect(
        &game, &SlotsGame::quitRequested, &app, [] { QApplication::exit(0); },
        Qt::QueuedConnection);
    if (!game.StartMachine()) return 1;
    window.show();
    // The new game takes the keyboard, so the space bar pulls the lever straight away.
    window.activateWindow();
    runAfterFirstFrame(window, [&placement, &game, assets] {
        placement.end();
        game.completeStartUp();
        QTimer::singleShot(kShortlyAfterFirstFrameMs, qApp,
                           [assets] { QApplication::setWindowIcon(gameIcon(assets)); });
    });
    if (driver) driver->start();
    const int code = app.exec();
    // The start-up benchmark ends at the first frame; it leaves through the exit path so that
    // the next start is an ordinary one rather than a recovery.
    if (quitAtFirstFrameAsked()) game.ExitMenu();
    return code;
}
