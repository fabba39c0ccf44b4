// Guards the journal's files around the running game: after a clean Exit journal.db alone holds
// the whole journal (a copy of that one file reads), and a journal deleted, replaced, emptied
// or changed by another program while the game runs is noticed at the next commit, said once
// as a write that failed, and never written to again.

#include <QTemporaryDir>
#include <cstdio>

#include "journal/anchor.h"
#include "journal/sqlite.h"
#include "recovery_rig.h"

using namespace zorbix;
using namespace zorbix::test;

class JournalFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Both connections the game reads through are open at Exit: its own reader (the books
    // check, the observed figures) and the history window's.
    void afterExitTheJournalFileAloneHoldsEveryRow() {
        RecoveryRig rig;
        RecoveryRun& run = rig.start();
        run.spin("123312781");
        run.spin("123456781");
        QVERIFY(run.game.journal().reader());
        run.window.menu().gameHistoryMenu->trigger();
        QVERIFY(run.game.historyWindow());
        run.game.ExitMenu();

        // Looked at as the game ends, before anything else of it goes.
        const QString journal = rig.file("journal.db");
        for (const char* log : {"-wal", "-shm"}) QVERIFY2(!QFileInfo::exists(journal + log), log);
        QTemporaryDir copy;
        QVERIFY(QFile::copy(journal, QDir(copy.path()).filePath("journal.db")));
        rig.kill();
        auto opened = JournalReader::open(copy.path());
        QVERIFY2(opened.reader, qPrintable(opened.status.error));
        auto last = opened.reader->rows().last();
        QVERIFY2(last.ok(), qPrintable(last.status.error));
        QVERIFY(last.value);
        QCOMPARE(last.value->id, 6);  // the start, two spins of two rows each, the Exit
        QCOMPARE(last.value->kind, EventKind::Exit);
    }

    void aJournalChangedUnderTheGameIsSaidOnceAndLeftAlone_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("says");
        QTest::newRow("deleted") << "delete"
                                 << "it was deleted while the game ran";
        // The same bytes under a new inode: only the file's identity tells.
        QTest::newRow("replaced by a copy of itself") << "replace"
                                                      << "it was replaced by another file "
                                                         "while the game ran";
        QTest::newRow("emptied") << "empty"
                                 << "it was emptied while the game ran";
        QTest::newRow("its last spin deleted by another program")
            << "delete rows"
            << "it was changed by another program while the game ran";
    }
    void aJournalChangedUnderTheGameIsSaidOnceAndLeftAlone() {
        QFETCH(QString, how);
        QFETCH(QString, says);
        RecoveryRig rig;
        RecoveryRun& run = rig.start();
        run.spin("123312781");
        run.game.journal().settle();
        QVERIFY(run.game.journal().on());
        const QString journal = rig.file("journal.db");
        if (how == "delete") {
            QVERIFY(QFile::remove(journal));
        } else if (how == "replace") {
            // A whole copy: the rows folded into the file first, as a backup tool would.
            sql::Connection db;
            QCOMPARE(db.open(QFile::encodeName(journal).toStdString(), SQLITE_OPEN_READWRITE),
                     SQLITE_OK);
            QCOMPARE(db.exec("PRAGMA wal_checkpoint(FULL)"), SQLITE_OK);
            const QString copy = rig.file("copy.db");
            QVERIFY(QFile::copy(journal, copy));
            QVERIFY(::rename(QFile::encodeName(copy).constData(),
                             QFile::encodeName(journal).constData()) == 0);
        } else if (how == "empty") {
            QVERIFY(QFile::resize(journal, 0));
        } else {
            sql::Connection db;
            QCOMPARE(db.open(QFile::encodeName(journal).toStdString(), SQLITE_OPEN_READWRITE),
                     SQLITE_OK);
            QCOMPARE(db.exec("DELETE FROM events WHERE id >= 2"), SQLITE_OK);
        }
        const QByteArray left = readBytes(journal);

        run.spin("123456781");
        QCoreApplication::processEvents();
        QCOMPARE(run.messages().size(), 1);
        const QString message = run.messages()[0];
        QVERIFY2(message.startsWith("The game journal " + QDir::toNativeSeparators(journal) +
                                    " could not be written: " + says + "."),
                 qPrintable(message));
        QVERIFY2(message.contains("The game goes on without its journal"), qPrintable(message));
        QVERIFY(!run.game.journal().on());
        // The game plays on, and what it finds in the journal's place is never written to.
        run.spin("123456781");
        QCOMPARE(run.bankText(), QString("($2.70) "));
        run.game.ExitMenu();
        QCoreApplication::processEvents();
        QCOMPARE(run.messages().size(), 1);
        rig.kill();
        if (how == "delete") {
            QVERIFY(!QFileInfo::exists(journal));
        } else if (how != "empty") {
            auto opened = JournalReader::open(rig.data.path());
            QVERIFY2(opened.reader, qPrintable(opened.status.error));
            auto last = opened.reader->rows().last();
            QVERIFY(last.ok());
            QCOMPARE(last.value ? last.value->id : 0, how == "replace" ? 3 : 1);
        }
        if (how == "replace") QCOMPARE(readBytes(journal), left);

        // Deleted, the journal of this session is gone, and the next start says so.
        if (how == "delete") {
            RecoveryRun& next = rig.start();
            QCOMPARE(next.messages().size(), 1);
            QVERIFY2(next.messages()[0].contains("rows 1 to 3 are missing: the file is not there"),
                     qPrintable(next.messages()[0]));
        }
    }
};

QTEST_MAIN(JournalFilesTest)
#include "journal_files_test.moc"
