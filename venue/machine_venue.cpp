/*
 * Turns the venue setting of zorbix.conf into a shipper, or into a message saying why it was
 * refused. startMachineVenue first passes the server text through serverSettingFault, which lets
 * libpq parse it without connecting; an empty answer means it may be used. A refusal leaves the
 * shipper null, so a caller has to look at that pointer before using it.
 */
#include "venue/machine_venue.h"

#include <libpq-fe.h>

#include <QDir>

#include "settings/game_config.h"
#include "venue/pq.h"

namespace zorbix::venue {

QString serverSettingFault(const QString& server, const QString& key) {
    const std::string expanded = pq::expandConninfo(server.toStdString());
    // An empty setting passes: libpq then takes the server from its environment.
    if (expanded.empty()) return {};
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(expanded.c_str(), &error);
    if (!options) {
        const QString why = error ? QString::fromUtf8(error).trimmed()
                                  : QStringLiteral("it is not a connection string");
        PQfreemem(error);
        return QStringLiteral("%1 cannot be used: %2").arg(key, why);
    }
    bool password = false;
    // PQconninfoParse fills in only what the string itself sets, so a password kept in the service
    // file, ~/.pgpass or PGPASSWORD does not trip this check.
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (std::string_view(o->keyword) == "password" && o->val && *o->val) password = true;
    PQconninfoFree(options);
    if (password)
        return QStringLiteral(
                   "%1 holds a password, which zorbix.conf must not keep: put it in ~/.pgpass "
                   "(mode 0600) or the service file instead")
            .arg(key);
    return {};
}

MachineVenue startMachineVenue(const QString& dataDir, const VenueSetting& venue) {
    MachineVenue out;
    if (const QString fault = serverSettingFault(venue.server); !fault.isEmpty()) {
        const QString shown =
            QDir::toNativeSeparators(QDir(dataDir).filePath(QString::fromLatin1(kConfigFileName)));
        out.status = Status::failure(
            QStringLiteral("%1: %2. No rows are sent to the venue.").arg(shown, fault));
        return out;
    }
    ShipperSettings s;
    s.dataDir = dataDir;
    s.server = venue.server.toStdString();
    s.machine = venue.machine.toStdString();
    // The game nudges it after every commit; the slow look is for rows written by another
    // program (the script driver, a recovery at start) and costs an idle game next to nothing.
    s.idlePoll = kVenueSafetyPoll;
    out.shipper = std::make_unique<Shipper>(std::move(s));
    return out;
}

}  // namespace zorbix::venue
