// Guards Save Game and Recall Game against odd file names and bad file contents: a file is
// taken whole or refused with a message naming it and why, bank and jackpot stay as shown, the
// data folder never changes, and the next save or recall works.

#include "bad_input_rig.h"
#include "game_rig.h"
#include "journal/anchor.h"
#include "settings/atomic_file.h"
#include "settings/saved_game.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Dereferences the parse result unchecked, so the text must be a valid amount. The empty amounts
// of refused rows never get here, because only the recalled branch converts them.
Money money(const char* plain) { return *parseMoney(plain).value; }

// Builds the path as the messages are expected to quote it: absolute, with the platform's
// separators. Links are not resolved, so a symlink is quoted by its own name and not by its
// target's.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The open game with a bank of $3 and the start-up jackpot on show.
struct SavedGameRig : GameRig {
    SavedGameRig() {
        if (!start()) qFatal("fixture: the game did not start");
        game.machine().setBank(Money::dollars(3));
        game.machine().showBank();
        data = dataFiles();
    }
    // The data folder's files but the journal and its anchor, which record every recalled
    // game. The journal's worker renews the anchor after each row through a temporary file
    // beside it, which a listing may catch.
    FolderBytes dataFiles() const {
        const QString anchor = QString::fromLatin1(kAnchorFileName);
        FolderBytes files;
        const FolderBytes all = folderBytes(dataPath);
        for (auto it = all.begin(); it != all.end(); ++it)
            if (!it.key().startsWith("journal.db") && it.key() != anchor &&
                !isTemporaryFileOf(it.key(), anchor))
                files.insert(it.key(), it.value());
        return files;
    }
    QString bankText() const { return widget<QLabel>("Label3d3")->text(); }
    QString jackpotText() const { return widget<QLabel>("Label2")->text(); }
    void recall(const QString& path) {
        dialogs.queue(std::optional<QString>(path));
        trigger("LoadMenu");
    }
    void save(const QString& path) {
        dialogs.queue(std::optional<QString>(path));
        trigger("SaveMenu");
    }
    QStringList kinds() const {
        QStringList out;
        for (const FakeDialogs::Call& c : dialogs.calls()) out << c.kind;
        return out;
    }
    // Nothing changed: the same amounts, and the displays as they were.
    struct Shown {
        Money bank, jackpot;
        QString bankText, jackpotText;
    };
    Shown shownNow() {
        return {game.machine().bank(), game.machine().jackpot(), bankText(), jackpotText()};
    }
    void verifyUnchanged(const Shown& was) {
        QCOMPARE(game.machine().bank(), was.bank);
        QCOMPARE(game.machine().jackpot(), was.jackpot);
        QCOMPARE(bankText(), was.bankText);
        QCOMPARE(jackpotText(), was.jackpotText);
    }
    // A recall shows bank and jackpot as it took them (no trailing blank after the bank).
    void verifyShown(Money bank, Money jackpot) {
        QCOMPARE(game.machine().bank(), bank);
        QCOMPARE(game.machine().jackpot(), jackpot);
        QCOMPARE(bankText(), QString::fromStdString(formatMoney(bank)));
        QCOMPARE(jackpotText(), QString::fromStdString(formatMoney(jackpot)));
    }

    // Being a separate folder, it can take test files without disturbing the comparison of the
    // data folder.
    QTemporaryDir games;  // where the player keeps saved games, apart from the data folder
    // The data folder as it was right after start-up, without the journal and anchor; tests
    // compare dataFiles() with it at their end.
    FolderBytes data;
};

}  // namespace

class BadInputSavedGameTest : public QObject {
    Q_OBJECT

private slots:
    void recalledContents_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");  // empty: recalled
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("jackpot");
        const auto refused = [](const char* tag, const QByteArray& bytes, const QString& why) {
            QTest::newRow(tag) << bytes << why << QString() << QString();
        };
        const auto recalled = [](const char* tag, const QByteArray& bytes, const char* bank,
                                 const char* jackpot) {
            QTest::newRow(tag) << bytes << QString() << QString(bank) << QString(jackpot);
        };
        refused("empty", "", "it holds no amounts");
        refused("blanks only", "   \r\n \t \r\n", "it holds no amounts");
        refused("double quotes", "\"25\"\r\n\"4000\"\r\n",
                "its bank value \"\"25\"\" is not a number");
        recalled("LF line ends", "25\n4000\n", "25", "4000");
        recalled("CR line ends", "25\r4000\r", "25", "4000");
        recalled("CR LF, no final line end", "25\r\n4000", "25", "4000");
        recalled("blank lines between", "\r\n\r\n25\r\n\r\n4000\r\n", "25", "4000");
        refused("10,000 digits", QByteArray(10000, '1') + "\r\n4000\r\n",
                "its bank value \"" + QString(40, u'1') + "\" is amount out of range");
        recalled("10,000 blanks before the bank", QByteArray(10000, ' ') + "25\r\n4000\r\n", "25",
                 "4000");
        refused("Zoë", "Zo\xc3\xab\r\n4000\r\n", "its bank value \"Zoë\" is not a number");
        refused("名前", "\xe5\x90\x8d\xe5\x89\x8d\r\n4000\r\n",
                "its bank value \"名前\" is not a number");
        refused("emoji", "25\r\n\xf0\x9f\x8e\xb0\r\n", "its jackpot value \"🎰\" is not a number");
        refused("1e309", "1e309\r\n4000\r\n", "its bank value \"1e309\" is not a number");
        recalled("-0", "-0\r\n4000\r\n", "0", "4000");
        refused("99999999999999999999", "25\r\n99999999999999999999\r\n",
                "its jackpot value \"99999999999999999999\" is amount out of range");
        refused("12.34567", "12.34567\r\n4000\r\n",
                "its bank value \"12.34567\" is more than four decimals");
        refused("$5", "$5\r\n4000\r\n", "its bank value \"$5\" is not a number");
        // The comma separates fields, so 1,000 is a bank of 1 and a jackpot of 0.
        recalled("1,000", "1,000\r\n4000\r\n", "1", "0");
        recalled("one line, a comma between", "125.5,4000", "125.5", "4000");
        recalled("a debt and a low jackpot", "-12.5\r\n1000\r\n", "-12.5", "1000");
        recalled("more than two amounts", "25\r\n4000\r\n7\r\n", "25", "4000");
        refused("only one amount", "25\r\n", "it holds only one amount");
        refused("a tab between", "25\t4000\r\n", "it holds only one amount");
        refused("a NUL byte", QByteArray("25\0\r\n4000\r\n", 10),
                "its bank value \"25" + QString(QChar(0)) + "\" is not a number");
        refused("Latin-1", "\xe9\r\n4000\r\n", "its bank value \"\xef\xbf\xbd\" is not a number");
        // A saved game written by an editor that marks its files as UTF-8.
        recalled("UTF-8 byte-order mark",
                 "\xef\xbb\xbf"
                 "25\r\n4000\r\n",
                 "25", "4000");
    }
    void recalledContents() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QFETCH(QString, bank);
        QFETCH(QString, jackpot);
        SavedGameRig rig;
        const SavedGameRig::Shown was = rig.shownNow();
        const QString file = rig.games.filePath("odd.gam");
        QVERIFY(writeBytes(file, bytes));
        rig.recall(file);

        if (!problem.isEmpty()) {
            QCOMPARE(rig.kinds(), QStringList({"getOpenFileName", "beep", "message"}));
            const FakeDialogs::Call& box = rig.dialogs.calls().last();
            QCOMPARE(box.title, QString("Zorbix Slots - PRO"));
            QCOMPARE(box.icon, MessageIcon::Exclamation);
            QCOMPARE(box.text, QString("%1 is not a saved game: %2.").arg(shown(file), problem));
            rig.verifyUnchanged(was);
        } else {
            QCOMPARE(rig.kinds(), QStringList{"getOpenFileName"});
            rig.verifyShown(money(qPrintable(bank)), money(qPrintable(jackpot)));
        }
        QCOMPARE(readBytes(file), bytes);
        QCOMPARE(rig.dataFiles(), rig.data);

        // A good file is recalled after any of them.
        const QString good = rig.games.filePath("good.gam");
        QVERIFY(writeBytes(good, "7.25\r\n4321\r\n"));
        rig.recall(good);
        rig.verifyShown(Money::cents(725), Money::dollars(4321));
    }

    // Amounts at the edge of the money range are recalled as they are; the next pull is then
    // refused instead of overflowing, and a normal game goes on afterwards.
    void extremeAmountsRefuseTheNextSpin_data() {
        // Counted in ten-thousandths, 922337203685477.5807 is 9223372036854775807, the largest
        // signed 64-bit number, and the smallest bank is the lowest one. Any win added to the
        // largest would overflow.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("largest bank") << QByteArray("922337203685477.5807\r\n4000\r\n");
        QTest::newRow("smallest bank") << QByteArray("-922337203685477.5808\r\n4000\r\n");
        QTest::newRow("largest jackpot") << QByteArray("25\r\n922337203685477.5807\r\n");
    }
    void extremeAmountsRefuseTheNextSpin() {
        QFETCH(QByteArray, bytes);
        SavedGameRig rig;
        const QString file = rig.games.filePath("edge.gam");
        QVERIFY(writeBytes(file, bytes));
        rig.recall(file);
        // The expected amounts come from the game's own decoder and are dereferenced unchecked, so
        // every row must be a valid saved game.
        const SavedGame game = *decodeSavedGame(bytes).game;
        rig.verifyShown(game.bank, game.jackpot);

        // The knob's signal is sent directly, without reel numbers, because this pull must be
        // refused before the reels start.
        emit rig.window.knobClicked();
        QVERIFY(!rig.game.machine().spinning());
        QCOMPARE(rig.dialogs.calls().last().text,
                 QString("This spin could win more than the machine can hold. Start a new game or "
                         "reset the jackpot to continue."));
        // A refused pull takes no bet, so the bank is the same to the last decimal.
        QCOMPARE(rig.game.machine().bank(), game.bank);
        QCOMPARE(rig.game.machine().jackpot(), game.jackpot);

        QVERIFY(writeBytes(file, "7.25\r\n4000\r\n"));
        rig.recall(file);
        // The bank goes from 7.25 to 6.25 with the $1 bet, hence the 625 cents below.
        rig.pull("125 416 782");  // a loss at $1
        rig.ticks(SlotMachine::kEndTick);
        QVERIFY(!rig.game.machine().spinning());
        QCOMPARE(rig.game.machine().bank(), Money::cents(625));
        QCOMPARE(rig.random.faults(), 0);
        QCOMPARE(rig.dataFiles(), rig.data);
    }

    void aFileFarTooLargeIsNotRead() {
        SavedGameRig rig;
        const SavedGameRig::Shown was = rig.shownNow();
        const QString file = rig.games.filePath("huge.gam");
        // The file starts with two good amounts and is ten bytes over the limit, so its size is
        // the only reason to refuse it.
        QVERIFY(writeBytes(file, "25\r\n4000\r\n" + QByteArray(kSavedGameMaxBytes, ' ')));
        rig.recall(file);
        QCOMPARE(rig.dialogs.calls().last().text,
                 QString("%1 is not a saved game: it is far too large.").arg(shown(file)));
        rig.verifyUnchanged(was);
        QCOMPARE(rig.dataFiles(), rig.data);
    }

    // Saved under the name the dialog gave (".gam" added where it has no suffix) and recalled
    // from it, or refused with a message.
    void fileNames_data() {
        QTest::addColumn<QString>("name");  // in the games folder
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("works");
        const auto row = [](const char* tag, const QString& name, const QString& saved,
                            bool works) { QTest::newRow(tag) << name << saved << works; };
        row("Zoë", "Zoë.gam", "Zoë.gam", true);
        row("名前", "名前.gam", "名前.gam", true);
        row("emoji", "🎰.gam", "🎰.gam", true);
        // This row and the three with line breaks need a file system that allows such names, as
        // Linux ones do; Windows forbids these characters.
        row("double quotes", "\"lucky\".gam", "\"lucky\".gam", true);
        row("LF", "line\nbreak.gam", "line\nbreak.gam", true);
        row("CR", "line\rbreak.gam", "line\rbreak.gam", true);
        row("CR LF", "line\r\nbreak.gam", "line\r\nbreak.gam", true);
        row("blanks only", "   ", "   .gam", true);
        row("1e309", "1e309", "1e309.gam", true);
        row("-0", "-0", "-0.gam", true);
        // The part after the dot already counts as a suffix, so no \".gam\" is added, unlike for
        // 1e309 and -0.
        row("12.34567", "12.34567", "12.34567", true);
        // Far beyond the 255 or so that common file systems allow for one name, so the file cannot
        // be created.
        row("10,000 characters", tenThousand("long", u'g'), tenThousand("long", u'g') + ".gam",
            false);
        // Saving does not create folders, so the save fails.
        row("in a missing folder", "nosuch/game.gam", "nosuch/game.gam", false);
    }
    void fileNames() {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QFETCH(bool, works);
        SavedGameRig rig;
        rig.game.machine().setBank(money("-12.5"));
        rig.game.machine().showBank();
        rig.game.machine().setJackpot(money("4000.1"));
        rig.game.machine().showJackpot();
        // Taken after both displays are redrawn, so amounts and labels agree in the picture.
        const SavedGameRig::Shown was = rig.shownNow();
        const QString file = rig.games.filePath(saved);
        rig.save(rig.games.filePath(name));

        if (works) {
            QCOMPARE(rig.kinds(), QStringList{"getSaveFileName"});
            // Exactly one file, under the expected name, also proves that saving left no temporary
            // file behind.
            QCOMPARE(QDir(rig.games.path()).entryList(QDir::Files), QStringList{saved});
            QCOMPARE(readBytes(file), QByteArray("-12.5\r\n4000.1\r\n"));
            // Moves the bank away from the saved -12.5, so the check after the recall cannot pass
            // unless the file was really read.
            rig.game.machine().setBank(Money::dollars(9));
            rig.recall(file);
            QCOMPARE(rig.kinds().size(), 2);  // two dialogs, no message
            rig.verifyShown(money("-12.5"), money("4000.1"));
        } else {
            QCOMPARE(rig.kinds(), QStringList({"getSaveFileName", "beep", "message"}));
            const FakeDialogs::Call& box = rig.dialogs.calls().last();
            QCOMPARE(box.icon, MessageIcon::Exclamation);
            // Only the start is compared; the reason after the colon is left open.
            QVERIFY(box.text.startsWith("Could not save " + shown(file) + ": "));
            QVERIFY(QDir(rig.games.path()).entryList(QDir::Files).isEmpty());
            rig.verifyUnchanged(was);
            // Recalling from the name that could not be saved says so and changes nothing.
            rig.recall(file);
            QVERIFY(rig.dialogs.calls().last().text.startsWith("Could not read " + shown(file)));
            rig.verifyUnchanged(was);
        }
        QCOMPARE(rig.dataFiles(), rig.data);

        // The next save under a plain name works.
        const QString good = rig.games.filePath("good.gam");
        // Both branches end with the same bank and jackpot, restored by the recall or never
        // changed, so the same bytes are expected.
        rig.save(good);
        QCOMPARE(readBytes(good), QByteArray("-12.5\r\n4000.1\r\n"));
    }

    // A saved game never replaces one of the game's own files, however the name reaches it:
    // over settings.ini it would wipe the player table and stop the next start.
    void theDataFilesAreNoSavedGames_data() {
        QTest::addColumn<QString>("file");  // in the data folder
        QTest::addColumn<QString>("how");   // "direct", "dot-dot" or "symlink"
        for (const char* file : {"settings.ini", "Slots.ini", "zorbix.conf", "zorbix-slots.lock",
                                 "journal.db", "journal.db-wal"})
            QTest::newRow(file) << file << "direct";
        QTest::newRow("settings.ini through ..") << "settings.ini"
                                                 << "dot-dot";
        QTest::newRow("settings.ini through a link") << "settings.ini"
                                                     << "symlink";
    }
    void theDataFilesAreNoSavedGames() {
        QFETCH(QString, file);
        QFETCH(QString, how);
        SavedGameRig rig;
        const QString target = QDir(rig.dataPath).filePath(file);
        // The lock and the journal's files are there because the game is open. A missing target
        // would mean the row tests nothing.
        QVERIFY(QFileInfo::exists(target));
        QString name = target;
        // Goes from the games folder up and down into the data folder, which works only while both
        // have the same parent.
        if (how == "dot-dot")
            name = rig.games.filePath("../" + QFileInfo(rig.dataPath).fileName() + "/" + file);
        // The link lies in the games folder and ends in .gam, so its name gives no hint of
        // settings.ini; the link has to be followed to notice.
        if (how == "symlink") {
            name = rig.games.filePath("link.gam");
            QVERIFY(QFile::link(target, name));
        }
        const SavedGameRig::Shown was = rig.shownNow();
        const FolderBytes before = folderBytes(rig.dataPath);
        rig.save(name);
        QCOMPARE(rig.kinds(), QStringList({"getSaveFileName", "beep", "message"}));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Exclamation);
        // The message quotes the name the player chose, not the file it leads to.
        QCOMPARE(rig.dialogs.calls().last().text,
                 QString("%1 is one of the game's own files; a saved game cannot replace it.")
                     .arg(shown(name)));
        QCOMPARE(rig.dataFiles(), rig.data);
        rig.verifyUnchanged(was);
    }

    // A folder passed as the file name must be refused both ways, by save and by recall, each with
    // its own message.
    void theGamesFolderItselfIsNoFile() {
        SavedGameRig rig;
        const SavedGameRig::Shown was = rig.shownNow();
        rig.save(rig.games.path());
        QVERIFY(rig.dialogs.calls().last().text.startsWith("Could not save " +
                                                           shown(rig.games.path())));
        rig.recall(rig.games.path());
        QCOMPARE(rig.dialogs.calls().last().text,
                 QString("Could not read %1: it is a folder.").arg(shown(rig.games.path())));
        rig.verifyUnchanged(was);
        QCOMPARE(rig.dataFiles(), rig.data);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it.
QTEST_MAIN(BadInputSavedGameTest)
#include "bad_input_saved_game_test.moc"
