// Guards start-up: the command line, the data folder, and one running copy per data folder
// (a second copy refused with its message, the lock file of a killed copy locked again).

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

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

    // The help text is the one answer that needs an application object to name the program.
    void programPrintsItsHelp() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        p.setProcessEnvironment(env);
        p.start(ZORBIX_GAME_EXE, {"--help"});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        const QString help = QString::fromLocal8Bit(p.readAllStandardOutput());
        QVERIFY2(help.startsWith("Usage: ") && help.contains("zorbix-slots [options]"),
                 qPrintable(help));
        QVERIFY2(help.contains("--data-dir <DIR>"), qPrintable(help));
        QVERIFY2(!help.contains("-platform"), qPrintable(help));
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

    // Whatever a copy that is gone left in the lock file, an empty file from a crash at the
    // wrong moment or the text of an older release's lock naming a finished process, the file
    // is locked again, and then names this process.
    void leftoverLockFileIsTakenOver_data() {
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("older release's lock") << QByteArray("999999999\nzorbix-slots\nhost\n");
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock\n");
    }
    void leftoverLockFileIsTakenOver() {
        QFETCH(QByteArray, left);
        QTemporaryDir dir;
        const QString lock = QDir(dir.path()).filePath(SingleInstance::lockFileName());
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(left);
        file.close();

        SingleInstance next(dir.path());
        QVERIFY(next.acquire());
        QVERIFY(next.lockedAt().isValid());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.first(), QByteArray::number(QCoreApplication::applicationPid()));
        QCOMPARE(lines.value(1), QByteArray("zorbix-slots"));
    }

    // A copy that ends frees the folder and takes its lock file away, but only its own.
    void lockIsFreedWhenItsCopyEnds() {
        QTemporaryDir dir;
        const QString lock = QDir(dir.path()).filePath(SingleInstance::lockFileName());
        {
            SingleInstance first(dir.path());
            QVERIFY(first.acquire());
            QVERIFY(first.acquire());  // asking again while holding it changes nothing
            SingleInstance waiting(dir.path());
            QCOMPARE(waiting.claim(), SingleInstance::Claim::HeldByLiveCopy);
            QVERIFY(waiting.cause().isEmpty());
        }
        QVERIFY(!QFileInfo::exists(lock));
        auto second = std::make_unique<SingleInstance>(dir.path());
        QVERIFY(second->acquire());
        // Someone removes the file from under a holder and a new copy starts: it takes the new
        // file (the holder's lock is on the old one), which is the most one can do once the
        // file is gone; and the old holder, ending, leaves the new copy's file alone.
        QVERIFY(QFile::remove(lock));
        SingleInstance third(dir.path());
        QVERIFY(third.acquire());
        second.reset();
        QVERIFY(QFileInfo::exists(lock));
        SingleInstance fourth(dir.path());
        QCOMPARE(fourth.claim(), SingleInstance::Claim::HeldByLiveCopy);
    }

    // Anything but a plain file where the lock goes is a failure with its cause, never
    // "already running".
    void lockPathThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("folder") << "folder"
                                << "is a folder";
        QTest::newRow("link") << "link"
                              << "is not a regular file";
        QTest::newRow("dangling link") << "dangling"
                                       << "is not a regular file";
    }
    void lockPathThatIsNoFile() {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString lock = QDir(dir.path()).filePath(SingleInstance::lockFileName());
        const QString target = QDir(dir.path()).filePath("elsewhere");
        if (kind == "folder") QVERIFY(QDir().mkdir(lock));
        if (kind == "link") {
            QFile made(target);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        if (kind != "folder") QVERIFY(QFile::link(target, lock));
        SingleInstance instance(dir.path());
        QCOMPARE(instance.claim(), SingleInstance::Claim::Failed);
        QVERIFY2(instance.cause().contains(cause), qPrintable(instance.cause()));
        QVERIFY(!QFileInfo::exists(target) || QFileInfo(target).size() == 0);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
