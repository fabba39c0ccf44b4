#include "venue/machine_venue.h"

#include "venue/venue_config.h"

namespace zorbix::venue {

MachineVenue startMachineVenue(const QString& dataDir) {
    MachineVenue out;
    VenueConfigRead read = loadVenueConfig(QDir(dataDir));
    out.status = read.status;
    if (!read.venue) return out;
    ShipperSettings s;
    s.dataDir = dataDir;
    s.server = read.venue->server.toStdString();
    s.machine = read.venue->machine.toStdString();
    // Nobody nudges it yet: a short look for new rows keeps confirmation within a fraction of
    // a second of the commit, for one indexed read of the journal.
    s.idlePoll = std::chrono::milliseconds(250);
    out.shipper = std::make_unique<Shipper>(std::move(s));
    return out;
}

}  // namespace zorbix::venue
