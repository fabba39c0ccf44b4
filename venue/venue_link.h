#pragma once
// The game's handle on the venue. The shipper and libpq, with the twenty-odd libraries libpq
// brings (TLS, Kerberos, LDAP), live in the module zorbix-venue-link, which the game loads only
// when zorbix.conf names a venue: a machine without one starts as fast as before and never
// maps them. The module comes from the same build as the program.

#include <QString>
#include <functional>

#include "player_mode/account_server.h"
#include "player_mode/venue_books.h"
#include "venue/venue_config.h"

namespace zorbix::venue {

// A started link: the journal's rows go to the venue until it is stopped or destroyed.
class VenueLink {
public:
    virtual ~VenueLink() = default;
    // Returns within a quarter of a second even when the server hangs.
    virtual void stop() = 0;
    // For the operator's line; never waits for the server.
    virtual ShipperStatus status() const = 0;
    // A row was committed to the journal: send it now. Quick, from any thread.
    virtual void nudge() = 0;
};

// The module's entry point: starts the link for `venue`, read from `dataDir`'s zorbix.conf;
// null with the reason in `refused` when the setting cannot be used.
inline constexpr char kVenueLinkModule[] = "zorbix-venue-link";
inline constexpr char kVenueLinkEntry[] = "zorbixStartVenueLink";
using StartVenueLinkEntry = VenueLink* (*)(const QString& dataDir, const VenueSetting& venue,
                                           QString* refused);

// The module's second entry point, for a machine whose players' accounts are the venue's
// (`accountsInVenue`): the accounts on the server, every call on a worker of their own while
// the caller runs `pump`; null with the reason in `refused` when the setting cannot be used.
inline constexpr char kVenueAccountsEntry[] = "zorbixStartVenueAccounts";
using StartVenueAccountsEntry = AccountServer* (*)(const VenueSetting& venue,
                                                   const std::function<void()>& pump,
                                                   QString* refused);

// The module's third entry point: the venue's books for a period, read on the caller's thread
// (a worker: it waits for the server) with the reporting login `Report=` names, a member of
// zorbix_report (a machine's own role reads only its own rows). The text is the one
// `zorbix-venue report` prints, the pages its --pdf form, for the game's printer.
inline constexpr char kVenueBooksEntry[] = "zorbixVenueBooks";
// From `fromMs` (included) to `toMs` (excluded), milliseconds since 1970 UTC; `period` is how
// the report names them.
using VenueBooksEntry = void (*)(const QString& report, qint64 fromMs, qint64 toMs,
                                 const QString& period, VenueBooksView* out);

}  // namespace zorbix::venue
