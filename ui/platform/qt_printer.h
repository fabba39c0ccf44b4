#pragma once
// Reports on paper: each page's text items painted at their inch positions from the printable
// origin, in the printer's default font, on the default printer and without a dialog. A machine
// with no printer at all (no print service) gets the same pages as a PDF file in a reports
// folder instead, named by the report and the time, and is told where it is.

#include <QDir>
#include <QString>
#include <functional>

#include "player_mode/report.h"

namespace zorbix {

class QtPrinter : public Printer {
public:
    enum class Destination { DefaultPrinterOrPdf, Pdf };
    using PdfWritten = std::function<void(const QString& path)>;

    // `documentName` names the print job and starts the PDF's file name ("cash-in").
    QtPrinter(QString documentName, QDir reportsDir, const Clock& clock,
              Destination destination = Destination::DefaultPrinterOrPdf);

    // Told the path after a report went to a PDF file instead of a printer.
    void setPdfWritten(PdfWritten onPdf) { m_onPdf = std::move(onPdf); }

    Status print(const Report& report) override;

    // "cash-in-2026-12-22-17-05-09.pdf" in the reports folder, with "-2", "-3" ... added
    // when a report of the same second is already there.
    QString pdfPathFor(const QDateTime& time) const;
    const QString& lastPdfPath() const { return m_lastPdf; }

private:
    QString m_name;
    QDir m_reportsDir;
    const Clock& m_clock;
    Destination m_destination;
    PdfWritten m_onPdf;
    QString m_lastPdf;
};

}  // namespace zorbix
