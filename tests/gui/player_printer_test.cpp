// Guards the report printer's PDF path: where the file goes, its name, that it is a PDF with the
// report's text, and a clear error when it cannot be written; and that a report printed on
// paper is kept as a PDF copy too.

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_clock.h"
#include "player_mode/reports.h"
#include "ui/modules/qt_printer.h"

using namespace zorbix;
using test::FakeClock;

namespace {

// Two pages, so that the tests cover the page break as well. Each entry is a pair of position
// numbers and the text to print there.
Report twoPageReport() {
    Report r;
    r.pages.push_back({{{3, 0, "Zorbix Slots - PRO"}, {3.2, 0.4, "Cash-In Report"}}});
    r.pages.push_back({{{1, 1, "Second page"}}});
    return r;
}

// `-layout` keeps the page's columns and lines, which the position checks compare, and the last
// `-` sends the text to standard output. If the tool does not start or takes over 30 seconds, the
// result is empty, so a search for expected words fails.
QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// The tests share a clock that stands still at 17:05:09 on 22 December 2026, which makes every
// file name predictable: the report's name followed by 2026-12-22-17-05-09.
class PlayerPrinterTest : public QObject {
    Q_OBJECT
    FakeClock m_clock{QDateTime(QDate(2026, 12, 22), QTime(17, 5, 9))};

private slots:
    void writesAPdfIntoTheReportsFolder() {
        QTemporaryDir data;
        // Only the path is made here; the folder does not exist yet, so print() has to create it.
        const QDir reports(QDir(data.path()).filePath("reports"));
        QtPrinter printer("cash-in", reports, m_clock, QtPrinter::Destination::Pdf);
        QString told;
        // The callback runs within print(), so `told` can be compared as soon as that returns.
        printer.setPdfWritten([&told](const QString& path) { told = path; });

        const Status printed = printer.print(twoPageReport());
        QVERIFY2(printed.ok(), qPrintable(printed.error));
        const QString expected = reports.filePath("cash-in-2026-12-22-17-05-09.pdf");
        QCOMPARE(told, expected);
        QCOMPARE(printer.lastPdfPath(), expected);
        QFile pdf(expected);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

        // Skipped only at this point, so the path, the name and the PDF signature are checked even
        // without the tool.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString text = pdfText(expected);
        QVERIFY(text.contains("Zorbix Slots - PRO"));
        QVERIFY(text.contains("Cash-In Report"));
        // Two pages: pdftotext separates them with a form feed.
        QCOMPARE(text.count(QChar('\f')), 2);
        // A form feed also ends the last page, hence two for two pages. Text after the first one
        // is therefore on the second page.
        QVERIFY(text.indexOf("Second page") > text.indexOf(QChar('\f')));
    }

    // The clock does not move between the two prints, so both want the same name. The first report
    // keeps it and the second gets "-2" before the extension, rather than overwriting the first or
    // failing.
    void aSecondReportOfTheSameSecondGetsItsOwnFile() {
        QTemporaryDir data;
        QtPrinter printer("player-list", QDir(data.path()), m_clock, QtPrinter::Destination::Pdf);
        QVERIFY(printer.print(twoPageReport()).ok());
        QVERIFY(printer.print(twoPageReport()).ok());
        QCOMPARE(QFileInfo(printer.lastPdfPath()).fileName(),
                 QString("player-list-2026-12-22-17-05-09-2.pdf"));
    }

    void aPlayerListLandsWhereThePositionsSay() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir data;
        QtPrinter printer("player-list", QDir(data.path()), m_clock, QtPrinter::Destination::Pdf);
        PlayerTable players;
        // Limit and debt differ in amount and sign, so each can be found in the row by its own
        // text, "$500" and "$-40".
        players.entry(7) = {"Ann Lee", "AB3X9QZ", Money::dollars(500), Money::dollars(-40)};
        QVERIFY(printer.print(playerListReport(players, m_clock.now())).ok());
        const QStringList lines = pdfText(printer.lastPdfPath()).split('\n');
        // Header and the player's line: columns in the same order, on lines of their own.
        const auto lineWith = [&lines](const char* word) {
            for (const QString& l : lines)
                if (l.contains(word)) return l;
            // With no matching line the checks below fail instead of passing by accident:
            // `contains` is false on an empty string, and `indexOf` gives -1 on both sides, where
            // -1 < -1 is false.
            return QString();
        };
        // Spelled exactly as the report prints it, since the search is letter for letter.
        const QString header = lineWith("Acess Code");
        QVERIFY(header.indexOf("Position") < header.indexOf("Name"));
        QVERIFY(header.indexOf("Name") < header.indexOf("Acess Code"));
        QVERIFY(header.indexOf("Limit") < header.indexOf("DEPT"));
        const QString row = lineWith("Ann Lee");
        QVERIFY(row.contains("AB3X9QZ"));
        QVERIFY(row.indexOf("$500") < row.indexOf("$-40"));
        // Date and time share one line, with the clock's 17:05:09 printed in 12-hour form.
        QVERIFY(lineWith("12-22-2026").contains("05:05:09 PM"));
    }

    void anUnwritableFolderIsAClearError() {
        QTemporaryDir data;
        QFile blocker(QDir(data.path()).filePath("reports"));
        // A plain file with the folder's name stops the folder from being created whatever rights
        // the test runs with, which removing permissions would not do for an administrator.
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();
        QtPrinter printer("cash-in", QDir(blocker.fileName()), m_clock,
                          QtPrinter::Destination::Pdf);
        bool told = false;
        printer.setPdfWritten([&told](const QString&) { told = true; });
        const Status printed = printer.print(twoPageReport());
        QVERIFY(!printed.ok());
        QVERIFY(printed.error.contains("reports"));
        // The callback announces a finished PDF, so a failed print must not call it.
        QVERIFY(!told);
    }

    // The players' names and debts never go where a link in place of the folder points.
    void aLinkedReportsFolderIsRefused() {
        QTemporaryDir data, elsewhere;
        const QString reports = QDir(data.path()).filePath("reports");
        // The link leads to a real, writable folder, so a print that followed it would succeed.
        // Only a check for the link itself can refuse here.
        QVERIFY(QFile::link(elsewhere.path(), reports));
        QtPrinter printer("cash-in", QDir(reports), m_clock, QtPrinter::Destination::Pdf);
        const Status printed = printer.print(twoPageReport());
        QVERIFY(!printed.ok());
        QVERIFY2(printed.error.contains(reports + " is a symbolic link"),
                 qPrintable(printed.error));
        // An error alone would not show that nothing was written first; the empty target does.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    // A stand-in for the default printer: "paper" is a PDF file of its own.
    void aReportOnPaperIsKeptAsAPdfToo() {
        QTemporaryDir data;
        const QDir reports(QDir(data.path()).filePath("reports"));
        // With no destination given, the report goes to the paper printer set below and a PDF copy
        // goes into `reports`.
        QtPrinter printer("player-list", reports, m_clock);
        const QString paperPath = QDir(data.path()).filePath("paper.pdf");
        // The factory hands over ownership of the QPrinter it makes. It holds `paperPath` by
        // reference, so the string must outlive any print() call.
        printer.setPaperPrinter([&paperPath] {
            auto paper = std::make_unique<QPrinter>(QPrinter::HighResolution);
            paper->setOutputFormat(QPrinter::PdfFormat);
            paper->setOutputFileName(paperPath);
            return paper;
        });
        bool toldPdf = false;
        QString copyFailed;
        printer.setPdfWritten([&toldPdf](const QString&) { toldPdf = true; });
        printer.setCopyFailed([&copyFailed](const QString& m) { copyFailed = m; });

        QVERIFY(printer.print(twoPageReport()).ok());
        QVERIFY(QFileInfo(paperPath).size() > 0);
        const QString copy = reports.filePath("player-list-2026-12-22-17-05-09.pdf");
        QCOMPARE(printer.lastPdfPath(), copy);
        QFile pdf(copy);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QVERIFY2(!toldPdf, "paper was printed: no word of a PDF instead of it");
        QVERIFY(copyFailed.isEmpty());
        // A condition instead of QSKIP, so that the test still counts as passed on the checks
        // above. Equal text shows that the copy holds the same pages as the paper.
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty())
            QCOMPARE(pdfText(copy), pdfText(paperPath));
    }

    void aCopyThatCannotBeKeptIsToldAndThePrintStands() {
        QTemporaryDir data;
        QFile blocker(QDir(data.path()).filePath("reports"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QtPrinter printer("cash-in", QDir(blocker.fileName()), m_clock);
        const QString paperPath = QDir(data.path()).filePath("paper.pdf");
        printer.setPaperPrinter([&paperPath] {
            auto paper = std::make_unique<QPrinter>(QPrinter::HighResolution);
            paper->setOutputFormat(QPrinter::PdfFormat);
            paper->setOutputFileName(paperPath);
            return paper;
        });
        QString copyFailed;
        printer.setCopyFailed([&copyFailed](const QString& m) { copyFailed = m; });
        // print() answers for the paper alone, so it stays ok although the copy failed; that
        // failure is reported only through setCopyFailed.
        QVERIFY(printer.print(twoPageReport()).ok());
        QVERIFY(QFileInfo(paperPath).size() > 0);
        // No copy was kept, so no path may be offered for one.
        QVERIFY(printer.lastPdfPath().isEmpty());
        // The whole message is compared, with the folder in the platform's own separators, because
        // that is how the user reads it.
        QCOMPARE(copyFailed,
                 QStringLiteral("The report was printed, but its copy was not kept: the "
                                "folder %1 for the report could not be created.")
                     .arg(QDir::toNativeSeparators(blocker.fileName())));
    }
};

QTEST_MAIN(PlayerPrinterTest)
#include "player_printer_test.moc"
