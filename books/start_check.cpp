#include "books/start_check.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "journal/anchor.h"
#include "journal/journal.h"
#include "journal/verify.h"

namespace zorbix {

// The texts of this part, one translator context.
struct StartCheckText {
    Q_DECLARE_TR_FUNCTIONS(StartCheck)
};

QString checkBooksAtStart(const QString& dataDir, std::int64_t rows) {
    const QString path = journalPath(dataDir);
    // A first start has no journal; one that cannot be opened is the journal's own message.
    if (!QFileInfo::exists(path)) {
        auto anchor = readAnchor(anchorPath(dataDir));
        if (!anchor.ok())
            return StartCheckText::tr("The books could not be checked: %1")
                .arg(anchor.status.error);
        return anchor.value ? journalAlteredText(path, journalGone(*anchor.value)) : QString();
    }
    auto opened = JournalReader::open(dataDir);
    if (!opened.status.ok())
        return StartCheckText::tr("The books could not be checked: %1").arg(opened.status.error);
    return checkBooksAtStart(opened.reader->rows(), rows);
}

QString checkBooksAtStart(const JournalRows& journal, std::int64_t rows) {
    const QString& path = journal.path();
    // Read before the rows, so the journal holds at least the row it names.
    auto anchor = readAnchor(anchorBeside(path));
    if (!anchor.ok())
        return StartCheckText::tr("The books could not be checked: %1").arg(anchor.status.error);
    auto tail = verifyTail(journal, rows, anchor.value);
    if (!tail.ok())
        return StartCheckText::tr("The books could not be checked: %1").arg(tail.status.error);
    if (tail.value.intact()) return {};
    return journalAlteredText(path, tail.value);
}

}  // namespace zorbix
