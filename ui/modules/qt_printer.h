#pragma once
// Reports on paper: each page's text items painted at their inch positions from the printable
// origin, in the printer's default font, on the default printer and without a dialog. Every
// report is also kept as a PDF file in a reports folder, named by the report and the time, so
// the operator has a copy of every ticket; a machine with no printer at all (no print service)
// gets only that file, and is told where it is.

#include <QDir>
#include <QString>
#include <functional>
#include <memory>

#include "player_mode/report.h"

class QPrinter;

namespace zorbix {

// `report` as a PDF file at `path`, its pages as the printer prints them.
Status writePdf(const QString& path, const QString& documentName, const Report& report);

class QtPrinter : public Printer {
public:
    enum class Destination { DefaultPrinterOrPdf, Pdf };
    using PdfWritten = std::function<void(const QString& path)>;
    using CopyFailed = std::function<void(const QString& message)>;
    // The printer paper goes to; null when there is none.
    using PaperPrinter = std::function<std::unique_ptr<QPrinter>()>;

    // `documentName` names the print job and starts the PDF's file name ("cash-in").
    QtPrinter(QString documentName, QDir reportsDir, const Clock& clock,
              Destination destination = Destination::DefaultPrinterOrPdf);
    ~QtPrinter() override;

    // Told the path after a report went to a PDF file instead of a printer.
    void setPdfWritten(PdfWritten onPdf) { m_onPdf = std::move(onPdf); }
    // Told when paper was printed but the PDF copy could not be kept.
    void setCopyFailed(CopyFailed onCopyFailed) { m_onCopyFailed = std::move(onCopyFailed); }
    // Test seam: a stand-in for the default printer.
    void setPaperPrinter(PaperPrinter paper) { m_paper = std::move(paper); }

    Status print(const Report& report) override;

    // "cash-in-2026-12-22-17-05-09.pdf" in the reports folder, with "-2", "-3" ... added
    // when a report of the same second is already there.
    QString pdfPathFor(const QDateTime& time) const;
    // The copy of the last report, or empty when none could be kept.
    const QString& lastPdfPath() const { return m_lastPdf; }

    // The system's default printer (or its first), or null without a print service.
    static std::unique_ptr<QPrinter> defaultPaperPrinter();

private:
    // Writes the PDF copy; on failure the path stays empty and `problem` says why.
    QString keepPdf(const Report& report, QString& problem);

    QString m_name;
    QDir m_reportsDir;
    const Clock& m_clock;
    Destination m_destination;
    PdfWritten m_onPdf;
    CopyFailed m_onCopyFailed;
    PaperPrinter m_paper;
    QString m_lastPdf;
};

}  // namespace zorbix
