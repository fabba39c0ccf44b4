// Guards the reports window from the administration: each view opened through the
// administration window shows the journal's figures and prints and exports them; a period that
// ends before it starts and a journal that cannot be read are refused with a message and
// nothing written; books altered outside the game are told when the administration opens.

#include "ui/player_windows/reports_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "player_mode/report_text.h"
#include "player_mode/reports.h"
#include "player_rig.h"
#include "scripted_session.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/report_view.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// The session is played on the rig's day, 2026-12-22, from 09:00 local time.
const std::int64_t kSessionStart = QDateTime(QDate(2026, 12, 22), QTime(9, 0)).toMSecsSinceEpoch();

// Fills the rig's journal with the known session through a journal object of its own, on a clock
// that starts at 09:00 of the rig's day. A failure ends the run with qFatal, because QVERIFY
// cannot be used in a function that returns a value.
KnownSession journalKnownSession(const PlayerRig& rig) {
    StepClock clock(kSessionStart);
    auto opened = Journal::open(rig.dir.path(), clock);
    if (!opened.status.ok()) qFatal("journal: %s", qPrintable(opened.status.error));
    return writeKnownSession(*opened.journal);
}

// Changes the database through SQLite itself, going round the Journal class, as an outside tool
// would. Without the create flag a wrong path fails here instead of leaving a new, empty database.
void rawSql(const QString& path, const char* sql) {
    sql::Connection db;
    QCOMPARE(db.open(QFile::encodeName(path).toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    QCOMPARE(db.exec(sql), SQLITE_OK);
}

// The password is queued before AdminMenu() because the prompt takes its answer from the queue
// during that call.
AdminWindow* openAdmin(PlayerRig& rig) {
    rig.dialogs.queue(std::optional<QString>(kFixturePassword));
    rig.mode->AdminMenu();
    return rig.mode->adminWindow();
}

// Returns the window only once its first report has landed, so callers can read the preview at
// once. Null means that the administration or the reports did not open, or that the journal was
// still being read after ten seconds.
ReportsWindow* openReports(PlayerRig& rig) {
    AdminWindow* admin = openAdmin(rig);
    if (!admin) return nullptr;
    click(admin, "Reports");
    ReportsWindow* reports = admin->reportsWindow();
    // The journal is read on a worker thread; its result arrives through the event loop.
    if (reports && !QTest::qWaitFor([reports] { return !reports->busy(); }, 10000)) return nullptr;
    return reports;
}

// Waits in the event loop until the report of the new tab is there. A timeout fails the test but
// returns only to the caller, which goes on.
void showTab(ReportsWindow* w, ReportsWindow::Tab tab) {
    child<QTabWidget>(w, "Views")->setCurrentIndex(tab);
    QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), 10000);
}

// What a reader of the view sees: the message when there is one, otherwise the report's text.
// Refusals and reports can thus be checked the same way.
QString shownText(ReportsWindow* w, ReportsWindow::Tab tab) {
    return w->preview(tab)->message().isEmpty() ? w->preview(tab)->plainText()
                                                : w->preview(tab)->message();
}

// Texts of the message boxes alone; beeps and file dialogs are skipped. With `from` set to the
// number of calls before an action, only what that action said is returned.
QStringList messageTexts(const PlayerRig& rig, int from = 0) {
    QStringList out;
    const auto& calls = rig.dialogs.calls();
    for (int i = from; i < calls.size(); ++i)
        if (calls[i].kind == "message") out << calls[i].text;
    return out;
}

}  // namespace

// Each test writes its journal before it opens the reports, since the figures are read from the
// file when a view is shown. Every change of tab, position or cash-in starts another read, so the
// tests wait for busy() to clear before they look at the result.
class ReportsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void eachViewOpensThroughTheAdministrationWindow() {
        PlayerRig rig;
        const KnownSession known = journalKnownSession(rig);
        ReportsWindow* w = openReports(rig);
        QVERIFY(isOpen(w));
        QCOMPARE(child<QComboBox>(w, "Period")->currentText(), QString("Today"));

        // Machine meters, today.
        const QString meters = shownText(w, ReportsWindow::MetersTab);
        QVERIFY2(meters.contains("Games played  5"), qPrintable(meters));
        QVERIFY(meters.contains("Total won (coin out)  $5340.3"));
        QVERIFY(meters.contains("Jackpots won  1 for $5000"));
        QVERIFY(meters.contains("Books  Intact: all 19 journal rows"));
        // shownReport() follows the selected tab, which is still the first one here.
        QCOMPARE(w->shownReport()->title, QString("Machine Meters"));

        // Position 1's statement: the administration's selected row is its position.
        showTab(w, ReportsWindow::StatementTab);
        QCOMPARE(child<QSpinBox>(w, "Position")->value(), 1);
        QCOMPARE(child<QLabel>(w, "PositionName")->text(), QString("Ann Lee"));
        const QString statement = shownText(w, ReportsWindow::StatementTab);
        QVERIFY2(statement.contains("Position  1   Ann Lee"), qPrintable(statement));
        QVERIFY(statement.contains("Paid out to the player  $5311.3"));
        QVERIFY(statement.contains("The statement balances."));
        // A position without any activity gets a statement that says so, not an error.
        child<QSpinBox>(w, "Position")->setValue(37);
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), 10000);
        QVERIFY(shownText(w, ReportsWindow::StatementTab)
                    .contains("No purchases, cash-ins, payments or games"));

        // The cash-ins of the day, and the printed one reprinted as printed.
        showTab(w, ReportsWindow::ReprintTab);
        QTableWidget* list = child<QTableWidget>(w, "CashIns");
        // Row 0 is the cash-in that was printed, row 1 the one applied to the debt. Column 0 holds
        // the journal's id, column 4 what was done with the winnings.
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(0, 0)->text(), QString::number(known.printedCashIn.id));
        QCOMPARE(list->item(1, 4)->text(), QString("Apply Toward Dept"));
        list->selectRow(0);
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), 10000);
        const QString reprint = shownText(w, ReportsWindow::ReprintTab);
        QVERIFY2(reprint.contains("*** REPRINT ***"), qPrintable(reprint));

        // Print sends the reprint: the pages as printed, the mark under them.
        click(w, "Print");
        QCOMPARE(rig.printer.printed.size(), std::size_t(1));
        // A copy, because the mark is cut off below while the rig keeps what was really sent.
        Report printed = rig.printer.printed.back();
        QCOMPARE(printed, w->preview(ReportsWindow::ReprintTab)->report());
        // The first 14 items are the original ticket and the reprint mark follows them. Cut back
        // to 14, the text must equal the one recorded when the session was played.
        printed.pages[0].items.resize(14);  // the report's own lines, without the mark
        QCOMPARE(reportText(printed), known.printedCashIn.report);

        // The applied one printed nothing: its reprint is refused, and says why.
        list->selectRow(1);
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), 10000);
        QVERIFY(shownText(w, ReportsWindow::ReprintTab).startsWith("Nothing was printed"));
        // Calls counted from here on belong to the refused print. value(0) below yields an empty
        // text if there was no message, so the check fails rather than reading past the list.
        const int before = int(rig.dialogs.calls().size());
        click(w, "Print");
        QCOMPARE(rig.printer.printed.size(), std::size_t(1));
        QVERIFY(messageTexts(rig, before).value(0).startsWith("Nothing was printed"));

        // Export writes the period's list of cash-ins as shown in the CSV.
        const QString csvPath = QDir(rig.dir.path()).filePath("cash-ins");
        // The name is given without an extension; the file is then looked for as cash-ins.csv, so
        // the export must have added it.
        rig.dialogs.queue(std::optional<QString>(csvPath));
        click(w, "ExportCsv");
        const QByteArray csv = readBytes(csvPath + ".csv");
        QVERIFY2(csv.startsWith("Report,Cash-Ins\r\n"), csv.constData());
        // The exported row carries the same $5311.3 that the statement above gives as paid out.
        QVERIFY(csv.contains(",Print Winnings,5311.3,100,0\r\n"));
    }

    void printAndExportEachView() {
        PlayerRig rig;
        journalKnownSession(rig);
        ReportsWindow* w = openReports(rig);
        QVERIFY(w);
        // For the reprint tab the two outputs differ: Print sends the single ticket, while the CSV
        // holds the period's list of cash-ins.
        struct View {
            ReportsWindow::Tab tab;
            const char* file;
            const char* csvStart;
        } views[] = {{ReportsWindow::MetersTab, "m.csv", "Report,Machine Meters\r\n"},
                     {ReportsWindow::StatementTab, "s.csv", "Report,Player Statement\r\n"},
                     {ReportsWindow::ReprintTab, "c.csv", "Report,Cash-Ins\r\n"}};
        for (const View& v : views) {
            showTab(w, v.tab);
            const std::size_t printedBefore = rig.printer.printed.size();
            click(w, "Print");
            QCOMPARE(rig.printer.printed.size(), printedBefore + 1);
            // No cash-in is selected by this test, so the reprint tab must have a printable one on
            // view as soon as it opens.
            QCOMPARE(rig.printer.printed.back(), w->preview(v.tab)->report());
            const QString path = QDir(rig.dir.path()).filePath(v.file);
            rig.dialogs.queue(std::optional<QString>(path));
            click(w, "ExportCsv");
            QVERIFY2(readBytes(path).startsWith(v.csvStart), v.file);
            // Compared as bytes, so a changed line ending or encoding would show.
            QCOMPARE(readBytes(path), QByteArray::fromStdString(w->shownReport()->csv));
        }
        // Every dialog that came up had an answer queued: neither printing nor exporting asked
        // anything more.
        QCOMPARE(rig.dialogs.unscripted(), 0);
    }

    // The export is suggested in the reports folder, one step from the player table and the
    // journal: no name, however it reaches them, replaces the game's files or its report
    // copies, or writes through a link. The administrator is told why before any question.
    void theExportKeepsOffTheGamesOwnFiles() {
        PlayerRig rig;
        journalKnownSession(rig);
        const QDir data(rig.dir.path());
        QVERIFY(data.mkdir("reports"));
        const QString copy = data.filePath("reports/cash-in-2026-12-22-09-30-00.pdf");
        QVERIFY(writeBytes(copy, "%PDF-1.4 the ticket"));
        QVERIFY(QFile::link(data.filePath("settings.ini"), data.filePath("reports/link.csv")));
        ReportsWindow* w = openReports(rig);
        QVERIFY(w);
        // An empty answer cancels the dialog. This round is only there to record the suggested
        // name.
        rig.dialogs.queue(std::optional<QString>());
        click(w, "ExportCsv");
        QCOMPARE(rig.dialogs.suggestedNames().last(),
                 data.filePath("reports/meters-2026-12-22.csv"));

        // The first two cases reach a game file through "..", the third through a link, the fourth
        // by its plain name. The fifth is a link to a file that is not the game's. As link.csv is
        // a link too but is expected to be called a game file, that reason takes precedence over
        // the link.
        const struct {
            const char* chosen;  // in the data folder
            const char* target;  // the file that must keep its bytes
            const char* said;
        } cases[] = {
            {"reports/../settings.ini", "settings.ini", "is one of the game's own files"},
            {"reports/../journal.db", "journal.db", "is one of the game's own files"},
            {"reports/link.csv", "settings.ini", "is one of the game's own files"},
            {"reports/cash-in-2026-12-22-09-30-00.pdf", "reports/cash-in-2026-12-22-09-30-00.pdf",
             "is one of the game's own files"},
            {"reports/elsewhere.csv", "reports/victim.txt", "is a symbolic link"},
        };
        QVERIFY(writeBytes(data.filePath("reports/victim.txt"), "someone else's file"));
        QVERIFY(QFile::link(data.filePath("reports/victim.txt"),
                            data.filePath("reports/elsewhere.csv")));
        for (const auto& c : cases) {
            const QString target = data.filePath(c.target);
            const QByteArray before = readBytes(target);
            // An empty target would compare equal even after being truncated, so each one must
            // start with some content.
            QVERIFY(!before.isEmpty());
            const int calls = int(rig.dialogs.calls().size());
            rig.dialogs.queue(std::optional<QString>(data.filePath(c.chosen)));
            click(w, "ExportCsv");
            QCOMPARE(rig.dialogs.calls().size(), calls + 3);  // the dialog, the beep, the message
            const FakeDialogs::Call& said = rig.dialogs.calls().last();
            QCOMPARE(said.icon, MessageIcon::Exclamation);
            // absoluteFilePath() does not follow links, so the message has to name the file as the
            // administrator chose it, not the one behind it.
            QVERIFY2(said.text.contains(c.said) &&
                         said.text.contains(QFileInfo(data.filePath(c.chosen)).absoluteFilePath()),
                     qPrintable(said.text));
            QCOMPARE(readBytes(target), before);
        }
        // The bytes of settings.ini would also survive if the link itself were replaced by a new
        // file; this rules that out.
        QVERIFY(QFileInfo(data.filePath("reports/link.csv")).isSymLink());
    }

    void aPeriodEndingBeforeItStartsIsRefused() {
        PlayerRig rig;
        journalKnownSession(rig);
        ReportsWindow* w = openReports(rig);
        QVERIFY(w);
        child<QComboBox>(w, "Period")->setCurrentIndex(2);  // From - to
        child<QDateEdit>(w, "FromDate")->setDate(QDate(2026, 12, 22));
        child<QDateEdit>(w, "ToDate")->setDate(QDate(2026, 12, 1));
        const QString refusal = QStringLiteral(
            "The last day of the period (12-01-2026) lies before its first day (12-22-2026). "
            "Choose a last day on or after the first.");
        // There is no wait before this check: the dates alone decide the refusal, and it must be
        // on view as soon as they are set.
        QCOMPARE(w->preview(ReportsWindow::MetersTab)->message(), refusal);
        const int before = int(rig.dialogs.calls().size());
        click(w, "Print");
        click(w, "ExportCsv");
        QVERIFY(rig.printer.printed.empty());
        // Print and Export each repeat the refusal shown in the view, word for word, and nothing
        // else.
        QCOMPARE(messageTexts(rig, before), (QStringList{refusal, refusal}));

        // Chosen days without games: an empty report that says so.
        child<QDateEdit>(w, "ToDate")->setDate(QDate(2026, 12, 23));
        // The last day was moved first, so for a moment the period is 12-22 to 12-23 and still
        // contains the session. Only this second change leaves a day without games.
        child<QDateEdit>(w, "FromDate")->setDate(QDate(2026, 12, 23));
        // Two date changes start two reports; the shown one is the last, whenever it lands.
        QTRY_VERIFY_WITH_TIMEOUT(
            shownText(w, ReportsWindow::MetersTab).contains("No games were played in this period."),
            10000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->busy(), 10000);
        QVERIFY(shownText(w, ReportsWindow::MetersTab).contains("Period  12-23-2026"));
    }

    void aJournalThatCannotBeReadIsNamedAndNothingIsWritten() {
        PlayerRig rig;
        const QString path = QDir(rig.dir.path()).filePath("journal.db");
        // 6300 bytes of plain text, long enough to fill the place of an SQLite header without
        // being one.
        QVERIFY(writeBytes(path, QByteArray("not a journal at all\n").repeated(300)));
        // Listed before the window opens, so that a side file, a backup or a fresh journal left by
        // the failed read would be noticed.
        const QStringList filesBefore = folderEntries(QDir(rig.dir.path()));
        ReportsWindow* w = openReports(rig);
        QVERIFY(w);
        const QString shown = w->preview(ReportsWindow::MetersTab)->message();
        // The path appears in the platform's own notation, with backslashes on Windows.
        QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
        click(w, "Print");
        QVERIFY(rig.printer.printed.empty());
        QCOMPARE(messageTexts(rig).last(), shown);
        QCOMPARE(readBytes(path), QByteArray("not a journal at all\n").repeated(300));
        QCOMPARE(folderEntries(QDir(rig.dir.path())), filesBefore);
    }

    void booksAlteredOutsideTheGameAreToldWhenTheAdministrationOpens() {
        PlayerRig rig;
        journalKnownSession(rig);
        // The check runs first and keeps its finding; opening the administration is what tells it.
        // Intact books leave the warning empty and no message appears.
        rig.mode->checkBooks();
        QVERIFY(rig.mode->booksWarning().isEmpty());
        QVERIFY(openAdmin(rig));
        QVERIFY(messageTexts(rig).isEmpty());

        // A second rig has its own folder, so the alteration cannot touch the books checked above.
        PlayerRig edited;
        journalKnownSession(edited);
        // Only one amount changes and no row is added or removed, so counting rows would not
        // reveal it. The message must name row 8.
        rawSql(QDir(edited.dir.path()).filePath("journal.db"),
               "UPDATE events SET amount = amount + 10000 WHERE id = 8");
        edited.mode->checkBooks();
        QVERIFY(openAdmin(edited));
        const QStringList told = messageTexts(edited);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith("The books were altered outside the game: in the game "
                                    "journal "),
                 qPrintable(told[0]));
        QVERIFY(told[0].contains("row 8 was altered"));
        QCOMPARE(edited.dialogs.calls().last().title, QString("System Administration"));
    }
};

// The generated main creates the application object before the tests run; no widget can be made
// without it.
QTEST_MAIN(ReportsWindowTest)
#include "reports_window_test.moc"
