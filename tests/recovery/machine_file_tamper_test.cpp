// Guards the start-up's check of Slots.ini against the journal, through the real game on one
// data folder: a damaged or deleted Slots.ini, and a journal put back from an older copy with
// its anchor (the later session gone), are each told once, the journal's jackpot and counters
// are taken, and no bank is restored from a journal the file does not agree with. A stop in
// the middle of Exit, and stops after such a start, are not mistaken for it.

#include <QtTest>

#include "journal/anchor.h"
#include "journal/event.h"
#include "journal/journal.h"
#include "recovery_rig.h"
#include "settings/machine_file.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

Money debtOf(const QString& dataDir, int position) {
    PlayerFile file;
    const Status read =
        ReadPlayerFile(QDir(dataDir), QStringLiteral("brix"), file, PasswordCost::minimum());
    if (!read.ok()) qWarning("settings.ini: %s", qPrintable(read.error));
    return file.players.entry(position).debt;
}

const char* const kJournalFiles[] = {"journal.db", "journal.db-wal", kAnchorFileName};

// The steps of a row's script: start, kill, exit (Exit, then the process ends), exitfile
// (Exit's Slots.ini write and no more), spin WINDOWS, buy AMOUNT CODE, cashin print|apply,
// keep (a copy of the journal and its anchor as they stand), putback (that copy in place of
// the journal), damage (ten 0x01 bytes at the start of Slots.ini), delete (Slots.ini gone).
void step(RecoveryRig& rig, const QString& text, QTemporaryDir& kept) {
    const QStringList w = text.split(' ', Qt::SkipEmptyParts);
    const QString& verb = w[0];
    if (verb == "start") {
        rig.start();
    } else if (verb == "kill") {
        rig.kill();
    } else if (verb == "exit") {
        rig.run->game.ExitMenu();
        rig.kill();
    } else if (verb == "exitfile") {
        QVERIFY(WriteMachineFile(QDir(rig.data.path()), rig.run->game.machineSettings()).ok());
    } else if (verb == "spin") {
        rig.run->spin(qPrintable(w[1]));
    } else if (verb == "buy") {
        rig.run->buy(w[1], w[2]);
    } else if (verb == "cashin") {
        rig.run->cashIn(w[1] == "print" ? "Command1" : "Command2");
    } else if (verb == "keep") {
        if (rig.run) rig.run->game.journal().settle();
        for (const char* name : kJournalFiles) {
            QFile::remove(QDir(kept.path()).filePath(name));
            if (QFileInfo::exists(rig.file(name)))
                QVERIFY(QFile::copy(rig.file(name), QDir(kept.path()).filePath(name)));
        }
    } else if (verb == "putback") {
        QFile::remove(rig.file("journal.db-shm"));
        for (const char* name : kJournalFiles) {
            QFile::remove(rig.file(name));
            const QString copy = QDir(kept.path()).filePath(name);
            if (QFileInfo::exists(copy)) QVERIFY(QFile::copy(copy, rig.file(name)));
        }
    } else if (verb == "damage") {
        QByteArray bytes = readBytes(rig.file(kMachineFileName));
        QCOMPARE(bytes.size(), kMachineFileSize);
        bytes.replace(0, 10, QByteArray(10, '\x01'));
        QVERIFY(writeBytes(rig.file(kMachineFileName), bytes));
    } else if (verb == "delete") {
        QVERIFY(QFile::remove(rig.file(kMachineFileName)));
    } else {
        QFAIL(qPrintable("unknown step " + text));
    }
}

}  // namespace

class MachineFileTamperTest : public QObject {
    Q_OBJECT

private slots:
    void aStartChecksSlotsIniAgainstTheJournal_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::addColumn<QString>("script");  // ends with the start that is checked
        QTest::addColumn<QString>("says");    // the one message has these, '|' apart ("" none)
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("jackpot");
        QTest::addColumn<int>("spins");
        // "123312781" pays $0.30 at $1 and adds $0.10 to the jackpot; "123456781" loses.
        QTest::newRow("damaged Slots.ini")
            << false << "start; spin 123312781; exit; damage; start"
            << "Slots.ini holds a jackpot of $7,234,017,283,807.67|last Exit (row 4) holds a "
               "jackpot of $4,000.10 and a spin count of 1|The journal is believed"
            << "$0.00 "
            << "$4,000.10" << 1;
        QTest::newRow("Slots.ini deleted")
            << false << "start; spin 123312781; exit; delete; start"
            << "Slots.ini holds a jackpot of $0.00 and a spin count of 0|The journal is believed"
            << "$0.00 "
            << "$4,000.10" << 1;
        QTest::newRow("old anchor plus deleted session")
            << false
            << "start; spin 123312781; exit; keep; start; spin 123456781; spin 123456781; exit; "
               "putback; start"
            << "Slots.ini holds a jackpot of $4,000.30 and a spin count of 3|last Exit (row 4) "
               "holds a jackpot of $4,000.10 and a spin count of 1|The journal is believed"
            << "$0.00 "
            << "$4,000.10" << 1;
        QTest::newRow("old anchor plus deleted session, kept in play")
            << true
            << "start; buy 100 AB3X9QZ; spin 123312781; exit; start; buy 100 AB3X9QZ; "
               "spin 123312781; keep; spin 123456781; cashin print; exit; putback; start"
            << "Slots.ini holds a jackpot of $4,000.30 and a spin count of 3|its last row a "
               "jackpot of $4,000.20 and a spin count of 2|its bank of $99.30 is not restored"
            << "$0.00 "
            << "$4,000.20" << 2;
        // Not tampering: the stops the check must tell apart from it.
        QTest::newRow("a stop during Exit, after Slots.ini")
            << false << "start; spin 123312781; exit; start; spin 123312781; exitfile; kill; start"
            << "The last game ended unexpectedly. Bank ($0.70)"
            << "($0.70) "
            << "$4,000.20" << 2;
        QTest::newRow("a stop after a start that believed the journal")
            << false << "start; spin 123312781; exit; damage; start; spin 123456781; kill; start"
            << "The last game ended unexpectedly. Bank ($1.00)"
            << "($1.00) "
            << "$4,000.20" << 2;
        // Slots.ini then holds a session start that is no longer the newest one.
        QTest::newRow("two stops after a stop during Exit, after Slots.ini")
            << false
            << "start; spin 123312781; exit; start; spin 123312781; exitfile; kill; start; "
               "spin 123456781; kill; start; spin 123456781; kill; start"
            << "The last game ended unexpectedly. Bank ($2.70)"
            << "($2.70) "
            << "$4,000.40" << 4;
        QTest::newRow("two stops after a start that believed the journal")
            << false
            << "start; spin 123312781; exit; start; spin 123312781; kill; damage; start; "
               "spin 123456781; kill; start; spin 123456781; kill; start"
            << "The last game ended unexpectedly. Bank ($2.00)"
            << "($2.00) "
            << "$4,000.40" << 4;
        QTest::newRow("a journal without an Exit yet")
            << false << "start; spin 123312781; kill; damage; start"
            << "The last game ended unexpectedly. Bank ($0.70)"
            << "($0.70) "
            << "$4,000.10" << 1;
    }
    void aStartChecksSlotsIniAgainstTheJournal() {
        QFETCH(bool, playerMode);
        QFETCH(QString, script);
        QFETCH(QString, says);
        QFETCH(QString, bank);
        QFETCH(QString, jackpot);
        QFETCH(int, spins);
        RecoveryRig rig;
        if (playerMode) rig.usePlayerMode();
        QTemporaryDir kept;
        const QStringList steps = script.split(';');
        for (const QString& s : steps) {
            // The debts as the last step before the check left them.
            if (s.trimmed() == "start" && &s == &steps.last()) {
                const Money annsDebt = playerMode ? debtOf(rig.data.path(), 1) : Money();
                step(rig, s.trimmed(), kept);
                if (playerMode) QCOMPARE(debtOf(rig.data.path(), 1), annsDebt);
                break;
            }
            step(rig, s.trimmed(), kept);
            if (QTest::currentTestFailed()) return;
        }
        RecoveryRun& run = *rig.run;
        const QStringList messages = run.messages();
        QCOMPARE(messages.size(), 1);
        for (const QString& part : says.split('|'))
            QVERIFY2(messages[0].contains(part), qPrintable(messages[0]));
        QCOMPARE(run.bankText(), bank);
        QCOMPARE(run.jackpotText(), jackpot);
        QCOMPARE(run.game.machine().counters().spinCount, spins);

        const bool believed = says.contains("believed");
        if (believed) {
            // The administrator hears it at the administration's opening too, and the
            // session-start row keeps it.
            run.game.journal().settle();
            auto reader = JournalReader::open(rig.data.path());
            QVERIFY(reader.reader);
            auto start = reader.reader->rows().last({EventKind::SessionStart});
            QVERIFY(start.ok() && start.value);
            QCOMPARE(start.value->flags & kMachineFileReplaced, kMachineFileReplaced);
            QCOMPARE(start.value->jackpotAfter, run.game.machine().jackpot());
            run.game.settleStartUp();
            run.dialogs.queue(std::optional<QString>(QStringLiteral("brix")));
            run.game.playerMode().AdminMenu();
            QVERIFY2(run.messages().last().contains("The journal is believed"),
                     qPrintable(run.messages().last()));
        }
        // Said once: the next start, after a clean Exit, agrees.
        run.game.ExitMenu();
        rig.kill();
        QCOMPARE(rig.start().messages(), QStringList{});
        QCOMPARE(rig.run->jackpotText(), jackpot);
    }
};

QTEST_MAIN(MachineFileTamperTest)
#include "machine_file_tamper_test.moc"
