// Guards player mode against SIGKILL while its journal cannot be written: a child process plays
// (unwritable_kill_child) while the journal's disk fails and recovers, and is killed at random
// moments. After every kill the next start, on a working disk:
//  - has every row the child reported committed, in a chain that is intact and books whose
//    money audit balances;
//  - restores the journal's bank, unless a money movement was still waiting for the journal
//    (journal.waiting): then no bank is restored and settings.ini stays byte for byte;
//  - leaves settings.ini's debts equal to the journal's, or, after a movement the journal never
//    took, as settings.ini had them.
// ZORBIX_UNWRITABLE_KILLS sets the number of kills.

#include <QProcess>
#include <QtTest>
#include <random>

#include "game/game_journal.h"
#include "journal/audit.h"
#include "journal/recovery.h"
#include "journal/verify.h"
#include "recovery_rig.h"

using namespace zorbix;
using namespace zorbix::test;

class UnwritableKillTest : public QObject {
    Q_OBJECT

private slots:
    void killsWhileTheJournalCannotBeWrittenLoseNothingCommitted() {
        const int kills = qEnvironmentVariableIntValue("ZORBIX_UNWRITABLE_KILLS") > 0
                              ? qEnvironmentVariableIntValue("ZORBIX_UNWRITABLE_KILLS")
                              : 24;
        RecoveryRig rig;
        rig.usePlayerMode();
        std::mt19937 rng(20270104u);
        int heldAtKill = 0, waitedAtKill = 0;
        bool journalBehind = false;  // settings.ini took a movement the journal never did
        for (int round = 0; round < kills; ++round) {
            const QByteArray trace = "round " + QByteArray::number(round);
            QProcess child;
            child.start(QStringLiteral(ZORBIX_UNWRITABLE_CHILD),
                        {rig.data.path(), rig.art.path(), QString::number(rng())});
            QVERIFY2(child.waitForStarted(), trace);
            const int steps = std::uniform_int_distribution<int>(0, 30)(rng);
            std::int64_t committed = 0;
            bool held = false;
            for (int seen = 0; seen < steps;) {
                if (!child.canReadLine() && !child.waitForReadyRead(20000)) break;
                while (child.canReadLine()) {
                    const QByteArray line = child.readLine();
                    const int at = line.indexOf("committed=");
                    if (at < 0) continue;
                    committed = line.mid(at + 10).split(' ')[0].toLongLong();
                    held = line.contains("held=1");
                    ++seen;
                }
            }
            child.kill();
            child.waitForFinished();
            heldAtKill += held;

            const bool waited = QFileInfo::exists(rig.file(kWaitingFileName));
            waitedAtKill += waited;
            journalBehind = journalBehind || waited;
            const QByteArray settings = readBytes(rig.file("settings.ini"));
            std::optional<RecoveryPlan> plan;
            {
                auto reader = JournalReader::open(rig.data.path());
                QVERIFY2(reader.reader, trace);
                auto tail = reader.reader->rows().tail();
                QVERIFY2(tail.ok() && tail.value.first >= committed, trace + " lost a row");
                auto planned = planRecovery(reader.reader->rows());
                QVERIFY2(planned.ok(), trace);
                plan = planned.value;
            }

            RecoveryRun& next = rig.start();
            next.game.journal().settle();
            QVERIFY2(next.game.journal().on(), trace);
            if (plan && waited) {
                QCOMPARE(next.game.machine().bank(), Money());
                QCOMPARE(readBytes(rig.file("settings.ini")), settings);
            } else if (plan) {
                QCOMPARE(next.game.machine().bank(), plan->state.bank);
            }
            QVERIFY2(!QFileInfo::exists(rig.file(kWaitingFileName)), trace);
            {
                auto reader = JournalReader::open(rig.data.path());
                QVERIFY2(reader.reader, trace);
                const JournalRows& rows = reader.reader->rows();
                auto tail = rows.tail();
                QVERIFY2(tail.ok(), trace);
                auto chain = verifyChain(rows, 1, tail.value.first);
                QVERIFY2(chain.ok() && chain.value.intact(), trace);
                auto audit = auditMoney(rows);
                QVERIFY2(audit.ok(), trace);
                QVERIFY2(audit.value.balances, trace + " " + audit.value.problem.c_str());
                if (!journalBehind) {
                    PlayerFile file;
                    QVERIFY(ReadPlayerFile(QDir(rig.data.path()), QStringLiteral("brix"), file,
                                           PasswordCost::minimum())
                                .ok());
                    auto debts = lastDebts(rows);
                    QVERIFY2(debts.ok(), trace);
                    for (const auto& [p, debt] : debts.value)
                        if (p >= PlayerTable::kFirstPosition)
                            QVERIFY2(file.players.entry(p).debt == debt,
                                     trace + " position " + QByteArray::number(p));
                }
            }
            next.game.ExitMenu();
            rig.kill();
        }
        qInfo(
            "%d kills, %d while rows waited for the journal, %d with a money movement among "
            "them",
            kills, heldAtKill, waitedAtKill);
        QVERIFY2(heldAtKill > 0, "no kill landed while the journal could not be written");
    }
};

QTEST_MAIN(UnwritableKillTest)
#include "unwritable_kill_test.moc"
