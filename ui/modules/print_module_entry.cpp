// The printing module's entry point (see ui/platform/print_module.h).

#include "ui/modules/qt_printer.h"
#include "ui/platform/print_module.h"

extern "C" Q_DECL_EXPORT zorbix::Printer* zorbixMakePrinter(
    const QString& documentName, const QDir& reportsDir, const zorbix::Clock& clock,
    const zorbix::PdfWritten& onPdf, const zorbix::CopyFailed& onCopyFailed) {
    auto* printer = new zorbix::QtPrinter(documentName, reportsDir, clock);
    printer->setPdfWritten(onPdf);
    printer->setCopyFailed(onCopyFailed);
    return printer;
}

// Checked here, where both sides are seen: the program calls it through this type.
static_assert(std::is_same_v<decltype(&zorbixMakePrinter), zorbix::MakePrinterEntry>);
