// The venue at start-up: when zorbix.conf names one, the journal's rows go to its server from
// here on, on the shipper's own thread. Its state is the operator's business: a venue that
// cannot be used is logged, never put in front of the player.

#include <QDebug>

#include "game/slots_game.h"
#include "venue/machine_venue.h"

namespace zorbix {

void SlotsGame::startVenue() {
    if (!m_journal.on()) return;  // nothing committed to send
    venue::MachineVenue started = venue::startMachineVenue(m_setup.dataDir);
    if (!started.status.ok()) qWarning().noquote() << "zorbix-slots:" << started.status.error;
    m_venue = std::move(started.shipper);
}

}  // namespace zorbix
