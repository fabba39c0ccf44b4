#pragma once
// The running game's side of the venue: the shipper that sends the journal to the venue
// zorbix.conf names. Nothing here waits for the server. The game reaches it through the
// venue-link module (venue/venue_link.h), so only a machine with a venue loads libpq.

#include <QString>
#include <chrono>
#include <memory>

#include "settings/status.h"
#include "venue/shipper.h"
#include "venue/venue_config.h"

namespace zorbix::venue {

struct MachineVenue {
    std::unique_ptr<Shipper> shipper;  // null: the setting was refused
    Status status;                     // why, for the operator
};

// How often a running game's shipper looks for rows nobody nudged it about.
inline constexpr std::chrono::milliseconds kVenueSafetyPoll{5000};

// Starts the shipper for `venue`, as read from `dataDir`'s zorbix.conf.
MachineVenue startMachineVenue(const QString& dataDir, const VenueSetting& venue);

// Why `server` may not be used as it stands (a password in it, or it does not parse), empty
// when it may; `key` names the line it came from.
QString serverSettingFault(const QString& server, const QString& key = QStringLiteral("Server="));

}  // namespace zorbix::venue
