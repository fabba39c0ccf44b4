// The venue: when zorbix.conf names one, the journal's rows go to its server, on the shipper's
// own thread, through the venue-link module. Its state is the operator's business: a venue that
// cannot be used is logged, never put in front of the player.

#include <QDebug>
#include <QMetaObject>

#include "game/slots_game.h"
#include "ui/platform/background_work.h"
#include "ui/platform/modules.h"
#include "venue/venue_config.h"
#include "venue/venue_link.h"

namespace zorbix {

namespace {

std::unique_ptr<venue::VenueLink> startLink(const QString& dataDir,
                                            const venue::VenueSetting& setting) {
    QString why;
    const auto start = reinterpret_cast<venue::StartVenueLinkEntry>(
        moduleEntry(venue::kVenueLinkModule, venue::kVenueLinkEntry, &why));
    if (!start) {
        qWarning().noquote() << "zorbix-slots: no rows are sent to the venue, its module cannot "
                                "be loaded:"
                             << why;
        return nullptr;
    }
    QString refused;
    std::unique_ptr<venue::VenueLink> link(start(dataDir, setting, &refused));
    if (!link) qWarning().noquote() << "zorbix-slots:" << refused;
    return link;
}

}  // namespace

void SlotsGame::startVenue() {
    if (!m_journal.on() || m_venueStarting.valid()) return;  // nothing committed to send
    const venue::VenueConfigRead read = venue::loadVenueConfig(QDir(m_setup.dataDir));
    if (!read.status.ok()) qWarning().noquote() << "zorbix-slots:" << read.status.error;
    if (!read.venue) return;
    // The module brings libpq and some twenty libraries of its own (TLS, Kerberos, LDAP): they
    // load on a worker, which starts the link too; this thread only takes it.
    m_venueStarting =
        std::async(std::launch::async, [this, dir = m_setup.dataDir, setting = *read.venue] {
            giveWayToTheWindow();
            std::unique_ptr<venue::VenueLink> link = startLink(dir, setting);
            QMetaObject::invokeMethod(
                this, [this] { m_venue = m_venueStarting.get(); }, Qt::QueuedConnection);
            return link;
        });
}

}  // namespace zorbix
