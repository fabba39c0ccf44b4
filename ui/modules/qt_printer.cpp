/*
 * Sends a report to paper and keeps a PDF copy, using one paint routine for both so that they
 * share a layout. A print first looks for a paper printer, then writes the PDF, and only then
 * prints, so that a paper failure can still name the kept file. Losing the copy is an error only
 * when there is no paper printer; otherwise it is reported through a callback and the print still
 * succeeds.
 */
#include "ui/modules/qt_printer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "settings/file_guards.h"
#include "settings/wall_clock.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct PrinterText {
    Q_DECLARE_TR_FUNCTIONS(Printer)
};

// Paints every page; the painter's origin is the printable area's top left.
Status paint(QPrinter& printer, const Report& report) {
    QPainter painter;
    if (!painter.begin(&printer))
        return Status::failure(PrinterText::tr("The printer could not be started."));
    // Item positions are in inches, so the resolution turns them into device units: at 600 dpi an
    // x of 1.5 lands at 900. Both axes are read, as they may differ.
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    const double ascent = QFontMetricsF(painter.font(), &printer).ascent();
    bool first = true;
    // Starting the painter already opens the first page, so a new one is asked for only from the
    // second on. A report without pages still yields one blank sheet.
    for (const ReportPage& page : report.pages) {
        if (!first && !printer.newPage()) {
            painter.end();
            return Status::failure(PrinterText::tr("The printer could not start a new page."));
        }
        first = false;
        // An item's y is the top of its line; text is drawn on its baseline.
        for (const TextItem& item : page.items)
            painter.drawText(QPointF(item.x * dpiX, item.y * dpiY + ascent), item.text);
    }
    if (!painter.end())
        return Status::failure(PrinterText::tr("The report could not be sent to the printer."));
    return Status::success();
}

}  // namespace

// The clock is held by reference and must outlive this object.
QtPrinter::QtPrinter(QString documentName, QDir reportsDir, const Clock& clock,
                     Destination destination)
    : m_name(std::move(documentName)),
      m_reportsDir(std::move(reportsDir)),
      m_clock(clock),
      m_destination(destination),
      m_paper(&QtPrinter::defaultPaperPrinter) {}

QtPrinter::~QtPrinter() = default;

QString QtPrinter::pdfPathFor(const QDateTime& time) const {
    const QString stem =
        m_name + QLatin1Char('-') + time.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
    QString path = m_reportsDir.filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = m_reportsDir.filePath(stem + QStringLiteral("-%1.pdf").arg(n));
    return path;
}

std::unique_ptr<QPrinter> QtPrinter::defaultPaperPrinter() {
    // The empty list is ruled out first because constFirst below needs an entry when no default
    // printer is set.
    if (QPrinterInfo::availablePrinters().isEmpty()) return nullptr;
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) target = QPrinterInfo::availablePrinters().constFirst();
    return std::make_unique<QPrinter>(target, QPrinter::HighResolution);
}

QString QtPrinter::keepPdf(const Report& report, QString& problem) {
    if (!createPrivateFolder(m_reportsDir.path()).ok()) {
        problem = PrinterText::tr("the folder %1 for the report could not be created")
                      .arg(QDir::toNativeSeparators(m_reportsDir.path()));
        return {};
    }
    // A link there would send the players' names and debts to wherever it points.
    if (QFileInfo(m_reportsDir.path()).isSymLink()) {
        problem = PrinterText::tr("the report was not saved: %1")
                      .arg(symbolicLinkRefusal(QDir::toNativeSeparators(m_reportsDir.path())));
        return {};
    }
    const QString path = pdfPathFor(m_clock.now());
    // Reports name players and their debts: the file is made 0600 before the printer fills it
    // (it keeps the mode of the file it opens).
    const bool created = createPrivateFile(path).ok();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(m_name);
    // A paint that reports success but leaves an empty file counts as a failure too. The empty
    // file is removed only if it was created here.
    if (!created || !paint(printer, report).ok() || QFileInfo(path).size() <= 0) {
        if (created && QFileInfo(path).size() <= 0) QFile::remove(path);
        problem = PrinterText::tr("the report could not be saved as %1")
                      .arg(QDir::toNativeSeparators(path));
        return {};
    }
    return path;
}

Status QtPrinter::print(const Report& report) {
    m_lastPdf.clear();
    // Stays null for the PDF-only destination, for an unset paper function and when that function
    // finds no printer; all three take the PDF-only path below.
    std::unique_ptr<QPrinter> paper =
        m_destination == Destination::DefaultPrinterOrPdf && m_paper ? m_paper() : nullptr;
    QString problem;
    m_lastPdf = keepPdf(report, problem);
    if (!paper) {
        if (m_lastPdf.isEmpty())
            return Status::failure(
                PrinterText::tr("No printer is available, and %1.").arg(problem));
        if (m_onPdf) m_onPdf(m_lastPdf);
        return Status::success();
    }

    paper->setDocName(m_name);
    if (Status printed = paint(*paper, report); !printed.ok()) {
        if (!m_lastPdf.isEmpty())
            printed.error += PrinterText::tr(" The report was kept as a PDF file: %1")
                                 .arg(QDir::toNativeSeparators(m_lastPdf));
        return printed;
    }
    // The paper is already out, so the missing copy goes to the callback and not into the returned
    // status.
    if (m_lastPdf.isEmpty() && m_onCopyFailed)
        m_onCopyFailed(
            PrinterText::tr("The report was printed, but its copy was not kept: %1.").arg(problem));
    return Status::success();
}

}  // namespace zorbix
