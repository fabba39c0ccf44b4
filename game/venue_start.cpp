// The venue at start-up: when zorbix.conf names one, the journal's rows go to its server from
// here on, on the shipper's own thread, through the venue-link module (loaded only then). Its
// state is the operator's business: a venue that cannot be used is logged, never put in front
// of the player.

#include <QDebug>

#include "game/slots_game.h"
#include "ui/platform/modules.h"
#include "venue/venue_config.h"
#include "venue/venue_link.h"

namespace zorbix {

void SlotsGame::startVenue() {
    if (!m_journal.on()) return;  // nothing committed to send
    const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(m_setup.dataDir));
    if (!read.status.ok()) qWarning().noquote() << "zorbix-slots:" << read.status.error;
    if (!read.venue) return;
    QString why;
    const auto start = reinterpret_cast<venue::StartVenueLinkEntry>(
        moduleEntry(venue::kVenueLinkModule, venue::kVenueLinkEntry, &why));
    if (!start) {
        qWarning().noquote() << "zorbix-slots: no rows are sent to the venue, its module cannot "
                                "be loaded:"
                             << why;
        return;
    }
    QString refused;
    m_venue.reset(start(m_setup.dataDir, *read.venue, &refused));
    if (!m_venue) qWarning().noquote() << "zorbix-slots:" << refused;
}

}  // namespace zorbix
