/*
 * Keeps money movements as lines of text in a synced log and, at start, settles those left without
 * a closing line against the server. opened() and done() both go through append(), while open()
 * replays the whole file: an "open" line adds a movement and a "done" line with the same id takes
 * it out. The reconciliation asks the server about what remains, writes the journal row first and
 * the closing line second, then compacts the file. The file is the only state, so each call to
 * open() reads it afresh.
 */
#include "player_mode/venue_movements.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "player_mode/money_text.h"
#include "settings/file_guards.h"

namespace zorbix {

namespace {
// The texts of this part, one translator context.
struct VenueMovementsText {
    Q_DECLARE_TR_FUNCTIONS(VenueMovements)
};
}  // namespace

namespace {

// These words are the file format: kindNamed() finds a kind by comparing against them, so changing
// one makes lines already on disk unreadable. "mode" is not among the kinds kindNamed() tries, so
// a line carrying it is skipped on reading.
const char* kindWord(MoneyMovementKind k) {
    switch (k) {
        case MoneyMovementKind::Buy:
            return "buy";
        case MoneyMovementKind::CashInPrinted:
            return "cash_in_printed";
        case MoneyMovementKind::CashInApplied:
            return "cash_in_applied";
        case MoneyMovementKind::Payment:
            return "payment";
        case MoneyMovementKind::PlayerDeleted:
            return "deleted";
        case MoneyMovementKind::ModeChange:
            break;
    }
    return "mode";
}

std::optional<MoneyMovementKind> kindNamed(QByteArrayView w) {
    for (MoneyMovementKind k : {MoneyMovementKind::Buy, MoneyMovementKind::CashInPrinted,
                                MoneyMovementKind::CashInApplied, MoneyMovementKind::Payment,
                                MoneyMovementKind::PlayerDeleted})
        if (w == QByteArrayView(kindWord(k))) return k;
    return std::nullopt;
}

// Five words parted by single spaces, the count open() insists on; an id holding a space would
// make its line be skipped. A Buy of 500 units at position 7 under the id a1 gives "open a1 buy 7
// 500". The amount is written in whole units so that Money::fromUnits restores it exactly.
QByteArray lineOf(const OpenMovement& m) {
    return "open " + QByteArray::fromStdString(m.id) + ' ' + kindWord(m.kind) + ' ' +
           QByteArray::number(m.position) + ' ' + QByteArray::number(m.amount.units()) + '\n';
}

// An empty name falls back to the position alone, which is all a local note knows of the player.
// Only a purchase names its amount.
QString movementText(MoneyMovementKind kind, int position, const QString& name, Money amount) {
    const QString who = name.isEmpty()
                            ? VenueMovementsText::tr("position %1").arg(position)
                            : VenueMovementsText::tr("%1 (position %2)").arg(name).arg(position);
    const QString money = moneyText(amount);
    switch (kind) {
        case MoneyMovementKind::Buy:
            return VenueMovementsText::tr("a purchase of %1 by %2").arg(money, who);
        case MoneyMovementKind::CashInPrinted:
        case MoneyMovementKind::CashInApplied:
            return VenueMovementsText::tr("a cash-in by %1").arg(who);
        default:
            return VenueMovementsText::tr("a change of %1's account").arg(who);
    }
}

}  // namespace

Status VenueMovements::append(const QByteArray& line) {
    const QString path = m_dataDir.filePath(QString::fromLatin1(kVenueMovementsFileName));
    auto failed = [&path](const QString& why) {
        return Status::failure(VenueMovementsText::tr("Could not write %1: %2")
                                   .arg(QDir::toNativeSeparators(path), why));
    };
    // Never through a link planted as the file, and private like the game's other files.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // O_NOFOLLOW makes the open fail with ELOOP when the path ends in a symbolic link, hence the
    // separate wording for that case.
    if (fd < 0) return failed(errno == ELOOP ? symbolicLinkRefusal() : qt_error_string(errno));
    struct stat st {};
    // Checked on the open descriptor, not on the path, so the file examined is the very one
    // written to.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(VenueMovementsText::tr("it is not a regular file"));
    }
    QFile f;
    // AutoCloseHandle gives the descriptor to f once this succeeds, and every later return closes
    // it through f. On failure it still has to be closed by hand.
    if (!f.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(f.errorString());
    }
    // The order matters: write() may only fill Qt's buffer, flush() hands it to the system, and
    // fsync() waits for the disk. Success before the last step would let a movement be sent whose
    // note a power cut could erase.
    if (f.write(line) != line.size() || !f.flush() || ::fsync(f.handle()) != 0)
        return failed(f.errorString());
    return Status::success();
}

Status VenueMovements::opened(const OpenMovement& m) { return append(lineOf(m)); }

Status VenueMovements::done(const std::string& id) {
    return append("done " + QByteArray::fromStdString(id) + '\n');
}

std::vector<OpenMovement> VenueMovements::open(QString* error) const {
    std::vector<OpenMovement> out;
    const QString path = m_dataDir.filePath(QString::fromLatin1(kVenueMovementsFileName));
    // No file yet means no movements and no error. exists() is false for a link whose target is
    // missing, so links are tested separately and go on to openRegularFile() instead of passing
    // for an empty log.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return out;
    QFile f;
    if (const QString why = openRegularFile(path, f); !why.isEmpty()) {
        if (error) *error = why;
        return out;
    }
    // A line cut by a crash is the last one; it was never sent, as the send waits for it.
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QList<QByteArray> w = raw.trimmed().split(' ');
        if (w.size() == 2 && w[0] == "done") {
            // A "done" line whose id is not open erases nothing, so closing a movement twice does
            // no harm.
            std::erase_if(out, [&](const OpenMovement& m) { return m.id == w[1].toStdString(); });
        } else if (w.size() == 5 && w[0] == "open") {
            bool okPosition = false, okAmount = false;
            const int position = w[3].toInt(&okPosition);
            const qint64 amount = w[4].toLongLong(&okAmount);
            // A line with an unknown kind or a number that does not parse is skipped without
            // setting `error`; the lines around it still count.
            if (const auto kind = kindNamed(w[2]); kind && okPosition && okAmount)
                out.push_back({w[1].toStdString(), *kind, position, Money::fromUnits(amount)});
        }
    }
    return out;
}

Status VenueMovements::compact() {
    QString error;
    const std::vector<OpenMovement> left = open(&error);
    // Must come before the rewrite: after a failed read the list is empty, and writing it would
    // wipe the notes.
    if (!error.isEmpty()) return Status::failure(error);
    // QSaveFile writes to a temporary file and replaces the log only in commit(), which also
    // reports earlier write errors. Until then the old notes stay whole.
    QSaveFile f(m_dataDir.filePath(QString::fromLatin1(kVenueMovementsFileName)));
    if (!f.open(QIODevice::WriteOnly)) return Status::failure(f.errorString());
    for (const OpenMovement& m : left) f.write(lineOf(m));
    if (!f.commit()) return Status::failure(f.errorString());
    return Status::success();
}

QString reconcileVenueMovements(VenueMovements& notes, AccountServer& server, MoneyLog* log) {
    QStringList recorded, lost;
    QString error;
    for (const OpenMovement& m : notes.open(&error)) {
        // The answer has two layers: an empty outer value means the server gave no answer, an
        // empty inner one that it does not know the id. Only the second allows the movement to be
        // closed as never done.
        const auto found = server.movement(m.id);
        if (!found) continue;  // not reached: asked again at the next start
        if (*found) {
            const ServerMovement& s = **found;
            // Stopped after the journal took it and before it was closed here: the journal's
            // newest movement of the player is this one.
            const bool inJournal =
                log && log->lastDebtMove(s.position) == std::pair{s.debtBefore, s.debtAfter};
            // Example: the server moved the debt from 200 to 700 and the journal's last move for
            // that position is also 200 to 700. The row is there and only the closing line is
            // missing, so it is added without a second row or a word to the operator.
            if (inJournal) {
                if (Status closed = notes.done(m.id); !closed.ok()) {
                    error = closed.error;
                    break;
                }
                continue;
            }
            // Journal before done(): a stop between the two leaves the movement open, and the
            // comparison above recognises the row at the next start. The other way round, the row
            // would be lost for good.
            if (log)
                log->recordDoneByServer(
                    {s.kind, s.position, s.name, s.amount, s.debtBefore, s.debtAfter, 0, {}}, m.id);
            recorded << movementText(s.kind, s.position, s.name, s.amount);
        } else {
            lost << movementText(m.kind, m.position, {}, m.amount);
        }
        if (Status closed = notes.done(m.id); !closed.ok()) {
            // Left open it would be recorded again at the next start: stop here.
            error = closed.error;
            break;
        }
    }
    // Skipped after any error, so the file is left as it stands. Movements the server could not be
    // asked about are still open and survive the rewrite.
    if (error.isEmpty())
        if (Status compacted = notes.compact(); !compacted.ok()) error = compacted.error;
    server.releaseThisMachinesLeases();
    QStringList said;
    if (!error.isEmpty())
        said << VenueMovementsText::tr(
                    "The venue's movements of this machine could not be read: %1.")
                    .arg(error);
    if (!recorded.isEmpty())
        said << VenueMovementsText::tr(
                    "The venue server did %1 before this machine stopped, without this machine "
                    "recording it: it is in this machine's books now, as the server did it.")
                    .arg(recorded.join(QStringLiteral(", ")));
    if (!lost.isEmpty())
        said << VenueMovementsText::tr(
                    "This machine stopped while it was sending %1 to the venue server, which "
                    "never did it: nothing was bought or cashed in.")
                    .arg(lost.join(QStringLiteral(", ")));
    return said.join(QLatin1Char(' '));
}

}  // namespace zorbix
