// Guards the start after the game's files were tampered with between a stop and the next start:
// journal rows of the stopped session edited or deleted with a database tool are never restored
// from; a damaged or deleted Slots.ini, or a journal put back from an older copy with its anchor
// (the later session gone), is told and the journal believed; and the genuine stops (in the
// middle of Exit, after such a start) are not mistaken for any of it. One table over the real
// game, its real journal and files: each row plays, tampers, and says what the next start shows.

#include <QtTest>

#include "journal/anchor.h"
#include "journal/event.h"
#include "journal/journal.h"
#include "journal/sqlite.h"
#include "recovery_rig.h"
#include "settings/machine_file.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// What the start after the tampering must do with the journal.
enum class AfterTamper {
    Restored,  // the stopped game comes back (the genuine stops)
    Refused,   // the rows restored from are not the ones written: journal off, files untouched
    Believed,  // Slots.ini disagrees with the journal, whose jackpot and counters are taken
};

}  // namespace

Q_DECLARE_METATYPE(AfterTamper)

namespace {

Money debtOf(const QString& dataDir, int position) {
    PlayerFile file;
    const Status read =
        ReadPlayerFile(QDir(dataDir), QStringLiteral("brix"), file, PasswordCost::minimum());
    if (!read.ok()) qWarning("settings.ini: %s", qPrintable(read.error));
    return file.players.entry(position).debt;
}

// Runs SQL on the stopped game's journal, as someone with sqlite3 would.
void runSql(RecoveryRig& rig, const QString& statement) {
    sql::Connection db;
    QCOMPARE(
        db.open(QFile::encodeName(rig.file("journal.db")).toStdString(), SQLITE_OPEN_READWRITE),
        SQLITE_OK);
    QCOMPARE(db.exec(qPrintable(statement)), SQLITE_OK);
}

std::int64_t newestRow(RecoveryRig& rig) {
    auto opened = JournalReader::open(rig.data.path());
    if (!opened.reader) return 0;
    auto tail = opened.reader->rows().tail();
    return tail.ok() ? tail.value.first : 0;
}

// A stop between a row's commit and its anchor's renewal: the anchor names the row before.
void anchorOneRowBehind(RecoveryRig& rig) {
    auto opened = JournalReader::open(rig.data.path());
    QVERIFY(opened.reader);
    auto tail = opened.reader->rows().tail();
    QVERIFY(tail.ok());
    sql::Statement st(opened.reader->rows().db(), "SELECT hash FROM events WHERE id = ?");
    st.bind(1, tail.value.first - 1);
    QCOMPARE(st.step(), SQLITE_ROW);
    ChainAnchor anchor{tail.value.first - 1, {}};
    const std::string hash = st.blob(0);
    QCOMPARE(hash.size(), anchor.hash.size());
    std::copy(hash.begin(), hash.end(), anchor.hash.begin());
    QVERIFY(writeAnchor(rig.file(kAnchorFileName), anchor).ok());
}

const char* const kJournalFiles[] = {"journal.db", "journal.db-wal", kAnchorFileName};

// The steps of a row's script, ';' apart:
//   start, kill, exit (Exit, then the process ends), exitfile (Exit's Slots.ini write and no
//   more), spin WINDOWS, pull WINDOWS, ticks N, resetjackpot, buy AMOUNT CODE,
//   cashin print|apply: play;
//   keep (a copy of the journal and its anchor as they stand), putback (that copy in place of
//   the journal), damage (ten 0x01 bytes at the start of Slots.ini), delete (Slots.ini gone),
//   sql STATEMENT (run on the journal; `$settle` names the last settlement's row, `$newest`
//   the newest row), anchorbehind (the anchor a row behind), noanchor (the anchor deleted):
//   tamper.
void step(RecoveryRig& rig, const QString& text, QTemporaryDir& kept) {
    const QString verb = text.section(' ', 0, 0);
    const QString rest = text.section(' ', 1);
    const QStringList w = rest.split(' ', Qt::SkipEmptyParts);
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
        rig.run->spin(qPrintable(w[0]));
    } else if (verb == "pull") {
        rig.run->pull(qPrintable(w[0]));
    } else if (verb == "ticks") {
        rig.run->ticks(w[0].toInt());
    } else if (verb == "resetjackpot") {
        rig.run->dialogs.queue(true);
        rig.run->window.menu().resetJackpotMenu->trigger();
    } else if (verb == "buy") {
        rig.run->buy(w[0], w[1]);
    } else if (verb == "cashin") {
        rig.run->cashIn(w[0] == "print" ? "Command1" : "Command2");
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
    } else if (verb == "sql") {
        QString statement = rest;
        statement.replace("$settle", "(SELECT max(id) FROM events WHERE kind = 3)");
        statement.replace("$newest", QString::number(newestRow(rig)));
        runSql(rig, statement);
    } else if (verb == "anchorbehind") {
        anchorOneRowBehind(rig);
    } else if (verb == "noanchor") {
        QVERIFY(QFile::remove(rig.file(kAnchorFileName)));
    } else {
        QFAIL(qPrintable("unknown step " + text));
    }
}

}  // namespace

class TamperedFilesTest : public QObject {
    Q_OBJECT

private slots:
    void theNextStartTellsWhatWasDoneToTheFiles_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::addColumn<QString>("script");  // ends with the start that is checked
        QTest::addColumn<QString>("says");    // the one message has these, '|' apart
        QTest::addColumn<AfterTamper>("outcome");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("jackpot");  // "" where the journal is refused
        QTest::addColumn<int>("spins");
        // "123312781" pays $0.30 at $1 and adds $0.10 to the jackpot; "123456781" loses.
        const QString twoSpins = "start; spin 123312781; spin 123456781; kill; ";
        const QString bankEdit =
            "sql UPDATE events SET bank_after = bank_after + 100000000 "
            "WHERE id = $settle; ";
        const auto row = [](const char* name, bool playerMode, const QString& script,
                            const char* says, AfterTamper outcome, const char* bank,
                            const char* jackpot, int spins) {
            QTest::newRow(name) << playerMode << script << says << outcome << bank << jackpot
                                << spins;
        };

        // The journal's rows edited or cut after a stop.
        row("nothing done: the stopped game comes back", false, twoSpins + "start",
            "The last game ended unexpectedly.", AfterTamper::Restored, "($1.70) ", "$4,000.20", 2);
        row("the last settlement's bank edited", false, twoSpins + bankEdit + "start",
            "row 5 was altered", AfterTamper::Refused, "$0.00 ", "", 0);
        // Killed before the anchor caught up with the last row: the row after it is the one
        // restored from, and it is checked all the same.
        row("the last settlement's bank edited, the anchor a row behind", false,
            twoSpins + "anchorbehind; " + bankEdit + "start", "row 5 was altered",
            AfterTamper::Refused, "$0.00 ", "", 0);
        // Without an anchor the rows restored from are still checked against each other.
        row("the last settlement's bank edited, the anchor deleted", false,
            twoSpins + "noanchor; " + bankEdit + "start", "row 5 was altered", AfterTamper::Refused,
            "$0.00 ", "", 0);
        // The counters come from the last settlement, a row before the newest one.
        row("the counters edited under a later Reset Jackpot", false,
            "start; spin 123312781; resetjackpot; kill; "
            "sql UPDATE events SET counters = '90' || counters WHERE id = $settle; start",
            "row 3 was altered", AfterTamper::Refused, "$0.00 ", "", 0);
        row("the last spin deleted", false,
            twoSpins +
                "sql DELETE FROM events WHERE id >= (SELECT max(id) FROM events WHERE kind = 2); "
                "start",
            "rows 4 to 5 are missing at the end", AfterTamper::Refused, "$0.00 ", "", 0);
        row("the spin still turning deleted", false,
            "start; spin 123312781; pull 123456781; ticks 10; kill; "
            "sql DELETE FROM events WHERE id = $newest; start",
            "row 4 is missing at the end", AfterTamper::Refused, "$0.00 ", "", 0);

        // Slots.ini damaged, or the journal put back from an older copy.
        row("damaged Slots.ini", false, "start; spin 123312781; exit; damage; start",
            "Slots.ini holds a jackpot of $7,234,017,283,807.67|last Exit (row 4) holds a "
            "jackpot of $4,000.10 and a spin count of 1|The journal is believed",
            AfterTamper::Believed, "$0.00 ", "$4,000.10", 1);
        row("Slots.ini deleted", false, "start; spin 123312781; exit; delete; start",
            "Slots.ini holds a jackpot of $0.00 and a spin count of 0|The journal is believed",
            AfterTamper::Believed, "$0.00 ", "$4,000.10", 1);
        row("old anchor plus deleted session", false,
            "start; spin 123312781; exit; keep; start; spin 123456781; spin 123456781; exit; "
            "putback; start",
            "Slots.ini holds a jackpot of $4,000.30 and a spin count of 3|last Exit (row 4) "
            "holds a jackpot of $4,000.10 and a spin count of 1|The journal is believed",
            AfterTamper::Believed, "$0.00 ", "$4,000.10", 1);
        row("old anchor plus deleted session, kept in play", true,
            "start; buy 100 AB3X9QZ; spin 123312781; exit; start; buy 100 AB3X9QZ; "
            "spin 123312781; keep; spin 123456781; cashin print; exit; putback; start",
            "Slots.ini holds a jackpot of $4,000.30 and a spin count of 3|its last row a "
            "jackpot of $4,000.20 and a spin count of 2|its bank of $99.30 is not restored",
            AfterTamper::Believed, "$0.00 ", "$4,000.20", 2);

        // Not tampering: the stops the checks must tell apart from it.
        row("a stop during Exit, after Slots.ini", false,
            "start; spin 123312781; exit; start; spin 123312781; exitfile; kill; start",
            "The last game ended unexpectedly. Bank ($0.70)", AfterTamper::Restored, "($0.70) ",
            "$4,000.20", 2);
        row("a stop after a start that believed the journal", false,
            "start; spin 123312781; exit; damage; start; spin 123456781; kill; start",
            "The last game ended unexpectedly. Bank ($1.00)", AfterTamper::Restored, "($1.00) ",
            "$4,000.20", 2);
        // Slots.ini then holds a session start that is no longer the newest one.
        row("two stops after a stop during Exit, after Slots.ini", false,
            "start; spin 123312781; exit; start; spin 123312781; exitfile; kill; start; "
            "spin 123456781; kill; start; spin 123456781; kill; start",
            "The last game ended unexpectedly. Bank ($2.70)", AfterTamper::Restored, "($2.70) ",
            "$4,000.40", 4);
        row("two stops after a start that believed the journal", false,
            "start; spin 123312781; exit; start; spin 123312781; kill; damage; start; "
            "spin 123456781; kill; start; spin 123456781; kill; start",
            "The last game ended unexpectedly. Bank ($2.00)", AfterTamper::Restored, "($2.00) ",
            "$4,000.40", 4);
        row("a journal without an Exit yet", false, "start; spin 123312781; kill; damage; start",
            "The last game ended unexpectedly. Bank ($0.70)", AfterTamper::Restored, "($0.70) ",
            "$4,000.10", 1);
    }
    void theNextStartTellsWhatWasDoneToTheFiles() {
        QFETCH(bool, playerMode);
        QFETCH(QString, script);
        QFETCH(QString, says);
        QFETCH(AfterTamper, outcome);
        QFETCH(QString, bank);
        QFETCH(QString, jackpot);
        QFETCH(int, spins);
        RecoveryRig rig;
        if (playerMode) rig.usePlayerMode();
        QTemporaryDir kept;
        const QString journal = rig.file("journal.db");
        QByteArray journalBefore, anchorBefore;
        const QStringList steps = script.split(';');
        for (const QString& s : steps) {
            if (&s == &steps.last()) {
                QCOMPARE(s.trimmed(), QString("start"));
                // The files as the tampering left them, and the debts.
                if (outcome == AfterTamper::Refused) journalBefore = readBytes(journal);
                if (outcome == AfterTamper::Refused)
                    anchorBefore = readBytes(rig.file(kAnchorFileName));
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
        QCOMPARE(run.game.machine().counters().spinCount, spins);
        QCOMPARE(run.game.journal().on(), outcome != AfterTamper::Refused);

        if (outcome == AfterTamper::Refused) {
            QVERIFY2(messages[0].startsWith("The books were altered outside the game: in the "
                                            "game journal " +
                                            QDir::toNativeSeparators(journal)),
                     qPrintable(messages[0]));
            QVERIFY2(messages[0].contains("Nothing was restored from the journal"),
                     qPrintable(messages[0]));
            run.game.ExitMenu();
            rig.kill();
            QCOMPARE(readBytes(journal), journalBefore);
            QCOMPARE(readBytes(rig.file(kAnchorFileName)), anchorBefore);
            return;
        }
        QCOMPARE(run.jackpotText(), jackpot);
        if (outcome == AfterTamper::Believed) {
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
            // The fixture table has its own password; a new table, the initial one.
            run.dialogs.queue(std::optional<QString>(playerMode ? QStringLiteral("Till-Key 7")
                                                                : QStringLiteral("brix")));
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

QTEST_MAIN(TamperedFilesTest)
#include "tampered_files_test.moc"
