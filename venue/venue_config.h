#pragma once
// The machine's venue, from the [Venue] section of zorbix.conf (added by hand, or set from the
// administration window's Venue...):
//
//   [Venue]
//   Server=host=venue.local dbname=zorbix sslmode=verify-full   (or a service name; empty:
//                                                                libpq's environment)
//   Machine=bar-3                                               (its name and role)
//   Accounts=venue                                              (the players' accounts are
//                                                                the venue's; otherwise they
//                                                                stay in settings.ini)
//   Report=service=venue-books                                  (a reporting login, a member
//                                                                of zorbix_report, for the
//                                                                venue's books in the game)
//
// No section, or no Machine line: no venue, and the game is what it is without one. The
// password never goes in zorbix.conf: libpq takes it from ~/.pgpass or the service file, and a
// Server= that holds one is refused when the venue starts (startMachineVenue, which parses it
// with libpq; this reader needs no libpq, so a game without a venue never loads it).

#include <QDir>
#include <QString>
#include <optional>

#include "settings/status.h"
#include "venue/link_status.h"

namespace zorbix::venue {

struct VenueSetting {
    QString server;
    QString machine;
    // Buy and Cash-In go to the server's accounts (written when the machine's players were
    // moved there); without it the players stay in settings.ini, as on a machine on its own.
    bool accountsInVenue = false;
    // A libpq connection string or service name for a login that reads the whole venue (the
    // machine's own role reads only its own rows); empty: no venue books in the game.
    QString report{};
    bool operator==(const VenueSetting&) const = default;
};

struct VenueConfigRead {
    std::optional<VenueSetting> venue;  // empty: no venue configured (or refused, see status)
    Status status;
};

VenueConfigRead loadVenueConfig(const QDir& dataDir);

// Why `venue` may not be stored as it stands (a name the server cannot take, a password or a
// line break in Server= or Report=), empty when it may. libpq parses Server= again when the venue
// starts.
QString venueSettingFault(const VenueSetting& venue);

// Writes the [Venue] section of zorbix.conf in place of the one there (at the end of the file),
// every other line as it was; no `venue`: the section is removed, and the machine sends nothing.
Status saveVenueConfig(const QDir& dataDir, const std::optional<VenueSetting>& venue);

// The operator's one line on the venue: none, not running and why, or the link's state with the
// last confirmed row, the backlog and the last contact (local time).
QString venueStatusLine(const std::optional<VenueSetting>& venue,
                        const std::optional<ShipperStatus>& status, const QString& notRunning);
// The same in three short lines for a small panel: the machine and state, the confirmed row,
// the backlog and the time of the last contact (local, the date only when not today).
QString venueStatusBrief(const std::optional<VenueSetting>& venue,
                         const std::optional<ShipperStatus>& status, const QDateTime& now);

}  // namespace zorbix::venue
