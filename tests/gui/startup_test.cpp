// Guards start-up: the command line, the data folder, and one running copy per data folder
// (a second copy refused with its message, a stale lock of a killed copy taken over).

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_dialogs.h"
#include "game/command_line.h"
#include "game/data_dir.h"
#include "game/single_instance.h"
#include "product/product.h"

using namespace zorbix;
using test::FakeDialogs;
using Action = CommandLine::Action;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("dataDir");
        QTest::newRow("nothing") << QStringList{} << int(Action::Run) << "";
        QTest::newRow("data dir") << QStringList{"--data-dir", "/tmp/x"} << int(Action::Run)
                                  << "/tmp/x";
        QTest::newRow("data dir with =")
            << QStringList{"--data-dir=/tmp/y"} << int(Action::Run) << "/tmp/y";
        QTest::newRow("help") << QStringList{"--help"} << int(Action::ShowHelp) << "";
        QTest::newRow("version") << QStringList{"--version"} << int(Action::ShowVersion) << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << int(Action::Error) << "";
        QTest::newRow("missing value") << QStringList{"--data-dir"} << int(Action::Error) << "";
        QTest::newRow("empty value") << QStringList{"--data-dir="} << int(Action::Error) << "";
        QTest::newRow("stray argument") << QStringList{"extra"} << int(Action::Error) << "";
        QTest::newRow("Qt's own option passes")
            << QStringList{"-platform", "offscreen", "--data-dir", "/d"} << int(Action::Run)
            << "/d";
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        QFETCH(QString, dataDir);
        const CommandLine c = parseCommandLine(QStringList{"zorbix-slots"} + args);
        QCOMPARE(int(c.action), action);
        QCOMPARE(c.dataDir, dataDir);
        if (c.action == Action::Error) {
            QVERIFY(!c.text.isEmpty());
            QVERIFY(!c.text.contains('\n'));
        }
    }

    void programExitsWithTwoOnBadOptions() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");  // no window system is needed to refuse an option
        p.setProcessEnvironment(env);
        p.start(ZORBIX_GAME_EXE, {"--bogus"});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 2);
        // Qt may add its own environment warnings; the program's part is one line.
        const QStringList ours =
            QString::fromLocal8Bit(p.readAllStandardError()).split('\n').filter("zorbix-slots:");
        QCOMPARE(ours.size(), 1);
        QVERIFY(ours[0].contains("bogus"));
    }

    void programPrintsItsVersion() {
        QProcess p;
        p.start(ZORBIX_GAME_EXE, {"--version"});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains(product::kVersion));
    }

    void dataDirIsCreated() {
        QTemporaryDir tmp;
        const QString wanted = tmp.filePath("a/b");
        QCOMPARE(resolveDataDir(wanted), QDir(wanted).absolutePath());
        QVERIFY(QFileInfo(wanted).isDir());
    }

    void secondCopyIsRefusedWithItsMessage() {
        QTemporaryDir dir;
        SingleInstance first(dir.path());
        FakeDialogs dialogs;
        QVERIFY(claimSingleInstance(first, dialogs));
        QVERIFY(dialogs.calls().isEmpty());

        SingleInstance second(dir.path());
        QVERIFY(!claimSingleInstance(second, dialogs));
        QCOMPARE(dialogs.calls().size(), 2);
        QCOMPARE(dialogs.calls()[0].kind, QString("beep"));
        const FakeDialogs::Call& box = dialogs.calls()[1];
        QCOMPARE(box.kind, QString("message"));
        QCOMPARE(box.title, QString("Zorbix Slots - PRO"));
        QCOMPARE(box.text, QString("Zorbix Slots - PRO already running "));
        QCOMPARE(box.icon, MessageIcon::Exclamation);
        QCOMPARE(box.buttons, MessageButtons::Ok);

        QTemporaryDir other;  // another data folder never blocks
        SingleInstance elsewhere(other.path());
        QVERIFY(elsewhere.acquire());
    }

    void lockOfAKilledCopyIsTakenOver() {
        QTemporaryDir dir;
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(env);
        game.start(ZORBIX_GAME_EXE, {"--data-dir", dir.path()});
        QVERIFY(game.waitForStarted());
        const QString lock = QDir(dir.path()).filePath(SingleInstance::lockFileName());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 20000);

        SingleInstance whileRunning(dir.path());
        QVERIFY(!whileRunning.acquire());

        game.kill();  // SIGKILL: the lock file stays behind
        QVERIFY(game.waitForFinished());
        QVERIFY(QFileInfo::exists(lock));
        SingleInstance next(dir.path());
        QVERIFY(next.acquire());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
