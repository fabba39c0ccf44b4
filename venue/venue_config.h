#pragma once
// The machine's venue, from the [Venue] section of zorbix.conf (added by hand, or later from
// the administration window):
//
//   [Venue]
//   Server=host=venue.local dbname=zorbix sslmode=verify-full   (or a service name; empty:
//                                                                libpq's environment)
//   Machine=bar-3                                               (its name and role)
//   Accounts=venue                                              (the players' accounts are
//                                                                the venue's; otherwise they
//                                                                stay in settings.ini)
//
// No section, or no Machine line: no venue, and the game is what it is without one. The
// password never goes in zorbix.conf: libpq takes it from ~/.pgpass or the service file, and a
// Server= that holds one is refused when the venue starts (startMachineVenue, which parses it
// with libpq; this reader needs no libpq, so a game without a venue never loads it).

#include <QDir>
#include <QString>
#include <optional>

#include "settings/status.h"

namespace zorbix::venue {

struct VenueSetting {
    QString server;
    QString machine;
    // Buy and Cash-In go to the server's accounts (written when the machine's players were
    // moved there); without it the players stay in settings.ini, as on a machine on its own.
    bool accountsInVenue = false;
    bool operator==(const VenueSetting&) const = default;
};

struct VenueConfigRead {
    std::optional<VenueSetting> venue;  // empty: no venue configured (or refused, see status)
    Status status;
};

VenueConfigRead loadVenueConfig(const QDir& dataDir);

}  // namespace zorbix::venue
