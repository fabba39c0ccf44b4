// Guards start-up: the command line, the data folder (refused when another user could change
// it), and one running copy per data folder (a second copy refused with its message, also
// when the lock file was deleted, the lock file of a killed copy locked again, links planted
// as the game's files refused).

#include <sys/stat.h>

#include <QDeadlineTimer>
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

namespace {

// The real game, driven through its standard input (game/test_driver.h).
std::unique_ptr<QProcess> startScripted(const QString& dataDir) {
    auto game = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZORBIX_TEST_DRIVER", "script");
    game->setProcessEnvironment(env);
    game->start(ZORBIX_GAME_EXE, {"--data-dir", dataDir});
    return game;
}

// Everything the game said up to its "ready" line (or up to its end, without one).
QString untilReady(QProcess& game) {
    QString said;
    while (!said.split('\n').contains("ready")) {
        if (!game.waitForReadyRead(30000)) break;
        said += QString::fromUtf8(game.readAllStandardOutput());
    }
    return said;
}

void makeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

}  // namespace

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

    // A folder named through a link is used by its own path, which no one can redirect.
    void dataDirIsUsedWithoutLinks() {
        QTemporaryDir tmp;
        const QString real = QFileInfo(tmp.path()).canonicalFilePath() + "/real";
        QVERIFY(QDir().mkdir(real));
        QVERIFY(QFile::link(real, tmp.filePath("linked")));
        QCOMPARE(resolveDataDir(tmp.filePath("linked")), real);
    }

    // The real program refuses a folder every user may write before it makes any file there.
    void programRefusesAFolderOthersMayWrite() {
        QTemporaryDir tmp;
        const QString open = QFileInfo(tmp.path()).canonicalFilePath() + "/open";
        QVERIFY(QDir().mkdir(open));
        QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZORBIX_TEST_DRIVER", "script");
        p.setProcessEnvironment(env);
        p.start(ZORBIX_GAME_EXE, {"--data-dir", open});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(said.contains("zorbix-slots: The data folder " + open +
                               " cannot be used: it may be written by every user"),
                 qPrintable(said));
        QVERIFY2(said.contains("chmod go-w " + open), qPrintable(said));
        QCOMPARE(QDir(open).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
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
        // Someone removes the file from under a holder: the folder's own lock still keeps a
        // new copy out.
        QVERIFY(QFile::remove(lock));
        SingleInstance third(dir.path());
        QCOMPARE(third.claim(), SingleInstance::Claim::HeldByLiveCopy);
        QVERIFY(!QFileInfo::exists(lock));
        second.reset();
        QVERIFY(third.acquire());
        QVERIFY(QFileInfo::exists(lock));
    }

    // Two real copies: the lock file deleted from under the first does not let the second
    // in; the first plays on and ends normally, and the folder is free again after it.
    void deletedLockFileKeepsASecondCopyOut() {
        QTemporaryDir dir;
        const QString lock = QDir(dir.path()).filePath(SingleInstance::lockFileName());
        std::unique_ptr<QProcess> first = startScripted(dir.path());
        const QString ready = untilReady(*first);
        QVERIFY2(ready.contains("ready"), qPrintable(ready));
        QVERIFY(QFile::remove(lock));

        std::unique_ptr<QProcess> second = startScripted(dir.path());
        QVERIFY(second->waitForFinished(30000));
        const QString refused = QString::fromUtf8(second->readAllStandardOutput());
        QCOMPARE(second->exitCode(), 1);
        QVERIFY2(refused.contains("Zorbix Slots - PRO already running"), qPrintable(refused));
        QVERIFY2(!refused.split('\n').contains("ready"), qPrintable(refused));

        first->write("spin\nexit\n");
        QVERIFY(first->waitForFinished(30000));
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(QString::fromUtf8(first->readAllStandardOutput()).contains("done spin"));
        SingleInstance after(dir.path());
        QVERIFY(after.acquire());
    }

    // A link planted as one of the game's files: the real game says so, naming the file, plays
    // or refuses to start, and what the link points at is neither quoted nor written. At Exit
    // a Slots.ini that cannot be written asks whether to try again, which the driver always
    // answers yes: once asked, the game is stopped.
    void programLeavesWhatAPlantedLinkPointsAt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("Slots.ini to a file") << "Slots.ini" << false;
        QTest::newRow("Slots.ini dangling") << "Slots.ini" << true;
        QTest::newRow("settings.ini to a file") << "settings.ini" << false;
        QTest::newRow("zorbix.conf to a file") << "zorbix.conf" << false;
        QTest::newRow("journal.anchor to a file") << "journal.anchor" << false;
        QTest::newRow("journal.db dangling") << "journal.db" << true;
    }
    void programLeavesWhatAPlantedLinkPointsAt() {
        QFETCH(QString, name);
        QFETCH(bool, dangling);
        QTemporaryDir dir, elsewhere;
        const QString target = QDir(elsewhere.path()).filePath("notes.txt");
        if (!dangling) makeFile(target, "notes: keep me\n");
        QVERIFY(QFile::link(target, QDir(dir.path()).filePath(name)));

        std::unique_ptr<QProcess> game = startScripted(dir.path());
        QString said = untilReady(*game);
        game->write("spin\nexit\n");
        QDeadlineTimer deadline(30000);
        while (!said.contains("done exit") && !said.contains("Try again?") &&
               !deadline.hasExpired()) {
            if (!game->waitForReadyRead(1000) && game->state() == QProcess::NotRunning) break;
            said += QString::fromUtf8(game->readAllStandardOutput());
        }
        game->kill();
        game->waitForFinished();
        const QStringList lines = said.split('\n').filter(name).filter("symbolic link");
        QVERIFY2(!lines.isEmpty(), qPrintable(said));
        QVERIFY2(!said.contains("notes: keep me"), qPrintable(said));
        if (dangling)
            QVERIFY(!QFileInfo::exists(target));
        else
            QCOMPARE(QFileInfo(target).size(), qint64(15));
        QVERIFY(QFileInfo(QDir(dir.path()).filePath(name)).isSymLink());
    }

    // Anything but a plain file where the lock goes is a failure with its cause, never
    // "already running".
    void lockPathThatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("folder") << "folder"
                                << "is a folder";
        QTest::newRow("link") << "link"
                              << "is a symbolic link";
        QTest::newRow("dangling link") << "dangling"
                                       << "is a symbolic link";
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
