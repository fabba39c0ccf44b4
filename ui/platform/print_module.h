#pragma once
// Reports through the printing module (Qt Print Support, see ui/modules/qt_printer.h),
// loaded at the first report: the default printer, or a PDF file when there is none. Without
// the module a report fails with the reason.

#include <QDir>
#include <QString>
#include <functional>
#include <memory>

#include "player_mode/report.h"

namespace zorbix {

// The module's entry point: a QtPrinter for the default printer or a PDF file, handed over as
// a raw pointer.
inline constexpr char kPrintModule[] = "zorbix-print";
inline constexpr char kPrintModuleEntry[] = "zorbixMakePrinter";
using PdfWritten = std::function<void(const QString& path)>;
using CopyFailed = std::function<void(const QString& message)>;
using MakePrinterEntry = Printer* (*)(const QString& documentName, const QDir& reportsDir,
                                      const Clock& clock, const PdfWritten& onPdf,
                                      const CopyFailed& onCopyFailed);

class ModulePrinter : public Printer {
public:
    // As QtPrinter: `documentName` names the print job and starts a PDF's file name.
    ModulePrinter(QString documentName, QDir reportsDir, const Clock& clock);
    ~ModulePrinter() override;

    // Told the path after a report went to a PDF file instead of a printer.
    void setPdfWritten(PdfWritten onPdf) { m_onPdf = std::move(onPdf); }
    // Told when paper was printed but the PDF copy could not be kept.
    void setCopyFailed(CopyFailed onCopyFailed) { m_onCopyFailed = std::move(onCopyFailed); }

    Status print(const Report& report) override;

private:
    QString m_name;
    QDir m_reportsDir;
    const Clock& m_clock;
    PdfWritten m_onPdf;
    CopyFailed m_onCopyFailed;
    std::unique_ptr<Printer> m_printer;
};

}  // namespace zorbix
