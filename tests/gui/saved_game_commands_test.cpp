// Guards Save Game and Recall Game from the menu: the file's bytes, the dialogs and the name
// they remember, and that a cancelled, unreadable or failed command changes nothing.

#include "commands_rig.h"
#include "failing_ops.h"
#include "file_bytes.h"
#include "settings/saved_game.h"

using namespace zorbix;
using namespace zorbix::test;

// Runs Save Game and Recall Game through a CommandsRig with scripted dialogs and compares the
// machine's amounts, the label texts, the recorded dialog calls and the bytes on disk. A test
// queues the answers first and then triggers the menu item by its object name, because the command
// takes its answer from that queue when its dialog opens. Tests in which nothing may change take a
// snapshot with before() and hand it to unchanged() afterwards. Files go into the folder held by
// m_dir, which init() replaces ahead of each test function and each data row.
class SavedGameCommandsTest : public QObject {
    Q_OBJECT
    // A fresh folder for each test, so a test sees only the files it made.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const char* name) const { return m_dir->filePath(name); }
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also break the comparisons.
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden); }

    // What the File menu shows and holds before a command that must change nothing.
    struct Before {
        // Amounts and label texts are kept apart, because a command could alter the machine
        // without repainting a label, or the reverse.
        Money bank, jackpot;
        QString bankText, jackpotText;
    };
    // Take this after the last setup step; a later setBank or showBank in the test would look like
    // a change made by the command.
    static Before before(CommandsRig& rig) {
        return {rig.machine.bank(), rig.machine.jackpot(), rig.text("Label3d3"),
                rig.text("Label2")};
    }
    // A failing QCOMPARE returns from this helper, not from the test that called it: the test is
    // marked as failed but runs on.
    static void unchanged(CommandsRig& rig, const Before& b) {
        QCOMPARE(rig.machine.bank(), b.bank);
        QCOMPARE(rig.machine.jackpot(), b.jackpot);
        QCOMPARE(rig.text("Label3d3"), b.bankText);
        QCOMPARE(rig.text("Label2"), b.jackpotText);
    }
    // mid(1) drops the file dialog that opens the command, so what remains must be exactly one
    // beep and one message box. The box is then the last call recorded.
    static void showsOneMessageNaming(CommandsRig& rig, const QString& file) {
        QCOMPARE(rig.dialogKinds().mid(1), QStringList({"beep", "message"}));
        const FakeDialogs::Call& box = rig.dialogs.calls().last();
        QCOMPARE(box.title, QString("Zorbix Slots - PRO"));
        QVERIFY2(box.text.contains(file), qPrintable(box.text));
    }

private slots:
    // The new folder is made before the assignment destroys the old QTemporaryDir, which deletes
    // its folder and the files in it.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void saveThenRecallRoundTrip() {
        CommandsRig rig;
        rig.machine.setBank(Money::cents(-1250));
        rig.machine.setJackpot(Money::cents(400010));
        const QString file = path("round.gam");
        rig.dialogs.queue(std::optional<QString>(file));
        rig.trigger("SaveMenu");
        // The bank comes first and the jackpot second, each line ending in CR LF. Amounts are
        // plain decimals without a dollar sign, thousands separator or trailing zero: -1250 cents
        // gives -12.5 and 400010 cents gives 4000.1.
        QCOMPARE(readBytes(file), QByteArray("-12.5\r\n4000.1\r\n"));
        QCOMPARE(rig.commands.savedGames().fileName(), file);

        // Other amounts go in before the recall, so the checks below can pass only if the values
        // came back from the file.
        rig.machine.setBank(Money::dollars(99));
        rig.machine.setJackpot(Money::dollars(7000));
        rig.dialogs.queue(std::optional<QString>(file));
        rig.trigger("LoadMenu");
        QCOMPARE(rig.machine.bank(), Money::cents(-1250));
        QCOMPARE(rig.machine.jackpot(), Money::cents(400010));
        QCOMPARE(rig.text("Label3d3"), QString("($12.50)"));  // no trailing blank after a recall
        QCOMPARE(rig.text("Label2"), QString("$4,000.10"));

        const QList<FakeDialogs::Call>& calls = rig.dialogs.calls();
        // Recalling opens a file: an open dialog, not one with a Save button.
        QCOMPARE(rig.dialogKinds(), QStringList({"getSaveFileName", "getOpenFileName"}));
        // Two dialogs ran but there is one entry: the save dialog asks about overwriting, and the
        // open dialog adds nothing to the list.
        QCOMPARE(rig.dialogs.overwriteQuestions(), QList<bool>({true}));
        QCOMPARE(calls[0].title, QString("Save Game"));
        QCOMPARE(calls[1].title, QString("Recall Game"));
        for (const FakeDialogs::Call& c : calls) QCOMPARE(c.text, QString("Text File (*.gam)"));
        // The first dialog starts without a name. The second starts at the file just saved, which
        // shows that both commands share the remembered name.
        QCOMPARE(rig.dialogs.startNames, QStringList({QString(), file}));
    }

    // Recall Game lists *.gam files only, so a save typed without a suffix gets ".gam".
    void saveWithoutASuffixWritesAGameFile() {
        CommandsRig rig;
        rig.machine.setBank(Money::dollars(7));
        rig.dialogs.queue(std::optional<QString>(path("mygame")));
        rig.trigger("SaveMenu");
        // The list must match exactly, so a stray file called plain "mygame" would fail here.
        QCOMPARE(files(), QStringList{"mygame.gam"});
        // The jackpot was not set in this test; 4000 is what the rig's machine starts with.
        QCOMPARE(readBytes(path("mygame.gam")), QByteArray("7\r\n4000\r\n"));
        // The name is remembered with its suffix, so the next dialog starts at a file that exists.
        QCOMPARE(rig.commands.savedGames().fileName(), path("mygame.gam"));

        // The bank is changed first, so the $7 checked below must come from the file.
        rig.machine.setBank(Money());
        rig.dialogs.queue(std::optional<QString>(path("mygame.gam")));
        rig.trigger("LoadMenu");
        QCOMPARE(rig.machine.bank(), Money::dollars(7));
    }

    // The dialog asked about "mygame"; replacing "mygame.gam" needs a question of its own.
    void addedSuffixAsksBeforeReplacingAFile_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Yes replaces it") << true;
        QTest::newRow("No keeps it") << false;
    }
    void addedSuffixAsksBeforeReplacingAFile() {
        QFETCH(bool, replace);
        CommandsRig rig;
        rig.machine.setBank(Money::dollars(7));
        // The old file's 1 and 5000 both differ from the machine's 7 and 4000, so the bytes tell
        // which version survived.
        QVERIFY(writeBytes(path("mygame.gam"), "1\r\n5000\r\n"));
        rig.dialogs.queue(std::optional<QString>(path("mygame")));
        // Answers are used in the order the dialogs ask: first the file name, then Yes or No.
        rig.dialogs.queue(replace);
        rig.trigger("SaveMenu");
        QCOMPARE(rig.dialogKinds(), QStringList({"getSaveFileName", "beep", "askYesNo"}));
        const FakeDialogs::Call& question = rig.dialogs.calls().last();
        QCOMPARE(question.title, QString("Zorbix Slots - PRO"));
        QVERIFY2(question.text.contains("mygame.gam already exists"), qPrintable(question.text));
        QCOMPARE(question.defaultAnswer, MessageAnswer::No);  // Return keeps the old file
        QCOMPARE(readBytes(path("mygame.gam")),
                 QByteArray(replace ? "7\r\n4000\r\n" : "1\r\n5000\r\n"));
        // Whatever the answer, neither a bare "mygame" nor a temporary file may remain.
        QCOMPARE(files(), QStringList{"mygame.gam"});
    }

    // A jackpot of 1000 is below the 4000 a new machine starts with, and recalling it must not
    // lift it to that value.
    void recallTakesLowJackpotAndWholeAmountsAsTheyAre() {
        CommandsRig rig;
        const QString file = path("low.gam");
        // Both amounts stand on one line here, parted by a comma, unlike the two lines that Save
        // Game writes. The recall must accept this form as well: bank 0, jackpot 1000.
        QVERIFY(writeBytes(file, "0,1000\r\n"));
        rig.dialogs.queue(std::optional<QString>(file));
        rig.trigger("LoadMenu");
        QCOMPARE(rig.text("Label3d3"), QString("$0.00"));
        QCOMPARE(rig.text("Label2"), QString("$1,000.00"));
        QCOMPARE(rig.machine.jackpot(), Money::dollars(1000));
    }

    void cancelledDialogTouchesNothing_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("Save Game") << "SaveMenu";
        QTest::newRow("Recall Game") << "LoadMenu";
    }
    void cancelledDialogTouchesNothing() {
        QFETCH(QString, item);
        CommandsRig rig;
        const Before b = before(rig);
        // An empty optional is the scripted answer for a cancelled dialog.
        rig.dialogs.queue(std::optional<QString>());  // the first dialog of the run
        rig.trigger(qPrintable(item));
        unchanged(rig, b);
        // The one call is the file dialog itself, so a cancel brings no beep, message or question
        // after it.
        QCOMPARE(rig.dialogs.calls().size(), 1);
        QVERIFY(rig.commands.savedGames().fileName().isEmpty());
        QVERIFY(files().isEmpty());

        // Once a name was chosen, a later cancel keeps it for the next dialog.
        const QString file = path("kept.gam");
        // Both data rows choose the name through Save Game, so the Recall Game row also shows that
        // the name passes from one command to the other.
        rig.dialogs.queue(std::optional<QString>(file));
        rig.trigger("SaveMenu");
        rig.dialogs.queue(std::optional<QString>());
        rig.trigger(qPrintable(item));
        QCOMPARE(rig.commands.savedGames().fileName(), file);
        // This dialog is cancelled too; it is opened just to record the name it starts with.
        rig.dialogs.queue(std::optional<QString>());
        rig.trigger("LoadMenu");
        QCOMPARE(rig.dialogs.startNames.last(), file);
    }

    void unusableFileChangesNothingAndSaysWhy_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("one line") << QByteArray("25\r\n") << "only one amount";
        QTest::newRow("not numbers") << QByteArray("twenty\r\nthousand\r\n") << "not a number";
        QTest::newRow("jackpot not a number")
            << QByteArray("25\r\n$4,000.00\r\n") << "jackpot value";
        // Empty bytes mean that the test writes no file at all, so this row recalls a path that
        // does not exist.
        QTest::newRow("missing") << QByteArray() << "Could not read";
    }
    void unusableFileChangesNothingAndSaysWhy() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        CommandsRig rig;
        rig.machine.setBank(Money::dollars(3));
        // The label is refreshed before the snapshot, so the text compared later belongs to the $3
        // bank. None of the files above holds a 3, so a partly applied recall would show.
        rig.machine.showBank();
        const Before b = before(rig);
        const QString file = path("bad.gam");
        if (!bytes.isEmpty()) QVERIFY(writeBytes(file, bytes));
        rig.dialogs.queue(std::optional<QString>(file));
        rig.trigger("LoadMenu");
        unchanged(rig, b);
        showsOneMessageNaming(rig, "bad.gam");
        QVERIFY2(rig.dialogs.calls().last().text.contains(reason),
                 qPrintable(rig.dialogs.calls().last().text));
    }

    void failedSaveKeepsTheOldFileAndSaysSo() {
        // The save is made to fail at its commit step. The object is declared before the rig, so
        // it is destroyed after it.
        FailingOps failing(Step::Commit);
        CommandsRig rig({}, failing);
        const QString file = path("old.gam");
        QVERIFY(writeBytes(file, "1\r\n5000\r\n"));
        rig.dialogs.queue(std::optional<QString>(file));
        rig.trigger("SaveMenu");
        // The machine's bank and jackpot differ from 1 and 5000 only if the save got through, so
        // unchanged bytes show that the old file was never replaced.
        QCOMPARE(readBytes(file), QByteArray("1\r\n5000\r\n"));
        showsOneMessageNaming(rig, "old.gam");
        QVERIFY(rig.dialogs.calls().last().text.contains("injected commit failure"));
        // The failed save must also clear up after itself: no second file, hidden or not, may stay
        // beside the old one.
        QCOMPARE(files(), QStringList{"old.gam"});
    }

    // Chosen during a spin, the save waits for tick 44 and writes the settled bank: the $1
    // bet is already deducted.
    void saveDuringASpinWritesTheSettledBank() {
        CommandsRig rig;
        emit rig.window.knobClicked();
        rig.ticks(3);
        const QString file = path("spin.gam");
        // The answer is queued now but stays unused until the delayed save opens its dialog.
        rig.dialogs.queue(std::optional<QString>(file));
        rig.trigger("SaveMenu");
        QVERIFY(rig.dialogs.calls().isEmpty());
        // Three ticks have already run, so this brings the total to exactly kEndTick: 3 + (44 - 3)
        // = 44.
        rig.ticks(SlotMachine::kEndTick - 3);
        QVERIFY(!rig.machine.spinning());
        const SavedGameDecode saved = decodeSavedGame(readBytes(file));
        // This check must precede the next line, which dereferences the decoded game.
        QVERIFY(saved.game);
        QCOMPARE(saved.game->bank, rig.machine.bank());
        // No bank was set beforehand, so it holds the win less the bet: a $5 win would leave $4,
        // and no win leaves minus $1.
        QCOMPARE(rig.machine.bank(), rig.machine.spinWin() - Money::dollars(1));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that include the program does not link.
QTEST_MAIN(SavedGameCommandsTest)
#include "saved_game_commands_test.moc"
