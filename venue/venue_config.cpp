/*
 * Reads, checks and writes the [Venue] section of the settings file, and puts the state of the
 * link into words for display. Loading scans the raw lines and yields a setting, nothing, or a
 * failure. Saving checks the setting first, then copies the lines of all other sections unchanged
 * and appends a new section, because the file holds other settings as well. The two directions
 * must stay in step: valueOf undoes what quoted does, and both use the same section name and the
 * same rule for machine names.
 */
#include "venue/venue_config.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include "settings/atomic_file.h"
#include "settings/file_guards.h"
#include "settings/game_config.h"

namespace zorbix::venue {

namespace {
// The texts of this part, one translator context.
struct VenueConfigText {
    // Gives the struct a static tr(), which the free functions here need because they belong to no
    // class that has one.
    Q_DECLARE_TR_FUNCTIONS(VenueConfig)
};
}  // namespace

namespace {

// Compared exactly, upper and lower case included, both when loading and when saving.
constexpr char kSection[] = "Venue";

// A value as QSettings writes it: quoted with backslash escapes, or bare.
QString valueOf(QByteArrayView raw) {
    raw = raw.trimmed();
    // The length is tested first because a single quote mark is both the first and the last
    // character; taking the inside of it would ask for a negative length.
    if (raw.size() < 2 || !raw.startsWith('"') || !raw.endsWith('"')) return QString::fromUtf8(raw);
    const QString inner = QString::fromUtf8(raw.sliced(1, raw.size() - 2));
    QString v;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        QChar c = inner[i];
        // The character after a backslash is taken as it stands, so an escaped quote or backslash
        // loses its escape. A backslash at the very end has nothing after it and is kept.
        if (c == u'\\' && i + 1 < inner.size()) c = inner[++i];
        v += c;
    }
    return v;
}

// The name is the machine's login role on the server: at most a role name's 63 bytes.
QString machineNameFault(const QString& machine) {
    // An empty result means that the name is good. The texts have no full stop, since callers
    // build them into longer sentences.
    if (machine.isEmpty()) return VenueConfigText::tr("a machine needs a name");
    // The length is counted in UTF-8 bytes: 40 letters of two bytes each make 80 and are refused,
    // as PostgreSQL would cut such a role name short. A line break would split the line in the
    // settings file.
    if (machine.toUtf8().size() > 63 || machine.contains(u'"') || machine.contains(u'\n') ||
        machine.contains(u'\r') || machine != machine.trimmed())
        return VenueConfigText::tr(
                   "\"%1\" cannot be a machine's name (1 to 63 characters, no quotes)")
            .arg(machine);
    return {};
}

// Works byte by byte on UTF-8. The bytes of a longer character are all above the ASCII range, so
// none of them can be mistaken for a quote or a backslash.
QByteArray quoted(const QString& value) {
    QByteArray out = "\"";
    for (const char c : value.toUtf8()) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

// The names are plain ASCII and not translated; the status texts below read them as Latin-1.
std::string_view linkStateName(LinkState state) {
    switch (state) {
        case LinkState::Connecting:
            return "connecting";
        case LinkState::Online:
            return "online";
        case LinkState::Offline:
            return "offline";
        case LinkState::Refused:
            return "refused";
    }
    return "";
}

// There are three outcomes: a venue; no venue with a good status, when the file or the machine's
// name is missing; and no venue with a failure that says why no rows are sent.
VenueConfigRead loadVenueConfig(const QDir& dataDir) {
    const QString path = dataDir.filePath(QString::fromLatin1(kConfigFileName));
    const QString shown = QDir::toNativeSeparators(path);
    VenueConfigRead out;
    if (!QFile::exists(path)) return out;
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty()) {
        out.status = Status::failure(
            VenueConfigText::tr("Could not read %1: %2. No rows are sent to the venue.")
                .arg(shown, why));
        return out;
    }
    const QByteArray bytes = file.read(kConfigMaxBytes + 1);
    bool inSection = false, seen = false;
    std::optional<QString> server, machine;
    QString report;
    bool accounts = false;
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArrayView line = QByteArrayView(raw).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            // Keys count only inside this section, so a Server= elsewhere in the file is ignored.
            // Blanks inside the brackets do not matter.
            inSection = line.sliced(1, line.size() - 2).trimmed() == QByteArrayView(kSection);
            seen = seen || inSection;
            continue;
        }
        // Only the first equals sign separates name and value, so a value such as host=db
        // port=5433 keeps its own. A line without a sign, or without a name before it, is skipped.
        const qsizetype eq = line.indexOf('=');
        if (!inSection || eq <= 0) continue;
        const QByteArrayView name = line.first(eq).trimmed();
        // The last line wins, as a later line does in QSettings.
        if (name == QByteArrayView("Server")) server = valueOf(line.sliced(eq + 1));
        if (name == QByteArrayView("Machine")) machine = valueOf(line.sliced(eq + 1)).trimmed();
        if (name == QByteArrayView("Report")) report = valueOf(line.sliced(eq + 1)).trimmed();
        // Only the exact word venue switches this on; a later line with another value switches it
        // off again.
        if (name == QByteArrayView("Accounts"))
            accounts = valueOf(line.sliced(eq + 1)).trimmed() == QLatin1String("venue");
    }
    // No machine means that no venue is wanted, which is no fault. Only a section that names a
    // server but no machine is reported, since it looks like a setting left half done.
    if (!seen || !machine || machine->isEmpty()) {
        if (seen && server && !server->trimmed().isEmpty())
            out.status = Status::failure(
                VenueConfigText::tr(
                    "%1: the [Venue] section names a server but no Machine=. No rows "
                    "are sent to the venue.")
                    .arg(shown));
        return out;
    }
    if (const QString fault = machineNameFault(*machine); !fault.isEmpty())
        out.status = Status::failure(
            VenueConfigText::tr("%1: Machine=%2: %3. No rows are sent to the venue.")
                .arg(shown, *machine, fault));
    else
        out.venue = VenueSetting{server.value_or(QString()).trimmed(), *machine, accounts, report};
    return out;
}

// Returns the first fault found, or an empty text. Saving depends on it, because the values are
// written on one line each.
QString venueSettingFault(const VenueSetting& venue) {
    if (const QString fault = machineNameFault(venue.machine); !fault.isEmpty()) return fault;
    // quoted does not escape line breaks, so the rest of such a value would become a line of its
    // own in the file.
    if (venue.server.contains(u'\n') || venue.server.contains(u'\r'))
        return VenueConfigText::tr("the server's connection string is one line");
    if (venue.report.contains(u'\n') || venue.report.contains(u'\r'))
        return VenueConfigText::tr("the reporting login's connection string is one line");
    // A password in either form libpq reads: keyword=value, or a URI's user:password@.
    static const QRegularExpression keyword(QStringLiteral("(^|\\s)password\\s*="),
                                            QRegularExpression::CaseInsensitiveOption);
    // The first form needs a colon before the @, so a user alone passes, and the colon in front of
    // a port, which comes after the @, is not taken for a password. The second form finds the
    // password among the parameters of the URI.
    static const QRegularExpression uri(
        QStringLiteral("^postgres(ql)?://[^/@]*:[^/@]*@|[?&]password="),
        QRegularExpression::CaseInsensitiveOption);
    const auto holdsPassword = [&](const QString& conninfo) {
        return keyword.match(conninfo).hasMatch() || uri.match(conninfo).hasMatch();
    };
    if (holdsPassword(venue.server) || holdsPassword(venue.report))
        return QStringLiteral(
                   "no password goes in zorbix.conf: put it in ~/.pgpass (mode 0600), one line "
                   "host:port:database:%1:password, or use a service from ~/.pg_service.conf")
            .arg(venue.machine);
    return {};
}

// Without a venue the section is removed and the rest of the file stays. The setting is checked
// before the file is touched.
Status saveVenueConfig(const QDir& dataDir, const std::optional<VenueSetting>& venue) {
    if (venue)
        if (const QString fault = venueSettingFault(*venue); !fault.isEmpty())
            return Status::failure(VenueConfigText::tr("The venue was not saved: %1.").arg(fault));
    const QString path = dataDir.filePath(QString::fromLatin1(kConfigFileName));
    const QString shown = QDir::toNativeSeparators(path);
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        // A file that cannot be read whole is never rewritten: it holds the other settings.
        QFile file;
        if (const QString why = openRegularFile(path, file); !why.isEmpty())
            return Status::failure(VenueConfigText::tr("Could not read %1: %2").arg(shown, why));
        bytes = file.read(kConfigMaxBytes + 1);
        // One byte more than the limit is asked for above, so a file of exactly the limit passes
        // and a longer one is refused instead of being written back cut off.
        if (bytes.size() > kConfigMaxBytes || file.error() != QFileDevice::NoError)
            return Status::failure(VenueConfigText::tr("Could not read %1").arg(shown));
    }
    QByteArray text;
    bool inSection = false;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArrayView line = QByteArrayView(lines[n]).trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            inSection = line.sliced(1, line.size() - 2).trimmed() == QByteArrayView(kSection);
        // Drops each [Venue] section whole, with any comments in it. A file that ends in a line
        // break splits into a last empty piece; copying that too would add an empty line at every
        // save.
        if (inSection || (n + 1 == lines.size() && lines[n].isEmpty())) continue;
        text += lines[n];
        text += '\n';
    }
    // The new section goes to the end of the file, wherever the old one stood. Accounts and Report
    // are written only when set, and loading takes their absence as off and empty.
    if (venue) {
        text += QByteArray("[") + kSection + "]\n";
        text += "Server=" + quoted(venue->server) + '\n';
        text += "Machine=" + quoted(venue->machine) + '\n';
        if (venue->accountsInVenue) text += "Accounts=venue\n";
        if (!venue->report.isEmpty()) text += "Report=" + quoted(venue->report) + '\n';
    }
    return writeFileAtomically(path, text);
}

// The short form, on three lines. The time now comes from the caller and decides how the last
// contact is shown: the time with seconds when it was today, otherwise the date with hours and
// minutes.
QString venueStatusBrief(const std::optional<VenueSetting>& venue,
                         const std::optional<ShipperStatus>& status, const QDateTime& now) {
    if (!venue) return VenueConfigText::tr("Venue: none");
    const QString head = VenueConfigText::tr("Venue %1: ").arg(venue->machine);
    if (!status) return head + VenueConfigText::tr("not running");
    QString seen = VenueConfigText::tr("never");
    // 0 stands for no contact yet; converted, it would show a day in 1970.
    if (status->lastContactMs != 0) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(status->lastContactMs).toLocalTime();
        seen =
            at.toString(at.date() == now.toLocalTime().date() ? QStringLiteral("HH:mm:ss")
                                                              : QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    // The numbers are filled into the second text only, before it is joined to the head, so a
    // percent sign in the machine's name cannot be taken for a placeholder.
    return head + QString::fromLatin1(linkStateName(status->state)) +
           VenueConfigText::tr("\nRow %1 confirmed\nBacklog %2, seen %3")
               .arg(status->confirmedId)
               .arg(status->backlog())
               .arg(seen);
}

// The long form, on one line: it also names the server, the caller's reason when the shipper is
// not running, and the shipper's own message.
QString venueStatusLine(const std::optional<VenueSetting>& venue,
                        const std::optional<ShipperStatus>& status, const QString& notRunning) {
    if (!venue) return VenueConfigText::tr("Venue: none");
    const QString server =
        venue->server.isEmpty() ? VenueConfigText::tr("the PGHOST server") : venue->server;
    // Both values are filled in with one call, so a %2 inside the machine's name is not replaced
    // by the server.
    const QString head = VenueConfigText::tr("Venue: machine %1 on %2").arg(venue->machine, server);
    if (!status)
        return head + VenueConfigText::tr("; not running") +
               (notRunning.isEmpty() ? QString() : QStringLiteral(": ") + notRunning);
    QString line = head + VenueConfigText::tr("; %1; row %2 confirmed, backlog %3, last contact %4")
                              .arg(QString::fromLatin1(linkStateName(status->state)))
                              .arg(status->confirmedId)
                              .arg(status->backlog())
                              .arg(status->lastContactMs == 0
                                       ? VenueConfigText::tr("never")
                                       : QDateTime::fromMSecsSinceEpoch(status->lastContactMs)
                                             .toLocalTime()
                                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!status->message.empty())
        line += QStringLiteral(". ") + QString::fromStdString(status->message);
    return line;
}

}  // namespace zorbix::venue
