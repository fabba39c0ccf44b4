// Guards the administration windows' wiring: the password prompt, the grid, Add/Delete/Modify, the
// add/modify window, Accept, Print and Exit Program.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <atomic>
#include <memory>

#include "player_mode/admin_commands.h"
#include "player_mode/admin_grid.h"
#include "player_mode/new_user_form.h"
#include "player_mode/venue_admin.h"
#include "player_rig.h"
#include "test_master_password.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/new_user_window.h"
#include "ui/player_windows/venue_books_window.h"
#include "ui/player_windows/venue_window.h"
#include "venue/venue_config.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Drives the administration windows through a rig that stands in for the dialogs, the printer, the
// clock and the file steps. A test queues the answers the coming dialogs will take, opens the
// window with the password, sets fields and clicks buttons by object name, then reads the outcome.
// That outcome shows in four places: the recorded dialog calls, the widgets, the player table in
// memory and the bytes on disk. Many tests compare the last two, since an edit in the grid reaches
// the table at once but the file not before Accept.
const QString kPromptText = QStringLiteral(
    "        WARNING\n\r\n\rThis Funtion is for Authorized Personnel Only!\n\r\n\r\n\r\n\r"
    "Enter Password");
// Compared whole by the prompt test, and as the start of a longer message once a wait is added to
// it.
const QString kIncorrect = QStringLiteral(
    "Incorrect Password\n\r\n\rIf this is your first attempt, the initial password is set to "
    "'brix' You should change it once you have gained access.");

// The password has to be queued before AdminMenu(), because the prompt takes its answer during
// that call. Any answer queued earlier would be taken first.
AdminWindow* openAdmin(PlayerRig& rig) {
    rig.dialogs.queue(std::optional<QString>(kFixturePassword));
    rig.mode->AdminMenu();
    return rig.mode->adminWindow();
}

// A closed form may still be a child of the admin window for a while, so visibility decides and
// not mere presence. Tests that open a second form depend on this. Returns null when no form is
// open.
NewUserWindow* newUserOf(AdminWindow* admin) {
    const QList<NewUserWindow*> open = admin->findChildren<NewUserWindow*>();
    for (NewUserWindow* w : open)
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class PlayerAdminTest : public QObject {
    Q_OBJECT

private slots:
    // The venue's line sits in the free space beside the mode switch: it overlaps none of the
    // window's own widgets and follows the link.
    void theVenueLineIsShownBesideTheWidgetsAndFollowsTheLink() {
        PlayerRig rig;
        // Set before the window opens, so that the first text read already is this one.
        rig.venueLine = QStringLiteral("Venue: machine bar-3 on service=venue; online");
        AdminWindow* admin = openAdmin(rig);
        QVERIFY(admin);
        QCOMPARE(admin->venueText(), rig.venueLine);  // the brief form is the game's
        auto* line = child<QLabel>(admin, "VenueState");
        QVERIFY(line);
        // Direct children share the admin window's coordinates, so their geometry can be compared
        // as it stands. Deeper widgets would first need mapping.
        const QList<QWidget*> widgets = admin->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : widgets)
            if (w != line && w->isVisibleTo(admin))
                QVERIFY2(!w->geometry().intersects(line->geometry()), qPrintable(w->objectName()));
        // Nothing tells the window of this change. It has to notice by asking again, within the
        // three seconds allowed below.
        rig.venueLine = QStringLiteral("Venue: machine bar-3 on service=venue; offline");
        QTRY_COMPARE_WITH_TIMEOUT(admin->venueText(), rig.venueLine, 3000);
    }

    // A journal the venue refuses is told at the opening, like a broken journal.
    void aRefusedJournalIsToldAtTheOpening() {
        PlayerRig rig;
        // The warning must be in place before the opening, since that is when it is told.
        rig.venueWarning = QStringLiteral("The venue server refuses this machine's journal.");
        QVERIFY(openAdmin(rig));
        QVERIFY(rig.messages().contains(rig.venueWarning));
    }

    // Venue... edits the [Venue] section: the fields start from zorbix.conf, OK stores them and
    // restarts the link, the section's other lines kept; a password is refused with a message
    // and nothing stored.
    void theVenueIsSetFromTheAdministration() {
        PlayerRig rig;
        // The file is written before the window opens and holds more than the form shows, so that
        // the checks at the end can tell whether the other lines survive a save.
        const QString conf = QDir(rig.dir.path()).filePath("zorbix.conf");
        {
            QFile f(conf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(
                "[Administration]\nMasterPasswordHash=\n[Venue]\nServer=service=old\n"
                "Machine=bar-1\nAccounts=venue\nReport=service=books\n");
        }
        AdminWindow* admin = openAdmin(rig);
        click(admin, "Venue");
        VenueWindow* venue = admin->venueWindow();
        QVERIFY(venue);
        QCOMPARE(venue->serverField()->text(), QString("service=old"));
        QCOMPARE(venue->machineField()->text(), QString("bar-1"));

        // A server line with a password must be stopped before anything is written: the message
        // points to ~/.pgpass, the link is not restarted, and the file keeps its old server and
        // holds no trace of the entry.
        venue->serverField()->setText("host=venue password=hunter2");
        venue->save();
        QVERIFY(rig.messages().last().contains("~/.pgpass"));
        QCOMPARE(rig.venueChanged, 0);
        QVERIFY(readBytes(conf).contains("service=old"));
        QVERIFY(!readBytes(conf).contains("hunter2"));

        venue->serverField()->setText("host=venue dbname=zorbix");
        venue->machineField()->setText("bar-2");
        venue->save();
        // One restart for the two saves: the refused one did not count.
        QCOMPARE(rig.venueChanged, 1);
        const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(rig.dir.path()));
        // What the window does not show (the accounts' place, the reporting login) stays.
        QCOMPARE(read.venue,
                 (venue::VenueSetting{"host=venue dbname=zorbix", "bar-2", true, "service=books"}));
        // The section in front of [Venue] must come through byte for byte, so the save may not
        // rewrite the whole file in another form.
        QVERIFY(readBytes(conf).startsWith("[Administration]\nMasterPasswordHash=\n"));
    }

    // Venue Books... without a reporting login says how to make one; with one, the books
    // window reads on a worker and says why it could not (here: no server at that address).
    void theVenueBooksNeedAReportingLogin_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("told");  // in the notice, or in the books window
        // An empty value leaves out the Report line altogether, which is the case of a venue
        // without a reporting login.
        QTest::newRow("none") << QByteArray() << "zorbix_report";
        QTest::newRow("no server there")
            << QByteArray("Report=host=127.0.0.1 port=1 dbname=zorbix user=accountant\n")
            << "The venue's books could not be read: ";
    }
    void theVenueBooksNeedAReportingLogin() {
        QFETCH(QByteArray, report);
        QFETCH(QString, told);
        PlayerRig rig;
        {
            QFile f(QDir(rig.dir.path()).filePath("zorbix.conf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(
                "[Administration]\nMasterPasswordHash=\n[Venue]\nServer=service=v\n"
                "Machine=bar-1\n" +
                report);
        }
        AdminWindow* admin = openAdmin(rig);
        click(admin, "Venue");
        VenueWindow* venue = admin->venueWindow();
        QVERIFY(venue);
        // The password prompt is among the messages already, so the checks below count from here
        // and not from zero.
        const qsizetype before = rig.messages().size();
        venue->findChild<QPushButton*>("VenueBooksButton")->click();
        // Without a login no books window is made. The notice is the one new message and has to
        // name the login to create.
        if (report.isEmpty()) {
            QVERIFY(!venue->booksWindow());
            QCOMPARE(rig.messages().size(), before + 1);
            QVERIFY2(rig.messages().last().contains(told), qPrintable(rig.messages().last()));
            return;
        }
        VenueBooksWindow* books = venue->booksWindow();
        QVERIFY(books);
        // Still reading when click() has returned, which shows that the read does not hold up the
        // interface. It also means the result has not been shown yet, so the spy attached next
        // cannot miss it.
        QVERIFY(books->reading());
        QSignalSpy shown(books, &VenueBooksWindow::booksShown);
        QVERIFY(shown.wait(20000));
        const QString state = books->findChild<QLabel*>("VenueBooksState")->text();
        // Through the real module, whose libpq names the address it could not reach.
        QVERIFY2(state.startsWith(told) && state.contains("127.0.0.1"), qPrintable(state));
        // After a failed read there are no pages, so printing has to stay disabled.
        QVERIFY(!books->findChild<QPushButton*>("VenueBooksPrint")->isEnabled());
        // The failure is told inside the books window. A message box would have raised the count.
        QCOMPARE(rig.messages().size(), before);  // nothing in front of anyone else
    }

    // The books read are shown as the text and printed as their pages on the game's printer;
    // a second Show while a read runs starts no second read.
    void theVenueBooksShowAndPrintWhatWasRead() {
        PlayerRig rig;
        Report pages;
        pages.pages.push_back({{{0, 0, "Venue Books"}}});
        // The counter and the gate are shared with the reader, which runs on another thread and
        // keeps its own copies of the pointers. They are atomic because both threads use them.
        auto reads = std::make_shared<std::atomic<int>>(0);
        auto release = std::make_shared<std::atomic<bool>>(false);
        VenueBooksWindow books(
            *rig.mode,
            [reads, release, pages](qint64, qint64, const QString& period, VenueBooksView* out) {
                // Counted before the wait, so that a second read would be seen even while the
                // first is held. The loop keeps the read running until the test opens the gate.
                ++*reads;
                while (!*release) QThread::msleep(5);
                out->text = "Venue Books, " + period;
                out->pages = pages;
            });
        QSignalSpy shown(&books, &VenueBooksWindow::booksShown);
        books.findChild<QDateEdit*>("VenueBooksFrom")->setDate(QDate(2027, 1, 1));
        books.findChild<QDateEdit*>("VenueBooksTo")->setDate(QDate(2027, 1, 31));
        books.showBooks();
        // The first read is still held at the gate, so this call meets a running read and has to
        // be dropped. The count of one further down proves it.
        books.showBooks();
        QVERIFY(books.reading());
        QVERIFY(!books.findChild<QPushButton*>("VenueBooksShow")->isEnabled());
        *release = true;
        QVERIFY(shown.wait(10000));
        QCOMPARE(reads->load(), 1);
        // The period handed to the reader is built from the two date fields, in ISO form and
        // joined by "to".
        QCOMPARE(books.findChild<QPlainTextEdit*>("VenueBooksText")->toPlainText(),
                 QString("Venue Books, 2027-01-01 to 2027-01-31"));
        QPushButton* print = books.findChild<QPushButton*>("VenueBooksPrint");
        QVERIFY(print->isEnabled());
        // Prints the pages kept from the read. The count stays at one read, and the printer gets
        // the same report the reader returned.
        print->click();
        QCOMPARE(rig.printer.printed.size(), std::size_t(1));
        QVERIFY(rig.printer.printed[0] == pages);
    }

    // An entry without a value means the prompt was cancelled. Three outcomes are told apart: the
    // window opens, the entry is refused with a message, or the prompt just ends, as it does for a
    // cancel and for an empty entry.
    void passwordPrompt_data() {
        QTest::addColumn<std::optional<QString>>("entry");
        QTest::addColumn<bool>("masterOn");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("refused");
        const std::optional<QString> none;
        QTest::newRow("master") << std::optional<QString>(kTestMasterPassword) << true << true
                                << false;
        QTest::newRow("stored") << std::optional<QString>(kFixturePassword) << true << true
                                << false;
        // Capitals count for the stored password, and the next row shows the same for the master
        // password.
        QTest::newRow("stored, other case")
            << std::optional<QString>("till-key 7") << true << false << true;
        QTest::newRow("master in capitals")
            << std::optional<QString>("KETTLE-MOTH 42") << true << false << true;
        QTest::newRow("cancel") << none << true << false << false;
        QTest::newRow("empty entry") << std::optional<QString>("") << true << false << false;
        // With the master password off its entry is treated like any wrong one, while the stored
        // password in the row below goes on working.
        QTest::newRow("master turned off")
            << std::optional<QString>(kTestMasterPassword) << false << false << true;
        QTest::newRow("stored, master off")
            << std::optional<QString>(kFixturePassword) << false << true << false;
    }
    void passwordPrompt() {
        QFETCH(std::optional<QString>, entry);
        QFETCH(bool, masterOn);
        QFETCH(bool, opens);
        QFETCH(bool, refused);
        PlayerRig rig;
        // An empty password turns the master password off. This must happen before the prompt,
        // which checks against the configuration.
        if (!masterOn) QVERIFY(setMasterPassword(rig.config, QString()).ok());
        rig.dialogs.queue(entry);
        rig.mode->AdminMenu();

        const FakeDialogs::Call prompt = rig.dialogs.calls().first();
        QCOMPARE(prompt.kind, QString("getText"));
        QCOMPARE(prompt.title, QString("System Administration"));
        QCOMPARE(prompt.text, kPromptText);
        QCOMPARE(isOpen(rig.mode->adminWindow()), opens);
        if (refused) {
            // The beep is a dialog call but not a message, so two texts are expected here while
            // the beep is looked up among the calls, just before the last one.
            QCOMPARE(rig.messages(), QStringList({kPromptText, kIncorrect}));
            const auto& calls = rig.dialogs.calls();
            QCOMPARE(calls.at(calls.size() - 2).kind, QString("beep"));
            QCOMPARE(calls.last().title, QString("System Administration"));
            QCOMPARE(calls.last().icon, MessageIcon::Stop);
        } else {
            QCOMPARE(rig.messages(), QStringList({kPromptText}));
        }
    }

    // Wrong passwords in a row make the next prompt wait, and the wait outlasts a restart: the
    // game that starts on the same folder reads the count back from zorbix.conf.
    void theWaitAfterWrongPasswordsOutlastsARestart() {
        PlayerRig rig;
        // The first two failures cost nothing that needs waiting for. If they did, the third guess
        // would meet the notice and not the prompt, and the message checked below would be
        // another.
        for (const char* guess : {"guess 1", "guess 2", "guess 3"}) {
            rig.dialogs.queue(std::optional<QString>(guess));
            rig.mode->AdminMenu();
        }
        QCOMPARE(rig.messages().last(),
                 kIncorrect + "\n\r\n\rWait 2 seconds before the next attempt.");

        // The next start: a new player mode over the configuration as the file holds it.
        rig.mode.reset();
        // Read back from disk and put in place of the rig's configuration, so that the count the
        // new player mode sees can have come from nowhere but the file.
        GameConfig reread;
        QVERIFY(loadGameConfig(QDir(rig.dir.path()), reread).ok());
        QCOMPARE(reread.adminPasswordFailures.count, 3);
        rig.config = reread;
        PlayerModeSetup setup;
        setup.dataDir = QDir(rig.dir.path());
        // The lowest cost keeps the password hashing short, as the tests need its result and not
        // its strength.
        setup.passwordCost = PasswordCost::minimum();
        setup.clock = &rig.clock;
        rig.mode = std::make_unique<PlayerMode>(rig.screen, rig.bank, rig.dialogs, rig.file,
                                                rig.config, rig.random, setup);
        // Marks where the new calls begin. The loop below looks from here on, since the earlier
        // attempts did ask for text.
        const qsizetype before = rig.dialogs.calls().size();
        rig.mode->AdminMenu();  // no prompt: nothing queued for it
        QCOMPARE(rig.dialogs.calls().last().text,
                 QString("Too many wrong attempts in a row. Wait 2 seconds before the next "
                         "attempt."));
        for (qsizetype i = before; i < rig.dialogs.calls().size(); ++i)
            QVERIFY(rig.dialogs.calls().at(i).kind != "getText");

        // The clock is the rig's own, so no real time passes. Advancing by exactly the two seconds
        // announced must be enough.
        rig.clock.advance(2);
        QVERIFY(openAdmin(rig));
        GameConfig cleared;
        QVERIFY(loadGameConfig(QDir(rig.dir.path()), cleared).ok());
        // A right password clears the count in the file as well. Were it cleared in memory alone,
        // the next start would bring the old wait back.
        QCOMPARE(cleared.adminPasswordFailures, FailedAttempts{});
    }

    // The two buttons beyond the design (History..., Reports...) lie inside the window and
    // clear of each other and of every widget the design places, whatever the scale.
    void theAddedButtonsOverlapNothing() {
        PlayerRig rig;
        rig.dialogs.queue(std::optional<QString>(kFixturePassword));
        rig.mode->AdminMenu();
        AdminWindow* admin = rig.mode->adminWindow();
        QVERIFY(admin);
        for (const char* added : {"History", "Reports"}) {
            QWidget* button = child(admin, added);
            QVERIFY(admin->rect().contains(button->geometry()));
            for (QWidget* other : admin->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Child windows have their own place on the screen and hidden widgets take up no
                // room, so neither can be overlapped.
                if (other == button || !other->isVisible() || other->isWindow()) continue;
                // A caption by its text: the hint's box reaches a pixel into the row of buttons
                // in the design itself, as Add, Delete and Modify show.
                QRect taken = other->geometry();
                // The label's box is narrowed to the part where its text is drawn, placed by the
                // label's own alignment. Comparing whole boxes would report an overlap that nobody
                // can see.
                if (auto* label = qobject_cast<QLabel*>(other))
                    taken = QStyle::alignedRect(
                        label->layoutDirection(), label->alignment(),
                        label->fontMetrics().size(Qt::TextSingleLine, label->text()), taken);
                QVERIFY2(
                    !button->geometry().intersects(taken),
                    qPrintable(QString::fromLatin1(added) + " overlaps " + other->objectName()));
            }
        }
    }

    void gridShowsTheTable() {
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        QVERIFY(admin);
        QCOMPARE(admin->windowTitle(), QString("System Administration"));
        auto* grid = child<QTableWidget>(admin, "Grid1");
        // One hundred positions. cellText() counts the heading as row 0, so a position is its own
        // row number there, while the table widget's own rows start at 0.
        QCOMPARE(grid->rowCount() + 1, 101);  // the heading row is the table's header
        QCOMPARE(grid->columnCount(), 5);
        const QStringList headers{"Position", "Name", "Access Code", "Limit", "Dept"};
        // Widths in twips: 1050 / 15 gives 70 pixels for the first column.
        const int widths[] = {1050, 2300, 1700, 1700, 1700};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(admin->cellText(0, c), headers[c]);
            QCOMPARE(grid->columnWidth(c), twipsToPixels(widths[c]));
            QCOMPARE(grid->item(5, c)->textAlignment(), int(Qt::AlignCenter));
        }
        const QStringList ann{"1", "Ann Lee", "AB3X9QZ", "$500", "$-12.5"};
        // An unused position still shows its number and two zero amounts. Empty name and code are
        // what mark it as unused.
        const QStringList unused{"2", "", "", "$0", "$0"};
        const QStringList last{"100", "Last Seat", "ZZZZZZZ", "$0", "$-3"};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(admin->cellText(1, c), ann[c]);
            QCOMPARE(admin->cellText(2, c), unused[c]);
            QCOMPARE(admin->cellText(100, c), last[c]);
        }
        QCOMPARE(admin->selectedRow(), 1);
        QCOMPARE(admin->selectedColumn(), 1);
        QVERIFY(child<QCheckBox>(admin, "Check1")->isChecked());
        // The ampersand marks the keyboard shortcut and is not part of the visible text, so it is
        // taken out before comparing.
        QCOMPARE(child<QCheckBox>(admin, "Check1")->text().remove(u'&'),
                 QString("Set Restrictive Play Mode"));
        QCOMPARE(child<QLineEdit>(admin, "Text1")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLabel>(admin, "Label2")->text(),
                 QString("Click on desired grid cell, then on Add, Delete or Modify"));
    }

    // Add works when the row is unused and the cell is Name or Access Code. The Limit and Dept
    // cells are refused even in an unused row, with the same text as a row already taken.
    void addActsOnTheSelectedCell_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refusal");  // empty: the add window opens
        const QString used = kSpaceUsedAddText;
        QTest::newRow("unused row, Name cell") << 2 << 1 << QString();
        QTest::newRow("unused row, Access Code cell") << 2 << 2 << QString();
        QTest::newRow("unused row, Limit cell") << 2 << 3 << used;
        QTest::newRow("unused row, Dept cell") << 2 << 4 << used;
        QTest::newRow("used row, Name cell") << 1 << 1 << used;
    }
    void addActsOnTheSelectedCell() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, refusal);
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        admin->selectCell(row, column);
        click(admin, "Add");
        NewUserWindow* form = newUserOf(admin);
        if (refusal.isEmpty()) {
            QVERIFY(form);
            QCOMPARE(form->windowTitle(), QString("Add New User - Position %1").arg(row));
        } else {
            // A refusal has to leave no form behind, besides giving its reason.
            QVERIFY(!form);
            QCOMPARE(rig.messages().last(), refusal);
        }
    }

    void doubleClickOnAnUnusedLimitCellIsRefused() {
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        // The signal carries the widget's own row, which starts at 0, so row 1 is position 2. A
        // double click follows the same rule as the Add button: refused in Limit, accepted in Name
        // below.
        emit child<QTableWidget>(admin, "Grid1")->cellDoubleClicked(1, 3);  // position 2, Limit
        QVERIFY(!newUserOf(admin));
        QCOMPARE(rig.messages().last(),
                 QString("Space used....You cannot add. You may delete or modify."));
        emit child<QTableWidget>(admin, "Grid1")->cellDoubleClicked(1, 1);
        QVERIFY(newUserOf(admin));
    }

    void deleteAndModifyRefuseUnusedRows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Delete") << "Command2" << QString(kCannotDeleteText);
        QTest::newRow("Modify") << "Command3" << QString(kCannotModifyText);
    }
    void deleteAndModifyRefuseUnusedRows() {
        QFETCH(QString, button);
        QFETCH(QString, refusal);
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        // Position 2 is unused, and a column other than Name is chosen so that the move to the
        // name after the refusal can be seen.
        admin->selectCell(2, 3);
        click(admin, qPrintable(button));
        QCOMPARE(rig.messages().last(), refusal);
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
        QCOMPARE(admin->selectedColumn(), 1);  // moved to the name
        QVERIFY(!newUserOf(admin));
    }

    void deleteClearsTheRowButWritesNothing() {
        PlayerRig rig;
        const QByteArray before = rig.settingsBytes();
        AdminWindow* admin = openAdmin(rig);
        admin->selectCell(64, 3);
        // Queued before the click, because the question is asked and answered while the click is
        // handled.
        rig.dialogs.queue(true);
        click(admin, "Command2");
        QCOMPARE(rig.messages().last(), QString("\n\rDelete position 64 ?"));
        QCOMPARE(rig.dialogs.calls().last().kind, QString("askYesNo"));
        // Return alone keeps the player.
        QCOMPARE(rig.dialogs.calls().last().defaultAnswer, MessageAnswer::No);
        for (int c = 1; c < 5; ++c)
            QCOMPARE(admin->cellText(64, c), (QStringList{"", "", "$0", "$0"}[c - 1]));
        // The table in memory loses the player at once and the file keeps him. Leaving without
        // Accept therefore leaves the stored player in place.
        QVERIFY(!rig.file.players.isUsed(64));
        QCOMPARE(rig.settingsBytes(), before);
    }

    // Players that are the venue's: the grid never shows settings.ini's table, and with the
    // server not (yet) reached every money command says so and changes nothing anywhere.
    void aVenueGridShowsNoLocalPlayersAndRefusesWithoutTheServer() {
        {
            PlayerRig alone;
            // The command is missing altogether here, not merely hidden, since findChild would
            // find a hidden button too.
            QVERIFY2(!openAdmin(alone)->findChild<QPushButton*>("Release"),
                     "a machine on its own has no venue command");
        }
        PlayerRig rig;
        rig.config.venuePlayersOffered = true;  // asked before, the offer is not in the way
        AccountsNotYetReached server;
        // The account server must be set before the window is opened, so that the grid and the
        // Release command are there in their venue form from the start.
        rig.mode->context().setAccountServer(&server);
        const QByteArray before = rig.settingsBytes();
        AdminWindow* admin = openAdmin(rig);
        QVERIFY(admin);
        // Positions 1 and 64 do hold players in the local table, as the checks at the end confirm,
        // so empty names here mean that the grid left them out.
        QCOMPARE(admin->cellText(1, 1), QString());
        QCOMPARE(admin->cellText(64, 1), QString());
        QVERIFY(child<QPushButton>(admin, "Release")->isVisibleTo(admin));
        // Delete, Modify, Release and Print in turn. The cell is selected again each time so that
        // all four start from the same place, whatever the refusal before did to the selection.
        for (const char* command : {"Command2", "Command3", "Release", "Command5"}) {
            admin->selectCell(1, 1);
            click(admin, command);
            QCOMPARE(rig.messages().last(), QString(kServerUnreachableText));
        }
        admin->selectCell(2, 1);
        click(admin, "Add");
        // Add has its own text here, other than the one for a server out of reach, and opens no
        // form.
        QCOMPARE(rig.messages().last(), QString(kVenueAddText));
        QVERIFY(!newUserOf(admin));
        QVERIFY(rig.printer.printed.empty());
        // A refused command must not fall back on the local table, so its players are still there
        // and the file is unchanged.
        QVERIFY(rig.file.players.isUsed(1));
        QVERIFY(rig.file.players.isUsed(64));
        QCOMPARE(rig.settingsBytes(), before);
    }

    // Players left in settings.ini when the machine's players became the venue's: the move is
    // offered at the administration's opening, once: the answer is kept in zorbix.conf. A
    // server that cannot be reached leaves the offer for the next opening.
    void theMoveToTheVenueIsOfferedOnce() {
        for (const bool serverThere : {false, true}) {
            PlayerRig rig;
            AccountsNotYetReached notYet;
            rig.mode->context().setAccountServer(&notYet);
            // Two dialogs come up in one opening, and the answers are taken in the order queued:
            // the password first, then the reply to the offer.
            rig.dialogs.queue(std::optional<QString>(kFixturePassword));
            // With no server the Yes is tried and refused; "there" stands for a No here.
            rig.dialogs.queue(!serverThere);
            rig.mode->AdminMenu();
            QVERIFY(rig.mode->adminWindow());
            const QStringList said = rig.messages();
            // The offer counts the local players left, four in the fixture, and must appear once
            // among the messages of this opening.
            QCOMPARE(said.filter("This machine's players are the venue's now, but settings.ini "
                                 "still holds 4 of its own.")
                         .size(),
                     1);
            if (!serverThere) QCOMPARE(rig.messages().last(), QString(kServerUnreachableText));
            // A No settles the matter and is remembered. A Yes that could not be carried out is
            // not, so the flag stays false and the offer can come again.
            QCOMPARE(rig.config.venuePlayersOffered, serverThere);
            GameConfig stored;
            // Checked in the file as well, since a flag kept in memory alone would be forgotten at
            // the next start.
            QVERIFY(loadGameConfig(QDir(rig.dir.path()), stored).ok());
            QCOMPARE(stored.venuePlayersOffered, serverThere);
            QVERIFY(rig.file.players.isUsed(1));
        }
    }

    void addWindowStoresIntoTableAndGrid() {
        PlayerRig rig;
        const QByteArray before = rig.settingsBytes();
        AdminWindow* admin = openAdmin(rig);
        admin->selectCell(2, 1);
        click(admin, "Add");
        NewUserWindow* form = newUserOf(admin);
        QVERIFY(form);
        // The access code is made when the form opens, before anything is typed. It is kept here
        // to compare with what the grid shows afterwards.
        const QString code = child<QLabel>(form, "Label2")->text();
        QCOMPARE(code.size(), 7);
        QCOMPARE(child<QLabel>(form, "Label2")->palette().color(QPalette::Window),
                 QColor(Qt::yellow));
        // The payment field and its label belong to Modify. A new player has no balance to pay on,
        // and the row below starts at $0.
        QVERIFY(!child<QLabel>(form, "Label4")->isVisible());
        QVERIFY(!child<QLineEdit>(form, "Text3")->isVisible());
        type(form, "Text1", "Bo Chan");
        type(form, "Text2", "300");
        click(form, "Command1");
        QVERIFY(!isOpen(form));
        const QStringList row{"Bo Chan", code, "$300", "$0"};
        // The grid takes the new row as soon as the form is confirmed: the name and limit as
        // typed, the code the form showed and a zero balance.
        for (int c = 1; c < 5; ++c) QCOMPARE(admin->cellText(2, c), row[c - 1]);
        QCOMPARE(rig.settingsBytes(), before);  // only Accept, a purchase or a cash-in write
    }

    void addWindowClosedAnyOtherWayTakesTheCodeBack_data() {
        QTest::addColumn<bool>("byWindowManager");
        QTest::newRow("Cancel") << false;
        QTest::newRow("window-manager close") << true;
    }
    void addWindowClosedAnyOtherWayTakesTheCodeBack() {
        QFETCH(bool, byWindowManager);
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        admin->selectCell(3, 1);
        click(admin, "Add");
        NewUserWindow* form = newUserOf(admin);
        QVERIFY(form);
        // The code goes into the player table as soon as the form opens. A way of closing that
        // left it there would keep the position taken by a player without a name.
        QVERIFY(!rig.file.players.entry(3).accessCode.isEmpty());
        if (byWindowManager)
            form->close();
        else
            click(form, "Command2");
        QVERIFY(!isOpen(form));
        QVERIFY(rig.file.players.entry(3).accessCode.isEmpty());
        // The mode is shared state that outlives the form. If it were left set, the next Add could
        // come up as a Modify.
        QCOMPARE(rig.mode->state().modifyMode, std::int16_t(0));
        // The next Add opens in add mode again.
        click(admin, "Add");
        QCOMPARE(newUserOf(admin)->windowTitle(), QString("Add New User - Position 3"));
    }

    void modifyWindowTakesAPayment() {
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        // Modify works from any of the row's cells, unlike Add: here the Dept column is selected.
        admin->selectCell(1, 4);
        click(admin, "Command3");
        NewUserWindow* form = newUserOf(admin);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("Modify User Info - Position 1"));
        QCOMPARE(child<QLabel>(form, "Label2")->text(), QString("AB3X9QZ"));
        QCOMPARE(child<QLineEdit>(form, "Text1")->text(), QString("Ann Lee"));
        // The field holds the bare number, while the grid shows the same limit with a dollar sign.
        QCOMPARE(child<QLineEdit>(form, "Text2")->text(), QString("500"));
        QVERIFY(child<QLineEdit>(form, "Text3")->isVisible());
        type(form, "Text3", "30");
        click(form, "Command1");
        // The payment is taken off the signed balance: -12.5 - 30 = -42.5.
        QCOMPARE(admin->cellText(1, 4), QString("$-42.5"));
    }

    void aNameWithAQuoteIsRefusedAndTheFileStaysAsItWas() {
        PlayerRig rig;
        const QByteArray before = rig.settingsBytes();
        AdminWindow* admin = openAdmin(rig);
        admin->selectCell(2, 1);
        click(admin, "Add");
        NewUserWindow* form = newUserOf(admin);
        // The name is refused while the form is still open, so a name the file cannot hold gets no
        // further than this.
        type(form, "Text1", "Bo \"Lucky\" Chan");
        type(form, "Text2", "100");
        click(form, "Command1");
        QCOMPARE(rig.messages().last(), QString(kNameNotStorableText));
        QVERIFY(isOpen(form));
        // Cancel gives the position's code back. Without that the Accept that follows would write
        // a half-made player and the bytes would differ.
        click(form, "Command2");
        click(admin, "Command1");  // Accept: nothing changed, so the same bytes are written
        QVERIFY(!isOpen(admin));
        QCOMPARE(rig.settingsBytes(), before);
    }

    void acceptWithMatchingReentryStoresThePassword() {
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        type(admin, "Text1", "New Key 9");
        // A changed password has to be typed a second time. The dialog for it comes up during
        // Accept, so its answer is queued first.
        rig.dialogs.queue(std::optional<QString>("New Key 9"));
        click(admin, "Command1");
        // The re-entry is the last dialog of all: success closes the window without another
        // message.
        QCOMPARE(rig.dialogs.calls().at(rig.dialogs.calls().size() - 1).kind, QString("getText"));
        QCOMPARE(rig.messages().last(), QString(kPasswordReentryText));
        QVERIFY(!isOpen(admin));
        QCOMPARE(rig.modeApplied, 1);
        PlayerFile back;
        // Read from the file into a fresh object, so the check does not depend on what the running
        // game remembers.
        QVERIFY(ReadPlayerFile(QDir(rig.dir.path()), "brix", back, PasswordCost::minimum()).ok());
        QVERIFY(verifyAdminPassword(back, "New Key 9"));
        // The new password replaces the old one and is not added beside it.
        QVERIFY(!verifyAdminPassword(back, kFixturePassword));
    }

    void acceptWithMismatchingReentryChangesNothing() {
        PlayerRig rig;
        // A bank that is not empty makes it visible if the mode change had gone ahead, as that
        // would have set it to zero.
        rig.machine.setBank(Money::dollars(40));
        const QByteArray before = rig.settingsBytes();
        AdminWindow* admin = openAdmin(rig);
        type(admin, "Text1", "New Key 9");
        child<QCheckBox>(admin, "Check1")->setChecked(false);
        // Differs from the first entry in the case of one letter, which is enough to be refused.
        rig.dialogs.queue(std::optional<QString>("New key 9"));
        click(admin, "Command1");
        QCOMPARE(rig.messages().last(), QString("Password does not match previously entered "
                                                "password. Neither has been accepted."));
        // The window stays open with the entries as they were, so the user can correct them.
        // Nothing of the Accept is carried out in part: mode, bank and file are as before,
        // although the mode box was changed too.
        QVERIFY(isOpen(admin));
        QCOMPARE(child<QLineEdit>(admin, "Text1")->text(), QString("New Key 9"));
        QVERIFY(!child<QCheckBox>(admin, "Check1")->isChecked());
        QCOMPARE(rig.modeApplied, 0);
        QCOMPARE(rig.file.restrictiveMode, std::int16_t(1));
        QCOMPARE(rig.machine.bank(), Money::dollars(40));
        QCOMPARE(rig.settingsBytes(), before);
    }

    void leavingPlayerModeWithABankAsksAndZeroesIt_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void leavingPlayerModeWithABankAsksAndZeroesIt() {
        QFETCH(bool, ok);
        PlayerRig rig;
        // With money in the bank a change of mode must ask first, because the bank is lost by it.
        rig.machine.setBank(Money::dollars(40));
        AdminWindow* admin = openAdmin(rig);
        child<QCheckBox>(admin, "Check1")->setChecked(false);
        rig.dialogs.queue(ok);
        click(admin, "Command1");
        QCOMPARE(rig.messages().last(),
                 QString("Changing to/from restrictive mode will cause the bank to reset to '0'"));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Exclamation);
        // Cancel returns to the open window and leaves mode and bank alone. OK carries out all of
        // it: the mode is applied once, the bank is zero and the window closes.
        QCOMPARE(isOpen(admin), !ok);
        QCOMPARE(rig.modeApplied, ok ? 1 : 0);
        QCOMPARE(rig.machine.bank(), ok ? Money() : Money::dollars(40));
        QCOMPARE(rig.file.restrictiveMode, std::int16_t(ok ? 0 : 1));
        // The display on screen has to follow the bank, and its text ends in a blank.
        if (ok) QCOMPARE(rig.bankDisplay(), QString("$0.00 "));
    }

    void aFailedWriteKeepsTheWindowAndItsEntries() {
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        child<QCheckBox>(admin, "Check1")->setChecked(false);
        // The write step is made to fail inside Accept, after the window has been filled in.
        rig.ops.failAt(Step::Write);
        click(admin, "Command1");
        QVERIFY(rig.messages().last().contains("injected write failure"));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Stop);
        QVERIFY(isOpen(admin));
        QVERIFY(!child<QCheckBox>(admin, "Check1")->isChecked());
        // The mode in memory is still the stored one. If it had changed, the game would run in a
        // mode that the file does not record.
        QCOMPARE(rig.modeApplied, 0);
        QCOMPARE(rig.file.restrictiveMode, std::int16_t(1));
    }

    void printAsksFirst_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void printAsksFirst() {
        QFETCH(bool, ok);
        PlayerRig rig;
        AdminWindow* admin = openAdmin(rig);
        rig.dialogs.queue(ok);
        click(admin, "Command5");
        QCOMPARE(rig.messages().last(), QString("\n\rWhen ready to print press 'OK'\n\r"));
        QCOMPARE(rig.dialogs.calls().last().icon, MessageIcon::Information);
        // Cancel at the question prints nothing, and OK prints one report. The window stays open
        // in both cases.
        QCOMPARE(rig.printer.printed.size(), std::size_t(ok ? 1 : 0));
        if (ok) {
            QStringList texts;
            // The texts are gathered without their positions, so the test checks what the first
            // page says and not where it is placed.
            for (const TextItem& item : rig.printer.printed[0].pages[0].items) texts << item.text;
            QVERIFY(texts.contains("12-22-2026"));
            QVERIFY(texts.contains("Acess Code"));
            QVERIFY(texts.contains("Last Seat"));
        }
        QVERIFY(isOpen(admin));
    }

    void exitProgramAsksFirst_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void exitProgramAsksFirst() {
        QFETCH(bool, ok);
        PlayerRig rig;
        const QByteArray before = rig.settingsBytes();
        AdminWindow* admin = openAdmin(rig);
        rig.dialogs.queue(ok);
        click(admin, "Command6");
        // The question is checked by its ending alone, with the blanks that place it in the box.
        // The text in front of it is left open.
        QVERIFY(rig.messages().last().endsWith(
            "\n\r\n\r                                   Do you really want to exit?  "));
        QCOMPARE(rig.exited, ok ? 1 : 0);
        QCOMPARE(isOpen(admin), !ok);
        // Leaving the program is no Accept: even with OK the settings file keeps its bytes.
        QCOMPARE(rig.settingsBytes(), before);
    }

    void cancelAndWindowManagerCloseWriteNothing() {
        PlayerRig rig;
        const QByteArray before = rig.settingsBytes();
        AdminWindow* admin = openAdmin(rig);
        // A change is made before closing. Without one, a close that wrote the file could go
        // unnoticed, because the same bytes would come out.
        child<QCheckBox>(admin, "Check1")->setChecked(false);
        admin->close();
        QVERIFY(!isOpen(admin));
        // The first window is closed, so the second way out needs a new opening with its own
        // password, and the pointer is taken anew.
        admin = openAdmin(rig);
        click(admin, "Command4");
        QVERIFY(!isOpen(admin));
        QCOMPARE(rig.modeApplied, 0);
        QCOMPARE(rig.settingsBytes(), before);
    }
};

QTEST_MAIN(PlayerAdminTest)
#include "player_admin_test.moc"
