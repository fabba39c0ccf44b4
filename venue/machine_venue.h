#pragma once
// The running game's side of the venue: when zorbix.conf names one, the shipper that sends
// the journal to it. Nothing here waits for the server; with no venue there is no shipper.

#include <QString>
#include <memory>

#include "settings/status.h"
#include "venue/shipper.h"

namespace zorbix::venue {

struct MachineVenue {
    std::unique_ptr<Shipper> shipper;  // null: no venue, or its setting was refused
    Status status;                     // why a [Venue] section was not used, for the operator
};

MachineVenue startMachineVenue(const QString& dataDir);

}  // namespace zorbix::venue
