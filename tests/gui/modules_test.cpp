// Guards the modules loaded on first use: the sound bank and the report printer come out of
// the built modules and work, and a missing module leaves a silent game and a report that
// fails with its reason, never a crash.

#include "ui/platform/modules.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_clock.h"
#include "ui/platform/print_module.h"
#include "ui/platform/sound_module.h"

using namespace zorbix;
using test::FakeClock;

namespace {

// One page holding a single piece of text is enough to take a report through the printer.
Report oneLineReport() {
    Report r;
    r.pages.push_back({{{1, 1, "Cash-In Report"}}});
    return r;
}

// ZORBIX_MODULE_DIR pointed elsewhere for one scope.
class ModuleDirOverride {
public:
    // The old value is saved in the initialiser list, before the body overwrites it, and the
    // destructor puts it back even when a failed check returns early from the test.
    explicit ModuleDirOverride(const QString& dir) : m_saved(qgetenv("ZORBIX_MODULE_DIR")) {
        qputenv("ZORBIX_MODULE_DIR", dir.toLocal8Bit());
    }
    ~ModuleDirOverride() { qputenv("ZORBIX_MODULE_DIR", m_saved); }

private:
    QByteArray m_saved;
};

}  // namespace

class ModulesTest : public QObject {
    Q_OBJECT
    FakeClock m_clock{QDateTime(QDate(2026, 12, 22), QTime(17, 5, 9))};

private slots:
    void builtModulesAreFound() {
        QVERIFY2(QFileInfo(QDir(moduleDir()).filePath("zorbix-sound.so")).isFile(),
                 qPrintable(moduleDir()));
        QString why;
        QVERIFY2(moduleEntry(kSoundModule, kSoundModuleEntry, &why), qPrintable(why));
        QVERIFY2(moduleEntry(kPrintModule, kPrintModuleEntry, &why), qPrintable(why));
        // A module that loads but lacks the named entry must also give null, with the reason
        // written to why.
        QVERIFY(!moduleEntry(kPrintModule, "noSuchEntry", &why));
        QVERIFY(!why.isEmpty());
    }

    void soundBankComesFromTheModule() {
        QTemporaryDir empty;
        std::unique_ptr<SoundBank> bank = loadSoundBank(empty.path());
        QVERIFY(bank);
        bank->play(Sound::SlotLever);
        bank->stop(Sound::SlotLever);
    }

    void reportIsWrittenThroughTheModule() {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer: a test never prints on paper");
        QTemporaryDir data;
        const QDir reports(QDir(data.path()).filePath("reports"));
        // The reports directory is not created here, so opening the file below also shows that
        // printing made it.
        ModulePrinter printer("cash-in", reports, m_clock);
        QString told;
        printer.setPdfWritten([&told](const QString& path) { told = path; });
        const Status printed = printer.print(oneLineReport());
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        // The name joins the printer's prefix to the fake clock's time, zero-padded: 22 December
        // 2026 at 17:05:09 gives 2026-12-22-17-05-09.
        QCOMPARE(told, reports.filePath("cash-in-2026-12-22-17-05-09.pdf"));
        QFile pdf(told);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    }

    void missingModulesLeaveSilenceAndAReason() {
        QTemporaryDir empty;
        const ModuleDirOverride gone(empty.path());
        // The expected warning is registered before the call that logs it, and Qt Test fails the
        // test if it never comes. The pattern leaves the directory open, as it is temporary.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^zorbix-slots: no sound output, "
                                                              "module not found: .*zorbix-sound"));
        std::unique_ptr<SoundBank> bank = loadSoundBank(empty.path());
        // Even without the module the caller gets a bank and not null, so the game can play sounds
        // without checking first.
        QVERIFY(bank);
        bank->play(Sound::Jackpot, 3);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^zorbix-slots: no printing, "));
        ModulePrinter printer("cash-in", QDir(empty.path()), m_clock);
        const Status printed = printer.print(oneLineReport());
        QVERIFY(!printed.ok());
        QVERIFY2(
            printed.error.contains("printing module") && printed.error.contains("zorbix-print"),
            qPrintable(printed.error));
        // The same directory served as the reports directory, so this shows that the failed print
        // left no partial file behind.
        QVERIFY(QDir(empty.path()).isEmpty());
    }
};

QTEST_MAIN(ModulesTest)
#include "modules_test.moc"
