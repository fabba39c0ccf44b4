// Guards recovery against a journal tampered with between a stop and the next start: rows of the
// stopped session edited or deleted with a database tool must never be restored from, and the
// next start says what it found. One table over the real game and its real files; each row
// plays a session, tampers with what it left, and says what the next start must show.

#include <functional>

#include "journal/anchor.h"
#include "journal/sqlite.h"
#include "recovery_rig.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

using Step = std::function<void(RecoveryRig&)>;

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

const char* const kLastSettlement = "(SELECT max(id) FROM events WHERE kind = 3)";

}  // namespace

Q_DECLARE_METATYPE(Step)

class TamperedJournalTest : public QObject {
    Q_OBJECT

private slots:
    // play: the sessions before the tampering (the last one stopped); tamper: what is done to
    // the files then; says: in the first message of the next start; bank: shown after it;
    // refused: the journal is turned off and it and its anchor are left byte for byte.
    void theNextStartTellsWhatWasDoneToTheJournal_data() {
        QTest::addColumn<Step>("play");
        QTest::addColumn<Step>("tamper");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<bool>("refused");

        // Two spins, the first winning $0.30 on a $1 bet, the second losing, then a kill.
        const Step twoSpins = [](RecoveryRig& rig) {
            RecoveryRun& run = rig.start();
            run.spin("123312781");
            run.spin("123456781");
            rig.kill();
        };
        const QString untouchedBank = QStringLiteral("($1.70) ");
        const QString nothingRestored = QStringLiteral("$0.00 ");

        QTest::newRow("nothing done: the stopped game comes back")
            << twoSpins << Step([](RecoveryRig&) {}) << "The last game ended unexpectedly."
            << untouchedBank << false;
        QTest::newRow("the last settlement's bank edited")
            << twoSpins << Step([](RecoveryRig& rig) {
                   runSql(rig, QStringLiteral("UPDATE events SET bank_after = bank_after + "
                                              "100000000 WHERE id = %1")
                                   .arg(kLastSettlement));
               })
            << "row 5 was altered" << nothingRestored << true;
        // Killed before the anchor caught up with the last row: the row after it is the one
        // restored from, and it is checked all the same.
        QTest::newRow("the last settlement's bank edited, the anchor a row behind")
            << twoSpins << Step([](RecoveryRig& rig) {
                   anchorOneRowBehind(rig);
                   runSql(rig, QStringLiteral("UPDATE events SET bank_after = bank_after + "
                                              "100000000 WHERE id = %1")
                                   .arg(kLastSettlement));
               })
            << "row 5 was altered" << nothingRestored << true;
        // Without an anchor the rows restored from are still checked against each other.
        QTest::newRow("the last settlement's bank edited, the anchor deleted")
            << twoSpins << Step([](RecoveryRig& rig) {
                   QVERIFY(QFile::remove(rig.file(kAnchorFileName)));
                   runSql(rig, QStringLiteral("UPDATE events SET bank_after = bank_after + "
                                              "100000000 WHERE id = %1")
                                   .arg(kLastSettlement));
               })
            << "row 5 was altered" << nothingRestored << true;
        // The counters come from the last settlement, a row before the newest one.
        QTest::newRow("the counters edited under a later Reset Jackpot")
            << Step([](RecoveryRig& rig) {
                   RecoveryRun& run = rig.start();
                   run.spin("123312781");
                   run.dialogs.queue(true);
                   run.window.menu().resetJackpotMenu->trigger();
                   rig.kill();
               })
            << Step([](RecoveryRig& rig) {
                   runSql(rig, QStringLiteral("UPDATE events SET counters = '90' || counters WHERE "
                                              "id = %1")
                                   .arg(kLastSettlement));
               })
            << "row 3 was altered" << nothingRestored << true;
        QTest::newRow("the last spin deleted") << twoSpins << Step([](RecoveryRig& rig) {
            runSql(rig,
                   "DELETE FROM events WHERE id >= (SELECT max(id) FROM events WHERE "
                   "kind = 2)");
        }) << "rows 4 to 5 are missing at the end"
                                               << nothingRestored << true;
        QTest::newRow("the spin still turning deleted") << Step([](RecoveryRig& rig) {
            RecoveryRun& run = rig.start();
            run.spin("123312781");
            run.pull("123456781");
            run.ticks(10);
            rig.kill();
        }) << Step([](RecoveryRig& rig) {
            runSql(rig, QStringLiteral("DELETE FROM events WHERE id = %1").arg(newestRow(rig)));
        }) << "row 4 is missing at the end" << nothingRestored
                                                        << true;
    }
    void theNextStartTellsWhatWasDoneToTheJournal() {
        QFETCH(Step, play);
        QFETCH(Step, tamper);
        QFETCH(QString, says);
        QFETCH(QString, bank);
        QFETCH(bool, refused);
        RecoveryRig rig;
        play(rig);
        if (QTest::currentTestFailed()) return;
        tamper(rig);
        if (QTest::currentTestFailed()) return;
        const QString journal = rig.file("journal.db");
        const QByteArray journalBefore = readBytes(journal);
        const QByteArray anchorBefore = readBytes(rig.file(kAnchorFileName));

        RecoveryRun& run = rig.start();
        const QStringList messages = run.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(says), qPrintable(messages[0]));
        QCOMPARE(run.bankText(), bank);
        QCOMPARE(run.game.journal().on(), !refused);
        if (!refused) return;
        QVERIFY2(messages[0].startsWith("The books were altered outside the game: in the game "
                                        "journal " +
                                        QDir::toNativeSeparators(journal)),
                 qPrintable(messages[0]));
        QVERIFY2(messages[0].contains("Nothing was restored from the journal"),
                 qPrintable(messages[0]));
        QCOMPARE(run.game.machine().counters().spinCount, 0);
        run.game.ExitMenu();
        rig.kill();
        QCOMPARE(readBytes(journal), journalBefore);
        QCOMPARE(readBytes(rig.file(kAnchorFileName)), anchorBefore);
    }
};

QTEST_MAIN(TamperedJournalTest)
#include "tampered_journal_test.moc"
