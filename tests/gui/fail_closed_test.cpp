// Guards the game's conduct when its files or folder are damaged or planted: a damaged
// zorbix.conf never brings the master password back, a lock that cannot be taken is reported
// with its real cause, the folder and the files of a new installation are private whatever
// the umask, stale temporary files go at start-up, and text from files and entries shows as
// typed, never as markup.

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "game/data_dir.h"
#include "game/player_mode.h"
#include "game/single_instance.h"
#include "game_rig.h"
#include "player_mode/admin_access.h"
#include "player_mode/cash_in.h"
#include "test_master_password.h"
#include "tests/settings/file_mode_support.h"
#include "ui/modules/qt_printer.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/player_info_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

const QString kMarkup = QStringLiteral("<h1><font color=red>PAID</font></h1>");

QStringList messageTexts(const FakeDialogs& dialogs) {
    QStringList out;
    for (const FakeDialogs::Call& c : dialogs.calls())
        if (c.kind == "message") out << c.text;
    return out;
}

}  // namespace

class FailClosedTest : public QObject {
    Q_OBJECT
private slots:
    // Each file turned the master password off before it was damaged.
    void damagedConfigKeepsTheMasterPasswordOff_data() {
        QTest::addColumn<QByteArray>("text");  // null: a folder of that name
        QTest::addColumn<QString>("says");
        const QByteArray off = "[Administration]\nMasterPasswordHash=\n";
        QTest::newRow("a folder named zorbix.conf") << QByteArray() << "it is a folder";
        QTest::newRow("[Notes appended") << off + "[Notes\n"
                                         << "line 3 opens a section";
        QTest::newRow("binary garbage") << off + QByteArray::fromHex("00fffe9f80") << "UTF-8";
        QTest::newRow("the switch's section lost")
            << QByteArray("MasterPasswordHash=\n") << "no MasterPasswordHash line";
        QTest::newRow("Latin-1 in a comment") << "; Jos\xe9\n" + off << "UTF-8";
        QTest::newRow("a second section turning it on")
            << off + "[Administration]\nMasterPasswordHash=\"" +
                   QByteArray(kTestMasterPasswordHash) + "\"\n"
            << "line 3 opens a second [Administration] section";
    }
    void damagedConfigKeepsTheMasterPasswordOff() {
        QFETCH(QByteArray, text);
        QFETCH(QString, says);
        GameRig rig;
        rig.copyFixture("settings.ini");
        if (text.isNull())
            QVERIFY(QDir(rig.dataPath).mkdir("zorbix.conf"));
        else
            QVERIFY(writeBytes(rig.file("zorbix.conf"), text));
        QVERIFY(rig.start());

        // The administrator is told which file is wrong, why, and what it means.
        const QStringList shown = messageTexts(rig.dialogs);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(rig.file("zorbix.conf")), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(says), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains("master password is off"), qPrintable(shown[0]));

        // The master password is refused; the administrator's own still opens.
        rig.dialogs.queue(std::optional<QString>(kTestMasterPassword));
        rig.game.playerMode().AdminMenu();
        QVERIFY(!rig.game.playerMode().adminWindow());
        QVERIFY(messageTexts(rig.dialogs).last().startsWith("Incorrect Password"));
        rig.dialogs.queue(std::optional<QString>("Till-Key 7"));
        rig.game.playerMode().AdminMenu();
        QVERIFY(rig.game.playerMode().adminWindow());
        if (!text.isNull()) QCOMPARE(readBytes(rig.file("zorbix.conf")), text);  // left to repair
    }

    // A read-only or full folder cannot be staged as root; a folder where the lock goes can,
    // and it fails QLockFile the same way: without a live owner.
    void lockThatCannotBeTakenGivesTheRealCause() {
        GameRig rig;
        QVERIFY(QDir(rig.dataPath).mkdir(SingleInstance::lockFileName()));
        QVERIFY(!rig.start());
        const QStringList shown = messageTexts(rig.dialogs);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(!shown[0].contains("already running"), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains(QDir::toNativeSeparators(rig.dataPath)), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains("is a folder"), qPrintable(shown[0]));
        QCOMPARE(rig.dialogs.calls().first().kind, QString("beep"));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
        QVERIFY(!QFileInfo::exists(rig.file("Slots.ini")));  // nothing was read or written
    }

    void newInstallationIsPrivateWhateverTheUmask_data() {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 000") << 0;
        QTest::newRow("umask 022") << 022;
    }
    void newInstallationIsPrivateWhateverTheUmask() {
        QFETCH(int, mask);
        ScopedUmask scoped(static_cast<mode_t>(mask));
        QTemporaryDir home;
        const QString data = QDir(home.path()).filePath("share/zorbix-slots");
        QCOMPARE(resolveDataDir(data), data);
        QCOMPARE(modeOf(data), 0700u);
        QCOMPARE(modeOf(QFileInfo(data).absolutePath()), 0700u);

        GameRig rig(data);
        QVERIFY(rig.start());
        for (const char* name : {"Slots.ini", "settings.ini", "zorbix.conf"})
            QVERIFY2(modeOf(rig.file(name)) == 0600u, name);

        const QDir reports(QDir(data).filePath("reports"));
        FakeClock clock;
        QtPrinter printer("cash-in", reports, clock, QtPrinter::Destination::Pdf);
        Report report;
        report.pages.push_back({{{1.0, 1.0, QStringLiteral("Ann Lee owes $40")}}});
        QVERIFY(printer.print(report).ok());
        QCOMPARE(modeOf(reports.path()), 0700u);
        QCOMPARE(modeOf(printer.lastPdfPath()), 0600u);
    }

    void folderAndFilesAnAdministratorOpenedStayOpen() {
        QTemporaryDir tmp;
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::Permissions(0x7755)));
        QCOMPARE(resolveDataDir(tmp.path()), tmp.path());
        QCOMPARE(modeOf(tmp.path()), 0755u);
        GameRig rig(tmp.path());
        rig.copyFixture("Slots.ini");
        QVERIFY(QFile::setPermissions(rig.file("Slots.ini"), QFile::Permissions(0x6640)));
        const QByteArray before = readBytes(rig.file("Slots.ini"));
        QVERIFY(rig.start());
        rig.pull("111 222 333");
        rig.ticks(44);
        rig.trigger("ExitMenu");
        QVERIFY(readBytes(rig.file("Slots.ini")) != before);  // written again, mode kept
        QCOMPARE(modeOf(rig.file("Slots.ini")), 0640u);
    }

    void staleTemporaryFilesOfTheGameGoAtStartUp() {
        GameRig rig;
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        const QStringList stale{"Slots.ini.AbCdEf", "settings.ini.QwErTy", "zorbix.conf.ZzZzZz"};
        const QStringList kept{"Slots.ini.Ab1dEf", "notes.txt.AbCdEf", "my.gam.AbCdEf"};
        for (const QString& name : stale + kept) {
            QVERIFY(writeBytes(rig.file(qPrintable(name)), "left over"));
            QFile f(rig.file(qPrintable(name)));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(yesterday, QFileDevice::FileModificationTime));
        }
        QVERIFY(rig.start());
        for (const QString& name : stale)
            QVERIFY2(!QFileInfo::exists(rig.file(qPrintable(name))), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFileInfo::exists(rig.file(qPrintable(name))), qPrintable(name));
    }

    // The text a recalled file puts in the error box, through the production message box.
    void messageBoxShowsMarkupAsTyped() {
        const QString text = QStringLiteral("/tmp/x.gam is not a saved game: its bank value \"") +
                             kMarkup + QStringLiteral("\" is not a number.");
        QtDialogs dialogs;
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialogs.message("Zorbix Slots - PRO", text, MessageIcon::Exclamation, MessageButtons::Ok);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }

    void playerNameShowsMarkupAsTyped() {
        GameRig rig;
        rig.copyFixture("settings.ini");
        QVERIFY(rig.start());
        PlayerSummary summary{kMarkup, "$20.00", "$7.50", "$500.00"};
        auto* info = new PlayerInfoWindow(rig.game.playerMode(), summary, &rig.window);
        auto* name = info->findChild<QLabel*>("Label2");
        QVERIFY(name);
        QCOMPARE(name->text(), kMarkup);
        QCOMPARE(name->textFormat(), Qt::PlainText);
        delete info;
    }
};

QTEST_MAIN(FailClosedTest)
#include "fail_closed_test.moc"
