/*
 * Turns a row id and its hash into a small text file and back, and words the messages shown when
 * the journal no longer fits them. Reading is strict: a missing file gives an empty success, while
 * anything other than one row line, one hash line, comments and blank lines is a failure naming
 * the file. The text built for writing must stay within what the reader accepts. A check made for
 * a vanished journal can be passed on to the altered-books message.
 */
#include "journal/anchor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "journal/journal_file.h"
#include "settings/file_guards.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct AnchorText {
    Q_DECLARE_TR_FUNCTIONS(Anchor)
};

// An anchor is three short lines; anything much larger was not written by the game.
constexpr qint64 kAnchorMaxBytes = 4096;
constexpr char kHead[] =
    "# The newest row of journal.db the game vouches for: a journal cut short no longer "
    "reaches it.\n";

const QString kBreak = QStringLiteral("\n\r");

Status notAnAnchor(const QString& path, const QString& why) {
    // Path and reason go into one arg call, so a "%2" inside the path stays plain text instead of
    // being replaced by the reason.
    return Status::failure(
        AnchorText::tr("The journal's anchor %1 cannot be read: %2. Without it the end of the "
                       "game journal cannot be checked, so both were left as they were; removing "
                       "%1 lets the game check and write its journal again.")
            .arg(shownPath(path), why));
}

// Upper-case digits are refused, since toHex in writeAnchor produces lower case only. Empty text
// passes, so the caller has to check the length itself.
bool isHex(QByteArrayView text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

QString anchorPath(const QString& dataDir) {
    return QDir(dataDir).filePath(QString::fromLatin1(kAnchorFileName));
}

QString anchorBeside(const QString& journalFile) {
    return anchorPath(QFileInfo(journalFile).absolutePath());
}

Result<std::optional<ChainAnchor>> readAnchor(const QString& path) {
    using R = Result<std::optional<ChainAnchor>>;
    // exists() follows links and is false for a dangling one; the isSymLink() test keeps such a
    // link from passing as a missing anchor.
    if (const QFileInfo info(path); !info.exists() && !info.isSymLink())
        return {std::nullopt, Status::success()};
    // Never through a link: its target is not the game's, and quoting its first line in the
    // message would show a file the game has no business reading.
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return R::failure(notAnAnchor(path, why));
    // One byte past the limit is enough to tell: 4096 bytes pass, 4097 are refused, and a huge
    // file is never loaded whole.
    const QByteArray bytes = file.read(kAnchorMaxBytes + 1);
    if (bytes.size() > kAnchorMaxBytes)
        return R::failure(notAnAnchor(path, AnchorText::tr("it is far too large")));

    std::optional<std::int64_t> id;
    std::optional<RowHash> hash;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        // A line without a space gets an empty value, which neither a row nor a hash accepts, so
        // it ends in a failure.
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
        // The two lines may come in either order, but a second "row" or "hash" falls through to
        // the refusal below.
        if (key == "row" && !id) {
            bool ok = false;
            const qlonglong n = value.toLongLong(&ok);
            if (!ok || n < 1)
                return R::failure(notAnAnchor(path, AnchorText::tr("its row is not a row number")));
            id = n;
        } else if (key == "hash" && !hash && value.size() == 2 * qsizetype(sizeof(RowHash)) &&
                   isHex(value)) {
            // fromHex skips characters that are not hex digits, so the length and digit tests
            // above are what guarantee that memcpy finds a full hash to copy.
            const QByteArray raw = QByteArray::fromHex(value);
            RowHash h;
            std::memcpy(h.data(), raw.constData(), h.size());
            hash = h;
        } else {
            return R::failure(
                notAnAnchor(path, AnchorText::tr("line \"%1\" is not part of an anchor")
                                      .arg(QString::fromUtf8(line.left(40)))));
        }
    }
    if (!id || !hash)
        return R::failure(notAnAnchor(path, AnchorText::tr("it lacks the row or its hash")));
    return {ChainAnchor{*id, *hash}, Status::success()};
}

// The id must be at least 1, or readAnchor will refuse the file. The heading starts with '#', so
// the reader skips it.
Status writeAnchor(const QString& path, const ChainAnchor& anchor, FileWriteOps& ops) {
    QByteArray text(kHead);
    text += "row " + QByteArray::number(qlonglong(anchor.id)) + '\n';
    text +=
        "hash " +
        QByteArray(reinterpret_cast<const char*>(anchor.hash.data()), anchor.hash.size()).toHex() +
        '\n';
    return writeFileAtomically(path, text, ops, NewFileAccess::OwnerOnly);
}

ChainCheck journalGone(const ChainAnchor& anchor) {
    ChainCheck c;
    c.verdict = ChainVerdict::Missing;
    // The whole file is gone, so the damage starts at row 1 wherever the anchor stood: for id 7
    // the detail reads "rows 1 to 7 are missing".
    c.firstBadId = 1;
    c.detail = anchor.id == 1 ? "row 1 is missing: the file is not there"
                              : "rows 1 to " + std::to_string(anchor.id) +
                                    " are missing: the file is not there";
    return c;
}

QString journalAlteredText(const QString& journalFile, const ChainCheck& check) {
    return AnchorText::tr(
               "The books were altered outside the game: in the game journal %1, %2.%3%3"
               "Reports over a period that holds row %4 say so; their figures from "
               "that row on cannot be trusted.")
        .arg(shownPath(journalFile), QString::fromStdString(check.detail), kBreak)
        .arg(check.firstBadId);
}

QString journalKeptText(const QString& journalFile, bool gone) {
    // The anchor has to be moved too: left behind, it would still vouch for a row that a new
    // journal does not hold.
    const QString anchor = shownPath(anchorBeside(journalFile));
    if (gone)
        return AnchorText::tr(
                   "No new journal was started in its place. Put it back, or move %1 out of "
                   "the data folder to start a new journal.")
            .arg(anchor);
    return AnchorText::tr(
               "Nothing was restored from the journal, and it was left as it was. Put it back "
               "as it was, or move it and %1 out of the data folder to start a new journal.")
        .arg(anchor);
}

}  // namespace zorbix
