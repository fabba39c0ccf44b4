#include "books/start_check.h"

#include <QFileInfo>

#include "journal/journal.h"
#include "journal/verify.h"

namespace zorbix {

QString checkBooksAtStart(const QString& dataDir, std::int64_t rows) {
    const QString path = journalPath(dataDir);
    // A first start has no journal; one that cannot be opened is the journal's own message.
    if (!QFileInfo::exists(path)) return {};
    auto opened = JournalReader::open(dataDir);
    if (!opened.status.ok())
        return QStringLiteral("The books could not be checked: %1").arg(opened.status.error);
    return checkBooksAtStart(opened.reader->rows(), rows);
}

QString checkBooksAtStart(const JournalRows& journal, std::int64_t rows) {
    const QString& path = journal.path();
    auto tail = verifyTail(journal, rows);
    if (!tail.ok())
        return QStringLiteral("The books could not be checked: %1").arg(tail.status.error);
    if (tail.value.intact()) return {};
    return QStringLiteral(
               "The books were altered outside the game: in the game journal %1, %2.\n\r"
               "\n\rReports over a period that holds row %3 say so; their figures from "
               "that row on cannot be trusted.")
        .arg(shownPath(path), QString::fromStdString(tail.value.detail))
        .arg(tail.value.firstBadId);
}

}  // namespace zorbix
