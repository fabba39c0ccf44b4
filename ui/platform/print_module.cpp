/*
 * Forwards reports to a printer that a loaded module makes at the first report and that is then
 * kept for later ones.
 */
#include "ui/platform/print_module.h"

#include <QCoreApplication>

#include "ui/platform/modules.h"

namespace zorbix {

// The texts of this part, one translator context.
struct PrintModuleText {
    Q_DECLARE_TR_FUNCTIONS(PrintModule)
};

// The clock is kept by reference and must outlive this printer.
ModulePrinter::ModulePrinter(QString documentName, QDir reportsDir, const Clock& clock)
    : m_name(std::move(documentName)), m_reportsDir(std::move(reportsDir)), m_clock(clock) {}

ModulePrinter::~ModulePrinter() = default;

Status ModulePrinter::print(const Report& report) {
    if (!m_printer) {
        QString why;
        // A resolved symbol carries no type, so the module's function must match MakePrinterEntry
        // exactly.
        const auto make =
            reinterpret_cast<MakePrinterEntry>(moduleEntry(kPrintModule, kPrintModuleEntry, &why));
        // m_printer stays empty here, so the next report tries the module again.
        if (!make) {
            qWarning("zorbix-slots: no printing, %s", qPrintable(why));
            return Status::failure(
                PrintModuleText::tr(
                    "The report could not be printed: the game's printing module is "
                    "missing or damaged (%1).")
                    .arg(why));
        }
        // Told through this printer's own callbacks, which may be set later.
        m_printer.reset(make(
            m_name, m_reportsDir, m_clock,
            [this](const QString& path) {
                // Calling an empty std::function throws, hence the test for a callback that was
                // never set.
                if (m_onPdf) m_onPdf(path);
            },
            [this](const QString& message) {
                if (m_onCopyFailed) m_onCopyFailed(message);
            }));
    }
    return m_printer->print(report);
}

}  // namespace zorbix
