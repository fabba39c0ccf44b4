#include "venue/venue_config.h"

#include <QFile>
#include <QList>

#include "settings/file_guards.h"
#include "settings/game_config.h"

namespace zorbix::venue {

namespace {

constexpr char kSection[] = "Venue";

// A value as QSettings writes it: quoted with backslash escapes, or bare.
QString valueOf(QByteArrayView raw) {
    raw = raw.trimmed();
    if (raw.size() < 2 || !raw.startsWith('"') || !raw.endsWith('"')) return QString::fromUtf8(raw);
    const QString inner = QString::fromUtf8(raw.sliced(1, raw.size() - 2));
    QString v;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        QChar c = inner[i];
        if (c == u'\\' && i + 1 < inner.size()) c = inner[++i];
        v += c;
    }
    return v;
}

}  // namespace

VenueConfigRead loadVenueConfig(const QDir& dataDir) {
    const QString path = dataDir.filePath(QString::fromLatin1(kConfigFileName));
    const QString shown = QDir::toNativeSeparators(path);
    VenueConfigRead out;
    if (!QFile::exists(path)) return out;
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty()) {
        out.status =
            Status::failure(QStringLiteral("Could not read %1: %2. No rows are sent to the venue.")
                                .arg(shown, why));
        return out;
    }
    const QByteArray bytes = file.read(kConfigMaxBytes + 1);
    bool inSection = false, seen = false;
    std::optional<QString> server, machine;
    bool accounts = false;
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& raw : lines) {
        const QByteArrayView line = QByteArrayView(raw).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inSection = line.sliced(1, line.size() - 2).trimmed() == QByteArrayView(kSection);
            seen = seen || inSection;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inSection || eq <= 0) continue;
        const QByteArrayView name = line.first(eq).trimmed();
        // The last line wins, as a later line does in QSettings.
        if (name == QByteArrayView("Server")) server = valueOf(line.sliced(eq + 1));
        if (name == QByteArrayView("Machine")) machine = valueOf(line.sliced(eq + 1)).trimmed();
        if (name == QByteArrayView("Accounts"))
            accounts = valueOf(line.sliced(eq + 1)).trimmed() == QLatin1String("venue");
    }
    if (!seen || !machine || machine->isEmpty()) {
        if (seen && server && !server->trimmed().isEmpty())
            out.status = Status::failure(
                QStringLiteral("%1: the [Venue] section names a server but no Machine=. No rows "
                               "are sent to the venue.")
                    .arg(shown));
        return out;
    }
    if (machine->size() > 63 || machine->contains(u'"'))
        out.status = Status::failure(
            QStringLiteral("%1: Machine=%2 cannot be a machine's name (1 to 63 characters, no "
                           "quotes). No rows are sent to the venue.")
                .arg(shown, *machine));
    else
        out.venue = VenueSetting{server.value_or(QString()).trimmed(), *machine, accounts};
    return out;
}

}  // namespace zorbix::venue
